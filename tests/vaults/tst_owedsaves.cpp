#include "AppExit.h"
#include "DriveFile.h"
#include "EditorSaves.h"
#include "FakeDocumentLauncher.h"
#include "FileUtils.h"
#include "MenuChoice.h"
#include "VaultTestSession.h"
#include "WorkingCopies.h"
#include "ZORException.h"
#include "ZORProgressDialog.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QTemporaryDir>

#include <cerrno>

using namespace VaultTests;

// A vault whose save the drive refused owes it a save: that save is the
// vault's own step, never another command's, goes only into the folder the
// vault was read from, and every ending pays it or names the vault. On the
// real window, one process per test function and row.
namespace
{

// The line of a refused save that keeps the vault open and owed.
QString owedLine(const QString &vault)
{
    return QString("The vault \"%1\" stays open as it is. Its save is tried again every few seconds and when the "
                   "session ends; you are told if its changes cannot be kept.")
        .arg(vault);
}

const QString OtherFolder = "The vault's folder is no longer the one it was read from (another disk may be in its "
                            "place): nothing was written there.";

// "Ext", a vault in a folder of the computer, on a disk that refuses every
// write below that folder (it is full) until free().
class ExtDisk
{
public:
    ~ExtDisk() { free(); }
    QString folder() const { return m_computer.path() + "/disk"; }
    QString aside() const { return m_computer.path() + "/aside"; }
    void refuse()
    {
        const QString below = folder();
        DriveFile::setWriteSeam(
            [below](const QString &target) { return FileUtils::liesUnder(target, below) ? ENOSPC : 0; });
    }
    void free() { DriveFile::setWriteSeam(nullptr); }

    // Ext with its folder "Letters" and a file whose payload "old.dat" its
    // index names; then, the disk full, the payload goes (replaced, as the
    // drive's index will not learn) and "Later" is added: the save is
    // refused where the drive's index cannot stand for Ext, which owes it.
    ZORVault *owing(const VaultSession &s)
    {
        ZORFileSystem *root = ZORFileSystem::getInstance();
        if (!QDir().mkpath(folder() + "/System Files") || !put(folder() + "/old.dat", "Ext's old payload"))
            return nullptr;
        ZORVault *ext = root->addVault("Ext", folder(), s.serial);
        ext->setVaultType(ZOREncryptionAES256);
        ext->setLoaded(true);
        ext->addFolder("Letters");
        const QDateTime now = QDateTime::currentDateTime();
        ext->addFile()->applyRecord(1, 1, "letter.txt", "old.dat", s.serial, now, now);
        s.w->onFileSystemChanged(QList<ZORItemContainer *>{ext, root});
        if (!QFileInfo(ext->getVaultIdxFileName()).isFile())
            return nullptr;
        refuse();
        QFile::remove(folder() + "/old.dat");
        ext->addFolder("Later");
        bool refused = false;
        try {
            s.w->onFileSystemChanged(ext);
        } catch (const ZORException &) {
            refused = true;
        }
        // The session's own retry of it has run: refused, and not told again.
        QCoreApplication::processEvents();
        return refused && ext->owesSave() ? ext : nullptr;
    }

private:
    QTemporaryDir m_computer;
};

// Clicks the row of `name` in the details view of `container`.
void clickRow(const VaultSession &s, ZORItemContainer *container, const QString &name, bool twice = false)
{
    s.w->showFileSystemView();
    s.w->updateView(container);
    s.ui()->zorViewStackedWidget->setCurrentIndex(0);
    QAbstractItemView *view = s.ui()->treeView;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        if (index.data().toString() != name)
            continue;
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        if (twice)
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return;
    }
    QFAIL(qPrintable("no row " + name));
}

QByteArray plainOf(const VaultSession &s, ZORItem *item)
{
    const auto *file = dynamic_cast<const ZORFile *>(item);
    QTemporaryDir out;
    if (!file)
        return "<no item>";
    try {
        file->decrypt(out.filePath("plain"), s.w->getItemVault(item)->GetVaultType());
    } catch (const ZORException &) {
        return "<no payload>";
    }
    return bytes(out.filePath("plain"));
}

// A file encrypted into `container` as File > Add File(s) encrypts it.
ZORItem *added(const VaultSession &s, ZORItemContainer *container, const QString &source)
{
    MainWindowTestAccess::beginTransfer(s.w.get());
    MainWindowTestAccess::progressDialog(s.w.get())->reset();
    bool ask = false;
    const QString name = QFileInfo(source).fileName();
    if (!s.w->encryptFile(container, source, ask, name))
        return nullptr;
    s.w->onFileSystemChanged(container);
    return container->getItem(name);
}
} // namespace

class TstOwedSaves : public QObject
{
    Q_OBJECT

private slots:
    // Ext's disk refuses every write for the whole session. Beside it, on
    // the drive: an application's save of a document, a new folder and the
    // delete of a whole vault are each done and say nothing of Ext, whose
    // own retries stay silent after its one notice; once the disk takes
    // writes, Ext's own step writes it whole.
    void otherCommandsStand()
    {
        FakeDocumentLauncher::Scope launcher;
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}, {"Home", {"Plans"}}};
        QVERIFY(s.shownLoggedIn());
        ZORVault *drive = LoginSession::vault("USB Flash Drive");
        const QString driveIndex = drive->getVaultIdxFileName();
        QTemporaryDir sources;
        QVERIFY(put(sources.path() + "/report.txt", "the report as it was"));
        ZORItem *report = added(s, drive, sources.path() + "/report.txt");
        QVERIFY(report);
        const QString firstPayload = report->GetPhysicalName();
        ExtDisk disk;
        ZORVault *ext = disk.owing(s);
        QVERIFY(ext);
        const QString extIndex = ext->getVaultIdxFileName();

        ModalDriver driver;
        // An application's save of the drive's document: the item holds it,
        // its payload is there and the drive's index names it.
        const QByteArray latest = "the report with every edit of the day";
        clickRow(s, drive, "report.txt", true);
        const QString copy = WorkingCopies::copyPathOf(dynamic_cast<const ZORFile *>(report));
        QTRY_COMPARE(launcher->opened, QStringList{copy});
        QVERIFY(EditorSaves::writeInPlace(copy, latest, true));
        QTRY_COMPARE_WITH_TIMEOUT(plainOf(s, report), latest, 60000);
        QVERIFY(report->GetPhysicalName() != firstPayload);
        QVERIFY(QFileInfo(report->GetFullPhysicalPath()).isFile());
        QCOMPARE(ZORVault::payloadsOfIndexFile(driveIndex).count(report->GetPhysicalName()), 1);
        QTRY_VERIFY(!QFileInfo::exists(s.vaultArea() + "/" + firstPayload));

        // File > New Folder in the drive's vault.
        driver.expectClass("QInputDialog").run(typeName("Fresh"));
        s.w->updateView(drive);
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuEdit, s.ui()->actionNew_Folder));
        QVERIFY(drive->getItem("USB Flash Drive\\Fresh"));
        QVERIFY(listsVault(driveIndex, "Fresh"));

        // Edit > Delete of the whole vault "Home".
        const QString homeIndex = LoginSession::vault("Home")->getVaultIdxFileName();
        driver.expectClass("QMessageBox").click(" Yes ");
        driver.expectClass("QMessageBox").click(" Yes ");
        clickRow(s, ZORFileSystem::getInstance(), "Home");
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuEdit, s.ui()->actionDeleteItem));
        QCOMPARE(driver.pending(), 0);
        QVERIFY(!LoginSession::vault("Home"));
        QVERIFY(!listsVault(s.fileSystemIndex(), "Home"));
        QVERIFY(!QFileInfo::exists(homeIndex));

        // Ext's own step, again and again: refused, told once already.
        MainWindowTestAccess::payOwedSaves(s.w.get());
        MainWindowTestAccess::payOwedSaves(s.w.get());
        QVERIFY(MainWindowTestAccess::owedSaveTimer(s.w.get())->isActive());
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.texts().size(), 3);
        QVERIFY(ext->owesSave());
        QVERIFY(!listsVault(extIndex, "Later"));

        // Space freed: Ext is written whole in its own step.
        disk.free();
        MainWindowTestAccess::payOwedSaves(s.w.get());
        QVERIFY(!ext->owesSave());
        QVERIFY(listsVault(extIndex, "Later"));
        QVERIFY(!MainWindowTestAccess::owedSaveTimer(s.w.get())->isActive());
        QCOMPARE(driver.unexpectedCount(), 0);
    }

    // File > Exit, the window's close and SIGTERM try Ext's owed save once
    // more. Where the disk takes it again, the next login finds Ext whole;
    // where it still refuses, the ending says which vault's changes could
    // not be kept, or, where it cannot show a box (the signal), the next
    // login says it.
    void endings_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("freed");
        for (const char *how : {"exit", "close", "signal"}) {
            QTest::newRow(qPrintable(QString(how) + "Freed")) << how << true;
            QTest::newRow(qPrintable(QString(how) + "Refused")) << how << false;
        }
    }
    void endings()
    {
        QFETCH(QString, how);
        QFETCH(bool, freed);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        QVERIFY(s.shownLoggedIn());
        ExtDisk disk;
        ZORVault *ext = disk.owing(s);
        QVERIFY(ext);
        const QString extIndex = ext->getVaultIdxFileName();
        // The ending alone: the session's retries wait.
        MainWindowTestAccess::owedSaveTimer(s.w.get())->stop();
        if (freed)
            disk.free();

        const QString lost = "Can not save Vault to file " + extIndex +
                             "\nThe drive is full.\nThe changes to the vault \"Ext\" since it was last saved could "
                             "not be kept.";
        {
            ModalDriver driver;
            if (!freed && how != "signal")
                driver.expectClass("QMessageBox").click("OK");
            if (how == "exit")
                QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionExit));
            else if (how == "close")
                s.w->close();
            else
                s.w->quitOnSignal();
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
            if (!freed && how != "signal")
                QCOMPARE(driver.texts(), QStringList{lost});
        }
        QCOMPARE(listsVault(extIndex, "Later"), freed);

        // The next start and login.
        disk.free();
        s.w.reset();
        // As a new process finds it: no key held, nothing loaded, and no
        // quit asked (the ending's quit came with no loop of the
        // application running; its loop takes it now).
        s.stick()->setKey(nullptr);
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        AppExit::clearQuitRequest();
        s.w = std::make_unique<MainWindow>();
        QVERIFY(PreparedDrive::appendVaultList(s.mount, s.serial));
        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
        s.w->show();
        ModalDriver driver;
        if (!freed && how == "signal")
            driver.expectClass("QMessageBox").click("OK");
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        if (!freed && how == "signal")
            QCOMPARE(driver.texts(), QStringList{"When the program last ended, the vault \"Ext\" could not be saved. "
                                                 "Its changes since it was last saved could not be kept.\nThe drive "
                                                 "is full."});
        ext = LoginSession::vault("Ext");
        QVERIFY(ext && ext->isLoaded());
        QVERIFY(ext->getItem("Ext\\Letters"));
        QCOMPARE(ext->getItem("Ext\\Later") != nullptr, freed);
        // Told once: the note is gone.
        QVERIFY(!QFileInfo::exists(MainWindowTestAccess::dataFolder(s.w.get()) + "/owed-saves.lost"));
    }

    // Ext's folder is replaced by another disk's of the same name while Ext
    // owes a save. A save of the drive's vault is done; Ext's own step writes
    // nothing onto the other disk and removes nothing there, says so once,
    // and Ext stays owed; once its own disk is back, Ext goes there whole.
    void otherDiskAtThePlace()
    {
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        QVERIFY(s.shownLoggedIn());
        ZORVault *drive = LoginSession::vault("USB Flash Drive");
        ExtDisk disk;
        ZORVault *ext = disk.owing(s);
        QVERIFY(ext);
        const QString extIndex = ext->getVaultIdxFileName();
        disk.free();
        QVERIFY(QDir().rename(disk.folder(), disk.aside()));
        QVERIFY(put(extIndex, "the other disk's own index of its Ext"));
        QVERIFY(put(extIndex + ".bak", "its backup"));
        QVERIFY(put(disk.folder() + "/old.dat", "the other disk's payload"));
        const auto other = snapshot(disk.folder());

        ModalDriver driver;
        driver.expectClass("QInputDialog").run(typeName("Fresh"));
        driver.expectClass("QMessageBox").click("OK");
        s.w->updateView(drive);
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuEdit, s.ui()->actionNew_Folder));
        QVERIFY(listsVault(drive->getVaultIdxFileName(), "Fresh"));
        // The notice comes in Ext's own step, after the command.
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().last(),
                 "Can not save Vault to file " + extIndex + "\n" + OtherFolder + "\n" + owedLine("Ext"));
        MainWindowTestAccess::payOwedSaves(s.w.get());
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(snapshot(disk.folder()), other);
        QVERIFY(ext->owesSave());

        // Its own disk back.
        QVERIFY(QDir(disk.folder()).removeRecursively());
        QVERIFY(QDir().rename(disk.aside(), disk.folder()));
        MainWindowTestAccess::payOwedSaves(s.w.get());
        QVERIFY(!ext->owesSave());
        QVERIFY(listsVault(extIndex, "Later"));
        QCOMPARE(driver.unexpectedCount(), 0);
    }
};

QTEST_MAIN(TstOwedSaves)
#include "tst_owedsaves.moc"
