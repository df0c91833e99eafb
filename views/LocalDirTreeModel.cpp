#include "LocalDirTreeModel.h"

#include <QCoreApplication>
#include <QFileInfo>

LocalDirTreeModel::~LocalDirTreeModel() = default;

int LocalDirTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant LocalDirTreeModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QFileSystemModel::data(index, role);
    const QFileInfo info(filePath(index));
    if (!info.fileName().isEmpty())
        return info.fileName();
    return info.absoluteFilePath() + QCoreApplication::translate("MainWindowClass", "Drive");
}
