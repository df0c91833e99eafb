#include "SystemLeftovers.h"

#include "DriveFile.h"
#include "FileUtils.h"
#include "ZORLogger.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The files of the system folder that the program replaces through a new file
// beside them.
const QString OwnNames = QStringLiteral(
    "(?:tarnwellconfig\\.zor|tempconfig\\.zor|stickauth\\.zor|filesys\\.zor(?:\\.bak)?|pwd\\.dat|pwdbrowser\\.zor|"
    "favicons\\.zor|[^/]+\\.idx(?:\\.bak)?|[^/]+\\.zok|payloads\\.pending|vaults\\.pending)");
// Those of a vault folder's "System Files"; the payload record's empty
// markers of removals too.
const QString MarkerSuffix =
    QStringLiteral("\\.[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}\\.\\{[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-"
                   "[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}\\}\\.dat");
const QString VaultNames = QStringLiteral("(?:[^/]+\\.idx(?:\\.bak)?|payloads\\.pending(?:%1)?)").arg(MarkerSuffix);

// Every other name the plain settings text may lie under after a kill,
// whatever its suffixes: new files of new files, the copy a save keeps until
// it is done. Only what a reader moved aside on purpose for the user and the
// lock of a live run stay.
bool isWorkCopyName(const QString &fileName)
{
    static const QRegularExpression workCopy(
        QStringLiteral("^\\.?tempconfig\\.zor\\.(?!(?:unreadable(?:\\.[0-9]+)?|lock)$).+$"));
    return workCopy.match(fileName).hasMatch();
}

// Removes `name` in `folder` when `isOwn` takes it. Nothing is followed: a
// link, FIFO or device goes itself, a folder stays. Only the plain settings
// text is wiped, and only as a regular file with no second name: the bytes of
// a hard link are another file's, whatever name it has here.
int removeLeftovers(const QString &folder, bool (*isOwn)(const QString &))
{
    int removed = 0;
    // Links to folders too: QDir::Files would take them for folders.
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        if (!isOwn(name))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        const QByteArray encoded = QFile::encodeName(path);
        struct stat st;
        if (::lstat(encoded.constData(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO)
                << "left a folder of a leftover's name:" << ZORLogger::detail(path);
            continue;
        }
        if (S_ISREG(st.st_mode) && isWorkCopyName(name))
            FileUtils::wipeSoleName(path);
        if (::unlink(encoded.constData()) == 0) {
            ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO)
                << "removed leftover" << ZORLogger::detail(path);
            ++removed;
        }
    }
    return removed;
}
} // namespace

bool SystemLeftovers::isLeftover(const QString &fileName)
{
    static const QRegularExpression former(
        QStringLiteral("^\\.?%1%2$").arg(OwnNames, DriveFile::formerTemporarySuffixPattern()));
    return isRemovableLeftover(fileName) || former.match(fileName).hasMatch();
}

bool SystemLeftovers::isRemovableLeftover(const QString &fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(?:%1%2|\\.?\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}\\.tmp)$")
            .arg(OwnNames, DriveFile::temporarySuffixPattern()));
    return pattern.match(fileName).hasMatch() || isWorkCopyName(fileName);
}

int SystemLeftovers::clean(const QString &folder)
{
    // Behind a drive's link, the folder is another one, maybe not the drive's.
    if (folder.isEmpty() || !DriveFile::isPresent(folder) || DriveFile::leadsOffDrive(folder))
        return 0;
    return removeLeftovers(folder, &SystemLeftovers::isRemovableLeftover);
}

bool SystemLeftovers::isVaultLeftover(const QString &fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral("^%1%2$").arg(VaultNames, DriveFile::temporarySuffixPattern()));
    return pattern.match(fileName).hasMatch();
}

int SystemLeftovers::cleanVaultFolder(const QString &mount, const QString &folder)
{
    if (mount.isEmpty() || folder.isEmpty() || !DriveFile::isPresent(folder) || !DriveFile::isRealFolder(mount, folder))
        return 0;
    return removeLeftovers(folder, &SystemLeftovers::isVaultLeftover);
}

int SystemLeftovers::cleanComputerVaultFolder(const QString &folder)
{
    // A folder on a drive is cleaned from its mount point, by the drive's rules.
    if (folder.isEmpty() || !DriveFile::driveRootOf(folder).isEmpty() || !DriveFile::isPresent(folder) ||
        DriveFile::leadsOffDrive(folder))
        return 0;
    return removeLeftovers(folder, &SystemLeftovers::isVaultLeftover);
}
