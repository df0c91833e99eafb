// The column choices of the vault pane's details view.
#include "MainWindow.h"

#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QAction>

// Qt flips a checkable action before it emits triggered, so isChecked() here is already the new
// state: checked means show.
void MainWindow::showColumnOf(const QAction *action, int column)
{
    const bool shown = action->isChecked();
    ui->treeView->setColumnHidden(column, !shown);
    // Showing a column again refits it, so a width dragged earlier is not kept.
    if (shown)
        ui->treeView->resizeColumnToContents(column);
}

void MainWindow::on_actionShowName_triggered()
{
    // The name column is never hidden.
    if (actionShowName->isChecked())
        ui->treeView->resizeColumnToContents(0);
}

void MainWindow::on_actionShowType_triggered()
{
    // The number is the logical column, which stays the same when header sections are moved.
    showColumnOf(actionShowType, 1);
}

void MainWindow::on_actionShowSize_triggered()
{
    showColumnOf(actionShowSize, 2);
}

void MainWindow::on_actionShowOriginalSize_triggered()
{
    showColumnOf(actionShowOriginalSize, 5);
}

void MainWindow::on_actionShowDateCreated_triggered()
{
    showColumnOf(actionShowDateCreated, 4);
}

void MainWindow::on_actionShowDateModified_triggered()
{
    // Modified is column 3 and created is 4, the reverse of these handlers' order.
    showColumnOf(actionShowDateModified, 3);
}
