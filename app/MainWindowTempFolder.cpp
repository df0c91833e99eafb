// The folder of plain working copies.
#include "MainWindow.h"

#include "AppPaths.h"
#include "FileCipher.h"
#include "FileUtils.h"
#include "ZORFileSystem.h"
#include "ZORStickAuthManager.h"

void MainWindow::setTempPath()
{
    // A later call clears what the earlier one chose; the first one removes
    // nothing, so a normal start keeps files an earlier run left. What it
    // clears may be plain working copies: they are wiped, not just unlinked.
    if (!tempPath.isEmpty())
        FileUtils::remove(tempPath, true);

    if (writeLog)
        FileCipher::writeLogs(QStringLiteral("Application path: %1\n").arg(AppPaths::bundleFolder()));

    // Private to the user (mode 0700, owner checked, no link), never a fixed
    // name in the shared temporary directory.
    tempPath = AppPaths::privateFolder();
}

// The authorisation store and the vault tree take their copy of the path here;
// the tree creates the folder (private to the user).
void MainWindow::handOverTempPath()
{
    ZORStickAuthManager::getInstance()->setTempPath(tempPath);
    ZORFileSystem::getInstance()->setTempPath(tempPath);
}
