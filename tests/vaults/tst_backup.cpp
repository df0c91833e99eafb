#include "DriveFile.h"
#include "EditorSaves.h"
#include "FakeDocumentLauncher.h"
#include "FileFixtures.h"
#include "FileSizeLimit.h"
#include "FileUtils.h"
#include "MenuChoice.h"
#include "ReadOnlyFolder.h"
#include "RestoreDialog.h"
#include "VaultTestSession.h"
#include "ZORFolder.h"
#include "ZORLogger.h"
#include "ZORStickManager.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include <cerrno>

using namespace VaultTests;

// Backup Data on the real window and the restore dialog; one process per test
// function and row.
namespace
{

const QString AskText = "Are you sure you want to backup your vault data now? Click \"Backup Now\" to start the backup "
                        "process or click Cancel to return to the main screen.";
// The completion names the folder the backup went to.
QString done(const QString &folder)
{
    return QString("The backup of your Flash Data was completed. It is in the folder '%1'. Click OK to continue.")
        .arg(folder);
}

// What the drive's backup must hold, relative to the backup folder.
QMap<QString, QByteArray> expectedBackup(const VaultSession &s)
{
    QMap<QString, QByteArray> files;
    const QString system = s.systemFolder();
    for (const QString &name : QDir(system).entryList({"*.zok", "*.zor", "pwd.dat", "*.idx"}, QDir::Files))
        files.insert("System Files/" + name, bytes(system + "/" + name));
    for (const QString &name : QDir(s.vaultArea()).entryList({"*.dat"}, QDir::Files))
        files.insert(name, bytes(s.vaultArea() + "/" + name));
    return files;
}

QMap<QString, QByteArray> withoutDate(QMap<QString, QByteArray> files)
{
    files.remove("backup.zor");
    return files;
}

// What a finished backup adds to its completion, before the list it names.
const QString Rewritten = "The index of these vaults was missing. It was written again from the vaults as they are "
                          "open now, and the backup holds them so:";
const QString FromBak = "The index of these vaults was missing or could not be read, so the backup took them from "
                        "their last backup copy (\".bak\"), which may lack the latest changes:";
const QString NotHere = "These vaults are not in the backup, because their folder could not be found (it may be on a "
                        "disk that is not attached):";
const QString Lacking = "The backup holds these items without their content, because their files are missing from "
                        "their vault folder:";

// Tools > Backup Data into the drive's default folder (replacing an earlier
// backup there when `earlier`); the text of the box at the end.
QString backUpFromMenu(const VaultSession &s, bool earlier)
{
    ModalDriver driver(false);
    driver.expectClass("QMessageBox").click("  Backup Now  ");
    if (earlier)
        driver.expectClass("QMessageBox").click(" Yes ");
    driver.expectClass("QMessageBox").click("OK");
    if (!MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuTool, s.ui()->actionBackup_Vault) || driver.pending() != 0)
        return QString("<not done>");
    s.activate();
    return driver.texts().value(driver.texts().size() - 1);
}

// Tools > Restore Data of the drive's own backup, answering every question
// " Yes "; true when it ended in the lock. With `told`, a box at its end is
// answered too, and its text goes there.
bool restoreFromMenu(const VaultSession &s, QString *told = nullptr)
{
    const QString title = "Vennox Veltrane\u2122 V2.0 - Restore Data";
    ModalDriver driver;
    driver.ignoreClass("QProgressDialog");
    driver.expectTitle(title).click(" Yes ");
    driver.expectClass("RestoreDialog").click("Restore");
    driver.expectClass("QInputDialog").run(typePassword(s.options.password));
    driver.expectTitle(title).click(" Yes ");
    if (told)
        driver.expectClass("QMessageBox").click("OK");
    const bool chosen = MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuTool, s.ui()->actionRestore_Vault);
    if (told)
        *told = driver.texts().value(driver.texts().size() - 1);
    return chosen && driver.pending() == 0 && driver.unexpectedCount() == 0 && s.w->isScreenLocked();
}

// File > Add File(s) of `source` into the container the vault pane shows,
// answering " Yes " to the replace of an item of its name when `replaces`.
void addFromMenu(const VaultSession &s, const QString &source, bool replaces)
{
    ModalDriver driver;
    driver.expectClass("ZORFileDialog").run([&](QWidget *window) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        QVERIFY(dialog);
        dialog->setDirectory(QFileInfo(source).path());
        QAbstractItemView *view = dialog->findChild<QAbstractItemView *>("listView");
        if (!view || !view->isVisible())
            view = dialog->findChild<QAbstractItemView *>("treeView");
        auto *model = qobject_cast<QFileSystemModel *>(view->model());
        QVERIFY(model);
        QTRY_VERIFY(model->index(source).isValid());
        view->selectionModel()->select(model->index(source), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons())
            if (button->text() == "Encrypt")
                QTest::mouseClick(button, Qt::LeftButton);
    });
    driver.ignoreClass("ZORProgressDialog");
    if (replaces)
        driver.expectClass("QMessageBox").click(" Yes ");
    driver.expectClass("QMessageBox").click(" No ");
    QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionAdd_Files));
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(driver.unexpectedCount(), 0);
    QVERIFY(s.activate());
}

// The plain content of a file item of an AES-256 vault.
QByteArray plainOf(const ZORItem *item)
{
    const auto *file = dynamic_cast<const ZORFile *>(item);
    if (!file)
        return "<no item>";
    QTemporaryDir out;
    try {
        file->decrypt(out.filePath("plain"), ZOREncryptionAES256);
    } catch (...) {
        return "<no payload>";
    }
    return bytes(out.filePath("plain"));
}

// A double click on the row of `item` in the details view of its folder: the
// program opens its working copy, whose path is returned.
QString openByDoubleClick(const VaultSession &s, const ZORFile *item)
{
    s.w->showFileSystemView();
    s.w->updateView(dynamic_cast<ZORItemContainer *>(item->GetParent()));
    s.ui()->zorViewStackedWidget->setCurrentIndex(0);
    QAbstractItemView *view = s.ui()->treeView;
    QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data().toString() != item->GetDisplayName())
            continue;
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return MainWindow::tempPath + "/" + QFileInfo(item->GetFullPhysicalPath()).completeBaseName() + "/" +
               item->GetName();
    }
    return QString();
}

// How the drive refuses writes: "readOnly" (readonly=true in its device.ini,
// as the drive poll finds it), or through the tests' write seam the errno of
// `error` for the drive's files whose name ends in `suffix`, from the
// `fromStep`-th step of writing each on (1: its creation, 2: its bytes).
class RefusingDrive
{
public:
    RefusingDrive(const LoginSession &s, const QString &how, const QString &suffix = QString())
        : m_deviceIni(s.mount + "/device.ini")
    {
        const QString mount = s.mount;
        if (how == "readOnly") {
            m_ok = writeFixture(m_deviceIni, "readonly=true\n") == m_deviceIni;
            ZORStickManager::getInstance()->updateSticks(false);
            m_ok = m_ok && s.stick() && s.stick()->isReadOnly();
            return;
        }
        const int error = how.startsWith("full") ? ENOSPC : EROFS;
        const int fromStep = how.endsWith("Midway") ? 2 : 1;
        auto steps = std::make_shared<QHash<QString, int>>();
        DriveFile::setWriteSeam([=](const QString &target) {
            if (!FileUtils::liesUnder(target, mount) || !target.endsWith(suffix))
                return 0;
            return ++(*steps)[target] >= fromStep ? error : 0;
        });
        m_ok = true;
    }
    ~RefusingDrive() { stop(); }
    bool isValid() const { return m_ok; }
    void stop()
    {
        DriveFile::setWriteSeam(nullptr);
        if (QFile::exists(m_deviceIni)) {
            QFile::remove(m_deviceIni);
            ZORStickManager::getInstance()->updateSticks(false);
        }
    }

private:
    QString m_deviceIni;
    bool m_ok = false;
};

// What a save the drive refused says of a vault it keeps as it is.
QString keptSaying(const QString &index, const QString &reason, const QString &vault)
{
    return QString("Can not save Vault to file %1\n%2\nThe vault \"%3\" stays open as it is. Its save is tried again "
                   "every few seconds and when the session ends; you are told if its changes cannot be kept.")
        .arg(index, reason, vault);
}

// "Work" whose report.txt was replaced by a later one (File > Add File(s)):
// the item names the new payload, the first is gone, and the vault's ".bak"
// still names it. Returns the first payload's name.
QString replacedReport(const VaultSession &s, QTemporaryDir &disk, const QByteArray &latest)
{
    ZORVault *work = LoginSession::vault("Work");
    if (!put(disk.path() + "/first/report.txt", "the report as it was") ||
        !put(disk.path() + "/second/report.txt", latest))
        return QString();
    s.w->updateView(work);
    addFromMenu(s, disk.path() + "/first/report.txt", false);
    const ZORItem *item = ZORFileSystem::getInstance()->findItemByPath("Work/report.txt");
    if (!item)
        return QString();
    const QString first = item->GetPhysicalName();
    s.w->updateView(work);
    addFromMenu(s, disk.path() + "/second/report.txt", true);
    return first;
}

// "Work" (AES-256) beside the drive's own vault, its report replaced (see
// replacedReport), then backed up from the menu.
struct BackedUpReport {
    VaultSession s;
    QTemporaryDir disk;
    const QByteArray latest = "the report with every edit of the day";
    ZORVault *work = nullptr;
    QString workIndex;
    QString firstPayload;
    QString latestPayload;
    QString backup;
    QMap<QString, QByteArray> earlier;

    // False where a step failed.
    bool make()
    {
        [this] {
            s.options.vaults = {{"USB Flash Drive", {}}, {"Work", {"Plans"}, 2}};
            QVERIFY(s.shownLoggedIn());
            work = LoginSession::vault("Work");
            workIndex = work->getVaultIdxFileName();
            firstPayload = replacedReport(s, disk, latest);
            QVERIFY(!firstPayload.isEmpty());
            latestPayload = ZORFileSystem::getInstance()->findItemByPath("Work/report.txt")->GetPhysicalName();
            backup = MainWindowTestAccess::dataFolder(s.w.get()) + "/Backup/" + s.serial;
            QCOMPARE(backUpFromMenu(s, false), done(backup));
            earlier = snapshot(backup);
        }();
        return !QTest::currentTestFailed();
    }
};

class Translator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QLatin1String(context) == QLatin1String("RestoreDialog") &&
            QLatin1String(source) == QLatin1String("Choose the backup to restore:"))
            return QStringLiteral("Sicherung:");
        return QString();
    }
    bool isEmpty() const override { return false; }
};
} // namespace

class TstBackup : public QObject
{
    Q_OBJECT

private slots:
    void backup_data()
    {
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<QString>("first");   // "  Backup Now  ", "Cancel", "<lock>"
        QTest::addColumn<QString>("replace"); // " Yes ", "Cancel", "<lock>", "<enter>" when earlier
        QTest::addColumn<QString>("choose");  // "empty", "default", "drive", "<cancel>"
        QTest::addColumn<bool>("written");
        QTest::newRow("firstBackup") << false << "  Backup Now  " << "" << "" << true;
        QTest::newRow("firstCancelled") << false << "Cancel" << "" << "" << false;
        QTest::newRow("firstLocked") << false << "<lock>" << "" << "" << false;
        QTest::newRow("replaceYes") << true << "  Backup Now  " << " Yes " << "" << true;
        QTest::newRow("replaceLocked") << true << "  Backup Now  " << "<lock>" << "" << false;
        // "Cancel" is the default: Enter keeps the earlier backup and asks for another folder.
        QTest::newRow("replaceEnter") << true << "  Backup Now  " << "<enter>" << "<cancel>" << false;
        QTest::newRow("otherEmptyFolder") << true << "  Backup Now  " << "Cancel" << "empty" << true;
        QTest::newRow("defaultChosen") << true << "  Backup Now  " << "Cancel" << "default" << true;
        QTest::newRow("driveRefused") << true << "  Backup Now  " << "Cancel" << "drive" << true;
        QTest::newRow("folderCancelled") << true << "  Backup Now  " << "Cancel" << "<cancel>" << false;
    }

    void backup()
    {
        QFETCH(bool, earlier);
        QFETCH(QString, first);
        QFETCH(QString, replace);
        QFETCH(QString, choose);
        QFETCH(bool, written);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}, {"Work", {}}};
        QVERIFY(s.loggedIn());
        QVERIFY(put(s.vaultArea() + "/aaaa.dat", "payload one"));
        QVERIFY(put(s.vaultArea() + "/bbbb.dat", QByteArray(5000, 'b')));
        namePayloads(s.w.get(), LoginSession::vault("USB Flash Drive"), {"aaaa.dat", "bbbb.dat"});
        QVERIFY(put(s.systemFolder() + "/pwd.dat", "passwords"));
        QVERIFY(put(s.systemFolder() + "/notes.txt", "not backed up"));
        // A vault of another drive stays out.
        QTemporaryDir other;
        QVERIFY(put(other.path() + "/VennoxVeltrane Vault/zzzz.dat", "other drive"));
        ZORFileSystem::getInstance()->addVault("Foreign", other.path() + "/VennoxVeltrane Vault", "OTHER123");

        const QString dataFolder = MainWindowTestAccess::dataFolder(s.w.get());
        const QString defaultFolder = dataFolder + "/Backup/" + s.serial;
        if (earlier) {
            QVERIFY(put(defaultFolder + "/System Files/" + s.serial + ".zok", "old key"));
            QVERIFY(put(defaultFolder + "/gone.dat", "deleted since"));
            QVERIFY(put(defaultFolder + "/keep", "undotted"));
            QVERIFY(put(defaultFolder + "/sub/x.dat", "subfolder"));
        }
        QTemporaryDir elsewhere;
        const auto backupRootBefore = snapshot(dataFolder);
        const auto drive = snapshot(s.mount);

        // Lenient only for the please-wait window, which may come and go between polls.
        ModalDriver driver(false);
        auto &ask = driver.expectClass("QMessageBox");
        ask.run([&](QWidget *box) { QCOMPARE(ModalDriver::textOf(box), AskText); });
        ask.run([&](QWidget *) { QVERIFY(MainWindowTestAccess::idleTimer(s.w.get())->isActive()); });
        if (first == "<lock>")
            ask.run([&](QWidget *) { s.w->on_actionLock_triggered(); });
        else
            ask.click(first);
        if (!replace.isEmpty()) {
            auto &again = driver.expectClass("QMessageBox");
            if (replace == "<lock>")
                again.run([&](QWidget *) { s.w->on_actionLock_triggered(); });
            else if (replace == "<enter>")
                again.pressEnter("Cancel");
            else
                again.click(replace);
        }
        QString openedIn;
        QString target = defaultFolder;
        if (!choose.isEmpty()) {
            auto &dialog = driver.expectClass("QFileDialog");
            dialog.run([&](QWidget *w) {
                QCOMPARE(w->windowTitle(), QString("Backup Data - Please choose a backup folder:"));
                openedIn = qobject_cast<QFileDialog *>(w)->directory().absolutePath();
            });
            if (choose == "<cancel>") {
                dialog.reject();
            } else if (choose == "drive") {
                dialog.run(chooseFolder(s.mount));
                driver.expectClass("QMessageBox").click("OK");
                target = elsewhere.path();
                driver.expectClass("QFileDialog").run(chooseFolder(target));
            } else {
                target = choose == "empty" ? elsewhere.path() : defaultFolder;
                dialog.run(chooseFolder(target));
            }
        }
        if (written)
            // The idle time counts while the box waits for the user.
            driver.expectClass("QMessageBox").run([&](QWidget *) {
                QVERIFY(MainWindowTestAccess::idleTimer(s.w.get())->isActive());
            }).click("OK");

        s.run("on_actionBackup_Vault_triggered");
        QCOMPARE(driver.pending(), 0);
        for (const ModalDriver::Seen &seen : driver.seen())
            QVERIFY2(seen.expected || seen.className == "PleaseWaitDialog", qPrintable(seen.className));
        QCOMPARE(snapshot(s.mount), drive);
        QCOMPARE(MainWindowTestAccess::idleTimer(s.w.get())->isActive(), !s.w->isScreenLocked());
        if (!openedIn.isEmpty())
            QCOMPARE(openedIn, defaultFolder);
        if (choose == "drive")
            QVERIFY(driver.texts().contains(
                "This folder belongs to your USB flash drive or to a vault. Please choose another folder for your "
                "backup."));
        if (!written) {
            QCOMPARE(snapshot(dataFolder), backupRootBefore);
            QCOMPARE(snapshot(elsewhere.path()).size(), 0);
            return;
        }
        QStringList boxes;
        for (const ModalDriver::Seen &seen : driver.seen())
            if (seen.expected)
                boxes << seen.text;
        // A folder chosen in the dialog is named as the file system resolves it.
        QCOMPARE(boxes.last(), done(choose.isEmpty() ? target : QFileInfo(target).canonicalFilePath()));
        const auto got = snapshot(target);
        auto expected = expectedBackup(s);
        if (earlier && target == defaultFolder) {
            expected.insert("keep", "undotted");
            expected.insert("sub/x.dat", "subfolder");
        }
        QCOMPARE(withoutDate(got), expected);
        QSettings info(target + "/backup.zor", QSettings::IniFormat);
        QCOMPARE(info.value("Backup/BackupDate").toString(), QDate::currentDate().toString("dd MMM yyyy"));
        QVERIFY(!got.contains("zzzz.dat"));
    }

    // A backup folder that takes no more files (full, or read-only) is
    // named; the previous backup is promised only when there was one, and
    // the backup folder stays as it was.
    void backupFails_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("earlier");
        QTest::newRow("firstBackup") << false << false;
        QTest::newRow("replaceYes") << false << true;
        QTest::newRow("readOnlyFirst") << true << false;
        QTest::newRow("readOnlyEarlier") << true << true;
    }
    void backupFails()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, earlier);
        VaultSession s;
        QVERIFY(s.loggedIn());
        QVERIFY(put(s.vaultArea() + "/bbbb.dat", QByteArray(5000, 'b')));
        namePayloads(s.w.get(), LoginSession::vault("USB Flash Drive"), {"bbbb.dat"});
        const QString defaultFolder = MainWindowTestAccess::dataFolder(s.w.get()) + "/Backup/" + s.serial;
        QVERIFY(QDir().mkpath(defaultFolder));
        if (earlier)
            QVERIFY(put(defaultFolder + "/System Files/" + s.serial + ".zok", "old key"));
        const auto before = snapshot(defaultFolder);

        ModalDriver driver(false);
        driver.expectClass("QMessageBox").click("  Backup Now  ");
        if (earlier)
            driver.expectClass("QMessageBox").click(" Yes ");
        driver.expectClass("QMessageBox").click("OK");
        if (readOnly) {
            const ReadOnlyFolder locked(defaultFolder);
            if (!locked.isValid())
                QSKIP("no way to make a folder read-only here");
            s.run("on_actionBackup_Vault_triggered");
        } else {
            const FileSizeLimit limit{4096};
            s.run("on_actionBackup_Vault_triggered");
        }
        QCOMPARE(driver.pending(), 0);
        const QString failed = QString("The backup could not be written to '%1'. Please check that the folder can be "
                                       "written and has enough free space.")
                                   .arg(defaultFolder);
        QCOMPARE(driver.texts().last(), earlier ? failed + " Your previous backup was kept." : failed);
        QCOMPARE(snapshot(defaultFolder), before);
    }

    // Tools > Backup Data over an earlier backup takes only what the
    // restore gives back: each listed vault's own index, read first, and
    // the payloads it names, and from the listed vaults' folders the other
    // indexes that read (a disconnected vault's) with theirs. A listed
    // vault's index that does not read, or a vault folder of the drive that
    // leads onto the computer, stops it before anything is written, and the
    // earlier backup still restores.
    void onlyWhatRestores_data()
    {
        QTest::addColumn<QString>("refusal"); // %I the index refused; empty when the backup is made
        const QString untouched = "No backup was made, and the backup folder was left as it was.";
        const QString unreadable = "The vault \"Work\" cannot be backed up: neither its index '%I' nor its \".bak\" "
                                   "file can be read as this vault's. An earlier backup may bring the vault back. " +
                                   untouched;
        // Work's index and its ".bak" damaged, both gone, or the ".bak"
        // another vault's: the vault would not come back.
        QTest::newRow("damagedIndex") << unreadable;
        QTest::newRow("indexAndBakGone") << unreadable;
        QTest::newRow("otherVaultsBak") << unreadable;
        // Work's index gone during the session, its ".bak" good: the backup
        // writes the index again from the session and holds Work as the
        // session has it, says so, and restores it; a Work the session has
        // not read goes in as the ".bak" keeps it.
        QTest::newRow("indexGoneBakGood") << "";
        QTest::newRow("indexGoneNotLoaded") << "";
        QTest::newRow("linkedVaultFolder") << "Can not load Vault from file %I \n" + untouched;
        // Neighbours made in full: a vault the drive's list keeps on the
        // computer, and a drive's vault folder holding files no index names.
        QTest::newRow("vaultOnComputer") << "";
        QTest::newRow("strayOnDrive") << "";
        // A disconnected vault on the drive goes in and survives a restore;
        // a damaged index of no listed vault stays out and stops nothing.
        QTest::newRow("disconnectedOnDrive") << "";
    }

    void onlyWhatRestores()
    {
        QFETCH(QString, refusal);
        const QString row = QTest::currentDataTag();
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}, {"Work", {"Plans"}}};
        QVERIFY(s.shownLoggedIn());
        QVERIFY(put(s.vaultArea() + "/aaaa.dat", "payload one"));
        namePayloads(s.w.get(), LoginSession::vault("Work"), {"aaaa.dat"});
        const QString workIndex = s.systemFolder() + "/Work-" + s.serial + ".idx";
        const QString backup = MainWindowTestAccess::dataFolder(s.w.get()) + "/Backup/" + s.serial;
        const auto backUp = [&](bool earlier, const QString &result) {
            ModalDriver driver(false);
            driver.expectClass("QMessageBox").click("  Backup Now  ");
            if (earlier)
                driver.expectClass("QMessageBox").click(" Yes ");
            driver.expectClass("QMessageBox").click("OK");
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuTool, s.ui()->actionBackup_Vault));
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().last(), result);
            QVERIFY(s.activate());
        };
        backUp(false, done(backup));
        const auto earlier = snapshot(backup);
        QCOMPARE(earlier.value("aaaa.dat"), QByteArray("payload one"));
        // A file added since: the ".bak" names the first payload, the index both.
        QVERIFY(put(s.vaultArea() + "/bbbb.dat", "payload two"));
        namePayloads(s.w.get(), LoginSession::vault("Work"), {"bbbb.dat"});
        QCOMPARE(ZORVault::payloadsOfIndexFile(workIndex + ".bak"), QStringList{"aaaa.dat"});
        const QByteArray workBak = bytes(workIndex + ".bak");

        // The user's computer, which a drive's vault may name or lead to.
        QTemporaryDir work;
        QVERIFY(put(work.path() + "/ledger.dat", "of the computer"));
        QVERIFY(put(work.path() + "/System Files/books.idx", "of the computer"));
        QString refused;
        const QString goneIndex = s.systemFolder() + "/Gone-" + s.serial + ".idx";
        if (row == "damagedIndex") {
            for (const QString &path : {workIndex, workIndex + ".bak"}) {
                QByteArray index = bytes(path);
                index[20] = char(index.at(20) ^ 0x01);
                QVERIFY(put(path, index));
            }
            refused = workIndex;
        } else if (row == "indexAndBakGone" || row == "otherVaultsBak" || row.startsWith("indexGone")) {
            // A vault the session holds has its index written again from it;
            // these rows are of one it has not read.
            if (row != "indexGoneBakGood")
                LoginSession::vault("Work")->unload();
            QVERIFY(QFile::remove(workIndex));
            if (row == "indexAndBakGone")
                QVERIFY(QFile::remove(workIndex + ".bak"));
            if (row == "otherVaultsBak")
                QVERIFY(put(workIndex + ".bak", bytes(s.systemFolder() + "/USB Flash Drive-" + s.serial + ".idx")));
            refused = workIndex;
        } else if (row == "linkedVaultFolder" || row == "vaultOnComputer") {
            // A vault "Old" of this drive: on the computer it names a file of
            // its own there; through a link of the drive, the computer's file.
            const QString payload = row == "vaultOnComputer" ? "own.dat" : "ledger.dat";
            QVERIFY(put(work.path() + "/own.dat", "Old's payload"));
            const QByteArray old = [&] {
                QTemporaryDir made;
                ZORVault vault(nullptr, "Old", made.path(), s.serial);
                vault.setVaultType(ZOREncryptionAES256);
                const QDateTime now = QDateTime::currentDateTime();
                vault.addFile()->applyRecord(5, 5, "file", payload, s.serial, now, now);
                QDir().mkpath(made.path() + "/System Files");
                vault.save();
                vault.removeAll();
                return bytes(made.path() + "/System Files/Old-" + s.serial + ".idx");
            }();
            QVERIFY(put(work.path() + "/System Files/Old-" + s.serial + ".idx", old));
            QString folder = work.path();
            if (row == "linkedVaultFolder") {
                folder = s.mount + "/Old";
                QVERIFY(QFile::link(work.path(), folder));
            }
            ZORFileSystem::getInstance()->addVault("Old", folder, s.serial);
            refused = folder + "/System Files/Old-" + s.serial + ".idx";
        } else if (row == "strayOnDrive") {
            QVERIFY(put(s.vaultArea() + "/stray.dat", "no vault's"));
        } else if (row == "disconnectedOnDrive") {
            QVERIFY(put(s.vaultArea() + "/stray.dat", "no vault's"));
            QVERIFY(put(s.vaultArea() + "/gone.dat", "Gone's payload"));
            QVERIFY(put(goneIndex, indexFileOf("Gone", s.serial, "Kept", {"gone.dat"})));
            QByteArray damaged = indexFileOf("Broken", s.serial, "Kept");
            damaged[20] = char(damaged.at(20) ^ 0x01);
            QVERIFY(put(s.systemFolder() + "/Broken-" + s.serial + ".idx", damaged));
        }
        const auto drive = snapshot(s.mount);

        QString result = refusal.isEmpty() ? done(backup) : QString(refusal).replace("%I", refused);
        if (row == "indexGoneBakGood")
            result += "\n\nThe index of these vaults was missing. It was written again from the vaults as they are "
                      "open now, and the backup holds them so:\n\"Work\"";
        if (row == "indexGoneNotLoaded")
            result += "\n\nThe index of these vaults was missing or could not be read, so the backup took them from "
                      "their last backup copy (\".bak\"), which may lack the latest changes:\n\"Work\"";
        backUp(true, result);
        // The drive as it was, but for the index written again.
        auto driveNow = snapshot(s.mount);
        if (row == "indexGoneBakGood")
            QVERIFY(driveNow.remove(QDir(s.mount).relativeFilePath(workIndex)) == 1);
        QCOMPARE(driveNow, drive);
        const auto now = snapshot(backup);
        if (!refusal.isEmpty())
            QCOMPARE(now, earlier);
        for (const QString &name : now.keys())
            QVERIFY2(!name.contains("ledger") && !name.contains("books") && !name.contains("stray") &&
                         !name.contains("Broken"),
                     qPrintable(name));
        if (row == "vaultOnComputer") {
            // Its own index, and of the computer's files only what it names.
            QVERIFY(now.contains("System Files/Old-" + s.serial + ".idx"));
            QCOMPARE(now.value("own.dat"), QByteArray("Old's payload"));
            return;
        }
        if (row == "disconnectedOnDrive") {
            QCOMPARE(now.value("System Files/Gone-" + s.serial + ".idx"), bytes(goneIndex));
            QCOMPARE(now.value("gone.dat"), QByteArray("Gone's payload"));
        } else if (row == "indexGoneBakGood") {
            // The index the session wrote again, with both payloads; the
            // ".bak" stays as it was.
            QCOMPARE(now.value("System Files/Work-" + s.serial + ".idx"), bytes(workIndex));
            QCOMPARE(ZORVault::payloadsOfIndexFile(workIndex), QStringList({"aaaa.dat", "bbbb.dat"}));
            QCOMPARE(bytes(workIndex + ".bak"), workBak);
            QCOMPARE(now.value("aaaa.dat"), QByteArray("payload one"));
            QCOMPARE(now.value("bbbb.dat"), QByteArray("payload two"));
        } else if (row == "indexGoneNotLoaded") {
            QCOMPARE(now.value("System Files/Work-" + s.serial + ".idx"), workBak);
            QCOMPARE(now.value("aaaa.dat"), QByteArray("payload one"));
        } else if (row != "damagedIndex") {
            return;
        }

        // Tools > Restore Data: the backup (the earlier one, where none was
        // made) brings Work back.
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectTitle("Vennox Veltrane\u2122 V2.0 - Restore Data").click(" Yes ");
        driver.expectClass("RestoreDialog").click("Restore");
        driver.expectClass("QInputDialog").run(typePassword(s.options.password));
        driver.expectTitle("Vennox Veltrane\u2122 V2.0 - Restore Data").click(" Yes ");
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuTool, s.ui()->actionRestore_Vault));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QVERIFY(s.w->isScreenLocked());
        QCOMPARE(bytes(workIndex), (refusal.isEmpty() ? now : earlier).value("System Files/Work-" + s.serial + ".idx"));
        if (row == "disconnectedOnDrive") {
            // Still on the drive, whole (its index saved again where it lies).
            QCOMPARE(ZORVault::payloadsOfIndexFile(goneIndex), QStringList{"gone.dat"});
            QCOMPARE(bytes(s.vaultArea() + "/gone.dat"), QByteArray("Gone's payload"));
        }
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        ZORVault *restored = LoginSession::vault("Work");
        QVERIFY(restored && restored->isLoaded());
        QCOMPARE(restored->getItemAt(0)->GetName(), QString("Plans"));
        QCOMPARE(bytes(s.vaultArea() + "/aaaa.dat"), QByteArray("payload one"));
        if (row.startsWith("indexGone")) {
            // Every vault back, its items with their payloads.
            QCOMPARE(topLevelNames(), QStringList({"USB Flash Drive", "Work"}));
            QVERIFY(LoginSession::vault("USB Flash Drive")->isLoaded());
            QVERIFY(!restored->loadedFromBackup());
            QStringList payloads{"aaaa.dat"};
            if (row == "indexGoneBakGood")
                payloads << "bbbb.dat";
            QStringList named;
            ZORVault::listPayloadNames(restored, named);
            QCOMPARE(named, payloads);
            for (const QString &payload : qAsConst(payloads))
                QVERIFY2(QFileInfo(s.vaultArea() + "/" + payload).isFile(), qPrintable(payload));
        }
        if (row == "disconnectedOnDrive") {
            // Loaded with the backup's other vaults.
            ZORVault *gone = LoginSession::vault("Gone");
            QVERIFY(gone && gone->isLoaded());
            QCOMPARE(gone->getItemAt(0)->GetName(), QString("Kept"));
        }
    }

    // An item's last save (an edit its application wrote back, a file added
    // over it) names a new payload and removes the old one, which the vault's
    // ".bak" still names; then the index goes missing. Tools > Backup Data
    // writes the index again from the session and holds the new payload;
    // Tools > Restore Data of it brings the item back with its latest content.
    void latestContent_data()
    {
        QTest::addColumn<bool>("writeBack"); // else a replacing add
        QTest::newRow("writeBack") << true;
        QTest::newRow("replace") << false;
    }
    void latestContent()
    {
        QFETCH(bool, writeBack);
        FakeDocumentLauncher::Scope launcher;
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {}}, {"Work", {"Plans"}, 2}};
        QVERIFY(s.shownLoggedIn());
        ZORVault *work = LoginSession::vault("Work");
        QVERIFY(work && work->isLoaded());
        const QString workIndex = work->getVaultIdxFileName();
        QTemporaryDir disk;
        QVERIFY(put(disk.path() + "/first/report.txt", "the report as it was"));
        s.w->updateView(work);
        addFromMenu(s, disk.path() + "/first/report.txt", false);
        const auto item = [] { return ZORFileSystem::getInstance()->findItemByPath("Work/report.txt"); };
        QVERIFY(item());
        const QString firstPayload = item()->GetPhysicalName();
        const QByteArray latest = "the report with every edit of the day";
        if (writeBack) {
            const QString copy = openByDoubleClick(s, dynamic_cast<const ZORFile *>(item()));
            QTRY_VERIFY(QFileInfo(copy).isFile());
            QTRY_COMPARE(launcher->opened, QStringList{copy});
            QVERIFY(EditorSaves::writeInPlace(copy, latest, true));
            QTRY_COMPARE(plainOf(item()), latest);
        } else {
            QVERIFY(put(disk.path() + "/second/report.txt", latest));
            s.w->updateView(work);
            addFromMenu(s, disk.path() + "/second/report.txt", true);
            QCOMPARE(plainOf(item()), latest);
        }
        // The ".bak" names the payload the save removed; the index goes.
        QVERIFY(item()->GetPhysicalName() != firstPayload);
        QTRY_VERIFY(!QFileInfo::exists(s.vaultArea() + "/" + firstPayload));
        QCOMPARE(ZORVault::payloadsOfIndexFile(workIndex + ".bak"), QStringList{firstPayload});
        QVERIFY(QFile::remove(workIndex));

        const QString backup = MainWindowTestAccess::dataFolder(s.w.get()) + "/Backup/" + s.serial;
        QCOMPARE(backUpFromMenu(s, false), done(backup) + "\n\n" + Rewritten + "\n\"Work\"");
        QCOMPARE(ZORVault::payloadsOfIndexFile(backup + "/System Files/" + QFileInfo(workIndex).fileName()),
                 QStringList{item()->GetPhysicalName()});

        QVERIFY(restoreFromMenu(s));
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        QVERIFY(LoginSession::vault("Work")->isLoaded());
        QCOMPARE(plainOf(item()), latest);
    }

    // A save the drive refuses (File > New Folder in Work, its index
    // refused) where the drive's index of Work cannot stand for the session:
    // missing with a ".bak" naming the report's first payload, gone since;
    // that ".bak" copied over the index; both gone. Work stays as the session
    // has it, the report naming its latest payload, the new folder there; the
    // box says why. The next save of any vault the drive takes writes Work
    // whole. Where the index stands for Work, the session reads it again.
    void failedSaveKeepsSession_data()
    {
        QTest::addColumn<QString>("drive"); // "bakNamesGone", "indexNamesGone", "bothGone", "indexStands"
        QTest::addColumn<QString>("how");   // as RefusingDrive takes it
        QTest::addColumn<QString>("then");  // once the drive takes writes: "save" (another vault's), "lock"
        QTest::newRow("bakNamesGone") << "bakNamesGone"
                                      << "protected"
                                      << "save";
        QTest::newRow("bakNamesGoneFullMidway") << "bakNamesGone"
                                                << "fullMidway"
                                                << "lock";
        QTest::newRow("indexNamesGone") << "indexNamesGone"
                                        << "protected"
                                        << "save";
        QTest::newRow("bothGone") << "bothGone"
                                  << "full"
                                  << "lock";
        QTest::newRow("indexStands") << "indexStands"
                                     << "protected"
                                     << "";
    }
    void failedSaveKeepsSession()
    {
        QFETCH(QString, drive);
        QFETCH(QString, how);
        QFETCH(QString, then);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {}}, {"Work", {"Plans"}, 2}};
        QVERIFY(s.shownLoggedIn());
        ZORVault *work = LoginSession::vault("Work");
        QVERIFY(work && work->isLoaded());
        const QString workIndex = work->getVaultIdxFileName();
        QTemporaryDir disk;
        const QByteArray latest = "the report with every edit of the day";
        const QString firstPayload = replacedReport(s, disk, latest);
        QVERIFY(!firstPayload.isEmpty());
        ZORItem *report = ZORFileSystem::getInstance()->findItemByPath("Work/report.txt");
        QVERIFY(report);
        const QString latestPayload = report->GetPhysicalName();
        QVERIFY(!QFileInfo::exists(s.vaultArea() + "/" + firstPayload));
        QCOMPARE(ZORVault::payloadsOfIndexFile(workIndex + ".bak"), QStringList{firstPayload});
        if (drive == "bakNamesGone" || drive == "bothGone")
            QVERIFY(QFile::remove(workIndex));
        if (drive == "bothGone")
            QVERIFY(QFile::remove(workIndex + ".bak"));
        if (drive == "indexNamesGone")
            QVERIFY(put(workIndex, bytes(workIndex + ".bak")));
        const auto systemBefore = snapshot(s.systemFolder());

        {
            RefusingDrive refusing(s, how, ".idx");
            QVERIFY(refusing.isValid());
            s.w->updateView(work);
            ModalDriver driver;
            driver.expectClass("QInputDialog").run([](QWidget *window) {
                auto *prompt = qobject_cast<QInputDialog *>(window);
                QVERIFY(prompt);
                prompt->setTextValue("Fresh");
                prompt->accept();
            });
            driver.expectClass("QMessageBox").click("OK");
            s.ui()->actionNew_Folder->trigger();
            QCOMPARE(driver.pending(), 0);
            const QString reason = how.startsWith("full") ? "The drive is full." : "The drive is write-protected.";
            // The drive's reason either way.
            QCOMPARE(driver.texts().last(), drive == "indexStands"
                                                ? "Can not save Vault to file " + workIndex + "\n" + reason
                                                : keptSaying(workIndex, reason, "Work"));
            // Nothing of the drive's "System Files" changed, no new file left.
            QCOMPARE(snapshot(s.systemFolder()), systemBefore);
        }
        QVERIFY(s.activate());
        QVERIFY(work->isLoaded());
        if (drive == "indexStands") {
            // Read again as the drive holds it: the folder the save lost is
            // not shown, the report is whole.
            QVERIFY(!ZORFileSystem::getInstance()->findItemByPath("Work/Fresh"));
            QCOMPARE(plainOf(ZORFileSystem::getInstance()->findItemByPath("Work/report.txt")), latest);
            return;
        }
        // The session as it was: the same items, the report with its latest
        // payload, the new folder.
        QCOMPARE(ZORFileSystem::getInstance()->findItemByPath("Work/report.txt"), report);
        QCOMPARE(report->GetPhysicalName(), latestPayload);
        QCOMPARE(plainOf(report), latest);
        QVERIFY(ZORFileSystem::getInstance()->findItemByPath("Work/Fresh"));
        QVERIFY(ZORFileSystem::getInstance()->findItemByPath("Work/Plans"));

        // The drive takes writes again: a save of the other vault, or the
        // lock, writes Work whole.
        if (then == "save") {
            // Work's own step after the other vault's save.
            s.w->onFileSystemChanged(LoginSession::vault("USB Flash Drive"));
            QTRY_VERIFY(!LoginSession::vault("Work")->owesSave());
        } else {
            ModalDriver none;
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionLock));
            QVERIFY(s.w->isScreenLocked());
            s.login(s.options.password);
            QVERIFY(!s.w->isScreenLocked());
            QCOMPARE(none.seen().size(), 0);
            work = LoginSession::vault("Work");
            QVERIFY(work && work->isLoaded() && !work->loadedFromBackup());
        }
        QStringList paths;
        QCOMPARE(ZORVault::payloadsOfIndexFile(workIndex, nullptr, &paths), QStringList{latestPayload});
        QCOMPARE(paths, QStringList{"report.txt"});
        QVERIFY(LoginSession::vault("Work")->owesSave() == false);
        work->unload();
        work->load();
        QVERIFY(work->getItem("Work\\Fresh"));
        QCOMPARE(plainOf(ZORFileSystem::getInstance()->findItemByPath("Work/report.txt")), latest);
    }

    // Tools > Backup Data while Work's index went missing and the drive
    // refuses its rewrite (write-protected through device.ini, full, full or
    // write-protected in the middle of the write): the backup is refused
    // with the reason, the earlier backup stays byte for byte, Work and its
    // report stay as the session has them, and once the drive takes writes
    // the next backup writes Work whole and holds its latest content.
    void rewriteRefused_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow("readOnly") << "readOnly"
                                  << "The drive is write-protected.";
        QTest::newRow("full") << "full"
                              << "The drive is full.";
        QTest::newRow("fullMidway") << "fullMidway"
                                    << "The drive is full.";
        QTest::newRow("protectedMidway") << "protectedMidway"
                                         << "The drive is write-protected.";
    }
    void rewriteRefused()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        BackedUpReport r;
        QVERIFY(r.make());
        VaultSession &s = r.s;
        ZORItem *report = ZORFileSystem::getInstance()->findItemByPath("Work/report.txt");
        QVERIFY(QFile::remove(r.workIndex));
        const auto systemBefore = snapshot(s.systemFolder());

        {
            RefusingDrive refusing(s, how);
            QVERIFY(refusing.isValid());
            QCOMPARE(backUpFromMenu(s, true), keptSaying(r.workIndex, reason, "Work") +
                                                  "\nNo backup was made, and the backup folder was left as it was.");
            QCOMPARE(snapshot(r.backup), r.earlier);
            auto systemNow = snapshot(s.systemFolder());
            // The settings of a write-protected drive are not written back.
            QCOMPARE(systemNow.keys(), systemBefore.keys());
            QVERIFY(r.work->isLoaded());
            QCOMPARE(ZORFileSystem::getInstance()->findItemByPath("Work/report.txt"), report);
            QCOMPARE(report->GetPhysicalName(), r.latestPayload);
            QCOMPARE(plainOf(report), r.latest);
            QVERIFY(r.work->owesSave());
        }
        QCOMPARE(backUpFromMenu(s, true), done(r.backup) + "\n\n" + Rewritten + "\n\"Work\"");
        QCOMPARE(ZORVault::payloadsOfIndexFile(r.backup + "/System Files/" + QFileInfo(r.workIndex).fileName()),
                 QStringList{r.latestPayload});
        QVERIFY(!r.work->owesSave());
    }

    // Work owes the drive a save (refused while its index names the report's
    // first payload, gone since); Tools > Backup Data pays it first and holds
    // the report's latest payload, never the stale index. Where the drive
    // still refuses, the backup is refused with the reason and the earlier
    // backup stays byte for byte.
    void owedSaveBeforeBackup_data()
    {
        QTest::addColumn<bool>("freed");
        QTest::newRow("driveTakesWrites") << true;
        QTest::newRow("driveStillRefuses") << false;
    }
    void owedSaveBeforeBackup()
    {
        QFETCH(bool, freed);
        BackedUpReport r;
        QVERIFY(r.make());
        VaultSession &s = r.s;
        // The drive's index names the first payload, gone.
        QVERIFY(put(r.workIndex, bytes(r.workIndex + ".bak")));
        QCOMPARE(ZORVault::payloadsOfIndexFile(r.workIndex), QStringList{r.firstPayload});

        RefusingDrive refusing(s, "full", ".idx");
        QVERIFY(refusing.isValid());
        s.w->updateView(r.work);
        {
            ModalDriver driver;
            driver.expectClass("QInputDialog").run(typeName("Fresh"));
            driver.expectClass("QMessageBox").click("OK");
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuEdit, s.ui()->actionNew_Folder));
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().last(), keptSaying(r.workIndex, "The drive is full.", "Work"));
        }
        QVERIFY(r.work->owesSave());
        if (freed)
            refusing.stop();
        const QString answer = backUpFromMenu(s, true);
        if (!freed) {
            QCOMPARE(answer, keptSaying(r.workIndex, "The drive is full.", "Work") +
                                 "\nNo backup was made, and the backup folder was left as it was.");
            QCOMPARE(snapshot(r.backup), r.earlier);
            QVERIFY(r.work->owesSave());
            return;
        }
        QCOMPARE(answer, done(r.backup));
        QVERIFY(!r.work->owesSave());
        QStringList paths;
        QCOMPARE(ZORVault::payloadsOfIndexFile(r.backup + "/System Files/" + QFileInfo(r.workIndex).fileName(), nullptr,
                                               &paths),
                 QStringList{r.latestPayload});
        QCOMPARE(paths, QStringList{"report.txt"});
        QCOMPARE(bytes(r.backup + "/" + r.latestPayload), bytes(s.vaultArea() + "/" + r.latestPayload));
    }

    // Two listed vaults named "Work", one on the drive and one in a folder of
    // the computer; the second's index goes missing during the session. Tools
    // > Backup Data refuses the namesakes, as it does when both indexes are
    // there, and writes nothing; never one said to be held and left out.
    void namesakeIndexGone()
    {
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {}}, {"Work", {"Plans"}}};
        QVERIFY(s.shownLoggedIn());
        QTemporaryDir computer;
        QVERIFY(QDir().mkpath(computer.path() + "/System Files"));
        ZORFileSystem *root = ZORFileSystem::getInstance();
        ZORVault *other = root->addVault("fixture-in-making", computer.path(), s.serial);
        other->SetName("Work");
        other->setVaultType(ZOREncryptionAES256);
        other->setLoaded(true);
        other->addFolder("Letters");
        root->solveDuplicateVaultName();
        s.w->onFileSystemChanged(QList<ZORItemContainer *>{other, root});
        QVERIFY(QFileInfo(other->getVaultIdxFileName()).isFile());
        QVERIFY(QFile::remove(other->getVaultIdxFileName()));
        const QString backup = MainWindowTestAccess::dataFolder(s.w.get()) + "/Backup/" + s.serial;
        const auto before = snapshot(MainWindowTestAccess::dataFolder(s.w.get()));

        ModalDriver driver(false);
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuTool, s.ui()->actionBackup_Vault));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts(), QStringList{"The vaults \"Work [1]\" and \"Work [2]\" have the same name, so a "
                                             "backup cannot keep them apart. Please rename one of them and try "
                                             "again."});
        QCOMPARE(snapshot(MainWindowTestAccess::dataFolder(s.w.get())), before);
        QVERIFY(!QFileInfo::exists(backup + "/System Files/Work-" + s.serial + ".idx"));
    }

    // Tools > Restore Data of a backup made while a listed vault's folder was
    // away (its disk not attached): the restore names that vault at its end
    // and keeps it in the list, whether its folder is still away or back, and
    // when the backup holds the drive's own vault of its name.
    void restoreLeavesOutAway_data()
    {
        QTest::addColumn<bool>("backAgain");
        QTest::addColumn<QString>("awayName");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QStringList>("listed");
        const QString notHeld = "The backup did not hold these vaults, because their folder could not be found when "
                                "it was made. They stay in your list as they were:\n";
        const QString namesake = "The backup holds a vault of the same name, but not these vaults as they are now. "
                                 "They stay in your list as they were:\n";
        QTest::newRow("stillAway") << false << "Away" << notHeld + "\"Away\""
                                   << QStringList{"Away", "USB Flash Drive", "Work"};
        QTest::newRow("backAgain") << true << "Away" << notHeld + "\"Away\""
                                   << QStringList{"Away", "USB Flash Drive", "Work"};
        QTest::newRow("namesakeOnDrive") << false << "Work" << namesake + "\"Work [1]\""
                                         << QStringList{"USB Flash Drive", "Work [1]", "Work [2]"};
    }
    void restoreLeavesOutAway()
    {
        QFETCH(bool, backAgain);
        QFETCH(QString, awayName);
        QFETCH(QString, told);
        QFETCH(QStringList, listed);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}, {"Work", {"Plans"}}};
        QVERIFY(s.shownLoggedIn());
        QTemporaryDir away;
        const QString disk = away.path() + "/disk";
        QVERIFY(QDir().mkpath(disk + "/System Files"));
        ZORFileSystem *root = ZORFileSystem::getInstance();
        ZORVault *vault = root->addVault("fixture-in-making", disk, s.serial);
        vault->SetName(awayName);
        vault->setVaultType(ZOREncryptionAES256);
        vault->save();
        root->solveDuplicateVaultName();
        s.w->onFileSystemChanged(root);
        const QString awayIndex = vault->getVaultIdxFileName();
        const QString awayShown = vault->GetDisplayName();
        const QByteArray awayBytes = bytes(awayIndex);
        QVERIFY(QDir().rename(disk, away.path() + "/aside"));
        const QString backup = MainWindowTestAccess::dataFolder(s.w.get()) + "/Backup/" + s.serial;
        QCOMPARE(backUpFromMenu(s, false), done(backup) + "\n\n" + NotHere + "\n\"" + awayShown + "\"");
        if (backAgain)
            QVERIFY(QDir().rename(away.path() + "/aside", disk));

        QString end;
        QVERIFY(restoreFromMenu(s, &end));
        QCOMPARE(end, told);
        QVERIFY(listsVault(s.fileSystemIndex(), awayName));
        {
            // A folder still away is told at the login, as before the restore.
            ModalDriver login;
            if (!backAgain)
                login.expectClass("QDialog").click("OK");
            s.login(s.options.password);
            QCOMPARE(login.pending(), 0);
        }
        QVERIFY(!s.w->isScreenLocked());
        QCOMPARE(topLevelNames(), listed);
        // Kept by its index file: the drive's namesake is another vault.
        const ZORVault *kept = nullptr;
        for (int i = 0; i < root->getItemCount(); ++i)
            if (const auto *v = dynamic_cast<const ZORVault *>(root->getItemAt(i)))
                if (v->getVaultIdxFileName() == awayIndex)
                    kept = v;
        QVERIFY(kept);
        if (backAgain)
            QCOMPARE(bytes(awayIndex), awayBytes);
    }

    // A vault of the computer changed after a backup (Edit > New Folder, once
    // or twice), then Tools > Restore Data of that backup: the vault as it is
    // now stays in the list beside the backup's copy, and is named, whatever
    // its ".bak" holds; only a vault whose index is the backup's gives way to
    // the backup's copy. A ".bak" that holds the backup beside an index that
    // does not read proves nothing either, and a second restore in a row does
    // as the first.
    void restoreKeepsChangedSince_data()
    {
        QTest::addColumn<int>("saves");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<int>("restores");
        QTest::newRow("unchanged") << 0 << false << 1;
        QTest::newRow("oneSave") << 1 << false << 1;
        QTest::newRow("twoSaves") << 2 << false << 1;
        QTest::newRow("bakHeldIndexDamaged") << 1 << true << 1;
        QTest::newRow("restoredTwice") << 1 << false << 2;
    }
    void restoreKeepsChangedSince()
    {
        QFETCH(int, saves);
        QFETCH(bool, damaged);
        QFETCH(int, restores);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}, {"Work", {"Plans"}}};
        QVERIFY(s.shownLoggedIn());
        QTemporaryDir computer;
        QVERIFY(QDir().mkpath(computer.path() + "/System Files"));
        ZORFileSystem *root = ZORFileSystem::getInstance();
        ZORVault *home = root->addVault("Home", computer.path(), s.serial);
        home->setVaultType(ZOREncryptionAES256);
        home->addFolder("Letters");
        s.w->onFileSystemChanged(QList<ZORItemContainer *>{home, root});
        const QString homeIndex = home->getVaultIdxFileName();
        const QString backup = MainWindowTestAccess::dataFolder(s.w.get()) + "/Backup/" + s.serial;
        QCOMPARE(backUpFromMenu(s, false), done(backup));
        const QByteArray backedUp = bytes(backup + "/System Files/" + QFileInfo(homeIndex).fileName());
        QCOMPARE(backedUp, bytes(homeIndex));

        const QStringList added = QStringList{"Fresh", "Later"}.mid(0, saves);
        for (const QString &folder : added) {
            s.w->updateView(home);
            ModalDriver driver;
            driver.expectClass("QInputDialog").run(typeName(folder));
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuEdit, s.ui()->actionNew_Folder));
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
        }
        if (saves == 1)
            QCOMPARE(bytes(homeIndex + ".bak"), backedUp);
        if (damaged)
            QVERIFY(put(homeIndex, "no index any more"));
        QCOMPARE(bytes(homeIndex) == backedUp, saves == 0);

        const bool kept = saves > 0;
        const QStringList listed = kept ? QStringList{"Home [1]", "Home [2]", "USB Flash Drive", "Work"}
                                        : QStringList{"Home", "USB Flash Drive", "Work"};
        for (int round = 0; round < restores; ++round) {
            const auto homeFolder = snapshot(computer.path());
            QString told;
            QVERIFY(restoreFromMenu(s, kept ? &told : nullptr));
            if (kept)
                QCOMPARE(told, QString("The backup holds a vault of the same name, but not these vaults as they are "
                                       "now. They stay in your list as they were:\n\"Home [1]\""));
            // The restore never reached the computer's folder.
            QCOMPARE(snapshot(computer.path()), homeFolder);
            ModalDriver login;
            if (damaged)
                login.expectClass("QDialog").click("OK");
            s.login(s.options.password);
            QCOMPARE(login.pending(), 0);
            QCOMPARE(login.unexpectedCount(), 0);
            // The login tells that it read the vault from its ".bak", and
            // where its damaged index was kept.
            if (damaged)
                QCOMPARE(login.texts(), QStringList{"The index of these vaults was missing or damaged. They were read "
                                                    "from their last backup copy (\".bak\") and may lack your latest "
                                                    "changes:\nTheir damaged index files were kept aside as:"});
            QVERIFY(!s.w->isScreenLocked());
            QCOMPARE(topLevelNames(), listed);
        }
        // The vault as it is now, by its index file, beside the backup's copy.
        ZORVault *onComputer = nullptr;
        ZORVault *restored = nullptr;
        for (int i = 0; i < root->getItemCount(); ++i)
            if (auto *v = dynamic_cast<ZORVault *>(root->getItemAt(i))) {
                if (v->getVaultIdxFileName() == homeIndex)
                    onComputer = v;
                else if (v->GetName() == "Home")
                    restored = v;
            }
        QVERIFY(restored);
        QVERIFY(restored->getVaultIdxFileName().startsWith(s.systemFolder() + "/"));
        QVERIFY(restored->getItem("Home\\Letters"));
        QVERIFY(!restored->getItem("Home\\Fresh"));
        QCOMPARE(onComputer != nullptr, kept);
        if (kept) {
            // As it is now; one whose index does not read, as its ".bak" holds it.
            for (const QString &folder : added)
                QCOMPARE(onComputer->getItem("Home\\" + folder) != nullptr, !damaged);
        }
    }

    // The box at the end of Tools > Backup Data names what the backup lacks:
    // the items whose payload is gone (named by the session, or by the
    // ".bak" of a vault the session has not read), and a listed vault whose
    // folder is on a disk that is not attached. A long list shows its first
    // lines and how many more there are.
    void gapsNamed_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("told"); // after the completion
        QTest::newRow("sessionNamesGone")
            << "sessionNamesGone" << Rewritten + "\n\"Work\"\n\n" + Lacking + "\n\"Work/file of gone.dat\"";
        QTest::newRow("bakNamesGone") << "bakNamesGone"
                                      << FromBak + "\n\"Work\"\n\n" + Lacking + "\n\"Work/Plans/file of old.dat\"";
        QTest::newRow("folderNotAttached") << "folderNotAttached" << NotHere + "\n\"Away\"";
        // The folder is there, an empty mount point: no "System Files" at all.
        QTest::newRow("emptyMountPoint") << "emptyMountPoint" << NotHere + "\n\"Away\"";
        QStringList many;
        for (int i = 0; i < 10; ++i)
            many << QString("\"Work/file of gone%1.dat\"").arg(i, 2, 10, QChar('0'));
        QTest::newRow("manyGone") << "manyGone" << Lacking + "\n" + many.join('\n') + "\n... and 3 more";
    }
    void gapsNamed()
    {
        QFETCH(QString, row);
        QFETCH(QString, told);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}, {"Work", {"Plans"}}};
        QVERIFY(s.shownLoggedIn());
        ZORVault *work = LoginSession::vault("Work");
        const QString workIndex = work->getVaultIdxFileName();
        QVERIFY(put(s.vaultArea() + "/aaaa.dat", "payload a"));
        namePayloads(s.w.get(), LoginSession::vault("USB Flash Drive"), {"aaaa.dat"});
        // An index of Work naming, in its folder Plans, a payload gone from the drive.
        const auto workIndexNamingOld = [&] {
            QTemporaryDir made;
            const QString area = made.path() + "/VennoxVeltrane Vault";
            QDir().mkpath(area + "/System Files");
            ZORVault vault(nullptr, "Work", area, s.serial);
            vault.setVaultType(ZOREncryptionAES256);
            const QDateTime now = QDateTime::currentDateTime();
            vault.addFolder("Plans")->addFile()->applyRecord(1, 1, "file of old.dat", "old.dat", s.serial, now, now);
            vault.addFile()->applyRecord(1, 1, "file of aaaa.dat", "aaaa.dat", s.serial, now, now);
            vault.save();
            vault.removeAll();
            return bytes(area + "/System Files/Work-" + s.serial + ".idx");
        };
        QTemporaryDir away;
        if (row == "sessionNamesGone") {
            // The session names one payload that is gone; the ".bak", which
            // the session no longer takes, names another.
            namePayloads(s.w.get(), work, {"aaaa.dat", "gone.dat"});
            QVERIFY(put(workIndex + ".bak", workIndexNamingOld()));
            QVERIFY(QFile::remove(workIndex));
        } else if (row == "bakNamesGone") {
            // Not read in this session: its ".bak" stands in.
            work->unload();
            QVERIFY(QFile::remove(workIndex));
            QVERIFY(put(workIndex + ".bak", workIndexNamingOld()));
        } else if (row == "folderNotAttached" || row == "emptyMountPoint") {
            QVERIFY(QDir().mkpath(away.path() + "/disk/System Files"));
            ZORVault *vault = ZORFileSystem::getInstance()->addVault("Away", away.path() + "/disk", s.serial);
            vault->setVaultType(ZOREncryptionAES256);
            vault->save();
            s.w->onFileSystemChanged(ZORFileSystem::getInstance());
            // The disk is taken away; its mount point may stay, empty.
            QVERIFY(QDir(away.path() + "/disk").removeRecursively());
            if (row == "emptyMountPoint")
                QVERIFY(QDir().mkpath(away.path() + "/disk"));
        } else if (row == "manyGone") {
            QStringList gone;
            for (int i = 0; i < 13; ++i)
                gone << QString("gone%1.dat").arg(i, 2, 10, QChar('0'));
            namePayloads(s.w.get(), work, gone);
        }
        const auto drive = snapshot(s.vaultArea());
        const QString backup = MainWindowTestAccess::dataFolder(s.w.get()) + "/Backup/" + s.serial;
        QCOMPARE(backUpFromMenu(s, false), done(backup) + "\n\n" + told);
        // The backup holds what there is, and the drive is as it was.
        QCOMPARE(bytes(backup + "/aaaa.dat"), QByteArray("payload a"));
        if (row == "sessionNamesGone") {
            QCOMPARE(ZORVault::payloadsOfIndexFile(workIndex), QStringList({"aaaa.dat", "gone.dat"}));
            QCOMPARE(bytes(backup + "/System Files/" + QFileInfo(workIndex).fileName()), bytes(workIndex));
        } else {
            QCOMPARE(snapshot(s.vaultArea()), drive);
        }
        if (row == "folderNotAttached" || row == "emptyMountPoint")
            QVERIFY(!QFileInfo::exists(backup + "/System Files/Away-" + s.serial + ".idx"));
    }

    // The log names the data folder that the backups go into.
    void logNamesDataFolder()
    {
        QList<QByteArray> lines;
        ZORLogger::setOutputSink([&lines](const QByteArray &line) { lines.append(line); });
        VaultSession s;
        const bool started = s.loggedIn();
        ZORLogger::setOutputSink({});
        QVERIFY(started);
        QList<QByteArray> named;
        for (const QByteArray &line : qAsConst(lines))
            if (line.contains("Data location:"))
                named.append(line.trimmed());
        QCOMPARE(named.size(), 1);
        // The output's lines are Latin-1.
        QVERIFY2(
            named.first().endsWith("Data location: \"" + MainWindowTestAccess::dataFolder(s.w.get()).toLatin1() + '"'),
            named.first().constData());
    }

    // A locked window asks and writes nothing.
    void backupLocked()
    {
        VaultSession s;
        QVERIFY(s.start());
        const QString dataFolder = MainWindowTestAccess::dataFolder(s.w.get());
        const auto before = snapshot(dataFolder);
        ModalDriver driver;
        s.run("on_actionBackup_Vault_triggered");
        QCOMPARE(driver.seen().size(), 0);
        QCOMPARE(snapshot(dataFolder), before);
    }

    void restoreDialog_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("action"); // "restore", "manual", "manualThenBackup", "cancel", "reject"
        QTest::addColumn<QString>("expected");
        QTest::newRow("workingFirst") << QStringList{"AAAA1111", "SELF0001", "BBBB2222"} << "restore" << "SELF0001";
        QTest::newRow("noWorkingFolder") << QStringList{"AAAA1111", "self0001"} << "restore" << "";
        QTest::newRow("manual") << QStringList{"AAAA1111", "SELF0001"} << "manual" << "";
        QTest::newRow("manualThenBackup") << QStringList{"AAAA1111", "SELF0001"} << "manualThenBackup" << "AAAA1111";
        QTest::newRow("cancel") << QStringList{"SELF0001"} << "cancel" << "";
        QTest::newRow("rejectedByOwner") << QStringList{"SELF0001"} << "reject" << "";
    }

    void restoreDialog()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, action);
        QFETCH(QString, expected);
        QTemporaryDir root;
        for (const QString &f : folders) {
            QDir().mkpath(root.path() + "/" + f);
            if (f != "BBBB2222")
                QVERIFY(put(root.path() + "/" + f + "/backup.zor", "[Backup]\nBackupDate=07 Mar 2024\n"));
        }
        QVERIFY(put(root.path() + "/file.zor", "not a backup"));
        QDir().mkpath(root.path() + "/.hidden");
        QFile::link(root.path() + "/AAAA1111", root.path() + "/link");

        // The scan order, as the dialog takes it.
        QStringList order;
        QDirIterator scan(root.path(), QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot);
        while (scan.hasNext()) {
            scan.next();
            order << scan.fileName();
        }
        QCOMPARE(order.size(), folders.size());

        RestoreDialog dialog(root.path(), "SELF0001");
        // Fixed, and wide enough for the longest entry and every language's heading.
        QCOMPARE(dialog.size(), QSize(580, 262));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        const auto button = [&](const QString &name) {
            return dialog.findChild<QRadioButton *>("radiobutton" + QString::number(order.indexOf(name)));
        };
        for (const QString &f : folders) {
            QRadioButton *b = button(f);
            QVERIFY(b);
            if (f == "SELF0001") {
                QVERIFY(b->isChecked());
                QCOMPARE(b->text(), QString("Backup date 07 Mar 2024 (current selected drive)"));
            } else {
                QVERIFY(!b->isChecked());
                QCOMPARE(b->text(), f == "BBBB2222" ? QString("Backup date  (ID BBBB2222)")
                                                    : "Backup date 07 Mar 2024 (ID " + f + ")");
            }
        }
        QCOMPARE(dialog.findChildren<QRadioButton *>().size(), folders.size() + 1);
        auto *manual = dialog.findChild<QRadioButton *>("radManualSelect");
        if (action.startsWith("manual")) {
            QTest::mouseClick(manual, Qt::LeftButton);
            QVERIFY(manual->isChecked());
            for (const QString &f : folders)
                QVERIFY(!button(f)->isChecked());
        }
        if (action == "manualThenBackup") {
            QTest::mouseClick(button("AAAA1111"), Qt::LeftButton);
            QVERIFY(!manual->isChecked());
        }
        int result = -2;
        connect(&dialog, &QDialog::finished, [&](int r) { result = r; });
        dialog.show();
        if (action == "cancel")
            QTest::mouseClick(dialog.findChild<QPushButton *>("btnCancel"), Qt::LeftButton);
        else if (action == "reject")
            dialog.reject();
        else
            QTest::mouseClick(dialog.findChild<QPushButton *>("btnRestore"), Qt::LeftButton);
        const bool accepted = action != "cancel" && action != "reject";
        QCOMPARE(result, accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(dialog.selectedBackup, expected);

        Translator translator;
        QCoreApplication::installTranslator(&translator);
        dialog.setWindowTitle("owner's title");
        QTRY_COMPARE(dialog.windowTitle(), QString("Sicherung:"));
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(TstBackup)
#include "tst_backup.moc"
