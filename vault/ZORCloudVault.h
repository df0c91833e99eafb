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

    // Every item below the vault, folders included.
    int getVaultItemCount() override;
    // Folder + "/System Files/CloudVault-" + drive serial + ".idx".
    QString getVaultIdxFileName() const override;
    bool isVaultIdxExisting() const override;
    // Items below the container at every level; a cloud file's count stops at itself.
    int getVaultItemCount(ZORItemContainer *container) override;
};
