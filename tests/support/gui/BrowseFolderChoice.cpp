/*
 * Finds an item's row in the folder browser's tree by walking up its parents, then clicks that row
 * and OK with simulated mouse events.
 */
#include "BrowseFolderChoice.h"

#include "ZORFileSystem.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORTreeView.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

namespace
{
QModelIndex rowOf(ZORTreeView *view, ZORFileSystemTreeModel *tree, ZORItem *item)
{
    QModelIndex parent;
    // The file system object has no row of its own, so its children get the invalid parent and end
    // the recursion.
    if (ZORItem *up = item->GetParent(); up && up != ZORFileSystem::getInstance()) {
        parent = rowOf(view, tree, up);
        view->expand(parent);
    }
    return tree->index(tree->getItemRow(item), 0, parent);
}
} // namespace

void chooseBrowseFolder(QWidget *dialog, ZORItem *target)
{
    auto *view = dialog->findChild<ZORTreeView *>(QStringLiteral("dirBrowserView"));
    auto *tree = view ? qobject_cast<ZORFileSystemTreeModel *>(view->model()) : nullptr;
    if (!tree || !target)
        return;
    const QModelIndex index = rowOf(view, tree, target);
    // visualRect() gives viewport coordinates, so the row must be scrolled into view for the click
    // to land on it.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QPushButton *ok = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
}
