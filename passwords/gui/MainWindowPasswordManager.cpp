// The main window's side of the password manager: opening its window, the
// browser password export rewritten after each change of accounts, and the
// start of the companion browser.
#include "MainWindow.h"

#include "CipherKeys.h"
#include "DocumentLauncher.h"
#include "FileCipher.h"
#include "IdlePause.h"
#include "LongWork.h"
#include "PwdBrowserExport.h"
#include "PwdBrowserHandOff.h"
#include "PwdDatabase.h"
#include "PwdManagerDialog.h"
#include "WipedBytes.h"
#include "ZORException.h"
#include "ZORFileWatcher.h"
#include "ZORLogger.h"
#include "ZORPlugin.h"
#include "ZORPluginManager.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "pwdprogressDialog.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <openssl/crypto.h>

#include <cerrno>
#include <cstring>

namespace
{

const QString databaseName = QStringLiteral("/pwd.dat");
const QString browserExportName = QStringLiteral("/pwdbrowser.zor");

void releaseKeyCopy(char *key)
{
    if (!key)
        return;
    OPENSSL_cleanse(key, std::strlen(key));
    delete[] key;
}

} // namespace

void MainWindow::on_actionPassword_Manager_triggered()
{
    if (isScreenLocked())
        return;
    const IdlePause pause;
    checkVolChange();

    if (pwdManager && pwdManager->isVisible()) {
        pwdManager->raise();
        return;
    }
    // A closed window is replaced: the new one reads the drive's database again.
    if (pwdManager) {
        pwdManager->deleteLater();
        pwdManager = nullptr;
    }

    ZORStick *stick = ZORStickManager::getInstance()->getStick(workingDeviceID);
    if (!stick)
        return;
    const QString folder = stick->getPhysicalSystemPath();
    auto *manager = new PwdManagerDialog(folder + databaseName, stick->getKey(), tempPath, this);
    // A database that cannot be read was reported; its window never shows.
    if (!manager->isLoaded()) {
        delete manager;
        return;
    }
    pwdManager = manager;
    manager->systemPath = folder;
    manager->driveSerial = workingDeviceID;
    // Changes the lock kept because the drive refused them come back into
    // the window, which owes their save from now on.
    if (!pwdOwedStore.isEmpty() && pwdOwedStore.serial == workingDeviceID &&
        pwdOwedStore.path == folder + databaseName) {
        if (!manager->adoptOwedStore(pwdOwedStore))
            showMessage(QMessageBox::Warning, windowTitle(),
                        PwdManagerDialog::refusalText(
                            pwdOwedStore.changes, pwdOwedStore.error,
                            QCoreApplication::translate("PwdManagerDialog",
                                                        "These changes to your passwords could not be kept.")),
                        {QCoreApplication::translate("MainWindowClass", "OK")});
        pwdOwedStore.clear();
        if (pwdOwedTimer)
            pwdOwedTimer->stop();
    }
    manager->show();
    manager->raise();
    // Its commands and boxes hold the count themselves (IdlePause) and start
    // it again when they end; what the window reports here is activity.
    connect(manager, &PwdManagerDialog::user_action, this, &MainWindow::startTimeOut);
    connect(manager, &PwdManagerDialog::updateCopyPwd, this, &MainWindow::pwdupdateCopyPwd);
    // Locked means locked: the window, its boxes and its copy of the key go;
    // a running import or export first stops at its next row and saves what
    // it took, and nothing of the window goes before its loop has returned.
    const QString serial = workingDeviceID;
    connect(this, &MainWindow::appLocked, manager, [this, manager, serial] {
        if (pwdManager == manager)
            pwdManager = nullptr;
        manager->closedForLock = true;
        if (manager->progressDialog->isVisible())
            manager->progressDialog->cancel();
        manager->close();
        LongWork::whenIdle(manager, [this, manager, serial] {
            keepOwedPasswordStore(manager, serial);
            manager->releaseKey();
            manager->deleteLater();
        });
    });
}

void MainWindow::pwdupdateCopyPwd()
{
    copyPwd();
}

void MainWindow::copyPwd()
{
    pwdExportDatabase = new PwdDatabase;
    char *key = nullptr;
    try {
        if (ZORStick *stick = ZORStickManager::getInstance()->getStick(workingDeviceID)) {
            const QString folder = stick->getPhysicalSystemPath();
            key = stick->getKey();
            openDatabase(folder + databaseName, key);
            if (pwdExportRead) {
                QByteArray text = PwdBrowserExport::toBytes(*pwdExportDatabase);
                WipedBytes wipe(text);
                FileCipher::writeFile512(text, folder + browserExportName, CipherKeys::archiveKey().constData());
            }
        }
    } catch (const ZORException &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "browser export:" << e.message();
    }
    pwdExportDatabase->closeDatabase();
    delete pwdExportDatabase;
    pwdExportDatabase = nullptr;
    releaseKeyCopy(key);
}

void MainWindow::openDatabase(QString path, char *key)
{
    pwdExportRead = false;
    if (!QFileInfo::exists(path) || !key)
        return;
    QByteArray plain = FileCipher::readFile512(path, key);
    WipedBytes wipe(plain);
    QString error;
    pwdExportRead = pwdExportDatabase->readFromBytes(plain, error);
}

void MainWindow::openBrowser()
{
    if (writeLog)
        FileCipher::writeLogs(QStringLiteral("Start open the browser...\n"));
    ZORPlugin *record = ZORPluginManager::getInstance()->getPlugin(ZORPluginManager::browserPluginId());
    ZORStick *stick = ZORStickManager::getInstance()->getStick(workingDeviceID);
    if (!record || !stick)
        return;
    const bool started = DocumentLauncher::current()->startDetached(
        record->applicationPath,
        PwdBrowserHandOff::arguments(record->launchText, record->launchNumber, stick->getPhysicalSystemPath()));
    if (writeLog)
        FileCipher::writeLogs(started ? QStringLiteral("Open the browser...successful\n")
                                      : QStringLiteral("Error open the browser...successful\n"));
}

void MainWindow::keepOwedPasswordStore(PwdManagerDialog *manager, const QString &serial)
{
    // Once more while the window still holds the key; its refusal is told
    // after the next login, never over the login page.
    if (!manager->owesSave() || manager->save(manager->file, manager->pwkey))
        return;
    PwdOwedStore store = manager->takeOwedStore(serial);
    if (store.isEmpty())
        return;
    // What the window said of them went with it: told anew after the login.
    store.toldError = -1;
    if (!pwdOwedStore.isEmpty())
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "older kept password changes replaced:" << pwdOwedStore.path << pwdOwedStore.changes;
    pwdOwedStore = store;
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "refused password changes kept across the lock:" << store.path << store.changes;
}

namespace
{
// The store goes only to the "pwd.dat" of the drive it was read from, while
// that drive is the working one.
bool ownDriveOf(const PwdOwedStore &store, const QString &workingDevice)
{
    if (store.isEmpty() || store.serial != workingDevice)
        return false;
    ZORStick *stick = ZORStickManager::getInstance()->getStick(store.serial);
    return stick && stick->getPhysicalSystemPath() + databaseName == store.path;
}

QString keptText()
{
    return QCoreApplication::translate("PwdManagerDialog",
                                       "They are kept in memory, and their save is tried again every few seconds; "
                                       "the Password Manager shows them.");
}
} // namespace

void MainWindow::resumeOwedPasswordStore()
{
    if (!ownDriveOf(pwdOwedStore, workingDeviceID))
        return;
    if (pwdOwedStore.write()) {
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
            << "password changes kept across the lock saved:" << pwdOwedStore.path;
        pwdOwedStore.clear();
        return;
    }
    // Told with the login's other results.
    if (pwdOwedStore.toldError != pwdOwedStore.error) {
        pwdOwedStore.toldError = pwdOwedStore.error;
        resultsAfterLogin << qMakePair(
            QMessageBox::Warning, PwdManagerDialog::refusalText(pwdOwedStore.changes, pwdOwedStore.error, keptText()));
    }
    if (!pwdOwedTimer) {
        pwdOwedTimer = new QTimer(this);
        pwdOwedTimer->setInterval(ZORFileWatcher::RetryMs);
        connect(pwdOwedTimer, &QTimer::timeout, this, &MainWindow::payOwedPasswordStore);
    }
    pwdOwedTimer->start();
}

void MainWindow::payOwedPasswordStore()
{
    if (pwdOwedStore.isEmpty()) {
        pwdOwedTimer->stop();
        return;
    }
    // Its own step: not under the lock, a command, a box or long work.
    if (isScreenLocked() || quitCame() || LongWork::running() || QApplication::activeModalWidget() ||
        !ownDriveOf(pwdOwedStore, workingDeviceID))
        return;
    if (pwdOwedStore.write()) {
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
            << "password changes kept across the lock saved:" << pwdOwedStore.path;
        pwdOwedStore.clear();
        pwdOwedTimer->stop();
        return;
    }
    if (pwdOwedStore.toldError == pwdOwedStore.error)
        return;
    pwdOwedStore.toldError = pwdOwedStore.error;
    showWorkResult(QMessageBox::Warning,
                   PwdManagerDialog::refusalText(pwdOwedStore.changes, pwdOwedStore.error, keptText()));
}

QStringList MainWindow::settlePasswordSavesAtClose()
{
    QStringList lines;
    if (pwdManager)
        lines << pwdManager->settleAtEnding();
    if (!pwdOwedStore.isEmpty()) {
        // Written only where it was read from; otherwise it cannot be kept.
        const bool own = ownDriveOf(pwdOwedStore, workingDeviceID);
        if (!own || !pwdOwedStore.write()) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "password changes kept across the lock lost at the end:" << pwdOwedStore.changes;
            lines << PwdManagerDialog::refusalText(
                pwdOwedStore.changes, own ? pwdOwedStore.error : ENODEV,
                QCoreApplication::translate("PwdManagerDialog", "These changes to your passwords could not be kept."));
        }
        pwdOwedStore.clear();
    }
    if (pwdOwedTimer)
        pwdOwedTimer->stop();
    return lines;
}
