#pragma once

#include <QTreeWidgetItem>

class CListGroup;

// A row of the group tree: one group of the store, or the "Search Results"
// row, which has none.
class GroupViewItem : public QTreeWidgetItem
{
public:
    explicit GroupViewItem(QTreeWidget *view);
    GroupViewItem(QTreeWidget *view, QTreeWidgetItem *preceding);
    explicit GroupViewItem(QTreeWidgetItem *parent);
    GroupViewItem(QTreeWidgetItem *parent, QTreeWidgetItem *preceding);
    ~GroupViewItem() override;

    // Titles in the tree's default order; the "Search Results" row comes
    // last among its siblings in either direction of the sort.
    bool operator<(const QTreeWidgetItem &other) const override;

    // The store's record; not owned.
    CListGroup *group = nullptr;
};
