#include "ZORCloudVault.h"

ZORCloudVault::ZORCloudVault(ZORItem *parent, const QString &name, const QString &physicalPath, const QString &serial)
    : ZORVault(parent, name, physicalPath, serial)
{
}

QString ZORCloudVault::GetClassName() const
{
    return QStringLiteral("ZORCloudVault");
}

bool ZORCloudVault::canAddVault() const
{
    return false;
}

bool ZORCloudVault::canAddFolder() const
{
    return false;
}

bool ZORCloudVault::canAddFile() const
{
    return false;
}

bool ZORCloudVault::canAddCloudVault() const
{
    return false;
}

bool ZORCloudVault::canAddCloudFolder() const
{
    return isLoaded();
}

bool ZORCloudVault::canAddCloudFile() const
{
    return isLoaded();
}

bool ZORCloudVault::canDelete() const
{
    return false;
}
