#pragma once

#include <QFileSystemModel>

// A one-column folder model of the local disk that labels a drive's root
// ("/" shows as "/Drive").
class LocalDirTreeModel : public QFileSystemModel
{
public:
    using QFileSystemModel::QFileSystemModel;
    ~LocalDirTreeModel() override;

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
