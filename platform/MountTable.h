#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// One mounted file system as the kernel's mount table lists it.
struct MountEntry {
    quint32 major = 0;
    quint32 minor = 0;
    QString root;       // the folder of the file system that is mounted
    QString mountPoint; // where it is mounted
    QString fsType;     // e.g. "vfat", "ext4", "fuseblk"
    QString source;     // e.g. "/dev/sdb1"
    // Mounted read-only: "ro" in the mount's or the file system's options.
    bool readOnly = false;
};

// The one reader of the mount table (/proc/self/mountinfo). Tests point it at
// a file of their own with setPath().
class MountTable
{
public:
    // "" restores the default, "/proc/self/mountinfo".
    static void setPath(const QString &path);
    static QString path();

    // Fills `out` in the table's order (later entries lie over earlier ones
    // with the same mount point). False when the file cannot be read;
    // malformed lines are skipped.
    static bool read(QVector<MountEntry> *out);

    // Undoes the kernel's octal escapes (\040 blank, \011 tab, \012 newline,
    // \134 backslash) and decodes the bytes as a file name.
    static QString unescape(const QByteArray &field);
};
