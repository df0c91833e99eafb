#pragma once

#include "ZORFile.h"
#include "ZORItemContainer.h"

#include <QMap>
#include <QString>

// Every file item below the container, by its path below it ("a/b.txt").
inline void listVaultFiles(const ZORItemContainer *container, const QString &prefix,
                           QMap<QString, const ZORFile *> &files)
{
    for (int i = 0; i < container->getItemCount(); ++i) {
        const ZORItem *item = container->getItemAt(i);
        const QString path = prefix + item->GetDisplayName();
        if (const auto *file = dynamic_cast<const ZORFile *>(item))
            files.insert(path, file);
        else if (const auto *folder = dynamic_cast<const ZORItemContainer *>(item))
            listVaultFiles(folder, path + QLatin1Char('/'), files);
    }
}
