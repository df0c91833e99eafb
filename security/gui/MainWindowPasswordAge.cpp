// The maximum age of the working drive's password.
#include "MainWindow.h"

void MainWindow::actionPasswordExpired_triggered() {}
