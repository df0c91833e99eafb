#pragma once

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QTreeWidget>

class CListGroup;
class Database;
class GroupViewItem;
class PwdEntryView;
class PwdManagerDialog;
class QDropEvent;
class QMenu;

// The password manager's group tree: the store's groups as a tree of one
// column, and the "Search Results" row while a search shows. Rows are rebuilt
// from the store's pre-order list; siblings show sorted by title.
class PwdGroupView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit PwdGroupView(QWidget *parent = nullptr);
    ~PwdGroupView() override;

    // Selects the "Search Results" row (the last row of the latest rebuild).
    void selectSearchGroup();
    // True for the "Search Results" row only; known by its place in groupItems.
    bool isSearchResultGroup(const QTreeWidgetItem *item) const;

    // The drag rules. The formats' bytes are addresses inside this process,
    // so a drag counts only when it comes from this window's account list
    // (accounts) or from this tree (a group); the rows are taken from the
    // list's dragItems and from draggedItem.
    enum DragOrigin { ForeignDrag, OwnEntryList, OwnTree };
    // 0 a group, 1 accounts, -1 refused. The group format is looked at first.
    static int dragKindOf(bool offersGroup, bool offersEntries, DragOrigin origin);
    // Where the pointer is: over a row or empty space, the "Search Results"
    // row, the dragged group's row or its sub-tree; the dragged group's level;
    // y in the viewport and the row's bottom (top + height).
    struct DropSpot {
        bool row = false;
        bool searchRow = false;
        bool insideDragged = false;
        int draggedLevel = 0;
        int y = 0;
        int rowBottom = 0;
    };
    static bool acceptsMove(int kind, const DropSpot &spot);
    enum DropPlan {
        DropRefused,    // a foreign drag: nothing at all happens
        DropNothing,    // nothing moves; the drop still counts as a change
        DropAccounts,   // into the row's group
        DropTopFirst,   // the group becomes the first top-level group
        DropFirstChild, // ... the row's first child
        DropLastChild,  // ... the row's last child
        DropTopLast     // ... the last top-level group
    };
    static DropPlan dropPlanOf(int kind, const DropSpot &spot);

    // Where drags come from. Qt knows the source only of the drags it runs
    // itself; tests replace this to hand their events one.
    static QObject *(*dragSourceOf)(const QDropEvent *event);

    // Not owned; set by the window once its store is loaded.
    Database *database = nullptr;
    bool searchResultsShown = false;
    // Row k belongs to store group k; the "Search Results" row comes last.
    QList<GroupViewItem *> groupItems;
    QMenu *groupMenu = nullptr;
    QMenu *searchMenu = nullptr;
    QPoint dragStartPos;
    QPixmap dragPixmap;
    GroupViewItem *draggedItem = nullptr;
    int dragKind = 0;
    // Shows the view's warnings; set by the window after its form is built.
    PwdManagerDialog *manager = nullptr;

public slots:
    // Rebuilds every row from the store, then emits PwdStartTimeout().
    void updateItems();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // Starts a drag of the group under the press, never of "Search Results".
    void mouseMoveEvent(QMouseEvent *event) override;
    // Rejects every message box below the view first.
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    // Selects the row under the pointer as the drop target.
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    // Moves the dragged accounts into the row's group, or the dragged group
    // with its sub-tree; a name already taken there stops it with a warning.
    void dropEvent(QDropEvent *event) override;

private:
    int kindOf(const QDropEvent *event) const;
    DropSpot spotAt(const QPoint &pos) const;
    void dropAccounts(PwdEntryView *list, CListGroup *target);
    void dropGroup(CListGroup *target, DropPlan plan);
    void warn(const QString &text);

signals:
    void fileModified();
    void entryDropped();
    void PwdStartTimeout();
};
