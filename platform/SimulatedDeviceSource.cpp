/*
 * Presents the subfolders of one folder as attached USB drives. Each query lists the folder afresh
 * through drives(), so a drive comes and goes with its subfolder and nothing is cached.
 * usbSticks() gives each stick its bsdName as the volume, and mountPath() finds the folder again
 * by that same name.
 */
#include "SimulatedDeviceSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

// "device.ini": key=value lines; sections, comments and blank lines are skipped.
QMap<QString, QString> readSettings(const QString &path)
{
    QMap<QString, QString> settings;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return settings;
    // Only the first 64 KiB count; a line that crosses this point is cut there.
    const QList<QByteArray> lines = file.read(64 * 1024).split('\n');
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';') || line.startsWith('['))
            continue;
        const int eq = line.indexOf('=');
        // Skips lines without "=" (-1) and lines with nothing before it (0).
        if (eq <= 0)
            continue;
        QString value = QString::fromUtf8(line.mid(eq + 1).trimmed());
        // The size test keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        // Keys are stored in lower case, as the lookups below spell them; of a key given twice,
        // the last value stays.
        settings.insert(QString::fromUtf8(line.left(eq).trimmed()).toLower(), value);
    }
    return settings;
}

} // namespace

SimulatedDeviceSource::SimulatedDeviceSource(const QString &folder) : m_folder(folder) {}

bool SimulatedDeviceSource::drives(QVector<Drive> *out) const
{
    out->clear();
    const QFileInfo root(m_folder);
    if (m_folder.isEmpty() || !root.isDir() || !root.isReadable())
        return false;
    const QString base = root.absoluteFilePath();
    const QStringList names = QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        if (name.startsWith(QLatin1Char('.')))
            continue;
        Drive drive;
        drive.serial = name;
        drive.path = base + QLatin1Char('/') + name;
        drive.settings = readSettings(drive.path + QStringLiteral("/device.ini"));
        drive.bsdName = drive.settings.value(QStringLiteral("bsdname"));
        if (drive.bsdName.isEmpty())
            drive.bsdName = QStringLiteral("sim-") + name;
        out->append(drive);
    }
    return true;
}

bool SimulatedDeviceSource::usbSticks(QHash<QString, USBStick> *devices) const
{
    devices->clear();
    QVector<Drive> list;
    // False means that the folder cannot be read; a readable folder without drives gives true and
    // an empty hash.
    if (!drives(&list))
        return false;
    for (const Drive &drive : qAsConst(list)) {
        USBStick stick;
        stick.setSerialNo(QFile::encodeName(drive.serial).constData());
        stick.setVolume(drive.bsdName.toUtf8().constData());
        const auto vendor = drive.settings.constFind(QStringLiteral("vendor"));
        if (vendor != drive.settings.constEnd())
            stick.setManufacturer(vendor->toUtf8().constData());
        stick.setVID(parseUsbId(drive.settings.value(QStringLiteral("vid")).toLatin1()));
        stick.setPID(parseUsbId(drive.settings.value(QStringLiteral("pid")).toLatin1()));
        // Only the word "true", in any case, makes the stick read-only; "1" or "yes" does not.
        stick.setReadOnly(
            drive.settings.value(QStringLiteral("readonly")).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
        devices->insert(drive.serial, stick);
    }
    return true;
}

QString SimulatedDeviceSource::mountPath(const QString &bsdName) const
{
    if (bsdName.isEmpty())
        return QString();
    QVector<Drive> list;
    // The result needs no test, since a failed listing leaves the list empty.
    drives(&list);
    for (const Drive &drive : qAsConst(list)) {
        // The list is sorted by folder name, so of two drives sharing a bsdname the first in that
        // order is found.
        if (drive.bsdName == bsdName)
            return drive.path;
    }
    return QString();
}
