// Moves files between two vaults of many items through the real window on a
// simulated drive: Move to Folder with the target chosen in the folder dialog,
// then back with Cut and Paste (no question comes up either way), and compares
// each time with what a move cannot avoid: one index save of each vault and
// one rebuild of the search index.
//
//   bench_moveitems [folder] [items per vault] [moved files]   (defaults: the current folder, 100000, 1000)
//
// Everything lives in a new folder inside `folder` and is removed at the end.

#include "../BenchHost.h"
#include "../BenchSession.h"
#include "BrowseFolderChoice.h"
#include "ItemClipboard.h"
#include "LoginSession.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "ZORFile.h"
#include "ZORFolder.h"
#include "ZORSearchIndex.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QMimeData>
#include <QStackedWidget>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

namespace
{
QTextStream out(stdout);

// `items` items in folders of 1 000; the first folder, "Src", holds `moved`
// files with payloads on the drive, the others files that exist only in the index.
void fill(ZORVault *vault, int items, int moved)
{
    int made = 0;
    for (int f = 0; made < items; ++f) {
        ZORFolder *folder = vault->addFolder(f == 0 ? QStringLiteral("Src") : QStringLiteral("Fill %1").arg(f));
        ++made;
        const int files = f == 0 ? moved : qMin(999, items - made);
        for (int i = 0; i < files; ++i, ++made) {
            ZORFile *file = folder->addFile(QStringLiteral("/nowhere/file %1.bin").arg(i, 5, 10, QLatin1Char('0')));
            file->SetOriginalSize(1024);
            file->SetCurrentSize(1024);
            if (f == 0) {
                QFile payload(file->GetFullPhysicalPath());
                if (payload.open(QIODevice::WriteOnly))
                    payload.write(QByteArray(1024, char('a' + i % 26)));
            }
        }
    }
}

double seconds(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e9;
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absolutePath();
    qputenv("TMPDIR", QFile::encodeName(folder));
    QApplication app(argc, argv);
    const int items = argc > 2 ? QByteArray(argv[2]).toInt() : 100000;
    const int moved = argc > 3 ? QByteArray(argv[3]).toInt() : 1000;
    QTemporaryDir dir(folder + QStringLiteral("/bench_moveitems-XXXXXX"));
    if (!dir.isValid() || moved < 1 || moved > 999 * 1000 || items < moved + 2) {
        out << "cannot make a work folder in " << folder << " (or the counts do not fit)\n";
        return 1;
    }

    LoginSession s;
    // No payload cipher runs in a move: the kind only has to be the same.
    s.options.vaults = {{QStringLiteral("First"), {}, 0}, {QStringLiteral("Second"), {}, 0}};
    s.options.timeoutMinutes = 0;
    if (!startShownSession(s, out))
        return 1;

    out << "cores: " << QThread::idealThreadCount() << "\n"
        << "CPU: " << cpuModel() << "\n"
        << "file system: " << QStorageInfo(s.mount).fileSystemType() << " (" << s.mount << ")\n";
    ZORVault *first = LoginSession::vault(QStringLiteral("First"));
    ZORVault *second = LoginSession::vault(QStringLiteral("Second"));
    for (ZORVault *v : {first, second})
        if (!v->isLoaded())
            v->load();
    QElapsedTimer t;
    t.start();
    fill(first, items, moved);
    fill(second, items, 0);
    second->addFolder(QStringLiteral("Target"));
    out << QString::asprintf("vaults: 2 x %d items, %d files moved with payloads of 1 KiB (filled in %.1f s)\n\n",
                             items, moved, seconds(t));

    // What a move cannot avoid.
    t.restart();
    first->save();
    const double saveFirst = seconds(t);
    t.restart();
    second->save();
    const double saveSecond = seconds(t);
    t.restart();
    ZORSearchIndex::getInstance()->clear();
    s.w->buildSearchIndex(ZORFileSystem::getInstance());
    const double rebuild = seconds(t);
    const double floor = saveFirst + saveSecond + rebuild;
    out << QString::asprintf("index save, first vault    %8.3f s\n", saveFirst)
        << QString::asprintf("index save, second vault   %8.3f s\n", saveSecond)
        << QString::asprintf("search index rebuild       %8.3f s\n", rebuild)
        << QString::asprintf("sum (the floor)            %8.3f s\n\n", floor);
    out.flush();

    // By path: a vault's own getItem() walks a path of its own.
    auto *source = dynamic_cast<ZORItemContainer *>(ZORFileSystem::getInstance()->findItemByPath("First/Src"));
    auto *target = dynamic_cast<ZORItemContainer *>(ZORFileSystem::getInstance()->findItemByPath("Second/Target"));
    if (!source || !target) {
        out << "the folders are missing\n";
        return 1;
    }
    s.w->resetDirView();
    s.w->updateView(source);
    s.ui()->zorViewStackedWidget->setCurrentIndex(0);
    s.ui()->treeView->setFocus();
    s.ui()->treeView->selectAll();
    bool ok = true;
    double move = 0;
    {
        ModalDriver driver(false);
        driver.ignoreClass(QStringLiteral("QProgressDialog"));
        driver.expectClass(QStringLiteral("ZORBrowseFolderDialog")).run([&](QWidget *d) {
            chooseBrowseFolder(d, target);
            t.restart();
        });
        s.w->on_actionMoveItem_triggered();
        move = seconds(t);
        ok = target->getItemCount() == moved && source->getItemCount() == 0 && driver.seen().size() == 1;
    }
    out << QString::asprintf("Move to Folder, %d files      %8.3f s   %.2f ms per file   %.2f x the floor%s\n", moved,
                             move, move * 1000 / moved, floor > 0 ? move / floor : 0.0, ok ? "" : "   FAILED");
    out.flush();

    // And back: Cut in the target, Paste into the source folder.
    QList<ItemClipboard::Entry> entries;
    for (int i = 0; i < target->getItemCount(); ++i)
        entries.append(ItemClipboard::entryOf(target->getItemAt(i)));
    auto *data = new QMimeData;
    data->setData(QLatin1String(ItemClipboard::CutFormat), ItemClipboard::encode(entries));
    QGuiApplication::clipboard()->setMimeData(data);
    MainWindowTestAccess::setClipboardVaultType(s.w.get(), 0);
    MainWindow::vaultType = 0;
    s.w->updateView(source);
    s.ui()->treeView->clearSelection();
    s.ui()->treeView->setFocus();
    ModalDriver driver(false);
    driver.ignoreClass(QStringLiteral("QProgressDialog"));
    t.restart();
    s.w->on_actionPasteItem_triggered();
    const double paste = seconds(t);
    const bool back = source->getItemCount() == moved && target->getItemCount() == 0 && driver.seen().isEmpty();
    out << QString::asprintf("Cut and Paste back, %d files  %8.3f s   %.2f ms per file   %.2f x the floor%s\n",
                             moved, paste, paste * 1000 / moved, floor > 0 ? paste / floor : 0.0, back ? "" : "   FAILED");
    return ok && back ? 0 : 1;
}
