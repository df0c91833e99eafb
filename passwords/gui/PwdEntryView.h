#pragma once

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QTreeWidget>

class CListEntry;
class Database;
class EntryViewItem;
class QMenu;
class QIcon;

// Each list column's share of the list's width, kept for the whole program run:
// every list reads it when built and writes it when destroyed, so the next
// password manager window starts from the proportions the user left.
extern int gColumnSizes[8];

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
    // Widths are kept as fractions only; nothing applies them to the header.
    void resizeColumns() {}

    // The image a drag shows: white, the icon at the top left in 16 x 16, the
    // text in black after it; at least 16 pixels high.
    static QPixmap dragImage(const QIcon &icon, const QString &text, const QFont &font);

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
    // Moves the resize's share of the width from the neighbour column, unless
    // that would leave the neighbour 2 pixels or narrower.
    void OnColumnResized(int index, int OldSize, int NewSize);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Starts a drag of the selected accounts onto the group tree.
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // The right-click rule: an unselected row becomes the only selected one.
    void selectForAction(QTreeWidgetItem *row);
    void refill(unsigned int groupId, const bool *masked);
    void writeRow(EntryViewItem *row, bool masked, bool siteIcon);
};
