/*
 * Builds a file system in an image file, mounts it, and keeps a reason in m_why when a tool fails
 * or the mount does not show. The constructor checks for root and the tools, sizes and formats the
 * image, then calls mount(). remount() calls mount() again on the same image without formatting,
 * so its files survive. The outside tools go through run(), and m_mounted decides whether
 * unmount() and remount() have anything to do.
 */
#include "FatImage.h"

#include "ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace
{
constexpr long FuseMagic = 0x65735546;

// False as well when statfs() fails, so a path that cannot be examined does not pass for a mount.
bool isFuseMount(const QString &path)
{
    struct statfs fs {
    };
    return ::statfs(QFile::encodeName(path).constData(), &fs) == 0 && fs.f_type == FuseMagic;
}
} // namespace

FatImage::FatImage(Kind kind, const QString &mountPoint, int megabytes) : m_kind(kind), m_mountPoint(mountPoint)
{
    m_image = m_dir.filePath(QStringLiteral("disk.img"));
    const QString maker = kind == ExFat  ? QStringLiteral("mkfs.exfat")
                          : kind == Ext4 ? QStringLiteral("mkfs.ext4")
                                         : QStringLiteral("mkfs.vfat");
    const QString driver = kind == ExFat  ? QStringLiteral("mount.exfat-fuse")
                           : kind == Ext4 ? QStringLiteral("losetup")
                                          : QStringLiteral("fusefat");
    if (::geteuid() != 0) {
        m_why = QStringLiteral("mounting an image needs root");
        return;
    }
    // The folders are named because PATH may lack the sbin ones, where such tools often are.
    for (const QString &tool : {maker, driver}) {
        if (QStandardPaths::findExecutable(tool, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                                  QStringLiteral("/usr/bin"), QStringLiteral("/bin")})
                .isEmpty()) {
            m_why = tool + QStringLiteral(" is not installed");
            return;
        }
    }
    QFile file(m_image);
    // The resize gives the image its full length without writing data: 64 becomes 67108864 bytes.
    // The cast comes before the shift, as 2048 MB would already overflow an int.
    if (!m_dir.isValid() || !file.open(QIODevice::WriteOnly) || !file.resize(qint64(megabytes) << 20)) {
        m_why = QStringLiteral("no image file");
        return;
    }
    file.close();
    // The two -F differ: mkfs.vfat takes the FAT width after it, while mkfs.ext4 takes it as leave
    // to format a plain file without asking.
    const QStringList makerArguments = kind == Fat32  ? QStringList{QStringLiteral("-F"), QStringLiteral("32"), m_image}
                                       : kind == Ext4 ? QStringList{QStringLiteral("-q"), QStringLiteral("-F"), m_image}
                                                      : QStringList{m_image};
    if (!QDir().mkpath(mountPoint) || !run(maker, makerArguments))
        return;
    mount();
}

bool FatImage::remount(const QString &mountPoint)
{
    // The disk has to be unmounted first; one image is not mounted twice at a time.
    if (m_mounted || m_image.isEmpty())
        return false;
    m_mountPoint = mountPoint;
    return mount();
}

bool FatImage::mount()
{
    const QString driver = m_kind == ExFat  ? QStringLiteral("mount.exfat-fuse")
                           : m_kind == Ext4 ? QStringLiteral("mount")
                                            : QStringLiteral("fusefat");
    struct stat below {
    };
    // What the folder is before the mount, kept for the comparison at the end.
    if (::stat(QFile::encodeName(m_mountPoint).constData(), &below) != 0)
        return false;
    if (m_kind == Ext4) {
        if (!run(driver, {QStringLiteral("-o"), QStringLiteral("loop"), m_image, m_mountPoint}))
            return false;
    } else if (m_kind != ExFat) {
        // "rw+" asks fusefat for write access; "nonempty" lets it mount over a folder that already
        // shows entries.
        if (!run(driver, {QStringLiteral("-o"), QStringLiteral("rw+,nonempty"), m_image, m_mountPoint}))
            return false;
    } else {
        // The driver run as root wants a block device.
        QByteArray loop;
        if (!run(QStringLiteral("losetup"), {QStringLiteral("--find"), QStringLiteral("--show"), m_image}, &loop))
            return false;
        // losetup prints the device it chose followed by a newline, which must not end up in the
        // argument.
        const QString device = QString::fromLocal8Bit(loop).trimmed();
        // "nonempty": over a disk mounted there before, as a disk put in on top.
        const bool mounted = run(driver, {QStringLiteral("-o"), QStringLiteral("nonempty"), device, m_mountPoint});
        // Let go now: the loop device goes by itself once the driver closes it.
        run(QStringLiteral("losetup"), {QStringLiteral("-d"), device});
        // Looked at after the detach, so that a failed mount lets go of the loop device too.
        if (!mounted)
            return false;
    }
    // A new mount shows another root than the folder (or disk) below it.
    struct stat now {
    };
    // The driver's exit code is not enough. The FUSE check alone would also pass for a FUSE disk
    // that was there before, so the root must differ from `below` in device or inode. Ext4 is
    // mounted by the kernel and skips the FUSE check.
    m_mounted = (m_kind == Ext4 || isFuseMount(m_mountPoint)) &&
                ::stat(QFile::encodeName(m_mountPoint).constData(), &now) == 0 &&
                (now.st_dev != below.st_dev || now.st_ino != below.st_ino);
    if (!m_mounted)
        m_why = QStringLiteral("%1 did not mount %2").arg(driver, m_mountPoint);
    return m_mounted;
}

FatImage::~FatImage()
{
    unmount();
}

void FatImage::unmount()
{
    if (!m_mounted)
        return;
    // Cleared first, so the destructor does nothing after an explicit unmount().
    m_mounted = false;
    ::sync();
    // A plain umount is refused while something on the disk is in use; -l takes it out of the tree
    // now and lets the kernel finish once the last user is gone.
    if (!run(QStringLiteral("umount"), {m_mountPoint}))
        run(QStringLiteral("umount"), {QStringLiteral("-l"), m_mountPoint});
}

bool FatImage::dropCaches()
{
    ::sync();
    QFile drop(QStringLiteral("/proc/sys/vm/drop_caches"));
    // The sync comes before because entries not yet written back cannot be dropped. The flush
    // sends the buffered text now, so a refusal by the kernel shows in the result.
    return drop.open(QIODevice::WriteOnly) && drop.write("2\n") == 2 && drop.flush();
}

quint64 FatImage::inodeOf(const QString &path)
{
    struct stat st {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
}

// True just for a normal exit with code 0; `out` is left untouched otherwise.
bool FatImage::run(const QString &program, const QStringList &arguments, QByteArray *out)
{
    QProcess process;
    process.start(program, arguments);
    // A tool that is missing or refuses is a reason to skip; one that hangs
    // fails the test (ChildProcess::waitForEnd), never passing for a skip.
    const bool started = process.waitForStarted(-1);
    if (!started || !ChildProcess::waitForEnd(process, 60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // Replaces an earlier reason, so why() tells of the last tool that failed.
        m_why = QStringLiteral("%1 %2: %3")
                    .arg(program, arguments.join(QLatin1Char(' ')),
                         QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        return false;
    }
    if (out)
        *out = process.readAllStandardOutput();
    return true;
}
