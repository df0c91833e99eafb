#pragma once

#include "USBStick.h"

#include <QHash>
#include <QString>

// The attached USB flash drives, from the program's device source.
class MacUSBLib
{
public:
    // The attached USB devices that have a serial number and a disk, keyed by the
    // serial exactly as read (not cleaned). Empty when they cannot be listed.
    static QHash<QString, USBStick> getUSBSticks();
    // The same; *ok tells whether the devices could be listed at all, so that a
    // failed listing is not taken for "no devices".
    static QHash<QString, USBStick> getUSBSticks(bool *ok);
};

// Sets mountPoint to the mount point of the file system holding path, with "/"
// appended. Returns false when one was found; true when the mount table cannot be
// read or nothing matches (mountPoint is then unchanged). A mount point counts
// only when the path equals it or continues below it with "/".
bool getMountPoint(const QString &path, QString &mountPoint);
