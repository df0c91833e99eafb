// Phase F: what every start runs once the working drive is chosen, and the
// list of vaults.
#include "MainWindow.h"

#include "AppExit.h"
#include "DriveFile.h"
#include "DriveSettings.h"
#include "ProductInfo.h"
#include "SystemLeftovers.h"
#include "ZORException.h"
#include "ZORFileSystem.h"
#include "ZORLogger.h"
#include "ZORStick.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"
#include "ui_MainWindow.h"

#include <QFileInfo>
#include <QMessageBox>

void MainWindow::startCommonPath()
{
    if (workingDeviceID.isEmpty())
        AppExit::exit(0);
    if (checkDiskWriteProtected()) {
        // The title is still empty here: it is set below.
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("%1 is not able to write to the USB Flash drive. Please check that the drive is not write "
                       "protected, make sure you have write permission for this drive. Click OK to close %1.")
                        .arg(ProductInfo::title()),
                    {QCoreApplication::translate("MainWindowClass", "OK")});
        AppExit::exit(0);
    }

    // A run that ended in a save leaves its new files (some plain) behind.
    if (const ZORStick *drive = ZORStickManager::getInstance()->getStick(workingDeviceID))
        SystemLeftovers::clean(drive->getPhysicalSystemPath());

    setTempPath();
    readSettings();
    sessionSettingsRead = true;
    // From here on the drive's own folder is only written, never made.
    DriveSettings::setSessionOnDrive(true);
    setLanguage();
    setWindowTitle(ProductInfo::title());
    autoCheckUpdate();
    // The updater has started: the program ends.
    if (AppExit::quitRequested())
        return;

    skipVaultLoading = false;
    // Every set-up drive has its record by now (from its file, or made at the
    // first run's entry); only a failed first run leaves none, which is only
    // worth a note.
    if (!ZORStickAuthManager::getInstance()->getStickAuth(workingDeviceID))
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "working drive has no authorisation record:" << workingDeviceID;

    handOverTempPath();
    pluginReplyState = 0;

    // After a first run the tree already holds the new vault.
    if (ui->centralStackedWidget->currentIndex() == 0)
        readVaultList();
}

void MainWindow::readVaultList()
{
    try {
        const QString path = ZORStickManager::getInstance()->getStick(workingDeviceID)->getPhysicalSystemPath() +
                             QStringLiteral("/filesys.zor");
        // Anything in its place, a link or FIFO too, is read as a list (and
        // refused as a damaged one).
        if (!DriveFile::isPresent(path))
            return;
        ZORFileSystem *root = ZORFileSystem::getInstance();
        root->removeAll();
        // Throws, with nothing appended, unless the whole index was read.
        root->appendFromFile(path);

        // The index keeps only this drive's vaults. When it names vaults but
        // none of this drive's serial, the serial was probably read otherwise
        // than when the drive was set up: rewriting would lose the whole list.
        bool ownVault = false;
        for (int i = 0; i < root->getItemCount() && !ownVault; ++i)
            ownVault = root->getItemAt(i)->GetStickSerialNo() == workingDeviceID;
        if (root->getItemCount() > 0 && !ownVault) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "filesys.zor names no vault of the working drive; left as it is:" << workingDeviceID;
            return;
        }
        // Written back in the current version; a drive that refuses it (full,
        // write-protected) keeps the list as it was read.
        try {
            root->saveToFile(path, workingDeviceID);
        } catch (const ZORException &e) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "vault list read, not written anew:" << e.message();
        }
    } catch (const ZORException &e) {
        QMessageBox::warning(this, windowTitle(), e.message(), QMessageBox::Ok);
    }
}
