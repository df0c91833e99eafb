#include "DamagedArchive.h"
#include "FileFixtures.h"
#include "FileSizeLimit.h"
#include "PathLengths.h"
#include "VaultIndexFiles.h"
#include "VaultTestSession.h"
#include "ZORCloudVault.h"
#include "ZORException.h"
#include "ZORFolder.h"
#include "ZORProgressDialog.h"
#include "ZORStickManager.h"
#include "ZORVault.h"

#include <QItemSelectionModel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QListView>
#include <QTreeView>
#include <QtEndian>

using namespace VaultTests;

// Loading a vault from its index, unloading, Disconnect Vault and Locate
// Existing Vault(s) on the real window; one process per test function and row.
namespace
{
// A vault of another drive, written by the program itself and then taken out
// of the tree again: "<location>/VennoxVeltrane Vault" with its index.
QString makeVault(const QString &location, const QString &name, const QString &serial, int folders = 2)
{
    const QString area = location + "/VennoxVeltrane Vault";
    QDir().mkpath(area + "/System Files");
    ZORFileSystem *root = ZORFileSystem::getInstance();
    // Made under a name no top-level item shows, then given its own.
    ZORVault *vault = root->addVault(QStringLiteral("fixture-in-making"), area, serial);
    vault->SetName(name);
    vault->setVaultType(ZOREncryptionAES256);
    for (int i = 0; i < folders; ++i)
        vault->addFolder(QStringLiteral("Folder %1").arg(i));
    vault->save();
    root->detachVault(vault);
    return area + "/System Files/" + name + "-" + serial + ".idx";
}

// The index deciphered, damaged as `damage` says at a place found by reading
// its records, and enciphered again: "record" cuts the last record's last
// byte; "odd" and "past" give the first item's name an odd length of bytes
// or one running past the end; "key" only enciphers it under another key.
bool rewritePlain(const QString &index, const QString &damage)
{
    QByteArray plain;
    const QByteArray key = CipherKeys::archiveKey();
    if (ArchiveCipher::readFile(index, plain, key.constData()) != ArchiveCipher::Deciphered)
        return false;
    // The head: the tag, the vault's name, serial and folder, its two dates;
    // then the first record's class and parent, and its name's length.
    QDataStream in(plain);
    in.setVersion(QDataStream::Qt_4_5);
    QString text;
    QDateTime date;
    in >> text >> text >> text >> text >> date >> date >> text >> text;
    const int nameAt = int(in.device()->pos());
    if (in.status() != QDataStream::Ok || nameAt + 4 > plain.size())
        return false;
    const quint32 length = qFromBigEndian<quint32>(plain.constData() + nameAt);
    if (damage == "record")
        plain.chop(1);
    else if (damage == "odd")
        qToBigEndian<quint32>(length + 1, plain.data() + nameAt);
    else if (damage == "past")
        qToBigEndian<quint32>(quint32((plain.size() - nameAt) | 1) + 1, plain.data() + nameAt);
    ArchiveCipher::writeFile(index, plain, damage == "key" ? QByteArray(64, 'q').constData() : key.constData());
    return true;
}

// Selects the top-level item in the contents view, as a click would.
void select(VaultSession &s, ZORItem *item)
{
    bool found = false;
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(s.ui()->treeView),
                                    static_cast<QAbstractItemView *>(s.ui()->listView)}) {
        const QAbstractItemModel *model = view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (ZORFileSystemModel::itemOf(index) == item) {
                view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                found = true;
            }
        }
    }
    QVERIFY2(found, "item not shown");
}
} // namespace

class TstVaultLoading : public QObject
{
    Q_OBJECT

private slots:
    void earlyExits_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("box");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blank") << " " << "No existing vaults were found in location.";
        QTest::newRow("missing") << "missing" << "It is not a Vault. Please try again.";
        QTest::newRow("noKey") << "good" << "";
    }

    void earlyExits()
    {
        QFETCH(QString, index);
        QFETCH(QString, box);
        VaultSession s;
        QVERIFY(s.loggedIn());
        QTemporaryDir temp;
        const QString good = makeVault(temp.path(), "Travel", "AAAA1111");
        if (index == "missing")
            index = temp.path() + "/VennoxVeltrane Vault/System Files/Gone-AAAA1111.idx";
        if (index == "good") {
            index = good;
            s.stick()->setKey(nullptr);
        }
        const auto drive = snapshot(s.mount);
        const auto outside = snapshot(temp.path());
        const QStringList names = topLevelNames();
        ModalDriver driver;
        if (!box.isEmpty())
            driver.expectTitle(s.w->windowTitle()).click("OK");
        s.w->loadVaultIdxFile(temp.path() + "/VennoxVeltrane Vault", index);
        QCOMPARE(driver.pending(), 0);
        if (!box.isEmpty())
            QCOMPARE(driver.texts(), QStringList{box});
        QCOMPARE(topLevelNames(), names);
        QCOMPARE(snapshot(s.mount), drive);
        QCOMPARE(snapshot(temp.path()), outside);
    }

    void load_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::newRow("otherDrive") << "AAAA1111";
        QTest::newRow("workingDrive") << "LOGIN0001";
    }

    // The vault joins the tree loaded and re-stamped, its index under the
    // working drive's serial; an index of the old name goes with its ".bak".
    void load()
    {
        QFETCH(QString, serial);
        VaultSession s;
        QVERIFY(s.loggedIn());
        QTemporaryDir temp;
        const QString index = makeVault(temp.path(), "Travel", serial);
        const QString area = temp.path() + "/VennoxVeltrane Vault";
        ModalDriver driver;
        s.w->loadVaultIdxFile(area, index);
        QCOMPARE(driver.seen().size(), 0);
        ZORVault *vault = LoginSession::vault("Travel");
        QVERIFY(vault);
        QVERIFY(vault->isLoaded());
        QCOMPARE(vault->GetStickSerialNo(), MainWindow::workingDeviceID);
        QCOMPARE(vault->getItemCount(), 2);
        const QString written = area + "/System Files/Travel-" + MainWindow::workingDeviceID + ".idx";
        QCOMPARE(VaultIndexFiles::readTag(written), QString("V1.0.3.AES256"));
        if (serial != MainWindow::workingDeviceID) {
            QVERIFY(!QFileInfo::exists(index));
            QVERIFY(!QFileInfo::exists(index + ".bak"));
        }
        QVERIFY(listsVault(s.fileSystemIndex(), "Travel"));
        QCOMPARE(s.shown(), static_cast<ZORItemContainer *>(ZORFileSystem::getInstance()));

        // What was written loads again.
        vault->unload();
        vault->load();
        QCOMPARE(vault->getItemCount(), 2);
    }

    // The index given is not the file the vault would read, or the file it
    // would be written to is another's: refused, no file touched.
    void otherFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("targetTaken") << "targetTaken";
        QTest::newRow("namedOtherwise") << "namedOtherwise";
        QTest::newRow("otherFolder") << "otherFolder";
    }
    void otherFile()
    {
        QFETCH(QString, kind);
        VaultSession s;
        QVERIFY(s.loggedIn());
        QTemporaryDir temp;
        QTemporaryDir other;
        QString index = makeVault(temp.path(), "Travel", kind == "targetTaken" ? "AAAA1111" : s.serial);
        QString location = temp.path() + "/VennoxVeltrane Vault";
        if (kind == "targetTaken") {
            // An unlisted vault of that name on this drive.
            makeVault(temp.path(), "Travel", s.serial, 1);
        } else if (kind == "namedOtherwise") {
            QVERIFY(QFile::rename(index, index.chopped(4) + ".IDX"));
            index = index.chopped(4) + ".IDX";
        } else {
            location = other.path() + "/VennoxVeltrane Vault";
            makeVault(other.path(), "Travel", s.serial, 1);
        }
        const auto before = snapshot(temp.path());
        const auto otherBefore = snapshot(other.path());
        const QStringList names = topLevelNames();
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        s.w->loadVaultIdxFile(location, index);
        QCOMPARE(driver.texts(), QStringList{"Unable to add this Vault. A Vault with the same name already exists."});
        QCOMPARE(topLevelNames(), names);
        QCOMPARE(snapshot(temp.path()), before);
        QCOMPARE(snapshot(other.path()), otherBefore);
    }

    void sameName()
    {
        VaultSession s;
        QVERIFY(s.loggedIn());
        QTemporaryDir temp;
        const QString index = makeVault(temp.path(), "usb flash drive", "AAAA1111");
        const auto outside = snapshot(temp.path());
        QVERIFY(QFile::remove(s.fileSystemIndex()));
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        s.w->loadVaultIdxFile(temp.path() + "/VennoxVeltrane Vault", index);
        QCOMPARE(driver.texts(), QStringList{"Unable to add this Vault. A Vault with the same name already exists."});
        QCOMPARE(topLevelNames(), QStringList{"USB Flash Drive"});
        QVERIFY(listsVault(s.fileSystemIndex(), "USB Flash Drive"));
        QCOMPARE(snapshot(temp.path()), outside);
    }

    // Each damage is one the index's form shows, placed by that form (its
    // cipher's pieces, its records), so the row reads the same whatever the
    // index holds: a byte changed inside an item's name reads as another
    // name, which no check of the form can tell (README).
    void badIndex_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("paddingBroken") << "padding";
        QTest::newRow("truncated") << "cut";
        QTest::newRow("lastRecordCut") << "record";
        QTest::newRow("nameLengthOdd") << "odd";
        QTest::newRow("nameLengthPastEnd") << "past";
        QTest::newRow("otherKey") << "key";
        QTest::newRow("saveFails") << "save";
    }

    // Nothing of a vault that cannot be read stays in the tree, and its files
    // keep their bytes, wherever the vault's folder lies; with a good index
    // back the same call succeeds.
    void badIndex()
    {
        QFETCH(QString, damage);
        VaultSession s;
        QVERIFY(s.loggedIn());
        QTemporaryDir temp;
        QString place;
        const auto where = qScopeGuard([&place] {
            if (QTest::currentTestFailed())
                qWarning().noquote() << "the vault's folder:" << place;
        });
        QString index;
        QByteArray good;
        for (const QString &folder : foldersOfEveryLength(temp.path(), 32)) {
            place = folder;
            index = makeVault(place, "Travel", "AAAA1111", 60);
            good = bytes(index);
            QVERIFY(good.size() > 2000);
            if (damage == "padding")
                QVERIFY(writeFile(index, DamagedArchive::paddingBroken(good)));
            else if (damage == "cut")
                QVERIFY(writeFile(index, DamagedArchive::cutInsideBlock(good)));
            else if (damage != "save")
                QVERIFY(rewritePlain(index, damage));
            const auto before = snapshot(place);
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            {
                std::unique_ptr<FileSizeLimit> limit;
                if (damage == "save")
                    limit = std::make_unique<FileSizeLimit>(1024);
                s.w->loadVaultIdxFile(place + "/VennoxVeltrane Vault", index);
            }
            QCOMPARE(driver.pending(), 0);
            QVERIFY(!driver.texts().value(0).isEmpty());
            QVERIFY(!LoginSession::vault("Travel"));
            QVERIFY(!listsVault(s.fileSystemIndex(), "Travel"));
            QCOMPARE(snapshot(place).keys(), before.keys());
            QCOMPARE(snapshot(place), before);
        }

        QVERIFY(writeFile(index, good));
        s.w->loadVaultIdxFile(place + "/VennoxVeltrane Vault", index);
        QVERIFY(LoginSession::vault("Travel"));
        QVERIFY(LoginSession::vault("Travel")->isLoaded());
    }

    void unLoad_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("nothingLoaded") << false;
        QTest::newRow("twoLoaded") << true;
    }

    void unLoad()
    {
        QFETCH(bool, loggedIn);
        VaultSession s;
        s.options.vaults = {{"A", {"x"}}, {"B", {"y"}}};
        QVERIFY(loggedIn ? s.loggedIn() : s.start());
        if (loggedIn) {
            LoginSession::vault("B")->load();
            QVERIFY(LoginSession::vault("A")->isLoaded());
            QVERIFY(LoginSession::vault("B")->isLoaded());
        }
        const auto drive = snapshot(s.mount);
        ModalDriver driver;
        s.w->unLoadVault();
        QCOMPARE(s.ui()->centralStackedWidget->currentIndex(), 0);
        QCOMPARE(s.shown(), static_cast<ZORItemContainer *>(ZORFileSystem::getInstance()));
        QVERIFY(!LoginSession::vault("A")->isLoaded());
        QVERIFY(!LoginSession::vault("B")->isLoaded());
        QCOMPARE(ZORStickManager::getInstance()->getActiveStickCount(), 0);
        QCOMPARE(snapshot(s.mount), drive);
        QCOMPARE(driver.seen().size(), 0);
    }

    void remove_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("no") << " No ";
        QTest::newRow("locked") << "<lock>";
        QTest::newRow("yes") << " Yes ";
        QTest::newRow("cloudVault") << " Yes ";
    }

    void remove()
    {
        QFETCH(QString, answer);
        const bool cloud = QByteArray(QTest::currentDataTag()) == "cloudVault";
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {}}, {"Work", {"Docs", "Mail"}}};
        QVERIFY(s.loggedIn());
        ZORFileSystem *root = ZORFileSystem::getInstance();
        ZORItem *target = LoginSession::vault("Work");
        if (cloud)
            target = root->addCloudVault("Cloud", s.vaultArea(), MainWindow::workingDeviceID);
        s.showRoot();
        select(s, target);
        QCOMPARE(s.w->getCurrentItem(), target);
        const QStringList names = topLevelNames();
        const auto drive = snapshot(s.mount);
        const QByteArray list = bytes(s.fileSystemIndex());

        auto driver = std::make_unique<ModalDriver>();
        auto &question = driver->expectClass("QMessageBox");
        question.run([&](QWidget *box) {
            QCOMPARE(ModalDriver::textOf(box), QString("Do you really want to remove the selected vault?"));
            QVERIFY(MainWindowTestAccess::idleTimer(s.w.get())->isActive());
        });
        if (answer == "<lock>")
            question.run([&](QWidget *) { s.w->on_actionLock_triggered(); });
        else
            question.click(answer);
        if (cloud)
            driver->expectClass("QMessageBox").click("OK");
        s.run("on_actionRemove_Vault_triggered");
        QCOMPARE(driver->pending(), 0);
        if (cloud)
            QCOMPARE(driver->texts().last(), QString("The selected item is not a vault."));
        driver.reset();
        if (answer != " Yes " || cloud) {
            QCOMPARE(topLevelNames(), names);
            QCOMPARE(bytes(s.fileSystemIndex()), list);
            return;
        }
        QCOMPARE(topLevelNames(), QStringList{"USB Flash Drive"});
        QVERIFY(!listsVault(s.fileSystemIndex(), "Work"));
        QVERIFY(MainWindowTestAccess::idleTimer(s.w.get())->isActive());
        auto after = snapshot(s.mount);
        after.remove("VennoxVeltrane Vault/System Files/filesys.zor");
        auto expected = drive;
        expected.remove("VennoxVeltrane Vault/System Files/filesys.zor");
        // The other vault's index is written again; its content is unchanged.
        QCOMPARE(after.keys(), expected.keys());
        QCOMPARE(after.value("VennoxVeltrane Vault/System Files/Work-LOGIN0001.idx"),
                 expected.value("VennoxVeltrane Vault/System Files/Work-LOGIN0001.idx"));

        // Locate Existing Vault(s) on the drive brings it back with its items.
        ModalDriver again;
        again.expectClass("QFileDialog").run(chooseFolder(s.mount));
        s.run("on_actionAdd_Existing_Vault_triggered");
        QCOMPARE(again.pending(), 0);
        QCOMPARE(again.unexpectedCount(), 0);
        ZORVault *back = LoginSession::vault("Work");
        QVERIFY(back);
        QCOMPARE(back->getItemCount(), 2);
        QVERIFY(listsVault(s.fileSystemIndex(), "Work"));
    }

    // Of two vaults sharing a name, the selected one goes.
    void removeSelectedOfSameName()
    {
        VaultSession s;
        s.options.vaults = {{"A", {}}, {"B", {}}};
        QVERIFY(s.loggedIn());
        ZORFileSystem *root = ZORFileSystem::getInstance();
        ZORItem *first = LoginSession::vault("A");
        ZORItem *second = LoginSession::vault("B");
        second->SetName("A");
        root->solveDuplicateVaultName();
        QCOMPARE(topLevelNames(), QStringList({"A [1]", "A [2]"}));
        s.showRoot();
        select(s, second);
        ModalDriver driver;
        driver.expectClass("QMessageBox").click(" Yes ");
        s.run("on_actionRemove_Vault_triggered");
        QCOMPARE(root->getItemCount(), 1);
        QCOMPARE(root->getItemAt(0), first);
    }

    void addExisting_data()
    {
        QTest::addColumn<QStringList>("indexes"); // name-serial pairs made in the chosen folder
        QTest::addColumn<QString>("choice");      // "folder", "vaultFolder", "<cancel>", "<lock>"
        QTest::addColumn<QString>("select");      // the choice dialog's button, if it shows
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("added");
        const QString none = "No existing vaults were found in location.";
        const QString same = "Unable to add this Vault. A Vault with the same name already exists.";
        QTest::newRow("one") << QStringList{"Travel-LOGIN0001", "Skip-AAAA1111"} << "folder" << "" << "" << "";
        QTest::newRow("severalOk") << QStringList{"Alpha-LOGIN0001", "Beta-LOGIN0001"} << "folder" << "OK" << ""
                                   << "Alpha";
        QTest::newRow("severalCancel") << QStringList{"Alpha-LOGIN0001", "Beta-LOGIN0001"} << "folder" << "Cancel"
                                       << "" << "";
        QTest::newRow("folderCancelled") << QStringList{"Alpha-LOGIN0001"} << "<cancel>" << "" << "" << "";
        QTest::newRow("folderLocked") << QStringList{"Alpha-LOGIN0001"} << "<lock>" << "" << "" << "";
        QTest::newRow("vaultFolderItself") << QStringList{"Alpha-LOGIN0001"} << "vaultFolder" << "" << none << "";
        // A namesake of a listed vault: named, with why it cannot come in.
        QTest::newRow("listedVault") << QStringList{"USB Flash Drive-LOGIN0001"} << "folder" << ""
                                     << "No vault in this location can be added:\n\n\"USB Flash "
                                        "Drive-LOGIN0001.idx\": a vault named \"USB Flash Drive\" is already in "
                                        "your list. Rename that vault, then locate this one again."
                                     << "";
        QTest::newRow("sameNameOtherDrive") << QStringList{"Other-LOGIN0001"} << "folder" << "" << same << "";
    }

    void addExisting()
    {
        QFETCH(QStringList, indexes);
        QFETCH(QString, choice);
        QFETCH(QString, select);
        QFETCH(QString, box);
        QFETCH(QString, added);
        const QString row = QTest::currentDataTag();
        VaultSession s;
        QVERIFY(s.loggedIn());
        QTemporaryDir temp;
        for (const QString &pair : indexes) {
            const int dash = pair.lastIndexOf('-');
            // The row's serial is the working drive's unless named otherwise.
            makeVault(temp.path(), pair.left(dash),
                      pair.mid(dash + 1) == "LOGIN0001" ? MainWindow::workingDeviceID : pair.mid(dash + 1));
        }
        if (row == "sameNameOtherDrive")
            ZORFileSystem::getInstance()->addVault("Other", temp.path() + "/elsewhere", "ZZZZ9999");
        if (row == "one")
            added = "Travel";
        const QStringList namesBefore = topLevelNames();
        const auto before = snapshot(temp.path());

        ModalDriver driver;
        QString openedIn;
        auto &folder = driver.expectClass("QFileDialog");
        folder.run([&](QWidget *w) {
            QCOMPARE(w->windowTitle(), QString("Please choose the folder of your existing vault(s):"));
            // The idle time counts while the dialog waits for the user.
            QVERIFY(MainWindowTestAccess::idleTimer(s.w.get())->isActive());
        });
        if (choice == "<cancel>")
            folder.reject();
        else if (choice == "<lock>")
            folder.run([&](QWidget *) { s.w->on_actionLock_triggered(); });
        else
            folder.run(chooseFolder(choice == "folder" ? temp.path() : temp.path() + "/VennoxVeltrane Vault"));
        if (!select.isEmpty())
            driver.expectTitle(s.w->windowTitle() + " - Select A Vault").click(select);
        if (!box.isEmpty())
            driver.expectClass("QMessageBox").click("OK");

        s.run("on_actionAdd_Existing_Vault_triggered");
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        if (!box.isEmpty())
            QCOMPARE(driver.texts().last(), box);
        QCOMPARE(MainWindowTestAccess::idleTimer(s.w.get())->isActive(), !s.w->isScreenLocked());
        if (added.isEmpty()) {
            QCOMPARE(topLevelNames(), namesBefore);
            QCOMPARE(snapshot(temp.path()), before);
            return;
        }
        QStringList expected = namesBefore + QStringList{added};
        expected.sort();
        QCOMPARE(topLevelNames(), expected);
        QVERIFY(LoginSession::vault(added)->isLoaded());
        QCOMPARE(LoginSession::vault(added)->getItemCount(), 2);
        QVERIFY(QFileInfo::exists(temp.path() + "/VennoxVeltrane Vault/System Files/" + added + "-" +
                                  MainWindow::workingDeviceID + ".idx"));
        QVERIFY(listsVault(s.fileSystemIndex(), added));
    }

    // A vault kept in a folder of the computer reached through a link the
    // user made is found there, opened, and written back where the link
    // leads; the link stays a link.
    void linkedComputerFolder_data()
    {
        QTest::addColumn<QString>("linked"); // the link, below "home"; it leads to the same place below "disk"
        QTest::newRow("vaultFolderIsALink") << "Vaults/VennoxVeltrane Vault";
        QTest::newRow("linkAbove") << "Vaults";
    }
    void linkedComputerFolder()
    {
        QFETCH(QString, linked);
        VaultSession s;
        QVERIFY(s.loggedIn());
        QTemporaryDir temp;
        const QString real = temp.path() + "/disk/Vaults";
        const QString index = makeVault(real, "Travel", MainWindow::workingDeviceID);
        const QString link = temp.path() + "/home/" + linked;
        QDir().mkpath(QFileInfo(link).path());
        QVERIFY(QFile::link(temp.path() + "/disk/" + linked, link));
        const QString chosen = temp.path() + "/home/Vaults";

        ModalDriver driver;
        driver.expectClass("QFileDialog").run(chooseFolder(chosen));
        s.run("on_actionAdd_Existing_Vault_triggered");
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        ZORVault *vault = LoginSession::vault("Travel");
        QVERIFY(vault);
        QVERIFY(vault->isLoaded());
        QCOMPARE(vault->getItemCount(), 2);

        // A file added goes into the vault's folder, the index after it.
        const QString source = temp.path() + "/notes.txt";
        QVERIFY(put(source, "the notes"));
        MainWindowTestAccess::beginTransfer(s.w.get());
        MainWindowTestAccess::progressDialog(s.w.get())->reset();
        bool ask = false;
        QVERIFY(s.w->encryptFile(vault, source, ask, "notes.txt"));
        s.w->onFileSystemChanged(vault);
        QCOMPARE(vault->getItemCount(), 3);
        vault->unload();
        vault->load();
        QCOMPARE(vault->getItemCount(), 3);
        const QString out = temp.path() + "/out";
        QDir().mkpath(out);
        MainWindowTestAccess::beginTransfer(s.w.get());
        MainWindowTestAccess::progressDialog(s.w.get())->reset();
        ZORItem *notes = nullptr;
        for (int i = 0; i < vault->getItemCount(); ++i)
            if (vault->getItemAt(i)->GetDisplayName() == "notes.txt")
                notes = vault->getItemAt(i);
        QVERIFY(notes);
        QVERIFY(s.w->decryptItem(notes, out, ask, "notes.txt"));
        QCOMPARE(bytes(out + "/notes.txt"), QByteArray("the notes"));
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo::exists(index));
        // The added file's payload lies beside the others in the real folder.
        QCOMPARE(QDir(real + "/VennoxVeltrane Vault").entryList({"*.dat"}, QDir::Files).size(), 1);
        QVERIFY(listsVault(s.fileSystemIndex(), "Travel"));
    }

    // Locate offers what the list does not name yet, known by its index file
    // rather than by the name it shows, and only what can be read.
    void locateByIdentity_data()
    {
        QTest::addColumn<bool>("listed");        // the folder holds the index of a listed "Work"
        QTest::addColumn<QStringList>("others"); // further index files there: "name", "!name" for garbage
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("added");
        const QString none = "No existing vaults were found in location.";
        QTest::newRow("listedOfSameName") << true << QStringList{} << none << "";
        QTest::newRow("listedBesideDisconnected") << true << QStringList{"Old"} << ""
                                                  << "Old";
        // What is there but cannot be added is named, with why.
        const QString cannot = "No vault in this location can be added:\n\n";
        QTest::newRow("unreadable") << false << QStringList{"!Broken"}
                                    << cannot + "\"Broken-%serial.idx\" cannot be read: Invalid archive." << "";
        // A disconnected "Work" beside which a "Work" is listed elsewhere.
        QTest::newRow("namesakeListed") << false << QStringList{"Work"}
                                        << cannot + "\"Work-%serial.idx\": a vault named \"Work\" is already in "
                                                    "your list. Rename that vault, then locate this one again."
                                        << "";
        QTest::newRow("unreadableBesideGood") << false << QStringList{"!Broken", "Good"} << ""
                                              << "Good";
    }

    void locateByIdentity()
    {
        QFETCH(bool, listed);
        QFETCH(QStringList, others);
        QFETCH(QString, box);
        QFETCH(QString, added);
        VaultSession s;
        QVERIFY(s.loggedIn());
        ZORFileSystem *root = ZORFileSystem::getInstance();
        QTemporaryDir elsewhere;
        QTemporaryDir chosen;
        // Two listed vaults named "Work", shown "Work [1]" and "Work [2]";
        // the second, when the row says so, in the folder that is located.
        for (const QString &location : {elsewhere.path(), listed ? chosen.path() : QString()}) {
            if (location.isEmpty())
                continue;
            makeVault(location, "Work", s.serial);
            ZORVault *vault = root->addVault("fixture-listed", location + "/VennoxVeltrane Vault", s.serial);
            vault->SetName("Work");
            vault->load();
        }
        root->solveDuplicateVaultName();
        for (const QString &other : others) {
            if (other.startsWith('!'))
                QVERIFY(
                    put(chosen.path() + "/VennoxVeltrane Vault/System Files/" + other.mid(1) + "-" + s.serial + ".idx",
                        "not an index"));
            else
                makeVault(chosen.path(), other, s.serial);
        }
        s.showRoot();
        const QStringList namesBefore = topLevelNames();
        const auto before = snapshot(chosen.path());
        const QByteArray listBefore = bytes(s.fileSystemIndex());

        ModalDriver driver;
        driver.expectClass("QFileDialog").run(chooseFolder(chosen.path()));
        if (!box.isEmpty())
            driver.expectClass("QMessageBox").click("OK");
        s.ui()->actionAdd_Existing_Vault->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        if (!box.isEmpty())
            QCOMPARE(driver.texts().last(), QString(box).replace("%serial", s.serial));
        if (added.isEmpty()) {
            QCOMPARE(topLevelNames(), namesBefore);
            QCOMPARE(snapshot(chosen.path()), before);
            QCOMPARE(bytes(s.fileSystemIndex()), listBefore);
            return;
        }
        QStringList expected = namesBefore + QStringList{added};
        expected.sort();
        QCOMPARE(topLevelNames(), expected);
        QVERIFY(LoginSession::vault(added)->isLoaded());
        QCOMPARE(LoginSession::vault(added)->getItemCount(), 2);
        QVERIFY(listsVault(s.fileSystemIndex(), added));
        // Each index file is named by one node of the tree only.
        QStringList indexes;
        for (int i = 0; i < root->getItemCount(); ++i)
            indexes
                << QFileInfo(static_cast<ZORVault *>(root->getItemAt(i))->getVaultIdxFileName()).canonicalFilePath();
        QCOMPARE(QSet<QString>(indexes.cbegin(), indexes.cend()).size(), indexes.size());
    }

    // A locked window removes and adds nothing, and asks nothing.
    void lockedSlots()
    {
        VaultSession s;
        QVERIFY(s.start());
        const QStringList names = topLevelNames();
        ModalDriver driver;
        s.run("on_actionRemove_Vault_triggered");
        s.run("on_actionAdd_Existing_Vault_triggered");
        QCOMPARE(driver.seen().size(), 0);
        QCOMPARE(topLevelNames(), names);
    }
};

QTEST_MAIN(TstVaultLoading)
#include "tst_vaultloading.moc"
