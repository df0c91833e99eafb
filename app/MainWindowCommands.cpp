// The shell's own commands: help, About and exit, and the window's close.
#include "MainWindow.h"

#include "AboutDialog.h"
#include "AppExit.h"
#include "DocumentLauncher.h"
#include "IdlePause.h"
#include "LongWork.h"
#include "PwdManagerDialog.h"
#include "ServiceSettings.h"
#include "ZORException.h"
#include "ZORFileWatcher.h"
#include "ZORLogger.h"

#include "ui_MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QUrl>

namespace
{
// The built-in support page; a catalogue may give its language another one.
const char *const DefaultSupportPage = QT_TRANSLATE_NOOP("MainWindow", "https://support.tarnwell.invalid/app/veltrane");
} // namespace

void MainWindow::on_actionSupport_Center_triggered()
{
    const IdlePause pause;
    setCursor(Qt::WaitCursor);
    QUrl fallback(tr(DefaultSupportPage), QUrl::TolerantMode);
    // A catalogue's address follows the same rule as the setting's.
    if (!ServiceSettings::isAllowedServiceUrl(fallback))
        fallback = QUrl(QLatin1String(DefaultSupportPage));
    // A browser that cannot be started is reported by launchFailed().
    DocumentLauncher::current()->openUrl(ServiceSettings::supportPage(fallback));
    setCursor(Qt::ArrowCursor);
}

void MainWindow::on_actionAbout_triggered()
{
    const IdlePause pause;
    {
        AboutDialog dialog(nullptr);
        dialog.setWindowTitle(windowTitle() + tr(" - About"));
        dialog.exec();
    }
}

void MainWindow::on_actionExit_triggered()
{
    close();
    QCoreApplication::exit(0);
}

void MainWindow::quitOnSignal()
{
    // The quit comes first, so that nothing on the way out waits for an
    // answer; running work stops after its step and a question that waits
    // counts as cancelled, as at a lock, and the loops return.
    AppExit::requestQuit();
    stopRunningWork();
    closeWindowsForLock();
    on_actionExit_triggered();
}

void MainWindow::writeBackWorkingCopies()
{
    // An edit saved within the watcher's re-check time has had no notice yet.
    try {
        if (fileWatcher) {
            QList<QPair<QString, QString>> failed;
            // Inside running work (a signal's quit comes through its loop) an
            // edit waits until the work has saved, then goes back from here.
            fileWatcher->writeBackChanged(&failed, !LongWork::running());
            if (fileWatcher->waitsForCommand() && LongWork::running())
                LongWork::whenIdle(this, [this] { writeBackWorkingCopies(); });
            // An edit that did not go in is the only copy of it: it stays with
            // its note, and the next login writes it back or says why not.
            QStringList kept;
            for (const auto &failure : qAsConst(failed)) {
                // A name that holds no file (deleted, a folder there) keeps nothing.
                const QFileInfo copy(failure.first);
                const bool keep = copy.isFile() && !copy.isSymLink();
                if (keep)
                    kept << failure.first;
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << (keep ? "edit kept for the next login, not written back:" : "copy not written back:")
                    << ZORLogger::detail(failure.second);
            }
            if (!failed.isEmpty())
                fileWatcher->removeWatchingFiles(kept);
            QList<QPair<QString, QString>> why;
            for (const auto &failure : qAsConst(failed))
                if (kept.contains(failure.first))
                    why << failure;
            noteEditsKeptAtEnding(why);
        }
    } catch (const ZORException &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << ZORLogger::detail(e.message());
    } catch (const std::exception &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << ZORLogger::detail(e.what());
    }
}

bool MainWindow::quitCame() const
{
    return windowClosed || AppExit::quitRequested();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // While the vaults and keys are still there, and the loop still runs to
    // show a write-back that failed.
    writeBackWorkingCopies();
    // Then the vaults' own saves the drive refused before.
    settleOwedSavesAtClose();
    // Move record: an item still in two vaults on the disk keeps its line
    // for the next login, and is named; a signal's quit leaves the word to
    // that login.
    const QString movesInBoth = movesLeftInBothText();
    if (!movesInBoth.isEmpty() && !AppExit::quitRequested() && isVisible() && !isScreenLocked())
        showMessage(QMessageBox::Warning, windowTitle(), movesInBoth,
                    {QCoreApplication::translate("MainWindowClass", "OK")});
    // The password manager's refused changes likewise: saved, or named.
    const QStringList passwordsLost = settlePasswordSavesAtClose();
    if (!passwordsLost.isEmpty() && !AppExit::quitRequested() && isVisible() && !isScreenLocked() &&
        showMessage(QMessageBox::Warning, windowTitle(), passwordsLost.join(QStringLiteral("\n\n")),
                    {QCoreApplication::translate("MainWindowClass", "OK")}) >= 0 &&
        pwdManager)
        pwdManager->endingWordsRead();
    if (pwdManager) {
        PwdManagerDialog *manager = pwdManager;
        pwdManager = nullptr;
        manager->close();
        // Not under its own running loop.
        LongWork::whenIdle(manager, [manager] { manager->deleteLater(); });
    }
    windowClosed = true;
    event->accept();
}

void MainWindow::ZORMessagebox(const QString &text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Important reminder"), text, QMessageBox::Ok);
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        QFont font = label->font();
        font.setPointSize(12);
        label->setFont(font);
    }
    box.exec();
}

bool MainWindow::isInstalled() const
{
    return QFileInfo::exists(QStringLiteral("/Applications/tarnwell.app"));
}
