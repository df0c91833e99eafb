// The login page of the main window.
#include "MainWindow.h"

void MainWindow::on_btnLogin_clicked(bool checked)
{
    Q_UNUSED(checked)
}
