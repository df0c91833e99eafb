// Navigation of the vault pane: the current container, the folder tree kept in
// step with it, back, forward, home and the path list.
#include "MainWindow.h"

#include "DriveFile.h"
#include "FileUtils.h"
#include "FormMirror.h"
#include "IdlePause.h"
#include "LongWork.h"
#include "MacUtils.h"
#include "PayloadOwners.h"
#include "PayloadRecord.h"
#include "UnnamedPayloads.h"
#include "VaultMoves.h"
#include "ZORCloudVault.h"
#include "ZORException.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORFileWatcher.h"
#include "ZORListView.h"
#include "ZORLogger.h"
#include "ZORPluginManager.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "ZORTreeView.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScopeGuard>
#include <QSet>

#include <exception>
#include <functional>

void MainWindow::updateView(ZORItemContainer *container)
{
    showFileSystemView();
    ZORFileSystemModel *model = ZORFileSystemModel::getInstance(this);
    // The model falls back to the root for a container of a drive that is gone.
    model->setRootItem(container);
    const ZORItemContainer *root = model->getRootItem();

    ui->actionDecrypt_File->setEnabled(false);
    ui->actionAdd_Files->setEnabled(root->canAddFile());
    ui->actionNew_Vault->setEnabled(root->canAddVault());
    ui->actionAdd_Existing_Vault->setEnabled(root->canAddVault());
    ui->actionNew_Folder->setEnabled(root->canAddFolder());
    ui->actionVaultProperty->setEnabled(root->canAddFolder());
    ui->actionRemove_Folder->setEnabled(false);
    const bool unlocked = ZORStickManager::getInstance()->getActiveStickCount() > 0;
    for (QAction *action : {ui->actionBackup_ZOK_file, ui->actionChange_Password, ui->actionSelectAll,
                            ui->actionBackup_Vault, ui->actionRestore_Vault, ui->actionOptions, ui->actionLock,
                            ui->actionSetTimeOut, ui->actionSetPasswordTimeOut})
        action->setEnabled(unlocked);
    // The new root has reset the model and with it the contents' selection;
    // the folder tree may still hold one while it has the focus.
    const QList<ZORItem *> selection = getSelectedItems();
    const QString firstKind = selection.size() == 1 ? selection.first()->GetClassName() : QString();
    ui->actionRenameItem->setEnabled(selection.size() == 1 && firstKind != QLatin1String("ZORFileSystem"));
    ui->actionDeleteItem->setEnabled(!selection.isEmpty() && canDelete(selection));
    ui->actionRemove_Vault->setEnabled(firstKind == QLatin1String("ZORVault"));
    ui->actionCopyItem->setEnabled(canCopyItems());
    ui->actionCutItem->setEnabled(canCutItems());
    ui->actionPasteItem->setEnabled(canPasteItems());
    ui->actionMoveHome->setEnabled(canMoveHome());
    ui->actionMoveItem->setEnabled(ui->actionCutItem->isEnabled());
    ui->actionMoveBack->setEnabled(historyIndex > 0);
    ui->actionMoveForward->setEnabled(historyIndex < navigationHistory->size());
    // Whatever the tree allows, a locked window refuses these.
    if (isScreenLocked())
        setLockedCommandsEnabled(false);

    if (ui->actionDetails->isChecked())
        on_actionDetails_triggered();
    else if (ui->actionList->isChecked())
        on_actionList_triggered();
    else
        on_actionThumbnail_triggered();

    if (root->GetClassName() != QLatin1String("ZORFileSystem"))
        updateVaultStats(model->getRootItem());

    ui->treeView->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showFileSystemView()
{
    const QAbstractItemModel *shown = ui->treeView->model();
    if (!shown || shown->objectName() == QLatin1String("ZORFileSystemModel"))
        return;
    ZORFileSystemModel *model = ZORFileSystemModel::getInstance(this);
    for (QAbstractItemView *view :
         {static_cast<QAbstractItemView *>(ui->treeView), static_cast<QAbstractItemView *>(ui->listView)}) {
        view->setModel(model);
        view->setDragEnabled(true);
        view->setAcceptDrops(true);
    }
    ui->listView->setLayoutMode(QListView::SinglePass);
    updateView(model->getRootItem());
}

void MainWindow::syncDirView()
{
    const QModelIndex found = findDirViewItem(ZORFileSystemModel::getInstance(this)->getRootItem());
    if (!found.isValid())
        return;
    ui->dirView->expand(found);
    ui->dirView->scrollTo(found, QAbstractItemView::EnsureVisible);
    ui->dirView->setCurrentIndex(found);
}

QModelIndex MainWindow::findDirViewItem(const ZORItem *container) const
{
    const auto *model = qobject_cast<const ZORFileSystemTreeModel *>(ui->dirView->model());
    return model ? model->indexOf(container) : QModelIndex();
}

void MainWindow::showAddFileScreen()
{
    ZORFileSystem *root = ZORFileSystem::getInstance();
    // Nothing to open on a drive without vaults.
    if (root->getItemCount() == 0)
        return;
    // The first vault itself, not whichever its shown name finds.
    ZORItem *item = root->getItemAt(0);
    if (!item)
        return;

    recordNavigation(item);

    if (ui->actionDetails->isChecked()) {
        setNameWrapped(false);
        ui->zorViewStackedWidget->setCurrentIndex(0);
        takeCurrentIndex(ui->treeView, ui->listView);
    }

    auto *vault = qobject_cast<ZORVault *>(item);
    if (!vault)
        return;
    // A vault of the working drive that the login has just failed to read is
    // told of with the others in one window after it, not tried again here.
    const bool toldAfterLogin =
        (!vaultsUnreadable.isEmpty() || !vaultsNotFound.isEmpty()) && vault->GetStickSerialNo() == workingDeviceID;
    if (!vault->isLoaded() && !toldAfterLogin) {
        try {
            vault->load();
        } catch (const ZORException &) {
            showMessage(QMessageBox::Warning, windowTitle(),
                        QCoreApplication::translate("MainWindowClass",
                                                    "This vault could not be loaded, it may be located on another "
                                                    "computer or the original vault file has been manually removed."),
                        {QCoreApplication::translate("MainWindowClass", "OK")});
        }
    }
    vaultType = vault->GetVaultType();
    if (vault->isLoaded()) {
        // The folder tree still holds the rows the vault had unloaded.
        resetDirView();
        updateView(vault);
        syncDirView();
    }
}

void MainWindow::iconVaultDir(const QString &folder) const
{
    // Never into a folder that leads off the drive.
    if (!ZORStickManager::getInstance()->isRealDriveFolder(folder))
        return;
    const QString iconFile = folder + QStringLiteral("/vnox_vault.icns");
    FileUtils::copy(QStringLiteral(":/res/vnox_vault.icns"), iconFile);
    MacUtils::setIconForFolder(iconFile, folder);
}

namespace
{
ZORItemContainer *asContainer(ZORItem *item)
{
    return dynamic_cast<ZORItemContainer *>(item);
}

// The item a history entry names now: that vault's, never a namesake's;
// null when its vault is gone or it moved.
ZORItem *itemOf(const ItemClipboard::Entry &entry)
{
    return ItemClipboard::itemsOf({entry}).value(0);
}
} // namespace

void MainWindow::recordNavigation(const ZORItem *container)
{
    const ItemClipboard::Entry entry = ItemClipboard::entryOf(container);
    if (!navigationHistory->isEmpty() && navigationHistory->last().indexFile == entry.indexFile &&
        navigationHistory->last().path == entry.path)
        return;
    // Entries after the cursor stay: the new one goes to the end.
    navigationHistory->append(entry);
    historyIndex = navigationHistory->size();
}

void MainWindow::setPathNavigator(const QString &path)
{
    try {
        const QString text = path.isEmpty() ? tr("[Display all vaults]") : path;
        ui->cboPathNavigator->setCurrentIndex(
            ui->cboPathNavigator->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    } catch (const ZORException &e) {
        showMessage(QMessageBox::Warning, windowTitle(), e.message(),
                    {QCoreApplication::translate("MainWindowClass", "OK")});
    }
}

void MainWindow::reapplyViewMode(bool details, bool list)
{
    if (details) {
        on_actionDetails_triggered();
        ui->actionDetails->setChecked(true);
        ui->actionThumbnail->setChecked(false);
        ui->actionList->setChecked(false);
    } else if (list) {
        on_actionList_triggered();
        ui->actionList->setChecked(true);
        ui->actionDetails->setChecked(false);
        ui->actionThumbnail->setChecked(false);
    }
}

void MainWindow::actionMoveBack_triggered()
{
    const IdlePause pause;
    if (historyIndex > 0) {
        --historyIndex;
        ZORItem *item = itemOf(navigationHistory->at(historyIndex));
        ZORItemContainer *parent = item ? asContainer(item->GetParent()) : nullptr;
        // An entry that no longer resolves only moves the cursor.
        if (parent) {
            const bool details = ui->actionDetails->isChecked();
            const bool list = ui->actionList->isChecked();
            setPathNavigator(item->GetFullDisplayPath());
            showFileSystemView();
            updateView(parent);
            if (parent->GetFullDisplayPath().isEmpty())
                ChangeDefaultView();
            else
                reapplyViewMode(details, list);
        }
    }
}

void MainWindow::actionMoveForward_triggered()
{
    const IdlePause pause;
    if (historyIndex < navigationHistory->size()) {
        ZORItemContainer *container = asContainer(itemOf(navigationHistory->at(historyIndex)));
        if (container) {
            const bool details = ui->actionDetails->isChecked();
            const bool list = ui->actionList->isChecked();
            ++historyIndex;
            setPathNavigator(container->GetFullDisplayPath());
            showFileSystemView();
            updateView(container);
            reapplyViewMode(details, list);
        }
    }
}

void MainWindow::actionMoveHome_triggered(bool checked)
{
    Q_UNUSED(checked)
    const IdlePause pause;
    ChangeDefaultView();
    updateView(ZORFileSystem::getInstance());
    syncDirView();
}

void MainWindow::cboPathNavigator_currentIndexChanged(const QString &text)
{
    const IdlePause pause;
    showFileSystemView();
    const QString path = text == tr("[Display all vaults]") ? QString() : text;
    if (ZORItemContainer *container = asContainer(ZORFileSystem::getInstance()->findItemByPath(path))) {
        try {
            updateView(container);
            syncDirView();
        } catch (const ZORException &e) {
            QMessageBox::warning(this, windowTitle(), e.message(), QMessageBox::Ok);
        }
    }
}

void MainWindow::ChangeDefaultView()
{
    const bool details = ui->actionDetails->isChecked();
    const bool list = ui->actionList->isChecked();
    on_actionThumbnail_triggered();
    if (details) {
        ui->actionDetails->setChecked(true);
        ui->actionThumbnail->setChecked(false);
        ui->actionList->setChecked(false);
    } else if (list) {
        ui->actionList->setChecked(true);
        ui->actionDetails->setChecked(false);
        ui->actionThumbnail->setChecked(false);
    }
    ui->lblVaultStats->setText(QString());
    ui->lblVaultIcon->setVisible(false);
}

void MainWindow::resetDirView()
{
    ZORFileSystemTreeModel::getInstance(this)->setRootItem(ZORFileSystem::getInstance());
}

void MainWindow::onModelSorted()
{
    resetDirView();
    syncDirView();
}

void MainWindow::onFileSystemChanged(ZORItemContainer *container)
{
    onFileSystemChanged(QList<ZORItemContainer *>{container});
}

void MainWindow::onFileSystemChanged(const QList<ZORItemContainer *> &containers)
{
    // Every save, the search index and the folder tree run whatever failed
    // before them; the first failure reaches the caller afterwards.
    std::exception_ptr firstFailure;
    const auto attempt = [&firstFailure](const std::function<void()> &step) {
        try {
            step();
            return true;
        } catch (const ZORException &) {
            if (!firstFailure)
                firstFailure = std::current_exception();
            return false;
        }
    };

    ZORFileSystem *root = ZORFileSystem::getInstance();
    // A vault that owes the drive a save pays it in a step of its own, after
    // this one: its refusal is never this command's.
    const auto owedNext = qScopeGuard([this] { scheduleOwedSaves(); });
    // The notes of copies open on items a command moved into another vault
    // name it before any save: a refusal and the read that follows it, or a
    // kill, leave their edits on the way to the item where it is now.
    if (fileWatcher)
        fileWatcher->followMovedItems();
    const QList<ZORItemContainer *> &toSave = containers;
    QList<const ZORItem *> saved;
    QList<ZORVault *> unwritten;
    QStringList writtenFolders;
    QStringList writtenIndexes;
    // The vault whose save failed first, and what the drive said.
    ZORVault *failedVault = nullptr;
    int failedError = 0;
    bool rootChanged = false;
    for (ZORItemContainer *container : qAsConst(toSave)) {
        if (!container)
            continue;
        if (container->GetClassName() == QLatin1String("ZORFileSystem")) {
            if (firstFailure)
                break;
            rootChanged = true;
            attempt([root] {
                const ZORStick *stick = ZORStickManager::getInstance()->getStick(workingDeviceID);
                if (!stick)
                    return;
                // The drive's reason, for the user.
                DriveFile::WriteErrorScope errors;
                try {
                    root->saveToFile(stick->getPhysicalSystemPath() + QStringLiteral("/filesys.zor"), workingDeviceID);
                } catch (const ZORException &e) {
                    // Said in the user's words, never by the list's own file.
                    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                        << "vault list not saved:" << ZORLogger::detail(e.message());
                    const QString head = tr("The change to your list of vaults could not be saved on the drive: "
                                            "the next start will not show it.");
                    // The list's own folder gone is the cause, not the file.
                    if (const QString gone = driveFolderGoneText(); !gone.isEmpty())
                        throw ZORException(head + QStringLiteral("\n\n") + gone);
                    const QString reason = ZORFileWatcher::refusalText(errors.error());
                    throw ZORException(reason.isEmpty() ? head : head + QLatin1Char('\n') + reason);
                }
            });
            // The list alone: a command that changed a vault's own index
            // (a rename: the index holds the name) names that vault too, and
            // no other vault's folder has a say in this command.
            ChangeDefaultView();
            continue;
        }
        // The first vault above, of either kind; the root saves nothing.
        ZORItem *item = container;
        while (item && item->GetClassName() != QLatin1String("ZORVault") &&
               item->GetClassName() != QLatin1String("ZORCloudVault") &&
               item->GetClassName() != QLatin1String("ZORFileSystem"))
            item = item->GetParent();
        if (!item || item->GetClassName() == QLatin1String("ZORFileSystem") || saved.contains(item))
            continue;
        saved.append(item);
        auto *vault = static_cast<ZORVault *>(item);
        // Its content is not in memory: a save would write it empty.
        if (!vault->isLoaded())
            continue;
        // An index written after one that failed could drop an item the
        // failed one was to take up: the rest are read again instead.
        const bool tried = !firstFailure;
        const bool written = tried && attempt([vault, &failedError] {
                                 // The drive's reason, for the user.
                                 DriveFile::WriteErrorScope errors;
                                 try {
                                     // What the save stops naming is in the record before it.
                                     PayloadOwners::beforeSave(vault->getVaultIdxFileName());
                                     LongWork::letWindowAnswer();
                                     vault->save();
                                 } catch (const ZORException &) {
                                     failedError = errors.error();
                                     throw;
                                 }
                             });
        // A save of many items takes a while: the window answers between them.
        LongWork::letWindowAnswer();
        if (written) {
            writtenFolders.append(vault->GetFullPhysicalPath());
            writtenIndexes.append(vault->getVaultIdxFileName());
        } else {
            if (tried)
                failedVault = vault;
            unwritten.append(vault);
        }
    }
    for (const ZORVault *vault : qAsConst(unwritten))
        writtenFolders.removeAll(vault->GetFullPhysicalPath());
    // The box of a refused save says what the drive said, whatever follows.
    const auto addToFailure = [&firstFailure](const QString &line) {
        QString text;
        try {
            std::rethrow_exception(firstFailure);
        } catch (const ZORException &e) {
            text = e.message();
        }
        firstFailure = std::make_exception_ptr(ZORException(text + QLatin1Char('\n') + line));
    };
    // An index in the drive's own folder, gone meanwhile, is told by that.
    const ZORStick *working = ZORStickManager::getInstance()->getStick(workingDeviceID);
    const bool inDriveFolder = failedVault && working &&
                               QDir::cleanPath(FileUtils::getFilePath(failedVault->getVaultIdxFileName())) ==
                                   QDir::cleanPath(working->getPhysicalSystemPath());
    if (const QString gone = inDriveFolder ? driveFolderGoneText() : QString(); !gone.isEmpty())
        addToFailure(gone);
    else if (failedVault && !ZORFileWatcher::refusalText(failedError).isEmpty())
        addToFailure(ZORFileWatcher::refusalText(failedError, failedVault->GetFullPhysicalPath()));

    // The tree as the drive holds it: what its index does not name is not
    // shown. Only where the drive's index stands for the vault: one that is
    // missing (its ".bak" would stand in), does not read or names a payload
    // gone would take from the session what the drive does not hold. Such a
    // vault stays as it is, every copy open on it tied to its item, and owes
    // the drive a whole save; what its command wrote and recorded stays with
    // the record, and the old payloads its save was to let go wait for it.
    ZORItemContainer *shown = ZORFileSystemModel::getInstance(this)->getRootItem();
    bool shownGone = false;
    bool reread = false;
    // A folder that is no longer the vault's own is never read either.
    const auto kept = [](ZORVault *vault) {
        return vault->GetClassName() == QLatin1String("ZORVault") &&
               (vault->owesSave() || !vault->folderIsItsOwn() || !vault->driveIndexStandsFor());
    };
    // Where one vault of the command stays as it is, the others do too: an
    // item it moved between them, read again from the one and kept out of
    // the other, would be in neither.
    // A source of a move between vaults whose gainer was saved: read again,
    // its index would name what the gainer's does too.
    const bool keepAll =
        moveSaveStep == MoveSaveStep::Sources || std::any_of(unwritten.cbegin(), unwritten.cend(), kept);
    for (ZORVault *vault : qAsConst(unwritten)) {
        // The gainer of a move between vaults stays as it is: the move,
        // undone in memory, gives it back what it held.
        if (moveSaveStep == MoveSaveStep::Gainer)
            continue;
        if (vault->GetClassName() == QLatin1String("ZORVault") && (keepAll || kept(vault))) {
            vault->setOwesSave(true);
            PayloadOwners::awaitSave(vault->getVaultIdxFileName());
            if (vault == failedVault) {
                addToFailure(owedSaveLine(vault));
                // Told now: the owed save's own step does not tell it again.
                noteOwedSaveTold(vault, failedError);
            }
            continue;
        }
        reread = true;
        shownGone = shownGone || isInside(shown, vault);
        QStringList before;
        ZORVault::listPayloadNames(vault, before);
        // What this command wrote and the index read again does not name is
        // for items that are gone now: nothing will ever name it. What it did
        // not write stays, whatever the index says.
        if (attempt([vault] { vault->reread(); })) {
            const QString folder = vault->GetFullPhysicalPath();
            QSet<QString> held;
            for (const QString &name : qAsConst(before)) {
                const QString payload = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
                if (PayloadRecord::isCommandPayload(folder, payload))
                    held.insert(payload);
            }
            if (!held.isEmpty())
                UnnamedPayloads::sweep(folder, &held);
        }
    }
    // The items read again are new: every copy open on one of the old ones
    // is tied to its item again, or kept, never dropped with its edit.
    if (reread && fileWatcher)
        fileWatcher->findItemsAgain();
    // The old payloads of items replaced now that the new ones are named,
    // once the indexes that failed are read again.
    PayloadOwners::indexesSaved(writtenIndexes);
    // Move record: a line kept for a vault whose save was refused goes once
    // its item is no longer in both vaults on the disk.
    if (!writtenIndexes.isEmpty())
        VaultMoves::review();
    // What the command recorded of its payloads there is named now, or
    // removed; a folder with an index that failed keeps its record for the
    // sweep.
    for (const QString &folder : qAsConst(writtenFolders)) {
        LongWork::letWindowAnswer();
        PayloadRecord::saved(folder);
    }
    LongWork::letWindowAnswer();
    if (shownGone) {
        clearVaultSelections();
        updateView(nearestContainer(shown->GetFullDisplayPath()));
    }

    attempt([this, root] {
        clearSearchIndex();
        buildSearchIndex(root);
    });
    LongWork::letWindowAnswer();
    // The folder tree keeps each container's rows until its next reset.
    resetDirView();
    syncDirView();
    // A change of the vault list leaves the status bar cleared.
    shown = ZORFileSystemModel::getInstance(this)->getRootItem();
    if (!rootChanged && shown->GetClassName() != QLatin1String("ZORFileSystem"))
        updateVaultStats(shown);

    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

bool MainWindow::commitChanges(const QList<ZORItemContainer *> &changed)
{
    try {
        onFileSystemChanged(changed);
    } catch (const ZORException &e) {
        // The box runs an event loop: no row may show an item the command freed.
        updateView(ZORFileSystemModel::getInstance(this)->getRootItem());
        // Nor does it show over the progress window of the command's work, which is over.
        LongWork::closeProgressWindows();
        showMessage(QMessageBox::Warning, windowTitle(), e.message(),
                    {QCoreApplication::translate("MainWindowClass", "OK")});
        return false;
    }
    return true;
}

ZORItemContainer *MainWindow::nearestContainer(const QString &displayPath) const
{
    ZORFileSystem *root = ZORFileSystem::getInstance();
    QStringList parts = displayPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (; !parts.isEmpty(); parts.removeLast()) {
        if (auto *container = asContainer(root->findItemByPath(parts.join(QLatin1Char('/')))))
            return container;
    }
    return root;
}

void MainWindow::on_dirView_clicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const IdlePause pause;
    ZORItem *item = ZORFileSystemModel::itemOf(index);
    const QString kind = item ? item->GetClassName() : QString();
    if (kind == QLatin1String("ZORVault")) {
        auto *vault = static_cast<ZORVault *>(item);
        if (!vault->isLoaded()) {
            try {
                vault->load();
            } catch (const ZORException &) {
                showMessage(QMessageBox::Warning, windowTitle(),
                            QCoreApplication::translate(
                                "MainWindowClass", "This vault could not be loaded, it may be located on another "
                                                   "computer or the original vault file has been manually removed."),
                            {QCoreApplication::translate("MainWindowClass", "OK")});
            }
            if (vault->isLoaded()) {
                resetDirView();
                sweepUnnamedPayloads({vault->GetFullPhysicalPath()});
            }
        }
        if (vault->isLoaded())
            updateView(vault);
    } else if (kind == QLatin1String("ZORCloudVault")) {
        auto *cloud = static_cast<ZORCloudVault *>(item);
        if (!ZORPluginManager::getInstance()->getPlugin(ZORPluginManager::cloudVaultPluginId())) {
            showMessage(QMessageBox::Warning, windowTitle(),
                        QCoreApplication::translate("MainWindowClass",
                                                    "The Cloud Vault Plugin is missing. Please download it to the "
                                                    "'plugins' folder and try again."),
                        {QCoreApplication::translate("MainWindowClass", "OK")});
        } else {
            if (!cloud->isLoaded()) {
                // A request the channel could not send leaves the vault unloaded.
                try {
                    loadCloudVault(cloud);
                } catch (const ZORException &e) {
                    showMessage(QMessageBox::Warning, windowTitle(), e.message(),
                                {QCoreApplication::translate("MainWindowClass", "OK")});
                }
                if (cloud->isLoaded())
                    resetDirView();
            }
            if (cloud->isLoaded()) {
                updateView(cloud);
                syncDirView();
            }
        }
    } else if (ZORItemContainer *container = asContainer(item)) {
        updateView(container);
    }
    activeModel = ZORFileSystemModel::getInstance(this);
}

void MainWindow::on_dirView_doubleClicked(const QModelIndex &index)
{
    Q_UNUSED(index)
    qDebug() << "dir view doubleclick";
}

void MainWindow::on_listView_clicked(const QModelIndex &index)
{
    on_treeView_clicked(index);
}

void MainWindow::on_listView_doubleClicked(const QModelIndex &index)
{
    on_treeView_doubleClicked(index);
}

void MainWindow::on_actionVaults_default_triggered()
{
    // The one choice of its group: it cannot be unchecked.
    ui->actionVaults_default->setChecked(true);
}

void MainWindow::zorclearSelection()
{
    const ZORItemContainer *root = ZORFileSystemModel::getInstance(this)->getRootItem();
    if (!root)
        return;
    ui->actionNew_Folder->setEnabled(root->canAddFolder() || root->canAddCloudFolder());
    const bool files = root->canAddFile() || root->canAddCloudFile();
    ui->actionAdd_Files->setEnabled(files);
    ui->actionVaultProperty->setEnabled(files);
    ui->actionRenameItem->setEnabled(false);
    // A click on the free area is a click in the vault pane: what the
    // clipboard holds is pasted into the shown container.
    activeModel = ZORFileSystemModel::getInstance(this);
    ui->actionPasteItem->setEnabled(canPasteItems());
    if (isScreenLocked())
        setLockedCommandsEnabled(false);
}

void MainWindow::zorSelectionChanged()
{
    if (clearingVaultSelection)
        return;
    if (QItemSelectionModel *selection = ui->treeView->selectionModel())
        on_treeView_clicked(selection->currentIndex());
}

void MainWindow::connectContentsSelection()
{
    // Each setModel brings a new selection model and keeps the old one as a
    // child of the view: only the current one may reach the slot, once.
    for (QAbstractItemView *view :
         {static_cast<QAbstractItemView *>(ui->treeView), static_cast<QAbstractItemView *>(ui->listView)}) {
        QItemSelectionModel *current = view->selectionModel();
        for (QItemSelectionModel *selection :
             view->findChildren<QItemSelectionModel *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (selection != current)
                disconnect(selection, SIGNAL(selectionChanged(QItemSelection, QItemSelection)), this,
                           SLOT(zorSelectionChanged()));
        }
        if (current)
            connect(current, SIGNAL(selectionChanged(QItemSelection, QItemSelection)), this,
                    SLOT(zorSelectionChanged()), Qt::UniqueConnection);
    }
}
