#include "DriveFile.h"
#include "DropEvents.h"
#include "FatImage.h"
#include "FileFixtures.h"
#include "FileUtils.h"
#include "ItemsProgressDialog.h"
#include "LocalFileSystemModel.h"
#include "LoginSession.h"
#include "ModalDriver.h"
#include "Namesakes.h"
#include "PaneRefreshes.h"
#include "PreparedDrive.h"
#include "VaultMoves.h"
#include "WorkTurns.h"
#include "ZORCloudFolder.h"
#include "ZORCloudVault.h"
#include "ZORCryptoThread.h"
#include "ZORException.h"
#include "ZORFile.h"
#include "ZORFileSystemModel.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORFolder.h"
#include "ZORListView.h"
#include "ZORProgressDialog.h"
#include "ZORSearchModel.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>

// Drops on the vault pane through the real window after a login on a
// prepared simulated drive. Each test function runs in a process of its own.
namespace
{
const QString Replace =
    QStringLiteral("There is already an item with the same name in this location. Do you want to replace it?");
const QString DiskFull = QStringLiteral("The application can not add more files because the vault's disk is full.");

} // namespace

class TstVaultDrops : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LoginSession> m_session;
    QTemporaryDir m_temp;
    int m_folders = 0;

    MainWindow *w() const { return m_session->w.get(); }
    Ui_MainWindowClass *ui() const { return m_session->ui(); }

    ZORFile *addFile(ZORItemContainer *container, const QString &name, const QByteArray &bytes)
    {
        ZORFile *file = addVaultFile(container, name, bytes, folder());
        return file;
    }

    // The session: "A" (AES-256) with Docs (Sub, d.txt), Docs2, f1.txt and
    // f2.txt; "Other" (ZOR512) with In/o.txt; "Closed" not loaded; "Gone"
    // whose folder is missing; the cloud vault "Remote" with folder CF.
    // With `disk`, the drive is a disk of that kind (FatImage::Kind), which
    // the window leaves before the test function ends.
    bool start(std::unique_ptr<FatImage> *disk = nullptr, FatImage::Kind kind = FatImage::Fat)
    {
        if (m_session)
            return true;
        m_session = std::make_unique<LoginSession>();
        m_session->options.vaults = {{QStringLiteral("A"), {QStringLiteral("Docs"), QStringLiteral("Docs2")}, 2},
                                     {QStringLiteral("Other"), {QStringLiteral("In")}, 3}};
        if (disk) {
            *disk = std::make_unique<FatImage>(kind, m_session->drives.mountPath(QStringLiteral("LOGIN0001")));
            if (!(*disk)->isMounted())
                return false;
        }
        if (!m_session->start())
            return false;
        MainWindowTestAccess::setDoNotShowHowTo(w(), true);
        m_session->login(m_session->options.password);
        if (w()->isScreenLocked())
            return false;
        ZORFileSystem *root = ZORFileSystem::getInstance();
        ZORVault *a = LoginSession::vault(QStringLiteral("A"));
        auto *docs = containerAt(QStringLiteral("A/Docs"));
        if (!a || !docs)
            return false;
        docs->addFolder(QStringLiteral("Sub"));
        addFile(docs, QStringLiteral("d.txt"), "in docs");
        addFile(a, QStringLiteral("f1.txt"), "first");
        addFile(a, QStringLiteral("f2.txt"), "second");
        addFile(containerAt(QStringLiteral("Other/In")), QStringLiteral("o.txt"), "other kind");
        ZORVault *closed = root->addVault(QStringLiteral("Closed"), a->GetFullPhysicalPath(), m_session->serial);
        closed->setVaultType(ZOREncryptionAES256);
        closed->setLoaded(false);
        ZORVault *gone = root->addVault(QStringLiteral("Gone"), m_temp.filePath("missing"), m_session->serial);
        gone->setLoaded(true);
        ZORCloudVault *remote = root->addCloudVault(QStringLiteral("Remote"), m_temp.path(), m_session->serial);
        remote->setLoaded(true);
        remote->addCloudFolder(QStringLiteral("CF"));
        w()->resize(1200, 800);
        w()->show();
        ui()->dirView->show();
        w()->resetDirView();
        ui()->dirView->expandAll();
        QApplication::setActiveWindow(w());
        return QTest::qWaitForWindowExposed(w());
    }

    // Whether vault "A"'s index file, read afresh, lists the relative path.
    bool indexHas(const QString &relative) const
    {
        return indexLists(LoginSession::vault(QStringLiteral("A")), m_session->serial, relative);
    }

    QString folder()
    {
        const QString path = m_temp.filePath(QStringLiteral("src") + QString::number(++m_folders));
        QDir().mkpath(path);
        return path;
    }

    // The names the computer pane lists, and those its folder holds.
    QStringList paneNames() const
    {
        const LocalFileSystemModel *pane = MainWindowTestAccess::localFileModel(w());
        QStringList names;
        for (int row = 0; row < pane->rowCount(); ++row)
            names << pane->index(row, 0).data().toString();
        names.sort();
        return names;
    }
    static QStringList namesIn(const QString &folder)
    {
        QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    }
    // `count` files of a new folder of the computer, each holding its number,
    // named by `pattern` with the number `digits` wide; the vault pane shows
    // "A/Docs2" and the computer pane the new folder.
    QStringList numberedFiles(const QString &pattern, int count, int digits)
    {
        const QString from = folder();
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths << write(from + QLatin1Char('/') + pattern.arg(i, digits, 10, QLatin1Char('0')),
                           QByteArray::number(i));
        w()->updateView(containerAt(QStringLiteral("A/Docs2")));
        MainWindowTestAccess::localFileModel(w())->setRootPath(from);
        return paths;
    }

    // The encrypted files in the folder of the vaults of the drive.
    static int payloadCount()
    {
        return QDir(LoginSession::vault(QStringLiteral("A"))->GetFullPhysicalPath())
            .entryList({QStringLiteral("*.dat")}, QDir::Files)
            .size();
    }

    QAbstractItemView *view(const QString &name) const
    {
        if (name == QLatin1String("listView")) {
            ui()->zorViewStackedWidget->setCurrentIndex(1);
            return ui()->listView;
        }
        if (name == QLatin1String("treeView")) {
            ui()->zorViewStackedWidget->setCurrentIndex(0);
            return ui()->treeView;
        }
        if (name == QLatin1String("fsListView")) {
            ui()->computerViewStackedWidget->setCurrentIndex(1);
            return ui()->fsListView;
        }
        return ui()->dirView;
    }

    // The index of the row showing the item at `path`, searched through the
    // whole model.
    static QModelIndex rowOf(QAbstractItemView *v, const QString &path, const QModelIndex &parent = QModelIndex())
    {
        QAbstractItemModel *model = v->model();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            const ZORItem *item = ZORFileSystemModel::itemOf(index);
            if (item && item->GetFullDisplayPath() == path)
                return index;
            const QModelIndex inner = rowOf(v, path, index);
            if (inner.isValid())
                return inner;
        }
        return QModelIndex();
    }
    // The centre of the item's row, or a point of the free area for "".
    static QPoint pointOf(QAbstractItemView *v, const QString &path)
    {
        if (auto *tree = qobject_cast<QTreeView *>(v)) {
            // The folder tree fills its height when expanded.
            if (v->objectName() == QLatin1String("dirView"))
                path.isEmpty() ? tree->collapseAll() : tree->expandAll();
        }
        if (path.isEmpty()) {
            const QPoint free(v->viewport()->width() - 5, v->viewport()->height() - 5);
            if (v->indexAt(free).isValid())
                qWarning("no free area");
            return free;
        }
        const QModelIndex index = rowOf(v, path);
        v->scrollTo(index);
        return v->visualRect(index).center();
    }

    // Drags the row `name` of the vault shown in the details view, with
    // Shift, onto the folder tree's row of `onto`, which takes it without a
    // question; `meanwhile` runs while the drag is under way. The drop shows
    // the boxes `told`, each answered.
    void shiftDrag(ZORVault *from, const QString &name, ZORVault *onto, const std::function<void()> &meanwhile,
                   const QStringList &told = {})
    {
        w()->updateView(from);
        QAbstractItemView *details = view(QStringLiteral("treeView"));
        QTest::qWait(20);
        const QModelIndex row = rowOf(details, from->GetFullDisplayPath() + QLatin1Char('/') + name);
        QVERIFY(row.isValid());
        bool dropped = false;
        Outcome over;
        QStringList boxes;
        ZORView::setDragRunner([&](QDrag *drag, Qt::DropActions) {
            meanwhile();
            w()->resetDirView();
            QAbstractItemView *tree = view(QStringLiteral("dirView"));
            const QPoint target = pointOf(tree, onto->GetFullDisplayPath());
            over = hover(tree, target, drag->mimeData(), Qt::ShiftModifier);
            ModalDriver driver;
            driver.ignoreClass(QStringLiteral("QProgressDialog"));
            for (int i = 0; i < told.size(); ++i)
                driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
            dropOn(tree, target, drag->mimeData(), Qt::ShiftModifier);
            boxes = driver.texts();
            dropped = true;
            return Qt::MoveAction;
        });
        dragOutOf(details, details->visualRect(row).center());
        ZORView::setDragRunner({});
        ZORView::removePendingDragFolders();
        QVERIFY(dropped);
        QVERIFY(over.accepted);
        QCOMPARE(over.action, Qt::MoveAction);
        QCOMPARE(boxes, told);
    }

    // A vault on a FAT or exFAT drive, and files whose names differ only in
    // case dropped on it: the second of each pair replaces the first ("Yes
    // to All"), which keeps its name; the old encrypted files go, one per
    // pair, and the index names what the vault holds.
    void caseNamesakes(FatImage::Kind kind)
    {
        std::unique_ptr<FatImage> disk;
        // The window goes before the disk under the drive.
        const auto closeFirst = qScopeGuard([this] {
            if (m_session)
                m_session->w.reset();
        });
        if (!start(&disk, kind)) {
            if (disk && !disk->isMounted())
                QSKIP(qPrintable(disk->why()));
            QFAIL("the session did not start");
        }
        // A few: the FUSE driver of FAT takes no more than a dozen new names in a folder.
        const int pairs = 3;
        const QString upper = folder();
        const QString lower = folder();
        QStringList paths;
        for (int i = 0; i < pairs; ++i)
            paths << write(upper + QStringLiteral("/Photo %1.JPG").arg(i), "upper " + QByteArray::number(i));
        for (int i = 0; i < pairs; ++i)
            paths << write(lower + QStringLiteral("/photo %1.jpg").arg(i), "lower " + QByteArray::number(i));
        auto *docs2 = containerAt(QStringLiteral("A/Docs2"));
        w()->updateView(docs2);
        QAbstractItemView *v = view(QStringLiteral("treeView"));
        const int payloadsBefore = payloadCount();
        std::unique_ptr<QMimeData> mime(urlData(paths));
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("Yes to All"));
        dropOn(v, v->viewport()->rect().center(), mime.get());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(docs2->getItemCount(), pairs);
        for (int i = 0; i < pairs; ++i) {
            const ZORItem *item = docs2->getItem(QStringLiteral("photo %1.jpg").arg(i));
            QVERIFY(item);
            QCOMPARE(item->GetDisplayName(), QStringLiteral("Photo %1.JPG").arg(i));
            QCOMPARE(plainOf(item), "lower " + QByteArray::number(i));
        }
        QVERIFY(indexHas(QStringLiteral("Docs2/Photo 0.JPG")));
        QCOMPARE(payloadCount(), payloadsBefore + pairs);
    }

private slots:
    void init()
    {
        // These start on a disk of their own.
        if (!QLatin1String(QTest::currentTestFunction()).startsWith(QLatin1String("caseNamesakesOn")))
            QVERIFY(start());
    }

    // Where a drag may go, and with which action; hovering selects the row.
    void dragOver_data()
    {
        QTest::addColumn<QString>("viewName");
        QTest::addColumn<QString>("shown");     // container shown in the contents views
        QTest::addColumn<QString>("over");      // display path of the row under the pointer; "" free area
        QTest::addColumn<QStringList>("items"); // dragged vault items; empty: a local file
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("expected"); // drop action, or 0 when refused
        const QStringList local;
        const int copy = Qt::CopyAction;
        const int move = Qt::MoveAction;
        QTest::newRow("dirView free") << "dirView"
                                      << "A"
                                      << "" << local << false << 0;
        QTest::newRow("dirView folder") << "dirView"
                                        << "A"
                                        << "A/Docs" << local << false << copy;
        QTest::newRow("dirView vault") << "dirView"
                                       << "A"
                                       << "A" << local << true << move;
        QTest::newRow("dirView unloaded vault") << "dirView"
                                                << "A"
                                                << "Closed" << local << false << 0;
        QTest::newRow("dirView cloud vault") << "dirView"
                                             << "A"
                                             << "Remote" << local << false << 0;
        QTest::newRow("dirView cloud folder") << "dirView"
                                              << "A"
                                              << "Remote/CF" << local << false << 0;
        QTest::newRow("root free") << "treeView"
                                   << ""
                                   << "" << local << false << 0;
        QTest::newRow("root vault") << "treeView"
                                    << ""
                                    << "A" << local << false << copy;
        QTest::newRow("root unloaded") << "treeView"
                                       << ""
                                       << "Closed" << local << false << 0;
        QTest::newRow("root folder missing") << "treeView"
                                             << ""
                                             << "Gone" << local << false << 0;
        QTest::newRow("file row") << "treeView"
                                  << "A"
                                  << "A/f1.txt" << local << false << copy;
        QTest::newRow("sibling file") << "treeView"
                                      << "A"
                                      << "A/f2.txt" << QStringList{"A/f1.txt"} << false << 0;
        QTest::newRow("own container") << "treeView"
                                       << "A"
                                       << "" << QStringList{"A/f1.txt"} << false << 0;
        QTest::newRow("sibling folder") << "treeView"
                                        << "A"
                                        << "A/Docs" << QStringList{"A/f1.txt"} << false << copy;
        QTest::newRow("sibling folder shift") << "treeView"
                                              << "A"
                                              << "A/Docs" << QStringList{"A/f1.txt"} << true << move;
        QTest::newRow("onto itself") << "treeView"
                                     << "A"
                                     << "A/Docs" << QStringList{"A/Docs"} << false << 0;
        QTest::newRow("inside itself") << "treeView"
                                       << "A/Docs"
                                       << "A/Docs/Sub" << QStringList{"A/Docs"} << false << 0;
        QTest::newRow("Docs onto Docs2") << "treeView"
                                         << "A"
                                         << "A/Docs2" << QStringList{"A/Docs"} << true << move;
        QTest::newRow("other cipher") << "treeView"
                                      << "A"
                                      << "A/Docs" << QStringList{"Other/In/o.txt"} << false << 0;
        QTest::newRow("missing path passed over") << "treeView"
                                                  << "A"
                                                  << "A/Docs" << QStringList{"A/nothing", "A/f1.txt"} << false << copy;
        QTest::newRow("list free") << "listView"
                                   << "A"
                                   << "" << local << false << copy;
        // A drop on the shown container would copy or move nothing: refused.
        QTest::newRow("list file") << "listView"
                                   << "A"
                                   << "A/f2.txt" << QStringList{"A/Docs/d.txt"} << false << 0;
        QTest::newRow("folder-tree item, free area") << "treeView"
                                                     << "A"
                                                     << "" << QStringList{"A/Docs/Sub"} << true << 0;
        QTest::newRow("folder-tree item, file row") << "treeView"
                                                    << "A"
                                                    << "A/f1.txt" << QStringList{"A/Docs/Sub"} << false << 0;
        QTest::newRow("folder-tree item, shown vault's row") << "dirView"
                                                             << "A"
                                                             << "A" << QStringList{"A/Docs/Sub"} << false << 0;
        QTest::newRow("folder-tree item, another folder") << "treeView"
                                                          << "A"
                                                          << "A/Docs2" << QStringList{"A/Docs/Sub"} << false << copy;
        QTest::newRow("list folder") << "listView"
                                     << "A"
                                     << "A/Docs2" << QStringList{"A/f1.txt"} << false << copy;
        QTest::newRow("list root free") << "listView"
                                        << ""
                                        << "" << local << false << 0;
        QTest::newRow("list root unloaded") << "listView"
                                            << ""
                                            << "Closed" << local << false << 0;
        QTest::newRow("fsListView") << "fsListView"
                                    << "A"
                                    << "" << local << false << 0;
    }
    void dragOver()
    {
        QFETCH(QString, viewName);
        QFETCH(QString, shown);
        QFETCH(QString, over);
        QFETCH(QStringList, items);
        QFETCH(bool, shift);
        QFETCH(int, expected);
        w()->updateView(containerAt(shown));
        QAbstractItemView *v = view(viewName);
        QTest::qWait(20);
        const QString file = write(folder() + QStringLiteral("/local.txt"), "local");
        std::unique_ptr<QMimeData> mime(items.isEmpty() ? urlData({file}) : itemData(items));
        const QPoint pos = viewName == QLatin1String("fsListView") ? QPoint(5, 5) : pointOf(v, over);
        const Outcome outcome = hover(v, pos, mime.get(), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(outcome.accepted, expected != 0);
        if (expected)
            QCOMPARE(int(outcome.action), expected);
        if (!over.isEmpty() && viewName != QLatin1String("fsListView")) {
            // The row under the pointer alone is selected, also where nothing may go.
            const QModelIndexList selected = v->selectionModel()->selectedIndexes();
            QVERIFY(!selected.isEmpty());
            for (const QModelIndex &index : selected)
                QCOMPARE(ZORFileSystemModel::itemOf(index)->GetFullDisplayPath(), over);
        }
    }

    // Data a drop cannot use, local paths of a vault area and the lock refuse.
    void refused()
    {
        w()->updateView(containerAt(QStringLiteral("A")));
        QAbstractItemView *v = view(QStringLiteral("treeView"));
        const QPoint free = pointOf(v, QString());
        QMimeData text;
        text.setText(QStringLiteral("hello"));
        QVERIFY(!hover(v, free, &text).accepted);

        const QString area = m_session->stick()->getPhysicalDrive();
        for (const QString &path : {area, m_session->mount, area + QStringLiteral("/System Files")}) {
            std::unique_ptr<QMimeData> mime(urlData({path}));
            QVERIFY2(!hover(v, free, mime.get()).accepted, qPrintable(path));
        }
        const int before = LoginSession::vault(QStringLiteral("A"))->getItemCount();
        std::unique_ptr<QMimeData> areaData(urlData({area}));
        dropOn(v, free, areaData.get(), Qt::ShiftModifier);
        QCOMPARE(LoginSession::vault(QStringLiteral("A"))->getItemCount(), before);
        QVERIFY(QFileInfo::exists(m_session->stick()->getKeyFileName()));

        const QString file = write(folder() + QStringLiteral("/late.txt"), "late");
        std::unique_ptr<QMimeData> mime(urlData({file}));
        QVERIFY(hover(v, free, mime.get()).accepted);
        w()->on_actionLock_triggered();
        QVERIFY(w()->isScreenLocked());
        QVERIFY(!hover(v, free, mime.get()).accepted);
        ModalDriver driver;
        const Outcome outcome = dropOn(v, free, mime.get());
        QVERIFY(!outcome.accepted);
        QVERIFY(driver.seen().isEmpty());
    }

    // A drag's paths are judged once, at its first move over the vault pane,
    // and the verdict is kept while it lasts; the drop judges them anew, and
    // so does the next move once another drive was attached.
    void draggedPathsJudgedOnce()
    {
        ZORVault *vault = LoginSession::vault(QStringLiteral("A"));
        w()->updateView(vault);
        QAbstractItemView *v = view(QStringLiteral("treeView"));
        const QPoint free = pointOf(v, QString());
        const QString file = write(folder() + QStringLiteral("/photo.jpg"), "photo");
        std::unique_ptr<QMimeData> mime(urlData({file}));
        enter(v, free, mime.get());
        QVERIFY(hover(v, free, mime.get()).accepted);
        // Meanwhile the path becomes a link to the drive's own folder.
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::link(m_session->stick()->getPhysicalDrive(), file));
        QVERIFY(hover(v, free, mime.get()).accepted);
        const int before = vault->getItemCount();
        dropOn(v, free, mime.get());
        QCOMPARE(vault->getItemCount(), before);
        QVERIFY(QFileInfo::exists(m_session->stick()->getKeyFileName()));
        // The drop ended that drag: the next one is judged anew.
        enter(v, free, mime.get());
        QVERIFY(!hover(v, free, mime.get()).accepted);

        QVERIFY(PreparedDrive::prepare(m_session->drives, QStringLiteral("SECOND02")));
        const QString second = m_session->drives.mountPath(QStringLiteral("SECOND02"));
        std::unique_ptr<QMimeData> own(urlData({second + QStringLiteral("/VennoxVeltrane Vault/System Files")}));
        enter(v, free, own.get());
        QVERIFY(hover(v, free, own.get()).accepted);
        QVERIFY(ZORStickManager::getInstance()->updateSticks(true));
        QVERIFY(ZORStickManager::getInstance()->hasStick(QStringLiteral("SECOND02")));
        QVERIFY(!hover(v, free, own.get()).accepted);
    }

    // Local files into a vault: the progress dialog's mode, the items, the
    // sources left in place without Shift; the finish of the event; the
    // computer pane listed once for the drop, not once per file, showing the
    // folder as it is.
    void localToVault_data()
    {
        QTest::addColumn<QStringList>("names"); // a name ending in "/" is a folder holding one file
        QTest::addColumn<bool>("mainVisible");
        QTest::newRow("one file") << QStringList{"one.txt"} << false;
        QTest::newRow("one folder") << QStringList{"Pack/"} << true;
        QTest::newRow("two files") << QStringList{"x.txt", "y.txt"} << true;
        QStringList many;
        for (int i = 0; i < 12; ++i)
            many << QStringLiteral("photo %1.jpg").arg(i);
        QTest::newRow("twelve files") << many << true;
    }
    void localToVault()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, mainVisible);
        auto *docs2 = containerAt(QStringLiteral("A/Docs2"));
        w()->updateView(containerAt(QStringLiteral("A")));
        QAbstractItemView *v = view(QStringLiteral("treeView"));
        const QString from = folder();
        QStringList paths;
        for (const QString &name : names) {
            if (name.endsWith(QLatin1Char('/'))) {
                paths.append(from + QLatin1Char('/') + name.chopped(1));
                write(paths.last() + QStringLiteral("/inner.txt"), "inner");
            } else {
                paths.append(write(from + QLatin1Char('/') + name, name.toUtf8()));
            }
        }
        ZORProgressDialog *progress = MainWindowTestAccess::progressDialog(w());
        progress->setMainProgressVisible(!mainVisible);
        LocalFileSystemModel *pane = MainWindowTestAccess::localFileModel(w());
        pane->setRootPath(from);
        // A file the pane has not seen yet: the drop's listing shows it.
        write(from + QStringLiteral("/later.txt"), "later");
        QSignalSpy listed(pane, &QAbstractItemModel::modelReset);
        std::unique_ptr<QMimeData> mime(urlData(paths));
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        const Outcome outcome = dropOn(v, pointOf(v, QStringLiteral("A/Docs2")), mime.get());
        QVERIFY(!outcome.accepted);
        QCOMPARE(outcome.action, Qt::CopyAction);
        QCOMPARE(progress->isMainProgressVisible(), mainVisible);
        QVERIFY(!progress->isVisible());
        QVERIFY(!MainWindowTestAccess::transferRunning(w()));
        QVERIFY2(listed.count() >= 1 && listed.count() <= 2, qPrintable(QString::number(listed.count())));
        QCOMPARE(paneNames(), namesIn(from));
        QVERIFY(paneNames().contains(QStringLiteral("later.txt")));
        for (const QString &name : names) {
            const QString plain = name.endsWith(QLatin1Char('/')) ? name.chopped(1) : name;
            ZORItem *item = docs2->getItem(plain);
            QVERIFY2(item, qPrintable(name));
            if (name.endsWith(QLatin1Char('/')))
                QCOMPARE(plainOf(static_cast<ZORItemContainer *>(item)->getItem("inner.txt")), QByteArray("inner"));
            else
                QCOMPARE(plainOf(item), name.toUtf8());
        }
        for (const QString &path : paths)
            QVERIFY(QFileInfo::exists(path));
        // The target's index lists them.
        const QString first = names.first();
        QVERIFY(indexHas(QStringLiteral("Docs2/") + (first.endsWith('/') ? first.chopped(1) : first)));
    }

    // Thousands of files of one folder, then the same again over their
    // namesakes with "Yes to All": all of them go in and the replaced ones'
    // old encrypted files go; the computer pane is listed once, with the
    // index saved and the progress window still showing; the event loop
    // turns between the files' steps and within every long step (counted,
    // not timed: the benchmark measures the gaps).
    void manyFiles()
    {
        const int count = 2000;
        const QStringList paths = numberedFiles(QStringLiteral("photo %1.jpg"), count, 4);
        auto *docs2 = containerAt(QStringLiteral("A/Docs2"));
        QAbstractItemView *v = view(QStringLiteral("treeView"));
        LocalFileSystemModel *pane = MainWindowTestAccess::localFileModel(w());
        ZORProgressDialog *progress = MainWindowTestAccess::progressDialog(w());
        const QString lastName = QFileInfo(paths.last()).fileName();
        int payloads = 0;
        for (const bool namesakes : {false, true}) {
            bool behindProgress = false;
            bool saved = false;
            QSignalSpy listed(pane, &QAbstractItemModel::modelReset);
            const QMetaObject::Connection seen = connect(pane, &QAbstractItemModel::modelReset, this, [&] {
                behindProgress = progress->isVisible();
                saved = indexHas(QStringLiteral("Docs2/") + lastName);
            });
            std::unique_ptr<QMimeData> mime(urlData(paths));
            ModalDriver driver;
            driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
            if (namesakes)
                driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("Yes to All"));
            const WorkTurns turns;
            dropOn(v, v->viewport()->rect().center(), mime.get());
            disconnect(seen);
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(docs2->getItemCount(), count);
            QCOMPARE(plainOf(docs2->getItem(lastName)), QByteArray::number(count - 1));
            QCOMPARE(listed.count(), 1);
            QVERIFY(behindProgress);
            QVERIFY(saved);
            QVERIFY(!progress->isVisible());
            const QString why = turns.whyNot(count);
            QVERIFY2(why.isEmpty(), qPrintable(why));
            qInfo("%s: %s", namesakes ? "namesakes" : "new", qPrintable(turns.summary()));
            // Each replaced file's old encrypted file is gone.
            if (namesakes)
                QCOMPARE(payloadCount(), payloads);
            payloads = payloadCount();
        }
    }

    // Files of several folders of the computer, the pane showing one of them
    // or another folder, with and without Shift: all go in, and the pane,
    // listed once, shows its folder as it is after the drop.
    void severalFolders_data()
    {
        QTest::addColumn<int>("shown"); // the folder the pane lists: 0 or 1 a source folder, 2 another
        QTest::addColumn<bool>("shift");
        QTest::newRow("a source folder shown") << 0 << false;
        QTest::newRow("a source folder shown, moved") << 0 << true;
        QTest::newRow("another folder shown, moved") << 2 << true;
    }
    void severalFolders()
    {
        QFETCH(int, shown);
        QFETCH(bool, shift);
        const QStringList folders{folder(), folder(), folder()};
        QStringList paths;
        for (int f = 0; f < 2; ++f)
            for (int i = 0; i < 6; ++i)
                paths << write(folders.at(f) + QStringLiteral("/f%1 file %2.txt").arg(f).arg(i), "content");
        const QString stays = write(folders.at(0) + QStringLiteral("/stays.txt"), "stays");
        write(folders.at(2) + QStringLiteral("/elsewhere.txt"), "elsewhere");
        // A folder of the vault for each row.
        ZORFolder *docs2 = containerAt(QStringLiteral("A/Docs2"))->addFolder(QFileInfo(folders.at(0)).fileName());
        w()->updateView(docs2);
        QAbstractItemView *v = view(QStringLiteral("treeView"));
        LocalFileSystemModel *pane = MainWindowTestAccess::localFileModel(w());
        pane->setRootPath(folders.at(shown));
        const QStringList before = paneNames();
        QSignalSpy listed(pane, &QAbstractItemModel::modelReset);
        std::unique_ptr<QMimeData> mime(urlData(paths));
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        if (shift)
            driver.expectClass(QStringLiteral("ConfirmFileDeleteDialog")).run(answerConfirm("Yes"));
        dropOn(v, v->viewport()->rect().center(), mime.get(), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(docs2->getItemCount(), paths.size());
        for (const QString &path : qAsConst(paths))
            QCOMPARE(QFileInfo::exists(path), !shift);
        QVERIFY(QFileInfo::exists(stays));
        // What a listing at the drop's end shows, once; the removed files'
        // reports come after it, at most once more.
        QVERIFY2(listed.count() >= 1 && listed.count() <= 2, qPrintable(QString::number(listed.count())));
        QCOMPARE(paneNames(), namesIn(folders.at(shown)));
        if (shift && shown == 0)
            QCOMPARE(paneNames(), QStringList{"stays.txt"});
        else
            QCOMPARE(paneNames(), before);
    }

    // Cancel pressed half way through a drop of many files: what went in
    // before stays, named by the saved index, and nothing else; nothing is
    // left behind on the drive, and the pane is listed once.
    void cancelledHalfWay()
    {
        const int count = 200;
        const QStringList paths = numberedFiles(QStringLiteral("part %1.txt"), count, 3);
        auto *docs2 = containerAt(QStringLiteral("A/Docs2"));
        QAbstractItemView *v = view(QStringLiteral("treeView"));
        LocalFileSystemModel *pane = MainWindowTestAccess::localFileModel(w());
        ZORProgressDialog *progress = MainWindowTestAccess::progressDialog(w());
        const int payloadsBefore = payloadCount();
        int ended = 0;
        const QMetaObject::Connection clicker =
            connect(MainWindowTestAccess::cryptoThread(w()), &ZORCryptoThread::jobFinished, this, [&] {
                if (++ended == count / 2)
                    QTest::mouseClick(progress->findChild<QPushButton *>(QStringLiteral("btnCancel")), Qt::LeftButton);
            });
        QSignalSpy listed(pane, &QAbstractItemModel::modelReset);
        std::unique_ptr<QMimeData> mime(urlData(paths));
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
        dropOn(v, v->viewport()->rect().center(), mime.get());
        disconnect(clicker);
        QCOMPARE(driver.texts(), QStringList{"The copy operation was cancelled by the user"});
        const int added = docs2->getItemCount();
        QVERIFY2(added >= count / 2 - 1 && added < count, qPrintable(QString::number(added)));
        for (int i = 0; i < added; ++i) {
            const ZORItem *item = docs2->getItemAt(i);
            QCOMPARE(plainOf(item), QByteArray::number(item->GetDisplayName().mid(5, 3).toInt()));
        }
        // The index on the drive names exactly those.
        ZORVault copy(nullptr, QStringLiteral("A"), LoginSession::vault(QStringLiteral("A"))->GetPhysicalName(),
                      m_session->serial);
        copy.setVaultType(ZOREncryptionAES256);
        copy.load();
        QCOMPARE(childNames(docs2), childNames(dynamic_cast<const ZORItemContainer *>(
                                        static_cast<const ZORItemContainer &>(copy).getItem(QStringLiteral("Docs2")))));
        copy.removeAll();
        QCOMPARE(payloadCount(), payloadsBefore + added);
        QVERIFY(!progress->isVisible());
        QVERIFY(!MainWindowTestAccess::transferRunning(w()));
        QVERIFY2(listed.count() >= 1 && listed.count() <= 2, qPrintable(QString::number(listed.count())));
        for (const QString &path : qAsConst(paths))
            QVERIFY(QFileInfo::exists(path));
    }

    void caseNamesakesOnFat() { caseNamesakes(FatImage::Fat); }
    void caseNamesakesOnExfat() { caseNamesakes(FatImage::ExFat); }

    // With Shift: one confirmation when the last path went in, and only what
    // went in goes; a partly added folder stays whole.
    void localMove()
    {
        auto *docs2 = containerAt(QStringLiteral("A/Docs2"));
        w()->updateView(docs2);
        QAbstractItemView *v = view(QStringLiteral("listView"));
        const QString from = folder();
        const QString pack = from + QStringLiteral("/Pack");
        const QString dup = write(pack + QStringLiteral("/dup.txt"), "dup");
        const QString taken = write(from + QStringLiteral("/taken.txt"), "new taken");
        {
            // The names are in the vault before the move.
            std::unique_ptr<QMimeData> first(urlData({pack, taken}));
            ModalDriver driver;
            driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
            dropOn(v, pointOf(v, QString()), first.get());
        }
        const QString hidden = write(pack + QStringLiteral("/.hidden"), "hidden");
        const QString fresh = write(pack + QStringLiteral("/fresh.txt"), "fresh");
        const QString last = write(from + QStringLiteral("/last.txt"), "last");
        const QString early = write(from + QStringLiteral("/early.txt"), "early");
        {
            // taken.txt declined, the folder partly in, last.txt in: asked once,
            // with what went in on the drive already and no progress window
            // left behind the question.
            std::unique_ptr<QMimeData> mime(urlData({taken, pack, early, last}));
            ModalDriver driver;
            driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" No "));
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" No "));
            bool savedFirst = false;
            bool progressShown = true;
            driver.expectClass(QStringLiteral("ConfirmFileDeleteDialog"))
                .run([&](QWidget *) {
                    savedFirst = indexHas(QStringLiteral("Docs2/early.txt")) &&
                                 indexHas(QStringLiteral("Docs2/last.txt")) &&
                                 indexHas(QStringLiteral("Docs2/Pack/fresh.txt"));
                    progressShown = MainWindowTestAccess::progressDialog(w())->isVisible();
                })
                .run(answerConfirm("Yes"));
            dropOn(v, pointOf(v, QString()), mime.get(), Qt::ShiftModifier);
            QCOMPARE(driver.pending(), 0);
            QVERIFY(savedFirst);
            QVERIFY(!progressShown);
        }
        for (const QString &path : {taken, dup, hidden, fresh})
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QVERIFY(!QFileInfo::exists(early));
        QVERIFY(!QFileInfo::exists(last));
        QCOMPARE(plainOf(docs2->getItem("last.txt")), QByteArray("last"));
        QCOMPARE(plainOf(containerAt("A/Docs2/Pack")->getItem("fresh.txt")), QByteArray("fresh"));

        {
            // The last path declined: nothing asked, nothing removed.
            const QString other = write(from + QStringLiteral("/other.txt"), "other");
            std::unique_ptr<QMimeData> mime(urlData({other, taken}));
            ModalDriver driver;
            driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" No "));
            dropOn(v, pointOf(v, QString()), mime.get(), Qt::ShiftModifier);
            QCOMPARE(driver.seen().size(), 1);
            QVERIFY(QFileInfo::exists(other));
            QVERIFY(QFileInfo::exists(taken));
        }
        {
            // A whole folder goes, declined at the confirmation: everything stays.
            const QString whole = from + QStringLiteral("/Whole");
            write(whole + QStringLiteral("/w.txt"), "w");
            std::unique_ptr<QMimeData> mime(urlData({whole}));
            ModalDriver driver;
            driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
            driver.expectClass(QStringLiteral("ConfirmFileDeleteDialog")).run(answerConfirm("No"));
            dropOn(v, pointOf(v, QString()), mime.get(), Qt::ShiftModifier);
            QVERIFY(QFileInfo::exists(whole + QStringLiteral("/w.txt")));
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("Yes to All"));
            driver.expectClass(QStringLiteral("ConfirmFileDeleteDialog")).run(answerConfirm("Yes"));
            dropOn(v, pointOf(v, QString()), mime.get(), Qt::ShiftModifier);
            QVERIFY(!QFileInfo::exists(whole));
        }
    }

    // A failing add: its own text for the system's errors, the full disk for
    // anything else; the drop stops and removes nothing.
    void addErrors_data()
    {
        QTest::addColumn<bool>("ours");
        QTest::newRow("ZORException") << true;
        QTest::newRow("other") << false;
    }
    void addErrors()
    {
        QFETCH(bool, ours);
        w()->updateView(containerAt(QStringLiteral("A/Docs")));
        QAbstractItemView *v = view(QStringLiteral("treeView"));
        const QString one = write(folder() + QStringLiteral("/one.txt"), "1");
        const QString two = write(folder() + QStringLiteral("/two.txt"), "2");
        QStringList called;
        MainWindowTestAccess::setDropSeam(w(), [&](const QString &op, const QString &path, bool &) -> bool {
            called << op + QLatin1Char(' ') + QFileInfo(path).fileName();
            if (ours)
                throw ZORException(QStringLiteral("Broken on purpose."));
            throw std::runtime_error("other");
        });
        std::unique_ptr<QMimeData> mime(urlData({one, two}));
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
        const Outcome outcome = dropOn(v, pointOf(v, QString()), mime.get(), Qt::ShiftModifier);
        MainWindowTestAccess::setDropSeam(w(), {});
        QCOMPARE(called, QStringList{"encryptFile one.txt"});
        QCOMPARE(driver.texts(), QStringList{ours ? QStringLiteral("Broken on purpose.") : DiskFull});
        QVERIFY(QFileInfo::exists(one));
        QVERIFY(!outcome.accepted);
        QVERIFY(!MainWindowTestAccess::transferRunning(w()));
        QVERIFY(!MainWindowTestAccess::progressDialog(w())->isVisible());
    }

    // The lock during a drop: nothing further is added, asked or removed;
    // the finish unloads the vaults.
    void lockDuringDrop()
    {
        w()->updateView(containerAt(QStringLiteral("A/Docs")));
        QAbstractItemView *v = view(QStringLiteral("treeView"));
        const QString one = write(folder() + QStringLiteral("/one.txt"), "1");
        const QString two = write(folder() + QStringLiteral("/two.txt"), "2");
        int calls = 0;
        MainWindowTestAccess::setDropSeam(w(), [&](const QString &, const QString &, bool &) {
            ++calls;
            w()->on_actionLock_triggered();
            return true;
        });
        std::unique_ptr<QMimeData> mime(urlData({one, two}));
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        dropOn(v, pointOf(v, QString()), mime.get(), Qt::ShiftModifier);
        MainWindowTestAccess::setDropSeam(w(), {});
        QCOMPARE(calls, 1);
        QVERIFY(driver.seen().isEmpty());
        QVERIFY(QFileInfo::exists(one));
        QVERIFY(!MainWindowTestAccess::transferRunning(w()));
        QVERIFY(!LoginSession::vault(QStringLiteral("A"))->isLoaded());
    }

    // Vault items within the vaults: the dialog, copy and move, the same place.
    void vaultToVault()
    {
        w()->updateView(containerAt(QStringLiteral("A")));
        QAbstractItemView *v = view(QStringLiteral("treeView"));
        // A copy onto a folder holding that name: one question, and the dialog as built.
        addFile(containerAt(QStringLiteral("A/Docs")), QStringLiteral("f1.txt"), "old");
        QString label;
        QSize size;
        int maximum = -1;
        bool windowModal = false;
        {
            std::unique_ptr<QMimeData> mime(itemData({"A/f1.txt", "A/f2.txt"}));
            ModalDriver driver;
            driver.ignoreClass(QStringLiteral("QProgressDialog"));
            driver.expectClass(QStringLiteral("QMessageBox"))
                .run([&](QWidget *) {
                    auto *dialog = v->findChild<ItemsProgressDialog *>();
                    QVERIFY(dialog);
                    label = dialog->itemText();
                    size = dialog->size();
                    maximum = dialog->maximum();
                    windowModal = dialog->windowModality() == Qt::WindowModal && dialog->isVisible();
                })
                .click(QStringLiteral(" Yes "));
            const Outcome outcome = dropOn(v, pointOf(v, QStringLiteral("A/Docs")), mime.get());
            QCOMPARE(driver.texts(), QStringList{Replace});
            QVERIFY(!outcome.accepted);
            QCOMPARE(outcome.action, Qt::CopyAction);
        }
        QCOMPARE(label, QStringLiteral("Copying Item...A/f1.txt"));
        QCOMPARE(size, QSize(400, 100));
        QCOMPARE(maximum, 2);
        QVERIFY(windowModal);
        QVERIFY(!v->findChild<QProgressDialog *>());
        auto *docs = containerAt(QStringLiteral("A/Docs"));
        QCOMPARE(plainOf(docs->getItem("f1.txt")), QByteArray("first"));
        QCOMPARE(plainOf(docs->getItem("f2.txt")), QByteArray("second"));
        QVERIFY(at(QStringLiteral("A/f1.txt")));

        // Docs moved with Shift onto its sibling Docs2.
        {
            std::unique_ptr<QMimeData> mime(itemData({"A/Docs"}));
            ModalDriver driver;
            driver.ignoreClass(QStringLiteral("QProgressDialog"));
            dropOn(v, pointOf(v, QStringLiteral("A/Docs2")), mime.get(), Qt::ShiftModifier);
            QVERIFY(driver.seen().isEmpty());
        }
        QVERIFY(!at(QStringLiteral("A/Docs")));
        QCOMPARE(plainOf(at(QStringLiteral("A/Docs2/Docs/d.txt"))), QByteArray("in docs"));
        // The vault's index was saved with the move.
        QVERIFY(indexHas(QStringLiteral("Docs2/Docs/Sub")));
        QVERIFY(!indexHas(QStringLiteral("Docs")));
        ZORVault *a = LoginSession::vault(QStringLiteral("A"));

        // Items from the search results dropped on the free area: the same place.
        ZORSearchModel *search = ZORSearchModel::getInstance(w());
        search->setItemList({at(QStringLiteral("A/Docs2/Docs/d.txt"))});
        ui()->treeView->setModel(search);
        {
            std::unique_ptr<QMimeData> mime(itemData({"A/Docs2/Docs/d.txt"}));
            ModalDriver driver;
            bool shownDialog = false;
            QTimer poll;
            connect(&poll, &QTimer::timeout, [&] {
                auto *dialog = v->findChild<QProgressDialog *>();
                shownDialog = shownDialog || (dialog && dialog->isVisible());
            });
            poll.start(1);
            dropOn(v, QPoint(v->viewport()->width() - 5, v->viewport()->height() - 5), mime.get(), Qt::ShiftModifier);
            QVERIFY(!shownDialog);
            QVERIFY(driver.seen().isEmpty());
        }
        QVERIFY(at(QStringLiteral("A/Docs2/Docs/d.txt")));
        QVERIFY(!a->getItem(QStringLiteral("d.txt")));
    }

    // Thousands of vault items dropped on a folder row of the vault pane,
    // copied within their vault or moved with Shift into a vault on the
    // computer, new or over their namesakes ("Yes to All"): each is whole in
    // the folder, a replaced one's encrypted file is gone, and a move leaves
    // neither its encrypted files behind nor its note. The vault pane is
    // shown anew once, behind the progress window, which stays until the
    // target's index naming them is on the disk; the event loop turns
    // between the items' steps and within every long step.
    void manyItems_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("namesakes");
        QTest::newRow("copied, new") << false << false;
        QTest::newRow("copied over namesakes") << false << true;
        QTest::newRow("moved, new") << true << false;
        QTest::newRow("moved over namesakes") << true << true;
    }
    void manyItems()
    {
        QFETCH(bool, move);
        QFETCH(bool, namesakes);
        const int count = 2000;
        const QString serial = m_session->serial;
        ZORVault *a = LoginSession::vault(QStringLiteral("A"));
        ZORVault *into = a;
        if (move) {
            into = dynamic_cast<ZORVault *>(at(QStringLiteral("Far")));
            if (!into)
                into = Namesakes::add(QStringLiteral("Far"), m_temp.filePath("far"), serial);
        }
        const QString folder = QStringLiteral("Many %1").arg(++m_folders);
        const QString toFolder = folder + QStringLiteral(" to");
        ZORFolder *source = a->addFolder(folder);
        ZORFolder *target = into->addFolder(toFolder);
        const auto name = [](int i) { return QStringLiteral("item %1.txt").arg(i, 4, 10, QLatin1Char('0')); };
        // Files of bytes of their own, and their vault saved.
        const auto fill = [&](ZORFolder *in, const QByteArray &tag) {
            QList<QByteArray> contents;
            for (int i = 0; i < count; ++i) {
                ZORFile *file = in->addFile(QStringLiteral("/nowhere/") + name(i));
                contents << tag + ' ' + QByteArray::number(i);
                file->SetOriginalSize(quint64(contents.last().size()));
                file->SetCurrentSize(quint64(contents.last().size()));
                writeFixture(file->GetFullPhysicalPath(), contents.last());
            }
            w()->onFileSystemChanged(in);
            return contents;
        };
        const QList<QByteArray> contents = fill(source, "new");
        QStringList sourcePayloads;
        ZORFileSystem::listPayloads(source, source->GetFullPhysicalPath(), sourcePayloads);
        QStringList oldPayloads;
        if (namesakes) {
            fill(target, "old");
            ZORFileSystem::listPayloads(target, target->GetFullPhysicalPath(), oldPayloads);
        }
        w()->onFileSystemChanged(into);
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths << source->GetFullDisplayPath() + QLatin1Char('/') + name(i);
        std::unique_ptr<QMimeData> mime(itemData(paths));
        w()->updateView(into);
        QAbstractItemView *v = view(QStringLiteral("treeView"));
        const QPoint onto = pointOf(v, target->GetFullDisplayPath());

        // The encrypted file that `into`'s index on the disk names for the item.
        const auto savedPayload = [&](const QString &itemName) {
            ZORVault read(nullptr, into->GetName(), into->GetPhysicalName(), serial);
            read.setVaultType(ZOREncryptionAES256);
            read.load();
            const ZORItemContainer *top = &read;
            const auto *in = dynamic_cast<const ZORItemContainer *>(top->getItem(toFolder));
            const ZORItem *item = in ? in->getItem(itemName) : nullptr;
            return item ? item->GetPhysicalName() : QString();
        };
        // When the pane is shown anew, the target's index on the disk names the last item.
        const PaneRefreshes shownAgain(ZORFileSystemModel::getInstance(w()), w(), [&] {
            const ZORItem *item = target->getItem(name(count - 1));
            return item && savedPayload(name(count - 1)) == item->GetPhysicalName();
        });
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("QProgressDialog"));
        if (namesakes)
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("Yes to All"));
        const WorkTurns turns;
        dropOn(v, onto, mime.get(), move ? Qt::ShiftModifier : Qt::NoModifier);

        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts(), namesakes ? QStringList(Replace) : QStringList());
        const QString why = shownAgain.whyNot(w());
        QVERIFY2(why.isEmpty(), qPrintable(why));
        qInfo("%s", qPrintable(turns.summary()));
        const QString unanswered = turns.whyNot(count);
        QVERIFY2(unanswered.isEmpty(), qPrintable(unanswered));

        QCOMPARE(target->getItemCount(), count);
        QCOMPARE(source->getItemCount(), move ? 0 : count);
        for (int i = 0; i < count; ++i) {
            const ZORItem *item = target->getItem(name(i));
            QVERIFY(item);
            QCOMPARE(readAll(item->GetFullPhysicalPath()), contents.at(i));
        }
        for (const QString &payload : qAsConst(oldPayloads))
            QVERIFY2(!QFileInfo::exists(payload), qPrintable(payload));
        for (const QString &payload : qAsConst(sourcePayloads))
            QCOMPARE(QFileInfo::exists(payload), !move);
        QVERIFY(indexLists(a, serial, folder));
        QCOMPARE(indexLists(a, serial, folder + QLatin1Char('/') + name(0)), !move);
        QVERIFY(!QFile::exists(VaultMoves::path(PreparedDrive::systemFolder(m_session->mount))));
    }

    // Replace questions over two items, the target inside a dragged item, a
    // failed copy, and a vault shown under a numbered name.
    void vaultToVaultQuestions()
    {
        ZORVault *a = LoginSession::vault(QStringLiteral("A"));
        auto *docs = containerAt(QStringLiteral("A/Docs"));
        addFile(docs, QStringLiteral("f1.txt"), "old 1");
        addFile(docs, QStringLiteral("f2.txt"), "old 2");
        w()->updateView(a);
        QAbstractItemView *v = view(QStringLiteral("listView"));
        const QPoint docsPoint = pointOf(v, QStringLiteral("A/Docs"));
        std::unique_ptr<QMimeData> both(itemData({"A/f1.txt", "A/f2.txt"}));
        {
            ModalDriver driver;
            driver.ignoreClass(QStringLiteral("QProgressDialog"));
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" No "));
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" Yes "));
            dropOn(v, docsPoint, both.get());
        }
        QCOMPARE(plainOf(docs->getItem("f1.txt")), QByteArray("old 1"));
        QCOMPARE(plainOf(docs->getItem("f2.txt")), QByteArray("second"));
        {
            // The lock closes the question: nothing replaced, the drop ends.
            ModalDriver driver;
            driver.ignoreClass(QStringLiteral("QProgressDialog"));
            driver.expectClass(QStringLiteral("QMessageBox")).run([&](QWidget *) { emit w()->appLocked(); });
            dropOn(v, pointOf(v, QStringLiteral("A/Docs")), both.get());
            QCOMPARE(driver.seen().size(), 1);
        }
        QCOMPARE(plainOf(containerAt("A/Docs")->getItem("f1.txt")), QByteArray("old 1"));
        {
            // "Yes to All" replaces both, moved, without a second question.
            ModalDriver driver;
            driver.ignoreClass(QStringLiteral("QProgressDialog"));
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("Yes to All"));
            dropOn(v, pointOf(v, QStringLiteral("A/Docs")), both.get(), Qt::ShiftModifier);
            QCOMPARE(driver.seen().size(), 1);
        }
        docs = containerAt(QStringLiteral("A/Docs"));
        QCOMPARE(plainOf(docs->getItem("f1.txt")), QByteArray("first"));
        QCOMPARE(plainOf(docs->getItem("f2.txt")), QByteArray("second"));
        QVERIFY(!a->getItem(QStringLiteral("f1.txt")));

        // The target inside a dragged item (also for a copy); another cipher kind fails, with why.
        w()->updateView(docs);
        v = view(QStringLiteral("treeView"));
        {
            std::unique_ptr<QMimeData> inside(itemData({"A/Docs"}));
            std::unique_ptr<QMimeData> other(itemData({"Other/In/o.txt"}));
            ModalDriver driver;
            driver.ignoreClass(QStringLiteral("QProgressDialog"));
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
            dropOn(v, pointOf(v, QStringLiteral("A/Docs/Sub")), inside.get());
            dropOn(v, pointOf(v, QStringLiteral("A/Docs/Sub")), other.get());
            QCOMPARE(driver.texts(), QStringList({QStringLiteral("Can not move 'A/Docs' to 'A/Docs/Sub'!"),
                                                  QStringLiteral("Failed to copy 'Other/In/o.txt' to 'A/Docs/Sub'!\n"
                                                                 "Its vault is encrypted with another cipher than "
                                                                 "this one.")}));
        }
        QVERIFY(at(QStringLiteral("Other/In/o.txt")));
        QCOMPARE(childNames(containerAt(QStringLiteral("A/Docs/Sub"))), QStringList());

        // A second vault "A": shown as "A [2]", reached by its display path.
        const QString folder2 = m_temp.filePath(QStringLiteral("A2"));
        QDir().mkpath(folder2 + QStringLiteral("/System Files"));
        ZORVault *second = ZORFileSystem::getInstance()->addVault(QStringLiteral("A2"), folder2, m_session->serial);
        // The tree refuses a second name; a drive's index may still hold one.
        second->SetName(QStringLiteral("A"));
        second->setVaultType(ZOREncryptionAES256);
        second->setLoaded(true);
        second->addFolder(QStringLiteral("In"));
        ZORFileSystem::getInstance()->solveDuplicateVaultName();
        QCOMPARE(second->GetDisplayName(), QStringLiteral("A [2]"));
        w()->updateView(second);
        {
            std::unique_ptr<QMimeData> mime(itemData({"A [1]/Docs/f1.txt"}));
            ModalDriver driver;
            driver.ignoreClass(QStringLiteral("QProgressDialog"));
            dropOn(v, pointOf(v, QStringLiteral("A [2]/In")), mime.get());
            QVERIFY(driver.seen().isEmpty());
        }
        QCOMPARE(plainOf(at(QStringLiteral("A [2]/In/f1.txt"))), QByteArray("first"));
    }

    // A vault item dropped on a folder whose encrypted file does not open
    // (access refused at the open: a seam, as tests run as root) or is a
    // link leading nowhere: the drop names it with why, and it stays. One
    // gone from its vault between the drag and the drop is named too.
    void unreadableDrop_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("refusedAtOpen") << "refused";
        QTest::newRow("danglingLink") << "link";
        QTest::newRow("deletedSinceDrag") << "deleted";
    }
    void unreadableDrop()
    {
        QFETCH(QString, cause);
        ZORVault *a = LoginSession::vault(QStringLiteral("A"));
        const QString name = QStringLiteral("u-%1.txt").arg(cause);
        ZORFile *file = addFile(a, name, "unread");
        QVERIFY(file);
        w()->onFileSystemChanged(a);
        const QString payload = file->GetFullPhysicalPath();
        const auto unset = qScopeGuard([] { DriveFile::setOpenSeam({}); });
        if (cause == "deleted") {
            std::unique_ptr<QMimeData> mime(itemData({"A/" + name, "A/f1.txt"}));
            a->removeItem(file);
            delete file;
            QVERIFY(QFile::remove(payload));
            w()->updateView(a);
            QAbstractItemView *v = view(QStringLiteral("treeView"));
            ModalDriver driver;
            driver.ignoreClass(QStringLiteral("QProgressDialog"));
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
            dropOn(v, pointOf(v, QStringLiteral("A/Docs2")), mime.get());
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts(),
                     QStringList("Failed to copy 'A/" + name + "' to 'A/Docs2'!\nIt is no longer in its vault."));
            const auto *docs2 = static_cast<const ZORItemContainer *>(containerAt(QStringLiteral("A/Docs2")));
            QCOMPARE(plainOf(docs2->getItem("f1.txt")), plainOf(at(QStringLiteral("A/f1.txt"))));
            QVERIFY(!docs2->getItem(name));
            return;
        }
        if (cause == "refused") {
            DriveFile::setOpenSeam([payload](const QString &source) { return source == payload ? EACCES : 0; });
        } else {
            QVERIFY(QFile::rename(payload, payload + ".aside"));
            QVERIFY(QFile::link(payload + ".nowhere", payload));
        }
        w()->updateView(a);
        QAbstractItemView *v = view(QStringLiteral("treeView"));
        std::unique_ptr<QMimeData> mime(itemData({"A/" + name}));
        {
            ModalDriver driver;
            driver.ignoreClass(QStringLiteral("QProgressDialog"));
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
            dropOn(v, pointOf(v, QStringLiteral("A/Docs2")), mime.get());
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts(),
                     QStringList("Failed to copy 'A/" + name + "' to 'A/Docs2'!\nIts encrypted file could not be read. " +
                                 (cause == "refused"
                                      ? QStringLiteral("Access to it was refused.")
                                      : QStringLiteral("In its place on the drive is a folder, a link or something "
                                                       "else that is not a file."))));
        }
        QVERIFY(!static_cast<const ZORItemContainer *>(containerAt(QStringLiteral("A/Docs2")))->getItem(name));
        QVERIFY(static_cast<const ZORItemContainer *>(a)->getItem(name));
        DriveFile::setOpenSeam({});
        if (cause == "link") {
            QVERIFY(QFile::remove(payload));
            QVERIFY(QFile::rename(payload + ".aside", payload));
        }
        QCOMPARE(plainOf(static_cast<const ZORItemContainer *>(a)->getItem(name)), QByteArray("unread"));
    }

    // Shift-drags between vaults of one name, beside one literally named
    // "Work [2]": each drop acts on the vault the drag came from, also when
    // the list is numbered again while the drag runs.
    // A drop that moves an item between two vaults while the drive cannot
    // note the move (full): refused before anything moves, with what to do;
    // nothing of the item in the folder it was to go into.
    void driveCannotNoteMove()
    {
        const QString serial = m_session->serial;
        ZORVault *near = Namesakes::add(QStringLiteral("Near"), m_temp.filePath("near"), serial);
        ZORVault *far = Namesakes::add(QStringLiteral("Far"), m_temp.filePath("far"), serial);
        const QString payload = addFile(near, QStringLiteral("n.txt"), "near's")->GetPhysicalName();
        near->save();
        w()->resetDirView();
        const QString mount = m_session->mount;
        DriveFile::setWriteSeam(
            [mount](const QString &path) { return FileUtils::liesUnder(path, mount) ? ENOSPC : 0; });
        const auto writable = qScopeGuard([] { DriveFile::setWriteSeam(nullptr); });
        shiftDrag(near, QStringLiteral("n.txt"), far, [] {},
                  {"The items stayed where they were: their move between two vaults could not be noted on the drive "
                   "first, so it was not begun.\nThe drive is full.\nMake room on the drive: delete items or files you "
                   "no longer need from it, then move the items again."});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(childNames(near), QStringList{"n.txt"});
        QCOMPARE(plainOf(static_cast<const ZORItemContainer *>(near)->getItem(QStringLiteral("n.txt"))),
                 QByteArray("near's"));
        QCOMPARE(childNames(far), QStringList());
        QVERIFY(indexLists(near, serial, QStringLiteral("n.txt")));
        QVERIFY(!indexLists(far, serial, QStringLiteral("n.txt")));
        QVERIFY(!QFile::exists(far->GetFullPhysicalPath() + QLatin1Char('/') + payload));
        QVERIFY(!QFile::exists(VaultMoves::path(PreparedDrive::systemFolder(mount))));

        // Room again: the same drop moves it.
        DriveFile::setWriteSeam(nullptr);
        shiftDrag(near, QStringLiteral("n.txt"), far, [] {});
        QCOMPARE(childNames(far), QStringList{"n.txt"});
        QVERIFY(indexLists(far, serial, QStringLiteral("n.txt")));
        QVERIFY(!indexLists(near, serial, QStringLiteral("n.txt")));
        QVERIFY(!QFile::exists(VaultMoves::path(PreparedDrive::systemFolder(mount))));
    }

    void namesakeDrags()
    {
        const QString serial = m_session->serial;
        ZORVault *first = Namesakes::add(QStringLiteral("Work"), m_temp.filePath("work1"), serial);
        ZORVault *second = Namesakes::add(QStringLiteral("Work"), m_temp.filePath("work2"), serial);
        ZORVault *literal = Namesakes::add(QStringLiteral("Work [2]"), m_temp.filePath("work3"), serial);
        addFile(second->addFolder(QStringLiteral("Plans")), QStringLiteral("p.txt"), "second's");
        addFile(literal->addFolder(QStringLiteral("Plans")), QStringLiteral("p.txt"), "literal's");
        for (ZORVault *vault : {second, literal})
            vault->save();
        QCOMPARE(first->GetDisplayName(), QStringLiteral("Work [1]"));
        QCOMPARE(second->GetDisplayName(), QStringLiteral("Work [3]"));
        QCOMPARE(literal->GetDisplayName(), QStringLiteral("Work [2]"));
        w()->resetDirView();

        const auto saved = [serial](const ZORVault *vault, const QString &relative) {
            return indexLists(vault, serial, relative);
        };

        // The second "Work" to the first: its own "Plans", not the literal's.
        shiftDrag(second, QStringLiteral("Plans"), first, [] {});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(childNames(second), QStringList());
        QCOMPARE(plainOf(at(first->GetDisplayName() + QStringLiteral("/Plans/p.txt"))), QByteArray("second's"));
        QCOMPARE(plainOf(at(literal->GetDisplayName() + QStringLiteral("/Plans/p.txt"))), QByteArray("literal's"));
        QVERIFY(saved(first, QStringLiteral("Plans/p.txt")));
        QVERIFY(!saved(second, QStringLiteral("Plans")));
        QVERIFY(saved(literal, QStringLiteral("Plans/p.txt")));

        // Back again, the literal renamed to the name the first showed while
        // the drag runs: the dragged path now names the literal's "Plans".
        const QString dragged = first->GetFullDisplayPath() + QStringLiteral("/Plans");
        bool namesLiteral = false;
        shiftDrag(first, QStringLiteral("Plans"), second, [&] {
            ZORFileSystem::getInstance()->renameVault(literal, QStringLiteral("Work [1]"));
            namesLiteral = at(dragged) && at(dragged)->GetParent() == literal;
        });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(literal->GetDisplayName(), QStringLiteral("Work [1]"));
        QVERIFY(namesLiteral);
        QCOMPARE(childNames(first), QStringList());
        QCOMPARE(plainOf(at(second->GetDisplayName() + QStringLiteral("/Plans/p.txt"))), QByteArray("second's"));
        QCOMPARE(plainOf(at(QStringLiteral("Work [1]/Plans/p.txt"))), QByteArray("literal's"));
        QVERIFY(!saved(first, QStringLiteral("Plans")));
        QVERIFY(saved(second, QStringLiteral("Plans/p.txt")));
        QVERIFY(saved(literal, QStringLiteral("Plans/p.txt")));

        // A drag whose vault left the list meanwhile moves nothing, no
        // namesake's item either, and says so.
        addFile(first->addFolder(QStringLiteral("Plans")), QStringLiteral("p.txt"), "first's");
        first->save();
        shiftDrag(first, QStringLiteral("Plans"), second, [&] { ZORFileSystem::getInstance()->detachVault(first); },
                  {"Failed to move 'Work/Plans' to 'Work'!\nIts vault is no longer in the list of vaults."});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(childNames(first), QStringList{"Plans"});
        QCOMPARE(childNames(second), QStringList{"Plans"});
        QCOMPARE(plainOf(at(second->GetDisplayName() + QStringLiteral("/Plans/p.txt"))), QByteArray("second's"));
        QCOMPARE(plainOf(at(QStringLiteral("Work [1]/Plans/p.txt"))), QByteArray("literal's"));

        // Display paths alone, as another program may offer them, name nothing.
        QMimeData outside;
        outside.setData(QStringLiteral("application/x-zoritem"), utf16(second->GetDisplayName() + "/Plans"));
        QAbstractItemView *tree = view(QStringLiteral("dirView"));
        {
            ModalDriver driver;
            driver.ignoreClass(QStringLiteral("QProgressDialog"));
            dropOn(tree, pointOf(tree, literal->GetDisplayName() + QStringLiteral("/Plans")), &outside,
                   Qt::ShiftModifier);
            QCOMPARE(driver.texts(), QStringList());
        }
        QCOMPARE(childNames(second), QStringList{"Plans"});
        QCOMPARE(childNames(containerAt(QStringLiteral("Work [1]/Plans"))), QStringList{"p.txt"});
    }
};

QTEST_MAIN(TstVaultDrops)
#include "tst_vaultdrops.moc"
