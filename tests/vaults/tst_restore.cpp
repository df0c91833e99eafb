#include "DriveBackup.h"
#include "FileSizeLimit.h"
#include "MacUtils.h"
#include "SyncBatch.h"
#include "VaultIndexFiles.h"
#include "VaultTestSession.h"
#include "ZORStickManager.h"
#include "ZORVault.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

#include <cerrno>

using namespace VaultTests;

// Restore Data on the real window over a prepared simulated drive; one process
// per test function and row.
namespace
{

const QString Title = "Vennox Veltrane\u2122 V2.0 - Restore Data";
const QString Wrong = "The application can not load the backup vault with your password. Please try again and make "
                      "sure that you enter your password correctly.";

ModalDriver::Action typePassword(const QString &password)
{
    return [password](QWidget *window) {
        auto *dialog = qobject_cast<QInputDialog *>(window);
        QVERIFY(dialog);
        QCOMPARE(dialog->labelText(), QString("Please enter your password of the backup vault:") + QString(15, ' '));
        QCOMPARE(dialog->textEchoMode(), QLineEdit::Password);
        dialog->setTextValue(password);
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

// The drive's own backup, written by the backup's writer, in `folder`.
bool backUp(const VaultSession &s, const QString &folder)
{
    const ZORStick *stick = s.stick();
    QDir().mkpath(folder);
    const auto plan =
        DriveBackup::plan(s.serial, stick->getKeyFileName(), stick->getPhysicalSystemPath(), s.w->getListVault());
    return DriveBackup::write(folder, plan, QDate::currentDate()).isEmpty();
}
} // namespace

class TstRestore : public QObject
{
    Q_OBJECT

private slots:
    void front_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("box");
        QTest::newRow("firstNo") << "firstNo"
                                 << "";
        QTest::newRow("firstLocked") << "firstLocked"
                                     << "";
        QTest::newRow("folderCancelled") << "folderCancelled"
                                         << "";
        QTest::newRow("noSystemFiles") << "noSystemFiles"
                                       << "Data not found, please check your backup location and try again.";
        QTest::newRow("noKey") << "noKey"
                               << "The key is invalid, Please check your backup data and try again.";
        QTest::newRow("emptyPassword") << "emptyPassword"
                                       << "";
        QTest::newRow("wrongPassword") << "wrongPassword" << Wrong;
        QTest::newRow("wrongPasswordNoOwnKey") << "wrongPasswordNoOwnKey" << Wrong;
        QTest::newRow("damagedKey") << "damagedKey" << Wrong;
        QTest::newRow("vaultFolder") << "vaultFolder"
                                     << "This folder is the vault folder of your USB flash drive. Please choose a "
                                        "backup folder on your computer.";
        QTest::newRow("passDeclined") << "passDeclined"
                                      << "";
    }

    // Every way the front ends changes nothing on the drive, and the drive
    // keeps its key.
    void front()
    {
        QFETCH(QString, row);
        QFETCH(QString, box);
        VaultSession s;
        QVERIFY(s.loggedIn());
        const QString root = MainWindowTestAccess::dataFolder(s.w.get()) + "/Backup";
        QTemporaryDir backup;
        QString chosen = backup.path();
        if (row == "noKey")
            QVERIFY(QDir().mkpath(chosen + "/System Files"));
        if (row.startsWith("wrongPassword") || row == "emptyPassword" || row == "passDeclined" || row == "damagedKey")
            QVERIFY(backUp(s, chosen));
        if (row == "damagedKey") {
            // One byte short: not a key file.
            const QString key = chosen + "/System Files/" + s.serial + ".zok";
            const QByteArray whole = bytes(key);
            QVERIFY(QFile::remove(key));
            QVERIFY(put(key, whole.left(whole.size() - 1)));
        }
        if (row == "wrongPasswordNoOwnKey")
            QVERIFY(QFile::remove(s.stick()->getKeyFileName()));
        if (row == "vaultFolder")
            chosen = s.vaultArea();
        const auto drive = snapshot(s.mount);

        ModalDriver driver;
        auto &first = driver.expectTitle(Title);
        first.run([&](QWidget *w) {
            QCOMPARE(ModalDriver::textOf(w), QString("Restore will replace current vault data in your USB flash "
                                                     "drive.\nPlease make sure your vault is empty or you have saved "
                                                     "its contents.\nWould you like continue?"));
        });
        if (row == "firstNo")
            first.click(" No ");
        else if (row == "firstLocked")
            first.run([&](QWidget *) { s.w->on_actionLock_triggered(); });
        else
            first.click(" Yes ");
        if (!row.startsWith("first")) {
            auto &folder = driver.expectClass("QFileDialog");
            folder.run([&](QWidget *w) {
                QCOMPARE(w->windowTitle(), QString("Restore Data - Please choose a backup folder:"));
                QCOMPARE(qobject_cast<QFileDialog *>(w)->directory().absolutePath(), root + "/" + s.serial);
            });
            if (row == "folderCancelled")
                folder.reject();
            else
                folder.run(chooseFolder(chosen));
        }
        if (row == "emptyPassword")
            driver.expectClass("QInputDialog").run(typePassword(""));
        if (row.startsWith("wrongPassword"))
            driver.expectClass("QInputDialog").run(typePassword("Wrong#Pass9"));
        if (row == "damagedKey")
            driver.expectClass("QInputDialog").run(typePassword(s.options.password));
        if (row == "passDeclined") {
            driver.expectClass("QInputDialog").run(typePassword(s.options.password));
            driver.expectTitle(Title).click(" No ");
        }
        if (!box.isEmpty())
            driver.expectClass("QMessageBox").click("OK");

        bool result = true;
        QVERIFY(QMetaObject::invokeMethod(s.w.get(), "on_actionRestore_Vault_triggered", Q_RETURN_ARG(bool, result)));
        QVERIFY(!result);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        if (!box.isEmpty())
            QCOMPARE(driver.texts().last(), box);
        QCOMPARE(snapshot(s.mount), drive);
        QVERIFY(QFileInfo(root).isDir());
        if (row != "firstLocked")
            QVERIFY(s.stick()->isActive());
    }

    // A backup of this drive replaces what changed since, deletes what it does
    // not hold, and the lock follows; the backup's password logs in.
    void sameDrive()
    {
        VaultSession s;
        QVERIFY(s.loggedIn());
        QVERIFY(put(s.vaultArea() + "/aaaa.dat", "payload"));
        QVERIFY(put(s.systemFolder() + "/pwd.dat", "passwords"));
        const QString folder = MainWindowTestAccess::dataFolder(s.w.get()) + "/Backup/" + s.serial;
        QVERIFY(backUp(s, folder));
        // Payloads the drive does not hold: they go in without a sync each.
        const int added = 30;
        for (int i = 0; i < added; ++i)
            QVERIFY(put(QStringLiteral("%1/new%2.dat").arg(folder).arg(i), QByteArray::number(i)));
        const QByteArray key = bytes(s.stick()->getKeyFileName());
        // Changed since the backup.
        QVERIFY(put(s.vaultArea() + "/aaaa.dat", "changed"));
        QVERIFY(put(s.vaultArea() + "/extra.dat", "new since"));
        QVERIFY(put(s.vaultArea() + "/notes.txt", "other kind"));
        QVERIFY(put(s.systemFolder() + "/pwd.dat", "changed"));

        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectTitle(Title).click(" Yes ");
        driver.expectClass("RestoreDialog").click("Restore");
        driver.expectClass("QInputDialog").run(typePassword(s.options.password));
        driver.expectTitle(Title).click(" Yes ");
        bool result = false;
        const quint64 syncs = SyncBatch::syncCount();
        QVERIFY(QMetaObject::invokeMethod(s.w.get(), "on_actionRestore_Vault_triggered", Q_RETURN_ARG(bool, result)));
        QVERIFY(result);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QVERIFY(s.w->isScreenLocked());
        QVERIFY2(SyncBatch::syncCount() - syncs < quint64(added),
                 qPrintable(QString::number(SyncBatch::syncCount() - syncs)));
        for (int i = 0; i < added; ++i)
            QCOMPARE(bytes(QStringLiteral("%1/new%2.dat").arg(s.vaultArea()).arg(i)), QByteArray::number(i));
        QCOMPARE(bytes(s.vaultArea() + "/aaaa.dat"), QByteArray("payload"));
        QVERIFY(!QFileInfo::exists(s.vaultArea() + "/extra.dat"));
        QCOMPARE(bytes(s.vaultArea() + "/notes.txt"), QByteArray("other kind"));
        QCOMPARE(bytes(s.systemFolder() + "/pwd.dat"), QByteArray("passwords"));
        QCOMPARE(bytes(s.stick()->getKeyFileName()), key);
        QVERIFY(LoginSession::vault("USB Flash Drive"));
        QVERIFY(listsVault(s.fileSystemIndex(), "USB Flash Drive"));

        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
    }

    // Another drive's backup: its key under this drive's name, its indexes
    // re-named after this drive, this drive's archives kept.
    void otherDrive()
    {
        VaultSession s;
        QVERIFY(s.loggedIn());
        QVERIFY(put(s.vaultArea() + "/old.dat", "old payload"));
        QVERIFY(put(s.systemFolder() + "/pwd.dat", "own passwords"));
        QTemporaryDir backup;
        const QString system = backup.path() + "/System Files";
        QVERIFY(QDir().mkpath(system));
        QVERIFY(QFile::copy(s.stick()->getKeyFileName(), system + "/AAAA1111.zok"));
        {
            QTemporaryDir made;
            const QString area = made.path() + "/VennoxVeltrane Vault";
            QDir().mkpath(area + "/System Files");
            ZORFileSystem *root = ZORFileSystem::getInstance();
            ZORVault *travel = root->addVault("Travel", area, "AAAA1111");
            travel->setVaultType(ZOREncryptionAES256);
            travel->addFolder("Maps");
            travel->save();
            root->detachVault(travel);
            QVERIFY(QFile::copy(area + "/System Files/Travel-AAAA1111.idx", system + "/Travel-AAAA1111.idx"));
        }
        QVERIFY(put(system + "/noserial.idx", "untrusted name"));
        QVERIFY(put(system + "/stickauth.zor", "the backup's, not used"));
        QVERIFY(put(backup.path() + "/tttt.dat", "travel payload"));
        const QByteArray ownAuth = bytes(s.systemFolder() + "/stickauth.zor");

        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectTitle(Title).click(" Yes ");
        driver.expectClass("QFileDialog").run(chooseFolder(backup.path()));
        driver.expectClass("QInputDialog").run(typePassword(s.options.password));
        driver.expectTitle(Title)
            .run([](QWidget *w) {
                QVERIFY(qobject_cast<QMessageBox *>(w)->text().contains("created using a different USB Flash drive"));
            })
            .click(" Yes ");
        bool result = false;
        QVERIFY(QMetaObject::invokeMethod(s.w.get(), "on_actionRestore_Vault_triggered", Q_RETURN_ARG(bool, result)));
        QVERIFY(result);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QVERIFY(s.w->isScreenLocked());
        QVERIFY(QFileInfo::exists(s.systemFolder() + "/Travel-" + s.serial + ".idx"));
        QVERIFY(!QFileInfo::exists(s.systemFolder() + "/Travel-AAAA1111.idx"));
        QVERIFY(!QFileInfo::exists(s.systemFolder() + "/USB Flash Drive-" + s.serial + ".idx"));
        QVERIFY(!QFileInfo::exists(s.systemFolder() + "/noserial.idx"));
        QVERIFY(!QFileInfo::exists(s.systemFolder() + "/pwd.dat"));
        QVERIFY(!QFileInfo::exists(s.vaultArea() + "/old.dat"));
        QCOMPARE(bytes(s.vaultArea() + "/tttt.dat"), QByteArray("travel payload"));
        QCOMPARE(bytes(s.systemFolder() + "/stickauth.zor"), ownAuth);
        QCOMPARE(topLevelNames(), QStringList{"Travel"});
        QCOMPARE(LoginSession::vault("Travel")->GetStickSerialNo(), s.serial);
        QVERIFY(listsVault(s.fileSystemIndex(), "Travel"));
    }

    // Which key file counts when the backup holds several, or one under this
    // drive's serial in other letters: the first by name regardless of case
    // decides both the password check and the pass.
    void keyChoice_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("pass");
        // "g" marks a key file that is not one: the password check fails on it.
        QTest::newRow("serialOtherCase") << QStringList{"@lower"} << "other";
        QTest::newRow("brokenSortsFirst") << QStringList{"@own", "a.zok:g"} << "";
        QTest::newRow("ownSortsFirst") << QStringList{"@own", "Z.zok:g"} << "same";
        QTest::newRow("lowerCaseSortsFirst") << QStringList{"@own", "B.zok:g", "a.zok"} << "other";
    }

    void keyChoice()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, pass);
        VaultSession s;
        QVERIFY(s.loggedIn());
        QTemporaryDir backup;
        const QString system = backup.path() + "/System Files";
        QVERIFY(QDir().mkpath(system));
        const QByteArray key = bytes(s.stick()->getKeyFileName());
        for (const QString &entry : keys) {
            if (entry == "@own")
                QVERIFY(put(system + "/" + s.serial + ".zok", key));
            else if (entry == "@lower")
                QVERIFY(put(system + "/" + s.serial.toLower() + ".zok", key));
            else if (entry.endsWith(":g"))
                QVERIFY(put(system + "/" + entry.chopped(2), "not a key"));
            else
                QVERIFY(put(system + "/" + entry, key));
        }
        const auto drive = snapshot(s.mount);
        ModalDriver driver;
        driver.expectTitle(Title).click(" Yes ");
        driver.expectClass("QFileDialog").run(chooseFolder(backup.path()));
        driver.expectClass("QInputDialog").run(typePassword(s.options.password));
        if (pass.isEmpty()) {
            driver.expectClass("QMessageBox").click("OK");
        } else {
            driver.expectTitle(Title)
                .run([pass](QWidget *w) {
                    const bool other = ModalDriver::textOf(w).contains("created using a different USB Flash drive");
                    QCOMPARE(other, pass == "other");
                })
                .click(" No ");
        }
        bool result = true;
        QVERIFY(QMetaObject::invokeMethod(s.w.get(), "on_actionRestore_Vault_triggered", Q_RETURN_ARG(bool, result)));
        QVERIFY(!result);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        if (pass.isEmpty())
            QCOMPARE(driver.texts().last(), Wrong);
        QCOMPARE(snapshot(s.mount), drive);
        QVERIFY(s.stick()->isActive());
        QVERIFY(!s.w->isScreenLocked());
    }

    // Failures before or during the copies: their message, nothing deleted,
    // the drive's key and indexes as they were, no lock. The copy that fails
    // comes after a payload the backup shares with the drive, which by then
    // was replaced by the same bytes.
    void failures_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("unreadableFile") << "unreadableFile"
                                        << "The restore could not be completed: '%1/x.dat' could "
                                           "not be copied. Nothing was removed from your USB "
                                           "flash drive.";
        QTest::newRow("noSpace") << "noSpace"
                                 << "There is not enough free space on your USB flash drive to restore this backup.";
        QTest::newRow("copyFails") << "copyFails"
                                   << "The restore could not be completed: '%1/zzzz.dat' could not be "
                                      "copied. Nothing was removed from your USB flash drive.";
        // The payloads copied cannot be brought to disk: no index or key follows them.
        QTest::newRow("syncFails") << "syncFails"
                                   << "The restore could not be completed: '%1' could not be copied. Nothing was "
                                      "removed from your USB flash drive.";
    }

    void failures()
    {
        QFETCH(QString, row);
        QFETCH(QString, message);
        VaultSession s;
        QVERIFY(s.loggedIn());
        QVERIFY(put(s.vaultArea() + "/aaaa.dat", "payload"));
        QTemporaryDir backup;
        QVERIFY(backUp(s, backup.path()));
        // On the drive since the backup: must survive a failed restore.
        QVERIFY(put(s.vaultArea() + "/extra.dat", "new since"));
        if (row == "unreadableFile")
            QVERIFY(QDir().mkpath(backup.path() + "/x.dat"));
        if (row == "copyFails")
            QVERIFY(put(backup.path() + "/zzzz.dat", QByteArray(256 * 1024, 'z')));
        if (row == "syncFails") {
            QVERIFY(put(backup.path() + "/bbbb.dat", "new payload"));
            SyncBatch::setSyncCall([](int, bool) {
                errno = EIO;
                return -1;
            });
        }
        auto drive = snapshot(s.mount);
        QString askedFor;
        if (row == "noSpace")
            MacUtils::setAvailableDiskQuery([&askedFor](const QString &path) {
                askedFor = path;
                return qint64(100);
            });
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectTitle(Title).click(" Yes ");
        driver.expectClass("QFileDialog").run(chooseFolder(backup.path()));
        driver.expectClass("QInputDialog").run(typePassword(s.options.password));
        driver.expectTitle(Title).click(" Yes ");
        driver.expectClass("QMessageBox").click("OK");
        bool result = true;
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (row == "copyFails")
                limit = std::make_unique<FileSizeLimit>(128 * 1024);
            QVERIFY(
                QMetaObject::invokeMethod(s.w.get(), "on_actionRestore_Vault_triggered", Q_RETURN_ARG(bool, result)));
        }
        MacUtils::setAvailableDiskQuery({});
        SyncBatch::setSyncCall({});
        QVERIFY(!result);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.texts().last(), message.arg(backup.path()));
        if (row == "noSpace")
            QCOMPARE(askedFor, s.vaultArea());
        // A payload no index names is all it leaves.
        if (row == "syncFails")
            drive.insert(QDir(s.mount).relativeFilePath(s.vaultArea() + "/bbbb.dat"), "new payload");
        QCOMPARE(snapshot(s.mount), drive);
        QVERIFY(!s.w->isScreenLocked());
        QVERIFY(s.stick()->isActive());
    }

    // A damaged index in the backup is told by the vault loader; the restore
    // goes on with the other vaults and ends in the lock.
    void damagedIndex()
    {
        VaultSession s;
        QVERIFY(s.loggedIn());
        QTemporaryDir backup;
        QVERIFY(backUp(s, backup.path()));
        const QString broken = backup.path() + "/System Files/Broken-" + s.serial + ".idx";
        QVERIFY(put(broken, "not an index at all"));
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectTitle(Title).click(" Yes ");
        driver.expectClass("QFileDialog").run(chooseFolder(backup.path() + "/"));
        driver.expectClass("QInputDialog").run(typePassword(s.options.password));
        driver.expectTitle(Title).click(" Yes ");
        driver.expectClass("QMessageBox").click("OK");
        bool result = false;
        QVERIFY(QMetaObject::invokeMethod(s.w.get(), "on_actionRestore_Vault_triggered", Q_RETURN_ARG(bool, result)));
        QVERIFY(result);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QVERIFY(s.w->isScreenLocked());
        QCOMPARE(topLevelNames(), QStringList{"USB Flash Drive"});
        QVERIFY(listsVault(s.fileSystemIndex(), "USB Flash Drive"));
        QVERIFY(!listsVault(s.fileSystemIndex(), "Broken"));
    }

    void restoreLocked()
    {
        VaultSession s;
        QVERIFY(s.start());
        ModalDriver driver;
        bool result = true;
        QVERIFY(QMetaObject::invokeMethod(s.w.get(), "on_actionRestore_Vault_triggered", Q_RETURN_ARG(bool, result)));
        QVERIFY(!result);
        QCOMPARE(driver.seen().size(), 0);
    }
};

QTEST_MAIN(TstRestore)
#include "tst_restore.moc"
