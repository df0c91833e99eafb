#include "ZORFile.h"
#include "PayloadOwners.h"
#include "PayloadRecord.h"

#include "ZORItemContainer.h"
#include "ZORItemNameValidator.h"
#include "ZORVault.h"
#include "crypto/FileCipher.h"
#include "crypto/ZLibInterface.h"
#include "crypto/ZORCryptoThread.h"
#include "platform/DriveFile.h"
#include "platform/EventWait.h"
#include "platform/FileUtils.h"
#include "platform/ZORException.h"
#include "platform/ZORLogger.h"
#include "platform/ZORStickManager.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUuid>

#include <openssl/crypto.h>

#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

const int KeyLength = 64;
const int CompressionLevel = 6;

enum Direction { Encrypting, Decrypting };

// A copy of the drive key for one operation, cleared when released.
class DriveKey
{
public:
    explicit DriveKey(const QString &serial) : m_key(ZORStickManager::getInstance()->getKey(serial)) {}
    ~DriveKey()
    {
        if (m_key) {
            OPENSSL_cleanse(m_key, std::strlen(m_key));
            delete[] m_key;
        }
    }
    DriveKey(const DriveKey &) = delete;
    DriveKey &operator=(const DriveKey &) = delete;

    // Throws unless a key of the right length is loaded.
    void check(Direction direction) const
    {
        if (!m_key)
            throw ZORException(direction == Encrypting ? QStringLiteral("No key to encrypt file.")
                                                       : QStringLiteral("No key to decrypt file."));
        if (std::strlen(m_key) != size_t(KeyLength))
            throw ZORException(direction == Encrypting ? QStringLiteral("Invalid key length to encrypt file.")
                                                       : QStringLiteral("Invalid key length to decrypt file."));
    }
    const char *text() const { return m_key; }

private:
    char *m_key;
};

// Removes a temporary file unless it was renamed into place.
class TemporaryName
{
public:
    explicit TemporaryName(const QString &beside)
        : m_path(QFileInfo(beside).absolutePath() + QStringLiteral("/.") + QUuid::createUuid().toString() +
                 QStringLiteral(".tmp"))
    {
    }
    ~TemporaryName()
    {
        if (!m_kept)
            QFile::remove(m_path);
    }
    TemporaryName(const TemporaryName &) = delete;
    TemporaryName &operator=(const TemporaryName &) = delete;

    QString path() const { return m_path; }
    void keep() { m_kept = true; }

private:
    QString m_path;
    bool m_kept = false;
};

void checkKind(ZOREncryptionTypes kind)
{
    if (kind < ZOREncryptionNone || kind > ZOREncryptionZOR512)
        throw ZORException(QStringLiteral("Invalid vault type detected"));
}

ZORException cannotWrite(const QString &path)
{
    return ZORException(QStringLiteral("cannot write file ") + path);
}

ZORException locked(const QString &path)
{
    return ZORException(
        QStringLiteral("File [%1] is locked.\nPlease close the application which is locking that file and then "
                       "try again.")
            .arg(path));
}

void writeEmpty(const QString &path)
{
    // A new file renamed over the name: a link there is replaced, never
    // written through.
    DriveSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !FileUtils::commitSaveFile(file))
        throw cannotWrite(path);
}

} // namespace

ZORFile::ZORFile(ZORItem *parent) : ZORItem(QStringLiteral("file"))
{
    if (!parent)
        throw ZORException(QStringLiteral("File without a container."));
    m_parent = parent;
}

ZORFile::ZORFile(ZORItem *parent, const Record &record) : ZORItem(record)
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
    m_physicalName = PayloadRecord::newPayloadName(parent->GetFullPhysicalPath());
    // One status of the source for both dates.
    const QFileInfo source(sourcePath);
    m_created = FileUtils::created(source);
    m_modified = source.lastModified();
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
    // Another index of the folder may name the same payload (a move between
    // two vaults of one folder cut short): it stays for that item.
    PayloadOwners::Scope owners;
    if (owners.owners().isNamed(path))
        return;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = path.left(slash);
    const QByteArray name = QFile::encodeName(path.mid(slash + 1));
    const int dir = DriveFile::openFolder(ZORStickManager::getInstance()->mountOf(folder), folder);
    if (dir < 0) {
        // No real folder of the drive: the name alone goes, nothing is
        // written; unlink(2) takes no folder and follows no link.
        ::unlink(QFile::encodeName(path).constData());
        return;
    }
    struct stat folderStatus;
    struct stat status;
    // Only a file that is nothing but this payload is overwritten: a link, a
    // file with another name (a hard link to a file of the computer) or one
    // of another device keeps its bytes, and only the name goes. A device or
    // FIFO in its place is not even opened; what is opened is looked at again.
    const bool plain = ::fstatat(dir, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
                       status.st_nlink == 1;
    const int fd = plain ? ::openat(dir, name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1;
    if (fd >= 0) {
        if (::fstat(fd, &status) == 0 && ::fstat(dir, &folderStatus) == 0 && S_ISREG(status.st_mode) &&
            status.st_nlink == 1 && status.st_dev == folderStatus.st_dev) {
            const qint64 size = status.st_size;
            const qint64 offset = size > 1024 ? qint64(randomBelow(quint64(size - 1024))) : 0;
            const QByteArray zeros(1024, '\0');
            if (::pwrite(fd, zeros.constData(), size_t(zeros.size()), off_t(offset)) < 0)
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "Payload" << ZORLogger::detail(path) << "not overwritten before its removal";
        }
        ::close(fd);
    }
    // Never a folder: unlinkat refuses one.
    ::unlinkat(dir, name.constData(), 0);
    ::close(dir);
}

QString ZORFile::renewPayloadName()
{
    const QString old = m_physicalName;
    m_renewal = std::make_unique<Renewal>();
    m_renewal->oldName = old;
    m_renewal->originalSize = m_originalSize;
    m_renewal->currentSize = m_currentSize;
    for (ZORItem *item = this; item; item = item->GetParent())
        m_renewal->dates.append({item, {item->GetCreatedDate(), item->GetModifiedDate()}});
    m_physicalName = PayloadRecord::newPayloadName(m_parent ? m_parent->GetFullPhysicalPath() : QString());
    return old;
}

void ZORFile::restorePayloadName(const QString &name)
{
    m_physicalName = name;
    const std::unique_ptr<Renewal> renewal = std::move(m_renewal);
    if (!renewal || renewal->oldName != name)
        return;
    m_originalSize = renewal->originalSize;
    m_currentSize = renewal->currentSize;
    // Only along the folders that still hold it, bottom up: each date set
    // here reaches the folders above, which then take their own.
    int at = 0;
    for (ZORItem *item = this; item && at < renewal->dates.size() && renewal->dates.at(at).first == item;
         item = item->GetParent(), ++at) {
        item->SetCreatedDate(renewal->dates.at(at).second.first);
        item->SetModifiedDate(renewal->dates.at(at).second.second);
    }
}

QString ZORFile::encryptRenewed(const QString &sourcePath, ZOREncryptionTypes kind)
{
    const QString old = renewPayloadName();
    try {
        encrypt(sourcePath, kind);
    } catch (...) {
        undoRenew(old);
        throw;
    }
    return old;
}

void ZORFile::undoRenew(const QString &oldName)
{
    const QString written = GetFullPhysicalPath();
    restorePayloadName(oldName);
    if (written != GetFullPhysicalPath() && DriveFile::isRegularFile(written))
        FileUtils::remove(written, false);
}

void ZORFile::encrypt(const QString &sourcePath)
{
    encrypt(sourcePath, ZOREncryptionAES128);
}

void ZORFile::encrypt(const QString &sourcePath, ZOREncryptionTypes kind)
{
    if (!QFile::exists(sourcePath))
        throw ZORException(QCoreApplication::translate(
                               "ZORFile", "The file %1 cannot be copied because it contains illegal characters")
                               .arg(sourcePath));
    const DriveKey key(GetStickSerialNo());
    key.check(Encrypting);
    checkKind(kind);

    // Every writer below replaces the payload only once the new one is whole,
    // so a failure leaves the old payload and the item as they were.
    const QString payload = GetFullPhysicalPath();
    if (FileUtils::size(sourcePath) < 1) {
        writeEmpty(payload);
        return;
    }
    switch (kind) {
    case ZOREncryptionAES128:
        FileCipher::encryptFile128(sourcePath, payload, key.text());
        break;
    case ZOREncryptionAES256:
        FileCipher::encryptFile256(sourcePath, payload, key.text());
        break;
    case ZOREncryptionZOR512: {
        const int code = ZLibInterface::fileCompress512(sourcePath, payload, CompressionLevel, key.text());
        if (code < 0)
            throw ZORException(ZLibInterface::zerr(code));
        break;
    }
    case ZOREncryptionNone:
        if (!FileUtils::copy(sourcePath, payload))
            throw cannotWrite(payload);
        break;
    }

    SetOriginalSize(quint64(FileUtils::size(sourcePath)));
    SetCurrentSize(quint64(FileUtils::size(payload)));
    m_created = FileUtils::created(sourcePath);
    SetModifiedDate(FileUtils::modified(sourcePath));
}

void ZORFile::encrypt(const QString &sourcePath, ZORCryptoThread *worker)
{
    prepareEncrypt(sourcePath, worker);
    runWorker(worker);
    // A cancel that came after the job completed left the payload whole: the
    // status alone tells whether it was written.
    if (worker->status == ZORCryptoThread::Done)
        encrypted(sourcePath);
}

void ZORFile::prepareEncrypt(const QString &sourcePath, ZORCryptoThread *worker)
{
    if (!QFile::exists(sourcePath))
        throw ZORException(QCoreApplication::translate("ZORFile", "File %1 does not exist").arg(sourcePath));
    const DriveKey key(GetStickSerialNo());
    key.check(Encrypting);
    if (!worker)
        throw ZORException(QStringLiteral("Invalid Crypto Worker."));

    worker->setKey(key.text());
    worker->sourcePath = sourcePath;
    worker->destinationPath = GetFullPhysicalPath();
    worker->tempPath = FileUtils::getTempPath();
    worker->mode = 0;
    worker->cipherKind = vaultKind();
}

void ZORFile::encrypted(const QString &sourcePath)
{
    // One status of the source for its size and dates: many small files
    // come this way one after the other.
    const QFileInfo source(sourcePath);
    SetOriginalSize(quint64(source.size()));
    SetCurrentSize(quint64(FileUtils::size(GetFullPhysicalPath())));
    m_created = FileUtils::created(source);
    m_modified = source.lastModified();
}

void ZORFile::decrypt(const QString &targetPath, ZOREncryptionTypes kind) const
{
    const QString payload = existingPayload();
    const DriveKey key(GetStickSerialNo());
    key.check(Decrypting);
    checkKind(kind);
    // A folder is never removed to make room for a file.
    if (QFileInfo(targetPath).isDir())
        throw locked(targetPath);

    // Deciphered beside the target, which is replaced only by a whole file.
    TemporaryName temp(targetPath);
    try {
        decryptInto(temp.path(), payload, kind, key.text());
    } catch (const ZORException &e) {
        // The user knows the target, not the name it is written under.
        throw ZORException(QString(e.message()).replace(temp.path(), targetPath));
    }
    if (!FileUtils::rename(temp.path(), targetPath))
        throw locked(targetPath);
    temp.keep();
}

void ZORFile::decryptInto(const QString &temp, const QString &payload, ZOREncryptionTypes kind, const char *key) const
{
    if (FileUtils::size(payload) < 1) {
        writeEmpty(temp);
    } else {
        switch (kind) {
        case ZOREncryptionAES128:
        case ZOREncryptionAES256: {
            const bool done = kind == ZOREncryptionAES128 ? FileCipher::decryptFile128(payload, temp, key)
                                                          : FileCipher::decryptFile256(payload, temp, key);
            if (!done)
                throw ZORException(
                    QCoreApplication::translate("ZORFile", "The file %1 could not be decrypted.").arg(GetName()));
            break;
        }
        case ZOREncryptionZOR512: {
            const int code = ZLibInterface::fileDecompress512(payload, temp, key);
            if (code < 0)
                throw ZORException(ZLibInterface::zerr(code));
            break;
        }
        case ZOREncryptionNone:
            if (!FileUtils::copy(payload, temp))
                throw cannotWrite(temp);
            break;
        }
    }
}

void ZORFile::decrypt(const QString &targetPath, ZORCryptoThread *worker) const
{
    const QString payload = existingPayload();
    const DriveKey key(GetStickSerialNo());
    key.check(Decrypting);
    if (!worker)
        throw ZORException(QStringLiteral("Invalid Crypto Worker."));

    worker->setKey(key.text());
    worker->sourcePath = payload;
    worker->tempPath = FileUtils::getTempPath();
    worker->destinationPath = targetPath;
    worker->mode = 1;
    worker->cipherKind = vaultKind();
    runWorker(worker);
}

void ZORFile::import(const QString &sourcePath)
{
    const QString payload = GetFullPhysicalPath();
    if (!FileUtils::copy(sourcePath, payload))
        throw ZORException(
            QStringLiteral("Unable to copy this file to [%1]. Please try another location or file name.").arg(payload));
    SetOriginalSize(quint64(FileUtils::size(sourcePath)));
    SetCurrentSize(quint64(FileUtils::size(payload)));
    m_modified = FileUtils::modified(sourcePath);
}

QString ZORFile::existingPayload() const
{
    const QString payload = GetFullPhysicalPath();
    // A link, FIFO or device in the payload's place is never read.
    if (m_physicalName.isEmpty() || !DriveFile::isRegularFile(payload))
        throw ZORException(QStringLiteral("Encrypted file doesn't exist."));
    return payload;
}

void ZORFile::runWorker(ZORCryptoThread *worker)
{
    // On the worker's kept thread: a command of many files starts no thread
    // per file. The loop wakes on the job's end instead of spinning, and runs
    // even when the job has ended already: its end comes after the job's
    // other signals, so a failure has been reported when this returns.
    QEventLoop loop;
    bool ended = false;
    QObject::connect(
        worker, &ZORCryptoThread::jobFinished, &loop,
        [&loop, &ended] {
            ended = true;
            loop.quit();
        },
        Qt::QueuedConnection);
    worker->startJob();
    const bool seen = EventWait::until(loop, [&ended] { return ended; });
    worker->waitJob();
    // Once the application quits no loop delivers them: the failures are
    // reported before this returns all the same.
    if (!seen)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

int ZORFile::vaultKind() const
{
    for (const ZORItem *item = this; item; item = item->GetParent()) {
        if (auto *vault = dynamic_cast<const ZORVault *>(item))
            return vault->GetVaultType();
    }
    return -1;
}
