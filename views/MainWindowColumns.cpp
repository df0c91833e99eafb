// The column choices of the vault pane's details view.
#include "MainWindow.h"

void MainWindow::on_actionShowName_triggered() {}

void MainWindow::on_actionShowType_triggered() {}

void MainWindow::on_actionShowSize_triggered() {}

void MainWindow::on_actionShowOriginalSize_triggered() {}

void MainWindow::on_actionShowDateCreated_triggered() {}

void MainWindow::on_actionShowDateModified_triggered() {}
