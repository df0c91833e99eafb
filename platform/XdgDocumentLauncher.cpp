#include "XdgDocumentLauncher.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>

namespace
{
// The query must not hold the window for long.
const int QueryWaitMsecs = 5000;

// Absolute, so a name starting with "-" is never read as an option.
QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}
} // namespace

QString XdgDocumentLauncher::defaultApplication(const QString &path) const
{
    const QString type = QMimeDatabase().mimeTypeForFile(absolute(path)).name();
    QProcess query;
    query.setProgram(m_programs.xdgMime);
    query.setArguments({QStringLiteral("query"), QStringLiteral("default"), type});
    query.setProcessChannelMode(QProcess::SeparateChannels);
    query.start(QIODevice::ReadOnly);
    if (!query.waitForFinished(QueryWaitMsecs)) {
        query.kill();
        query.waitForFinished(1000);
        return QString();
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

DocumentLauncher::Result XdgDocumentLauncher::openDefault(const QString &path)
{
    if (defaultApplication(path).isEmpty())
        return Result::NoDefault;
    // Detached: the application may run for as long as the user likes.
    return QProcess::startDetached(m_programs.xdgOpen, {absolute(path)}) ? Result::Opened : Result::Failed;
}

bool XdgDocumentLauncher::openWith(const QString &application, const QString &path)
{
    if (application.endsWith(QLatin1String(".desktop")))
        return QProcess::startDetached(m_programs.gio, {QStringLiteral("launch"), application, absolute(path)});
    return QProcess::startDetached(application, {absolute(path)});
}
