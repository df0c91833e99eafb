// The computer pane: clicks and double clicks in its three views, the Desktop,
// Documents and Computer jumps, and keeping its folder tree on the listed folder.
#include "MainWindow.h"

#include "DocumentLauncher.h"
#include "FileUtils.h"
#include "FormMirror.h"
#include "IdlePause.h"
#include "LocalDirTreeModel.h"
#include "LocalDirTreeView.h"
#include "LocalFileSystemModel.h"
#include "LocalLook.h"
#include "ZORFileDialog.h"
#include "ZORFileWatcher.h"
#include "ZORListView.h"
#include "ZORLogger.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStandardPaths>

namespace
{
// A user folder as the desktop names it (XDG, localised), else the usual name under home.
QString userFolder(QStandardPaths::StandardLocation location, const QString &fallback)
{
    const QString path = QStandardPaths::writableLocation(location);
    if (!path.isEmpty() && path != QDir::homePath())
        return path;
    return QDir::homePath() + QLatin1Char('/') + fallback;
}

// A folder the pane may go to: one that is there and no file, or one that
// does not answer (the pane then says so); not one gone meanwhile.
bool mayList(const QString &path)
{
    const LocalLook::Info look = LocalLook::info(path);
    return !look.answered || (look.info.exists() && !look.info.isFile());
}
} // namespace

void MainWindow::clearContentsSelections()
{
    // Not a choice in the vault pane: its selection handler would clear the computer pane's selection
    // and enable the vault commands again.
    const QScopedValueRollback<bool> quiet(clearingVaultSelection, true);
    for (QAbstractItemView *view :
         {static_cast<QAbstractItemView *>(ui->treeView), static_cast<QAbstractItemView *>(ui->listView)})
        if (view->selectionModel())
            view->selectionModel()->clearSelection();
}

void MainWindow::on_fsDirView_clicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const IdlePause pause;
    const QString folder = localDirModel->filePath(index);
    if (!folder.isEmpty() && mayList(folder)) {
        localFileModel->setRootPath(folder);
        syncLocalDirView();
    }
    activeModel = localFileModel.get();
    ui->fsTreeView->setFocus(Qt::OtherFocusReason);
    clearContentsSelections();
}

void MainWindow::on_fsTreeView_clicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const IdlePause pause;
    for (QAction *action :
         {ui->actionDecrypt_File, ui->actionRemove_Vault, ui->actionRemove_Folder, ui->actionRenameItem,
          ui->actionDeleteItem, ui->actionCopyItem, ui->actionCutItem, ui->actionPasteItem, ui->actionMoveItem})
        action->setEnabled(false);
    clearContentsSelections();

    // The view shown took the click: right after a box closed the window may
    // not be active yet, and no view has the focus then.
    const QList<QModelIndex> selected = ui->computerViewStackedWidget->currentIndex() == 1
                                            ? ui->fsListView->getSelectedModelIndexes()
                                            : ui->fsTreeView->getSelectedModelIndexes();
    // The drive list has nothing to rename or delete.
    const bool drives = localFileModel->rootPath().isEmpty();
    ui->actionLocalDeleteItem->setVisible(!drives);
    ui->actionLocalRenameItem->setVisible(!drives);
    // The vault pair is disabled above, so F2 and Ctrl+D reach only these.
    // Copy takes the computer pane's files, for a paste into the vault pane.
    ui->actionCopyItem->setEnabled(!drives && !selected.isEmpty());
    if (selected.size() > 1) {
        addAction(ui->actionLocalDeleteItem);
        ui->actionLocalDeleteItem->setEnabled(true);
        ui->actionLocalRenameItem->setEnabled(false);
    } else if (selected.size() == 1) {
        addAction(ui->actionLocalRenameItem);
        addAction(ui->actionLocalDeleteItem);
        ui->actionLocalRenameItem->setEnabled(true);
        ui->actionLocalDeleteItem->setEnabled(true);
    } else {
        // Only a folder that answered its listing is probed.
        if (localFileModel->folderListed() && canAddFile(QFileInfo(localFileModel->rootPath())))
            ui->actionNew_Folder->setEnabled(true);
    }
    activeModel = localFileModel.get();
}

void MainWindow::on_fsListView_clicked(const QModelIndex &index)
{
    on_fsTreeView_clicked(index);
}

void MainWindow::on_fsTreeView_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const IdlePause pause;
    // The listing tells a folder (a mount point too, which may not answer) without a stat.
    const QString path = localFileModel->filePath(index);
    if (localFileModel->isFolder(index)) {
        if (mayList(path)) {
            localFileModel->setRootPath(path);
            syncLocalDirView();
        }
    } else if (localFileModel->fileInfo(index).exists()) {
        openLocalDocument(path);
    }
    activeModel = localFileModel.get();
}

void MainWindow::on_fsListView_doubleClicked(const QModelIndex &index)
{
    on_fsTreeView_doubleClicked(index);
}

bool MainWindow::openLocalDocument(const QString &path, const QString &shownName)
{
    const std::shared_ptr<DocumentLauncher> launcher = DocumentLauncher::current();
    // Other failures reach launchFailed() too.
    const DocumentLauncher::Result result = launcher->openDefault(path);
    if (result != DocumentLauncher::Result::NoDefault)
        return result == DocumentLauncher::Result::Opened;

    QMessageBox box(QMessageBox::Information, windowTitle(),
                    tr("There is no default application specified to open the document [%1]")
                        .arg(FormMirror::ownOrder(shownName.isEmpty() ? path : shownName)),
                    QMessageBox::NoButton, nullptr);
    // The caption is the desktop's own term and stays in English.
    QPushButton *choose = box.addButton(QStringLiteral("Choose application..."), QMessageBox::YesRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(choose);
    box.setEscapeButton(cancel);
    connect(this, SIGNAL(appLocked()), &box, SLOT(reject()));
    box.exec();
    if (box.clickedButton() != choose || isScreenLocked())
        return false;

    startTimeOut();
    // The lock closes the choice as it closes every dialog.
    ZORFileDialog dialog(this, windowTitle(), QStringLiteral("/usr/share/applications"),
                         tr("Applications Files (*.desktop)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    connect(this, &MainWindow::appLocked, &dialog, &QDialog::reject);
    connect(&dialog, &ZORFileDialog::userAction, this, &MainWindow::startTimeOut);
    if (dialog.exec() != QDialog::Accepted || isScreenLocked())
        return false;
    const QStringList chosen = dialog.selectedFiles();
    return !chosen.isEmpty() && launcher->openWith(chosen.first(), path);
}

void MainWindow::launchFailed(const QString &target, const QString &reason)
{
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "not opened:" << ZORLogger::detail(reason);
    // Plain text no application has: it goes now, not with the session.
    if (fileWatcher && !tempPath.isEmpty() && FileUtils::liesUnder(target, tempPath))
        fileWatcher->discard(target);
    if (!ui || !ui->centralStackedWidget || isScreenLocked())
        return;
    // A working copy is known to the user by its item's name, not by the private folder it lies in.
    const QString shown = !tempPath.isEmpty() && FileUtils::liesUnder(target, tempPath)
                              ? QFileInfo(target).fileName()
                              : QDir::toNativeSeparators(target);
    showMessage(QMessageBox::Warning, windowTitle(),
                tr("[%1] could not be opened.\n\n%2").arg(FormMirror::ownOrder(shown), reason),
                {QCoreApplication::translate("MainWindowClass", "OK")});
    startTimeOut();
}

void MainWindow::on_actionBrowseDesktop_triggered()
{
    showLocalFolder(userFolder(QStandardPaths::DesktopLocation, QStringLiteral("Desktop")), true);
}

void MainWindow::on_actionBrowseMyDocuments_triggered()
{
    showLocalFolder(userFolder(QStandardPaths::DocumentsLocation, QStringLiteral("Documents")), true);
}

void MainWindow::on_actionBrowseComputer_triggered()
{
    // The folder tree keeps its place.
    showLocalFolder(QStringLiteral("/"), false);
}

void MainWindow::showLocalFolder(const QString &path, bool syncTree)
{
    setCursor(Qt::WaitCursor);
    const IdlePause pause;
    // A folder that does not exist lists nothing.
    localFileModel->setRootPath(path);
    if (syncTree)
        syncLocalDirView();
    ui->fsTreeView->setFocus(Qt::OtherFocusReason);
    clearContentsSelections();
    setCursor(Qt::ArrowCursor);
}

void MainWindow::syncLocalDirView()
{
    const QModelIndex folder = localDirModel->index(QDir::cleanPath(localFileModel->rootPath()));
    if (folder.isValid()) {
        ui->fsDirView->scrollTo(folder);
        ui->fsDirView->setCurrentIndex(folder);
    }
    clearContentsSelections();
}

void MainWindow::onLocalFileSystemChanged(const QString &path)
{
    Q_UNUSED(path)
    // Any change anywhere lists the current folder again.
    if (localFileModel)
        localFileModel->setRootPath(localFileModel->rootPath());
}
