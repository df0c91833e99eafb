// The vault an item lies in, and the container new items go into.
#include "MainWindow.h"

#include "ZORFileSystemModel.h"
#include "ZORItemContainer.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

ZORVault *MainWindow::getItemVault(ZORItem *item)
{
    // Class names, not casts: a cloud vault derives from ZORVault but is none.
    for (ZORItem *walk = item; walk; walk = walk->GetParent()) {
        if (walk->GetClassName() == QLatin1String("ZORVault"))
            return static_cast<ZORVault *>(walk);
    }
    return nullptr;
}

ZORItemContainer *MainWindow::getParentItem()
{
    ZORItemContainer *shown = ZORFileSystemModel::getInstance(this)->getRootItem();
    if (ui->dirView->hasFocus())
        return shown;
    const QList<ZORItem *> selected = getSelectedItems();
    if (selected.isEmpty())
        return shown;
    ZORItem *item = selected.first();
    if (auto *container = qobject_cast<ZORItemContainer *>(item))
        return container;
    return qobject_cast<ZORItemContainer *>(item->GetParent());
}
