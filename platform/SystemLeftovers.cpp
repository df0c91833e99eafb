#include "SystemLeftovers.h"

#include "DriveFile.h"
#include "FileUtils.h"
#include "ZORLogger.h"

#include <QDir>
#include <QFile>
#include <QPair>
#include <QRegularExpression>
#include <QSet>

#include <sys/stat.h>

namespace
{
// The files of the system folder that the program replaces through a new file
// beside them.
const QString OwnNames = QStringLiteral(
    "(?:tarnwellconfig\\.zor|tempconfig\\.zor|stickauth\\.zor|filesys\\.zor(?:\\.bak)?|pwd\\.dat|pwdbrowser\\.zor|"
    "favicons\\.zor|[^/]+\\.idx(?:\\.bak)?|[^/]+\\.zok|payloads\\.pending)");
// Those of a vault folder's "System Files".
const QString VaultNames = QStringLiteral("(?:[^/]+\\.idx(?:\\.bak)?|payloads\\.pending)");

// Removes `name` in `folder` when `isOwn` takes it; links are removed, never
// followed, and only what is no other name of a file kept there is wiped.
int removeLeftovers(const QString &folder, bool (*isOwn)(const QString &))
{
    int removed = 0;
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // A save keeps the old work copy under a second name as a link; killed
    // before the new copy replaced it, both names hold one file, and wiping
    // the leftover would wipe the settings it keeps.
    QSet<QPair<dev_t, ino_t>> kept;
    for (const QString &name : names) {
        struct stat st;
        if (!isOwn(name) && ::lstat(QFile::encodeName(folder + QLatin1Char('/') + name).constData(), &st) == 0 &&
            S_ISREG(st.st_mode))
            kept.insert({st.st_dev, st.st_ino});
    }
    for (const QString &name : names) {
        if (!isOwn(name))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        struct stat st;
        const bool shared = ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
                            st.st_nlink > 1 && kept.contains({st.st_dev, st.st_ino});
        if (FileUtils::removeFile(path, !shared)) {
            ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO) << "removed leftover" << path;
            ++removed;
        }
    }
    return removed;
}
} // namespace

bool SystemLeftovers::isLeftover(const QString &fileName)
{
    // QTemporaryFile fills "XXXXXX" with six letters and digits.
    static const QRegularExpression pattern(QStringLiteral("^(?:\\.?%1%2|\\.?\\{[0-9a-fA-F-]{36}\\}\\.tmp)$")
                                                .arg(OwnNames, DriveFile::temporarySuffixPattern()));
    // Every other name the plain settings text may lie under after a kill,
    // whatever its suffixes: new files of new files, the copy a save keeps
    // until it is done. Only what a reader moved aside on purpose for the
    // user and the lock of a live run stay.
    static const QRegularExpression workCopy(
        QStringLiteral("^\\.?tempconfig\\.zor\\.(?!(?:unreadable(?:\\.[0-9]+)?|lock)$).+$"));
    return pattern.match(fileName).hasMatch() || workCopy.match(fileName).hasMatch();
}

int SystemLeftovers::clean(const QString &folder)
{
    if (folder.isEmpty())
        return 0;
    return removeLeftovers(folder, &SystemLeftovers::isLeftover);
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
