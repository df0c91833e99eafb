/*
 * Decides which links the update download may fetch, names the places it uses on disk and clears
 * up what earlier runs left there. makeFolder() writes a record file before it creates the folder,
 * and removeFolder() deletes the two in the opposite order, so a kill in between leaves a record
 * alone, not a folder without one. removeLeftovers() therefore starts from the records and deletes
 * a folder only when isLeftFolder() confirms its record, owner and contents. No state is held in
 * memory; the disk carries it from one run to the next.
 */
#include "UpdateDownload.h"

#include "DriveFile.h"
#include "FileUtils.h"
#include "ProgramRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

bool UpdateDownload::isAllowedLink(const QUrl &link, const QUrl &serviceBase)
{
    if (!link.isValid() || link.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return false;
    if (!link.userInfo().isEmpty() || link.host().isEmpty())
        return false;
    // port(443) fills in the default, so a link with ":443" and a base without a port are the same
    // origin; ":8443" is not. As the link must be https, an http base lets nothing through.
    return link.scheme().compare(serviceBase.scheme(), Qt::CaseInsensitive) == 0 &&
           link.host().compare(serviceBase.host(), Qt::CaseInsensitive) == 0 && link.port(443) == serviceBase.port(443);
}

// An absolute target replaces scheme and host, so the result may lie on another origin and needs
// isAllowedLink() anew.
QUrl UpdateDownload::resolveRedirect(const QUrl &current, const QUrl &target)
{
    return current.resolved(target);
}

namespace
{
// The program's mark: "update-backup" is a name a person gives a folder.
const char Prefix[] = "tarnwell-update-";
// isLeftFolder() accepts just these two names: a further file kept in the folder has to be added
// there, or leftovers holding it would stay.
const char ArchiveName[] = "update.archive";
const char UnpackName[] = "liteUpdater";
// Beside each download folder, made and synced before it: a folder of the
// download's name holding the download's names is the program's only with
// it ("tarnwell-update-backup/update.archive" may be a person's).
const char RecordSuffix[] = ".made";
const char RecordText[] = "tarnwell update download\n";

} // namespace

QString UpdateDownload::makeFolder(const QString &parent)
{
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString path = parent + QLatin1Char('/') + QLatin1String(Prefix) + DriveFile::randomPart();
        const QString record = recordPath(path);
        if (!ProgramRecord::write(record, RecordText)) {
            if (errno == EEXIST)
                continue;
            return QString();
        }
        // Never a folder that is there already: made new, the user's alone.
        if (::mkdir(QFile::encodeName(path).constData(), S_IRWXU) == 0)
            return path;
        // unlink() may change errno, which the test below still needs.
        const int error = errno;
        ::unlink(QFile::encodeName(record).constData());
        if (error != EEXIST) {
            errno = error;
            return QString();
        }
    }
    return QString();
}

QString UpdateDownload::recordPath(const QString &folder)
{
    return folder + QLatin1String(RecordSuffix);
}

void UpdateDownload::removeFolder(const QString &folder)
{
    FileUtils::remove(folder, false);
    // The record goes only with its folder: what stays is the next start's.
    struct stat st;
    // Asks the disk whether the folder is gone. While it is still there, or lstat() fails for
    // another reason, the record stays so that removeLeftovers() can find it.
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0 && errno == ENOENT)
        ::unlink(QFile::encodeName(recordPath(folder)).constData());
}

void UpdateDownload::removeLeftovers(const QString &parent)
{
    // The backslash before %1 escapes the dot of ".made"; the captured part is the folder's name.
    static const QRegularExpression recordForm(
        QStringLiteral("^(tarnwell-update-[A-Za-z0-9]{6})\\%1$").arg(QLatin1String(RecordSuffix)));
    const QDir folder(parent);
    const QStringList names =
        folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString &name : names) {
        const QRegularExpressionMatch record = recordForm.match(name);
        if (!record.hasMatch())
            continue;
        const ProgramRecord::State state = ProgramRecord::read(folder.filePath(name), RecordText);
        if (state == ProgramRecord::State::Other)
            continue;
        const QString left = folder.filePath(record.captured(1));
        struct stat st;
        // A kill between the record and the folder, or inside the record's
        // write, left the record alone; a folder beside a record cut short
        // is not the download's.
        if (::lstat(QFile::encodeName(left).constData(), &st) != 0 && errno == ENOENT)
            ::unlink(QFile::encodeName(folder.filePath(name)).constData());
        else if (state == ProgramRecord::State::Whole && isLeftFolder(left))
            removeFolder(left);
    }
}

bool UpdateDownload::isFolderName(const QString &name)
{
    static const QRegularExpression form(QStringLiteral("^tarnwell-update-[A-Za-z0-9]{6}$"));
    return form.match(name).hasMatch();
}

bool UpdateDownload::isLeftFolder(const QString &path)
{
    if (!isFolderName(QFileInfo(path).fileName()) ||
        ProgramRecord::read(recordPath(path), RecordText) != ProgramRecord::State::Whole)
        return false;
    struct stat st;
    // lstat() does not follow a symbolic link, so a link to a folder fails S_ISDIR.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    // Hidden names count too: a .DS_Store is enough to keep the folder. An empty folder passes, as
    // a download stopped early can leave one.
    const QStringList names =
        QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString &name : names) {
        if (name != QLatin1String(ArchiveName) && name != QLatin1String(UnpackName))
            return false;
    }
    return true;
}

QString UpdateDownload::archivePath(const QString &folder)
{
    return folder + QLatin1Char('/') + QLatin1String(ArchiveName);
}

QString UpdateDownload::unpackFolder(const QString &folder)
{
    return folder + QLatin1Char('/') + QLatin1String(UnpackName);
}

QString UpdateDownload::bundlePath(const QString &unpackFolder)
{
    return unpackFolder + QStringLiteral("/tarnwellliteupgrade.app");
}

QString UpdateDownload::updaterProgram(const QString &bundlePath)
{
    return bundlePath + QStringLiteral("/Contents/MacOS/tarnwellliteupgrade");
}

qint64 UpdateDownload::unpackedLimit(qint64 maxArchiveSize)
{
    // Capped before the multiplication, so a huge size cannot overflow: 100 gives 400, and the
    // largest qint64 gives a value 3 below itself.
    return qMin(maxArchiveSize, std::numeric_limits<qint64>::max() / 4) * 4;
}

qint64 UpdateDownload::fileLimit(qint64 maxArchiveSize)
{
    return maxArchiveSize;
}
