/*
 * Presents search results as a flat table that takes its columns, headers and display texts from
 * ZORFileSystemModel. setItemList() swaps in a new set of results, and each index carries the
 * pointer of its item, from which data() finds it again. The model does not own the items, so they
 * must stay alive as long as they are listed.
 */
#include "ZORSearchModel.h"

#include "ZORFileSystemModel.h"
#include "vault/ZORItem.h"

ZORSearchModel *ZORSearchModel::instance = nullptr;

ZORSearchModel *ZORSearchModel::getInstance(QObject *parent)
{
    // The parent matters only to the call that creates the model; later calls get the same object
    // whatever they pass.
    if (!instance)
        instance = new ZORSearchModel(parent);
    return instance;
}

ZORSearchModel::ZORSearchModel(QObject *parent) : QAbstractTableModel(parent)
{
    setObjectName(QStringLiteral("ZORSearchModel"));
}

ZORSearchModel::~ZORSearchModel()
{
    items.clear();
    // Lets getInstance() build a new model instead of returning a dangling pointer, for instance
    // after the parent has deleted this one.
    if (instance == this)
        instance = nullptr;
}

void ZORSearchModel::setItemList(const QList<ZORItem *> &list)
{
    beginResetModel();
    items.clear();
    // A row without an item could be neither shown nor chosen.
    for (ZORItem *item : list) {
        if (item)
            items.append(item);
    }
    endResetModel();
}

ZORItem *ZORSearchModel::itemFromIndex(const QModelIndex &index) const
{
    return ZORFileSystemModel::itemOf(index);
}

QString ZORSearchModel::shortenDisplayName(const QString &name) const
{
    // A name of 14 characters stays whole; one of 15 or more becomes its first 12 and three dots.
    if (name.size() < 15)
        return name;
    return name.left(12) + QStringLiteral("...");
}

QModelIndex ZORSearchModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex() checks against rowCount() and columnCount(), so the row is within the list below
    // and a valid parent has no children.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    ZORItem *item = items.at(row);
    return item ? createIndex(row, column, item) : QModelIndex();
}

QModelIndex ZORSearchModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int ZORSearchModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : items.size();
}

int ZORSearchModel::columnCount(const QModelIndex &) const
{
    return ZORFileSystemModel::ColumnCount;
}

QVariant ZORSearchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return ZORFileSystemModel::headerValue(section, orientation, role);
}

QVariant ZORSearchModel::data(const QModelIndex &index, int role) const
{
    // An index of another model may carry a different kind of pointer, so it is turned away before
    // its item is read.
    if (!index.isValid() || index.model() != this)
        return QVariant();
    const ZORItem *item = itemFromIndex(index);
    if (!item)
        return QVariant();
    const int column = index.column();

    switch (role) {
    case Qt::DisplayRole:
        // Never wrapped: results show whole names on one line in every mode.
        return ZORFileSystemModel::displayValue(item, column);
    case Qt::DecorationRole: {
        if (column != 0)
            return QVariant();
        // Results skip the disk test of vaults and show nothing for cloud kinds.
        const QString kind = item->GetClassName();
        if (kind == QLatin1String("ZORVault"))
            return icons.vault;
        if (kind == QLatin1String("ZORFolder"))
            return icons.closedFolder;
        if (kind == QLatin1String("ZORFile"))
            return icons.file;
        return QVariant();
    }
    case Qt::ToolTipRole:
        return column == 0 ? QVariant(item->GetDisplayName()) : QVariant();
    default:
        return QVariant();
    }
}
