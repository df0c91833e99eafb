/*
 * Serves a folder tree out of nodes that worker listings fill. fetchMore(), a path lookup or a
 * change on disk calls list(), which starts a job; its answer goes through finishListing() to
 * merge(), which adds and removes rows and passes links to lookAtLink(), whose answer ends in
 * linkAnswered(). Callbacks and timers hold paths instead of nodes and look the node up again,
 * since its row may be gone by then. Every node's row must equal its place among its parent's
 * sorted children, as model indexes are built from it.
 */
#include "LocalDirTreeModel.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFileIconProvider>
#include <QFileSystemWatcher>
#include <QTimer>

#include <algorithm>

// One folder or link row. A node stays at its address until its row is removed, so model indexes
// can carry a plain pointer to it.
struct LocalDirTreeModel::Node {
    QString name;
    // Absolute; "/" for the drive, "" for the invisible top.
    QString path;
    Node *parent = nullptr;
    int row = 0;
    std::vector<std::unique_ptr<Node>> children;
    // Unlisted turns into Listed or NotAnswering; a late answer still turns NotAnswering into
    // Listed, and nothing leads back from Listed.
    enum State { Unlisted, Listed, NotAnswering } state = Unlisted;
    // The listing under way, and what it fills.
    LocalLook::JobPtr job;
    // Shared with the worker, which can still write into it after the node is gone.
    std::shared_ptr<LocalLook::Listing> result;
    // Changed on disk while being listed: listed again afterwards.
    bool again = false;
    bool watched = false;
    // Hidden subfolders of the last listing; one asked for by path is shown.
    QSet<QString> hidden;
    // Keeps merge() from dropping this row for as long as the hidden folder is still there.
    bool shownHidden = false;
    // Links of the folder whose own look has not answered yet.
    QSet<QString> lookingAt;
    bool link = false;
    // False for a link whose look did not answer.
    bool answered = true;

    QString childPath(const QString &child) const
    {
        return path.endsWith(QLatin1Char('/')) ? path + child : path + QLatin1Char('/') + child;
    }
    Node *child(const QString &childName) const
    {
        for (const auto &c : children)
            if (c->name == childName)
                return c.get();
        return nullptr;
    }
    bool notAnswering() const { return state == NotAnswering || !answered; }
};

namespace
{
const QCollator &collator()
{
    // Names as the toolkit's file models order them: digits by value, case aside.
    static const QCollator shared = [] {
        QCollator c;
        c.setNumericMode(true);
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return shared;
}
} // namespace

LocalDirTreeModel::LocalDirTreeModel(QObject *parent)
    : QAbstractItemModel(parent), top(new Node), iconProvider(new QFileIconProvider),
      watcher(new QFileSystemWatcher(this))
{
    top->state = Node::Listed;
    auto drive = std::make_unique<Node>();
    drive->name = drive->path = QStringLiteral("/");
    drive->parent = top.get();
    top->children.push_back(std::move(drive));
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &LocalDirTreeModel::on_directoryChanged);
}

LocalDirTreeModel::~LocalDirTreeModel()
{
    delete iconProvider;
}

LocalDirTreeModel::Node *LocalDirTreeModel::nodeOf(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<Node *>(index.internalPointer());
}

QModelIndex LocalDirTreeModel::indexOf(const Node *node) const
{
    if (!node || node == top.get())
        return QModelIndex();
    return createIndex(node->row, 0, const_cast<Node *>(node));
}

// Walks the nodes already made and starts no listing, so callbacks can use it to learn whether a
// row still exists.
LocalDirTreeModel::Node *LocalDirTreeModel::find(const QString &path) const
{
    const QString clean = QDir::cleanPath(path);
    if (!clean.startsWith(QLatin1Char('/')))
        return nullptr;
    Node *node = top->children.front().get();
    for (const QString &part : clean.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        node = node->child(part);
        if (!node)
            return nullptr;
    }
    return node;
}

QModelIndex LocalDirTreeModel::setRootPath(const QString &path)
{
    return index(path);
}

QModelIndex LocalDirTreeModel::index(const QString &path, int column) const
{
    auto *self = const_cast<LocalDirTreeModel *>(this);
    const QString clean = QDir::cleanPath(path);
    if (column != 0 || !clean.startsWith(QLatin1Char('/')))
        return QModelIndex();
    Node *node = top->children.front().get();
    for (const QString &part : clean.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        Node *next = node->child(part);
        if (!next) {
            // Not (yet) listed, or made since the last listing.
            self->list(node, true);
            next = node->child(part);
            // merge() keeps hidden names apart: for "/home/.config" there is no child ".config",
            // but the name is in this set and gets a row now.
            if (!next && node->hidden.contains(part)) {
                next = self->insertChild(node, part);
                next->shownHidden = true;
            }
            if (!next)
                return QModelIndex();
        }
        node = next;
    }
    return indexOf(node);
}

QString LocalDirTreeModel::filePath(const QModelIndex &index) const
{
    const Node *node = nodeOf(index);
    return node ? node->path : QString();
}

bool LocalDirTreeModel::isNotAnswering(const QModelIndex &index) const
{
    const Node *node = nodeOf(index);
    return node && node->notAnswering();
}

void LocalDirTreeModel::list(Node *node, bool wait)
{
    // A link whose look has not answered is not listed, as the listing would ask the same place.
    if (!node || node == top.get() || !node->answered)
        return;
    if (!node->job) {
        const QString path = node->path;
        auto result = std::make_shared<LocalLook::Listing>();
        node->job = LocalLook::start(
            path, [result, path] { *result = LocalLook::list(path, false); }, this,
            [this, path] {
                // A waiting caller may have taken the result already and cleared the job; the
                // check for a finished job also spares a newer one still running.
                Node *n = find(path);
                if (n && n->job && n->job->isFinished())
                    finishListing(n);
            });
        if (!node->job) {
            notAnswering(node);
            return;
        }
        node->result = result;
        // Nobody waits here, so a timer marks the folder at the deadline. The job stays in the
        // node, and a late answer still fills the folder.
        if (!wait)
            QTimer::singleShot(LocalLook::deadlineMs(), this, [this, path] {
                Node *n = find(path);
                if (n && n->job && !n->job->isFinished())
                    notAnswering(n);
            });
    }
    if (!wait)
        return;
    // Merges at once instead of through the job's callback, so that the caller finds the children
    // on return.
    if (node->job->waitFor(LocalLook::deadlineMs()))
        finishListing(node);
    else
        notAnswering(node);
}

void LocalDirTreeModel::notAnswering(Node *node)
{
    // A folder listed before keeps what it showed.
    if (node->state != Node::Unlisted)
        return;
    node->state = Node::NotAnswering;
    const QModelIndex at = indexOf(node);
    emit dataChanged(at, at);
}

void LocalDirTreeModel::finishListing(Node *node)
{
    // Job and result leave the node before anything else: list() starts nothing while a job is
    // set, so the repeat below would be lost.
    const std::shared_ptr<LocalLook::Listing> result = node->result;
    node->job.reset();
    node->result.reset();
    if (result)
        merge(node, *result);
    if (node->again) {
        node->again = false;
        list(node, false);
    }
}

// Brings the rows in line with a listing by adding and removing only what differs, so that rows
// that stay keep their nodes, their subfolders and the indexes held on them.
void LocalDirTreeModel::merge(Node *node, const LocalLook::Listing &listing)
{
    QSet<QString> folders;
    QSet<QString> links;
    node->hidden.clear();
    for (const LocalLook::Entry &entry : listing.entries) {
        const bool hidden = entry.name.startsWith(QLatin1Char('.'));
        if (entry.kind == LocalLook::Entry::Folder)
            (hidden ? node->hidden : folders).insert(entry.name);
        else if (entry.kind == LocalLook::Entry::Link && !hidden)
            links.insert(entry.name);
    }
    // From the last row down, since a removal shifts only the rows after it, which are already
    // checked.
    for (int row = int(node->children.size()) - 1; row >= 0; --row) {
        const Node *c = node->children[size_t(row)].get();
        // A row must match in kind as well: a folder replaced by a link of the same name goes
        // here, and the link is looked at below.
        const bool kept = c->link ? links.contains(c->name)
                                  : folders.contains(c->name) || (c->shownHidden && node->hidden.contains(c->name));
        if (!kept)
            removeChild(node, row);
    }
    for (const QString &name : qAsConst(folders))
        if (!node->child(name))
            insertChild(node, name);
    // Where a link leads is asked of that place: each on its own.
    for (const QString &name : qAsConst(links))
        if (!node->child(name))
            lookAtLink(node, name);

    const bool changed = node->state != Node::Listed;
    node->state = Node::Listed;
    if (changed) {
        const QModelIndex at = indexOf(node);
        emit dataChanged(at, at);
    }
    // The folder answered just now.
    if (listing.listed && !node->watched) {
        node->watched = true;
        watcher->addPath(node->path);
    }
}

// Finds out on a worker whether a link leads to a folder. The link gets a row once that is known,
// or at the deadline as one that does not answer.
void LocalDirTreeModel::lookAtLink(Node *parent, const QString &name)
{
    // A look still out after the deadline keeps its name in this set, so new listings do not pile
    // up more looks at the same place.
    if (parent->lookingAt.contains(name))
        return;
    const QString parentPath = parent->path;
    const QString path = parent->childPath(name);
    auto info = std::make_shared<QFileInfo>();
    const LocalLook::JobPtr job = LocalLook::start(
        path, [info, path] { *info = LocalLook::statted(path); }, this,
        [this, parentPath, name, info] { linkAnswered(parentPath, name, true, info->isDir()); });
    if (!job) {
        linkAnswered(parentPath, name, false, false);
        return;
    }
    parent->lookingAt.insert(name);
    // Shows the link as not answering but leaves its name in the set; the late answer then
    // corrects the row.
    QTimer::singleShot(LocalLook::deadlineMs(), this, [this, parentPath, name] {
        const Node *p = find(parentPath);
        if (p && p->lookingAt.contains(name))
            linkAnswered(parentPath, name, false, false);
    });
}

// Settles a link's row: a folder gets one, anything else loses the one it had, and no answer gives
// a row marked as such. A link that timed out and then proves to be a folder turns back to
// answered and can be listed.
void LocalDirTreeModel::linkAnswered(const QString &parentPath, const QString &name, bool answered, bool folder)
{
    Node *parent = find(parentPath);
    if (!parent)
        return;
    if (answered)
        parent->lookingAt.remove(name);
    Node *c = parent->child(name);
    if (answered && !folder) {
        if (c && c->link)
            removeChild(parent, c->row);
        return;
    }
    if (c && !c->link)
        return;
    if (!c) {
        c = insertChild(parent, name);
        c->link = true;
    }
    if (c->answered != answered) {
        c->answered = answered;
        const QModelIndex at = indexOf(c);
        emit dataChanged(at, at);
    }
}

// A strict order that lower_bound and sort rely on. "Docs" and "docs" are equal to the collator,
// so the exact comparison decides between them; names within a folder differ, hence two rows never
// tie.
bool LocalDirTreeModel::before(const Node *a, const Node *b) const
{
    const int r = collator().compare(a->name, b->name);
    const int byName = r != 0 ? r : a->name.compare(b->name);
    return order == Qt::AscendingOrder ? byName < 0 : byName > 0;
}

LocalDirTreeModel::Node *LocalDirTreeModel::insertChild(Node *parent, const QString &name)
{
    auto node = std::make_unique<Node>();
    node->name = name;
    node->path = parent->childPath(name);
    node->parent = parent;
    // Works only while the children are sorted by the current order, which sort() and this method
    // keep up.
    const auto at = std::lower_bound(
        parent->children.begin(), parent->children.end(), node,
        [this](const std::unique_ptr<Node> &a, const std::unique_ptr<Node> &b) { return before(a.get(), b.get()); });
    const int row = int(at - parent->children.begin());
    beginInsertRows(indexOf(parent), row, row);
    Node *made = node.get();
    parent->children.insert(at, std::move(node));
    // With "a" and "c" present, "b" takes row 1 and "c" moves from 1 to 2.
    for (size_t i = size_t(row); i < parent->children.size(); ++i)
        parent->children[i]->row = int(i);
    endInsertRows();
    return made;
}

void LocalDirTreeModel::removeChild(Node *parent, int row)
{
    // Before the erase, which frees the whole subtree and with it the paths the watcher needs.
    forget(parent->children[size_t(row)].get());
    beginRemoveRows(indexOf(parent), row, row);
    parent->children.erase(parent->children.begin() + row);
    for (size_t i = size_t(row); i < parent->children.size(); ++i)
        parent->children[i]->row = int(i);
    endRemoveRows();
}

void LocalDirTreeModel::forget(Node *node)
{
    if (node->watched)
        watcher->removePath(node->path);
    for (const auto &c : node->children)
        forget(c.get());
}

void LocalDirTreeModel::on_directoryChanged(const QString &path)
{
    Node *node = find(path);
    if (!node)
        return;
    if (node->job)
        node->again = true;
    else
        list(node, false);
}

QModelIndex LocalDirTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    const Node *node = parent.isValid() ? nodeOf(parent) : top.get();
    if (!node || column != 0 || row < 0 || size_t(row) >= node->children.size())
        return QModelIndex();
    return createIndex(row, 0, node->children[size_t(row)].get());
}

QModelIndex LocalDirTreeModel::parent(const QModelIndex &index) const
{
    const Node *node = nodeOf(index);
    return node ? indexOf(node->parent) : QModelIndex();
}

int LocalDirTreeModel::rowCount(const QModelIndex &parent) const
{
    const Node *node = parent.isValid() ? nodeOf(parent) : top.get();
    return node && parent.column() <= 0 ? int(node->children.size()) : 0;
}

int LocalDirTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

bool LocalDirTreeModel::hasChildren(const QModelIndex &parent) const
{
    const Node *node = parent.isValid() ? nodeOf(parent) : top.get();
    if (!node || node->notAnswering())
        return false;
    // An unlisted folder claims children so that it can be expanded, which starts its listing; the
    // sign goes if none are found.
    return node->state == Node::Unlisted || !node->children.empty();
}

bool LocalDirTreeModel::canFetchMore(const QModelIndex &parent) const
{
    const Node *node = nodeOf(parent);
    // A folder marked as not answering is not asked again by expanding it, nor one whose listing
    // is running.
    return node && node->answered && node->state == Node::Unlisted && !node->job;
}

void LocalDirTreeModel::fetchMore(const QModelIndex &parent)
{
    list(nodeOf(parent), false);
}

QVariant LocalDirTreeModel::data(const QModelIndex &index, int role) const
{
    const Node *node = nodeOf(index);
    if (!node)
        return QVariant();
    const bool drive = node->parent == top.get();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return drive ? node->path + QCoreApplication::translate("MainWindowClass", "Drive") : node->name;
    case Qt::DecorationRole:
        if (drive)
            return iconProvider->icon(QFileIconProvider::Drive);
        return iconProvider->icon(node->notAnswering() ? QFileIconProvider::File : QFileIconProvider::Folder);
    case Qt::ToolTipRole:
        return node->notAnswering() ? QCoreApplication::translate("MainWindowClass", "This folder does not answer.")
                                    : QVariant();
    case FilePathRole:
        return node->path;
    default:
        return QVariant();
    }
}

QVariant LocalDirTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section != 0 || orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return QCoreApplication::translate("QFileSystemModel", "Name");
}

Qt::ItemFlags LocalDirTreeModel::flags(const QModelIndex &index) const
{
    if (!nodeOf(index))
        return Qt::NoItemFlags;
    // No drop flag: LocalDirTreeView decides on drops in its own event handlers.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

void LocalDirTreeModel::sortNode(Node *node)
{
    std::sort(
        node->children.begin(), node->children.end(),
        [this](const std::unique_ptr<Node> &a, const std::unique_ptr<Node> &b) { return before(a.get(), b.get()); });
    for (size_t i = 0; i < node->children.size(); ++i) {
        node->children[i]->row = int(i);
        sortNode(node->children[i].get());
    }
}

void LocalDirTreeModel::sort(int, Qt::SortOrder sortOrder)
{
    if (sortOrder == order)
        return;
    // Persistent indexes hold row numbers, so each one's node is noted before the sort and its
    // index made anew afterwards. With "a" and "b", turning to descending moves the index of "a"
    // from row 0 to 1.
    emit layoutAboutToBeChanged();
    const QModelIndexList old = persistentIndexList();
    QVector<Node *> nodes;
    for (const QModelIndex &index : old)
        nodes.append(nodeOf(index));
    order = sortOrder;
    sortNode(top.get());
    QModelIndexList after;
    for (Node *node : qAsConst(nodes))
        after.append(indexOf(node));
    changePersistentIndexList(old, after);
    emit layoutChanged();
}
