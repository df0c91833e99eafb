#pragma once

#include "ZORFolder.h"

// A folder of the cloud vault: holds cloud folders and cloud files only.
class ZORCloudFolder : public ZORFolder
{
public:
    ZORCloudFolder(ZORItem *parent, const QString &name);

    QString GetClassName() const override;
    bool canAddFolder() const override;
    bool canAddFile() const override;
    bool canAddCloudFolder() const override;
    bool canAddCloudFile() const override;
};
