#include "ZORFile.h"

#include "ZORItemContainer.h"
#include "ZORItemNameValidator.h"
#include "platform/FileUtils.h"
#include "platform/ZORException.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUuid>

namespace
{

// Uniform in [0, bound) over the full 64-bit range.
quint64 randomBelow(quint64 bound)
{
    const quint64 threshold = (0 - bound) % bound;
    for (;;) {
        const quint64 r = QRandomGenerator::global()->generate64();
        if (r >= threshold)
            return r % bound;
    }
}

} // namespace

ZORFile::ZORFile(ZORItem *parent) : ZORItem(QStringLiteral("file"))
{
    if (!parent)
        throw ZORException(QStringLiteral("File without a container."));
    m_parent = parent;
}

ZORFile::ZORFile(ZORItem *parent, const QString &sourcePath) : ZORItem(QStringLiteral("file"))
{
    if (!parent)
        throw ZORException(QStringLiteral("File without a container."));
    m_parent = parent;
    const QString name = sourcePath.mid(sourcePath.lastIndexOf(QLatin1Char('/')) + 1);
    assignName(name);
    if (!ZORItemNameValidator::validate(name))
        throw ZORException(QStringLiteral("Invalid file name."));
    // Containers are asked by the name they show, whatever their own lookup.
    if (auto *container = dynamic_cast<ZORItemContainer *>(parent)) {
        if (container->getItem(name))
            throw ZORException(QStringLiteral("dupplicate file name."));
    }
    m_physicalName = QUuid::createUuid().toString() + QStringLiteral(".dat");
    m_created = FileUtils::created(sourcePath);
    m_modified = FileUtils::modified(sourcePath);
}

QString ZORFile::GetClassName() const
{
    return QStringLiteral("ZORFile");
}

bool ZORFile::canAddVault() const
{
    return false;
}

bool ZORFile::canAddFolder() const
{
    return false;
}

bool ZORFile::canAddFile() const
{
    return false;
}

bool ZORFile::canAddCloudVault() const
{
    return false;
}

bool ZORFile::canAddCloudFolder() const
{
    return false;
}

bool ZORFile::canAddCloudFile() const
{
    return false;
}

void ZORFile::deletePhysicalFile()
{
    // Without a payload name the path would be the vault's own folder.
    if (m_physicalName.isEmpty())
        return;
    const QString path = GetFullPhysicalPath();
    // Never a folder: removal would take its whole tree.
    if (QFileInfo(path).isDir())
        return;
    QFile payload(path);
    if (payload.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        const qint64 size = payload.size();
        const qint64 offset = size > 1024 ? qint64(randomBelow(quint64(size - 1024))) : 0;
        payload.seek(offset);
        payload.write(QByteArray(1024, '\0'));
        payload.close();
    }
    FileUtils::remove(path, false);
}
