#include "ZORVault.h"

#include "VaultIndexFiles.h"
#include "VaultRenames.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORFolder.h"
#include "crypto/ArchiveCipher.h"
#include "crypto/CipherKeys.h"
#include "crypto/WipedBytes.h"
#include "platform/DriveFile.h"
#include "platform/FileUtils.h"
#include "platform/HeapWarmup.h"
#include "platform/Sha256.h"
#include "platform/SyncBatch.h"
#include "platform/ZORException.h"
#include "platform/ZORLogger.h"
#include "platform/ZORStick.h"
#include "platform/ZORStickManager.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QScopeGuard>
#include <QSet>
#include <QtEndian>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <typeinfo>

#include <openssl/crypto.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace
{

const QDataStream::Version StreamVersion = QDataStream::Qt_4_5;
const QLatin1String PlainTag0("V1.0.0");
const QLatin1String PlainTag1("V1.0.1");
const QLatin1String Tag2("V1.0.2");
const QLatin1String Tag3("V1.0.3");

QString versionTag(ZOREncryptionTypes type)
{
    switch (type) {
    case ZOREncryptionNone:
        return QStringLiteral("V1.0.3.NONE");
    case ZOREncryptionAES128:
        return QStringLiteral("V1.0.3.AES128");
    case ZOREncryptionAES256:
        return QStringLiteral("V1.0.3.AES256");
    case ZOREncryptionZOR512:
        return QStringLiteral("V1.0.3.ZOR512");
    }
    return QString();
}

ZORException cannotLoad(const QString &path)
{
    return ZORException(QStringLiteral("%1 %2 ").arg(
        QCoreApplication::translate("MainWindowClass", "Can not load Vault from file"), path));
}

ZORException invalidArchive()
{
    return ZORException(QCoreApplication::translate("MainWindowClass", "Invalid archive."));
}

QByteArray encodedPath(const QString &path)
{
    return QFile::encodeName(path);
}

// The values of the item records read straight from the archive's bytes, as
// QDataStream (version 11, big-endian) reads them, without a device between:
// an index of 100 000 items holds 800 000 of them.
class RecordCursor
{
public:
    RecordCursor(const char *data, qint64 length) : m_data(data), m_end(length) {}

    bool atEnd() const { return m_pos >= m_end; }
    qint64 pos() const { return m_pos; }
    // Whether the last read failed only because the bytes ran out: more may
    // follow in the next window.
    bool cutShort() const { return m_cutShort; }

    // A text as it stands: `raw` points at its 32-bit count, `rawLength` covers
    // the count and the characters. False when cut short or of odd length.
    bool rawText(const char *&raw, int &rawLength)
    {
        if (!have(4))
            return false;
        raw = m_data + m_pos;
        const quint32 bytes = qFromBigEndian<quint32>(raw);
        if (bytes == 0xFFFFFFFFu) {
            rawLength = 4;
        } else {
            if (bytes & 1)
                return false;
            if (!have(4 + qint64(bytes)))
                return false;
            rawLength = 4 + int(bytes);
        }
        m_pos += rawLength;
        return true;
    }

    static QString decode(const char *raw, int rawLength)
    {
        if (rawLength == 4 && qFromBigEndian<quint32>(raw) == 0xFFFFFFFFu)
            return QString();
        if (rawLength == 4)
            return QString(QLatin1String(""));
        QString text((rawLength - 4) / 2, Qt::Uninitialized);
        qFromBigEndian<quint16>(raw + 4, text.size(), text.data());
        return text;
    }

    bool text(QString &out)
    {
        const char *raw = nullptr;
        int rawLength = 0;
        if (!rawText(raw, rawLength))
            return false;
        out = decode(raw, rawLength);
        return true;
    }

    // A text equal, byte for byte, to the one read last through the same
    // `last` shares its characters instead of taking new ones.
    bool text(QString &out, QByteArray &lastRaw, QString &last)
    {
        const char *raw = nullptr;
        int rawLength = 0;
        if (!rawText(raw, rawLength))
            return false;
        if (lastRaw.size() != rawLength || std::memcmp(lastRaw.constData(), raw, size_t(rawLength)) != 0) {
            lastRaw = QByteArray(raw, rawLength);
            last = decode(raw, rawLength);
        }
        out = last;
        return true;
    }

    bool int64(qint64 &out)
    {
        if (!have(8))
            return false;
        out = qFromBigEndian<qint64>(m_data + m_pos);
        m_pos += 8;
        return true;
    }

    // Date as a 32-bit Julian day, time as 32-bit milliseconds, a spec byte.
    bool dateTime(QDateTime &out)
    {
        if (!have(9))
            return false;
        const char *p = m_data + m_pos;
        const quint32 day = qFromBigEndian<quint32>(p);
        const quint32 msecs = qFromBigEndian<quint32>(p + 4);
        const qint8 spec = qint8(p[8]);
        // What Qt writes for a valid local or UTC time; anything else is read
        // by Qt itself.
        if (day != 0 && msecs < 86400000u && (spec == -1 || spec == 2)) {
            out = QDateTime(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(int(msecs)),
                            spec == 2 ? Qt::UTC : Qt::LocalTime);
        } else {
            QDataStream in(QByteArray::fromRawData(p, 9));
            in.setVersion(StreamVersion);
            in >> out;
            if (in.status() != QDataStream::Ok)
                return false;
        }
        m_pos += 9;
        return true;
    }

private:
    bool have(qint64 bytes)
    {
        m_cutShort = m_end - m_pos < bytes;
        return !m_cutShort;
    }

    const char *m_data;
    const qint64 m_end;
    qint64 m_pos = 0;
    bool m_cutShort = false;
};

// Absent texts are stored as empty ones, never as the null form.
QString storedText(const QString &text)
{
    return text.isNull() ? QString(QLatin1String("")) : text;
}

// A text in the archive's form: its count and its characters, big-endian.
QByteArray rawText(const QString &text)
{
    QByteArray raw;
    QDataStream out(&raw, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << text;
    return raw;
}

bool sameRaw(const char *raw, int rawLength, const QByteArray &known)
{
    return known.size() == rawLength && std::memcmp(known.constData(), raw, size_t(rawLength)) == 0;
}

// Appends values in the archive's stream form (as QDataStream version 11
// writes them, big-endian) straight to a byte array; records of the plain item
// kinds are put together here, any other item writes its own.
class RecordWriter
{
public:
    // Bytes gathered before they go to the cipher.
    static const int Window = 1 << 20;

    RecordWriter(QByteArray &out, ArchiveCipher::Writer *cipher) : m_out(out), m_cipher(cipher)
    {
        m_out.reserve(Window + (64 << 10));
        m_out.resize(0);
    }

    // Hands what is gathered to the cipher.
    void flush()
    {
        m_cipher->write(m_out.constData(), m_out.size());
        m_out.resize(0);
    }

    void text(const QString &text)
    {
        if (text.isNull()) {
            appendUInt32(0xFFFFFFFFu);
            return;
        }
        const int at = m_out.size();
        m_out.resize(at + 4 + 2 * text.size());
        char *to = m_out.data() + at;
        qToBigEndian<quint32>(quint32(2 * text.size()), to);
        qToBigEndian<quint16>(text.utf16(), text.size(), to + 4);
    }

    void int64(qint64 value)
    {
        char bytes[8];
        qToBigEndian<qint64>(value, bytes);
        m_out.append(bytes, sizeof bytes);
    }

    void dateTime(const QDateTime &value)
    {
        const Qt::TimeSpec spec = value.timeSpec();
        if (value.isValid() && (spec == Qt::LocalTime || spec == Qt::UTC)) {
            // The date and time as the value shows them, then the byte naming UTC or local time.
            appendUInt32(quint32(value.date().toJulianDay()));
            appendUInt32(quint32(value.time().msecsSinceStartOfDay()));
            m_out.append(char(spec == Qt::UTC ? 2 : -1));
        } else {
            QDataStream out(&m_out, QIODevice::Append);
            out.setVersion(StreamVersion);
            out << value;
        }
    }

    // The records of everything below the container, in pre-order.
    void children(const ZORItemContainer *container)
    {
        static const QByteArray folderClass = rawText(QStringLiteral("ZORFolder"));
        static const QByteArray fileClass = rawText(QStringLiteral("ZORFile"));
        static const QByteArray emptyText = rawText(QString(QLatin1String("")));
        // What every child listed here shares: the parent's path and serial.
        const QByteArray parentPath = rawText(storedText(container->GetFullPath()));
        const QByteArray serial = rawText(storedText(container->GetStickSerialNo()));
        for (int i = 0; i < container->getItemCount(); ++i) {
            const ZORItem *child = container->getItemAt(i);
            const std::type_info &type = typeid(*child);
            if ((type != typeid(ZORFile) && type != typeid(ZORFolder)) || child->GetParent() != container) {
                QDataStream out(&m_out, QIODevice::Append);
                out.setVersion(StreamVersion);
                child->serialize(out);
                if (m_out.size() >= Window)
                    flush();
                continue;
            }
            const bool folder = type == typeid(ZORFolder);
            m_out.append(folder ? folderClass : fileClass);
            m_out.append(parentPath);
            text(child->GetName());
            text(storedText(child->GetPhysicalName()));
            m_out.append(emptyText);
            m_out.append(serial);
            int64(qint64(child->GetOriginalSize()));
            int64(qint64(child->GetCurrentSize()));
            dateTime(child->GetCreatedDate());
            dateTime(child->GetModifiedDate());
            if (m_out.size() >= Window)
                flush();
            if (folder)
                children(static_cast<const ZORFolder *>(child));
        }
    }

private:
    void appendUInt32(quint32 value)
    {
        char bytes[4];
        qToBigEndian<quint32>(value, bytes);
        m_out.append(bytes, sizeof bytes);
    }

    QByteArray &m_out;
    ArchiveCipher::Writer *m_cipher;
};

// Reads index archives into one vault and can take back what it attached.
class IndexReader
{
public:
    explicit IndexReader(ZORVault *vault) : m_vault(vault) {}

    // The archive's tag; throws on any failure, leaving what it attached.
    // Every byte read from the file goes into `digest` too, when given.
    QString read(const QString &path, Sha256 *digest = nullptr);
    // The vault's name as the last archive read holds it.
    QString storedName() const { return m_storedName; }
    // The vault's folder where it was when the archive was written.
    QString storedFolder() const { return m_storedFolder; }
    // Whether the last read failed because the file could not be opened or
    // read, rather than because of what it holds.
    bool ioFailed() const { return m_ioFailed; }
    // Deletes the items the reads attached; payloads stay.
    void rollback();
    // Reads a deciphered archive; `plainArchive` when it lay unenciphered.
    void readArchive(const QByteArray &plain, bool plainArchive, QString &tag);

private:
    // Clears what one read keeps.
    void startRead(std::optional<bool> plainArchive);
    // Takes the records the window holds whole; the bytes it used.
    qint64 consume(const char *data, qint64 length, bool atEnd);
    // False when the bytes ran out or do not hold a header.
    bool readHeader(RecordCursor &records);
    // False when the bytes ran out or do not hold a record.
    bool readRecord(RecordCursor &records);
    // The container a parent path names below the vault; null when none.
    ZORItemContainer *parentOf(const QString &path);
    // Notes where a container's list stood before the first item was attached.
    void willAttachTo(ZORItemContainer *parent);

    ZORVault *m_vault;
    bool m_ioFailed = false;
    QHash<ZORItemContainer *, int> m_marks;
    QSet<const ZORItem *> m_created;
    // Records of one folder follow each other: their parent is found once.
    QString m_lastPath;
    ZORItemContainer *m_lastParent = nullptr;
    ZORItemContainer *m_lastMarked = nullptr;
    // Of the read under way. Whether the archive lay unenciphered, when that
    // is known before its tag is read.
    std::optional<bool> m_knownPlain;
    bool m_plainArchive = false;
    bool m_headerRead = false;
    QString m_tag;
    // The vault's name as the archive holds it: the first part of every
    // record's parent path.
    QString m_storedName;
    QString m_storedFolder;
    QByteArray m_lastParentRaw;
    QByteArray m_lastSerialRaw;
    QString m_lastSerial;
};

void IndexReader::startRead(std::optional<bool> plainArchive)
{
    m_knownPlain = plainArchive;
    m_plainArchive = false;
    m_headerRead = false;
    m_tag.clear();
    m_storedName = m_vault->GetName();
    m_storedFolder.clear();
    m_lastParentRaw.clear();
    m_lastSerialRaw.clear();
    m_lastSerial.clear();
}

void IndexReader::readArchive(const QByteArray &plain, bool plainArchive, QString &tag)
{
    startRead(plainArchive);
    consume(plain.constData(), plain.size(), true);
    tag = m_tag;
}

QString IndexReader::read(const QString &path, Sha256 *digest)
{
    // Whether the file was enciphered is known at its end only.
    startRead(std::nullopt);
    // Only the two oldest versions are plain.
    bool consuming = false;
    const auto consume = [this, &consuming](const char *data, qint64 length, bool atEnd) {
        consuming = true;
        const qint64 used = this->consume(data, length, atEnd);
        consuming = false;
        return used;
    };
    ArchiveCipher::FileRead found = ArchiveCipher::CannotOpen;
    try {
        m_ioFailed = false;
        found = ArchiveCipher::readFile(path, consume, CipherKeys::archiveKey().constData(), {PlainTag0, PlainTag1},
                                        digest);
    } catch (...) {
        // Reading the file failed, not what it holds.
        m_ioFailed = !consuming;
        throw;
    }
    if (found == ArchiveCipher::CannotOpen) {
        m_ioFailed = true;
        throw cannotLoad(path);
    }
    // A plain tag is taken only from a file that was not enciphered.
    if (found == ArchiveCipher::Refused || !m_headerRead || (found == ArchiveCipher::Deciphered && m_plainArchive))
        throw invalidArchive();
    return m_tag;
}

qint64 IndexReader::consume(const char *data, qint64 length, bool atEnd)
{
    RecordCursor records(data, length);
    if (!m_headerRead) {
        if (!readHeader(records)) {
            if (records.cutShort() && !atEnd)
                return 0;
            throw invalidArchive();
        }
        m_headerRead = true;
    }
    qint64 used = records.pos();
    while (!records.atEnd()) {
        if (!readRecord(records)) {
            if (records.cutShort() && !atEnd)
                return used;
            throw invalidArchive();
        }
        used = records.pos();
    }
    return used;
}

bool IndexReader::readHeader(RecordCursor &records)
{
    QString tag;
    if (!records.text(tag))
        return false;
    m_plainArchive = m_knownPlain ? *m_knownPlain : tag == PlainTag0 || tag == PlainTag1;
    if (!m_plainArchive && !tag.startsWith(Tag2) && !tag.startsWith(Tag3))
        throw invalidArchive();

    if (tag != PlainTag0) {
        QString name;
        QString serial;
        QString physicalName;
        QDateTime created;
        QDateTime modified;
        if (!records.text(name) || !records.text(serial) || !records.text(physicalName) || !records.dateTime(created) ||
            !records.dateTime(modified))
            return false;
        // The vault keeps the name its list and its file give: the name
        // stored here may be an earlier one (a ".bak" from before a rename,
        // a copied file) or another vault's, and a vault's name chooses the
        // file it is written to. The records below still begin with it; a
        // name no vault could have marks the archive as damaged.
        ZORItem::checkName(name);
        m_storedName = name;
        m_storedFolder = physicalName;
        m_vault->SetCreatedDate(created);
        m_vault->SetModifiedDate(modified);
    }

    if (tag.endsWith(QLatin1String("ZOR512")) || tag == Tag2)
        m_vault->setVaultType(ZOREncryptionZOR512);
    else if (tag.endsWith(QLatin1String("AES256")))
        m_vault->setVaultType(ZOREncryptionAES256);
    else if (tag.endsWith(QLatin1String("AES128")))
        m_vault->setVaultType(ZOREncryptionAES128);
    else if (tag.endsWith(QLatin1String("NONE")))
        m_vault->setVaultType(ZOREncryptionNone);
    else
        throw ZORException(QStringLiteral("Invalid vault type detected"));
    m_tag = tag;
    return true;
}

bool IndexReader::readRecord(RecordCursor &records)
{
    static const QByteArray folderClass = rawText(QStringLiteral("ZORFolder"));
    static const QByteArray fileClass = rawText(QStringLiteral("ZORFile"));
    const char *className = nullptr;
    int classLength = 0;
    const char *parentPath = nullptr;
    int parentLength = 0;
    if (!records.rawText(className, classLength) || !records.rawText(parentPath, parentLength))
        return false;
    ZORItemContainer *parent = nullptr;
    if (m_lastParent && sameRaw(parentPath, parentLength, m_lastParentRaw)) {
        parent = m_lastParent;
    } else {
        parent = parentOf(RecordCursor::decode(parentPath, parentLength));
        m_lastParentRaw = parent ? QByteArray(parentPath, parentLength) : QByteArray();
    }
    if (!parent)
        throw ZORException(QCoreApplication::translate("MainWindowClass", "Invalid parent path in archive."));

    const bool folder = sameRaw(className, classLength, folderClass);
    if (!folder && !sameRaw(className, classLength, fileClass))
        throw ZORException(QCoreApplication::translate("MainWindowClass", "Invalid class name in archive."));

    // Fields 3 to 10, applied as ZORItem::deserialize applies them; the item
    // is made with them rather than made empty and renamed.
    ZORItem::Record record;
    const char *reserved = nullptr;
    int reservedLength = 0;
    if (!records.text(record.name) || !records.text(record.physicalName) ||
        !records.rawText(reserved, reservedLength) || !records.text(record.serial, m_lastSerialRaw, m_lastSerial) ||
        !records.int64(record.originalSize) || !records.int64(record.currentSize) ||
        !records.dateTime(record.created) || !records.dateTime(record.modified))
        return false;
    std::unique_ptr<ZORItem> item;
    if (folder)
        item = std::make_unique<ZORFolder>(parent, record);
    else
        item = std::make_unique<ZORFile>(parent, record);

    // Payloads lie directly in the vault's folder: a stored name must not
    // lead anywhere else.
    if (record.physicalName.contains(QLatin1Char('/')) || record.physicalName == QLatin1String(".") ||
        record.physicalName == QLatin1String(".."))
        throw invalidArchive();

    willAttachTo(parent);
    ZORItem *attached = item.release();
    parent->addLoadedItem(attached);
    if (folder)
        m_created.insert(attached);
    // The ancestors' dates follow, as the setters make them.
    attached->SetCreatedDate(record.created);
    attached->SetModifiedDate(record.modified);
    return true;
}

ZORItemContainer *IndexReader::parentOf(const QString &path)
{
    if (m_lastParent && path == m_lastPath)
        return m_lastParent;
    const QStringList parts = path.split(QLatin1Char('/'));
    // Resolved below this vault, so a vault whose name differs only in case
    // never receives these records.
    if (QString::compare(parts.first(), m_storedName, Qt::CaseInsensitive) != 0)
        return nullptr;
    ZORItemContainer *container = m_vault;
    for (int i = 1; i < parts.size(); ++i) {
        ZORItem *child = container->ZORItemContainer::getItem(parts.at(i));
        const QString kind = child ? child->GetClassName() : QString();
        if (kind == QLatin1String("ZORFile") || kind == QLatin1String("ZORCloudFile"))
            return nullptr;
        container = dynamic_cast<ZORItemContainer *>(child);
        if (!container)
            return nullptr;
    }
    m_lastPath = path;
    m_lastParent = container;
    return container;
}

void IndexReader::willAttachTo(ZORItemContainer *parent)
{
    if (parent == m_lastMarked)
        return;
    if (!m_created.contains(parent) && !m_marks.contains(parent))
        m_marks.insert(parent, parent->getItemCount());
    m_lastMarked = parent;
}

void IndexReader::rollback()
{
    for (auto it = m_marks.cbegin(); it != m_marks.cend(); ++it)
        it.key()->removeItemsFrom(it.value());
    m_marks.clear();
    m_created.clear();
    m_lastPath.clear();
    m_lastParent = nullptr;
    m_lastMarked = nullptr;
}

// Reads into `vault` an index of an older naming when it is the vault's own
// by what it holds, and takes it over under the current name. False, with
// nothing attached and no file touched, when there is none such.
bool readOwnOlderIndex(ZORVault *vault, IndexReader &reader, QString &tag)
{
    const QString idx = vault->getVaultIdxFileName();
    const QString systemFolder = FileUtils::getFilePath(idx);
    // "v-<serial>.idx" is also the name the current naming gives a vault
    // called "v": an archive of the current version there is that vault's.
    const QString namedAsAVault =
        systemFolder + QStringLiteral("/v-") + vault->GetStickSerialNo() + QStringLiteral(".idx");
    const QString older[] = {namedAsAVault, systemFolder + QStringLiteral("/vault.idx")};
    const ZORFileSystem *root = dynamic_cast<const ZORFileSystem *>(vault->GetParent());
    for (const QString &path : older) {
        if (!DriveFile::isPresent(path))
            continue;
        QString read;
        try {
            read = reader.read(path);
        } catch (const ZORException &e) {
            reader.rollback();
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Older vault index" << ZORLogger::detail(path) << "unreadable:" << ZORLogger::detail(e.message());
            continue;
        }
        const bool otherVaultsFile =
            (root && root->vaultOfIndexFile(path, vault)) || (path == namedAsAVault && read.startsWith(Tag3));
        if (reader.storedName() != vault->GetName() || otherVaultsFile) {
            // Another vault's, or nobody's for sure: left where it is.
            reader.rollback();
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Older vault index" << ZORLogger::detail(path) << "is not the index of"
                << ZORLogger::detail(vault->GetName()) << "- left as it is";
            continue;
        }
        // Its own: taken over under the current name (read where it lies
        // when it cannot be moved; the save then writes the current name).
        if (!QFile::rename(path, idx))
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Older vault index" << ZORLogger::detail(path) << "not renamed to" << ZORLogger::detail(idx);
        tag = read;
        return true;
    }
    return false;
}

// The names of the vaults listed beside `vault`: a ".bak" holding one of
// them is that vault's index copied, not this vault's.
QStringList otherVaultNames(const ZORVault *vault)
{
    QStringList names;
    const auto *root = dynamic_cast<const ZORItemContainer *>(vault->GetParent());
    for (int i = 0; root && i < root->getItemCount(); ++i) {
        const auto *other = dynamic_cast<const ZORVault *>(root->getItemAt(i));
        if (other && other != vault)
            names << other->GetName();
    }
    return names;
}

// Whether what `reader` read from the ".bak" `bak` may stand for the
// vault's index; when not, it is rolled back and said why.
bool backupIsOwn(const ZORVault *vault, IndexReader &reader, const QString &bak)
{
    if (VaultIndexFiles::backupIsOwn(reader.storedName(), vault->GetName(), otherVaultNames(vault)))
        return true;
    reader.rollback();
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "Vault index backup" << ZORLogger::detail(bak) << "holds the listed vault"
        << ZORLogger::detail(reader.storedName()) << "- not read as" << ZORLogger::detail(vault->GetName());
    return false;
}

} // namespace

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
    if (!m_keepsListPlace) {
        ZORItem::serialize(stream);
        return;
    }
    // The record as ZORItem writes it, with the folder as the list named it.
    const auto stored = [](const QString &text) { return text.isNull() ? QString(QLatin1String("")) : text; };
    stream << GetClassName() << stored(GetParentPath()) << GetName() << stored(m_listPlace)
           << QString(QLatin1String("")) << stored(GetStickSerialNo()) << qint64(GetOriginalSize())
           << qint64(GetCurrentSize()) << GetCreatedDate() << GetModifiedDate();
}

void ZORVault::keepListPlace(const QString &sessionFolder)
{
    if (!m_keepsListPlace)
        m_listPlace = m_physicalName;
    m_keepsListPlace = true;
    m_physicalName = sessionFolder;
}

QString ZORVault::renameCutShortText()
{
    return tr("A rename of this vault was cut short, and which of its index files is the newer one cannot be told. "
              "Nothing older was opened in its place; its files stay on the drive as they are.");
}

QString ZORVault::renameCutShortOnComputerText()
{
    return tr("A rename of this vault was cut short, and which of its index files is the newer one cannot be told. "
              "Nothing older was opened in its place; its files stay on the computer as they are.");
}

QString ZORVault::notFoundOnDriveText()
{
    return tr("Its folder was not found on this drive. If it was moved or renamed, add it again with File > Locate "
              "Existing Vault(s).");
}

QString ZORVault::notFoundOnComputerText()
{
    return tr("Its folder was not found on this computer. If it was moved or renamed, add it again with File > "
              "Locate Existing Vault(s).");
}

QString ZORVault::indexNotFoundOnDriveText()
{
    return tr("Its index file was not found on this drive. If it was moved or renamed, add it again with File > "
              "Locate Existing Vault(s).");
}

bool ZORVault::liesOnItsDrive() const
{
    const ZORStick *stick = ZORStickManager::getInstance()->getStick(GetStickSerialNo());
    return stick && !stick->getVolumeName().isEmpty() &&
           FileUtils::liesUnder(GetFullPhysicalPath(), stick->getVolumeName());
}

ZORVault::ListPlace ZORVault::listPlace() const
{
    return {m_physicalName, m_keepsListPlace, m_listPlace};
}

void ZORVault::moveListPlace(const QString &folder)
{
    m_physicalName = folder;
    m_keepsListPlace = false;
    m_listPlace.clear();
}

void ZORVault::restoreListPlace(const ListPlace &previous)
{
    m_physicalName = previous.folder;
    m_keepsListPlace = previous.kept;
    m_listPlace = previous.listed;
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
    write(true);
}

bool ZORVault::FolderIdentity::operator==(const FolderIdentity &other) const
{
    return known == other.known && device == other.device && inode == other.inode && mount == other.mount &&
           mountUnique == other.mountUnique && born == other.born;
}

namespace
{
std::function<quint64(const QString &, quint64)> inodeSeam;
bool reusedMountSeam = false;
std::function<void(const QString &)> beforeIndexRename;

// Linux 6.8 and later: the mount's id for the system's life. Older headers
// lack the name; older kernels ignore the bit and answer STATX_MNT_ID.
#ifndef STATX_MNT_ID_UNIQUE
#define STATX_MNT_ID_UNIQUE 0x00004000U
#endif

// What a file held, as far as telling it from another goes: its size and
// SHA-256, or "-" when no regular file is there (never read through a link).
QByteArray contentOf(const QString &path)
{
    QFile file;
    if (!DriveFile::openRead(file, path))
        return QByteArrayLiteral("-");
    Sha256 digest;
    const qint64 size = file.size();
    if (!digest.addData(file) || digest.size() != size)
        return QByteArrayLiteral("?");
    return QByteArray::number(size) + ':' + digest.result().toHex();
}

// Whether the index file reads whole now, as a load would read it.
bool indexReadsNow(const QString &idx)
{
    try {
        ZORVault::checkIndexFile(idx);
        return true;
    } catch (const ZORException &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "Vault index" << ZORLogger::detail(idx)
            << "does not read now, its .bak kept:" << ZORLogger::detail(e.message());
        return false;
    }
}

bool provesContent(const QByteArray &seen)
{
    return !seen.isEmpty() && seen != "-" && seen != "?";
}

// What tells whether a file changed, without reading it: its size and its
// times of change, and where its file system keeps them for the file's life
// its inode number and birth time; "-" when nothing is there.
struct Stamp {
    QByteArray text = QByteArrayLiteral("-");
    // The file system keeps the inode number and the birth time: the same
    // stamp is the same file unchanged, on this mount or the disk put back.
    bool lasting = false;
    // The inode number and birth time alone (empty where not kept).
    QByteArray identity;
};

// Whether the files of `folder` keep their inode number and birth time for
// their life: there a file's stamp tells it without reading it.
bool stampsLast(const QString &folder)
{
    const QByteArray name = encodedPath(folder);
    struct statx st {
    };
    return FileUtils::keepsInodeNumbers(folder) &&
           ::statx(AT_FDCWD, name.constData(), 0, STATX_INO | STATX_BTIME, &st) == 0 && (st.stx_mask & STATX_BTIME);
}

// What m_indexSeen holds for an index known by its lasting stamp alone.
QByteArray byStampContent(const QByteArray &stamp)
{
    return '=' + stamp;
}

Stamp stampOf(const QString &path)
{
    Stamp stamp;
    const QByteArray name = encodedPath(path);
    struct statx st {
    };
    if (::statx(AT_FDCWD, name.constData(), AT_SYMLINK_NOFOLLOW,
                STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_CTIME | STATX_INO | STATX_BTIME, &st) != 0)
        return stamp;
    stamp.text = QByteArray::number(st.stx_mode) + ':' + QByteArray::number(quint64(st.stx_size)) + ':' +
                 QByteArray::number(qint64(st.stx_mtime.tv_sec)) + '.' + QByteArray::number(st.stx_mtime.tv_nsec) +
                 ':' + QByteArray::number(qint64(st.stx_ctime.tv_sec)) + '.' + QByteArray::number(st.stx_ctime.tv_nsec);
    // FAT, exFAT and FUSE make inode numbers up: there only the times and
    // the size say anything, and only for a moment.
    const int slash = name.lastIndexOf('/');
    if (!FileUtils::keepsInodeNumbers(QFile::decodeName(slash > 0 ? name.left(slash) : QByteArray("."))))
        return stamp;
    stamp.identity = QByteArray::number(quint64(st.stx_ino));
    if (st.stx_mask & STATX_BTIME) {
        stamp.identity +=
            ':' + QByteArray::number(qint64(st.stx_btime.tv_sec)) + '.' + QByteArray::number(st.stx_btime.tv_nsec);
        stamp.lasting = true;
    }
    stamp.text += '|' + stamp.identity;
    return stamp;
}

std::function<void(const char *)> saveStepSeam;

void saveStep(const char *step)
{
    if (saveStepSeam)
        saveStepSeam(step);
}

} // namespace

void ZORVault::setInodeSeam(std::function<quint64(const QString &folder, quint64 inode)> seam)
{
    inodeSeam = std::move(seam);
}

void ZORVault::setReusedMountSeam(bool reused)
{
    reusedMountSeam = reused;
}

void ZORVault::setSaveStepSeam(std::function<void(const char *step)> seam)
{
    saveStepSeam = std::move(seam);
}

void ZORVault::setBeforeIndexRename(std::function<void(const QString &fresh)> hook)
{
    beforeIndexRename = std::move(hook);
}

ZORVault::FolderIdentity ZORVault::identityOf(const QString &folder)
{
    FolderIdentity id;
    struct statx st {
    };
    const QByteArray path = QFile::encodeName(folder);
    // A folder of the computer may be a link the user made: followed.
    if (::statx(AT_FDCWD, path.constData(), 0,
                STATX_TYPE | STATX_INO | STATX_MNT_ID | STATX_MNT_ID_UNIQUE | STATX_BTIME, &st) != 0 ||
        !S_ISDIR(st.stx_mode))
        return id;
    id.known = true;
    id.device = makedev(st.stx_dev_major, st.stx_dev_minor);
    // Where the number is made up anew after the folder left the caches, the
    // mount, the device and a birth time decide: the same folder on the same
    // mount then always takes its save.
    if (FileUtils::keepsInodeNumbers(folder))
        id.inode = inodeSeam ? inodeSeam(folder, st.stx_ino) : st.stx_ino;
    // Another mount of the same device number (a drive pulled and another
    // put in) has another mount id, where the kernel never gives it again;
    // the id older kernels give is the lowest free one, which the next mount
    // takes. A file system that keeps birth times tells a folder made again
    // with a reused inode.
    if (st.stx_mask & (STATX_MNT_ID | STATX_MNT_ID_UNIQUE)) {
        id.mount = st.stx_mnt_id;
        id.mountUnique = (st.stx_mask & STATX_MNT_ID_UNIQUE) != 0;
    }
    if (reusedMountSeam) {
        id.device = 0;
        id.mount = 0;
        id.mountUnique = false;
    }
    if (st.stx_mask & STATX_BTIME)
        id.born = qint64(st.stx_btime.tv_sec) * 1000000000 + st.stx_btime.tv_nsec;
    return id;
}

bool ZORVault::folderIsItsOwn() const
{
    QByteArray indexNow;
    return judgeFolder(indexNow, nullptr);
}

QString ZORVault::whyFolderRefused() const
{
    if (!QFileInfo::exists(GetFullPhysicalPath()))
        return folderGoneText();
    if (!folderIsItsOwn())
        return otherFolderText();
    return QString();
}

QString ZORVault::withReason(const QString &text, const ZORVault *vault)
{
    const QString why = vault ? vault->whyFolderRefused() : QString();
    return why.isEmpty() ? text : text + QLatin1Char('\n') + why;
}

QString ZORVault::folderGoneText()
{
    return tr("The vault's folder cannot be found: its disk may have been removed.");
}

// The records of a vault's index archive, in the order a load reads them.
static void writeIndexRecords(RecordWriter &out, const ZORVault &vault, const QString &tag)
{
    ZORItemContainer::SizeTotalsScope sizes;
    out.text(tag);
    out.text(vault.GetName());
    out.text(vault.GetStickSerialNo());
    out.text(vault.GetPhysicalName());
    out.dateTime(vault.GetCreatedDate());
    out.dateTime(vault.GetModifiedDate());
    out.children(&vault);
    out.flush();
}

QByteArray ZORVault::archiveIdentity() const
{
    const QString tag = versionTag(m_vaultType);
    if (tag.isEmpty())
        return QByteArray();
    // Counts and digests what the cipher gives, and keeps none of it.
    class Sink : public QIODevice
    {
    protected:
        qint64 readData(char *, qint64) override { return -1; }
        qint64 writeData(const char *, qint64 length) override { return length; }
    } sink;
    sink.open(QIODevice::WriteOnly);
    QByteArray plain;
    const auto wipe = qScopeGuard([&plain] {
        plain.resize(plain.capacity());
        OPENSSL_cleanse(plain.data(), size_t(plain.size()));
    });
    try {
        Sha256 digest;
        ArchiveCipher::Writer cipher(sink, CipherKeys::archiveKey().constData());
        cipher.setDigest(&digest);
        RecordWriter out(plain, &cipher);
        writeIndexRecords(out, *this, tag);
        cipher.finish();
        return QByteArray::number(cipher.written()) + ':' + digest.result().toHex();
    } catch (const ZORException &) {
        return QByteArray();
    }
}

QString ZORVault::otherFolderText()
{
    return tr("The vault's folder is no longer the one it was read from (another disk may be in its place): "
              "nothing was written there.");
}

bool ZORVault::judgeFolder(QByteArray &indexNow, FolderIdentity *here, bool inOwnRewrite) const
{
    const FolderIdentity now = identityOf(GetFullPhysicalPath());
    if (here)
        *here = now;
    if (!m_folderIdentity.known)
        return true;
    const auto index = [&]() -> const QByteArray & {
        if (indexNow.isEmpty())
            indexNow = indexContentNow(inOwnRewrite);
        return indexNow;
    };
    if (now == m_folderIdentity) {
        // Without a lasting number or a birth time, a folder made again at
        // the path, or another disk mounted there, looks the same: what it
        // holds decides.
        return m_folderIdentity.lasting() || holdsContentSeen(index());
    }
    // Another mount: the vault's own disk put back, or another disk in its
    // place. What the folder keeps for its life must be the same, and its
    // index byte for byte the one the vault last read or wrote (where the
    // file system keeps lasting numbers, the same file unchanged).
    if (now.known && now.inode == m_folderIdentity.inode && now.born == m_folderIdentity.born) {
        if (provesContent(m_indexSeen) && index() == m_indexSeen)
            return true;
        // A save of its own cut once the index had gone to ".bak" (the disk
        // pulled before the new index took its name): the index it moved,
        // back at its name or still the ".bak" alone.
        if (m_indexSeen == "-" && provesContent(m_bakSeen) &&
            (index() == m_bakSeen ||
             (index() == "-" && contentOf(getVaultIdxFileName() + QStringLiteral(".bak")) == m_bakSeen)))
            return true;
    }
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "Vault folder" << ZORLogger::detail(GetFullPhysicalPath()) << "is not the one the vault was read from";
    return false;
}

QByteArray ZORVault::indexContentNow(bool inOwnRewrite) const
{
    const QString idx = getVaultIdxFileName();
    if (provesContent(m_indexSeen) && !m_indexStamp.isEmpty() && (m_indexStampLasting || inOwnRewrite)) {
        const Stamp now = stampOf(idx);
        if (now.text == m_indexStamp && (now.lasting || inOwnRewrite))
            return m_indexSeen;
    }
    return contentOf(idx);
}

void ZORVault::noteIndex(const QByteArray &content, bool reads, const QByteArray &stamp, bool lasting)
{
    // Known again only where the caller knows the archive of this content.
    m_archiveKnown = false;
    m_indexSeen = content;
    m_indexSeenReads = reads && provesContent(content);
    m_indexStamp = provesContent(content) ? stamp : QByteArray();
    m_indexStampLasting = lasting && !m_indexStamp.isEmpty();
}

void ZORVault::noteFolderContent()
{
    // What a save has noted already stands: it knows what it wrote.
    const QString idx = getVaultIdxFileName();
    if (m_indexSeen.isEmpty()) {
        const Stamp before = stampOf(idx);
        const bool byStamp = before.lasting && stampsLast(FileUtils::getFilePath(idx));
        const QByteArray content = byStamp ? byStampContent(before.text) : contentOf(idx);
        const Stamp after = byStamp ? before : stampOf(idx);
        noteIndex(content, !m_indexUnreadable, before.text == after.text ? after.text : QByteArray(), after.lasting);
    }
    // The ".bak" tells the folder only where the folder's own identity does
    // not (no lasting number, no birth time): elsewhere it is never read.
    if (m_bakSeen.isEmpty() && !m_folderIdentity.lasting())
        m_bakSeen = contentOf(idx + QStringLiteral(".bak"));
}

bool ZORVault::holdsContentSeen(const QByteArray &indexNow) const
{
    // Nothing noted yet: only inside a load, between its read and its rewrite.
    if (m_indexSeen.isEmpty())
        return true;
    if (provesContent(m_indexSeen) && indexNow == m_indexSeen)
        return true;
    // An index missing or changed since: as a load, its ".bak" stands in,
    // and only the one the vault saw.
    const QString bak = getVaultIdxFileName() + QStringLiteral(".bak");
    if (provesContent(m_bakSeen) && contentOf(bak) == m_bakSeen)
        return true;
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "Vault folder" << ZORLogger::detail(GetFullPhysicalPath())
        << "holds neither the index nor the .bak the vault last saw";
    return false;
}

void ZORVault::write(bool keepPrevious)
{
    const QString idx = getVaultIdxFileName();
    const ZORException failed(QStringLiteral("Can not save Vault to file ") + idx);
    // The load's own rewrite follows its read of the index at once.
    const bool ownRewrite = !keepPrevious;
    // What the index holds now, read at most once (not at all where its
    // stamp shows the file last read or written): the folder's identity and
    // the ".bak" rule below both go by it.
    QByteArray indexNow;
    FolderIdentity here;
    // A rename of the vault cut short (its folder's disk pulled before its
    // files were back under one name) may have left its index under the
    // other name: settled first, as an index written beside it would make two.
    if (!ownRewrite && VaultRenames::cutShort(idx) && !DriveFile::isPresent(idx)) {
        if (const ZORStick *drive = ZORStickManager::getInstance()->getStick(GetStickSerialNo()))
            VaultRenames::settle(drive->getPhysicalSystemPath(), idx);
        if (VaultRenames::cutShort(idx) && !DriveFile::isPresent(idx))
            throw ZORException(failed.message() + QLatin1Char('\n') +
                               (!QFileInfo(GetFullPhysicalPath()).isDir() ? folderGoneText()
                                : liesOnItsDrive()                        ? renameCutShortText()
                                                                          : renameCutShortOnComputerText()));
    }
    // Only into the folder the vault came from: another disk at that path
    // gets nothing, neither its index replaced nor its ".bak".
    if (!judgeFolder(indexNow, &here, ownRewrite))
        throw ZORException(failed.message() + QLatin1Char('\n') + whyFolderRefused());
    // The disk put back under another mount is the vault's from now on; a
    // new vault's folder is the one it is first written into.
    if (here.known)
        m_folderIdentity = here;
    saveStep("start");
    const QString tag = versionTag(m_vaultType);
    if (tag.isEmpty())
        throw failed;
    // A vault folder that is a link, or lies on another device, leads off
    // the drive: nothing is written there.
    if (!ZORStickManager::getInstance()->isRealDriveFolder(FileUtils::getFilePath(idx)))
        throw failed;
    // Where files keep lasting numbers and birth times, the index is known
    // by its stamp, and nothing written is hashed; elsewhere by its digest.
    const bool byStamp = stampsLast(FileUtils::getFilePath(idx));
    // Whether the index is still the file just judged, at the moment it
    // would be moved: the same size and times.
    const Stamp stampBefore = stampOf(idx);
    if (indexNow.isEmpty())
        indexNow = indexContentNow(ownRewrite);
    const auto unchangedSinceRead = [&] { return stampOf(idx).text == stampBefore.text; };
    // The index is byte for byte the one the vault last read whole or wrote.
    const bool indexKnownGood =
        !m_indexUnreadable && m_indexSeenReads && provesContent(indexNow) && indexNow == m_indexSeen;

    // The plain archive goes to the cipher a window at a time and never lies
    // in memory whole; the window is wiped, all of it, however this ends.
    QByteArray plain;
    const auto wipe = qScopeGuard([&plain] {
        plain.resize(plain.capacity());
        OPENSSL_cleanse(plain.data(), size_t(plain.size()));
    });
    const auto records = [&](RecordWriter &out) { writeIndexRecords(out, *this, tag); };
    // What was written, noted as it is written (the enciphered bytes' count
    // and digest, where the index is not known by its stamp).
    Sha256 digest;
    QByteArray written;
    const auto encipher = [&](ArchiveCipher::Writer &cipher) {
        digest.reset();
        cipher.setDigest(byStamp ? nullptr : &digest);
        RecordWriter out(plain, &cipher);
        records(out);
        cipher.finish();
        written = byStamp ? QByteArray() : QByteArray::number(cipher.written()) + ':' + digest.result().toHex();
    };
    // A save that would change nothing writes nothing: where the index is
    // the one the vault last read whole or wrote, the archive the tree makes
    // now is compared, as the cipher gives it, with the index's bytes (the
    // cipher gives the same bytes for the same text), and a file is made
    // only at the first byte that differs: the archive is made once, and
    // what it shares with the index is copied from it. A full disk then
    // keeps its ".bak", and a write-protected one says nothing. Not the
    // load's own rewrite: where the file system keeps no lasting numbers,
    // the index it has just read is noted there as written.
    const bool compareFirst = !ownRewrite && indexKnownGood && m_archiveKnown;
    // The payloads written since the last save reach the disk before an
    // index that names them; when they cannot, the index stays as it was.
    if (!compareFirst && !SyncBatch::syncAll())
        throw failed;
    // Whether the index reads at this moment, as a load would read it: one
    // known to read and unchanged since is never deciphered again.
    const auto readsNow = [&] {
        return !m_indexUnreadable && DriveFile::isRegularFile(idx) &&
               ((indexKnownGood && unchangedSinceRead()) || indexReadsNow(idx));
    };
    std::optional<bool> reads;
    const auto readsAtMove = [&] {
        if (!reads)
            reads = readsNow();
        return *reads;
    };
    // The new index file, made as the archive is; the first try of a save
    // that may change nothing makes it only where the archive differs.
    struct Same {
    };
    bool compared = false;
    const auto writeArchive = [&](const std::function<void(const QString &)> &beforeReplace) {
        const QByteArray key = CipherKeys::archiveKey();
        if (compareFirst && !compared) {
            compared = true;
            QFile current;
            if (DriveFile::openRead(current, idx)) {
                // Changed: the payloads first, and the bytes copied are the
                // index's only while it is still the file judged.
                const auto whenChanged = [&] {
                    if (!SyncBatch::syncAll())
                        throw failed;
                    return unchangedSinceRead();
                };
                switch (ArchiveCipher::writeFileIfChanged(idx, current, encipher, key.constData(), whenChanged,
                                                          beforeReplace)) {
                case ArchiveCipher::Same:
                    throw Same();
                case ArchiveCipher::Written:
                    return;
                case ArchiveCipher::NotCompared:
                    break;
                }
            }
            // The index did not read to its end, or changed meanwhile: the
            // archive is made again as it is written.
            if (!SyncBatch::syncAll())
                throw failed;
        }
        ArchiveCipher::writeFile(idx, encipher, key.constData(), beforeReplace);
    };

    // rename(2) replaces its target: the index, or failing that ".bak", holds
    // the last good archive at every moment. The index goes over the ".bak"
    // only while it reads; one that does not (the load read the ".bak", or
    // it was damaged since) is kept aside for the user or a later version,
    // and ".bak" stays. An archive the index already holds byte for byte
    // replaces nothing (the cipher gives the same bytes for the same text):
    // saving the vaults that a change of the vault list did not touch keeps
    // their ".bak". Written by the one drive writer: a write-protected or
    // full drive refuses the index as it refuses every drive file.
    // What is on disk after each step is noted as it happens, so that the
    // vault's own folder is known again whatever the save's outcome.
    const QString bak = idx + QStringLiteral(".bak");
    struct Unchanged {
    };
    bool moved = false;
    QByteArray freshIdentity;
    const auto writeIndex = [&] {
        writeArchive([&](const QString &fresh) {
            saveStep("written");
            if (beforeIndexRename)
                beforeIndexRename(fresh);
            freshIdentity = stampOf(fresh).identity;
            if (!QFileInfo::exists(idx))
                return;
            // Known by its stamp, the index is compared byte for byte only
            // when the sizes agree, as a change of the tree mostly moves it.
            const bool same = byStamp
                                  ? DriveFile::isRegularFile(idx) && QFileInfo(idx).size() == QFileInfo(fresh).size() &&
                                        FileUtils::sameContents(idx, fresh)
                                  : written == indexNow;
            if (!m_indexUnreadable && same && unchangedSinceRead())
                throw Unchanged();
            // A load's own rewrite replaces the index it has just read.
            if (m_indexUnreadable || (keepPrevious && !readsAtMove())) {
                const QString aside = VaultIndexFiles::moveAside(idx);
                if (aside.isEmpty())
                    throw failed;
                moved = true;
                m_movedAside = aside;
                noteIndex(QByteArrayLiteral("-"), false, QByteArray(), false);
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "Vault index" << ZORLogger::detail(idx) << "unreadable: kept as" << ZORLogger::detail(aside);
            } else if (keepPrevious) {
                const bool asRead = unchangedSinceRead();
                if (::rename(encodedPath(idx).constData(), encodedPath(bak).constData()) != 0)
                    throw failed;
                moved = true;
                noteIndex(QByteArrayLiteral("-"), false, QByteArray(), false);
                // Only where the folder is told by what it holds.
                m_bakSeen = asRead || byStamp ? indexNow : contentOf(bak);
            }
            saveStep("moved");
        });
        const Stamp now = stampOf(idx);
        // The stamp is the new index's only while the file there is the one
        // written (its inode number and birth time, where kept).
        const bool ours = now.identity == freshIdentity;
        if (byStamp)
            noteIndex(ours && now.lasting ? byStampContent(now.text) : QByteArrayLiteral("?"), ours, now.text,
                      now.lasting);
        else
            noteIndex(written, true, ours ? now.text : QByteArray(), now.lasting);
        if (!byStamp || (ours && now.lasting))
            m_archiveKnown = true;
        saveStep("renamed");
    };
    try {
        int error = 0;
        {
            DriveFile::WriteErrorScope errors;
            try {
                writeIndex();
            } catch (const ZORException &) {
                error = errors.error();
                if (error == 0)
                    throw;
            }
        }
        if (error != 0) {
            // A full disk: the ".bak" (the state before the last change; the
            // index holds the last one whole) makes room for the new index,
            // so that a delete can still free space. Only while the index is
            // there and reads at this moment: once the index has become the
            // ".bak" (a rename refused after it), or where the index does not
            // read (at the load or now), the ".bak" is the only good copy.
            bool roomFromBak = false;
            if (error == ENOSPC && keepPrevious && !moved && DriveFile::isRegularFile(bak)) {
                reads = readsNow();
                roomFromBak = *reads && ::unlink(encodedPath(bak).constData()) == 0;
            }
            if (!roomFromBak) {
                // The caller's scope learns why.
                DriveFile::WriteErrorScope::record(error);
                throw failed;
            }
            m_bakSeen = QByteArrayLiteral("-");
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Vault index" << ZORLogger::detail(idx) << "did not fit on the full disk: its .bak made room for it";
            writeIndex();
        }
    } catch (const Same &) {
        // The index holds the archive already: nothing was made.
        m_owesSave = false;
        noteFolderContent();
        return;
    } catch (const Unchanged &) {
        m_owesSave = false;
        noteIndex(indexNow, true, stampBefore.text, stampBefore.lasting);
        m_archiveKnown = true;
        noteFolderContent();
        return;
    } catch (const ZORException &) {
        // Nothing moved: the index as judged stands.
        if (!moved && indexNow != m_indexSeen)
            noteIndex(indexNow, reads.value_or(false), unchangedSinceRead() ? stampBefore.text : QByteArray(),
                      stampBefore.lasting);
        noteFolderContent();
        throw failed;
    }
    // Saved means on disk: the folder's entry of the new index too.
    if (!SyncBatch::syncFolder(FileUtils::getFilePath(idx)))
        throw failed;
    saveStep("synced");
    m_indexUnreadable = false;
    m_owesSave = false;
    noteFolderContent();
}

void ZORVault::load()
{
    const QString idx = getVaultIdxFileName();
    ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO) << "Vault file: " << ZORLogger::detail(idx);
    // Not found below its drive when the list was read: said so, and no
    // other naming of its index is taken for it.
    if (m_keepsListPlace && !DriveFile::isPresent(idx) && !DriveFile::isPresent(idx + QStringLiteral(".bak"))) {
        m_loaded = false;
        throw ZORException(notFoundOnDriveText());
    }
    m_loadedFromBackup = false;
    m_owesSave = false;
    // The folder read from now, before a byte of it is read; what it holds
    // is noted once read.
    m_folderIdentity = identityOf(GetFullPhysicalPath());
    noteIndex(QByteArray(), false, QByteArray(), false);
    m_bakSeen.clear();
    m_movedAside.clear();
    // Whether this load reads the index or stands its ".bak" in for it.
    m_indexUnreadable = false;

    QString source;
    // Opened without following a link or waiting on a FIFO; a vault folder
    // that leads off the drive makes the vault unreadable.
    const auto opens = [](const QString &path) {
        QFile file;
        QString refused;
        if (DriveFile::openRead(file, path, &refused))
            return true;
        if (DriveFile::isPresent(path))
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "vault index not read:" << ZORLogger::detail(refused);
        return false;
    };
    const QString systemFolder = FileUtils::getFilePath(idx);
    if (DriveFile::isPresent(systemFolder) && !ZORStickManager::getInstance()->isRealDriveFolder(systemFolder)) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "vault folder is not a real folder of the drive:" << ZORLogger::detail(systemFolder);
        throw cannotLoad(idx);
    }
    if (opens(idx)) {
        source = idx;
    } else if (DriveFile::isPresent(idx)) {
        // There but not readable (on a flash drive an I/O error may pass):
        // nothing stands in for it and nothing is written.
        throw cannotLoad(idx);
    }

    const QString bak = idx + QStringLiteral(".bak");
    // The items of an index take about two and a half times its bytes in
    // memory: other processors fault those pages in while it is read.
    const HeapWarmup warmup(QFileInfo(source.isEmpty() ? bak : source).size() * 5 / 2);
    IndexReader reader(this);
    QString tag;
    try {
        std::optional<ZORException> failure;
        if (source.isEmpty()) {
            failure = cannotLoad(idx);
        } else {
            try {
                // What the index holds is noted as it is read: the rewrite
                // below and every later save know it without reading it again.
                const bool byStamp = stampsLast(systemFolder);
                Sha256 digest;
                const Stamp before = stampOf(source);
                tag = reader.read(source, byStamp ? nullptr : &digest);
                const Stamp after = stampOf(source);
                if (before.text == after.text && (!byStamp || after.lasting)) {
                    noteIndex(byStamp ? byStampContent(after.text)
                                      : QByteArray::number(digest.size()) + ':' + digest.result().toHex(),
                              true, after.text, after.lasting);
                    m_archiveKnown = true;
                }
            } catch (const ZORException &e) {
                reader.rollback();
                failure = e;
            }
        }
        if (failure) {
            // A read that failed keeps every file as it is.
            if (!source.isEmpty() && reader.ioFailed())
                throw *failure;
            // A rename cut short may have left the newer index under the
            // other name: no older copy is read in its place.
            if (source.isEmpty() && VaultRenames::cutShort(idx)) {
                if (liesOnItsDrive())
                    throw ZORException(renameCutShortText());
                // Kept on the computer: a folder not there now (its disk
                // taken out) is said so; the start that finds it settles it.
                throw ZORException(QFileInfo(GetFullPhysicalPath()).isDir() ? renameCutShortOnComputerText()
                                                                            : folderGoneText());
            }
            // A missing index is missing, as a damaged one is: the vault's
            // own backup stands in for it.
            bool read = false;
            if (QFileInfo::exists(bak)) {
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "Vault index" << ZORLogger::detail(idx) << (source.isEmpty() ? "missing" : "unreadable:")
                    << ZORLogger::detail(failure->message()) << "- reading" << ZORLogger::detail(bak);
                try {
                    tag = reader.read(bak);
                    // Another vault's index copied under the name is left as it is.
                    read = backupIsOwn(this, reader, bak);
                    m_indexUnreadable = read;
                    m_loadedFromBackup = read;
                } catch (const ZORException &e) {
                    reader.rollback();
                    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                        << "Vault index backup" << ZORLogger::detail(bak)
                        << "unreadable:" << ZORLogger::detail(e.message());
                }
            }
            // An index of an older naming only when there is none of the
            // current one at all, and only when it shows itself as this
            // vault's.
            if (!read && source.isEmpty())
                read = readOwnOlderIndex(this, reader, tag);
            // Nothing of it where the list places it on its drive: told in
            // the words that say what to do, at whatever path the drive is.
            if (!read && source.isEmpty() && !DriveFile::isPresent(bak) && liesOnItsDrive())
                throw ZORException(QFileInfo(GetFullPhysicalPath()).isDir() ? indexNotFoundOnDriveText()
                                                                            : notFoundOnDriveText());
            // The same for a vault kept on the computer, its drive there.
            const ZORStick *drive = ZORStickManager::getInstance()->getStick(GetStickSerialNo());
            if (!read && source.isEmpty() && !QFileInfo::exists(GetFullPhysicalPath()) && drive &&
                !drive->getVolumeName().isEmpty())
                throw ZORException(notFoundOnComputerText());
            if (!read)
                throw *failure;
        }
        if (reader.storedName() != GetName())
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Vault index" << ZORLogger::detail(idx)
                << "holds another vault name; the vault keeps its own and its file";
        // Written anew under the current tag, but nothing changed: ".bak"
        // keeps the version before the last real change, which a damage the
        // format cannot see would otherwise push out at a mere login. Reading
        // never needs writing: a disk that refuses it (write-protected, full,
        // an I/O error) leaves the vault read as it is, so that the user can
        // still take files out and delete to make room; one read from its
        // ".bak" owes the disk a whole save.
        DriveFile::WriteErrorScope errors;
        try {
            write(false);
        } catch (const ZORException &e) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Vault index" << ZORLogger::detail(idx)
                << "read, not written anew:" << ZORLogger::detail(e.message())
                << (errors.error() ? std::strerror(errors.error()) : "");
            m_owesSave = m_loadedFromBackup;
        }
        noteFolderContent();
        m_loaded = true;
    } catch (...) {
        // Nothing half read stays, and an unloaded vault is never saved over
        // its index.
        reader.rollback();
        m_loaded = false;
        m_loadedFromBackup = false;
        throw;
    }

    const QString syncList = syncListPath();
    readSyncList(syncList);
    for (const QString &peer : qAsConst(m_syncPeers))
        ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO) << "synclist" << ZORLogger::detail(peer);
}

void ZORVault::reread()
{
    unload();
    const QString idx = getVaultIdxFileName();
    IndexReader reader(this);
    try {
        const QString bak = idx + QStringLiteral(".bak");
        const bool fromBackup = !QFileInfo::exists(idx);
        reader.read(fromBackup ? bak : idx);
        if (fromBackup && !backupIsOwn(this, reader, bak))
            throw cannotLoad(idx);
    } catch (...) {
        reader.rollback();
        throw;
    }
    m_loaded = true;
}

bool ZORVault::isLastSeenIndex(const QString &path) const
{
    if (!provesContent(m_indexSeen))
        return false;
    if (m_indexSeen.startsWith('=')) {
        const Stamp now = stampOf(path);
        return now.lasting && byStampContent(now.text) == m_indexSeen;
    }
    return contentOf(path) == m_indexSeen;
}

bool ZORVault::driveIndexStandsFor() const
{
    const QString idx = getVaultIdxFileName();
    if (!DriveFile::isRegularFile(idx))
        return false;
    QStringList names;
    try {
        names = payloadsOfIndexFile(idx);
    } catch (const ZORException &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "Vault index" << ZORLogger::detail(idx) << "does not read:" << ZORLogger::detail(e.message());
        return false;
    }
    // One listing of the folder for all the names.
    const QString folder = GetFullPhysicalPath();
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const QSet<QString> present(files.cbegin(), files.cend());
    for (const QString &name : qAsConst(names)) {
        const QString payload = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
        if (!present.contains(payload)) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Vault index" << ZORLogger::detail(idx)
                << "names a payload that is gone:" << ZORLogger::detail(payload);
            return false;
        }
    }
    return true;
}

bool ZORVault::backupUnderOwnName()
{
    const QString idx = getVaultIdxFileName();
    const QString bak = idx + QStringLiteral(".bak");
    if (!DriveFile::isPresent(bak))
        return true;
    QFile in;
    QString refused;
    DriveSaveFile out(bak);
    // Never through a link below the drive's mount point.
    const QString mount = ZORStickManager::getInstance()->mountOf(idx);
    if (!mount.isEmpty())
        out.setRoot(mount);
    bool copied = DriveFile::openRead(in, idx, &refused) && out.open(QIODevice::WriteOnly);
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    // What the ".bak" holds now, noted as it is copied.
    Sha256 digest;
    qint64 size = 0;
    while (copied) {
        const qint64 read = in.read(piece.data(), piece.size());
        if (read <= 0) {
            copied = read == 0;
            break;
        }
        digest.addData(piece.constData(), read);
        size += read;
        copied = out.write(piece.constData(), read) == read;
    }
    if (copied && FileUtils::commitSaveFile(out)) {
        m_bakSeen = QByteArray::number(size) + ':' + digest.result().toHex();
        return true;
    }
    out.cancelWriting();
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "Vault index backup" << ZORLogger::detail(bak)
        << "still holds an earlier name:" << ZORLogger::detail(refused) << out.errorString();
    return false;
}

QString ZORVault::readArchive(const QByteArray &plain, bool plainArchive)
{
    IndexReader reader(this);
    QString tag;
    try {
        reader.readArchive(plain, plainArchive, tag);
    } catch (...) {
        reader.rollback();
        throw;
    }
    return tag;
}

QString ZORVault::checkIndexFile(const QString &path, QString *writtenIn)
{
    ZORVault probe(nullptr, QStringLiteral("probe"), QFileInfo(path).path(), QString());
    IndexReader reader(&probe);
    try {
        reader.read(path);
    } catch (...) {
        reader.rollback();
        throw;
    }
    reader.rollback();
    if (writtenIn)
        *writtenIn = reader.storedFolder();
    return reader.storedName();
}

QStringList ZORVault::payloadsOfIndexFile(const QString &path, QString *storedName, QStringList *itemPaths)
{
    ZORVault probe(nullptr, QStringLiteral("probe"), QFileInfo(path).path(), QString());
    IndexReader reader(&probe);
    QStringList names;
    try {
        reader.read(path);
        if (itemPaths)
            itemPaths->clear();
        listPayloadItems(&probe, names, itemPaths);
        if (storedName)
            *storedName = reader.storedName();
    } catch (...) {
        reader.rollback();
        throw;
    }
    reader.rollback();
    return names;
}

void ZORVault::listPayloadNames(const ZORItemContainer *container, QStringList &names)
{
    listPayloadItems(container, names, nullptr);
}

void ZORVault::listPayloadItems(const ZORItemContainer *container, QStringList &names, QStringList *paths,
                                const QString &prefix)
{
    for (int i = 0; i < container->getItemCount(); ++i) {
        const ZORItem *item = container->getItemAt(i);
        // The item's path only where it is asked for: a load's sweep walks every item.
        const QString path = !paths             ? QString()
                             : prefix.isEmpty() ? item->GetDisplayName()
                                                : prefix + QLatin1Char('/') + item->GetDisplayName();
        if (const auto *inner = dynamic_cast<const ZORItemContainer *>(item)) {
            listPayloadItems(inner, names, paths, path);
        } else if (dynamic_cast<const ZORFile *>(item)) {
            names.append(item->GetPhysicalName());
            if (paths)
                paths->append(path);
        }
    }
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
    ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO) << ZORLogger::detail(path);
    saveSyncList(path);
    return false;
}

bool ZORVault::delSyncPeer(const QString &peer)
{
    const int index = m_syncPeers.indexOf(peer);
    if (index < 0)
        return true;
    m_syncPeers.removeAt(index);
    ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO) << "remove" << ZORLogger::detail(peer);
    const QString path = syncListPath();
    ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO) << ZORLogger::detail(path);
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
