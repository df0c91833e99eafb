#include "PwdOwedStore.h"

#include "DriveFile.h"
#include "FileCipher.h"
#include "FileUtils.h"
#include "KeyFactory.h"
#include "NoteLeftovers.h"
#include "PwdDatabase.h"
#include "PwdLegacyFile.h"
#include "SyncBatch.h"
#include "WipedBytes.h"
#include "ZORException.h"
#include "ZORLogger.h"
#include "ZORStick.h"
#include "ZORStickManager.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>

#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The most a store may be: its reader takes no more.
constexpr qint64 MaxStoreBytes = 256 * 1024 * 1024;
const QByteArray Absent = QByteArrayLiteral("absent");
const QByteArray NotAFile = QByteArrayLiteral("not a regular file");
const QByteArray Unreadable = QByteArrayLiteral("unreadable");
// The kept store's file: a mark, then its fields in a data stream.
const QByteArray KeptMark = QByteArrayLiteral("TWPWDKEPT1");
// The same followed by the keyed check (`tag`).
const QByteArray SignedKeptMark = QByteArrayLiteral("TWPWDKEPT2");
constexpr int KeptStreamVersion = QDataStream::Qt_5_15;

QByteArray digestOf(const QByteArray &bytes)
{
    return QByteArrayLiteral("sha256:") + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

std::function<int(const QString &)> &readSeam()
{
    static std::function<int(const QString &)> seam;
    return seam;
}

// Reads what QDataStream (Qt 5.15, big-endian) wrote, trusting no length or
// count: each is checked against the bytes left before anything is made of
// it, so that a file of another key or a damaged one fails here instead of
// asking for gigabytes.
class BoundedReader
{
public:
    explicit BoundedReader(const QByteArray &bytes, int from = 0) : m_bytes(bytes), m_at(from) {}

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at == m_bytes.size(); }

    quint32 u32()
    {
        if (!m_ok || left() < 4)
            return fail();
        const auto *p = reinterpret_cast<const uchar *>(m_bytes.constData() + m_at);
        m_at += 4;
        return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
    }
    qint32 i32() { return qint32(u32()); }

    QByteArray bytes()
    {
        const quint32 length = u32();
        if (!m_ok || length == 0xffffffffu)
            return QByteArray();
        if (qint64(length) > left())
            return fail(), QByteArray();
        const QByteArray read = m_bytes.mid(m_at, int(length));
        m_at += int(length);
        return read;
    }

    QString text()
    {
        const quint32 length = u32();
        if (!m_ok || length == 0xffffffffu)
            return QString();
        if ((length & 1u) != 0 || qint64(length) > left())
            return fail(), QString();
        QString read(int(length / 2), Qt::Uninitialized);
        const auto *p = reinterpret_cast<const uchar *>(m_bytes.constData() + m_at);
        for (int i = 0; i < read.size(); ++i)
            read[i] = QChar(ushort((p[2 * i] << 8) | p[2 * i + 1]));
        m_at += int(length);
        return read;
    }

    QStringList texts()
    {
        const quint32 count = u32();
        // Each text takes at least its length field.
        if (!m_ok || qint64(count) > left() / 4)
            return fail(), QStringList();
        QStringList read;
        read.reserve(int(count));
        for (quint32 i = 0; i < count && m_ok; ++i)
            read << text();
        return m_ok ? read : QStringList();
    }

private:
    qint64 left() const { return qint64(m_bytes.size()) - m_at; }
    quint32 fail()
    {
        m_ok = false;
        return 0;
    }

    const QByteArray &m_bytes;
    int m_at = 0;
    bool m_ok = true;
};

// The change texts deciphered under key; false when they do not read.
bool openChanges(const QByteArray &sealed, const char *key, int expected, QStringList *texts)
{
    texts->clear();
    if (sealed.isEmpty() || !key || expected < 0)
        return false;
    try {
        QByteArray plain = FileCipher::decryptBytes512(sealed, key);
        WipedBytes wipe(plain);
        BoundedReader in(plain);
        const QStringList read = in.texts();
        if (!in.ok() || !in.atEnd() || read.size() != expected)
            return false;
        *texts = read;
        return true;
    } catch (const ZORException &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "names of kept password changes do not read:" << e.message();
    } catch (const std::exception &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "names of kept password changes do not read:" << e.what();
    }
    texts->clear();
    return false;
}

// Whether `enciphered` opens under `key` and reads whole as a password store.
bool opensAsStore(const QByteArray &enciphered, const char *key)
{
    if (enciphered.isEmpty() || !key)
        return false;
    try {
        QByteArray plain = FileCipher::decryptBytes512(enciphered, key);
        WipedBytes wipe(plain);
        PwdDatabase database;
        QString error;
        const bool read = PwdLegacyFile::isLegacy(plain) ? PwdLegacyFile::read(plain, database)
                                                         : database.readFromBytes(plain, error);
        database.closeDatabase();
        if (!read)
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "password database does not read under the drive key:" << error;
        return read;
    } catch (const ZORException &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "password database does not read:" << e.message();
    } catch (const std::exception &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "password database does not read:" << e.what();
    }
    return false;
}

// Why `enciphered` may not go into the system folder `folder` of the drive
// `serial`, as far as the key goes; 0 when it may. The drive's key is the
// one its key file, as it lies there now, opens to under the password the
// drive was logged in with: a key file put in its place since (another
// drive's backup restored, the drive set up again) opens to another key,
// or not at all. Without a login nothing tells the key: nothing is written.
int keyRefusal(const QString &folder, const QString &serial, const QByteArray &enciphered)
{
    const ZORStick *stick = ZORStickManager::getInstance()->getStick(serial);
    const QString password = stick && stick->isActive() ? stick->getKeyPassword() : QString();
    if (password.isEmpty())
        return PwdOwedStore::KeyNotHeld;
    char *key = nullptr;
    try {
        key = KeyFactory::loadKey(password, folder + QLatin1Char('/') + serial + QStringLiteral(".zok"));
    } catch (const ZORException &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "the drive's key file does not open with the password of the login:" << e.message();
    }
    const bool opens = opensAsStore(enciphered, key);
    KeyFactory::releaseKey(key);
    return opens ? 0 : PwdOwedStore::OtherKey;
}
} // namespace

void PwdOwedStore::clear()
{
    *this = PwdOwedStore();
}

bool PwdOwedStore::write()
{
    if (isEmpty())
        return true;
    if (writeStore(path, serial, enciphered, &seen, &error))
        return true;
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "password database kept across the lock not saved:" << path << error;
    return false;
}

QStringList PwdOwedStore::changes(const char *key) const
{
    QStringList texts;
    openChanges(sealedChanges, key, changeCount, &texts);
    return texts;
}

void PwdOwedStore::sign(const char *key)
{
    tag = key ? tagUnder(key) : QByteArray();
}

QByteArray PwdOwedStore::tagUnder(const char *key) const
{
    // What stays while the store is kept: neither the path (the drive may be
    // mounted elsewhere) nor the last reason.
    QByteArray text;
    {
        QDataStream out(&text, QIODevice::WriteOnly);
        out.setVersion(KeptStreamVersion);
        out << serial << seen << qint32(changeCount) << sealedChanges << enciphered;
    }
    QByteArray keyBytes(key);
    const QByteArray mac = QMessageAuthenticationCode::hash(text, keyBytes, QCryptographicHash::Sha256);
    WipedBytes wipe(keyBytes);
    return mac;
}

bool PwdOwedStore::opensUnder(const char *key) const
{
    if (isEmpty() || !key)
        return false;
    if (!tag.isEmpty() && tagUnder(key) != tag) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "kept password changes are not of the drive key, or damaged";
        return false;
    }
    QStringList texts;
    return openChanges(sealedChanges, key, changeCount, &texts) && opensAsStore(enciphered, key);
}

bool PwdOwedStore::isOnDrive() const
{
    return !isEmpty() && !path.isEmpty() && look(path) == digestOf(enciphered);
}

QByteArray PwdOwedStore::sealChanges(const QStringList &changes, const char *key)
{
    QByteArray plain;
    WipedBytes wipe(plain);
    {
        QDataStream out(&plain, QIODevice::WriteOnly);
        out.setVersion(KeptStreamVersion);
        out << changes;
    }
    return FileCipher::encryptBytes512(plain, key);
}

bool PwdOwedStore::writeStore(const QString &path, const QString &serial, const QByteArray &enciphered,
                              QByteArray *seen, int *error)
{
    const QString folder = QFileInfo(path).path();
    // The drive gone from its place: nothing to write into.
    if (!QFileInfo(folder).isDir()) {
        *error = ENODEV;
        return false;
    }
    // Another drive in its place keeps its own store; and a store changed
    // since it was read (another computer, a restore) is not written over.
    // A store gone from its own drive is written again: nothing is written
    // over. What is no file there (a folder in its way) is the drive
    // writer's to refuse with its own reason.
    const QByteArray now = look(path);
    // A store there that could not be read at this moment cannot be told
    // from the one read: nothing is written over it, the change stays owed.
    if (now == Unreadable) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "password database not written: the one on the drive could not be read:" << path;
        *error = StoreUnreadable;
        return false;
    }
    if ((!serial.isEmpty() && !ZORStick::isSystemFolderOf(folder, serial)) ||
        (now != NotAFile && now != Absent && now != *seen)) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "password database not written: the drive there is not the one it was read from, or its store "
               "changed since:"
            << path;
        *error = OtherDrive;
        return false;
    }
    // Bytes under a key the drive no longer has would read as damaged there,
    // and the change in them would be gone.
    if (!serial.isEmpty()) {
        if (const int refused = keyRefusal(folder, serial, enciphered)) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "password database not written: it does not open under the drive's key as it is now:" << path
                << refused;
            *error = refused;
            return false;
        }
    }
    DriveFile::WriteErrorScope errors;
    DriveSaveFile file(path);
    file.setMaxSize(MaxStoreBytes);
    if (file.open(QIODevice::WriteOnly) && file.write(enciphered) == enciphered.size() &&
        FileUtils::commitSaveFile(file)) {
        *seen = digestOf(enciphered);
        return true;
    }
    *error = errors.error() ? errors.error() : file.systemError();
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "password database not saved:" << path << *error;
    return false;
}

QByteArray PwdOwedStore::look(const QString &path)
{
    if (!DriveFile::isPresent(path))
        return Absent;
    // A folder, a link or a device there is the drive writer's to refuse.
    if (!DriveFile::isRegularFile(path))
        return NotAFile;
    // A regular file that does not read now (an I/O error, no access) is not
    // known to be the one read: it is kept.
    if (readSeam()) {
        if (const int refused = readSeam()(path)) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "password database does not read now:" << path << refused;
            return Unreadable;
        }
    }
    QFile file;
    QString why;
    if (!DriveFile::openRead(file, path, &why)) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "password database does not open now:" << path << why;
        return DriveFile::isRegularFile(path) ? Unreadable : NotAFile;
    }
    if (file.size() > MaxStoreBytes)
        return Unreadable;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "password database does not read now:" << path << file.errorString();
        return Unreadable;
    }
    return digestOf(bytes);
}

QByteArray PwdOwedStore::unreadableMark()
{
    return Unreadable;
}

void PwdOwedStore::setReadSeam(std::function<int(const QString &path)> seam)
{
    readSeam() = std::move(seam);
}

QString PwdOwedStore::keptPath(const QString &folder, const QString &serial)
{
    // Named by the serial's bytes: a serial is the drive's to choose.
    return folder + QStringLiteral("/password-changes-") + QString::fromLatin1(serial.toUtf8().toHex()) +
           QStringLiteral(".kept");
}

bool PwdOwedStore::keep(const QString &folder) const
{
    if (folder.isEmpty() || serial.isEmpty() || isEmpty())
        return false;
    // A link, a FIFO or a folder at the name is not written over: it goes
    // aside, and the next login tells it.
    const QString at = keptPath(folder, serial);
    if (DriveFile::isPresent(at) && !DriveFile::isRegularFile(at) && !setKeptAside(folder, serial))
        return false;
    QByteArray text = tag.isEmpty() ? KeptMark : SignedKeptMark;
    {
        QDataStream out(&text, QIODevice::Append);
        out.setVersion(KeptStreamVersion);
        out << serial << path << seen << qint32(error) << qint32(changeCount) << sealedChanges << enciphered;
        if (!tag.isEmpty())
            out << tag;
    }
    if (DriveFile::writeOwnNote(keptPath(folder, serial), text))
        return true;
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "refused password changes not kept on this computer:" << changeCount;
    return false;
}

PwdOwedStore PwdOwedStore::kept(const QString &folder, const QString &serial, bool *unreadable)
{
    if (unreadable)
        *unreadable = false;
    PwdOwedStore store;
    if (folder.isEmpty() || serial.isEmpty())
        return store;
    QByteArray text;
    QString refused;
    const QString at = keptPath(folder, serial);
    const DriveFile::NoteRead read = DriveFile::readOwnNote(at, 2 * MaxStoreBytes + 4096, &text, &refused);
    if (read == DriveFile::NoteRead::Absent)
        return store;
    const bool isSigned = text.startsWith(SignedKeptMark);
    if (read == DriveFile::NoteRead::Read && (isSigned || text.startsWith(KeptMark))) {
        BoundedReader in(text, KeptMark.size());
        store.serial = in.text();
        store.path = in.text();
        store.seen = in.bytes();
        const qint32 error = in.i32();
        const qint32 count = in.i32();
        store.sealedChanges = in.bytes();
        store.enciphered = in.bytes();
        if (isSigned)
            store.tag = in.bytes();
        // Another drive's file under this name, or one cut short, is no
        // store of this drive's.
        if (in.ok() && in.atEnd() && store.serial == serial && !store.isEmpty() && count > 0 &&
            isSigned != store.tag.isEmpty() && store.enciphered.size() <= MaxStoreBytes) {
            store.error = error;
            store.changeCount = count;
            return store;
        }
        refused = QStringLiteral("fields do not read");
    } else if (refused.isEmpty()) {
        refused = text.isEmpty() ? QStringLiteral("empty") : QStringLiteral("no mark");
    }
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "kept password changes do not read:" << at << refused;
    if (unreadable)
        *unreadable = true;
    return PwdOwedStore();
}

bool PwdOwedStore::dropKept(const QString &folder, const QString &serial)
{
    if (folder.isEmpty() || serial.isEmpty() || !DriveFile::isPresent(keptPath(folder, serial)))
        return true;
    // A link, a FIFO or a folder there since is not the program's to remove:
    // it goes aside, and the login tells it.
    if (!DriveFile::isRegularFile(keptPath(folder, serial)))
        return setKeptAside(folder, serial);
    // Gone on disk before anything says the change it held is saved: a
    // power cut after the word must not bring it back as "not kept".
    if (DriveFile::writeOwnNote(keptPath(folder, serial), QByteArray()) && SyncBatch::syncFolder(folder))
        return true;
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "kept password changes not removed:" << keptPath(folder, serial);
    return false;
}

bool PwdOwedStore::isKept(const QString &folder, const QString &serial)
{
    return !folder.isEmpty() && !serial.isEmpty() && DriveFile::isRegularFile(keptPath(folder, serial));
}

bool PwdOwedStore::setKeptAside(const QString &folder, const QString &serial, QString *aside)
{
    if (folder.isEmpty() || serial.isEmpty())
        return false;
    const QString from = keptPath(folder, serial);
    if (!DriveFile::isPresent(from))
        return true;
    for (int n = 1; n <= 100; ++n) {
        const QString to = from + QStringLiteral(".unreadable") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        if (DriveFile::isPresent(to))
            continue;
        if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
            break;
        SyncBatch::syncFolder(folder);
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "kept password changes that do not read set aside:" << to;
        if (aside)
            *aside = to;
        return true;
    }
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "kept password changes that do not read not set aside:" << from;
    return false;
}

bool PwdOwedStore::keepAside(const QString &folder, QString *aside) const
{
    // The kept form first, then renamed aside: a kill at any step leaves the
    // one or the other, never neither, and the next login tells either.
    if (!keep(folder) || !setKeptAside(folder, serial, aside))
        return false;
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << changeCount << "password changes under a key the drive no longer has kept aside on this computer";
    return true;
}

namespace
{
const QByteArray ToldMark = QByteArrayLiteral("TWPWDTOLD1 ");
const QString ToldSuffix = QStringLiteral(".told");

// What tells a file kept aside from another later at its name: its size and
// digest. Anything else set aside there (a link, a FIFO, a folder, a file
// that does not read) is never opened: what it is, its place on its disk,
// its birth where kept, and a link's target tell it.
QByteArray asideIdentity(const QString &aside)
{
    QByteArray bytes;
    if (DriveFile::readOwnNote(aside, 2 * MaxStoreBytes + 4096, &bytes) == DriveFile::NoteRead::Read)
        return QByteArray::number(bytes.size()) + ':' + digestOf(bytes);
    const QByteArray name = QFile::encodeName(aside);
    struct statx st {
    };
    if (::statx(AT_FDCWD, name.constData(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_INO | STATX_BTIME, &st) != 0)
        return QByteArray();
    QByteArray identity = "entry:" + QByteArray::number(st.stx_mode & S_IFMT, 8) + ':' +
                          QByteArray::number(st.stx_dev_major) + '.' + QByteArray::number(st.stx_dev_minor) + ':' +
                          QByteArray::number(quint64(st.stx_ino));
    if (st.stx_mask & STATX_BTIME)
        identity +=
            ':' + QByteArray::number(qint64(st.stx_btime.tv_sec)) + '.' + QByteArray::number(st.stx_btime.tv_nsec);
    if (S_ISLNK(st.stx_mode))
        identity += ':' + QFile::encodeName(QFile::symLinkTarget(aside)).toHex();
    return identity;
}
} // namespace

QStringList PwdOwedStore::untoldAside(const QString &folder, const QString &serial)
{
    QStringList untold;
    if (folder.isEmpty() || serial.isEmpty())
        return untold;
    const QString kept = FileUtils::getFileName(keptPath(folder, serial));
    const QRegularExpression asideName(QStringLiteral("^") + QRegularExpression::escape(kept) +
                                       QStringLiteral("\\.unreadable(?:\\.[0-9]+)?$"));
    // Whatever went aside: a link, a FIFO or a folder that stood at the
    // kept name is told as a file that did not read is.
    const QStringList names =
        QDir(folder).entryList({kept + QStringLiteral(".unreadable*")},
                               QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        if (!asideName.match(name).hasMatch())
            continue;
        const QString aside = folder + QLatin1Char('/') + name;
        QByteArray told;
        const DriveFile::NoteRead read = DriveFile::readOwnNote(aside + ToldSuffix, 4096, &told);
        // A note that does not read proves nothing: told again.
        const QByteArray identity = asideIdentity(aside);
        if (read == DriveFile::NoteRead::Read && !identity.isEmpty() && told == ToldMark + identity)
            continue;
        untold << aside;
    }
    return untold;
}

bool PwdOwedStore::markTold(const QString &aside)
{
    const QByteArray identity = asideIdentity(aside);
    if (identity.isEmpty())
        return false;
    if (DriveFile::writeOwnNote(aside + ToldSuffix, ToldMark + identity))
        return true;
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "the word on password changes kept aside is not noted as read; it is told again:" << aside;
    return false;
}

int PwdOwedStore::removeKeptLeftovers(const QString &folder)
{
    // Only the exact names the note writer gives the new files of kept
    // changes and of the notes that one kept aside was told: a kill before
    // the rename leaves one, which nothing else removes.
    static const QRegularExpression own(
        QStringLiteral("^password-changes-[0-9a-f]+\\.kept(?:\\.unreadable(?:\\.[0-9]+)?\\.told)?$"));
    return NoteLeftovers::remove(
        folder, [](const QString &note) { return own.match(note).hasMatch(); }, NoteLeftovers::Content::Enciphered);
}
