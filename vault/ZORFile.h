#pragma once

#include "ZORItem.h"

// A file of a vault: its content lies enciphered in one payload file, named
// "{uuid}.dat", directly in the vault's folder whatever folder holds the item.
// Destroying the item leaves the payload on the drive.
class ZORFile : public ZORItem
{
public:
    // An empty item named "file", filled from an index record afterwards.
    explicit ZORFile(ZORItem *parent);
    // An item for the source file: its name, a new payload name and the source's
    // dates. Not appended to the parent's list: the parent's factory does that.
    ZORFile(ZORItem *parent, const QString &sourcePath);

    QString GetClassName() const override;
    bool canAddVault() const override;
    bool canAddFolder() const override;
    bool canAddFile() const override;
    bool canAddCloudVault() const override;
    bool canAddCloudFolder() const override;
    bool canAddCloudFile() const override;

    // Overwrites 1024 bytes of the payload at a random place, then removes it.
    void deletePhysicalFile();
};
