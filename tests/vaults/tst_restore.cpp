#include "DriveBackup.h"
#include "DriveRestore.h"
#include "FileSizeLimit.h"
#include "KeyFactory.h"
#include "MacUtils.h"
#include "MenuChoice.h"
#include "ReadOnlyFolder.h"
#include "VaultIndexFiles.h"
#include "VaultTestSession.h"
#include "ZORLogger.h"
#include "ZORStickAuth.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"
#include "ZORVault.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <sys/stat.h>
#include <unistd.h>

using namespace VaultTests;

// Restore Data on the real window over a prepared simulated drive; one process
// per test function and row.
namespace
{

const QString Title = "Vennox Veltrane\u2122 V2.0 - Restore Data";
const QString Wrong = "The application can not load the backup vault with your password. Please try again and make "
                      "sure that you enter your password correctly.";

// The drive's own backup, written by the backup's writer, in `folder`.
bool backUp(const VaultSession &s, const QString &folder)
{
    const ZORStick *stick = s.stick();
    QDir().mkpath(folder);
    DriveBackup::Refusal refusal;
    const auto plan = DriveBackup::plan(s.serial, stick->getKeyFileName(), stick->getPhysicalSystemPath(),
                                        stick->getVolumeName(), listedIndexes(s.serial), &refusal);
    return refusal.kind == DriveBackup::Refusal::None &&
           DriveBackup::write(folder, plan, QDate::currentDate()).isEmpty();
}

// The restore's first asks, as the user meets them: its question answered
// " Yes ", the backup in `folder` chosen and `password` typed.
void expectRestoreOpening(ModalDriver &driver, const QString &folder, const QString &password)
{
    driver.expectTitle(Title).click(" Yes ");
    driver.expectClass("QFileDialog").run(chooseFolder(folder));
    driver.expectClass("QInputDialog").run(typePassword(password));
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
        QTest::newRow("noDrive") << "noDrive"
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
        // The drive's record goes while the folder dialog is open, and comes back afterwards.
        std::unique_ptr<ZORStick> taken;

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
            if (row == "noDrive")
                folder.run([&](QWidget *) { taken.reset(ZORStickManager::getInstance()->removeStick(s.serial)); });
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
        // Every way out leaves the idle timer running, unless locked.
        QCOMPARE(MainWindowTestAccess::idleTimer(s.w.get())->isActive(), !s.w->isScreenLocked());
        if (taken) {
            QVERIFY(!s.stick());
            ZORStickManager::getInstance()->addStick(s.serial, taken->getVolumeName(), taken->getBSDName(), 0, 0,
                                                     QString(), QString(), QString(), QString(), QString());
            *s.stick() = *taken;
        }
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
    // The restore's two questions, Yes replacing the drive's data: " No " is
    // their default, so Enter leaves the drive byte for byte. The second one's
    // mark-up names no font of its own: its text shows in the box's font.
    void questionsDefaultToNo_data()
    {
        QTest::addColumn<bool>("second");
        QTest::newRow("first") << false;
        QTest::newRow("second") << true;
    }
    void questionsDefaultToNo()
    {
        QFETCH(bool, second);
        VaultSession s;
        QVERIFY(s.shownLoggedIn());
        QTemporaryDir backup;
        QVERIFY(backUp(s, backup.path()));
        const auto drive = snapshot(s.mount);

        const auto pressEnter = [](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box && box->defaultButton());
            QCOMPARE(box->defaultButton()->text(), QString(" No "));
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        };
        ModalDriver driver;
        if (second) {
            expectRestoreOpening(driver, backup.path(), s.options.password);
            driver.expectTitle(Title)
                .run([](QWidget *w) {
                    auto *box = qobject_cast<QMessageBox *>(w);
                    QVERIFY(box);
                    QVERIFY(box->text().contains("you may not be able to access Vaults"));
                    auto *label = box->findChild<QLabel *>("qt_msgbox_label");
                    QVERIFY(label);
                    QTextDocument shown;
                    shown.setDefaultFont(label->font());
                    shown.setHtml(box->text());
                    int fragments = 0;
                    for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
                        for (auto it = block.begin(); !it.atEnd(); ++it) {
                            const QFont font = it.fragment().charFormat().font();
                            QCOMPARE(font.family(), label->font().family());
                            QCOMPARE(font.pointSizeF(), label->font().pointSizeF());
                            ++fragments;
                        }
                    }
                    QVERIFY(fragments > 0);
                })
                .run(pressEnter);
        } else {
            driver.expectTitle(Title).run(pressEnter);
        }
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuTool, s.ui()->actionRestore_Vault));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QVERIFY(!s.w->isScreenLocked());
        QCOMPARE(snapshot(s.mount), drive);
    }

    void sameDrive()
    {
        VaultSession s;
        QVERIFY(s.loggedIn());
        QVERIFY(put(s.vaultArea() + "/aaaa.dat", "payload"));
        namePayloads(s.w.get(), LoginSession::vault("USB Flash Drive"), {"aaaa.dat"});
        QVERIFY(put(s.systemFolder() + "/pwd.dat", "passwords"));
        const QString folder = MainWindowTestAccess::dataFolder(s.w.get()) + "/Backup/" + s.serial;
        QVERIFY(backUp(s, folder));
        const QByteArray key = bytes(s.stick()->getKeyFileName());
        // Changed since the backup.
        QVERIFY(put(s.vaultArea() + "/aaaa.dat", "changed"));
        QVERIFY(put(s.vaultArea() + "/extra.dat", "new since"));
        QVERIFY(put(s.vaultArea() + "/notes.txt", "other kind"));
        QVERIFY(put(s.systemFolder() + "/pwd.dat", "changed"));
        // An earlier version of an index, which a load could take for the restored one.
        QVERIFY(put(s.systemFolder() + "/USB Flash Drive-" + s.serial + ".idx.bak", "replaced version"));

        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectTitle(Title).click(" Yes ");
        driver.expectClass("RestoreDialog").click("Restore");
        driver.expectClass("QInputDialog").run(typePassword(s.options.password));
        driver.expectTitle(Title).click(" Yes ");
        bool result = false;
        QVERIFY(QMetaObject::invokeMethod(s.w.get(), "on_actionRestore_Vault_triggered", Q_RETURN_ARG(bool, result)));
        QVERIFY(result);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QVERIFY(s.w->isScreenLocked());
        QCOMPARE(bytes(s.vaultArea() + "/aaaa.dat"), QByteArray("payload"));
        QVERIFY(!QFileInfo::exists(s.vaultArea() + "/extra.dat"));
        QCOMPARE(bytes(s.vaultArea() + "/notes.txt"), QByteArray("other kind"));
        QCOMPARE(bytes(s.systemFolder() + "/pwd.dat"), QByteArray("passwords"));
        QCOMPARE(bytes(s.stick()->getKeyFileName()), key);
        QVERIFY(bytes(s.systemFolder() + "/USB Flash Drive-" + s.serial + ".idx.bak") != "replaced version");
        QVERIFY(LoginSession::vault("USB Flash Drive"));
        QVERIFY(listsVault(s.fileSystemIndex(), "USB Flash Drive"));

        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
    }

    // A backup that does not hold a vault of the drive (one made since, one
    // an older backup left out): the restore gives back what the backup
    // holds and keeps that vault's index, ".bak" and the payloads they name,
    // and every payload when one of them does not read. Payloads no index
    // names go.
    void keepsWhatBackupLacks_data()
    {
        QTest::addColumn<QString>("row");
        QTest::newRow("vaultMadeSince") << "vaultMadeSince";
        // Its index went missing; only its ".bak" is left.
        QTest::newRow("onlyBakLeft") << "onlyBakLeft";
        QTest::newRow("unreadable") << "unreadable";
    }

    void keepsWhatBackupLacks()
    {
        QFETCH(QString, row);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}, {"Second", {"Plans"}}};
        QVERIFY(s.shownLoggedIn());
        s.showRoot();
        QVERIFY(put(s.vaultArea() + "/uuuu.dat", "first vault's"));
        namePayloads(s.w.get(), LoginSession::vault("USB Flash Drive"), {"uuuu.dat"});
        QVERIFY(put(s.vaultArea() + "/aaaa.dat", "payload a"));
        QVERIFY(put(s.vaultArea() + "/bbbb.dat", "payload b"));
        namePayloads(s.w.get(), LoginSession::vault("Second"), {"aaaa.dat", "bbbb.dat"});
        QVERIFY(put(s.vaultArea() + "/cccc.dat", "payload c"));
        namePayloads(s.w.get(), LoginSession::vault("Second"), {"cccc.dat"});
        const QString second = s.systemFolder() + "/Second-" + s.serial + ".idx";
        QCOMPARE(ZORVault::payloadsOfIndexFile(second + ".bak"), QStringList({"aaaa.dat", "bbbb.dat"}));
        // A backup as an older version made it: without Second.
        QTemporaryDir backup;
        QVERIFY(backUp(s, backup.path()));
        for (const QString &name : {"System Files/Second-" + s.serial + ".idx", QString("aaaa.dat"),
                                    QString("bbbb.dat"), QString("cccc.dat")})
            QVERIFY(QFile::remove(backup.path() + "/" + name));
        QVERIFY(put(s.vaultArea() + "/uuuu.dat", "changed since"));
        QVERIFY(put(s.vaultArea() + "/extra.dat", "no index names it"));
        if (row == "onlyBakLeft") {
            QVERIFY(QFile::remove(second));
        } else if (row == "unreadable") {
            QByteArray index = bytes(second);
            index[20] = char(index.at(20) ^ 0x01);
            QVERIFY(put(second, index));
        }
        const auto drive = snapshot(s.vaultArea());

        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        expectRestoreOpening(driver, backup.path(), s.options.password);
        driver.expectTitle(Title).click(" Yes ");
        // Second stays listed, and the restore says why.
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuTool, s.ui()->actionRestore_Vault));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.texts().last(), QString("The backup does not hold these vaults, because they were made or "
                                                "renamed after it was made. They stay in your list as they are:\n"
                                                "\"Second\""));
        QCOMPARE(topLevelNames(), (QStringList{"Second", "USB Flash Drive"}));
        QVERIFY(s.w->isScreenLocked());
        QCOMPARE(bytes(s.vaultArea() + "/uuuu.dat"), QByteArray("first vault's"));
        // Second's files as they were.
        QStringList kept{"System Files/Second-" + s.serial + ".idx.bak", "aaaa.dat", "bbbb.dat"};
        if (row != "onlyBakLeft")
            kept << "System Files/Second-" + s.serial + ".idx"
                 << "cccc.dat";
        for (const QString &name : qAsConst(kept))
            QCOMPARE(bytes(s.vaultArea() + "/" + name), drive.value(name));
        QCOMPARE(QFileInfo::exists(s.vaultArea() + "/extra.dat"), row == "unreadable");

        // Listed, Second is read at the login: from its ".bak" where its
        // index is gone or does not read, which the login names.
        if (row != "vaultMadeSince")
            driver.expectClass("QDialog").run([](QWidget *window) { qobject_cast<QDialog *>(window)->accept(); });
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        ZORVault *first = LoginSession::vault("USB Flash Drive");
        QVERIFY(first && first->isLoaded());
        QVERIFY(first->ZORItemContainer::getItem("file of uuuu.dat"));
        ZORVault *secondVault = LoginSession::vault("Second");
        QVERIFY(secondVault && secondVault->isLoaded());
        QVERIFY(secondVault->ZORItemContainer::getItem("file of aaaa.dat"));
        QCOMPARE(secondVault->ZORItemContainer::getItem("file of cccc.dat") != nullptr, row == "vaultMadeSince");
        // Nor does the login's sweep take what Second's files name.
        for (const QString &name : qAsConst(kept))
            QCOMPARE(bytes(s.vaultArea() + "/" + name).isEmpty(), false);
    }

    // A backup whose indexes name payloads it lacks (made by an older
    // version, or damaged by hand): before anything on the drive changes the
    // restore names the items that would come back without content and asks,
    // "Cancel" the default; Cancel, Escape, Enter or the lock leave the drive
    // byte for byte. " Yes " restores, the user told. A payload the backup
    // lacks and the drive still holds under its name stays, and is not asked
    // about.
    void backupLacksPayloads_data()
    {
        QTest::addColumn<QString>("answer"); // "Cancel", "<escape>", "<enter>", "<lock>", " Yes ", "" (no question)
        QTest::addColumn<bool>("onDrive");   // the drive still holds the payloads the backup lacks
        QTest::newRow("cancel") << "Cancel" << false;
        QTest::newRow("escape") << "<escape>" << false;
        QTest::newRow("enter") << "<enter>" << false;
        QTest::newRow("lock") << "<lock>" << false;
        QTest::newRow("yes") << " Yes " << false;
        QTest::newRow("keptOnDrive") << "" << true;
    }
    void backupLacksPayloads()
    {
        QFETCH(QString, answer);
        QFETCH(bool, onDrive);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}, {"Work", {"Plans"}}};
        QVERIFY(s.shownLoggedIn());
        QVERIFY(put(s.vaultArea() + "/aaaa.dat", "payload a"));
        QVERIFY(put(s.vaultArea() + "/bbbb.dat", "payload b"));
        QVERIFY(put(s.vaultArea() + "/cccc.dat", "payload c"));
        namePayloads(s.w.get(), LoginSession::vault("USB Flash Drive"), {"aaaa.dat"});
        namePayloads(s.w.get(), LoginSession::vault("Work"), {"bbbb.dat"}, "Plans");
        namePayloads(s.w.get(), LoginSession::vault("Work"), {"cccc.dat"});
        QTemporaryDir backup;
        QVERIFY(backUp(s, backup.path()));
        // Lost from the backup; and, unless kept, from the drive since.
        for (const QString name : {"bbbb.dat", "cccc.dat"}) {
            QVERIFY(QFile::remove(backup.path() + "/" + name));
            if (!onDrive)
                QVERIFY(QFile::remove(s.vaultArea() + "/" + name));
        }
        QVERIFY(put(s.vaultArea() + "/aaaa.dat", "changed since"));
        const auto drive = snapshot(s.mount);
        const QString asked = "The backup does not hold the content of these items. After the restore they would be "
                              "in your vaults without their content, and could not be opened:\n"
                              "\"Work/Plans/file of bbbb.dat\"\n\"Work/file of cccc.dat\"\n\n"
                              "Do you want to restore this backup anyway? Click Cancel to leave your USB flash drive "
                              "as it is.";

        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        expectRestoreOpening(driver, backup.path(), s.options.password);
        driver.expectTitle(Title).click(" Yes ");
        if (!answer.isEmpty()) {
            auto &question = driver.expectTitle(Title).run([&](QWidget *w) {
                auto *box = qobject_cast<QMessageBox *>(w);
                QVERIFY(box);
                QCOMPARE(box->text(), asked);
                QVERIFY(box->defaultButton());
                QCOMPARE(box->defaultButton()->text(), QString("Cancel"));
                // Nothing has changed yet.
                QCOMPARE(snapshot(s.mount), drive);
            });
            if (answer == "<escape>")
                question.run([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
            else if (answer == "<enter>")
                question.run([](QWidget *w) { QTest::keyClick(w, Qt::Key_Return); });
            else if (answer == "<lock>")
                question.run([&](QWidget *) { s.w->on_actionLock_triggered(); });
            else
                question.click(answer);
        }
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuTool, s.ui()->actionRestore_Vault));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        const bool restored = answer.isEmpty() || answer == " Yes ";
        QCOMPARE(s.w->isScreenLocked(), restored || answer == "<lock>");
        if (!restored) {
            QCOMPARE(snapshot(s.mount), drive);
            return;
        }
        QCOMPARE(bytes(s.vaultArea() + "/aaaa.dat"), QByteArray("payload a"));
        // Kept where the drive held them; told of, where it did not.
        for (const QString name : {"bbbb.dat", "cccc.dat"})
            QCOMPARE(QFileInfo::exists(s.vaultArea() + "/" + name), onDrive);
        if (onDrive) {
            QCOMPARE(bytes(s.vaultArea() + "/bbbb.dat"), QByteArray("payload b"));
            QCOMPARE(bytes(s.vaultArea() + "/cccc.dat"), QByteArray("payload c"));
        }
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        ZORVault *work = LoginSession::vault("Work");
        QVERIFY(work && work->isLoaded());
        QStringList named;
        ZORVault::listPayloadNames(work, named);
        QCOMPARE(named, QStringList({"bbbb.dat", "cccc.dat"}));
    }

    // The drive's payloads turned into links onto the computer since the
    // backup (a hard link, a symbolic link): the backup's files take their
    // names, and nothing is written through them.
    void linksOnDrive()
    {
        VaultSession s;
        QVERIFY(s.loggedIn());
        QVERIFY(put(s.vaultArea() + "/aaaa.dat", "payload a"));
        QVERIFY(put(s.vaultArea() + "/bbbb.dat", "payload b"));
        namePayloads(s.w.get(), LoginSession::vault("USB Flash Drive"), {"aaaa.dat", "bbbb.dat"});
        QTemporaryDir backup;
        QVERIFY(backUp(s, backup.path()));
        QTemporaryDir computer;
        QVERIFY(put(computer.path() + "/hard", "the computer's, hard linked"));
        QVERIFY(put(computer.path() + "/soft", "the computer's, linked"));
        QVERIFY(QFile::remove(s.vaultArea() + "/aaaa.dat"));
        if (::link(QFile::encodeName(computer.path() + "/hard").constData(),
                   QFile::encodeName(s.vaultArea() + "/aaaa.dat").constData()) != 0)
            QSKIP("no hard link between the drive's folder and a temporary folder here");
        QVERIFY(QFile::remove(s.vaultArea() + "/bbbb.dat"));
        QVERIFY(QFile::link(computer.path() + "/soft", s.vaultArea() + "/bbbb.dat"));

        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        expectRestoreOpening(driver, backup.path(), s.options.password);
        driver.expectTitle(Title).click(" Yes ");
        bool result = false;
        QVERIFY(QMetaObject::invokeMethod(s.w.get(), "on_actionRestore_Vault_triggered", Q_RETURN_ARG(bool, result)));
        QVERIFY(result);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(bytes(computer.path() + "/hard"), QByteArray("the computer's, hard linked"));
        QCOMPARE(bytes(computer.path() + "/soft"), QByteArray("the computer's, linked"));
        QCOMPARE(snapshot(computer.path()).size(), 2);
        for (const QString name : {"aaaa.dat", "bbbb.dat"}) {
            struct stat st;
            QCOMPARE(::lstat(QFile::encodeName(s.vaultArea() + "/" + name).constData(), &st), 0);
            QVERIFY(S_ISREG(st.st_mode));
            QCOMPARE(int(st.st_nlink), 1);
        }
        QCOMPARE(bytes(s.vaultArea() + "/aaaa.dat"), QByteArray("payload a"));
        QCOMPARE(bytes(s.vaultArea() + "/bbbb.dat"), QByteArray("payload b"));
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
            const QDateTime now = QDateTime::currentDateTime();
            travel->addFile()->applyRecord(14, 14, "route.txt", "tttt.dat", "AAAA1111", now, now);
            travel->save();
            root->detachVault(travel);
            QVERIFY(QFile::copy(area + "/System Files/Travel-AAAA1111.idx", system + "/Travel-AAAA1111.idx"));
        }
        // A third drive's index of a vault folder it shared: back as it is, not loaded.
        const QByteArray shared = indexFileOf("Shared", "CCCC3333", "Theirs");
        QVERIFY(put(system + "/Shared-CCCC3333.idx", shared));
        QVERIFY(put(system + "/stickauth.zor", "the backup's, not used"));
        QVERIFY(put(system + "/pwdbrowser.zor", "the backup's accounts for the browser"));
        QVERIFY(put(backup.path() + "/tttt.dat", "travel payload"));
        // Beside it, a file no index of the backup names: it stays behind.
        QVERIFY(put(backup.path() + "/stray.dat", "no vault's"));
        // Made from the replaced drive's accounts: none may stay.
        QVERIFY(put(s.systemFolder() + "/pwdbrowser.zor", "the replaced drive's accounts"));
        QVERIFY(put(s.systemFolder() + "/favicons.zor", "the replaced drive's sites"));
        const QByteArray ownAuth = bytes(s.systemFolder() + "/stickauth.zor");
        const QByteArray ownIndex = bytes(s.systemFolder() + "/USB Flash Drive-" + s.serial + ".idx");

        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        expectRestoreOpening(driver, backup.path(), s.options.password);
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
        // This drive's vault, which the backup does not hold, stays on the drive.
        QCOMPARE(bytes(s.systemFolder() + "/USB Flash Drive-" + s.serial + ".idx"), ownIndex);
        QCOMPARE(bytes(s.systemFolder() + "/Shared-CCCC3333.idx"), shared);
        QCOMPARE(bytes(s.systemFolder() + "/pwdbrowser.zor"), QByteArray("the backup's accounts for the browser"));
        QVERIFY(!QFileInfo::exists(s.systemFolder() + "/favicons.zor"));
        QVERIFY(!QFileInfo::exists(s.systemFolder() + "/pwd.dat"));
        QVERIFY(!QFileInfo::exists(s.vaultArea() + "/old.dat"));
        QCOMPARE(bytes(s.vaultArea() + "/tttt.dat"), QByteArray("travel payload"));
        QVERIFY(!QFileInfo::exists(s.vaultArea() + "/stray.dat"));
        QCOMPARE(bytes(s.systemFolder() + "/stickauth.zor"), ownAuth);
        QCOMPARE(topLevelNames(), QStringList{"Travel"});
        QCOMPARE(LoginSession::vault("Travel")->GetStickSerialNo(), s.serial);
        QVERIFY(listsVault(s.fileSystemIndex(), "Travel"));
    }

    // A vault folder shared with another drive holds both drives' indexes of
    // one vault name, and so does the backup: the vaults come back from the
    // indexes of the drive the backup was made from, whichever sorts first,
    // and nothing is saved over an index the restore wrote.
    void sharedFolder_data()
    {
        QTest::addColumn<bool>("sameDrive");
        QTest::addColumn<QString>("third");
        QTest::newRow("own:otherSortsFirst") << true << "AAAA0000";
        QTest::newRow("own:otherSortsLast") << true << "ZZZZ9999";
        QTest::newRow("another:otherSortsFirst") << false << "AAAA0000";
        QTest::newRow("another:otherSortsLast") << false << "ZZZZ9999";
    }

    void sharedFolder()
    {
        QFETCH(bool, sameDrive);
        QFETCH(QString, third);
        VaultSession s;
        QVERIFY(s.loggedIn());
        QTemporaryDir backup;
        const QString system = backup.path() + "/System Files";
        const QString made = sameDrive ? s.serial : QString("BBBB2222");
        QVERIFY(QDir().mkpath(system));
        QVERIFY(QFile::copy(s.stick()->getKeyFileName(), system + "/" + made + ".zok"));
        QVERIFY(put(system + "/Work-" + made + ".idx", indexFileOf("Work", made, "Mine")));
        const QByteArray theirs = indexFileOf("Work", third, "Theirs");
        QVERIFY(put(system + "/Work-" + third + ".idx", theirs));
        QVERIFY(put(backup.path() + "/backup.zor", "[Backup]\nBackupDate=07 Mar 2024\n"));

        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        expectRestoreOpening(driver, backup.path(), s.options.password);
        driver.expectTitle(Title).click(" Yes ");
        // The drive's own vault the backup lacks stays, named; another
        // drive's backup brings a key its payloads do not open under.
        if (sameDrive)
            driver.expectClass("QMessageBox").click("OK");
        bool result = false;
        QVERIFY(QMetaObject::invokeMethod(s.w.get(), "on_actionRestore_Vault_triggered", Q_RETURN_ARG(bool, result)));
        QVERIFY(result);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(bytes(s.systemFolder() + "/Work-" + third + ".idx"), theirs);
        const QStringList listed = sameDrive ? QStringList{"USB Flash Drive", "Work"} : QStringList{"Work"};
        QCOMPARE(topLevelNames(), listed);

        // The tree after a new login: this drive's "Work", its own content.
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        ZORVault *work = LoginSession::vault("Work");
        QVERIFY(work && work->isLoaded());
        QCOMPARE(work->GetStickSerialNo(), s.serial);
        QCOMPARE(work->getItemCount(), 1);
        QCOMPARE(work->getItemAt(0)->GetName(), QString("Mine"));
        QCOMPARE(bytes(s.systemFolder() + "/Work-" + third + ".idx"), theirs);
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
        expectRestoreOpening(driver, backup.path(), s.options.password);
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

    // Failures before, during or after the copies: their message, the drive
    // as it was (its key, indexes and payloads), no lock. The files that
    // change are copied into a staging folder on the drive first and moved
    // into place only when all are there; a move that fails puts back every
    // file moved before it.
    void failures_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("message"); // %B the backup folder, %V the vault area, %Y the system folder
        const QString leftAsItWas = " Your USB flash drive was left as it was.";
        QTest::newRow("unreadableFile") << "unreadableFile"
                                        << "The restore could not be completed: '%B/x.dat' could not be read." +
                                               leftAsItWas;
        QTest::newRow("linkInBackup") << "linkInBackup"
                                      << "The restore could not be completed: '%B/l.dat' could not be read." +
                                             leftAsItWas;
        QTest::newRow("noSpace") << "noSpace"
                                 << "There is not enough free space on your USB flash drive to restore this backup.";
        // The drive pulled once the backup was chosen: its room reads as gone.
        QTest::newRow("driveGone") << "driveGone"
                                   << "The drive is gone or cannot be reached.";
        QTest::newRow("copyFails") << "copyFails"
                                   << "The restore could not be completed: '%V/zzzz.dat' could not be written." +
                                          leftAsItWas;
        QTest::newRow("moveFails") << "moveFails"
                                   << "The restore could not be completed: '%Y/pwd.dat' could not be written." +
                                          leftAsItWas;
        QTest::newRow("damagedIndex") << "damagedIndex"
                                      << "The restore could not be completed: '%B/System Files/Broken-LOGIN0001.idx' "
                                         "is damaged." +
                                             leftAsItWas;
    }

    void failures()
    {
        QFETCH(QString, row);
        QFETCH(QString, message);
        VaultSession s;
        QVERIFY(s.loggedIn());
        QVERIFY(put(s.vaultArea() + "/aaaa.dat", "payload"));
        // The files the rows put into the backup are the vault's, and the
        // backup holds each.
        for (const QString name : {"x.dat", "zzzz.dat", "l.dat"})
            QVERIFY(put(s.vaultArea() + "/" + name, "payload " + name.toUtf8()));
        namePayloads(s.w.get(), LoginSession::vault("USB Flash Drive"), {"aaaa.dat", "x.dat", "zzzz.dat", "l.dat"});
        QVERIFY(put(s.systemFolder() + "/pwd.dat", "passwords"));
        QTemporaryDir backup;
        QVERIFY(backUp(s, backup.path()));
        // Changed and new on the drive since the backup: must survive a failed restore.
        QVERIFY(put(s.vaultArea() + "/aaaa.dat", "changed since"));
        QVERIFY(put(s.vaultArea() + "/extra.dat", "new since"));
        QVERIFY(put(s.systemFolder() + "/pwd.dat", "passwords changed"));
        if (row == "unreadableFile")
            QVERIFY(QFile::remove(backup.path() + "/x.dat") && QDir().mkpath(backup.path() + "/x.dat"));
        if (row == "copyFails")
            QVERIFY(put(backup.path() + "/zzzz.dat", QByteArray(256 * 1024, 'z')));
        // A link in its place below.
        if (row == "linkInBackup")
            QVERIFY(QFile::remove(backup.path() + "/l.dat"));
        if (row == "damagedIndex") {
            // A flipped byte in its head: the archive no longer reads.
            QByteArray index = bytes(backup.path() + "/System Files/USB Flash Drive-" + s.serial + ".idx");
            index[20] = char(index.at(20) ^ 0x01);
            QVERIFY(put(backup.path() + "/System Files/Broken-" + s.serial + ".idx", index));
        }
        const auto drive = snapshot(s.mount);
        const auto backupBefore = snapshot(backup.path());
        // Never followed onto the drive.
        QTemporaryDir outside;
        if (row == "linkInBackup") {
            QVERIFY(put(outside.path() + "/secret", "of the computer"));
            QVERIFY(QFile::link(outside.path() + "/secret", backup.path() + "/l.dat"));
        }
        QString askedFor;
        if (row == "noSpace" || row == "driveGone")
            MacUtils::setAvailableDiskQuery([&askedFor, row](const QString &path) {
                askedFor = path;
                return row == "driveGone" ? MacUtils::Gone : qint64(10);
            });
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        expectRestoreOpening(driver, backup.path(), s.options.password);
        driver.expectTitle(Title).click(" Yes ");
        driver.expectClass("QMessageBox").click("OK");
        bool result = true;
        {
            std::unique_ptr<FileSizeLimit> limit;
            std::unique_ptr<ReadOnlyFolder> readOnly;
            if (row == "copyFails")
                limit = std::make_unique<FileSizeLimit>(128 * 1024);
            if (row == "moveFails") {
                readOnly = std::make_unique<ReadOnlyFolder>(s.systemFolder());
                if (!readOnly->isValid())
                    QSKIP("no read-only folder can be made here");
            }
            QVERIFY(
                QMetaObject::invokeMethod(s.w.get(), "on_actionRestore_Vault_triggered", Q_RETURN_ARG(bool, result)));
        }
        MacUtils::setAvailableDiskQuery({});
        if (row == "linkInBackup")
            QVERIFY(QFile::remove(backup.path() + "/l.dat"));
        QVERIFY(!result);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        message.replace("%B", backup.path()).replace("%V", s.vaultArea()).replace("%Y", s.systemFolder());
        QCOMPARE(driver.texts().last(), message);
        if (row == "noSpace" || row == "driveGone")
            QCOMPARE(askedFor, s.vaultArea());
        QCOMPARE(snapshot(s.mount), drive);
        QCOMPARE(snapshot(backup.path()), backupBefore);
        QVERIFY(!s.w->isScreenLocked());
        QVERIFY(s.stick()->isActive());
        QVERIFY(MainWindowTestAccess::idleTimer(s.w.get())->isActive());
    }

    // A run killed at any point of the restore's moves: the next start
    // leaves a drive as before the restore (cut before the restore was marked
    // complete) or as the backup (after), with its key file, index and
    // payloads, and the key's password of that state logs in.
    void cutShort_data()
    {
        QTest::addColumn<int>("point"); // moves done; -2 before the mark, -1 after it
        QTest::addColumn<bool>("asBackup");
        for (int point = 0; point < 7; ++point)
            QTest::newRow(qPrintable(QString("move%1").arg(point))) << point << false;
        QTest::newRow("beforeMark") << -2 << false;
        QTest::newRow("afterMark") << -1 << true;
    }

    void cutShort()
    {
        QFETCH(int, point);
        QFETCH(bool, asBackup);
        const QString otherPassword = "Other#Pass2";
        VaultSession s;
        QVERIFY(s.loggedIn());
        QVERIFY(put(s.vaultArea() + "/aaaa.dat", "payload"));
        namePayloads(s.w.get(), LoginSession::vault("USB Flash Drive"), {"aaaa.dat"});
        // One move per changed file below: no earlier version of the index.
        QVERIFY(QFile::remove(s.systemFolder() + "/USB Flash Drive-" + s.serial + ".idx.bak"));
        QVERIFY(put(s.systemFolder() + "/pwd.dat", "passwords"));
        QTemporaryDir backup;
        QVERIFY(backUp(s, backup.path()));
        const QString keyFile = s.stick()->getKeyFileName();
        const QByteArray backupKey = bytes(keyFile);
        // Changed since: a payload, the passwords, a new payload and the key
        // file (the same key under another password), each one move or two.
        QVERIFY(put(s.vaultArea() + "/aaaa.dat", "changed"));
        QVERIFY(put(s.vaultArea() + "/extra.dat", "new since"));
        QVERIFY(put(s.systemFolder() + "/pwd.dat", "changed"));
        {
            char *key = KeyFactory::loadKey(s.options.password, keyFile);
            KeyFactory::saveKey(key, otherPassword, keyFile);
            KeyFactory::releaseKey(key);
        }
        const QByteArray changedKey = bytes(keyFile);
        const QByteArray index = bytes(s.systemFolder() + "/USB Flash Drive-" + s.serial + ".idx");

        bool cut = false;
        int moves = 0;
        DriveRestore::setStopSeam([point, &cut, &moves](int at) {
            cut = cut || at == point;
            moves += at >= 0 && at != point ? 1 : 0;
            return at != point;
        });
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        expectRestoreOpening(driver, backup.path(), s.options.password);
        driver.expectTitle(Title).click(" Yes ");
        // A killed run would show nothing; this one says it failed.
        if (point != -1)
            driver.expectClass("QMessageBox").click("OK");
        bool result = false;
        QVERIFY(QMetaObject::invokeMethod(s.w.get(), "on_actionRestore_Vault_triggered", Q_RETURN_ARG(bool, result)));
        DriveRestore::setStopSeam({});
        QVERIFY(cut);
        // The rows cut at every move.
        if (point < 0)
            QCOMPARE(moves, 7);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(QDir(s.vaultArea()).entryList({".tarnwell-restore-*"}, QDir::Dirs | QDir::Hidden).size(), 1);

        // The next start.
        s.w.reset();
        s.w = std::make_unique<MainWindow>();
        QVERIFY(PreparedDrive::appendVaultList(s.mount, s.serial));
        QCOMPARE(QDir(s.vaultArea()).entryList({".tarnwell-restore-*"}, QDir::Dirs | QDir::Hidden), QStringList());
        QCOMPARE(bytes(keyFile), asBackup ? backupKey : changedKey);
        QCOMPARE(bytes(s.vaultArea() + "/aaaa.dat"), QByteArray(asBackup ? "payload" : "changed"));
        QCOMPARE(QFileInfo::exists(s.vaultArea() + "/extra.dat"), !asBackup);
        QCOMPARE(bytes(s.systemFolder() + "/pwd.dat"), QByteArray(asBackup ? "passwords" : "changed"));
        QCOMPARE(bytes(s.systemFolder() + "/USB Flash Drive-" + s.serial + ".idx"), index);
        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
        s.login(asBackup ? s.options.password : otherPassword);
        QVERIFY(!s.w->isScreenLocked());
        QVERIFY(LoginSession::vault("USB Flash Drive"));
    }

    // What a start cannot tell for sure it leaves as it is: a journal that
    // does not read or leads off the drive's vault folder, a file in the way,
    // replaced files without a journal. The drive still logs in.
    void damagedStaging_data()
    {
        QTest::addColumn<QByteArray>("journal"); // none when empty
        QTest::newRow("garbled") << QByteArray("{\"moves\": [{\"copy\": 0, \"tar");
        QTest::newRow("leadsOutside") << QByteArray(
            "{\"moves\": [{\"copy\": 0, \"target\": \"../outside.dat\", \"replaces\": true}]}");
        // Both the drive's file and the one it replaced: which is which cannot be told.
        QTest::newRow("fileInTheWay") << QByteArray(
            "{\"moves\": [{\"copy\": 0, \"target\": \"aaaa.dat\", \"replaces\": true}]}");
        QTest::newRow("noJournal") << QByteArray();
    }

    void damagedStaging()
    {
        QFETCH(QByteArray, journal);
        VaultSession s;
        QVERIFY(s.loggedIn());
        QVERIFY(put(s.vaultArea() + "/aaaa.dat", "payload"));
        const QString staging = s.vaultArea() + "/.tarnwell-restore-Ab12Cd";
        QVERIFY(put(staging + "/new/0", "the backup's"));
        QVERIFY(put(staging + "/old/c0", "replaced"));
        QVERIFY(put(staging + "/old/r0", "removed"));
        if (!journal.isEmpty())
            QVERIFY(put(staging + "/journal", journal));
        s.w.reset();
        const auto before = snapshot(s.mount);

        s.w = std::make_unique<MainWindow>();
        QVERIFY(PreparedDrive::appendVaultList(s.mount, s.serial));
        QCOMPARE(snapshot(s.mount), before);
        QVERIFY(!QFileInfo::exists(s.mount + "/outside.dat"));
        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
    }

    // A staging folder that a prepared drive holds with links in it: the
    // start follows none of them, changes nothing inside or outside the
    // drive, says why in the log, and the drive still logs in.
    void linkedStaging_data()
    {
        QTest::addColumn<QString>("row");
        QTest::newRow("linkedOld") << "linkedOld";
        QTest::newRow("linkedJournalFolder") << "linkedJournalFolder";
        QTest::newRow("linkedStaging") << "linkedStaging";
        QTest::newRow("linkedComplete") << "linkedComplete";
        QTest::newRow("linkedJournal") << "linkedJournal";
    }

    void linkedStaging()
    {
        QFETCH(QString, row);
        VaultSession s;
        QVERIFY(s.loggedIn());
        QTemporaryDir outside;
        QVERIFY(put(outside.path() + "/c0", "a file of the computer"));
        QVERIFY(put(outside.path() + "/x.dat", "another file of the computer"));
        QVERIFY(put(outside.path() + "/complete", ""));
        QVERIFY(put(outside.path() + "/journal",
                    "{\"moves\": [{\"copy\": 0, \"target\": \"aaaa.dat\", \"replaces\": false}]}"));
        QVERIFY(put(s.vaultArea() + "/aaaa.dat", "payload"));
        const QString staging = s.vaultArea() + "/.tarnwell-restore-Ab12Cd";
        if (row == "linkedStaging") {
            QVERIFY(QFile::link(outside.path(), staging));
        } else {
            QVERIFY(QDir().mkpath(staging + "/new"));
            QVERIFY(QDir().mkpath(staging + "/old"));
        }
        if (row == "linkedOld") {
            QVERIFY(QDir(staging + "/old").removeRecursively());
            QVERIFY(QFile::link(outside.path(), staging + "/old"));
            QVERIFY(put(staging + "/complete", ""));
        }
        if (row == "linkedJournalFolder") {
            // The journal names a file in a folder of the drive that leads off it.
            QVERIFY(QFile::link(outside.path(), s.vaultArea() + "/linked"));
            QVERIFY(put(staging + "/journal",
                        "{\"moves\": [{\"copy\": 0, \"target\": \"linked/x.dat\", \"replaces\": false}]}"));
        }
        if (row == "linkedComplete")
            QVERIFY(QFile::link(outside.path() + "/complete", staging + "/complete"));
        if (row == "linkedJournal")
            QVERIFY(QFile::link(outside.path() + "/journal", staging + "/journal"));
        s.w.reset();
        const auto drive = snapshot(s.mount);
        const auto computer = snapshot(outside.path());

        QStringList warnings;
        ZORLogger::setOutputSink([&warnings](const QByteArray &line) {
            if (line.contains("interrupted restore left as it is"))
                warnings << QString::fromUtf8(line);
        });
        s.w = std::make_unique<MainWindow>();
        ZORLogger::setOutputSink({});
        QVERIFY(PreparedDrive::appendVaultList(s.mount, s.serial));
        QCOMPARE(snapshot(outside.path()), computer);
        QCOMPARE(snapshot(s.mount), drive);
        QCOMPARE(warnings.size(), 1);
        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        QCOMPARE(snapshot(outside.path()), computer);
    }

    // A drive plugged in while the program runs, holding a restore cut
    // after its authorisation record was moved aside: the drive's own record
    // is put back before the program writes the drive's records, and the
    // staging folder goes.
    void cutRestoreOnLaterDrive()
    {
        VaultSession s;
        QVERIFY(s.loggedIn());
        ZORStickAuthManager *store = ZORStickAuthManager::getInstance();
        const QString late = "LATE0002";
        // The drive's record (17 minutes) and the backup's (9).
        const auto recordBytes = [&](qint32 minutes) {
            QTemporaryDir made;
            store->addStickAuth(late);
            store->getStickAuth(late)->timeoutMinutes = minutes;
            store->saveToFile(made.path() + "/stickauth.zor", late);
            store->removeStickAuth(late);
            return bytes(made.path() + "/stickauth.zor");
        };
        const QString staging = "VennoxVeltrane Vault/.tarnwell-restore-Ab12Cd";
        const QString mount = s.drives.addPreparedDrive(
            late, {{staging + "/journal",
                    "{\"moves\": [{\"copy\": 0, \"target\": \"System Files/stickauth.zor\", \"replaces\": true}]}"},
                   {staging + "/old/c0", recordBytes(17)},
                   {staging + "/new/0", recordBytes(9)},
                   {"VennoxVeltrane Vault/System Files/" + late + ".zok", "the drive's key"}});
        QVERIFY(!mount.isEmpty());
        QVERIFY(!QFileInfo::exists(mount + "/VennoxVeltrane Vault/System Files/stickauth.zor"));

        MainWindow::isMount = true;
        MainWindowTestAccess::MountUnmountUSB(s.w.get());
        QVERIFY(ZORStickManager::getInstance()->hasStick(late));
        QVERIFY(!QFileInfo::exists(mount + "/" + staging));
        QVERIFY(store->getStickAuth(late));
        QCOMPARE(store->getStickAuth(late)->timeoutMinutes, 17);
        store->loadFromFile(mount + "/VennoxVeltrane Vault/System Files/stickauth.zor");
        QVERIFY(store->getStickAuth(late));
        QCOMPARE(store->getStickAuth(late)->timeoutMinutes, 17);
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
