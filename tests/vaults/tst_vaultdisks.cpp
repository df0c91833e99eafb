#include "ChildProcess.h"
#include "DamagedArchive.h"
#include "DriveBackup.h"
#include "DriveFile.h"
#include "EditorSaves.h"
#include "FakeDocumentLauncher.h"
#include "FatImage.h"
#include "FileDialogChoice.h"
#include "FileUtils.h"
#include "MacUtils.h"
#include "MenuChoice.h"
#include "PayloadOwners.h"
#include "PayloadRecord.h"
#include "SmallDisk.h"
#include "VaultTestSession.h"
#include "WorkingCopies.h"
#include "ZORCryptoThread.h"
#include "ZORException.h"
#include "ZORProgressDialog.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <QProcess>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/statvfs.h>

using namespace VaultTests;

// The disks a vault lies on as users have them: a FAT or exFAT flash drive,
// which numbers a folder anew each time it is read into memory, and a disk
// that is full. A vault's own folder always takes its save; a vault whose
// index reads always opens. On the real window, one process per test
// function and row.
namespace
{
const QString Serial = "LOGIN0001";
const char KilledDeleteVariable[] = "TW_KILLED_DELETE";
const char KilledSaveVariable[] = "TW_KILLED_SAVE";
// The call a delete on a disk without a free name is killed at.
const char KilledAtCallVariable[] = "TW_KILLED_AT_CALL";
const char KilledAddVariable[] = "TW_KILLED_ADD";
const char FullSaveVariable[] = "TW_FULL_SAVE";

// A full disk in the user's words: the drive, or the disk of a vault's
// folder kept on the computer.
QString fullText(bool onDrive)
{
    return onDrive ? "The drive is full." : "The disk that holds the vault's folder is full.";
}

const QString OtherFolder = "The vault's folder is no longer the one it was read from (another disk may be in its "
                            "place): nothing was written there.";

// "Ext", a vault in `folder`, a folder of the computer, listed on the
// drive and saved.
ZORVault *computerVault(const VaultSession &s, const QString &folder)
{
    ZORFileSystem *root = ZORFileSystem::getInstance();
    if (!QDir().mkpath(folder + "/System Files"))
        return nullptr;
    ZORVault *ext = root->addVault("Ext", folder, s.serial);
    ext->setVaultType(ZOREncryptionAES256);
    ext->setLoaded(true);
    s.w->onFileSystemChanged(QList<ZORItemContainer *>{ext, root});
    return QFileInfo(ext->getVaultIdxFileName()).isFile() ? ext : nullptr;
}

// File > Add File(s) of `source` into `vault`, the originals kept.
ZORItem *addFromMenu(const VaultSession &s, ZORVault *vault, const QString &source)
{
    ModalDriver driver;
    driver.ignoreClass("ZORProgressDialog");
    driver.expectClass("ZORFileDialog").run([source](QWidget *d) { chooseFiles(d, {source}); });
    driver.expectClass("QMessageBox").click(" No ");
    s.w->updateView(vault);
    s.ui()->treeView->setFocus();
    if (!MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionAdd_Files) || driver.pending() != 0 ||
        driver.unexpectedCount() != 0)
        return nullptr;
    return vault->getItem(vault->GetName() + "\\" + QFileInfo(source).fileName());
}

// Edit > New Folder `name` in `vault`; the boxes it showed.
QStringList newFolderFromMenu(const VaultSession &s, ZORVault *vault, const QString &name)
{
    ModalDriver driver;
    driver.expectClass("QInputDialog").run(typeName(name));
    s.w->updateView(vault);
    if (!MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuEdit, s.ui()->actionNew_Folder))
        return {"<not chosen>"};
    QStringList shown = driver.texts();
    shown.removeFirst();
    return shown;
}

// Drops the caches the folder lives in and checks that it came back under
// another number, as the kernel gives it after memory pressure. A request
// the driver is still finishing may hold it a moment: dropped again then.
bool renumbered(const QString &folder)
{
    const quint64 before = FatImage::inodeOf(folder);
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (!FatImage::dropCaches())
            return false;
        const quint64 after = FatImage::inodeOf(folder);
        if (after != 0 && after != before)
            return true;
        QTest::qWait(200);
    }
    return false;
}

// Breaks the padding of an index in place, so that it no longer reads.
bool damage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray damaged = DamagedArchive::paddingBroken(file.readAll());
    if (damaged.isEmpty() || !file.seek(0) || file.write(damaged) != damaged.size())
        return false;
    file.close();
    try {
        ZORVault::checkIndexFile(path);
        return false;
    } catch (const ZORException &) {
        return true;
    }
}

// Payload files of `area` that neither its indexes (as a load reads them)
// nor its record of removals name: nothing would ever remove them.
QStringList namedByNothing(const QString &area)
{
    QStringList named;
    const QString system = area + "/System Files";
    for (const QString &index : QDir(system).entryList({"*.idx"}, QDir::Files)) {
        QStringList names = ZORVault::payloadsOfIndexFile(system + "/" + index);
        if (names.isEmpty())
            names = ZORVault::payloadsOfIndexFile(system + "/" + index + ".bak");
        named += names;
    }
    PayloadRecord::Entries record;
    PayloadRecord::read(area, record);
    QStringList unnamed;
    for (const QString &payload : QDir(area).entryList({"*.dat"}, QDir::Files | QDir::Hidden))
        if (!named.contains(payload) && !PayloadRecord::lists(record, payload))
            unnamed << payload;
    return unnamed;
}

// As the next start of the program finds the drive: no key held, no window.
void endSession(VaultSession &s)
{
    s.w.reset();
    s.stick()->setKey(nullptr);
}

// The next start's window, then the login as the user makes it.
void nextLogin(VaultSession &s)
{
    MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
    s.w = std::make_unique<MainWindow>();
    QVERIFY(PreparedDrive::appendVaultList(s.mount, s.serial));
    MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
    s.w->show();
    s.login(s.options.password);
}

// The next start's window in a child process, logged in on the drive at
// `mount` as the user logs in.
void childLogin(MainWindow &w, const QString &mount)
{
    QVERIFY(PreparedDrive::appendVaultList(mount, Serial));
    MainWindowTestAccess::setDoNotShowHowTo(&w, true);
    auto *field = w.findChild<QLineEdit *>("ledPassword");
    QVERIFY(field);
    field->setText(PreparedDrive::Options().password);
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(!w.isScreenLocked());
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

// Runs this test program's `function` in a child process with `variable`
// set to `value`; whether it was killed (a crash) rather than ending. One
// that does not end in time fails the test and is no kill.
bool killedChild(const char *function, const char *variable, const QString &value, QByteArray *output = nullptr)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(variable, value);
    const ChildRun run = ChildProcess::run(QCoreApplication::applicationFilePath(), {function}, env, 120000,
                                           QProcess::MergedChannels);
    if (output)
        *output = run.output;
    return run.killed();
}

// The payload files of `area` that no index of its names as a load reads
// it (the index, or its ".bak" where the index is missing).
QStringList unnamedPayloads(const QString &area)
{
    QStringList named;
    const QString system = area + "/System Files";
    for (const QString &index : QDir(system).entryList({"*.idx", "*.idx.bak"}, QDir::Files)) {
        if (index.endsWith(".bak") && QFileInfo::exists(system + "/" + index.chopped(4)))
            continue;
        try {
            named += ZORVault::payloadsOfIndexFile(system + "/" + index);
        } catch (const ZORException &) {
        }
    }
    QStringList unnamed;
    for (const QString &payload : QDir(area).entryList({"*.dat"}, QDir::Files | QDir::Hidden))
        if (!named.contains(payload))
            unnamed << payload;
    return unnamed;
}

// A backup of the drive, as File > Backup Data writes it, into the data
// folder's "Backup", where Restore Data looks first.
bool backUp(const VaultSession &s)
{
    const ZORStick *stick = s.stick();
    const QString folder = MainWindowTestAccess::dataFolder(s.w.get()) + "/Backup/" + s.serial;
    QDir().mkpath(folder);
    DriveBackup::Refusal refusal;
    const auto plan = DriveBackup::plan(s.serial, stick->getKeyFileName(), stick->getPhysicalSystemPath(),
                                        stick->getVolumeName(), listedIndexes(s.serial), &refusal);
    return refusal.kind == DriveBackup::Refusal::None &&
           DriveBackup::write(folder, plan, QDate::currentDate()).isEmpty();
}

// Edit > Delete of the vault `name`, chosen in the list of vaults, with
// both questions answered " Yes ".
void deleteVaultFromMenu(const VaultSession &s, ModalDriver &driver, const QString &name)
{
    driver.expectClass("QMessageBox").click(" Yes ");
    driver.expectClass("QMessageBox").click(" Yes ");
    clickRow(s, ZORFileSystem::getInstance(), name);
    QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuEdit, s.ui()->actionDeleteItem));
    QVERIFY(!LoginSession::vault(name));
}

// The entries of `system` named as damaged indexes kept aside.
QStringList movedAsideIn(const QString &system)
{
    return QDir(system).entryList({"*.unreadable", "*.unreadable.*"}, QDir::Files | QDir::System | QDir::Hidden);
}

// Writes a filler file into `folder` until not one more byte fits.
bool fillUp(const QString &folder)
{
    QFile filler(folder + "/filler.bin");
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray block(64 * 1024, 'f');
    while (filler.write(block) == block.size() && filler.flush())
        ;
    for (int size = 4096; size > 0; size /= 2)
        while (filler.write(block.constData(), size) == size && filler.flush())
            ;
    filler.close();
    struct statvfs fs {
    };
    return ::statvfs(QFile::encodeName(folder).constData(), &fs) == 0 && fs.f_bavail == 0;
}
} // namespace

class TstVaultDisks : public QObject
{
    Q_OBJECT

private slots:
    // A vault on a FAT or exFAT flash drive (mounted through its FUSE
    // driver), in a folder of the computer and as the drive's own vault:
    // its folder dropped from the caches before each command comes back
    // under another number, and New Folder, Add File(s) and an editor's
    // write-back are each saved, without a word; again and again in one
    // session.
    void ownFolderTakesSaves_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("onDrive");
        QTest::newRow("fat:computer") << int(FatImage::Fat) << false;
        QTest::newRow("exfat:computer") << int(FatImage::ExFat) << false;
        QTest::newRow("fat:drive") << int(FatImage::Fat) << true;
        QTest::newRow("exfat:drive") << int(FatImage::ExFat) << true;
    }
    void ownFolderTakesSaves()
    {
        QFETCH(int, kind);
        QFETCH(bool, onDrive);
        FakeDocumentLauncher::Scope launcher;
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        QTemporaryDir computer;
        const QString mountPoint = onDrive ? s.drives.mountPath(Serial) : computer.path() + "/flash";
        FatImage image(FatImage::Kind(kind), mountPoint);
        if (!image.isMounted())
            QSKIP(qPrintable(image.why()));
        const auto closeFirst = qScopeGuard([&s] { s.w.reset(); });
        QVERIFY(s.shownLoggedIn());
        ZORVault *vault = onDrive ? LoginSession::vault("USB Flash Drive") : computerVault(s, mountPoint + "/Ext");
        QVERIFY(vault);
        const QString folder = vault->GetFullPhysicalPath();
        const QString index = vault->getVaultIdxFileName();
        QVERIFY(FileUtils::liesUnder(index, image.path()));

        QVERIFY(renumbered(folder));
        QCOMPARE(newFolderFromMenu(s, vault, "Fresh"), QStringList());
        QVERIFY(listsVault(index, "Fresh"));

        QVERIFY(put(computer.path() + "/report.txt", "the report as it was"));
        QVERIFY(renumbered(folder));
        ZORItem *report = addFromMenu(s, vault, computer.path() + "/report.txt");
        QVERIFY(report);
        QVERIFY(ZORVault::payloadsOfIndexFile(index).contains(report->GetPhysicalName()));

        QVERIFY(renumbered(folder));
        ModalDriver none;
        const QByteArray latest = "the report with every edit of the day";
        clickRow(s, vault, "report.txt", true);
        const QString copy = WorkingCopies::copyPathOf(dynamic_cast<const ZORFile *>(report));
        QTRY_COMPARE(launcher->opened, QStringList{copy});
        QVERIFY(EditorSaves::writeInPlace(copy, latest, true));
        QTRY_COMPARE_WITH_TIMEOUT(plainOf(s, report), latest, 60000);
        QTRY_VERIFY(ZORVault::payloadsOfIndexFile(index).contains(report->GetPhysicalName()));
        QCOMPARE(none.seen().size(), 0);

        // Renumbered between every two saves.
        for (int round = 0; round < 5; ++round) {
            QVERIFY(renumbered(folder));
            vault->addFolder(QString("Round %1").arg(round));
            s.w->onFileSystemChanged(vault);
            QVERIFY(!vault->owesSave());
            QVERIFY(listsVault(index, QString("Round %1").arg(round)));
        }
        QCOMPARE(none.seen().size(), 0);
    }

    // On a FAT or exFAT disk, whose folders come back under another number
    // once read again, an open vault whose index went from its folder is
    // told by what the folder holds: the ".bak" the vault last saw proves
    // the folder its own, and the window's close writes the index again and
    // says so; the next start opens the vault whole. With the ".bak" gone
    // too, nothing proves the folder the vault's: nothing is written there,
    // and the next start says the index was not found.
    void indexGoneOnFat_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("onDrive");
        QTest::addColumn<bool>("bakToo");
        QTest::newRow("fat:drive") << int(FatImage::Fat) << true << false;
        QTest::newRow("exfat:computer") << int(FatImage::ExFat) << false << false;
        QTest::newRow("exfat:computer:bakToo") << int(FatImage::ExFat) << false << true;
    }
    void indexGoneOnFat()
    {
        QFETCH(int, kind);
        QFETCH(bool, onDrive);
        QFETCH(bool, bakToo);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        QTemporaryDir computer;
        const QString mountPoint = onDrive ? s.drives.mountPath(Serial) : computer.path() + "/flash";
        FatImage image(FatImage::Kind(kind), mountPoint);
        if (!image.isMounted())
            QSKIP(qPrintable(image.why()));
        const auto closeFirst = qScopeGuard([&s] { s.w.reset(); });
        QVERIFY(s.shownLoggedIn());
        ZORVault *vault = onDrive ? LoginSession::vault("USB Flash Drive") : computerVault(s, mountPoint + "/Ext");
        QVERIFY(vault);
        const QString name = vault->GetName();
        const QString folder = vault->GetFullPhysicalPath();
        const QString index = vault->getVaultIdxFileName();
        QCOMPARE(newFolderFromMenu(s, vault, "Before"), QStringList());
        QCOMPARE(newFolderFromMenu(s, vault, "Latest"), QStringList());
        QVERIFY(!listsVault(index + ".bak", "Latest"));
        MainWindowTestAccess::mountTimer(s.w.get())->stop();
        QVERIFY(QFile::remove(index));
        if (bakToo)
            QVERIFY(QFile::remove(index + ".bak"));
        QVERIFY(renumbered(folder));
        {
            ModalDriver driver;
            if (!bakToo)
                driver.expectClass("QMessageBox").click("OK");
            s.w->close();
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
            if (!bakToo)
                QCOMPARE(driver.texts(), QStringList{QString("The index of the vault \"%1\" had gone from its "
                                                             "folder. It was written again from the vault as the "
                                                             "program held it.")
                                                         .arg(name)});
        }
        QCOMPARE(QFileInfo::exists(index), !bakToo);
        const QString file = QFileInfo(index).fileName();
        const QStringList left = QDir(folder + "/System Files").entryList({name + "*"}, QDir::Files);
        QCOMPARE(left, bakToo ? QStringList() : QStringList({file, file + ".bak"}));

        endSession(s);
        QString unreadable;
        {
            ModalDriver driver;
            if (bakToo)
                driver.expectClass("QDialog")
                    .run([&unreadable](QWidget *window) {
                        auto *list = window->findChild<QPlainTextEdit *>("unreadableVaults");
                        QVERIFY(list);
                        unreadable = list->toPlainText();
                    })
                    .click("OK");
            nextLogin(s);
            QVERIFY(!s.w->isScreenLocked());
            QTRY_COMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
        }
        vault = LoginSession::vault(name);
        QVERIFY(vault);
        QCOMPARE(vault->isLoaded(), !bakToo);
        QCOMPARE(vault->getItem(name + "\\Latest") != nullptr, !bakToo);
        QVERIFY2(bakToo == unreadable.startsWith(name + ": "), qPrintable(unreadable));
    }

    // On a file system that keeps its numbers, a folder under another
    // number at the vault's path is another folder: New Folder is refused
    // before anything is written and the vault owes its save, again and
    // again while the number stays another; once its own folder is back,
    // the vault's own step writes it.
    void otherNumberRefused()
    {
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        QVERIFY(s.shownLoggedIn());
        ZORVault *vault = LoginSession::vault("USB Flash Drive");
        const QString index = vault->getVaultIdxFileName();
        const QString folder = QDir::cleanPath(vault->GetFullPhysicalPath());
        const QByteArray before = bytes(index);
        ZORVault::setInodeSeam([folder](const QString &at, quint64 inode) {
            return QDir::cleanPath(at) == folder ? inode + 1000 : inode;
        });
        const auto noSeam = qScopeGuard([] { ZORVault::setInodeSeam(nullptr); });

        ModalDriver driver;
        driver.expectClass("QInputDialog").run(typeName("Fresh"));
        driver.expectClass("QMessageBox").click("OK");
        s.w->updateView(vault);
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuEdit, s.ui()->actionNew_Folder));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().value(1).section('\n', 0, 1),
                 "Can not save Vault to file " + index + "\n" + OtherFolder);
        QVERIFY(vault->owesSave());
        MainWindowTestAccess::payOwedSaves(s.w.get());
        MainWindowTestAccess::payOwedSaves(s.w.get());
        QVERIFY(vault->owesSave());
        QCOMPARE(bytes(index), before);
        QCOMPARE(driver.unexpectedCount(), 0);

        ZORVault::setInodeSeam(nullptr);
        MainWindowTestAccess::payOwedSaves(s.w.get());
        QVERIFY(!vault->owesSave());
        QVERIFY(listsVault(index, "Fresh"));
        QCOMPARE(driver.unexpectedCount(), 0);
    }

    // A vault in a folder of a FUSE-mounted flash disk (no lasting inode
    // number, no birth time): another disk of the same label and folders put
    // in at its mount point, or its folder moved aside and another made at
    // its path. New Folder is refused before anything is written there, and
    // the vault owes its save; its own disk or folder back, the owed save
    // goes through. With the mount ids and device numbers reused as older
    // kernels reuse them (the mount then tells nothing), what the folder
    // holds decides, swap after swap.
    void otherDiskAtThePlace_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("reusedMount");
        QTest::newRow("exfat:otherDisk") << int(FatImage::ExFat) << "otherDisk" << false;
        QTest::newRow("exfat:otherDisk:reusedMount") << int(FatImage::ExFat) << "otherDisk" << true;
        QTest::newRow("fat:otherDisk:reusedMount") << int(FatImage::Fat) << "otherDisk" << true;
        QTest::newRow("exfat:folderMadeAgain") << int(FatImage::ExFat) << "folderMadeAgain" << false;
        // fusefat moves a folder without its content: exFAT only.
        QTest::newRow("exfat:emptyFolderMadeAgain") << int(FatImage::ExFat) << "emptyFolderMadeAgain" << false;
    }
    void otherDiskAtThePlace()
    {
        QFETCH(int, kind);
        QFETCH(QString, how);
        QFETCH(bool, reusedMount);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        QTemporaryDir computer;
        const QString mountPoint = computer.path() + "/flash";
        FatImage own(FatImage::Kind(kind), mountPoint);
        if (!own.isMounted())
            QSKIP(qPrintable(own.why()));
        std::unique_ptr<FatImage> other;
        const auto closeFirst = qScopeGuard([&s, &other] {
            s.w.reset();
            if (other)
                other->unmount();
        });
        ZORVault::setReusedMountSeam(reusedMount);
        const auto noSeam = qScopeGuard([] { ZORVault::setReusedMountSeam(false); });
        QVERIFY(s.shownLoggedIn());
        ZORVault *ext = computerVault(s, mountPoint + "/Ext");
        QVERIFY(ext);
        const QString folder = ext->GetFullPhysicalPath();
        const QString index = ext->getVaultIdxFileName();
        QCOMPARE(newFolderFromMenu(s, ext, "Before"), QStringList());
        QVERIFY(QFileInfo(index + ".bak").isFile());

        // The other disk, or the folder made again, with the same folders
        // and, but for the empty one, an index of its own Ext.
        const QString relativeIndex = QDir(mountPoint).relativeFilePath(index);
        QByteArray othersIndex;
        {
            QTemporaryDir made;
            QVERIFY(QDir().mkpath(made.path() + "/Ext/System Files"));
            ZORVault others(nullptr, "Ext", made.path() + "/Ext", s.serial);
            others.setVaultType(ZOREncryptionAES256);
            others.addFolder("Other letters");
            others.save();
            othersIndex = bytes(others.getVaultIdxFileName());
            others.removeAll();
        }
        QVERIFY(!othersIndex.isEmpty());
        const bool onOtherDisk = how == "otherDisk";
        if (onOtherDisk) {
            other = std::make_unique<FatImage>(FatImage::Kind(kind), computer.path() + "/other");
            QVERIFY2(other->isMounted(), qPrintable(other->why()));
            QVERIFY(put(other->path() + "/" + relativeIndex, othersIndex));
            QVERIFY(QDir().mkpath(other->path() + "/Ext/Letters"));
            other->unmount();
        }
        const int rounds = reusedMount ? 3 : 1;
        for (int round = 0; round < rounds; ++round) {
            // In.
            if (onOtherDisk) {
                // On top of the vault's own disk, which stays mounted below.
                QVERIFY2(other->remount(mountPoint), qPrintable(other->why()));
            } else {
                QVERIFY(QDir().rename(folder, computer.path() + "/flash/Ext aside"));
                QVERIFY(QDir().mkpath(folder + "/System Files"));
                if (how == "folderMadeAgain")
                    QVERIFY(put(index, othersIndex));
            }
            const auto before = snapshot(mountPoint);
            QVERIFY(renumbered(folder));

            const QString name = QString("Round %1").arg(round);
            ModalDriver driver;
            driver.expectClass("QInputDialog").run(typeName(name));
            driver.expectClass("QMessageBox").click("OK");
            s.w->updateView(ext);
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuEdit, s.ui()->actionNew_Folder));
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().value(1).section('\n', 0, 1),
                     "Can not save Vault to file " + index + "\n" + OtherFolder);
            QVERIFY(ext->owesSave());
            MainWindowTestAccess::payOwedSaves(s.w.get());
            QVERIFY(ext->owesSave());
            QCOMPARE(snapshot(mountPoint), before);
            QCOMPARE(driver.unexpectedCount(), 0);

            // Out: its own is back.
            if (onOtherDisk) {
                other->unmount();
            } else {
                QVERIFY(QDir(folder).removeRecursively());
                QVERIFY(QDir().rename(computer.path() + "/flash/Ext aside", folder));
            }
            QVERIFY(renumbered(folder));
            MainWindowTestAccess::payOwedSaves(s.w.get());
            QVERIFY(!ext->owesSave());
            QVERIFY(listsVault(index, name));
            QCOMPARE(driver.unexpectedCount(), 0);
        }
        if (onOtherDisk) {
            // Nothing of the vault reached the other disk.
            QVERIFY(other->remount(computer.path() + "/other"));
            QCOMPARE(bytes(other->path() + "/" + relativeIndex), othersIndex);
            QVERIFY(!QFileInfo::exists(other->path() + "/" + relativeIndex + ".bak"));
            other->unmount();
        }
    }

    // A login with the drive full, or the disk of a computer vault: every
    // vault opens and a file extracts. With its index there, a delete is
    // saved (its ".bak" makes room for the index) and its payload goes: the
    // disk has room again. Read from its ".bak" (the index gone), the vault
    // owes a save its own step pays once the disk takes writes again.
    void fullDisk_data()
    {
        QTest::addColumn<bool>("onDrive");
        QTest::addColumn<bool>("indexGone");
        QTest::newRow("drive") << true << false;
        QTest::newRow("computer") << false << false;
        QTest::newRow("drive:bakOnly") << true << true;
        QTest::newRow("computer:bakOnly") << false << true;
    }
    void fullDisk()
    {
        QFETCH(bool, onDrive);
        QFETCH(bool, indexGone);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        QTemporaryDir computer;
        const QString mountPoint = onDrive ? s.drives.mountPath(Serial) : computer.path() + "/disk";
        SmallDisk disk(mountPoint, 4 << 20);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.why()));
        const auto closeFirst = qScopeGuard([&s] { s.w.reset(); });
        QVERIFY(s.shownLoggedIn());
        ZORVault *vault = onDrive ? LoginSession::vault("USB Flash Drive") : computerVault(s, mountPoint + "/Ext");
        QVERIFY(vault);
        const QString name = vault->GetName();
        const QString index = vault->getVaultIdxFileName();
        QVERIFY(put(computer.path() + "/keep.txt", "the file to take out"));
        QVERIFY(put(computer.path() + "/room.bin", QByteArray(256 * 1024, 'r')));
        QVERIFY(addFromMenu(s, vault, computer.path() + "/keep.txt"));
        ZORItem *room = addFromMenu(s, vault, computer.path() + "/room.bin");
        QVERIFY(room);
        const QString roomPayload = room->GetFullPhysicalPath();
        QVERIFY(QFileInfo(index + ".bak").isFile());

        endSession(s);
        if (indexGone)
            QVERIFY(QFile::remove(index));
        QVERIFY(disk.fill());
        {
            ModalDriver driver;
            QString fromBackup;
            if (indexGone) {
                // Read from its ".bak", and its save owed: told after the login.
                driver.expectClass("QDialog")
                    .run([&fromBackup](QWidget *window) {
                        auto *list = window->findChild<QPlainTextEdit *>("vaultsFromBackup");
                        QVERIFY(list);
                        fromBackup = list->toPlainText();
                    })
                    .click("OK");
                driver.expectClass("QMessageBox").click("OK");
            }
            nextLogin(s);
            QVERIFY(!s.w->isScreenLocked());
            QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 60000);
            QCOMPARE(driver.unexpectedCount(), 0);
            if (indexGone) {
                QCOMPARE(fromBackup, name);
                QCOMPARE(driver.texts().value(1), "Can not save Vault to file " + index + "\n" + fullText(onDrive) +
                                                      "\n" +
                                                      QString("The vault \"%1\" stays open as it is. Its save is "
                                                              "tried again every few seconds and when the session "
                                                              "ends; you are told if its changes cannot be kept.")
                                                          .arg(name));
            }
        }
        vault = LoginSession::vault(name);
        QVERIFY(vault && vault->isLoaded());
        QVERIFY(LoginSession::vault("USB Flash Drive")->isLoaded());
        QCOMPARE(vault->owesSave(), indexGone);

        // File > Save File(s) to...
        const QString out = computer.path() + "/out";
        QVERIFY(QDir().mkpath(out));
        {
            ModalDriver driver;
            driver.ignoreClass("ZORProgressDialog");
            driver.expectClass("ZORFileDialog").run([out](QWidget *d) { chooseFiles(d, {out}); });
            driver.expectClass("QMessageBox").click("OK");
            clickRow(s, vault, "keep.txt");
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionDecrypt_File));
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(bytes(out + "/keep.txt"), QByteArray("the file to take out"));
        }

        if (indexGone) {
            // The disk takes writes again: the vault's own step writes it.
            QVERIFY(disk.free());
            MainWindowTestAccess::payOwedSaves(s.w.get());
            QVERIFY(!vault->owesSave());
            QVERIFY(QFileInfo(index).isFile());
            QCOMPARE(ZORVault::payloadsOfIndexFile(index).size(), vault->getVaultItemCount());
            return;
        }

        // Edit > Delete of "room.bin".
        ModalDriver driver;
        driver.expectClass("QMessageBox").click(" Yes ");
        clickRow(s, vault, "room.bin");
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuEdit, s.ui()->actionDeleteItem));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QVERIFY(!vault->getItem(name + "\\room.bin"));
        QVERIFY(!vault->owesSave());
        QCOMPARE(ZORVault::payloadsOfIndexFile(index).size(), 1);
        QVERIFY(!QFileInfo::exists(roomPayload));
        QVERIFY(disk.freeBytes() >= 128 * 1024);
    }

    // A login on a full disk reads the index well; then the index is
    // damaged on the disk, and a delete needs more room than the ".bak"
    // would give. The ".bak" is not given up beside an index that does not
    // read: the save is refused, the vault owes it, both files stay as they
    // are, and the next login opens the vault from its ".bak".
    void fullDiskDamagedIndex_data()
    {
        QTest::addColumn<bool>("onDrive");
        QTest::newRow("drive") << true;
        QTest::newRow("computer") << false;
    }
    void fullDiskDamagedIndex()
    {
        QFETCH(bool, onDrive);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        QTemporaryDir computer;
        const QString mountPoint = onDrive ? s.drives.mountPath(Serial) : computer.path() + "/disk";
        SmallDisk disk(mountPoint, 4 << 20);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.why()));
        const auto closeFirst = qScopeGuard([&s] { s.w.reset(); });
        QVERIFY(s.shownLoggedIn());
        ZORVault *vault = onDrive ? LoginSession::vault("USB Flash Drive") : computerVault(s, mountPoint + "/Ext");
        QVERIFY(vault);
        const QString name = vault->GetName();
        const QString index = vault->getVaultIdxFileName();
        QVERIFY(put(computer.path() + "/keep.txt", "the file to take out"));
        QVERIFY(put(computer.path() + "/room.bin", QByteArray(256 * 1024, 'r')));
        QVERIFY(addFromMenu(s, vault, computer.path() + "/keep.txt"));
        ZORItem *room = addFromMenu(s, vault, computer.path() + "/room.bin");
        QVERIFY(room);
        const QString roomPayload = room->GetFullPhysicalPath();
        // The index grows past what its ".bak" takes on the disk.
        for (int i = 0; i < 100; ++i)
            vault->addFolder(QString("Folder %1").arg(i));
        s.w->onFileSystemChanged(vault);
        QVERIFY(QFileInfo(index + ".bak").size() < 4096);
        QVERIFY(QFileInfo(index).size() > 3 * 4096);

        endSession(s);
        QVERIFY(disk.fill());
        {
            ModalDriver none;
            nextLogin(s);
            QVERIFY(!s.w->isScreenLocked());
            QCOMPARE(none.seen().size(), 0);
        }
        vault = LoginSession::vault(name);
        QVERIFY(vault && vault->isLoaded());
        // Damaged in place: the disk has no room for more.
        QVERIFY(damage(index));
        const QByteArray damaged = bytes(index);
        const QByteArray bak = bytes(index + ".bak");
        QVERIFY(!bak.isEmpty());

        {
            // Edit > Delete of "room.bin".
            ModalDriver driver;
            driver.expectClass("QMessageBox").click(" Yes ");
            driver.expectClass("QMessageBox").click("OK");
            clickRow(s, vault, "room.bin");
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuEdit, s.ui()->actionDeleteItem));
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
            QCOMPARE(driver.texts().value(1), "Can not save Vault to file " + index + "\n" + fullText(onDrive) + "\n" +
                                                  QString("The vault \"%1\" stays open as it is. Its save is "
                                                          "tried again every few seconds and when the session "
                                                          "ends; you are told if its changes cannot be kept.")
                                                      .arg(name));
        }
        QVERIFY(vault->owesSave());
        QCOMPARE(bytes(index + ".bak"), bak);
        QCOMPARE(bytes(index), damaged);
        QVERIFY(QFileInfo::exists(roomPayload));
        MainWindowTestAccess::payOwedSaves(s.w.get());
        QCOMPARE(bytes(index + ".bak"), bak);

        // The next login tells that the session's change was lost, and opens
        // the vault from its ".bak", which still owes the disk a whole save.
        endSession(s);
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            driver.expectClass("QDialog").click("OK");
            driver.expectClass("QMessageBox").click("OK");
            nextLogin(s);
            QVERIFY(!s.w->isScreenLocked());
            QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 60000);
            QCOMPARE(driver.unexpectedCount(), 0);
            QVERIFY(driver.texts().value(0).startsWith(
                QString("When the program last ended, the vault \"%1\" could not be saved.").arg(name)));
        }
        vault = LoginSession::vault(name);
        QVERIFY(vault && vault->isLoaded());
        QVERIFY(vault->loadedFromBackup());
        QVERIFY(vault->getItem(name + "\\keep.txt"));
        QVERIFY(vault->getItem(name + "\\room.bin"));
    }

    // Add File(s) into a vault on a FAT32 disk mounted through fusefat,
    // which reports no blocks at all: its size is unknown, the file goes in
    // and the write decides. A real full disk is still refused, before
    // anything is written, and the file named at the end.
    void addWithoutSizes_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("fat32NoSizes") << false;
        QTest::newRow("fullTmpfs") << true;
    }
    void addWithoutSizes()
    {
        QFETCH(bool, full);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        QTemporaryDir computer;
        const QString mountPoint = computer.path() + "/flash";
        std::unique_ptr<FatImage> image;
        std::unique_ptr<SmallDisk> disk;
        if (full) {
            disk = std::make_unique<SmallDisk>(mountPoint, 4 << 20);
            if (!disk->isMounted())
                QSKIP(qPrintable(disk->why()));
        } else {
            image = std::make_unique<FatImage>(FatImage::Fat32, mountPoint);
            if (!image->isMounted())
                QSKIP(qPrintable(image->why()));
            QCOMPARE(MacUtils::getTotalDisk(mountPoint), qint64(0));
        }
        const auto closeFirst = qScopeGuard([&s] { s.w.reset(); });
        QVERIFY(s.shownLoggedIn());
        ZORVault *ext = computerVault(s, mountPoint + "/Ext");
        QVERIFY(ext);
        QVERIFY(put(computer.path() + "/report.txt", QByteArray(64 * 1024, 'x')));
        if (full)
            QVERIFY(disk->fill());
        const auto payloadsBefore = QDir(ext->GetFullPhysicalPath()).entryList(QDir::Files);

        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&computer](QWidget *d) {
            chooseFiles(d, {computer.path() + "/report.txt"});
        });
        // A full disk: the file left out is named, and the command's save,
        // which would change nothing, writes nothing and says nothing.
        driver.expectClass("QMessageBox").click(full ? "OK" : " No ");
        s.w->updateView(ext);
        s.ui()->treeView->setFocus();
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionAdd_Files));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        ZORItem *report = ext->getItem("Ext\\report.txt");
        if (full) {
            QCOMPARE(driver.texts().mid(1),
                     QStringList("These files could not be added to [Ext]:\nreport.txt: The disk that holds the "
                                 "vault's folder is full."));
            QVERIFY(!report);
            QCOMPARE(QDir(ext->GetFullPhysicalPath()).entryList(QDir::Files), payloadsBefore);
            return;
        }
        QVERIFY(report);
        QCOMPARE(plainOf(s, report), QByteArray(64 * 1024, 'x'));
        QVERIFY(ZORVault::payloadsOfIndexFile(ext->getVaultIdxFileName()).contains(report->GetPhysicalName()));
    }

    // A computer vault on a disk that is unmounted and mounted again at its
    // place. While the disk is away, New Folder says why it is refused and a
    // change made is owed. Its own disk back, byte for byte as the vault
    // left it, takes the owed save and New Folder after; a disk whose index
    // differs (changed by another computer meanwhile, or another disk at the
    // place) gets nothing, and its own disk back then still takes the save.
    void putBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("how");
        QTest::newRow("fat32:own") << int(FatImage::Fat32) << "own";
        QTest::newRow("exfat:own") << int(FatImage::ExFat) << "own";
        QTest::newRow("ext4:own") << int(FatImage::Ext4) << "own";
        QTest::newRow("exfat:changedElsewhere") << int(FatImage::ExFat) << "changedElsewhere";
        QTest::newRow("ext4:changedElsewhere") << int(FatImage::Ext4) << "changedElsewhere";
        QTest::newRow("fat32:otherDisk") << int(FatImage::Fat32) << "otherDisk";
        QTest::newRow("ext4:otherDisk") << int(FatImage::Ext4) << "otherDisk";
    }
    void putBack()
    {
        QFETCH(int, kind);
        QFETCH(QString, how);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        QTemporaryDir computer;
        const QString mountPoint = computer.path() + "/flash";
        FatImage own(FatImage::Kind(kind), mountPoint);
        if (!own.isMounted())
            QSKIP(qPrintable(own.why()));
        std::unique_ptr<FatImage> other;
        const auto closeFirst = qScopeGuard([&s, &other] {
            s.w.reset();
            if (other)
                other->unmount();
        });
        QVERIFY(s.shownLoggedIn());
        ZORVault *ext = computerVault(s, mountPoint + "/Ext");
        QVERIFY(ext);
        const QString index = ext->getVaultIdxFileName();
        const QString relativeIndex = QDir(mountPoint).relativeFilePath(index);
        QCOMPARE(newFolderFromMenu(s, ext, "Before"), QStringList());
        QVERIFY(listsVault(index, "Before"));

        own.unmount();
        {
            // The view still offers New Folder: its box says why not.
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuEdit, s.ui()->actionNew_Folder));
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().value(0), "You cannot create a folder here.\nThe vault's folder cannot be "
                                              "found: its disk may have been removed.");
            driver.expectClass("QMessageBox").click("OK");
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionAdd_Files));
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().value(1), "Cannot add files here.\nThe vault's folder cannot be found: its disk "
                                              "may have been removed.");
        }
        // A change while the disk is away: the vault owes its save.
        ext->addFolder("While away");
        QVERIFY_EXCEPTION_THROWN(s.w->onFileSystemChanged(ext), ZORException);
        QVERIFY(ext->owesSave());

        if (how != "own") {
            // Another index at the place: another computer's save on the
            // disk meanwhile, or another disk with its own "Ext".
            QByteArray othersIndex;
            {
                QTemporaryDir made;
                QVERIFY(QDir().mkpath(made.path() + "/Ext/System Files"));
                ZORVault others(nullptr, "Ext", made.path() + "/Ext", s.serial);
                others.setVaultType(ZOREncryptionAES256);
                others.addFolder("Other letters");
                others.save();
                othersIndex = bytes(others.getVaultIdxFileName());
                others.removeAll();
            }
            QVERIFY(!othersIndex.isEmpty());
            FatImage *there = &own;
            if (how == "otherDisk") {
                other = std::make_unique<FatImage>(FatImage::Kind(kind), computer.path() + "/other");
                QVERIFY2(other->isMounted(), qPrintable(other->why()));
                there = other.get();
            } else {
                QVERIFY(QDir().mkpath(computer.path() + "/elsewhere"));
                QVERIFY2(own.remount(computer.path() + "/elsewhere"), qPrintable(own.why()));
            }
            QVERIFY(put(there->path() + "/" + relativeIndex, othersIndex));
            there->unmount();
            QVERIFY2(there->remount(mountPoint), qPrintable(there->why()));
            const auto before = snapshot(mountPoint);

            MainWindowTestAccess::payOwedSaves(s.w.get());
            QVERIFY(ext->owesSave());
            ModalDriver driver;
            driver.expectClass("QInputDialog").run(typeName("Refused"));
            driver.expectClass("QMessageBox").click("OK");
            s.w->updateView(ext);
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuEdit, s.ui()->actionNew_Folder));
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().value(1).section('\n', 0, 1),
                     "Can not save Vault to file " + index + "\n" + OtherFolder);
            QVERIFY(ext->owesSave());
            QCOMPARE(snapshot(mountPoint), before);
            QCOMPARE(bytes(index), othersIndex);
            QVERIFY(!QFileInfo::exists(index + ".bak") || how == "changedElsewhere");
            if (how == "changedElsewhere")
                return;
            other->unmount();
            QVERIFY2(own.remount(mountPoint), qPrintable(own.why()));
        } else {
            QVERIFY2(own.remount(mountPoint), qPrintable(own.why()));
        }

        // Its own disk: the owed save goes in, and every later one.
        MainWindowTestAccess::payOwedSaves(s.w.get());
        QVERIFY(!ext->owesSave());
        QVERIFY(listsVault(index, "While away"));
        QCOMPARE(newFolderFromMenu(s, ext, "After"), QStringList());
        QVERIFY(listsVault(index, "After"));
        QVERIFY(listsVault(index, "Before"));
        if (how == "otherDisk")
            QVERIFY(listsVault(index, "Refused"));
        QVERIFY(!ext->owesSave());
    }

    // A save cut by the disk's pull once the old index had become ".bak"
    // (the new one not yet at its name), and the same disk put back, which
    // the kernel mounts anew: the vault's owed save goes into it without a
    // word of another disk, and the folder made before and the one cut are
    // both in its index.
    void cutSavePutBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("exfat") << int(FatImage::ExFat);
        QTest::newRow("fat32") << int(FatImage::Fat32);
    }
    void cutSavePutBack()
    {
        QFETCH(int, kind);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        QTemporaryDir computer;
        const QString mountPoint = computer.path() + "/flash";
        FatImage own(FatImage::Kind(kind), mountPoint);
        if (!own.isMounted())
            QSKIP(qPrintable(own.why()));
        const auto closeFirst = qScopeGuard([&s] { s.w.reset(); });
        QVERIFY(s.shownLoggedIn());
        ZORVault *ext = computerVault(s, mountPoint + "/Ext");
        QVERIFY(ext);
        const QString index = ext->getVaultIdxFileName();
        QCOMPARE(newFolderFromMenu(s, ext, "Before"), QStringList());

        ZORVault::setSaveStepSeam([](const char *step) {
            if (std::strcmp(step, "moved") == 0)
                throw ZORException("the disk was pulled");
        });
        const auto noSeam = qScopeGuard([] { ZORVault::setSaveStepSeam(nullptr); });
        {
            ModalDriver driver;
            driver.expectClass("QInputDialog").run(typeName("Cut"));
            driver.expectClass("QMessageBox").click("OK");
            s.w->updateView(ext);
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuEdit, s.ui()->actionNew_Folder));
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
        }
        ZORVault::setSaveStepSeam(nullptr);
        QVERIFY(ext->owesSave());
        QVERIFY(!QFileInfo::exists(index));
        QVERIFY(QFileInfo(index + ".bak").isFile());
        own.unmount();
        QVERIFY2(own.remount(mountPoint), qPrintable(own.why()));

        {
            ModalDriver none;
            MainWindowTestAccess::payOwedSaves(s.w.get());
            QCOMPARE(none.seen().size(), 0);
        }
        QVERIFY(!ext->owesSave());
        QVERIFY(listsVault(index, "Cut"));
        QVERIFY(listsVault(index, "Before"));
        QCOMPARE(newFolderFromMenu(s, ext, "After"), QStringList());
        QVERIFY(listsVault(index, "After"));
    }

    // The index damaged on the disk after the login (and its ".bak" too):
    // New Folder is saved, the damaged index is kept aside, the ".bak" stays
    // as it was, and the next login opens the vault with the new folder.
    void saveOverDamagedIndex_data()
    {
        QTest::addColumn<bool>("bakDamaged");
        QTest::newRow("index") << false;
        QTest::newRow("indexAndBak") << true;
    }
    void saveOverDamagedIndex()
    {
        QFETCH(bool, bakDamaged);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        const auto closeFirst = qScopeGuard([&s] { s.w.reset(); });
        QVERIFY(s.shownLoggedIn());
        ZORVault *vault = LoginSession::vault("USB Flash Drive");
        const QString index = vault->getVaultIdxFileName();
        QCOMPARE(newFolderFromMenu(s, vault, "Kept"), QStringList());
        QCOMPARE(newFolderFromMenu(s, vault, "Kept too"), QStringList());
        QVERIFY(damage(index));
        if (bakDamaged)
            QVERIFY(damage(index + ".bak"));
        const QByteArray damagedIndex = bytes(index);
        const QByteArray bak = bytes(index + ".bak");

        QCOMPARE(newFolderFromMenu(s, vault, "Fresh"), QStringList());
        QVERIFY(!vault->owesSave());
        QCOMPARE(bytes(index + ".bak"), bak);
        QCOMPARE(bytes(index + ".unreadable"), damagedIndex);
        for (const char *name : {"Docs", "Kept", "Kept too", "Fresh"})
            QVERIFY2(listsVault(index, name), name);

        endSession(s);
        {
            ModalDriver none;
            nextLogin(s);
            QVERIFY(!s.w->isScreenLocked());
            QCOMPARE(none.seen().size(), 0);
        }
        vault = LoginSession::vault("USB Flash Drive");
        QVERIFY(vault && vault->isLoaded());
        QVERIFY(vault->getItem(vault->GetName() + "\\Fresh"));
    }

    // A real SIGKILL at every call of New Folder's save over an index
    // damaged after the login (each write of the new index and each step
    // of its replacement): the next login opens the vault every time, with
    // every item its ".bak" or the new index names.
    void killedSaveOverDamagedIndex()
    {
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        const auto closeFirst = qScopeGuard([&s] { s.w.reset(); });
        QVERIFY(s.shownLoggedIn());
        ZORVault *vault = LoginSession::vault("USB Flash Drive");
        const QString system = QFileInfo(vault->getVaultIdxFileName()).path();
        QCOMPARE(newFolderFromMenu(s, vault, "Kept"), QStringList());
        QCOMPARE(newFolderFromMenu(s, vault, "Kept too"), QStringList());
        endSession(s);
        const auto files = snapshot(system);

        int call = 1;
        for (;; ++call) {
            QVERIFY(QDir(system).removeRecursively());
            for (auto it = files.cbegin(); it != files.cend(); ++it)
                QVERIFY(put(system + "/" + it.key(), it.value()));
            QProcess child;
            QProcessEnvironment childEnv = QProcessEnvironment::systemEnvironment();
            childEnv.insert(KilledSaveVariable, s.mount + "|" + QString::number(call));
            child.setProcessEnvironment(childEnv);
            child.start(QCoreApplication::applicationFilePath(), {"killedSaveChild"});
            QVERIFY(child.waitForFinished(120000));
            const QByteArray output = child.readAllStandardOutput();
            if (child.exitStatus() == QProcess::NormalExit) {
                // Past the last call: the save went through.
                QVERIFY2(child.exitCode() == 0 && output.contains("saved"), output.right(3000).constData());
                break;
            }
            {
                ModalDriver driver(false);
                nextLogin(s);
                QVERIFY(!s.w->isScreenLocked());
                QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 60000);
                for (const QString &text : driver.texts())
                    QVERIFY2(!text.contains("Can not load Vault"), qPrintable(text));
            }
            vault = LoginSession::vault("USB Flash Drive");
            QVERIFY2(vault && vault->isLoaded(), qPrintable(QString::number(call)));
            for (const char *name : {"Docs", "Kept"})
                QVERIFY2(vault->getItem(vault->GetName() + "\\" + name), name);
            endSession(s);
        }
        // The steps of the save and the writes of its index.
        QVERIFY(call > 6);
    }

    // Run by killedSaveOverDamagedIndex: logs in, damages the index and
    // chooses New Folder; killed at the call named.
    void killedSaveChild()
    {
        const QStringList args = qEnvironmentVariable(KilledSaveVariable).split('|');
        if (args.size() != 2)
            QSKIP("run by killedSaveOverDamagedIndex");
        const QString mount = args.at(0);
        const int killAt = args.at(1).toInt();
        // A window the login shows is noted and closed, never waited on.
        ModalDriver driver(false);
        driver.expectClass("QInputDialog").run(typeName("Fresh"));
        StartUpEnvironment env;
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        MainWindow w;
        QVERIFY(PreparedDrive::appendVaultList(mount, Serial));
        MainWindowTestAccess::setDoNotShowHowTo(&w, true);
        auto *field = w.findChild<QLineEdit *>("ledPassword");
        QVERIFY(field);
        field->setText(PreparedDrive::Options().password);
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!w.isScreenLocked());
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ZORVault *vault = LoginSession::vault("USB Flash Drive");
        QVERIFY(vault && vault->isLoaded());
        const QString index = vault->getVaultIdxFileName();
        QVERIFY(damage(index));

        static int calls = 0;
        static int at = 0;
        at = killAt;
        const auto count = [] {
            if (++calls == at)
                ::raise(SIGKILL);
        };
        DriveFile::setWriteSeam([index, count](const QString &target) {
            if (QDir::cleanPath(target) == QDir::cleanPath(index))
                count();
            return 0;
        });
        ZORVault::setSaveStepSeam([count](const char *) { count(); });
        w.updateView(vault);
        QVERIFY(MenuChoice::fromMenuBar(&w, w.form()->menuEdit, w.form()->actionNew_Folder));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QVERIFY(listsVault(index, "Fresh"));
        std::fputs("saved\n", stdout);
        std::fflush(stdout);
    }

    // A disk that takes writes but refuses the final rename of a save (a
    // vault on an exFAT disk through its FUSE driver): the save fails and is
    // owed; the next save goes in, the folder still the vault's own.
    void failedFinalRename()
    {
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        QTemporaryDir computer;
        const QString mountPoint = computer.path() + "/flash";
        FatImage image(FatImage::ExFat, mountPoint);
        if (!image.isMounted())
            QSKIP(qPrintable(image.why()));
        const auto closeFirst = qScopeGuard([&s] { s.w.reset(); });
        const auto noSeam = qScopeGuard([] { ZORVault::setSaveStepSeam(nullptr); });
        QVERIFY(s.shownLoggedIn());
        ZORVault *ext = computerVault(s, mountPoint + "/Ext");
        QVERIFY(ext);
        const QString folder = ext->GetFullPhysicalPath();
        const QString index = ext->getVaultIdxFileName();
        QCOMPARE(newFolderFromMenu(s, ext, "Before"), QStringList());
        const QByteArray last = bytes(index);

        // A folder in the index's place once it has gone to ".bak": the new
        // index cannot be renamed in.
        ZORVault::setSaveStepSeam([index](const char *step) {
            if (QLatin1String(step) == QLatin1String("moved"))
                QDir().mkdir(index);
        });
        {
            ModalDriver driver;
            driver.expectClass("QInputDialog").run(typeName("Refused"));
            driver.expectClass("QMessageBox").click("OK");
            s.w->updateView(ext);
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuEdit, s.ui()->actionNew_Folder));
            QCOMPARE(driver.pending(), 0);
            QVERIFY(driver.texts().value(1).startsWith("Can not save Vault to file " + index));
        }
        ZORVault::setSaveStepSeam(nullptr);
        QVERIFY(ext->owesSave());
        QCOMPARE(bytes(index + ".bak"), last);
        QVERIFY(QDir().rmdir(index));
        QVERIFY(renumbered(folder));

        QCOMPARE(newFolderFromMenu(s, ext, "After"), QStringList());
        QVERIFY(!ext->owesSave());
        for (const char *name : {"Before", "Refused", "After"})
            QVERIFY2(listsVault(index, name), name);
    }

    // A disk with neither room nor a free name takes no record of removals
    // and no marker: a delete from the Edit menu and a move that replaces a
    // file are refused with the drive's reason, and nothing on the disk
    // changes. Where the names run out only once the record is written, the
    // delete goes through and its payload goes.
    void withoutFreeName_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("delete") << "delete";
        QTest::newRow("moveReplacing") << "move";
        QTest::newRow("namesRunOutAfterRecord") << "late";
    }
    void withoutFreeName()
    {
        QFETCH(QString, command);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        SmallDisk disk(s.drives.mountPath(Serial), 4 << 20, 400);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.why()));
        const auto closeFirst = qScopeGuard([&s] {
            PayloadRecord::setWriteSeam(nullptr);
            s.w.reset();
        });
        QVERIFY(s.shownLoggedIn());
        ZORVault *vault = LoginSession::vault("USB Flash Drive");
        const QString name = vault->GetName();
        const QString index = vault->getVaultIdxFileName();
        const QString area = vault->GetFullPhysicalPath();
        QTemporaryDir computer;
        QVERIFY(put(computer.path() + "/keep.txt", "the file to keep"));
        QVERIFY(put(computer.path() + "/room.bin", QByteArray(256 * 1024, 'r')));
        QVERIFY(addFromMenu(s, vault, computer.path() + "/keep.txt"));
        ZORItem *room = addFromMenu(s, vault, computer.path() + "/room.bin");
        QVERIFY(room);
        const QString roomPayload = room->GetFullPhysicalPath();
        auto *docs = dynamic_cast<ZORItemContainer *>(vault->getItem(name + "\\Docs"));
        QVERIFY(docs);
        if (command == "move") {
            // Docs gets a file of the same name, while the disk has room.
            clickRow(s, vault, "keep.txt");
            s.ui()->actionCopyItem->trigger();
            s.w->updateView(docs);
            ModalDriver driver;
            driver.ignoreClass("QProgressDialog");
            s.ui()->actionPasteItem->trigger();
            QVERIFY(docs->getItem("keep.txt"));
        }
        const QMap<QString, QByteArray> before = snapshot(area);
        if (command == "late") {
            // The names run out once the record is whole, before the save.
            PayloadRecord::setWriteSeam([&disk] {
                PayloadRecord::setWriteSeam(nullptr);
                QVERIFY(disk.fillNames());
            });
        } else {
            QVERIFY(disk.fill());
            QVERIFY(disk.fillNames());
        }

        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectClass("QMessageBox").click(" Yes ");
        if (command != "late")
            driver.expectClass("QMessageBox").click("OK");
        if (command == "move") {
            clickRow(s, vault, "keep.txt");
            s.ui()->actionCutItem->trigger();
            s.w->updateView(docs);
            s.ui()->actionPasteItem->trigger();
        } else {
            clickRow(s, vault, "room.bin");
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuEdit, s.ui()->actionDeleteItem));
        }
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QVERIFY(namedByNothing(area).isEmpty());
        vault = LoginSession::vault("USB Flash Drive");
        if (command == "late") {
            QVERIFY(!vault->getItem(name + "\\room.bin"));
            QVERIFY(!ZORVault::payloadsOfIndexFile(index).contains(QFileInfo(roomPayload).fileName()));
            QVERIFY(!QFileInfo::exists(roomPayload));
            return;
        }
        QCOMPARE(driver.texts().value(1), "Can not save Vault to file " + index + "\nThe drive is full.");
        QVERIFY(!vault->owesSave());
        QVERIFY(vault->getItem(name + "\\room.bin"));
        QVERIFY(vault->getItem(name + "\\keep.txt"));
        QCOMPARE(vault->getItem(name + "\\Docs\\keep.txt") != nullptr, command == "move");
        QCOMPARE(snapshot(area), before);
    }

    // The same delete on a disk with neither room nor a free name, killed
    // at each of its calls in turn (each file it would create or write, each
    // index and payload it would remove) and let run to its end after the
    // last: no payload is ever left that no index or record names, and the
    // file stays in the vault.
    void killedWithoutFreeName()
    {
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        SmallDisk disk(s.drives.mountPath(Serial), 4 << 20, 400);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.why()));
        const auto closeFirst = qScopeGuard([&s] { s.w.reset(); });
        QVERIFY(s.shownLoggedIn());
        ZORVault *vault = LoginSession::vault("USB Flash Drive");
        const QString index = vault->getVaultIdxFileName();
        const QString area = vault->GetFullPhysicalPath();
        QTemporaryDir computer;
        QVERIFY(put(computer.path() + "/room.bin", QByteArray(256 * 1024, 'r')));
        ZORItem *room = addFromMenu(s, vault, computer.path() + "/room.bin");
        QVERIFY(room);
        const QString roomName = room->GetPhysicalName();
        endSession(s);
        // The child takes the last names once logged in (the login writes).
        QVERIFY(disk.fill());

        bool ended = false;
        int calls = 0;
        while (!ended && ++calls < 40) {
            const int call = calls;
            QProcess child;
            QProcessEnvironment childEnv = QProcessEnvironment::systemEnvironment();
            childEnv.insert(KilledDeleteVariable, s.mount);
            childEnv.insert(KilledAtCallVariable, QString::number(call));
            child.setProcessEnvironment(childEnv);
            child.start(QCoreApplication::applicationFilePath(), {"killedDeleteChild"});
            if (!child.waitForFinished(60000)) {
                child.kill();
                child.waitForFinished();
                QFAIL(child.readAllStandardOutput().right(4000).constData());
            }
            ended = child.exitStatus() == QProcess::NormalExit;
            QVERIFY2(!ended || child.exitCode() == 0, child.readAllStandardOutput().right(3000).constData());
            disk.freeNames();
            QVERIFY2(namedByNothing(area).isEmpty(), qPrintable(QString("killed at call %1").arg(call)));
        }
        // Killed at one call at least, then run to its end.
        QVERIFY(ended && calls > 1);
        QVERIFY(ZORVault::payloadsOfIndexFile(index).contains(roomName));
        QVERIFY(QFileInfo::exists(area + "/" + roomName));
    }

    // A delete on a full disk, killed once its index is saved and before the
    // payload is erased: the disk had no room for the record of removals,
    // yet the next login, the disk still full, removes the payload no saved
    // index names, and the room is free.
    void killedDeleteOnFullDisk()
    {
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        SmallDisk disk(s.drives.mountPath(Serial), 4 << 20);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.why()));
        const auto closeFirst = qScopeGuard([&s] { s.w.reset(); });
        QVERIFY(s.shownLoggedIn());
        ZORVault *vault = LoginSession::vault("USB Flash Drive");
        const QString index = vault->getVaultIdxFileName();
        const QString area = vault->GetFullPhysicalPath();
        QTemporaryDir computer;
        QVERIFY(put(computer.path() + "/keep.txt", "the file to keep"));
        QVERIFY(put(computer.path() + "/room.bin", QByteArray(256 * 1024, 'r')));
        QVERIFY(addFromMenu(s, vault, computer.path() + "/keep.txt"));
        ZORItem *room = addFromMenu(s, vault, computer.path() + "/room.bin");
        QVERIFY(room);
        const QString roomPayload = room->GetFullPhysicalPath();
        const QString roomName = room->GetPhysicalName();
        endSession(s);
        QVERIFY(disk.fill());

        QProcess child;
        QProcessEnvironment childEnv = QProcessEnvironment::systemEnvironment();
        childEnv.insert(KilledDeleteVariable, s.mount);
        child.setProcessEnvironment(childEnv);
        child.start(QCoreApplication::applicationFilePath(), {"killedDeleteChild"});
        QVERIFY(child.waitForFinished(120000));
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAllStandardOutput().right(3000).constData());
        // Killed between the save and the erasing.
        QVERIFY(QFileInfo::exists(roomPayload));
        QVERIFY(!ZORVault::payloadsOfIndexFile(index).contains(roomName));

        {
            ModalDriver none;
            nextLogin(s);
            QVERIFY(!s.w->isScreenLocked());
            QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(roomPayload), 60000);
            QCOMPARE(none.seen().size(), 0);
        }
        vault = LoginSession::vault("USB Flash Drive");
        QVERIFY(vault->getItem(vault->GetName() + "\\keep.txt"));
        QVERIFY(!vault->getItem(vault->GetName() + "\\room.bin"));
        QVERIFY(disk.freeBytes() >= 128 * 1024);
        // Nothing is left of the removal's notes.
        QCOMPARE(QDir(area + "/System Files").entryList({"payloads.pending*"}, QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // Run by killedDeleteOnFullDisk: logs in on the full drive and deletes
    // "room.bin" through the Edit menu; killed right before its payload is
    // erased.
    void killedDeleteChild()
    {
        const QString mount = qEnvironmentVariable(KilledDeleteVariable);
        if (mount.isEmpty())
            QSKIP("run by killedDeleteOnFullDisk");
        StartUpEnvironment env;
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        MainWindow w;
        QVERIFY(PreparedDrive::appendVaultList(mount, Serial));
        MainWindowTestAccess::setDoNotShowHowTo(&w, true);
        auto *field = w.findChild<QLineEdit *>("ledPassword");
        QVERIFY(field);
        field->setText(PreparedDrive::Options().password);
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!w.isScreenLocked());
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ZORVault *vault = LoginSession::vault("USB Flash Drive");
        QVERIFY(vault && vault->getItem(vault->GetName() + "\\room.bin"));
        // Killed at that call, or (by killedDeleteOnFullDisk) before the payload goes.
        static int killAt = 0;
        killAt = qEnvironmentVariableIntValue(KilledAtCallVariable);
        static int calls = 0;
        const auto call = [] {
            if (++calls == killAt)
                ::raise(SIGKILL);
        };
        ModalDriver driver;
        driver.expectClass("QMessageBox").click(" Yes ");
        if (killAt > 0) {
            QVERIFY(SmallDisk::fillNames(mount));
            // The refusal's box, when no call was left to kill at.
            driver.expectClass("QMessageBox").click("OK");
            DriveFile::setWriteSeam([call](const QString &) {
                call();
                return 0;
            });
            ZORFileSystem::setIndexRemovalSeam([call](const QString &) { call(); });
            PayloadOwners::setRemovalSeam([call](const QStringList &) { call(); });
        } else {
            PayloadOwners::setRemovalSeam([](const QStringList &) { ::raise(SIGKILL); });
        }
        w.showFileSystemView();
        w.updateView(vault);
        w.form()->zorViewStackedWidget->setCurrentIndex(0);
        QAbstractItemView *view = w.form()->treeView;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex at = view->model()->index(row, 0);
            if (at.data().toString() == "room.bin")
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(at).center());
        }
        QVERIFY(MenuChoice::fromMenuBar(&w, w.form()->menuEdit, w.form()->actionDeleteItem));
        DriveFile::setWriteSeam(nullptr);
        ZORFileSystem::setIndexRemovalSeam(nullptr);
        PayloadOwners::setRemovalSeam(nullptr);
        if (killAt == 0)
            QFAIL("the delete ended without the kill");
    }

    // The index damaged on the drive after the login, then New Folder: the
    // damaged index is moved aside. A killed Add File(s), then a delete
    // killed after its save, each leave a recorded payload no index names:
    // the next logins remove them, the copy moved aside notwithstanding.
    // Then the copy goes with its vault: with its files at a delete of the
    // vault (Edit > Delete) and at Restore Data of a backup made before;
    // Remove Vault deletes no file, and it stays beside the index.
    void movedAsideStopsNoClean_data()
    {
        QTest::addColumn<QString>("leaving");
        QTest::newRow("deleteVault") << "deleteVault";
        QTest::newRow("removeVault") << "removeVault";
        QTest::newRow("restore") << "restore";
    }
    void movedAsideStopsNoClean()
    {
        QFETCH(QString, leaving);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        const auto closeFirst = qScopeGuard([&s] { s.w.reset(); });
        QVERIFY(s.shownLoggedIn());
        ZORVault *vault = LoginSession::vault("USB Flash Drive");
        const QString index = vault->getVaultIdxFileName();
        const QString area = vault->GetFullPhysicalPath();
        const QString system = QFileInfo(index).path();
        QTemporaryDir computer;
        QVERIFY(put(computer.path() + "/room.bin", QByteArray(64 * 1024, 'r')));
        QVERIFY(put(computer.path() + "/late.txt", "added, then killed"));
        ZORItem *room = addFromMenu(s, vault, computer.path() + "/room.bin");
        QVERIFY(room);
        const QString roomName = room->GetPhysicalName();
        if (leaving == "restore")
            QVERIFY(backUp(s));
        QVERIFY(damage(index));
        const QByteArray damaged = bytes(index);
        QCOMPARE(newFolderFromMenu(s, vault, "Fresh"), QStringList());
        QCOMPARE(movedAsideIn(system), QStringList{QFileInfo(index).fileName() + ".unreadable"});
        QCOMPARE(bytes(index + ".unreadable"), damaged);
        endSession(s);

        QByteArray output;
        QVERIFY2(
            killedChild("killedAddChild", KilledAddVariable, s.mount + "|" + computer.path() + "/late.txt", &output),
            output.right(3000).constData());
        const QStringList added = unnamedPayloads(area);
        QCOMPARE(added.size(), 1);
        QVERIFY2(killedChild("killedDeleteChild", KilledDeleteVariable, s.mount, &output),
                 output.right(3000).constData());
        QVERIFY(unnamedPayloads(area).contains(roomName));
        {
            ModalDriver none;
            nextLogin(s);
            QVERIFY(!s.w->isScreenLocked());
            QTRY_COMPARE_WITH_TIMEOUT(unnamedPayloads(area), QStringList(), 60000);
            QCOMPARE(none.seen().size(), 0);
        }
        QVERIFY(!QFileInfo::exists(area + "/" + added.first()));
        QVERIFY(!QFileInfo::exists(area + "/" + roomName));
        QCOMPARE(bytes(index + ".unreadable"), damaged);

        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        if (leaving == "deleteVault") {
            deleteVaultFromMenu(s, driver, "USB Flash Drive");
            QVERIFY(!QFileInfo::exists(index));
        } else if (leaving == "removeVault") {
            driver.expectClass("QMessageBox").click(" Yes ");
            clickRow(s, ZORFileSystem::getInstance(), "USB Flash Drive");
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionRemove_Vault));
            QVERIFY(!LoginSession::vault("USB Flash Drive"));
            QCOMPARE(driver.pending(), 0);
            QVERIFY(QFileInfo(index).isFile());
            QCOMPARE(bytes(index + ".unreadable"), damaged);
            return;
        } else {
            const QString title = "Vennox Veltrane\u2122 V2.0 - Restore Data";
            driver.expectTitle(title).click(" Yes ");
            driver.expectClass("RestoreDialog").click("Restore");
            driver.expectClass("QInputDialog").run(typePassword(s.options.password));
            driver.expectTitle(title).click(" Yes ");
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuTool, s.ui()->actionRestore_Vault));
            QVERIFY(s.w->isScreenLocked());
            QVERIFY(QFileInfo(index).isFile());
        }
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(movedAsideIn(system), QStringList());
    }

    // Run by movedAsideStopsNoClean: logs in and adds a file through File >
    // Add File(s); killed once its payload is written, before the save.
    void killedAddChild()
    {
        const QStringList args = qEnvironmentVariable(KilledAddVariable).split('|');
        if (args.size() != 2)
            QSKIP("run by movedAsideStopsNoClean");
        StartUpEnvironment env;
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        MainWindow w;
        childLogin(w, args.at(0));
        ZORVault *vault = LoginSession::vault("USB Flash Drive");
        QVERIFY(vault && vault->isLoaded());
        ZORCryptoThread *worker = MainWindowTestAccess::cryptoThread(&w);
        connect(
            worker, &ZORCryptoThread::jobFinished, worker, [] { ::raise(SIGKILL); }, Qt::DirectConnection);
        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        const QString source = args.at(1);
        driver.expectClass("ZORFileDialog").run([source](QWidget *d) { chooseFiles(d, {source}); });
        w.updateView(vault);
        w.form()->treeView->setFocus();
        QVERIFY(MenuChoice::fromMenuBar(&w, w.form()->menuFile, w.form()->actionAdd_Files));
        QFAIL("the add ended without the kill");
    }

    // Damaged indexes moved aside by older versions, and what a user keeps
    // under such a name. The next save over a damaged index keeps one copy
    // of the program's, the latest; a file that reads as an index, or a link,
    // under the name is left as it is. No box at the next login, and Remove
    // Vault takes the program's copies only.
    void movedAsideNames_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("twoFromOlderVersions") << "older";
        QTest::newRow("userFileThatReads") << "reads";
        QTest::newRow("linkAtTheName") << "link";
    }
    void movedAsideNames()
    {
        QFETCH(QString, before);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        const auto closeFirst = qScopeGuard([&s] { s.w.reset(); });
        QVERIFY(s.shownLoggedIn());
        ZORVault *vault = LoginSession::vault("USB Flash Drive");
        const QString index = vault->getVaultIdxFileName();
        const QString system = QFileInfo(index).path();
        const QString name = QFileInfo(index).fileName();
        QCOMPARE(newFolderFromMenu(s, vault, "Kept"), QStringList());
        QTemporaryDir computer;
        QByteArray users;
        if (before == "older") {
            QVERIFY(put(index + ".unreadable", QByteArray(3000, 'a')));
            QVERIFY(put(index + ".unreadable.1", QByteArray(2000, 'b')));
        } else if (before == "reads") {
            users = bytes(index + ".bak");
            QVERIFY(put(index + ".unreadable", users));
        } else {
            QVERIFY(put(computer.path() + "/target", "the user's"));
            QVERIFY(QFile::link(computer.path() + "/target", index + ".unreadable"));
        }
        QVERIFY(damage(index));
        const QByteArray damaged = bytes(index);
        QCOMPARE(newFolderFromMenu(s, vault, "Fresh"), QStringList());
        QVERIFY(listsVault(index, "Fresh"));
        const QString latest = before == "older" ? name + ".unreadable" : name + ".unreadable.1";
        QCOMPARE(movedAsideIn(system).contains(latest), true);
        QCOMPARE(bytes(system + "/" + latest), damaged);
        QStringList expected{latest};
        if (before == "reads")
            expected << name + ".unreadable";
        expected.sort();
        QStringList there = movedAsideIn(system);
        if (before == "link")
            QVERIFY(QFileInfo(index + ".unreadable").isSymLink());
        there.removeAll(before == "link" ? name + ".unreadable" : QString());
        QCOMPARE(there, expected);

        endSession(s);
        {
            ModalDriver none;
            nextLogin(s);
            QVERIFY(!s.w->isScreenLocked());
            QCOMPARE(none.seen().size(), 0);
        }
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        deleteVaultFromMenu(s, driver, "USB Flash Drive");
        QCOMPARE(driver.pending(), 0);
        QVERIFY(!QFileInfo::exists(index));
        QVERIFY(!QFileInfo::exists(system + "/" + latest));
        if (before == "reads")
            QCOMPARE(bytes(index + ".unreadable"), users);
        if (before == "link")
            QVERIFY(QFileInfo(index + ".unreadable").isSymLink());
        if (before == "older")
            QCOMPARE(movedAsideIn(system), QStringList());
    }

    // The final rename of a save refused for room once the index has become
    // the ".bak" (another program filled the disk between the two renames):
    // the save fails with the drive's reason, the ".bak" (the last good
    // index) stays, and the next save goes on from there. A ".bak" that does
    // not read beside an index that does not read, on a full disk: the save
    // fails and both stay as they are.
    void finalRenameRefusedForRoom_data()
    {
        QTest::addColumn<bool>("bothDamaged");
        QTest::newRow("renameRefused") << false;
        QTest::newRow("indexAndBakDamaged") << true;
    }
    void finalRenameRefusedForRoom()
    {
        QFETCH(bool, bothDamaged);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        const auto closeFirst = qScopeGuard([&s] {
            DriveFile::setRenameSeam(nullptr);
            DriveFile::setWriteSeam(nullptr);
            s.w.reset();
        });
        QVERIFY(s.shownLoggedIn());
        ZORVault *vault = LoginSession::vault("USB Flash Drive");
        const QString index = vault->getVaultIdxFileName();
        QCOMPARE(newFolderFromMenu(s, vault, "Before"), QStringList());
        if (bothDamaged) {
            QVERIFY(damage(index));
            QVERIFY(damage(index + ".bak"));
            DriveFile::setWriteSeam([index](const QString &target) {
                return QDir::cleanPath(target) == QDir::cleanPath(index) ? ENOSPC : 0;
            });
        } else {
            DriveFile::setRenameSeam([index](const QString &target) {
                return QDir::cleanPath(target) == QDir::cleanPath(index) ? ENOSPC : 0;
            });
        }
        const QByteArray last = bytes(index);
        const QByteArray bak = bytes(index + ".bak");
        {
            ModalDriver driver;
            driver.expectClass("QInputDialog").run(typeName("Refused"));
            driver.expectClass("QMessageBox").click("OK");
            s.w->updateView(vault);
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuEdit, s.ui()->actionNew_Folder));
            QCOMPARE(driver.pending(), 0);
            QVERIFY2(driver.texts().value(1).startsWith("Can not save Vault to file " + index + "\nThe drive is full."),
                     qPrintable(driver.texts().value(1)));
        }
        DriveFile::setRenameSeam(nullptr);
        DriveFile::setWriteSeam(nullptr);
        if (bothDamaged) {
            QCOMPARE(bytes(index), last);
            QCOMPARE(bytes(index + ".bak"), bak);
            return;
        }
        // The index became the ".bak": it is kept, whole.
        QVERIFY(!QFileInfo::exists(index));
        QCOMPARE(bytes(index + ".bak"), last);
        QVERIFY(vault->owesSave());

        QCOMPARE(newFolderFromMenu(s, vault, "After"), QStringList());
        QVERIFY(!vault->owesSave());
        for (const char *name : {"Before", "Refused", "After"})
            QVERIFY2(listsVault(index, name), name);
        QCOMPARE(bytes(index + ".bak"), last);
    }

    // A computer vault on a small ext4 disk that runs out of room at each
    // step of a save (New Folder), and a real SIGKILL at the step after: the
    // next login, on the disk still full, opens the vault every time.
    void killedSaveOnFullDisk()
    {
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        QTemporaryDir computer;
        const QString mountPoint = computer.path() + "/disk";
        FatImage image(FatImage::Ext4, mountPoint, 8);
        if (!image.isMounted())
            QSKIP(qPrintable(image.why()));
        const auto closeFirst = qScopeGuard([&s] { s.w.reset(); });
        QVERIFY(s.shownLoggedIn());
        ZORVault *ext = computerVault(s, mountPoint + "/Ext");
        QVERIFY(ext);
        const QString system = QFileInfo(ext->getVaultIdxFileName()).path();
        QCOMPARE(newFolderFromMenu(s, ext, "Before"), QStringList());
        QCOMPARE(newFolderFromMenu(s, ext, "Before too"), QStringList());
        endSession(s);
        const auto files = snapshot(system);

        int call = 1;
        for (;; ++call) {
            QFile::remove(mountPoint + "/filler.bin");
            QVERIFY(QDir(system).removeRecursively());
            for (auto it = files.cbegin(); it != files.cend(); ++it)
                QVERIFY(put(system + "/" + it.key(), it.value()));
            QByteArray output;
            const bool killed = killedChild("fullSaveChild", FullSaveVariable,
                                            s.mount + "|" + mountPoint + "|" + QString::number(call), &output);
            if (!killed) {
                // Past the last step: the save ended, saved or refused.
                QVERIFY2(output.contains("ended"), output.right(3000).constData());
                break;
            }
            {
                ModalDriver driver(false);
                nextLogin(s);
                QVERIFY(!s.w->isScreenLocked());
                QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 60000);
                for (const QString &text : driver.texts())
                    QVERIFY2(!text.contains("Can not load Vault"), qPrintable(text));
            }
            ext = LoginSession::vault("Ext");
            QVERIFY2(ext && ext->isLoaded(), qPrintable(QString("killed at call %1").arg(call)));
            QVERIFY2(ext->getItem("Ext\\Before"), qPrintable(QString("killed at call %1").arg(call)));
            endSession(s);
        }
        // Each step of the save and each write of its index.
        QVERIFY(call > 5);
    }

    // Run by killedSaveOnFullDisk: logs in and chooses New Folder in Ext;
    // at the call named the disk is filled, at the next one the process is
    // killed.
    void fullSaveChild()
    {
        const QStringList args = qEnvironmentVariable(FullSaveVariable).split('|');
        if (args.size() != 3)
            QSKIP("run by killedSaveOnFullDisk");
        const QString disk = args.at(1);
        static int fillAt = 0;
        static int calls = 0;
        static QString filled;
        fillAt = args.at(2).toInt();
        filled = disk;
        StartUpEnvironment env;
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        MainWindow w;
        childLogin(w, args.at(0));
        ZORVault *ext = LoginSession::vault("Ext");
        QVERIFY(ext && ext->isLoaded());
        const QString index = ext->getVaultIdxFileName();
        const auto count = [] {
            ++calls;
            if (calls == fillAt)
                QVERIFY(fillUp(filled));
            else if (calls == fillAt + 1)
                ::raise(SIGKILL);
        };
        DriveFile::setWriteSeam([index, count](const QString &target) {
            if (QDir::cleanPath(target) == QDir::cleanPath(index))
                count();
            return 0;
        });
        DriveFile::setRenameSeam([index, count](const QString &target) {
            if (QDir::cleanPath(target) == QDir::cleanPath(index))
                count();
            return 0;
        });
        ZORVault::setSaveStepSeam([count](const char *) { count(); });
        ModalDriver driver(false);
        driver.expectClass("QInputDialog").run(typeName("Fresh"));
        w.updateView(ext);
        QVERIFY(MenuChoice::fromMenuBar(&w, w.form()->menuEdit, w.form()->actionNew_Folder));
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 60000);
        std::fputs("ended\n", stdout);
        std::fflush(stdout);
    }
};

QTEST_MAIN(TstVaultDisks)
#include "tst_vaultdisks.moc"
