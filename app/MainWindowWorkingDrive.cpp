// Phases D and E1: the attached drives and the choice of the working drive.
#include "MainWindow.h"

#include "AppExit.h"
#include "AppPaths.h"
#include "DriveRestore.h"
#include "FileCipher.h"
#include "MacUtils.h"
#include "ProductInfo.h"
#include "ZORException.h"
#include "ZORLogger.h"
#include "ZORStick.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QToolBar>

// Returns true when no attached drive has an authorisation record, so the
// first run's branch follows.
bool MainWindow::startDrives()
{
    ZORStickManager *registry = ZORStickManager::getInstance();
    registry->updateSticks(true);
    // A restore killed while it moved the drive's files is finished or undone
    // before anything reads them (a key file moved aside would look like a
    // drive never set up); a drive attached later is settled when it comes.
    for (const QString &serial : registry->getAllStickSerialNumbers())
        if (const ZORStick *drive = registry->getStick(serial))
            DriveRestore::recoverInterrupted(drive->getPhysicalDrive());
    // A write-protected working drive gets its own message in the common path.
    onSticksInserted(false);

    // Until a vault is shown there is nothing to view.
    ui->mainToolBar->setEnabled(false);
    ui->actionDetails->setEnabled(false);
    ui->actionList->setEnabled(false);
    ui->actionThumbnail->setEnabled(false);
    ui->cboPathNavigator->setEnabled(false);

    createIdleTimer();

    // The data folder's path carries the application name.
    QCoreApplication::setApplicationName(tr("Tarnwell"));
    documentsFolder = QDir::homePath() + QStringLiteral("/Documents");
    dataFolder = QStandardPaths::writableLocation(QStandardPaths::DataLocation);
    if (!QFileInfo::exists(dataFolder))
        QDir().mkpath(dataFolder);
    // Backups go here.
    ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO) << "Data location:" << dataFolder;

    // The drive the program runs from comes first, the others by serial: a
    // drive lent or found beside the user's own never takes its place.
    startSerials = registry->serialsOwnDriveFirst(AppPaths::bundleFolder());
    if (startSerials.isEmpty())
        exitWithoutDrive();

    if (writeLog)
        logDrives(startSerials);

    // The first drive with a record and a key file is the working drive. Failing
    // that, the first drive whose record is there without its key is, so
    // that the login names the drive that lost it; a record on any drive
    // still means a normal start, unless the program runs from a drive never
    // set up. The drive the program runs from stays the working drive
    // without its key too: another drive never takes its place.
    bool recordSeen = false;
    QString keyless;
    keysMissingAtStart.clear();
    for (const QString &serial : qAsConst(startSerials)) {
        workingDeviceID = serial;
        const ZORStick *drive = registry->getStick(serial);
        if (!ZORStickAuthManager::getInstance()->getStickAuth(serial))
            continue;
        recordSeen = true;
        if (!drive->keyFileExists()) {
            keysMissingAtStart.insert(serial);
            if (keyless.isEmpty())
                keyless = serial;
            if (drive->getVolumeName() == AppPaths::bundleFolder())
                break;
            continue;
        }
        pID = drive->getPID();
        vID = drive->getVID();
        if (writeLog) {
            FileCipher::writeLogs(QStringLiteral("Working Device: %1\n").arg(serial));
            diskName = drive->getBSDName();
            FileCipher::writeLogs(QStringLiteral("Volumes Path: %1\n").arg(MacUtils::getMountPath(diskName)));
        }
        return false;
    }
    if (!keyless.isEmpty())
        workingDeviceID = keyless;
    // No drive can be logged into. A record on a drive without a key (a lent
    // drive's own, say) then does not keep the fresh drive the program runs
    // from from its first run: it would keep it on a login no password passes.
    if (recordSeen) {
        const QString own = startSerials.first();
        const ZORStick *drive = registry->getStick(own);
        if (drive->getVolumeName() == AppPaths::bundleFolder() &&
            !ZORStickAuthManager::getInstance()->getStickAuth(own) && drive->preparedFiles().isEmpty()) {
            ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
                << "first run of the drive the program runs from; records seen only on drives without a key";
            return true;
        }
    }
    return !recordSeen;
}

void MainWindow::logDrives(const QStringList &serials)
{
    FileCipher::writeLogs(QStringLiteral("All Stick Serial numbers:\n"));
    for (const QString &serial : serials) {
        FileCipher::writeLogs(QStringLiteral("USB Serial Number: %1\n").arg(serial));
        diskName = ZORStickManager::getInstance()->getStick(serial)->getBSDName();
        FileCipher::writeLogs(QStringLiteral("Volumes Path: %1\n").arg(MacUtils::getMountPath(diskName)));
    }
}

void MainWindow::exitWithoutDrive()
{
    if (writeLog) {
        FileCipher::writeLogs(
            QStringLiteral("%1 requires a USB Flash Drive to run. Please insert one and try again. \n")
                .arg(ProductInfo::title()));
    }
    // No parent: the window is not shown yet and never will be.
    QMessageBox box(
        QMessageBox::Information, ProductInfo::title(),
        tr("%1 requires a USB Flash Drive to run. Please insert one and try again.").arg(ProductInfo::title()),
        QMessageBox::NoButton, nullptr);
    box.addButton(QCoreApplication::translate("MainWindowClass", "OK"), QMessageBox::AcceptRole);
    box.exec();
    AppExit::exit(0);
}

// Phase E1: the first run prepares the drive the program was started from,
// that is, the drive whose root folder holds the program's folder; failing
// that, the last drive listed (the working drive already). Returns false when
// that drive was set up before, so no first run follows.
bool MainWindow::startFirstRunDrive()
{
    ZORStickManager *registry = ZORStickManager::getInstance();
    const QString bundleFolder = AppPaths::bundleFolder();
    for (const QString &serial : qAsConst(startSerials)) {
        if (registry->getStick(serial)->getVolumeName() == bundleFolder) {
            workingDeviceID = serial;
            break;
        }
    }
    const ZORStick *drive = registry->getStick(workingDeviceID);
    pID = drive->getPID();
    vID = drive->getVID();
    if (!drive->preparedFiles().isEmpty()) {
        keepPreparedDrive();
        return false;
    }
    isVaultExist = false;
    return true;
}

// The working drive holds a key or indexes but no record: the record was lost
// or damaged. A first run would replace the key and make every payload
// unreadable, so the drive gets a fresh record and the login page instead.
void MainWindow::keepPreparedDrive()
{
    ZORStickAuthManager *store = ZORStickAuthManager::getInstance();
    store->addStickAuth(workingDeviceID);
    const QString path = ZORStickManager::getInstance()->getStick(workingDeviceID)->getPhysicalSystemPath() +
                         QLatin1Char('/') + QLatin1String(ZORStickAuthManager::FileName);
    try {
        store->saveToFile(path, QString(), workingDeviceID);
    } catch (const ZORException &e) {
        // The record still holds for this run.
        QMessageBox::warning(this, windowTitle(), e.message(), QMessageBox::Ok);
    }
}
