/*
 * Gives a drive's small text records their field forms and their reading, replacing and removal.
 * The callers build and parse the lines, while the code here checks the file as a whole: its size,
 * its header and its last line break. Nothing is cached between calls, so each read or write works
 * on the file as it is then. A refused read or write is logged here under the caller's `what`, and
 * the caller only has to act on the result.
 */
#include "VaultRecordFile.h"

#include "platform/DriveFile.h"
#include "platform/FileUtils.h"
#include "platform/SyncBatch.h"
#include "platform/ZORLogger.h"
#include "platform/ZORStickManager.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <array>
#include <cerrno>
#include <unistd.h>

namespace VaultRecordFile
{
const QByteArray NoFile("-");

QByteArray identityOf(const QString &path)
{
    // An empty identity becomes "-", since isIdentity() refuses an empty field and the line would
    // not parse again.
    const QByteArray identity = DriveFile::contentIdentity(path);
    return identity.isEmpty() ? NoFile : identity;
}

QByteArray identityIn(const DriveFile::Folder &folder, const QString &name)
{
    const QByteArray identity = folder.contentIdentity(name);
    return identity.isEmpty() ? NoFile : identity;
}

bool isLowerHex(const char *data, int size)
{
    // Looked up, not branched on: digits and letters come in no order, and a
    // record of 200 000 lines holds some 50 million of them.
    static const auto table = [] {
        std::array<bool, 256> hex{};
        for (const char *c = "0123456789abcdef"; *c; ++c)
            hex[uchar(*c)] = true;
        return hex;
    }();
    // Runs to the end without an early exit; a `size` of 0 gives true. The cast to uchar keeps
    // bytes above 127 from indexing below the table.
    bool all = true;
    for (int i = 0; i < size; ++i)
        all &= table[uchar(data[i])];
    return all;
}

bool isIdentity(const QByteArray &field)
{
    // "-", or the size (no leading zero, at most 19 digits), ':' and 64
    // lowercase hex digits; every byte counts, a NUL included.
    if (field == NoFile)
        return true;
    // "0:" and 64 digits pass with the colon at 1; "05:" fails, its colon being at 2 after a
    // leading zero.
    const int colon = field.indexOf(':');
    if (colon < 1 || colon > 19 || field.size() != colon + 1 + 64 || (field.at(0) == '0' && colon > 1))
        return false;
    for (int i = 0; i < colon; ++i)
        if (field.at(i) < '0' || field.at(i) > '9')
            return false;
    return isLowerHex(field.constData() + colon + 1, 64);
}

QString mountOf(const QString &systemFolder)
{
    return ZORStickManager::getInstance()->mountOf(systemFolder);
}

QString relativeTo(const QString &mount, const QString &index, bool (*valid)(const QString &))
{
    const QString clean = QDir::cleanPath(index);
    const QString root = QDir::cleanPath(mount);
    // The added slash keeps a sibling out: for the mount "/m/a", "/m/ab/x" does not match, while
    // "/m/a/V/x" gives "V/x".
    if (root.isEmpty() || !clean.startsWith(root + QLatin1Char('/')))
        return QString();
    const QString relative = clean.mid(root.size() + 1);
    return valid(relative) ? relative : QString();
}

QByteArray encoded(const QString &text)
{
    // Slash and space stay readable; "%" itself becomes "%25", so decoding gives back the same
    // text.
    return QUrl::toPercentEncoding(text, "/ ");
}

State readLines(const QString &target, const QList<QByteArray> &headers, qint64 maxBytes, const char *what,
                QByteArray *header, QList<QByteArray> &lines)
{
    lines.clear();
    if (!DriveFile::isPresent(target))
        return State::Missing;
    QFile file;
    QString refused;
    if (!DriveFile::openRead(file, target, &refused) || file.size() > maxBytes) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << what << ZORLogger::detail(target) << "left as it is:" << ZORLogger::detail(refused);
        return State::Unreadable;
    }
    const QByteArray text = file.read(maxBytes + 1);
    lines = text.split('\n');
    // "H\na\n" splits into "H", "a" and an empty piece, which proves the last line complete. A
    // header alone, "H\n", is a valid record with no lines.
    if (text.size() != file.size() || lines.size() < 2 || !headers.contains(lines.first()) || !lines.last().isEmpty()) {
        lines.clear();
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << what << ZORLogger::detail(target) << "damaged, left as it is";
        return State::Unreadable;
    }
    *header = lines.takeFirst();
    lines.removeLast();
    return State::Read;
}

bool write(const QString &target, const QString &systemFolder, const QByteArray &text, qint64 maxBytes,
           const char *what)
{
    DriveSaveFile file(target);
    file.setRoot(mountOf(systemFolder));
    file.setMaxSize(maxBytes);
    // The order matters: a text only partly written is never committed.
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && FileUtils::commitSaveFile(file))
        return true;
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << what << ZORLogger::detail(target) << "not written:" << file.errorString();
    return false;
}

bool remove(const QString &target, const QString &systemFolder)
{
    // A record already gone counts as removed, and the folder is still synced then.
    if (::unlink(QFile::encodeName(target).constData()) != 0 && errno != ENOENT)
        return false;
    SyncBatch::syncFolder(systemFolder);
    return true;
}
} // namespace VaultRecordFile
