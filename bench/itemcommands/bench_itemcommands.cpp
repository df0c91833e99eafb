// The commands on many items of a vault, through the real window on a
// simulated drive, each at 200, 2 000 and 20 000 items:
//
//   Extract         File > Save File(s) to... of the items into a new local folder;
//   Move to Folder  the items into a folder of a vault on the computer (Edit menu);
//   drop            those items dragged back onto a folder of the vault on the
//                   drive (a copy: new encrypted files there);
//   Delete          the copies deleted (" Yes " to the question).
//
// The items are files of 1-4 KiB laid out three ways: all in one folder and
// chosen there ("one folder"); in folders of ten, the folders chosen ("in
// folders", 2 000 of them at 20 000 files); and each alone in a folder of
// its own under one name, the folders chosen ("one name"). The last two run
// at the largest count only unless asked for.
//
//   seconds  the command from its start (the dialog's choice, the drop, the
//            question's answer) until the window answers again: a timer
//            posted once the command returned has run;
//   gap ms   the longest time the event loop did not turn while the command
//            ran (a 10 ms timer that notes how long each of its turns took);
//   load     the machine's load while it ran (runnable tasks, MachineLoad).
//
// The verdicts: the window answers at least every 500 ms, judged only where
// the load was no more than the processor count (a row run busier says so);
// from the second largest count to the largest, no command grows more than
// the counts' factor and a fifth (12 x from 2 000 to 20 000), judged only
// where neither count ran busier than that.
//
//   bench_itemcommands [folder] [counts] [layouts]
//       (defaults: the current folder, 200,2000,20000, "all": the three
//        layouts at the largest count; "every": each at every count)
//
// Everything (the drive, the vault on the computer, the files) lives in a new
// folder inside `folder` and is removed at the end.

#include "../BenchHost.h"
#include "../BenchSession.h"
#include "BrowseFolderChoice.h"
#include "DragEvents.h"
#include "EventLoopGaps.h"
#include "ItemClipboard.h"
#include "LoginSession.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "ZORFile.h"
#include "ZORFileDialog.h"
#include "ZORFileSystemModel.h"
#include "ZORFolder.h"
#include "ZORView.h"
#include "platform/LocalTimeZone.h"
#include "ui_MainWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <functional>
#include <unistd.h>

namespace
{
QTextStream out(stdout);
const quint32 Seed = 20240611;
const qint64 GapMs = 500;

enum class Layout { OneFolder, InFolders, OneName };

const char *layoutName(Layout layout)
{
    switch (layout) {
    case Layout::OneFolder:
        return "one folder";
    case Layout::InFolders:
        return "in folders";
    case Layout::OneName:
        return "one name";
    }
    return "";
}

struct Run {
    double seconds = -1;
    qint64 gapMs = -1;
    double load = 0;
};

// Runs the event loop until a timer posted now has run: the window answers.
void untilAnswering()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// Times the command that `start` sets going, from the call of its `begin`
// until the window answers; `start` says whether it went as it should.
Run timed(const std::function<bool(const std::function<void()> &begin)> &start)
{
    Run run;
    QElapsedTimer clock;
    EventLoopGaps gaps;
    MachineLoad load;
    const bool went = start([&] {
        clock.start();
        gaps.start();
        load.start();
    });
    untilAnswering();
    const qint64 end = clock.isValid() ? clock.nsecsElapsed() : -1;
    run.gapMs = gaps.stop();
    run.load = load.stop();
    if (went && end >= 0)
        run.seconds = end / 1e9;
    return run;
}

// Makes `count` files of 1-4 KiB in `folder` as `layout` lays them out, each
// encrypted from a plain file of `scratch`; the items a command takes (the
// files, or their folders) are returned.
QList<ZORItem *> fill(ZORItemContainer *folder, int count, Layout layout, const QString &scratch)
{
    QRandomGenerator gen(Seed + quint32(count));
    QByteArray block(4096, Qt::Uninitialized);
    QList<ZORItem *> taken;
    ZORItemContainer *in = folder;
    for (int i = 0; i < count; ++i) {
        QString name = QStringLiteral("photo %1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        if (layout == Layout::InFolders && i % 10 == 0) {
            in = folder->addFolder(QStringLiteral("folder %1").arg(i / 10, 4, 10, QLatin1Char('0')));
            taken << in;
        } else if (layout == Layout::OneName) {
            in = folder->addFolder(QStringLiteral("folder %1").arg(i, 5, 10, QLatin1Char('0')));
            taken << in;
            name = QStringLiteral("photo.jpg");
        }
        const QString source = scratch + QLatin1Char('/') + name;
        QFile f(source);
        gen.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
        if (!f.open(QIODevice::WriteOnly) || f.write(block.constData(), 1024 + gen.bounded(3073)) < 0)
            return {};
        f.close();
        ZORFile *file = in->addFile(source);
        file->encrypt(source, ZOREncryptionAES256);
        QFile::remove(source);
        if (layout == Layout::OneFolder)
            taken << file;
    }
    return taken;
}

int filesBelow(const ZORItemContainer *container)
{
    int files = 0;
    for (int i = 0; i < container->getItemCount(); ++i) {
        const ZORItem *item = container->getItemAt(i);
        if (const auto *inner = dynamic_cast<const ZORItemContainer *>(item))
            files += filesBelow(inner);
        else
            ++files;
    }
    return files;
}

int filesBelow(const QString &folder)
{
    int files = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries)
        files += entry.isDir() ? filesBelow(entry.filePath()) : 1;
    return files;
}

// The vault pane shows `folder` in its details view with all its rows selected.
void selectAllIn(LoginSession &s, ZORItemContainer *folder)
{
    s.w->updateView(folder);
    s.ui()->zorViewStackedWidget->setCurrentIndex(0);
    s.ui()->treeView->setFocus();
    s.ui()->treeView->selectAll();
    untilAnswering();
}

bool clickButton(QWidget *window, const QString &caption)
{
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons)
        if (button->text() == caption) {
            button->click();
            return true;
        }
    return false;
}

// File > Save File(s) to... of the selected items into `out`.
Run extract(LoginSession &s, ZORItemContainer *from, int files, const QString &out)
{
    selectAllIn(s, from);
    QDir().mkpath(out);
    ::sync();
    ModalDriver driver(false);
    driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
    const Run run = timed([&](const std::function<void()> &begin) {
        driver.expectClass(QStringLiteral("ZORFileDialog")).run([&](QWidget *d) {
            auto *dialog = static_cast<ZORFileDialog *>(d);
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(out);
            begin();
            static_cast<QDialog *>(dialog)->QDialog::accept();
        });
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
        s.w->on_actionDecrypt_File_triggered();
        return driver.pending() == 0 && driver.unexpectedCount() == 0;
    });
    return filesBelow(out) == files ? run : Run();
}

// Edit > Move to Folder of the selected items into `into`.
Run moveTo(LoginSession &s, ZORItemContainer *from, ZORItemContainer *into, int files)
{
    selectAllIn(s, from);
    ::sync();
    ModalDriver driver(false);
    driver.ignoreClass(QStringLiteral("QProgressDialog"));
    const Run run = timed([&](const std::function<void()> &begin) {
        driver.expectClass(QStringLiteral("ZORBrowseFolderDialog")).run([&](QWidget *d) {
            chooseBrowseFolder(d, into);
            begin();
        });
        s.w->on_actionMoveItem_triggered();
        return driver.pending() == 0 && driver.unexpectedCount() == 0;
    });
    return filesBelow(into) == files && from->getItemCount() == 0 ? run : Run();
}

QByteArray utf16(const QString &text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

// The items of `from`, as a drag out of the vault pane carries them, dropped
// on the row of `into` in the vault pane showing its parent: a copy.
Run drop(LoginSession &s, ZORItemContainer *from, ZORItemContainer *into, int files)
{
    QList<ZORItem *> items;
    QStringList paths;
    for (int i = 0; i < from->getItemCount(); ++i) {
        items << from->getItemAt(i);
        paths << items.last()->GetFullDisplayPath();
    }
    std::unique_ptr<QMimeData> mime(new QMimeData);
    mime->setData(QStringLiteral("application/x-zoritem"), utf16(paths.join(QLatin1Char('|'))));
    mime->setData(QLatin1String(ItemClipboard::DragFormat), ZORView::itemRefs(items));
    auto *parent = dynamic_cast<ZORItemContainer *>(into->GetParent());
    s.w->updateView(parent);
    s.ui()->zorViewStackedWidget->setCurrentIndex(0);
    QAbstractItemView *view = s.ui()->treeView;
    view->clearSelection();
    untilAnswering();
    QModelIndex row;
    for (int r = 0; r < view->model()->rowCount() && !row.isValid(); ++r)
        if (ZORFileSystemModel::itemOf(view->model()->index(r, 0)) == into)
            row = view->model()->index(r, 0);
    if (!row.isValid())
        return Run();
    view->scrollTo(row);
    const QPoint at = view->visualRect(row).center();
    ::sync();
    ModalDriver driver(false);
    driver.ignoreClass(QStringLiteral("QProgressDialog"));
    const Run run = timed([&](const std::function<void()> &begin) {
        enter(view, at, mime.get());
        hover(view, at, mime.get());
        begin();
        dropOn(view, at, mime.get());
        return driver.unexpectedCount() == 0;
    });
    return filesBelow(into) == files ? run : Run();
}

// Delete of the selected items, " Yes " to its question.
Run remove(LoginSession &s, ZORItemContainer *from)
{
    selectAllIn(s, from);
    ::sync();
    ModalDriver driver(false);
    // Many files are erased behind a progress window.
    driver.ignoreClass(QStringLiteral("QProgressDialog"));
    const Run run = timed([&](const std::function<void()> &begin) {
        driver.expectClass(QStringLiteral("QMessageBox")).run([&](QWidget *box) {
            begin();
            clickButton(box, QStringLiteral(" Yes "));
        });
        s.w->on_actionDeleteItem_triggered();
        return driver.pending() == 0 && driver.unexpectedCount() == 0;
    });
    return from->getItemCount() == 0 ? run : Run();
}

// Empties the folder, its encrypted files removed, and saves its vault.
void empty(LoginSession &s, ZORVault *vault, ZORItemContainer *folder)
{
    s.w->updateView(vault);
    QStringList payloads;
    ZORFileSystem::listPayloads(folder, vault->GetFullPhysicalPath(), payloads);
    for (const QString &payload : qAsConst(payloads))
        ::unlink(QFile::encodeName(payload).constData());
    folder->removeAll();
    s.w->onFileSystemChanged(vault);
    untilAnswering();
}

} // namespace

int main(int argc, char **argv)
{
    const QString place = benchPlace(argc, argv);
    LocalTimeZone::readOnce();
    QApplication app(argc, argv);
    const QList<int> counts = benchCounts(argc, argv, 2, "200,2000,20000");
    const bool everyLayout = argc > 3 && QByteArray(argv[3]) == "every";
    QTemporaryDir dir(place + QStringLiteral("/bench_itemcommands-XXXXXX"));
    if (!dir.isValid() || *std::min_element(counts.begin(), counts.end()) < 10) {
        out << "cannot make a work folder in " << place << " (or a count is below 10)\n";
        return 1;
    }
    out << "cores: " << QThread::idealThreadCount() << "\n"
        << "CPU: " << cpuModel() << "\n"
        << "file system: " << QStorageInfo(dir.path()).fileSystemType() << " (" << dir.path() << ")\n"
        << "files of 1-4 KiB, AES-256 vaults\n\n";
    out.flush();

    LoginSession s;
    const QStringList vaults{QStringLiteral("Drive"), QStringLiteral("Computer")};
    s.options.vaults = {{vaults.at(0), {}, 2}, {vaults.at(1), {}, 2}};
    s.options.vaultFolders = {{vaults.at(1), dir.filePath(QStringLiteral("On the computer/Computer"))}};
    s.options.timeoutMinutes = 0;
    if (!startShownSession(s, out))
        return 1;
    s.w->resize(1200, 800);
    ZORVault *drive = LoginSession::vault(vaults.at(0));
    ZORVault *computer = LoginSession::vault(vaults.at(1));
    if (!drive || !computer) {
        out << "the vaults are missing\n";
        return 1;
    }
    const QString scratch = dir.filePath(QStringLiteral("scratch"));
    QDir().mkpath(scratch);

    const QStringList commands{QStringLiteral("Extract"), QStringLiteral("Move to Folder"), QStringLiteral("drop"),
                               QStringLiteral("Delete")};
    out << QString::asprintf("%6s %-10s | %-14s %8s %7s %5s | %s\n", "files", "layout", "command", "seconds", "gap ms",
                             "load", "verdict");
    out.flush();
    bool allOk = true;
    int busyRows = 0;
    // By command and layout: the previous count and its run.
    QHash<QString, QPair<int, Run>> previous;
    for (int c = 0; c < counts.size(); ++c) {
        const int count = counts.at(c);
        const bool largest = c == counts.size() - 1;
        for (const Layout layout : {Layout::OneFolder, Layout::InFolders, Layout::OneName}) {
            if (layout != Layout::OneFolder && !largest && !everyLayout)
                continue;
            const QString tag = QStringLiteral("%1 %2").arg(count).arg(QString::fromLatin1(layoutName(layout)));
            auto *items = drive->addFolder(QStringLiteral("items ") + tag);
            auto *moved = computer->addFolder(QStringLiteral("moved ") + tag);
            auto *dropped = drive->addFolder(QStringLiteral("dropped ") + tag);
            if (fill(items, count, layout, scratch).isEmpty()) {
                out << "cannot write the items\n";
                return 1;
            }
            s.w->onFileSystemChanged(QList<ZORItemContainer *>{drive, computer});
            untilAnswering();
            const QString extracted = dir.filePath(QStringLiteral("extracted ") + tag);
            const QList<Run> runs{extract(s, items, count, extracted), moveTo(s, items, moved, count),
                                  drop(s, moved, dropped, count), remove(s, dropped)};
            QDir(extracted).removeRecursively();
            empty(s, computer, moved);
            for (int r = 0; r < runs.size(); ++r) {
                const Run &run = runs.at(r);
                QStringList faults;
                QStringList notes;
                if (run.seconds < 0)
                    faults << QStringLiteral("FAILED");
                if (run.gapMs > GapMs && !MachineLoad::busy(run.load))
                    faults << QStringLiteral("gap > %1 ms").arg(GapMs);
                else if (run.gapMs > GapMs) {
                    notes << QStringLiteral("gap > %1 ms not judged: load above %2 processors")
                                 .arg(GapMs)
                                 .arg(QThread::idealThreadCount());
                    ++busyRows;
                }
                const QString key = commands.at(r) + QLatin1Char(' ') + QLatin1String(layoutName(layout));
                // Linear, where neither count ran on a machine busier than its
                // processors: a busy machine slows one more than the other.
                const auto before = previous.value(key, {0, Run()});
                const double growth =
                    before.second.seconds > 0 && run.seconds > 0 ? run.seconds / before.second.seconds : 0;
                if (largest && before.first > 0 && growth > 1.2 * count / before.first) {
                    const QString grew = QStringLiteral("grew x%1").arg(growth, 0, 'f', 1);
                    if (MachineLoad::busy(qMax(run.load, before.second.load)))
                        notes << grew + QStringLiteral(" not judged: load above the processors");
                    else
                        faults << grew;
                }
                previous.insert(key, {count, run});
                allOk &= faults.isEmpty();
                out << QString::asprintf(
                    "%6d %-10s | %-14s %8s %7s %5.1f | %s\n", count, layoutName(layout), qPrintable(commands.at(r)),
                    qPrintable(benchSeconds(run.seconds)), qPrintable(benchMs(run.gapMs)), run.load,
                    faults.isEmpty() && notes.isEmpty() ? "ok"
                                                        : qPrintable((faults + notes).join(QStringLiteral(", "))));
            }
            out.flush();
        }
    }
    out << "\nseconds: until the window answers again; gap: the longest time the window did not answer; load: "
           "runnable tasks while it ran\n";
    if (busyRows > 0)
        out << busyRows << " row(s) ran on a machine busier than its " << QThread::idealThreadCount()
            << " processors: their gaps were not judged\n";
    return allOk ? 0 : 1;
}
