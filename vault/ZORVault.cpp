#include "ZORVault.h"

#include "platform/FileUtils.h"
#include "platform/ZORException.h"

#include <QDebug>
#include <QFile>
#include <QMutex>

ZORVault::ZORVault(ZORItem *parent, const QString &name, const QString &physicalPath, const QString &serial)
    : ZORItemContainer(name), m_ownMutex(new QMutex)
{
    m_parent = parent;
    m_physicalName = physicalPath;
    m_stickSerial = serial;
    m_mutex = m_ownMutex.get();
}

ZORVault::~ZORVault()
{
    m_mutex = nullptr;
    destroyItems(m_unloadedItems, false);
}

QString ZORVault::GetClassName() const
{
    return QStringLiteral("ZORVault");
}

QString ZORVault::GetStickSerialNo() const
{
    return m_stickSerial;
}

bool ZORVault::canAddVault() const
{
    return false;
}

bool ZORVault::canAddFolder() const
{
    // An unloaded vault, or one whose drive is gone, takes nothing new.
    return m_loaded && QFile::exists(GetFullPhysicalPath());
}

bool ZORVault::canAddFile() const
{
    return canAddFolder();
}

bool ZORVault::canAddCloudVault() const
{
    return false;
}

bool ZORVault::canAddCloudFolder() const
{
    return false;
}

bool ZORVault::canAddCloudFile() const
{
    return false;
}

bool ZORVault::canDelete() const
{
    // An unloaded vault with an index may still hold content not in memory.
    return m_loaded || !QFile::exists(getVaultIdxFileName());
}

void ZORVault::serialize(QDataStream &stream) const
{
    ZORItem::serialize(stream);
}

ZORVault *ZORVault::addVault(const QString &, const QString &, const QString &)
{
    throw ZORException(QStringLiteral("Not allow to add vault into a vault."));
}

ZOREncryptionTypes ZORVault::GetVaultType() const
{
    return m_vaultType;
}

int ZORVault::getVaultItemCount()
{
    return getVaultItemCount(this);
}

void ZORVault::save()
{
    // Written by the index archive, which is not part of this build yet.
    throw ZORException(QStringLiteral("Can not save Vault to file ") + getVaultIdxFileName());
}

void ZORVault::load()
{
    throw ZORException(QStringLiteral("Can not load Vault from file ") + getVaultIdxFileName());
}

QString ZORVault::getVaultIdxFileName() const
{
    return GetFullPhysicalPath() + QStringLiteral("/System Files/") + GetName() + QLatin1Char('-') +
           GetStickSerialNo() + QStringLiteral(".idx");
}

bool ZORVault::isVaultIdxExisting() const
{
    return QFile::exists(getVaultIdxFileName());
}

int ZORVault::getVaultItemCount(ZORItemContainer *container)
{
    if (!container)
        return 0;
    int count = 0;
    for (int i = 0; i < container->getItemCount(); ++i) {
        ZORItem *child = container->getItemAt(i);
        if (child->GetClassName() == QLatin1String("ZORFile"))
            ++count;
        else if (auto *sub = dynamic_cast<ZORItemContainer *>(child))
            count += getVaultItemCount(sub);
    }
    return count;
}

void ZORVault::unload()
{
    m_loaded = false;
    m_unloadedItems += takeAllChildren();
}

ZORItemContainer *ZORVault::getItemContainer(const QString &path)
{
    if (path.size() == 1)
        return this;
    QString walk = path;
    if (walk.size() > 1 && walk.endsWith(QLatin1Char('\\')))
        walk.chop(1);
    const QStringList parts = walk.split(QLatin1Char('\\'));
    ZORItemContainer *container = this;
    for (int i = 1; i < parts.size(); ++i) {
        container = dynamic_cast<ZORItemContainer *>(container->ZORItemContainer::getItem(parts.at(i)));
        if (!container)
            return nullptr;
    }
    return container;
}

ZORItem *ZORVault::getItem(const QString &path)
{
    if (path == QLatin1String("\\"))
        return this;
    const QStringList parts = path.split(QLatin1Char('\\'));
    if (parts.size() < 2)
        return nullptr;
    ZORItemContainer *container = this;
    for (int i = 1; i < parts.size() - 1; ++i) {
        ZORItem *child = container->ZORItemContainer::getItem(parts.at(i));
        if (!child || child->GetClassName() != QLatin1String("ZORFolder"))
            return nullptr;
        container = static_cast<ZORItemContainer *>(child);
    }
    return container->ZORItemContainer::getItem(parts.last());
}

QString ZORVault::syncListPath() const
{
    return FileUtils::getFilePath(getVaultIdxFileName()) + QStringLiteral("/synclist.dat");
}

bool ZORVault::addSyncPeer(const QString &peer)
{
    if (m_syncPeers.contains(peer))
        return true;
    m_syncPeers.append(peer);
    const QString path = syncListPath();
    qDebug() << path;
    saveSyncList(path);
    return false;
}

bool ZORVault::delSyncPeer(const QString &peer)
{
    const int index = m_syncPeers.indexOf(peer);
    if (index < 0)
        return true;
    m_syncPeers.removeAt(index);
    qDebug() << "remove" << peer;
    const QString path = syncListPath();
    qDebug() << path;
    saveSyncList(path);
    return false;
}

bool ZORVault::readSyncList(const QString &)
{
    return false;
}

bool ZORVault::saveSyncList(const QString &)
{
    return false;
}
