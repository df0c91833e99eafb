#include "ZORCloudVault.h"

#include <QFile>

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

int ZORCloudVault::getVaultItemCount()
{
    return getVaultItemCount(this);
}

QString ZORCloudVault::getVaultIdxFileName() const
{
    return GetFullPhysicalPath() + QStringLiteral("/System Files/CloudVault-") + GetStickSerialNo() +
           QStringLiteral(".idx");
}

bool ZORCloudVault::isVaultIdxExisting() const
{
    return QFile::exists(getVaultIdxFileName());
}

int ZORCloudVault::getVaultItemCount(ZORItemContainer *container)
{
    if (!container)
        return 0;
    int count = 0;
    for (int i = 0; i < container->getItemCount(); ++i) {
        ZORItem *child = container->getItemAt(i);
        ++count;
        if (child->GetClassName() != QLatin1String("ZORCloudFile"))
            count += getVaultItemCount(dynamic_cast<ZORItemContainer *>(child));
    }
    return count;
}
