/*
 * Runs the lookup of USB sticks, mount points and disk sizes against made-up trees: a sysfs-like
 * fixture with its own mountinfo file, or plain folders acting as simulated drives. A test builds
 * its tree, points the program at it and checks what MacUSBLib, MacUtils and getMountPoint()
 * report. The device source and the mount table path are program-wide and outlive a test, so they
 * are reset afterwards: UseSysfs does it by scope, cleanup() for the mount table alone.
 */
#include "DeviceSource.h"
#include "MacUSBLib.h"
#include "MacUtils.h"
#include "MountTable.h"
#include "SimulatedDeviceSource.h"
#include "SimulatedDrives.h"
#include "SysfsDeviceSource.h"
#include "SysfsFixture.h"

#include <QDir>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{

// Takes over a string returned by a USBStick getter and frees it with delete[], so a getter can be
// called right inside QCOMPARE without a leak. Null becomes "<null>", which keeps a missing value
// apart from an empty one.
QString text(char *owned)
{
    const QString value = owned ? QString::fromLatin1(owned) : QStringLiteral("<null>");
    delete[] owned;
    return value;
}

// Lays the fields out as in /proc/self/mountinfo: two ids, device number, root inside the file
// system, mount point, options, then type and source after the lone hyphen. Blanks separate the
// fields, so a blank in mountPoint must be passed in as \040.
QByteArray mountLine(const QByteArray &dev, const QByteArray &root, const QByteArray &mountPoint)
{
    return "200 1 " + dev + ' ' + root + ' ' + mountPoint + " rw,relatime shared:7 - vfat /dev/sdb1 rw";
}

} // namespace

class TstUsbDevices : public QObject
{
    Q_OBJECT

private:
    // Puts the program's device source on a sysfs fixture for one test.
    struct UseSysfs {
        explicit UseSysfs(const SysfsFixture &f)
        {
            DeviceSource::setCurrent(std::make_shared<SysfsDeviceSource>(f.sysRoot()));
            MountTable::setPath(f.mountInfoPath());
        }
        // Locals die in reverse order, so an instance declared after its fixture resets both
        // settings while the fixture's files still exist. This also happens when a failed check
        // returns early from the test.
        ~UseSysfs()
        {
            DeviceSource::setCurrent(nullptr);
            MountTable::setPath(QString());
        }
    };

private slots:
    // Qt Test calls this after each test function and data row, failed ones included. It covers
    // mountPointOfPath(), which sets the path without UseSysfs.
    void cleanup() { MountTable::setPath(QString()); }

    // A device is listed only if it has both a serial and a disk of its own. The disks behind hub
    // 1-2 must count for the sticks there and not for HUB9, although their folders may lie below
    // the hub.
    void sticksAreTheUsbDevicesWithSerialAndDisk()
    {
        SysfsFixture f;
        QVERIFY(f.isValid());
        QVERIFY(!f.addUsbDevice("1-1", "0781", "5567", "A1", "SanDisk").isEmpty());
        QVERIFY(!f.addDisk("1-1", "sdb", "8:16", {{1, "8:17"}}).isEmpty());
        // A hub with a serial of its own, and behind it stick B2 without vendor name.
        QVERIFY(!f.addUsbDevice("1-2", "05e3", "0610", "HUB9", "Genesys").isEmpty());
        QVERIFY(!f.addUsbDevice("1-2.1", "abcd", "0001", "B2", QByteArray(), "1-2").isEmpty());
        QVERIFY(!f.addDisk("1-2.1", "sdc", "8:32").isEmpty());
        // A second disk on the same device adds no second stick; B2 is still reported with sdc.
        QVERIFY(!f.addDisk("1-2.1", "sdf", "8:80").isEmpty());
        // A keyboard (serial, no disk), a stick without serial behind the hub, an internal disk.
        QVERIFY(!f.addUsbDevice("1-3", "046d", "c31c", "KBD1", "Logitech").isEmpty());
        QVERIFY(!f.addUsbDevice("1-2.2", "1234", "5678", QByteArray(), "NoName", "1-2").isEmpty());
        QVERIFY(!f.addDisk("1-2.2", "sdd", "8:48").isEmpty());
        QVERIFY(!f.addDisk(QString(), "sda", "8:0").isEmpty());
        UseSysfs use(f);

        bool ok = false;
        const QHash<QString, USBStick> sticks = MacUSBLib::getUSBSticks(&ok);
        QVERIFY(ok);
        QStringList keys = sticks.keys();
        // QHash keeps no order, so the keys are sorted before they are compared.
        keys.sort();
        QCOMPARE(keys, QStringList({"A1", "B2"}));

        const USBStick a = sticks.value("A1");
        QCOMPARE(text(a.getSerialNo()), QString("A1"));
        QCOMPARE(text(a.getVolume()), QString("sdb"));
        QCOMPARE(text(a.getManufacturer()), QString("SanDisk"));
        // The attribute text is read as hexadecimal: "0781" gives 0x0781, which is 1921.
        QCOMPARE(a.getVID(), 0x0781);
        QCOMPARE(a.getPID(), 0x5567);
        QVERIFY(!a.isReadOnly());

        const USBStick b = sticks.value("B2");
        QCOMPARE(text(b.getVolume()), QString("sdc"));
        QCOMPARE(text(b.getManufacturer()), QString("<null>"));
        QCOMPARE(b.getVID(), 0xabcd);
        QCOMPARE(b.getPID(), 0x0001);
    }

    void damagedAttributesAndFailedListing()
    {
        SysfsFixture f;
        const QString dev = f.addUsbDevice("1-1", "0781", "5567", "12-34_AB cd");
        QVERIFY(!dev.isEmpty());
        QVERIFY(!f.addDisk("1-1", "sdb", "8:16", {}, true).isEmpty());
        // A read that fails: a folder where the attribute should be.
        QVERIFY(QFile::remove(dev + "/idVendor"));
        // Reading a folder as a file fails for root too, whereas removing the read permission
        // would not stop root.
        QVERIFY(QDir().mkdir(dev + "/idVendor"));
        SysfsDeviceSource source(f.sysRoot());

        QHash<QString, USBStick> sticks;
        QVERIFY(source.usbSticks(&sticks));
        QCOMPARE(sticks.keys(), QStringList({"12-34_AB cd"}));
        const USBStick stick = sticks.value("12-34_AB cd");
        // An id that cannot be read becomes 0 and the stick stays listed; the product id is not
        // affected.
        QCOMPARE(stick.getVID(), 0);
        QCOMPARE(stick.getPID(), 0x5567);
        QVERIFY(stick.isReadOnly());

        QVERIFY(QDir(f.sysRoot() + "/bus/usb/devices").removeRecursively());
        // The hash still holds the stick from the first call, so this shows that a failed listing
        // also empties the output.
        QVERIFY(!source.usbSticks(&sticks));
        QVERIFY(sticks.isEmpty());
    }

    void simulatedDrives()
    {
        SimulatedDrives drives;
        QVERIFY(drives.isValid());
        // The ids are hexadecimal with or without the 0x prefix: "781" gives 0x781 and "0x5567"
        // gives 0x5567.
        const QString s1 = drives.addDrive(
            "S1", {{"vendor", "Acme"}, {"vid", "781"}, {"pid", "0x5567"}, {"bsdname", "sdz"}, {"readonly", "true"}});
        const QString s2 = drives.addDrive("S 2");
        QVERIFY(!s1.isEmpty() && !s2.isEmpty());
        // Neither a folder whose name starts with a dot nor a plain file in the root may show up
        // as a drive.
        QVERIFY(QDir().mkpath(drives.rootPath() + "/.staging-S3"));
        QFile plain(drives.rootPath() + "/file");
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();

        bool ok = false;
        const QHash<QString, USBStick> sticks = MacUSBLib::getUSBSticks(&ok);
        QVERIFY(ok);
        QStringList keys = sticks.keys();
        keys.sort();
        QCOMPARE(keys, QStringList({"S 2", "S1"}));
        const USBStick one = sticks.value("S1");
        QCOMPARE(text(one.getVolume()), QString("sdz"));
        QCOMPARE(text(one.getManufacturer()), QString("Acme"));
        QCOMPARE(one.getVID(), 0x781);
        QCOMPARE(one.getPID(), 0x5567);
        QVERIFY(one.isReadOnly());
        const USBStick two = sticks.value("S 2");
        // Without a bsdname entry the volume name is "sim-" plus the folder name.
        QCOMPARE(text(two.getVolume()), QString("sim-S 2"));
        QCOMPARE(text(two.getManufacturer()), QString("<null>"));
        QCOMPARE(two.getVID(), 0);
        QVERIFY(!two.isReadOnly());

        QCOMPARE(MacUtils::getMountPath("sdz"), s1);
        QCOMPARE(MacUtils::getMountPath("sim-S 2"), s2);
        QVERIFY(drives.removeDrive("S1"));
        // The mount path follows the folders on disk: once the drive is gone the answer is an
        // empty string.
        QCOMPARE(MacUtils::getMountPath("sdz"), QString());

        // A root folder that does not exist is a failed listing, not a successful one without
        // drives.
        SimulatedDeviceSource missing(drives.rootPath() + "/nowhere");
        QHash<QString, USBStick> none;
        QVERIFY(!missing.usbSticks(&none));
    }

    // partitioned gives disk sdb (8:16) the partitions 8:17 and 8:18, or none. An empty expected
    // path means that no usable mount was found.
    void mountPathOfFirstPartition_data()
    {
        QTest::addColumn<bool>("partitioned");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<QString>("expected");

        QTest::newRow("blank") << true << QList<QByteArray>{mountLine("8:17", "/", "/media/u/MY\\040STICK")}
                               << "/media/u/MY STICK";
        // Octal escapes: \011 is 9, a tab; \012 is 10, a newline; \134 is 92, a backslash.
        QTest::newRow("tab newline backslash")
            << true << QList<QByteArray>{mountLine("8:17", "/", "/media/u/a\\011b\\012c\\134d")}
            << "/media/u/a\tb\nc\\d";
        // The mount command prints "on" and parentheses around its fields, so a path holding them
        // would mislead code that searched for these words.
        QTest::newRow("parenthesis and on")
            << true << QList<QByteArray>{mountLine("8:17", "/", "/media/on/x\\040(on\\040y)")} << "/media/on/x (on y)";
        QTest::newRow("only partition 2")
            << true << QList<QByteArray>{mountLine("8:18", "/", "/media/u/P2")} << QString();
        // With no partition to look for, the number of the disk itself, 8:16, is matched.
        QTest::newRow("disk without partitions")
            << false << QList<QByteArray>{mountLine("8:16", "/", "/media/u/WHOLE")} << "/media/u/WHOLE";
        // Both lines carry 8:17 and the bind mount comes first; its root field "/data" instead of
        // "/" rules it out.
        QTest::newRow("bind mount passed over")
            << true
            << QList<QByteArray>{mountLine("8:17", "/data", "/srv/bind"), mountLine("8:17", "/", "/media/u/REAL")}
            << "/media/u/REAL";
        QTest::newRow("only a bind mount")
            << true << QList<QByteArray>{mountLine("8:17", "/data", "/srv/bind")} << QString();
        // A line with too few fields must not end the search, since the good one follows it.
        QTest::newRow("malformed line skipped")
            << true << QList<QByteArray>{"8:17 garbage", mountLine("8:17", "/", "/media/u/OK")} << "/media/u/OK";
    }

    void mountPathOfFirstPartition()
    {
        QFETCH(bool, partitioned);
        QFETCH(QList<QByteArray>, lines);
        QFETCH(QString, expected);

        SysfsFixture f;
        QVERIFY(!f.addUsbDevice("1-1", "0781", "5567", "A1").isEmpty());
        const QMap<int, QByteArray> parts =
            partitioned ? QMap<int, QByteArray>{{1, "8:17"}, {2, "8:18"}} : QMap<int, QByteArray>{};
        QVERIFY(!f.addDisk("1-1", "sdb", "8:16", parts).isEmpty());
        for (const QByteArray &line : lines)
            QVERIFY(f.addMountLine(line));
        UseSysfs use(f);

        QCOMPARE(MacUtils::getMountPath("sdb"), expected);
        QCOMPARE(MacUtils::getMountPath("sdx"), QString());
        QCOMPARE(MacUtils::getMountPath(QString()), QString());
        // A mount table that cannot be read gives the same empty answer as a disk that is not
        // mounted.
        MountTable::setPath(f.path() + "/no-mountinfo");
        QCOMPARE(MacUtils::getMountPath("sdb"), QString());
    }

    // The result column is the return value of getMountPoint(), where true means failure. Mount
    // points come back with a trailing slash.
    void mountPointOfPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("mountPoint");

        QTest::newRow("below a mount") << "/x/AB/apps/y" << false << "/x/AB/";
        QTest::newRow("the mount itself") << "/x/AB" << false << "/x/AB/";
        // Both /x/AB and /x/AB/in contain this path; the longer one is the answer.
        QTest::newRow("inner mount wins") << "/x/AB/in/f" << false << "/x/AB/in/";
        // "/x/ABC/y" starts with the text "/x/AB" but does not lie below that folder, so whole
        // path parts have to match.
        QTest::newRow("plain folder sharing a prefix") << "/x/ABC/y" << false << "/";
        QTest::newRow("blank in mount point") << "/m/MY STICK/f" << false << "/m/MY STICK/";
        QTest::newRow("relative path") << "x/AB" << true << "unchanged";
    }

    void mountPointOfPath()
    {
        QFETCH(QString, path);
        QFETCH(bool, result);
        QFETCH(QString, mountPoint);

        SysfsFixture f;
        QVERIFY(f.addMount("8:17", "/x/AB"));
        QVERIFY(f.addMount("8:33", "/x/AB/in"));
        QVERIFY(f.addMount("8:49", SysfsFixture::escapeMountField("/m/MY STICK")));
        MountTable::setPath(f.mountInfoPath());

        // The preset value shows whether the call wrote to its output; on failure it must stay as
        // it was.
        QString found = "unchanged";
        QCOMPARE(getMountPoint(path, found), result);
        QCOMPARE(found, mountPoint);

        MountTable::setPath(f.path() + "/no-mountinfo");
        found = "unchanged";
        QVERIFY(getMountPoint(path, found));
        QCOMPARE(found, QString("unchanged"));
    }

    void diskSizes()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(MacUtils::getTotalDisk(dir.path()) > 0);
        QCOMPARE(MacUtils::getTotalDisk(dir.path()), QStorageInfo(dir.path()).bytesTotal());
        // Others write to this file system meanwhile (and may free what they
        // took between two reads), so one quiet moment where all three agree
        // is the proof; a reading that never matches fails after 50 tries.
        // What the user may write: blocks kept for the superuser do not count.
        qint64 before = 0, ours = 0, after = 0;
        for (int attempt = 0; attempt < 50; ++attempt) {
            before = QStorageInfo(dir.path()).bytesAvailable();
            ours = MacUtils::getFreeDisk(dir.path());
            after = QStorageInfo(dir.path()).bytesAvailable();
            if (before == ours && ours == after)
                break;
        }
        QCOMPARE(ours, before);
        QCOMPARE(ours, after);
        // A path that does not exist reports 0 for both sizes.
        QCOMPARE(MacUtils::getTotalDisk(dir.path() + "/missing"), qint64(0));
        QCOMPARE(MacUtils::getFreeDisk(dir.path() + "/missing"), qint64(0));
    }

    void folderLooksAreNoOps()
    {
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.path());
        QVERIFY(MacUtils::setVisible(path.constData(), false));
        QVERIFY(MacUtils::setVisible(dir.path(), true));
        QVERIFY(!MacUtils::setVisible((dir.path() + "/missing").toUtf8().constData(), true));
        // vault.icns was never created, yet the call succeeds: only the target folder has to
        // exist.
        QVERIFY(MacUtils::setIconForFolder(dir.path() + "/vault.icns", dir.path()));
        QVERIFY(!MacUtils::setIconForFolder(dir.path() + "/vault.icns", dir.path() + "/missing"));
        // Hidden entries are listed too, so a dot file left behind by one of the calls would be
        // noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstUsbDevices)
#include "tst_usbdevices.moc"
