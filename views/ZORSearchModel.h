#pragma once

#include "ZORItemIcons.h"

#include <QAbstractTableModel>
#include <QList>

class ZORItem;

// The items a name search found anywhere in the vault tree, in the order given,
// with the seven columns of the contents model. The list only points at items
// of the tree: a new search, or any change of the tree, calls setItemList again.
class ZORSearchModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static ZORSearchModel *getInstance(QObject *parent);
    ~ZORSearchModel() override;

    void setItemList(const QList<ZORItem *> &items);
    ZORItem *itemFromIndex(const QModelIndex &index) const;
    QString shortenDisplayName(const QString &name) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    explicit ZORSearchModel(QObject *parent);

    static ZORSearchModel *instance;

    QList<ZORItem *> items;
    ZORItemIcons icons;
};
