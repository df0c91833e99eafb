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
#include "ZORLogger.h"
#include "ZORPlugin.h"
#include "ZORPluginManager.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "pwdprogressDialog.h"
#include "ui_MainWindow.h"

#include <QFileInfo>
#include <QTimer>

#include <openssl/crypto.h>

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
    manager->show();
    manager->raise();
    // Its commands and boxes hold the count themselves (IdlePause) and start
    // it again when they end; what the window reports here is activity.
    connect(manager, &PwdManagerDialog::user_action, this, &MainWindow::startTimeOut);
    connect(manager, &PwdManagerDialog::updateCopyPwd, this, &MainWindow::pwdupdateCopyPwd);
    // Locked means locked: the window, its boxes and its copy of the key go;
    // a running import or export first stops at its next row and saves what
    // it took, and nothing of the window goes before its loop has returned.
    connect(this, &MainWindow::appLocked, manager, [this, manager] {
        if (pwdManager == manager)
            pwdManager = nullptr;
        manager->closedForLock = true;
        if (manager->progressDialog->isVisible())
            manager->progressDialog->cancel();
        manager->close();
        LongWork::whenIdle(manager, [manager] {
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
