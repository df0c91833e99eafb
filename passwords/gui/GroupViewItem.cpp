#include "GroupViewItem.h"

GroupViewItem::GroupViewItem(QTreeWidget *view) : QTreeWidgetItem(view, 0) {}

GroupViewItem::GroupViewItem(QTreeWidget *view, QTreeWidgetItem *preceding) : QTreeWidgetItem(view, preceding, 0) {}

GroupViewItem::GroupViewItem(QTreeWidgetItem *parent) : QTreeWidgetItem(parent, 0) {}

GroupViewItem::GroupViewItem(QTreeWidgetItem *parent, QTreeWidgetItem *preceding)
    : QTreeWidgetItem(parent, preceding, 0)
{
}

GroupViewItem::~GroupViewItem() = default;
