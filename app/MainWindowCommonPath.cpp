// Phase F: what every start runs once the working drive is chosen, and the
// list of vaults.
#include "MainWindow.h"

#include "AppExit.h"
#include "ProductInfo.h"
#include "ZORLogger.h"
#include "ZORStickAuthManager.h"
#include "ui_MainWindow.h"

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

    setTempPath();
    setLanguage();
    setWindowTitle(ProductInfo::title());
    autoCheckUpdate();

    skipVaultLoading = false;
    // Phase D gives every set-up drive a record; one still missing here is
    // only worth a note.
    if (!ZORStickAuthManager::getInstance()->getStickAuth(workingDeviceID))
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "working drive has no authorisation record:" << workingDeviceID;

    handOverTempPath();
    pluginReplyState = 0;

    // After a first run the tree already holds the new vault.
    if (ui->centralStackedWidget->currentIndex() == 0)
        readVaultList();
}

void MainWindow::readVaultList() {}
