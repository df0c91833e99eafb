#include "AppExit.h"
#include "DriveBackup.h"
#include "DriveFile.h"
#include "EditorSaves.h"
#include "ExitTrap.h"
#include "FakeDocumentLauncher.h"
#include "FileUtils.h"
#include "MenuChoice.h"
#include "VaultTestSession.h"
#include "WorkingCopies.h"
#include "ZORException.h"
#include "ZORProgressDialog.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Why "Ext", kept on the computer, was not saved: its folder's disk, not a drive.
const QString ExtFull = "The disk that holds the vault's folder is full.";

// The word at the next login for a vault whose changes were lost.
QString lostAtLastEnding(const QString &vault, const QString &why = ExtFull)
{
    return QString("When the program last ended, the vault \"%1\" could not be saved. Its changes since it was last "
                   "saved could not be kept.\n%2")
        .arg(vault, why);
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

// The next start and login as a new process finds them: no key held,
// nothing loaded, and no quit asked (an ending's quit came with no loop of
// the application running; its loop takes it now).
// `meanwhile` runs once the window is gone, as a kill leaves the disk.
void startAgain(VaultSession &s, const std::function<void()> &meanwhile = {})
{
    s.w.reset();
    if (meanwhile)
        meanwhile();
    s.stick()->setKey(nullptr);
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    AppExit::clearQuitRequest();
    s.w = std::make_unique<MainWindow>();
    QVERIFY(PreparedDrive::appendVaultList(s.mount, s.serial));
    MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
    s.w->show();
}

QString lostNote(const VaultSession &s)
{
    return MainWindowTestAccess::dataFolder(s.w.get()) + "/owed-saves.lost";
}

// `folder` made to hold just `files` again (by relative path).
void restore(const QString &folder, const QMap<QString, QByteArray> &files)
{
    for (const QString &path : snapshot(folder).keys())
        if (!files.contains(path))
            QFile::remove(folder + "/" + path);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        put(folder + "/" + it.key(), it.value());
}

// The drive's own backup in the data folder, where Restore Data offers it.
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

// Fails the test, not the whole run, when what it guards hangs: after the
// deadline a FIFO at `fifo` gets a writer (which lets its reader go on),
// anything else ends the process.
class Watchdog
{
public:
    explicit Watchdog(const QString &fifo)
        : m_thread([this, fifo] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (m_wake.wait_for(lock, std::chrono::seconds(60), [this] { return m_done; }))
                  return;
              m_hung = true;
              const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
              if (fd < 0)
                  qFatal("hung past the watchdog's deadline");
              ::close(fd);
          })
    {
    }
    ~Watchdog() { stop(); }
    // True when the deadline passed first.
    bool stop()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return m_hung;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_hung{false};
    std::thread m_thread;
};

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

        const QString lost = "Can not save Vault to file " + extIndex + "\n" + ExtFull +
                             "\nThe changes to the vault \"Ext\" since it was last saved could not be kept.";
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
        startAgain(s);
        if (QTest::currentTestFailed())
            return;
        ModalDriver driver;
        if (!freed && how == "signal")
            driver.expectClass("QMessageBox").click("OK");
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        if (!freed && how == "signal")
            QCOMPARE(driver.texts(), QStringList{lostAtLastEnding("Ext")});
        ext = LoginSession::vault("Ext");
        QVERIFY(ext && ext->isLoaded());
        QVERIFY(ext->getItem("Ext\\Letters"));
        QCOMPARE(ext->getItem("Ext\\Later") != nullptr, freed);
        // Told once: the note is gone.
        QVERIFY(!QFileInfo::exists(MainWindowTestAccess::dataFolder(s.w.get()) + "/owed-saves.lost"));
    }

    // The lock, from File > Lock or by the idle time-out, while Ext owes a
    // save its disk still refuses: the lock's box names Ext, and the note
    // keeps Ext's line until the user has answered that box. Left waiting
    // and the program killed (the note as it stands while the box waits) or
    // ended by a signal, the next login names Ext; answered, it is told once.
    void lockBoxUnanswered_data()
    {
        QTest::addColumn<QString>("lock"); // "menu" or "idle"
        QTest::addColumn<QString>("then"); // "killed", "signal" or "answered"
        QTest::newRow("menuKilled") << "menu" << "killed";
        QTest::newRow("idleKilled") << "idle" << "killed";
        QTest::newRow("idleSignal") << "idle" << "signal";
        QTest::newRow("menuAnswered") << "menu" << "answered";
    }
    void lockBoxUnanswered()
    {
        QFETCH(QString, lock);
        QFETCH(QString, then);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        QVERIFY(s.shownLoggedIn());
        ExtDisk disk;
        ZORVault *ext = disk.owing(s);
        QVERIFY(ext);
        const QString extIndex = ext->getVaultIdxFileName();
        MainWindowTestAccess::owedSaveTimer(s.w.get())->stop();
        const QByteArray extLine = s.serial.toUtf8() + '\t' + extIndex.toUtf8() + "\t28\n";
        QVERIFY(bytes(lostNote(s)).contains(extLine));

        const QString lost = "Can not save Vault to file " + extIndex + "\n" + ExtFull +
                             "\nThe changes to the vault \"Ext\" since it was last saved could not be kept.";
        QByteArray whileShown;
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").run([&](QWidget *box) {
                // What a kill or a power cut at this moment leaves.
                whileShown = bytes(lostNote(s));
                if (then == "signal")
                    s.w->quitOnSignal();
                else
                    qobject_cast<QMessageBox *>(box)->buttons().first()->click();
            });
            if (lock == "menu") {
                QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionLock));
            } else {
                MainWindowTestAccess::idleTimer(s.w.get())->start(50);
                QTRY_VERIFY(s.w->isScreenLocked());
            }
            QTRY_COMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
            QCOMPARE(driver.texts(), QStringList{lost});
        }
        QVERIFY(s.w->isScreenLocked());
        QVERIFY2(whileShown.contains(extLine), whileShown.constData());
        // Answered: told, the note no longer names Ext. Closed by the
        // signal's ending: not read, the note still names it.
        QCOMPARE(QFileInfo::exists(lostNote(s)) && bytes(lostNote(s)).contains(extLine), then == "signal");
        if (then == "killed")
            QVERIFY(put(lostNote(s), whileShown));

        disk.free();
        startAgain(s);
        if (QTest::currentTestFailed())
            return;
        ModalDriver driver;
        if (then != "answered")
            driver.expectClass("QMessageBox").click("OK");
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.texts(), then != "answered" ? QStringList{lostAtLastEnding("Ext")} : QStringList());
        QVERIFY(!QFileInfo::exists(lostNote(s)));
    }

    // The drive full, an edit of a document refused and kept in its copy
    // (told once), then the session ends: the drive pulled, File > Exit or
    // a signal. The next login, in a new run, writes the edit into its item
    // and names it, as after a lock.
    void keptEditNamed_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("pulled") << "pulled";
        QTest::newRow("exit") << "exit";
        QTest::newRow("signal") << "signal";
    }
    void keptEditNamed()
    {
        QFETCH(QString, how);
        FakeDocumentLauncher::Scope launcher;
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        QVERIFY(s.shownLoggedIn());
        ZORVault *drive = LoginSession::vault("USB Flash Drive");
        QTemporaryDir sources;
        QVERIFY(put(sources.path() + "/report.txt", "the report as it was"));
        ZORItem *report = added(s, drive, sources.path() + "/report.txt");
        QVERIFY(report);
        clickRow(s, drive, "report.txt", true);
        const QString copy = WorkingCopies::copyPathOf(dynamic_cast<const ZORFile *>(report));
        QTRY_COMPARE(launcher->opened, QStringList{copy});

        const QString mount = s.mount;
        DriveFile::setWriteSeam(
            [mount](const QString &target) { return FileUtils::liesUnder(target, mount) ? ENOSPC : 0; });
        const auto noSeam = qScopeGuard([] { DriveFile::setWriteSeam(nullptr); });
        const QByteArray edit = "the report with its last edit";
        {
            ModalDriver driver;
            driver.expectTitle("FileWatcher error").click("OK");
            QVERIFY(EditorSaves::writeInPlace(copy, edit, true));
            QTRY_COMPARE(driver.pending(), 0);
        }
        {
            ModalDriver driver;
            if (how == "pulled") {
                // The drive's folder gone from its mount point.
                driver.expectClass("QMessageBox").click("OK");
                QVERIFY(QDir().rename(s.mount, s.mount + " pulled"));
                ExitTrap trap;
                QCOMPARE(trap.run([&] { s.w->checkVolChange(); }), std::optional<int>(0));
                QVERIFY(QDir().rename(s.mount + " pulled", s.mount));
            } else if (how == "exit") {
                QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionExit));
            } else {
                s.w->quitOnSignal();
            }
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
        }
        QCOMPARE(bytes(copy), edit);

        DriveFile::setWriteSeam(nullptr);
        startAgain(s);
        if (QTest::currentTestFailed())
            return;
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.texts(), QStringList{"An edit of [USB Flash Drive/report.txt] could not be written back into "
                                             "its vault before the program ended.\nThe drive is full.\nThe edited "
                                             "copy was kept, and this login has written it back."});
        report = LoginSession::vault("USB Flash Drive")->getItem("USB Flash Drive\\report.txt");
        QVERIFY(report);
        QCOMPARE(plainOf(s, report), edit);
        QVERIFY(!QFileInfo::exists(copy));
        // Named once: the note of kept edits is gone with the edit.
        QVERIFY(!QFileInfo::exists(MainWindowTestAccess::dataFolder(s.w.get()) + "/kept-edits.lost"));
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

    // Ext owes a save as it leaves the session: Vault > Remove Vault (Yes),
    // Tools > Restore Data of a backup that does not hold it, or the drive
    // pulled. Each tries the save once more before Ext is gone: where the
    // disk takes it, Ext's index holds its changes; where it still refuses,
    // the user is told at that moment or, where the drive is gone, at the
    // next login, and never twice.
    void leaving_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("freed");
        for (const char *how : {"remove", "restore", "pulled"}) {
            QTest::newRow(qPrintable(QString(how) + "Freed")) << how << true;
            QTest::newRow(qPrintable(QString(how) + "Refused")) << how << false;
        }
    }
    void leaving()
    {
        QFETCH(QString, how);
        QFETCH(bool, freed);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        QVERIFY(s.shownLoggedIn());
        if (how == "restore")
            QVERIFY(backUp(s));
        ExtDisk disk;
        ZORVault *ext = disk.owing(s);
        QVERIFY(ext);
        const QString extIndex = ext->getVaultIdxFileName();
        // The step that takes Ext away alone: the session's retries wait.
        MainWindowTestAccess::owedSaveTimer(s.w.get())->stop();
        if (freed)
            disk.free();

        const QString lost = "Can not save Vault to file " + extIndex + "\n" + ExtFull +
                             "\nThe changes to the vault \"Ext\" since it was last saved could not be kept.";
        {
            ModalDriver driver;
            driver.ignoreClass("QProgressDialog");
            if (how == "remove") {
                driver.expectClass("QMessageBox").click(" Yes ");
                if (!freed)
                    driver.expectClass("QMessageBox").click("OK");
                clickRow(s, ZORFileSystem::getInstance(), "Ext");
                QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionRemove_Vault));
                QVERIFY(!LoginSession::vault("Ext"));
            } else if (how == "restore") {
                const QString title = "Vennox Veltrane\u2122 V2.0 - Restore Data";
                driver.expectTitle(title).click(" Yes ");
                driver.expectClass("RestoreDialog").click("Restore");
                driver.expectClass("QInputDialog").run(typePassword(s.options.password));
                driver.expectTitle(title).click(" Yes ");
                // The vaults the backup does not hold, Ext among them.
                driver.expectClass("QMessageBox").click("OK");
                QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuTool, s.ui()->actionRestore_Vault));
                QVERIFY(s.w->isScreenLocked());
            } else {
                // The drive's folder gone from its mount point.
                driver.expectClass("QMessageBox").click("OK");
                QVERIFY(QDir().rename(s.mount, s.mount + " pulled"));
                ExitTrap trap;
                QCOMPARE(trap.run([&] { s.w->checkVolChange(); }), std::optional<int>(0));
                QVERIFY(QDir().rename(s.mount + " pulled", s.mount));
            }
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
            QCOMPARE(driver.texts().join("\n\n").contains(lost), !freed && how != "pulled");
        }
        QCOMPARE(listsVault(extIndex, "Later"), freed);

        disk.free();
        startAgain(s);
        if (QTest::currentTestFailed())
            return;
        ModalDriver driver;
        if (!freed && how == "pulled")
            driver.expectClass("QMessageBox").click("OK");
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        if (!freed && how == "pulled")
            QCOMPARE(driver.texts(), QStringList{lostAtLastEnding("Ext")});
        QVERIFY(!QFileInfo::exists(lostNote(s)));
    }

    // The program killed (no ending of any kind runs) while Ext owes a save:
    // the next login names Ext; not where its save was paid before the kill.
    // A note that other drives' lines fill to its bound makes room for Ext's
    // (the oldest go): what its writer writes, its reader reads.
    void killed_data()
    {
        QTest::addColumn<bool>("paid");
        QTest::addColumn<bool>("crowded");
        QTest::newRow("owed") << false << false;
        QTest::newRow("paidBefore") << true << false;
        QTest::newRow("crowdedNote") << false << true;
    }
    void killed()
    {
        QFETCH(bool, paid);
        QFETCH(bool, crowded);
        constexpr int Bound = 64 * 1024;
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        QVERIFY(s.shownLoggedIn());
        if (crowded) {
            QByteArray others;
            for (int n = 0; others.size() < Bound - 100; ++n)
                others += "OTHER" + QByteArray::number(n) +
                          "\t/media/u/NAME/VennoxVeltrane Vault/System "
                          "Files/Work-OTHER.idx\t28\n";
            QVERIFY(put(lostNote(s), others));
        }
        ExtDisk disk;
        ZORVault *ext = disk.owing(s);
        QVERIFY(ext);
        MainWindowTestAccess::owedSaveTimer(s.w.get())->stop();
        if (paid) {
            disk.free();
            MainWindowTestAccess::payOwedSaves(s.w.get());
            QVERIFY(!ext->owesSave());
        }
        disk.free();
        startAgain(s);
        if (QTest::currentTestFailed())
            return;
        ModalDriver driver;
        if (!paid)
            driver.expectClass("QMessageBox").click("OK");
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        if (!paid)
            QCOMPARE(driver.texts(), QStringList{lostAtLastEnding("Ext")});
        ext = LoginSession::vault("Ext");
        QVERIFY(ext && ext->isLoaded());
        QCOMPARE(ext->getItem("Ext\\Later") != nullptr, paid);
        // Other drives' lines wait for their own login.
        QCOMPARE(QFileInfo::exists(lostNote(s)), crowded);
        if (crowded)
            QVERIFY(QFileInfo(lostNote(s)).size() <= Bound && bytes(lostNote(s)).startsWith("OTHER"));
    }

    // The program killed at one call of the payment of Ext's owed save (a
    // file it creates or writes, the note's too): the next login names Ext
    // exactly where the index the save wrote had not taken its place yet.
    void killedWhilePaid_data()
    {
        QTest::addColumn<int>("call");
        // A few more than the payment makes today; the rows past its last skip.
        for (int call = 1; call <= 8; ++call)
            QTest::newRow(qPrintable(QString("call%1").arg(call))) << call;
    }
    void killedWhilePaid()
    {
        QFETCH(int, call);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        QVERIFY(s.shownLoggedIn());
        ExtDisk disk;
        ZORVault *ext = disk.owing(s);
        QVERIFY(ext);
        MainWindowTestAccess::owedSaveTimer(s.w.get())->stop();
        const QString index = QDir(disk.folder()).relativeFilePath(ext->getVaultIdxFileName());
        disk.free();
        const QString note = lostNote(s);
        // What the disk and the note hold right before that call.
        int calls = 0;
        bool reached = false;
        QMap<QString, QByteArray> atKill;
        QByteArray noteAtKill;
        DriveFile::setWriteSeam([&](const QString &) {
            if (++calls == call) {
                reached = true;
                atKill = snapshot(disk.folder());
                noteAtKill = bytes(note);
            }
            return 0;
        });
        MainWindowTestAccess::payOwedSaves(s.w.get());
        DriveFile::setWriteSeam(nullptr);
        QVERIFY(!ext->owesSave());
        if (!reached)
            QSKIP("the payment made fewer calls");
        const bool paid = atKill.value(index) == bytes(disk.folder() + "/" + index);
        startAgain(s, [&] {
            restore(disk.folder(), atKill);
            if (noteAtKill.isEmpty())
                QFile::remove(note);
            else
                put(note, noteAtKill);
        });
        if (QTest::currentTestFailed())
            return;
        ModalDriver driver;
        if (!paid)
            driver.expectClass("QMessageBox").click("OK");
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.texts(), paid ? QStringList() : QStringList{lostAtLastEnding("Ext")});
        ext = LoginSession::vault("Ext");
        QVERIFY(ext && ext->isLoaded());
        QCOMPARE(ext->getItem("Ext\\Later") != nullptr, paid);
    }

    // What is not a small regular file of the user's at the note's name (a
    // FIFO nobody writes, a link to an endless device, a huge file) is left
    // alone by the login, which goes on at once, and by the note's writer
    // when a vault owes a save.
    void noteNotAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("linkToDevZero") << "link";
        QTest::newRow("huge") << "huge";
    }
    void noteNotAFile()
    {
        QFETCH(QString, kind);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        QVERIFY(s.start());
        const QString note = lostNote(s);
        QVERIFY(QDir().mkpath(QFileInfo(note).path()));
        const QByteArray path = QFile::encodeName(note);
        const qint64 huge = qint64(1) << 30;
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else if (kind == "link") {
            QVERIFY(QFile::link("/dev/zero", note));
        } else {
            QFile file(note);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(huge));
        }
        const auto leftAlone = [&] {
            struct stat st {
            };
            if (::lstat(path.constData(), &st) != 0)
                return false;
            if (kind == "fifo")
                return S_ISFIFO(st.st_mode);
            if (kind == "link")
                return S_ISLNK(st.st_mode) && QFileInfo(note).symLinkTarget() == "/dev/zero";
            return S_ISREG(st.st_mode) && st.st_size == huge;
        };

        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
        s.w->show();
        ModalDriver driver;
        {
            Watchdog watchdog(note);
            s.login(s.options.password);
            QVERIFY(!watchdog.stop());
        }
        QVERIFY(!s.w->isScreenLocked());
        QCOMPARE(driver.unexpectedCount(), 0);
        QVERIFY(leftAlone());
        ExtDisk disk;
        QVERIFY(disk.owing(s));
        QVERIFY(leftAlone());
    }

    // A note as another drive's session, an older version or a damage left
    // it: only lines of this drive naming a listed vault's index are told,
    // each once; other drives' lines wait for their own login, and the rest
    // goes without a word.
    void badNote_data()
    {
        QTest::addColumn<QByteArray>("note");
        QTest::addColumn<bool>("told");
        QTest::addColumn<QByteArray>("left");
        const QByteArray own = "%serial\t%index\t28\n";
        const QByteArray other = "OTHER0001\t/media/u/NAME/VennoxVeltrane Vault/System Files/USB Flash "
                                 "Drive-OTHER0001.idx\t28\n";
        QTest::newRow("otherDrive") << other + own << true << other;
        // A line naming no listed vault waits for its vault, which the user
        // may locate again.
        const QByteArray gone = "%serial\t%area/System Files/Gone-%serial.idx\t28\n";
        QTest::newRow("unlistedIndex") << gone << false << gone;
        // The vault by its index's place below the drive's mount point, as
        // the note names a drive's vault now; a note of an earlier version
        // by the whole path, written when the drive was mounted elsewhere.
        QTest::newRow("placeOnDrive") << QByteArray("%serial\tVennoxVeltrane Vault/System Files/USB Flash "
                                                    "Drive-%serial.idx\t28\n")
                                      << true << QByteArray();
        QTest::newRow("wholePathElsewhere") << QByteArray("%serial\t/media/u/OLD/VennoxVeltrane Vault/System "
                                                          "Files/USB Flash Drive-%serial.idx\t28\n")
                                            << true << QByteArray();
        const QByteArray climbing = "%serial\t../VennoxVeltrane Vault/System Files/USB Flash Drive-%serial.idx\t28\n";
        QTest::newRow("placeClimbingOut") << climbing << false << climbing;
        QTest::newRow("damaged") << QByteArray("\xff\xfe\x00 no note\n", 12) +
                                        "%serial\tno error\n%serial\t%index\tfull\n\t\t\n" + own + own
                                 << true << QByteArray();
    }
    void badNote()
    {
        QFETCH(QByteArray, note);
        QFETCH(bool, told);
        QFETCH(QByteArray, left);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}};
        QVERIFY(s.start());
        const QString index = s.vaultArea() + "/System Files/USB Flash Drive-" + s.serial + ".idx";
        note.replace("%index", index.toUtf8()).replace("%area", s.vaultArea().toUtf8());
        note.replace("%serial", s.serial.toUtf8());
        QVERIFY(QDir().mkpath(QFileInfo(lostNote(s)).path()));
        QVERIFY(put(lostNote(s), note));

        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
        s.w->show();
        ModalDriver driver;
        if (told)
            driver.expectClass("QMessageBox").click("OK");
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        QCOMPARE(LoginSession::vault("USB Flash Drive")->getVaultIdxFileName(), index);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.texts(),
                 told ? QStringList{lostAtLastEnding("USB Flash Drive", "The drive is full.")} : QStringList());
        QCOMPARE(QFileInfo::exists(lostNote(s)), !left.isEmpty());
        if (!left.isEmpty())
            QCOMPARE(bytes(lostNote(s)),
                     left.replace("%area", s.vaultArea().toUtf8()).replace("%serial", s.serial.toUtf8()));
    }
};

QTEST_MAIN(TstOwedSaves)
#include "tst_owedsaves.moc"
