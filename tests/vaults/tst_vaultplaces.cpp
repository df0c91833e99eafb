#include "AppExit.h"
#include "ArchiveCipher.h"
#include "CipherKeys.h"
#include "DriveBackup.h"
#include "DriveFile.h"
#include "ExitTrap.h"
#include "FatImage.h"
#include "FileDialogChoice.h"
#include "FileUtils.h"
#include "MenuChoice.h"
#include "VaultTestSession.h"
#include "ZORFileDialog.h"
#include "ZORStickManager.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cerrno>

using namespace VaultTests;

// A drive's vault is found where it lies, in any folder of the drive and at
// any mount path, and so is every word about it: New Vault, Add File(s),
// File > Exit and the next start, with the drive's folder reached through
// another folder as a desktop mounts a drive at "<label>1" when something is
// at "<label>". One process per test function and row, on the real window.
namespace
{

// The folder paths the drive's list of vaults holds, in its order.
QStringList listedFolders(const QString &list)
{
    QByteArray plain;
    if (ArchiveCipher::readFile(list, plain, CipherKeys::archiveKey().constData()) != ArchiveCipher::Deciphered)
        return {"<unreadable>"};
    QDataStream in(plain);
    in.setVersion(QDataStream::Qt_4_5);
    QString tag;
    in >> tag;
    QStringList folders;
    while (!in.atEnd()) {
        QString className, parent, name, physical, reserved, serial;
        qint64 original = 0, current = 0;
        QDateTime created, modified;
        bool sameVolume = false;
        in >> className >> parent >> name >> physical >> reserved >> serial >> original >> current >> created >>
            modified >> sameVolume;
        if (in.status() != QDataStream::Ok || className != "ZORVault")
            return {"<cut>"};
        folders << physical;
    }
    return folders;
}

// File > New Vault: `name` at `location`.
void newVaultFromMenu(const VaultSession &s, const QString &name, const QString &location)
{
    s.showRoot();
    ModalDriver driver;
    driver.expectClass("QInputDialog").run(typeName(name));
    driver.expectClass("QFileDialog").run(chooseFolder(location));
    QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionNew_Vault));
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(driver.unexpectedCount(), 0);
}

// File > Add File(s) into `vault`: the files `names` of `folder`, the
// originals kept.
void addFromMenu(const VaultSession &s, ZORVault *vault, const QString &folder, const QStringList &names)
{
    s.w->updateView(vault);
    ModalDriver driver;
    driver.expectClass("ZORFileDialog").run([&](QWidget *window) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        QVERIFY(dialog);
        dialog->setDirectory(folder);
        encryptRows(dialog, names);
    });
    driver.ignoreClass("ZORProgressDialog");
    driver.expectClass("QMessageBox").click(" No ");
    QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionAdd_Files));
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(driver.unexpectedCount(), 0);
}

// The next start, as a new process finds the drive; with `base`, the drive's
// folder (the same serial, key and files) is reached below `base` instead: at
// another mount path. `meanwhile` runs once the window is gone.
void startAgain(VaultSession &s, const QString &base = QString(), const std::function<void()> &meanwhile = {})
{
    s.w.reset();
    if (meanwhile)
        meanwhile();
    s.stick()->setKey(nullptr);
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    AppExit::clearQuitRequest();
    if (!base.isEmpty()) {
        const QString to = base + "/" + s.serial;
        QVERIFY(QDir().mkpath(base));
        QVERIFY(QDir().rename(s.mount, to));
        // Gone from its old mount path, then found at the new one.
        QVERIFY(ZORStickManager::getInstance()->updateSticks(false));
        QVERIFY(!s.stick());
        qputenv("TARNWELL_SIMULATED_DRIVES", QFile::encodeName(base));
        s.mount = to;
    }
    s.w = std::make_unique<MainWindow>();
    QVERIFY(PreparedDrive::appendVaultList(s.mount, s.serial));
    QCOMPARE(s.stick()->getVolumeName(), s.mount);
    MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
    s.w->show();
}

// Logs in; the texts of the boxes the login showed (each answered "OK"), and
// the vaults the login's report names in its list `section`: those whose
// folder was not found, or those whose index is missing or unreadable.
// With `headings`, the words above the report's lists.
QStringList loginTold(VaultSession &s, int boxes = 0, QStringList *listed = nullptr,
                      const QString &section = "notFoundVaults", QStringList *headings = nullptr)
{
    ModalDriver driver;
    for (int n = 0; n < boxes; ++n)
        driver.expectClass("QMessageBox").click("OK");
    if (listed)
        driver.expectClass("QDialog").run([listed, section, headings](QWidget *window) {
            auto *list = window->findChild<QPlainTextEdit *>(section);
            if (list)
                *listed = list->toPlainText().split('\n');
            if (headings)
                for (const QLabel *label : window->findChildren<QLabel *>())
                    *headings << label->text();
            qobject_cast<QDialog *>(window)->accept();
        });
    s.login(s.options.password);
    [&] {
        QVERIFY(!s.w->isScreenLocked());
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
    }();
    return driver.texts();
}

// Whether `vault` is loaded and holds each of `files` (names in `source`)
// with its content whole.
bool holdsWhole(const VaultSession &s, ZORVault *vault, const QString &source, const QStringList &files)
{
    if (!vault || !vault->isLoaded())
        return false;
    for (const QString &name : files)
        if (plainOf(s, vault->ZORItemContainer::getItem(name)) != bytes(source + "/" + name))
            return false;
    return true;
}

// Makes the folder `name` in `vault` and saves it by the one save road,
// whatever the disk says; the boxes that tell of a refusal are answered.
void addFolderSaved(const VaultSession &s, ZORVault *vault, const QString &name)
{
    ModalDriver driver;
    driver.ignoreClass("QMessageBox");
    vault->addFolder(name);
    try {
        s.w->onFileSystemChanged(vault);
    } catch (const ZORException &) {
    }
    QCoreApplication::processEvents();
}

// Copies every file below `from` to the same place below `to`.
bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + "/" + QDir(from).relativeFilePath(path);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(path, target))
            return false;
    }
    return true;
}

} // namespace

class TstVaultPlaces : public QObject
{
    Q_OBJECT

private slots:
    // New Vault in a folder of the drive, files added, File > Exit; each
    // next start, at the same or another mount path, finds the vault there
    // whole, and the list names its folder at that mount path.
    void newVaultInFolder_data()
    {
        QTest::addColumn<QString>("place");      // the folder chosen, below the drive's root
        QTest::addColumn<QStringList>("mounts"); // the next starts' mount paths: "first" is the drive's own
        const QStringList same{"first"};
        const QStringList another{"second"};
        QTest::newRow("projects:sameMount") << "Projects" << same;
        QTest::newRow("projects:anotherMount") << "Projects" << another;
        QTest::newRow("projects:thirdMount") << "Projects" << QStringList{"second", "third"};
        QTest::newRow("projects:andBack") << "Projects" << QStringList{"second", "first"};
        QTest::newRow("longerName:anotherMount") << "My VennoxVeltrane Vault files" << another;
        QTest::newRow("deeper:anotherMount") << "Work/2026" << another;
        QTest::newRow("driveRoot:anotherMount") << "" << another;
    }
    void newVaultInFolder()
    {
        QFETCH(QString, place);
        QFETCH(QStringList, mounts);
        VaultSession s;
        QVERIFY(s.shownLoggedIn());
        const QString firstBase = qEnvironmentVariable("TARNWELL_SIMULATED_DRIVES");
        QTemporaryDir elsewhere;
        QTemporaryDir source;
        QVERIFY(put(source.filePath("a.txt"), "first file"));
        QVERIFY(put(source.filePath("b.txt"), QByteArray(100000, 'b')));
        const QString location = place.isEmpty() ? s.mount : s.mount + "/" + place;
        QVERIFY(QDir().mkpath(location));
        newVaultFromMenu(s, "Work", location);
        ZORVault *work = LoginSession::vault("Work");
        QVERIFY(work);
        addFromMenu(s, work, source.path(), {"a.txt", "b.txt"});
        QVERIFY(holdsWhole(s, work, source.path(), {"a.txt", "b.txt"}));
        const QString below = (place.isEmpty() ? QString() : "/" + place) + "/VennoxVeltrane Vault";

        for (const QString &mount : qAsConst(mounts)) {
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionExit));
            const QString base = mount == "first" ? firstBase : elsewhere.filePath(mount);
            startAgain(s, base == qEnvironmentVariable("TARNWELL_SIMULATED_DRIVES") ? QString() : base);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(loginTold(s), QStringList());
            work = LoginSession::vault("Work");
            QVERIFY(work);
            QCOMPARE(work->GetFullPhysicalPath(), s.mount + below);
            QVERIFY2(holdsWhole(s, work, source.path(), {"a.txt", "b.txt"}), qPrintable(mount));
            QVERIFY(holdsWhole(s, LoginSession::vault("USB Flash Drive"), source.path(), {}));
            QCOMPARE(listedFolders(s.fileSystemIndex()),
                     (QStringList{s.mount + "/VennoxVeltrane Vault", s.mount + below}));
        }
    }

    // The list names a folder of the drive that is gone: the login names the
    // vault, and the list keeps its place as listed (never a folder where its
    // index is not), so the vault is found again once its folder is back,
    // even at a third mount path.
    void folderGone()
    {
        VaultSession s;
        QVERIFY(s.shownLoggedIn());
        QTemporaryDir elsewhere;
        QTemporaryDir source;
        QVERIFY(put(source.filePath("a.txt"), "first file"));
        QVERIFY(QDir().mkpath(s.mount + "/Projects"));
        newVaultFromMenu(s, "Work", s.mount + "/Projects");
        addFromMenu(s, LoginSession::vault("Work"), source.path(), {"a.txt"});
        const QString listed = s.mount + "/Projects/VennoxVeltrane Vault";
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionExit));

        startAgain(s, elsewhere.filePath("second"),
                   [&] { QVERIFY(QDir().rename(s.mount + "/Projects", s.mount + "/.away")); });
        QStringList notFound;
        loginTold(s, 0, &notFound);
        QCOMPARE(notFound.size(), 1);
        QVERIFY2(notFound.first().startsWith("Work: "), qPrintable(notFound.first()));
        QCOMPARE(listedFolders(s.fileSystemIndex()), (QStringList{s.mount + "/VennoxVeltrane Vault", listed}));
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionExit));

        startAgain(s, elsewhere.filePath("third"),
                   [&] { QVERIFY(QDir().rename(s.mount + "/.away", s.mount + "/Projects")); });
        QCOMPARE(loginTold(s), QStringList());
        ZORVault *work = LoginSession::vault("Work");
        QVERIFY(holdsWhole(s, work, source.path(), {"a.txt"}));
        QCOMPARE(work->GetFullPhysicalPath(), s.mount + "/Projects/VennoxVeltrane Vault");
        QCOMPARE(listedFolders(s.fileSystemIndex()),
                 (QStringList{s.mount + "/VennoxVeltrane Vault", s.mount + "/Projects/VennoxVeltrane Vault"}));
    }

    // A vault in "<drive>/Projects", the folder renamed on the drive, and the
    // next start at another mount path while the first one is empty, holds a
    // folder that is no drive, or another disk, with or without a copy of the
    // drive: the login names the vault as not found on the drive, a click on
    // it reads and writes nothing at the first path, and the list keeps its
    // place, where a later start finds it once its folder is back.
    void notFoundStaysClosed_data()
    {
        QTest::addColumn<QString>("firstPath"); // what is at the drive's first mount path at the next start
        QTest::newRow("nothing") << "nothing";
        QTest::newRow("emptyFolder") << "emptyFolder";
        QTest::newRow("copyInFolder") << "copyInFolder";
        QTest::newRow("otherDiskWithCopy") << "otherDiskWithCopy";
        QTest::newRow("otherDiskWithoutVault") << "otherDiskWithoutVault";
    }
    void notFoundStaysClosed()
    {
        QFETCH(QString, firstPath);
        VaultSession s;
        QVERIFY(s.shownLoggedIn());
        QTemporaryDir elsewhere;
        QTemporaryDir source;
        QVERIFY(put(source.filePath("a.txt"), "first file"));
        QVERIFY(QDir().mkpath(s.mount + "/Projects"));
        newVaultFromMenu(s, "Work", s.mount + "/Projects");
        addFromMenu(s, LoginSession::vault("Work"), source.path(), {"a.txt"});
        const QString first = s.mount;
        const QString listed = first + "/Projects/VennoxVeltrane Vault";
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionExit));

        startAgain(s, elsewhere.filePath("second"),
                   [&] { QVERIFY(QDir().rename(s.mount + "/Projects", s.mount + "/Renamed")); });
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<FatImage> disk;
        if (firstPath.startsWith("otherDisk")) {
            disk = std::make_unique<FatImage>(FatImage::Ext4, first);
            if (!disk->isMounted())
                QSKIP(qPrintable(disk->why()));
        } else if (firstPath != "nothing") {
            QVERIFY(QDir().mkpath(first));
        }
        const auto closeFirst = qScopeGuard([&s] { s.w.reset(); });
        if (firstPath.endsWith("Copy")) {
            // A copy of the drive made before the rename: "Projects" and all.
            QVERIFY(copyTree(s.mount, first));
            QVERIFY(QDir().rename(first + "/Renamed", first + "/Projects"));
            QVERIFY(QFileInfo::exists(listed + "/System Files/Work-" + s.serial + ".idx"));
        } else if (firstPath == "otherDiskWithoutVault") {
            QVERIFY(put(first + "/Projects/notes.txt", "another disk's own file"));
        }
        const auto atFirst = snapshot(first);

        QStringList notFound;
        loginTold(s, 0, &notFound);
        QCOMPARE(notFound, QStringList{"Work: Its folder was not found on this drive. If it was moved or renamed, "
                                       "add it again with File > Locate Existing Vault(s)."});
        ZORVault *work = LoginSession::vault("Work");
        QVERIFY(work && !work->isLoaded());
        QVERIFY(FileUtils::liesUnder(work->getVaultIdxFileName(), s.mount));
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            clickRow(s, ZORFileSystem::getInstance(), "Work", true);
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
            QVERIFY(!work->isLoaded());
        }
        QCOMPARE(snapshot(first), atFirst);
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionExit));
        QCOMPARE(listedFolders(s.fileSystemIndex()), (QStringList{s.mount + "/VennoxVeltrane Vault", listed}));
        QCOMPARE(snapshot(first), atFirst);
        disk.reset();

        startAgain(s, elsewhere.filePath("third"),
                   [&] { QVERIFY(QDir().rename(s.mount + "/Renamed", s.mount + "/Projects")); });
        QCOMPARE(loginTold(s), QStringList());
        work = LoginSession::vault("Work");
        QVERIFY(holdsWhole(s, work, source.path(), {"a.txt"}));
        QCOMPARE(work->GetFullPhysicalPath(), s.mount + "/Projects/VennoxVeltrane Vault");
    }

    // "Work" in the folder "Projects" (of the drive, or with `computer` of
    // the computer), then "Zoo" after it in the list; "Projects" is renamed
    // between runs, or with `running` in the file manager while the program
    // runs and Work is open. The login names Work as not found, at its first
    // mount path too, and File > Locate Existing Vault(s) on the renamed
    // folder puts Work there in its own entry, in the same session: no
    // refusal, Work opens whole, keeps its place in the list, and the next
    // start opens it there. What is not proven to be Work (another vault of
    // that name, or a copy of Work while Work itself was found) is refused as
    // before and the list stays as it was; Locate then takes the renamed
    // folder. The other vault of the name was written in a folder "Projects"
    // of "Elsewhere", and given the same file: its head records a folder
    // whose path ends as Work's does, and the creation the file gives, which
    // Work's entry holds too unless the file went in after the list was last
    // written and Work is not open. With `addedLast`,
    // the file goes into Work after the list was last written: the file's
    // dates become Work's, in its index and not in the list. With
    // `owesSave`, a folder made in the open Work after the rename could not
    // be saved: Work keeps it, and Locate saves it in the new place; where
    // the index there changed meanwhile (its older state put back from its
    // ".bak"), Locate gives up neither and says so.
    void locateAfterNotFound_data()
    {
        QTest::addColumn<QString>("mount");  // the next start's mount path: "first" is the drive's own
        QTest::addColumn<QString>("chosen"); // what Locate is given
        QTest::addColumn<bool>("addedLast");
        QTest::addColumn<bool>("computer");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("owesSave");
        QTest::newRow("renamed:sameMount") << "first"
                                           << "renamed" << false << false << false << false;
        QTest::newRow("renamed:anotherMount") << "second"
                                              << "renamed" << false << false << false << false;
        QTest::newRow("renamed:addedLast") << "first"
                                           << "renamed" << true << false << false << false;
        QTest::newRow("renamed:addedLast:anotherMount") << "second"
                                                        << "renamed" << true << false << false << false;
        QTest::newRow("renamed:addedLast:running") << "first"
                                                   << "renamed" << true << false << true << false;
        QTest::newRow("renamed:addedLast:running:owesSave") << "first"
                                                            << "renamed" << true << false << true << true;
        QTest::newRow("indexChanged:running:owesSave") << "first"
                                                       << "indexChanged" << true << false << true << true;
        QTest::newRow("renamed:addedLast:computer") << "first"
                                                    << "renamed" << true << true << false << false;
        QTest::newRow("renamed:addedLast:computer:running") << "first"
                                                            << "renamed" << true << true << true << false;
        QTest::newRow("otherVaultOfName") << "first"
                                          << "otherVaultOfName" << false << false << false << false;
        QTest::newRow("otherVaultOfName:addedLast") << "first"
                                                    << "otherVaultOfName" << true << false << false << false;
        QTest::newRow("otherVaultOfName:addedLast:running") << "first"
                                                            << "otherVaultOfName" << true << false << true << false;
        QTest::newRow("otherVaultOfName:addedLast:computer") << "first"
                                                             << "otherVaultOfName" << true << true << false << false;
        QTest::newRow("copyOfFoundVault") << "first"
                                          << "copyOfFoundVault" << false << false << false << false;
    }
    void locateAfterNotFound()
    {
        QFETCH(QString, mount);
        QFETCH(QString, chosen);
        QFETCH(bool, addedLast);
        QFETCH(bool, computer);
        QFETCH(bool, running);
        QFETCH(bool, owesSave);
        VaultSession s;
        QVERIFY(s.shownLoggedIn());
        QTemporaryDir elsewhere;
        QTemporaryDir source;
        QTemporaryDir computerFolder;
        // Where Work's folder lies: the drive's root, or a folder of the
        // computer (which stays where it is when the drive moves).
        const auto base = [&] { return computer ? computerFolder.path() : s.mount; };
        QVERIFY(put(source.filePath("a.txt"), "first file"));
        QVERIFY(QDir().mkpath(base() + "/Projects"));
        QVERIFY(QDir().mkpath(s.mount + "/Later"));
        // Another vault named "Work", made before, into which the same file
        // went last.
        const QString otherPlace = base() + "/Elsewhere/Projects";
        if (chosen == "otherVaultOfName")
            indexFileOf("Work", s.serial, "Other's", {}, FileUtils::created(source.filePath("a.txt")), otherPlace);
        newVaultFromMenu(s, "Work", base() + "/Projects");
        if (!addedLast)
            addFromMenu(s, LoginSession::vault("Work"), source.path(), {"a.txt"});
        newVaultFromMenu(s, "Zoo", s.mount + "/Later");
        if (addedLast)
            addFromMenu(s, LoginSession::vault("Work"), source.path(), {"a.txt"});

        const auto moveFolder = [&] {
            if (chosen == "copyOfFoundVault")
                QVERIFY(copyTree(base() + "/Projects", base() + "/Copy"));
            else
                QVERIFY(QDir().rename(base() + "/Projects", base() + "/Renamed"));
        };
        ZORFileSystem *root = ZORFileSystem::getInstance();
        ZORVault *work = LoginSession::vault("Work");
        if (running) {
            moveFolder();
            QVERIFY(work && work->isLoaded());
            if (owesSave) {
                addFolderSaved(s, work, "Kept");
                QVERIFY(work->owesSave());
            }
            if (chosen == "indexChanged") {
                const QString index = base() + "/Renamed/VennoxVeltrane Vault/System Files/Work-" + s.serial + ".idx";
                QVERIFY(put(index, bytes(index + ".bak")));
            }
        } else {
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionExit));
            startAgain(s, mount == "first" ? QString() : elsewhere.filePath(mount), moveFolder);
            if (QTest::currentTestFailed())
                return;
            QStringList notFound;
            QStringList headings;
            loginTold(s, 0, chosen == "copyOfFoundVault" ? nullptr : &notFound, "notFoundVaults", &headings);
            if (chosen != "copyOfFoundVault")
                QCOMPARE(headings, QStringList{"The folders of these vaults were not found where your list places "
                                               "them, so they are shown without their content:"});
            if (chosen != "copyOfFoundVault")
                QCOMPARE(notFound,
                         QStringList{computer ? "Work: Its folder was not found on this computer. If it was moved or "
                                                "renamed, add it again with File > Locate Existing Vault(s)."
                                              : "Work: Its folder was not found on this drive. If it was moved or "
                                                "renamed, add it again with File > Locate Existing Vault(s)."});
            work = LoginSession::vault("Work");
        }
        QVERIFY(work);
        QCOMPARE(root->getItemCount(), 3);
        const QStringList before = listedFolders(s.fileSystemIndex());
        QCOMPARE(before.size(), 3);
        const int place = before.indexOf(QRegularExpression(".*/Projects/VennoxVeltrane Vault"));
        QVERIFY(place >= 0 && place < 2);
        QCOMPARE(root->getItemAt(place), work);

        // Locate is offered where the vault pane shows the list of vaults.
        const auto locate = [&](const QString &folder, const QString &refusal) {
            s.showRoot();
            QVERIFY(s.activate());
            ModalDriver driver;
            driver.expectClass("QFileDialog").run(chooseFolder(folder));
            if (!refusal.isEmpty())
                driver.expectClass("QMessageBox").click("OK");
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionAdd_Existing_Vault));
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
            if (!refusal.isEmpty())
                QCOMPARE(driver.texts().value(1), refusal);
        };
        if (chosen == "indexChanged") {
            const QString index = base() + "/Renamed/VennoxVeltrane Vault/System Files/Work-" + s.serial + ".idx";
            const QByteArray changed = bytes(index);
            locate(base() + "/Renamed",
                   "The vault \"Work\" holds changes not yet saved, and its index in this location changed after the "
                   "vault last read or saved it: neither was given up. Put the vault's folder back where it was, so "
                   "that its changes are saved there.");
            QCOMPARE(root->getItemAt(place), work);
            QVERIFY(work->isLoaded() && work->owesSave() && work->ZORItemContainer::getItem("Kept"));
            QCOMPARE(work->GetFullPhysicalPath(), base() + "/Projects/VennoxVeltrane Vault");
            QCOMPARE(bytes(index), changed);
            QCOMPARE(listedFolders(s.fileSystemIndex()), before);
            return;
        }
        if (chosen != "renamed") {
            locate(chosen == "otherVaultOfName" ? otherPlace : base() + "/Copy",
                   QString("No vault in this location can be added:\n\n\"Work-%1.idx\": a vault named \"Work\" is "
                           "already in your list. Rename that vault, then locate this one again.")
                       .arg(s.serial));
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(root->getItemCount(), 3);
            QCOMPARE(root->getItemAt(place), work);
            QCOMPARE(LoginSession::vault("Work"), work);
            QCOMPARE(work->isLoaded(), running || chosen == "copyOfFoundVault");
            QCOMPARE(listedFolders(s.fileSystemIndex()), before);
            if (chosen == "copyOfFoundVault")
                return;
        }
        const QString folder = base() + "/Renamed";
        locate(folder, QString());
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(root->getItemCount(), 3);
        QCOMPARE(root->getItemAt(place), work);
        QCOMPARE(LoginSession::vault("Work"), work);
        QVERIFY(holdsWhole(s, work, source.path(), {"a.txt"}));
        QCOMPARE(work->GetFullPhysicalPath(), folder + "/VennoxVeltrane Vault");
        QVERIFY(!work->owesSave());
        QCOMPARE(work->ZORItemContainer::getItem("Kept") != nullptr, owesSave);
        QStringList after = before;
        after[place] = folder + "/VennoxVeltrane Vault";
        QCOMPARE(listedFolders(s.fileSystemIndex()), after);

        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionExit));
        startAgain(s);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(loginTold(s), QStringList());
        work = LoginSession::vault("Work");
        QCOMPARE(root->getItemAt(place), work);
        QVERIFY(holdsWhole(s, work, source.path(), {"a.txt"}));
        QCOMPARE(work->GetFullPhysicalPath(), base() + "/Renamed/VennoxVeltrane Vault");
        QCOMPARE(work->ZORItemContainer::getItem("Kept") != nullptr, owesSave);
    }

    // A vault's save the drive refuses, then the signal of a logout: the
    // next login tells the vault's changes were lost, at the same and at
    // another mount path, and the word is told once.
    void owedSaveAtSignal_data()
    {
        QTest::addColumn<QString>("place"); // the vault's folder below the drive's root
        QTest::addColumn<bool>("elsewhere");
        QTest::newRow("driveArea:sameMount") << "" << false;
        QTest::newRow("driveArea:anotherMount") << "" << true;
        QTest::newRow("projects:anotherMount") << "Projects" << true;
    }
    void owedSaveAtSignal()
    {
        QFETCH(QString, place);
        QFETCH(bool, elsewhere);
        VaultSession s;
        QVERIFY(s.shownLoggedIn());
        QTemporaryDir other;
        QString name = "USB Flash Drive";
        if (!place.isEmpty()) {
            name = "Work";
            QVERIFY(QDir().mkpath(s.mount + "/" + place));
            newVaultFromMenu(s, name, s.mount + "/" + place);
        }
        ZORVault *vault = LoginSession::vault(name);
        QVERIFY(vault);
        // A file whose payload the index names; then the drive refuses every
        // write (it is full) and the payload goes, so that the drive's index
        // cannot stand for the vault, which owes it a save.
        QVERIFY(put(vault->GetFullPhysicalPath() + "/old.dat", "old payload"));
        namePayloads(s.w.get(), vault, {"old.dat"});
        const QString mount = s.mount;
        DriveFile::setWriteSeam(
            [mount](const QString &target) { return FileUtils::liesUnder(target, mount) ? ENOSPC : 0; });
        auto freed = qScopeGuard([] { DriveFile::setWriteSeam(nullptr); });
        QVERIFY(QFile::remove(vault->GetFullPhysicalPath() + "/old.dat"));
        addFolderSaved(s, vault, "Later");
        QVERIFY(vault->owesSave());
        MainWindowTestAccess::owedSaveTimer(s.w.get())->stop();
        s.w->quitOnSignal();
        DriveFile::setWriteSeam(nullptr);

        startAgain(s, elsewhere ? other.filePath("second") : QString());
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(loginTold(s, 1),
                 QStringList{QString("When the program last ended, the vault \"%1\" could not be saved. Its changes "
                                     "since it was last saved could not be kept.\nThe drive is full.")
                                 .arg(name)});
        vault = LoginSession::vault(name);
        QVERIFY(vault && vault->isLoaded());
        QVERIFY(!vault->getItem(name + "\\Later"));
        QVERIFY(!QFileInfo::exists(MainWindowTestAccess::dataFolder(s.w.get()) + "/owed-saves.lost"));
    }

    // The index of an open vault removed from its folder from outside (a
    // file manager, a glitch of the drive), its ".bak" lacking the last file
    // added: the drive poll, File > Lock, File > Exit, the window's close and
    // the signal of a logout each write it again from the vault as the
    // session holds it (and so does the end for a pulled drive, for a vault
    // on the computer), and say so where a box can show (after the login
    // for the lock); the next start opens the vault whole from its index,
    // with no word of its ".bak". Where the drive refuses the write, the
    // ending says the index could not be written again and the changes are
    // lost, and the next start reads the ".bak" as before.
    void indexGoneWhileOpen_data()
    {
        QTest::addColumn<bool>("computer");  // the vault kept in a folder of the computer
        QTest::addColumn<QString>("ending"); // "poll", "lock", "exit", "close", "signal" or "pulled"
        QTest::addColumn<bool>("refused");
        for (const char *ending : {"poll", "lock", "exit", "close", "signal"})
            QTest::newRow(qPrintable(QString("drive:") + ending)) << false << ending << false;
        for (const char *ending : {"poll", "lock", "exit", "signal", "pulled"})
            QTest::newRow(qPrintable(QString("computer:") + ending)) << true << ending << false;
        QTest::newRow("drive:exitRefused") << false << "exit" << true;
    }
    void indexGoneWhileOpen()
    {
        QFETCH(bool, computer);
        QFETCH(QString, ending);
        QFETCH(bool, refused);
        VaultSession s;
        QVERIFY(s.shownLoggedIn());
        QTemporaryDir source;
        QTemporaryDir computerFolder;
        QVERIFY(put(source.filePath("a.txt"), "first file"));
        QVERIFY(put(source.filePath("b.txt"), "second file"));
        QString name = "USB Flash Drive";
        if (computer) {
            name = "Work";
            newVaultFromMenu(s, name, computerFolder.path());
        }
        ZORVault *vault = LoginSession::vault(name);
        QVERIFY(vault);
        addFromMenu(s, vault, source.path(), {"a.txt"});
        addFromMenu(s, vault, source.path(), {"b.txt"});
        const QString index = vault->getVaultIdxFileName();
        QCOMPARE(ZORVault::payloadsOfIndexFile(index + ".bak").size(), 1);
        // The drive poll looks in its own row only: elsewhere the ending does it all.
        QTimer *poll = MainWindowTestAccess::mountTimer(s.w.get());
        QVERIFY(poll && poll->isActive());
        if (ending != "poll")
            poll->stop();
        const QString mount = s.mount;
        if (refused)
            DriveFile::setWriteSeam(
                [mount](const QString &target) { return FileUtils::liesUnder(target, mount) ? ENOSPC : 0; });
        auto freed = qScopeGuard([] { DriveFile::setWriteSeam(nullptr); });
        QVERIFY(QFile::remove(index));

        const QString writtenAgain = QString("The index of the vault \"%1\" had gone from its folder. It was written "
                                             "again from the vault as the program held it.")
                                         .arg(name);
        {
            ModalDriver driver;
            if (ending != "lock" && ending != "signal")
                driver.expectClass("QMessageBox").click("OK");
            if (ending == "pulled")
                QVERIFY(QDir().rename(s.mount, s.mount + " pulled"));
            if (ending == "poll") {
                QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(index), 20000);
                QTRY_COMPARE(driver.pending(), 0);
                QCOMPARE(driver.texts(), QStringList{writtenAgain});
                QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionExit));
            } else if (ending == "lock") {
                QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionLock));
                QVERIFY(s.w->isScreenLocked());
            } else if (ending == "exit") {
                QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionExit));
            } else if (ending == "close") {
                s.w->close();
            } else if (ending == "pulled") {
                ExitTrap trap;
                QCOMPARE(trap.run([&] { s.w->checkVolChange(); }), std::optional<int>(0));
                QVERIFY(QDir().rename(s.mount + " pulled", s.mount));
            } else {
                s.w->quitOnSignal();
            }
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
            if (refused)
                QCOMPARE(driver.texts(),
                         QStringList{QString("The index of the vault \"%1\" had gone from its folder and could not be "
                                             "written again.\nCan not save Vault to file %2\nThe drive is full.\nThe "
                                             "changes to the vault \"%1\" since it was last saved could not be kept.")
                                         .arg(name, index)});
            else if (ending == "exit" || ending == "close")
                QCOMPARE(driver.texts(), QStringList{writtenAgain});
        }
        QCOMPARE(QFileInfo::exists(index), !refused);
        if (ending == "lock") {
            // Told after the login, which reads the index written again.
            QCOMPARE(loginTold(s, 1), QStringList{writtenAgain});
            QVERIFY(holdsWhole(s, LoginSession::vault(name), source.path(), {"a.txt", "b.txt"}));
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionExit));
        }
        DriveFile::setWriteSeam(nullptr);

        startAgain(s);
        if (QTest::currentTestFailed())
            return;
        QStringList fromBackup;
        // Refused: the login's report names the vault read from its ".bak".
        QCOMPARE(loginTold(s, 0, refused ? &fromBackup : nullptr, "vaultsFromBackup").isEmpty(), !refused);
        QCOMPARE(fromBackup, refused ? QStringList{name} : QStringList());
        vault = LoginSession::vault(name);
        QVERIFY(holdsWhole(s, vault, source.path(), refused ? QStringList{"a.txt"} : QStringList{"a.txt", "b.txt"}));
        QCOMPARE(vault->ZORItemContainer::getItem("b.txt") != nullptr, !refused);
    }

    // The whole folder of an open vault renamed away, or another vault
    // folder without an index put in its place: neither the drive poll nor
    // File > Exit writes anything at the vault's path (no folder is made
    // there, nothing goes into the other folder) or touches the folder where
    // it went, and the next start names the vault as before: not found, or
    // its index not found.
    void folderAwayWhileOpen_data()
    {
        QTest::addColumn<bool>("computer");
        QTest::addColumn<bool>("other"); // another folder put in its place
        QTest::newRow("drive:renamed") << false << false;
        QTest::newRow("drive:otherInPlace") << false << true;
        QTest::newRow("computer:renamed") << true << false;
        QTest::newRow("computer:otherInPlace") << true << true;
    }
    void folderAwayWhileOpen()
    {
        QFETCH(bool, computer);
        QFETCH(bool, other);
        VaultSession s;
        QVERIFY(s.shownLoggedIn());
        QTemporaryDir source;
        QTemporaryDir computerFolder;
        const QString base = computer ? computerFolder.path() : s.mount;
        QVERIFY(put(source.filePath("a.txt"), "first file"));
        QVERIFY(QDir().mkpath(base + "/Projects"));
        newVaultFromMenu(s, "Work", base + "/Projects");
        addFromMenu(s, LoginSession::vault("Work"), source.path(), {"a.txt"});
        MainWindowTestAccess::mountTimer(s.w.get())->stop();

        QVERIFY(QDir().rename(base + "/Projects", base + "/Renamed"));
        const QString inPlace = base + "/Projects/VennoxVeltrane Vault/System Files";
        if (other)
            QVERIFY(QDir().mkpath(inPlace));
        const auto renamed = snapshot(base + "/Renamed");
        MainWindowTestAccess::lookForIndexesGone(s.w.get());
        QCoreApplication::processEvents();
        {
            ModalDriver driver;
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionExit));
            QCOMPARE(driver.unexpectedCount(), 0);
            QCOMPARE(driver.texts(), QStringList());
        }
        QCOMPARE(QFileInfo::exists(base + "/Projects"), other);
        if (other)
            QCOMPARE(QDir(inPlace).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(snapshot(base + "/Renamed"), renamed);

        startAgain(s);
        if (QTest::currentTestFailed())
            return;
        QStringList named;
        loginTold(s, 0, &named, other ? "unreadableVaults" : "notFoundVaults");
        QCOMPARE(named.size(), 1);
        QVERIFY2(named.first().startsWith("Work: "), qPrintable(named.first()));
        QVERIFY(!LoginSession::vault("Work")->isLoaded());
        QCOMPARE(QFileInfo::exists(base + "/Projects"), other);
        QCOMPARE(snapshot(base + "/Renamed"), renamed);
    }

    // Backup Data, then New Vault (on the drive, in a folder of the drive, on
    // the computer) and Add File(s), then Restore Data of that backup: the
    // new vault stays listed beside the backup's and is named with why, and
    // after File > Exit and the next start every item of it is whole.
    void restoreKeepsNewVault_data()
    {
        QTest::addColumn<QString>("where"); // "drive", "driveFolder", "computer"
        QTest::newRow("drive") << "drive";
        QTest::newRow("driveFolder") << "driveFolder";
        QTest::newRow("computer") << "computer";
    }
    void restoreKeepsNewVault()
    {
        QFETCH(QString, where);
        VaultSession s;
        QVERIFY(s.shownLoggedIn());
        QTemporaryDir backup;
        QTemporaryDir computer;
        QTemporaryDir source;
        QVERIFY(put(source.filePath("a.txt"), "first file"));
        QVERIFY(put(source.filePath("b.txt"), QByteArray(70000, 'b')));
        {
            const ZORStick *stick = s.stick();
            DriveBackup::Refusal refusal;
            const auto plan = DriveBackup::plan(s.serial, stick->getKeyFileName(), stick->getPhysicalSystemPath(),
                                                stick->getVolumeName(), listedIndexes(s.serial), &refusal);
            QCOMPARE(int(refusal.kind), int(DriveBackup::Refusal::None));
            QCOMPARE(DriveBackup::write(backup.path(), plan, QDate::currentDate()), QString());
        }
        const QString location = where == "drive"         ? s.mount
                                 : where == "driveFolder" ? s.mount + "/Projects"
                                                          : computer.path();
        QVERIFY(QDir().mkpath(location));
        newVaultFromMenu(s, "Work", location);
        addFromMenu(s, LoginSession::vault("Work"), source.path(), {"a.txt", "b.txt"});

        {
            ModalDriver driver;
            driver.ignoreClass("QProgressDialog");
            driver.expectTitle("Vennox Veltrane\u2122 V2.0 - Restore Data").click(" Yes ");
            driver.expectClass("QFileDialog").run(chooseFolder(backup.path()));
            driver.expectClass("QInputDialog").run(typePassword(s.options.password));
            driver.expectTitle("Vennox Veltrane\u2122 V2.0 - Restore Data").click(" Yes ");
            driver.expectClass("QMessageBox").click("OK");
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuTool, s.ui()->actionRestore_Vault));
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
            QCOMPARE(driver.texts().last(),
                     QString("The backup does not hold these vaults, because they were made or renamed after it was "
                             "made. They stay in your list as they are:\n\"Work\""));
        }
        QVERIFY(s.w->isScreenLocked());
        QCOMPARE(loginTold(s), QStringList());
        QVERIFY(holdsWhole(s, LoginSession::vault("Work"), source.path(), {"a.txt", "b.txt"}));
        QVERIFY(listsVault(s.fileSystemIndex(), "Work"));

        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionExit));
        startAgain(s);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(loginTold(s), QStringList());
        QVERIFY(holdsWhole(s, LoginSession::vault("Work"), source.path(), {"a.txt", "b.txt"}));
        QVERIFY(LoginSession::vault("USB Flash Drive"));
    }
};

QTEST_MAIN(TstVaultPlaces)
#include "tst_vaultplaces.moc"
