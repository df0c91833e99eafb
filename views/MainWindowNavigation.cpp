// Navigation of the vault pane: back, forward, home and the path list.
#include "MainWindow.h"

void MainWindow::actionMoveBack_triggered() {}

void MainWindow::actionMoveForward_triggered() {}

void MainWindow::actionMoveHome_triggered(bool checked)
{
    Q_UNUSED(checked)
}

void MainWindow::cboPathNavigator_currentIndexChanged(const QString &text)
{
    Q_UNUSED(text)
}
