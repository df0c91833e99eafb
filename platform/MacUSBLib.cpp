#include "MacUSBLib.h"

#include "DeviceSource.h"
#include "MountTable.h"

#include <QVector>

QHash<QString, USBStick> MacUSBLib::getUSBSticks()
{
    return getUSBSticks(nullptr);
}

QHash<QString, USBStick> MacUSBLib::getUSBSticks(bool *ok)
{
    QHash<QString, USBStick> devices;
    const bool listed = DeviceSource::current()->usbSticks(&devices);
    if (ok)
        *ok = listed;
    return devices;
}

bool getMountPoint(const QString &path, QString &mountPoint)
{
    QVector<MountEntry> mounts;
    if (!MountTable::read(&mounts))
        return true;
    const QString *best = nullptr;
    for (const MountEntry &m : qAsConst(mounts)) {
        const QString &point = m.mountPoint;
        if (point.isEmpty() || !path.startsWith(point))
            continue;
        const bool boundary = path.size() == point.size() || point.endsWith(QLatin1Char('/')) ||
                              path.at(point.size()) == QLatin1Char('/');
        if (boundary && (!best || point.size() > best->size()))
            best = &point;
    }
    if (!best)
        return true;
    mountPoint = *best;
    if (!mountPoint.endsWith(QLatin1Char('/')))
        mountPoint += QLatin1Char('/');
    return false;
}
