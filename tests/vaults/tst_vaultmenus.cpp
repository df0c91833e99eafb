#include "FileFixtures.h"
#include "MenuChoice.h"
#include "VaultTestSession.h"
#include "ZORFile.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORFolder.h"
#include "ZORProgressDialog.h"
#include "ZORStickManager.h"
#include "ZORVault.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeView>

using namespace VaultTests;

// The vault commands and Remove Folder as a user reaches them: from the File
// and Edit menus and from the vault pane's right-click menu, on the real
// window after a login; each checked on the drive. One process per test
// function and row.
namespace
{
const QString NotWritable = QStringLiteral(
    "Vennox Veltrane\u2122 V2.0 is not able to write to the USB Flash drive. Please check that the drive is not "
    "write protected and that you have write permission for this drive.");

// An item of the tree by its display path ("Work/Docs/a.txt").
ZORItem *at(const QString &path)
{
    return ZORFileSystem::getInstance()->findItemByPath(path);
}

// An item of a vault read on its own, by its path inside the vault ("Docs/a.txt").
ZORItem *inside(ZORVault *vault, const QString &path)
{
    return vault->getItem(QLatin1Char('\\') + QString(path).replace(QLatin1Char('/'), QLatin1Char('\\')));
}

// Vaults "Work" (folder "Docs" holding "a.txt" and "Sub") and "Home", AES-256.
struct MenuSession : VaultSession {
    QTemporaryDir sources;

    bool ready()
    {
        options.vaults = {{"Work", {"Docs"}, 2}, {"Home", {}, 2}};
        if (!shownLoggedIn())
            return false;
        auto *docs = dynamic_cast<ZORItemContainer *>(at(QStringLiteral("Work/Docs")));
        if (!docs)
            return false;
        const QString source = writeFixture(sources.filePath("a.txt"), "a");
        MainWindowTestAccess::beginTransfer(w.get());
        MainWindowTestAccess::progressDialog(w.get())->reset();
        bool ask = false;
        if (!w->encryptFile(docs, source, ask, QStringLiteral("a.txt")))
            return false;
        docs->addFolder(QStringLiteral("Sub"));
        w->onFileSystemChanged(docs);
        showRoot();
        return true;
    }

    // The contents view that shows, and the row of the named child of the shown container.
    QAbstractItemView *view() const
    {
        return ui()->zorViewStackedWidget->currentIndex() == 1 ? static_cast<QAbstractItemView *>(ui()->listView)
                                                               : static_cast<QAbstractItemView *>(ui()->treeView);
    }
    QModelIndex row(const QString &name) const
    {
        const QAbstractItemModel *model = view()->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, 0);
            const ZORItem *item = ZORFileSystemModel::itemOf(index);
            if (item && item->GetDisplayName() == name)
                return index;
        }
        return QModelIndex();
    }
    // A left click on the row, as the user selects it.
    void click(const QString &name) const
    {
        const QModelIndex index = row(name);
        QVERIFY2(index.isValid(), qPrintable(name));
        view()->scrollTo(index);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, view()->visualRect(index).center());
    }
    void open(const QString &vault) const
    {
        w->updateView(dynamic_cast<ZORItemContainer *>(LoginSession::vault(vault)));
    }
    bool fromMenu(QMenu *menu, QAction *entry) const { return MenuChoice::fromMenuBar(w.get(), menu, entry); }
    // The folder tree's row of the item at the display path, its parents expanded.
    QModelIndex treeRow(const QString &path) const
    {
        const auto *model = qobject_cast<const ZORFileSystemTreeModel *>(ui()->dirView->model());
        const QModelIndex index = model ? model->indexOf(at(path)) : QModelIndex();
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            ui()->dirView->expand(up);
        return index;
    }

    // The vault's index as the drive holds it.
    std::unique_ptr<ZORVault> reread(const QString &name) const
    {
        auto copy = std::make_unique<ZORVault>(nullptr, name, vaultArea(), serial);
        copy->setVaultType(ZOREncryptionAES256);
        copy->load();
        return copy;
    }
};
} // namespace

class TstVaultMenus : public QObject
{
    Q_OBJECT

private slots:
    // Which entries the menus offer and when they are enabled: by the view
    // updates, and never behind the login page.
    void entries()
    {
        MenuSession s;
        QVERIFY(s.ready());
        Ui_MainWindowClass *ui = s.ui();
        QCOMPARE(MenuChoice::shown(ui->menuFile).mid(0, 4),
                 QStringList({"actionNew_Vault", "actionAdd_Existing_Vault", "actionRemove_Vault", "|"}));
        const QStringList edit = MenuChoice::shown(ui->menuEdit);
        QCOMPARE(edit.indexOf("actionRemove_Folder"), edit.indexOf("actionNew_Folder") + 1);

        // The vault list, nothing selected.
        QVERIFY(ui->actionNew_Vault->isEnabled());
        QVERIFY(ui->actionAdd_Existing_Vault->isEnabled());
        QVERIFY(!ui->actionRemove_Vault->isEnabled());
        QVERIFY(!ui->actionRemove_Folder->isEnabled());
        s.click("Work");
        QVERIFY(ui->actionRemove_Vault->isEnabled());
        // Inside a vault: no vault to make or disconnect; a folder to remove once one is selected.
        s.open("Work");
        QVERIFY(!ui->actionNew_Vault->isEnabled());
        QVERIFY(!ui->actionAdd_Existing_Vault->isEnabled());
        QVERIFY(!ui->actionRemove_Vault->isEnabled());
        QVERIFY(!ui->actionRemove_Folder->isEnabled());
        s.click("Docs");
        QVERIFY(ui->actionRemove_Folder->isEnabled());

        // Behind the login page nothing can be chosen, whatever was selected.
        s.showRoot();
        s.click("Work");
        s.w->on_actionLock_triggered();
        QVERIFY(s.w->isScreenLocked());
        const auto drive = snapshot(s.mount);
        ModalDriver driver;
        for (QAction *entry : {ui->actionNew_Vault, ui->actionAdd_Existing_Vault, ui->actionRemove_Vault})
            QVERIFY2(!s.fromMenu(ui->menuFile, entry), qPrintable(entry->objectName()));
        QVERIFY(!s.fromMenu(ui->menuEdit, ui->actionRemove_Folder));
        QCOMPARE(driver.seen().size(), 0);
        QCOMPARE(snapshot(s.mount), drive);
    }

    // File > New Vault: the vault's index in the chosen place, the drive's list naming it.
    void newVault()
    {
        MenuSession s;
        QVERIFY(s.ready());
        QTemporaryDir place;
        ModalDriver driver;
        driver.expectClass("QInputDialog").run(typeName("Travel"));
        driver.expectClass("QFileDialog").run(chooseFolder(place.path()));
        QVERIFY(s.fromMenu(s.ui()->menuFile, s.ui()->actionNew_Vault));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QVERIFY(QFileInfo::exists(place.path() + "/VennoxVeltrane Vault/System Files/Travel-" + s.serial + ".idx"));
        QVERIFY(listsVault(s.fileSystemIndex(), "Travel"));
        QCOMPARE(topLevelNames(), QStringList({"Home", "Travel", "Work"}));
    }

    // Disconnect Vault from a vault's right-click menu and from the File menu,
    // Locate Existing Vault(s) from the File menu: the vault leaves the
    // drive's list with its files kept, and comes back with its tree.
    void disconnectAndLocate_data()
    {
        QTest::addColumn<QString>("from");
        for (const char *from : {"contextMenu", "fileMenu", "folderTree"})
            QTest::newRow(from) << from;
    }
    void disconnectAndLocate()
    {
        QFETCH(QString, from);
        MenuSession s;
        QVERIFY(s.ready());
        const auto drive = snapshot(s.mount);
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click(" Yes ");
            QStringList shown;
            if (from == "contextMenu") {
                QVERIFY(MenuChoice::fromContextMenu(s.view(), s.row("Work"), s.ui()->actionRemove_Vault, &shown));
                // A vault of the list is disconnected here, not deleted.
                QVERIFY(!shown.contains("actionDeleteItem"));
            } else if (from == "folderTree") {
                // Another vault is shown: the row right-clicked is the one disconnected.
                s.open("Home");
                QVERIFY(MenuChoice::fromContextMenu(s.ui()->dirView, s.treeRow("Work"), s.ui()->actionRemove_Vault,
                                                    &shown));
                // Beside Delete, which stays; a vault has no folder to remove.
                QCOMPARE(shown.indexOf("actionRemove_Vault") + 1, shown.indexOf("actionDeleteItem"));
                QVERIFY(!shown.contains("actionRemove_Folder"));
            } else {
                s.click("Work");
                QVERIFY(s.fromMenu(s.ui()->menuFile, s.ui()->actionRemove_Vault));
            }
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts(), QStringList{"Do you really want to remove the selected vault?"});
        }
        QCOMPARE(topLevelNames(), QStringList{"Home"});
        QVERIFY(!listsVault(s.fileSystemIndex(), "Work"));
        // Its index and payloads stay as they were.
        auto after = snapshot(s.mount);
        for (const QString &path : drive.keys())
            if (!path.endsWith("filesys.zor") && !path.endsWith(".bak") && !path.contains("Home-"))
                QVERIFY2(after.value(path) == drive.value(path), qPrintable(path));

        ModalDriver again;
        again.expectClass("QFileDialog").run(chooseFolder(s.mount));
        QVERIFY(s.fromMenu(s.ui()->menuFile, s.ui()->actionAdd_Existing_Vault));
        QCOMPARE(again.pending(), 0);
        QCOMPARE(again.unexpectedCount(), 0);
        QCOMPARE(topLevelNames(), QStringList({"Home", "Work"}));
        QVERIFY(listsVault(s.fileSystemIndex(), "Work"));
        QVERIFY(inside(s.reread("Work").get(), "Docs/a.txt"));
    }

    // A disconnected vault whose index went missing or was damaged, its
    // ".bak" good: Locate from the File menu offers it, reads it from the
    // ".bak" as the login does, and says so in the login's window. A ".bak"
    // that does not read, or that holds another listed vault's index, is
    // named with why, and nothing is added or changed.
    void locateFromBackup_data()
    {
        QTest::addColumn<QString>("index");  // "missing", "damaged"
        QTest::addColumn<QString>("backup"); // "good", "damaged", "Home's"
        QTest::addColumn<QString>("box");    // the refusal, or "" when added
        QTest::newRow("missingIndex") << "missing"
                                      << "good"
                                      << "";
        QTest::newRow("damagedIndex") << "damaged"
                                      << "good"
                                      << "";
        const QString cannot = "No vault in this location can be added:\n\n";
        QTest::newRow("damagedBackupToo")
            << "damaged"
            << "damaged" << cannot + "\"Work-%serial.idx\" cannot be read: Invalid archive.";
        QTest::newRow("damagedBackupOfMissing")
            << "missing"
            << "damaged" << cannot + "\"Work-%serial.idx.bak\" cannot be read: Invalid archive.";
        QTest::newRow("otherVaultsBackup")
            << "missing"
            << "Home's" << cannot + "\"Work-%serial.idx.bak\" holds the vault \"Home\", which is already in your list.";
    }
    void locateFromBackup()
    {
        QFETCH(QString, index);
        QFETCH(QString, backup);
        QFETCH(QString, box);
        MenuSession s;
        QVERIFY(s.ready());
        const QString system = s.vaultArea() + "/System Files/";
        const QString workIndex = system + "Work-" + s.serial + ".idx";
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click(" Yes ");
            s.click("Work");
            QVERIFY(s.fromMenu(s.ui()->menuFile, s.ui()->actionRemove_Vault));
            QCOMPARE(driver.pending(), 0);
        }
        QCOMPARE(topLevelNames(), QStringList{"Home"});
        // The ".bak" holds what the index held.
        QFile::remove(workIndex + ".bak");
        QVERIFY(QFile::copy(backup == "Home's" ? system + "Home-" + s.serial + ".idx" : workIndex, workIndex + ".bak"));
        if (backup == "damaged")
            QVERIFY(put(workIndex + ".bak", QByteArray(3000, 'b')));
        const QByteArray damaged(3000, 'd');
        if (index == "missing")
            QVERIFY(QFile::remove(workIndex));
        else
            QVERIFY(put(workIndex, damaged));
        const auto before = snapshot(s.mount);

        ModalDriver driver;
        driver.expectClass("QFileDialog").run(chooseFolder(s.mount));
        QString fromBackup;
        QString unreadable;
        QString movedAside;
        if (box.isEmpty())
            driver.expectClass("QDialog")
                .run([&](QWidget *window) {
                    for (auto *list : window->findChildren<QPlainTextEdit *>())
                        (list->objectName() == "unreadableVaults"    ? unreadable
                         : list->objectName() == "indexesMovedAside" ? movedAside
                                                                     : fromBackup) = list->toPlainText();
                })
                .click("OK");
        else
            driver.expectClass("QMessageBox").click("OK");
        QVERIFY(s.fromMenu(s.ui()->menuFile, s.ui()->actionAdd_Existing_Vault));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        if (!box.isEmpty()) {
            QCOMPARE(driver.texts().last(), QString(box).replace("%serial", s.serial));
            QCOMPARE(topLevelNames(), QStringList{"Home"});
            QCOMPARE(snapshot(s.mount), before);
            return;
        }
        QCOMPARE(fromBackup, QString("Work"));
        QCOMPARE(unreadable, QString());
        // The damaged index was kept aside, and the report names the file.
        if (QByteArray(QTest::currentDataTag()) == "damagedIndex")
            QVERIFY2(movedAside.endsWith("/Work-" + s.serial + ".idx.unreadable"), qPrintable(movedAside));
        else
            QCOMPARE(movedAside, QString());
        QCOMPARE(topLevelNames(), QStringList({"Home", "Work"}));
        QVERIFY(LoginSession::vault("Work")->isLoaded());
        QVERIFY(at("Work/Docs/a.txt"));
        QVERIFY(listsVault(s.fileSystemIndex(), "Work"));
        // Its index written anew, the ".bak" as it was, a damaged index kept aside.
        QVERIFY(inside(s.reread("Work").get(), "Docs/a.txt"));
        QCOMPARE(bytes(workIndex + ".bak"), before.value(QDir(s.mount).relativeFilePath(workIndex + ".bak")));
        QCOMPARE(QFileInfo::exists(workIndex + ".unreadable"), index == "damaged");
        if (index == "damaged")
            QCOMPARE(bytes(workIndex + ".unreadable"), damaged);
        QVERIFY(QFileInfo::exists(at("Work/Docs/a.txt")->GetFullPhysicalPath()));
    }

    // Edit > Remove Folder and the right-click menu's Remove Folder: the
    // folder, its files' payloads and its place in the index are gone.
    void removeFolder_data()
    {
        QTest::addColumn<QString>("from");
        for (const char *from : {"contextMenu", "editMenu", "folderTree"})
            QTest::newRow(from) << from;
    }
    void removeFolder()
    {
        QFETCH(QString, from);
        MenuSession s;
        QVERIFY(s.ready());
        s.open("Work");
        const QString payload = at("Work/Docs/a.txt")->GetFullPhysicalPath();
        QVERIFY(QFileInfo::exists(payload));
        ModalDriver driver;
        driver.expectClass("QMessageBox").click(" Yes ");
        QStringList shown;
        if (from == "contextMenu") {
            QVERIFY(MenuChoice::fromContextMenu(s.view(), s.row("Docs"), s.ui()->actionRemove_Folder, &shown));
            QCOMPARE(shown.indexOf("actionRemove_Folder"), shown.indexOf("actionNew_Folder") + 1);
            QVERIFY(shown.contains("actionDeleteItem"));
        } else if (from == "folderTree") {
            // The vault is shown, its folder not entered: the row is what goes.
            QVERIFY(MenuChoice::fromContextMenu(s.ui()->dirView, s.treeRow("Work/Docs"),
                                                s.ui()->actionRemove_Folder, &shown));
            QCOMPARE(shown.indexOf("actionRemove_Folder"), shown.indexOf("actionNew_Folder") + 1);
            QVERIFY(shown.contains("actionDeleteItem"));
            QVERIFY(!shown.contains("actionRemove_Vault"));
        } else {
            s.click("Docs");
            QVERIFY(s.fromMenu(s.ui()->menuEdit, s.ui()->actionRemove_Folder));
        }
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts(), QStringList{"Do you really want to remove the selected folder?"});
        QVERIFY(!QFileInfo::exists(payload));
        QVERIFY(!at("Work/Docs"));
        QVERIFY(!inside(s.reread("Work").get(), "Docs"));
    }

    // A right-click menu chooses its own entries: the Edit menu and its
    // shortcuts stay as they were, Delete and Ctrl+D included.
    void contextMenuKeepsEditMenu()
    {
        MenuSession s;
        QVERIFY(s.ready());
        Ui_MainWindowClass *ui = s.ui();
        const QStringList edit = MenuChoice::shown(ui->menuEdit);
        QVERIFY(edit.contains("actionDeleteItem"));
        QStringList shown;
        QVERIFY(!MenuChoice::fromContextMenu(s.view(), s.row("Work"), nullptr, &shown));
        QVERIFY(shown.contains("actionRemove_Vault"));
        QVERIFY(!shown.contains("actionDeleteItem"));
        QCOMPARE(MenuChoice::shown(ui->menuEdit), edit);

        // Ctrl+D on the selected vault asks as Delete does; " No " keeps it.
        const auto drive = snapshot(s.mount);
        ModalDriver driver;
        driver.expectClass("QMessageBox").click(" No ");
        QTest::keyClick(s.view(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(driver.pending(), 0);
        QVERIFY(driver.texts().value(0).startsWith("You have choosen to delete the vault titled [Work]."));
        QCOMPARE(snapshot(s.mount), drive);

        // Inside a vault, the same menu offers Delete and Remove Folder.
        s.open("Work");
        QVERIFY(!MenuChoice::fromContextMenu(s.view(), s.row("Docs"), nullptr, &shown));
        QVERIFY(shown.contains("actionDeleteItem"));
        QVERIFY(shown.contains("actionRemove_Folder"));
        QVERIFY(!shown.contains("actionRemove_Vault"));
        QCOMPARE(MenuChoice::shown(ui->menuEdit), edit);
    }

    // A drive that takes no writes: each command tells so before it asks
    // anything, and the drive stays as it was.
    void writeProtected_data()
    {
        QTest::addColumn<QString>("command");
        for (const char *command : {"newVault", "locate", "disconnect", "removeFolder"})
            QTest::newRow(command) << command;
    }
    void writeProtected()
    {
        QFETCH(QString, command);
        MenuSession s;
        QVERIFY(s.ready());
        Ui_MainWindowClass *ui = s.ui();
        if (command == "disconnect")
            s.click("Work");
        if (command == "removeFolder") {
            s.open("Work");
            s.click("Docs");
        }
        const auto drive = snapshot(s.mount);
        const QStringList names = topLevelNames();
        s.stick()->setReadOnly(true);
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        if (command == "newVault")
            QVERIFY(s.fromMenu(ui->menuFile, ui->actionNew_Vault));
        else if (command == "locate")
            QVERIFY(s.fromMenu(ui->menuFile, ui->actionAdd_Existing_Vault));
        else if (command == "disconnect")
            QVERIFY(s.fromMenu(ui->menuFile, ui->actionRemove_Vault));
        else
            QVERIFY(s.fromMenu(ui->menuEdit, ui->actionRemove_Folder));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.texts(), QStringList{NotWritable});
        QCOMPARE(snapshot(s.mount), drive);
        QCOMPARE(topLevelNames(), names);
        QVERIFY(at("Work/Docs/a.txt"));
        QVERIFY(MainWindowTestAccess::idleTimer(s.w.get())->isActive());
    }
};

QTEST_MAIN(TstVaultMenus)
#include "tst_vaultmenus.moc"
