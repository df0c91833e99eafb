#pragma once

#include <QTreeWidgetItem>

class CListEntry;

// A row of the account list: one account of the store.
class EntryViewItem : public QTreeWidgetItem
{
public:
    explicit EntryViewItem(QTreeWidget *view);
    EntryViewItem(QTreeWidget *view, QTreeWidgetItem *preceding);
    explicit EntryViewItem(QTreeWidgetItem *parent);
    EntryViewItem(QTreeWidgetItem *parent, QTreeWidgetItem *preceding);
    ~EntryViewItem() override;

    // Locale-aware text order of the sort column; equal texts are not less,
    // so the stable sort keeps the store's order.
    bool operator<(const QTreeWidgetItem &other) const override;

    // The store's record; not owned.
    CListEntry *entry = nullptr;
};
