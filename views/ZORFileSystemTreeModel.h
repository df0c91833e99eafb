#pragma once

#include "ZORItemIcons.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <QVector>

class QTreeView;
class ZORItem;
class ZORItemContainer;

// The folder tree of the vault pane: every container below the tree's root
// (vaults, folders and their cloud kinds), never a file. A container's rows are
// its container children ordered by lower-cased display name, ties in list
// order, so each child has a row of its own even when names differ only in
// case. The rows of each container are worked out once and kept until the
// next reset: whoever changes the tree calls setRootItem() afterwards. Until
// then a row whose item was freed meanwhile shows nothing: the model never
// reads an item it handed out once that item is gone.
class ZORFileSystemTreeModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static ZORFileSystemTreeModel *getInstance(QObject *parent);
    ~ZORFileSystemTreeModel() override;

    // The root stays the tree's root whatever is passed; the model is read afresh.
    void setRootItem(ZORItemContainer *container);
    ZORItemContainer *getRootItem() const { return rootItem; }
    // The view whose current folder shows the open-folder icon, whichever view draws it.
    void setTreeView(QTreeView *view);
    QTreeView *getTreeView() const;
    // The item of an index of this model; null for any other index and for an
    // item freed since the index was made.
    ZORItem *itemFromIndex(const QModelIndex &index) const;
    // The item's index, found by the item itself: invalid for the root, a
    // file, and an item that is not listed all the way up to the root.
    QModelIndex indexOf(const ZORItem *item) const;
    // The shown child at a row; null for a null container or a row outside.
    ZORItem *getItemAtRow(ZORItemContainer *container, int row) const;
    // The item's row among its parent's shown children; 0 when it has none.
    int getItemRow(ZORItem *item) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // The table model's answer is false for every valid index, which would hide the expanders.
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    explicit ZORFileSystemTreeModel(QObject *parent);

    struct Rows {
        // The container the rows were worked out for: an address may be
        // taken by another container once the first is freed.
        QPointer<const ZORItemContainer> owner;
        QVector<QPointer<ZORItem>> items;
        QHash<const ZORItem *, int> rowOf;
    };
    // The shown children of a container, built on first use.
    const Rows &rowsOf(const ZORItemContainer *container) const;
    // The container behind a parent index: the root for an invalid one, null for a file.
    ZORItemContainer *containerOf(const QModelIndex &parent) const;

    static ZORFileSystemTreeModel *instance;

    ZORItemContainer *rootItem = nullptr;
    QPointer<QTreeView> treeView;
    ZORItemIcons icons;
    mutable QHash<const ZORItemContainer *, Rows> rowCache;
    // Every item that has a row, by the address its indexes carry.
    mutable QHash<const void *, QPointer<ZORItem>> rowItems;
};
