#include "UpdateDownload.h"

#include <QFileInfo>

bool UpdateDownload::isAllowedLink(const QUrl &link, const QUrl &serviceBase)
{
    if (!link.isValid() || link.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return false;
    if (!link.userInfo().isEmpty() || link.host().isEmpty())
        return false;
    return link.host().compare(serviceBase.host(), Qt::CaseInsensitive) == 0;
}

QUrl UpdateDownload::resolveRedirect(const QUrl &current, const QUrl &target)
{
    return current.resolved(target);
}

QString UpdateDownload::fileNameOf(const QUrl &link)
{
    const QString name = QFileInfo(link.path(QUrl::FullyDecoded)).fileName();
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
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
