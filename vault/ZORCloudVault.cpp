#include "ZORCloudVault.h"

#include "ZORCloudFile.h"
#include "ZORCloudFolder.h"
#include "crypto/ArchiveCipher.h"
#include "crypto/CipherKeys.h"
#include "crypto/WipedBytes.h"
#include "platform/FileUtils.h"
#include "platform/SyncBatch.h"
#include "platform/ZORException.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QVector>

#include <algorithm>

namespace
{

const QDataStream::Version IndexStreamVersion = QDataStream::Qt_4_6;
const QLatin1String IndexTag("V1.0.0");

ZORException invalidArchive()
{
    return ZORException(QCoreApplication::translate("MainWindowClass", "Invalid archive."));
}

// Dates of items and their ancestors, to put back what reading records moved:
// setting an item's dates also moves its ancestors' ones.
class DatesKept
{
public:
    // Keeps the item's dates and those of its ancestors not kept yet.
    void keep(ZORItem *item)
    {
        for (; item && !m_kept.contains(item); item = item->GetParent())
            m_kept.insert(item, {item->GetCreatedDate(), item->GetModifiedDate()});
    }
    // Deepest first, so that each ancestor is set after everything below it.
    void restore() const
    {
        QVector<QPair<int, ZORItem *>> byDepth;
        for (auto it = m_kept.cbegin(); it != m_kept.cend(); ++it) {
            int depth = 0;
            for (ZORItem *up = it.key()->GetParent(); up; up = up->GetParent())
                ++depth;
            byDepth.append({depth, it.key()});
        }
        std::sort(byDepth.begin(), byDepth.end(),
                  [](const QPair<int, ZORItem *> &a, const QPair<int, ZORItem *> &b) { return a.first > b.first; });
        for (const auto &entry : qAsConst(byDepth)) {
            const QPair<QDateTime, QDateTime> &dates = m_kept[entry.second];
            entry.second->SetCreatedDate(dates.first);
            entry.second->SetModifiedDate(dates.second);
        }
    }

private:
    QHash<ZORItem *, QPair<QDateTime, QDateTime>> m_kept;
};

// Adds the records of a cloud index below one cloud vault and can take back
// what it added.
class CloudRecordReader
{
public:
    // `storedName`: the vault's name as the archive holds it, the first part
    // of every record's parent path.
    CloudRecordReader(ZORCloudVault *vault, const QString &storedName) : m_vault(vault), m_storedName(storedName)
    {
        m_dates.keep(vault);
    }

    // Throws on any failure, leaving what it attached until rollback().
    void read(QDataStream &in);
    // Deletes the items it attached (payloads stay) and puts back the dates of
    // the vault and of every item that was there before.
    void rollback();

private:
    // The container a parent path names below the vault; null when none.
    ZORItemContainer *parentOf(const QString &path);
    // Notes where a container's list stood before the first item was attached.
    void willAttachTo(ZORItemContainer *parent);

    ZORCloudVault *m_vault;
    QString m_storedName;
    DatesKept m_dates;
    QHash<ZORItemContainer *, int> m_marks;
    QSet<const ZORItem *> m_created;
    // Records of one folder follow each other: their parent is found once.
    QString m_lastPath;
    ZORItemContainer *m_lastParent = nullptr;
};

void CloudRecordReader::read(QDataStream &in)
{
    while (!in.atEnd()) {
        QString className;
        QString parentPath;
        in >> className >> parentPath;
        if (in.status() != QDataStream::Ok)
            throw invalidArchive();
        ZORItemContainer *parent = parentOf(parentPath);
        if (!parent)
            throw ZORException(QCoreApplication::translate("MainWindowClass", "Invalid parent path in archive."));

        ZORItem *item = nullptr;
        if (className == QLatin1String("ZORCloudFolder")) {
            willAttachTo(parent);
            // Attached under a placeholder that the record replaces, past the
            // duplicate test: a folder read before can never block this one.
            auto *folder = new ZORCloudFolder(parent, QStringLiteral("folder"));
            parent->addItem(folder);
            m_created.insert(folder);
            item = folder;
        } else if (className == QLatin1String("ZORCloudFile")) {
            willAttachTo(parent);
            item = parent->addCloudFile();
        } else {
            throw ZORException(QCoreApplication::translate("MainWindowClass", "Invalid class name in archive."));
        }
        item->deserialize(in, IndexTag);

        // Payloads lie directly in the vault's folder: a stored name must not
        // lead anywhere else.
        const QString physicalName = item->GetPhysicalName();
        if (physicalName.contains(QLatin1Char('/')) || physicalName == QLatin1String(".") ||
            physicalName == QLatin1String(".."))
            throw invalidArchive();
    }
}

ZORItemContainer *CloudRecordReader::parentOf(const QString &path)
{
    if (m_lastParent && path == m_lastPath)
        return m_lastParent;
    const QStringList parts = path.split(QLatin1Char('/'));
    if (QString::compare(parts.first(), m_storedName, Qt::CaseInsensitive) != 0)
        return nullptr;
    ZORItemContainer *container = m_vault;
    for (int i = 1; i < parts.size(); ++i) {
        ZORItem *child = container->ZORItemContainer::getItem(parts.at(i));
        if (!child || child->GetClassName() != QLatin1String("ZORCloudFolder"))
            return nullptr;
        container = static_cast<ZORItemContainer *>(child);
    }
    m_lastPath = path;
    m_lastParent = container;
    return container;
}

void CloudRecordReader::willAttachTo(ZORItemContainer *parent)
{
    if (!m_created.contains(parent) && !m_marks.contains(parent)) {
        m_marks.insert(parent, parent->getItemCount());
        m_dates.keep(parent);
    }
}

void CloudRecordReader::rollback()
{
    for (auto it = m_marks.cbegin(); it != m_marks.cend(); ++it)
        it.key()->removeItemsFrom(it.value());
    m_dates.restore();
    m_marks.clear();
    m_created.clear();
    m_lastPath.clear();
    m_lastParent = nullptr;
}

// Absent texts are stored as empty ones, as in every item record.
QString stored(const QString &text)
{
    return text.isNull() ? QString(QLatin1String("")) : text;
}

} // namespace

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

void ZORCloudVault::serialize(QDataStream &stream) const
{
    ZORVault::serialize(stream);
    stream << stored(m_reserved);
    for (const QString &field : m_serviceFields)
        stream << stored(field);
}

void ZORCloudVault::deserialize(QDataStream &stream, const QString &tag)
{
    ZORVault::deserialize(stream, tag);
    QString texts[1 + ServiceFieldCount];
    for (QString &text : texts)
        stream >> text;
    if (stream.status() != QDataStream::Ok)
        throw ZORException(QCoreApplication::translate("MainWindowClass", "Invalid archive."));
    m_reserved = texts[0];
    for (int i = 0; i < ServiceFieldCount; ++i)
        m_serviceFields[i] = texts[i + 1];
}

QString ZORCloudVault::GetServiceField(int number) const
{
    return number >= 1 && number <= ServiceFieldCount ? m_serviceFields[number - 1] : QString();
}

void ZORCloudVault::SetServiceField(int number, const QString &text)
{
    if (number >= 1 && number <= ServiceFieldCount)
        m_serviceFields[number - 1] = text;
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

void ZORCloudVault::save()
{
    const QString idx = getVaultIdxFileName();
    const ZORException failed(QStringLiteral("Cannot save Vault to file ") + idx);

    // The plain archive is built in memory only.
    QByteArray plain;
    WipedBytes wiped(plain);
    {
        QDataStream out(&plain, QIODevice::WriteOnly);
        out.setVersion(IndexStreamVersion);
        SizeTotalsScope sizes;
        out << QString(IndexTag) << GetName() << GetStickSerialNo() << GetPhysicalName() << GetCreatedDate()
            << GetModifiedDate() << stored(GetReserved());
        for (int i = 1; i <= ServiceFieldCount; ++i)
            out << stored(GetServiceField(i));
        for (const ZORItem *child : qAsConst(m_children))
            child->serialize(out);
        if (out.status() != QDataStream::Ok)
            throw failed;
    }

    // As for a vault on the drive: the payloads written since the last save
    // reach the disk before an index that names them.
    if (!SyncBatch::syncAll())
        throw failed;
    try {
        ArchiveCipher::writeFile(idx, plain, CipherKeys::archiveKey().constData());
    } catch (const ZORException &) {
        throw failed;
    }
}

void ZORCloudVault::load()
{
    const QString idx = getVaultIdxFileName();
    const ZORException cannotLoad(
        QCoreApplication::translate("MainWindowClass", "Can not load Cloud Vault from file ") + idx);
    QByteArray plain;
    WipedBytes wiped(plain);
    const ArchiveCipher::FileRead found = ArchiveCipher::readFile(idx, plain, CipherKeys::archiveKey().constData());
    if (found == ArchiveCipher::CannotOpen)
        throw cannotLoad;
    if (found == ArchiveCipher::Refused)
        throw invalidArchive();
    loadFromArchive(plain);
}

QStringList ZORCloudVault::payloadsOfIndexFile(const QString &path)
{
    QStringList names;
    checkIndexFile(path, nullptr, &names);
    return names;
}

QString ZORCloudVault::checkIndexFile(const QString &path, QStringList *texts, QStringList *payloads)
{
    QByteArray plain;
    WipedBytes wiped(plain);
    const ArchiveCipher::FileRead found = ArchiveCipher::readFile(path, plain, CipherKeys::archiveKey().constData());
    if (found == ArchiveCipher::CannotOpen)
        throw ZORException(QCoreApplication::translate("MainWindowClass", "Can not load Cloud Vault from file ") +
                           path);
    if (found == ArchiveCipher::Refused)
        throw invalidArchive();
    ZORCloudVault probe(nullptr, QStringLiteral("probe"), QFileInfo(path).path(), QString());
    // Its files were never handed to the plug-in: dropping them leaves the payloads.
    const auto drop = qScopeGuard([&probe] { probe.removeAll(); });
    probe.loadFromArchive(plain);
    if (payloads)
        listPayloadNames(&probe, *payloads);
    // The head again, for the name and the texts the load leaves to the list
    // of vaults (the load read it whole already).
    QDataStream in(plain);
    in.setVersion(IndexStreamVersion);
    QString skipped;
    QString name;
    QDateTime date;
    in >> skipped >> name >> skipped >> skipped >> date >> date;
    if (texts) {
        texts->clear();
        for (int i = 0; i <= ServiceFieldCount; ++i) {
            QString text;
            in >> text;
            *texts << text;
        }
    }
    return name;
}

void ZORCloudVault::reread()
{
    unload();
    load();
}

void ZORCloudVault::loadFromArchive(const QByteArray &plain)
{
    QDataStream in(plain);
    in.setVersion(IndexStreamVersion);
    QString tag;
    in >> tag;
    if (in.status() != QDataStream::Ok || tag != IndexTag)
        throw invalidArchive();
    QString name;
    QString serial;
    QString physicalName;
    QDateTime created;
    QDateTime modified;
    // The vault keeps the texts that came with its entry in the drive's list of vaults.
    QString texts[1 + ServiceFieldCount];
    in >> name >> serial >> physicalName >> created >> modified;
    for (QString &text : texts)
        in >> text;
    if (in.status() != QDataStream::Ok)
        throw invalidArchive();

    // The vault keeps the name the drive's list gives it: the one stored
    // here may be an earlier one, and shown beside the list's names it could
    // make two vaults look alike.
    checkName(name);
    CloudRecordReader reader(this, name);
    try {
        SetCreatedDate(created);
        SetModifiedDate(modified);
        reader.read(in);
    } catch (...) {
        reader.rollback();
        throw;
    }
    setLoaded(true);
}
