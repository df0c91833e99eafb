// The drive key outside the login: the first password, the key of a new drive
// and the key of a drive that is still locked.
#include "MainWindow.h"

#include "ZORException.h"
#include "ZORInputDialog.h"
#include "ZORStick.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"

#include <QCoreApplication>
#include <QLineEdit>

bool MainWindow::requestKey(QString serial)
{
    if (serial.isEmpty())
        return false;
    if (!ZORStickAuthManager::getInstance()->getStickAuth(serial))
        return false;
    ZORStick *stick = ZORStickManager::getInstance()->getStick(serial);
    // A record outlives its drive: without the drive there is no key to load.
    if (!stick)
        return false;

    ZORInputDialog dialog(this, windowTitle(), tr("Please enter your password to load key:"),
                          QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Password);
    connect(this, SIGNAL(appLocked()), &dialog, SLOT(reject()));
    connect(&dialog, SIGNAL(userAction()), this, SLOT(startTimeOut()));
    connect(&dialog, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(startTimeOut()));
    connect(&dialog, SIGNAL(textValueChanged(QString)), this, SLOT(startTimeOut()));
    connect(&dialog, SIGNAL(textValueSelected(QString)), this, SLOT(startTimeOut()));
    startTimeOut();

    QString password;
    if (dialog.exec() == QDialog::Accepted)
        password = dialog.textValue().trimmed();
    if (password.isEmpty())
        return false;

    try {
        stick->loadKeyFromFile(password);
    } catch (const ZORException &) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The application can not load key with your password. Please try again and make sure that "
                       "you enter your password correctly."),
                    {QCoreApplication::translate("MainWindowClass", "OK")});
    }
    return stick->isActive();
}
