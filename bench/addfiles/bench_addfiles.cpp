// Add File(s) and Extract through the real window on a simulated drive, for a
// vault of each cipher kind: (a) trees of many small files in folders, at
// several counts to show the scaling, and (b) a few large files. Each command
// is timed from the dialog's accept to its end (the index saved, the files on
// disk) and compared, on the same file system, with `cp -r` of the tree
// followed by `sync`, and with `gzip -r` over a copy of the tree followed by
// `sync` (what ZOR512's compression is held against). "syncs" counts the
// syncs the command asked for; "worker s" is the crypto worker alone on the
// same files, one job after the other on its kept thread. The questions are
// answered automatically; removal " No ".
//
//   bench_addfiles [folder] [small counts] [large files] [MiB each] [kinds]
//   (defaults: the current folder, 2000,20000, 8, 50, 0123)
//
// Everything (the drive, the sources, the copies) lives in a new folder
// inside `folder` and is removed at the end.

#include "../BenchHost.h"
#include "../BenchSession.h"
#include "LoginSession.h"
#include "platform/LocalTimeZone.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "SyncBatch.h"
#include "ZORCryptoThread.h"
#include "ZORFileDialog.h"
#include "ZORFileSystemModel.h"
#include "ui_MainWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <unistd.h>

namespace
{
QTextStream out(stdout);
const quint32 Seed = 20240301;
const char KeyText[] = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
const char *const KindNames[] = {"NONE", "AES128", "AES256", "ZOR512"};

struct Tree {
    QString path;
    QStringList files;
    qint64 bytes = 0;
    bool small = true;
};

// One command's figures; seconds negative when the run went wrong.
struct Run {
    double seconds = -1;
    quint64 syncs = 0;
};

bool writeRandom(const QString &path, qint64 size, QRandomGenerator &gen)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 left = size; left > 0; left -= block.size()) {
        gen.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
        const qint64 n = qMin<qint64>(left, block.size());
        if (f.write(block.constData(), n) != n)
            return false;
    }
    return true;
}

// `count` files of 1..16 KiB spread over count / 20 folders.
Tree smallTree(const QString &path, int count)
{
    Tree tree{path, {}, 0, true};
    const int folders = qMax(1, count / 20);
    QRandomGenerator gen(Seed);
    for (int i = 0; i < count; ++i) {
        const QString dir = QStringLiteral("%1/folder %2").arg(path).arg(i % folders, 4, 10, QLatin1Char('0'));
        QDir().mkpath(dir);
        const QString file = QStringLiteral("%1/file %2.bin").arg(dir).arg(i, 5, 10, QLatin1Char('0'));
        const qint64 size = 1024 + gen.bounded(15 * 1024 + 1);
        if (!writeRandom(file, size, gen))
            return {};
        tree.files.append(file);
        tree.bytes += size;
    }
    return tree;
}

Tree largeTree(const QString &path, int count, qint64 mebibytes)
{
    Tree tree{path, {}, 0, false};
    QDir().mkpath(path);
    QRandomGenerator gen(Seed + 1);
    for (int i = 0; i < count; ++i) {
        const QString file = QStringLiteral("%1/large %2.bin").arg(path).arg(i, 2, 10, QLatin1Char('0'));
        if (!writeRandom(file, mebibytes << 20, gen))
            return {};
        tree.files.append(file);
        tree.bytes += mebibytes << 20;
    }
    return tree;
}

// The worker alone, one job per file on its kept thread as the command runs
// them, then the batch's sync; seconds, or negative when a job failed.
double workerAlone(int kind, const Tree &tree, const QString &destination)
{
    QDir().mkpath(destination);
    ZORCryptoThread worker;
    worker.setKey(KeyText);
    worker.mode = 0;
    ::sync();
    QElapsedTimer timer;
    timer.start();
    int n = 0;
    for (const QString &file : tree.files) {
        worker.cipherKind = kind;
        worker.sourcePath = file;
        worker.destinationPath = destination + QStringLiteral("/%1.dat").arg(++n);
        QEventLoop loop;
        QObject::connect(&worker, &ZORCryptoThread::jobFinished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        worker.startJob();
        loop.exec();
        worker.waitJob();
        if (worker.status != ZORCryptoThread::Done)
            return -1;
    }
    if (!SyncBatch::syncAll())
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

// Runs `program` with `arguments`, then sync; seconds, or negative.
double timedTool(const QString &program, const QStringList &arguments)
{
    ::sync();
    QElapsedTimer timer;
    timer.start();
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(-1) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return -1;
    ::sync();
    return timer.nsecsElapsed() / 1e9;
}

double copyTree(const Tree &tree, const QString &destination)
{
    return timedTool(QStringLiteral("cp"), {QStringLiteral("-r"), tree.path, destination});
}

// gzip -r at its default level over a copy of the tree (the copy not timed).
double gzipTree(const Tree &tree, const QString &destination)
{
    QProcess cp;
    cp.start(QStringLiteral("cp"), {QStringLiteral("-r"), tree.path, destination});
    if (!cp.waitForFinished(-1) || cp.exitCode() != 0)
        return -1;
    return timedTool(QStringLiteral("gzip"), {QStringLiteral("-r"), QStringLiteral("-q"), destination});
}

void showVault(LoginSession &s, ZORVault *vault)
{
    if (!vault->isLoaded())
        vault->load();
    s.w->updateView(vault);
    s.ui()->zorViewStackedWidget->setCurrentIndex(0);
    s.ui()->treeView->clearSelection();
    s.ui()->treeView->setFocus();
}

// Add File(s) of the tree's folder into the vault, timed from the dialog's
// accept to the command's end (the removal question is answered at once).
Run addThroughCommand(LoginSession &s, ZORVault *vault, const Tree &tree)
{
    showVault(s, vault);
    ::sync();
    Run run;
    QElapsedTimer timer;
    quint64 syncs = 0;
    ModalDriver driver(false);
    driver.ignoreClass("ZORProgressDialog");
    driver.expectClass("ZORFileDialog").run([&](QWidget *d) {
        auto *dialog = static_cast<ZORFileDialog *>(d);
        dialog->setDirectory(QFileInfo(tree.path).absolutePath());
        auto *view = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
        auto *model = qobject_cast<QFileSystemModel *>(view->model());
        for (int i = 0; i < 500 && !model->index(tree.path).isValid(); ++i)
            QTest::qWait(10);
        view->selectionModel()->select(model->index(tree.path),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        syncs = SyncBatch::syncCount();
        timer.start();
        dialog->accept();
    });
    driver.expectClass("QMessageBox").click(" No ");
    s.w->on_actionAdd_Files_triggered();
    const qint64 end = timer.nsecsElapsed();
    if (driver.pending() != 0 || driver.seen().size() != 2)
        return run;
    run.seconds = end / 1e9;
    run.syncs = SyncBatch::syncCount() - syncs;
    return run;
}

// Extract of the tree's folder from the vault into `target`, timed from the
// folder dialog's accept to the box that says where the files went.
Run extractThroughCommand(LoginSession &s, ZORVault *vault, const Tree &tree, const QString &target)
{
    showVault(s, vault);
    const QString name = QFileInfo(tree.path).fileName();
    QAbstractItemModel *model = s.ui()->treeView->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const ZORItem *item = ZORFileSystemModel::itemOf(model->index(row, 0));
        if (item && item->GetDisplayName() == name)
            s.ui()->treeView->selectionModel()->select(model->index(row, 0),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QDir().mkpath(target);
    ::sync();
    Run run;
    QElapsedTimer timer;
    qint64 seconds = -1;
    quint64 syncs = 0;
    ModalDriver driver(false);
    driver.ignoreClass("ZORProgressDialog");
    driver.expectClass("ZORFileDialog").run([&](QWidget *d) {
        auto *dialog = static_cast<ZORFileDialog *>(d);
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        field->setText(target);
        syncs = SyncBatch::syncCount();
        timer.start();
        static_cast<QDialog *>(dialog)->QDialog::accept();
    });
    driver.expectClass("QMessageBox").run([&](QWidget *) { seconds = timer.nsecsElapsed(); }).click("OK");
    s.w->on_actionDecrypt_File_triggered();
    if (driver.pending() != 0 || driver.seen().size() != 2 || seconds < 0)
        return run;
    run.seconds = seconds / 1e9;
    run.syncs = SyncBatch::syncCount() - syncs;
    // Every file came out whole.
    const QString out = target + QLatin1Char('/') + name;
    for (const QString &file : tree.files)
        if (QFileInfo(out + file.mid(tree.path.size())).size() != QFileInfo(file).size())
            run.seconds = -1;
    return run;
}

QString row(const char *kind, const QString &tree, const char *command, const Tree &t, const Run &run, double worker,
            double cp, double gzip)
{
    const bool ok = run.seconds > 0 && worker >= 0 && cp > 0 && gzip > 0;
    const QString workerText =
        worker > 0 ? QString::asprintf("%9.2f %6.1f%%", worker, (run.seconds / worker - 1) * 100) : QString(17, ' ');
    return QString::asprintf("%-7s %-7s %-12s %9.2f %8.3f %6llu | %s | %7.2f %6.2fx | %7.2f %6.2fx%s\n", kind, command,
                             qPrintable(tree), run.seconds, run.seconds * 1000 / t.files.size(),
                             (unsigned long long)run.syncs, qPrintable(workerText), cp, run.seconds / cp, gzip,
                             run.seconds / gzip, ok ? "" : "   FAILED");
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absolutePath();
    // The simulated drive and the program's folders go there too: one file system.
    qputenv("TMPDIR", QFile::encodeName(folder));
    // As the program's own start does.
    LocalTimeZone::readOnce();
    QApplication app(argc, argv);
    const QList<int> smallCounts = benchCounts(argc, argv, 2, "2000,20000");
    const int largeCount = argc > 3 ? QByteArray(argv[3]).toInt() : 8;
    const qint64 largeMiB = argc > 4 ? QByteArray(argv[4]).toLongLong() : 50;
    const QByteArray kinds = argc > 5 ? QByteArray(argv[5]) : QByteArray("0123");
    QTemporaryDir dir(folder + QStringLiteral("/bench_addfiles-XXXXXX"));
    if (!dir.isValid() || *std::min_element(smallCounts.begin(), smallCounts.end()) < 1 || largeCount < 0 ||
        largeMiB < 1) {
        out << "cannot make a work folder in " << folder << " (or a count is too small)\n";
        return 1;
    }

    out << "cores: " << QThread::idealThreadCount() << "\n"
        << "CPU: " << cpuModel() << "\n"
        << "file system: " << QStorageInfo(dir.path()).fileSystemType() << " (" << dir.path() << ")\n";
    out.flush();
    QList<Tree> trees;
    for (int count : qAsConst(smallCounts))
        trees.append(smallTree(dir.filePath("small " + QString::number(count)), count));
    if (largeCount > 0)
        trees.append(largeTree(dir.filePath("large"), largeCount, largeMiB));
    for (const Tree &tree : qAsConst(trees))
        if (tree.files.isEmpty()) {
            out << "cannot write the source files\n";
            return 1;
        }
    out << "trees: files of 1-16 KiB, 20 to a folder:";
    for (int count : qAsConst(smallCounts))
        out << " " << count;
    out << QString::asprintf("; %d files of %lld MiB (seed %u)\n\n", largeCount, largeMiB, Seed);

    LoginSession s;
    s.options.vaults.clear();
    for (int kind = 0; kind <= 3; ++kind)
        s.options.vaults.append({QString::fromLatin1(KindNames[kind]), {}, kind});
    s.options.timeoutMinutes = 0;
    if (!startShownSession(s, out))
        return 1;

    out << QString::asprintf("%-7s %-7s %-12s %9s %8s %6s | %9s %7s | %7s %7s | %7s %7s\n", "kind", "command", "tree",
                             "seconds", "ms/file", "syncs", "worker s", "cmd/wkr", "cp+sync", "ratio", "gzip+sy",
                             "ratio");
    out.flush();
    bool allOk = true;
    int scratchCount = 0;
    for (int kind = 0; kind <= 3; ++kind) {
        if (!kinds.contains(char('0' + kind)))
            continue;
        ZORVault *vault = LoginSession::vault(QString::fromLatin1(KindNames[kind]));
        QList<double> addPerFile;
        QList<double> extractPerFile;
        for (const Tree &tree : qAsConst(trees)) {
            const QString scratch = dir.filePath(QStringLiteral("scratch %1").arg(++scratchCount));
            const Run added = addThroughCommand(s, vault, tree);
            const Run extracted = extractThroughCommand(s, vault, tree, scratch + QStringLiteral("/extracted"));
            const double worker = workerAlone(kind, tree, scratch + QStringLiteral("/worker"));
            const double cp = copyTree(tree, scratch + QStringLiteral("/cp"));
            const double gzip = gzipTree(tree, scratch + QStringLiteral("/gzip"));
            QDir(scratch).removeRecursively();
            const QString name = QFileInfo(tree.path).fileName();
            out << row(KindNames[kind], name, "add", tree, added, worker, cp, gzip);
            out << row(KindNames[kind], name, "extract", tree, extracted, 0, cp, gzip);
            out.flush();
            allOk &= added.seconds > 0 && extracted.seconds > 0 && worker > 0 && cp > 0 && gzip > 0;
            if (tree.small) {
                addPerFile.append(added.seconds / tree.files.size());
                extractPerFile.append(extracted.seconds / tree.files.size());
            }
        }
        for (int i = 1; i < addPerFile.size(); ++i)
            out << QString::asprintf("%-7s scaling %d -> %d files, per file: add x%.2f, extract x%.2f\n",
                                     KindNames[kind], smallCounts.first(), smallCounts.at(i),
                                     addPerFile.at(i) / addPerFile.first(), extractPerFile.at(i) / extractPerFile.first());
        out << "\n";
        out.flush();
    }
    out << "seconds: the command from its dialog to its end; syncs: syncs it asked for; cmd/wkr: what the command "
           "adds to the worker alone; ratio: the command's time over the tool's (cp -r or gzip -r, then sync)\n";
    return allOk ? 0 : 1;
}
