/*
 * Shows a model's items as icons and leaves much of the mouse, key, paint and drag work to the
 * ZORView and ZORDrop helpers. Press and move handling share dragStartPoint to decide when a drag
 * begins, and startDrag() then hands over the selected items. For incoming drags, vaultTarget()
 * picks the receiving container for both the move and the drop, so the two agree on the rule. The
 * model's object name decides the background tint and whether drops are refused.
 */
#include "ZORListView.h"

#include "ZORDrop.h"
#include "ZORFileSystemModel.h"
#include "ZORItem.h"
#include "ZORItemContainer.h"
#include "ZORView.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

ZORListView::ZORListView(QWidget *parent) : QListView(parent)
{
    setWrapping(true);
    setDragEnabled(true);
    // Drag events of a scroll area arrive at its viewport, so that is the widget that has to
    // accept drops.
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setViewMode(QListView::IconMode);
}

ZORListView::~ZORListView() = default;

void ZORListView::setModel(QAbstractItemModel *model)
{
    QListView::setModel(model);
    const QString name = model ? model->objectName() : QString();
    // Models are told apart by object name, so renaming one changes its background here. The
    // search model's name is not in the list, and a null model gives an empty name; both get the
    // tint.
    const bool plain = name == QLatin1String("ZORFileSystemModel") || name == QLatin1String("ZORFileSystemTreeModel") ||
                       name == QLatin1String("LocalFileSystemModel");
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Base, QBrush(plain ? QColor(Qt::white) : QColor(245, 244, 237)));
    setPalette(pal);
    // Under a window style sheet the viewport keeps the palette it was
    // polished with; it paints the background, so it gets the tint itself.
    viewport()->setPalette(pal);
    // Sent last, so that a listener finds the new model and palette in place.
    emit modelReplaced();
}

QList<ZORItem *> ZORListView::getSelectedZORItems() const
{
    QList<ZORItem *> items;
    const QModelIndexList selected = selectedIndexes();
    for (const QModelIndex &index : selected) {
        // A row may be selected in several columns; counting column 0 alone keeps its item from
        // being listed once per column.
        if (index.column() != 0)
            continue;
        // The contents and the search results both carry the item in the index.
        if (ZORItem *item = ZORFileSystemModel::itemOf(index))
            items.append(item);
    }
    return items;
}

QStringList ZORListView::getSelectedItemNames() const
{
    QStringList names;
    const QList<ZORItem *> items = getSelectedZORItems();
    for (const ZORItem *item : items)
        names.append(item->GetDisplayName());
    return names;
}

bool ZORListView::isSelectedItem(ZORItem *item) const
{
    return getSelectedZORItems().contains(item);
}

QList<QModelIndex> ZORListView::getSelectedModelIndexes() const
{
    QList<QModelIndex> indexes;
    // Walks the selection backwards: indexes selected as 2, 5, 7 come back as 7, 5, 2.
    const QModelIndexList selected = selectedIndexes();
    for (int i = selected.size() - 1; i >= 0; --i) {
        if (selected.at(i).column() == 0)
            indexes.append(selected.at(i));
    }
    return indexes;
}

QList<QUrl> ZORListView::prepareUrls(const QList<ZORItem *> &items, const QString &folder)
{
    return ZORView::prepareUrls(this, items, folder);
}

bool ZORListView::prepareItem(ZORItem *item, const QString &folder)
{
    return ZORView::prepareItem(this, item, folder);
}

void ZORListView::mousePressEvent(QMouseEvent *event)
{
    // Looked up before the base class runs, because its signals may change what lies under the
    // pointer.
    const QModelIndex hit = indexAt(event->pos());
    QListView::mousePressEvent(event);
    if (ZORView::pressed(this, hit, event, dragStartPoint))
        emit zorClearSelection();
}

void ZORListView::mouseMoveEvent(QMouseEvent *event)
{
    // With the left button held the base never sees the move: no rubber band.
    if (!(event->buttons() & Qt::LeftButton)) {
        QListView::mouseMoveEvent(event);
        return;
    }
    // The base class does not get this move, so it cannot begin a drag of its own from it; the one
    // started here carries the selected items.
    if (ZORView::dragDue(this, event, dragStartPoint))
        startDrag();
}

void ZORListView::keyPressEvent(QKeyEvent *event)
{
    QListView::keyPressEvent(event);
    ZORView::keyPressed(this, event);
}

void ZORListView::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    ZORView::paint(this);
}

void ZORListView::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag judges its paths once, from its entry on.
    ZORDrop::forgetDragVerdict();
    QListView::dragEnterEvent(event);
    ZORView::dragEnter(event);
}

void ZORListView::dragLeaveEvent(QDragLeaveEvent *event)
{
    ZORDrop::forgetDragVerdict();
    event->accept();
    QListView::dragLeaveEvent(event);
}

ZORItemContainer *ZORListView::vaultTarget(const QModelIndex &index) const
{
    // An item that takes files, else the shown container (while searching:
    // the one shown before the search).
    auto *item = dynamic_cast<ZORItemContainer *>(index.isValid() ? ZORFileSystemModel::itemOf(index) : nullptr);
    // The cast gives null for empty space and for items that are no containers; these, and
    // containers that refuse files, fall back to the root item. The root may refuse as well, which
    // is why the result is tested once more and can be null.
    ZORItemContainer *target =
        item && item->canAddFile() ? item : ZORFileSystemModel::getInstance(nullptr)->getRootItem();
    return target && target->canAddFile() ? target : nullptr;
}

void ZORListView::dragMoveEvent(QDragMoveEvent *event)
{
    // The base class answers the event first; ignore() below then overrides whatever it decided.
    QListView::dragMoveEvent(event);
    const QAbstractItemModel *shown = model();
    // The computer pane's icons are a drag source only.
    if (!ZORDrop::hasUsableData(event->mimeData()) || !shown ||
        shown->objectName() == QLatin1String("LocalFileSystemModel")) {
        event->ignore();
        return;
    }
    const QModelIndex index = indexAt(event->posF().toPoint());
    ZORDrop::vaultDragMove(this, mainWindow, event, index, vaultTarget(index));
}

void ZORListView::dropEvent(QDropEvent *event)
{
    QListView::dropEvent(event);
    const QAbstractItemModel *shown = model();
    if (!ZORDrop::hasUsableData(event->mimeData()) || !shown ||
        shown->objectName() == QLatin1String("LocalFileSystemModel")) {
        event->ignore();
        return;
    }
    // Shift is read from the drop event itself, so pressing or releasing it earlier in the drag
    // makes no difference.
    moveFlag = event->keyboardModifiers() & Qt::ShiftModifier;
    ZORDrop::vaultDrop(this, mainWindow, event, vaultTarget(indexAt(event->posF().toPoint())), moveFlag,
                       ZORDrop::SyncDirView::BeforeUnblock);
}

void ZORListView::startDrag()
{
    ZORView::startDrag(this, getSelectedZORItems());
}
