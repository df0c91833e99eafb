#pragma once

#include "ZORItemIcons.h"

#include <QAbstractTableModel>

class ZORItem;
class ZORItemContainer;

// The contents of one container of the vault tree (the root with its vaults, a
// vault or a folder) as a flat table of seven columns, behind the details and
// the icon views of the vault pane. Rows are the container's own list, which
// sort() reorders in place. The model never watches the tree: whoever changes
// it calls setRootItem() again, which resets the model.
class ZORFileSystemModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static ZORFileSystemModel *getInstance(QObject *parent);
    ~ZORFileSystemModel() override;

    // A container of a drive the registry no longer knows shows the root instead.
    // The children are sorted by the last sort column and order, then the model
    // resets.
    void setRootItem(ZORItemContainer *container);
    ZORItemContainer *getRootItem() const { return rootItem; }
    // The item behind an index of any of the vault pane's models; null for an
    // invalid index or one of another model.
    ZORItem *itemFromIndex(const QModelIndex &index) const;
    // Only the icon mode wraps; the caller lays its views out again.
    void setNameWrapped(bool wrapped) { nameWrapped = wrapped; }
    bool isNameWrapped() const { return nameWrapped; }
    // A line feed after every 16th character, none at the end.
    QString wrapDisplayName(const QString &name) const;
    // Names of 15 characters or more become their first 12 and "...".
    QString shortenDisplayName(const QString &name) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Reorders the root container's own list, so the order outlives the view.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Shared with the search results, which show the same columns.
    static constexpr int ColumnCount = 7;
    // Whole kB, counting every started kB: 0 -> "0 kB", 1..1023 -> "1 kB", 1024 -> "2 kB"; the
    // number written the default locale's way.
    static QString sizeText(quint64 bytes);
    // "%1 kB" in the user's language.
    static QString kiloBytesText(quint64 kiloBytes);
    // The display value of a column: texts, and date-time values for the dates.
    static QVariant displayValue(const ZORItem *item, int column);
    static QVariant headerValue(int section, Qt::Orientation orientation, int role);
    // The item behind an index of one of the vault pane's models.
    static ZORItem *itemOf(const QModelIndex &index);
    // The container sort key behind a column; -1 keeps the order.
    static int sortKey(int column);

signals:
    void modelSorted();

private:
    explicit ZORFileSystemModel(QObject *parent);
    void resetNow();

    static ZORFileSystemModel *instance;

    ZORItemContainer *rootItem = nullptr;
    int sortColumn = 0;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    bool nameWrapped = false;
    ZORItemIcons icons;
};
