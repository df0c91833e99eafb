/*
 * Logs the real main window in on a simulated drive, sends made-up drags to its two local views,
 * and then checks the files, the vault items, the index on disk and the dialogs that appeared.
 * start() builds the session and the vault once; init() calls it before each function and each
 * data row, so the rows of one function share window, vault and drive and take fresh folders from
 * folder(). A test first gets a point from listedPoint() or treePoint(), which also bring the
 * target into view, then passes it with a payload to hover() or dropOn(). Answers for ModalDriver
 * have to be queued before the drop, because the dialogs open while dropOn() is still running. The
 * drop seam is called once per item and its result says whether that item counts as transferred,
 * which lets a test fail, cancel or lock in mid-drop.
 */
#include "DropEvents.h"
#include "ElidingLabel.h"
#include "LocalDirTreeView.h"
#include "LocalFileSystemModel.h"
#include "LoginSession.h"
#include "ModalDriver.h"
#include "ZORException.h"
#include "ZORFile.h"
#include "ZORFileSystemModel.h"
#include "ZORFolder.h"
#include "ZORProgressDialog.h"
#include "ZORTreeView.h"
#include "ZORView.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Drops on the computer pane ("fsTreeView" and "fsDirView") and the rest of
// the folder tree, through the real window after a login on a prepared
// simulated drive. Each test function runs in a process of its own.

class TstLocalDrops : public QObject
{
    Q_OBJECT

private:
    // Empty until start() has run; the accessors below dereference it without a check, so nothing
    // may use them earlier.
    std::unique_ptr<LoginSession> m_session;
    // Root of all the local fixture folders, and of the plain sources addFile() enciphers. It is
    // deleted with the test object.
    QTemporaryDir m_temp;
    // Number of the last folder handed out by folder().
    int m_folders = 0;

    MainWindow *w() const { return m_session->w.get(); }
    Ui_MainWindowClass *ui() const { return m_session->ui(); }
    ZORProgressDialog *progress() const { return MainWindowTestAccess::progressDialog(w()); }
    LocalFileSystemModel *listed() const { return MainWindowTestAccess::localFileModel(w()); }

    // Vault "A" (AES-256): Docs with d.txt and Sub, f1.txt .. f3.txt.
    bool start()
    {
        // Later calls keep the first session, so what one data row changes in the vault or on the
        // drive is still there for the next row.
        if (m_session)
            return true;
        m_session = std::make_unique<LoginSession>();
        // The vault starts with the single folder Docs; the files and Docs/Sub are added below,
        // once the login has opened it.
        m_session->options.vaults = {{QStringLiteral("A"), {QStringLiteral("Docs")}, 2}};
        if (!m_session->start())
            return false;
        MainWindowTestAccess::setDoNotShowHowTo(w(), true);
        // login() gives no result here, so whether it worked is read from the lock state next.
        m_session->login(m_session->options.password);
        if (w()->isScreenLocked())
            return false;
        // Both lookups work only after the login. containerAt() also gives null when the path
        // names a plain file, so one test covers a missing and a wrong item.
        ZORVault *a = LoginSession::vault(QStringLiteral("A"));
        auto *docs = containerAt(QStringLiteral("A/Docs"));
        if (!a || !docs)
            return false;
        docs->addFolder(QStringLiteral("Sub"));
        addFile(docs, QStringLiteral("d.txt"), "in docs");
        // The number is in the name and in the content, so f1.txt holds "file 1" and the tests can
        // tell from the bytes which item arrived.
        for (int i = 1; i <= 3; ++i)
            addFile(a, QStringLiteral("f%1.txt").arg(i), QByteArray("file ") + QByteArray::number(i));
        // indexHas() reads the index file and not the objects in memory, so the new items have to
        // be on disk before a test asks.
        a->save();
        w()->updateView(a);
        // The folder tree lists this test's folders only: other programs' files come and go in /tmp.
        auto *dirModel = qobject_cast<LocalDirTreeModel *>(ui()->fsDirView->model());
        // The canonical path is used here and in folder(), so that a temporary directory reached
        // through a link still gives the same paths in the model and in the tests.
        ui()->fsDirView->setRootIndex(dirModel->index(QFileInfo(m_temp.path()).canonicalFilePath()));
        // The points are taken from the viewports' sizes and row rectangles, so the window gets a
        // fixed size and is exposed before a test computes one. It also has to be large enough to
        // leave free space below the rows.
        w()->resize(1200, 800);
        w()->show();
        QApplication::setActiveWindow(w());
        return QTest::qWaitForWindowExposed(w());
    }

    // Adds an enciphered file with a fixed modification time, which detailsTargets() expects to
    // find again on the extracted copy. The vault is not saved here.
    ZORFile *addFile(ZORItemContainer *container, const QString &name, const QByteArray &bytes)
    {
        // The plain source gets a folder of its own, so names never collide. The four files of
        // start() use up f1 to f4, and the first folder a test asks for is f5.
        ZORFile *file = addVaultFile(container, name, bytes, folder());
        file->SetModifiedDate(QDateTime(QDate(2019, 5, 6), QTime(7, 8, 9)));
        return file;
    }

    // A new empty folder on each call, as a canonical path.
    QString folder()
    {
        // Counted up before use: the first call gives "f1", the second "f2".
        const QString path = m_temp.filePath(QStringLiteral("f") + QString::number(++m_folders));
        QDir().mkpath(path);
        // canonicalFilePath() returns an empty string for a path that does not exist, so the
        // folder is created first.
        return QFileInfo(path).canonicalFilePath();
    }

    // "fsTreeView" listing the folder; the point of the entry `name` ("" the free area).
    QPoint listedPoint(const QString &shownFolder, const QString &name)
    {
        // This changes what the pane lists and is not undone, so a point holds only until the next
        // call with another folder.
        listed()->setRootPath(shownFolder);
        ui()->computerViewStackedWidget->setCurrentIndex(0);
        QAbstractItemView *v = ui()->fsTreeView;
        // Five pixels in from the bottom right corner, which is free as long as the listing is
        // short enough not to reach it.
        if (name.isEmpty())
            return QPoint(v->viewport()->width() - 5, v->viewport()->height() - 5);
        // The rows are read straight after setRootPath() without waiting, unlike in treePoint(),
        // where they arrive in the background.
        for (int row = 0; row < listed()->rowCount(); ++row) {
            const QModelIndex index = listed()->index(row, 0);
            if (listed()->fileInfo(index).fileName() == name)
                return v->visualRect(index).center();
        }
        qWarning("no row %s", qPrintable(name));
        return QPoint();
    }

    // "fsDirView" with the folder's row visible; the centre of that row.
    // "fsDirView" with the folder's row visible; the centre of that row
    // (the model lists folders in the background).
    QPoint treePoint(const QString &path)
    {
        auto *model = qobject_cast<LocalDirTreeModel *>(ui()->fsDirView->model());
        // Up to 100 rounds of 20 ms, so a row that never appears costs at least two seconds before
        // the miss is reported.
        for (int i = 0; i < 100; ++i) {
            // Walks from the parent up to the top, loading and opening each level. One round may
            // not be enough: a level's children can arrive after the round that asked for them, so
            // the next round goes over the whole chain again.
            for (QModelIndex up = model->index(path).parent(); up.isValid(); up = up.parent()) {
                model->fetchMore(up);
                ui()->fsDirView->expand(up);
            }
            ui()->fsDirView->scrollTo(model->index(path));
            // Runs the event loop, without which the folders listed in the background would never
            // be added to the model.
            QTest::qWait(20);
            // Looked up again because the model may have gained or moved rows during the wait,
            // which would leave an earlier index stale.
            const QModelIndex index = model->index(path);
            const QPoint centre = ui()->fsDirView->visualRect(index).center();
            // A valid index does not mean a visible row. Asking the view what lies at the centre
            // proves that the row is laid out and that a mouse event there would hit it.
            if (index.isValid() && ui()->fsDirView->indexAt(centre) == index)
                return centre;
        }
        // (-1, -1) lies outside the viewport, so it cannot be mistaken for a row; waitForTreeRow()
        // compares with exactly this value.
        qWarning("no row for %s", qPrintable(path));
        return QPoint(-1, -1);
    }
    // Gives QVERIFY something to fail on; the tests call treePoint() again afterwards for the
    // point itself.
    bool waitForTreeRow(const QString &path) { return treePoint(path) != QPoint(-1, -1); }

    // Whether vault "A"'s index file, read afresh, lists the relative path.
    bool indexHas(const QString &relative) const
    {
        return indexLists(LoginSession::vault(QStringLiteral("A")), m_session->serial, relative);
    }

private slots:
    // A failed check in init() makes Qt Test skip the function or row, so the tests can take the
    // session and the vault as given.
    void init() { QVERIFY(start()); }
    void cleanup()
    {
        // The seams and drag runners capture locals of the test function by reference. They are
        // dropped here so that none is called after those locals are gone.
        MainWindowTestAccess::setDropSeam(w(), {});
        ZORView::setDragRunner({});
    }

    // The folder tree as built: settings, clicks, Return, its drag and its enter.
    void folderTreeAsBuilt()
    {
        LocalDirTreeView *tree = ui()->fsDirView;
        QCOMPARE(tree->dragDropMode(), QAbstractItemView::DragDrop);
        QCOMPARE(tree->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(tree->selectionBehavior(), QAbstractItemView::SelectItems);
        QVERIFY(tree->hasAutoScroll());
        QCOMPARE(tree->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
        QCOMPARE(tree->horizontalScrollMode(), QAbstractItemView::ScrollPerPixel);
        // The header setting is checked on a separate view with a plain QFileSystemModel, so it
        // has to hold without the window's own model. The model is declared first and therefore
        // outlives the view.
        QFileSystemModel other;
        LocalDirTreeView fresh;
        fresh.setModel(&other);
        QVERIFY(!fresh.header()->stretchLastSection());

        const QString f = folder();
        QDir().mkpath(f + QStringLiteral("/Inner"));
        QVERIFY(waitForTreeRow(f + QStringLiteral("/Inner")));
        // No release is sent, so both clicks must be reported on the press: one for the right
        // button on a row, one for the left button on empty space. Return counts as a double
        // click.
        QSignalSpy clicked(tree, &QAbstractItemView::clicked);
        QSignalSpy doubleClicked(tree, &QAbstractItemView::doubleClicked);
        QTest::mousePress(tree->viewport(), Qt::RightButton, Qt::NoModifier, treePoint(f));
        QTest::mousePress(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(tree->viewport()->width() - 3, tree->viewport()->height() - 3));
        QCOMPARE(clicked.count(), 2);
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(doubleClicked.count(), 1);

        // The drag: the current folder as one URL, busy cursor while it runs.
        QList<QList<QUrl>> runs;
        // Starts as the arrow, so the busy cursor found at the end can only have been seen inside
        // the runner.
        Qt::CursorShape during = Qt::ArrowCursor;
        // Takes the place of the drag's own loop: it notes the URLs and the cursor while the drag
        // counts as running, then returns at once as if the drop had been a copy.
        ZORView::setDragRunner([&](QDrag *drag, Qt::DropActions) {
            runs.append(drag->mimeData()->urls());
            during = tree->cursor().shape();
            return Qt::CopyAction;
        });
        auto *model = qobject_cast<LocalDirTreeModel *>(tree->model());
        const QString inner = f + QStringLiteral("/Inner");
        const QString gone = f + QStringLiteral("/Gone");
        QDir().mkpath(gone);
        // The row has to be in the model now, since the loop makes this folder current and then
        // deletes it.
        QVERIFY(waitForTreeRow(gone));
        const QPoint free(tree->viewport()->width() - 3, tree->viewport()->height() - 3);
        // The using-declaration makes startDrag nameable from here. The pointer keeps the type of
        // a LocalDirTreeView member, so it can be called on the window's tree, which is no Access
        // object; the cast picks the overload without parameters.
        struct Access : LocalDirTreeView {
            using LocalDirTreeView::startDrag;
        };
        const auto startDrag = static_cast<void (LocalDirTreeView::*)()>(&Access::startDrag);
        // Of the three, only the inner folder may start a drag. The root "/" and the folder that
        // is gone must not reach the runner, hence one run in total.
        for (const QString &path : {inner, QStringLiteral("/"), gone}) {
            tree->setCurrentIndex(model->index(path));
            // Removed after it became the current index, so the drag starts from a row whose
            // folder no longer exists.
            if (path == gone)
                QVERIFY(QDir(gone).removeRecursively());
            if (path == inner) {
                // Started by the mouse.
                const QPoint start = treePoint(inner);
                QTest::mousePress(tree->viewport(), Qt::LeftButton, Qt::NoModifier, start);
                // Built by hand so that the event carries the held left button. 30 pixels is well
                // past Qt's default drag distance of 10, so this single move is enough to start
                // the drag.
                QMouseEvent move(QEvent::MouseMove, start + QPoint(0, 30), Qt::NoButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(tree->viewport(), &move);
                QTest::mouseRelease(tree->viewport(), Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 30));
            } else {
                (tree->*startDrag)();
            }
            // Checked after each path, so the cursor must be restored after a drag and left alone
            // when none starts.
            QCOMPARE(tree->cursor().shape(), Qt::ArrowCursor);
        }
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first(), QList<QUrl>{QUrl::fromLocalFile(inner)});
        QCOMPARE(during, Qt::BusyCursor);

        // Enter: vault items, or a URI list of local files.
        const auto entered = [&](QMimeData *mime) {
            // The event only borrows the data, so it is owned here and freed when the lambda
            // returns.
            std::unique_ptr<QMimeData> owned(mime);
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
            deliver(tree, &enter);
            return enter.isAccepted();
        };
        QVERIFY(entered(itemData({"A/f1.txt"})));
        QVERIFY(entered(urlData({inner})));
        auto *remote = new QMimeData;
        // The scheme is "file" but the URL names a host, so the scheme alone must not be enough
        // for the tree to accept it.
        remote->setData(QStringLiteral("text/uri-list"), "file://host/share/x\r\n");
        QVERIFY(!entered(remote));
        auto *web = new QMimeData;
        web->setUrls({QUrl(QStringLiteral("https://example.com/x"))});
        QVERIFY(!entered(web));

        // Moves: empty space and a folder that is gone take nothing.
        std::unique_ptr<QMimeData> items(itemData({"A/f1.txt"}));
        QVERIFY(hover(tree, treePoint(inner), items.get()).accepted);
        // Collapsing leaves few rows, so the corner point is free; the check on indexAt() makes
        // sure of that before the refusal is tested.
        tree->collapseAll();
        const QPoint empty(tree->viewport()->width() - 3, tree->viewport()->height() - 3);
        QVERIFY(!tree->indexAt(empty).isValid());
        QVERIFY(!hover(tree, empty, items.get()).accepted);
        // Its row is still listed when the folder goes.
        const QPoint vanished = treePoint(inner);
        // treePoint() runs the event loop and opens the tree again, so the point is taken before
        // the folder goes. The refusal then has to come from looking at the disk and not from a
        // missing row.
        QVERIFY(QDir(inner).removeRecursively());
        QVERIFY(!hover(tree, vanished, items.get()).accepted);
    }

    // A local folder onto itself, below itself, or a file onto its own
    // folder: refused in both views; onto another folder accepted.
    void selfCopyRefused_data()
    {
        QTest::addColumn<QString>("viewName");
        QTest::addColumn<QString>("dragged"); // relative to the fixture folder
        QTest::addColumn<QString>("target");  // relative; for "fsTreeView" the entry in the listed folder
        QTest::addColumn<bool>("accepted");
        QTest::newRow("tree onto itself") << "fsDirView"
                                          << "Docs"
                                          << "Docs" << false;
        QTest::newRow("tree into subfolder") << "fsDirView"
                                             << "Docs"
                                             << "Docs/Sub" << false;
        // The empty target stands for the fixture folder itself, which already holds a.txt.
        QTest::newRow("tree file onto its folder") << "fsDirView"
                                                   << "a.txt"
                                                   << "" << false;
        // "Docs2" begins with "Docs", so a plain comparison of path beginnings would refuse this
        // drop as one into the dragged folder.
        QTest::newRow("tree Docs onto Docs2") << "fsDirView"
                                              << "Docs"
                                              << "Docs2" << true;
        QTest::newRow("details onto itself") << "fsTreeView"
                                             << "Docs"
                                             << "Docs" << false;
        QTest::newRow("details into subfolder") << "fsTreeView"
                                                << "Docs"
                                                << "Docs/Sub" << false;
        // A file row stands for the folder the file is in, so this is Docs dropped into Docs.
        QTest::newRow("details onto a file inside") << "fsTreeView"
                                                    << "Docs"
                                                    << "Docs/in.txt" << false;
        QTest::newRow("details file onto its folder") << "fsTreeView"
                                                      << "a.txt"
                                                      << "" << false;
        QTest::newRow("details Docs onto Docs2") << "fsTreeView"
                                                 << "Docs"
                                                 << "Docs2" << true;
    }
    void selfCopyRefused()
    {
        QFETCH(QString, viewName);
        QFETCH(QString, dragged);
        QFETCH(QString, target);
        QFETCH(bool, accepted);
        // The rows share one process, so each builds its files in a folder of its own.
        const QString f = folder();
        write(f + QStringLiteral("/Docs/in.txt"), "in");
        QDir().mkpath(f + QStringLiteral("/Docs/Sub"));
        QDir().mkpath(f + QStringLiteral("/Docs2"));
        write(f + QStringLiteral("/a.txt"), "a");
        const QString targetPath = target.isEmpty() ? f : f + QLatin1Char('/') + target;
        QAbstractItemView *v = nullptr;
        QPoint pos;
        if (viewName == QLatin1String("fsDirView")) {
            v = ui()->fsDirView;
            QVERIFY(waitForTreeRow(targetPath));
            pos = treePoint(targetPath);
        } else {
            v = ui()->fsTreeView;
            // The target is split into the folder to list and the row to hit: "Docs/Sub" lists
            // Docs and points at Sub. The empty target lists the parent of the fixture folder and
            // points at the fixture folder's row.
            const QFileInfo info(targetPath);
            pos = listedPoint(info.absolutePath(), info.fileName());
        }
        std::unique_ptr<QMimeData> mime(urlData({f + QLatin1Char('/') + dragged}));
        // An accepted row ends after the hover; the real copies are left to the tests further
        // down.
        QCOMPARE(hover(v, pos, mime.get()).accepted, accepted);
        if (accepted)
            return;
        // A drop there changes nothing.
        const QStringList before = QDir(f).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        ModalDriver driver;
        // Shift asks for a move, so if the refusal failed, the source itself would be at stake.
        // That is why its existence is checked last.
        const Outcome outcome = dropOn(v, pos, mime.get(), Qt::ShiftModifier);
        QVERIFY(!outcome.accepted);
        QVERIFY(driver.seen().isEmpty());
        QCOMPARE(QDir(f).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(QFileInfo::exists(f + QLatin1Char('/') + dragged));
    }

    // "fsTreeView": where a drop goes.
    void detailsTargets()
    {
        const QString f = folder();
        write(f + QStringLiteral("/Box/x.txt"), "x");
        write(f + QStringLiteral("/y.txt"), "y");
        std::unique_ptr<QMimeData> items(itemData({"A/f1.txt"}));
        QAbstractItemView *v = ui()->fsTreeView;
        QVERIFY(hover(v, listedPoint(f, QString()), items.get()).accepted);
        QVERIFY(hover(v, listedPoint(f, QStringLiteral("y.txt")), items.get()).accepted);
        QVERIFY(hover(v, listedPoint(f, QStringLiteral("Box")), items.get()).accepted);
        // The drive list has no folder of its own.
        QVERIFY(!hover(v, listedPoint(QString(), QString()), items.get()).accepted);

        // Dropped on a file row: into that file's folder, mtime from the item.
        ModalDriver driver;
        // The progress window is no question to the user; ignoring it leaves the driver with the
        // dialogs a test has to answer.
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        // Lists Box and points at the file in it, so the item must land beside x.txt.
        const QPoint onFile = listedPoint(f + QStringLiteral("/Box"), QStringLiteral("x.txt"));
        const Outcome outcome = dropOn(v, onFile, items.get());
        QVERIFY(outcome.accepted);
        QCOMPARE(readAll(f + QStringLiteral("/Box/f1.txt")), QByteArray("file 1"));
        QCOMPARE(QFileInfo(f + QStringLiteral("/Box/f1.txt")).lastModified(),
                 QDateTime(QDate(2019, 5, 6), QTime(7, 8, 9)));
        // Dropped without Shift, so this is a copy and the vault keeps its item.
        QVERIFY(at(QStringLiteral("A/f1.txt")));
    }

    // "fsTreeView" vault to local: the dialog's mode, and with Shift a
    // confirmation per item before it is deleted.
    void detailsExtract_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("mainVisible");
        // The second progress bar is left out for a single file only; a single folder can hold
        // several files and so shows it.
        QTest::newRow("one file") << QStringList{"A/f1.txt"} << false;
        QTest::newRow("one folder") << QStringList{"A/Docs"} << true;
        QTest::newRow("two files") << QStringList{"A/f1.txt", "A/f2.txt"} << true;
    }
    void detailsExtract()
    {
        QFETCH(QStringList, items);
        QFETCH(bool, mainVisible);
        const QString f = folder();
        std::unique_ptr<QMimeData> mime(itemData(items));
        // Set to the opposite of what is expected, so the later check passes only if the drop
        // itself set the mode.
        progress()->setMainProgressVisible(!mainVisible);
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        dropOn(ui()->fsTreeView, listedPoint(f, QString()), mime.get());
        QCOMPARE(progress()->isMainProgressVisible(), mainVisible);
        // The results are read right after dropOn() with no further wait, so the transfer has to
        // be finished by then.
        QVERIFY(!MainWindowTestAccess::transferRunning(w()));
        for (const QString &item : items)
            QVERIFY(QFileInfo::exists(f + QLatin1Char('/') + item.section('/', -1)));
        // For the folder, the check goes one level down: its file must be there and deciphered,
        // not just the folder's name.
        if (items.size() == 1 && items.first() == QLatin1String("A/Docs"))
            QCOMPARE(readAll(f + QStringLiteral("/Docs/d.txt")), QByteArray("in docs"));
    }

    // Three Shift drops in a row on the same vault, where the order matters: the first removes f1
    // and keeps f2, the second fails on Docs, and the third uses the f2 that was kept.
    void detailsMove()
    {
        const QString f = folder();
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        // Per item: f1 confirmed, f2 declined; no progress window behind the
        // question, and the copy already in the folder.
        bool progressShown = false;
        QStringList copiedWhenAsked;
        // The list's size tells which question is open: it is 0 at the first, so f1.txt is read,
        // and 1 at the second, so f2.txt is read. Reading the copy at that moment proves it was
        // complete before the deletion was offered.
        const auto look = [&](QWidget *) {
            progressShown = progressShown || MainWindowTestAccess::progressDialog(w())->isVisible();
            const QString copy = f + QStringLiteral("/f%1.txt").arg(copiedWhenAsked.size() + 1);
            copiedWhenAsked << QString::fromLatin1(readAll(copy));
        };
        // look has to run before the answer, because the click closes the dialog and lets the
        // deletion go on.
        driver.expectClass(QStringLiteral("ConfirmFileDeleteDialog")).run(look).run(answerConfirm("Yes"));
        driver.expectClass(QStringLiteral("ConfirmFileDeleteDialog")).run(look).run(answerConfirm("No"));
        std::unique_ptr<QMimeData> two(itemData({"A/f1.txt", "A/f2.txt"}));
        w()->updateView(containerAt(QStringLiteral("A")));
        dropOn(ui()->fsTreeView, listedPoint(f, QString()), two.get(), Qt::ShiftModifier);
        QCOMPARE(driver.pending(), 0);
        QVERIFY(!progressShown);
        QCOMPARE(copiedWhenAsked, QStringList({"file 1", "file 2"}));
        QVERIFY(!at(QStringLiteral("A/f1.txt")));
        QVERIFY(at(QStringLiteral("A/f2.txt")));
        // Checked in the index file too, since an item removed only in memory would be back when
        // the vault is next loaded.
        QVERIFY(!indexHas(QStringLiteral("f1.txt")));
        QVERIFY(indexHas(QStringLiteral("f2.txt")));
        QCOMPARE(readAll(f + QStringLiteral("/f1.txt")), QByteArray("file 1"));

        // A folder not extracted whole stays whole.
        MainWindowTestAccess::setDropSeam(w(), [](const QString &, const QString &, bool &) { return false; });
        std::unique_ptr<QMimeData> docs(itemData({"A/Docs"}));
        // No answer is queued for this drop: with nothing extracted whole, nothing may be offered
        // for deletion.
        dropOn(ui()->fsTreeView, listedPoint(folder(), QString()), docs.get(), Qt::ShiftModifier);
        QVERIFY(at(QStringLiteral("A/Docs/d.txt")));

        // "Do not ask again": the next deletion asks nothing.
        MainWindowTestAccess::setDropSeam(w(), {});
        // One answer for two items. The tick is set while f2 is asked about, and f3 must then go
        // without a dialog.
        driver.expectClass(QStringLiteral("ConfirmFileDeleteDialog")).run(answerConfirm("Yes", true));
        std::unique_ptr<QMimeData> rest(itemData({"A/f2.txt", "A/f3.txt"}));
        dropOn(ui()->fsTreeView, listedPoint(folder(), QString()), rest.get(), Qt::ShiftModifier);
        QCOMPARE(driver.pending(), 0);
        QVERIFY(!at(QStringLiteral("A/f2.txt")));
        QVERIFY(!at(QStringLiteral("A/f3.txt")));
        // Two questions from the first drop, none from the failed folder and one from the last
        // drop.
        QCOMPARE(driver.seen().size(), 3);
    }

    // A vault item named like the drive's key, dragged with Shift onto the
    // drive's "System Files": the key is not written over and stays byte for
    // byte, the item stays in its vault, and the end box says why.
    void driveKeyNotWrittenOver()
    {
        const QString system = m_session->systemFolder();
        const QString keyName = m_session->serial + QStringLiteral(".zok");
        const QByteArray key = readAll(system + QLatin1Char('/') + keyName);
        // Makes sure that a real key was read; two failed reads would otherwise compare as equal
        // at the end.
        QCOMPARE(key.size(), 68);
        // The content differs from the drive's key, so an overwrite would show in the comparison
        // of bytes.
        addFile(LoginSession::vault(QStringLiteral("A")), keyName, "an old key");
        w()->updateView(containerAt(QStringLiteral("A")));
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
        std::unique_ptr<QMimeData> mime(itemData({QStringLiteral("A/") + keyName}));
        dropOn(ui()->fsTreeView, listedPoint(system, QString()), mime.get(), Qt::ShiftModifier);
        QCOMPARE(driver.pending(), 0);
        // Shift is held, yet no deletion may be offered for an item that was not written.
        QCOMPARE(driver.unexpectedCount(), 0);
        // Only the beginning is compared, up to the reason for the one refused path; the text may
        // go on after it.
        QVERIFY2(driver.texts().value(0).startsWith(
                     QStringLiteral("These were left as they are:\n\n[%1/%2] is part of the drive's own folder")
                         .arg(system, keyName)),
                 qPrintable(driver.texts().value(0)));
        QCOMPARE(readAll(system + QLatin1Char('/') + keyName), key);
        QVERIFY(at(QStringLiteral("A/") + keyName));
    }

    // "fsTreeView" local to local: copied; with Shift the copies' sources go without a question.
    void detailsCopy()
    {
        const QString from = folder();
        const QString one = write(from + QStringLiteral("/one.txt"), "one");
        const QString box = from + QStringLiteral("/Box");
        write(box + QStringLiteral("/two.txt"), "two");
        const QString to = folder();
        // Used for both drops, which works because the first is a plain copy and leaves its
        // sources in place.
        std::unique_ptr<QMimeData> mime(urlData({one, box}));
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        QSignalSpy relisted(listed(), &QAbstractItemModel::modelReset);
        QVERIFY(dropOn(ui()->fsTreeView, listedPoint(to, QString()), mime.get()).accepted);
        QVERIFY(relisted.count() >= 1);
        QCOMPARE(readAll(to + QStringLiteral("/one.txt")), QByteArray("one"));
        QCOMPARE(readAll(to + QStringLiteral("/Box/two.txt")), QByteArray("two"));
        QVERIFY(QFileInfo::exists(one));

        const QString to2 = folder();
        // Another empty target, so no question about replacing existing files gets in the way of
        // the move.
        dropOn(ui()->fsTreeView, listedPoint(to2, QString()), mime.get(), Qt::ShiftModifier);
        QCOMPARE(readAll(to2 + QStringLiteral("/Box/two.txt")), QByteArray("two"));
        // The sources may disappear a little after dropOn() returns, so their removal is polled,
        // while the copies are checked at once.
        QTRY_VERIFY(!QFileInfo::exists(one));
        QTRY_VERIFY(!QFileInfo::exists(box));
        QVERIFY(driver.seen().isEmpty());
    }

    // A folder dropped where one of its name lies already: the question
    // names that folder, then its file; " No " keeps the file there.
    void detailsCopyOverExisting()
    {
        const QString box = folder() + QStringLiteral("/Box");
        write(box + QStringLiteral("/two.txt"), "new");
        const QString to = folder();
        write(to + QStringLiteral("/Box/two.txt"), "old");
        std::unique_ptr<QMimeData> mime(urlData({box}));
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        // The button texts include the blanks on both sides and are matched with them. The answers
        // are used in this order: yes for the folder, then no for the file in it.
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" Yes "));
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" No "));
        QVERIFY(dropOn(ui()->fsTreeView, listedPoint(to, QString()), mime.get()).accepted);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(
            driver.texts(),
            QStringList({"The folder '" + to + "/Box' already exists. Would you like to replace the existing folder?",
                         "The file '" + to +
                             "/Box/two.txt' already exists. Would you like to replace the existing "
                             "file?"}));
        // Yes to the folder does not empty it: the file inside is asked about on its own, and with
        // no it keeps its old bytes.
        QCOMPARE(readAll(to + QStringLiteral("/Box/two.txt")), QByteArray("old"));
    }

    // "fsDirView" vault items: the task line, one confirmation after the
    // loop, only what was extracted leaves the vault.
    void folderTreeExtract()
    {
        const QString f = folder();
        QVERIFY(waitForTreeRow(f));
        QStringList tasks;
        // Reads the label from inside the transfer, so the line must already name the item when
        // its work begins. Returning false for f2.txt marks that one as not extracted.
        MainWindowTestAccess::setDropSeam(w(), [&](const QString &op, const QString &path, bool &) {
            tasks << op + QLatin1Char(' ') + progress()->findChild<QLabel *>(QStringLiteral("lblInformation"))->text();
            return path != QLatin1String("A/f2.txt");
        });
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        driver.expectClass(QStringLiteral("ConfirmFileDeleteDialog")).run(answerConfirm("Yes"));
        std::unique_ptr<QMimeData> two(itemData({"A/f1.txt", "A/f2.txt"}));
        const Outcome outcome = dropOn(ui()->fsDirView, treePoint(f), two.get(), Qt::ShiftModifier);
        QVERIFY(outcome.accepted);
        QCOMPARE(tasks,
                 QStringList({"decryptItem Decrypting Item... A/f1.txt", "decryptItem Decrypting Item... A/f2.txt"}));
        // One dialog for the whole drop, where the list view asks once per item.
        QCOMPARE(driver.seen().size(), 1);
        QVERIFY(!at(QStringLiteral("A/f1.txt")));
        QVERIFY(at(QStringLiteral("A/f2.txt")));

        // Cancel during the first of three: the others stay.
        addFile(containerAt(QStringLiteral("A")), QStringLiteral("f1.txt"), "file 1");
        // Cancelled in the first call, which still reports success. So f1 counts as extracted and
        // is confirmed and deleted, while the seam is never reached for f2 and f3.
        int calls = 0;
        MainWindowTestAccess::setDropSeam(w(), [&](const QString &, const QString &, bool &) {
            ++calls;
            progress()->cancel();
            return true;
        });
        driver.expectClass(QStringLiteral("ConfirmFileDeleteDialog")).run(answerConfirm("Yes"));
        std::unique_ptr<QMimeData> three(itemData({"A/f1.txt", "A/f2.txt", "A/f3.txt"}));
        dropOn(ui()->fsDirView, treePoint(f), three.get(), Qt::ShiftModifier);
        QCOMPARE(calls, 1);
        QVERIFY(!at(QStringLiteral("A/f1.txt")));
        QVERIFY(at(QStringLiteral("A/f2.txt")));
        QVERIFY(at(QStringLiteral("A/f3.txt")));
    }

    // "fsDirView" local files: the task line by Shift, a confirmation per copied source.
    void folderTreeCopy()
    {
        const QString from = folder();
        const QString one = write(from + QStringLiteral("/one.txt"), "one");
        const QString two = write(from + QStringLiteral("/two.txt"), "two");
        const QString to = folder();
        QVERIFY(waitForTreeRow(to));
        QStringList tasks;
        // Returning false keeps the first two drops from completing, so both sources are still
        // there for the real move below.
        const auto record = [&](const QString &, const QString &, bool &) {
            // Takes the label's full text, since the displayed one may be shortened to fit.
            tasks << progress()->findChild<ElidingLabel *>(QStringLiteral("lblInformation"))->fullText();
            return false;
        };
        MainWindowTestAccess::setDropSeam(w(), record);
        std::unique_ptr<QMimeData> mime(urlData({one, two}));
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        // The same files twice, first without and then with Shift: four lines, two for copying and
        // two for moving.
        dropOn(ui()->fsDirView, treePoint(to), mime.get());
        dropOn(ui()->fsDirView, treePoint(to), mime.get(), Qt::ShiftModifier);
        // The task line names the whole path (shortened only as it is shown).
        QCOMPARE(tasks, QStringList({"Copying  files... " + one, "Copying  files... " + two, "Moving file... " + one,
                                     "Moving file... " + two}));
        // With the seam removed the files are really copied this time, and the answers are used in
        // the order of the URLs: one.txt stays, two.txt goes.
        MainWindowTestAccess::setDropSeam(w(), {});
        driver.expectClass(QStringLiteral("ConfirmFileDeleteDialog")).run(answerConfirm("No"));
        driver.expectClass(QStringLiteral("ConfirmFileDeleteDialog")).run(answerConfirm("Yes"));
        QVERIFY(dropOn(ui()->fsDirView, treePoint(to), mime.get(), Qt::ShiftModifier).accepted);
        QCOMPARE(driver.pending(), 0);
        QVERIFY(QFileInfo::exists(one));
        QVERIFY(!QFileInfo::exists(two));
        QCOMPARE(readAll(to + QStringLiteral("/two.txt")), QByteArray("two"));

        // Many files into the folder the pane lists: listed once for the
        // drop, not once per file, with all of them.
        QStringList many;
        for (int i = 0; i < 12; ++i)
            many << write(from + QStringLiteral("/many %1.txt").arg(i), "many");
        const QString into = folder();
        QVERIFY(waitForTreeRow(into));
        // The pane lists the target before the spy exists, so this reset is not counted.
        listed()->setRootPath(into);
        QSignalSpy relisted(listed(), &QAbstractItemModel::modelReset);
        std::unique_ptr<QMimeData> files(urlData(many));
        QVERIFY(dropOn(ui()->fsDirView, treePoint(into), files.get()).accepted);
        // Up to two resets are allowed for the whole drop; listing again after each file would
        // give about 12.
        QVERIFY2(relisted.count() >= 1 && relisted.count() <= 2, qPrintable(QString::number(relisted.count())));
        // The folder was empty, so 12 rows means that the last listing came after the last file.
        QCOMPARE(listed()->rowCount(), many.size());
    }

    // A folder of the computer that is a link (a Downloads on another disk)
    // takes a drop as the folder it leads to: vault items through the
    // worker, files of the computer copied, on the list and on the tree.
    void linkedFolder_data()
    {
        QTest::addColumn<bool>("tree");
        QTest::addColumn<bool>("vaultItems");
        QTest::newRow("list, vault items") << false << true;
        QTest::newRow("list, computer files") << false << false;
        QTest::newRow("tree, vault items") << true << true;
        QTest::newRow("tree, computer files") << true << false;
    }
    void linkedFolder()
    {
        QFETCH(bool, tree);
        QFETCH(bool, vaultItems);
        const QString real = folder();
        const QString link = folder() + QStringLiteral("/Downloads");
        // The link lies in a second folder and points at the first, so the test can drop on one
        // path and look for the files under the other.
        QVERIFY(QFile::link(real, link));
        const QString from = folder();
        // Same names and contents as the vault's items, so the checks below fit both kinds of
        // payload.
        write(from + QStringLiteral("/f1.txt"), "file 1");
        write(from + QStringLiteral("/Docs/d.txt"), "in docs");
        std::unique_ptr<QMimeData> mime(
            vaultItems ? itemData({"A/f1.txt", "A/Docs"})
                       : urlData({from + QStringLiteral("/f1.txt"), from + QStringLiteral("/Docs")}));
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        if (tree) {
            QVERIFY(waitForTreeRow(link));
            dropOn(ui()->fsDirView, treePoint(link), mime.get());
        } else {
            // The list shows the inside of the link and is hit in its free area, while the tree is
            // hit on the link's own row.
            dropOn(ui()->fsTreeView, listedPoint(link, QString()), mime.get());
        }
        QVERIFY(driver.seen().isEmpty());
        QCOMPARE(readAll(real + QStringLiteral("/f1.txt")), QByteArray("file 1"));
        QCOMPARE(readAll(real + QStringLiteral("/Docs/d.txt")), QByteArray("in docs"));
        // The link must still be a link: a drop that put a real folder in its place would break
        // the user's path.
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(at(QStringLiteral("A/f1.txt")));
    }

    // A folder of the drive shown on the computer pane behind a link the
    // drive holds ("Old" -> a folder of the computer) takes no drop: the
    // drag is refused, the drop says why, and nothing reaches the computer's
    // folder. A real folder of the drive takes it.
    void driveLinkedFolder_data()
    {
        QTest::addColumn<bool>("vaultItems");
        QTest::addColumn<bool>("linked");
        QTest::newRow("vault items below a drive's link") << true << true;
        QTest::newRow("computer files below a drive's link") << false << true;
        QTest::newRow("vault items in a real folder of the drive") << true << false;
    }
    void driveLinkedFolder()
    {
        QFETCH(bool, vaultItems);
        QFETCH(bool, linked);
        const QString area = m_session->mount + QStringLiteral("/VennoxVeltrane Vault/");
        const QString computer = folder();
        QVERIFY(QDir().mkpath(computer + QStringLiteral("/sub")));
        // The rows share the drive, and QFile::link() fails where a file exists already, so the
        // link of the row before is removed first. Removing a link leaves its target alone.
        QFile::remove(area + QStringLiteral("Old"));
        QVERIFY(QFile::link(computer, area + QStringLiteral("Old")));
        // "Old/sub" is the computer's folder seen through the link and exists already, because its
        // sub was created above. "Real/sub" is created by the next line as a true folder of the
        // drive.
        const QString shown = area + (linked ? QStringLiteral("Old/sub") : QStringLiteral("Real/sub"));
        QVERIFY(QDir().mkpath(shown));
        const QString from = folder();
        write(from + QStringLiteral("/f1.txt"), "file 1");
        std::unique_ptr<QMimeData> mime(vaultItems ? itemData({"A/f1.txt"})
                                                   : urlData({from + QStringLiteral("/f1.txt")}));
        const QPoint point = listedPoint(shown, QString());
        // The hover and the drop are tested separately: the refusal must show during the drag and
        // must hold again when the drop arrives anyway.
        QCOMPARE(hover(ui()->fsTreeView, point, mime.get()).accepted, !linked);
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        // The box is expected for the link only; in a real folder the drop has to run without one.
        if (linked)
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
        const Outcome outcome = dropOn(ui()->fsTreeView, point, mime.get());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(outcome.accepted, !linked);
        if (linked) {
            QCOMPARE(driver.texts(),
                     QStringList(QStringLiteral("Unable to save file into folder [%1]: it lies behind a link on a "
                                                "drive, which may lead off the drive. Please choose a real folder of "
                                                "the drive or a folder of your computer.")
                                     .arg(shown)));
            // Looked at through the computer's own path, so a file written through the link would
            // be found here.
            QCOMPARE(QDir(computer + QStringLiteral("/sub")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     QStringList());
        } else {
            QCOMPARE(readAll(shown + QStringLiteral("/f1.txt")), QByteArray("file 1"));
        }
        QVERIFY(QFileInfo(area + QStringLiteral("Old")).isSymLink());
        QVERIFY(at(QStringLiteral("A/f1.txt")));
    }

    // The lock refuses drags and drops and stops a running drop before the
    // next item: nothing asked, nothing deleted. A failure shows its text.
    void lockAndFailure()
    {
        const QString f = folder();
        std::unique_ptr<QMimeData> two(itemData({"A/f1.txt", "A/f2.txt"}));
        {
            // Throws for both items: the first failure must not end the drop, so its text is shown
            // twice and both answers below are needed.
            MainWindowTestAccess::setDropSeam(w(), [](const QString &, const QString &, bool &) -> bool {
                throw ZORException(QStringLiteral("Broken on purpose."));
            });
            ModalDriver driver;
            driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
            dropOn(ui()->fsTreeView, listedPoint(f, QString()), two.get(), Qt::ShiftModifier);
            QCOMPARE(driver.texts(), QStringList({"Broken on purpose.", "Broken on purpose."}));
            // Even with Shift, an item whose transfer failed is not deleted.
            QVERIFY(at(QStringLiteral("A/f1.txt")));
            QVERIFY(!MainWindowTestAccess::transferRunning(w()));
            QVERIFY(!progress()->isVisible());
        }
        int calls = 0;
        // Locks the window during the first item and still reports success for it. The count of 1
        // shows that f2 was never started, and the empty driver shows that f1 was not offered for
        // deletion either.
        MainWindowTestAccess::setDropSeam(w(), [&](const QString &, const QString &, bool &) {
            ++calls;
            w()->on_actionLock_triggered();
            return true;
        });
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        dropOn(ui()->fsTreeView, listedPoint(f, QString()), two.get(), Qt::ShiftModifier);
        QCOMPARE(calls, 1);
        QVERIFY(driver.seen().isEmpty());
        QVERIFY(!MainWindowTestAccess::transferRunning(w()));
        QVERIFY(indexHas(QStringLiteral("f1.txt")));
        // The window is still locked and the payload dates from before the lock, so the refusal
        // has to come from the lock state at the time of the event.
        QVERIFY(!hover(ui()->fsTreeView, listedPoint(f, QString()), two.get()).accepted);
        QVERIFY(!dropOn(ui()->fsTreeView, listedPoint(f, QString()), two.get()).accepted);
    }
};

// Provides main() with a QApplication and runs the private slots. The moc file has to be included
// after the class, because Q_OBJECT is used in a source file here.
QTEST_MAIN(TstLocalDrops)
#include "tst_localdrops.moc"
