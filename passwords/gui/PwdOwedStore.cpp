#include "PwdOwedStore.h"

#include "DriveFile.h"
#include "FileCipher.h"
#include "FileUtils.h"
#include "WipedBytes.h"
#include "ZORException.h"
#include "ZORLogger.h"
#include "ZORStick.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace
{
// The most a store may be: its reader takes no more.
constexpr qint64 MaxStoreBytes = 256 * 1024 * 1024;
const QByteArray Absent = QByteArrayLiteral("absent");
const QByteArray NotAFile = QByteArrayLiteral("not a regular file");
// The kept store's file: a mark, then its fields in a data stream.
const QByteArray KeptMark = QByteArrayLiteral("TWPWDKEPT1");
constexpr int KeptStreamVersion = QDataStream::Qt_5_15;

QByteArray digestOf(const QByteArray &bytes)
{
    return QByteArrayLiteral("sha256:") + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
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
    if (sealedChanges.isEmpty() || !key)
        return {};
    QStringList texts;
    try {
        QByteArray plain = FileCipher::decryptBytes512(sealedChanges, key);
        WipedBytes wipe(plain);
        QDataStream in(plain);
        in.setVersion(KeptStreamVersion);
        in >> texts;
        if (in.status() != QDataStream::Ok || texts.size() != changeCount)
            texts.clear();
    } catch (const ZORException &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "names of kept password changes do not read:" << e.message();
    }
    return texts;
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
    if ((!serial.isEmpty() && !ZORStick::isSystemFolderOf(folder, serial)) ||
        (now != NotAFile && now != Absent && now != *seen)) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "password database not written: the drive there is not the one it was read from, or its store "
               "changed since:"
            << path;
        *error = OtherDrive;
        return false;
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
    QFile file;
    if (!DriveFile::openRead(file, path) || file.size() > MaxStoreBytes)
        return NotAFile;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return NotAFile;
    return digestOf(bytes);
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
    QByteArray text = KeptMark;
    {
        QDataStream out(&text, QIODevice::Append);
        out.setVersion(KeptStreamVersion);
        out << serial << path << seen << qint32(error) << qint32(changeCount) << sealedChanges << enciphered;
    }
    if (DriveFile::writeOwnNote(keptPath(folder, serial), text))
        return true;
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "refused password changes not kept on this computer:" << changeCount;
    return false;
}

PwdOwedStore PwdOwedStore::kept(const QString &folder, const QString &serial)
{
    PwdOwedStore store;
    if (folder.isEmpty() || serial.isEmpty())
        return store;
    QByteArray text;
    QString refused;
    const QString at = keptPath(folder, serial);
    const DriveFile::NoteRead read = DriveFile::readOwnNote(at, 2 * MaxStoreBytes, &text, &refused);
    if (read == DriveFile::NoteRead::Absent)
        return store;
    qint32 error = 0;
    qint32 count = 0;
    if (read == DriveFile::NoteRead::Read && text.startsWith(KeptMark)) {
        QDataStream in(text.mid(KeptMark.size()));
        in.setVersion(KeptStreamVersion);
        in >> store.serial >> store.path >> store.seen >> error >> count >> store.sealedChanges >> store.enciphered;
        if (in.status() == QDataStream::Ok && store.serial == serial && !store.isEmpty()) {
            store.error = error;
            store.changeCount = count;
            return store;
        }
    }
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "kept password changes do not read, left alone:" << at << refused;
    return PwdOwedStore();
}

void PwdOwedStore::dropKept(const QString &folder, const QString &serial)
{
    if (folder.isEmpty() || serial.isEmpty() || !DriveFile::isPresent(keptPath(folder, serial)))
        return;
    if (!DriveFile::writeOwnNote(keptPath(folder, serial), QByteArray()))
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "kept password changes not removed:" << keptPath(folder, serial);
}

bool PwdOwedStore::isKept(const QString &folder, const QString &serial)
{
    return !folder.isEmpty() && !serial.isEmpty() && DriveFile::isRegularFile(keptPath(folder, serial));
}
