/*
 * Routes the events of one tree view to the shared helpers in ZORView and ZORDrop, branching on
 * the object names of the view and of its model. A press stores the start point, and later moves
 * measure from it until they start a drag of the selection. Drag moves and drops turn the pointer
 * position into a target, a vault container or a local folder, and hand it on with the main
 * window. On a folder tree model, signals keep the expanded and current items recorded, so that
 * the view can be restored after a reset; setModel() rewires this for each model.
 */
#include "ZORTreeView.h"

#include "LocalFileSystemModel.h"
#include "LocalLook.h"
#include "ZORDrop.h"
#include "ZORFileSystemModel.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORItem.h"
#include "ZORItemContainer.h"
#include "ZORView.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

ZORTreeView::ZORTreeView(QWidget *parent) : QTreeView(parent)
{
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setAlternatingRowColors(true);
    setSortingEnabled(true);
    setRootIsDecorated(false);
    sortByColumn(0, Qt::AscendingOrder);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAutoScroll(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setAutoFillBackground(true);
    setUniformRowHeights(true);
    setIndentation(0);
    QFont small;
    small.setPixelSize(11);
    setFont(small);

    // The contains() test keeps an item from being listed twice. On other models folderTreeItem()
    // gives null and nothing is recorded. A QPointer whose item was destroyed compares equal to
    // null.
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex &index) {
        const QPointer<ZORItem> item = folderTreeItem(index);
        if (item && !expandedItems.contains(item))
            expandedItems.append(item);
    });
    connect(this, &QTreeView::collapsed, this,
            [this](const QModelIndex &index) { expandedItems.removeAll(QPointer<ZORItem>(folderTreeItem(index))); });
}

ZORTreeView::~ZORTreeView() = default;

void ZORTreeView::setModel(QAbstractItemModel *model)
{
    // Cut first, or a reset of the previous model would still run the restore against the new one.
    // On the first call both handles are empty and disconnect() does nothing.
    disconnect(folderTreeReset);
    disconnect(folderTreeCurrent);
    expandedItems.clear();
    currentItem.clear();
    QTreeView::setModel(model);
    // Connected after the view's own handling of a reset, which collapses everything.
    if (auto *folderTree = qobject_cast<ZORFileSystemTreeModel *>(model)) {
        folderTreeReset =
            connect(folderTree, &QAbstractItemModel::modelReset, this, &ZORTreeView::restoreFolderTreeState);
        // selectionModel() is the new one only after QTreeView::setModel(), so this connection has
        // to be made again for each model.
        folderTreeCurrent =
            connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
                // An index without an item leaves the remembered one alone, so losing the current
                // row does not erase what a restore needs.
                if (ZORItem *item = folderTreeItem(current))
                    currentItem = item;
            });
    }
    resizeColumnToContents(0);

    QPalette pal = palette();
    const bool searchResults = model && model->objectName() == QLatin1String("ZORSearchModel");
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(searchResults ? QColor(245, 244, 237) : QColor(Qt::white)));
    setPalette(pal);

    header()->setStretchLastSection(true);
    header()->setFixedHeight(header()->sizeHint().height());
    // Emitted last, so listeners find the model, palette and header in place.
    emit modelReplaced();
}

ZORItem *ZORTreeView::folderTreeItem(const QModelIndex &index) const
{
    const auto *folderTree = qobject_cast<const ZORFileSystemTreeModel *>(model());
    return folderTree ? folderTree->itemFromIndex(index) : nullptr;
}

void ZORTreeView::restoreFolderTreeState()
{
    const auto *folderTree = qobject_cast<const ZORFileSystemTreeModel *>(model());
    if (!folderTree)
        return;
    // Expanding a row lists it again.
    const QVector<QPointer<ZORItem>> expanded = expandedItems;
    // expand() emits expanded(), whose handler fills this list again while the loop walks the
    // copy. Items that are no longer found thus drop out of the list.
    expandedItems.clear();
    for (const QPointer<ZORItem> &item : expanded) {
        const QModelIndex index = folderTree->indexOf(item);
        if (index.isValid())
            expand(index);
    }
    // Done once the branches are open. setCurrentIndex() also selects the row, not just marks it
    // current.
    const QModelIndex current = folderTree->indexOf(currentItem);
    if (current.isValid())
        setCurrentIndex(current);
}

QList<ZORItem *> ZORTreeView::getSelectedZORItems() const
{
    QList<ZORItem *> items;
    const QAbstractItemModel *shown = model();
    // Local rows stand for no vault items, so their indexes must not reach itemOf() below.
    if (!shown || shown->objectName() == QLatin1String("LocalFileSystemModel"))
        return items;
    // A folder tree view that holds another model gets null here, and its rows are skipped instead
    // of being read as contents rows.
    const auto *folderTree =
        objectName() == QLatin1String("dirView") ? qobject_cast<const ZORFileSystemTreeModel *>(shown) : nullptr;
    const QModelIndexList selected = selectedIndexes();
    for (const QModelIndex &index : selected) {
        // Whole rows are selected, so each row brings one index per column: three rows of seven
        // visible columns give 21 indexes but three items.
        if (index.column() != 0)
            continue;
        // The contents and the search results both carry the item in the index.
        ZORItem *item = objectName() == QLatin1String("dirView")
                            ? (folderTree ? folderTree->itemFromIndex(index) : nullptr)
                            : ZORFileSystemModel::itemOf(index);
        if (item)
            items.append(item);
    }
    return items;
}

QStringList ZORTreeView::getSelectedItemNames() const
{
    QStringList names;
    const QList<ZORItem *> items = getSelectedZORItems();
    for (const ZORItem *item : items)
        names.append(item->GetDisplayName());
    return names;
}

bool ZORTreeView::isSelectedItem(ZORItem *item) const
{
    // Compares pointers, so a namesake does not match, and null is not found because the list
    // leaves it out.
    return getSelectedZORItems().contains(item);
}

QList<QModelIndex> ZORTreeView::getSelectedModelIndexes() const
{
    // Asks nothing of the model, so unlike getSelectedZORItems() this also works on the computer
    // pane.
    QList<QModelIndex> indexes;
    const QModelIndexList selected = selectedIndexes();
    for (int i = selected.size() - 1; i >= 0; --i) {
        if (selected.at(i).column() == 0)
            indexes.append(selected.at(i));
    }
    return indexes;
}

void ZORTreeView::mousePressEvent(QMouseEvent *event)
{
    // Looked up before the base handles the press, which may change or scroll the rows. Later only
    // its row number is read, to tell free area from a row.
    const QModelIndex hit = indexAt(event->pos());
    QTreeView::mousePressEvent(event);
    if (ZORView::pressed(this, hit, event, dragStartPoint))
        emit zorClearSelection();
}

void ZORTreeView::mouseMoveEvent(QMouseEvent *event)
{
    // With the left button held the base never sees the move: no rubber band
    // and no drag-selection.
    if (!(event->buttons() & Qt::LeftButton)) {
        QTreeView::mouseMoveEvent(event);
        return;
    }
    // With a start distance of 10, a press at (50, 50) and a move to (56, 54) make 6 + 4 = 10 and
    // start the drag. Dragging must also be enabled on the view, which the constructor does not
    // do.
    if (ZORView::dragDue(this, event, dragStartPoint))
        startDrag();
}

void ZORTreeView::keyPressEvent(QKeyEvent *event)
{
    QTreeView::keyPressEvent(event);
    // Return acts on the current row as a double click does; the keypad's Enter does not.
    ZORView::keyPressed(this, event);
}

void ZORTreeView::paintEvent(QPaintEvent *event)
{
    // The base must finish its own painter on the viewport first, since ZORView::paint() opens
    // another on it and draws over the rows.
    QTreeView::paintEvent(event);
    ZORView::paint(this);
}

void ZORTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag judges its paths once, from its entry on.
    ZORDrop::forgetDragVerdict();
    QTreeView::dragEnterEvent(event);
    // Comes after the base, whose answer follows the model's MIME types, so that this verdict is
    // the one that stands.
    ZORView::dragEnter(event);
}

void ZORTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    // A drag that ends in a drop sends no leave event, so dragEnterEvent() has to forget the
    // verdict too.
    ZORDrop::forgetDragVerdict();
    event->accept();
    QTreeView::dragLeaveEvent(event);
}

ZORItemContainer *ZORTreeView::vaultTarget(const QModelIndex &index) const
{
    ZORItemContainer *shown = ZORFileSystemModel::getInstance(nullptr)->getRootItem();
    ZORItemContainer *target = nullptr;
    if (!index.isValid()) {
        // The folder tree's free area is no place; elsewhere it is the shown container.
        if (objectName() != QLatin1String("dirView"))
            target = shown;
    } else {
        ZORItem *item = ZORFileSystemModel::itemOf(index);
        // A file row, also a file found by a search, stands for the shown container.
        if (!item || item->GetClassName() == QLatin1String("ZORFile"))
            target = shown;
        else
            target = dynamic_cast<ZORItemContainer *>(item);
    }
    // Each branch ends here, so a container that refuses files is never returned. An item that is
    // neither a ZORFile nor a container has become null by now.
    return target && target->canAddFile() ? target : nullptr;
}

QString ZORTreeView::localTarget(const QModelIndex &index) const
{
    const auto *local = qobject_cast<const LocalFileSystemModel *>(model());
    if (!local)
        return QString();
    // The shown folder stands until a folder row replaces it: with /data shown, the row docs gives
    // /data/docs, while a.txt and the free area give /data.
    QString folder = local->rootPath();
    if (index.isValid()) {
        // A file row, or an entry gone meanwhile or not answering, stands for its folder.
        const QFileInfo info = local->fileInfo(index);
        if (info.exists() && !info.isFile())
            folder = info.absoluteFilePath();
    }
    // The drive list ("") is no folder. Asked off this thread: one that does not answer takes nothing.
    if (folder.isEmpty())
        return QString();
    const LocalLook::Info look = LocalLook::info(folder);
    // The shown folder itself is checked only here, and the flag is tested before the details are
    // used.
    return look.answered && look.info.isDir() ? look.info.absoluteFilePath() : QString();
}

void ZORTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeView::dragMoveEvent(event);
    if (!ZORDrop::hasUsableData(event->mimeData())) {
        event->ignore();
        return;
    }
    // toPoint() rounds to the nearest pixel: (10.6, 20.4) becomes (11, 20).
    const QModelIndex index = indexAt(event->posF().toPoint());
    const QAbstractItemModel *shown = model();
    if (shown && shown->objectName() == QLatin1String("LocalFileSystemModel")) {
        ZORDrop::localDragMove(this, mainWindow, event, index, localTarget(index));
        return;
    }
    ZORDrop::vaultDragMove(this, mainWindow, event, index, vaultTarget(index));
}

void ZORTreeView::dropEvent(QDropEvent *event)
{
    // Lets the base end its drag state and auto-scrolling, also for a drop refused below.
    QTreeView::dropEvent(event);
    if (!ZORDrop::hasUsableData(event->mimeData())) {
        event->ignore();
        return;
    }
    // Read at the drop, not at the drag's entry, and set anew each time; Ctrl+Shift counts as
    // Shift.
    moveFlag = event->keyboardModifiers() & Qt::ShiftModifier;
    const QAbstractItemModel *shown = model();
    if (shown && shown->objectName() == QLatin1String("LocalFileSystemModel")) {
        ZORDrop::localDrop(mainWindow, event, localTarget(indexAt(event->posF().toPoint())), moveFlag,
                           ZORDrop::LocalPolicy::Details);
        return;
    }
    ZORDrop::vaultDrop(this, mainWindow, event, vaultTarget(indexAt(event->posF().toPoint())), moveFlag,
                       ZORDrop::SyncDirView::Last);
}

QList<QUrl> ZORTreeView::prepareUrls(const QList<ZORItem *> &items, const QString &folder)
{
    return ZORView::prepareUrls(this, items, folder);
}

bool ZORTreeView::prepareItem(ZORItem *item, const QString &folder)
{
    return ZORView::prepareItem(this, item, folder);
}

void ZORTreeView::startDrag()
{
    // This overload is not the base's startDrag(Qt::DropActions). On the computer pane the item
    // list is empty, and ZORView::startDrag() reads the selected rows itself.
    ZORView::startDrag(this, getSelectedZORItems());
}
