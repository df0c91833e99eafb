// The login page of the main window.
#include "MainWindow.h"

#include "ZORLineEdit.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QLabel>

void MainWindow::on_btnLogin_clicked(bool checked)
{
    Q_UNUSED(checked)
}

void MainWindow::capsLock_triggered()
{
    if (isCapslock) {
        ui->ledPassword->setToolTip(QCoreApplication::translate("MainWindow", "CAPS LOCK is turned on"));
        ui->lblCapsLock->show();
    } else {
        ui->ledPassword->setToolTip(QString());
        ui->lblCapsLock->hide();
    }
}
