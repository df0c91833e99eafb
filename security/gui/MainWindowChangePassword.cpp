// The change of the working drive's password: the same drive key, written
// again under the new password.
#include "MainWindow.h"

#include "ChangePasswordDialog.h"
#include "DriveFile.h"
#include "DriveSettings.h"
#include "IdlePause.h"
#include "KeyFileCheck.h"
#include "ProductInfo.h"
#include "ZORException.h"
#include "ZORExpiredDate.h"
#include "ZORLogger.h"
#include "ZORStick.h"
#include "ZORStickAuth.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"
#include "ui_ChangePasswordDialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace
{

// The new password goes into the key file; the file is then read back. When
// either fails, the old password is put back, with the same key written under
// it, so that the file and the held password never disagree.
void changeKeyPassword(ZORStick *stick, const QString &newPassword)
{
    const QString old = stick->getKeyPassword();
    QString failure;
    try {
        stick->setKeyPassword(newPassword);
        verifyKeyFile(stick);
        return;
    } catch (const ZORException &e) {
        failure = e.message();
    }
    try {
        stick->setKeyPassword(old);
    } catch (const ZORException &) {
        // The file kept the old password where the write failed.
    }
    throw ZORException(failure);
}

} // namespace

bool MainWindow::offerBackupAfterPasswordChange()
{
    const QString title = ProductInfo::title();
    const QString heading = QStringLiteral("<span style=\" font-weight:600;\">%1</span><br />");
    const QString paragraph = QStringLiteral("<p style=\" margin-top:12px; margin-bottom:12px;\">%1</p>");
    const QString menuPath = QStringLiteral("<span style=\" color:#000099;\">%1</span>");
    const QString text =
        QStringLiteral("<html><head/><body style=\" font-family:'Lucida Grande'; font-size:12pt; font-weight:400;\">") +
        paragraph.arg(heading.arg(tr("Change of Password")) +
                      tr("You have successfully changed your password. To ensure that you dont lose any data you "
                         "should make a backup of your Flash Data now. This will make a backup of all data of your "
                         "vault, password manager and browser.")) +
        paragraph.arg(heading.arg(tr("%1 Lost Flash Drive and Data Recovery Feature").arg(title)) +
                      tr("If your flash drive has been lost or damaged you can use the &quot;Restore Data&quot; "
                         "function to recover your data files and passwords using ") +
                      menuPath.arg(tr("Tools =&gt; Restore Data")) + tr(" in the main menu")) +
        paragraph.arg(heading.arg(tr("Prevent Data Loss - Backup of Flash Data")) +
                      tr("Make regular backups of your data, to prevent data loss in the event of loss or damage to "
                         "your %1 flash drive.  To make an encrypted backup of your data and passwords, click on")
                          .arg(title) +
                      QLatin1Char(' ') + menuPath.arg(tr("Tools =&gt; Backup Data")) + QStringLiteral(", ") +
                      tr("from the main menu.")) +
        QStringLiteral("<p><br /></p></body></html>");

    QMessageBox box(QMessageBox::Question, QStringLiteral("%1 - %2").arg(title, tr("Lost Flash Drive and Backups")),
                    text, QMessageBox::Yes | QMessageBox::Cancel, nullptr);
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::RichText);
    box.button(QMessageBox::Yes)->setText(tr(" Backup Data "));
    box.button(QMessageBox::Cancel)->setText(tr(" Don't backup "));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    // The box has no parent, so the lock does not find it among the window's.
    connect(this, SIGNAL(appLocked()), &box, SLOT(reject()));
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

void MainWindow::on_actionChange_Password_triggered()
{
    if (isScreenLocked())
        return;
    const IdlePause pause;
    if (expiredDate)
        expiredDate->stopRunning();
    checkVolChange();

    const QString okCaption = QCoreApplication::translate("MainWindowClass", "OK");
    ZORStick *stick = ZORStickManager::getInstance()->getStick(workingDeviceID);
    if (!stick)
        return;
    const QString folder = stick->getPhysicalSystemPath();

    ChangePasswordDialog dialog(this);
    dialog.setWindowTitle(ProductInfo::title() + tr(" - Change Password"));
    dialog.settingsFolder = folder;

    // The hint as stored; a work copy another user left is the newer one.
    const DriveSettings drive(folder);
    try {
        {
            const auto settings = drive.open();
            passwordHintText = settings->value(QStringLiteral("Settings/passwordhint"), QString()).toString();
        }
        drive.encryptBack();
    } catch (const ZORException &e) {
        if (showMessage(QMessageBox::Warning, windowTitle(), e.message(), {okCaption}) < 0)
            return;
    }

    while (dialog.exec() == QDialog::Accepted) {
        const QString current = dialog.form()->lneCurPwd->text();
        const QString newPassword = dialog.form()->lnePassword->text();

        // The drive registry may have changed while the dialog was open.
        stick = ZORStickManager::getInstance()->getStick(workingDeviceID);
        if (!stick || stick->getKeyPassword() != current) {
            if (showMessage(QMessageBox::Information, windowTitle(),
                            tr("The current password entered is invalid. Please try again."), {okCaption}) < 0)
                return;
            continue;
        }

        try {
            changeKeyPassword(stick, newPassword);
        } catch (const ZORException &e) {
            // The key file and the held password are as before.
            const QString folderGone = driveFolderGoneText();
            const QString text = folderGone.isEmpty()
                                     ? e.message()
                                     : tr("Your password has not been changed.") + QStringLiteral("\n\n") + folderGone;
            if (showMessage(QMessageBox::Warning, windowTitle(), text, {okCaption}) < 0)
                return;
            continue;
        }

        // The key file is under the new password from here on: the change
        // took effect, whatever fails below, and the dialog is not shown again.
        // Its date and hint are saved before any box, which a lock may close.
        QStringList failures;
        ZORStickAuthManager *store = ZORStickAuthManager::getInstance();
        if (ZORStickAuth *auth = store->getStickAuth(workingDeviceID)) {
            auth->passwordDate = QDateTime::currentDateTime();
            try {
                store->saveToFile(folder + QLatin1Char('/') + QLatin1String(ZORStickAuthManager::FileName), QString(),
                                  workingDeviceID);
            } catch (const ZORException &e) {
                // The date stays in the record: its next save writes it.
                failures.append(tr("Your password has been changed, but the date of the change could not be saved: %1")
                                    .arg(e.message()));
            }
            if (expiredDate)
                expiredDate->arm(auth);
        }
        // Only the owner of the password sets the hint shown at login.
        passwordHintText = dialog.getpasswordHint();
        {
            DriveFile::WriteErrorScope refused;
            try {
                dialog.saveSetting();
            } catch (const ZORException &e) {
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "password hint not saved:" << e.message();
                failures.append(settingsNotSavedText(refused.error()));
            }
        }
        for (const QString &failure : qAsConst(failures))
            if (showMessage(QMessageBox::Warning, windowTitle(), failure, {okCaption}) < 0)
                return;

        if (offerBackupAfterPasswordChange()) {
            try {
                on_actionBackup_Vault_triggered();
            } catch (const ZORException &e) {
                // The backup failed, not the change of password.
                showMessage(QMessageBox::Warning, windowTitle(), e.message(), {okCaption});
            }
        }
        break;
    }
}
