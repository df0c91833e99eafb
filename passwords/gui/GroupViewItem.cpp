/*
 * Builds group rows and orders them by the base class's comparison, except that a row without a
 * group is kept last.
 */
#include "GroupViewItem.h"

#include <QHeaderView>

GroupViewItem::GroupViewItem(QTreeWidget *view) : QTreeWidgetItem(view, 0) {}

GroupViewItem::GroupViewItem(QTreeWidget *view, QTreeWidgetItem *preceding) : QTreeWidgetItem(view, preceding, 0) {}

GroupViewItem::GroupViewItem(QTreeWidgetItem *parent) : QTreeWidgetItem(parent, 0) {}

GroupViewItem::GroupViewItem(QTreeWidgetItem *parent, QTreeWidgetItem *preceding)
    : QTreeWidgetItem(parent, preceding, 0)
{
}

GroupViewItem::~GroupViewItem() = default;

bool GroupViewItem::operator<(const QTreeWidgetItem &other) const
{
    // A row of another class counts as having a group.
    const auto *row = dynamic_cast<const GroupViewItem *>(&other);
    const bool mine = !group;
    const bool theirs = row && !row->group;
    if (mine != theirs) {
        // A descending sort puts the greater row first, so there the row
        // that must come last is the lesser.
        const QTreeWidget *view = treeWidget();
        const bool descending = view && view->header()->sortIndicatorOrder() == Qt::DescendingOrder;
        // Ascending, a group row is less than the groupless one; descending, the answer flips. Two
        // groupless rows compare as usual.
        return descending ? mine : theirs;
    }
    return QTreeWidgetItem::operator<(other);
}
