// Which vault items the item commands act on.
#include "MainWindow.h"

#include "ZORFileSystemModel.h"
#include "ZORItem.h"
#include "ZORListView.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QItemSelectionModel>
#include <QStackedWidget>

namespace
{
// The vault items behind the selected rows of the icon and list view, in
// selection order; none while it lists the computer pane.
QList<ZORItem *> selectedListItems(const QListView *view)
{
    QList<ZORItem *> items;
    const QAbstractItemModel *shown = view->model();
    if (!shown || !view->selectionModel() || shown->objectName() == QLatin1String("LocalFileSystemModel"))
        return items;
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected) {
        if (index.column() != 0)
            continue;
        if (ZORItem *item = ZORFileSystemModel::itemOf(index))
            items.append(item);
    }
    return items;
}
} // namespace

QList<ZORItem *> MainWindow::getSelectedItems()
{
    if (ui->dirView->hasFocus())
        return ui->dirView->getSelectedZORItems();
    if (ui->zorViewStackedWidget->currentIndex() == 1)
        return selectedListItems(ui->listView);
    return ui->treeView->getSelectedZORItems();
}
