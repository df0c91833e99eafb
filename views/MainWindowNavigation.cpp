// Navigation of the vault pane: the current container, the folder tree kept in
// step with it, back, forward, home and the path list.
#include "MainWindow.h"

#include "FileUtils.h"
#include "MacUtils.h"
#include "ZORException.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORListView.h"
#include "ZORStickManager.h"
#include "ZORTreeView.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>

#include <exception>
#include <functional>

void MainWindow::actionMoveBack_triggered() {}

void MainWindow::actionMoveForward_triggered() {}

void MainWindow::actionMoveHome_triggered(bool checked)
{
    Q_UNUSED(checked)
}

void MainWindow::cboPathNavigator_currentIndexChanged(const QString &text)
{
    Q_UNUSED(text)
}

void MainWindow::onModelSorted() {}

void MainWindow::updateView(ZORItemContainer *container)
{
    showFileSystemView();
    ZORFileSystemModel *model = ZORFileSystemModel::getInstance(this);
    // The model falls back to the root for a container of a drive that is gone.
    model->setRootItem(container);
    ZORItemContainer *root = model->getRootItem();
    // The top level leaves the summary as it was.
    if (root->GetClassName() != QLatin1String("ZORFileSystem"))
        updateVaultStats(root);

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
    // The new root has reset the model and with it the selection: nothing is
    // selected. Paste depends on the clipboard alone and keeps its state.
    ui->actionRenameItem->setEnabled(false);
    ui->actionDeleteItem->setEnabled(false);
    ui->actionRemove_Vault->setEnabled(false);
    ui->actionCopyItem->setEnabled(false);
    ui->actionCutItem->setEnabled(false);
    ui->actionMoveHome->setEnabled(root->GetClassName() != QLatin1String("ZORFileSystem"));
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
    updateView(model->getRootItem());
}

void MainWindow::syncDirView()
{
    const QAbstractItemModel *model = ui->dirView->model();
    if (!model)
        return;
    const QString path = ZORFileSystemModel::getInstance(this)->getRootItem()->GetFullPath();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex found = findDirViewItem(model->index(row, 0), path);
        if (found.isValid()) {
            ui->dirView->expand(found);
            ui->dirView->scrollTo(found, QAbstractItemView::EnsureVisible);
            ui->dirView->setCurrentIndex(found);
            return;
        }
    }
}

QModelIndex MainWindow::findDirViewItem(const QModelIndex &index, const QString &path) const
{
    const ZORItem *item = ZORFileSystemModel::itemOf(index);
    if (!index.isValid() || !item || ZORFileSystem::isFileItem(item))
        return QModelIndex();
    if (item->GetFullPath() == path)
        return index;
    const QAbstractItemModel *model = index.model();
    for (int row = 0; row < model->rowCount(index); ++row) {
        const QModelIndex found = findDirViewItem(model->index(row, 0, index), path);
        if (found.isValid())
            return found;
    }
    return QModelIndex();
}

void MainWindow::showAddFileScreen()
{
    ZORFileSystem *root = ZORFileSystem::getInstance();
    // Nothing to open on a drive without vaults.
    if (root->getItemCount() == 0)
        return;
    ZORItem *item = root->findItemByPath(root->getItemAt(0)->GetDisplayName());
    if (!item)
        return;

    const QString path = item->GetFullDisplayPath();
    if (navigationHistory->isEmpty() || navigationHistory->last() != path) {
        navigationHistory->append(path);
        historyIndex = navigationHistory->size();
    }

    if (ui->actionDetails->isChecked()) {
        setNameWrapped(false);
        ui->zorViewStackedWidget->setCurrentIndex(0);
        takeCurrentIndex(ui->treeView, ui->listView);
    }

    auto *vault = qobject_cast<ZORVault *>(item);
    if (!vault)
        return;
    if (!vault->isLoaded()) {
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
        updateView(vault);
        syncDirView();
    }
}

void MainWindow::iconVaultDir(const QString &folder) const
{
    const QString iconFile = folder + QStringLiteral("/vnox_vault.icns");
    FileUtils::copy(QStringLiteral(":/res/vnox_vault.icns"), iconFile);
    MacUtils::setIconForFolder(iconFile, folder);
}

void MainWindow::onFileSystemChanged(ZORItemContainer *container)
{
    if (!container)
        return;
    // Every write runs, whatever failed before it; the first failure is
    // thrown once the search index and the folder tree are up to date.
    std::exception_ptr firstFailure;
    const auto attempt = [&firstFailure](const std::function<void()> &step) {
        try {
            step();
        } catch (const ZORException &) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    };

    ZORFileSystem *root = ZORFileSystem::getInstance();
    if (container->GetClassName() == QLatin1String("ZORFileSystem")) {
        attempt([&] {
            const ZORStick *stick = ZORStickManager::getInstance()->getStick(workingDeviceID);
            if (stick)
                root->saveToFile(stick->getPhysicalSystemPath() + QStringLiteral("/filesys.zor"), workingDeviceID);
        });
        for (int i = 0; i < root->getItemCount(); ++i) {
            auto *vault = qobject_cast<ZORVault *>(root->getItemAt(i));
            if (vault && vault->GetClassName() == QLatin1String("ZORVault") && vault->isLoaded() &&
                QFileInfo::exists(vault->GetFullPhysicalPath()))
                attempt([vault] { vault->save(); });
        }
        ui->lblVaultStats->clear();
        ui->lblVaultIcon->setVisible(false);
        ui->lblVaultStats->setVisible(false);
    } else {
        // The first vault above, of either kind; the root saves nothing.
        ZORItem *item = container;
        while (item && item->GetClassName() != QLatin1String("ZORVault") &&
               item->GetClassName() != QLatin1String("ZORCloudVault") &&
               item->GetClassName() != QLatin1String("ZORFileSystem"))
            item = item->GetParent();
        if (auto *vault = qobject_cast<ZORVault *>(item))
            attempt([vault] { vault->save(); });
    }

    clearSearchIndex();
    buildSearchIndex(root);
    // The folder tree keeps each container's rows until its next reset.
    ZORFileSystemTreeModel::getInstance(this)->setRootItem(root);
    syncDirView();

    if (firstFailure)
        std::rethrow_exception(firstFailure);
}
