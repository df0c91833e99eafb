// The drives while the program runs: new drives, removed drives, the working
// drive's volume and write protection, and the choice of the working drive.
#include "MainWindow.h"

#include "AppExit.h"
#include "AppPaths.h"
#include "DriveFile.h"
#include "DriveRestore.h"
#include "DriveSettings.h"
#include "FileUtils.h"
#include "MacUtils.h"
#include "MountWatcher.h"
#include "OriginalWipes.h"
#include "ProductInfo.h"
#include "SelectDeviceDialog.h"
#include "ZORCryptoThread.h"
#include "ZORDrop.h"
#include "ZORException.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORLogger.h"
#include "ZORStick.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"
#include "ZORView.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <QTimer>
#include <QUuid>

namespace
{

// Marks a drive event as running for as long as it lives.
class DriveEventScope
{
public:
    explicit DriveEventScope(int &depth) : m_depth(depth) { ++m_depth; }
    ~DriveEventScope() { --m_depth; }
    DriveEventScope(const DriveEventScope &) = delete;
    DriveEventScope &operator=(const DriveEventScope &) = delete;

private:
    int &m_depth;
};

// How long the end of the program waits for the worker to stop at its next
// piece; a drive that hangs does not keep the program from ending.
const unsigned long WorkerStopWaitMs = 5000;

QString exceptionText(const std::exception &e)
{
    if (const auto *z = dynamic_cast<const ZORException *>(&e))
        return z->message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

void MainWindow::startDriveWatch()
{
    mountTimer = new QTimer(this);
    connect(mountTimer, SIGNAL(timeout()), this, SLOT(MountUnmountUSB()));
    // An index gone from a loaded vault's folder is written again soon, not
    // only at the lock or the ending: a kill meanwhile would lose it.
    connect(mountTimer, &QTimer::timeout, this, &MainWindow::lookForIndexesGone);
    mountTimer->setSingleShot(false);
    mountTimer->setInterval(5000);
    mountTimer->start();
    mountWatcher = new MountWatcher(this);
}

void MainWindow::onSticksInserted(bool tellReadOnly)
{
    const DriveEventScope scope(driveEventDepth);
    ZORStickManager *manager = ZORStickManager::getInstance();
    ZORStickAuthManager *auth = ZORStickAuthManager::getInstance();
    QHashIterator<QString, ZORStick *> it = manager->getIterator();
    while (it.hasNext()) {
        it.next();
        const ZORStick *stick = manager->getStick(it.key());
        // Dropped while a box of this pass was open.
        if (!stick || stick != it.value())
            continue;
        const QString volumeName = stick->getVolumeName();
        if (!stick->handled) {
            // A restore cut short on this drive is settled before anything
            // of the drive is written: a record written first would stand
            // where the restore's journal puts the drive's own back.
            DriveRestore::recoverInterrupted(stick->getPhysicalDrive());
            const QString systemFolder = stick->getPhysicalSystemPath();
            const QString path = systemFolder + QLatin1Char('/') + QLatin1String(ZORStickAuthManager::FileName);
            const QString serial = stick->getSerialNo();
            try {
                // Folders that are links, or lie on another device, lead off
                // the drive: nothing there is read or written, and the drive
                // counts as not set up.
                if (!stick->hasRealFolders()) {
                    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                        << "drive" << serial << "not used: its folders are not real folders of the drive"
                        << systemFolder;
                    throw ZORException(QStringLiteral("cannot open file for write ") + path);
                }
                // The drive's own file decides its own record. One that is
                // refused is named with its drive: it may be any drive's.
                bool read = false;
                if (DriveFile::isPresent(path)) {
                    try {
                        auth->appendFromFile(path, serial);
                        read = true;
                    } catch (const ZORException &e) {
                        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                            << "authorisation file of drive" << serial << "not read:" << path << e.message();
                        throw ZORException(tr("The authorisation file of the USB flash drive %1 cannot be read: "
                                              "%2\n\n%3")
                                               .arg(QDir::toNativeSeparators(volumeName),
                                                    QDir::toNativeSeparators(path), e.message()));
                    }
                }
                // A write-protected drive is read, never written.
                if (stick->isReadOnly()) {
                    ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
                        << "drive" << serial << "is write-protected: its authorisation file is not written";
                    if (tellReadOnly)
                        throw ZORException(writeProtectedText());
                } else {
                    if (!stick->makeRealFolders())
                        throw ZORException(QStringLiteral("cannot open file for write ") + path);
                    try {
                        auth->saveToFile(path, serial);
                    } catch (const ZORException &e) {
                        // Reading never needs writing: a full drive whose
                        // file was read keeps it as it is.
                        if (!read)
                            throw;
                        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                            << "authorisation file of drive" << serial << "read, not written anew:" << e.message();
                    }
                }
            } catch (const std::exception &e) {
                QMessageBox::warning(this, windowTitle(), exceptionText(e), QMessageBox::Ok);
            }
            // Also after a failure: the file is not tried again while the
            // drive stays registered.
            if (ZORStick *still = manager->getStick(it.key()); still && still == it.value())
                still->handled = true;
        }
        makeAutoRunStick(volumeName);
    }
    clearSearchIndex();
    buildSearchIndex(ZORFileSystem::getInstance());
}

void MainWindow::MountUnmountUSB()
{
    // A box of a drive event is open: this tick would handle it again.
    if (driveEventDepth > 0)
        return;
    const DriveEventScope scope(driveEventDepth);
    try {
        if (mountWatcher)
            mountWatcher->check();
        ZORStickManager *manager = ZORStickManager::getInstance();
        if (!isMount && !isUnmount) {
            // Write protection can come and go while a drive stays: from now
            // on the drive's writer refuses (or takes) every write.
            const QStringList changed = manager->updateWriteProtection();
            const ZORStick *working = manager->getStick(workingDeviceID);
            if (changed.contains(workingDeviceID) && working) {
                ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "working drive" << workingDeviceID
                    << (working->isReadOnly() ? "is write-protected now" : "takes writes again");
                // What the login page hides waits: every save is refused and told anyway.
                if (working->isReadOnly() && !isScreenLocked())
                    driveTakesWrites();
            }
        }
        // A drive came or went: what was judged of its folders is not kept.
        if (isMount || isUnmount) {
            ZORDrop::forgetKeptVerdicts();
            replaceGuard.reset();
        }
        if (isMount) {
            // A wipe of originals a pulled drive cut is finished once it is back.
            OriginalWipes::finishLeft(tempPath);
            manager->updateSticks(true);
            onSticksInserted();
            updateView(ZORFileSystemModel::getInstance(this)->getRootItem());
            showNormal();
            setFocus(Qt::OtherFocusReason);
            isMount = false;
        } else if (isUnmount) {
            // Where the settings go if the drive can still be written.
            const ZORStick *working = manager->getStick(workingDeviceID);
            const QString systemFolder = working ? working->getPhysicalSystemPath() : QString();
            manager->updateSticks(false);
            // Another drive went: the session, its windows and its work go on.
            if (manager->hasStick(workingDeviceID)) {
                showNormal();
                isUnmount = false;
                return;
            }
            // The working drive went: that ends the session as a lock does.
            emit appLocked();
            // Work that runs stops after its current step; the program ends
            // inside its loop, with no file of the worker open.
            stopRunningWork();
            ui->centralStackedWidget->setCurrentIndex(0);
            statusBar()->clearMessage();
            removeWatchingFiles();
            const QString title = ProductInfo::title();
            QMessageBox::information(
                nullptr, title,
                tr("%1 cannot continue because the USB drive used has been removed. Click OK to exit %1.").arg(title),
                QMessageBox::Ok);
            endSessionForLostDrive(systemFolder);
        }
    } catch (const std::exception &e) {
        QMessageBox::warning(this, windowTitle(), exceptionText(e), QMessageBox::Ok);
    }
}

void MainWindow::checkVolChange()
{
    const DriveEventScope scope(driveEventDepth);
    const QString mount = MacUtils::getMountPath(diskName);
    if (!mount.isEmpty() && FileUtils::liesUnder(systemPath, mount))
        return;
    // The working copies are plain text: they go before the program does.
    removeWatchingFiles();
    QMessageBox::information(this, windowTitle(), tr("Volume not found, Please Restart the application."),
                             QMessageBox::Ok);
    endSessionForLostDrive(systemPath);
}

void MainWindow::endSessionForLostDrive(const QString &systemFolder)
{
    // The worker stops at its next piece, so that no file of it is open when
    // the program ends.
    if (cryptoThread && (cryptoThread->isRunning() || cryptoThread->isJobRunning())) {
        cryptoThread->cancelFlag = true;
        cryptoThread->waitJob(WorkerStopWaitMs);
    }
    // Likewise the update's transfer and unpacking; its folder goes with them.
    stopUpdateForExit();
    settleOwedSavesForLostDrive(systemFolder);
    // Refused password changes go onto no other drive in its place: kept on
    // this computer for the drive's next login.
    settlePasswordSavesAtClose();
    // Only into the drive's own folder as it still stands, told by the key
    // file named after its serial: nothing is made where the drive was, and
    // another drive now mounted there keeps its own settings.
    if (sessionSettingsRead && ui && ZORStick::isSystemFolderOf(systemFolder, workingDeviceID)) {
        try {
            const DriveSettings drive(systemFolder);
            writeSettings(drive);
            drive.encryptBack();
        } catch (const std::exception &e) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "settings not written:" << exceptionText(e);
        }
    }
    // A drag still held out of the vault pane keeps its plain copies, and
    // the window's end, which would take them, never comes.
    ZORView::removePendingDragFolders();
    removeWorkingCopyFolders();
    AppExit::exit(0);
}

bool MainWindow::checkDiskWriteProtected()
{
    const ZORStick *stick = ZORStickManager::getInstance()->getStick(workingDeviceID);
    if (!stick || stick->isReadOnly())
        return true;
    QFile probe(
        QStringLiteral("%1/%2").arg(stick->getVolumeName(), QUuid::createUuid().toString() + QStringLiteral(".zor")));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return true;
    probe.close();
    probe.remove();
    return false;
}

bool MainWindow::driveTakesWrites()
{
    if (!checkDiskWriteProtected())
        return true;
    showMessage(QMessageBox::Warning, windowTitle(), writeProtectedText(),
                {QCoreApplication::translate("MainWindowClass", "OK")});
    return false;
}

bool MainWindow::driveListTakesWrites()
{
    if (!driveTakesWrites())
        return false;
    const QString gone = driveFolderGoneText();
    if (gone.isEmpty())
        return true;
    showMessage(QMessageBox::Warning, windowTitle(), gone, {QCoreApplication::translate("MainWindowClass", "OK")});
    return false;
}

QString MainWindow::writeProtectedText() const
{
    return tr("%1 is not able to write to the USB Flash drive. Please check that the drive is not write "
              "protected and that you have write permission for this drive.")
        .arg(ProductInfo::title());
}

QString MainWindow::selectAWorkingDevice()
{
    ZORStickManager *manager = ZORStickManager::getInstance();
    const QStringList serials = manager->getAllStickSerialNumbers();
    if (serials.isEmpty()) {
        QMessageBox::information(
            this, windowTitle(),
            tr("%1 requires a USB Flash Drive to run. Please insert one and try again.").arg(ProductInfo::title()),
            QMessageBox::Ok);
        return QString();
    }
    if (serials.size() == 1)
        return serials.first();

    SelectDeviceDialog dialog(nullptr);
    dialog.setWindowTitle(windowTitle() + tr(" - Select A Device"));
    connect(this, SIGNAL(appLocked()), &dialog, SLOT(reject()));
    // The drive the program runs from comes first.
    const QString programFolder = AppPaths::programFolder();
    QStringList devices;
    for (const QString &serial : serials) {
        const ZORStick *stick = manager->getStick(serial);
        if (stick && FileUtils::liesUnder(programFolder, stick->getVolumeName()))
            devices.prepend(serial);
        else
            devices.append(serial);
    }
    dialog.populateDeviceList(devices);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.getSelectedDevice();
}

QString MainWindow::getSerialNo(const QString &line) const
{
    const QStringList parts = line.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (parts.size() < 3)
        return QString();
    QString serial = parts.at(2);
    serial.chop(1);
    return serial;
}

void MainWindow::copyBundleApp(const QString &source, const QString &targetFolder, const QString &unused)
{
    const QFileInfo info(QDir::cleanPath(source));
    if (!info.exists())
        return;
    if (info.isFile()) {
        QString target = targetFolder;
        if (!target.endsWith(QDir::separator()))
            target += QDir::separator();
        FileUtils::copy(source, target + info.fileName());
        return;
    }
    const QString name = info.fileName();
    // On a drive made as a real folder, never through a link the drive holds.
    if (!QDir(targetFolder).exists(name))
        DriveFile::makeFolder(targetFolder + QLatin1Char('/') + name);
    QCoreApplication::processEvents();
    const QStringList entries =
        QDir(info.filePath()).entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString &entry : entries)
        copyBundleApp(info.filePath() + QDir::separator() + entry, targetFolder + QLatin1Char('/') + name, unused);
}

void MainWindow::makeAutoRunStick(const QString &volumeName) const
{
    Q_UNUSED(volumeName)
}
