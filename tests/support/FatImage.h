#pragma once

#include <QString>
#include <QTemporaryDir>

// A FAT or exFAT file system in an image file, mounted through its FUSE
// driver where the kernel has no driver of its own: "fusefat" for FAT,
// "mount.exfat-fuse" over a loop device for exFAT (packages fusefat,
// exfat-fuse, exfatprogs, dosfstools); or an ext4 one, mounted by the
// kernel over a loop device (e2fsprogs). Needs root; isMounted() is false
// otherwise, with why(), and the test then skips. The destructor unmounts.
class FatImage
{
public:
    // Fat: what mkfs.vfat picks for the size (FAT16 at 64 MB); Fat32: FAT32,
    // which fusefat reports with no blocks at all; Ext4: a file system that
    // keeps inode numbers and birth times.
    enum Kind { Fat, ExFat, Fat32, Ext4 };
    // Mounts a new image on `mountPoint`, a folder (made when missing); a
    // disk already mounted there stays below it until this one goes.
    FatImage(Kind kind, const QString &mountPoint, int megabytes = 64);
    ~FatImage();
    FatImage(const FatImage &) = delete;
    FatImage &operator=(const FatImage &) = delete;

    bool isMounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_mountPoint; }
    void unmount();
    // Mounts the same image again on `mountPoint`: the disk put back in.
    bool remount(const QString &mountPoint);

    // Drops the kernel's caches of folders and files nobody holds, as memory
    // pressure does: FAT, exFAT and their FUSE drivers then number them anew
    // when they are read again. False where the caches cannot be dropped.
    static bool dropCaches();
    // The inode number `path` shows now; 0 when it cannot be stat'ed.
    static quint64 inodeOf(const QString &path);

private:
    bool run(const QString &program, const QStringList &arguments, QByteArray *out = nullptr);
    bool mount();

    Kind m_kind;
    QString m_image;
    QTemporaryDir m_dir;
    QString m_mountPoint;
    QString m_why;
    bool m_mounted = false;
};
