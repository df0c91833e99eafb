// Add File(s) through the real window on a simulated drive, into a vault of
// each cipher kind: (a) many small files in folders, at two sizes to show the
// scaling, and (b) a few large files. Each run is compared with the crypto
// worker alone on the same files and with `cp -r` of the tree on the same
// file system. The questions are answered automatically; removal " No ".
//
//   bench_addfiles [folder] [small files] [large files] [MiB each] [kinds]
//   (defaults: the current folder, 10000, 20, 50, 0123)
//
// Everything (the drive, the sources, the copies) lives in a new folder
// inside `folder` and is removed at the end.

#include "../BenchHost.h"
#include "../BenchSession.h"
#include "LoginSession.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "ZORCryptoThread.h"
#include "ZORFileDialog.h"
#include "ui_MainWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QProcess>
#include <QRandomGenerator>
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

// `count` files of 1..16 KiB spread over `folders` folders.
Tree smallTree(const QString &path, int count, int folders)
{
    Tree tree{path, {}, 0};
    QRandomGenerator gen(Seed);
    for (int i = 0; i < count; ++i) {
        const QString dir = QStringLiteral("%1/folder %2").arg(path).arg(i % folders, 3, 10, QLatin1Char('0'));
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
    Tree tree{path, {}, 0};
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

// The worker alone, one job per file as the command runs it; seconds, or
// negative when a job failed.
double workerAlone(int kind, const Tree &tree, const QString &destination)
{
    QDir().mkpath(destination);
    ZORCryptoThread worker;
    worker.setKey(KeyText);
    worker.cipherKind = kind;
    worker.mode = 0;
    ::sync();
    QElapsedTimer timer;
    timer.start();
    int n = 0;
    for (const QString &file : tree.files) {
        worker.sourcePath = file;
        worker.destinationPath = destination + QStringLiteral("/%1.dat").arg(++n);
        runToEnd(worker);
        if (worker.status != ZORCryptoThread::Done)
            return -1;
    }
    return timer.nsecsElapsed() / 1e9;
}

double copyTree(const Tree &tree, const QString &destination)
{
    ::sync();
    QElapsedTimer timer;
    timer.start();
    QProcess cp;
    cp.start(QStringLiteral("cp"), {QStringLiteral("-r"), tree.path, destination});
    if (!cp.waitForFinished(-1) || cp.exitCode() != 0)
        return -1;
    ::sync();
    return timer.nsecsElapsed() / 1e9;
}

// Runs Add File(s) on `tree` into `vault`; the seconds from the dialog's
// accept to the removal question, or negative when the run went wrong.
double addThroughCommand(LoginSession &s, ZORVault *vault, const Tree &tree)
{
    if (!vault->isLoaded())
        vault->load();
    s.w->updateView(vault);
    s.ui()->treeView->clearSelection();
    s.ui()->treeView->setFocus();
    ::sync();
    QElapsedTimer timer;
    double seconds = -1;
    ModalDriver driver(false);
    driver.ignoreClass("ZORProgressDialog");
    driver.expectClass("ZORFileDialog").run([&](QWidget *d) {
        auto *dialog = static_cast<ZORFileDialog *>(d);
        const QString parent = QFileInfo(tree.path).absolutePath();
        dialog->setDirectory(parent);
        auto *view = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
        auto *model = qobject_cast<QFileSystemModel *>(view->model());
        for (int i = 0; i < 500 && !model->index(tree.path).isValid(); ++i)
            QTest::qWait(10);
        view->selectionModel()->select(model->index(tree.path),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        timer.start();
        dialog->accept();
    });
    driver.expectClass("QMessageBox").run([&](QWidget *) { seconds = timer.nsecsElapsed() / 1e9; }).click(" No ");
    s.w->on_actionAdd_Files_triggered();
    if (driver.pending() != 0 || driver.seen().size() != 2)
        return -1;
    return seconds;
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absolutePath();
    // The simulated drive and the program's folders go there too: one file system.
    qputenv("TMPDIR", QFile::encodeName(folder));
    QApplication app(argc, argv);
    const int smallCount = argc > 2 ? QByteArray(argv[2]).toInt() : 10000;
    const int largeCount = argc > 3 ? QByteArray(argv[3]).toInt() : 20;
    const qint64 largeMiB = argc > 4 ? QByteArray(argv[4]).toLongLong() : 50;
    const QByteArray kinds = argc > 5 ? QByteArray(argv[5]) : QByteArray("0123");
    QTemporaryDir dir(folder + QStringLiteral("/bench_addfiles-XXXXXX"));
    if (!dir.isValid() || smallCount < 10 || largeCount < 1 || largeMiB < 1) {
        out << "cannot make a work folder in " << folder << " (or a count is too small)\n";
        return 1;
    }

    out << "cores: " << QThread::idealThreadCount() << "\n"
        << "CPU: " << cpuModel() << "\n"
        << "file system: " << QStorageInfo(dir.path()).fileSystemType() << " (" << dir.path() << ")\n";
    out.flush();
    const int tenth = smallCount / 10;
    const QList<Tree> trees = {smallTree(dir.filePath("small " + QString::number(tenth)), tenth, 10),
                               smallTree(dir.filePath("small " + QString::number(smallCount)), smallCount, 100),
                               largeTree(dir.filePath("large"), largeCount, largeMiB)};
    for (const Tree &tree : trees)
        if (tree.files.isEmpty()) {
            out << "cannot write the source files\n";
            return 1;
        }
    out << QString::asprintf("trees: (a) %d and %d files of 1-16 KiB in 10 and 100 folders, (b) %d files of %lld MiB "
                             "(seed %u)\n\n",
                             tenth, smallCount, largeCount, largeMiB, Seed);

    LoginSession s;
    s.options.vaults.clear();
    for (int kind = 0; kind <= 3; ++kind)
        s.options.vaults.append({QString::fromLatin1(KindNames[kind]), {}, kind});
    s.options.timeoutMinutes = 0;
    if (!startShownSession(s, out))
        return 1;

    out << QString::asprintf("%-7s %-12s %9s %10s %9s %8s | %9s %8s | %9s %7s\n", "kind", "tree", "command s",
                             "files/s", "MiB/s", "ms/file", "worker s", "cmd/wkr", "cp -r s", "cmd/cp");
    out.flush();
    bool allOk = true;
    int copies = 0;
    for (int kind = 0; kind <= 3; ++kind) {
        if (!kinds.contains(char('0' + kind)))
            continue;
        ZORVault *vault = LoginSession::vault(QString::fromLatin1(KindNames[kind]));
        double perFile[2] = {0, 0};
        for (int t = 0; t < trees.size(); ++t) {
            const Tree &tree = trees.at(t);
            const double command = addThroughCommand(s, vault, tree);
            const QString scratch = dir.filePath(QStringLiteral("copy %1").arg(++copies));
            const double worker = workerAlone(kind, tree, scratch + QStringLiteral("/worker"));
            const double cp = copyTree(tree, scratch + QStringLiteral("/cp"));
            QDir(scratch).removeRecursively();
            const bool ok = command > 0 && worker > 0 && cp > 0;
            allOk &= ok;
            const double mib = tree.bytes / double(1 << 20);
            if (t < 2)
                perFile[t] = command * 1000 / tree.files.size();
            out << QString::asprintf("%-7s %-12s %9.2f %10.0f %9.1f %8.3f | %9.2f %7.1f%% | %9.2f %6.1fx%s\n",
                                     KindNames[kind], qPrintable(QFileInfo(tree.path).fileName()), command,
                                     tree.files.size() / command, mib / command, command * 1000 / tree.files.size(),
                                     worker, (command / worker - 1) * 100, cp, command / cp, ok ? "" : "   FAILED");
            out.flush();
        }
        out << QString::asprintf("%-7s scaling %d -> %d files: %.3f -> %.3f ms per file (x%.2f)\n\n", KindNames[kind],
                                 tenth, smallCount, perFile[0], perFile[1], perFile[0] > 0 ? perFile[1] / perFile[0] : 0);
        out.flush();
    }
    out << "cmd/wkr: what the command adds to the worker alone on the same files; cmd/cp: command time / cp -r time\n";
    return allOk ? 0 : 1;
}
