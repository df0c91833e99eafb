#pragma once

#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QTreeView>
#include <QUrl>
#include <QVector>

class MainWindow;
class ZORItem;
class ZORItemContainer;

// The explorer's tree and details view: the vault pane's folder tree "dirView"
// and details "treeView", and the computer pane's details "fsTreeView". Each
// instance learns its role from its own object name and its model's. On a
// folder tree model the view keeps its expanded branches and its current row
// across the model's resets, for the items that are still in the tree.
class ZORTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit ZORTreeView(QWidget *parent = nullptr);
    ~ZORTreeView() override;

    // Shows the model; the search results get a tinted background.
    void setModel(QAbstractItemModel *model) override;

    // The vault items of the selected rows, in the order of the selected
    // indexes; always empty on the computer pane.
    QList<ZORItem *> getSelectedZORItems() const;
    // Their display names, in the same order.
    QStringList getSelectedItemNames() const;
    bool isSelectedItem(ZORItem *item) const;
    // The selected column-0 indexes, the last selected first.
    QList<QModelIndex> getSelectedModelIndexes() const;

    // The plain copies of a drag out of the vault pane.
    QList<QUrl> prepareUrls(const QList<ZORItem *> &items, const QString &folder);
    bool prepareItem(ZORItem *item, const QString &folder);

    // The window stores itself here before any event can arrive; not owned.
    void setMainWindow(MainWindow *window) { mainWindow = window; }
    MainWindow *getMainWindow() const { return mainWindow; }

signals:
    // setModel() ran: the view holds a new selection model.
    void modelReplaced();
    // A left press landed on no row.
    void zorClearSelection();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    using QTreeView::startDrag;
    // Runs a drag of the selection to its end; called by mouseMoveEvent once a
    // left-button move passes the start distance.
    virtual void startDrag();

private:
    // The vault container that takes a drop at the index; null for none.
    ZORItemContainer *vaultTarget(const QModelIndex &index) const;
    // The computer pane's folder that takes a drop at the index; "" for none.
    QString localTarget(const QModelIndex &index) const;
    // The folder tree model's item at the index; null on other models.
    ZORItem *folderTreeItem(const QModelIndex &index) const;
    // After a reset of the folder tree model: the branches expanded and the
    // row current before it, where their items are still in the tree.
    void restoreFolderTreeState();

    MainWindow *mainWindow = nullptr;
    // Shift was held at the last drop: its transfer moves.
    bool moveFlag = false;
    // Viewport position of the last left-button press.
    QPoint dragStartPoint;
    // Of a folder tree: held by the items, which a reset does not forget.
    QVector<QPointer<ZORItem>> expandedItems;
    QPointer<ZORItem> currentItem;
    QMetaObject::Connection folderTreeReset;
    QMetaObject::Connection folderTreeCurrent;
};
