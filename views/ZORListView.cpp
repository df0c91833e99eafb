#include "ZORListView.h"

#include "ZORFileSystemModel.h"
#include "ZORItem.h"
#include "ZORView.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

ZORListView::ZORListView(QWidget *parent) : QListView(parent)
{
    setWrapping(true);
    setDragEnabled(true);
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
    const bool plain = name == QLatin1String("ZORFileSystemModel") || name == QLatin1String("ZORFileSystemTreeModel") ||
                       name == QLatin1String("LocalFileSystemModel");
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Base, QBrush(plain ? QColor(Qt::white) : QColor(245, 244, 237)));
    setPalette(pal);
}

QList<ZORItem *> ZORListView::getSelectedZORItems() const
{
    QList<ZORItem *> items;
    const QModelIndexList selected = selectedIndexes();
    for (const QModelIndex &index : selected) {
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
    QListView::dragEnterEvent(event);
    ZORView::dragEnter(event);
}

void ZORListView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    QListView::dragLeaveEvent(event);
}

void ZORListView::startDrag()
{
    ZORView::startDrag(this, getSelectedZORItems());
}
