#include "DeviceSource.h"
#include "MainWindowState.h"
#include "MountTable.h"
#include "MountWatcher.h"
#include "SimulatedDrives.h"
#include "SysfsDeviceSource.h"
#include "SysfsFixture.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QtTest>

// The source of the drive timer's flags: simulated drives coming and going,
// and mounts appearing in and vanishing from the mount table.
class TstMountWatcher : public QObject
{
    Q_OBJECT

private:
    static void lower()
    {
        MainWindowState::isMount = false;
        MainWindowState::isUnmount = false;
    }

private slots:
    void init() { lower(); }

    void cleanup()
    {
        DeviceSource::setCurrent(nullptr);
        MountTable::setPath(QString());
        lower();
    }

    void simulatedDrivesRaiseTheFlags()
    {
        SimulatedDrives drives;
        QVERIFY(!drives.addDrive("A1").isEmpty());
        MountWatcher watcher;
        QVERIFY(watcher.isSimulated());
        QCOMPARE(watcher.watchedPath(), drives.rootPath());

        // A drive being prepared under a hidden name is not attached yet.
        QVERIFY(QDir().mkpath(drives.rootPath() + "/.staging"));
        QVERIFY(QFile::exists(drives.rootPath() + "/.staging"));
        watcher.check();
        QVERIFY(!MainWindowState::isMount && !MainWindowState::isUnmount);

        QVERIFY(!drives.addPreparedDrive("B2", {{"x.txt", "x"}}).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(MainWindowState::isMount, 30000);
        QVERIFY(!MainWindowState::isUnmount);

        // A change inside a drive is no volume event.
        lower();
        QFile inside(drives.mountPath("A1") + "/file.txt");
        QVERIFY(inside.open(QIODevice::WriteOnly));
        inside.close();
        watcher.check();
        QVERIFY(!MainWindowState::isMount && !MainWindowState::isUnmount);

        QVERIFY(drives.removeDrive("A1"));
        QTRY_VERIFY_WITH_TIMEOUT(MainWindowState::isUnmount, 30000);
        QVERIFY(!MainWindowState::isMount);

        // The flags are only raised here; clearing them is the timer's work.
        QVERIFY(!drives.addDrive("C3").isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(MainWindowState::isMount, 30000);
        QVERIFY(MainWindowState::isUnmount);
    }

    void mountTableChangesRaiseTheFlags()
    {
        SysfsFixture f;
        QVERIFY(f.isValid());
        QVERIFY(f.addMount("8:1", "/"));
        MountTable::setPath(f.mountInfoPath());
        DeviceSource::setCurrent(std::make_shared<SysfsDeviceSource>(f.sysRoot()));
        MountWatcher watcher;
        QVERIFY(!watcher.isSimulated());
        QCOMPARE(watcher.watchedPath(), f.mountInfoPath());

        // A test's table is a plain file that reports nothing: the timer's
        // check compares.
        QVERIFY(f.addMount("8:17", "/media/u/MY\\040STICK"));
        watcher.check();
        QVERIFY(MainWindowState::isMount);
        QVERIFY(!MainWindowState::isUnmount);

        lower();
        watcher.check();
        QVERIFY(!MainWindowState::isMount && !MainWindowState::isUnmount);

        // Moved: one mount point vanished, another appeared.
        QVERIFY(f.clearMounts());
        QVERIFY(f.addMount("8:1", "/"));
        QVERIFY(f.addMount("8:17", "/media/u/OTHER"));
        watcher.check();
        QVERIFY(MainWindowState::isMount && MainWindowState::isUnmount);

        // An unreadable table is no change.
        lower();
        QVERIFY(QFile::remove(f.mountInfoPath()));
        watcher.check();
        QVERIFY(!MainWindowState::isMount && !MainWindowState::isUnmount);
    }

    void theKernelsTableIsWatched()
    {
        MountWatcher watcher;
        QCOMPARE(watcher.watchedPath(), QStringLiteral("/proc/self/mountinfo"));
        QVERIFY(watcher.findChild<QSocketNotifier *>());
        // Nothing mounted or unmounted in between.
        watcher.check();
        QVERIFY(!MainWindowState::isMount && !MainWindowState::isUnmount);
    }
};

QTEST_GUILESS_MAIN(TstMountWatcher)
#include "tst_mountwatcher.moc"
