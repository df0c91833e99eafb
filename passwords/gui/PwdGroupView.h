#pragma once

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QTreeWidget>

class Database;
class GroupViewItem;
class PwdManagerDialog;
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
    void contextMenuEvent(QContextMenuEvent *event) override;
    // Rejects every message box below the view first.
    void closeEvent(QCloseEvent *event) override;

signals:
    void fileModified();
    void entryDropped();
    void PwdStartTimeout();
};
