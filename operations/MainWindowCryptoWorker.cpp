// The main window's side of the crypto worker: its progress, its failures and
// a cancel from the progress dialog.
#include "MainWindow.h"

#include "LongWork.h"
#include "ZORCryptoThread.h"
#include "ZORProgressDialog.h"

#include <QCoreApplication>

void MainWindow::crypto_progress(int percent)
{
    // A dialog the user hid with Escape gets nothing until it shows again.
    if (progressDialog && progressDialog->isVisible() && progressDue())
        progressDialog->setItemValue(percent);
}

bool MainWindow::progressDue()
{
    if (progressShown.isValid() && !progressShown.hasExpired(100))
        return false;
    progressShown.start();
    return true;
}

void MainWindow::crypto_Message(const QString &msg)
{
    // Behind the login page the transfer is ending for the lock or a removed
    // drive; a file it could not finish is no news then.
    if (!(LongWork::lockCame() && isScreenLocked()))
        showMessage(QMessageBox::Warning, windowTitle(), msg, {QCoreApplication::translate("MainWindowClass", "OK")});
    cryptoErrorShown = true;
}

void MainWindow::crypto_AccessDeny_Message(const QString &msg)
{
    if (!(LongWork::lockCame() && isScreenLocked()))
        showMessage(QMessageBox::Warning, windowTitle(), msg, {QCoreApplication::translate("MainWindowClass", "OK")});
    accessDenyShown = true;
}

void MainWindow::progress_canceled()
{
    if (!cryptoThread)
        return;
    // A file the worker finishes within the second stays complete.
    cryptoThread->waitJob(cancelWaitMs);
    cryptoThread->cancelFlag = true;
}
