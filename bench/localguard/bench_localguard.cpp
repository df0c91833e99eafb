// What the guard of the drives' own folders and the listed vaults costs a
// user, through the real window after a login on a simulated drive, with
// one and with three drives attached, for files of the computer in folders
// of 1 000:
//   lstat, realpath   each path's own lookups, what a drag or a click cost
//                     before the guard existed;
//   data              reading the paths out of the drag's data, which every
//                     move and click does whatever the guard costs;
//   drag first        the first move of a drag over the vault pane (the look
//                     taken, every path judged);
//   drag move         every later move of the same drag (the verdict kept);
//   clip first        the first click after the clipboard changed (Paste's
//                     state: the look taken, every path judged);
//   click             every later click;
//   delete 1 look     the computer pane's Delete of all the rows (one look);
//   look/path         the same with a look per path (each one opening every
//                     drive's folders), for the smaller counts only.
// Then a copy and an extraction that write over files that are there:
//   copy              the computer pane's copy of folders holding the same
//                     names, every question answered (Yes to All), one run,
//                     for the smaller counts only (each file replaced is
//                     synced: the disk's figure more than the program's);
//   extract           the extraction of vault folders holding the same
//                     names, the same way;
//   guard             what either asks of the guard for those files: one look
//                     for the command, then each file;
//   x lookups         guard / (lstat + realpath), to stay at 1.1 or below;
//   look/file         the guard as both commands asked it before, a look per
//                     file, for the smaller counts only.
// The other drives' lists each name two vaults. Then the two other drives'
// lists name many vaults, each drive alike:
//   deep 100          100 vaults 150 folders deep, stored under the mount
//                     path the list was written under, their folders and
//                     indexes on the drive;
//   flat 1000         1 000 vaults in one folder of the drive, their indexes
//                     not there (each looked up);
//   deep 1000         1 000 vaults 150 folders deep (a list past what the
//                     look reads: the drive's vaults found by their index
//                     files instead);
// with, for the same paths:
//   look              taking the look alone;
//   delete 1 look     the computer pane's Delete of all the rows (one look);
//   x lookups         delete 1 look / (lstat + realpath), to stay at 1.1 or below.
// Figures are the median of five runs, in milliseconds.
//
//   bench_localguard [folder] [counts]   (defaults: the current folder, 2000,20000)

#include "../BenchHost.h"
#include "../BenchSession.h"
#include "ArchiveCipher.h"
#include "CipherKeys.h"
#include "LocalGuard.h"
#include "LoginSession.h"
#include "MainWindowTestAccess.h"
#include "PreparedDrive.h"
#include "ZORDrop.h"
#include "ZORException.h"
#include "ZORFile.h"
#include "ZORFolder.h"
#include "ZORProgressDialog.h"
#include "ZORStickManager.h"
#include "ZORVault.h"
#include "platform/LocalTimeZone.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <functional>

#include <sys/stat.h>

namespace
{
QTextStream out(stdout);
const int Runs = 5;
const int LookPerPathLimit = 2000;

// The median of `Runs` runs of `step`, in milliseconds.
double median(const std::function<void()> &step)
{
    QList<double> times;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(Runs / 2);
}

// What the paths' own lookups cost, the yardstick of the guard's look:
// one lstat each, and one resolution of the whole path each.
double lstatOf(const QStringList &paths)
{
    return median([&] {
        struct stat st;
        for (const QString &path : paths)
            ::lstat(QFile::encodeName(path).constData(), &st);
    });
}
double realpathOf(const QStringList &paths)
{
    return median([&] {
        for (const QString &path : paths)
            QFileInfo(path).canonicalFilePath();
    });
}

QStringList makeFiles(const QString &root, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString dir = QStringLiteral("%1/photos %2").arg(root).arg(i / 1000, 3, 10, QLatin1Char('0'));
        if (i % 1000 == 0)
            QDir().mkpath(dir);
        const QString path = QStringLiteral("%1/IMG_%2.jpg").arg(dir).arg(i, 5, 10, QLatin1Char('0'));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        paths.append(path);
    }
    return paths;
}

// Writes a list naming `count` vaults "<prefix> <n>" in `folder`, flagged as
// on the list's own drive, stored under another mount path; with `indexes`
// their folders and indexes (copies of `index`) are made below `mount`.
bool writeManyVaults(const QString &mount, const QString &serial, int count, const QString &folder, bool indexes,
                     const QByteArray &index)
{
    const QString written = QStringLiteral("/media/someone/OLD LABEL");
    QByteArray plain;
    QDataStream stream(&plain, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_5);
    stream << QStringLiteral("V1.0.3.AES256");
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("Vault %1").arg(i);
        const ZORVault vault(nullptr, name, written + QLatin1Char('/') + folder + QLatin1Char('/') + name, serial);
        vault.serialize(stream);
        stream << true;
        if (!indexes)
            continue;
        const QString system =
            mount + QLatin1Char('/') + folder + QLatin1Char('/') + name + QStringLiteral("/System Files");
        QFile file(system + QLatin1Char('/') + name + QLatin1Char('-') + serial + QStringLiteral(".idx"));
        if (!QDir().mkpath(system) || !file.open(QIODevice::WriteOnly) || file.write(index) != index.size())
            return false;
    }
    if (!QDir().mkpath(mount + QLatin1Char('/') + folder))
        return false;
    try {
        ArchiveCipher::writeFile(mount + QStringLiteral("/VennoxVeltrane Vault/System Files/filesys.zor"), plain,
                                 CipherKeys::archiveKey().constData());
    } catch (const ZORException &) {
        return false;
    }
    return true;
}

QString ms(double value)
{
    return value < 0 ? QStringLiteral("-") : QString::number(value, 'f', value < 10 ? 2 : 1);
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absolutePath();
    qputenv("TMPDIR", QFile::encodeName(folder));
    LocalTimeZone::readOnce();
    QApplication app(argc, argv);
    const QList<int> counts = benchCounts(argc, argv, 2, "2000,20000");
    QTemporaryDir dir(folder + QStringLiteral("/bench_localguard-XXXXXX"));
    if (!dir.isValid() || counts.isEmpty() || *std::min_element(counts.begin(), counts.end()) < 1) {
        out << "cannot make a work folder in " << folder << " (or a count is too small)\n";
        return 1;
    }
    out << "cores: " << QThread::idealThreadCount() << "\n"
        << "CPU: " << cpuModel() << "\n"
        << "file system: " << QStorageInfo(dir.path()).fileSystemType() << " (" << dir.path() << ")\n";
    const QStringList all =
        makeFiles(dir.filePath(QStringLiteral("computer")), *std::max_element(counts.begin(), counts.end()));
    if (all.isEmpty()) {
        out << "cannot write the files of the computer\n";
        return 1;
    }

    const int most = *std::max_element(counts.begin(), counts.end());
    // The same names, to be copied over them.
    if (makeFiles(dir.filePath(QStringLiteral("source")), most).isEmpty()) {
        out << "cannot write the files to copy\n";
        return 1;
    }

    LoginSession s;
    s.options.vaults = {{QStringLiteral("USB Flash Drive"), {QStringLiteral("Documents")}},
                        {QStringLiteral("Work"), {QStringLiteral("Docs")}, 2},
                        {QStringLiteral("Bench"), {}, 1}};
    s.options.vaultFolders = {{QStringLiteral("Work"), QStringLiteral("Projects/VennoxVeltrane Vault")}};
    s.options.timeoutMinutes = 0;
    if (!startShownSession(s, out))
        return 1;
    // Paste's state is asked for the vault the vault pane shows.
    ZORVault *vault = LoginSession::vault(QStringLiteral("USB Flash Drive"));
    s.w->updateView(vault);
    s.ui()->zorViewStackedWidget->setCurrentIndex(0);
    s.ui()->treeView->clearSelection();
    // The vault folders to extract: the computer's names, their files empty.
    ZORVault *bench = LoginSession::vault(QStringLiteral("Bench"));
    QList<ZORItem *> benchFolders;
    try {
        for (int i = 0; i < most; ++i) {
            const QFileInfo file(all.at(i));
            if (i % 1000 == 0)
                benchFolders.append(bench->addFolder(file.dir().dirName()));
            static_cast<ZORItemContainer *>(benchFolders.last())
                ->addFile(file.filePath())
                ->encrypt(file.filePath(), ZOREncryptionAES128);
        }
    } catch (const ZORException &e) {
        out << "cannot fill the vault: " << e.message() << "\n";
        return 1;
    }
    const QString computer = dir.filePath(QStringLiteral("computer"));
    struct Command {
        int drives;
        int count;
        double lstatMs, realpathMs, copyMs, extractMs, guardMs, lookPerFileMs;
    };
    QList<Command> commands;

    out << QString::asprintf("\n%-6s %6s | %8s %8s %8s | %10s %9s | %10s %8s | %9s %9s\n", "drives", "paths", "lstat",
                             "realpath", "data", "drag first", "drag move", "clip first", "click", "delete 1",
                             "look/path");
    out.flush();
    bool allOk = true;
    PreparedDrive::Options other = s.options;
    other.vaults = s.options.vaults.mid(0, 2);
    for (int drives : {1, 3}) {
        for (int extra = 2; extra <= drives; ++extra) {
            const QString serial = QStringLiteral("BENCH%1").arg(extra, 4, 10, QLatin1Char('0'));
            if (!PreparedDrive::prepare(s.drives, serial, other)) {
                out << "cannot prepare the drive " << serial << "\n";
                return 1;
            }
        }
        ZORStickManager::getInstance()->updateSticks(true);
        for (int count : qAsConst(counts)) {
            const QStringList paths = all.mid(0, count);
            QList<QUrl> urls;
            for (const QString &path : paths)
                urls.append(QUrl::fromLocalFile(path));

            const double lstatMs = lstatOf(paths);
            const double realpathMs = realpathOf(paths);

            QMimeData dragged;
            dragged.setUrls(urls);
            const double dataMs = median([&] { ZORDrop::localPaths(&dragged); });
            bool mayGo = true;
            const double dragFirst = median([&] {
                ZORDrop::forgetDragVerdict();
                mayGo = ZORDrop::draggedPathsMayGo(ZORDrop::localPaths(&dragged)) && mayGo;
            });
            const double dragMove =
                median([&] { mayGo = ZORDrop::draggedPathsMayGo(ZORDrop::localPaths(&dragged)) && mayGo; });
            ZORDrop::forgetDragVerdict();

            auto *copied = new QMimeData;
            copied->setUrls(urls);
            QGuiApplication::clipboard()->setMimeData(copied);
            bool pasteable = true;
            const double clipFirst = median([&] {
                ZORDrop::forgetKeptVerdicts();
                pasteable = s.w->canPasteItems() && pasteable;
            });
            const double click = median([&] { pasteable = s.w->canPasteItems() && pasteable; });
            QGuiApplication::clipboard()->clear();

            bool kept = false;
            const double deleteOne = median([&] {
                const LocalGuard guard;
                for (const QString &path : paths)
                    kept = !MainWindowTestAccess::deleteRefusal(s.w.get(), guard, path).isEmpty() || kept;
            });
            double lookPerPath = -1;
            if (count <= LookPerPathLimit)
                lookPerPath = median([&] {
                    for (const QString &path : paths)
                        kept = !MainWindowTestAccess::deleteRefusal(s.w.get(), path).isEmpty() || kept;
                });
            // The user's files are neither the drive's nor a vault's: all may go.
            if (!mayGo || !pasteable || kept) {
                out << "wrong verdict on the user's files\n";
                allOk = false;
            }
            out << QString::asprintf("%-6d %6d | %8s %8s %8s | %10s %9s | %10s %8s | %9s %9s\n", drives, count,
                                     qPrintable(ms(lstatMs)), qPrintable(ms(realpathMs)), qPrintable(ms(dataMs)),
                                     qPrintable(ms(dragFirst)), qPrintable(ms(dragMove)), qPrintable(ms(clipFirst)),
                                     qPrintable(ms(click)), qPrintable(ms(deleteOne)), qPrintable(ms(lookPerPath)));
            out.flush();

            // A copy and an extraction over files that are there.
            const int folders = (count + 999) / 1000;
            MainWindow *w = s.w.get();
            ZORProgressDialog *progress = MainWindowTestAccess::progressDialog(w);
            bool written = true;
            const auto once = [&](const std::function<void()> &step) {
                if (count > LookPerPathLimit)
                    return -1.0;
                QElapsedTimer timer;
                timer.start();
                step();
                return timer.nsecsElapsed() / 1e6;
            };
            const double copyMs = once([&] {
                progress->reset();
                bool ask = false;
                MainWindowTestAccess::asOneCommand(w, [&] {
                    for (int i = 0; i < folders; ++i) {
                        const QString from = QFileInfo(all.at(i * 1000))
                                                 .path()
                                                 .replace(QStringLiteral("/computer/"), QStringLiteral("/source/"));
                        written = w->copyDir(from, computer, ask, QFileInfo(from).fileName()) && written;
                    }
                });
            });
            const double extractMs = once([&] {
                MainWindowTestAccess::beginTransfer(w);
                progress->reset();
                bool ask = false;
                MainWindowTestAccess::asOneCommand(w, [&] {
                    for (int i = 0; i < folders; ++i)
                        written =
                            w->decryptItem(benchFolders.at(i), computer, ask, benchFolders.at(i)->GetDisplayName()) &&
                            written;
                });
            });
            MainWindowTestAccess::setTransferRunning(w, false);
            const double guardMs = median([&] {
                MainWindowTestAccess::asOneCommand(w, [&] {
                    for (const QString &path : paths)
                        kept = !MainWindowTestAccess::replaceRefusal(w, path).isEmpty() || kept;
                });
            });
            double lookPerFile = -1;
            if (count <= LookPerPathLimit)
                lookPerFile = median([&] {
                    for (const QString &path : paths)
                        kept = !MainWindowTestAccess::replaceRefusal(w, path).isEmpty() || kept;
                });
            if (!written || kept) {
                out << "the copy or the extraction did not write over the user's files\n";
                allOk = false;
            }
            commands.append({drives, count, lstatMs, realpathMs, copyMs, extractMs, guardMs, lookPerFile});
        }
    }
    out << QString::asprintf("\n%-6s %6s | %8s %8s | %9s %9s | %8s %9s | %9s\n", "drives", "files", "lstat", "realpath",
                             "copy", "extract", "guard", "x lookups", "look/file");
    for (const Command &c : qAsConst(commands)) {
        const double ratio = c.guardMs / (c.lstatMs + c.realpathMs);
        out << QString::asprintf("%-6d %6d | %8s %8s | %9s %9s | %8s %9.2f | %9s\n", c.drives, c.count,
                                 qPrintable(ms(c.lstatMs)), qPrintable(ms(c.realpathMs)), qPrintable(ms(c.copyMs)),
                                 qPrintable(ms(c.extractMs)), qPrintable(ms(c.guardMs)), ratio,
                                 qPrintable(ms(c.lookPerFileMs)));
        if (ratio > 1.1)
            allOk = false;
    }
    out.flush();

    // The two other drives' lists name many vaults.
    QString deep = QStringLiteral("Deep");
    for (int i = 1; i < 149; ++i)
        deep += QStringLiteral("/l%1").arg(i);
    QFile ownIndex(vault->getVaultIdxFileName());
    if (!ownIndex.open(QIODevice::ReadOnly)) {
        out << "cannot read an index to copy\n";
        return 1;
    }
    const QByteArray index = ownIndex.readAll();
    struct Lists {
        const char *name;
        int count;
        QString folder;
        bool indexes;
    };
    out << QString::asprintf("\n%-10s %6s | %8s %8s | %8s %9s %9s\n", "lists", "paths", "lstat", "realpath", "look",
                             "delete 1", "x lookups");
    for (const Lists &lists :
         {Lists{"deep 100", 100, deep, true}, Lists{"flat 1000", 1000, QStringLiteral("Flat"), false},
          Lists{"deep 1000", 1000, deep, false}}) {
        for (int extra = 2; extra <= 3; ++extra) {
            const QString serial = QStringLiteral("BENCH%1").arg(extra, 4, 10, QLatin1Char('0'));
            if (!writeManyVaults(s.drives.mountPath(serial), serial, lists.count, lists.folder, lists.indexes, index)) {
                out << "cannot write the list of " << serial << "\n";
                return 1;
            }
        }
        ZORStickManager::getInstance()->updateSticks(true);
        for (int count : qAsConst(counts)) {
            const QStringList paths = all.mid(0, count);
            const double lstatMs = lstatOf(paths);
            const double realpathMs = realpathOf(paths);
            const double lookMs = median([&] { const LocalGuard guard; });
            bool kept = false;
            const double deleteOne = median([&] {
                const LocalGuard guard;
                for (const QString &path : paths)
                    kept = !MainWindowTestAccess::deleteRefusal(s.w.get(), guard, path).isEmpty() || kept;
            });
            if (kept) {
                out << "wrong verdict on the user's files\n";
                allOk = false;
            }
            const double ratio = deleteOne / (lstatMs + realpathMs);
            out << QString::asprintf("%-10s %6d | %8s %8s | %8s %9s %9.2f\n", lists.name, count,
                                     qPrintable(ms(lstatMs)), qPrintable(ms(realpathMs)), qPrintable(ms(lookMs)),
                                     qPrintable(ms(deleteOne)), ratio);
            out.flush();
            if (ratio > 1.1)
                allOk = false;
        }
    }
    s.w.reset();
    return allOk ? 0 : 1;
}
