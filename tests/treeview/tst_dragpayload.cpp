/*
 * Tests what a drag out of the tree and list views carries: the internal item paths, the file
 * URLs, the plain copies made for the target, the drag picture and the cleanup afterwards. Before
 * each test a fresh vault is built on a simulated drive and a runner is installed through
 * ZORView::setDragRunner, which receives the QDrag in place of a real drop target. A test fills
 * the vault, points a model at it and sends mouse events through dragRows; the runner then records
 * the drag in `seen`, which the test compares. The recording must happen inside the runner,
 * because the folder with the plain copies is removed soon after the drag returns.
 */
#include "FileFixtures.h"
#include "LocalFileSystemModel.h"
#include "ModalDriver.h"
#include "SimulatedDrives.h"
#include "ZORCloudFile.h"
#include "ZORCloudFolder.h"
#include "ZORCloudVault.h"
#include "ZORDrop.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORFolder.h"
#include "ZORListView.h"
#include "ZORStickManager.h"
#include "ZORTreeView.h"
#include "ZORVault.h"
#include "ZORView.h"
#include "platform/FileUtils.h"
#include "platform/MainWindowState.h"

#include <QDir>
#include <QDirIterator>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <stdexcept>

namespace
{
// Identifies the simulated drive. initTestCase registers the drive under this serial, and later
// lookups through getStick use the same one.
const char Serial[] = "S1";
const QByteArray Key(64, 'k');
// Base time for file dates, in UTC so that the comparisons don't depend on the local time zone.
// addFile adds the file's size in seconds to it.
const QDateTime Modified(QDate(2020, 3, 4), QTime(5, 6, 7), Qt::UTC);

// What one run of the drag seam saw.
struct DragSeen {
    // Stays 0 when the view refuses to start a drag, which is how the refusal tests tell "no drag"
    // from "a drag without content".
    int runs = 0;
    QStringList formats;
    // Raw bytes of application/x-zoritem: a UTF-16 text with the item paths joined by '|'. Compare
    // with utf16Paths.
    QByteArray paths;
    // The items the program's own drops read from the drag, by their vaults' index files.
    QList<ZORItem *> items;
    QList<QUrl> urls;
    // Relative path -> content, of everything in the drag folder while the drag ran.
    QMap<QString, QByteArray> files;
    // Keyed like `files`. Read while the drag runs, since the copies are gone later.
    QMap<QString, QDateTime> times;
    QImage image;
    QPoint hotSpot;
    Qt::DropActions actions;
    // Full path of the drag folder, or empty unless exactly one entry was found in the temporary
    // drag directory. When it is empty, `files` and `times` stay empty as well.
    QString folder;
};

// Builds the expected item path payload: the byte order mark FF FE, then each UTF-16 unit with its
// low byte first and no terminator. "V/" gives FF FE 56 00 2F 00.
QByteArray utf16Paths(const QString &text)
{
    // The explicit length keeps exactly the two mark bytes.
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

// A file item whose decryption fails with something other than ZORException.
class BrokenFile : public ZORFile
{
public:
    explicit BrokenFile(ZORItem *parent) : ZORFile(parent) {}
    void decrypt(const QString &, ZOREncryptionTypes) const override { throw std::runtime_error("disk on fire"); }
};
} // namespace

// The QtTest fixture. init and cleanup run around every test and every data row, so each row gets
// its own temporary directory and vault, while the drive, the root and both models are shared by
// the whole run.
class TstDragPayload : public QObject
{
    Q_OBJECT

private:
    SimulatedDrives m_drives;
    // Holds `drag`, where the drag folders are made, and `source`, where addFile puts its plain
    // input. Keeping them apart means tempEntries doesn't count the fixtures' own files.
    std::unique_ptr<QTemporaryDir> m_temp;
    ZORFileSystemModel *contents = nullptr;
    ZORFileSystemTreeModel *folderTree = nullptr;
    ZORFileSystem *root = ZORFileSystem::getInstance();
    // Made anew by init and dropped by root->removeAll() in cleanup, so the pointer is good only
    // within one test.
    ZORVault *vault = nullptr;
    DragSeen seen;

    // Needs the stick to be registered already, so it can be used only after updateSticks in
    // initTestCase.
    QString drivePath() const { return ZORStickManager::getInstance()->getStick(Serial)->getPhysicalDrive(); }

    // Writes a plain source file, registers it in the container, encrypts it with the vault's type
    // and deletes the source again. The container must belong to `vault`, because its type is the
    // one used.
    ZORFile *addFile(ZORItemContainer *container, const QString &name, const QByteArray &bytes)
    {
        const QString source = m_temp->path() + QStringLiteral("/source/") + name;
        QDir().mkpath(m_temp->path() + QStringLiteral("/source"));
        writeFixture(source, bytes);
        ZORFile *file = container->addFile(source);
        file->encrypt(source, vault->GetVaultType());
        // Files of different size get different dates, so a mixed-up date shows in a comparison:
        // "first file" has 10 bytes and gets 05:06:17, "top" has 3 and gets 05:06:10. Set after
        // encrypt so that this value is the one that stands.
        file->SetModifiedDate(Modified.addSecs(bytes.size()));
        QFile::remove(source);
        return file;
    }

    // The drag folders made so far: entries of the temporary folder.
    QStringList tempEntries() const
    {
        return QDir(m_temp->path() + QStringLiteral("/drag")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    // Selects the rows of `names` (in that order) and drags from the first.
    void dragRows(QAbstractItemView &view, const QStringList &names)
    {
        view.setDragEnabled(true);
        // The view may be its own window or a child of one. Both are sized, so that the rows and
        // the free spot are visible in either case.
        QWidget *window = view.window();
        window->resize(500, 400);
        view.resize(500, 400);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QAbstractItemModel *model = view.model();
        QModelIndex first;
        for (const QString &name : names) {
            // "#n": row n, for entries without a name.
            const QModelIndexList found =
                name.startsWith(QLatin1Char('#'))
                    ? QModelIndexList{model->index(name.mid(1).toInt(), 0)}
                    : model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
            QVERIFY2(!found.isEmpty(), qPrintable(name));
            view.selectionModel()->select(found.first(), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            if (!first.isValid())
                first = found.first();
        }
        // Without rows the press goes to y = 400 - 60 = 340, below the few rows of these tests.
        // The move then ends at y = 380, still inside the view.
        const QPoint start = first.isValid() ? view.visualRect(first).center() : QPoint(5, view.height() - 60);
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, start);
        // 40 pixels is beyond Qt's default start distance for drags, so a single move is enough.
        const QPoint end = start + QPoint(0, 40);
        // A move event names no button of its own; the held left button is given in the buttons
        // state, which is what views look at to recognise a drag.
        QMouseEvent move(QEvent::MouseMove, end, view.viewport()->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, end);
    }

private slots:
    // The order matters: the drive must exist before updateSticks looks for it, and
    // getStick(Serial) in init needs the stick that this finds.
    void initTestCase()
    {
        QVERIFY(m_drives.isValid());
        QVERIFY(!m_drives.addDrive(Serial).isEmpty());
        QVERIFY(ZORStickManager::getInstance()->updateSticks(true));
        contents = ZORFileSystemModel::getInstance(nullptr);
        folderTree = ZORFileSystemTreeModel::getInstance(nullptr);
    }

    // Sets up the state that cleanup takes down: temporary directory, drive folder, vault, both
    // models, removal delay and runner. Tests that need another delay or runner override it
    // afterwards.
    void init()
    {
        m_temp.reset(new QTemporaryDir);
        QVERIFY(QDir().mkpath(m_temp->path() + QStringLiteral("/drag")));
        FileUtils::setTempPath(m_temp->path() + QStringLiteral("/drag"));
        ZORStickManager::getInstance()->getStick(Serial)->setKey(Key.constData());
        // cleanup deletes the whole drive folder, so it is made again here, parents included.
        QVERIFY(QDir().mkpath(drivePath() + QStringLiteral("/System Files")));
        vault = root->addVault(QStringLiteral("V"), drivePath(), Serial);
        vault->setVaultType(ZOREncryptionZOR512);
        // The vault last opened is another kind: the item's own vault decides.
        MainWindowState::vaultType = ZOREncryptionAES256;
        contents->setRootItem(root);
        folderTree->setRootItem(root);
        seen = DragSeen();
        // In milliseconds: short enough for QTRY_VERIFY to see the folder go, but still leaving
        // time to look at the pending list right after the drag.
        ZORView::setDragFolderRemovalDelay(100);
        // Stands in for the drop target. Everything is copied out of the QDrag and its mime data
        // here, as neither is to be used after the drag ends. The returned action is what the view
        // gets as the drag's result.
        ZORView::setDragRunner([this](QDrag *drag, Qt::DropActions actions) {
            ++seen.runs;
            const QMimeData *mime = drag->mimeData();
            seen.formats = mime->formats();
            seen.paths = mime->data(QStringLiteral("application/x-zoritem"));
            seen.items = ZORDrop::draggedItems(mime);
            seen.urls = mime->urls();
            seen.image = drag->pixmap().toImage();
            seen.hotSpot = drag->hotSpot();
            seen.actions = actions;
            const QStringList made = tempEntries();
            // Two folders, or none, leave this empty, so a stray folder makes the URL comparisons
            // in the tests fail instead of going unnoticed.
            seen.folder = made.size() == 1 ? m_temp->path() + QStringLiteral("/drag/") + made.first() : QString();
            if (!seen.folder.isEmpty()) {
                QDirIterator it(seen.folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                QDirIterator::Subdirectories);
                while (it.hasNext()) {
                    const QString path = it.next();
                    const QString relative = QDir(seen.folder).relativeFilePath(path);
                    // Folders get the marker "<dir>", so an empty folder also shows up in the map
                    // and counts in its size.
                    seen.files.insert(relative, it.fileInfo().isDir() ? QByteArray("<dir>") : readAll(path));
                    seen.times.insert(relative, it.fileInfo().lastModified());
                }
            }
            return Qt::CopyAction;
        });
    }

    // The runner goes first, since no drag may reach it between tests. The pool is waited for
    // before the temporary directory is deleted, so no background job is still at work in it.
    void cleanup()
    {
        ZORView::setDragRunner({});
        ZORView::removePendingDragFolders();
        root->removeAll();
        // The models may still show a folder or vault that removeAll has just dropped, so they are
        // pointed back at the root.
        contents->setRootItem(root);
        folderTree->setRootItem(root);
        QDir(drivePath()).removeRecursively();
        QThreadPool::globalInstance()->waitForDone();
        m_temp.reset();
    }

    void oneFile_data()
    {
        QTest::addColumn<bool>("listView");
        QTest::newRow("treeView") << false;
        QTest::newRow("listView") << true;
    }
    // One selected file, in both kinds of view: it alone is decrypted into the drag folder, with
    // its content and date, and is offered both as an item path and as a URL.
    void oneFile()
    {
        QFETCH(bool, listView);
        ZORFolder *f = vault->addFolder(QStringLiteral("F"));
        // More than 64 KiB of varied bytes, so the copy is checked on more than a tiny text.
        const QByteArray content = randomBytes(70000, 7);
        ZORFile *b = addFile(f, QStringLiteral("b.txt"), content);
        // A neighbour that isn't selected. It must not turn up among the prepared files.
        addFile(f, QStringLiteral("c.txt"), "other");
        contents->setRootItem(f);
        std::unique_ptr<QAbstractItemView> view;
        if (listView)
            view.reset(new ZORListView);
        else
            view.reset(new ZORTreeView);
        view->setObjectName(listView ? QStringLiteral("listView") : QStringLiteral("treeView"));
        view->setModel(contents);
        dragRows(*view, {QStringLiteral("b.txt")});

        QCOMPARE(seen.runs, 1);
        QCOMPARE(seen.paths, utf16Paths(QStringLiteral("V/F/b.txt")));
        QCOMPARE(seen.items, QList<ZORItem *>{b});
        QCOMPARE(seen.urls, QList<QUrl>{QUrl::fromLocalFile(seen.folder + QStringLiteral("/b.txt"))});
        QCOMPARE(seen.files.keys(), QStringList{QStringLiteral("b.txt")});
        QCOMPARE(seen.files.value(QStringLiteral("b.txt")), content);
        QCOMPARE(seen.times.value(QStringLiteral("b.txt")), b->GetModifiedDate());
        // The pixmap's image may have another pixel format than the loaded file, so the expected
        // picture is converted to that format before comparing.
        QCOMPARE(seen.image, QImage(QStringLiteral(":/res/file_24.png")).convertToFormat(seen.image.format()));
        QCOMPARE(seen.image.size(), QSize(24, 24));
        QCOMPARE(seen.hotSpot, QPoint(4, 0));
        QCOMPARE(seen.actions, Qt::CopyAction | Qt::MoveAction);
        QCOMPARE(view->cursor().shape(), Qt::ArrowCursor);

        // Whatever the target did, the folder goes shortly after; the items stay.
        QCOMPARE(ZORView::pendingDragFolders(), QStringList{seen.folder});
        // Removal runs on a timer, so this polls with the event loop running instead of checking
        // once.
        QTRY_VERIFY(!QFileInfo::exists(seen.folder));
        QVERIFY(ZORView::pendingDragFolders().isEmpty());
        QCOMPARE(f->getItemCount(), 2);
        QVERIFY(QFileInfo::exists(b->GetFullPhysicalPath()));
    }

    // A folder and a file together. The folder gives one URL and one item path, while its whole
    // tree is written below the drag folder.
    void fileAndFolderTree()
    {
        ZORFolder *g = vault->addFolder(QStringLiteral("G"));
        ZORFolder *h = g->addFolder(QStringLiteral("H"));
        ZORFile *x1 = addFile(h, QStringLiteral("x1.txt"), "first file");
        ZORFile *x2 = addFile(h, QStringLiteral("x2.txt"), "the second file");
        ZORFile *t = addFile(vault, QStringLiteral("t.txt"), "top");
        contents->setRootItem(vault);
        ZORTreeView view;
        view.setObjectName(QStringLiteral("treeView"));
        view.setModel(contents);
        dragRows(view, {QStringLiteral("G"), QStringLiteral("t.txt")});

        QCOMPARE(seen.runs, 1);
        QCOMPARE(seen.paths, utf16Paths(QStringLiteral("V/G|V/t.txt")));
        QCOMPARE(seen.items, (QList<ZORItem *>{g, t}));
        QCOMPARE(seen.urls, (QList<QUrl>{QUrl::fromLocalFile(seen.folder + QStringLiteral("/G")),
                                          QUrl::fromLocalFile(seen.folder + QStringLiteral("/t.txt"))}));
        QCOMPARE(seen.files.value(QStringLiteral("G/H/x1.txt")), QByteArray("first file"));
        QCOMPARE(seen.files.value(QStringLiteral("G/H/x2.txt")), QByteArray("the second file"));
        QCOMPARE(seen.files.value(QStringLiteral("t.txt")), QByteArray("top"));
        // G, G/H, the two files in H and t.txt: folders count too, and nothing else may be there.
        QCOMPARE(seen.files.size(), 5);
        QCOMPARE(seen.times.value(QStringLiteral("G/H/x1.txt")), x1->GetModifiedDate());
        QCOMPARE(seen.times.value(QStringLiteral("G/H/x2.txt")), x2->GetModifiedDate());
        QCOMPARE(seen.times.value(QStringLiteral("t.txt")), t->GetModifiedDate());
        // Two dragged items show the picture for several files, where oneFile expects the one for
        // a single file.
        QCOMPARE(seen.image, QImage(QStringLiteral(":/res/files_24.png")).convertToFormat(seen.image.format()));
        QCOMPARE(seen.hotSpot, QPoint(4, 0));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("viewName");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("dirView, vault") << "dirView" << "" << QStringList{"V"};
        QTest::newRow("dirView, cloud vault") << "dirView" << "" << QStringList{"Cloud"};
        QTest::newRow("treeView at the root") << "treeView" << "root" << QStringList{"V"};
        QTest::newRow("listView at the root") << "listView" << "root" << QStringList{"V"};
        QTest::newRow("treeView, nothing selected") << "treeView" << "vault" << QStringList{};
        QTest::newRow("listView, nothing selected") << "listView" << "vault" << QStringList{};
    }
    // Drags that must not start: vaults themselves, whether from the folder tree or from a view at
    // the root, and an empty selection. Each must leave no drag folder and a normal cursor.
    void refusals()
    {
        QFETCH(QString, viewName);
        QFETCH(QString, shown);
        QFETCH(QStringList, rows);
        // Gives the vault a row, so "nothing selected" is tested on a view that has something to
        // select.
        addFile(vault, QStringLiteral("a.txt"), "a");
        auto *cloud = new ZORCloudVault(root, QStringLiteral("Cloud"), drivePath(), Serial);
        root->addItem(cloud);
        // For dirView `shown` is empty and this falls to the vault, which has no effect there
        // because that view uses folderTree.
        contents->setRootItem(shown == QLatin1String("root") ? static_cast<ZORItemContainer *>(root) : vault);
        // Set again after the cloud vault was added; dragRows fails if it can't find the row
        // "Cloud".
        folderTree->setRootItem(root);
        std::unique_ptr<QAbstractItemView> view;
        if (viewName == QLatin1String("listView"))
            view.reset(new ZORListView);
        else
            view.reset(new ZORTreeView);
        view->setObjectName(viewName);
        view->setModel(viewName == QLatin1String("dirView") ? static_cast<QAbstractItemModel *>(folderTree)
                                                             : contents);
        dragRows(*view, rows);
        QCOMPARE(seen.runs, 0);
        QCOMPARE(view->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(tempEntries().isEmpty());
    }

    void missingPayload_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("prepared");
        QTest::newRow("with another file") << QStringList{"gone.txt", "kept.txt"} << QStringList{"kept.txt"};
        QTest::newRow("alone") << QStringList{"gone.txt"} << QStringList{};
    }
    // A file whose encrypted data is gone brings up one message, and the drag goes on with what is
    // left, even if that is nothing. Its item path stays in the drag; only its URL is missing.
    void missingPayload()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, prepared);
        ZORFile *gone = addFile(vault, QStringLiteral("gone.txt"), "g");
        addFile(vault, QStringLiteral("kept.txt"), "k");
        QVERIFY(QFile::remove(gone->GetFullPhysicalPath()));
        contents->setRootItem(vault);
        QWidget window;
        // The message box is expected under this title, which ties it to the window that holds the
        // view.
        window.setWindowTitle(QStringLiteral("Owner title"));
        auto *view = new ZORTreeView(&window);
        view->setObjectName(QStringLiteral("treeView"));
        view->setModel(contents);
        ModalDriver driver;
        // Set up before the drag: the box opens in the middle of dragRows, which can't return
        // until OK is clicked.
        driver.expectTitle(QStringLiteral("Owner title")).click(QStringLiteral("OK"));
        window.resize(500, 400);
        dragRows(*view, rows);

        QCOMPARE(driver.texts(), QStringList{QStringLiteral("Encrypted file doesn't exist.")});
        QCOMPARE(seen.runs, 1);
        QList<QUrl> urls;
        for (const QString &name : prepared)
            urls << QUrl::fromLocalFile(seen.folder + QLatin1Char('/') + name);
        QCOMPARE(seen.urls, urls);
        // Built from all rows, not from the prepared ones: for the first data row it is
        // "V/gone.txt|V/kept.txt".
        QCOMPARE(seen.paths, utf16Paths(QStringLiteral("V/") + rows.join(QStringLiteral("|V/"))));
    }

    // Names from the drive's index never write outside the drag folder.
    void hostileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << "..";
        QTest::newRow("self") << ".";
        QTest::newRow("slash") << "a/b";
        // Joined from parts because a plain C string would end at the null character.
        QTest::newRow("nul") << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    }
    // Calls prepareUrls directly, without a drag. The badly named folder is skipped with its
    // content after one message, and the good folder next to it is still prepared.
    void hostileNames()
    {
        QFETCH(QString, name);
        ZORFolder *bad = vault->addFolder(QStringLiteral("ok"));
        addFile(bad, QStringLiteral("inner.txt"), "inner");
        // Renamed only after the folder and its file were created under a valid name, so the bad
        // name first matters when the copy is prepared.
        bad->SetDisplayName(name);
        ZORFolder *good = vault->addFolder(QStringLiteral("good"));
        addFile(good, QStringLiteral("fine.txt"), "fine");
        // Taken before the preparation, to show later that nothing new appeared beside the drag
        // directory.
        const QStringList before = QDir(m_temp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        ModalDriver driver;
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
        const QString folder = FileUtils::makeUniqueTempPath();
        ZORTreeView view;
        const QList<QUrl> urls = view.prepareUrls({bad, good}, folder);
        QCOMPARE(driver.texts(), QStringList{QStringLiteral("Invalid file name.")});
        QCOMPARE(urls, QList<QUrl>{QUrl::fromLocalFile(folder + QStringLiteral("/good"))});
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"good"});
        QCOMPARE(QDir(m_temp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        // With the name "..", the folder's file would land here, one level above the drag folder.
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("../inner.txt"))));
    }

    // Cloud items have no plain form here: no copy, no URL, no box.
    void cloudItems()
    {
        auto *cloud = new ZORCloudVault(root, QStringLiteral("Cloud"), drivePath(), Serial);
        root->addItem(cloud);
        auto *cloudFolder = new ZORCloudFolder(cloud, QStringLiteral("CF"));
        cloud->addItem(cloudFolder);
        auto *inner = new ZORCloudFile(cloudFolder);
        inner->SetName(QStringLiteral("inner.doc"));
        cloudFolder->addItem(inner);
        auto *top = new ZORCloudFile(cloud);
        top->SetName(QStringLiteral("top.doc"));
        cloud->addItem(top);
        contents->setRootItem(cloud);
        ZORTreeView view;
        view.setObjectName(QStringLiteral("treeView"));
        view.setModel(contents);
        ModalDriver driver;
        dragRows(view, {QStringLiteral("CF"), QStringLiteral("top.doc")});
        QCOMPARE(seen.runs, 1);
        QCOMPARE(seen.paths, utf16Paths(QStringLiteral("Cloud/CF|Cloud/top.doc")));
        QCOMPARE(seen.urls, QList<QUrl>{QUrl::fromLocalFile(seen.folder + QStringLiteral("/CF"))});
        QCOMPARE(seen.files.keys(), QStringList{QStringLiteral("CF")});
        // The driver has no expectation set and must not have met any dialog.
        QVERIFY(driver.seen().isEmpty());
    }

    // Anything else thrown while preparing abandons the drag and its folder.
    void otherFailureAbandonsTheDrag()
    {
        auto *broken = new BrokenFile(vault);
        broken->SetName(QStringLiteral("broken.txt"));
        vault->addItem(broken);
        addFile(vault, QStringLiteral("a.txt"), "a");
        contents->setRootItem(vault);
        ZORTreeView view;
        view.setObjectName(QStringLiteral("treeView"));
        view.setModel(contents);
        dragRows(view, {QStringLiteral("a.txt"), QStringLiteral("broken.txt")});
        QCOMPARE(seen.runs, 0);
        QCOMPARE(view.cursor().shape(), Qt::ArrowCursor);
        QVERIFY(ZORView::pendingDragFolders().isEmpty());
        // The pending list is empty right away, but the folder itself is given some time to
        // disappear.
        QTRY_VERIFY(tempEntries().isEmpty());
    }

    // The lock and the window's end do not wait for the delay.
    void pendingFoldersGoAtOnce()
    {
        // Ten minutes, so within this test only removePendingDragFolders can be what deletes the
        // folder.
        ZORView::setDragFolderRemovalDelay(600000);
        addFile(vault, QStringLiteral("a.txt"), "a");
        contents->setRootItem(vault);
        ZORTreeView view;
        view.setObjectName(QStringLiteral("treeView"));
        view.setModel(contents);
        dragRows(view, {QStringLiteral("a.txt")});
        QCOMPARE(seen.runs, 1);
        // Longer than the 100 ms set by init, so a timer still using that delay would have removed
        // the folder by now.
        QTest::qWait(200);
        QVERIFY(QFileInfo::exists(seen.folder));
        QCOMPARE(ZORView::pendingDragFolders(), QStringList{seen.folder});
        ZORView::removePendingDragFolders();
        QVERIFY(ZORView::pendingDragFolders().isEmpty());
        QVERIFY(!QFileInfo::exists(seen.folder));
    }

    // A drag still held: its folder is known from the start and wiped at
    // once; the drag's return queues nothing for a folder already gone.
    void heldDragFolderGoesAtOnce()
    {
        ZORView::setDragFolderRemovalDelay(50);
        addFile(vault, QStringLiteral("a.txt"), "a");
        contents->setRootItem(vault);
        ZORTreeView view;
        view.setObjectName(QStringLiteral("treeView"));
        view.setModel(contents);
        QString folder;
        QStringList pendingWhileHeld;
        bool goneAtOnce = false;
        // Replaces the runner from init, so `seen` stays empty here. It refers to locals of this
        // test, which is fine as long as the only drag is the one below; cleanup removes it.
        ZORView::setDragRunner([&](QDrag *drag, Qt::DropActions) {
            // The folder is derived from the first URL: the directory that holds the copy of
            // a.txt.
            folder = QFileInfo(drag->mimeData()->urls().value(0).toLocalFile()).absolutePath();
            pendingWhileHeld = ZORView::pendingDragFolders();
            ZORView::removePendingDragFolders();
            goneAtOnce = !QFileInfo::exists(folder);
            return Qt::CopyAction;
        });
        dragRows(view, {QStringLiteral("a.txt")});
        QCOMPARE(pendingWhileHeld, QStringList{folder});
        QVERIFY(goneAtOnce);
        QVERIFY(ZORView::pendingDragFolders().isEmpty());
        // A folder of the same name made afterwards is no drag's: it stays.
        QVERIFY(QDir().mkpath(folder));
        // Well past the 50 ms delay, so a removal wrongly queued when the drag returned would have
        // hit the new folder.
        QTest::qWait(300);
        QVERIFY(QFileInfo::exists(folder));
    }

    void computerPane_data()
    {
        QTest::addColumn<bool>("listView");
        QTest::newRow("fsTreeView") << false;
        QTest::newRow("fsListView") << true;
    }
    // The views on local files offer the original paths as URLs and nothing else: no item paths
    // and no copies, so the temporary drag directory stays empty.
    void computerPane()
    {
        QFETCH(bool, listView);
        const QString local = m_temp->path() + QStringLiteral("/local");
        QVERIFY(QDir().mkpath(local + QStringLiteral("/sub")));
        writeFixture(local + QStringLiteral("/one.txt"), "1");
        writeFixture(local + QStringLiteral("/two.txt"), "2");
        // Declared before the view, so it is destroyed after it; the view doesn't own its model.
        LocalFileSystemModel model(nullptr);
        model.setObjectName(QStringLiteral("LocalFileSystemModel"));
        model.setRootPath(local);
        std::unique_ptr<QAbstractItemView> view;
        if (listView)
            view.reset(new ZORListView);
        else
            view.reset(new ZORTreeView);
        view->setObjectName(listView ? QStringLiteral("fsListView") : QStringLiteral("fsTreeView"));
        view->setModel(&model);
        dragRows(*view, {QStringLiteral("sub"), QStringLiteral("two.txt")});
        QCOMPARE(seen.runs, 1);
        QCOMPARE(seen.formats, QStringList{QStringLiteral("text/uri-list")});
        QCOMPARE(seen.urls, (QList<QUrl>{QUrl::fromLocalFile(local + QStringLiteral("/sub")),
                                          QUrl::fromLocalFile(local + QStringLiteral("/two.txt"))}));
        QCOMPARE(seen.image, QImage(QStringLiteral(":/res/files_24.png")).convertToFormat(seen.image.format()));
        QVERIFY(tempEntries().isEmpty());

        // The file-system root has no name and is left out.
        model.setRootPath(QString());
        // The record is cleared by hand between the drags of one test; otherwise `runs` would go
        // on counting and old URLs would remain.
        seen = DragSeen();
        QCOMPARE(model.fileInfo(model.index(0, 0)).absoluteFilePath(), QStringLiteral("/"));
        dragRows(*view, {QStringLiteral("#0")});
        // The drag does start, with an empty URL list, unlike the case with no selection below.
        QCOMPARE(seen.runs, 1);
        QVERIFY(seen.urls.isEmpty());

        // Nothing selected: nothing starts.
        model.setRootPath(local);
        seen = DragSeen();
        dragRows(*view, {});
        QCOMPARE(seen.runs, 0);
        QCOMPARE(view->cursor().shape(), Qt::ArrowCursor);
    }
};

// Provides main with the application object that the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstDragPayload)
#include "tst_dragpayload.moc"
