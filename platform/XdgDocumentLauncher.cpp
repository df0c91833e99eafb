#include "XdgDocumentLauncher.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>

namespace
{
// A path that starts with "-" would be read as an option.
QString safePath(const QString &path)
{
    return QFileInfo(path).isAbsolute() ? path : QDir::current().absoluteFilePath(path);
}
} // namespace

bool XdgDocumentLauncher::hasDefaultApplication(const QString &path) const
{
    const QString type = QMimeDatabase().mimeTypeForFile(path).name();
    if (type.isEmpty())
        return false;
    QProcess query;
    query.start(m_programs.xdgMime, {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForFinished(QueryTimeoutMs)) {
        query.kill();
        query.waitForFinished(1000);
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
}

DocumentLauncher::Result XdgDocumentLauncher::openDefault(const QString &path)
{
    const QString document = safePath(path);
    if (!hasDefaultApplication(document))
        return Result::NoDefaultApplication;
    return QProcess::startDetached(m_programs.xdgOpen, {document}) ? Result::Opened : Result::Failed;
}

bool XdgDocumentLauncher::openWith(const QString &application, const QString &path)
{
    const QString document = safePath(path);
    if (application.endsWith(QLatin1String(".desktop")))
        return QProcess::startDetached(m_programs.gio, {QStringLiteral("launch"), application, document});
    return QProcess::startDetached(application, {document});
}
