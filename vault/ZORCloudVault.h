#pragma once

#include "ZORVault.h"

// The one vault served by the cloud plug-in: holds cloud folders and cloud
// files only, and only while loaded; never deleted from the tree.
class ZORCloudVault : public ZORVault
{
public:
    ZORCloudVault(ZORItem *parent, const QString &name, const QString &physicalPath, const QString &serial);

    QString GetClassName() const override;
    bool canAddVault() const override;
    bool canAddFolder() const override;
    bool canAddFile() const override;
    bool canAddCloudVault() const override;
    bool canAddCloudFolder() const override;
    bool canAddCloudFile() const override;
    bool canDelete() const override;
};
