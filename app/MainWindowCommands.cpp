// The shell's own commands: language, help and exit.
#include "MainWindow.h"

void MainWindow::on_actionExit_triggered() {}
