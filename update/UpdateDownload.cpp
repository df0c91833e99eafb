#include "UpdateDownload.h"

#include <limits>

bool UpdateDownload::isAllowedLink(const QUrl &link, const QUrl &serviceBase)
{
    if (!link.isValid() || link.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return false;
    if (!link.userInfo().isEmpty() || link.host().isEmpty())
        return false;
    return link.scheme().compare(serviceBase.scheme(), Qt::CaseInsensitive) == 0 &&
           link.host().compare(serviceBase.host(), Qt::CaseInsensitive) == 0 && link.port(443) == serviceBase.port(443);
}

QUrl UpdateDownload::resolveRedirect(const QUrl &current, const QUrl &target)
{
    return current.resolved(target);
}

const char *const UpdateDownload::FolderPrefix = "update-";

QString UpdateDownload::archivePath(const QString &folder)
{
    return folder + QStringLiteral("/update.archive");
}

QString UpdateDownload::unpackFolder(const QString &folder)
{
    return folder + QStringLiteral("/liteUpdater");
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
    return qMin(maxArchiveSize, std::numeric_limits<qint64>::max() / 4) * 4;
}

qint64 UpdateDownload::fileLimit(qint64 maxArchiveSize)
{
    return maxArchiveSize;
}
