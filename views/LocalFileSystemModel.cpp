#include "LocalFileSystemModel.h"

#include "ZORFileSystemModel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileIconProvider>
#include <QFileSystemWatcher>
#include <QTimer>

namespace
{

QDir::SortFlags sortFlags(int column, Qt::SortOrder order)
{
    QDir::SortFlags flags = order == Qt::AscendingOrder ? (QDir::DirsFirst | QDir::IgnoreCase)
                                                        : (QDir::Reversed | QDir::IgnoreCase | QDir::DirsLast);
    switch (column) {
    case 1:
        return flags | QDir::Type;
    case 2:
    case 3:
        return flags | QDir::Time;
    case 4:
        return flags | QDir::Size;
    default:
        return flags | QDir::Name;
    }
}

} // namespace

LocalFileSystemModel::LocalFileSystemModel(QObject *parent)
    : QAbstractItemModel(nullptr), iconProvider(new QFileIconProvider), watcher(new QFileSystemWatcher(parent)),
      refreshTimer(new QTimer(this))
{
    // The shared views recognise the computer pane by this name.
    setObjectName(QStringLiteral("LocalFileSystemModel"));
    refreshTimer->setSingleShot(true);
    refreshTimer->setInterval(0);
    connect(refreshTimer, &QTimer::timeout, this, [this] { setRootPath(root); });
    connect(watcher.data(), &QFileSystemWatcher::directoryChanged, this, &LocalFileSystemModel::on_directoryChanged);
    setRootPath(QString());
}

LocalFileSystemModel::~LocalFileSystemModel()
{
    delete watcher.data();
    delete iconProvider;
}

void LocalFileSystemModel::on_directoryChanged(const QString &)
{
    refreshTimer->start();
}

void LocalFileSystemModel::setRootPath(QString path)
{
    // This listing covers whatever a pending change report would list.
    refreshTimer->stop();
    if (path != root) {
        if (!root.isEmpty() && watcher && watcher->directories().contains(root))
            watcher->removePath(root);
        if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        root = path;
    }
    // Also picks the folder up again when it was missing before or was removed
    // and made anew, so the watcher holds the root whenever it can.
    if (!root.isEmpty() && watcher && !watcher->directories().contains(root) && QFileInfo(root).isDir())
        watcher->addPath(root);

    beginResetModel();
    if (root.isEmpty()) {
        entries = QDir::drives();
    } else {
        const QDir::Filters filter = QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoSymLinks | QDir::NoDotAndDotDot;
        entries = QDir(root).entryInfoList(filter, sortFlags(sortColumn, sortOrder));
    }
    endResetModel();
}

QFileInfo LocalFileSystemModel::fileInfo(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= entries.size())
        return QFileInfo();
    return entries.at(index.row());
}

QModelIndex LocalFileSystemModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent) || parent.isValid() || row >= entries.size())
        return QModelIndex();
    return createIndex(row, column, quintptr(row));
}

QModelIndex LocalFileSystemModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int LocalFileSystemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : entries.size();
}

int LocalFileSystemModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant LocalFileSystemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= entries.size())
        return QVariant();
    const QFileInfo info = entries.at(index.row());
    // The listing's QFileInfo keeps what it read back then; ask the disk afresh.
    if (!QFileInfo::exists(info.absoluteFilePath()))
        return QVariant();

    switch (role) {
    case Qt::ToolTipRole:
        return displayText(info, 0);
    case Qt::DecorationRole:
        return index.column() == 0 ? QVariant(iconFor(info)) : QVariant();
    case Qt::DisplayRole:
        if (index.column() == 2 || index.column() == 3) {
            if (info.fileName().isEmpty())
                return QString();
            if (index.column() == 3)
                return info.lastModified();
            // Not every file system records a birth time.
            const QDateTime born = info.birthTime();
            return born.isValid() ? born : info.metadataChangeTime();
        }
        return displayText(info, index.column());
    default:
        return QVariant();
    }
}

QString LocalFileSystemModel::displayText(const QFileInfo &info, int column) const
{
    const bool drive = info.fileName().isEmpty();
    switch (column) {
    case 0:
        if (drive) {
            const QString path = info.absoluteFilePath();
            return path.left(path.size() - 1) + QCoreApplication::translate("MainWindowClass", "Drive");
        }
        return info.fileName();
    case 1:
        if (drive)
            return QCoreApplication::translate("MainWindowClass", "Drive");
        return info.isDir() ? QCoreApplication::translate("MainWindowClass", "Folder")
                            : QCoreApplication::translate("MainWindowClass", "File");
    case 4:
        return drive || info.isDir() ? QString() : ZORFileSystemModel::sizeText(quint64(info.size()));
    default:
        return QString();
    }
}

QIcon LocalFileSystemModel::iconFor(const QFileInfo &info) const
{
    QString key;
    if (info.fileName().isEmpty())
        key = QStringLiteral("drive");
    else if (info.isDir())
        key = QStringLiteral("folder");
    else
        key = QStringLiteral("file.") + info.suffix();
    auto it = iconCache.constFind(key);
    if (it == iconCache.constEnd())
        it = iconCache.insert(key, iconProvider->icon(info));
    return it.value();
}

QVariant LocalFileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return QCoreApplication::translate("MainWindowClass", "Name");
    case 1:
        return QCoreApplication::translate("MainWindowClass", "Type");
    case 2:
        return QCoreApplication::translate("MainWindowClass", "Date Created");
    case 3:
        return QCoreApplication::translate("MainWindowClass", "Date");
    case 4:
        return QCoreApplication::translate("MainWindowClass", "Size");
    default:
        return QVariant();
    }
}

void LocalFileSystemModel::sort(int column, Qt::SortOrder order)
{
    sortColumn = column;
    sortOrder = order;
    setRootPath(root);
}
