// The window's state and the user's preferences in the working drive's
// settings file.
#include "MainWindow.h"

#include "AppClock.h"
#include "DriveFile.h"
#include "DriveSettings.h"
#include "ZORException.h"
#include "ZORFileWatcher.h"
#include "ZORLogger.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "ui_MainWindow.h"

#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QSettings>
#include <QSplitter>
#include <QTreeView>

#include <cerrno>

namespace
{
const QString MainWindowGroup = QStringLiteral("MainWindow");
const QString SettingsGroup = QStringLiteral("Settings");
const QString UpdateGroup = QStringLiteral("Update");

const QSize DefaultSize(1024, 580);
const int DefaultEncryptionMethod = 2;
} // namespace

int MainWindow::readEncryptionMethod(const QSettings &settings)
{
    bool isNumber = false;
    const int method = settings.value(QStringLiteral("encryptionMethod"), DefaultEncryptionMethod).toInt(&isNumber);
    // Only AES-128, AES-256 and ZOR512 can be preferred.
    if (!isNumber || method < 1 || method > 3)
        return DefaultEncryptionMethod;
    return method;
}

void MainWindow::readSettings()
{
    settingsNotRead = false;
    const DriveSettings drive = DriveSettings::workingDrive();
    if (!drive.isValid()) {
        qWarning() << "readSettings"
                   << "no stick to read settings from";
        return;
    }

    std::unique_ptr<QSettings> settings;
    try {
        // A work copy left by an earlier run is replaced (a drive that takes
        // none, full or write-protected, is read in memory); a file that is
        // missing or does not decrypt leaves it alone and changes nothing.
        settings = drive.openFile(true);
    } catch (const ZORException &e) {
        // The session's values are not the user's: they never go over them.
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "settings not read:" << e.message();
        settingsNotRead = true;
        return;
    }
    if (!settings)
        return;

    {
        settings->beginGroup(MainWindowGroup);
        resize(settings->value(QStringLiteral("size"), DefaultSize).toSize());
        move(settings->value(QStringLiteral("pos"), QPoint(0, 0)).toPoint());
        // Each restore checks its bytes and leaves the form's layout on
        // anything it does not take.
        restoreGeometry(settings->value(QStringLiteral("MainWindow/geometry")).toByteArray());
        restoreState(settings->value(QStringLiteral("MainWindow/windowState")).toByteArray(), 0);
        ui->paneSplitter->restoreState(settings->value(QStringLiteral("splitterSizes")).toByteArray());
        ui->computerSplitter->restoreState(settings->value(QStringLiteral("comp_splitterSizes")).toByteArray());
        const QByteArray treeHeader = settings->value(QStringLiteral("treeHeader"), QByteArray()).toByteArray();
        if (!treeHeader.isEmpty())
            ui->treeView->header()->restoreState(treeHeader);
        ui->fsTreeView->header()->restoreState(
            settings->value(QStringLiteral("comp_treeHeader"), QByteArray()).toByteArray());
        settings->endGroup();

        settings->beginGroup(SettingsGroup);
        encryptionMethod = readEncryptionMethod(*settings);
        if (!langFromCommandLine)
            curLanguage = settings->value(QStringLiteral("Language")).toString();
        passwordHintText = settings->value(QStringLiteral("passwordhint"), QString()).toString();
        doNotShowHowTo = settings->value(QStringLiteral("doNotShowHowTo"), false).toBool();
        settings->endGroup();
        // Only read: nothing was set, so the work copy is not written again.
        settings.reset();
    }
    drive.removeWorkCopy();
}

void MainWindow::writeSettings()
{
    writeSettings(DriveSettings::workingDrive());
}

void MainWindow::writeSettings(const DriveSettings &drive)
{
    if (!drive.isValid()) {
        qWarning() << "writeSettings"
                   << "no stick to write settings to";
        return;
    }
    // Values this session did not read from the drive are no one's choice.
    if (settingsNotRead)
        throw ZORException(QStringLiteral("settings not written: they were not read at the start"));
    // Once read, only into the drive's own folder as it still stands, told by
    // its key file: where that folder was renamed or taken away while the
    // program ran, nothing is made in its place.
    if (sessionSettingsRead && !ZORStick::isSystemFolderOf(drive.folder(), workingDeviceID))
        throw ZORException(QStringLiteral("settings not written: the drive's own folder is gone"));

    const auto settings = drive.open();
    settings->beginGroup(MainWindowGroup);
    settings->setValue(QStringLiteral("size"), size());
    settings->setValue(QStringLiteral("pos"), pos());
    settings->setValue(QStringLiteral("MainWindow/geometry"), saveGeometry());
    settings->setValue(QStringLiteral("MainWindow/windowState"), saveState(0));
    settings->setValue(QStringLiteral("splitterSizes"), ui->paneSplitter->saveState());
    settings->setValue(QStringLiteral("comp_splitterSizes"), ui->computerSplitter->saveState());
    settings->setValue(QStringLiteral("treeHeader"), ui->treeView->header()->saveState());
    settings->setValue(QStringLiteral("comp_treeHeader"), ui->fsTreeView->header()->saveState());
    settings->setValue(QStringLiteral("loadBrowserSecsion"), false);
    settings->endGroup();

    settings->beginGroup(SettingsGroup);
    settings->setValue(QStringLiteral("Language"), curLanguage);
    settings->setValue(QStringLiteral("passwordhint"), passwordHintText);
    settings->setValue(QStringLiteral("doNotShowHowTo"), doNotShowHowTo);
    settings->endGroup();

    // The schedule starts once, when none is set; a stored "Never" (0) stays.
    settings->beginGroup(UpdateGroup);
    if (!settings->contains(QStringLiteral("CheckUpdate"))) {
        settings->setValue(QStringLiteral("DateCheckUpdate"), AppClock::now().date());
        settings->setValue(QStringLiteral("CheckUpdate"), 1);
    }
    settings->endGroup();

    DriveSettings::save(*settings);
}

bool MainWindow::saveSettingsChange(const std::function<void()> &save)
{
    DriveFile::WriteErrorScope refused;
    try {
        save();
        return true;
    } catch (const ZORException &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "settings not saved:" << e.message();
        QString text = settingsNotSavedText(refused.error());
        if (!refused.error() && settingsNotRead)
            text +=
                QStringLiteral("\n\n") + tr("The settings on the drive could not be read when the program started.");
        showMessage(QMessageBox::Warning, windowTitle(), text, {QCoreApplication::translate("MainWindowClass", "OK")});
        return false;
    }
}

QSet<QString> MainWindow::keysMissingAtStart;

QString MainWindow::driveFolderGoneText()
{
    const ZORStick *drive = ZORStickManager::getInstance()->getStick(workingDeviceID);
    // A drive that went is told as gone, not its folder.
    if (!drive || !QFileInfo(drive->getVolumeName()).isDir())
        return QString();
    if (!DriveSettings::isFolderGone(drive->getPhysicalSystemPath())) {
        // Its key back: a loss from now on happens while the program runs.
        if (drive->keyFileExists())
            keysMissingAtStart.remove(workingDeviceID);
        return QString();
    }
    // The part that went: the drive's folder, or its "System Files".
    QString missing;
    for (const QString &folder : {drive->getPhysicalDrive(), drive->getPhysicalSystemPath()}) {
        const QFileInfo info(folder);
        if (!info.isDir() || info.isSymLink()) {
            missing = folder;
            break;
        }
    }
    if (missing.isEmpty() && keysMissingAtStart.contains(workingDeviceID))
        return tr("The drive's own folder %1 does not hold the drive's key: it was already missing when the program "
                  "started. Put the drive's key file back in it, then try again.")
            .arg(QDir::toNativeSeparators(drive->getPhysicalSystemPath()));
    if (missing.isEmpty())
        return tr("The drive's own folder %1 no longer holds the drive's key: it was changed while the program ran. "
                  "Put the drive's key file back in it, then try again.")
            .arg(QDir::toNativeSeparators(drive->getPhysicalSystemPath()));
    return tr("The drive's own folder %1 is not there: it was renamed, moved or removed while the program ran. It "
              "holds the drive's key, its vault list, its login records and its password store. Give it back its "
              "name on the drive, then try again.")
        .arg(QDir::toNativeSeparators(missing));
}

QString MainWindow::settingsNotSavedText(int error)
{
    QString reason;
    switch (error) {
    case 0:
        reason = driveFolderGoneText();
        break;
    case ENOENT:
        // A folder missing on a drive that stands: the drive's own renamed.
        reason = driveFolderGoneText();
        if (!reason.isEmpty())
            break;
        Q_FALLTHROUGH();
    case ENODEV:
    case ENXIO:
    case EIO:
        reason = tr("The drive is gone or cannot be reached.");
        break;
    default:
        // Full, write-protected, or the system's own words.
        reason = ZORFileWatcher::refusalText(error);
    }
    const QString head = tr("Your settings could not be saved on the drive.");
    return reason.isEmpty() ? head : head + QStringLiteral("\n\n") + reason;
}
