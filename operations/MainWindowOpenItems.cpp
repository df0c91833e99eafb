// Opening what the user double-clicks in the vault pane's contents views.
#include "MainWindow.h"

#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORItemContainer.h"

void MainWindow::on_treeView_doubleClicked(const QModelIndex &index)
{
    auto *container = dynamic_cast<ZORItemContainer *>(ZORFileSystemModel::itemOf(index));
    // Files open in their application once that command exists.
    if (!container)
        return;
    recordNavigation(container);
    showFileSystemView();
    updateView(container);
    syncDirView();
}
