// The lock of the main window and its idle time-out.
#include "MainWindow.h"

#include "DriveSettings.h"
#include "ProductInfo.h"
#include "ZORCryptoThread.h"
#include "ZORException.h"
#include "ZORExpiredDate.h"
#include "ZORFileWatcher.h"
#include "ZORFileSystem.h"
#include "ZORLineEdit.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>

void MainWindow::createIdleTimer()
{
    // Not started here: it counts only once the explorer page shows.
    idleTimer = new QTimer(this);
    idleTimer->setObjectName(QStringLiteral("idleTimer"));
    idleTimer->setSingleShot(true);
    idleTimer->setInterval(300000);
    connect(idleTimer, SIGNAL(timeout()), this, SLOT(timeout_timer()));
}

void MainWindow::timeout_timer()
{
    // 0 minutes: the user chose never to lock by time.
    if (idleTimer && idleTimer->interval() != 0)
        on_actionLock_triggered();
}

void MainWindow::startTimeOut()
{
    if (!idleTimer)
        return;
    if (idleTimer->isActive())
        idleTimer->stop();
    // The login page never counts towards a lock.
    if (ui->centralStackedWidget->currentIndex() != 0)
        idleTimer->start();
}

void MainWindow::stopTimeOut()
{
    if (idleTimer && idleTimer->isActive())
        idleTimer->stop();
}

bool MainWindow::isScreenLocked() const
{
    return ui->centralStackedWidget->currentIndex() == 0;
}

void MainWindow::on_actionLock_triggered()
{
    // Shown once the lock is complete: a box waiting for an answer must not
    // keep the vaults open.
    QStringList warnings;

    emit appLocked();
    closeWindowsForLock();

    setWindowTitle(ProductInfo::title());
    ui->centralStackedWidget->setCurrentIndex(0);
    ui->mainToolBar->setEnabled(false);
    ui->actionDetails->setEnabled(false);
    ui->actionList->setEnabled(false);
    ui->actionThumbnail->setEnabled(false);
    setLockedCommandsEnabled(false);

    if (expiredDate)
        expiredDate->stopRunning();

    // Only a work copy that some command left behind is saved.
    try {
        const DriveSettings settings = DriveSettings::workingDrive();
        if (settings.isValid())
            settings.encryptBack();
    } catch (const ZORException &e) {
        warnings << e.message();
    }

    // X11 keeps a copied password in the selection too.
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString(), QClipboard::Clipboard);
    if (clipboard->supportsSelection())
        clipboard->setText(QString(), QClipboard::Selection);

    // A running transfer still needs its vault and key; its end finishes this.
    if (!transferRunning)
        releaseVaultsAndKeys(warnings);

    ui->mainToolBar->removeAction(ui->actionPassword_Manager);
    ui->mainToolBar->removeAction(ui->actionLock);
    ui->lblVaultIcon->setVisible(false);
    ui->lblVaultStats->clear();
    ui->lblVaultStats->setVisible(false);
    ui->passwordHint->setVisible(!passwordHintText.isEmpty());

    ZORFileSystem *root = ZORFileSystem::getInstance();
    clearSearchIndex();
    buildSearchIndex(root);
    // The view refresh may have enabled item commands again.
    setLockedCommandsEnabled(false);

    if (capsLockTimer)
        capsLockTimer->start();
    ui->ledPassword->setFocus(Qt::OtherFocusReason);

    showWarnings(warnings);
}

void MainWindow::closeWindowsForLock()
{
    // Dialogs opened without a parent are found among the top-level widgets;
    // the progress of a running transfer stays, its end finishes the lock.
    QList<QPointer<QWidget>> windows;
    const auto topLevels = QApplication::topLevelWidgets();
    for (QWidget *window : topLevels)
        if (window != this && window->isVisible())
            windows << window;
    const auto dialogs = findChildren<QDialog *>();
    for (QDialog *dialog : dialogs)
        if (dialog->isVisible() && !windows.contains(dialog))
            windows << dialog;
    for (const QPointer<QWidget> &window : qAsConst(windows)) {
        if (!window || (transferRunning && qobject_cast<QProgressDialog *>(window)))
            continue;
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        else
            window->close();
    }
}

void MainWindow::releaseVaultsAndKeys(QStringList &warnings)
{
    // Saved edits of working copies go back while the vaults and keys are
    // still there; then no plain copy outlives the lock.
    if (fileWatcher) {
        fileWatcher->writeBackChanged();
        fileWatcher->removeWatchingFiles();
    }
    ZORFileSystem *root = ZORFileSystem::getInstance();
    QList<ZORVault *> vaults;
    for (int i = 0; i < root->getItemCount(); ++i)
        if (auto *vault = dynamic_cast<ZORVault *>(root->getItemAt(i)))
            vaults << vault;
    for (ZORVault *vault : qAsConst(vaults)) {
        try {
            if (vault->isLoaded())
                vault->unload();
        } catch (const ZORException &e) {
            warnings << e.message();
        }
    }

    for (auto it = ZORStickManager::getInstance()->getIterator(); it.hasNext();) {
        it.next();
        try {
            if (it.value()->isActive())
                it.value()->setKey(nullptr);
        } catch (const ZORException &e) {
            warnings << e.message();
        }
    }

    try {
        updateView(root);
    } catch (const ZORException &e) {
        warnings << e.message();
    }
}

void MainWindow::onCrytoWorkerCompleted()
{
    // The transfer is over: the worker lets go of its thread, cipher contexts
    // and buffers until the next one.
    if (cryptoThread)
        cryptoThread->releaseJobs();
    // Logged in again meanwhile: the vaults stay.
    if (!isScreenLocked())
        return;
    QStringList warnings;
    try {
        releaseVaultsAndKeys(warnings);
        ZORFileSystem *root = ZORFileSystem::getInstance();
        clearSearchIndex();
        buildSearchIndex(root);
        setLockedCommandsEnabled(false);
    } catch (const ZORException &e) {
        warnings << e.message();
    }
    showWarnings(warnings);
}

void MainWindow::setLockedCommandsEnabled(bool enabled)
{
    QAction *const commands[] = {
        ui->actionOptions,
        ui->actionChange_Password,
        ui->actionSetTimeOut,
        ui->actionSetPasswordTimeOut,
        ui->actionBackup_Vault,
        ui->actionRestore_Vault,
        ui->actionNew_Vault,
        ui->actionRemove_Vault,
        ui->actionAdd_Existing_Vault,
        ui->actionAdd_Files,
        ui->actionDecrypt_File,
        ui->actionNew_Folder,
        ui->actionRemove_Folder,
        ui->actionRenameItem,
        ui->actionDeleteItem,
        ui->actionCopyItem,
        ui->actionCutItem,
        ui->actionPasteItem,
        ui->actionMoveItem,
        ui->actionVaultProperty,
        ui->actionPassword_Manager,
    };
    for (QAction *command : commands)
        command->setEnabled(enabled);
}

void MainWindow::showWarnings(const QStringList &texts)
{
    for (const QString &text : texts)
        QMessageBox::warning(this, windowTitle(), text, QMessageBox::Ok);
}
