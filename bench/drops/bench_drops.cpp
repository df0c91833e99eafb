// A drop of many small files of one folder of the computer, selected in the
// computer pane and dragged onto the vault pane, beside Add File(s) of the
// same files, through the real window on a simulated drive: into a vault on
// the drive and into one on the computer, first into an empty folder, then
// over the same names (the replace question answered "Yes to All").
//
//   seconds      the command from the drop (the file dialog's accept) until
//                the window answers again: a timer posted once the command
//                returned has run;
//   drop/add     the drop's seconds over the add's;
//   gap ms       the longest time the event loop did not turn while the
//                command ran (a 10 ms timer that notes how long each of its
//                turns took);
//   after ms     from the progress window's close until the window answers;
//   removal s    over namesakes: from the start of the removal of the
//                replaced files' old encrypted files (the index that names
//                the new ones saved) until the window answers;
//   rm s         the disk's own cost of that: as many files of the same
//                sizes written into the vault's folder, then unlinked one by
//                one (only the unlinking timed).
//
// Then the items the add and the drop made in the vault on the drive are
// pasted (Edit > Paste) into the vault on the computer: copied into an empty
// folder and over the same names (the replace question answered " Yes "),
// then cut over the same names and into an empty folder; seconds and gap ms
// as above.
//
// The verdicts: a drop costs no more than 1.5 times the add of the same
// files; from the second largest count to the largest, no command grows more
// than linearly (the factor of the counts, plus a fifth; a paste neither), nor the removal
// more than the disk's own removal does (plus a fifth); the window answers
// at least every 500 ms, judged only where the machine was no busier than its
// processor count while the command ran (MachineLoad): a row run busier says
// so and its gap does not fail the run; nor does a growth where either count
// ran busier.
//
//   bench_drops [folder] [counts]   (defaults: the current folder, 200,2000,20000)
//
// Everything (the drive, the vault on the computer, the files) lives in a new
// folder inside `folder` and is removed at the end.

#include "../BenchHost.h"
#include "../BenchSession.h"
#include "DragEvents.h"
#include "EventLoopGaps.h"
#include "ItemClipboard.h"
#include "LocalFileSystemModel.h"
#include "LoginSession.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "PayloadOwners.h"
#include "ZORFileDialog.h"
#include "ZORFileSystemModel.h"
#include "ZORProgressDialog.h"
#include "ZORTreeView.h"
#include "ZORView.h"
#include "platform/LocalTimeZone.h"
#include "ui_MainWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QDrag>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemModel>
#include <QMimeData>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <unistd.h>

namespace
{
QTextStream out(stdout);
const quint32 Seed = 20240417;
const double DropOverAdd = 1.5;
const qint64 GapMs = 500;

// Notes when the window hides.
class HideWatch : public QObject
{
public:
    explicit HideWatch(QWidget *watched, const QElapsedTimer &clock) : m_clock(clock)
    {
        watched->installEventFilter(this);
    }
    qint64 hiddenAtNs = -1;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            hiddenAtNs = m_clock.nsecsElapsed();
        return false;
    }

private:
    const QElapsedTimer &m_clock;
};

// One command's figures; seconds negative when the run went wrong.
struct Run {
    double seconds = -1;
    qint64 gapMs = -1;
    double afterProgressMs = -1;
    double removalSeconds = -1;
    // The machine's load while it ran (MachineLoad).
    double load = 0;
};

struct Files {
    QString folder;
    QStringList names;
};

// `count` files of 1 to 4 KiB in one folder.
Files manyFiles(const QString &folder, int count)
{
    Files files{folder, {}};
    QDir().mkpath(folder);
    QRandomGenerator gen(Seed + quint32(count));
    QByteArray block(4096, Qt::Uninitialized);
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("photo %1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        QFile f(folder + QLatin1Char('/') + name);
        gen.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
        if (!f.open(QIODevice::WriteOnly) || f.write(block.constData(), 1024 + gen.bounded(3073)) < 0)
            return {};
        files.names.append(name);
    }
    return files;
}

// Runs the event loop until a timer posted now has run: the window answers.
void untilAnswering()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// The vault pane shows `folder` in its details view.
void showFolder(LoginSession &s, ZORItemContainer *folder)
{
    s.w->updateView(folder);
    s.ui()->zorViewStackedWidget->setCurrentIndex(0);
    s.ui()->treeView->clearSelection();
    s.ui()->treeView->setFocus();
    untilAnswering();
}

// Times the command that `start` sets going, from `clock`'s start (which the
// command's own first step makes) until the window answers; the removal seam
// notes when the replaced files' old payloads start to go.
template <typename Start> Run timed(LoginSession &s, Start start)
{
    Run run;
    QElapsedTimer clock;
    EventLoopGaps gaps;
    MachineLoad load;
    HideWatch hidden(MainWindowTestAccess::progressDialog(s.w.get()), clock);
    qint64 removalAtNs = -1;
    PayloadOwners::setRemovalSeam([&](const QStringList &) {
        if (removalAtNs < 0)
            removalAtNs = clock.nsecsElapsed();
    });
    const bool began = start([&] {
        clock.start();
        gaps.start();
        load.start();
    });
    untilAnswering();
    const qint64 end = clock.nsecsElapsed();
    run.gapMs = gaps.stop();
    run.load = load.stop();
    PayloadOwners::setRemovalSeam({});
    if (!began)
        return run;
    run.seconds = end / 1e9;
    if (hidden.hiddenAtNs >= 0)
        run.afterProgressMs = (end - hidden.hiddenAtNs) / 1e6;
    if (removalAtNs >= 0)
        run.removalSeconds = (end - removalAtNs) / 1e9;
    return run;
}

// Add File(s) of every file of the folder into the shown folder.
Run addFiles(LoginSession &s, ZORItemContainer *into, const Files &files, bool namesakes)
{
    showFolder(s, into);
    ::sync();
    ModalDriver driver(false);
    driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
    const Run run = timed(s, [&](const std::function<void()> &begin) {
        driver.expectClass(QStringLiteral("ZORFileDialog")).run([&](QWidget *d) {
            auto *dialog = static_cast<ZORFileDialog *>(d);
            dialog->setDirectory(files.folder);
            auto *view = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
            auto *model = qobject_cast<QFileSystemModel *>(view->model());
            const QModelIndex folder = model->index(files.folder);
            for (int i = 0; i < 6000 && model->rowCount(folder) < files.names.size(); ++i)
                QTest::qWait(10);
            view->selectAll();
            QAbstractButton *encrypt = nullptr;
            for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons())
                if (button->text() == QLatin1String("Encrypt"))
                    encrypt = button;
            begin();
            if (encrypt)
                encrypt->click();
        });
        if (namesakes)
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("Yes to All"));
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" No "));
        s.w->on_actionAdd_Files_triggered();
        return driver.pending() == 0 && driver.unexpectedCount() == 0;
    });
    return into->getItemCount() == files.names.size() ? run : Run();
}

// The files selected in the computer pane's details view, dragged and
// dropped on the vault pane's details view showing the folder.
Run dropFiles(LoginSession &s, ZORItemContainer *into, const Files &files, bool namesakes)
{
    showFolder(s, into);
    LocalFileSystemModel *local = MainWindowTestAccess::localFileModel(s.w.get());
    ZORTreeView *pane = s.ui()->fsTreeView;
    s.ui()->computerViewStackedWidget->setCurrentIndex(0);
    local->setRootPath(files.folder);
    untilAnswering();
    if (local->rowCount() != files.names.size())
        return Run();
    pane->selectAll();
    ::sync();
    ModalDriver driver(false);
    driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
    if (namesakes)
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("Yes to All"));
    QAbstractItemView *target = s.ui()->treeView;
    const QPoint at = target->viewport()->rect().center();
    int urls = 0;
    const Run run = timed(s, [&](const std::function<void()> &begin) {
        ZORView::setDragRunner([&](QDrag *drag, Qt::DropActions) {
            urls = drag->mimeData()->urls().size();
            enter(target, at, drag->mimeData());
            hover(target, at, drag->mimeData());
            begin();
            dropOn(target, at, drag->mimeData());
            return Qt::CopyAction;
        });
        dragOutOf(pane, pane->visualRect(local->index(0, 0)).center());
        ZORView::setDragRunner({});
        return driver.pending() == 0 && driver.unexpectedCount() == 0;
    });
    return urls == files.names.size() && into->getItemCount() == files.names.size() ? run : Run();
}

// The items of `from` copied or cut, and pasted with Edit > Paste into the
// folder `into`, shown; over namesakes the replace question is answered
// " Yes " (for all that follow).
Run pasteItems(LoginSession &s, ZORItemContainer *from, ZORItemContainer *into, bool cut, bool namesakes)
{
    const int count = from->getItemCount();
    QList<ItemClipboard::Entry> entries;
    for (int i = 0; i < count; ++i)
        entries.append(ItemClipboard::entryOf(from->getItemAt(i)));
    auto *data = new QMimeData;
    data->setData(QLatin1String(cut ? ItemClipboard::CutFormat : ItemClipboard::CopyFormat),
                  ItemClipboard::encode(entries));
    QGuiApplication::clipboard()->setMimeData(data);
    MainWindowTestAccess::setClipboardVaultType(s.w.get(), 2);
    MainWindow::vaultType = 2;
    showFolder(s, into);
    ::sync();
    ModalDriver driver(false);
    driver.ignoreClass(QStringLiteral("QProgressDialog"));
    if (namesakes)
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" Yes "));
    const Run run = timed(s, [&](const std::function<void()> &begin) {
        begin();
        s.w->on_actionPasteItem_triggered();
        return driver.pending() == 0 && driver.unexpectedCount() == 0;
    });
    return count > 0 && into->getItemCount() == count && (!cut || from->getItemCount() == 0) ? run : Run();
}

// Seconds to unlink `count` files of 1 to 4 KiB written into `folder`.
double plainRemoval(const QString &folder, int count)
{
    QRandomGenerator gen(Seed);
    QByteArray block(4096, Qt::Uninitialized);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        paths << QStringLiteral("%1/removal reference %2.tmp").arg(folder).arg(i);
        QFile f(paths.last());
        gen.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
        if (!f.open(QIODevice::WriteOnly) || f.write(block.constData(), 1024 + gen.bounded(3073)) < 0)
            return -1;
    }
    ::sync();
    QElapsedTimer timer;
    timer.start();
    for (const QString &path : qAsConst(paths))
        if (::unlink(QFile::encodeName(path).constData()) != 0)
            return -1;
    return timer.nsecsElapsed() / 1e9;
}

// Empties the folders of the vault, their encrypted files removed, and saves
// it: each count runs in a vault folder holding only its own files.
void empty(LoginSession &s, ZORVault *vault, const QList<ZORItemContainer *> &folders)
{
    s.w->updateView(vault);
    for (ZORItemContainer *folder : folders) {
        for (int i = 0; i < folder->getItemCount(); ++i)
            ::unlink(QFile::encodeName(folder->getItemAt(i)->GetFullPhysicalPath()).constData());
        folder->removeAll();
    }
    s.w->onFileSystemChanged(vault);
    untilAnswering();
}

ZORItemContainer *folderOf(ZORVault *vault, const QString &name)
{
    return vault ? dynamic_cast<ZORItemContainer *>(static_cast<const ZORItemContainer *>(vault)->getItem(name))
                 : nullptr;
}

// A gap beyond the bound is a fault only where the machine had a processor
// free for the program; elsewhere the row says how busy it was.
void judgeGap(qint64 gapMs, double load, QStringList &faults, QStringList &notes, int &busyNotes)
{
    if (gapMs <= GapMs)
        return;
    if (!MachineLoad::busy(load)) {
        faults << QStringLiteral("gap > %1 ms").arg(GapMs);
        return;
    }
    notes << QStringLiteral("gap > %1 ms not judged: load %2 on %3 processors")
                 .arg(GapMs)
                 .arg(load, 0, 'f', 1)
                 .arg(QThread::idealThreadCount());
    ++busyNotes;
}

// A growth beyond the bound is a fault only where neither count ran on a
// machine busier than its processors: a busy machine slows one more than the other.
void judgeGrowth(const QString &what, double growth, double bound, double load, QStringList &faults, QStringList &notes)
{
    if (growth <= bound)
        return;
    const QString text = QStringLiteral("%1 grew x%2").arg(what).arg(growth, 0, 'f', 1);
    if (MachineLoad::busy(load))
        notes << text + QStringLiteral(" not judged: load above the processors");
    else
        faults << text;
}

QString verdict(const QStringList &faults, const QStringList &notes)
{
    return faults.isEmpty() && notes.isEmpty() ? QStringLiteral("ok") : (faults + notes).join(QStringLiteral(", "));
}

} // namespace

int main(int argc, char **argv)
{
    const QString place = benchPlace(argc, argv);
    // As the program's own start does.
    LocalTimeZone::readOnce();
    QApplication app(argc, argv);
    const QList<int> counts = benchCounts(argc, argv, 2, "200,2000,20000");
    QTemporaryDir dir(place + QStringLiteral("/bench_drops-XXXXXX"));
    if (!dir.isValid() || *std::min_element(counts.begin(), counts.end()) < 1) {
        out << "cannot make a work folder in " << place << " (or a count is too small)\n";
        return 1;
    }
    out << "cores: " << QThread::idealThreadCount() << "\n"
        << "CPU: " << cpuModel() << "\n"
        << "file system: " << QStorageInfo(dir.path()).fileSystemType() << " (" << dir.path() << ")\n";
    out.flush();

    QList<Files> sources;
    for (int count : qAsConst(counts)) {
        sources.append(manyFiles(dir.filePath(QStringLiteral("files %1").arg(count)), count));
        if (sources.last().names.size() != count) {
            out << "cannot write the source files\n";
            return 1;
        }
    }
    out << "files of 1-4 KiB, all in one folder, AES-256 vaults\n\n";

    LoginSession s;
    QStringList folders;
    for (int count : qAsConst(counts))
        folders << QStringLiteral("add %1").arg(count) << QStringLiteral("drop %1").arg(count)
                << QStringLiteral("paste %1").arg(count) << QStringLiteral("cut %1").arg(count);
    const QStringList vaults{QStringLiteral("Drive"), QStringLiteral("Computer")};
    s.options.vaults = {{vaults.at(0), folders, 2}, {vaults.at(1), folders, 2}};
    s.options.vaultFolders = {{vaults.at(1), dir.filePath(QStringLiteral("On the computer/Computer"))}};
    s.options.timeoutMinutes = 0;
    if (!startShownSession(s, out))
        return 1;
    s.w->resize(1200, 800);

    out << QString::asprintf("%6s %-8s %-10s | %8s %7s | %8s %7s %8s %9s %6s | %8s | %s\n", "files", "vault", "names",
                             "add s", "gap ms", "drop s", "gap ms", "after ms", "removal s", "rm s", "drop/add",
                             "verdict");
    out.flush();
    bool allOk = true;
    // Gaps not judged: the machine was busier than its processors.
    int busyNotes = 0;
    // By vault and names: the previous count's figures, for the growth.
    QHash<QString, QPair<Run, Run>> previous;
    QHash<QString, double> previousRm;
    QHash<QString, int> previousCount;
    // The paste rows, shown after the table of adds and drops.
    QStringList pasteRows;
    QHash<QString, Run> previousPaste;
    for (int c = 0; c < counts.size(); ++c) {
        const int count = counts.at(c);
        for (const QString &name : vaults) {
            ZORVault *vault = LoginSession::vault(name);
            ZORItemContainer *addInto = folderOf(vault, QStringLiteral("add %1").arg(count));
            ZORItemContainer *dropInto = folderOf(vault, QStringLiteral("drop %1").arg(count));
            if (!addInto || !dropInto) {
                out << "the vault " << name << " lacks its folders\n";
                return 1;
            }
            for (const bool namesakes : {false, true}) {
                const Run added = addFiles(s, addInto, sources.at(c), namesakes);
                const Run dropped = dropFiles(s, dropInto, sources.at(c), namesakes);
                const double rm = namesakes ? plainRemoval(vault->GetFullPhysicalPath(), count) : -1;
                const double ratio = added.seconds > 0 && dropped.seconds > 0 ? dropped.seconds / added.seconds : -1;
                QStringList faults;
                QStringList notes;
                if (added.seconds < 0 || dropped.seconds < 0)
                    faults << QStringLiteral("FAILED");
                if (ratio > DropOverAdd)
                    faults << QStringLiteral("drop > %1 x add").arg(DropOverAdd);
                judgeGap(qMax(added.gapMs, dropped.gapMs), qMax(added.load, dropped.load), faults, notes, busyNotes);
                const QString key = name + (namesakes ? QStringLiteral(" over") : QString());
                // Linear: from the last count to this one, no more than the
                // counts' factor and a fifth.
                if (c == counts.size() - 1 && previous.contains(key)) {
                    const double bound = 1.2 * count / previousCount.value(key);
                    const Run &addBefore = previous.value(key).first;
                    const Run &dropBefore = previous.value(key).second;
                    const double load = std::max({added.load, dropped.load, addBefore.load, dropBefore.load});
                    if (addBefore.seconds > 0)
                        judgeGrowth(QStringLiteral("add"), added.seconds / addBefore.seconds, bound, load, faults,
                                    notes);
                    if (dropBefore.seconds > 0)
                        judgeGrowth(QStringLiteral("drop"), dropped.seconds / dropBefore.seconds, bound, load, faults,
                                    notes);
                    // The disk's own removal may grow faster in a larger folder.
                    const double rmBefore = previousRm.value(key, -1);
                    const double rmGrowth = rm > 0 && rmBefore > 0 ? rm / rmBefore : 1;
                    if (dropBefore.removalSeconds > 0)
                        judgeGrowth(QStringLiteral("removal (the disk's x%1)").arg(rmGrowth, 0, 'f', 1),
                                    dropped.removalSeconds / dropBefore.removalSeconds,
                                    1.2 * qMax(rmGrowth, bound / 1.2), load, faults, notes);
                }
                previous.insert(key, {added, dropped});
                previousRm.insert(key, rm);
                previousCount.insert(key, count);
                allOk &= faults.isEmpty();
                out << QString::asprintf("%6d %-8s %-10s | %8s %7s | %8s %7s %8s %9s %6s | %8s | %s\n", count,
                                         qPrintable(name), namesakes ? "Yes to All" : "new",
                                         qPrintable(benchSeconds(added.seconds)), qPrintable(benchMs(added.gapMs)),
                                         qPrintable(benchSeconds(dropped.seconds)), qPrintable(benchMs(dropped.gapMs)),
                                         qPrintable(benchMs(dropped.afterProgressMs)),
                                         qPrintable(benchSeconds(dropped.removalSeconds)), qPrintable(benchSeconds(rm)),
                                         qPrintable(benchSeconds(ratio)), qPrintable(verdict(faults, notes)));
                out.flush();
            }
            if (name == vaults.at(0)) {
                // What the add and the drop made here, pasted into the vault on the computer.
                ZORVault *other = LoginSession::vault(vaults.at(1));
                ZORItemContainer *pasteInto = folderOf(other, QStringLiteral("paste %1").arg(count));
                ZORItemContainer *cutInto = folderOf(other, QStringLiteral("cut %1").arg(count));
                if (!pasteInto || !cutInto) {
                    out << "the vault " << vaults.at(1) << " lacks its folders\n";
                    return 1;
                }
                struct Paste {
                    const char *what;
                    ZORItemContainer *from;
                    ZORItemContainer *into;
                    bool cut;
                    bool namesakes;
                };
                for (const Paste &paste :
                     {Paste{"copy", addInto, pasteInto, false, false}, Paste{"copy", addInto, pasteInto, false, true},
                      Paste{"cut", dropInto, pasteInto, true, true}, Paste{"cut", addInto, cutInto, true, false}}) {
                    const Run run = pasteItems(s, paste.from, paste.into, paste.cut, paste.namesakes);
                    QStringList faults;
                    QStringList notes;
                    if (run.seconds < 0)
                        faults << QStringLiteral("FAILED");
                    judgeGap(run.gapMs, run.load, faults, notes, busyNotes);
                    const QString key = QString::fromLatin1(paste.what) + (paste.namesakes ? " over" : " new");
                    const Run before = previousPaste.value(key);
                    if (c == counts.size() - 1 && c > 0 && before.seconds > 0 && run.seconds > 0)
                        judgeGrowth(QStringLiteral("paste"), run.seconds / before.seconds,
                                    1.2 * count / counts.at(c - 1), qMax(run.load, before.load), faults, notes);
                    previousPaste.insert(key, run);
                    allOk &= faults.isEmpty();
                    pasteRows << QString::asprintf("%6d %-5s %-10s | %8s %7s | %s", count, paste.what,
                                                   paste.namesakes ? "\" Yes \"" : "new",
                                                   qPrintable(benchSeconds(run.seconds)),
                                                   qPrintable(benchMs(run.gapMs)), qPrintable(verdict(faults, notes)));
                }
                empty(s, other, {pasteInto, cutInto});
            }
            empty(s, vault, {addInto, dropInto});
        }
    }
    out << "\nPaste of the items from the vault on the drive into the vault on the computer\n"
        << QString::asprintf("%6s %-5s %-10s | %8s %7s | %s\n", "items", "paste", "names", "paste s", "gap ms",
                             "verdict");
    for (const QString &row : qAsConst(pasteRows))
        out << row << "\n";
    out << "\nseconds: until the window answers again; gap: the longest time the window did not answer (for the "
           "add, from the click on \"Encrypt\", the file dialog's own handling of the names picked included); "
           "after: from the progress window's close; removal: from the start of the replaced files' removal; rm: "
           "the disk's own removal of as many files there\n";
    if (busyNotes > 0)
        out << "\n"
            << busyNotes << " row(s) ran on a machine busier than its " << QThread::idealThreadCount()
            << " processors: their gaps were not judged\n";
    return allOk ? 0 : 1;
}
