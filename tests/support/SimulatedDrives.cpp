/*
 * Keeps a temporary folder in which each drive is a subfolder, and publishes its path through an
 * environment variable for the object's lifetime. Adding, removing and blocking work directly on
 * the file system, with no list of drives held in memory.
 */
#include "SimulatedDrives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const char kVariable[] = "TARNWELL_SIMULATED_DRIVES";
}

SimulatedDrives::SimulatedDrives()
{
    // Whether the variable was set is kept apart from its value, so that the destructor can tell
    // an empty variable from one that was not set.
    m_hadPrevious = qEnvironmentVariableIsSet(kVariable);
    m_previous = qgetenv(kVariable);
    if (m_dir.isValid())
        qputenv(kVariable, QFile::encodeName(m_dir.path()));
}

SimulatedDrives::~SimulatedDrives()
{
    if (m_hadPrevious)
        qputenv(kVariable, m_previous);
    else
        qunsetenv(kVariable);
}

bool SimulatedDrives::isValid() const
{
    return m_dir.isValid();
}

QString SimulatedDrives::rootPath() const
{
    return m_dir.path();
}

QString SimulatedDrives::mountPath(const QString &serial) const
{
    return m_dir.path() + QLatin1Char('/') + serial;
}

bool SimulatedDrives::writeDeviceIni(const QString &folder, const QMap<QString, QString> &values)
{
    // Without values no device.ini is made, and that counts as success.
    if (values.isEmpty())
        return true;
    QFile ini(folder + QStringLiteral("/device.ini"));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        ini.write((it.key() + QLatin1Char('=') + it.value() + QLatin1Char('\n')).toUtf8());
    return true;
}

QString SimulatedDrives::addDrive(const QString &serial, const QMap<QString, QString> &deviceIni)
{
    const QString path = mountPath(serial);
    if (!QDir().mkpath(path) || !writeDeviceIni(path, deviceIni))
        return QString();
    return path;
}

QString SimulatedDrives::addPreparedDrive(const QString &serial, const QMap<QString, QByteArray> &files,
                                          const QMap<QString, QString> &deviceIni)
{
    // Staging lies beside the final folder, so the rename stays within one file system and moves
    // the finished drive in a single step.
    const QString staging = m_dir.path() + QStringLiteral("/.staging-") + serial;
    if (!QDir().mkpath(staging) || !writeDeviceIni(staging, deviceIni))
        return QString();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString target = staging + QLatin1Char('/') + it.key();
        // Keys may contain subfolders: "a/b.txt" needs "a" first. If making it fails, open() below
        // reports it.
        QDir().mkpath(QFileInfo(target).path());
        QFile f(target);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(it.value()) != it.value().size())
            return QString();
    }
    const QString path = mountPath(serial);
    if (!QDir().rename(staging, path))
        return QString();
    return path;
}

bool SimulatedDrives::removeDrive(const QString &serial)
{
    QDir d(mountPath(serial));
    return d.exists() && d.removeRecursively();
}

bool SimulatedDrives::blockFile(const QString &serial, const QString &relativePath)
{
    const QString path = mountPath(serial) + QLatin1Char('/') + relativePath;
    // mkpath() cannot make a folder where a file is, so the file goes first. Missing parent
    // folders are made too.
    if (QFileInfo(path).isFile() && !QFile::remove(path))
        return false;
    return QDir().mkpath(path);
}
