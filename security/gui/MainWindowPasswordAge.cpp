// The working drive's idle time-out and the maximum age of its password.
#include "MainWindow.h"

#include "IdlePause.h"
#include "ProductInfo.h"
#include "ZORException.h"
#include "ZORExpiredDate.h"
#include "ZORInputDialog.h"
#include "ZORStick.h"
#include "ZORStickAuth.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"

#include <QCoreApplication>
#include <QTimer>

#include <functional>

namespace
{

// Looked up afresh after every modal loop: a drive inserted meanwhile adds
// records, and a pointer taken before may no longer be valid.
ZORStickAuth *workingRecord()
{
    return ZORStickAuthManager::getInstance()->getStickAuth(MainWindow::workingDeviceID);
}

QString workingSystemFolder()
{
    const ZORStick *stick = ZORStickManager::getInstance()->getStick(MainWindow::workingDeviceID);
    return stick ? stick->getPhysicalSystemPath() : QString();
}

QString authFile(const QString &systemFolder)
{
    return systemFolder + QLatin1Char('/') + QLatin1String(ZORStickAuthManager::FileName);
}

} // namespace

// Asks for one number in [minimum, maximum] and stores it in the working
// drive's record through `field`; a failed save puts the old value back.
// Returns true when the dialog was accepted and the record saved.
static bool askRecordValue(MainWindow *w, const QString &label, int minimum, int maximum, qint32 ZORStickAuth::*field)
{
    const QString folder = workingSystemFolder();
    const ZORStickAuth *record = workingRecord();
    if (!record || folder.isEmpty())
        return false;
    const qint32 shown = qBound<qint32>(minimum, record->*field, maximum);

    ZORInputDialog dialog(w, w->windowTitle(), label, QInputDialog::IntInput);
    dialog.setIntRange(minimum, maximum);
    dialog.setIntStep(1);
    dialog.setIntValue(shown);
    QObject::connect(w, SIGNAL(appLocked()), &dialog, SLOT(reject()));
    QObject::connect(&dialog, SIGNAL(userAction()), w, SLOT(startTimeOut()));
    QObject::connect(&dialog, SIGNAL(customContextMenuRequested(QPoint)), w, SLOT(startTimeOut()));
    QObject::connect(&dialog, SIGNAL(intValueChanged(int)), w, SLOT(startTimeOut()));
    QObject::connect(&dialog, SIGNAL(intValueSelected(int)), w, SLOT(startTimeOut()));
    // The idle time counts while the dialog is open.
    w->startTimeOut();
    if (dialog.exec() != QDialog::Accepted)
        return false;

    ZORStickAuth *auth = workingRecord();
    if (!auth)
        return false;
    const qint32 before = auth->*field;
    auth->*field = dialog.intValue();
    try {
        ZORStickAuthManager::getInstance()->saveToFile(authFile(folder), QString(), MainWindow::workingDeviceID);
        return true;
    } catch (const ZORException &e) {
        auth->*field = before;
        w->showMessage(QMessageBox::Warning, w->windowTitle(), e.message(),
                       {QCoreApplication::translate("MainWindowClass", "OK")});
        return false;
    }
}

void MainWindow::on_actionSetTimeOut_triggered()
{
    if (isScreenLocked())
        return;
    const IdlePause pause;
    if (askRecordValue(this, tr("Please enter the timeout in minutes:"), 1, 2147483647,
                       &ZORStickAuth::timeoutMinutes)) {
        if (const ZORStickAuth *auth = workingRecord())
            idleTimer->setInterval(ZORStickAuth::idleIntervalMsecs(auth->timeoutMinutes));
    }
}

void MainWindow::on_actionSetPasswordTimeOut_triggered()
{
    if (isScreenLocked())
        return;
    const IdlePause pause;
    if (workingRecord() && expiredDate)
        expiredDate->stopRunning();
    askRecordValue(this, tr("Please enter password expiration in days\n(disabled=0):"), 0, 9999,
                   &ZORStickAuth::passwordAgeDays);
    // Armed again whatever the answer, from the date the password was set;
    // after a lock the next login does it.
    const ZORStickAuth *auth = workingRecord();
    if (auth && expiredDate && !isScreenLocked())
        expiredDate->arm(auth);
}

void MainWindow::actionPasswordExpired_triggered()
{
    // An expiry queued before a lock: the next login asks again.
    if (isScreenLocked())
        return;
    const IdlePause pause;
    const int answer = showMessage(
        QMessageBox::Question, windowTitle(),
        tr("Your %1 password has reached it's timeout date. It is recommended that you change your password often "
           "to ensure the highest level of security. Would you like to change it now?")
            .arg(ProductInfo::title()),
        {QCoreApplication::translate("MainWindowClass", " Yes "),
         QCoreApplication::translate("MainWindowClass", " No ")});
    if (answer == 0)
        on_actionChange_Password_triggered();
}
