/*
 * Checks the registry that turns listed devices into ZORStick records. updateSticks(true) adds
 * drives that are mounted, updateSticks(false) drops those that have vanished, and both return
 * false and change nothing when the listing fails. Records are kept under a cleaned serial and
 * stay the same objects across updates, so a key or flag set on one survives. Apart from the last
 * test, which uses the shared instance, a test builds its own registry over a device source made
 * for its fixture.
 */
#include "MacUtils.h"
#include "MountTable.h"
#include "SimulatedDeviceSource.h"
#include "SimulatedDrives.h"
#include "SysfsDeviceSource.h"
#include "SysfsFixture.h"
#include "ZORStickManager.h"

#include <QDir>
#include <QtTest>

#include <memory>

// The comma inside QMap<QString, QString> would split it into two arguments in macros such as
// QFETCH; a single name avoids this.
typedef QMap<QString, QString> Ini;

class TstZORStickManager : public QObject
{
    Q_OBJECT

private slots:
    // Some tests point the program-wide mount table at a file in their fixture, which is gone once
    // the test returns.
    void cleanup() { MountTable::setPath(QString()); }

    // folders holds the raw serials, serial the cleaned one expected in the registry, and from the
    // folder whose drive must have supplied the record.
    void registration_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<Ini>("ini");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("vid");
        QTest::addColumn<QString>("pid");

        // Cleaning keeps letters and digits: "12-34_AB cd" loses the hyphen, the underscore and
        // the blank and becomes "1234ABcd".
        QTest::newRow("cleaned") << QStringList{"12-34_AB cd"} << Ini{} << "1234ABcd"
                                 << "12-34_AB cd"
                                 << "0x0000"
                                 << "0x0000";
        // Both names clean to "1234ABcd", and only one record may result. The winner is the name
        // that comes first by character code, as '-' is before '3', not the folder created first.
        QTest::newRow("second cleaning alike not registered")
            << QStringList{"1234ABcd", "12-34_AB cd"} << Ini{} << "1234ABcd"
            << "12-34_AB cd"
            << "0x0000"
            << "0x0000";
        // No character survives the cleaning, yet the drive is registered, under an empty serial.
        QTest::newRow("nothing left") << QStringList{"--"} << Ini{} << ""
                                      << "--"
                                      << "0x0000"
                                      << "0x0000";
        // Ids are written as 0x and four lower-case digits: "0x781" becomes "0x0781" and "ABCD"
        // becomes "0xabcd".
        QTest::newRow("ids") << QStringList{"S1"} << Ini{{"vid", "0x781"}, {"pid", "ABCD"}} << "S1"
                             << "S1"
                             << "0x0781"
                             << "0xabcd";
    }

    void registration()
    {
        QFETCH(QStringList, folders);
        QFETCH(Ini, ini);
        QFETCH(QString, serial);
        QFETCH(QString, from);
        QFETCH(QString, vid);
        QFETCH(QString, pid);

        SimulatedDrives drives;
        for (const QString &folder : folders)
            QVERIFY(!drives.addDrive(folder, ini).isEmpty());
        ZORStickManager registry(std::make_shared<SimulatedDeviceSource>(drives.rootPath()));
        QVERIFY(registry.updateSticks(true));

        QCOMPARE(registry.getAllStickSerialNumbers(), QStringList{serial});
        const ZORStick *stick = registry.getStick(serial);
        QVERIFY(stick);
        QCOMPARE(stick->getSerialNo(), serial);
        QCOMPARE(stick->getVolumeName(), drives.mountPath(from));
        // Device names keep the raw folder name; only the serial is cleaned.
        QCOMPARE(stick->getBSDName(), "sim-" + from);
        QCOMPARE(stick->getDiskName(), "sim-" + from);
        QCOMPARE(stick->getVID(), vid);
        QCOMPARE(stick->getPID(), pid);
        // The volume size is in units of 1024 bytes: 8589934592 bytes would give 8388608.
        QCOMPARE(stick->getVolumeSize(), int(MacUtils::getTotalDisk(drives.rootPath()) / 1024));
        // Other programs may write to this file system meanwhile, so no exact value can be
        // expected.
        QVERIFY(stick->getFreeSpace() > 0);
        QVERIFY(!stick->isActive());
        QVERIFY(!stick->handled);
    }

    void insertionWaitsForTheMount()
    {
        SysfsFixture f;
        QVERIFY(!f.addUsbDevice("1-1", "0781", "5567", "A1", "SanDisk").isEmpty());
        QVERIFY(!f.addDisk("1-1", "sdb", "8:16", {{1, "8:17"}}, true).isEmpty());
        MountTable::setPath(f.mountInfoPath());
        ZORStickManager registry(std::make_shared<SysfsDeviceSource>(f.sysRoot()));

        // The update succeeds although the stick is left out for want of a mount point. A later
        // update has to pick it up.
        QVERIFY(registry.updateSticks(true));
        QVERIFY(!registry.hasStick("A1"));

        const QString mount = f.path() + "/MY STICK";
        QVERIFY(QDir().mkpath(mount));
        // The blank in "MY STICK" has to be escaped in the mount table; the record must hold the
        // plain path again.
        QVERIFY(f.addMount("8:17", SysfsFixture::escapeMountField(mount)));
        QVERIFY(registry.updateSticks(true));
        ZORStick *stick = registry.getStick("A1");
        QVERIFY(stick);
        QCOMPARE(stick->getVolumeName(), mount);
        QCOMPARE(stick->getBSDName(), QString("sdb"));
        QCOMPARE(stick->getManufacturer(), QString("SanDisk"));
        QVERIFY(stick->isReadOnly());

        // Mounted elsewhere later: the record stays as it was, key included.
        const qint64 free = stick->getFreeSpace();
        stick->setKey(QByteArray(64, 'k').constData());
        QVERIFY(f.clearMounts());
        QVERIFY(f.addMount("8:17", "/media/u/OTHER"));
        QVERIFY(registry.updateSticks(true));
        // The same object, not an equal one: pointers handed out earlier stay usable across an
        // update.
        QCOMPARE(registry.getStick("A1"), stick);
        QCOMPARE(stick->getVolumeName(), mount);
        QCOMPARE(stick->getFreeSpace(), free);
        QVERIFY(stick->isActive());
    }

    void removalDropsOnlyVanishedDrives()
    {
        SimulatedDrives drives;
        QVERIFY(!drives.addDrive("WORK-1").isEmpty());
        QVERIFY(!drives.addDrive("OTHER").isEmpty());
        ZORStickManager registry(std::make_shared<SimulatedDeviceSource>(drives.rootPath()));
        QVERIFY(registry.updateSticks(true));
        QCOMPARE(registry.getAllStickSerialNumbers().size(), 2);
        ZORStick *work = registry.getStick("WORK1");
        QVERIFY(work);
        // Key and flag would be lost if the update replaced the record, so they prove that it was
        // left alone.
        work->setKey(QByteArray(64, 'k').constData());
        work->handled = true;

        QVERIFY(drives.removeDrive("OTHER"));
        QVERIFY(registry.updateSticks(false));
        QCOMPARE(registry.getAllStickSerialNumbers(), QStringList{"WORK1"});
        QCOMPARE(registry.getStick("WORK1"), work);
        QVERIFY(work->isActive());
        QVERIFY(work->handled);

        // A listing that fails is not "no drives".
        ZORStickManager lost(std::make_shared<SimulatedDeviceSource>(drives.rootPath() + "/nowhere"));
        // Enters a record directly, without asking the device source, so there is something to
        // lose when the listing fails.
        lost.addStick("WORK1", drives.mountPath("WORK-1"), "sim-WORK-1", 1, 1, QString(), QString(), "sim-WORK-1",
                      "0x0000", "0x0000");
        QVERIFY(!lost.updateSticks(false));
        QVERIFY(lost.hasStick("WORK1"));
        QVERIFY(!lost.updateSticks(true));
        QCOMPARE(lost.getAllStickSerialNumbers(), QStringList{"WORK1"});
    }

    void failedSysfsListingDropsNothing()
    {
        SysfsFixture f;
        QVERIFY(!f.addUsbDevice("1-1", "0781", "5567", "A1").isEmpty());
        QVERIFY(!f.addDisk("1-1", "sdb", "8:16").isEmpty());
        // The disk has no partitions, so the mount is found under the disk's own number, 8:16.
        QVERIFY(f.addMount("8:16", f.path().toUtf8()));
        MountTable::setPath(f.mountInfoPath());
        ZORStickManager registry(std::make_shared<SysfsDeviceSource>(f.sysRoot()));
        QVERIFY(registry.updateSticks(true));
        QVERIFY(registry.hasStick("A1"));

        // With the devices folder gone the listing fails. Taking that for an empty list would drop
        // A1 and any key it held.
        QVERIFY(QDir(f.sysRoot() + "/bus/usb/devices").removeRecursively());
        QVERIFY(!registry.updateSticks(false));
        QVERIFY(registry.hasStick("A1"));
    }

    void lookupsAndCounts()
    {
        ZORStickManager registry(std::make_shared<SimulatedDeviceSource>(QString()));
        registry.addStick("S1", "/media/u/S1", "sdb", 1, 1, QString(), QString(), "sdb", "0x0001", "0x0002");
        registry.addStick("S2", "/media/u/S2", "sdc", 1, 1, QString(), QString(), "sdc", "0x0001", "0x0002");

        QCOMPARE(registry.getStick("nope"), static_cast<ZORStick *>(nullptr));
        QVERIFY(!registry.hasStick("nope"));
        QCOMPARE(registry.getKey("nope"), static_cast<char *>(nullptr));
        // A known drive without a key gives null just like an unknown serial; hasStick() tells the
        // two apart.
        QCOMPARE(registry.getKey("S1"), static_cast<char *>(nullptr));
        QCOMPARE(registry.getAllStickSerialNumbers().size(), 2);

        QCOMPARE(registry.getActiveStickCount(), 0);
        registry.getStick("S1")->setKey(QByteArray(64, 'k').constData());
        QCOMPARE(registry.getActiveStickCount(), 1);
        QCOMPARE(registry.getActiveStickSerialNumbers(), QStringList{"S1"});
        // The key comes back as a copy that the caller frees with delete[].
        char *key = registry.getKey("S1");
        QCOMPARE(QByteArray(key), QByteArray(64, 'k'));
        delete[] key;

        QVERIFY(!registry.ejectStick("S1"));
        // Both records are still registered after this call; removeStick() below is what takes one
        // out.
        registry.removeAll();
        QCOMPARE(registry.getAllStickSerialNumbers().size(), 2);

        // The iterator walks a snapshot: removing entries meanwhile is safe.
        QHashIterator<QString, ZORStick *> it = registry.getIterator();
        // The record passes to the caller, who has to delete it.
        ZORStick *taken = registry.removeStick("S2");
        QVERIFY(taken);
        delete taken;
        int seen = 0;
        // The snapshot still holds the pointer to the deleted S2, so the loop only counts entries
        // and must not use their values.
        while (it.hasNext()) {
            it.next();
            ++seen;
        }
        QCOMPARE(seen, 2);
        QCOMPARE(registry.getAllStickSerialNumbers(), QStringList{"S1"});
    }

    // The drive is created before the shared registry is asked for. That registry outlives the
    // test, so records left in it would be seen by a later test using getInstance().
    void instanceUsesTheSimulatedDrives()
    {
        SimulatedDrives drives;
        const QString mount = drives.addDrive("SIM-7");
        ZORStickManager *registry = ZORStickManager::getInstance();
        QCOMPARE(ZORStickManager::getInstance(), registry);
        QVERIFY(registry->updateSticks(true));
        QVERIFY(registry->hasStick("SIM7"));
        // The record is found as "SIM7", but its path still leads to the folder of the drive added
        // as "SIM-7".
        QCOMPARE(registry->getStick("SIM7")->getVolumeName(), mount);
    }
};

// The tests need no window, so a QCoreApplication is enough to run them.
QTEST_GUILESS_MAIN(TstZORStickManager)
#include "tst_zorstickmanager.moc"
