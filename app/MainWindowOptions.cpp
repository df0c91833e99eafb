// The Options command: the working drive's time-out, password age, preferred
// encryption method and delete confirmation.
#include "MainWindow.h"

#include "DriveSettings.h"
#include "IdlePause.h"
#include "OptionsDialog.h"
#include "ProductInfo.h"
#include "ZORException.h"
#include "ZORExpiredDate.h"
#include "ZORStick.h"
#include "ZORStickAuth.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTimer>

void MainWindow::SaveResetConfirmDelete()
{
    resetConfirmDelete = true;
}

void MainWindow::on_actionOptions_triggered()
{
    if (isScreenLocked())
        return;
    const IdlePause pause;

    ZORStickAuthManager *store = ZORStickAuthManager::getInstance();
    const ZORStick *stick = ZORStickManager::getInstance()->getStick(workingDeviceID);
    const ZORStickAuth *record = store->getStickAuth(workingDeviceID);
    if (!record || !stick)
        return;
    const QString okCaption = QCoreApplication::translate("MainWindowClass", "OK");
    auto warn = [&](const ZORException &e) {
        showMessage(QMessageBox::Warning, windowTitle(), e.message(), {okCaption});
    };

    resetConfirmDelete = false;
    OptionsDialog dialog(this);
    dialog.setWindowTitle(ProductInfo::title() + tr(" - Options"));
    connect(&dialog, SIGNAL(saveReset()), this, SLOT(SaveResetConfirmDelete()));
    // Out-of-range values from the drive show as the nearest the boxes take.
    dialog.setTimeoutValue(record->timeoutMinutes);
    dialog.setPasswordExpire(record->passwordAgeDays);
    // No record pointer is kept across the modal loop: a drive inserted
    // meanwhile adds records to the store.
    record = nullptr;

    const QString folder = stick->getPhysicalSystemPath();
    dialog.setSysPath(folder);
    const DriveSettings drive(folder);

    // The settings are read and encrypted back before the dialog shows, so no
    // plain copy stays while it is open.
    bool doNotAsk = false;
    int method = 2;
    try {
        {
            const auto settings = drive.open();
            settings->beginGroup(QStringLiteral("Settings"));
            method = readEncryptionMethod(*settings);
            doNotAsk = settings->value(QStringLiteral("DoNotAsk"), false).toBool();
            settings->endGroup();
        }
        drive.encryptBack();
    } catch (const ZORException &e) {
        warn(e);
        if (isScreenLocked())
            return;
    }
    encryptionMethod = method;
    dialog.setDisableRestoreButton(doNotAsk);
    dialog.setAES128Check(method == 1);
    dialog.setAES256Check(method == 2);
    dialog.setPMCCheck(method == 3);

    connect(this, SIGNAL(appLocked()), &dialog, SLOT(reject()));
    // Work in the dialog keeps the lock away, as in the other settings dialogs.
    connect(&dialog, SIGNAL(userAction()), this, SLOT(startTimeOut()));

    if (dialog.exec() == QDialog::Accepted) {
        if (ZORStickAuth *auth = store->getStickAuth(workingDeviceID)) {
            const qint32 oldTimeout = auth->timeoutMinutes;
            const qint32 oldAge = auth->passwordAgeDays;
            auth->timeoutMinutes = dialog.getTimeOutValue();
            auth->passwordAgeDays = dialog.getPasswordExpire();
            bool saved = false;
            try {
                store->saveToFile(folder + QLatin1Char('/') + QLatin1String(ZORStickAuthManager::FileName), QString(),
                                  workingDeviceID);
                saved = true;
            } catch (const ZORException &e) {
                auth->timeoutMinutes = oldTimeout;
                auth->passwordAgeDays = oldAge;
                // The drive's folder renamed or removed meanwhile is told as such.
                if (driveFolderGoneText().isEmpty())
                    warn(e);
                else
                    showMessage(QMessageBox::Warning, windowTitle(), settingsNotSavedText(0), {okCaption});
            }
            if (saved) {
                idleTimer->setInterval(ZORStickAuth::idleIntervalMsecs(auth->timeoutMinutes));
                if (expiredDate) {
                    // A watcher with the former age must not go on with it.
                    expiredDate->stopRunning();
                    expiredDate->arm(auth);
                }
                const int oldMethod = encryptionMethod;
                encryptionMethod = dialog.getEncryptMethod();
                if (!saveSettingsChange([&] { dialog.saveSetting(resetConfirmDelete, folder); }))
                    encryptionMethod = oldMethod;
            }
        }
    }

    saveSettingsChange([&drive] { drive.encryptBack(); });
}
