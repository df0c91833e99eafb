/*
 * Turns the vault hierarchy into a one-column tree of containers, built on a table model whose
 * flat answers it overrides. Views ask through index(), rowCount() and parent(), which rely on
 * rowsOf(): it filters and sorts one container's children on first need and records each in
 * rowItems. Indexes carry an item's address, and itemFromIndex() looks that address up in rowItems
 * instead of following it, so rowsOf() has to list an item before an index to it can be resolved.
 * setRootItem() empties both caches.
 */
#include "ZORFileSystemTreeModel.h"

#include "ZORFileSystemModel.h"
#include "vault/ZORFileSystem.h"

#include <QFile>
#include <QTreeView>

#include <algorithm>

ZORFileSystemTreeModel *ZORFileSystemTreeModel::instance = nullptr;

ZORFileSystemTreeModel *ZORFileSystemTreeModel::getInstance(QObject *parent)
{
    if (!instance) {
        instance = new ZORFileSystemTreeModel(parent);
        instance->setRootItem(nullptr);
    }
    return instance;
}

ZORFileSystemTreeModel::ZORFileSystemTreeModel(QObject *parent) : QAbstractTableModel(parent)
{
    setObjectName(QStringLiteral("ZORFileSystemTreeModel"));
}

ZORFileSystemTreeModel::~ZORFileSystemTreeModel()
{
    if (instance == this)
        instance = nullptr;
}

void ZORFileSystemTreeModel::setRootItem(ZORItemContainer *)
{
    // Clearing happens inside the reset, so views are told that their indexes end before the
    // entries behind them vanish. New rows are built when a view next asks.
    beginResetModel();
    // The tree may have changed anywhere: forget every row worked out so far.
    rowCache.clear();
    rowItems.clear();
    rootItem = ZORFileSystem::getInstance();
    endResetModel();
}

void ZORFileSystemTreeModel::setTreeView(QTreeView *view)
{
    treeView = view;
}

QTreeView *ZORFileSystemTreeModel::getTreeView() const
{
    return treeView;
}

ZORItem *ZORFileSystemTreeModel::itemFromIndex(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    // Looked up, never cast: the index may outlive its item.
    return rowItems.value(index.internalPointer()).data();
}

QModelIndex ZORFileSystemTreeModel::indexOf(const ZORItem *item) const
{
    if (!item || item == rootItem || ZORFileSystem::isFileItem(item))
        return QModelIndex();
    const auto *parent = dynamic_cast<const ZORItemContainer *>(item->GetParent());
    // Recurses towards the root: a folder in a vault needs the vault's index first, and the
    // vault's parent is the root, which ends it. A break anywhere in the chain makes the result
    // invalid.
    if (!parent || (parent != rootItem && !indexOf(parent).isValid()))
        return QModelIndex();
    const int row = rowsOf(parent).rowOf.value(item, -1);
    return row < 0 ? QModelIndex() : createIndex(row, 0, const_cast<ZORItem *>(item));
}

// The reference points into the cache, so use it at once: a rebuild or a reset replaces what it
// refers to.
const ZORFileSystemTreeModel::Rows &ZORFileSystemTreeModel::rowsOf(const ZORItemContainer *container) const
{
    auto it = rowCache.find(container);
    // The owner of a freed container reads as null, so an entry left under a reused address fails
    // this test and is built again.
    if (it != rowCache.end() && it->owner == container)
        return *it;

    struct Entry {
        QString key;
        ZORItem *item;
    };
    QVector<Entry> entries;
    const int count = container->getItemCount();
    entries.reserve(count);
    // Files are left out, so a row is not the item's place in the container: a list of a file,
    // folder "Work" and folder "archive" gives "archive" row 0 and "Work" row 1.
    for (int i = 0; i < count; ++i) {
        ZORItem *child = container->getItemAt(i);
        if (child && !ZORFileSystem::isFileItem(child))
            entries.append({child->GetDisplayName().toLower(), child});
    }
    // Stable: names that differ only in case keep their list order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.key < b.key; });

    Rows rows;
    rows.owner = container;
    rows.items.reserve(entries.size());
    rows.rowOf.reserve(entries.size());
    for (const Entry &e : qAsConst(entries)) {
        // Taken before the append, the size is the row the item is about to get: 0 for the first.
        rows.rowOf.insert(e.item, rows.items.size());
        rows.items.append(e.item);
        rowItems.insert(e.item, rows.items.last());
    }
    return *rowCache.insert(container, std::move(rows));
}

ZORItemContainer *ZORFileSystemTreeModel::containerOf(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return rootItem;
    if (parent.model() != this)
        return nullptr;
    return dynamic_cast<ZORItemContainer *>(itemFromIndex(parent));
}

ZORItem *ZORFileSystemTreeModel::getItemAtRow(ZORItemContainer *container, int row) const
{
    if (!container || row < 0)
        return nullptr;
    const Rows &rows = rowsOf(container);
    return row < rows.items.size() ? rows.items.at(row).data() : nullptr;
}

// A result of 0 can mean the first row or not found; indexOf() tells whether an item is listed.
int ZORFileSystemTreeModel::getItemRow(ZORItem *item) const
{
    if (!item)
        return 0;
    const auto *parent = dynamic_cast<const ZORItemContainer *>(item->GetParent());
    if (!parent)
        return 0;
    return rowsOf(parent).rowOf.value(item, 0);
}

QModelIndex ZORFileSystemTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column != 0 || parent.column() > 0)
        return QModelIndex();
    ZORItem *item = getItemAtRow(containerOf(parent), row);
    return item ? createIndex(row, 0, item) : QModelIndex();
}

QModelIndex ZORFileSystemTreeModel::parent(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return QModelIndex();
    const ZORItem *item = itemFromIndex(index);
    ZORItem *parentItem = item ? item->GetParent() : nullptr;
    if (!parentItem || parentItem == rootItem)
        return QModelIndex();
    // getItemRow() works through rowsOf(), which records the parent in rowItems; without that
    // entry itemFromIndex() could not resolve the new index.
    return createIndex(getItemRow(parentItem), 0, parentItem);
}

QModelIndex ZORFileSystemTreeModel::sibling(int row, int column, const QModelIndex &index) const
{
    // The table model's sibling forgets the parent.
    if (!index.isValid())
        return QModelIndex();
    if (row == index.row() && column == index.column())
        return index;
    return this->index(row, column, parent(index));
}

int ZORFileSystemTreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    const ZORItemContainer *container = containerOf(parent);
    return container ? rowsOf(container).items.size() : 0;
}

int ZORFileSystemTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

bool ZORFileSystemTreeModel::hasChildren(const QModelIndex &parent) const
{
    // Counts containers only, so a folder holding nothing but files gets no expander. Asking
    // builds that folder's rows, even while it is still folded.
    return rowCount(parent) > 0;
}

Qt::ItemFlags ZORFileSystemTreeModel::flags(const QModelIndex &index) const
{
    // Never "no children": whether an item has any is left to rowCount.
    if (!index.isValid() || index.model() != this)
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant ZORFileSystemTreeModel::headerData(int, Qt::Orientation, int) const
{
    return QVariant();
}

QVariant ZORFileSystemTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    const ZORItem *item = itemFromIndex(index);
    // Null here means the item was freed after its row was built; the row stays, blank, until the
    // next reset.
    if (!item || ZORFileSystem::isFileItem(item))
        return QVariant();

    switch (role) {
    case Qt::DisplayRole:
        return item->GetDisplayName();
    case Qt::DecorationRole: {
        const QString kind = item->GetClassName();
        if (kind == QLatin1String("ZORVault"))
            return QFile::exists(item->GetFullPhysicalPath()) ? icons.vault : icons.vaultError;
        if (kind == QLatin1String("ZORFolder")) {
            // Follows the main folder tree's current item, also in other views of this model.
            const QModelIndex current = treeView ? treeView->currentIndex() : QModelIndex();
            // The model is tested because the main tree's current index may belong to another
            // model. The addresses are compared, never followed, so the current item need not
            // exist any more.
            const bool open = current.model() == this && current.internalPointer() == item;
            return open ? icons.openFolder : icons.closedFolder;
        }
        if (kind == QLatin1String("ZORCloudVault"))
            return icons.cloudVault;
        if (kind == QLatin1String("ZORCloudFolder"))
            return icons.cloudFolder;
        return QVariant();
    }
    case Qt::ToolTipRole: {
        const QString name = item->GetDisplayName();
        if (index.column() != 0 || name == QLatin1String("FileSystem"))
            return QVariant();
        return name;
    }
    default:
        return QVariant();
    }
}
