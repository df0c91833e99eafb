#include "DriveFile.h"
#include "EditorSaves.h"
#include "FakeDocumentLauncher.h"
#include "FatImage.h"
#include "FileDialogChoice.h"
#include "FileUtils.h"
#include "MenuChoice.h"
#include "SmallDisk.h"
#include "VaultTestSession.h"
#include "WorkingCopies.h"
#include "ZORException.h"
#include "ZORProgressDialog.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <memory>

using namespace VaultTests;

// The disks a vault lies on as users have them: a FAT or exFAT flash drive,
// which numbers a folder anew each time it is read into memory, and a disk
// that is full. A vault's own folder always takes its save; a vault whose
// index reads always opens. On the real window, one process per test
// function and row.
namespace
{
const QString Serial = "LOGIN0001";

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
            QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 20000);
            QCOMPARE(driver.unexpectedCount(), 0);
            if (indexGone) {
                QCOMPARE(fromBackup, name);
                QCOMPARE(driver.texts().value(1), "Can not save Vault to file " + index + "\nThe drive is full.\n" +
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
};

QTEST_MAIN(TstVaultDisks)
#include "tst_vaultdisks.moc"
