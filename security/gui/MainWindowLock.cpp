// The lock of the main window and its idle time-out.
#include "MainWindow.h"

#include "DriveFile.h"
#include "DriveSettings.h"
#include "FormMirror.h"
#include "IdlePause.h"
#include "LongWork.h"
#include "PayloadOwners.h"
#include "ProductInfo.h"
#include "UserActivity.h"
#include "WorkingCopyNote.h"
#include "ZORCryptoThread.h"
#include "ZORException.h"
#include "ZORExpiredDate.h"
#include "ZORFileSystem.h"
#include "ZORFileWatcher.h"
#include "ZORLineEdit.h"
#include "ZORLogger.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <utility>

namespace
{
bool waitsForUser(const QWidget *window)
{
    return window->isWindow() && window->isModal() && !LongWork::isProgressWindow(window);
}
} // namespace

void MainWindow::createIdleTimer()
{
    // Not started here: it counts only once the explorer page shows.
    idleTimer = new QTimer(this);
    idleTimer->setObjectName(QStringLiteral("idleTimer"));
    idleTimer->setSingleShot(true);
    idleTimer->setInterval(300000);
    connect(idleTimer, SIGNAL(timeout()), this, SLOT(timeout_timer()));
    // Windows that wait for the user count, parented or not, and so does
    // input in any of them; work that runs without the user holds the count.
    qApp->installEventFilter(this);
    IdlePause::setObserver([window = QPointer<MainWindow>(this)](bool held) {
        if (!window)
            return;
        if (!held)
            window->startTimeOut();
        else if (!window->userWindowWaiting())
            window->stopTimeOut();
    });
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (isUserActivity(type)) {
        startTimeOut();
    } else if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()) {
        const auto *window = static_cast<const QWidget *>(watched);
        if (waitsForUser(window)) {
            if (type == QEvent::Show) {
                // A count that runs goes on: only input restarts it.
                if (idleTimer && !idleTimer->isActive())
                    startTimeOut();
            } else if (IdlePause::held() && !userWindowWaiting(window)) {
                stopTimeOut();
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::userWindowWaiting(const QWidget *except) const
{
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows)
        if (window != except && window->isVisible() && waitsForUser(window))
            return true;
    return false;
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
    // The login page never counts towards a lock, nor does a command or work
    // that runs without the user (both hold a pause) until it asks something.
    if (ui->centralStackedWidget->currentIndex() != 0 && (!IdlePause::held() || userWindowWaiting()))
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
    stopRunningWork();
    closeWindowsForLock();

    // Nothing of the vaults stays in sight from here on: the write-back
    // below may wait for an application still saving.
    setWindowTitle(ProductInfo::title());
    ui->centralStackedWidget->setCurrentIndex(0);
    ui->mainToolBar->setEnabled(false);
    ui->actionDetails->setEnabled(false);
    ui->actionList->setEnabled(false);
    ui->actionThumbnail->setEnabled(false);
    setLockedCommandsEnabled(false);
    ui->mainToolBar->removeAction(ui->actionPassword_Manager);
    ui->mainToolBar->removeAction(ui->actionLock);
    ui->lblVaultIcon->setVisible(false);
    ui->lblVaultStats->clear();
    ui->lblVaultStats->setVisible(false);
    statusBar()->clearMessage();
    ui->passwordHint->setVisible(!passwordHintText.isEmpty());

    if (expiredDate)
        expiredDate->stopRunning();

    // Only a work copy that some command left behind is saved.
    try {
        const DriveSettings settings = DriveSettings::workingDrive();
        if (settings.isValid())
            settings.encryptBack();
    } catch (const ZORException &e) {
        // The drive's own folder gone meanwhile is the cause, not the file.
        warnings << (driveFolderGoneText().isEmpty() ? e.message() : settingsNotSavedText(0));
    }

    // X11 keeps a copied password in the selection too.
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString(), QClipboard::Clipboard);
    if (clipboard->supportsSelection())
        clipboard->setText(QString(), QClipboard::Selection);

    // No plain copy outlives the lock, even while work keeps the vaults. The
    // login page shows first: the write-back may wait for an application
    // still saving.
    if (isVisible())
        repaint();
    wipeWorkingCopiesForLock();

    // Running work still needs its vaults and keys; its end finishes this.
    if (LongWork::running())
        LongWork::whenIdle(this, [this] { finishLockAfterWork(); });
    else if (!transferRunning)
        releaseVaultsAndKeys(warnings);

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
    // Dialogs opened without a parent are found among the top-level widgets.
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
        if (!window || !window->isVisible())
            continue;
        // Hidden, not ended: its work is still on the stack, and shows it again
        // after a login if it still runs then.
        if (LongWork::running() && LongWork::isProgressWindow(window)) {
            window->hide();
            if (!progressHiddenByLock.contains(window))
                progressHiddenByLock << window;
        } else if (auto *dialog = qobject_cast<QDialog *>(window)) {
            dialog->reject();
        } else {
            window->close();
        }
    }
}

void MainWindow::stopRunningWork()
{
    LongWork::noteLock();
    if (!LongWork::running())
        return;
    // Their cancel ends the work after the step it is in; a window without
    // one belongs to work that runs to its end.
    QList<QPointer<QWidget>> windows;
    const auto topLevels = QApplication::topLevelWidgets();
    for (QWidget *window : topLevels)
        if (window->isVisible() && LongWork::isProgressWindow(window))
            windows << window;
    for (const QPointer<QWidget> &window : qAsConst(windows)) {
        if (!window || window->metaObject()->indexOfSlot("cancel()") < 0)
            continue;
        if (qobject_cast<QProgressDialog *>(window) && !window->findChild<QPushButton *>())
            continue;
        QMetaObject::invokeMethod(window, "cancel", Qt::DirectConnection);
    }
}

void MainWindow::finishLockAfterWork()
{
    progressHiddenByLock.clear();
    workEndedUnderLock = true;
    onCrytoWorkerCompleted();
    if (!isScreenLocked())
        showWorkUnderLock();
}

void MainWindow::showWorkUnderLock()
{
    if (LongWork::running()) {
        for (const QPointer<QWidget> &window : qAsConst(progressHiddenByLock))
            if (window)
                window->show();
        progressHiddenByLock.clear();
        return;
    }
    if (workEndedUnderLock) {
        workEndedUnderLock = false;
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("The application was locked while a task was running. The task ended after the step it was "
                       "in; what it had completed is kept."),
                    {QCoreApplication::translate("MainWindowClass", "OK")});
    }
    // A lock during one of these boxes keeps the rest for the login after it.
    while (!resultsAfterLogin.isEmpty() && !isScreenLocked()) {
        const QPair<QMessageBox::Icon, QString> result = resultsAfterLogin.takeFirst();
        const int answer = showMessage(result.first, windowTitle(), result.second,
                                       {QCoreApplication::translate("MainWindowClass", "OK")});
        passwordsAsideAnswered(result.second, answer >= 0);
        // The box of one copy releases that copy alone.
        for (int n = 0; n < keptEditWords.size(); ++n) {
            if (keptEditWords.at(n).first != result.second)
                continue;
            releaseKeptEditWord(keptEditWords.takeAt(n).second);
            break;
        }
        releaseUnlinkedWord(unlinkedWords.take(result.second));
        // Move record: its lines go once their word is read.
        releaseMoveWord(result.second);
    }
}

void MainWindow::showWorkResult(QMessageBox::Icon icon, const QString &text)
{
    if (!isScreenLocked()) {
        showMessage(icon, windowTitle(), text, {QCoreApplication::translate("MainWindowClass", "OK")});
        return;
    }
    ZORLogger::write(icon == QMessageBox::Information ? ZORLogger::Info : ZORLogger::Warning, __FILE__, __LINE__,
                     Q_FUNC_INFO)
        << "shown after the next login:" << ZORLogger::detail(text);
    resultsAfterLogin << qMakePair(icon, text);
}

void MainWindow::releaseVaultsAndKeys(QStringList &warnings)
{
    // Saved edits of working copies go back while the vaults and keys are
    // still there, those that waited for the work too; then no plain copy
    // outlives the lock.
    wipeWorkingCopiesForLock(true);
    ZORFileSystem *root = ZORFileSystem::getInstance();
    QList<ZORVault *> vaults;
    for (int i = 0; i < root->getItemCount(); ++i)
        if (auto *vault = dynamic_cast<ZORVault *>(root->getItemAt(i)))
            vaults << vault;
    // A vault whose save the drive refused lives in this session only: one
    // more save before it goes, and a word when that fails too. The note
    // keeps naming it until that word has been answered: a power cut while
    // the box waits leaves it to the next login.
    QStringList lostNoteLines;
    QStringList writtenAgain;
    const QStringList lost = payOwedSavesAtEnding(&lostNoteLines, &writtenAgain);
    keepOwedUntilAnswered(lost, lostNoteLines);
    warnings << lost;
    // Nothing was lost there: told after the next login.
    if (!writtenAgain.isEmpty())
        showWorkResult(QMessageBox::Information, writtenAgain.join(QStringLiteral("\n\n")));
    // Move record: an item still in two vaults on the disk is named, and
    // its line left for the login, which settles it.
    const QString movesInBoth = movesLeftInBothText();
    if (!movesInBoth.isEmpty())
        warnings << movesInBoth;
    for (ZORVault *vault : qAsConst(vaults)) {
        try {
            if (vault->isLoaded())
                vault->unload();
        } catch (const ZORException &e) {
            warnings << e.message();
        }
    }
    // Paid: the note no longer names them.
    recordOwedSaves();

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

void MainWindow::wipeWorkingCopiesForLock(bool vaultsGo)
{
    if (!fileWatcher)
        return;
    // No box here: the login page shows already.
    QList<QPair<QString, QString>> failed;
    fileWatcher->writeBackChanged(&failed, vaultsGo);
    // A copy still being saved, or one whose write-back failed, is the only
    // place of its edit; a name that holds no file keeps nothing.
    QStringList kept;
    for (const auto &failure : qAsConst(failed)) {
        const QFileInfo copy(failure.first);
        if (copy.isFile() && !copy.isSymLink())
            kept << failure.first;
    }
    fileWatcher->removeWatchingFiles(kept);
    // Told after this run's next login; should the program end before it,
    // the login of the next run names them.
    QList<QPair<QString, QString>> why;
    for (const auto &failure : qAsConst(failed))
        if (kept.contains(failure.first))
            why << failure;
    noteEditsKeptAtEnding(why, true);
    for (const auto &failure : qAsConst(failed)) {
        const QString name = QFileInfo(failure.first).fileName();
        // A kept edit is told of after the next login, as that login leaves
        // it: it may go back then.
        if (kept.contains(failure.first))
            editsKeptByLock << EditKeptByLock{failure.first, name, failure.second};
        else
            showWorkResult(QMessageBox::Warning,
                           tr("An edit of [%1] could not be written back into its vault before the lock.\n%2")
                               .arg(FormMirror::ownOrder(name), failure.second));
    }
}

QSet<QString> MainWindow::recoverEditsKeptByLock()
{
    QSet<QString> notes;
    const QList<EditKeptByLock> edits = std::exchange(editsKeptByLock, {});
    for (const EditKeptByLock &edit : edits) {
        const QString notePath = WorkingCopyNote::pathFor(QFileInfo(edit.copy).path());
        WorkingCopyNote note;
        // Gone meanwhile, or a note that no longer reads: the left copies'
        // own pass deals with what is there.
        const QFileInfo copy(edit.copy);
        if (!copy.isFile() || copy.isSymLink() || !note.read(notePath) || !note.copyComplete())
            continue;
        notes.insert(notePath);
        const EditHome home = EditHome::of(note);
        const ZORVault *vault = home.vault;
        QStringList kept;
        QStringList recovered;
        QStringList writing;
        QList<QPair<QString, QString>> wentBack;
        // A drive that still refuses is said so in words, not by the payload
        // file it refused.
        const DriveFile::WriteErrorScope writeErrors;
        if (vault)
            recoverLeftCopiesOf(note.payloadName, vault, &kept, &recovered, QSet<QString>(), &writing, nullptr,
                                &wentBack);
        else if (home.ambiguous())
            kept << ZORFileWatcher::twoVaultsText(home.twoFound);
        else
            kept << QCoreApplication::translate("ZORFileWatcher", "Its vault is not open.");
        // Goes back by itself once its vault is open again.
        if (!vault && fileWatcher)
            fileWatcher->keepForVault(notePath);
        if (writeErrors.error() != 0)
            kept = QStringList{
                ZORFileWatcher::refusalText(writeErrors.error(), vault ? vault->GetFullPhysicalPath() : QString())};
        const QString name = FormMirror::ownOrder(edit.name);
        if (!recovered.isEmpty() && edit.reason == ZORFileWatcher::itemLeftText())
            showWorkResult(QMessageBox::Information, orphanTakenText(name, recovered));
        else if (!recovered.isEmpty())
            showWorkResult(QMessageBox::Information,
                           tr("An edit of [%1] could not be written back into its vault before the lock. Its file "
                              "changed since, so the edit is kept beside it as a new item:\n%2")
                               .arg(name, recovered.join(QLatin1Char('\n'))));
        else if (!wentBack.isEmpty())
            // Its copy goes once the box is answered: a kill while it waits
            // leaves the next login the same word.
            tellWentBackAtLock(edit, wentBack.first().first);
        else if (!writing.isEmpty() && DriveFile::isPresent(notePath))
            showWorkResult(
                QMessageBox::Warning,
                tr("An edit of [%1] could not be written back into its vault before the lock, nor at this "
                   "login.\n%2\nThe edited copy is kept; it goes back by itself once its application has "
                   "finished the save.")
                    .arg(name, QCoreApplication::translate("ZORFileWatcher", "The copy was still being written.")));
        else if (DriveFile::isPresent(notePath))
            showWorkResult(QMessageBox::Warning,
                           tr("An edit of [%1] could not be written back into its vault before the lock, nor at this "
                              "login.\n%2\nThe edited copy is kept; it goes back when you open the document again or "
                              "at the next login.")
                               .arg(name, kept.isEmpty() ? edit.reason : kept.join(QLatin1Char('\n'))));
        else
            tellWentBackAtLock(edit, QString());
    }
    return notes;
}

void MainWindow::tellWentBackAtLock(const EditKeptByLock &edit, const QString &folderName)
{
    const QString text = tr("An edit of [%1] could not be written back into its vault before the lock.\n%2\nThe "
                            "edited copy was kept, and this login has written it back.")
                             .arg(FormMirror::ownOrder(edit.name), edit.reason);
    if (folderName.isEmpty())
        showWorkResult(QMessageBox::Information, text);
    else
        tellKeptEditWord(text, folderName);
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
    for (const QString &text : texts) {
        QMessageBox::warning(this, windowTitle(), text, QMessageBox::Ok);
        owedBoxAnswered(text);
    }
}
