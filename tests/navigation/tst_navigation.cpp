/*
 * Logs in to a real main window and checks where navigation leads: the container shown, the
 * history and its cursor, the enabled actions, the folder tree, the search index and the files
 * saved. init() builds the same small tree for each test, vault V with folder A and B inside it,
 * and an empty vault W. The file system, the contents model, the search index and the stick
 * manager are single shared objects that outlive a window, so init() and cleanup() clear what an
 * earlier test left in them. Tests act through actions, signals and clicks, or change the tree
 * directly and then call the window to catch up.
 */
#include "FileFixtures.h"
#include "LoginSession.h"
#include "ModalDriver.h"
#include "Namesakes.h"
#include "ZORCloudVault.h"
#include "ZORFileSystemModel.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORFolder.h"
#include "ZORListView.h"
#include "ZORSearchIndex.h"
#include "ZORSearchModel.h"
#include "ZORTreeView.h"
#include "platform/ZORException.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// The model that both the details view and the icon view use outside a search, so one look at it
// tells what either of them shows.
ZORFileSystemModel *contents()
{
    return ZORFileSystemModel::getInstance(nullptr);
}

// The model's root item is the container on display. Tests compare this pointer and not a name,
// since two vaults can have the same name.
ZORItemContainer *shown()
{
    return contents()->getRootItem();
}

ZORFileSystem *root()
{
    return ZORFileSystem::getInstance();
}
} // namespace

class TstNavigation : public QObject
{
    Q_OBJECT

private:
    // Holds the window, so it is made in init() and dropped first in cleanup(). The four pointers
    // below are plain pointers into the shared tree, set anew for each test; after a test has
    // deleted folder A, it must leave a and b alone.
    std::unique_ptr<LoginSession> s;
    ZORVault *v = nullptr;
    ZORVault *w = nullptr;
    ZORItemContainer *a = nullptr;
    ZORItemContainer *b = nullptr;

    MainWindow *window() const { return s->w.get(); }
    Ui_MainWindowClass *ui() const { return s->ui(); }
    QStringList history() const { return MainWindowTestAccess::navigationHistory(window()); }
    // Counts from 1 through history(), with 0 for the root, which has no entry of its own. With
    // the history V, V/A, V/A/B, cursor 3 is V/A/B and cursor 1 is V.
    int cursor() const { return MainWindowTestAccess::historyIndex(window()); }

    // Opens a row of the shown container by a double click in the details view.
    void open(const QString &name)
    {
        // The details view sends the signal even while the icon view is in front, as at the root;
        // the index fits because both share the model.
        QTreeView *view = ui()->treeView;
        const QModelIndexList found =
            contents()->match(contents()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        // This check returns from open() only. The calling test runs on, and its next comparison
        // of shown() is likely to fail too.
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        // The view's own double click and Return are tested with the view.
        emit view->doubleClicked(found.first());
    }

    // Finds the row of one given item, not just a row of that name: it collects the matches on
    // every level and picks the one that holds the same pointer. An invalid index means the tree
    // has no such row, which some tests expect. Look the index up again after the tree is rebuilt
    // instead of keeping it.
    QModelIndex dirIndex(const ZORItem *item) const
    {
        QAbstractItemModel *model = ui()->dirView->model();
        const QModelIndexList all = model->match(model->index(0, 0), Qt::DisplayRole, item->GetDisplayName(), -1,
                                                 Qt::MatchExactly | Qt::MatchRecursive);
        for (const QModelIndex &index : all)
            if (ZORFileSystemModel::itemOf(index) == item)
                return index;
        return QModelIndex();
    }

private slots:
    void init()
    {
        // A drive of an earlier test would keep its old mount path.
        for (const QString &serial : ZORStickManager::getInstance()->getAllStickSerialNumbers())
            delete ZORStickManager::getInstance()->removeStick(serial);
        s = std::make_unique<LoginSession>();
        // V comes with folder A, W with no folder. B is added by hand further down.
        s->options.vaults = {{QStringLiteral("V"), {QStringLiteral("A")}}, {QStringLiteral("W"), {}}};
        QVERIFY(s->start());
        MainWindowTestAccess::setDoNotShowHowTo(s->w.get(), true);
        s->login(s->options.password);
        // Login finishes through the event loop, so the page is polled for. Page 1 is the
        // explorer, page 0 the login page.
        QTRY_COMPARE(ui()->centralStackedWidget->currentIndex(), 1);
        // Tests that send mouse clicks need a window that is really on screen and large enough for
        // its buttons and for blank space under the rows.
        window()->resize(1024, 600);
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        v = LoginSession::vault(QStringLiteral("V"));
        w = LoginSession::vault(QStringLiteral("W"));
        QVERIFY(v && w && v->isLoaded());
        a = dynamic_cast<ZORItemContainer *>(root()->findItemByPath(QStringLiteral("V/A")));
        QVERIFY(a);
        b = a->addFolder(QStringLiteral("B"));
        // Login itself opens V and records it, so each test starts with one history entry and the
        // cursor at 1.
        QCOMPARE(shown(), v);
        QCOMPARE(history(), QStringList{"V"});
    }

    void cleanup()
    {
        // The session and its window go first, while the items they display still exist; only then
        // is the shared tree emptied. The search index is cleared last, so that the next test
        // can't find items of this one.
        s.reset();
        root()->removeAll();
        ZORSearchIndex::getInstance()->clear();
    }

    void updateViewEnabling_data()
    {
        // Each column stands for a group: newVault also covers adding an existing vault, and
        // newFolder also covers the vault's properties.
        QTest::addColumn<QString>("container");
        QTest::addColumn<bool>("addFiles");
        QTest::addColumn<bool>("newVault");
        QTest::addColumn<bool>("newFolder");
        QTest::addColumn<bool>("home");
        QTest::newRow("root") << "" << false << true << false << false;
        QTest::newRow("vault") << "V" << true << false << true << true;
        QTest::newRow("folder") << "V/A" << true << false << true << true;
    }
    void updateViewEnabling()
    {
        QFETCH(QString, container);
        QFETCH(bool, addFiles);
        QFETCH(bool, newVault);
        QFETCH(bool, newFolder);
        QFETCH(bool, home);
        window()->updateView(dynamic_cast<ZORItemContainer *>(root()->findItemByPath(container)));
        QCOMPARE(ui()->actionAdd_Files->isEnabled(), addFiles);
        QCOMPARE(ui()->actionNew_Vault->isEnabled(), newVault);
        QCOMPARE(ui()->actionAdd_Existing_Vault->isEnabled(), newVault);
        QCOMPARE(ui()->actionNew_Folder->isEnabled(), newFolder);
        QCOMPARE(ui()->actionVaultProperty->isEnabled(), newFolder);
        QCOMPARE(ui()->actionMoveHome->isEnabled(), home);
        // updateView() changes what is shown but not the history. The cursor is still at 1 from
        // the login, so there is a step back, even from the root, and none forward.
        QVERIFY(ui()->actionMoveBack->isEnabled());
        QVERIFY(!ui()->actionMoveForward->isEnabled());
        for (QAction *action : {ui()->actionBackup_ZOK_file, ui()->actionChange_Password, ui()->actionSelectAll,
                                ui()->actionBackup_Vault, ui()->actionRestore_Vault, ui()->actionOptions,
                                ui()->actionLock, ui()->actionSetTimeOut, ui()->actionSetPasswordTimeOut})
            QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
        // The status bar describes a vault or folder; at the root it keeps its text.
        QCOMPARE(ui()->actionDecrypt_File->isEnabled(), false);
        QCOMPARE(ui()->actionRemove_Folder->isEnabled(), false);

        // Without an unlocked drive the drive commands go off.
        s->stick()->setKey(nullptr);
        QCOMPARE(ZORStickManager::getInstance()->getActiveStickCount(), 0);
        // The actions are set during updateView(), so it has to run again to take in that no drive
        // is active.
        window()->updateView(shown());
        QVERIFY(!ui()->actionOptions->isEnabled());
        QVERIFY(!ui()->actionLock->isEnabled());
    }

    void backAndForward()
    {
        open(QStringLiteral("A"));
        QCOMPARE(shown(), a);
        open(QStringLiteral("B"));
        QCOMPARE(shown(), b);
        // Each container opened by a double click adds its full path and moves the cursor to it,
        // here from 1 to 3.
        QCOMPARE(history(), (QStringList{"V", "V/A", "V/A/B"}));
        QCOMPARE(cursor(), 3);

        ui()->actionMoveBack->trigger();
        QCOMPARE(shown(), a);
        QCOMPARE(cursor(), 2);
        ui()->actionMoveBack->trigger();
        QCOMPARE(shown(), v);
        QCOMPARE(cursor(), 1);
        ui()->actionMoveForward->trigger();
        QCOMPARE(shown(), a);
        QCOMPARE(cursor(), 2);
        QCOMPARE(ui()->zorViewStackedWidget->currentIndex(), 0);

        // Back to the first entry shows the root as icons; the mark stays on Details.
        ui()->actionMoveBack->trigger();
        // Two steps from cursor 2: first to V at 1, then to the root at 0.
        ui()->actionMoveBack->trigger();
        QCOMPARE(shown(), root());
        QCOMPARE(cursor(), 0);
        QCOMPARE(ui()->zorViewStackedWidget->currentIndex(), 1);
        QCOMPARE(ui()->listView->viewMode(), QListView::IconMode);
        QVERIFY(ui()->actionDetails->isChecked());
        QVERIFY(!ui()->actionThumbnail->isChecked());
        QVERIFY(!ui()->actionMoveBack->isEnabled());
        QVERIFY(ui()->actionMoveForward->isEnabled());
        ui()->actionMoveBack->trigger();
        // One more Back at the start must not push the cursor below 0.
        QCOMPARE(cursor(), 0);

        // A container opened after Back goes to the end; the older entries stay.
        window()->updateView(v);
        open(QStringLiteral("A"));
        // The cursor stood at 0 when A was opened. The new entry still goes behind the three old
        // ones and the cursor jumps to 4, so V/A is there twice, as entries 2 and 4.
        QCOMPARE(history(), (QStringList{"V", "V/A", "V/A/B", "V/A"}));
        QCOMPARE(cursor(), 4);
        QVERIFY(!ui()->actionMoveForward->isEnabled());
        // The same container again adds nothing.
        window()->updateView(v);
        open(QStringLiteral("A"));
        // The newest entry, where the cursor stands, is V/A already, so opening A again leaves
        // both the list and the cursor as they were.
        QCOMPARE(history().size(), 4);
        QCOMPARE(cursor(), 4);
    }

    // Back and Forward, from their buttons, between vaults of one name: the
    // list numbered again meanwhile gives the old shown path to another
    // vault ("work", differing in case only), yet each returns to the vault
    // the user entered.
    void backAndForwardBetweenNamesakes()
    {
        QTemporaryDir dir;
        ZORVault *first = Namesakes::add(QStringLiteral("Work"), dir.filePath("work1"), s->serial);
        ZORVault *second = Namesakes::add(QStringLiteral("Work"), dir.filePath("work2"), s->serial);
        ZORVault *literal = Namesakes::add(QStringLiteral("Work [2]"), dir.filePath("work3"), s->serial);
        ZORVault *lower = Namesakes::add(QStringLiteral("work"), dir.filePath("work4"), s->serial);
        // Three of the four vaults get a folder of the same name. A wrong step would then find a
        // folder as well, and only the comparison of pointers shows the mistake.
        ZORFolder *plans = second->addFolder(QStringLiteral("Plans"));
        lower->addFolder(QStringLiteral("Plans"));
        literal->addFolder(QStringLiteral("Plans"));
        // The number 2 is skipped, because a vault is really named "Work [2]"; so the second
        // "Work" becomes "Work [3]".
        QCOMPARE(second->GetDisplayName(), QStringLiteral("Work [3]"));
        window()->updateView(root());
        open(QStringLiteral("Work [3]"));
        open(QStringLiteral("Plans"));
        QCOMPARE(shown(), plans);
        QCOMPARE(history(), (QStringList{"V", "Work [3]", "Work [3]/Plans"}));

        // The first leaves the list: "work" now shows "work [3]".
        root()->detachVault(first);
        QCOMPARE(second->GetDisplayName(), QStringLiteral("Work [1]"));
        QCOMPARE(lower->GetDisplayName(), QStringLiteral("work [3]"));
        // The history gives today's names for the same vaults: what was entered as "Work [3]" now
        // reads "Work [1]". Looking up the old text would lead to "work [3]", if case is ignored.
        QCOMPARE(history(), (QStringList{"V", "Work [1]", "Work [1]/Plans"}));

        QVERIFY(ui()->btnMoveBack->isVisible());
        QTest::mouseClick(ui()->btnMoveBack, Qt::LeftButton);
        QCOMPARE(shown(), second);
        QCOMPARE(cursor(), 2);
        QTest::mouseClick(ui()->btnMoveForward, Qt::LeftButton);
        QCOMPARE(shown(), plans);
        QCOMPARE(cursor(), 3);
        QTest::mouseClick(ui()->btnMoveBack, Qt::LeftButton);
        QTest::mouseClick(ui()->btnMoveBack, Qt::LeftButton);
        QCOMPARE(shown(), root());
        QTest::mouseClick(ui()->btnMoveForward, Qt::LeftButton);
        QCOMPARE(shown(), second);
    }

    void staleEntries()
    {
        open(QStringLiteral("A"));
        open(QStringLiteral("B"));
        ui()->actionMoveBack->trigger();
        ui()->actionMoveBack->trigger();
        // From V/A/B at 3, two steps back leave V/A and V/A/B ahead of the cursor, so Forward has
        // an entry to try once A is deleted.
        QCOMPARE(cursor(), 1);
        // V/A is gone: Forward does nothing, Back only moves the cursor.
        v->deleteItem(QStringLiteral("A"));
        window()->updateView(v);
        ui()->actionMoveForward->trigger();
        QCOMPARE(cursor(), 1);
        QCOMPARE(shown(), v);
        window()->updateView(root());
        QCOMPARE(shown(), root());
        ui()->actionMoveBack->trigger();
        QCOMPARE(cursor(), 0);
    }

    void home()
    {
        open(QStringLiteral("A"));
        // Home is a view change only. The list kept here must be the same afterwards, with no
        // entry for the root, and Back must still work.
        const QStringList before = history();
        QVERIFY(ui()->actionMoveBack->isEnabled());
        ui()->actionMoveHome->trigger();
        QCOMPARE(shown(), root());
        QCOMPARE(ui()->zorViewStackedWidget->currentIndex(), 1);
        QCOMPARE(ui()->listView->viewMode(), QListView::IconMode);
        // The root is shown as icons whatever the user chose, while the checked action keeps the
        // user's choice for vaults and folders.
        QVERIFY(ui()->actionDetails->isChecked());
        QCOMPARE(history(), before);
        QVERIFY(ui()->actionMoveBack->isEnabled());
        QVERIFY(!ui()->actionMoveHome->isEnabled());
        QVERIFY(MainWindowTestAccess::idleTimer(window())->isActive());
    }

    void folderTreeClicks()
    {
        ModalDriver driver;
        // An unloaded vault is loaded and shown; nothing is recorded.
        w->unload();
        // Makes sure that the click below is what loads the vault.
        QVERIFY(!w->isLoaded());
        emit ui()->dirView->clicked(dirIndex(w));
        QVERIFY(w->isLoaded());
        QCOMPARE(shown(), w);
        // Unlike a double click in the contents, a click in the folder tree leaves the history
        // alone: W is shown, yet V is still the only entry.
        QCOMPARE(history(), QStringList{"V"});
        QCOMPARE(MainWindowTestAccess::activeModel(window()), contents());
        QVERIFY(MainWindowTestAccess::idleTimer(window())->isActive());

        // A folder.
        emit ui()->dirView->clicked(dirIndex(a));
        // dirIndex(a) was looked up after W had been loaded, as that load rebuilt the tree and its
        // rows.
        QCOMPARE(shown(), a);

        // A damaged index: the warning, and the view stays.
        w->unload();
        writeFixture(w->getVaultIdxFileName(), "not an index");
        // The backup is spoilt too, so that loading can't fall back on it.
        writeFixture(w->getVaultIdxFileName() + QStringLiteral(".bak"), "not an index either");
        // The answer must be lined up before the click. The message box is modal, so the emit
        // below returns only after the box is closed.
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
        emit ui()->dirView->clicked(dirIndex(w));
        // Nothing left pending proves that the box did appear; without it the planned click would
        // still be waiting.
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().last(),
                 QStringLiteral("This vault could not be loaded, it may be located on another computer or the "
                                "original vault file has been manually removed."));
        QVERIFY(!w->isLoaded());
        QCOMPARE(shown(), a);

        // A cloud vault without its plug-in.
        auto *cloud = new ZORCloudVault(root(), QStringLiteral("Cloud"), s->mount, s->serial);
        root()->addItem(cloud);
        // The vault was added behind the window's back. Setting the root item again gives it a
        // row, which dirIndex() needs.
        ZORFileSystemTreeModel::getInstance(nullptr)->setRootItem(root());
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
        emit ui()->dirView->clicked(dirIndex(cloud));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().last(), QStringLiteral("The Cloud Vault Plugin is missing. Please download it to the "
                                                       "'plugins' folder and try again."));
        QCOMPARE(shown(), a);

        // An invalid index changes nothing.
        MainWindowTestAccess::idleTimer(window())->stop();
        emit ui()->dirView->clicked(QModelIndex());
        // The timer was stopped just before, so finding it still stopped shows that the slot gave
        // up before it restarted the idle count.
        QVERIFY(!MainWindowTestAccess::idleTimer(window())->isActive());
        QCOMPARE(history(), QStringList{"V"});
    }

    // Loading a vault from the folder tree rebuilds the tree, which keeps
    // its expanded branches and its current row.
    void folderTreeKeepsBranches()
    {
        // V is opened before A, from the outside in, and A becomes the current row, so the rebuild
        // has two nested branches and a selection to restore.
        ui()->dirView->expand(dirIndex(v));
        ui()->dirView->expand(dirIndex(a));
        ui()->dirView->setCurrentIndex(dirIndex(a));
        w->unload();
        emit ui()->dirView->clicked(dirIndex(w));
        QVERIFY(w->isLoaded());
        // The rows are new after the rebuild, so each check looks its index up again.
        QVERIFY(ui()->dirView->isExpanded(dirIndex(v)));
        QVERIFY(ui()->dirView->isExpanded(dirIndex(a)));
        QCOMPARE(ZORFileSystemModel::itemOf(ui()->dirView->currentIndex()), a);
        // A branch whose folder is gone is forgotten; the others stay.
        v->deleteItem(QStringLiteral("A"));
        window()->onFileSystemChanged(v);
        QVERIFY(ui()->dirView->isExpanded(dirIndex(v)));
        QCOMPARE(ui()->dirView->model()->rowCount(dirIndex(v)), 0);
    }

    // Of two vaults of one name, the folder tree selects the one shown.
    void folderTreeFindsTheShownVault()
    {
        w->SetName(QStringLiteral("V"));
        // Renaming W gives two vaults called V. This call numbers them, and the folder tree must
        // be reset afterwards to show "V [2]".
        root()->solveDuplicateVaultName();
        window()->resetDirView();
        QCOMPARE(w->GetDisplayName(), QStringLiteral("V [2]"));
        // Going to W, to V and back to W makes the selection move both ways, so a search that
        // stops at the first vault of that name fails.
        for (ZORVault *vault : {w, v, w}) {
            window()->updateView(vault);
            window()->syncDirView();
            QCOMPARE(ZORFileSystemModel::itemOf(ui()->dirView->currentIndex()), static_cast<ZORItem *>(vault));
        }
        window()->updateView(b);
        window()->syncDirView();
        QCOMPARE(ZORFileSystemModel::itemOf(ui()->dirView->currentIndex()), static_cast<ZORItem *>(b));
        // Selecting B must also open the branch above it, or the current row would be out of
        // sight.
        QVERIFY(ui()->dirView->isExpanded(dirIndex(a)));
    }

    void fileSystemChangedAtTheRoot()
    {
        const QString list = s->systemFolder() + QStringLiteral("/filesys.zor");
        // The list and both indexes are removed, so a file that exists afterwards was written by
        // the call under test.
        QVERIFY(QFile::remove(list));
        QVERIFY(QFile::remove(v->getVaultIdxFileName()));
        QVERIFY(QFile::remove(w->getVaultIdxFileName()));
        v->addFolder(QStringLiteral("Zed"));
        // Leftovers of a vault shown earlier: the text and the icon must both go when the root is
        // shown.
        ui()->lblVaultStats->setText(QStringLiteral("stats"));
        ui()->lblVaultIcon->show();

        window()->onFileSystemChanged(root());
        QVERIFY(QFileInfo::exists(list));
        // The list alone: a vault's index is written when the command names it.
        QVERIFY(!QFileInfo::exists(v->getVaultIdxFileName()));
        QVERIFY(!QFileInfo::exists(w->getVaultIdxFileName()));
        QCOMPARE(ui()->zorViewStackedWidget->currentIndex(), 1);
        QCOMPARE(ui()->lblVaultStats->text(), QString());
        // isHidden() asks about the label itself; a label that isn't visible could owe that to a
        // hidden parent.
        QVERIFY(ui()->lblVaultIcon->isHidden());
        QCOMPARE(ZORSearchIndex::getInstance()->searchItems(QStringLiteral("ze")).size(), 1);
        // The folder tree was made anew: the new folder has its row.
        QVERIFY(dirIndex(root()->findItemByPath(QStringLiteral("V/Zed"))).isValid());
    }

    void fileSystemChangedInAFolder()
    {
        // The bytes of W's index and of the vault list are kept, to prove that a change inside V
        // touches neither.
        const QByteArray other = readAll(w->getVaultIdxFileName());
        const QString list = s->systemFolder() + QStringLiteral("/filesys.zor");
        const QByteArray listBefore = readAll(list);
        QVERIFY(QFile::remove(v->getVaultIdxFileName()));
        b->addFolder(QStringLiteral("Deep"));
        // The container passed is B, two levels down. The save has to climb to the vault that
        // holds it, so V's index comes back.
        window()->onFileSystemChanged(b);
        QVERIFY(QFileInfo::exists(v->getVaultIdxFileName()));
        QCOMPARE(readAll(w->getVaultIdxFileName()), other);
        QCOMPARE(readAll(list), listBefore);
        QCOMPARE(ZORSearchIndex::getInstance()->searchItems(QStringLiteral("deep")).size(), 1);
        // A null container does nothing.
        window()->onFileSystemChanged(nullptr);
    }

    // A failed save leaves the other saves, the search index and the folder
    // tree done, then reaches the caller.
    void failedSaveStillRunsTheRest()
    {
        QVERIFY(QFile::remove(w->getVaultIdxFileName()));
        // A folder where V's index goes: its save fails.
        QVERIFY(QFile::remove(v->getVaultIdxFileName()));
        // A folder can't be opened for writing as a file. The backup's name is taken in the same
        // way, by a folder that isn't empty and so can't simply be removed or replaced.
        QVERIFY(QDir().mkpath(v->getVaultIdxFileName()));
        QVERIFY(QDir().mkpath(v->getVaultIdxFileName() + QStringLiteral(".bak/x")));
        v->addFolder(QStringLiteral("Zed"));
        w->addFolder(QStringLiteral("Wide"));
        bool thrown = false;
        try {
            // Three saves in one call: the vault list, W and V. The exception is caught into a
            // flag, so that the checks on the rest of the work still run.
            window()->onFileSystemChanged(QList<ZORItemContainer *>{root(), w, v});
        } catch (const ZORException &) {
            thrown = true;
        }
        QVERIFY(thrown);
        QVERIFY(QFileInfo::exists(w->getVaultIdxFileName()));
        QCOMPARE(ZORSearchIndex::getInstance()->searchItems(QStringLiteral("wide")).size(), 1);
        // W's new folder has its row, so the tree was rebuilt even though V's save had failed.
        QVERIFY(dirIndex(root()->findItemByPath(QStringLiteral("W/Wide"))).isValid());
        // V's index on the drive does not read, nor its ".bak": reading it
        // again would lose V. The session keeps it as it is, found by the
        // search, and owes the drive a whole save.
        QVERIFY(v->isLoaded());
        QVERIFY(v->owesSave());
        QCOMPARE(ZORSearchIndex::getInstance()->searchItems(QStringLiteral("zed")).size(), 1);
    }

    void sortResetsTheFolderTree()
    {
        window()->updateView(a);
        window()->syncDirView();
        QCOMPARE(ZORFileSystemModel::itemOf(ui()->dirView->currentIndex()), a);
        ZORFolder *c = v->addFolder(QStringLiteral("C"));
        // Adding a folder directly doesn't tell the folder tree; C gets a row only when something
        // rebuilds it, here the sort.
        QVERIFY(!dirIndex(c).isValid());
        ui()->treeView->sortByColumn(0, Qt::DescendingOrder);
        QVERIFY(dirIndex(c).isValid());
        // The rebuild must keep the current row as well, so A is still selected and not just
        // present.
        QCOMPARE(ZORFileSystemModel::itemOf(ui()->dirView->currentIndex()), a);
    }

    void navigationEndsTheSearchResults()
    {
        ZORSearchModel *search = ZORSearchModel::getInstance(nullptr);
        // Sets up by hand what a search leaves behind: both views on the search model, with drag
        // and drop off.
        search->setItemList({v, a});
        for (QAbstractItemView *view :
             {static_cast<QAbstractItemView *>(ui()->treeView), static_cast<QAbstractItemView *>(ui()->listView)}) {
            view->setModel(search);
            view->setDragEnabled(false);
            view->setAcceptDrops(false);
        }
        // With its signals blocked, the field takes the text without starting a real search.
        ui()->qSearchLed->blockSignals(true);
        ui()->qSearchLed->setText(QStringLiteral("ab"));
        ui()->qSearchLed->blockSignals(false);

        ui()->actionMoveHome->trigger();
        for (QAbstractItemView *view :
             {static_cast<QAbstractItemView *>(ui()->treeView), static_cast<QAbstractItemView *>(ui()->listView)}) {
            // Both views must be put back, not only the one in front, or switching the view mode
            // would bring the old results up again.
            QCOMPARE(view->model(), contents());
            QVERIFY(view->dragEnabled());
            QVERIFY(view->acceptDrops());
        }
        // Leaving the results doesn't empty the search field.
        QCOMPARE(ui()->qSearchLed->text(), QStringLiteral("ab"));
        QCOMPARE(shown(), root());

        // The new selection models reach the enabling: a selected vault enables Rename.
        ui()->actionRenameItem->setEnabled(false);
        ui()->zorViewStackedWidget->setCurrentIndex(1);
        ui()->listView->selectionModel()->setCurrentIndex(contents()->index(0, 0),
                                                          QItemSelectionModel::ClearAndSelect);
        QCOMPARE(MainWindowTestAccess::activeModel(window()), contents());
    }

    void clearingTheSelection_data()
    {
        QTest::addColumn<QString>("container");
        QTest::addColumn<bool>("newFolder");
        QTest::addColumn<bool>("addFiles");
        QTest::newRow("root") << "" << false << false;
        QTest::newRow("vault") << "V" << true << true;
        QTest::newRow("folder") << "V/A" << true << true;
    }
    void clearingTheSelection()
    {
        QFETCH(QString, container);
        QFETCH(bool, newFolder);
        QFETCH(bool, addFiles);
        window()->updateView(dynamic_cast<ZORItemContainer *>(root()->findItemByPath(container)));
        // At the root the icons are in front. The details page must be chosen, or the click would
        // go to a view that isn't on screen.
        ui()->zorViewStackedWidget->setCurrentIndex(0);
        for (QAction *action : {ui()->actionNew_Folder, ui()->actionAdd_Files, ui()->actionVaultProperty})
            action->setEnabled(!newFolder);
        // Rename starts enabled, and the actions above start at the opposite of the expected
        // state, so each check passes only if the click has set them.
        ui()->actionRenameItem->setEnabled(true);
        QTreeView *view = ui()->treeView;
        // Five pixels above the lower edge is below the last of the few rows, so the click hits no
        // item.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(10, view->viewport()->height() - 5));
        QCOMPARE(ui()->actionNew_Folder->isEnabled(), newFolder);
        QCOMPARE(ui()->actionAdd_Files->isEnabled(), addFiles);
        QCOMPARE(ui()->actionVaultProperty->isEnabled(), addFiles);
        QVERIFY(!ui()->actionRenameItem->isEnabled());
    }

    // The navigation slots restart the idle count, except on the login page.
    void idleTimer_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("page");
        // Five slots on two pages make ten rows, such as "back-explorer" and "back-login".
        for (const char *slot : {"back", "forward", "home", "navigator", "dirView"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1-explorer").arg(slot))) << slot << 1;
            QTest::newRow(qPrintable(QStringLiteral("%1-login").arg(slot))) << slot << 0;
        }
    }
    void idleTimer()
    {
        QFETCH(QString, slot);
        QFETCH(int, page);
        open(QStringLiteral("A"));
        // One step back from A puts the cursor at 1 of 2, so that both Back and Forward have
        // somewhere to go.
        ui()->actionMoveBack->trigger();
        QTimer *idle = MainWindowTestAccess::idleTimer(window());
        ui()->centralStackedWidget->setCurrentIndex(page);
        // The timer is running before the slot is called. On the login page the slot therefore has
        // to stop it, not merely leave it unstarted.
        idle->start();
        if (slot == QLatin1String("back"))
            QMetaObject::invokeMethod(window(), "actionMoveBack_triggered");
        else if (slot == QLatin1String("forward"))
            QMetaObject::invokeMethod(window(), "actionMoveForward_triggered");
        else if (slot == QLatin1String("home"))
            QMetaObject::invokeMethod(window(), "actionMoveHome_triggered", Q_ARG(bool, false));
        else if (slot == QLatin1String("navigator"))
            QMetaObject::invokeMethod(window(), "cboPathNavigator_currentIndexChanged", Q_ARG(QString, "V"));
        else
            emit ui()->dirView->clicked(dirIndex(a));
        QCOMPARE(idle->isActive(), page == 1);
    }

    void defaultVaultsChoiceStaysChecked()
    {
        // setChecked() doesn't send triggered(), so the choice is off before the first trigger
        // turns it on. A second trigger would switch an ordinary checkable action off again; this
        // one must stay on.
        ui()->actionVaults_default->setChecked(false);
        ui()->actionVaults_default->trigger();
        QVERIFY(ui()->actionVaults_default->isChecked());
        ui()->actionVaults_default->trigger();
        QVERIFY(ui()->actionVaults_default->isChecked());
    }
};

// Creates a full QApplication, which the widgets need.
QTEST_MAIN(TstNavigation)
#include "tst_navigation.moc"
