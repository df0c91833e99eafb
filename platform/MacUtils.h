#pragma once

#include <QString>

#include <functional>
#include <limits>

// Questions about volumes, and the file manager's looks of folders.
class MacUtils
{
public:
    // Mount path of the first partition of the disk (the disk itself when it has
    // no partitions), without a trailing separator; empty when not mounted.
    static QString getMountPath(const QString &bsdName);
    // Free bytes (all free blocks, those kept for the superuser included) and total
    // bytes of the file system holding path; 0 when it cannot be asked.
    static qint64 getFreeDisk(const QString &path);
    static qint64 getTotalDisk(const QString &path);
    // Bytes an ordinary user may still write on the file system holding path
    // (the blocks kept for the superuser left out); 0 when it cannot be asked.
    // A file system that reports no blocks at all (some FUSE drivers) tells
    // nothing of its room: UnknownSize, and the write itself decides. A path
    // whose disk is gone (the folder no longer there, as after a drive was
    // pulled, or its device no longer answering) has no room to tell of
    // either: Gone, which every caller tells the user as a gone drive, never
    // as a full one.
    static qint64 getAvailableDisk(const QString &path);
    static constexpr qint64 UnknownSize = std::numeric_limits<qint64>::max();
    static constexpr qint64 Gone = -1;
    // Whether the disk holding path is gone, as getAvailableDisk tells it
    // (asked of the file system itself, never of the test query).
    static bool isGone(const QString &path);
    // For tests: answers getAvailableDisk instead of the file system; an empty
    // function restores the real query.
    using AvailableDiskQuery = std::function<qint64(const QString &path)>;
    static void setAvailableDiskQuery(AvailableDiskQuery query);
    // Linux file managers keep no hidden flag or custom icon of their own for
    // these folders: both only report whether the path resolves.
    static bool setVisible(const char *path, bool visible);
    static bool setVisible(const QString &path, bool visible);
    static bool setIconForFolder(const QString &icnsFile, const QString &folder);
};
