#pragma once

#include "LocalLook.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QPointer>
#include <QSet>

#include <memory>
#include <vector>

class QFileIconProvider;
class QFileSystemWatcher;

// A one-column folder tree of the local disk: "/" (labelled "/Drive") at the
// top, each folder's subfolders below it, hidden ones left out. A folder is
// listed on a worker when it is first expanded or asked for by path, and again
// when it changes on disk. The window's thread never asks the disk: a folder's
// subfolders come from its listing (readdir's types; a mount point is a folder
// by the mount table), and a link is looked at on its own. A folder or link
// that does not answer shows its name with a plain icon and no subfolders.
class LocalDirTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // The path of a row, under the number the toolkit's file models use.
    enum Roles { FilePathRole = Qt::UserRole + 1 };

    explicit LocalDirTreeModel(QObject *parent = nullptr);
    ~LocalDirTreeModel() override;
    using QObject::parent;

    // Folders only, hidden ones left out.
    QDir::Filters filter() const { return QDir::AllDirs | QDir::NoDotAndDotDot; }
    // Lists the folders down to `path`; its index.
    QModelIndex setRootPath(const QString &path);
    // The row of an absolute path, its folders above listed on the way (each
    // waited for at most the look's deadline); invalid when one of them does
    // not hold the next. A hidden folder asked for by path is shown.
    QModelIndex index(const QString &path, int column = 0) const;
    QString filePath(const QModelIndex &index) const;
    // The row's folder did not answer its listing.
    bool isNotAnswering(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // By name; the order holds for every folder listed later too.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    struct Node;

private:
    Node *nodeOf(const QModelIndex &index) const;
    QModelIndex indexOf(const Node *node) const;
    // The node of `path` among those already made; nullptr for none.
    Node *find(const QString &path) const;
    // Starts the node's listing unless one runs; `wait` waits for it at most the deadline.
    void list(Node *node, bool wait);
    void finishListing(Node *node);
    void notAnswering(Node *node);
    void merge(Node *node, const LocalLook::Listing &listing);
    void lookAtLink(Node *parent, const QString &name);
    void linkAnswered(const QString &parentPath, const QString &name, bool answered, bool folder);
    Node *insertChild(Node *parent, const QString &name);
    void removeChild(Node *parent, int row);
    void forget(Node *node);
    bool before(const Node *a, const Node *b) const;
    void sortNode(Node *node);
    void on_directoryChanged(const QString &path);

    std::unique_ptr<Node> top;
    Qt::SortOrder order = Qt::AscendingOrder;
    QFileIconProvider *iconProvider = nullptr;
    QFileSystemWatcher *watcher = nullptr;
};
