/*
 * Adds the owner's execute permission to an existing file, keeping the permissions it has, and
 * starts programs detached from this one.
 */
#include "LinuxDocumentLauncher.h"

#include <QFile>
#include <QProcess>

bool LinuxDocumentLauncher::makeExecutable(const QString &path)
{
    if (!QFile::exists(path))
        return false;
    return QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}

bool LinuxDocumentLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}
