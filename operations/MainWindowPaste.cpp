// Paste, Move to Folder and Select All in the vault pane.
#include "MainWindow.h"

#include "DriveFile.h"
#include "FileUtils.h"
#include "FormMirror.h"
#include "IdlePause.h"
#include "ItemClipboard.h"
#include "LongWork.h"
#include "PayloadOwners.h"
#include "PayloadRecord.h"
#include "VaultMoves.h"
#include "WorkSteps.h"
#include "ZORBrowseFolderDialog.h"
#include "ZORDrop.h"
#include "ZORException.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORFileWatcher.h"
#include "ZORItemContainer.h"
#include "ZORListView.h"
#include "ZORLogger.h"
#include "ZORTreeView.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QSet>
#include <QStackedWidget>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>

namespace
{
QString okCaption()
{
    return QCoreApplication::translate("MainWindowClass", "OK");
}

// The window-modal progress of the item loops of the vault pane.
std::unique_ptr<QProgressDialog> itemProgress(QWidget *parent, const QString &label, const QString &cancel, int count)
{
    auto dialog = std::make_unique<QProgressDialog>(label, cancel, 0, count, parent);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setFixedSize(400, 100);
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setValue(0);
    dialog->show();
    return dialog;
}

// The item, unless it was freed or replaced earlier in the running command.
ZORItem *stillThere(const QPointer<ZORItem> &item)
{
    return item && !ZORFileSystem::isHeldForFree(item) ? item.data() : nullptr;
}
} // namespace

int MainWindow::askReplaceItem()
{
    // Enter keeps the item that is there: " No " is the default.
    return showMessage(QMessageBox::Question, windowTitle(),
                       tr("There is already a file with the same name in this location. Do you want to replace it?"),
                       {QCoreApplication::translate("MainWindowClass", " Yes "),
                        QCoreApplication::translate("MainWindowClass", " No ")},
                       1);
}

QString MainWindow::refusalWords(int error, const QString &place)
{
    switch (error) {
    case 0:
        return tr("Its encrypted file could not be read.");
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case EIO:
        return ZORFileWatcher::onComputer(place) ? tr("The vault's folder is gone or cannot be reached.")
                                                 : tr("The drive is gone or cannot be reached.");
    default:
        // Full, write-protected, or the system's own words.
        return ZORFileWatcher::refusalText(error, place);
    }
}

QString MainWindow::moveNotNotedText(int error)
{
    // The program's own fault: the drive and the vaults are not to blame.
    if (error == VaultMoves::NoKey)
        return tr("The items stayed where they were: the program could not note their move between two vaults, so "
                  "it was not begun. This is a fault of the program, not of the drive; nothing was changed. Lock "
                  "the program with File > Lock and log in again, then move the items again.");
    // Not there at all: the drive went, or told nothing.
    const bool gone = error == 0 || error == ENOENT || error == ENODEV || error == ENXIO || error == EIO;
    QString reason = driveFolderGoneText();
    if (reason.isEmpty() && error == VaultMoves::TooManyItems)
        reason = tr("The move names more items than the drive's note of it may hold: move them in smaller groups.");
    else if (reason.isEmpty())
        reason = refusalWords(gone ? ENOENT : error) + QLatin1Char('\n') +
                 (error == ENOSPC || error == EDQUOT
                      ? tr("Make room on the drive: delete items or files you no longer need from it, then move the "
                           "items again.")
                  : gone ? tr("Attach the drive again, then move the items again.")
                         : tr("Make room on the drive or make it writable again, then move the items again."));
    return tr("The items stayed where they were: their move between two vaults could not be noted on the drive "
              "first, so it was not begun.") +
           QLatin1Char('\n') + reason;
}

QString MainWindow::unreadableWords(const ZORItem *item, const QString &payload, int error)
{
    // Its folder gone with it: the drive went, not this one file.
    const QString folder = QFileInfo(payload).path();
    const bool folderGone = !DriveFile::isPresent(folder);
    if (error == ENODEV || error == ENXIO || ((error == ENOENT || error == ENOTDIR) && folderGone))
        return refusalWords(ENOENT, folder);
    // A vault kept on the computer lies in a folder of a disk, not on the drive.
    const bool onComputer = ZORFileWatcher::onComputer(folder);
    QString cause;
    switch (error) {
    case EACCES:
    case EPERM:
        cause = tr("Access to it was refused.");
        break;
    case ENOENT:
    case ENOTDIR:
        cause = onComputer ? tr("It is no longer in the vault's folder.") : tr("It is no longer on the drive.");
        break;
    case ELOOP:
    case EISDIR:
    case EINVAL:
        cause = onComputer
                    ? tr("In its place in the vault's folder is a folder, a link or something else that is not a file.")
                    : tr("In its place on the drive is a folder, a link or something else that is not a file.");
        break;
    case EIO:
        cause = onComputer ? tr("The disk reported a read error.") : tr("The drive reported a read error.");
        break;
    default:
        break;
    }
    const auto withCause = [&cause](const QString &text) {
        return cause.isEmpty() ? text : text + QLatin1Char(' ') + cause;
    };

    // The file of a folder whose payload it is, found by the payload's name.
    const QString name = FileUtils::getFileName(payload);
    const std::function<const ZORItem *(const ZORItem *)> holder = [&](const ZORItem *at) -> const ZORItem * {
        if (const auto *container = dynamic_cast<const ZORItemContainer *>(at)) {
            for (int i = 0; i < container->getItemCount(); ++i)
                if (const ZORItem *found = holder(container->getItemAt(i)))
                    return found;
            return nullptr;
        }
        return ZORFileSystem::isFileItem(at) && at->GetPhysicalName() == name ? at : nullptr;
    };
    const ZORItem *file = ZORFileSystem::isFileItem(item) ? item : holder(item);
    if (!file || file == item)
        return withCause(refusalWords(0));
    return withCause(tr("The encrypted file of %1 could not be read.").arg(file->GetFullDisplayPath()));
}

QString MainWindow::notDoneText(const QString &heading, const QList<QPair<QString, QString>> &items)
{
    QStringList lines;
    for (const QPair<QString, QString> &item : items)
        lines << item.first + QStringLiteral(": ") + item.second;
    return heading + QLatin1Char('\n') + cappedLines(lines);
}

QString MainWindow::otherStoreWords(const ZORItem *item, const ZORItem *target)
{
    const auto topOf = [](const ZORItem *at) -> const ZORVault * {
        while (at && at->GetParent() && at->GetParent()->GetClassName() != QLatin1String("ZORFileSystem"))
            at = at->GetParent();
        return dynamic_cast<const ZORVault *>(at);
    };
    const ZORVault *from = topOf(item);
    const ZORVault *to = topOf(target);
    if (!from || !to)
        return goneWords();
    if (from->GetClassName() != to->GetClassName())
        return tr("Items of a cloud vault and of a vault on the drive do not go into each other.");
    if (from->GetVaultType() != to->GetVaultType())
        return tr("Its vault is encrypted with another cipher than this one.");
    if (from->GetStickSerialNo() != to->GetStickSerialNo())
        return tr("Its vault belongs to another drive.");
    return QString();
}

QString MainWindow::goneWords()
{
    return tr("It is no longer in its vault.");
}

QString MainWindow::intoItselfWords()
{
    return tr("A folder cannot go into itself or into a folder inside it.");
}

QPair<QString, QString> MainWindow::goneEntry(const ItemClipboard::Entry &entry)
{
    if (entry.indexFile.isEmpty())
        return {};
    const auto withPath = [&entry](const QString &vault) {
        return entry.path.isEmpty() ? vault : vault + QLatin1Char('/') + entry.path;
    };
    if (const ZORVault *vault = ZORFileSystem::getInstance()->vaultOfIndexFile(entry.indexFile))
        return {withPath(vault->GetFullDisplayPath()), goneWords()};
    // The vault's name from its index file ("<name>-<drive>.idx").
    QString name = QFileInfo(entry.indexFile).completeBaseName();
    const int dash = name.lastIndexOf(QLatin1Char('-'));
    if (dash > 0)
        name.truncate(dash);
    return {withPath(name), tr("Its vault is no longer in the list of vaults.")};
}

bool MainWindow::transferItem(ZORItem *item, ZORItemContainer *target, bool move,
                              QList<QPointer<ZORItemContainer>> &sources, QStringList &leftPayloads, QString *why)
{
    WorkSteps::done();
    ZORFileSystem *root = ZORFileSystem::getInstance();
    // The disk's own reason, for the user, and a payload that did not read.
    const DriveFile::WriteErrorScope refused;
    const DriveFile::ReadErrorScope unread;
    try {
        if (move) {
            auto *from = dynamic_cast<ZORItemContainer *>(item->GetParent());
            // A vault that owes the drive a save is saved first: a move
            // into or out of it is not begun.
            const QString waits = moveWaitsForSave(item, target);
            if (!waits.isEmpty()) {
                *why = waits;
                return false;
            }
            // A namesake an earlier move of this command replaced, or an item
            // inside one, is gone from its vault as if freed.
            for (const ZORItem *at = item; at && !commandReplaced.isEmpty(); at = at->GetParent())
                if (commandReplaced.contains(at)) {
                    *why = goneWords();
                    return false;
                }
            const QDateTime modified = item->GetModifiedDate();
            // The namesake a move from another vault replaces leaves the tree
            // but is not freed: a move taken back puts it back. Within one
            // vault the tree frees it.
            ZORItem *replaced = static_cast<const ZORItemContainer *>(target)->getItem(item->GetDisplayName());
            const bool freesNamesake = replaced && getItemVault(item) == getItemVault(target);
            if (replaced == item || (replaced && isInside(item, replaced)) || from == target || freesNamesake)
                replaced = nullptr;
            const int leftBefore = leftPayloads.size();
            if (replaced) {
                ZORFileSystem::listPayloads(replaced, target->GetFullPhysicalPath(), leftPayloads);
                target->removeItem(replaced);
            }
            auto putBack = qScopeGuard([&] {
                if (!replaced)
                    return;
                target->addItem(replaced);
                leftPayloads.erase(leftPayloads.begin() + leftBefore, leftPayloads.end());
            });
            // Move record: where it came from, for the note before the saves.
            VaultMoves::aboutToMove(item);
            if (root->moveItem(item, target, leftPayloads)) {
                putBack.dismiss();
                if (from && !sources.contains(from))
                    sources.append(from);
                commandMoves << CommandMove{item, from, target, modified, replaced, freesNamesake};
                if (replaced)
                    commandReplaced.insert(replaced);
                return true;
            }
        } else if (root->copyItem(item, target, leftPayloads)) {
            return true;
        }
        if (refused.error() != 0) {
            *why = refusalWords(refused.error(), target->GetFullPhysicalPath());
        } else {
            // No write was refused: a payload of the item that does not open
            // or read (access refused, a read error, gone, no regular file
            // there), or else the tree's own refusal (kind, cipher, drive),
            // which its callers tell in their own way.
            QString unreadable = unread.error() != 0 ? unread.path() : QString();
            int error = unread.error();
            if (unreadable.isEmpty()) {
                QStringList payloads;
                if (const ZORItem *parent = item->GetParent())
                    ZORFileSystem::listPayloads(item, parent->GetFullPhysicalPath(), payloads);
                for (const QString &path : qAsConst(payloads)) {
                    error = DriveFile::regularFileError(path);
                    if (error != 0) {
                        unreadable = path;
                        break;
                    }
                }
            }
            if (!unreadable.isEmpty())
                *why = unreadableWords(item, unreadable, error);
        }
    } catch (const ZORException &e) {
        *why = e.message();
    }
    if (why->isEmpty())
        *why = treeRefusal(item, target, move);
    return false;
}

QString MainWindow::treeRefusal(const ZORItem *item, ZORItemContainer *target, bool move)
{
    const QString other = otherStoreWords(item, target);
    if (!other.isEmpty())
        return other;
    const QString kind = item->GetClassName();
    const bool fits = kind == QLatin1String("ZORFolder")        ? target->canAddFolder()
                      : kind == QLatin1String("ZORFile")        ? target->canAddFile()
                      : kind == QLatin1String("ZORCloudFolder") ? target->canAddCloudFolder()
                      : kind == QLatin1String("ZORCloudFile")   ? target->canAddCloudFile()
                                                                : false;
    if (!fits) {
        if (const ZORVault *vault = getItemVault(target)) {
            const QString folder = vault->whyFolderRefused();
            if (!folder.isEmpty())
                return folder;
        }
        return tr("[%1] cannot hold an item of its kind.").arg(target->GetFullDisplayPath());
    }
    if (item == target || isInside(target, item))
        return intoItselfWords();
    if (!move && (kind == QLatin1String("ZORCloudFolder") || kind == QLatin1String("ZORCloudFile")))
        return tr("Items of a cloud vault can be moved, but not copied.");
    const ZORItem *existing = static_cast<const ZORItemContainer *>(target)->getItem(item->GetDisplayName());
    if (existing && existing != item && isInside(item, existing))
        return tr("It lies inside the item of its name it would replace.");
    return tr("The vault did not take it.");
}

bool MainWindow::freesChild(ZORItemContainer *target, const ZORItem *incoming, QPointer<ZORItemContainer> &shown)
{
    const ZORItem *replaced = static_cast<const ZORItemContainer *>(target)->getItem(incoming->GetDisplayName());
    if (!replaced || replaced == incoming)
        return false;
    clearVaultSelections();
    if (!shown || shown == replaced || isInside(shown, replaced))
        shown = target;
    return true;
}

void MainWindow::forgetCommandMoves()
{
    QList<ZORItem *> replaced;
    for (const CommandMove &moved : qAsConst(commandMoves))
        if (moved.replaced)
            replaced << moved.replaced;
    commandMoves.clear();
    commandReplaced.clear();
    ZORFileSystem::freeDetached(replaced);
}

bool MainWindow::commitItemTransfer(ZORItemContainer *target, const QList<QPointer<ZORItemContainer>> &sources,
                                    const QStringList &leftPayloads, bool *takenBack)
{
    if (takenBack)
        *takenBack = false;
    QList<CommandMove> moves = commandMoves;
    commandMoves.clear();
    commandReplaced.clear();
    ZORVault *gainer = getItemVault(target);
    const bool betweenVaults = std::any_of(moves.cbegin(), moves.cend(), [this, gainer](const CommandMove &moved) {
        return moved.from && getItemVault(moved.from) != gainer;
    });
    if (betweenVaults && gainer && gainer->GetClassName() == QLatin1String("ZORVault"))
        return saveMoveBetweenVaults(target, sources, leftPayloads, moves, takenBack);

    // Within one vault, a copy or a cloud vault's move: the target first, so
    // that a kill or a failure between the saves leaves the item in both
    // vaults rather than in none, and a payload two indexes name is erased
    // by neither of their deletes.
    QList<ZORItemContainer *> changed{target};
    for (const QPointer<ZORItemContainer> &source : sources)
        if (source)
            changed.append(source);
    // Listed before the saves that stop naming them, for the sweep after a kill.
    const PayloadRecord::Scope command;
    PayloadRecord::recordRemovals(leftPayloads);
    // The namesakes replaced are no longer in the tree, saved or not.
    commandMoves = moves;
    const auto freed = qScopeGuard([this] { forgetCommandMoves(); });
    // Move record: within one vault, or into a cloud vault, nothing is noted
    // and the items' places taken for a note are let go.
    QString moveKey;
    VaultMoves::record(VaultMoves::systemFolderOf(target), noteWordKey, &moveKey);
    const auto moveEnded = qScopeGuard([&moveKey] { VaultMoves::commandEnded(moveKey); });
    // Kept when an index could not be written: the index read again names
    // them, and the sweep looks at them again.
    if (!commitChanges(changed))
        return false;
    // As are those another index of their folder names.
    PayloadOwners::removeSaved(leftPayloads);
    return true;
}

bool MainWindow::saveMoveBetweenVaults(ZORItemContainer *target, const QList<QPointer<ZORItemContainer>> &sources,
                                       const QStringList &leftPayloads, QList<CommandMove> moves, bool *takenBack)
{
    ZORVault *gainer = getItemVault(target);
    const QString gainerName = gainer->GetDisplayName();
    const PayloadRecord::Scope command;
    // Listed before the saves that stop naming them, for the sweep after a kill.
    PayloadRecord::recordRemovals(leftPayloads);
    const auto stepDone = qScopeGuard([this] { moveSaveStep = MoveSaveStep::None; });

    // Move record: noted and on the drive before the first save, so that a
    // kill between the two vaults' saves is settled or named at the next
    // login. A move the drive cannot note is not begun.
    const QString moveFolder = VaultMoves::systemFolderOf(target);
    QString moveKey;
    int notedError = 0;
    QString refusal;
    if (!VaultMoves::record(moveFolder, noteWordKey, &moveKey, &notedError)) {
        refusal = moveNotNotedText(notedError);
    } else {
        // Before the first save: the gainer's, alone.
        moveSaveStep = MoveSaveStep::Gainer;
        try {
            onFileSystemChanged(QList<ZORItemContainer *>{target});
        } catch (const ZORException &e) {
            refusal = tr("The items stayed where they were: the vault \"%1\", into which they were to move, could "
                         "not be saved.")
                          .arg(FormMirror::ownOrder(gainerName)) +
                      QLatin1Char('\n') + e.message();
        }
        moveSaveStep = MoveSaveStep::None;
    }

    if (!refusal.isEmpty()) {
        // The gainer's index on the disk never named the items: every move
        // of the command is undone, the last first, each item into the folder
        // it left with its time as it was, each namesake back in its place.
        // The sources' indexes and encrypted files on the disk were never
        // touched.
        clearVaultSelections();
        for (int n = moves.size() - 1; n >= 0; --n) {
            const CommandMove &moved = moves.at(n);
            ZORItem *item = moved.item;
            if (item && moved.from) {
                if (auto *parent = dynamic_cast<ZORItemContainer *>(item->GetParent()))
                    parent->removeItem(item);
                moved.from->addItem(item);
                item->SetModifiedDate(moved.modified);
            }
            if (moved.replaced && moved.into)
                moved.into->addItem(moved.replaced);
            else if (moved.replaced)
                ZORFileSystem::freeDetached({moved.replaced});
        }
        // A namesake the tree freed in a move within the gainer is named by
        // its index on the disk alone: the gainer is read again, or owes its
        // save where its index there does not stand for it.
        if (std::any_of(moves.cbegin(), moves.cend(), [](const CommandMove &moved) { return moved.freedNamesake; })) {
            bool read = false;
            if (gainer->folderIsItsOwn() && gainer->driveIndexStandsFor()) {
                try {
                    gainer->reread();
                    read = true;
                } catch (const ZORException &) {
                }
            }
            if (read && fileWatcher) {
                fileWatcher->findItemsAgain();
            } else if (!read) {
                gainer->setOwesSave(true);
                PayloadOwners::awaitSave(gainer->getVaultIdxFileName());
            }
        }
        // The payloads left behind are named again, and stay.
        PayloadRecord::removalsDone(leftPayloads);
        // Move record: the copies the move wrote into the gainer's folder
        // go, and with them its lines.
        VaultMoves::takenBack(moveKey);
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
            << "move between vaults taken back, its gainer not saved:" << ZORLogger::detail(gainerName);
        if (takenBack)
            *takenBack = true;
        // The views, the search and the notes of open copies follow the
        // items back; nothing of a vault changed, nothing is written.
        try {
            onFileSystemChanged(QList<ZORItemContainer *>{});
        } catch (const ZORException &) {
            // Only the views and the search were renewed: nothing to tell.
        }
        updateView(ZORFileSystemModel::getInstance(this)->getRootItem());
        // The command's work is over: its progress window does not stand over the word.
        LongWork::closeProgressWindows();
        // Told after the next login when the lock came meanwhile.
        showWorkResult(QMessageBox::Warning, refusal);
        return false;
    }

    // After the gainer's save: the namesakes it replaced are gone from its
    // index, and from memory.
    QList<ZORItem *> replaced;
    for (const CommandMove &moved : qAsConst(moves))
        if (moved.replaced)
            replaced << moved.replaced;
    ZORFileSystem::freeDetached(replaced);

    // Each source's own save; one refused owes it, as any refused save.
    QList<ZORItemContainer *> changed;
    for (const QPointer<ZORItemContainer> &source : sources)
        if (source && getItemVault(source) != gainer)
            changed.append(source);
    moveSaveStep = MoveSaveStep::Sources;
    const bool saved = commitChanges(changed);
    moveSaveStep = MoveSaveStep::None;
    // Move record: a line goes once the vault its item left is saved; one
    // whose save is refused stays until that save is paid.
    VaultMoves::commandEnded(moveKey);
    if (!saved)
        return false;
    // After the sources' saves: what no index names any more goes.
    PayloadOwners::removeSaved(leftPayloads);
    return true;
}

bool MainWindow::endItemTransfer(ZORItemContainer *target, bool went, const QList<QPointer<ZORItemContainer>> &sources,
                                 const QStringList &leftPayloads, ZORItemContainer *shown,
                                 ZORFileSystem::HeldFrees &heldFrees, bool *takenBack)
{
    if (takenBack)
        *takenBack = false;
    bool onComputer = target && ZORFileWatcher::onComputer(target->GetFullPhysicalPath());
    for (const QPointer<ZORItemContainer> &source : sources)
        onComputer = onComputer || (source && ZORFileWatcher::onComputer(source->GetFullPhysicalPath()));
    LongWork::syncWritten();
    // Nothing went, nothing to write: a vault that owes a save pays it in a
    // step of its own.
    if (target && went)
        commitItemTransfer(target, sources, leftPayloads, takenBack);
    else
        forgetCommandMoves();
    updateView(shown ? shown : ZORFileSystemModel::getInstance(this)->getRootItem());
    heldFrees.release();
    return onComputer;
}

void MainWindow::on_actionPasteItem_triggered()
{
    if (isScreenLocked() || !canPasteItems())
        return;
    ZORItem *current = getCurrentItem();
    auto *target = dynamic_cast<ZORItemContainer *>(current);
    if (!target)
        return;
    const QStringList files = clipboardFilePaths();
    if (!files.isEmpty()) {
        const IdlePause pause;
        checkVolChange();
        if (driveTakesWrites())
            ZORDrop::pasteFiles(this, target, files);
        return;
    }
    bool cut = false;
    const QList<ItemClipboard::Entry> entries = clipboardEntries(&cut);
    if (entries.isEmpty())
        return;
    // Items are held guarded: a replace may free a later one. Their paths,
    // as shown when the paste began, name those gone meanwhile.
    QList<QPointer<ZORItem>> items;
    QStringList shownPaths;
    const QList<ZORItem *> onClipboard = ItemClipboard::itemsOf(entries);
    for (ZORItem *item : onClipboard) {
        items.append(item);
        shownPaths.append(item ? item->GetFullDisplayPath() : QString());
    }
    const QPointer<ZORItemContainer> targetGuard(target);
    const LongWork work;
    // The namesakes replaced are freed once the views show the paste's end.
    ZORFileSystem::HeldFrees heldFrees;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A lock meanwhile shows the login page at once; the vaults stay until
    // the indexes are saved below, then go.
    transferRunning = true;

    const auto progress =
        cut ? itemProgress(this, QStringLiteral("Moving Items..."), QStringLiteral("Cancel"), items.size())
            : itemProgress(this, QCoreApplication::translate("MainWindowClass", "Copying Item..."),
                           QCoreApplication::translate("MainWindowClass", "Cancel"), items.size());
    QList<QPointer<ZORItemContainer>> sources;
    QStringList leftPayloads;
    QPointer<ZORItemContainer> shown = ZORFileSystemModel::getInstance(this)->getRootItem();
    const QString targetPath = target->GetFullDisplayPath();
    // The encrypted files a cut takes into the target's folder are recorded
    // once for all, before the first of them is written.
    if (cut)
        ZORFileSystem::recordMoves(onClipboard, target);
    // The items the disk refused: their paths and why, and their entries.
    QList<QPair<QString, QString>> notDone;
    QList<ItemClipboard::Entry> refused;
    // The items moved: those a refused save takes back stay on the clipboard.
    QList<QPointer<ZORItem>> moved;
    int pasted = 0;
    bool replaceAll = false;
    for (int i = 0; i < items.size(); ++i) {
        progress->setValue(i);
        if (progress->wasCanceled() || isScreenLocked() || !targetGuard)
            break;
        ZORItem *item = stillThere(items.at(i));
        // Gone since the copy, or replaced earlier in this paste:
        // named, and off the clipboard, as no later paste can find it.
        const auto gone = [&] {
            const QPair<QString, QString> named =
                shownPaths.at(i).isEmpty() ? goneEntry(entries.at(i)) : qMakePair(shownPaths.at(i), goneWords());
            if (!named.first.isEmpty())
                notDone << named;
        };
        if (!item) {
            gone();
            continue;
        }
        // Payloads go over as they are: another kind or drive would not read
        // them. It stays on the clipboard for a vault that can take it.
        const QString otherStore = otherStoreWords(item, target);
        if (!otherStore.isEmpty()) {
            notDone << qMakePair(shownPaths.at(i), otherStore);
            refused << entries.at(i);
            continue;
        }
        progress->setLabelText((cut ? QCoreApplication::translate("MainWindowClass", "Moving Item...")
                                    : QCoreApplication::translate("MainWindowClass", "Copying Item...")) +
                               item->GetFullDisplayPath());
        QCoreApplication::processEvents();
        if (!targetGuard)
            continue;
        if (!stillThere(items.at(i))) {
            gone();
            continue;
        }
        if (static_cast<const ZORItemContainer *>(target)->getItem(item->GetDisplayName()) && !replaceAll) {
            // " No " leaves it out by the user's own word.
            if (askReplaceItem() != 0 || !targetGuard)
                continue;
            if (!stillThere(items.at(i))) {
                gone();
                continue;
            }
            replaceAll = true;
        }
        // The views show the target anew once, at the end; the namesake
        // replaced is freed only then.
        freesChild(target, item, shown);
        const ItemClipboard::Entry entry = ItemClipboard::entryOf(item);
        const QString path = item->GetFullDisplayPath();
        QString why;
        if (!transferItem(item, target, cut, sources, leftPayloads, &why)) {
            notDone << qMakePair(path, why);
            refused << entry;
        } else {
            ++pasted;
            if (cut)
                moved << item;
        }
    }
    progress->setValue(items.size());
    QCoreApplication::processEvents();
    // The progress window stays until the saves and the views are done.
    bool takenBack = false;
    const bool onComputer =
        endItemTransfer(targetGuard, pasted > 0, sources, leftPayloads, shown, heldFrees, &takenBack);
    syncDirView();
    if (onComputer)
        onLocalFileSystemChanged(QString());
    if (takenBack)
        for (const QPointer<ZORItem> &item : qAsConst(moved))
            if (item)
                refused << ItemClipboard::entryOf(item);
    // What the disk or this target refused stays to be pasted again once it
    // can take it, or elsewhere; the rest was pasted, is gone, or was left
    // out by the user. Nothing of the vaults goes back on the clipboard
    // behind the lock.
    auto *left = new QMimeData;
    if (!refused.isEmpty() && !isScreenLocked() && !LongWork::lockCame())
        left->setData(QLatin1String(cut ? ItemClipboard::CutFormat : ItemClipboard::CopyFormat),
                      ItemClipboard::encode(refused));
    QGuiApplication::clipboard()->setMimeData(left, QClipboard::Clipboard);
    progress->close();
    QApplication::restoreOverrideCursor();
    transferRunning = false;
    onCrytoWorkerCompleted();
    // Told after the next login when the lock came meanwhile.
    if (!notDone.isEmpty())
        showWorkResult(
            QMessageBox::Warning,
            notDoneText(tr("These items could not be pasted into [%1]:").arg(FormMirror::ownOrder(targetPath)),
                        notDone));
}

void MainWindow::on_actionMoveItem_triggered()
{
    if (isScreenLocked())
        return;
    // The node chosen, never its shown path: namesake vaults hold the same paths.
    QPointer<ZORItemContainer> chosen;
    {
        // The folders as they are now, whatever changed since the tree was last read.
        resetDirView();
        syncDirView();
        // The main window is its parent: the dialog shows its refusal through it.
        ZORBrowseFolderDialog dialog(this);
        dialog.setWindowTitle(windowTitle());
        connect(this, &MainWindow::appLocked, &dialog, &QDialog::reject);
        connect(&dialog, &ZORDialog::userAction, this, &MainWindow::startTimeOut);
        if (dialog.exec() != QDialog::Accepted || isScreenLocked())
            return;
        chosen = dynamic_cast<ZORItemContainer *>(dialog.getSelectedFolderItem());
    }
    ZORItemContainer *target = chosen;
    if (!target)
        return;
    const QPointer<ZORItemContainer> targetGuard(target);
    const QString targetPath = target->GetFullPath();

    // Items are held guarded: a replace may free a later one. Their paths
    // name those gone meanwhile.
    QList<QPointer<ZORItem>> items;
    QStringList shownPaths;
    const QList<ZORItem *> selected = getSelectedItems();
    for (ZORItem *item : selected) {
        items.append(item);
        shownPaths.append(item->GetFullDisplayPath());
    }
    const LongWork work;
    // The namesakes replaced are freed once the views show the move's end.
    ZORFileSystem::HeldFrees heldFrees;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A lock meanwhile shows the login page at once; the vaults go after the saves.
    transferRunning = true;
    const auto progress = itemProgress(this, QStringLiteral("Moving Items..."), QStringLiteral("Cancel"), items.size());
    QPointer<ZORItemContainer> shown = ZORFileSystemModel::getInstance(this)->getRootItem();
    QList<QPointer<ZORItemContainer>> sources;
    QStringList leftPayloads;
    const QString shownTarget = target->GetFullDisplayPath();
    // The encrypted files taken into the target's folder, recorded once for all.
    ZORFileSystem::recordMoves(selected, target);
    QList<QPair<QString, QString>> notDone;
    bool replaceAll = false;
    bool moved = false;
    for (int i = 0; i < items.size(); ++i) {
        progress->setValue(i);
        if (progress->wasCanceled() || isScreenLocked() || !targetGuard)
            break;
        ZORItem *item = stillThere(items.at(i));
        if (!item) {
            notDone << qMakePair(shownPaths.at(i), goneWords());
            continue;
        }
        const QString path = item->GetFullPath();
        progress->setLabelText(QCoreApplication::translate("MainWindowClass", "Moving Item...") +
                               item->GetFullDisplayPath());
        // Into its own place: nothing to do.
        if (item->GetParent() == target)
            continue;
        if (item == target || isInside(target, item)) {
            notDone << qMakePair(shownPaths.at(i), intoItselfWords());
            continue;
        }
        const QString kind = item->GetClassName();
        bool takes = true;
        if (kind == QLatin1String("ZORFolder"))
            takes = target->canAddFolder();
        else if (kind == QLatin1String("ZORFile"))
            takes = target->canAddFile();
        else if (kind == QLatin1String("ZORCloudFolder"))
            takes = target->canAddCloudFolder();
        else if (kind == QLatin1String("ZORCloudFile"))
            takes = target->canAddCloudFile();
        // Payloads go over as they are: another kind or drive would not read them.
        const bool payloads = ZORFileSystem::isFileItem(item) || ZORFileSystem::isFolderItem(item);
        if (!takes || (payloads && !sameStore(item, target))) {
            const QString refusal =
                QStringLiteral("%1 '%2' to '%3'!")
                    .arg(QCoreApplication::translate("MainWindowClass", "Can not move"), path, targetPath);
            const QString other = takes ? otherStoreWords(item, target) : QString();
            showMessage(QMessageBox::Warning, windowTitle(),
                        other.isEmpty() ? ZORVault::withReason(refusal, takes ? nullptr : getItemVault(target))
                                        : refusal + QLatin1Char('\n') + other,
                        {okCaption()});
            continue;
        }
        if (static_cast<const ZORItemContainer *>(target)->getItem(item->GetDisplayName()) && !replaceAll) {
            if (askReplaceItem() != 0 || !targetGuard)
                continue;
            if (!stillThere(items.at(i))) {
                notDone << qMakePair(shownPaths.at(i), goneWords());
                continue;
            }
            replaceAll = true;
        }
        // The views show the target anew once, at the end; the namesake
        // replaced is freed only then.
        freesChild(target, item, shown);
        const QString shownPath = item->GetFullDisplayPath();
        QString why;
        if (transferItem(item, target, true, sources, leftPayloads, &why))
            moved = true;
        else
            notDone << qMakePair(shownPath, why);
    }
    progress->setValue(items.size());
    QCoreApplication::processEvents();
    // The progress window stays until the saves and the views are done.
    const bool onComputer = endItemTransfer(targetGuard, moved, sources, leftPayloads, shown, heldFrees);
    syncDirView();
    if (onComputer)
        onLocalFileSystemChanged(QString());
    progress->close();
    QApplication::restoreOverrideCursor();
    transferRunning = false;
    onCrytoWorkerCompleted();
    if (!notDone.isEmpty())
        showWorkResult(
            QMessageBox::Warning,
            notDoneText(tr("These items could not be moved to [%1]:").arg(FormMirror::ownOrder(shownTarget)), notDone));
}

void MainWindow::on_actionSelectAll_triggered()
{
    if (isScreenLocked())
        return;
    QAbstractItemView *vaultView = nullptr;
    if (ui->listView->hasFocus())
        vaultView = ui->listView;
    else if (ui->treeView->hasFocus())
        vaultView = ui->treeView;
    if (vaultView) {
        vaultView->selectAll();
        removeAction(ui->actionLocalDeleteItem);
        addAction(ui->actionDeleteItem);
        ui->actionDeleteItem->setEnabled(true);
        ui->actionLocalDeleteItem->setEnabled(false);
        const QList<ZORItem *> items = getSelectedItems();
        if (!items.isEmpty()) {
            ui->actionCutItem->setEnabled(true);
            ui->actionCopyItem->setEnabled(true);
            ui->actionPasteItem->setEnabled(false);
            if (items.size() >= 2) {
                ui->actionAdd_Files->setEnabled(false);
                ui->actionNew_Folder->setEnabled(false);
            }
        }
    } else if (ui->fsTreeView->hasFocus()) {
        ui->fsTreeView->selectAll();
        removeAction(ui->actionDeleteItem);
        addAction(ui->actionLocalDeleteItem);
        ui->actionLocalDeleteItem->setEnabled(true);
        ui->actionDeleteItem->setEnabled(false);
        ui->actionCopyItem->setEnabled(false);
    }
}
