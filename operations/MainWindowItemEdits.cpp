// New folder, remove folder, rename and delete in the vault pane, and the
// question before moved originals are deleted.
#include "MainWindow.h"

#include "ConfirmFileDeleteDialog.h"
#include "DriveFile.h"
#include "DriveSettings.h"
#include "FileUtils.h"
#include "IdlePause.h"
#include "KeptEditsNote.h"
#include "LocalDirTreeModel.h"
#include "LocalFileSystemModel.h"
#include "LocalLook.h"
#include "LongWork.h"
#include "PayloadOwners.h"
#include "PayloadRecord.h"
#include "ProductInfo.h"
#include "VaultDeletions.h"
#include "VaultIndexFiles.h"
#include "VaultMoves.h"
#include "VaultRenames.h"
#include "WorkSteps.h"
#include "WorkingCopyNote.h"
#include "ZORException.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORFileWatcher.h"
#include "ZORInputDialog.h"
#include "ZORItemContainer.h"
#include "ZORItemNameValidator.h"
#include "ZORListView.h"
#include "ZORLogger.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "ZORTreeView.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QItemSelectionModel>
#include <QPair>
#include <QPointer>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QStackedWidget>

namespace
{
QString okCaption()
{
    return QCoreApplication::translate("MainWindowClass", "OK");
}
QStringList noYes()
{
    return {QCoreApplication::translate("MainWindowClass", " No "),
            QCoreApplication::translate("MainWindowClass", " Yes ")};
}

// The root of the tree, whose index is the list of vaults.
bool isListOfVaults(const ZORItemContainer *container)
{
    return container && container->GetClassName() == QLatin1String("ZORFileSystem");
}

// The files of an item, itself included, at any depth.
void filesOf(ZORItem *item, QList<ZORFile *> &files)
{
    if (const auto *container = dynamic_cast<const ZORItemContainer *>(item)) {
        for (int i = 0; i < container->getItemCount(); ++i)
            filesOf(container->getItemAt(i), files);
    } else if (auto *file = dynamic_cast<ZORFile *>(item)) {
        files.append(file);
    }
}

// Frees an item a deletion took out of its vault (or a vault taken out of the
// list), erasing its payloads when no index names them any more: one after
// the other, the window answering between them (nothing lists the item).
void freeTakenOut(ZORItem *item, bool erase)
{
    if (erase) {
        QList<ZORFile *> files;
        filesOf(item, files);
        for (ZORFile *file : qAsConst(files)) {
            try {
                file->deletePhysicalFile();
            } catch (const ZORException &) {
                // A payload that could not be erased is left to the next load's sweep.
            }
            LongWork::stepDone();
        }
    }
    try {
        if (auto *container = dynamic_cast<ZORItemContainer *>(item))
            container->removeAll();
    } catch (const ZORException &) {
        // Nothing is erased here: what stays is left to the sweep.
    }
    delete item;
}

// From this many files on, a deletion shows its progress: erasing them takes
// long enough for the window to be seen answering.
const int ManyFilesDeleted = 100;
} // namespace

QString MainWindow::promptName(const QString &label, const QString &initial)
{
    ZORInputDialog prompt(this, windowTitle(), label, QInputDialog::TextInput);
    prompt.setTextValue(initial);
    connect(this, &MainWindow::appLocked, &prompt, &QDialog::reject);
    connect(&prompt, &ZORInputDialog::userAction, this, &MainWindow::startTimeOut);
    connect(&prompt, &QWidget::customContextMenuRequested, this, &MainWindow::startTimeOut);
    connect(&prompt, &QInputDialog::textValueChanged, this, &MainWindow::startTimeOut);
    connect(&prompt, &QInputDialog::textValueSelected, this, &MainWindow::startTimeOut);
    startTimeOut();
    if (prompt.exec() != QDialog::Accepted || isScreenLocked())
        return QString();
    return prompt.textValue().trimmed();
}

ZORItem *MainWindow::currentContentItem() const
{
    const QAbstractItemView *view = ui->zorViewStackedWidget->currentIndex() == 0
                                        ? static_cast<const QAbstractItemView *>(ui->treeView)
                                        : static_cast<const QAbstractItemView *>(ui->listView);
    if (!view->selectionModel())
        return nullptr;
    return ZORFileSystemModel::itemOf(view->selectionModel()->currentIndex());
}

ZORItem *MainWindow::folderTreeRow() const
{
    const QList<ZORItem *> rows = ui->dirView->getSelectedZORItems();
    return rows.size() == 1 ? rows.first() : nullptr;
}

void MainWindow::on_actionNew_Folder_triggered()
{
    if (isScreenLocked())
        return;
    const IdlePause pause;
    checkVolChange();
    if (activeModel && activeModel->objectName() == QLatin1String("LocalFileSystemModel")) {
        const QString name =
            promptName(tr("Please enter a name for your new folder:") + QString(20, QLatin1Char(' ')), QString());
        if (name.isEmpty())
            return;
        // The folder current in the folder tree, or the one the list shows.
        QString parent = localFileModel->rootPath();
        const QModelIndex current = ui->fsDirView->currentIndex();
        if (current.isValid() && localDirModel)
            parent = QFileInfo(localDirModel->filePath(current)).absoluteFilePath();
        // Never into a folder behind a drive's link, which may lead anywhere.
        // Asked off this thread first: nothing is made in a folder that does not answer.
        if (parent.isEmpty() || !LocalLook::info(parent).answered || !isSafeFolderName(name) ||
            DriveFile::leadsOffDrive(parent) || !QDir(parent).mkdir(name)) {
            showMessage(QMessageBox::Warning, windowTitle(), tr("Failed to create the '%1' directory").arg(name),
                        {okCaption()});
        } else {
            localFileModel->setRootPath(localFileModel->rootPath());
        }
        return;
    }

    ZORItemContainer *target = getParentItem();
    if (!target || !(target->canAddFolder() || target->canAddCloudFolder())) {
        QMessageBox::warning(this, windowTitle(),
                             ZORVault::withReason(tr("You cannot create a folder here."), getItemVault(target)),
                             QMessageBox::Ok);
        return;
    }
    try {
        const QString name =
            promptName(tr("Please enter a name for your new folder:") + QString(20, QLatin1Char(' ')), QString());
        if (!name.isEmpty()) {
            if (static_cast<const ZORItemContainer *>(target)->getItem(name)) {
                showMessage(QMessageBox::Information, windowTitle(),
                            tr("A folder with the name you specified already exists. Specify a different folder "
                               "name and try again."),
                            {okCaption()});
            } else if (!isSafeFolderName(name) || !ZORItemNameValidator::validate(name)) {
                // "." and ".." would let extraction paths climb; the item rule refuses the rest.
                showMessage(QMessageBox::Warning, windowTitle(),
                            tr("You have entered an invalid name. Please try again."), {okCaption()});
            } else {
                if (target->canAddFolder())
                    target->addFolder(name);
                else
                    target->addCloudFolder(name);
                if (commitChanges({target})) {
                    updateView(target);
                    syncDirView();
                }
            }
        }
    } catch (const ZORException &e) {
        showMessage(QMessageBox::Warning, windowTitle(), e.message(), {okCaption()});
    }
}

bool MainWindow::isSafeFolderName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/'));
}

void MainWindow::on_actionRemove_Folder_triggered()
{
    if (isScreenLocked())
        return;
    checkVolChange();
    if (!driveTakesWrites()) {
        startTimeOut();
        return;
    }
    // From the folder tree's menu, the row it was opened on.
    const QPointer<ZORItem> treeRow = folderTreeMenuTarget();
    const bool fromTree = !treeRow.isNull();
    // Enter keeps the folder.
    if (showMessage(QMessageBox::Question, windowTitle(), tr("Do you really want to remove the selected folder?"),
                    noYes(), 0) != 1) {
        startTimeOut();
        return;
    }
    ZORItem *item = fromTree ? treeRow.data() : currentContentItem();
    if (item) {
        if (item->GetClassName() == QLatin1String("ZORFolder")) {
            // From its own parent: search results may show a folder of another container.
            auto *parent = dynamic_cast<ZORItemContainer *>(item->GetParent());
            ZORItemContainer *shown = ZORFileSystemModel::getInstance(this)->getRootItem();
            // The folder's payloads go only once the index no longer names
            // them: a failed save brings the folder back whole.
            const PayloadRecord::Scope command;
            ZORItemContainer *saveAt = getItemVault(parent);
            if (!saveAt)
                saveAt = parent;
            QList<QPair<QPointer<ZORItemContainer>, ZORItem *>> takenOut;
            try {
                clearVaultSelections();
                if (shown == item || isInside(shown, item))
                    shown = parent;
                parent->removeItem(item);
                takenOut.append({QPointer<ZORItemContainer>(saveAt), item});
            } catch (const ZORException &e) {
                showMessage(QMessageBox::Warning, windowTitle(), e.message(), {okCaption()});
            }
            // No view may list the taken folder while the index is written.
            updateView(shown);
            if (commitTakenOut({saveAt}, takenOut))
                updateView(shown);
        } else {
            showMessage(QMessageBox::Warning, windowTitle(), tr("The selected item is not a folder."), {okCaption()});
        }
    }
    startTimeOut();
}

bool MainWindow::isInside(const ZORItem *item, const ZORItem *ancestor)
{
    for (const ZORItem *at = item ? item->GetParent() : nullptr; at; at = at->GetParent())
        if (at == ancestor)
            return true;
    return false;
}

void MainWindow::clearVaultSelections()
{
    for (QAbstractItemView *view :
         {static_cast<QAbstractItemView *>(ui->treeView), static_cast<QAbstractItemView *>(ui->listView),
          static_cast<QAbstractItemView *>(ui->dirView)})
        if (view->selectionModel())
            view->selectionModel()->clear();
}

void MainWindow::on_actionRenameItem_triggered()
{
    if (isScreenLocked())
        return;
    const IdlePause pause;
    checkVolChange();
    ZORItem *item = currentContentItem();
    if (!item)
        return;
    const QPointer<ZORItem> guard(item);
    const QString oldName = item->GetDisplayName();
    const QString newName = promptName(tr("Please enter its new name:") + QString(40, QLatin1Char(' ')), oldName);
    // Accepting the prompt as it came changes nothing: for a vault shown as
    // "Work [2]" it would otherwise become the name "Work [2]".
    if (newName.isEmpty() || newName == oldName || !guard)
        return;
    if (!FileUtils::isPortableFileName(newName) || !isSafeFolderName(newName)) {
        QMessageBox::information(
            this, windowTitle(),
            tr("The filename %1 contains characters that are not allowed on all platforms.").arg(newName));
        return;
    }
    if (item->GetClassName() == QLatin1String("ZORFile") &&
        FileUtils::getFileExtention(oldName) != FileUtils::getFileExtention(newName) &&
        showMessage(QMessageBox::Question, windowTitle(),
                    tr("The file name extension is going to be changed. Do you really want to rename it?"),
                    noYes()) != 1) {
        return;
    }
    if (!guard)
        return;
    // Within its own parent, also when search results show it.
    auto *container = dynamic_cast<ZORItemContainer *>(item->GetParent());
    if (!container)
        return;
    if (QString::compare(oldName, newName, Qt::CaseInsensitive) != 0 &&
        static_cast<const ZORItemContainer *>(container)->getItem(newName)) {
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("An item with the name you specified already exists. Please try again."), {okCaption()});
        return;
    }
    auto *root = dynamic_cast<ZORFileSystem *>(container);
    // Either kind: a cloud vault's index holds its name as well.
    auto *vault = root ? dynamic_cast<ZORVault *>(item) : nullptr;
    // An index not read yet is read first, so that the save after the rename
    // writes the new name into it as well as onto its file.
    if (vault && !vault->isLoaded()) {
        try {
            vault->load();
        } catch (const ZORException &) {
            // Then only the list and the file's name change.
        }
    }
    const QString previousName = item->GetName();
    // Working copies' notes and words name the vault by its index file and
    // the item by its path: they follow the rename once it is saved.
    ZORVault *notedVault = vault ? vault : getItemVault(container);
    QStringList renamedPath;
    for (const ZORItem *at = item; !vault && notedVault && at && at != notedVault; at = at->GetParent())
        renamedPath.prepend(at->GetDisplayName());
    const QStringList notes = WorkingCopyNote::namingVault(tempPath, notedVault);
    const QString oldIndex = vault ? vault->getVaultIdxFileName() : QString();
    const QString oldShown = item->GetFullDisplayPath();
    // A vault's rename moves its index files before the list names them:
    // noted on its drive first, so that the next start finishes or undoes
    // a rename a kill cut short.
    QString renameNotedIn;
    const ZORStick *drive = vault ? ZORStickManager::getInstance()->getStick(vault->GetStickSerialNo()) : nullptr;
    // An earlier rename that left the vault's index under the other name
    // (its disk pulled meanwhile) is settled first; one that cannot be keeps
    // its note, which a new rename's would replace.
    const auto leftAside = [&] { return VaultRenames::cutShort(oldIndex) && !DriveFile::isPresent(oldIndex); };
    if (drive && leftAside())
        VaultRenames::settle(drive->getPhysicalSystemPath(), oldIndex);
    if (vault && leftAside()) {
        const QString why = !QFileInfo(vault->GetFullPhysicalPath()).isDir() ? ZORVault::folderGoneText()
                            : drive && !drive->placeOf(oldIndex).isEmpty()   ? ZORVault::renameCutShortText()
                                                                             : ZORVault::renameCutShortOnComputerText();
        showMessage(QMessageBox::Warning, windowTitle(), tr("The vault was not renamed.\n%1").arg(why), {okCaption()});
        return;
    }
    if (vault && vault->GetClassName() == QLatin1String("ZORVault") &&
        (DriveFile::isPresent(oldIndex) || DriveFile::isPresent(oldIndex + QStringLiteral(".bak")))) {
        if (drive)
            renameNotedIn = drive->getPhysicalSystemPath();
        DriveFile::WriteErrorScope errors;
        if (!renameNotedIn.isEmpty() &&
            !VaultRenames::record(renameNotedIn, oldIndex,
                                  newName + QLatin1Char('-') + vault->GetStickSerialNo() + QStringLiteral(".idx"),
                                  vault->GetPhysicalName())) {
            // The note goes beside the drive's list: that folder gone is the cause.
            const QString gone = driveFolderGoneText();
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The vault was not renamed.\n%1")
                            .arg(gone.isEmpty() ? ZORFileWatcher::refusalText(errors.error()) : gone),
                        {okCaption()});
            return;
        }
    }
    try {
        if (root)
            root->renameVault(item, newName);
        else
            container->renameItem(oldName, newName);
    } catch (const ZORException &e) {
        // Nothing was moved: the note of the rename has nothing to settle.
        if (!renameNotedIn.isEmpty())
            VaultRenames::done(renameNotedIn, {oldIndex});
        showMessage(QMessageBox::Warning, windowTitle(), e.message(), {okCaption()});
        return;
    }
    // The list and the renamed vault's own index, nothing else: a failure
    // of either is this command's, another vault's has no part in it.
    QList<ZORItemContainer *> changed{container};
    if (vault && vault->isLoaded())
        changed.append(vault);
    if (commitChanges(changed)) {
        // Its ".bak" takes the new name too: the old one may become another vault's.
        if (vault && vault->isLoaded())
            vault->backupUnderOwnName();
        VaultRenames::step("backup");
        bool notesFollow = true;
        if (guard && notedVault) {
            notesFollow = WorkingCopyNote::followRename(notes, notedVault, renamedPath, item->GetDisplayName());
            if (!notesFollow)
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "working copy note not rewritten after a rename";
            if (vault && fileWatcher)
                fileWatcher->indexRenamed(oldIndex, vault->getVaultIdxFileName());
            // A move's line waiting for an item of the vault names it by its index.
            if (vault && drive &&
                !VaultMoves::followVault(drive->getPhysicalSystemPath(), oldIndex, vault->getVaultIdxFileName()))
                notesFollow = false;
            if (!KeptEditsNote::renameUnlinked(keptEditsNotePath(), workingDeviceID, noteWordKey, oldShown,
                                               item->GetFullDisplayPath()))
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "note of kept edits not rewritten after a rename";
        }
        VaultRenames::step("notes");
        // A note that could not follow is rewritten by the next login, which
        // finds the rename still noted and taken by the list.
        if (!renameNotedIn.isEmpty() && notesFollow)
            VaultRenames::done(renameNotedIn, {oldIndex});
        const bool searching =
            ui->treeView->model() && ui->treeView->model()->objectName() != QLatin1String("ZORFileSystemModel");
        updateView(searching ? ZORFileSystemModel::getInstance(this)->getRootItem() : container);
        syncDirView();
    } else if (root && guard) {
        // The drive's list of vaults still names the old name: the vault and
        // its index file take it back, as far as the drive lets them.
        // Until the list on the drive and the index files agree again, the
        // note of the rename stays for the next start to settle by the list.
        try {
            root->renameVault(item, previousName);
            onFileSystemChanged(root);
            // Dropped only once its files are back under the old name: a
            // folder whose disk was pulled meanwhile keeps them under the
            // new one, and the note until it is back.
            if (!renameNotedIn.isEmpty())
                VaultRenames::settle(renameNotedIn, oldIndex);
        } catch (const ZORException &) {
            // The user has been told of the first failure.
        }
        updateView(root);
    }
}

void MainWindow::settleVaultRenames(const QString &systemFolder)
{
    if (systemFolder.isEmpty())
        return;
    ZORFileSystem *root = ZORFileSystem::getInstance();
    QStringList followed;
    for (const auto &renamed : VaultRenames::settle(systemFolder)) {
        ZORVault *vault = root->vaultOfIndexFile(renamed.second);
        if (!vault)
            continue;
        // The notes name the vault as it was before: by its old index file.
        const ZORVault before(nullptr, VaultIndexFiles::vaultName(renamed.first), vault->GetPhysicalName(),
                              vault->GetStickSerialNo());
        const QStringList notes = WorkingCopyNote::namingVault(tempPath, &before);
        // The record of moves follows first: it is settled after this.
        if (!VaultMoves::followVault(systemFolder, renamed.first, renamed.second))
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "record of moves not rewritten after a rename a kill cut short";
        else if (WorkingCopyNote::followRename(notes, vault, {}, QString()))
            followed << renamed.first;
        else
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "working copy note not rewritten after a rename a kill cut short";
    }
    if (!followed.isEmpty())
        VaultRenames::done(systemFolder, followed);
}

void MainWindow::on_actionDeleteItem_triggered()
{
    if (isScreenLocked())
        return;
    const IdlePause pause;
    checkVolChange();
    QList<QPointer<ZORItem>> items;
    for (ZORItem *item : getSelectedItems())
        items.append(QPointer<ZORItem>(item));

    // The questions wait in event loops: a lock ends the walk there, and the
    // vaults it releases stay until what was deleted is saved.
    const LongWork work;
    // Each changed vault is saved once after the loop (the root for vaults).
    QList<QPointer<ZORItemContainer>> changed;
    // Items taken out of a vault, by the container saved for them: their
    // payloads go only once an index no longer names them.
    QList<QPair<QPointer<ZORItemContainer>, ZORItem *>> takenOut;
    // The same items, for the look-up of each item's ancestors: one question
    // per ancestor, however many were taken.
    QSet<const ZORItem *> taken;
    const auto within = [&taken](const ZORItem *item) {
        for (const ZORItem *at = item; at; at = at->GetParent())
            if (taken.contains(at))
                return true;
        return false;
    };
    ZORFileSystem *root = ZORFileSystem::getInstance();
    ZORItemContainer *shown = ZORFileSystemModel::getInstance(this)->getRootItem();
    // Many files take a while to take out and erase: the window answers
    // meanwhile, behind a progress window that keeps the user's input from
    // the rest. The vault pane paints nothing until it lists what is left:
    // the items taken out are still in its rows.
    std::unique_ptr<QProgressDialog> progress;
    const QList<QAbstractItemView *> vaultViews{ui->treeView, ui->listView, ui->dirView};
    const auto showProgress = [&] {
        progress = std::make_unique<QProgressDialog>(tr("Deleting items..."), QString(), 0, 0, this);
        progress->setWindowModality(Qt::WindowModal);
        progress->setFixedSize(400, 100);
        progress->setMinimumDuration(0);
        progress->setAutoClose(false);
        progress->setAutoReset(false);
        progress->show();
    };
    const auto paintAgain = qScopeGuard([&vaultViews] {
        for (QAbstractItemView *view : vaultViews)
            view->setUpdatesEnabled(true);
    });
    bool asked = false;
    for (int i = 0; i < items.size(); ++i) {
        if (progress)
            LongWork::letWindowAnswer();
        if (isScreenLocked())
            break;
        ZORItem *item = items.at(i);
        // The item, and its own look-up among those taken before it.
        WorkSteps::done(1, "Delete's take-out of the items");
        // Gone with a folder deleted before it.
        if (!item || within(item))
            continue;
        auto *container = dynamic_cast<ZORItemContainer *>(item->GetParent());
        if (!container)
            continue;
        if (container->GetClassName() == QLatin1String("ZORFileSystem")) {
            if (showMessage(QMessageBox::Question, windowTitle(),
                            tr("You have choosen to delete the vault titled [%1]. All files within this vault will "
                               "also be deleted. Do you wish to continue?")
                                .arg(item->GetDisplayName()),
                            noYes(), 0) != 1 ||
                showMessage(QMessageBox::Question, windowTitle(),
                            tr("All of the files within this vault will be permantently removed. Are you sure you "
                               "want to delete this vault?"),
                            noYes(), 0) != 1)
                continue;
        } else if (!asked) {
            asked = true;
            if (showMessage(QMessageBox::Question, windowTitle(),
                            tr("Do you really want to delete the selected item(s)?"), noYes(), 0) != 1)
                break;
        }
        if (!items.at(i) || isScreenLocked())
            break;
        // Once the question is answered, for a selection of many items.
        if (!progress && asked && items.size() >= ManyFilesDeleted) {
            for (QAbstractItemView *view : vaultViews)
                view->setUpdatesEnabled(false);
            showProgress();
        }
        ZORItemContainer *saveAt = container;
        if (container->GetClassName() != QLatin1String("ZORFileSystem")) {
            if (ZORVault *vault = getItemVault(container))
                saveAt = vault;
        }
        try {
            clearVaultSelections();
            if (shown == item || isInside(shown, item))
                shown = container;
            // A vault by its node: vaults may share a name. Its files go once
            // the list no longer names it.
            if (container == root) {
                if (root->takeVault(item)) {
                    takenOut.append({QPointer<ZORItemContainer>(root), item});
                    taken.insert(item);
                }
            } else {
                container->removeItem(item);
                takenOut.append({QPointer<ZORItemContainer>(saveAt), item});
                taken.insert(item);
            }
        } catch (const ZORException &e) {
            showMessage(QMessageBox::Warning, windowTitle(), e.message(), {okCaption()});
        }
        // The next vault's questions run event loops: no row may show the freed one.
        if (container == root)
            updateView(shown);
        if (!changed.contains(saveAt))
            changed.append(saveAt);
    }
    // No view lists an item taken out while the files are erased.
    int files = 0;
    for (const auto &item : qAsConst(takenOut)) {
        QList<ZORFile *> below;
        filesOf(item.second, below);
        files += below.size();
    }
    if (progress || files >= ManyFilesDeleted) {
        updateView(shown);
        for (QAbstractItemView *view : vaultViews)
            view->setUpdatesEnabled(true);
        if (!progress)
            showProgress();
    }
    const bool saved = commitTakenOut(changed, takenOut);
    if (progress)
        progress->close();
    if (!changed.isEmpty())
        updateView(saved ? shown : ZORFileSystemModel::getInstance(this)->getRootItem());
}

bool MainWindow::commitTakenOut(const QList<QPointer<ZORItemContainer>> &changed,
                                const QList<QPair<QPointer<ZORItemContainer>, ZORItem *>> &takenOut)
{
    // Listed before the saves that stop naming them: a kill after a save
    // leaves them to the next load's sweep, not on the drive for good.
    // Whatever container held the item (a vault, or a folder at any depth
    // in one), its payloads lie in its vault's folder; a vault taken out of
    // the list has them in its own.
    const PayloadRecord::Scope command;
    QStringList payloads;
    // A vault taken off the list: its drive's "System Files", its index and
    // its payloads, for the record of deletions.
    struct Deleted {
        QString systemFolder;
        QString index;
        QStringList payloads;
    };
    // By their place in takenOut: the items are freed before the end.
    QHash<int, Deleted> deleted;
    for (int t = 0; t < takenOut.size(); ++t) {
        const auto &taken = takenOut.at(t);
        ZORItem *holder = isListOfVaults(taken.first) ? taken.second : taken.first.data();
        const ZORVault *vault = holder ? getItemVault(holder) : nullptr;
        if (!vault)
            continue;
        const int first = payloads.size();
        ZORFileSystem::listPayloads(taken.second, vault->GetFullPhysicalPath(), payloads);
        const ZORStick *drive = ZORStickManager::getInstance()->getStick(vault->GetStickSerialNo());
        if (isListOfVaults(taken.first) && vault == taken.second && drive)
            deleted.insert(t, {drive->getPhysicalSystemPath(), vault->getVaultIdxFileName(), payloads.mid(first)});
    }
    PayloadRecord::recordRemovals(payloads);
    // Noted with its drive before the list stops naming it: a kill after the
    // list's save leaves the next login to remove what is left of it, its
    // ".bak" and the payloads of a vault alone in its folder too.
    // Without it, the list that stops naming the vault is not saved.
    for (const Deleted &vault : qAsConst(deleted)) {
        DriveFile::WriteErrorScope errors;
        if (!VaultDeletions::record(vault.systemFolder, vault.index, vault.payloads))
            PayloadRecord::unproven(vault.payloads, errors.error());
    }
    // Each on its own: the payloads of a vault written go whether or not
    // another index could be written. Those of a vault whose index was not
    // written stay: it names them again.
    bool saved = true;
    QList<ZORItemContainer *> unwritten;
    for (const QPointer<ZORItemContainer> &container : changed) {
        if (container && !commitChanges({container})) {
            saved = false;
            unwritten.append(container);
        }
    }
    // A vault the saved list no longer names loses its index first: its
    // payloads are then named by nothing. Had the list not been written, the
    // vault stays on the drive whole for the next start.
    for (const auto &taken : takenOut)
        if (isListOfVaults(taken.first) && !unwritten.contains(taken.first))
            ZORFileSystem::removeIndexFiles(taken.second);
    // Read once, now that the indexes are written: a payload another
    // index still names stays for that item.
    PayloadOwners::beforeRemoval(payloads);
    PayloadOwners::Scope owners;
    for (const auto &taken : takenOut)
        freeTakenOut(taken.second, taken.first && !unwritten.contains(taken.first));
    // What could not be erased stays listed for the sweep.
    const QStringList settled = owners.owners().settled(payloads);
    PayloadRecord::removalsDone(settled);
    // A deletion done, or one the list never took (the vault stays whole on
    // the drive), needs its entry no more; the next login finishes the rest.
    const QSet<QString> gone(settled.cbegin(), settled.cend());
    for (auto vault = deleted.cbegin(); vault != deleted.cend(); ++vault) {
        bool done = !DriveFile::isPresent(vault->index) && !DriveFile::isPresent(vault->index + QStringLiteral(".bak"));
        for (int i = 0; done && i < vault->payloads.size(); ++i)
            done = gone.contains(vault->payloads.at(i));
        if (done || unwritten.contains(takenOut.at(vault.key()).first))
            VaultDeletions::done(vault->systemFolder, {vault->index});
    }
    return saved;
}

bool MainWindow::confirmFileDelete()
{
    if (isScreenLocked())
        return false;
    const DriveSettings settings = DriveSettings::workingDrive();
    bool result = false;
    bool doNotAsk = false;
    try {
        const auto work = settings.open();
        doNotAsk = work->value(QStringLiteral("Settings/DoNotAsk"), false).toBool();
    } catch (const ZORException &) {
        // A settings file that cannot be read asks.
    }
    if (doNotAsk) {
        result = true;
    } else {
        ConfirmFileDeleteDialog dialog(this);
        connect(this, &MainWindow::appLocked, &dialog, &QDialog::reject);
        dialog.setWindowTitle(tr("%1 - Confirm file delete").arg(ProductInfo::title()));
        result = dialog.exec() == QDialog::Accepted && !isScreenLocked();
        if (result && dialog.getDoNotCheck())
            saveSettingsChange([&] { dialog.saveSetting(settings.folder()); });
    }
    saveSettingsChange([&settings] { settings.encryptBack(); });
    return result;
}
