#pragma once

#include <QAbstractItemModel>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>

class QFileIconProvider;
class QFileSystemWatcher;
class QTimer;

// The computer pane's flat list of one local folder in five columns (name, type,
// date created, date, size). An empty root path lists the computer's drives. The
// folder is listed again whenever it changes on disk or a view sorts it; the
// model is then reset whole.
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
    // A copy of the entry behind the index; an empty QFileInfo for an index of no entry.
    QFileInfo fileInfo(const QModelIndex &index) const;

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
    QString displayText(const QFileInfo &info, int column) const;
    QIcon iconFor(const QFileInfo &info) const;

    QString root;
    QList<QFileInfo> entries;
    int sortColumn = 0;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    QFileIconProvider *iconProvider = nullptr;
    // Parented to the constructor's argument, which may delete it first.
    QPointer<QFileSystemWatcher> watcher;
    // Folds a burst of change reports into one listing per event-loop turn.
    QTimer *refreshTimer = nullptr;
    // The provider goes through the MIME database on every call.
    mutable QHash<QString, QIcon> iconCache;
};
