// The context menus of the explorer's views, built from the window's actions each time one is asked for.
#include "MainWindow.h"

#include "ZORItem.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QHeaderView>
#include <QMenu>

#include <memory>

QMenu *MainWindow::createContentsMenu(bool topLevelVault)
{
    auto *menu = new QMenu(this);
    menu->addAction(ui->actionCopyItem);
    menu->addAction(ui->actionCutItem);
    menu->addAction(ui->actionPasteItem);
    menu->addAction(ui->actionMoveItem);
    menu->addSeparator();
    menu->addAction(ui->actionAdd_Files);
    menu->addAction(ui->actionDecrypt_File);
    menu->addSeparator();
    menu->addAction(ui->actionNew_Folder);
    menu->addAction(ui->actionRemove_Folder);
    menu->addSeparator();
    menu->addAction(ui->actionRenameItem);
    menu->addAction(ui->actionVaultProperty);
    // A vault at the top of the tree is offered Disconnect here, not Delete.
    // The choice is this menu's own: the Edit menu keeps Delete and Ctrl+D.
    menu->addAction(topLevelVault ? ui->actionRemove_Vault : ui->actionDeleteItem);
    return menu;
}

QMenu *MainWindow::createLocalMenu()
{
    // Only while this menu exists do the computer pane's Rename and Delete belong to a widget, so
    // the vault pane's keep F2 and Ctrl+D the rest of the time.
    auto *menu = new QMenu(this);
    menu->addAction(ui->actionLocalRenameItem);
    menu->addAction(ui->actionLocalDeleteItem);
    return menu;
}

// The idle count runs on while a menu is open, as it does under a dialog: the
// user's input in the menu restarts it, and a time-out closes the menu with
// the lock.

void MainWindow::showContextMenu(const QPoint &pos)
{
    const QList<ZORItem *> selected = getSelectedItems();
    const bool topLevelVault = !selected.isEmpty() && selected.first()->GetParentPath().isEmpty();
    QAbstractItemView *view = ui->zorViewStackedWidget->currentIndex() == 0
                                  ? static_cast<QAbstractItemView *>(ui->treeView)
                                  : static_cast<QAbstractItemView *>(ui->listView);
    const std::unique_ptr<QMenu> menu(createContentsMenu(topLevelVault));
    // The request comes in the coordinates of the view's viewport.
    menu->exec(view->viewport()->mapToGlobal(pos));
    startTimeOut();
}

void MainWindow::localShowContextMenu(const QPoint &pos)
{
    const std::unique_ptr<QMenu> menu(createLocalMenu());
    menu->exec(ui->fsTreeView->viewport()->mapToGlobal(pos));
    startTimeOut();
}

QMenu *MainWindow::createHeaderMenu()
{
    auto *menu = new QMenu(this);
    menu->addAction(actionShowType);
    menu->addAction(actionShowDateModified);
    menu->addAction(actionShowDateCreated);
    menu->addAction(actionShowOriginalSize);
    return menu;
}

QMenu *MainWindow::createDirViewMenu(const ZORItem *row)
{
    const QString kind = row ? row->GetClassName() : QString();
    const bool folder = kind == QLatin1String("ZORFolder") || kind == QLatin1String("ZORCloudFolder");
    const bool vault = kind == QLatin1String("ZORVault") || kind == QLatin1String("ZORCloudVault");
    // The contents' rules for the row; behind the login page nothing is enabled.
    if (folder)
        ui->actionRemove_Folder->setEnabled(!isScreenLocked());
    if (vault)
        ui->actionRemove_Vault->setEnabled(!isScreenLocked() && row->canDelete());
    auto *menu = new QMenu(this);
    // Its commands act on this row while the menu lives.
    folderTreeMenu = menu;
    folderTreeMenuRow = const_cast<ZORItem *>(row);
    menu->addAction(ui->actionCopyItem);
    menu->addAction(ui->actionCutItem);
    menu->addAction(ui->actionPasteItem);
    menu->addSeparator();
    menu->addAction(ui->actionNew_Folder);
    if (folder)
        menu->addAction(ui->actionRemove_Folder);
    menu->addAction(ui->actionRenameItem);
    menu->addAction(ui->actionMoveItem);
    if (vault)
        menu->addAction(ui->actionRemove_Vault);
    menu->addAction(ui->actionDeleteItem);
    return menu;
}

ZORItem *MainWindow::folderTreeMenuTarget() const
{
    return folderTreeMenu ? folderTreeMenuRow.data() : nullptr;
}

void MainWindow::showHeaderContextMenu(const QPoint &pos)
{
    // Choosing columns is not work that keeps the application unlocked.
    const std::unique_ptr<QMenu> menu(createHeaderMenu());
    menu->exec(ui->treeView->header()->mapToGlobal(pos));
}

void MainWindow::showDirViewContextMenu(const QPoint &pos)
{
    // The menu enables these two for its row; a menu closed without a
    // command leaves the menu bar with the contents' rules again.
    const bool removeFolder = ui->actionRemove_Folder->isEnabled();
    const bool removeVault = ui->actionRemove_Vault->isEnabled();
    // A right press has selected the row the menu is for.
    const std::unique_ptr<QMenu> menu(createDirViewMenu(folderTreeRow()));
    if (!menu->exec(ui->dirView->viewport()->mapToGlobal(pos))) {
        ui->actionRemove_Folder->setEnabled(removeFolder && !isScreenLocked());
        ui->actionRemove_Vault->setEnabled(removeVault && !isScreenLocked());
    }
    startTimeOut();
}
