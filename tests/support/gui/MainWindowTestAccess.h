#pragma once

#include "LocalDirTreeModel.h"
#include "MainWindow.h"
#include "ZORItem.h"

// Reaches the main window's members for tests (MainWindow names this class its
// friend). Add accessors here as tests need them.
class MainWindowTestAccess
{
public:
    static QTimer *idleTimer(const MainWindow *w) { return w->idleTimer; }
    // For windows whose start-up stopped before the drives phase.
    static void createIdleTimer(MainWindow *w) { w->createIdleTimer(); }
    static const QStringList &languageCodes(const MainWindow *w) { return w->languageCodes; }
    static const QStringList &commandLine(const MainWindow *w) { return w->commandLine; }
    static bool langFromCommandLine(const MainWindow *w) { return w->langFromCommandLine; }
    // The history's entries as the containers they name show now; "" for one naming nothing.
    static QStringList navigationHistory(const MainWindow *w)
    {
        QStringList shown;
        for (const ZORItem *item : ItemClipboard::itemsOf(*w->navigationHistory))
            shown.append(item ? item->GetFullDisplayPath() : QString());
        return shown;
    }
    static int historyIndex(const MainWindow *w) { return w->historyIndex; }
    static int failedLoginCount(const MainWindow *w) { return w->failedLoginCount; }
    static bool doNotShowHowTo(const MainWindow *w) { return w->doNotShowHowTo; }
    static void setDoNotShowHowTo(MainWindow *w, bool value) { w->doNotShowHowTo = value; }
    static void setLangFromCommandLine(MainWindow *w, bool value) { w->langFromCommandLine = value; }
    static const QString &passwordHint(const MainWindow *w) { return w->passwordHintText; }
    static void setPasswordHint(MainWindow *w, const QString &hint) { w->passwordHintText = hint; }
    static const QString &firstPassword(const MainWindow *w) { return w->firstPassword; }
    static int encryptionMethod(const MainWindow *w) { return w->encryptionMethod; }
    static const QString &documentsFolder(const MainWindow *w) { return w->documentsFolder; }
    static const QString &dataFolder(const MainWindow *w) { return w->dataFolder; }
    // For windows whose start-up stopped before the form: completes a form set up by hand.
    static void completeForm(MainWindow *w) { w->completeForm(); }
    static QAction *toolbarSpacerAction(const MainWindow *w) { return w->toolbarSpacerAction; }
    static QLabel *lblToolbarLogo(const MainWindow *w) { return w->lblToolbarLogo; }
    static QMenu *createContentsMenu(MainWindow *w) { return w->createContentsMenu(); }
    static QMenu *createLocalMenu(MainWindow *w) { return w->createLocalMenu(); }
    static QMenu *createHeaderMenu(MainWindow *w) { return w->createHeaderMenu(); }
    static QMenu *createDirViewMenu(MainWindow *w, const ZORItem *row = nullptr) { return w->createDirViewMenu(row); }
    static void setQtCatalogueFolder(MainWindow *w, const QString &folder) { w->qtCatalogueFolder = folder; }
    static QTranslator *translator(const MainWindow *w) { return w->translator; }
    static const QString &languageFile(const MainWindow *w) { return w->languageFile; }
    // For windows whose start-up stopped before the first run's language step.
    static void startFirstRunLanguage(MainWindow *w) { w->startFirstRunLanguage(); }
    static bool skipVaultLoading(const MainWindow *w) { return w->skipVaultLoading; }
    static int pluginReplyState(const MainWindow *w) { return w->pluginReplyState; }
    static void setPluginReplyState(MainWindow *w, int state) { w->pluginReplyState = state; }
    // For windows whose start-up stopped before the common path.
    static void startCommonPath(MainWindow *w) { w->startCommonPath(); }
    // The first run.
    static quint64 diskSizeKB(const MainWindow *w) { return w->diskSizeKB; }
    static void setDiskSizeKB(MainWindow *w, quint64 kib) { w->diskSizeKB = kib; }
    // Drives.
    static void MountUnmountUSB(MainWindow *w) { w->MountUnmountUSB(); }
    static QString &diskName(MainWindow *w) { return w->diskName; }
    static QString &systemPath(MainWindow *w) { return w->systemPath; }
    // The key of the move record and of the kept-edit notes' words.
    static QByteArray &noteWordKey(MainWindow *w) { return w->noteWordKey; }
    static void startDriveWatch(MainWindow *w) { w->startDriveWatch(); }
    static QTimer *mountTimer(const MainWindow *w) { return w->mountTimer; }
    static MountWatcher *mountWatcher(const MainWindow *w) { return w->mountWatcher; }
    // Panes, models, worker and timers (start-up phase G).
    static void startPanesModelsWorkerTimers(MainWindow *w) { w->startPanesModelsWorkerTimers(); }
    static ZORCryptoThread *cryptoThread(const MainWindow *w) { return w->cryptoThread.get(); }
    static ZORProgressDialog *progressDialog(const MainWindow *w) { return w->progressDialog; }
    static LocalDirTreeModel *localDirModel(const MainWindow *w) { return w->localDirModel; }
    static LocalFileSystemModel *localFileModel(const MainWindow *w) { return w->localFileModel.get(); }
    static QAbstractItemModel *activeModel(const MainWindow *w) { return w->activeModel; }
    static void setActiveModel(MainWindow *w, QAbstractItemModel *model) { w->activeModel = model; }
    static bool transferRunning(const MainWindow *w) { return w->transferRunning; }
    static QTimer *capsLockTimer(const MainWindow *w) { return w->capsLockTimer; }
    static ZORExpiredDate *expiredDate(const MainWindow *w) { return w->expiredDate; }
    static QList<QAction *> columnActions(const MainWindow *w)
    {
        return {w->actionShowName,         w->actionShowType,        w->actionShowSize,
                w->actionShowOriginalSize, w->actionShowDateCreated, w->actionShowDateModified};
    }
    // Login and lock.
    static void setFailedLoginCount(MainWindow *w, int count) { w->failedLoginCount = count; }
    static void setTransferRunning(MainWindow *w, bool running) { w->transferRunning = running; }
    static bool userWindowWaiting(const MainWindow *w) { return w->userWindowWaiting(); }
    // Behind the login page, kept for the next login.
    static void showWorkResult(MainWindow *w, QMessageBox::Icon icon, const QString &text)
    {
        w->showWorkResult(icon, text);
    }
    // The words of the end boxes that list what a command left out.
    static QString notDoneText(const QString &heading, const QList<QPair<QString, QString>> &items)
    {
        return MainWindow::notDoneText(heading, items);
    }
    static QString cappedLines(const QStringList &lines) { return MainWindow::cappedLines(lines); }
    static QString leftInPlaceText(const QStringList &refusals) { return MainWindow::leftInPlaceText(refusals); }
    static QString inBothHeading(const QString &source, const QString &gainer)
    {
        return MainWindow::inBothHeading(source, gainer);
    }
    static const QString &stickSerial(const MainWindow *w) { return w->stickSerial; }
    // Search index and working copies.
    static void buildSearchIndex(const MainWindow *w, ZORItem *item) { w->buildSearchIndex(item); }
    static ZORFileWatcher *fileWatcher(const MainWindow *w) { return w->fileWatcher.get(); }
    // The password manager window the main window keeps.
    static PwdManagerDialog *&pwdManager(MainWindow *w) { return w->pwdManager; }
    // Item transfers.
    static void setCancelWait(MainWindow *w, unsigned long ms) { w->cancelWaitMs = ms; }
    static void setQuickJobWait(MainWindow *w, unsigned long ms) { w->quickJobMs = ms; }
    static void beginTransfer(MainWindow *w) { w->beginTransfer(); }
    static void setClipboardVaultType(MainWindow *w, int kind) { w->clipboardVaultType = kind; }
    static bool cryptoErrorShown(const MainWindow *w) { return w->cryptoErrorShown; }
    static bool accessDenyShown(const MainWindow *w) { return w->accessDenyShown; }
    // The update download.
    static void downloadAndInstallUpdate(MainWindow *w) { w->downloadAndInstallUpdate(); }
    static const QString &downloadFileName(const MainWindow *w) { return w->downloadFileName; }
    static QProgressDialog *downloadProgressDialog(const MainWindow *w) { return w->downloadProgressDialog; }
    // Drops: stands in for the transfer of each dragged path.
    static void setDropSeam(MainWindow *w, std::function<bool(const QString &, const QString &, bool &)> seam)
    {
        w->dropSeam = std::move(seam);
    }
    // The step of the saves vaults owe, as its timer runs it.
    static void payOwedSaves(MainWindow *w) { w->payOwedSaves(); }
    static QTimer *owedSaveTimer(const MainWindow *w) { return w->owedSaveTimer; }
    // The drive poll's look for loaded vaults whose index has gone.
    static void lookForIndexesGone(MainWindow *w) { w->lookForIndexesGone(); }
    // The computer pane's refusal of a Delete: with one look for many paths,
    // and with a look of its own.
    static QString deleteRefusal(const MainWindow *w, const LocalGuard &guard, const QString &path)
    {
        return w->localChangeRefusal(guard, path, MainWindow::LocalChange::Delete);
    }
    static QString deleteRefusal(const MainWindow *w, const QString &path)
    {
        return w->localChangeRefusal(path, MainWindow::LocalChange::Delete);
    }
    // Runs `step` as a copy or an extraction runs: its replaceRefusal
    // through one look for every file it would write over.
    static void asOneCommand(MainWindow *w, const std::function<void()> &step)
    {
        const MainWindow::ReplaceLook look(w);
        step();
    }
    static QString replaceRefusal(MainWindow *w, const QString &path) { return w->replaceRefusal(path); }
};
