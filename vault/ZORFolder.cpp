/*
 * Builds folder nodes and fixes what they accept: plain folders and files, but no vaults and no
 * cloud items. The constructors set only the upward link.
 */
#include "ZORFolder.h"

#include "platform/ZORException.h"

#include <QCoreApplication>

ZORFolder::ZORFolder(ZORItem *parent, const QString &name) : ZORItemContainer(name)
{
    m_parent = parent;
}

ZORFolder::ZORFolder(ZORItem *parent, const Record &record) : ZORItemContainer(record)
{
    m_parent = parent;
}

QString ZORFolder::GetClassName() const
{
    // ZORItem::serialize writes this text at the head of the folder's record, so changing it
    // changes what index archives contain.
    return QStringLiteral("ZORFolder");
}

bool ZORFolder::canAddVault() const
{
    return false;
}

bool ZORFolder::canAddFolder() const
{
    return true;
}

bool ZORFolder::canAddFile() const
{
    return true;
}

bool ZORFolder::canAddCloudVault() const
{
    return false;
}

bool ZORFolder::canAddCloudFolder() const
{
    return false;
}

bool ZORFolder::canAddCloudFile() const
{
    return false;
}

ZORVault *ZORFolder::addVault(const QString &, const QString &, const QString &)
{
    throw ZORException(QCoreApplication::translate("ZORFolder", "It is not allowed to add vault into a folder."));
}
