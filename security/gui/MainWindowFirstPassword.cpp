// The first password of a new drive.
#include "MainWindow.h"

#include "DriveSettings.h"
#include "ProductInfo.h"
#include "TWLiteCreatePasswordDialog.h"
#include "ZORException.h"

bool MainWindow::twLiteCreatePassword(QString text)
{
    TWLiteCreatePasswordDialog dialog(text, nullptr);
    dialog.setWindowTitle(ProductInfo::title() + tr(" - Create Password"));
    if (dialog.exec() != QDialog::Accepted)
        return false;

    firstPassword = dialog.password;
    passwordHintText = dialog.getPasswordHint();
    try {
        writeSettings();
        DriveSettings::workingDrive().encryptBack();
    } catch (const ZORException &e) {
        // The password stands; a work copy left behind is encrypted back later.
        QMessageBox::warning(this, windowTitle(), e.message(), QMessageBox::Ok);
    }
    return true;
}
