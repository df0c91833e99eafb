#pragma once

#include "ZORFileSystemModel.h"
#include "ZORItem.h"

#include <QAbstractItemModel>
#include <QModelIndex>

// The row of a vault model that shows the item at the display path `path`,
// searched through the whole model (the folder tree's branches included);
// invalid where none does. Header-only.
inline QModelIndex rowShowing(const QAbstractItemModel *model, const QString &path,
                              const QModelIndex &parent = QModelIndex())
{
    for (int row = 0; model && row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const ZORItem *item = ZORFileSystemModel::itemOf(index);
        if (item && item->GetFullDisplayPath() == path)
            return index;
        const QModelIndex inner = rowShowing(model, path, index);
        if (inner.isValid())
            return inner;
    }
    return QModelIndex();
}
