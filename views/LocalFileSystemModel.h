#pragma once

#include <QAbstractItemModel>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVector>

#include "LocalLook.h"

class QFileIconProvider;
class QFileSystemWatcher;
class QTimer;

// The computer pane's flat list of one local folder in five columns (name, type,
// date created, date, size). An empty root path lists the computer's drives. The
// folder is listed again whenever it changes on disk or a view sorts it; the
// model is then reset whole. Changes made while long work runs (LongWork) are
// listed once, when it has ended.
// The window's thread never asks the disk itself: the folder is listed on a
// worker (waited for at most the look's deadline), and what a listing cannot
// tell of an entry on another file system (a mount point) is learnt by a look
// of its own. Until then, or when it does not answer, the entry shows its name
// and a plain icon only.
class LocalFileSystemModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // `parent` becomes the parent of the directory watcher; the model itself has
    // none and is deleted by its owner.
    explicit LocalFileSystemModel(QObject *parent);
    ~LocalFileSystemModel() override;

    // Lists `path` (stored with a trailing "/"), or the drives for "". Calling it
    // with the current root path is the refresh.
    void setRootPath(QString path);
    QString rootPath() const { return root; }
    // The listed folder did not answer by the deadline (its rows come once it does).
    bool folderNotAnswering() const { return notAnswering; }
    // The listed folder answered and could be listed.
    bool folderListed() const { return listed; }

    // A copy of the entry behind the index as the listing read it; an empty
    // QFileInfo for an index of no entry or of one that has not answered.
    QFileInfo fileInfo(const QModelIndex &index) const;
    // The entry's path, whether it answered or not; "" for an index of no entry.
    QString filePath(const QModelIndex &index) const;
    // A folder or a drive by its listing (no stat needed).
    bool isFolder(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Stores the column and order, then lists the folder again with them.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    static constexpr int ColumnCount = 5;

private slots:
    void on_directoryChanged(const QString &path);

private:
    struct Row {
        QString name;
        bool drive = false;
        bool folder = false;
        // `info` was read by a stat; otherwise only the name and kind are known.
        bool known = false;
        QFileInfo info;
        // Sort keys, read once from `info`.
        qint64 size = 0;
        qint64 modifiedMs = 0;
        bool hasTime = false;
    };

    // Waits for the listing at most the look's deadline; true once it ended.
    bool waitAnswering(LocalLook::Job &job);
    void apply(const LocalLook::Listing &listing);
    static void learnInto(Row &row, const QFileInfo &info);
    void learn(const QString &name, const QFileInfo &info);
    void sortRows();
    QString displayText(const Row &row, int column) const;
    QIcon iconFor(const Row &row) const;

    QString root;
    QVector<Row> rows;
    bool listed = false;
    bool notAnswering = false;
    // Each listing's own; answers of earlier ones are dropped.
    quint64 generation = 0;
    quint64 applied = 0;
    // Entries of the root whose own look is still running: one look each at a time.
    QSet<QString> lookingAt;
    int sortColumn = 0;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    QFileIconProvider *iconProvider = nullptr;
    // Parented to the constructor's argument, which may delete it first.
    QPointer<QFileSystemWatcher> watcher;
    // Folds a burst of change reports into one listing per event-loop turn.
    QTimer *refreshTimer = nullptr;
    // A change reported while long work ran, and the listing due at its end.
    bool changedInWork = false;
    bool listingAfterWork = false;
    // Icons by kind and suffix: the theme is asked once for each.
    mutable QHash<QString, QIcon> iconCache;
};
