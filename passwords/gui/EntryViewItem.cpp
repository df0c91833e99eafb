/*
 * Builds account rows for a tree widget, at the top level or under a parent row, and compares them
 * by their displayed text.
 */
#include "EntryViewItem.h"

#include "CListEntry.h"

EntryViewItem::EntryViewItem(QTreeWidget *view) : QTreeWidgetItem(view, 0) {}

EntryViewItem::EntryViewItem(QTreeWidget *view, QTreeWidgetItem *preceding) : QTreeWidgetItem(view, preceding, 0) {}

EntryViewItem::EntryViewItem(QTreeWidgetItem *parent) : QTreeWidgetItem(parent, 0) {}

EntryViewItem::EntryViewItem(QTreeWidgetItem *parent, QTreeWidgetItem *preceding)
    : QTreeWidgetItem(parent, preceding, 0)
{
}

EntryViewItem::~EntryViewItem() = default;

bool EntryViewItem::operator<(const QTreeWidgetItem &other) const
{
    QTreeWidget *view = treeWidget();
    // A row outside a tree has no sort column, so column 0 is compared.
    const int column = view ? view->sortColumn() : 0;
    return text(column).localeAwareCompare(other.text(column)) < 0;
}
