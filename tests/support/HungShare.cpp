/*
 * Mounts a FUSE file system by hand and leaves its descriptor open and unread, so that requests on
 * it wait in the kernel. m_fuse holds that descriptor while mounted and -1 otherwise. m_mutex
 * guards it, because end() can be called by the test, the destructor or the watchdog thread of
 * returnsWithin().
 */
#include "HungShare.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>

HungShare::HungShare(const QString &mountPoint) : m_mountPoint(mountPoint)
{
    const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fuse < 0) {
        m_why = QStringLiteral("/dev/fuse: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // The kernel reads rootmode as octal; 40000 is the file type of a directory.
    const QByteArray options = "fd=" + QByteArray::number(fuse) + ",rootmode=40000,user_id=0,group_id=0";
    const QByteArray at = QFile::encodeName(mountPoint);
    if (::mount("hung", at.constData(), "fuse", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        m_why = QStringLiteral("mounting FUSE: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        ::close(fuse);
        return;
    }
    m_fuse = fuse;
}

HungShare::~HungShare()
{
    end();
}

bool HungShare::isMounted() const
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    return m_fuse >= 0;
}

void HungShare::end()
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    // A second call returns here, so the descriptor is closed once, even when the watchdog and the
    // destructor both come.
    if (m_fuse < 0)
        return;
    // The connection's last descriptor closed: every waiting request fails.
    ::close(m_fuse);
    m_fuse = -1;
    ::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
}

bool HungShare::returnsWithin(int ms, const std::function<void()> &work)
{
    std::mutex mutex;
    std::condition_variable returned;
    bool done = false;
    bool late = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> locker(mutex);
        // The predicate covers work that returned before this wait began, and wake-ups without a
        // notice.
        if (!returned.wait_for(locker, std::chrono::milliseconds(ms), [&] { return done; })) {
            late = true;
            // Released before end(), so that the freed work can go on to set `done` without
            // waiting for the unmount.
            locker.unlock();
            end();
        }
    });
    work();
    {
        const std::lock_guard<std::mutex> locker(mutex);
        done = true;
        returned.notify_all();
    }
    watchdog.join();
    // Read after the join, so it needs no lock.
    return !late;
}
