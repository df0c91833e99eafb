// Stand-ins for the parts of the window that the vault views, the vault tree,
// the search index and the file watcher provide. Each keeps the name its
// callers use; its body comes with the part it belongs to.
#include "MainWindow.h"

void MainWindow::updateView(ZORItemContainer *container)
{
    Q_UNUSED(container)
}

void MainWindow::buildSearchIndex(ZORItem *item) const
{
    Q_UNUSED(item)
}

// ZORFileSystemModel::getInstance(this)->getRootItem()
ZORItemContainer *MainWindow::vaultListRoot()
{
    return nullptr;
}

// ZORFileSystem::getInstance()
ZORItemContainer *MainWindow::fileSystemRoot() const
{
    return nullptr;
}

// ZORSearchIndex::getInstance()->clear()
void MainWindow::clearSearchIndex() const {}

// fileWatcher->removeWatchingFiles()
void MainWindow::removeWatchingFiles() {}
