#include "FatImage.h"
#include "FileDialogChoice.h"
#include "FileFixtures.h"
#include "LoginSession.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "ZORFile.h"
#include "ZORFileDialog.h"
#include "ZORFileSystemModel.h"
#include "ZORStickManager.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

// File > Add File(s) as a user works its dialog: a folder's name typed and
// Enter open the folder; the "Encrypt" button adds the selected rows, folders
// too; after a folder as after a file the removal of the originals is
// offered. One process per test function and row, on the real window after a
// login on a prepared simulated drive.
namespace
{
const QString RemoveFirst =
    QStringLiteral("Would you like to completely remove the original file(s) from your computer?");

ZORItem *at(const QString &path)
{
    return ZORFileSystem::getInstance()->findItemByPath(path);
}

// Every file below the folder with its bytes, hidden ones too, links not followed.
QMap<QString, QByteArray> filesOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readAll(path));
    }
    return files;
}

struct AddSession : LoginSession {
    QTemporaryDir disk;

    bool ready()
    {
        options.vaults = {{"Work", {}, 2}};
        if (!shownLoggedIn())
            return false;
        w->updateView(dynamic_cast<ZORItemContainer *>(at("Work")));
        return true;
    }
    bool addFromMenu() const { return MenuChoice::fromMenuBar(w.get(), ui()->menuFile, ui()->actionAdd_Files); }
    // File > Add File(s) of the rows `picks` of `folder`, both removal
    // questions answered " Yes " (`atQuestion` run at the first) and the end
    // box closed: the texts of the boxes in order, the end box's fourth;
    // none when a box was missing or another one came.
    QStringList addRemovingOriginals(const QString &folder, const QStringList &picks,
                                     const std::function<void()> &atQuestion = {}) const
    {
        ModalDriver driver;
        driver.expectClass("ZORFileDialog").run([&](QWidget *window) {
            auto *dialog = qobject_cast<QFileDialog *>(window);
            dialog->setDirectory(folder);
            encryptRows(dialog, picks);
        });
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("QMessageBox")
            .run([&](QWidget *) {
                if (atQuestion)
                    atQuestion();
            })
            .click(" Yes ");
        driver.expectClass("QMessageBox").click(" Yes ");
        driver.expectClass("QMessageBox").click("OK");
        if (!addFromMenu() || driver.pending() != 0 || driver.unexpectedCount() != 0)
            return {};
        return driver.texts();
    }
};
} // namespace

class TstAddDialog : public QObject
{
    Q_OBJECT

private slots:
    // A folder's name typed into the name field and Enter open the folder, as
    // in every file dialog; nothing is added until "Encrypt".
    void typedFolderOpens()
    {
        AddSession s;
        QVERIFY(s.ready());
        const QString folder = s.disk.filePath("src");
        QDir().mkpath(folder + "/Pics");
        writeFixture(folder + "/Pics/p1.txt", "p1");
        writeFixture(folder + "/Pics/p2.txt", "p2");
        QString shownAfterEnter;
        bool openAfterEnter = false;
        ModalDriver driver;
        driver.expectClass("ZORFileDialog").run([&](QWidget *window) {
            auto *dialog = qobject_cast<QFileDialog *>(window);
            dialog->setDirectory(folder);
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->setFocus();
            QTest::keyClicks(name, "Pics");
            QTest::keyClick(name, Qt::Key_Return);
            QTRY_COMPARE(dialog->directory().absolutePath(), folder + "/Pics");
            shownAfterEnter = dialog->directory().absolutePath();
            openAfterEnter = dialog->isVisible();
            encryptRows(dialog, {"p1.txt"});
        });
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("QMessageBox").click(" No ");
        QVERIFY(s.addFromMenu());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QVERIFY(openAfterEnter);
        QCOMPARE(shownAfterEnter, folder + "/Pics");
        QVERIFY(at("Work/p1.txt"));
        QVERIFY(!at("Work/Pics"));
        QVERIFY(!at("Work/p2.txt"));
    }

    // A folder selected and "Encrypt": the folder goes in, and the removal of
    // the originals is offered as after a file. Only what went in is wiped;
    // a folder goes only when everything in it went in.
    void folderRemoval_data()
    {
        QTest::addColumn<bool>("hidden");    // a hidden file stays out of the add
        QTest::addColumn<QString>("answer"); // to the first removal question
        QTest::newRow("wholeRemoved") << false << " Yes ";
        QTest::newRow("wholeKept") << false << " No ";
        QTest::newRow("partRemoved") << true << " Yes ";
    }
    void folderRemoval()
    {
        QFETCH(bool, hidden);
        QFETCH(QString, answer);
        AddSession s;
        QVERIFY(s.ready());
        const QString folder = s.disk.filePath("src");
        QDir().mkpath(folder + "/Pics/deep");
        writeFixture(folder + "/Pics/p1.txt", "p1");
        writeFixture(folder + "/Pics/deep/p2.txt", "p2");
        if (hidden)
            writeFixture(folder + "/Pics/.hidden", "h");
        ModalDriver driver;
        driver.expectClass("ZORFileDialog").run([&](QWidget *window) {
            auto *dialog = qobject_cast<QFileDialog *>(window);
            dialog->setDirectory(folder);
            encryptRows(dialog, {"Pics"});
        });
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("QMessageBox").click(answer);
        if (answer == " Yes ")
            driver.expectClass("QMessageBox").click(" Yes ");
        QVERIFY(s.addFromMenu());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.texts().value(1), RemoveFirst);
        QVERIFY(at("Work/Pics/p1.txt"));
        QVERIFY(at("Work/Pics/deep/p2.txt"));
        QVERIFY(!at("Work/Pics/.hidden"));
        const bool removed = answer == " Yes ";
        QCOMPARE(QFileInfo::exists(folder + "/Pics/p1.txt"), !removed);
        QCOMPARE(QFileInfo::exists(folder + "/Pics/deep/p2.txt"), !removed);
        // A folder with something left in it stays, with what is left.
        QCOMPARE(QFileInfo::exists(folder + "/Pics"), !removed || hidden);
        QCOMPARE(QFileInfo::exists(folder + "/Pics/.hidden"), hidden);
    }

    // Add File(s) of the drive's own files, of a folder holding them and of
    // a listed vault's folder, with both removal questions answered " Yes ":
    // everything picked goes into the vault, the user's own files picked go
    // as asked, and the drive's key, list and records, the vault's files and
    // the program's icons stay byte for byte; one box at the end names what
    // stayed and why.
    void guardedOriginals_data()
    {
        QTest::addColumn<QString>("place"); // the folder listed, as the test names it
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("named"); // the end of the path the box names, and its word
        QTest::addColumn<bool>("unload");   // the listed vault "Home" not loaded
        QTest::addColumn<int>("disk");      // the drive's file system (FatImage::Kind), -1: a plain folder
        const QString part = "] is part of the drive's own folder, which holds the drive's key";
        const QString holds = "] holds the drive's key, its vault list, its login records and its password store.";
        const struct {
            const char *row, *place, *pick;
            QString named;
            bool unload;
            int disk;
        } rows[] = {
            {"keyFile", "system", "%serial.zok", "System Files/%serial.zok" + part, false, -1},
            {"systemFiles", "area", "System Files", "VennoxVeltrane Vault/System Files" + holds, false, -1},
            {"area", "drive", "VennoxVeltrane Vault", "VennoxVeltrane Vault/System Files" + holds, false, -1},
            {"driveRoot", "drives", "%serial", "%serial/VennoxVeltrane Vault" + holds, false, -1},
            {"linked", "link", "VennoxVeltrane Vault", "Stick/VennoxVeltrane Vault/System Files" + holds, false, -1},
            // Through a link that spells the drive's folder in another case.
            {"otherCaseFat", "lower", "System Files", "lower/System Files" + holds, false, FatImage::Fat},
            {"otherCaseExfat", "lower", "System Files", "lower/System Files" + holds, false, FatImage::ExFat},
            // Another drive's folder is named as that drive's.
            {"secondDrive", "second", "VennoxVeltrane Vault",
             "SECOND02/VennoxVeltrane Vault/System Files] holds the key, the vault list, the login records and the "
             "password store of the USB flash drive %second.",
             false, -1},
            // Its "System Files" and the program's icon stay in it, for one reason: the folder is named.
            {"vaultFolder", "projects", "Home", "Home] holds the open vault \"Home\".", false, -1},
            {"vaultFolderNotLoaded", "projects", "Home", "Home] holds the vault \"Home\" of your list.", true, -1}};
        for (const auto &row : rows)
            QTest::newRow(row.row) << row.place << row.pick << row.named << row.unload << row.disk;
    }
    void guardedOriginals()
    {
        QFETCH(QString, place);
        QFETCH(QString, pick);
        QFETCH(QString, named);
        QFETCH(bool, unload);
        QFETCH(int, disk);
        AddSession s;
        std::unique_ptr<FatImage> image;
        if (disk >= 0) {
            image = std::make_unique<FatImage>(FatImage::Kind(disk), s.drives.mountPath(QStringLiteral("LOGIN0001")));
            if (!image->isMounted())
                QSKIP(qPrintable(image->why()));
        }
        // The window goes before the disk under the drive.
        const auto closeFirst = qScopeGuard([&s] { s.w.reset(); });
        const QString projects = QFileInfo(s.disk.path()).canonicalFilePath() + "/Projects";
        s.options.vaults = {{"Work", {}, 2}, {"Home", {"Letters"}, 2}};
        s.options.vaultFolders = {{"Home", projects + "/Home"}};
        QVERIFY(s.startLoggedIn());
        s.w->show();
        QVERIFY(s.activate());
        s.w->updateView(dynamic_cast<ZORItemContainer *>(at("Work")));
        ZORVault *home = LoginSession::vault("Home");
        QVERIFY(home);
        if (unload)
            home->unload();
        QVERIFY(PreparedDrive::prepare(s.drives, "SECOND02"));
        QVERIFY(ZORStickManager::getInstance()->updateSticks(true));
        QVERIFY(ZORStickManager::getInstance()->hasStick("SECOND02"));
        const QString second = s.drives.mountPath("SECOND02");
        const QString area = s.mount + "/VennoxVeltrane Vault";
        const QString system = area + "/System Files";
        QVERIFY(QFile::link(s.mount, s.disk.filePath("Stick")));
        QVERIFY(QFile::link(s.mount + "/vennoxveltrane vault", s.disk.filePath("lower")));
        // The user's own files beside the drive's and the vault's.
        const QStringList mine{s.mount + "/Mine/mine.txt", area + "/mine.txt",
                               second + "/VennoxVeltrane Vault/mine.txt", projects + "/Home/mine.txt"};
        for (const QString &file : mine) {
            QVERIFY(QDir().mkpath(QFileInfo(file).path()));
            writeFixture(file, "the user's");
        }
        // The program's icon, which the login put in the drive's own folder,
        // as it puts it in every vault's folder it makes.
        const QStringList icons{area + "/vnox_vault.icns", second + "/VennoxVeltrane Vault/vnox_vault.icns",
                                projects + "/Home/vnox_vault.icns"};
        const QByteArray icon = readAll(icons.first());
        QVERIFY(!icon.isEmpty());
        for (const QString &file : icons.mid(1))
            QVERIFY(QFile::copy(icons.first(), file));
        const QMap<QString, QString> places{{"system", system},
                                            {"area", area},
                                            {"drive", s.mount},
                                            {"drives", QFileInfo(s.mount).path()},
                                            {"link", s.disk.filePath("Stick")},
                                            {"lower", s.disk.filePath("lower")},
                                            {"second", second},
                                            {"projects", projects}};
        const QString listed = places.value(place);
        pick.replace("%serial", s.serial);
        named.replace("%serial", s.serial).replace("%second", second);
        const QString picked = listed + "/" + pick;
        QVERIFY2(QFileInfo::exists(picked), qPrintable(picked));
        QMap<QString, QByteArray> driveFiles = filesOf(system);
        const QMap<QString, QByteArray> secondFiles = filesOf(second + "/VennoxVeltrane Vault/System Files");
        const QMap<QString, QByteArray> homeFiles = filesOf(projects + "/Home/System Files");
        QVERIFY(driveFiles.contains(s.serial + ".zok"));
        QVERIFY(homeFiles.size() >= 1);

        const QStringList texts = s.addRemovingOriginals(listed, {pick});
        QCOMPARE(texts.value(1), RemoveFirst);
        const QString box = texts.value(3);
        QVERIFY2(box.startsWith("These were left as they are:\n\n["), qPrintable(box));
        QVERIFY2(box.contains(named), qPrintable(box));
        QVERIFY2(!box.contains("mine.txt"), qPrintable(box));
        QVERIFY2(box.endsWith("Its copy is in the vault; the original stays here."), qPrintable(box));

        // What was picked went in.
        QVERIFY(at("Work/" + pick));
        // The drive's, the second drive's and the vault's files, byte for byte.
        // The add rewrites the index of the vault it added to, which lies there too.
        const QString workIndex = QFileInfo(LoginSession::vault("Work")->getVaultIdxFileName()).fileName();
        QMap<QString, QByteArray> driveNow = filesOf(system);
        QVERIFY(driveNow.contains(workIndex));
        for (const QString &name : {workIndex, workIndex + ".bak"}) {
            driveNow.remove(name);
            driveFiles.remove(name);
        }
        for (auto it = driveFiles.cbegin(); it != driveFiles.cend(); ++it)
            QVERIFY2(driveNow.value(it.key()) == it.value(), qPrintable(it.key()));
        QCOMPARE(filesOf(second + "/VennoxVeltrane Vault/System Files"), secondFiles);
        QCOMPARE(filesOf(projects + "/Home/System Files"), homeFiles);
        for (const QString &file : icons)
            QVERIFY2(readAll(file) == icon, qPrintable(file));
        // The user's own files picked are gone, the others stay.
        for (const QString &file : mine) {
            const QString shown = QString(file).replace(s.disk.filePath("Stick"), s.mount);
            const bool inPick = (file + "/").startsWith(QFileInfo(picked).canonicalFilePath() + "/") ||
                                (file + "/").startsWith(picked + "/");
            QVERIFY2(QFileInfo::exists(file) != inPick, qPrintable(shown));
        }
    }

    // Add File(s) into the vault "Home" of its own folder, both removal
    // questions answered " Yes ": the record the add keeps in Home's
    // "System Files" meanwhile, gone by its end, is neither removed nor told
    // of as a file that could not be removed; the user's file there goes,
    // the vault's index and icon stay.
    void ownRecordsKept()
    {
        AddSession s;
        const QString projects = QFileInfo(s.disk.path()).canonicalFilePath() + "/Projects";
        s.options.vaults = {{"Work", {}, 2}, {"Home", {"Letters"}, 2}};
        s.options.vaultFolders = {{"Home", projects + "/Home"}};
        QVERIFY(s.shownLoggedIn());
        ZORVault *home = LoginSession::vault("Home");
        QVERIFY(home && home->isLoaded());
        s.w->updateView(home);
        const QString folder = projects + "/Home";
        QVERIFY(QFile::copy(s.mount + "/VennoxVeltrane Vault/vnox_vault.icns", folder + "/vnox_vault.icns"));
        const QByteArray icon = readAll(folder + "/vnox_vault.icns");
        writeFixture(folder + "/mine.txt", "the user's");
        // The add's own record of the payloads it writes, there while it runs.
        const QString record = folder + "/System Files/payloads.pending";
        bool recordPicked = false;

        const QStringList texts = s.addRemovingOriginals(
            projects, {"Home"}, [&] { recordPicked = at("Home/Home/System Files/payloads.pending"); });
        QCOMPARE(texts.size(), 4);
        QVERIFY2(recordPicked, "the add's record was not there when the folder was walked");
        const QString box = texts.value(3);
        QVERIFY2(box.startsWith("These were left as they are:\n\n[" + folder + "] holds the open vault \"Home\"."),
                 qPrintable(box));
        QVERIFY2(!box.contains("payloads.pending") && !box.contains("can not remove"), qPrintable(box));
        QVERIFY(!QFileInfo::exists(folder + "/mine.txt"));
        QVERIFY(!QFileInfo::exists(record));
        QCOMPARE(readAll(folder + "/vnox_vault.icns"), icon);
        QVERIFY(QFileInfo::exists(home->getVaultIdxFileName()));
    }

    // A second drive of the program attached while the session runs: its
    // vault "Old" in its own folder and its vault "Far" in "Projects", each
    // with encrypted files and the program's icon, the user's files beside
    // them. File > Add File(s) of its own folder, of its root or of Old's
    // encrypted files, both removal questions answered " Yes ": every file of
    // both vaults stays byte for byte, also when the drive's list does not
    // read (its vaults then found by their index files); the user's files
    // picked go; the end box says what stayed, with the drive. The next login
    // into that drive opens both vaults with every file.
    void secondDriveVaults_data()
    {
        QTest::addColumn<QString>("pick"); // "area", "root", "payloads"
        QTest::addColumn<bool>("listDamaged");
        QTest::addColumn<QStringList>("named"); // in the end box, "%2" the drive's mount path
        const QString holds = " holds the key, the vault list, the login records and the password store of the USB "
                              "flash drive %2.";
        const QString oldPart = " is part of the vault \"Old\" of the USB flash drive %2. Removing it would cut the "
                                "vault off from its files. Its copy is in the vault; the original stays here.";
        const QString farHolds = "[%2/Projects] holds the vault \"Far\" of the USB flash drive %2.";
        QTest::newRow("area") << "area" << false
                              << QStringList{"[%2/VennoxVeltrane Vault/System Files]" + holds, ".dat]" + oldPart,
                                             "[%2/VennoxVeltrane Vault/vnox_vault.icns] is part of the own folder of "
                                             "the USB flash drive %2, which holds its key"};
        QTest::newRow("root") << "root" << false << QStringList{"[%2/VennoxVeltrane Vault]" + holds, farHolds};
        QTest::newRow("payloads") << "payloads" << false << QStringList{".dat]" + oldPart};
        QTest::newRow("rootListDamaged") << "root" << true
                                         << QStringList{"[%2/VennoxVeltrane Vault]" + holds, farHolds};
        QTest::newRow("payloadsListDamaged") << "payloads" << true << QStringList{".dat]" + oldPart};
    }
    void secondDriveVaults()
    {
        QFETCH(QString, pick);
        QFETCH(bool, listDamaged);
        QFETCH(QStringList, named);
        AddSession s;
        QVERIFY(s.ready());
        PreparedDrive::Options options;
        options.vaults = {{"Old", {}, 2}, {"Far", {}, 2}};
        options.vaultFolders = {{"Far", "Projects/VennoxVeltrane Vault"}};
        QVERIFY(PreparedDrive::prepare(s.drives, "SECOND02", options));
        QVERIFY(ZORStickManager::getInstance()->updateSticks(true));
        QVERIFY(ZORStickManager::getInstance()->hasStick("SECOND02"));
        const QString second = s.drives.mountPath("SECOND02");
        const QString area = second + "/VennoxVeltrane Vault";
        const QString far = second + "/Projects/VennoxVeltrane Vault";
        const QMap<QString, QByteArray> oldFiles{{"a.txt", "old a"}, {"b.txt", "old b"}};
        const QMap<QString, QByteArray> farFiles{{"c.txt", "far c"}};
        const QMap<QString, QString> oldPayloads =
            PreparedDrive::fillVault("SECOND02", options.password, "Old", area, 2, oldFiles);
        QCOMPARE(oldPayloads.size(), 2);
        QCOMPARE(PreparedDrive::fillVault("SECOND02", options.password, "Far", far, 2, farFiles).size(), 1);
        for (const QString &folder : {area, far})
            QVERIFY(QFile::copy(s.mount + "/VennoxVeltrane Vault/vnox_vault.icns", folder + "/vnox_vault.icns"));
        if (listDamaged)
            writeFixture(area + "/System Files/filesys.zor", "no list");
        const QMap<QString, QByteArray> drive = filesOf(second);
        const QStringList mine{second + "/mine.txt", area + "/mine.txt", far + "/mine.txt"};
        for (const QString &file : mine)
            writeFixture(file, "the user's");

        QString listed = area;
        QStringList rows;
        for (const QString &payload : oldPayloads)
            rows << QFileInfo(payload).fileName();
        rows << "mine.txt";
        if (pick == "area") {
            listed = second;
            rows = QStringList{"VennoxVeltrane Vault"};
        } else if (pick == "root") {
            listed = QFileInfo(second).path();
            rows = QStringList{"SECOND02"};
        }
        const QString box = s.addRemovingOriginals(listed, rows).value(3);
        QVERIFY2(box.startsWith("These were left as they are:\n\n["), qPrintable(box));
        for (const QString &word : qAsConst(named))
            QVERIFY2(box.contains(QString(word).replace("%2", second)), qPrintable(word + "\n\n" + box));
        QVERIFY2(!box.contains("mine.txt"), qPrintable(box));
        // Every file of the drive's folder and of its vaults, byte for byte;
        // the user's files picked are gone.
        QMap<QString, QByteArray> now = filesOf(second);
        QVERIFY(!now.contains("VennoxVeltrane Vault/mine.txt"));
        QCOMPARE(now.remove("mine.txt") + now.remove("Projects/VennoxVeltrane Vault/mine.txt"), pick == "root" ? 0 : 2);
        QCOMPARE(now, drive);
        if (listDamaged)
            return;

        // The next login into that drive, the session's drive gone.
        s.w.reset();
        QVERIFY(s.drives.removeDrive(s.serial));
        s.w = std::make_unique<MainWindow>();
        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
        s.login(options.password);
        QVERIFY(!s.w->isScreenLocked());
        QTemporaryDir out;
        for (const auto &[name, files] : {qMakePair(QString("Old"), oldFiles), qMakePair(QString("Far"), farFiles)}) {
            ZORVault *vault = LoginSession::vault(name);
            QVERIFY2(vault && vault->isLoaded(), qPrintable(name));
            QCOMPARE(vault->getItemCount(), files.size());
            for (int i = 0; i < vault->getItemCount(); ++i) {
                const auto *file = dynamic_cast<const ZORFile *>(vault->getItemAt(i));
                QVERIFY(file && files.contains(file->GetName()));
                const QString plain = out.filePath(file->GetName());
                file->decrypt(plain, ZOREncryptionTypes(vault->GetVaultType()));
                QCOMPARE(readAll(plain), files.value(file->GetName()));
            }
        }
    }

    // The drive's own files picked one by one, with both removal questions
    // answered " Yes ": every one stays byte for byte, and the end box gives
    // their shared reason once, after their paths, so that it stays short.
    void keptFilesShareOneWord()
    {
        AddSession s;
        s.options.vaults = {{"Work", {}, 2}};
        QVERIFY(s.startLoggedIn());
        s.w->show();
        QVERIFY(s.activate());
        s.w->updateView(dynamic_cast<ZORItemContainer *>(at("Work")));
        const QString system = s.mount + "/VennoxVeltrane Vault/System Files";
        // The vault added to writes its own index there: not picked.
        const ZORVault *work = LoginSession::vault("Work");
        QVERIFY(work);
        const QString workIndex = QFileInfo(work->getVaultIdxFileName()).fileName();
        QStringList picks;
        for (const QString &name : QDir(system).entryList(QDir::Files))
            if (!name.startsWith(workIndex))
                picks << name;
        QVERIFY2(picks.size() >= 3, qPrintable(picks.join(',')));
        QMap<QString, QByteArray> before = filesOf(system);

        const QString box = s.addRemovingOriginals(system, picks).value(3);
        QCOMPARE(box.count("They stay where they are while the program runs"), 1);
        for (const QString &name : qAsConst(picks)) {
            QVERIFY2(box.contains(name + "]"), qPrintable(name));
            QVERIFY(at("Work/" + name));
        }
        QMap<QString, QByteArray> now = filesOf(system);
        for (const QString &name : {workIndex, workIndex + ".bak"}) {
            now.remove(name);
            before.remove(name);
        }
        QCOMPARE(now, before);
    }
};

QTEST_MAIN(TstAddDialog)
#include "tst_adddialog.moc"
