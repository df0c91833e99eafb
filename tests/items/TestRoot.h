#pragma once

#include "vault/ZORItemContainer.h"

// Stands in for the tree's root: named "Vaults", adds nothing to paths, holds
// vaults. Destroying it empties the tree, leaving payload files in place.
class TestRoot : public ZORItemContainer
{
public:
    TestRoot() : ZORItemContainer(QStringLiteral("Vaults")) {}
    ~TestRoot() override { removeAll(); }

    QString GetFullPath() const override { return QString(); }
    QString GetFullDisplayPath() const override { return QString(); }
    QString GetClassName() const override { return QStringLiteral("ZORFileSystem"); }
    bool canAddVault() const override { return true; }
    bool canAddFolder() const override { return false; }
    bool canAddFile() const override { return false; }
    bool canAddCloudVault() const override { return true; }
    bool canAddCloudFolder() const override { return false; }
    bool canAddCloudFile() const override { return false; }
    bool canDelete() const override { return false; }
};
