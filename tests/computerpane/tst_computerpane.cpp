/*
 * Drives the computer pane of a logged-in main window with simulated mouse and key input, then
 * checks the file model, the folder tree, action states, focus and the idle timer. One session and
 * one window serve the whole run; the local folder is rebuilt before each test, so tests share the
 * window's state but not their files. Opening a document ends in a recording launcher, which notes
 * the request and gives whatever answer the test has set up. Message boxes and file dialogs are
 * scripted before the click that raises them. The last test repeats ordinary browsing on a share
 * that does not answer, under a time limit.
 */
#include "DocumentLauncher.h"
#include "HungShare.h"
#include "LocalDirTreeView.h"
#include "LocalFileSystemModel.h"
#include "LoginSession.h"
#include "ModalDriver.h"
#include "ZORFileDialog.h"
#include "ZORListView.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace
{
// Records what would be opened; answers "no default" when told to.
class RecordingLauncher : public DocumentLauncher
{
public:
    // Notes the path whatever the outcome. A set failure takes precedence over noDefault, so a
    // test that sets both gets the failure.
    Result openDefault(const QString &path) override
    {
        opened << path;
        if (!failure.isEmpty()) {
            // As an opener that cannot start, or (later) one that ends reporting a failure.
            const QString reason = failure;
            // The lambda holds copies and not the launcher, so the report still has its text if
            // init() resets the launcher before the 50 ms are over.
            if (failLater)
                QTimer::singleShot(50, [path, reason] { reportFailure(path, reason); });
            else
                reportFailure(path, reason);
            // A late failure first answers Opened: the caller has to take the start for a success
            // and learn of the failure only through reportFailure.
            return failLater ? Result::Opened : Result::Failed;
        }
        return noDefault ? Result::NoDefault : Result::Opened;
    }
    bool openWith(const QString &application, const QString &path) override
    {
        // One entry per call, application first and document second; noDefaultApplication compares
        // in that order.
        openedWith << QStringList{application, path};
        return true;
    }
    bool noDefault = false;
    QString failure;
    bool failLater = false;
    QStringList opened;
    QList<QStringList> openedWith;
};

// As the platform delivers one: press, release, press, double click, release.
void doubleClick(QWidget *viewport, const QPoint &pos)
{
    // The complete click comes first, so handlers of a single click run before the double click,
    // as they do for a user.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pos);
    QTest::mousePress(viewport, Qt::LeftButton, {}, pos);
    QMouseEvent twice(QEvent::MouseButtonDblClick, pos, viewport->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers before it returns, so whatever the double click sets off directly has
    // happened when the helper ends.
    QApplication::sendEvent(viewport, &twice);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pos);
}

// Creates an empty file, or empties an existing one; the file closes when the QFile goes out of
// scope. A failed QVERIFY leaves only this helper: the test is marked failed, but its caller runs
// on.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}
} // namespace

class TstComputerPane : public QObject
{
    Q_OBJECT

private:
    LoginSession s;
    QTemporaryDir disk;
    // Kept here as well as handed to DocumentLauncher, so tests can set its answers and read its
    // records. init() assigns over the object instead of replacing the pointer, which keeps the
    // installed launcher the same one.
    std::shared_ptr<RecordingLauncher> launcher;

    MainWindow *w() const { return s.w.get(); }
    Ui_MainWindowClass *ui() const { return s.ui(); }
    QTimer *idle() const { return MainWindowTestAccess::idleTimer(w()); }
    LocalFileSystemModel *files() const { return MainWindowTestAccess::localFileModel(w()); }
    LocalDirTreeModel *folders() const { return MainWindowTestAccess::localDirModel(w()); }
    QString root() const { return disk.path(); }

    // Looks by name through the rows the file model shows at its current root, and gives an
    // invalid index when there is none. Tests also use that to wait until a new file is listed.
    QModelIndex rowOf(const QString &name) const
    {
        for (int row = 0; row < files()->rowCount(); ++row) {
            const QModelIndex index = files()->index(row, 0);
            if (QFileInfo(files()->filePath(index)).fileName() == name)
                return index;
        }
        return QModelIndex();
    }
    // Scrolls before measuring, because visualRect is relative to the viewport and a row out of
    // sight could not be clicked. The point fits the details view only, and only until the view
    // next scrolls or changes its rows.
    QPoint at(const QString &name) const
    {
        const QModelIndex index = rowOf(name);
        ui()->fsTreeView->scrollTo(index);
        return ui()->fsTreeView->visualRect(index).center();
    }
    // A vault item in the contents view, selected.
    void selectInVaultPane()
    {
        ui()->treeView->selectAll();
        QVERIFY(ui()->treeView->selectionModel()->hasSelection());
    }
    // Lets the folder watcher report the test's own changes, so no listing resets the model mid-click.
    static void settle() { QTest::qWait(100); }
    // Looks at both vault views, since a selection left in either one would count as the vault
    // pane still being selected.
    bool vaultPaneSelected() const
    {
        return ui()->treeView->selectionModel()->hasSelection() || ui()->listView->selectionModel()->hasSelection();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(disk.isValid());
        s.options.vaults = {{QStringLiteral("Alpha"), {QStringLiteral("apples"), QStringLiteral("Abacus")}}};
        QVERIFY(s.start());
        MainWindowTestAccess::setDoNotShowHowTo(w(), true);
        s.login(s.options.password);
        // Page 1 is the working page behind the login; launchFails switches to page 0 to stand for
        // the lock.
        QTRY_COMPARE(ui()->centralStackedWidget->currentIndex(), 1);
        w()->resize(1024, 700);
        w()->show();
        QVERIFY(QTest::qWaitForWindowActive(w()));
        launcher = std::make_shared<RecordingLauncher>();
        DocumentLauncher::setCurrent(launcher);
        // Only the routing of the local pair is under test: their commands ask questions.
        for (QAction *a : {ui()->actionLocalRenameItem, ui()->actionLocalDeleteItem})
            QObject::disconnect(a, &QAction::triggered, w(), nullptr);
    }

    void cleanupTestCase() { DocumentLauncher::setCurrent(nullptr); }

    void init()
    {
        // This check must come before the removal: QDir takes an empty path for the current
        // directory, and removeRecursively would then delete the directory the test runs in.
        QVERIFY(disk.isValid() && !root().isEmpty());
        // Every test starts from the same tree: sub/inner, a.txt and b.txt, with nothing left from
        // the test before.
        QDir(root()).removeRecursively();
        QVERIFY(QDir().mkpath(root() + "/sub/inner"));
        touch(root() + "/a.txt");
        touch(root() + "/b.txt");
        *launcher = RecordingLauncher();
        files()->setRootPath(root());
        ui()->computerViewStackedWidget->setCurrentIndex(0);
        w()->activateWindow();
        settle();
        // Tests begin with the timer running, so a later isActive() shows that the action did not
        // stop it. Tests that must see it stay off stop it themselves.
        idle()->start();
    }

    void folderTreeClick_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("details shown") << 0;
        QTest::newRow("list shown") << 1;
    }
    void folderTreeClick()
    {
        QFETCH(int, page);
        ui()->computerViewStackedWidget->setCurrentIndex(page);
        // Cleared first, so that finding files() there afterwards can only come from the click.
        MainWindowTestAccess::setActiveModel(w(), nullptr);
        selectInVaultPane();
        const QModelIndex inner = folders()->index(root() + "/sub/inner");
        ui()->fsDirView->scrollTo(inner);
        QTest::mouseClick(ui()->fsDirView->viewport(), Qt::LeftButton, {},
                          ui()->fsDirView->visualRect(inner).center());
        // The model reports its root with a trailing slash, so the expected paths carry one too.
        QCOMPARE(files()->rootPath(), root() + "/sub/inner/");
        QCOMPARE(ui()->fsDirView->currentIndex(), inner);
        // Only the details view takes the focus after a click in the tree; with the list page
        // showing, the list must not have it.
        if (page == 0)
            QVERIFY(ui()->fsTreeView->hasFocus());
        else
            QVERIFY(!ui()->fsListView->hasFocus());
        QVERIFY(!vaultPaneSelected());
        QCOMPARE(MainWindowTestAccess::activeModel(w()), files());
        QVERIFY(idle()->isActive());

        // A click beside every row changes nothing and leaves the timer as it is.
        idle()->stop();
        MainWindowTestAccess::setActiveModel(w(), nullptr);
        // The signal is emitted by hand because a view sends clicked only for a valid index; a
        // mouse click on empty space would never reach the slot.
        emit ui()->fsDirView->clicked(QModelIndex());
        QCOMPARE(files()->rootPath(), root() + "/sub/inner/");
        QCOMPARE(MainWindowTestAccess::activeModel(w()), nullptr);
        QVERIFY(!idle()->isActive());
    }

    void entryClick_data()
    {
        // Names are clicked in order, and a leading + means a click with Ctrl held. In the "none"
        // row the second click takes a.txt out of the selection again, so rename and remove stay
        // true from the first click while New Folder becomes true.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("rename");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("newFolder");
        QTest::newRow("one") << QStringList{"a.txt"} << true << true << false;
        QTest::newRow("two") << QStringList{"a.txt", "+b.txt"} << false << true << false;
        // Nothing selected: only New Folder changes.
        QTest::newRow("none") << QStringList{"a.txt", "+a.txt"} << true << true << true;
    }
    void entryClick()
    {
        QFETCH(QStringList, clicks);
        QFETCH(bool, rename);
        QFETCH(bool, remove);
        // True only in the row that ends with nothing selected, so it also decides Copy below:
        // expected on after "one" and "two", off after "none".
        QFETCH(bool, newFolder);
        const QList<QAction *> vaultActions{ui()->actionDecrypt_File, ui()->actionRemove_Vault,
                                            ui()->actionRemove_Folder, ui()->actionRenameItem,
                                            ui()->actionDeleteItem,    ui()->actionCopyItem,
                                            ui()->actionCutItem,       ui()->actionPasteItem,
                                            ui()->actionMoveItem};
        // Each action starts in the state opposite to the one a click on a single file should
        // give, so an action the click forgets shows up as a mismatch.
        for (QAction *a : vaultActions)
            a->setEnabled(true);
        for (QAction *a : {ui()->actionLocalRenameItem, ui()->actionLocalDeleteItem, ui()->actionNew_Folder})
            a->setEnabled(false);
        // The pair is also taken off the window, so the visibility check and the key presses below
        // depend on what the clicks set up and not on what an earlier test left.
        w()->removeAction(ui()->actionLocalRenameItem);
        w()->removeAction(ui()->actionLocalDeleteItem);
        selectInVaultPane();
        ui()->fsTreeView->setFocus();
        for (QString name : clicks) {
            // Read before name.remove('+') strips the mark below. That call changes the string in
            // place, which is why the loop works on a copy of each name.
            const bool add = name.startsWith('+');
            // Apart enough not to make a double click.
            QTest::mouseClick(ui()->fsTreeView->viewport(), Qt::LeftButton,
                              add ? Qt::ControlModifier : Qt::NoModifier, at(name.remove('+')),
                              QApplication::doubleClickInterval() + 50);
            settle();
        }
        // Copy takes the computer pane's selected files, for a paste into a vault.
        for (QAction *a : vaultActions)
            QVERIFY2(a->isEnabled() == (a == ui()->actionCopyItem && !newFolder), qPrintable(a->objectName()));
        QVERIFY(!vaultPaneSelected());
        QCOMPARE(ui()->actionLocalRenameItem->isEnabled(), rename);
        QCOMPARE(ui()->actionLocalDeleteItem->isEnabled(), remove);
        QCOMPARE(ui()->actionNew_Folder->isEnabled(), newFolder);
        QVERIFY(ui()->actionLocalDeleteItem->isVisible());
        QCOMPARE(MainWindowTestAccess::activeModel(w()), files());
        QVERIFY(idle()->isActive());

        // F2 and Ctrl+D reach the computer pane's pair, never two actions at once.
        QSignalSpy renamed(ui()->actionLocalRenameItem, &QAction::triggered);
        QSignalSpy deleted(ui()->actionLocalDeleteItem, &QAction::triggered);
        QSignalSpy vaultRenamed(ui()->actionRenameItem, &QAction::triggered);
        QSignalSpy vaultDeleted(ui()->actionDeleteItem, &QAction::triggered);
        QTest::keyClick(ui()->fsTreeView, Qt::Key_F2);
        QTest::keyClick(ui()->fsTreeView, Qt::Key_D, Qt::ControlModifier);
        // A disabled action does not fire on its shortcut. After "two" F2 must therefore trigger
        // nothing at all, neither the local rename nor the vault's, while Ctrl+D still counts one.
        QCOMPARE(renamed.count(), rename ? 1 : 0);
        QCOMPARE(deleted.count(), remove ? 1 : 0);
        QCOMPARE(vaultRenamed.count() + vaultDeleted.count(), 0);
    }

    void entryClickOnTheDriveList()
    {
        // An empty root path makes the model list the drives, where rename and delete have to be
        // hidden and not merely disabled.
        files()->setRootPath(QString());
        ui()->fsTreeView->setFocus();
        QTest::mouseClick(ui()->fsTreeView->viewport(), Qt::LeftButton, {},
                          ui()->fsTreeView->visualRect(files()->index(0, 0)).center());
        QVERIFY(!ui()->actionLocalRenameItem->isVisible());
        QVERIFY(!ui()->actionLocalDeleteItem->isVisible());
    }

    void listViewClickReadsTheList()
    {
        // With the list page showing, the action state has to come from the list's selection. The
        // click position is taken from fsListView as well, since at() measures the details view.
        ui()->computerViewStackedWidget->setCurrentIndex(1);
        ui()->actionLocalRenameItem->setEnabled(false);
        ui()->fsListView->setFocus();
        const QModelIndex a = rowOf("a.txt");
        QTest::mouseClick(ui()->fsListView->viewport(), Qt::LeftButton, {},
                          ui()->fsListView->visualRect(a).center());
        QVERIFY(ui()->actionLocalRenameItem->isEnabled());
    }

    void doubleClickFolder()
    {
        doubleClick(ui()->fsTreeView->viewport(), at("sub"));
        QCOMPARE(files()->rootPath(), root() + "/sub/");
        // The folder tree has to follow the contents view down, with the parent opened so that the
        // new current row can be seen.
        QCOMPARE(ui()->fsDirView->currentIndex(), folders()->index(root() + "/sub"));
        QVERIFY(ui()->fsDirView->isExpanded(folders()->index(root())));
        // Return does the same.
        ui()->fsTreeView->setCurrentIndex(rowOf("inner"));
        QTest::keyClick(ui()->fsTreeView, Qt::Key_Return);
        QCOMPARE(files()->rootPath(), root() + "/sub/inner/");
        // Folders are entered in the pane itself; neither the double click nor Return may hand one
        // to the launcher.
        QVERIFY(launcher->opened.isEmpty());
    }

    void doubleClickFile_data()
    {
        // Names a shell would split, expand or read as an option. Two of them hold a touch
        // command, so running the path through a shell could leave a file named x, which the test
        // looks for.
        QTest::addColumn<QString>("name");
        for (const char *name : {"with blanks.txt", "it's.txt", "say \"hi\".txt", "(paren).txt", "a;b.txt",
                                 "a&b.txt", "$(touch x).txt", "`touch x`.txt", "new\nline.txt", "-rf.txt"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void doubleClickFile()
    {
        QFETCH(QString, name);
        touch(root() + '/' + name);
        // The model learns of the new file from its watcher, later on a busy machine.
        QTRY_VERIFY(rowOf(name).isValid());
        // Further watcher reports are let in before at() measures the row, since a listing between
        // measuring and clicking could move it.
        settle();
        doubleClick(ui()->fsTreeView->viewport(), at(name));
        // Exactly one entry with the path unchanged: no quoting added, and no second opening from
        // the extra press in doubleClick().
        QCOMPARE(launcher->opened, QStringList{root() + '/' + name});
        QVERIFY(launcher->openedWith.isEmpty());
        QVERIFY(!QFileInfo::exists(root() + "/x"));
        QCOMPARE(MainWindowTestAccess::activeModel(w()), files());
        QVERIFY(idle()->isActive());
    }

    void noDefaultApplication_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("choose") << "choose";
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("lock") << "lock";
    }
    void noDefaultApplication()
    {
        QFETCH(QString, answer);
        launcher->noDefault = true;
        const QString document = root() + "/a.txt";
        const QString application = root() + "/my editor.desktop";
        // The chosen application has to exist, because the dialog step below waits for its row.
        // The blank in its name shows that the path arrives in one piece.
        touch(application);
        // Set while the box is up and afterwards only tested for null; the box may be gone by
        // then, so it must not be dereferenced after the double click.
        QMessageBox *seen = nullptr;
        QString defaultCaption, escapeCaption;
        // Starts as the window, so the comparison with nullptr below holds only if the step ran
        // and the box really had no parent.
        QWidget *parent = w();
        ModalDriver driver;
        // Steps are registered before the double click, because a modal box keeps that call from
        // returning and the test could not answer it afterwards. A QVERIFY inside a step leaves
        // only the step.
        auto &box = driver.expectClass("QMessageBox").run([&](QWidget *window) {
            seen = qobject_cast<QMessageBox *>(window);
            parent = window->parentWidget();
            defaultCaption = seen->defaultButton()->text();
            escapeCaption = seen->escapeButton()->text();
            // The idle time counts while the box waits for an answer.
            QVERIFY(idle()->isActive());
            // No button is pressed in this case: the lock signal alone has to end the box, and no
            // application may be started.
            if (answer == "lock")
                emit w()->appLocked();
        });
        if (answer == "choose") {
            box.click("Choose application...");
            driver.expectClass("ZORFileDialog").run([&](QWidget *window) {
                auto *dialog = static_cast<ZORFileDialog *>(window);
                QCOMPARE(dialog->windowTitle(), w()->windowTitle());
                dialog->setDirectory(root());
                auto *list = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
                auto *model = qobject_cast<QFileSystemModel *>(list->model());
                // QFileSystemModel reads folders in the background, so the file's index is not
                // valid straight after setDirectory.
                QTRY_VERIFY(model->index(application).isValid());
                list->selectionModel()->select(model->index(application),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                QTest::qWait(100);
                dialog->accept();
            });
        } else if (answer == "cancel") {
            box.click("Cancel");
        }
        doubleClick(ui()->fsTreeView->viewport(), at("a.txt"));
        // Checked without any wait, so each expected dialog must have come and gone within the
        // double click itself.
        QCOMPARE(driver.pending(), 0);
        QVERIFY(seen);
        QCOMPARE(parent, nullptr);
        QCOMPARE(driver.seen().value(0).title, w()->windowTitle());
        QCOMPARE(driver.seen().value(0).text,
                 QStringLiteral("There is no default application specified to open the document [%1]").arg(document));
        // Return would choose an application and Escape would cancel, so closing the box without
        // an answer cannot start anything.
        QCOMPARE(defaultCaption, QStringLiteral("Choose application..."));
        QCOMPARE(escapeCaption, QStringLiteral("Cancel"));
        QCOMPARE(launcher->opened, QStringList{document});
        if (answer == "choose")
            QCOMPARE(launcher->openedWith, (QList<QStringList>{{application, document}}));
        else
            QVERIFY(launcher->openedWith.isEmpty());
    }

    // A document that cannot be opened is named with the reason, whether the
    // opener fails at once or reports it later; behind the login page nothing shows.
    void launchFails_data()
    {
        QTest::addColumn<bool>("later");
        QTest::addColumn<bool>("locked");
        QTest::newRow("atOnce") << false << false;
        QTest::newRow("later") << true << false;
        QTest::newRow("laterLocked") << true << true;
    }
    void launchFails()
    {
        QFETCH(bool, later);
        QFETCH(bool, locked);
        launcher->failure = QStringLiteral("No application could open it.");
        launcher->failLater = later;
        ModalDriver driver;
        // With the window locked no box is expected, so no step is registered and the count of
        // seen boxes has to stay 0.
        if (!locked)
            driver.expectClass("QMessageBox").click("OK");
        doubleClick(ui()->fsTreeView->viewport(), at("a.txt"));
        // The login page is what the window's lock shows.
        if (locked)
            ui()->centralStackedWidget->setCurrentIndex(0);
        // Well over the launcher's 50 ms delay, so a late report arrives during this wait, and in
        // the locked case while the login page is showing.
        QTest::qWait(300);
        // Later tests use the same window and need the working page back.
        if (locked)
            ui()->centralStackedWidget->setCurrentIndex(1);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.seen().size(), locked ? 0 : 1);
        if (!locked)
            QCOMPARE(driver.texts().value(0), QStringLiteral("[%1/a.txt] could not be opened.\n\nNo application could "
                                                             "open it.")
                                                  .arg(root()));
        // A failure must not be taken for a missing default application, which would offer a
        // choice of programs.
        QVERIFY(launcher->openedWith.isEmpty());
    }

    void userFolders_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("folder");
        // Whether the folder tree moves along. For Computer it does not: the contents go to "/"
        // while the tree stays on the test folder.
        QTest::addColumn<bool>("followed");
        QTest::newRow("Desktop") << "actionBrowseDesktop"
                                 << QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) << true;
        QTest::newRow("Documents") << "actionBrowseMyDocuments"
                                   << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) << true;
        QTest::newRow("Computer") << "actionBrowseComputer"
                                  << "/" << false;
    }
    void userFolders()
    {
        QFETCH(QString, action);
        QFETCH(QString, folder);
        QFETCH(bool, followed);
        // Missing: an empty pane and no message.
        if (action != QLatin1String("actionBrowseComputer")) {
            // The folder is about to be deleted, so it must lie inside the session's own home. The
            // added slash keeps out a sibling whose name merely starts the same, as /home/ab does
            // for /home/a.
            QVERIFY(folder.startsWith(s.env.home() + '/'));
            QDir(folder).removeRecursively();
            ModalDriver driver;
            w()->findChild<QAction *>(action)->trigger();
            QCOMPARE(files()->rowCount(), 0);
            QVERIFY(QDir().mkpath(folder));
            // Gives the recreated folder one entry, so the second visit can tell a listed folder
            // from the empty pane of the first.
            touch(folder + "/here.txt");
        }
        ui()->fsDirView->setCurrentIndex(folders()->index(root()));
        selectInVaultPane();
        MainWindowTestAccess::setActiveModel(w(), nullptr);
        // The focus starts in the vault's tree, so that finding it in the details view shows the
        // command moved it.
        ui()->dirView->setFocus();
        w()->findChild<QAction *>(action)->trigger();
        // Both sides are cleaned because the model's path ends in a slash and the standard
        // location does not.
        QCOMPARE(QDir::cleanPath(files()->rootPath()), QDir::cleanPath(folder));
        QVERIFY(files()->rowCount() > 0);
        QCOMPARE(ui()->fsDirView->currentIndex(), followed ? folders()->index(folder) : folders()->index(root()));
        // Unlike a click in the folder tree, a browse command leaves the active model alone.
        QCOMPARE(MainWindowTestAccess::activeModel(w()), nullptr);
        QVERIFY(ui()->fsTreeView->hasFocus());
        QVERIFY(!vaultPaneSelected());
        QCOMPARE(w()->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(idle()->isActive());
    }

    void syncKeepsTheTreeForAnUnknownFolder()
    {
        ui()->fsDirView->setCurrentIndex(folders()->index(root() + "/sub"));
        // The folder does not exist, so the tree has no row to move to and must keep its current
        // one. The vault selection is cleared all the same.
        files()->setRootPath(root() + "/gone");
        selectInVaultPane();
        // Stopped beforehand to show that syncing by itself does not count as user activity and
        // start the timer.
        idle()->stop();
        w()->syncLocalDirView();
        QCOMPARE(ui()->fsDirView->currentIndex(), folders()->index(root() + "/sub"));
        QVERIFY(!vaultPaneSelected());
        QVERIFY(!idle()->isActive());
    }

    void refreshAfterAChange()
    {
        QSignalSpy resets(files(), &QAbstractItemModel::modelReset);
        touch(root() + "/new.txt");
        // The argument is arbitrary: the refresh must not depend on which path was reported. The
        // test does not wait between creating the file and counting, so the one reset has to come
        // from this direct call.
        w()->onLocalFileSystemChanged(QStringLiteral("anything"));
        QCOMPARE(resets.count(), 1);
        QVERIFY(rowOf("new.txt").isValid());
    }

    // Documents holds, among thousands of files, the mount point of a share
    // that never answers, and a link to it. Nothing the user does in the pane
    // waits on the share: Documents lists, scrolls and sorts by size and date
    // from the header, the mount point is selected; a double click into it,
    // its row in the folder tree and the link say the folder does not answer;
    // and the pane goes back up.
    void hungShareInDocuments()
    {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString mountPoint = documents + "/share";
        // userFolders may have left files here, and the row counts below need to be exact.
        QDir(documents).removeRecursively();
        QVERIFY(QDir().mkpath(mountPoint));
        HungShare share(mountPoint);
        if (!share.isMounted())
            QSKIP(qPrintable(share.why()));
        // The number is padded to four digits, so 7 gives f0007.txt and the names run from
        // f0000.txt to f1999.txt.
        for (int i = 0; i < 2000; ++i)
            touch(documents + QStringLiteral("/f%1.txt").arg(i, 4, 10, QLatin1Char('0')));
        QVERIFY(QFile::link(mountPoint, documents + "/link"));
        ui()->computerViewStackedWidget->setCurrentIndex(0);
        QTreeView *details = ui()->fsTreeView;
        QHeaderView *header = details->header();
        // Clicks 10 pixels inside the section's left edge at half height, clear of the border
        // where a press would start a resize.
        const auto clickHeader = [&](int section) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(section) + 10, header->height() / 2));
        };
        const auto clickTree = [&](const QString &path) {
            const QModelIndex index = folders()->index(path);
            ui()->fsDirView->scrollTo(index);
            QTest::mouseClick(ui()->fsDirView->viewport(), Qt::LeftButton, {},
                              ui()->fsDirView->visualRect(index).center());
        };

        // Results are stored here and compared after the steps have returned: a failed check
        // inside the lambda would leave only the lambda and skip the way back up.
        int listed = 0, listedAgain = 0, bySize = 0, byDate = 0;
        bool selected = false, renameOffered = false, intoShare = false, treeShare = false, throughLink = false;
        QString shownAfterDoubleClick;
        const auto steps = [&] {
            QTest::mouseClick(ui()->btnBrowseMyDocuments, Qt::LeftButton);
            listed = files()->rowCount();
            details->scrollToBottom();
            // repaint() paints at once instead of queueing, so fetching the data of the visible
            // rows falls within the timed steps. At the bottom, and after each sort, these are
            // different rows.
            details->viewport()->repaint();
            clickHeader(4);
            bySize = files()->rowCount();
            details->viewport()->repaint();
            clickHeader(3);
            byDate = files()->rowCount();
            details->viewport()->repaint();

            details->setFocus();
            QTest::mouseClick(details->viewport(), Qt::LeftButton, {}, at("share"));
            selected = details->selectionModel()->isSelected(rowOf("share"));
            renameOffered = ui()->actionLocalRenameItem->isEnabled();
            settle();

            doubleClick(details->viewport(), at("share"));
            // The pane does go into the share: the root path changes, the rows are empty and the
            // flag says why, instead of the call waiting for a listing.
            intoShare = files()->folderNotAnswering() && files()->rowCount() == 0;
            shownAfterDoubleClick = files()->rootPath();
            details->viewport()->repaint();

            clickTree(documents);
            listedAgain = files()->rowCount();
            clickTree(mountPoint);
            treeShare = files()->folderNotAnswering() && QDir::cleanPath(files()->rootPath()) == mountPoint;
            // The link shows in the tree once its own look is over.
            QTRY_VERIFY_WITH_TIMEOUT(folders()->index(documents + "/link").isValid(), 30000);
            clickTree(documents + "/link");
            throughLink = files()->folderNotAnswering();
            // Ends in Documents again, so the last two checks show that the rows return and the
            // flag is cleared.
            clickTree(documents);
        };
        // The steps write to the locals above by reference, so these are read only after this call
        // reports that the steps came back in time.
        QVERIFY(share.returnsWithin(120000, steps));
        // The 2000 files and the mount point make 2001; the link beside them is not in the
        // expected count. The same number after each sort shows that sorting drops no rows.
        QCOMPARE(listed, 2001);
        QCOMPARE(bySize, 2001);
        QCOMPARE(byDate, 2001);
        QVERIFY(selected);
        QVERIFY(renameOffered);
        QCOMPARE(shownAfterDoubleClick, mountPoint + '/');
        QVERIFY(intoShare);
        QCOMPARE(listedAgain, 2001);
        QVERIFY(treeShare);
        QVERIFY(throughLink);
        QCOMPARE(files()->rowCount(), 2001);
        QVERIFY(!files()->folderNotAnswering());
    }
};

// The class is declared in a .cpp file, so its moc file has to be included below, after the
// declaration, for the signals and slots to link.
QTEST_MAIN(TstComputerPane)
#include "tst_computerpane.moc"
