/*
 * Runs LocalFileSystemModel, LocalDirTreeModel and LocalLook against real files, links and mounts
 * in a temporary folder made afresh for every test function and data row. The helpers at the top
 * put files with known sizes and times on disk and read the model's rows back as text, so one list
 * comparison checks content and order together. Changes on disk reach the model through a
 * QFileSystemWatcher, so those checks run the event loop until the rows match. The tests with a
 * share that hangs record their results in local variables inside a callback given to HungShare,
 * and compare them once it has returned.
 */
#include "HungShare.h"
#include "LocalDirTreeModel.h"
#include "LocalFileSystemModel.h"
#include "LocalLook.h"
#include "LongWork.h"
#include "MapTranslator.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QIcon>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <utime.h>

namespace
{

// Creates the file or truncates an existing one. A failing QVERIFY here returns from this helper
// only: the test is marked as failed, but its caller goes on with the next line.
void writeFile(const QString &path, int size, const QDateTime &modified = QDateTime())
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(QByteArray(size, 'x'));
    // The bytes must leave QFile's buffer before the time is set. Written later, on close, they
    // would move the modification time to the present again.
    QVERIFY(f.flush());
    // Without a time argument the QDateTime is invalid and the file keeps the time of its writing.
    if (modified.isValid())
        QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

// Also for folders, which QFile cannot open.
void setModified(const QString &path, const QDateTime &modified)
{
    // The two fields are access and modification time, in whole seconds. Fractions are lost, so
    // times that must sort apart have to differ by a second or more.
    const struct utimbuf times = {time_t(modified.toSecsSinceEpoch()), time_t(modified.toSecsSinceEpoch())};
    QCOMPARE(::utime(QFile::encodeName(path).constData(), &times), 0);
}

// Names come in row order, so comparing the list checks the sorting as well as the entries.
QStringList names(const LocalFileSystemModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row, 0).data().toString();
    return out;
}

QString text(const LocalFileSystemModel &model, int row, int column)
{
    return model.index(row, column).data().toString();
}

// Looks the row up by its shown name, since its position changes with every sort. Gives -1 when no
// row has that name.
int rowOf(const LocalFileSystemModel &model, const QString &name)
{
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.index(row, 0).data().toString() == name)
            return row;
    return -1;
}

} // namespace

class TestLocalModels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rootPathAndWatcher();
    void badRootPath_data();
    void badRootPath();
    void listingAndColumns();
    void sorting_data();
    void sorting();
    void followsChangesOnDisk();
    void changesDuringWorkListedOnce();
    void indexesOutsideTheEntries();
    void headersAndTranslation();
    void dirTreeModel();
    void hungShareListed();
    void hungShareInTheTree();
    void looksLeftStuckAreBounded();

private:
    // Parent of the watchers, not of the models. It outlives the models built on it, which is how
    // a test can see whether a model removed its watcher.
    QObject owner;
    // Held by pointer so that init() can replace it; destroying a QTemporaryDir deletes the folder
    // with its content.
    QScopedPointer<QTemporaryDir> tmp;
    // Finds the watcher through its parent, without access to the model's internals. The answer is
    // unambiguous because no test has two models on this owner at once; it is null when there is
    // none.
    QFileSystemWatcher *watcherOf() const { return owner.findChild<QFileSystemWatcher *>(); }
    QString path(const QString &name) const { return tmp->filePath(name); }
};

// Qt Test calls this before each test function and before each row of a data-driven one, so files
// left by one run are not seen by the next.
void TestLocalModels::init()
{
    tmp.reset(new QTemporaryDir);
    QVERIFY(tmp->isValid());
}

void TestLocalModels::rootPathAndWatcher()
{
    QVERIFY(QDir().mkpath(path("dir")));
    QVERIFY(QDir().mkpath(path("other")));
    {
        // The inner scope ends the model's life before the check below that its watcher is gone.
        LocalFileSystemModel model(&owner);
        QFileSystemWatcher *watcher = watcherOf();
        QVERIFY(watcher);
        // The cast reaches QObject's parent() without arguments, which the model's own
        // parent(index) can hide.
        QVERIFY(static_cast<QObject &>(model).parent() == nullptr);
        QCOMPARE(model.objectName(), QStringLiteral("LocalFileSystemModel"));

        // A new model lists the drives: "/" alone, labelled in name and type only.
        QCOMPARE(model.rootPath(), QString());
        QVERIFY(watcher->directories().isEmpty());
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(text(model, 0, 0), QStringLiteral("Drive"));
        QCOMPARE(text(model, 0, 1), QStringLiteral("Drive"));
        for (int column = 2; column < 5; ++column)
            QCOMPARE(text(model, 0, column), QString());
        QCOMPARE(model.fileInfo(model.index(0, 0)).absoluteFilePath(), QStringLiteral("/"));

        // The spy starts after construction, and its count adds up over the steps below: 1 after
        // the first folder, 2 after the second call.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.setRootPath(path("dir"));
        QCOMPARE(model.rootPath(), path("dir/"));
        QCOMPARE(watcher->directories(), QStringList{path("dir/")});
        QCOMPARE(resets.count(), 1);

        // The same folder again, now with its trailing slash: it is listed anew, yet watched once
        // and not twice.
        model.setRootPath(path("dir/"));
        QCOMPARE(watcher->directories(), QStringList{path("dir/")});
        QCOMPARE(resets.count(), 2);

        model.setRootPath(path("other"));
        QCOMPARE(watcher->directories(), QStringList{path("other/")});

        model.setRootPath(QString());
        QVERIFY(watcher->directories().isEmpty());
        QCOMPARE(model.rowCount(), 1);
    }
    // The model's destructor takes the watcher with it.
    QVERIFY(!watcherOf());

    // The watcher's parent may go first.
    auto *early = new QObject;
    LocalFileSystemModel model(early);
    model.setRootPath(path("dir"));
    // This destroys the watcher as a child of the object, while the model lives on. The next
    // setRootPath() must neither touch the deleted watcher nor need one to take the new path.
    delete early;
    model.setRootPath(path("other"));
    QCOMPARE(model.rootPath(), path("other/"));
}

// One path that does not exist, and one that exists but is not a folder.
void TestLocalModels::badRootPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << "missing";
    QTest::newRow("a file") << "plain.txt";
}

void TestLocalModels::badRootPath()
{
    QFETCH(QString, name);
    writeFile(path("plain.txt"), 3);
    QVERIFY(QDir().mkpath(path("dir/sub")));

    LocalFileSystemModel model(&owner);
    // Starting from a good folder with one row matters: the zero rows and the empty watch list
    // below then show that the old listing and the old watch were dropped.
    model.setRootPath(path("dir"));
    QCOMPARE(model.rowCount(), 1);

    model.setRootPath(path(name));
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(watcherOf()->directories().isEmpty());
}

void TestLocalModels::listingAndColumns()
{
    QVERIFY(QDir().mkpath(path("dir/sub")));
    writeFile(path("dir/zero"), 0);
    writeFile(path("dir/one"), 1);
    writeFile(path("dir/kilo.bin"), 1024);
    // This dot file, the two links and the FIFO below get no row: of the eight entries in the
    // folder, four are listed.
    writeFile(path("dir/.h"), 5);
    QVERIFY(QFile::link(path("dir/one"), path("dir/link-file")));
    QVERIFY(QFile::link(path("dir/sub"), path("dir/link-dir")));
    QCOMPARE(::mkfifo(QFile::encodeName(path("dir/fifo")).constData(), 0600), 0);

    LocalFileSystemModel model(&owner);
    model.setRootPath(path("dir"));
    QCOMPARE(names(model), (QStringList{"sub", "kilo.bin", "one", "zero"}));
    QCOMPARE(model.columnCount(), 5);

    const QStringList types{"Folder", "File", "File", "File"};
    // A folder's size cell is empty. A single byte already shows as 1 kB and 1024 bytes as 2 kB;
    // the empty file alone shows 0 kB.
    const QStringList sizes{"", "2 kB", "1 kB", "0 kB"};
    for (int row = 0; row < 4; ++row) {
        const QFileInfo info = model.fileInfo(model.index(row, 0));
        QCOMPARE(info.fileName(), names(model).at(row));
        QCOMPARE(text(model, row, 1), types.at(row));
        QCOMPARE(text(model, row, 4), sizes.at(row));
        QCOMPARE(model.index(row, 3).data().toDateTime(), info.lastModified());
        QVERIFY(model.index(row, 2).data().toDateTime().isValid());
        for (int column = 0; column < 5; ++column) {
            const QModelIndex index = model.index(row, column);
            QCOMPARE(index.data(Qt::ToolTipRole).toString(), info.fileName());
            // The icon belongs to the name column, while the tooltip with the file name is the
            // same across the whole row.
            QCOMPARE(index.data(Qt::DecorationRole).isValid(), column == 0);
            QVERIFY(!index.data(Qt::EditRole).isValid());
        }
    }
}

void TestLocalModels::sorting_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("expected");

    // Folders: "alpha" older than "Beta". Files by age: b.txt oldest, then A.dat,
    // then c; by size: A.dat, b.txt, c.
    QTest::newRow("name up") << 0 << Qt::AscendingOrder << QStringList{"alpha", "Beta", "A.dat", "b.txt", "c"};
    // Descending is the exact reverse of ascending, so folders come last, not first. The ascending
    // row above also shows that case is ignored: by character code "Beta" would come before
    // "alpha".
    QTest::newRow("name down") << 0 << Qt::DescendingOrder << QStringList{"c", "b.txt", "A.dat", "Beta", "alpha"};
    // The files show the same type text, yet are not in name order: "c" has no suffix and comes
    // first, then dat, then txt.
    QTest::newRow("type up") << 1 << Qt::AscendingOrder << QStringList{"alpha", "Beta", "c", "A.dat", "b.txt"};
    // Ascending means newest first. sorting() creates alpha, Beta, b.txt, A.dat and c in that
    // order, so the newest folder, Beta, leads the folders and c leads the files.
    QTest::newRow("created up") << 2 << Qt::AscendingOrder << QStringList{"Beta", "alpha", "c", "A.dat", "b.txt"};
    // Newest first here too: Beta is 60 seconds younger than alpha, and among the files c (120)
    // comes before A.dat (60) and b.txt (0).
    QTest::newRow("date up") << 3 << Qt::AscendingOrder << QStringList{"Beta", "alpha", "c", "A.dat", "b.txt"};
    QTest::newRow("date down") << 3 << Qt::DescendingOrder << QStringList{"b.txt", "A.dat", "c", "alpha", "Beta"};
    // Ascending puts the largest file first: 3000, 10, 0 bytes. The folders stay in name order.
    QTest::newRow("size up") << 4 << Qt::AscendingOrder << QStringList{"alpha", "Beta", "A.dat", "b.txt", "c"};
    QTest::newRow("size down") << 4 << Qt::DescendingOrder << QStringList{"c", "b.txt", "A.dat", "Beta", "alpha"};
    // A column the model does not have gives the same order as sorting up by name.
    QTest::newRow("unknown column") << 9 << Qt::AscendingOrder << QStringList{"alpha", "Beta", "A.dat", "b.txt", "c"};
}

void TestLocalModels::sorting()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, expected);

    // The times are set explicitly and a minute apart, so the order by date does not depend on how
    // fast the files are written.
    const QDateTime base = QDateTime::currentDateTimeUtc().addDays(-10);
    QVERIFY(QDir().mkpath(path("dir/alpha")));
    QVERIFY(QDir().mkpath(path("dir/Beta")));
    writeFile(path("dir/b.txt"), 10, base);
    writeFile(path("dir/A.dat"), 3000, base.addSecs(60));
    writeFile(path("dir/c"), 0, base.addSecs(120));
    setModified(path("dir/alpha"), base);
    setModified(path("dir/Beta"), base.addSecs(60));

    LocalFileSystemModel model(&owner);
    model.setRootPath(path("dir"));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.sort(column, order);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(names(model), expected);
    // The order is kept for later listings.
    model.setRootPath(path("dir"));
    QCOMPARE(names(model), expected);
}

void TestLocalModels::followsChangesOnDisk()
{
    QVERIFY(QDir().mkpath(path("dir/sub")));
    LocalFileSystemModel model(&owner);
    model.setRootPath(path("dir"));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    // A change inside a subfolder is not the listed folder's change. A watcher of
    // our own sees it; the model's watcher would have heard of it by then too.
    QFileSystemWatcher probe{QStringList{path("dir/sub")}};
    QSignalSpy probed(&probe, &QFileSystemWatcher::directoryChanged);
    writeFile(path("dir/sub/inner"), 1);
    QTRY_VERIFY(probed.count() > 0);
    // The first pass delivers a notification that may be waiting for the model, the second what
    // its handling may have posted. Without them a count of zero could merely mean that the signal
    // had not arrived yet.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(resets.count(), 0);

    writeFile(path("dir/new"), 1);
    QTRY_COMPARE(names(model), (QStringList{"sub", "new"}));
    QVERIFY(QFile::rename(path("dir/new"), path("dir/renamed")));
    QTRY_COMPARE(names(model), (QStringList{"sub", "renamed"}));
    QVERIFY(QFile::remove(path("dir/renamed")));
    QTRY_COMPARE(names(model), QStringList{"sub"});

    // A burst ends in the same rows as one listing would give.
    for (int i = 0; i < 300; ++i)
        writeFile(path("dir/f%1").arg(i, 3, 10, QLatin1Char('0')), 1);
    // The 300 new files and "sub". The file numbers are padded to three digits, so f299 is last in
    // name order.
    QTRY_COMPARE(model.rowCount(), 301);
    QCOMPARE(names(model).last(), QStringLiteral("f299"));
}

// A command writing many files into the listed folder (an extraction) has
// it listed once, when the command has ended, not at every pass of its loop;
// a listing the command makes itself settles what was reported before it.
void TestLocalModels::changesDuringWorkListedOnce()
{
    QVERIFY(QDir().mkpath(path("dir")));
    LocalFileSystemModel model(&owner);
    model.setRootPath(path("dir"));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    {
        // Changes are held back for as long as this object lives; its scope is the length of the
        // command.
        const LongWork work;
        for (int i = 0; i < 20; ++i) {
            writeFile(path("dir/f%1").arg(i, 2, 10, QLatin1Char('0')), 1);
            // Runs the event loop, so the watcher's reports do arrive during the work. Without it
            // the zero resets checked below would prove nothing.
            QTest::qWait(20);
        }
        QCOMPARE(resets.count(), 0);
        QCOMPARE(model.rowCount(), 0);
    }
    // Checked straight after the scope, with no waiting: the one listing has to be done by the
    // time the LongWork is gone.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 20);

    {
        const LongWork work;
        writeFile(path("dir/late"), 1);
        QTest::qWait(50);
        // An explicit call lists at once even during the work, which makes the second reset. It
        // covers "late", so the end of the scope must not add a third.
        model.setRootPath(path("dir"));
        QCOMPARE(resets.count(), 2);
    }
    QCOMPARE(resets.count(), 2);
    QCOMPARE(model.rowCount(), 21);
    // Outside a command, a change is listed as it comes.
    writeFile(path("dir/after"), 1);
    QTRY_COMPARE(model.rowCount(), 22);
}

void TestLocalModels::indexesOutsideTheEntries()
{
    QVERIFY(QDir().mkpath(path("dir")));
    writeFile(path("dir/a"), 1);
    writeFile(path("dir/b"), 1);
    LocalFileSystemModel model(&owner);
    model.setRootPath(path("dir"));

    QVERIFY(model.fileInfo(QModelIndex()).filePath().isEmpty());
    const QModelIndex first = model.index(0, 0);
    // The model is a flat table: a row has no children, and no index can be made below one.
    QCOMPARE(model.rowCount(first), 0);
    QVERIFY(!model.index(0, 0, first).isValid());
    QVERIFY(!model.parent(first).isValid());
    // Two rows and five columns exist, so row 2 and column 5 are the first ones out of range.
    QVERIFY(!model.index(2, 0).isValid());
    QVERIFY(!model.index(0, 5).isValid());

    // A file removed since the listing goes with the listing its removal brings.
    const QModelIndex second = model.index(1, 0);
    QVERIFY(QFile::remove(path("dir/b")));
    QTRY_VERIFY(!model.index(1, 0).data().isValid());

    // An index of a row the listing no longer has.
    model.setRootPath(path("dir"));
    QCOMPARE(model.rowCount(), 1);
    // "second" was taken for row 1 before the resets, and one row is left. Such a stale index must
    // give empty answers instead of reading past the end of the entries.
    QVERIFY(model.fileInfo(second).filePath().isEmpty());
    QVERIFY(!model.data(second).isValid());
}

void TestLocalModels::headersAndTranslation()
{
    LocalFileSystemModel model(&owner);
    const QStringList headers{"Name", "Type", "Date Created", "Date", "Size"};
    for (int section = 0; section < 5; ++section)
        QCOMPARE(model.headerData(section, Qt::Horizontal).toString(), headers.at(section));
    QVERIFY(!model.headerData(5, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

    // Installed after the model was built and its headers were read, so the translated texts below
    // show that they are looked up on each request and not kept from before.
    MapTranslator translator;
    translator.add("MainWindowClass", "Drive", "Laufwerk");
    translator.add("MainWindowClass", "Size", "Grösse");
    QCoreApplication::installTranslator(&translator);
    const QString drive = model.index(0, 0).data().toString();
    const QString size = model.headerData(4, Qt::Horizontal).toString();
    // Both texts are read first and compared after the removal: a failing QCOMPARE returns from
    // the function and would otherwise skip this line.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(drive, QStringLiteral("Laufwerk"));
    QCOMPARE(size, QStringLiteral("Grösse"));
}

void TestLocalModels::dirTreeModel()
{
    QVERIFY(QDir().mkpath(path("dir")));
    LocalDirTreeModel model;
    model.setRootPath(QStringLiteral("/"));
    const QModelIndex root = model.index(QStringLiteral("/"));
    QVERIFY(root.isValid());
    // The root shows its path with the drive label appended, while a folder below it shows its
    // bare name.
    QCOMPARE(root.data().toString(), QStringLiteral("/Drive"));
    QCOMPARE(model.columnCount(root), 1);
    QCOMPARE(model.columnCount(), 1);

    const QModelIndex dir = model.index(path("dir"));
    QCOMPARE(dir.data().toString(), QStringLiteral("dir"));
    QCOMPARE(dir.data(LocalDirTreeModel::FilePathRole).toString(), path("dir"));
    QVERIFY(!model.data(QModelIndex()).isValid());
}

// A folder of thousands of entries holding the mount point of a share that
// never answers, and a link to it: the folder lists, sorts and shows the
// mount point by its name alone; the share itself, the link and a folder typed
// below the share show as not answering; the folder lists again afterwards.
void TestLocalModels::hungShareListed()
{
    QVERIFY(QDir().mkpath(path("dir/share")));
    HungShare share(path("dir/share"));
    // Where the share cannot be mounted the test is skipped with the reason, not failed.
    if (!share.isMounted())
        QSKIP(qPrintable(share.why()));
    // Sizes run from 0 to 6 bytes, which leaves "big" with its 5000 bytes as the one largest file
    // for the sort by size.
    for (int i = 0; i < 3000; ++i)
        writeFile(path("dir/f%1").arg(i, 4, 10, QLatin1Char('0')), i % 7);
    writeFile(path("dir/big"), 5000);
    QVERIFY(QFile::link(path("dir/share"), path("dir/link")));

    // The share is the first folder the model is given.
    LocalFileSystemModel model(&owner);
    QStringList shareRow, bySizeUp, byTimeDown;
    QStringList bigRow;
    bool shareFolder = false;
    QFileInfo shareInfo;
    bool shareIcon = false;
    QList<bool> notAnswering;
    QList<int> counts;
    // The steps only record. The comparisons stand after returnsWithin(), because a QCOMPARE
    // failing in here would leave just the lambda.
    const auto steps = [&] {
        model.setRootPath(path("dir/share"));
        notAnswering << model.folderNotAnswering();
        counts << model.rowCount();

        model.setRootPath(path("dir"));
        notAnswering << model.folderNotAnswering();
        counts << model.rowCount();
        const int at = rowOf(model, "share");
        for (int column = 0; column < 5; ++column)
            shareRow << text(model, at, column);
        shareIcon = model.index(at, 0).data(Qt::DecorationRole).isValid();
        shareFolder = model.isFolder(model.index(at, 0));
        shareInfo = model.fileInfo(model.index(at, 0));
        for (int column = 0; column < 5; ++column)
            bigRow << text(model, rowOf(model, "big"), column);

        model.sort(4, Qt::AscendingOrder);
        bySizeUp << text(model, 0, 0) << text(model, 1, 0);
        model.sort(3, Qt::DescendingOrder);
        byTimeDown << text(model, model.rowCount() - 1, 0);

        // A link to the share, a path below it and the share itself, asked for after a good
        // listing: each must clear the 3002 rows. The return to "dir" then shows that the model
        // recovers.
        for (const QString &name : {"dir/link", "dir/share/sub", "dir/share"}) {
            model.setRootPath(path(name));
            notAnswering << model.folderNotAnswering();
            counts << model.rowCount();
        }
        model.setRootPath(path("dir"));
        notAnswering << model.folderNotAnswering();
        counts << model.rowCount();
    };
    QVERIFY(share.returnsWithin(60000, steps));
    QCOMPARE(notAnswering, (QList<bool>{true, false, true, true, true, false}));
    // 3002 is the 3000 numbered files, "big" and "share"; the link is not listed. Places that do
    // not answer have no rows.
    QCOMPARE(counts, (QList<int>{0, 3002, 0, 0, 0, 3002}));
    QCOMPARE(shareRow, (QStringList{"share", "", "", "", ""}));
    QVERIFY(shareIcon);
    QVERIFY(shareFolder);
    // The row counts as a folder although its file info reports nothing there, so code that gets
    // this info must not take it as proof that the entry is gone.
    QVERIFY(!shareInfo.exists());
    QCOMPARE(bigRow.at(1), QStringLiteral("File"));
    QCOMPARE(bigRow.at(4), QStringLiteral("5 kB"));
    QVERIFY(!bigRow.at(3).isEmpty());
    // Folders first going up, then the largest file; folders last going down.
    QCOMPARE(bySizeUp, (QStringList{"share", "big"}));
    QCOMPARE(byTimeDown, QStringList{"share"});
}

// The folder tree shows the mount point as a folder by the listing's type,
// and the share and the link to it as not answering, without waiting on either.
void TestLocalModels::hungShareInTheTree()
{
    QVERIFY(QDir().mkpath(path("dir/share")));
    QVERIFY(QDir().mkpath(path("dir/plain/inner")));
    HungShare share(path("dir/share"));
    if (!share.isMounted())
        QSKIP(qPrintable(share.why()));
    QVERIFY(QFile::link(path("dir/share"), path("dir/link")));
    QVERIFY(QFile::link(path("dir/plain"), path("dir/toPlain")));
    // A dot name, so this link must not turn up among the rows compared at the end.
    QVERIFY(QFile::link(path("dir/plain/inner"), path("dir/.hiddenLink")));

    LocalDirTreeModel tree;
    QModelIndex at, below, plain, link, toPlain;
    bool answering = false;
    bool icon = false;
    QString tip;
    QStringList names;
    const auto steps = [&] {
        at = tree.index(path("dir/share"));
        // Before it is opened, the share looks like an ordinary folder that can be expanded.
        // Fetching its children is what brings out that it does not answer.
        answering = at.isValid() && !tree.isNotAnswering(at) && tree.hasChildren(at);
        if (tree.canFetchMore(at))
            tree.fetchMore(at);
        // The mark is set later, from the event loop, hence the wait.
        QTRY_VERIFY(tree.isNotAnswering(at));
        below = tree.index(path("dir/share/sub"));
        // The links are not there at once either. Each index is taken only after its row has
        // appeared, since one taken earlier would be invalid.
        QTRY_VERIFY(tree.index(path("dir/link")).isValid());
        link = tree.index(path("dir/link"));
        QTRY_VERIFY(tree.index(path("dir/toPlain")).isValid());
        toPlain = tree.index(path("dir/toPlain"));
        plain = tree.index(path("dir/plain/inner"));
        // All a view asks of the rows.
        const QModelIndex dir = tree.index(path("dir"));
        for (int row = 0; row < tree.rowCount(dir); ++row) {
            const QModelIndex index = tree.index(row, 0, dir);
            names << index.data().toString();
            icon = index.data(Qt::DecorationRole).isValid();
            index.data(Qt::ToolTipRole);
            tree.hasChildren(index);
        }
        tip = tree.data(at, Qt::ToolTipRole).toString();
    };
    QVERIFY(share.returnsWithin(60000, steps));
    QVERIFY(answering);
    // Once marked, the share no longer claims children, in contrast to the state recorded in
    // "answering".
    QVERIFY(!tree.hasChildren(at));
    QVERIFY(icon);
    QCOMPARE(tip, QStringLiteral("This folder does not answer."));
    QVERIFY(!below.isValid());
    QVERIFY(tree.isNotAnswering(link));
    QVERIFY(!tree.isNotAnswering(toPlain));
    QVERIFY(plain.isValid() && !tree.isNotAnswering(plain));
    QCOMPARE(names, (QStringList{"link", "plain", "share", "toPlain"}));
}

// Each look at a place that does not answer holds a worker; past the bound
// every look answers "not answering" at once, and all of them end with the share.
void TestLocalModels::looksLeftStuckAreBounded()
{
    QVERIFY(QDir().mkpath(path("share")));
    HungShare share(path("share"));
    if (!share.isMounted())
        QSKIP(qPrintable(share.why()));
    // A short deadline, as each look at the share below may have to wait it out. The setting is
    // static and so applies to the whole process until it is set again at the end.
    LocalLook::setDeadlineMs(300);
    QList<bool> answered;
    bool healthy = true;
    bool queued = true;
    QVERIFY(share.returnsWithin(60000, [&] {
        // The first MaxWorkers looks take up the workers, and the last two go past the bound. Each
        // asks for a different name.
        for (int n = 0; n < LocalLook::MaxWorkers + 2; ++n)
            answered << LocalLook::info(path("share/f%1").arg(n)).answered;
        // The temporary folder itself is in order, but with the workers all held even this look is
        // turned down.
        healthy = LocalLook::info(path(".")).answered;
        // Not even queued behind the stuck ones.
        queued = bool(LocalLook::start(path("."), [] {}));
    }));
    QCOMPARE(answered, QVector<bool>(LocalLook::MaxWorkers + 2, false).toList());
    QVERIFY(!healthy);
    QVERIFY(!queued);
    // Exactly the bound: the two extra looks and the two at the temporary folder took no worker.
    QCOMPARE(LocalLook::looksStuck(), LocalLook::MaxWorkers);
    // Ending the share releases the stuck looks, but not at once, so the count is polled. The last
    // check then shows that a look succeeds again.
    share.end();
    QTRY_COMPARE_WITH_TIMEOUT(LocalLook::looksStuck(), 0, 30000);
    LocalLook::setDeadlineMs(0);
    QVERIFY(LocalLook::info(path(".")).answered);
}

// The models hand out icons, so this needs more than the plain core application of a guiless main.
QTEST_MAIN(TestLocalModels)
#include "tst_localmodels.moc"
