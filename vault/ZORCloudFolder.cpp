/*
 * Each of the four queries answers with a constant, so what this folder accepts depends on neither
 * its content nor its vault's loaded state.
 */
#include "ZORCloudFolder.h"

ZORCloudFolder::ZORCloudFolder(ZORItem *parent, const QString &name) : ZORFolder(parent, name) {}

QString ZORCloudFolder::GetClassName() const
{
    return QStringLiteral("ZORCloudFolder");
}

bool ZORCloudFolder::canAddFolder() const
{
    return false;
}

bool ZORCloudFolder::canAddFile() const
{
    return false;
}

bool ZORCloudFolder::canAddCloudFolder() const
{
    return true;
}

bool ZORCloudFolder::canAddCloudFile() const
{
    return true;
}
