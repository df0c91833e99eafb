/*
 * Presents the children of one container as a flat table and turns each item into the texts, icons
 * and alignment that views draw. setRootItem() picks the container, has it sort its own list and
 * resets the model; index() then puts the child's pointer into each index, and data() gets it back
 * through itemOf(). No rows are copied, so row numbers and pointers hold only until the
 * container's list changes. The static helpers for texts, sort keys and item lookup need no
 * instance.
 */
#include "ZORFileSystemModel.h"

#include "FormMirror.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORSearchModel.h"
#include "platform/ZORStickManager.h"
#include "vault/ZORFileSystem.h"
#include "vault/ZORItemContainer.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

ZORFileSystemModel *ZORFileSystemModel::instance = nullptr;

namespace
{

bool isKind(const ZORItem *item, const char *kind)
{
    return item->GetClassName() == QLatin1String(kind);
}

} // namespace

// Only the first call's parent counts: it owns the model, and later calls return the same one
// whatever they pass. The first call also sets the root, so no caller gets a model without one.
ZORFileSystemModel *ZORFileSystemModel::getInstance(QObject *parent)
{
    if (!instance) {
        instance = new ZORFileSystemModel(parent);
        instance->setRootItem(ZORFileSystem::getInstance());
    }
    return instance;
}

ZORFileSystemModel::ZORFileSystemModel(QObject *parent) : QAbstractTableModel(parent)
{
    setObjectName(QStringLiteral("ZORFileSystemModel"));
}

ZORFileSystemModel::~ZORFileSystemModel()
{
    rootItem = nullptr;
    // Lets the next getInstance() build a new model instead of returning the freed one.
    if (instance == this)
        instance = nullptr;
}

void ZORFileSystemModel::setRootItem(ZORItemContainer *container)
{
    // A vault or folder of a drive that has gone away cannot be shown: show all vaults.
    if (!container || (!isKind(container, "ZORFileSystem") &&
                       !ZORStickManager::getInstance()->hasStick(container->GetStickSerialNo())))
        container = ZORFileSystem::getInstance();
    rootItem = container;
    rootItem->sort(sortKey(sortColumn), sortOrder);
    resetNow();
}

void ZORFileSystemModel::sort(int column, Qt::SortOrder order)
{
    sortColumn = column;
    sortOrder = order;
    if (rootItem)
        rootItem->sort(sortKey(column), order);
    // The container has reordered its list under the same row numbers, so old indexes may pair a
    // row with the wrong item; the reset makes views drop them.
    resetNow();
    emit modelSorted();
}

void ZORFileSystemModel::resetNow()
{
    // Nothing has to happen between the two calls: index() and rowCount() ask the container each
    // time, so the pair just tells views to discard their indexes and read anew.
    beginResetModel();
    endResetModel();
}

int ZORFileSystemModel::sortKey(int column)
{
    // The position is the column, the value the container's key: column 2 asks for key 4 and
    // column 4 for key 2, while the others use their own number. A new column needs an entry here,
    // in displayValue() and in headerValue().
    static const int keys[ColumnCount] = {0, 1, 4, 3, 2, 5, 6};
    return column >= 0 && column < ColumnCount ? keys[column] : -1;
}

ZORItem *ZORFileSystemModel::itemOf(const QModelIndex &index)
{
    const QAbstractItemModel *model = index.model();
    if (!model || index.row() < 0 || index.column() < 0)
        return nullptr;
    // The folder tree keeps its rows until its next reset and answers for them itself.
    if (const auto *folderTree = qobject_cast<const ZORFileSystemTreeModel *>(model))
        return folderTree->itemFromIndex(index);
    // Only the vault pane's models carry items; any other pointer must not be cast.
    if (!qobject_cast<const ZORFileSystemModel *>(model) && !qobject_cast<const ZORSearchModel *>(model))
        return nullptr;
    // index() stored the pointer as a ZORItem, and it must be read back as that same type. The
    // item has to exist still when the result is used.
    return static_cast<ZORItem *>(index.internalPointer());
}

ZORItem *ZORFileSystemModel::itemFromIndex(const QModelIndex &index) const
{
    return itemOf(index);
}

QString ZORFileSystemModel::wrapDisplayName(const QString &name) const
{
    // Counted in UTF-16 units, as QString does. With 20 characters the first pass takes 16 and the
    // second adds a line feed and the last 4; with exactly 16 there is one pass and no line feed.
    constexpr int piece = 16;
    QString wrapped;
    wrapped.reserve(name.size() + name.size() / piece);
    for (int at = 0; at < name.size(); at += piece) {
        if (at > 0)
            wrapped += QLatin1Char('\n');
        wrapped += name.midRef(at, piece);
    }
    return wrapped;
}

QString ZORFileSystemModel::shortenDisplayName(const QString &name) const
{
    if (name.size() < 15)
        return name;
    // 12 characters and 3 dots make 15, so the result is never longer than the name.
    return name.left(12) + QStringLiteral("...");
}

QModelIndex ZORFileSystemModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex() checks against rowCount() and columnCount(), so below a valid parent, which has
    // no rows, the result is invalid.
    if (!hasIndex(row, column, parent) || !rootItem)
        return QModelIndex();
    ZORItem *item = rootItem->getItemAt(row);
    return item ? createIndex(row, column, item) : QModelIndex();
}

QModelIndex ZORFileSystemModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int ZORFileSystemModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !rootItem)
        return 0;
    return rootItem->getItemCount();
}

int ZORFileSystemModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QString ZORFileSystemModel::sizeText(quint64 bytes)
{
    // Dividing before adding keeps even the largest byte count from overflowing.
    return kiloBytesText(bytes == 0 ? 0 : bytes / 1024 + 1);
}

QString ZORFileSystemModel::kiloBytesText(quint64 kiloBytes)
{
    const QString text =
        QCoreApplication::translate("MainWindowClass", "%1 kB").arg(QLocale().toString(kiloBytes));
    // A unit written in Latin letters keeps its place after the number in
    // right-to-left views; a right-to-left unit reads in its own order.
    return text.isRightToLeft() ? text : FormMirror::ownOrder(text);
}

QVariant ZORFileSystemModel::displayValue(const ZORItem *item, int column)
{
    switch (column) {
    case 0:
        return item->GetDisplayName();
    case 1:
        return item->GetClassName();
    case 2:
        return sizeText(item->GetCurrentSize());
    case 3:
        return item->GetModifiedDate();
    case 4:
        return item->GetCreatedDate();
    case 5:
        // Nothing stored means nothing to show, whatever the plain size says; an
        // empty plain size beside a stored payload still shows a started kB.
        if (item->GetCurrentSize() == 0)
            return sizeText(0);
        return kiloBytesText(item->GetOriginalSize() / 1024 + 1);
    case 6:
        return QString();
    default:
        return QVariant();
    }
}

// Translated on each call and kept nowhere, so a change of language shows once the header is read
// again.
QVariant ZORFileSystemModel::headerValue(int section, Qt::Orientation orientation, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return QCoreApplication::translate("MainWindowClass", "Name");
    case 1:
        return QCoreApplication::translate("MainWindowClass", "Type");
    case 2:
        return QCoreApplication::translate("MainWindowClass", "Compressed Size");
    case 3:
        return QCoreApplication::translate("MainWindowClass", "Date");
    case 4:
        return QCoreApplication::translate("MainWindowClass", "Date Created");
    case 5:
        return QCoreApplication::translate("MainWindowClass", "Size");
    case 6:
        return QString();
    default:
        return QVariant();
    }
}

QVariant ZORFileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return headerValue(section, orientation, role);
}

QVariant ZORFileSystemModel::data(const QModelIndex &index, int role) const
{
    // itemOf() also accepts indexes of the pane's other models, so this test is what limits data()
    // to its own.
    if (!index.isValid() || index.model() != this)
        return QVariant();
    const ZORItem *item = itemOf(index);
    if (!item)
        return QVariant();
    const int column = index.column();

    switch (role) {
    case Qt::DisplayRole:
        if (column == 0 && nameWrapped)
            return wrapDisplayName(item->GetDisplayName());
        return displayValue(item, column);
    case Qt::DecorationRole: {
        if (column != 0)
            return QVariant();
        const QString kind = item->GetClassName();
        // Looks at the disk on every request for the icon, so a vault file that disappears shows
        // the error icon when the view next asks.
        if (kind == QLatin1String("ZORVault"))
            return QFile::exists(item->GetFullPhysicalPath()) ? icons.vault : icons.vaultError;
        if (kind == QLatin1String("ZORFolder"))
            return icons.closedFolder;
        if (kind == QLatin1String("ZORFile"))
            return icons.file;
        if (kind == QLatin1String("ZORCloudVault"))
            return icons.cloudVault;
        if (kind == QLatin1String("ZORCloudFolder"))
            return icons.cloudFolder;
        if (kind == QLatin1String("ZORCloudFile"))
            return icons.cloudFile;
        return QVariant();
    }
    case Qt::ToolTipRole: {
        if (column != 0)
            return QVariant();
        const QString name = item->GetDisplayName();
        if (name == QLatin1String("FileSystem"))
            return QVariant();
        return name;
    }
    case Qt::TextAlignmentRole:
        if (column == 2 || column == 5)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    default:
        return QVariant();
    }
}
