#pragma once

#include <QString>

// A small disk of its own (a tmpfs of a given size) mounted on a folder,
// which a test fills up as a user's disk fills. Needs root; isMounted() is
// false otherwise, with why(), and the test then skips. The destructor
// unmounts.
class SmallDisk
{
public:
    // Mounts it on `mountPoint` (made when missing); with `names`, it holds
    // at most that many files and folders.
    SmallDisk(const QString &mountPoint, qint64 bytes, int names = 0);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_mountPoint; }

    // Writes a filler file until not one more byte fits; false when the
    // disk did not fill up. On any disk mounted at `mountPoint` too.
    bool fill() { return fill(m_mountPoint); }
    static bool fill(const QString &mountPoint);
    // Removes the filler: the disk takes writes again.
    bool free() { return free(m_mountPoint); }
    static bool free(const QString &mountPoint);
    // Mounts it again read-only (or for writing again); false when that failed.
    bool setReadOnly(bool readOnly);
    // What a user may still write there.
    qint64 freeBytes() const { return freeBytes(m_mountPoint); }
    static qint64 freeBytes(const QString &mountPoint);
    // Makes empty files until not one more name fits (a disk with a
    // bound on names); false when names were left. On the disk mounted at
    // `mountPoint` too, from another process.
    bool fillNames() { return fillNames(m_mountPoint); }
    static bool fillNames(const QString &mountPoint);
    // Removes those files, whoever made them: names are free again.
    void freeNames() { freeNames(m_mountPoint); }
    static void freeNames(const QString &mountPoint);

private:
    QString m_mountPoint;
    QString m_why;
    bool m_mounted = false;
};
