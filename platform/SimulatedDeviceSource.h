#pragma once

#include "DeviceSource.h"

#include <QMap>
#include <QVector>

// Drives simulated by a folder: every subfolder is one attached flash drive,
// its name the serial and its absolute path the mount path. An optional
// "device.ini" in it gives vendor, vid and pid (hex, "0x" optional), bsdname
// (default "sim-" + the folder's name) and readonly=true. Names starting with
// "." are ignored, so a drive can be prepared under a hidden name and renamed in.
class SimulatedDeviceSource : public DeviceSource
{
public:
    explicit SimulatedDeviceSource(const QString &folder);

    static const char *environmentVariable() { return "TARNWELL_SIMULATED_DRIVES"; }

    QString folder() const { return m_folder; }

    bool usbSticks(QHash<QString, USBStick> *devices) const override;
    QString mountPath(const QString &bsdName) const override;

private:
    struct Drive {
        QString serial;
        QString path;
        QString bsdName;
        QMap<QString, QString> settings;
    };
    bool drives(QVector<Drive> *out) const;

    QString m_folder;
};
