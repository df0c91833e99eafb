#pragma once

#include "ZORItemContainer.h"

// A folder inside a vault. It has no physical name: the payloads of all files
// of a vault lie in the vault's own folder whatever the folder depth.
class ZORFolder : public ZORItemContainer
{
public:
    // Not appended to the parent's list: the parent's factory does that.
    ZORFolder(ZORItem *parent, const QString &name);
    // A folder made from an index record (see ZORItem(const Record &)).
    ZORFolder(ZORItem *parent, const Record &record);

    QString GetClassName() const override;
    bool canAddVault() const override;
    bool canAddFolder() const override;
    bool canAddFile() const override;
    bool canAddCloudVault() const override;
    bool canAddCloudFolder() const override;
    bool canAddCloudFile() const override;

    // Always throws: vaults live only at the top of the tree.
    ZORVault *addVault(const QString &name, const QString &physicalPath, const QString &serial) override;
};
