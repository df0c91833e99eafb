#include "ZORDrop.h"
#include "DropData.h"
#include "LongWork.h"

#include "ItemClipboard.h"
#include "ItemsProgressDialog.h"
#include "LocalGuard.h"
#include "MainWindow.h"
#include "ZORCryptoThread.h"
#include "ZORException.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORItem.h"
#include "ZORItemContainer.h"
#include "ZORProgressDialog.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "platform/DriveFile.h"
#include "platform/FileUtils.h"
#include "platform/SyncBatch.h"
#include "platform/ZORLogger.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDebug>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include <functional>

const char ZORDrop::ItemFormat[] = "application/x-zoritem";

namespace
{
// Runs its action when the scope ends, however it ends, unless it ran before.
class Finally
{
public:
    explicit Finally(std::function<void()> action) : m_action(std::move(action)) {}
    ~Finally()
    {
        try {
            run();
        } catch (...) {
            // Nothing may leave a destructor.
        }
    }
    Finally(const Finally &) = delete;
    Finally &operator=(const Finally &) = delete;
    void run()
    {
        if (!m_action)
            return;
        const std::function<void()> action = std::move(m_action);
        m_action = nullptr;
        action();
    }

private:
    std::function<void()> m_action;
};

// A verdict of localPathsMayGo on one list of paths, kept while the drives
// and the vault list the program holds stay as they were: a drag asks at
// every move of the mouse, and a click asks about the clipboard's files.
struct KeptVerdict {
    bool valid = false;
    QStringList paths;
    QByteArray scene;
    bool mayGo = false;
};
KeptVerdict dragVerdict;
KeptVerdict clipboardVerdict;

bool keptMayGo(KeptVerdict &kept, const QStringList &paths)
{
    const QByteArray scene = LocalGuard::scene();
    if (kept.valid && kept.scene == scene && kept.paths == paths)
        return kept.mayGo;
    kept.valid = false;
    kept.mayGo = ZORDrop::localPathsMayGo(paths);
    kept.paths = paths;
    kept.scene = scene;
    kept.valid = true;
    return kept.mayGo;
}

// A warning with one "OK" that the lock closes.
void warn(MainWindow *window, QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, window->windowTitle(), text, QMessageBox::NoButton, parent);
    box.addButton(QCoreApplication::translate("MainWindowClass", "OK"), QMessageBox::AcceptRole);
    QObject::connect(window, &MainWindow::appLocked, &box, &QDialog::reject);
    box.exec();
}

// An item a drop could not bring to `target`, and why when it is known.
QString failedText(bool move, const QString &path, const QString &target, const QString &why)
{
    return QStringLiteral("%1 '%2' to '%3'!")
               .arg(move ? QCoreApplication::translate("MainWindowClass", "Failed to move")
                         : QCoreApplication::translate("MainWindowClass", "Failed to copy"),
                    path, target) +
           (why.isEmpty() ? QString() : QLatin1Char('\n') + why);
}

// Brings what a drop extracted into `folder` to disk, together, before any
// item it came from may go; says so when it cannot.
bool syncExtracted(MainWindow *window, const QString &folder)
{
    if (SyncBatch::syncAll())
        return true;
    warn(window, window,
         QCoreApplication::translate("MainWindow",
                                     "Unable to save file into folder [%1]. Please try another location or file name.")
             .arg(folder));
    return false;
}
} // namespace

bool ZORDrop::hasUsableData(const QMimeData *mime)
{
    return mime && (mime->hasUrls() || mime->hasFormat(QLatin1String(ItemFormat)));
}

QList<ZORItem *> ZORDrop::draggedItems(const QMimeData *mime)
{
    const QString refs = QLatin1String(ItemClipboard::DragFormat);
    if (!mime || !mime->hasFormat(QLatin1String(ItemFormat)) || !mime->hasFormat(refs))
        return {};
    return ItemClipboard::itemsOf(ItemClipboard::decode(mime->data(refs)));
}

QStringList ZORDrop::localPaths(const QMimeData *mime)
{
    if (!mime)
        return {};
    const QList<QUrl> urls = mime->urls();
    // How many and the first: a drop of tens of thousands of files is not
    // held up writing each name.
    if (!urls.isEmpty())
        ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO)
            << urls.size() << "URL(s), the first" << ZORLogger::detail(urls.first());
    return DropData::localPaths(urls);
}

bool ZORDrop::dropsInPlace(const QList<ZORItem *> &items, const ZORItemContainer *target, const ZORItemContainer *shown)
{
    // The nodes themselves: namesake vaults show paths that differ only in
    // their numbers, and hold the same full paths.
    const ZORItem *first = items.value(0);
    return (shown && target == shown) || (first && (target == first || MainWindow::isInside(target, first)));
}

bool ZORDrop::vaultItemsMayGo(const QList<ZORItem *> &items, const ZORItemContainer *target)
{
    if (!target)
        return false;
    // Such a drop would copy or move nothing, and say nothing.
    if (dropsInPlace(items, target, ZORFileSystemModel::getInstance(nullptr)->getRootItem()))
        return false;
    for (const ZORItem *item : items) {
        if (!item)
            continue;
        if (item == target || MainWindow::isInside(target, item) || item->GetParent() == target)
            return false;
        // Payloads go over as they are: another kind or drive could not read them.
        if (!MainWindow::sameStore(item, target))
            return false;
    }
    return true;
}

bool ZORDrop::localPathsMayGo(const QStringList &paths)
{
    // One look for all the paths; nor anything of a drive's own folder, under
    // any name that reaches it: an add reads through a link.
    const LocalGuard guard;
    for (const QString &path : paths)
        if (!guard.mayEncrypt(path))
            return false;
    return true;
}

bool ZORDrop::draggedPathsMayGo(const QStringList &paths)
{
    return keptMayGo(dragVerdict, paths);
}

bool ZORDrop::clipboardPathsMayGo(const QStringList &paths)
{
    return keptMayGo(clipboardVerdict, paths);
}

void ZORDrop::forgetDragVerdict()
{
    dragVerdict = KeptVerdict();
}

void ZORDrop::forgetKeptVerdicts()
{
    dragVerdict = KeptVerdict();
    clipboardVerdict = KeptVerdict();
}

void ZORDrop::hover(QAbstractItemView *view, const QModelIndex &index)
{
    if (!index.isValid() || !view->selectionModel())
        return;
    // Also a row that cannot take the drop.
    view->setCurrentIndex(index);
    view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect |
                                              (view->selectionBehavior() == QAbstractItemView::SelectRows
                                                   ? QItemSelectionModel::Rows
                                                   : QItemSelectionModel::NoUpdate));
    view->repaint();
}

void ZORDrop::vaultDragMove(QAbstractItemView *view, MainWindow *window, QDragMoveEvent *event,
                            const QModelIndex &hovered, ZORItemContainer *target)
{
    if (!window || window->isScreenLocked()) {
        event->ignore();
        return;
    }
    hover(view, hovered);
    if (!target || !target->canAddFile()) {
        event->ignore();
        return;
    }
    const QMimeData *mime = event->mimeData();
    const bool mayGo = mime->hasFormat(QLatin1String(ItemFormat)) ? vaultItemsMayGo(draggedItems(mime), target)
                                                                  : draggedPathsMayGo(localPaths(mime));
    if (!mayGo) {
        event->ignore();
        return;
    }
    event->setDropAction(event->keyboardModifiers() & Qt::ShiftModifier ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

void ZORDrop::vaultDrop(QWidget *view, MainWindow *window, QDropEvent *event, ZORItemContainer *target, bool move,
                        SyncDirView sync)
{
    if (!window || window->isScreenLocked()) {
        event->ignore();
        return;
    }
    // The drag ends here: its next one is judged anew.
    forgetDragVerdict();
    if (!target || !target->canAddFile())
        return;
    const QMimeData *mime = event->mimeData();
    const bool items = mime->hasFormat(QLatin1String(ItemFormat));
    const QStringList paths = items ? QStringList() : localPaths(mime);
    if (!items && !localPathsMayGo(paths)) {
        event->ignore();
        return;
    }
    const QList<ZORItem *> dragged = items ? draggedItems(mime) : QList<ZORItem *>();
    // Those the drag named that are gone by the drop, named after it.
    QStringList gone;
    if (items) {
        const QList<ItemClipboard::Entry> entries =
            ItemClipboard::decode(mime->data(QLatin1String(ItemClipboard::DragFormat)));
        for (int i = 0; i < dragged.size() && i < entries.size(); ++i) {
            if (dragged.at(i))
                continue;
            const QPair<QString, QString> named = MainWindow::goneEntry(entries.at(i));
            if (!named.first.isEmpty())
                gone << failedText(move, named.first, target->GetFullDisplayPath(), named.second);
        }
    }
    transferInto(view, window, target, items, paths, dragged, move, sync);
    for (const QString &text : qAsConst(gone))
        if (!window->isScreenLocked())
            warn(window, view, text);
    // The drag source never removes anything: the drop did what a move asks.
    event->setDropAction(event->proposedAction());
    event->accept();
    event->setDropAction(Qt::CopyAction);
    event->ignore();
    if (sync == SyncDirView::Last)
        attempt(window, [window] { window->syncDirView(); });
}

void ZORDrop::pasteFiles(MainWindow *window, ZORItemContainer *target, const QStringList &paths)
{
    if (!window || window->isScreenLocked() || !target || !target->canAddFile() || paths.isEmpty() ||
        !localPathsMayGo(paths))
        return;
    transferInto(window, window, target, false, paths, {}, false, SyncDirView::Last);
    attempt(window, [window] { window->syncDirView(); });
}

void ZORDrop::attempt(MainWindow *window, const std::function<void()> &step)
{
    try {
        step();
    } catch (const ZORException &e) {
        warn(window, window, e.message());
    }
}

void ZORDrop::transferInto(QWidget *view, MainWindow *window, ZORItemContainer *target, bool items,
                           const QStringList &paths, const QList<ZORItem *> &dragged, bool move, SyncDirView sync)
{
    const QPointer<ZORItemContainer> targetGuard(target);
    Transfer transfer;
    // The namesakes a drop of items replaces are freed once the views show its end.
    ZORFileSystem::HeldFrees heldFrees;
    runTransfer(
        window,
        [&] {
            if (items)
                vaultToVault(view, window, target, dragged, move, transfer);
            else
                localToVault(window, target, paths, move);
        },
        [&] {
            // The saves, then the vault pane once for the whole drop, behind
            // its progress window.
            attempt(window, [&] {
                ZORItemContainer *shown =
                    transfer.shown ? transfer.shown.data() : ZORFileSystemModel::getInstance(window)->getRootItem();
                if (!shown)
                    shown = targetGuard ? targetGuard.data() : ZORFileSystem::getInstance();
                window->endItemTransfer(targetGuard, !items || transfer.went > 0, transfer.sources,
                                        transfer.leftPayloads, shown, heldFrees);
            });
            if (sync == SyncDirView::BeforeUnblock)
                attempt(window, [window] { window->syncDirView(); });
            // The computer pane once for the whole drop, however many files it held.
            window->onLocalFileSystemChanged(QString());
            // The progress window stood for all of it; nothing that follows shows over it.
            if (transfer.progress)
                transfer.progress->close();
            window->progressDialog->close();
            // Once what went in is saved: the files a disk kept out, and why.
            if (!items)
                window->tellNotAdded(targetGuard, paths);
        });
}

void ZORDrop::runTransfer(MainWindow *window, const std::function<void()> &transfer,
                          const std::function<void()> &beforeUnblock)
{
    // The busy flag keeps a lock from unloading the vaults under the
    // transfer; the lock is finished once the transfer ends, however it ends.
    const LongWork work;
    window->transferRunning = true;
    window->cryptoThread->cancelFlag = false;
    Finally unblock([window] {
        window->transferRunning = false;
        window->onCrytoWorkerCompleted();
    });
    Finally closeProgress([window] {
        if (window->progressDialog->isVisible())
            window->progressDialog->close();
    });
    try {
        transfer();
    } catch (const ZORException &e) {
        // The work is over: the word does not show over its progress window.
        LongWork::closeProgressWindows();
        warn(window, window, e.message());
    }
    if (beforeUnblock)
        beforeUnblock();
    closeProgress.run();
    unblock.run();
}

void ZORDrop::localToVault(MainWindow *window, ZORItemContainer *target, const QStringList &dropped, bool move)
{
    // Paths that name nothing are left out: a look at each, behind the
    // progress window, which answers meanwhile however many were dropped.
    ZORProgressDialog *progress = window->progressDialog;
    progress->reset();
    progress->show();
    QStringList paths;
    for (const QString &path : dropped) {
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            paths.append(path);
        LongWork::stepDone();
    }

    window->beginTransfer();
    bool ask = true;
    int last = -1;
    // As Add File(s) adds them; a failure no step told of ends the drop.
    const QVector<bool> wentIn = window->encryptPaths(target, paths, ask, last, [window](const QString &) {
        try {
            throw;
        } catch (const ZORException &e) {
            window->showMessage(QMessageBox::Warning, window->windowTitle(), e.message(),
                                {QCoreApplication::translate("MainWindowClass", "OK")});
        } catch (...) {
            window->showMessage(
                QMessageBox::Information, window->windowTitle(),
                QCoreApplication::translate("MainWindowClass",
                                            "The application can not add more files because the vault's disk is full."),
                {QCoreApplication::translate("MainWindowClass", "OK")});
        }
        return false;
    });
    const bool lastAdded = last >= 0 && wentIn.at(last);
    QStringList added;
    for (int i = 0; i <= last; ++i)
        if (wentIn.at(i))
            added.append(paths.at(i));

    // Asked once, and only when the last path went in and nothing stopped the
    // drop; then only what went in goes, below folders file by file.
    // The index that names their payloads is written (which brings the
    // payloads to disk first) before the question: a drive pulled, the lock
    // or a kill while it stands loses nothing, and the originals go only then.
    // Otherwise the progress window stays until the drop's finish is done.
    if (move && lastAdded && !progress->isCanceled() && !window->isScreenLocked() && window->commitChanges({target})) {
        progress->close();
        if (!window->isScreenLocked() && window->confirmFileDelete() && !window->isScreenLocked())
            window->removeAddedSources(added);
    }
    QCoreApplication::processEvents();
}

void ZORDrop::vaultToVault(QWidget *view, MainWindow *window, ZORItemContainer *target, const QList<ZORItem *> &dragged,
                           bool move, Transfer &transfer)
{
    QPointer<ZORItemContainer> &shown = transfer.shown;
    shown = ZORFileSystemModel::getInstance(window)->getRootItem();
    const QPointer<ZORItemContainer> targetGuard(target);
    const QString targetPath = target->GetFullDisplayPath();
    // Held guarded: a replace earlier in the drop may free a later one. The
    // paths, as shown when the drop began, only label and report.
    QList<QPointer<ZORItem>> items;
    QStringList paths;
    for (ZORItem *item : dragged) {
        items.append(item);
        paths.append(item ? item->GetFullDisplayPath() : QString());
    }
    const int count = items.size();

    // Shown until the drop's finish, the saves and the views, is done.
    transfer.progress = std::make_unique<ItemsProgressDialog>(count, view);
    ItemsProgressDialog &dialog = *transfer.progress;
    QObject::connect(window, &MainWindow::appLocked, &dialog, &QProgressDialog::cancel);

    const bool samePlace = dropsInPlace(dragged, target, shown);
    if (!samePlace)
        dialog.show();
    // The encrypted files a move takes into the target's folder, recorded
    // once for all, the window answering behind the progress window: the
    // items are listed before it may answer, and only their names kept.
    if (move)
        ZORFileSystem::recordMoves(dragged, target);

    bool ask = true;
    for (int i = 0; i < count; ++i) {
        dialog.setValue(i);
        if (dialog.wasCanceled() || window->isScreenLocked() || !targetGuard)
            break;
        const QString &path = paths.at(i);
        dialog.setItem(move ? QCoreApplication::translate("MainWindowClass", "Moving Item...")
                            : QCoreApplication::translate("MainWindowClass", "Copying Item..."),
                       path);
        QCoreApplication::processEvents();
        if (dialog.wasCanceled() || window->isScreenLocked() || !targetGuard)
            break;
        // Names nothing (its vault gone), freed meanwhile, or replaced
        // earlier in this drop: one the drop began with is named.
        QPointer<ZORItem> item = ZORFileSystem::isHeldForFree(items.at(i)) ? nullptr : items.at(i);
        if (!item) {
            if (!path.isEmpty())
                warn(window, view, failedText(move, path, targetPath, MainWindow::goneWords()));
            continue;
        }
        if (MainWindow::isInside(target, item)) {
            window->showMessage(
                QMessageBox::Warning, window->windowTitle(),
                QStringLiteral("%1 '%2' to '%3'!")
                    .arg(QCoreApplication::translate("MainWindowClass", "Can not move"), path, targetPath),
                {QCoreApplication::translate("MainWindowClass", "OK")});
            continue;
        }
        if (samePlace)
            break;
        const QString name = item->GetDisplayName();
        if (ask && static_cast<const ZORItemContainer *>(target)->getItem(name)) {
            const int answer = window->showMessage(
                QMessageBox::Question, window->windowTitle(),
                QCoreApplication::translate(
                    "MainWindowClass",
                    "There is already an item with the same name in this location. Do you want to replace it?"),
                {QCoreApplication::translate("MainWindowClass", " Yes "),
                 QCoreApplication::translate("MainWindowClass", "Yes to All"),
                 QCoreApplication::translate("MainWindowClass", " No ")});
            if (answer == 2)
                continue;
            // A box the lock closed replaces nothing and ends the drop.
            if (answer != 0 && answer != 1)
                break;
            if (answer == 1)
                ask = false;
            if (!item || !targetGuard || window->isScreenLocked())
                break;
        }
        // A same-named child of the target is freed by the transfer: no view
        // may still show or select it.
        window->clearVaultSelections();
        window->freesChild(target, item, shown);
        // Nothing is written here: the drop's finish writes the target's index
        // first, then those the items left, and only then removes their old
        // payloads, so that no item is ever missing from both.
        // The views show the items where they are once, at the drop's end,
        // and only then is a namesake replaced freed.
        // Why the tree or the disk refused it, in the user's words.
        QString why;
        if (window->transferItem(item, target, move, transfer.sources, transfer.leftPayloads, &why))
            ++transfer.went;
        else
            warn(window, view, failedText(move, path, targetPath, why));
    }
    dialog.setValue(count);
    QCoreApplication::processEvents();
}

bool ZORDrop::localPathsMayCopy(const QStringList &paths, const QString &folder)
{
    const QString target = QFileInfo(folder).canonicalFilePath();
    if (target.isEmpty())
        return false;
    for (const QString &path : paths) {
        const QFileInfo source(path);
        const QString canonical = source.canonicalFilePath();
        if (canonical.isEmpty())
            continue;
        // Onto itself, below itself, or into the folder it lies in: a copy
        // onto itself would lose the file.
        const QString prefix = canonical.endsWith(QLatin1Char('/')) ? canonical : canonical + QLatin1Char('/');
        if (target == canonical || target.startsWith(prefix) ||
            QFileInfo(source.absolutePath()).canonicalFilePath() == target)
            return false;
    }
    return true;
}

void ZORDrop::localDragMove(QAbstractItemView *view, MainWindow *window, QDragMoveEvent *event,
                            const QModelIndex &hovered, const QString &folder)
{
    if (!window || window->isScreenLocked()) {
        event->ignore();
        return;
    }
    hover(view, hovered);
    const QMimeData *mime = event->mimeData();
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || DriveFile::leadsOffDrive(folder) ||
        (!mime->hasFormat(QLatin1String(ItemFormat)) && !localPathsMayCopy(localPaths(mime), folder))) {
        event->ignore();
        return;
    }
    event->setDropAction(event->keyboardModifiers() & Qt::ShiftModifier ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

void ZORDrop::localDrop(MainWindow *window, QDropEvent *event, const QString &folder, bool move, LocalPolicy policy)
{
    // A folder that vanished ends the drop with nothing refreshed.
    if (!window || window->isScreenLocked() || folder.isEmpty() || !QFileInfo(folder).isDir()) {
        event->ignore();
        return;
    }
    // A folder behind a drive's link may lead anywhere: nothing goes there.
    if (DriveFile::leadsOffDrive(folder)) {
        event->ignore();
        warn(window, window, MainWindow::driveLinkText(folder));
        return;
    }
    const QMimeData *mime = event->mimeData();
    const bool items = mime->hasFormat(QLatin1String(ItemFormat));
    const QStringList paths = items ? QStringList() : localPaths(mime);
    if (!items && (paths.isEmpty() || !localPathsMayCopy(paths, folder))) {
        event->ignore();
        return;
    }
    // A move takes the originals away: never the drive's own folder, nor an
    // open vault's folder or files. A copy only reads them. The look taken
    // for them serves the files the transfer then writes over.
    const MainWindow::ReplaceLook look(window);
    const QHash<QString, QString> refused =
        move ? window->localChangeRefusals(paths, MainWindow::LocalChange::Move) : QHash<QString, QString>();
    for (const QString &path : paths) {
        if (refused.contains(path)) {
            event->ignore();
            warn(window, window, refused.value(path));
            return;
        }
    }

    runTransfer(window, [&] {
        if (items)
            vaultToLocal(window, folder, draggedItems(mime), move, policy);
        else
            localToLocal(window, folder, paths, move, policy);
    });

    event->acceptProposedAction();
    if (policy == LocalPolicy::Details || !items) {
        try {
            window->syncDirView();
        } catch (const ZORException &e) {
            warn(window, window, e.message());
        }
    }
}

void ZORDrop::vaultToLocal(MainWindow *window, const QString &folder, const QList<ZORItem *> &dragged, bool move,
                           LocalPolicy policy)
{
    // Held guarded: a replace or a deletion may free a later one.
    QList<QPointer<ZORItem>> items;
    for (ZORItem *item : dragged)
        if (item)
            items.append(item);
    if (items.isEmpty())
        return;

    ZORProgressDialog *progress = window->progressDialog;
    window->invalidItems.clear();
    window->leftInPlace.clear();
    window->beginTransfer();
    progress->reset();
    progress->show();
    progress->setMainProgressVisible(
        !(items.size() == 1 && items.first()->GetClassName() != QLatin1String("ZORFolder")));
    // Each item is measured once; the remaining bytes shrink by its size.
    QVector<quint64> sizes;
    quint64 total = 0;
    for (const QPointer<ZORItem> &item : qAsConst(items)) {
        sizes.append(item->GetOriginalSize());
        total += sizes.last();
    }
    progress->setTotalSize(total);

    bool ask = true;
    quint64 remaining = total;
    QList<QPointer<ZORItem>> extracted;
    for (int i = 0; i < items.size(); ++i) {
        QCoreApplication::processEvents();
        if (progress->isCanceled() || window->isScreenLocked())
            break;
        const QPointer<ZORItem> item = items.at(i);
        if (!item)
            continue;
        const QString name = item->GetDisplayName();
        progress->setRemainSize(remaining);
        progress->setCurItemSize(sizes.at(i));
        progress->setItemValue(0);
        if (policy == LocalPolicy::FolderTree)
            progress->setTaskInformation(QCoreApplication::translate("MainWindowClass", "Decrypting Item..."),
                                         item->GetFullDisplayPath());
        bool done = false;
        try {
            done = window->dropSeam ? window->dropSeam(QStringLiteral("decryptItem"), item->GetFullDisplayPath(), ask)
                                    : window->decryptItem(item, folder, ask, name);
        } catch (const ZORException &e) {
            done = false;
            window->showMessage(QMessageBox::Warning, window->windowTitle(), e.message(),
                                {QCoreApplication::translate("MainWindowClass", "OK")});
        }
        remaining = remaining > sizes.at(i) ? remaining - sizes.at(i) : 0;
        // Only what is complete on disk counts; a file the user kept keeps its time.
        if (!done || !item)
            continue;
        if (policy == LocalPolicy::Details) {
            FileUtils::setModificationTime(folder + QLatin1Char('/') + name, item->GetModifiedDate());
            // The copy is on the disk before its item may go, and the progress
            // window steps aside while the question stands.
            if (move && !window->isScreenLocked() && syncExtracted(window, folder)) {
                progress->hide();
                if (!window->isScreenLocked() && window->confirmFileDelete() && !window->isScreenLocked())
                    deleteExtracted(window, item);
                if (i + 1 < items.size() && !progress->isCanceled() && !window->isScreenLocked())
                    progress->show();
            }
        } else {
            extracted.append(item);
        }
    }
    progress->setItemValue(100);
    progress->setMainValue(100);
    QCoreApplication::processEvents();
    // The computer pane once, before the progress window goes.
    window->onLocalFileSystemChanged(folder);
    progress->close();

    const bool synced = syncExtracted(window, folder);
    // Nothing is deleted once the lock came: the vaults it closes would be saved empty.
    if (move && synced && !extracted.isEmpty() && !window->isScreenLocked() && window->confirmFileDelete() &&
        !window->isScreenLocked()) {
        for (const QPointer<ZORItem> &item : qAsConst(extracted))
            if (item)
                deleteExtracted(window, item);
    }
    if (window->isScreenLocked())
        window->invalidItems.clear();
    else
        window->deleteInvalidItems();
    // What the drive or a vault kept from being written over, and why.
    const QStringList kept = window->leftInPlace;
    window->leftInPlace.clear();
    window->tellLeftInPlace(kept);
}

void ZORDrop::deleteExtracted(MainWindow *window, ZORItem *item)
{
    auto *parent = dynamic_cast<ZORItemContainer *>(item->GetParent());
    if (!parent)
        return;
    // No view may show or select the item once it is freed.
    window->clearVaultSelections();
    ZORFileSystemModel *contents = ZORFileSystemModel::getInstance(window);
    ZORItemContainer *shown = contents->getRootItem();
    if (shown && (shown == item || MainWindow::isInside(shown, item)))
        shown = parent;
    // From its own parent: search results span containers. Its payloads go
    // once the index no longer names them.
    QList<QPair<QPointer<ZORItemContainer>, ZORItem *>> takenOut;
    try {
        parent->removeItem(item);
        takenOut.append({QPointer<ZORItemContainer>(parent), item});
    } catch (const ZORException &e) {
        window->showMessage(QMessageBox::Warning, window->windowTitle(), e.message(),
                            {QCoreApplication::translate("MainWindowClass", "OK")});
    }
    if (window->commitTakenOut({parent}, takenOut))
        window->updateView(shown ? shown : parent);
}

void ZORDrop::localToLocal(MainWindow *window, const QString &folder, const QStringList &paths, bool move,
                           LocalPolicy policy)
{
    ZORProgressDialog *progress = window->progressDialog;
    // Each source is measured once; the remaining bytes shrink by its size.
    QVector<quint64> sizes;
    quint64 total = 0;
    for (const QString &path : paths) {
        sizes.append(window->getListFileSize({path}));
        total += sizes.last();
    }
    progress->reset();
    progress->show();
    progress->setTotalSize(total);
    window->leftInPlace.clear();

    bool ask = true;
    quint64 remaining = total;
    for (int i = 0; i < paths.size(); ++i) {
        QCoreApplication::processEvents();
        if (progress->isCanceled() || window->isScreenLocked())
            break;
        const QString &source = paths.at(i);
        progress->setRemainSize(remaining);
        progress->setCurItemSize(sizes.at(i));
        progress->setItemValue(0);
        if (policy == LocalPolicy::FolderTree)
            progress->setTaskInformation(move ? QCoreApplication::translate("MainWindowClass", "Moving file...")
                                              : QCoreApplication::translate("MainWindowClass", "Copying  files..."),
                                         source);
        const QFileInfo info(source);
        bool copied = false;
        if (info.exists() || info.isSymLink()) {
            try {
                copied = window->dropSeam ? window->dropSeam(QStringLiteral("copyDir"), source, ask)
                                          : window->copyDir(source, folder, ask, info.fileName());
            } catch (const ZORException &e) {
                copied = false;
                window->showMessage(QMessageBox::Warning, window->windowTitle(), e.message(),
                                    {QCoreApplication::translate("MainWindowClass", "OK")});
            }
        }
        QCoreApplication::processEvents();
        // A cancel or the lock keeps this source where it is.
        if (progress->isCanceled() || window->isScreenLocked())
            break;
        remaining = remaining > sizes.at(i) ? remaining - sizes.at(i) : 0;
        if (move && copied) {
            if (policy == LocalPolicy::Details) {
                FileUtils::removeDelayed(source, false);
            } else {
                // The progress window steps aside while the question stands.
                progress->hide();
                if (window->confirmFileDelete() && !window->isScreenLocked())
                    FileUtils::remove(source, false);
                if (i + 1 < paths.size() && !progress->isCanceled() && !window->isScreenLocked())
                    progress->show();
            }
        }
    }
    progress->setItemValue(100);
    progress->setMainValue(100);
    QCoreApplication::processEvents();
    // The computer pane once, before the progress window goes.
    window->onLocalFileSystemChanged(folder);
    progress->close();
    // What the drive or a vault kept from being written over, and why.
    const QStringList kept = window->leftInPlace;
    window->leftInPlace.clear();
    window->tellLeftInPlace(kept);
}
