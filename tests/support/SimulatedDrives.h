#pragma once

#include <QMap>
#include <QString>
#include <QTemporaryDir>

// A folder of simulated USB flash drives: every subfolder is one attached drive,
// named after its serial. Constructing it points TARNWELL_SIMULATED_DRIVES at
// the folder; destroying it removes the folder and restores the variable.
class SimulatedDrives
{
public:
    SimulatedDrives();
    ~SimulatedDrives();
    SimulatedDrives(const SimulatedDrives &) = delete;
    SimulatedDrives &operator=(const SimulatedDrives &) = delete;

    bool isValid() const;
    QString rootPath() const;

    // Inserts a drive: creates the subfolder and, when any value is given,
    // its device.ini ("vendor", "vid", "pid", "bsdname", "readonly").
    // Returns the drive's mount path.
    QString addDrive(const QString &serial, const QMap<QString, QString> &deviceIni = {});
    // Prepares a drive under a hidden name and renames it in, so the drive
    // appears complete in one step.
    QString addPreparedDrive(const QString &serial, const QMap<QString, QByteArray> &files,
                             const QMap<QString, QString> &deviceIni = {});
    bool removeDrive(const QString &serial);
    // Puts a folder where a file of the drive must go (relative to its mount
    // path), so that writing the file fails; tests run as root, where
    // permission bits protect nothing.
    bool blockFile(const QString &serial, const QString &relativePath);
    QString mountPath(const QString &serial) const;

private:
    static bool writeDeviceIni(const QString &folder, const QMap<QString, QString> &values);

    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};
