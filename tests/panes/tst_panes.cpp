/*
 * Checks what MainWindowTestAccess::startPanesModelsWorkerTimers() leaves behind in a main window.
 * init() builds a fresh environment, one simulated drive, its registered stick and its record; a
 * test then changes vaults, record or folder permissions, and start() builds the window and runs
 * the phase on page 0 or 1. That order matters, because the tests check how the phase reacts to
 * what it finds. The singletons (stick registry, record store, vault tree, models) are shared
 * state, so cleanup() empties the search index and the tree between rows. A ModalDriver that lives
 * through the start shows which message boxes appeared.
 */
#include "LocalDirTreeView.h"
#include "LocalFileSystemModel.h"
#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "ProductInfo.h"
#include "SimulatedDrives.h"
#include "SlotRecorder.h"
#include "StartUpEnvironment.h"
#include "ZORCryptoThread.h"
#include "ZORExpiredDate.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORFolder.h"
#include "ZORLineEdit.h"
#include "ZORListView.h"
#include "ZORProgressDialog.h"
#include "ZORSearchIndex.h"
#include "ZORStick.h"
#include "ZORStickAuth.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"
#include "ZORTreeView.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <memory>

// Start-up phase G on a simulated drive: the panes, their models and views, the
// crypto worker, the progress dialog and the timers, on the login page and
// after a first run that ends on the explorer page. Each function runs in a
// process of its own (see CMakeLists.txt): the drive registry, the record store
// and the vault tree live as long as the process.
class TstPanes : public QObject
{
    Q_OBJECT

private:
    // One key for the simulated drive, the stick registry, the record store and
    // MainWindow::workingDeviceID. They have to agree, or stick() and record() look up something
    // other than what init() set up.
    static constexpr const char *Serial = "PANES1";

    // Made anew by init() and dropped by cleanup() for each data row; the drives are created after
    // the environment and released before it.
    std::unique_ptr<StartUpEnvironment> m_env;
    std::unique_ptr<SimulatedDrives> m_drives;
    // Mount path that addDrive() returned for the current row; it means nothing once m_drives is
    // reset.
    QString m_mount;

    static ZORStickManager *registry() { return ZORStickManager::getInstance(); }
    static ZORStickAuth *record() { return ZORStickAuthManager::getInstance()->getStickAuth(Serial); }
    // Looked up on each call instead of being kept, since init() deletes the registered sticks and
    // a stored pointer would dangle.
    static ZORStick *stick() { return registry()->getStick(Serial); }

    // A window with its form, then phase G on the given page, as after the
    // drive phases and a login page (0) or a first run (1).
    static std::unique_ptr<MainWindow> start(int page)
    {
        // A static setting, so it has to be in place before the window is constructed. The phase
        // under test is then called by hand below.
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::B);
        auto w = std::make_unique<MainWindow>();
        // A title that the phase has to replace: explorerPage() expects a different one
        // afterwards.
        w->setWindowTitle(QStringLiteral("Tarnwell"));
        MainWindowTestAccess::createIdleTimer(w.get());
        // The page has to be chosen before the phase runs, because the result depends on it: on
        // page 0 the idle timer stays stopped and the list shows the root, on page 1 the first
        // vault is opened and the timer runs.
        w->form()->centralStackedWidget->setCurrentIndex(page);
        MainWindowTestAccess::startPanesModelsWorkerTimers(w.get());
        return w;
    }

    // Needs the stick that init() registered. The order of calls counts: the vault added first is
    // the one the explorer opens.
    static ZORVault *addVault(const QString &name)
    {
        return ZORFileSystem::getInstance()->addVault(name, stick()->getPhysicalDrive(), QLatin1String(Serial));
    }

    // Folders and files of the first vault, made as the item tree makes them.
    static void fillVault(ZORVault *vault)
    {
        // A fixed UTC base gives the same dates on every run: Projects is created on 4 March 2024
        // at 09:15 and modified on 6 March, Photos a day later each.
        const QDateTime base(QDate(2024, 3, 4), QTime(9, 15), Qt::UTC);
        ZORFolder *projects = vault->addFolder(QStringLiteral("Projects"));
        projects->SetCreatedDate(base);
        projects->SetModifiedDate(base.addDays(2));
        ZORFolder *photos = vault->addFolder(QStringLiteral("Photos"));
        photos->SetCreatedDate(base.addDays(1));
        photos->SetModifiedDate(base.addDays(3));
        photos->addFolder(QStringLiteral("Summer"));
        const struct {
            const char *name;
            quint64 size;
        } files[] = {
            {"empty.txt", 0},
            {"notes.txt", 734},
            {"Quarterly financial report.pdf", 1536000},
            {"budget.csv", 48128},
            {"presentation.odp", 4718592},
        };
        // Sets both dates of a file. The first one gets day 4: created on 8 March at 09:15,
        // modified four hours later at 13:15. The fifth gets day 8: created on 12 March, modified
        // at 17:15.
        int day = 4;
        for (const auto &spec : files) {
            ZORFile *file = vault->addFile();
            file->SetName(QString::fromUtf8(spec.name));
            file->SetOriginalSize(spec.size);
            // The current size stays 16 above the original, also for the empty file: 0 becomes 16
            // and 734 becomes 750.
            file->SetCurrentSize(spec.size + 16);
            file->SetCreatedDate(base.addDays(day));
            file->SetModifiedDate(base.addDays(day).addSecs(3600 * day));
            ++day;
        }
    }

    // Object names in display order with "|" for a separator, so that one list comparison covers
    // the actions, their order and the separators. An action without an object name gives an empty
    // string.
    static QStringList entries(const QWidget *widget)
    {
        QStringList names;
        for (const QAction *action : widget->actions())
            names << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
        return names;
    }

    // The width a column was given, whether hidden or stretched to the view's
    // edge as the last one; the header is changed to read it.
    static int givenWidth(QHeaderView *header, int column)
    {
        // A hidden section reports size 0, so it is shown first. Nothing is put back afterwards,
        // which is why callers measure widths after their checks on hidden columns.
        header->showSection(column);
        if (header->stretchLastSection() && column == header->count() - 1)
            header->setStretchLastSection(false);
        return header->sectionSize(column);
    }

    // Compares each pixel with the top left one and stops at the first difference. The image must
    // not be empty; savePicture() checks its size first.
    static bool isOneColour(const QImage &image)
    {
        const QRgb first = image.pixel(0, 0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != first)
                    return false;
        return true;
    }

    // A failed check returns from this helper only, so the calling test still runs its remaining
    // lines. The window must come up at exactly 1024 by 580, which is also the size expected of
    // the saved picture.
    void savePicture(MainWindow *w, const QString &name)
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->size(), QSize(1024, 580));
        // Lets pending layout and paint events run before the window is grabbed.
        QCoreApplication::processEvents();
        const QString folder = qEnvironmentVariable("TW_PANES_PICTURES", QDir::currentPath());
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QLatin1Char('/') + name;
        // Without this, a picture from an earlier run could stand in for one that was not written.
        QFile::remove(path);
        QVERIFY(w->grab().save(path, "PNG"));

        // Read back from disk, so that the checks cover the written file and not just the grab in
        // memory.
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), QSize(1024, 580));
        QVERIFY(!isOneColour(image));
    }

private slots:
    // Runs before each test function and each data row. The drive and its folder have to exist
    // before the registry is refreshed, and the stick has to be registered before a test adds
    // vaults to it.
    void init()
    {
        m_env = std::make_unique<StartUpEnvironment>();
        m_drives = std::make_unique<SimulatedDrives>();
        m_mount = m_drives->addDrive(QLatin1String(Serial));
        QVERIFY(QDir().mkpath(m_mount + "/VennoxVeltrane Vault/System Files"));
        // A stick of an earlier row would keep that row's mount path.
        for (const QString &serial : registry()->getAllStickSerialNumbers())
            delete registry()->removeStick(serial);
        // Registers the simulated drive under its new mount path; the next line stops the row if
        // it was not found.
        registry()->updateSticks(true);
        QVERIFY(stick());
        MainWindow::workingDeviceID = QLatin1String(Serial);
        // record() needs this entry: idleAndPasswordAge() writes its settings through the pointer
        // it returns.
        ZORStickAuthManager::getInstance()->addStickAuth(QLatin1String(Serial));
    }

    // Runs after the test's own window is gone, since each test holds it in a local variable. The
    // search index hands out item pointers, so it is emptied before the tree that holds the items.
    void cleanup()
    {
        ZORSearchIndex::getInstance()->clear();
        ZORFileSystem::getInstance()->removeAll();
        m_drives.reset();
        m_env.reset();
    }

    // Builds the window itself instead of calling start(0), because it has to read the Tool menu
    // between construction and the phase.
    void loginPage()
    {
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::B);
        auto w = std::make_unique<MainWindow>();
        MainWindowTestAccess::createIdleTimer(w.get());
        Ui_MainWindowClass *ui = w->form();
        const QStringList formToolMenu = entries(ui->menuTool);
        // Has no expected boxes; it is there so that seen() can prove that the phase raised none.
        ModalDriver driver;
        MainWindowTestAccess::startPanesModelsWorkerTimers(w.get());

        QTimer *idle = MainWindowTestAccess::idleTimer(w.get());
        // Five minutes in milliseconds. The interval is already set on the login page, but the
        // countdown does not run there.
        QCOMPARE(idle->interval(), 300000);
        QVERIFY(!idle->isActive());
        // The list mixes widgets and actions, whose only common base is QObject, so the enabled
        // state is read as a property.
        for (QObject *off :
             std::initializer_list<QObject *>{ui->mainToolBar, ui->actionDetails, ui->actionList, ui->actionThumbnail,
                                              ui->cboPathNavigator, ui->actionDeleteItem})
            QVERIFY2(!off->property("enabled").toBool(), qPrintable(off->objectName()));
        ZORExpiredDate *watcher = MainWindowTestAccess::expiredDate(w.get());
        QVERIFY(watcher);
        QCOMPARE(watcher->parent(), w.get());
        QVERIFY(!watcher->isRunning());
        QTimer *caps = MainWindowTestAccess::capsLockTimer(w.get());
        QVERIFY(caps->isActive());
        QVERIFY(!caps->isSingleShot());
        QCOMPARE(caps->interval(), 1000);
        // On the login page the menu stays as the form made it; explorerPage() checks the rebuilt
        // one.
        QCOMPARE(entries(ui->menuTool), formToolMenu);
        QVERIFY(!ui->mainToolBar->actions().contains(ui->actionLock));
        QVERIFY(!MainWindowTestAccess::transferRunning(w.get()));
        ZORCryptoThread *worker = MainWindowTestAccess::cryptoThread(w.get());
        QVERIFY(worker);
        // With no parent, the worker is not deleted through the window's object tree, unlike the
        // watcher and the progress dialog.
        QVERIFY(!worker->parent());
        QVERIFY(!worker->isRunning());
        ZORProgressDialog *progress = MainWindowTestAccess::progressDialog(w.get());
        QCOMPARE(progress->parent(), w.get());
        QVERIFY(progress->isHidden());
        ZORFileSystemModel *listModel = ZORFileSystemModel::getInstance(nullptr);
        // The qualified call is needed because the model's parent(QModelIndex) hides
        // QObject::parent(). The model is a singleton, and the window being its parent shows that
        // it was made for this window, not by the getInstance(nullptr) call above.
        QCOMPARE(listModel->QObject::parent(), w.get());
        QCOMPARE(MainWindowTestAccess::activeModel(w.get()), listModel);
        // No vault is open yet, so the list is rooted at the file system itself.
        QCOMPARE(listModel->getRootItem(), ZORFileSystem::getInstance());
        QCOMPARE(driver.seen().size(), 0);

        // The details view: shown, header text and width of each column.
        ZORTreeView *details = ui->treeView;
        QCOMPARE(details->model(), listModel);
        QCOMPARE(ui->listView->model(), listModel);
        // A width of -1 means that the width is not checked, as for Type. Hidden columns can still
        // have a width to check, which they take on when shown.
        const struct {
            int column;
            bool hidden;
            const char *header;
            int width;
        } columns[] = {{0, false, "Name", 250}, {1, true, "Type", -1},          {2, true, "Compressed Size", 70},
                       {3, false, "Date", 140}, {4, true, "Date Created", 140}, {5, false, "Size", 70},
                       {6, false, "", 70}};
        for (const auto &c : columns) {
            QCOMPARE(details->isColumnHidden(c.column), c.hidden);
            QCOMPARE(listModel->headerData(c.column, Qt::Horizontal).toString(), QString::fromLatin1(c.header));
        }
        QCOMPARE(details->header()->sortIndicatorSection(), 0);
        QCOMPARE(details->header()->sortIndicatorOrder(), Qt::AscendingOrder);
        QVERIFY(details->header()->sectionsClickable());
        QCOMPARE(details->header()->contextMenuPolicy(), Qt::CustomContextMenu);

        // Column actions in the order name, type, compressed size, size, created, date.
        const QList<QAction *> columnActions = MainWindowTestAccess::columnActions(w.get());
        // Follows the order of the actions, not the column numbers: the fourth action is Size
        // (column 5) and the last is Date (column 3). The three checked ones match the named
        // columns that are visible in the table above.
        const QList<bool> checked{true, false, false, true, false, true};
        for (int i = 0; i < columnActions.size(); ++i)
            QCOMPARE(columnActions[i]->isChecked(), checked[i]);
        // The name column's action is checked and disabled, so the user cannot hide that column
        // through it.
        QVERIFY(!columnActions[0]->isEnabled());

        // The vault folder tree.
        ZORTreeView *folders = ui->dirView;
        ZORFileSystemTreeModel *treeModel = ZORFileSystemTreeModel::getInstance(nullptr);
        QCOMPARE(folders->model(), treeModel);
        QCOMPARE(treeModel->QObject::parent(), w.get());
        QCOMPARE(treeModel->getTreeView(), folders);
        QCOMPARE(folders->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(folders->selectionBehavior(), QAbstractItemView::SelectItems);
        QVERIFY(!folders->isSortingEnabled());
        QVERIFY(!folders->alternatingRowColors());
        QVERIFY(folders->rootIsDecorated());
        QCOMPARE(folders->contextMenuPolicy(), Qt::CustomContextMenu);

        QCOMPARE(listModel->objectName(), QStringLiteral("ZORFileSystemModel"));
        QCOMPARE(treeModel->objectName(), QStringLiteral("ZORFileSystemTreeModel"));
        QCOMPARE(MainWindowTestAccess::localFileModel(w.get())->objectName(), QStringLiteral("LocalFileSystemModel"));
        QCOMPARE(MainWindowTestAccess::localDirModel(w.get())->objectName(), QStringLiteral("localDirModel"));

        // Every explorer view knows the window.
        QCOMPARE(ui->dirView->getMainWindow(), w.get());
        QCOMPARE(ui->treeView->getMainWindow(), w.get());
        QCOMPARE(ui->listView->getMainWindow(), w.get());
        QCOMPARE(ui->fsTreeView->getMainWindow(), w.get());
        QCOMPARE(ui->fsListView->getMainWindow(), w.get());
        QCOMPARE(ui->fsDirView->getMainWindow(), w.get());

        // Done last because givenWidth() shows hidden columns and may switch off stretching, which
        // would spoil the checks above.
        for (const auto &c : columns) {
            if (c.width >= 0)
                QCOMPARE(givenWidth(details->header(), c.column), c.width);
        }
    }

    // Covers the two contents views that share one file model and the folder tree with its own
    // model, then uses a small folder on disk to see what the tree lets through.
    void computerPane()
    {
        // A folder that holds a file and a hidden folder beside a plain one.
        QTemporaryDir fixture;
        QVERIFY(QDir(fixture.path()).mkpath("shown"));
        QVERIFY(QDir(fixture.path()).mkpath(".hidden"));
        QFile file(fixture.path() + "/file.txt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        const auto w = start(0);
        Ui_MainWindowClass *ui = w->form();
        LocalFileSystemModel *files = MainWindowTestAccess::localFileModel(w.get());
        QCOMPARE(ui->fsTreeView->model(), files);
        QCOMPARE(ui->fsListView->model(), files);
        // The model's root path is the disk's root, and it must already have rows there.
        QCOMPARE(files->rootPath(), QStringLiteral("/"));
        QVERIFY(files->rowCount() > 0);
        QVERIFY(ui->fsTreeView->isColumnHidden(1));
        QVERIFY(ui->fsTreeView->isColumnHidden(2));
        QVERIFY(!ui->fsTreeView->isColumnHidden(0));
        QVERIFY(!ui->fsTreeView->isColumnHidden(3));
        QVERIFY(!ui->fsTreeView->isColumnHidden(4));
        QCOMPARE(ui->fsTreeView->contextMenuPolicy(), Qt::CustomContextMenu);
        QVERIFY(!ui->fsListView->acceptDrops());

        LocalDirTreeModel *dirs = MainWindowTestAccess::localDirModel(w.get());
        LocalDirTreeView *tree = ui->fsDirView;
        QCOMPARE(tree->model(), dirs);
        QCOMPARE(dirs->parent(), tree);
        QCOMPARE(int(dirs->filter()), 0x6400);
        QCOMPARE(tree->rootIndex(), dirs->index(QStringLiteral("/")));
        QVERIFY(tree->rootIsDecorated());
        QVERIFY(tree->isSortingEnabled());
        // The folder tree shows the name column alone.
        for (int column = 0; column < dirs->columnCount(); ++column)
            QCOMPARE(tree->isColumnHidden(column), column != 0);

        const QModelIndex folder = dirs->index(fixture.path());
        QVERIFY(folder.isValid());
        // The model reads a folder only on request and delivers the entries later from another
        // thread, so the fetch is started here and the row count below is waited for.
        if (dirs->canFetchMore(folder))
            dirs->fetchMore(folder);
        // The gatherer delivers a folder's entries in one batch.
        QTRY_COMPARE(dirs->rowCount(folder), 1);
        // Of the three entries in the fixture only the plain folder is listed; the file and the
        // hidden folder are filtered out.
        QCOMPARE(dirs->index(0, 0, folder).data().toString(), QStringLiteral("shown"));

        QCOMPARE(givenWidth(ui->fsTreeView->header(), 0), 250);
        QCOMPARE(givenWidth(ui->fsTreeView->header(), 3), 140);
        QCOMPARE(givenWidth(ui->fsTreeView->header(), 4), 60);
    }

    // Fires each source signal by hand and counts the window's slots that run, so the wiring is
    // tested without a transfer, an expired password or a real tick.
    void connections()
    {
        const auto w = start(0);
        Ui_MainWindowClass *ui = w->form();
        // The caps-lock timer is fired by hand below.
        MainWindowTestAccess::capsLockTimer(w.get())->stop();
        // Gives the navigator an entry to move to: setCurrentIndex(1) below signals only when the
        // index changes. It is added before the recorder exists, so adding it is not counted.
        ui->cboPathNavigator->addItem(QStringLiteral("USB Flash Drive"));

        SlotRecorder recorder("MainWindow");
        ModalDriver driver;
        // Two boxes are expected from the signals below. They have to be announced beforehand,
        // since a modal box blocks the test until it is answered; pending() later checks that both
        // came.
        driver.expectClass("QMessageBox").click("OK");
        driver.expectClass("QMessageBox").click("OK");

        ZORCryptoThread *worker = MainWindowTestAccess::cryptoThread(w.get());
        emit worker->progress(40);
        emit worker->ZORCryptToError(QStringLiteral("Cannot open file for write"));
        emit worker->ZORFileAccessDeny(QStringLiteral("Cannot open file for read"));
        // Cancelling the dialog has to reach the worker, seen in its cancelFlag. The worker never
        // runs here.
        MainWindowTestAccess::progressDialog(w.get())->cancel();
        QVERIFY(worker->cancelFlag);
        // Each request pops a real menu up; the close is queued before it so it runs inside the menu's loop.
        for (QWidget *view : {static_cast<QWidget *>(ui->dirView), static_cast<QWidget *>(ui->treeView),
                              static_cast<QWidget *>(ui->treeView->header()), static_cast<QWidget *>(ui->fsTreeView),
                              static_cast<QWidget *>(ui->listView)}) {
            ModalDriver::closeNextPopUp();
            emit view->customContextMenuRequested(QPoint(1, 1));
        }
        ZORFileSystemModel::getInstance(nullptr)->sort(0, Qt::AscendingOrder);
        // Counted here: leaving the search results below gives the views their model back, which sorts again.
        QCOMPARE(recorder.count("onModelSorted()"), 1);
        // QTimer::timeout is a private signal that cannot be emitted from outside, so it is
        // invoked by name. With the timer stopped above, no real tick can add to the count.
        QVERIFY(QMetaObject::invokeMethod(MainWindowTestAccess::capsLockTimer(w.get()), "timeout"));
        ui->qSearchLed->setText(QStringLiteral("a"));
        emit MainWindowTestAccess::expiredDate(w.get())->expired();
        ui->cboPathNavigator->setCurrentIndex(1);

        const char *expected[] = {"crypto_progress(int)",
                                  "crypto_Message(QString)",
                                  "crypto_AccessDeny_Message(QString)",
                                  "progress_canceled()",
                                  "showDirViewContextMenu(QPoint)",
                                  "showContextMenu(QPoint)",
                                  "showHeaderContextMenu(QPoint)",
                                  "localShowContextMenu(QPoint)",
                                  "capsLock_triggered()",
                                  "on_qSearchLed_textChanged(QString)",
                                  "actionPasswordExpired_triggered()",
                                  "cboPathNavigator_currentIndexChanged(QString)"};
        // The counts are exact, so a connection made twice fails just as a missing one does.
        for (const char *slot : expected) {
            // Both contents views share the one menu slot.
            const int times = qstrcmp(slot, "showContextMenu(QPoint)") == 0 ? 2 : 1;
            QVERIFY2(recorder.count(slot) == times, slot);
        }
        QCOMPARE(driver.pending(), 0);

        // Once per change of the search text.
        recorder.clear();
        // Going from "a" to "ab" and then to empty text makes two changes, one signal for each.
        ui->qSearchLed->setText(QStringLiteral("ab"));
        ui->qSearchLed->clear();
        QCOMPARE(recorder.count("on_qSearchLed_textChanged(QString)"), 2);
    }

    // The phase on page 1 with two vaults: the first is opened and shown in the list, the tree and
    // the history.
    void explorerPage()
    {
        ZORVault *first = addVault(QStringLiteral("Alpha"));
        ZORVault *second = addVault(QStringLiteral("Beta"));
        // Emptied after the vaults are added, so that the hits checked further down can only come
        // from the phase itself.
        ZORSearchIndex::getInstance()->clear();
        ModalDriver driver;
        const auto w = start(1);
        Ui_MainWindowClass *ui = w->form();

        QVERIFY(ui->actionDetails->isChecked());
        QVERIFY(!ui->actionList->isChecked());
        QVERIFY(!ui->actionThumbnail->isChecked());
        QCOMPARE(ui->zorViewStackedWidget->currentIndex(), 0);
        QCOMPARE(ZORFileSystemModel::getInstance(nullptr)->getRootItem(), first);
        QVERIFY(!ZORFileSystemModel::getInstance(nullptr)->isNameWrapped());
        QCOMPARE(MainWindowTestAccess::navigationHistory(w.get()), QStringList{"Alpha"});
        // The icon view was prepared on the way.
        QCOMPARE(ui->listView->viewMode(), QListView::IconMode);
        QCOMPARE(ui->listView->iconSize(), QSize(48, 48));
        QCOMPARE(ui->listView->spacing(), 10);
        QCOMPARE(ui->listView->movement(), QListView::Free);
        QCOMPARE(ui->listView->resizeMode(), QListView::Adjust);
        // The folder tree follows the vault.
        QCOMPARE(ZORFileSystemModel::itemOf(ui->dirView->currentIndex()), first);
        for (QObject *on : std::initializer_list<QObject *>{ui->mainToolBar, ui->cboPathNavigator, ui->actionDetails,
                                                            ui->actionList, ui->actionThumbnail, ui->qSearchLed})
            QVERIFY2(on->property("enabled").toBool(), qPrintable(on->objectName()));
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Vennox Veltrane\u2122 V2.0"));

        const QList<QAction *> bar = ui->mainToolBar->actions();
        const int spacer = bar.indexOf(MainWindowTestAccess::toolbarSpacerAction(w.get()));
        // Also covers a missing spacer, for which indexOf() gives -1, and keeps the index spacer -
        // 1 below valid.
        QVERIFY(spacer > 0);
        QCOMPARE(bar.at(spacer - 1), ui->actionLock);
        const QStringList tools = entries(ui->menuTool);
        // Built as a login builds it (a leading separator would not show).
        QCOMPARE(tools, (QStringList{"actionChange_Password", "actionBackup_Vault", "actionRestore_Vault", "|",
                                     "actionOptions"}));
        QCOMPARE(tools.count("actionOptions"), 1);

        // The search index holds the root's vaults.
        QCOMPARE(ZORSearchIndex::getInstance()->searchItems(QStringLiteral("alp")), QList<ZORItem *>{first});
        QCOMPARE(ZORSearchIndex::getInstance()->searchItems(QStringLiteral("b")), QList<ZORItem *>{second});

        QTimer *idle = MainWindowTestAccess::idleTimer(w.get());
        // Unlike on the login page, the countdown now runs.
        QVERIFY(idle->isActive());
        QCOMPARE(idle->interval(), 300000);
        QCOMPARE(driver.seen().size(), 0);
    }

    void unloadableFirstVault()
    {
        // A vault whose index is gone: the warning, and the start goes on.
        ZORVault *first = addVault(QStringLiteral("Lost"));
        // The vault's type and the window's static type start out different, so the comparison
        // after the start shows that the type was taken over although the vault did not load.
        first->setVaultType(ZOREncryptionAES256);
        first->setLoaded(false);
        MainWindow::vaultType = ZOREncryptionNone;
        ModalDriver driver;
        // Has to be announced before start(), which raises the box and would otherwise wait for an
        // answer.
        driver.expectClass("QMessageBox").click("OK");
        const auto w = start(1);

        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.seen().first().title, QString::fromUtf8("Vennox Veltrane\u2122 V2.0"));
        QCOMPARE(driver.seen().first().text,
                 QStringLiteral("This vault could not be loaded, it may be located on another computer or the "
                                "original vault file has been manually removed."));
        QVERIFY(!first->isLoaded());
        QCOMPARE(MainWindow::vaultType, int(ZOREncryptionAES256));
        // With no vault to open, the list falls back to the file system root, while the window
        // stays on the explorer page with the idle timer running.
        QCOMPARE(ZORFileSystemModel::getInstance(nullptr)->getRootItem(), ZORFileSystem::getInstance());
        QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 1);
        QVERIFY(MainWindowTestAccess::idleTimer(w.get())->isActive());
    }

    // Each row gives the record's two settings, then the idle interval in milliseconds and whether
    // the expiry watcher should run. The watcher runs for an age above zero; 0 and -1 leave it
    // stopped.
    void idleAndPasswordAge_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("ageDays");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("watching");

        QTest::newRow("default") << 5 << 30 << 300000 << true;
        // Zero minutes is a valid setting of its own and gives interval 0; it is not replaced by
        // the default.
        QTest::newRow("no lock") << 0 << 0 << 0 << false;
        // The largest whole number of minutes that fits a signed 32-bit interval: 35791 * 60000 =
        // 2147460000, while one minute more would be 2147520000, above 2147483647.
        QTest::newRow("longest interval") << 35791 << 1 << 2147460000 << true;
        // 40000 * 60000 = 2400000000 does not fit, so the interval is capped at 2147483647.
        QTest::newRow("minutes past the timer's range") << 40000 << -1 << 2147483647 << false;
        // A negative value falls back to the default of five minutes.
        QTest::newRow("negative minutes") << -3 << 0 << 300000 << false;
        // Multiplied in 32 bits, this value could wrap round to 0 and pass for "no lock"; it has
        // to give the default like any other negative value.
        QTest::newRow("most negative minutes") << std::numeric_limits<int>::min() << 30 << 300000 << true;
    }

    void idleAndPasswordAge()
    {
        QFETCH(int, minutes);
        QFETCH(int, ageDays);
        QFETCH(int, interval);
        QFETCH(bool, watching);
        // Adding the age crosses the end of a month: 30 days lead to 2 March 2030, one day to 1
        // February.
        const QDateTime passwordDate(QDate(2030, 1, 31), QTime(12, 0), Qt::LocalTime);
        // Written before start(), because the phase reads the record while it sets up the timer
        // and the watcher.
        record()->timeoutMinutes = minutes;
        record()->passwordAgeDays = ageDays;
        record()->passwordDate = passwordDate;

        // Whatever the record holds, the start goes on without a message.
        ModalDriver driver;
        // Created before the window, so that a timeout with interval 0 cannot be missed.
        SlotRecorder recorder("MainWindow");
        const auto w = start(1);
        QTimer *idle = MainWindowTestAccess::idleTimer(w.get());
        QCOMPARE(idle->interval(), interval);
        // The timer runs in each row, even with interval 0; that case is handled when it fires, as
        // checked below.
        QVERIFY(idle->isActive());
        ZORExpiredDate *watcher = MainWindowTestAccess::expiredDate(w.get());
        QCOMPARE(watcher->isRunning(), watching);
        if (watching) {
            QCOMPARE(watcher->expiredDate(), passwordDate.addDays(ageDays));
            QCOMPARE(watcher->priority(), QThread::LowestPriority);
        }
        QCOMPARE(driver.seen().size(), 0);

        // A zero interval runs out as soon as events are processed, which the waiting comparison
        // below does. The page must still be the explorer afterwards.
        if (interval == 0) {
            // It runs out at once, and the idle slot does not lock.
            QTRY_COMPARE(recorder.count("timeout_timer()"), 1);
            QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 1);
        }
    }

    void vaultIcon_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("writable") << true;
        QTest::newRow("read-only") << false;
    }

    // The start writes an icon file into the vault folder. When that is impossible it must carry
    // on without a message, which the running caps-lock timer and the empty list of boxes show.
    void vaultIcon()
    {
        QFETCH(bool, writable);
        const QString folder = m_mount + "/VennoxVeltrane Vault";
        const QString icon = folder + "/vnox_vault.icns";
        if (!writable) {
            // Permission bits do not stop root: a folder in the file's place does.
            QVERIFY(m_drives->blockFile(QLatin1String(Serial), "VennoxVeltrane Vault/vnox_vault.icns"));
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        ModalDriver driver;
        const auto w = start(0);
        QCOMPARE(driver.seen().size(), 0);
        QVERIFY(MainWindowTestAccess::capsLockTimer(w.get())->isActive());
        if (writable) {
            // The file on the drive has to match the built-in resource byte for byte.
            QFile resource(":/res/vnox_vault.icns");
            QVERIFY(resource.open(QIODevice::ReadOnly));
            QFile copy(icon);
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), resource.readAll());
        } else {
            // The folder that blocks the name is still there, so nothing was put in its place.
            QVERIFY(QFileInfo(icon).isDir());
            // Gives the write permission back, so that the folder's contents can be removed when
            // the simulated drive goes away.
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }

    // What a new user sees right after the first run: the explorer on the
    // first vault, in details, with the computer pane at the disk's root.
    // The pictures go to the build tree for people to look at.
    void pictures_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::newRow("filled") << true;
        QTest::newRow("empty") << false;
    }

    // The vault to be shown is added first, as the explorer opens the first one; "Work" only gives
    // the filled picture a second vault. Each row has its own file name, so neither overwrites the
    // other's picture.
    void pictures()
    {
        QFETCH(bool, filled);
        // The first run leaves the drive's key loaded.
        QVERIFY(stick()->genRandomKey(QStringLiteral("first password")));
        ZORVault *first = addVault(QStringLiteral("USB Flash Drive"));
        if (filled) {
            fillVault(first);
            addVault(QStringLiteral("Work"));
        }
        ModalDriver driver;
        const auto w = start(1);
        QCOMPARE(ZORFileSystemModel::getInstance(nullptr)->getRootItem(), first);
        savePicture(w.get(), filled ? QStringLiteral("explorer.png") : QStringLiteral("explorer-empty-vault.png"));
        QCOMPARE(driver.seen().size(), 0);
    }
};

// Creates the QApplication that the window and its widgets need and runs the slots with init() and
// cleanup() around each row. The moc include after it is needed because the Q_OBJECT class is
// defined in a source file.
QTEST_MAIN(TstPanes)
#include "tst_panes.moc"
