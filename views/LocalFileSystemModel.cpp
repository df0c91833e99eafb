#include "LocalFileSystemModel.h"

#include "LongWork.h"
#include "ZORFileSystemModel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileIconProvider>
#include <QFileSystemWatcher>
#include <QMimeDatabase>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace
{
// How long a listing is waited for before the window may answer.
const int AnswerSliceMs = 50;

QString suffixOf(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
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
    // A command writing or removing many files here would have the folder
    // listed again at every pass of its loop: it is listed once, at its end.
    if (!LongWork::running()) {
        refreshTimer->start();
        return;
    }
    changedInWork = true;
    if (listingAfterWork)
        return;
    listingAfterWork = true;
    LongWork::whenIdle(this, [this] {
        listingAfterWork = false;
        // Unless a listing since has shown the change already.
        if (changedInWork)
            setRootPath(root);
    });
}

void LocalFileSystemModel::setRootPath(QString path)
{
    // This listing covers whatever a pending change report would list.
    refreshTimer->stop();
    changedInWork = false;
    if (path != root) {
        if (!root.isEmpty() && watcher && watcher->directories().contains(root))
            watcher->removePath(root);
        if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        root = path;
    }
    const quint64 listing = ++generation;

    if (root.isEmpty()) {
        beginResetModel();
        rows.clear();
        for (const QFileInfo &drive : QDir::drives()) {
            Row row;
            row.drive = row.folder = row.known = true;
            row.info = drive;
            rows.append(row);
        }
        listed = true;
        notAnswering = false;
        applied = listing;
        endResetModel();
        return;
    }

    const QString folder = root;
    auto result = std::make_shared<LocalLook::Listing>();
    const LocalLook::JobPtr job = LocalLook::start(
        folder, [result, folder] { *result = LocalLook::list(folder, true); }, this,
        [this, result, folder, listing] {
            // A late answer still fills the folder, unless a later one already did.
            if (folder == root && listing > applied) {
                applied = listing;
                apply(*result);
            }
        });
    if (job && waitAnswering(*job)) {
        // Unless its own answer, or another folder's, came while the window answered.
        if (folder == root && listing > applied) {
            applied = listing;
            apply(*result);
        }
        return;
    }
    // Not answering: nothing shown until it does (the answer still comes here).
    beginResetModel();
    rows.clear();
    listed = false;
    notAnswering = true;
    endResetModel();
}

bool LocalFileSystemModel::waitAnswering(LocalLook::Job &job)
{
    // A folder of many thousand entries takes a while to list: inside long
    // work, the window answers meanwhile.
    QElapsedTimer waited;
    waited.start();
    const int deadline = LocalLook::deadlineMs();
    for (;;) {
        const int left = deadline - int(waited.elapsed());
        if (job.waitFor(qBound(0, left, AnswerSliceMs)))
            return true;
        if (left <= AnswerSliceMs)
            return false;
        LongWork::letWindowAnswer();
    }
}

void LocalFileSystemModel::apply(const LocalLook::Listing &listing)
{
    beginResetModel();
    rows.clear();
    for (const LocalLook::Entry &entry : listing.entries) {
        // Files and folders only: no links, devices, pipes or hidden entries.
        if (entry.name.startsWith(QLatin1Char('.')) ||
            (entry.kind != LocalLook::Entry::Folder && entry.kind != LocalLook::Entry::File))
            continue;
        // Gone between the listing and its stat.
        if (entry.stated && !entry.info.exists())
            continue;
        Row row;
        row.name = entry.name;
        row.folder = entry.kind == LocalLook::Entry::Folder;
        rows.append(row);
        if (entry.stated)
            learnInto(rows.last(), entry.info);
    }
    sortRows();
    listed = listing.listed;
    notAnswering = false;
    endResetModel();

    // Also picks the folder up again when it was missing before or was removed
    // and made anew, so the watcher holds the root whenever it could be listed.
    if (listed && watcher && !watcher->directories().contains(root))
        watcher->addPath(root);

    // What the listing cannot tell of another file system is learnt apart,
    // one look for each, so one that does not answer holds up nothing else.
    for (const Row &row : qAsConst(rows)) {
        if (row.known || lookingAt.contains(row.name))
            continue;
        const QString path = root + row.name;
        auto info = std::make_shared<QFileInfo>();
        const QString folder = root;
        const QString name = row.name;
        if (LocalLook::start(
                path, [info, path] { *info = LocalLook::statted(path); }, this,
                [this, info, folder, name] {
                    lookingAt.remove(name);
                    if (folder == root)
                        learn(name, *info);
                }))
            lookingAt.insert(row.name);
    }
}

void LocalFileSystemModel::learnInto(Row &row, const QFileInfo &info)
{
    row.known = true;
    row.info = info;
    row.folder = info.isDir();
    row.size = info.size();
    const QDateTime modified = info.lastModified();
    row.hasTime = modified.isValid();
    row.modifiedMs = row.hasTime ? modified.toMSecsSinceEpoch() : 0;
}

void LocalFileSystemModel::learn(const QString &name, const QFileInfo &info)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).name != name || rows.at(i).known)
            continue;
        if (!info.exists())
            return;
        learnInto(rows[i], info);
        emit dataChanged(index(i, 0), index(i, ColumnCount - 1));
        return;
    }
}

void LocalFileSystemModel::sortRows()
{
    // The toolkit's directory order: folders together, then by the column's
    // key; ties by name. Entries not yet known sort as blank.
    const bool ascending = sortOrder == Qt::AscendingOrder;
    const int column = sortColumn;
    // Each row's text keys, lowered once, not at every comparison: a folder
    // of tens of thousands of files sorts in a moment.
    struct Keyed {
        int row;
        QString name;
        QString suffix;
    };
    QVector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        keyed.append({i, rows.at(i).name.toLower(), column == 1 ? suffixOf(rows.at(i).name).toLower() : QString()});
    std::sort(keyed.begin(), keyed.end(), [this, ascending, column](const Keyed &ka, const Keyed &kb) {
        const Row &a = rows.at(ka.row);
        const Row &b = rows.at(kb.row);
        if (a.folder != b.folder)
            return ascending ? a.folder : !a.folder;
        qint64 r = 0;
        switch (column) {
        case 1:
            r = ka.suffix.compare(kb.suffix);
            break;
        case 2:
        case 3:
            // Newest first.
            if (a.hasTime && b.hasTime)
                r = b.modifiedMs - a.modifiedMs;
            break;
        case 4:
            // Largest first.
            r = b.size - a.size;
            break;
        default:
            break;
        }
        if (r == 0)
            r = ka.name.compare(kb.name);
        return ascending ? r < 0 : r > 0;
    });
    decltype(rows) sorted;
    sorted.reserve(rows.size());
    for (const Keyed &k : qAsConst(keyed))
        sorted.append(rows.at(k.row));
    rows = sorted;
}

QFileInfo LocalFileSystemModel::fileInfo(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= rows.size() || !rows.at(index.row()).known)
        return QFileInfo();
    return rows.at(index.row()).info;
}

QString LocalFileSystemModel::filePath(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= rows.size())
        return QString();
    const Row &row = rows.at(index.row());
    return row.drive ? row.info.absoluteFilePath() : root + row.name;
}

bool LocalFileSystemModel::isFolder(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && index.row() < rows.size() && rows.at(index.row()).folder;
}

QModelIndex LocalFileSystemModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent) || parent.isValid() || row >= rows.size())
        return QModelIndex();
    return createIndex(row, column, quintptr(row));
}

QModelIndex LocalFileSystemModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int LocalFileSystemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows.size();
}

int LocalFileSystemModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant LocalFileSystemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size())
        return QVariant();
    const Row &row = rows.at(index.row());

    switch (role) {
    case Qt::ToolTipRole:
        return displayText(row, 0);
    case Qt::DecorationRole:
        return index.column() == 0 ? QVariant(iconFor(row)) : QVariant();
    case Qt::DisplayRole:
        if (index.column() == 2 || index.column() == 3) {
            if (row.drive || !row.known)
                return QString();
            if (index.column() == 3)
                return row.info.lastModified();
            // Not every file system records a birth time.
            const QDateTime born = row.info.birthTime();
            return born.isValid() ? born : row.info.metadataChangeTime();
        }
        return displayText(row, index.column());
    default:
        return QVariant();
    }
}

QString LocalFileSystemModel::displayText(const Row &row, int column) const
{
    switch (column) {
    case 0:
        if (row.drive) {
            const QString path = row.info.absoluteFilePath();
            return path.left(path.size() - 1) + QCoreApplication::translate("MainWindowClass", "Drive");
        }
        return row.name;
    case 1:
        if (row.drive)
            return QCoreApplication::translate("MainWindowClass", "Drive");
        if (!row.known)
            return QString();
        return row.folder ? QCoreApplication::translate("MainWindowClass", "Folder")
                          : QCoreApplication::translate("MainWindowClass", "File");
    case 4:
        return row.drive || row.folder || !row.known ? QString() : ZORFileSystemModel::sizeText(quint64(row.size));
    default:
        return QString();
    }
}

QIcon LocalFileSystemModel::iconFor(const Row &row) const
{
    // By kind and name alone: the type's icon comes from the name, never from
    // reading the file on the window's thread.
    QString key;
    if (row.drive)
        key = QStringLiteral("drive");
    else if (row.folder)
        key = QStringLiteral("folder");
    else if (!row.known)
        key = QStringLiteral("plain");
    else
        key = QStringLiteral("file.") + suffixOf(row.name).toLower();
    auto it = iconCache.constFind(key);
    if (it != iconCache.constEnd())
        return it.value();
    QIcon icon;
    if (row.drive) {
        icon = iconProvider->icon(QFileIconProvider::Drive);
    } else if (row.folder) {
        icon = iconProvider->icon(QFileIconProvider::Folder);
    } else {
        const QIcon plain = iconProvider->icon(QFileIconProvider::File);
        if (row.known) {
            const QMimeType type = QMimeDatabase().mimeTypeForFile(row.name, QMimeDatabase::MatchExtension);
            icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), plain));
        } else {
            icon = plain;
        }
    }
    return iconCache.insert(key, icon).value();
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
