/*
 * Fetches the attached sticks from the current DeviceSource and looks up mount points through
 * FileUtils, whose result 0 means found.
 */
#include "MacUSBLib.h"

#include "DeviceSource.h"
#include "FileUtils.h"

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
    QString found;
    if (FileUtils::getMountPoint(path, found) != 0)
        return true;
    // "/media/usb" becomes "/media/usb/", while the root stays "/".
    mountPoint = found.endsWith(QLatin1Char('/')) ? found : found + QLatin1Char('/');
    return false;
}
