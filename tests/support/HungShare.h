#pragma once

#include <QString>

#include <functional>
#include <mutex>

// A file system that never answers, as a network share whose server stopped:
// a FUSE mount whose /dev/fuse descriptor nobody reads, so every request on it
// (a stat, an open) waits in the kernel. What needs no answer still works:
// open(path, O_PATH) of its root, and the text of a /proc link into it.
// Needs root (or the right to mount FUSE); isMounted() is false otherwise,
// with why(), and the test then skips. end() (and the destructor) aborts the
// connection, which fails every request still waiting, and detaches the mount.
class HungShare
{
public:
    // Mounts it on `mountPoint`, an empty folder.
    explicit HungShare(const QString &mountPoint);
    ~HungShare();
    HungShare(const HungShare &) = delete;
    HungShare &operator=(const HungShare &) = delete;

    bool isMounted() const;
    QString why() const { return m_why; }
    QString path() const { return m_mountPoint; }

    // From any thread.
    void end();

    // The watchdog of a test that could wait on the share: runs `work` here
    // and, should it not return within `ms`, ends the share from another
    // thread, which frees it. True when it returned in time.
    bool returnsWithin(int ms, const std::function<void()> &work);

private:
    QString m_mountPoint;
    QString m_why;
    mutable std::mutex m_mutex;
    int m_fuse = -1;
};
