#include "FileSizeLimit.h"
#include "MenuChoice.h"
#include "ReadOnlyFolder.h"
#include "RestoreDialog.h"
#include "VaultTestSession.h"
#include "ZORLogger.h"
#include "ZORStickManager.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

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
        QTest::addColumn<QString>("replace"); // " Yes ", "Cancel", "<lock>" when earlier
        QTest::addColumn<QString>("choose");  // "empty", "default", "drive", "<cancel>"
        QTest::addColumn<bool>("written");
        QTest::newRow("firstBackup") << false << "  Backup Now  " << "" << "" << true;
        QTest::newRow("firstCancelled") << false << "Cancel" << "" << "" << false;
        QTest::newRow("firstLocked") << false << "<lock>" << "" << "" << false;
        QTest::newRow("replaceYes") << true << "  Backup Now  " << " Yes " << "" << true;
        QTest::newRow("replaceLocked") << true << "  Backup Now  " << "<lock>" << "" << false;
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
        // holds Work as the ".bak" keeps it, says so, and restores it.
        QTest::newRow("indexGoneBakGood") << "";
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
        } else if (row == "indexAndBakGone" || row == "otherVaultsBak" || row == "indexGoneBakGood") {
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
            result += "\n\nThe index of these vaults was missing or could not be read, so the backup took them from "
                      "their last backup copy (\".bak\"), which may lack the latest changes:\n\"Work\"";
        backUp(true, result);
        QCOMPARE(snapshot(s.mount), drive);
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
        if (row == "indexGoneBakGood") {
            // Every vault back, its items with their payloads.
            QCOMPARE(topLevelNames(), QStringList({"USB Flash Drive", "Work"}));
            QVERIFY(LoginSession::vault("USB Flash Drive")->isLoaded());
            QVERIFY(!restored->loadedFromBackup());
            const ZORItem *file = restored->ZORItemContainer::getItem("file of aaaa.dat");
            QVERIFY(file);
            QCOMPARE(file->GetPhysicalName(), QString("aaaa.dat"));
        }
        if (row == "disconnectedOnDrive") {
            // Loaded with the backup's other vaults.
            ZORVault *gone = LoginSession::vault("Gone");
            QVERIFY(gone && gone->isLoaded());
            QCOMPARE(gone->getItemAt(0)->GetName(), QString("Kept"));
        }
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
        QVERIFY2(
            named.first().endsWith("Data location: \"" + MainWindowTestAccess::dataFolder(s.w.get()).toUtf8() + '"'),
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
