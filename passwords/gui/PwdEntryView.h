#pragma once

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QTreeWidget>

class CListEntry;
class Database;
class EntryViewItem;
class QMenu;

// The password manager's account list: the accounts of one group, or the
// accounts a search found, with title, user name, URL, password (hidden
// column) and the first line of the comment.
class PwdEntryView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit PwdEntryView(QWidget *parent = nullptr);
    ~PwdEntryView() override;

    void updateColumns();
    // Refills with the accounts of groupId in store order and selects again
    // the accounts that were selected. A null store or id 0 leaves it empty.
    void updateItems(unsigned int groupId);
    void updateItems(unsigned int groupId, bool masked);
    // One row for the account.
    void setEntry(CListEntry *entry);
    void setEntry(CListEntry *entry, bool masked);
    // The accounts with these ids, in this order.
    void showSearchResults(QList<unsigned int> &ids, bool masked);
    // Rewrites the present rows from their accounts.
    void refreshItems(bool masked);

    // Not owned; set by the window once its store is loaded.
    Database *database = nullptr;
    // The rows in the order they were added; the view owns them.
    QList<EntryViewItem *> items;
    QMenu *contextMenu = nullptr;
    unsigned int currentGroupId = 0;
    QList<float> columnWidths;
    QPoint dragStartPos;
    QList<QTreeWidgetItem *> dragItems;
    QPixmap dragPixmap;
    bool searchMode = false;

public slots:
    // Refills the group shown last, masked.
    void updateItems();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void refill(unsigned int groupId, const bool *masked);
    void writeRow(EntryViewItem *row, bool masked, bool siteIcon);
};
