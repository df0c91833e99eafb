// Stand-ins for the parts of the window that the vault views, the search index
// and the file watcher provide. Each keeps the name its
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

// ZORSearchIndex::getInstance()->clear()
void MainWindow::clearSearchIndex() const {}

// fileWatcher->removeWatchingFiles()
void MainWindow::removeWatchingFiles() {}
