/*
 * Tests how the main window reacts when USB drives appear, vanish, fill up or turn
 * write-protected. A typical test makes folders that play drives, registers them with register_(),
 * opens a window() and calls the window's handler or its timer tick directly, then checks the
 * registry, the authorisation store and the files on the drives. ModalDriver answers the message
 * boxes and records them, and ExitTrap reports whether the code tried to end the program.
 * Registry, store and the MainWindow flags are shared static state, so init() and register_() have
 * to bring them back to a known start before a window is used.
 */
#include "AppPaths.h"
#include "DeviceSource.h"
#include "DriveFile.h"
#include "ExitTrap.h"
#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "MapTranslator.h"
#include "ModalDriver.h"
#include "MountTable.h"
#include "ProductInfo.h"
#include "SelectDeviceDialog.h"
#include "SimulatedDrives.h"
#include "SmallDisk.h"
#include "StartUpEnvironment.h"
#include "SysfsDeviceSource.h"
#include "SysfsFixture.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"
#include "ui_MainWindow.h"
#include "vault/ZORFileSystem.h"
#include "vault/ZORFolder.h"
#include "vault/ZORSearchIndex.h"
#include "vault/ZORVault.h"
#include "vault/gui/ZORFileWatcher.h"
#include "views/ZORFileSystemModel.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The main window's handling of drives while it runs, on simulated drives.
// Each function runs in a process of its own (see CMakeLists.txt): the
// registry and the authorisation store live as long as the process.
class TstDriveEvents : public QObject
{
    Q_OBJECT

private:
    // Declared before m_drives, so it is made first and destroyed last, the same order that init()
    // and cleanup() spell out.
    std::unique_ptr<StartUpEnvironment> m_env;
    std::unique_ptr<SimulatedDrives> m_drives;

    static ZORStickManager *registry() { return ZORStickManager::getInstance(); }
    static ZORStickAuthManager *store() { return ZORStickAuthManager::getInstance(); }

    // A window with its form, and no drive phase run.
    static std::unique_ptr<MainWindow> window()
    {
        // The phase is a static setting, so it has to be in place before the constructor runs.
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::B);
        auto w = std::make_unique<MainWindow>();
        w->setWindowTitle(ProductInfo::title());
        return w;
    }

    // Only builds the path. On a fresh drive neither the file nor its folders need exist yet,
    // which is why the writing helpers call mkpath first.
    QString authFile(const QString &serial) const
    {
        return m_drives->mountPath(serial) + "/VennoxVeltrane Vault/System Files/stickauth.zor";
    }

    // A file that is missing or cannot be opened gives an empty array, just as an empty file does.
    // Tests where the difference matters check isEmpty() or QFile::exists() as well.
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The full text expected in the write-protect box, with the product title in place of %1, so
    // that tests can compare the whole message and not a part of it.
    static QString writeProtectedText()
    {
        return QStringLiteral("%1 is not able to write to the USB Flash drive. Please check that the drive is not "
                              "write protected and that you have write permission for this drive.")
            .arg(ProductInfo::title());
    }

    // Makes the parent folders, then replaces the whole content. The result of mkpath is not
    // looked at, because a folder that could not be made shows up as a failed open. The file is
    // closed when f goes out of scope, so the caller can read it back at once.
    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }

    // A records file for these serials, made by the store and leaving it empty.
    static bool writeRecords(const QString &path, const QStringList &serials)
    {
        // The records pass through the one shared store, so this must run before the window merges
        // anything or after the store has been checked: removeAll() below drops whatever the store
        // held.
        for (const QString &s : serials)
            store()->addStickAuth(s);
        QDir().mkpath(QFileInfo(path).path());
        store()->saveToFile(path, QString());
        store()->removeAll();
        return QFile::exists(path);
    }

    // The serials a records file holds (the store is replaced by them).
    static QStringList recordsIn(const QString &path)
    {
        // This overwrites the shared store, so checks on merged records have to come before the
        // first call. The serials are sorted so that a comparison does not depend on the store's
        // order.
        store()->loadFromFile(path);
        QStringList serials = store()->getAuthStickSerialNumbers();
        serials.sort();
        return serials;
    }

    // Hidden and system entries are included, so a leftover probe or temporary file shows in a
    // before and after comparison. A path that is a file or does not exist gives an empty list.
    static QStringList listing(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // A loaded vault on the drive, holding one folder, in the tree.
    ZORVault *loadedVault(const QString &serial, const QString &name, const QString &folder) const
    {
        // The vault is attached to the shared root and marked as loaded before the folder is
        // added. The caller gets a plain pointer for comparisons, and no test deletes it.
        ZORFileSystem *root = ZORFileSystem::getInstance();
        auto *vault = new ZORVault(root, name, m_drives->mountPath(serial) + "/" + name, serial);
        root->addItem(vault);
        vault->setLoaded(true);
        vault->addFolder(folder);
        return vault;
    }

    // The registry holds exactly the drives attached now (records of an
    // earlier row's drives of the same names go too).
    static void register_()
    {
        // removeStick() takes the entry out and hands back the object, which is deleted here. A
        // drive with a serial used in an earlier row thus gets a new entry, without the handled
        // mark of the old one. Later calls to updateSticks(true) in the tests skip this step on
        // purpose, as they need the existing entries to stay.
        for (const QString &serial : registry()->getAllStickSerialNumbers())
            delete registry()->removeStick(serial);
        registry()->updateSticks(true);
    }

private slots:
    // Runs before each row. The flags and the working serial are static and outlive any window, so
    // a value left by one row would steer the first tick of the next.
    void init()
    {
        m_env = std::make_unique<StartUpEnvironment>();
        m_drives = std::make_unique<SimulatedDrives>();
        MainWindow::isMount = false;
        MainWindow::isUnmount = false;
        MainWindow::workingDeviceID.clear();
    }

    // Runs after a failed row too. The device source and the mount table path are global and may
    // point into fixtures that a test made for itself, so they are released before the simulated
    // drives and the environment go.
    void cleanup()
    {
        DeviceSource::setCurrent(nullptr);
        MountTable::setPath(QString());
        m_drives.reset();
        m_env.reset();
    }

    // Two rounds of insertion: first a drive without a file beside one that has its own and a
    // foreign record, then a late drive while the first two are already handled.
    void insertion()
    {
        // addDrive() returns the mount folder, and an empty string means that the drive could not
        // be made.
        QVERIFY(!m_drives->addDrive("NEW1").isEmpty());
        QVERIFY(!m_drives->addDrive("OLD2").isEmpty());
        // The helper leaves the store empty, so OLD2 and ELSE3 can be in it later only because the
        // window merged them from this file.
        QVERIFY(writeRecords(authFile("OLD2"), {"OLD2", "ELSE3"}));
        register_();
        const ZORVault *vault = loadedVault("OLD2", "Ledger", "Receipts");
        const auto w = window();

        // No box is announced to the driver, so a seen() count of 0 means that the whole insertion
        // went by without a message.
        ModalDriver driver;
        w->onSticksInserted();
        QCOMPARE(driver.seen().size(), 0);
        // The index is filled anew from the tree.
        const QList<ZORItem *> found = ZORSearchIndex::getInstance()->searchItems("rec");
        // "rec" matches "Receipts" but not "Ledger". Exactly one hit also shows that filling the
        // index did not enter the folder twice.
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first()->GetName(), QString("Receipts"));
        QCOMPARE(found.first()->GetParent(), static_cast<const ZORItem *>(vault));

        // Both merged into the store, each file rewritten with its own record
        // only (none for a drive the store has no record of).
        QVERIFY(store()->getStickAuth("OLD2"));
        QVERIFY(store()->getStickAuth("ELSE3"));
        QVERIFY(!store()->getStickAuth("NEW1"));
        QVERIFY(registry()->getStick("NEW1")->handled);
        QVERIFY(registry()->getStick("OLD2")->handled);
        // A file without records still has bytes in it. That makes it possible to tell it from a
        // missing file here and to see below that it was not written again.
        const QByteArray newFile = readAll(authFile("NEW1"));
        QVERIFY(!newFile.isEmpty());

        // Handled drives are left alone: not even a damaged file is read again.
        QVERIFY(writeFile(authFile("OLD2"), "not an archive"));
        QVERIFY(!m_drives->addDrive("LATE4").isEmpty());
        // Adds LATE4 to the registry while the entries of NEW1 and OLD2 keep their handled mark,
        // so the next call has one drive to work on.
        registry()->updateSticks(true);
        w->onSticksInserted();
        QCOMPARE(driver.seen().size(), 0);
        QCOMPARE(readAll(authFile("OLD2")), QByteArray("not an archive"));
        QCOMPARE(readAll(authFile("NEW1")), newFile);
        QVERIFY(registry()->getStick("LATE4")->handled);
        // The lists hold pointers, so this compares the very same items and not just equal names.
        QCOMPARE(ZORSearchIndex::getInstance()->searchItems("rec"), found);

        // From here on the store is replaced by each file that is read, so these checks come after
        // all those on the merged records.
        QCOMPARE(recordsIn(authFile("NEW1")), QStringList());
        QCOMPARE(recordsIn(authFile("LATE4")), QStringList());
        // OLD2 still holds the damaged bytes, so a good file is written first. Reading it back
        // also shows that writeRecords() and recordsIn() agree with each other.
        QVERIFY(writeRecords(authFile("OLD2"), {"OLD2"}));
        QCOMPARE(recordsIn(authFile("OLD2")), QStringList{"OLD2"});
    }

    // The first three rows spoil the reading of the file, the last one the writing, by leaving no
    // place for the folder it belongs in.
    void badAuthorisationFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("garbage") << "garbage";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("unreadable") << "unreadable";
        QTest::newRow("unwritable") << "unwritable";
    }

    // One warning, the file as it was, every drive handled, and a tick during
    // the box does nothing.
    void badAuthorisationFile()
    {
        QFETCH(QString, kind);
        QVERIFY(!m_drives->addDrive("AA1").isEmpty());
        QVERIFY(!m_drives->addDrive("BAD2").isEmpty());
        QVERIFY(!m_drives->addDrive("CC3").isEmpty());
        const QString path = authFile("BAD2");
        const QString system = QFileInfo(path).path();
        // A file that is not read is named with its drive.
        const QString named = QStringLiteral("The authorisation file of the USB flash drive %1 cannot be read: %2\n\n")
                                  .arg(m_drives->mountPath("BAD2"), path);
        // Stays empty in the unwritable row. startsWith() then accepts any text, and the separate
        // check that the text is not empty carries the test.
        QString expected;
        if (kind == "garbage") {
            QVERIFY(writeFile(path, QByteArray(100, 'g')));
            expected = named + "Invalid";
        } else if (kind == "truncated") {
            QVERIFY(writeRecords(path, {"BAD2", "ELSE3"}));
            QByteArray bytes = readAll(path);
            // Only the last 20 bytes go, so the file still begins like a good one and the reader
            // gets some way into it before it fails. The wording of that failure is left open:
            // just the part naming drive and file is compared.
            bytes.chop(20);
            QVERIFY(writeFile(path, bytes));
            expected = named;
        } else if (kind == "unreadable") {
            // The path is given relative to the drive's root and names the same file as
            // authFile("BAD2").
            QVERIFY(m_drives->blockFile("BAD2", "VennoxVeltrane Vault/System Files/stickauth.zor"));
            expected = named + "Can not load Stick Authetication from file " + path;
        } else {
            // The system folder cannot be made: a file stands in its place.
            QVERIFY(writeFile(system, "in the way"));
        }
        // Taken after the damage is done and before the window exists. In the unwritable row the
        // folder's path is a file, so the listing is empty and the bytes of that file are compared
        // instead.
        const QStringList before = listing(system);
        const QByteArray bytes = readAll(kind == "unwritable" ? system : path);
        register_();
        const auto w = window();

        // Raised by hand so that the tick inside the box has work waiting. If that tick took the
        // work up, it would lower the flag, and the check inside the callback would fail.
        MainWindow::isMount = true;
        const QStringList registered = registry()->getAllStickSerialNumbers();
        ModalDriver driver;
        // The callback runs while the box is open, before OK is clicked. A failed check in it
        // leaves only the callback, but the test is still marked as failed.
        driver.expectClass("QMessageBox")
            .run([&](QWidget *box) {
                QCOMPARE(box->parentWidget(), w.get());
                // A tick while the box is open.
                MainWindowTestAccess::MountUnmountUSB(w.get());
                QVERIFY(MainWindow::isMount);
            })
            .click("OK");
        w->onSticksInserted();
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen()[0].className, QString("QMessageBox"));
        QCOMPARE(driver.seen()[0].title, ProductInfo::title());
        QVERIFY2(driver.seen()[0].text.startsWith(expected), qPrintable(driver.seen()[0].text));
        QVERIFY(!driver.seen()[0].text.isEmpty());

        QCOMPARE(listing(system), before);
        QCOMPARE(readAll(kind == "unwritable" ? system : path), bytes);
        // The list was taken before the handling. The damaged drive counts as handled too, which
        // keeps the second call below from warning again.
        for (const QString &serial : registered)
            QVERIFY2(registry()->getStick(serial)->handled, qPrintable(serial));
        // Both other drives get their file, so the failure on one drive does not end the pass over
        // the rest.
        QVERIFY(QFile::exists(authFile("AA1")));
        QVERIFY(QFile::exists(authFile("CC3")));
        // ELSE3 is in the cut file only, in the truncated row. Its absence shows that a file which
        // fails part way adds none of its records to the store.
        QVERIFY(!store()->getStickAuth("ELSE3"));

        // Tried once per appearance only.
        w->onSticksInserted();
        QCOMPARE(driver.seen().size(), 1);
    }

    // A drive's own file decides its record, whichever drive is handled
    // first: another drive's older copy only fills in a serial not yet held.
    void ownFileDecidesOwnRecord_data()
    {
        // The two rows expect the same end result and differ only in which of the two drives is
        // handled first.
        QTest::addColumn<bool>("otherFirst");
        QTest::newRow("otherFirst") << true;
        QTest::newRow("ownFirst") << false;
    }

    void ownFileDecidesOwnRecord()
    {
        QFETCH(bool, otherFirst);
        // The fixtures are made by the store, which is left empty: all of
        // them before the window handles any drive.
        auto writeRecord = [](const QString &path, const QMap<QString, QPair<int, int>> &records) {
            // Each map entry is a serial with its passwordAgeDays and timeoutMinutes, so {"OWN2",
            // {30, 5}} stands for 30 days and 5 minutes.
            for (auto it = records.cbegin(); it != records.cend(); ++it) {
                store()->addStickAuth(it.key());
                store()->getStickAuth(it.key())->passwordAgeDays = it.value().first;
                store()->getStickAuth(it.key())->timeoutMinutes = it.value().second;
            }
            QDir().mkpath(QFileInfo(path).path());
            store()->saveToFile(path, QString());
            store()->removeAll();
            // The bytes are returned because one of the drives is taken away again below and its
            // file has to be put back when the drive returns.
            return readAll(path);
        };
        QVERIFY(!m_drives->addDrive("OTHER1").isEmpty());
        QVERIFY(!m_drives->addDrive("OWN2").isEmpty());
        // The two files disagree about OWN2: the copy on the other drive says 30 and 5, the
        // drive's own file says 90 and 42. The values 90 and 42 must win in both orders.
        const QByteArray otherFile = writeRecord(authFile("OTHER1"), {{"OTHER1", {10, 10}}, {"OWN2", {30, 5}}});
        const QByteArray ownFile = writeRecord(authFile("OWN2"), {{"OWN2", {90, 42}}});
        QVERIFY(!otherFile.isEmpty() && !ownFile.isEmpty());
        const QString later = otherFirst ? "OWN2" : "OTHER1";
        // Leaves one drive for the first pass. With otherFirst the store first learns 30 and 5 for
        // OWN2 and has to replace them when OWN2 arrives. In the other row it holds 90 and 42
        // already and must not let the older copy in.
        QVERIFY(m_drives->removeDrive(later));
        register_();
        const auto w = window();
        ModalDriver driver;
        w->onSticksInserted();
        QVERIFY(!m_drives->addDrive(later).isEmpty());
        // The file has to be on the drive before onSticksInserted() runs, since a drive is handled
        // once per appearance and would otherwise be taken for one without a file.
        QVERIFY(writeFile(authFile(later), otherFirst ? ownFile : otherFile));
        registry()->updateSticks(true);
        w->onSticksInserted();
        QCOMPARE(driver.seen().size(), 0);

        QVERIFY(store()->getStickAuth("OWN2") && store()->getStickAuth("OTHER1"));
        QCOMPARE(store()->getStickAuth("OWN2")->passwordAgeDays, 90);
        QCOMPARE(store()->getStickAuth("OWN2")->timeoutMinutes, 42);
        QCOMPARE(store()->getStickAuth("OTHER1")->timeoutMinutes, 10);
        // The rewrite kept the own record in its file.
        store()->loadFromFile(authFile("OWN2"));
        QCOMPARE(store()->getStickAuth("OWN2")->passwordAgeDays, 90);
        QCOMPARE(store()->getStickAuth("OWN2")->timeoutMinutes, 42);
    }

    // A write-protected drive is merged from but never written: one
    // write-protect message per insertion, no raw failed-write text.
    void writeProtectedDrive_data()
    {
        QTest::addColumn<bool>("hasFile");
        QTest::newRow("withFile") << true;
        QTest::newRow("firstSeen") << false;
    }

    void writeProtectedDrive()
    {
        QFETCH(bool, hasFile);
        // The extra map sets readonly=true for the simulated drive, which the registry then
        // reports through isReadOnly().
        const QString mount = m_drives->addDrive("RO1", {{"readonly", "true"}});
        QVERIFY(!mount.isEmpty());
        if (hasFile)
            QVERIFY(writeRecords(authFile("RO1"), {"RO1", "ELSE3"}));
        const QByteArray bytes = readAll(authFile("RO1"));
        // Taken at the root of the drive, so in the firstSeen row a newly made vault folder would
        // show here. The bytes are empty in that row and have to stay so.
        const QStringList before = listing(mount);
        register_();
        QVERIFY(registry()->getStick("RO1")->isReadOnly());
        const auto w = window();

        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        w->onSticksInserted();
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen()[0].text, writeProtectedText());
        QCOMPARE(listing(mount), before);
        QCOMPARE(readAll(authFile("RO1")), bytes);
        // ELSE3 comes from the drive's file alone, so it is in the store exactly when there was a
        // file: the merge takes place even though nothing can be written back.
        QCOMPARE(store()->getStickAuth("ELSE3") != nullptr, hasFile);
        QVERIFY(registry()->getStick("RO1")->handled);
        // The drive is marked as handled by now, so a second pass must not repeat the message.
        w->onSticksInserted();
        QCOMPARE(driver.seen().size(), 1);
    }

    // A full drive whose file reads keeps it as it is without a word: reading
    // never needs writing. A record seen first there cannot be kept, and
    // that is said.
    void fullDrive_data()
    {
        QTest::addColumn<bool>("hasFile");
        QTest::newRow("withFile") << true;
        QTest::newRow("firstSeen") << false;
    }

    void fullDrive()
    {
        QFETCH(bool, hasFile);
        const QString mount = m_drives->addDrive("FULL1");
        QVERIFY(!mount.isEmpty());
        // The small volume of 1 << 20, which is 1048576, takes the place of the drive's folder, so
        // that it can be filled up without touching the real disk. Where it cannot be mounted, the
        // row is skipped with the reason.
        SmallDisk disk(mount, 1 << 20);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.why()));
        if (hasFile)
            QVERIFY(writeRecords(authFile("FULL1"), {"FULL1", "ELSE3"}));
        // Filled only after the records file has been written, as there would be no room for it
        // afterwards.
        QVERIFY(disk.fill());
        const QByteArray bytes = readAll(authFile("FULL1"));
        register_();
        const auto w = window();

        ModalDriver driver;
        // A box is announced for the firstSeen row alone. In the other row any box would be
        // unexpected and count against the test.
        if (!hasFile)
            driver.expectClass("QMessageBox").click("OK");
        w->onSticksInserted();
        QCOMPARE(driver.seen().size(), hasFile ? 0 : 1);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(readAll(authFile("FULL1")), bytes);
        QCOMPARE(store()->getStickAuth("ELSE3") != nullptr, hasFile);
        // In the firstSeen row the record that could not be written to the drive is not left in
        // the store either.
        QCOMPARE(store()->getStickAuth("FULL1") != nullptr, hasFile);
        QVERIFY(registry()->getStick("FULL1")->handled);
    }

    // Write protection that comes while the drive stays (readonly=true in its
    // device.ini, or its mount made read-only): the poll's next tick sees it,
    // the user is told once, and the drive's writer refuses; once it goes,
    // writes go in again, without a word.
    void protectionComesAndGoes_data()
    {
        QTest::addColumn<bool>("throughMount");
        QTest::newRow("deviceIni") << false;
        QTest::newRow("mount") << true;
    }
    void protectionComesAndGoes()
    {
        QFETCH(bool, throughMount);
        const QString mount = m_drives->addDrive("WORK1");
        QVERIFY(!mount.isEmpty());
        QTemporaryDir tables;
        const QString table = tables.filePath("mountinfo");
        // Writes a table of two mounts in the mountinfo format: the system root and the drive.
        // Only the drive's per-mount options change, while the options at the end of the line stay
        // rw, so a read-only mount must be recognised by the former.
        const auto mountedAs = [&](const QByteArray &options) {
            return writeFile(table, "25 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
                                    "36 25 8:17 / " +
                                        SysfsFixture::escapeMountField(mount) + " " + options +
                                        " shared:2 - vfat /dev/sdb1 rw,fmask=0022\n");
        };
        // The table is installed in both rows and before the drives are registered, so that the
        // drive is looked up here and not in the machine's own mounts.
        QVERIFY(mountedAs("rw,nosuid"));
        MountTable::setPath(table);
        // Switches protection in the way the row asks for. The ini way replaces the whole
        // device.ini with this one line.
        const auto protect = [&](bool on) {
            if (throughMount)
                return mountedAs(on ? "ro,nosuid" : "rw,nosuid");
            return writeFile(mount + "/device.ini", on ? "readonly=true\n" : "readonly=false\n");
        };
        // Opening, writing and committing must all succeed, so a refusal at any of the three steps
        // counts as refused. It tries the writer itself and not just the registry's view of the
        // drive.
        const auto takesWrites = [&] {
            DriveSaveFile file(mount + "/probe.txt");
            return file.open(QIODevice::WriteOnly) && file.write("x") == 1 && file.commit();
        };
        register_();
        MainWindow::workingDeviceID = "WORK1";
        const auto w = window();
        // The drive is handled while still writable, so the message further down can come only
        // from the tick that notices the change.
        w->onSticksInserted();
        w->form()->centralStackedWidget->setCurrentIndex(1);
        QVERIFY(!registry()->getStick("WORK1")->isReadOnly());

        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(protect(true));
        MainWindowTestAccess::MountUnmountUSB(w.get());
        QCOMPARE(driver.texts(), QStringList{writeProtectedText()});
        QVERIFY(registry()->getStick("WORK1")->isReadOnly());
        QVERIFY(!takesWrites());
        // Told once.
        MainWindowTestAccess::MountUnmountUSB(w.get());
        QCOMPARE(driver.seen().size(), 1);

        // Going back to writable must be noticed by the tick as well, but the box count stays at
        // 1.
        QVERIFY(protect(false));
        MainWindowTestAccess::MountUnmountUSB(w.get());
        QVERIFY(!registry()->getStick("WORK1")->isReadOnly());
        QVERIFY(takesWrites());
        QCOMPARE(driver.seen().size(), 1);
        // No flag was raised at any point, so the ticks found the changes by looking at the drives
        // themselves.
        QVERIFY(!MainWindow::isMount && !MainWindow::isUnmount);
    }

    // Both flags at one tick: the mount first, the unmount at the next.
    void mountThenUnmount()
    {
        QVERIFY(!m_drives->addDrive("WORK1").isEmpty());
        QVERIFY(!m_drives->addDrive("GONE2").isEmpty());
        register_();
        MainWindow::workingDeviceID = "WORK1";
        const auto w = window();
        w->onSticksInserted();
        // Minimised so that the mount has something to undo: the window must be on the screen
        // again after the first tick.
        w->showMinimized();
        // A vault is shown: the mount keeps it shown and refreshes the view.
        ZORVault *shown = loadedVault("WORK1", "Ledger", "Receipts");
        ZORFileSystemModel *model = ZORFileSystemModel::getInstance(w.get());
        model->setRootItem(shown);
        // Set up after setRootItem(), so a reset caused by that call is not counted.
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        // Only updateView sets it from the shown container.
        w->form()->actionMoveHome->setEnabled(false);

        // Plays a dialog of the running session. It closes when the window emits appLocked, so its
        // rejected signal tells whether a tick locked the session.
        QDialog open(w.get());
        QObject::connect(w.get(), &MainWindow::appLocked, &open, &QDialog::reject);
        open.show();
        QSignalSpy rejected(&open, &QDialog::rejected);

        // The drives really change before the flags are raised, so each tick finds one change that
        // matches its flag.
        QVERIFY(m_drives->removeDrive("GONE2"));
        QVERIFY(!m_drives->addDrive("NEW3").isEmpty());
        MainWindow::isMount = true;
        MainWindow::isUnmount = true;

        // First tick: NEW3 is registered and gets its file, isMount is lowered, while isUnmount
        // stays up and GONE2 is still in the registry.
        MainWindowTestAccess::MountUnmountUSB(w.get());
        QVERIFY(!MainWindow::isMount);
        QVERIFY(MainWindow::isUnmount);
        QVERIFY(registry()->getStick("NEW3"));
        QVERIFY(registry()->getStick("NEW3")->handled);
        QVERIFY(QFile::exists(authFile("NEW3")));
        QVERIFY(registry()->hasStick("GONE2"));
        QVERIFY(!w->isMinimized());
        QVERIFY(w->isVisible());
        QCOMPARE(rejected.count(), 0);
        QCOMPARE(model->getRootItem(), shown);
        QVERIFY(reset.count() >= 1);
        QVERIFY(w->form()->actionMoveHome->isEnabled());

        // Another drive went: the drive leaves, the program goes on, and
        // with no lock nothing of the session closes.
        QSignalSpy locks(w.get(), &MainWindow::appLocked);
        // run() returns the exit status if the code tried to end the program and an empty optional
        // if it simply returned. Empty is expected here, because GONE2 is not the working drive.
        ExitTrap trap;
        const std::optional<int> status = trap.run([&] { MainWindowTestAccess::MountUnmountUSB(w.get()); });
        QVERIFY(!status);
        QCOMPARE(locks.count(), 0);
        QCOMPARE(rejected.count(), 0);
        QVERIFY(open.isVisible());
        QVERIFY(!registry()->hasStick("GONE2"));
        QVERIFY(registry()->hasStick("WORK1"));
        QVERIFY(!MainWindow::isUnmount);

        // Nothing raised: a tick does nothing.
        MainWindowTestAccess::MountUnmountUSB(w.get());
        QCOMPARE(rejected.count(), 0);
    }

    // Losing the working drive ends the program: the session is closed first, then the user is
    // told, then the program exits with status 0.
    void workingDriveRemoved()
    {
        QVERIFY(!m_drives->addDrive("WORK1").isEmpty());
        QVERIFY(!m_drives->addDrive("STAY2").isEmpty());
        register_();
        MainWindow::workingDeviceID = "WORK1";
        const auto w = window();
        // The page and the status text are given values that the session's end must reset. If they
        // were left alone, the checks in the box might pass without anything having been done.
        w->form()->centralStackedWidget->setCurrentIndex(1);
        w->statusBar()->showMessage("busy");

        // A working copy open in another application.
        QTemporaryDir copies;
        const QString copy = copies.filePath("notes.txt");
        QVERIFY(writeFile(copy, "plain"));
        MainWindowTestAccess::fileWatcher(w.get())->addFile(copy, nullptr);

        QVERIFY(m_drives->removeDrive("WORK1"));
        MainWindow::isUnmount = true;
        const QString title = ProductInfo::title();
        ModalDriver driver;
        // The checks run while the box waits for its answer. They show that the plain copy is
        // deleted and the window is reset before the user clicks, and not only on the way out.
        driver.expectTitle(title)
            .run([&](QWidget *box) {
                QVERIFY(!box->parentWidget());
                QVERIFY(!QFile::exists(copy));
                QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
                QVERIFY(w->statusBar()->currentMessage().isEmpty());
            })
            .click("OK");
        // The working drive gone ends the session as a lock does.
        QSignalSpy locks(w.get(), &MainWindow::appLocked);
        ExitTrap trap;
        const std::optional<int> status = trap.run([&] { MainWindowTestAccess::MountUnmountUSB(w.get()); });
        QCOMPARE(status, std::optional<int>(0));
        QCOMPARE(locks.count(), 1);
        QCOMPARE(driver.texts(), QStringList{QString::fromUtf8("Vennox Veltrane\u2122 V2.0 cannot continue because the "
                                                               "USB drive used has been removed. Click OK to exit "
                                                               "Vennox Veltrane\u2122 V2.0.")});
        // The exit is taken before the flag would be lowered, so it is still up. Compare
        // mountThenUnmount(), where the tick runs to its end and lowers it.
        QVERIFY(MainWindow::isUnmount);
    }

    // The working drive's volume unmounted, the device still attached.
    void workingVolumeEjected()
    {
        // Uses a sysfs tree in place of the simulated drives, since device and volume must go
        // separately here. The disk sdb is 8:16 and its partition 8:17, and the mount line refers
        // to that 8:17, which ties the folder to the device.
        SysfsFixture f;
        QVERIFY(f.isValid());
        QVERIFY(!f.addUsbDevice("1-1", "0781", "5567", "WORK1", "Maker").isEmpty());
        QVERIFY(!f.addDisk("1-1", "sdb", "8:16", {{1, "8:17"}}).isEmpty());
        const QString mount = f.path() + "/MY STICK";
        QVERIFY(QDir().mkpath(mount));
        // The space in the folder name has to be escaped, because spaces separate the fields of a
        // mountinfo line: "MY STICK" is written as MY\040STICK.
        QVERIFY(f.addMount("8:17", SysfsFixture::escapeMountField(mount)));
        // Both settings replace what init() put in place and have to come before register_(),
        // which reads the drives through them.
        MountTable::setPath(f.mountInfoPath());
        DeviceSource::setCurrent(std::make_shared<SysfsDeviceSource>(f.sysRoot()));
        register_();
        MainWindow::workingDeviceID = "WORK1";
        const auto w = window();
        ZORStick *stick = registry()->getStick("WORK1");
        QVERIFY(stick);
        // The accessors return references. The values checkVolChange() compares with are set to
        // what the drive reports now, so the first call below must pass without a box and without
        // an exit.
        MainWindowTestAccess::diskName(w.get()) = stick->getBSDName();
        MainWindowTestAccess::systemPath(w.get()) = stick->getPhysicalSystemPath();
        ModalDriver driver;
        w->checkVolChange();

        // Only the mount goes, the USB device stays. The tick therefore keeps WORK1 in the
        // registry and does not end the program: that is left to checkVolChange().
        QVERIFY(f.clearMounts());
        MainWindow::isUnmount = true;
        ExitTrap trap;
        QVERIFY(!trap.run([&] { MainWindowTestAccess::MountUnmountUSB(w.get()); }));
        QVERIFY(registry()->hasStick("WORK1"));
        QVERIFY(!MainWindow::isUnmount);

        // The drive texts belong to the window's own context.
        MapTranslator translator;
        // The same text is translated differently in two contexts, so the wording in the box tells
        // which context was asked.
        translator.add("MainWindow", "Volume not found, Please Restart the application.", "Laufwerk fehlt.");
        translator.add("MainWindowClass", "Volume not found, Please Restart the application.", "wrong context");
        QCoreApplication::installTranslator(&translator);
        driver.expectClass("QMessageBox").click("OK");
        QCOMPARE(trap.run([&] { w->checkVolChange(); }), std::optional<int>(0));
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(driver.titles(), QStringList{ProductInfo::title()});
        QCOMPARE(driver.texts(), QStringList{"Laufwerk fehlt."});
    }

    // The ends column says whether the check must finish the program. Any mismatch between the
    // remembered and the present volume is enough.
    void volumeCheck_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("ends");
        QTest::newRow("unchanged") << "" << false;
        QTest::newRow("folder gone") << "remove" << true;
        QTest::newRow("mounted as NAME 1") << "rename" << true;
        QTest::newRow("system path elsewhere") << "elsewhere" << true;
    }

    void volumeCheck()
    {
        QFETCH(QString, change);
        QFETCH(bool, ends);
        QVERIFY(!m_drives->addDrive("NAME", {{"bsdname", "sdq"}}).isEmpty());
        register_();
        MainWindow::workingDeviceID = "NAME";
        const auto w = window();
        // Matches the bsdname given to the drive above, so the rows differ only in the change they
        // make afterwards.
        MainWindowTestAccess::diskName(w.get()) = "sdq";
        MainWindowTestAccess::systemPath(w.get()) = registry()->getStick("NAME")->getPhysicalSystemPath();
        if (change == "remove") {
            QVERIFY(m_drives->removeDrive("NAME"));
        } else if (change == "rename") {
            QVERIFY(QDir().rename(m_drives->mountPath("NAME"), m_drives->mountPath("NAME 1")));
        } else if (change == "elsewhere") {
            // NAMEX was never added as a drive, but its name begins with that of the real one, so
            // a comparison of only the first letters would not be enough.
            MainWindowTestAccess::systemPath(w.get()) =
                m_drives->mountPath("NAMEX") + "/VennoxVeltrane Vault/System Files";
        }

        ModalDriver driver;
        if (ends)
            driver.expectClass("QMessageBox")
                .run([&](QWidget *box) { QCOMPARE(box->parentWidget(), w.get()); })
                .click("OK");
        ExitTrap trap;
        const std::optional<int> status = trap.run([&] { w->checkVolChange(); });
        // In the unchanged row the optional must be empty, and no box is announced for it either.
        QCOMPARE(status.has_value(), ends);
        if (ends) {
            QCOMPARE(*status, 0);
            QCOMPARE(driver.texts(), QStringList{"Volume not found, Please Restart the application."});
            QCOMPARE(driver.titles(), QStringList{ProductInfo::title()});
        }
    }

    void writeProtection_data()
    {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<bool>("isProtected");
        QTest::newRow("writable") << "writable" << false;
        QTest::newRow("readonly=true") << "readonly" << true;
        QTest::newRow("no file can be made") << "nofile" << true;
        QTest::newRow("no working drive") << "none" << true;
    }

    void writeProtection()
    {
        QFETCH(QString, drive);
        QFETCH(bool, isProtected);
        QMap<QString, QString> ini;
        if (drive == "readonly")
            ini.insert("readonly", "true");
        const QString mount = m_drives->addDrive("WORK1", ini);
        QVERIFY(!mount.isEmpty());
        register_();
        // OTHER is not registered, so no working drive can be found. The check has to answer with
        // protected in that case.
        MainWindow::workingDeviceID = drive == "none" ? "OTHER" : "WORK1";
        // Done after register_(), so that the drive is known to the registry first and only the
        // attempt to make a file on it fails.
        if (drive == "nofile") {
            // The volume's root is no folder any more.
            QVERIFY(QDir(mount).removeRecursively());
            QVERIFY(writeFile(mount, "a file"));
        }
        const QStringList before = listing(mount);
        // The folder above the drives is compared too, in case a probe file were made beside the
        // drive and not on it.
        const QStringList rootBefore = listing(m_drives->rootPath());
        const auto w = window();
        QCOMPARE(w->checkDiskWriteProtected(), isProtected);
        QCOMPARE(listing(mount), before);
        QCOMPARE(listing(m_drives->rootPath()), rootBefore);
        // With a file in place of the root both listings of it are empty, so its content is
        // checked to see that the probe did not overwrite it.
        if (drive == "nofile")
            QCOMPARE(readAll(mount), QByteArray("a file"));
    }

    // runsFrom is the drive that holds the program, and answer is what the user does in the
    // dialog. In the last row the expected value is left empty although OK is clicked, because it
    // depends on the registry's order and is filled in by the test.
    void workingDeviceChoice_data()
    {
        QTest::addColumn<QStringList>("serials");
        QTest::addColumn<QString>("runsFrom");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList() << ""
                              << ""
                              << "";
        QTest::newRow("one") << QStringList{"ONLY1"} << ""
                             << ""
                             << "ONLY1";
        QTest::newRow("two, accepted") << QStringList{"AAA1", "BBB2"} << "BBB2"
                                       << "OK"
                                       << "BBB2";
        QTest::newRow("two, other chosen") << QStringList{"AAA1", "BBB2"} << "AAA1"
                                           << "other"
                                           << "BBB2";
        QTest::newRow("two, cancelled") << QStringList{"AAA1", "BBB2"} << "BBB2"
                                        << "Cancel"
                                        << "";
        QTest::newRow("three, none runs it") << QStringList{"AAA1", "BBB2", "CCC3"} << ""
                                             << "OK"
                                             << "";
    }

    void workingDeviceChoice()
    {
        QFETCH(QStringList, serials);
        QFETCH(QString, runsFrom);
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        for (const QString &s : serials)
            QVERIFY(!m_drives->addDrive(s).isEmpty());
        // A drive whose name begins like the program's does not count.
        AppPaths::setProgramFolder(runsFrom.isEmpty() ? m_drives->mountPath("AAA1X") + "/Tarnwell"
                                                      : m_drives->mountPath(runsFrom) + "/Tarnwell");
        register_();
        const auto w = window();

        QStringList listed;
        ModalDriver driver;
        // Without drives a message is expected, with several the dialog. With a single drive
        // nothing is announced, as it must be taken without asking.
        if (serials.isEmpty()) {
            driver.expectClass("QMessageBox").click("OK");
        } else if (serials.size() > 1) {
            driver.expectTitle(ProductInfo::title() + " - Select A Device")
                .run([&](QWidget *window) {
                    QVERIFY(!window->parentWidget());
                    auto *combo = window->findChild<QComboBox *>("cboDevices");
                    for (int i = 0; i < combo->count(); ++i)
                        listed << combo->itemText(i);
                    // The first entry is preselected, so clicking OK without a choice takes the
                    // drive the program runs from, if there is one.
                    QCOMPARE(combo->currentIndex(), 0);
                    if (answer == "other")
                        combo->setCurrentIndex(combo->findText(expected));
                })
                .click(answer == "Cancel" ? "Cancel" : "OK");
        }
        const QString chosen = w->selectAWorkingDevice();
        if (serials.size() > 1) {
            // The registry's order, the program's drive moved to the front.
            QStringList order = registry()->getAllStickSerialNumbers();
            if (!runsFrom.isEmpty())
                order.move(order.indexOf(runsFrom), 0);
            QCOMPARE(listed, order);
            // Only the row with three drives gets here: OK was clicked but no drive holds the
            // program, so the first in the registry's order is the answer.
            if (expected.isEmpty() && answer == "OK")
                expected = order.first();
        } else if (serials.isEmpty()) {
            QCOMPARE(driver.texts(), QStringList{QString::fromUtf8("Vennox Veltrane\u2122 V2.0 requires a USB Flash "
                                                                   "Drive to run. Please insert one and try again.")});
            QCOMPARE(driver.titles(), QStringList{ProductInfo::title()});
        }
        QCOMPARE(chosen, expected);
        // The program folder is set statically, so it is put back before the next row.
        AppPaths::setProgramFolder(QString());
    }

    // The serial is the third part of the line, split at single spaces, without its last
    // character: "x y ABC1" gives ABC. Two spaces in a row enclose an empty part, so "a  bc d"
    // splits into a, empty, bc and d and gives b. With fewer than three parts, or an empty third
    // one, the result is empty.
    void serialOfLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("serial");
        QTest::newRow("three words") << "x y ABC1"
                                     << "ABC";
        QTest::newRow("two words") << "x y"
                                   << "";
        QTest::newRow("four words") << "x y ABC1 z"
                                    << "ABC";
        QTest::newRow("empty parts count") << "a  bc d"
                                           << "b";
        QTest::newRow("empty third part") << "a b "
                                          << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void serialOfLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, serial);
        const auto w = window();
        QCOMPARE(w->getSerialNo(line), serial);
    }

    // Copying a folder puts it under its own name into the target and merges it with what is
    // there. Copying a single file puts it straight into the target.
    void bundleCopy()
    {
        const QString source = m_env->home() + "/src/App";
        const QString target = m_env->home() + "/dst";
        QVERIFY(writeFile(source + "/run", "program"));
        QVERIFY(writeFile(source + "/lib/one.so", "one"));
        QVERIFY(writeFile(source + "/lib/deep/two.dat", "two"));
        QVERIFY(writeFile(source + "/.hidden", "h"));
        QVERIFY(writeFile(source + "/.cache/x", "x"));
        // Two files are already at the target: run must be overwritten by the new one, and kept,
        // which the source does not have, must survive.
        QVERIFY(writeFile(target + "/App/run", "old program"));
        QVERIFY(writeFile(target + "/App/kept", "kept"));
        const auto w = window();

        w->copyBundleApp(source, target, "ignored");
        QCOMPARE(readAll(target + "/App/run"), QByteArray("program"));
        QCOMPARE(readAll(target + "/App/lib/one.so"), QByteArray("one"));
        QCOMPARE(readAll(target + "/App/lib/deep/two.dat"), QByteArray("two"));
        QCOMPARE(readAll(target + "/App/kept"), QByteArray("kept"));
        // Neither the hidden file nor the hidden folder is copied, though both are in the source.
        QVERIFY(!QFileInfo::exists(target + "/App/.hidden"));
        QVERIFY(!QFileInfo::exists(target + "/App/.cache"));

        // A single file, into a folder named with or without its separator.
        w->copyBundleApp(source + "/run", target + "/", QString());
        w->copyBundleApp(source + "/lib/one.so", target, QString());
        QCOMPARE(readAll(target + "/run"), QByteArray("program"));
        QCOMPARE(readAll(target + "/one.so"), QByteArray("one"));

        const QStringList before = listing(target);
        // A source that does not exist must leave the target as it is, without even an empty entry
        // of that name.
        w->copyBundleApp(source + "/missing", target, QString());
        QCOMPARE(listing(target), before);
    }

    // The drive timer and the watcher of volumes that start-up installs last.
    void timerAndWatcher()
    {
        QVERIFY(!m_drives->addDrive("WORK1").isEmpty());
        register_();
        MainWindow::workingDeviceID = "WORK1";
        const auto w = window();
        ModalDriver driver;
        MainWindowTestAccess::startDriveWatch(w.get());
        QTimer *timer = MainWindowTestAccess::mountTimer(w.get());
        QVERIFY(timer);
        // With the window as its parent the timer is deleted along with it, so no tick can come
        // for a window that is gone.
        QCOMPARE(timer->parent(), w.get());
        // The interval is in milliseconds, so the drives are looked at every 5 seconds.
        QCOMPARE(timer->interval(), 5000);
        QVERIFY(!timer->isSingleShot());
        QVERIFY(timer->isActive());
        QVERIFY(MainWindowTestAccess::mountWatcher(w.get()));

        // Before any notice could arrive, the tick compares by itself.
        QVERIFY(!m_drives->addDrive("NEW2").isEmpty());
        // The flag is down before and after the tick, and yet NEW2 is registered and handled, so
        // the tick does not depend on the flag to find a new drive.
        QVERIFY(!MainWindow::isMount);
        MainWindowTestAccess::MountUnmountUSB(w.get());
        QVERIFY(!MainWindow::isMount);
        QVERIFY(registry()->getStick("NEW2"));
        QVERIFY(registry()->getStick("NEW2")->handled);

        // Between ticks, the watcher raises the flag.
        QVERIFY(m_drives->removeDrive("NEW2"));
        // Waiting this way keeps the event loop running, which the watcher needs to deliver its
        // notice. It ends as soon as the flag is up and fails after 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::isUnmount, 30000);
        MainWindowTestAccess::MountUnmountUSB(w.get());
        QVERIFY(!MainWindow::isUnmount);
        QVERIFY(!registry()->hasStick("NEW2"));
    }
};

// Runs the private slots as tests inside a Qt application. The class with Q_OBJECT is declared in
// a .cpp file, so the generated moc code has to be included at the end, after the class is
// complete.
QTEST_MAIN(TstDriveEvents)
#include "tst_driveevents.moc"
