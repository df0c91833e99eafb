// The first run: its pages, and the preparation of the drive the program was
// started from.
#include "MainWindow.h"

#include "AppExit.h"
#include "DriveSettings.h"
#include "FileUtils.h"
#include "ProductInfo.h"
#include "VennoxRegisterDialog.h"
#include "ZORException.h"
#include "ZORFileSystem.h"
#include "ZORLogger.h"
#include "ZORStick.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"
#include "ui_MainWindow.h"
#include "vennox_eula.h"
#include "vennox_howto.h"

#include <QDir>
#include <QMessageBox>
#include <QSet>

// Phase E3. Declining the welcome page, the agreement or the password ends the
// program; a failed preparation leaves the login page.
void MainWindow::startFirstRunPreparation()
{
    // Before any page, while the drive still counts as having no vault.
    autoUpdate();
    // The updater has started: the program ends.
    if (AppExit::quitRequested())
        return;

    setTempPath();
    handOverTempPath();

    if (!regDeviceTWLite(QString()))
        AppExit::exit(0);

    // Kept, hidden, until the first run is over.
    vennox_eula agreement(this);
    agreement.setWindowTitle(ProductInfo::title() + tr(" - End User Lisence Agree"));
    if (agreement.exec() != QDialog::Accepted)
        AppExit::exit(0);

    showVennoxHowTo();

    if (!twLiteCreatePassword(QString()))
        AppExit::exit(0);

    const bool prepared = registerStick(workingDeviceID, firstPassword);
    // The drive keeps what it needs; the window has no further use for it.
    firstPassword.clear();
    if (!prepared)
        return;

    // The key is in memory already: the explorer opens without a login, as
    // whole a session as one a login begins.
    if (!enterSession(ZORStickManager::getInstance()->getStick(workingDeviceID)))
        return;
    setTempPath();
    handOverTempPath();
    ui->centralStackedWidget->setCurrentIndex(1);
}

bool MainWindow::regDeviceTWLite(QString text)
{
    Q_UNUSED(text);
    VennoxRegisterDialog page(nullptr);
    page.setWindowTitle(ProductInfo::title());
    if (page.exec() != QDialog::Accepted)
        return false;
    isVaultExist = true;
    return true;
}

void MainWindow::showVennoxHowTo()
{
    vennox_howto page(this);
    page.setWindowTitle(ProductInfo::title() + tr(" - How to"));
    page.setDoNotShow(doNotShowHowTo);
    // A page closed without Next changes nothing, even with the box ticked.
    if (page.exec() != QDialog::Accepted)
        return;
    const bool old = doNotShowHowTo;
    doNotShowHowTo = page.getDoNotShow();
    if (doNotShowHowTo == old)
        return;
    // The flag holds for this session whatever the drive takes.
    saveSettingsChange([this] {
        writeSettings();
        // The work copy is plain text on the drive: it does not wait there
        // for a later writer.
        DriveSettings::workingDrive().encryptBack();
    });
}

bool MainWindow::registerStick(QString serial, QString password)
{
    ZORStickAuthManager *store = ZORStickAuthManager::getInstance();
    store->addStickAuth(serial);
    ZORStick *drive = ZORStickManager::getInstance()->getStick(serial);
    if (!drive)
        return false;
    // Folders that are links lead off the drive: nothing is written there.
    if (!drive->makeRealFolders()) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "drive not prepared: its folders are not real folders of the drive" << drive->getPhysicalSystemPath();
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("cannot open file for write ") + drive->getPhysicalSystemPath(),
                             QMessageBox::Ok);
        return false;
    }
    iconVaultDir(drive->getPhysicalDrive());

    // What a failed preparation must take back.
    const QStringList filesBefore = drive->preparedFiles();
    ZORFileSystem *root = ZORFileSystem::getInstance();
    QSet<const ZORItem *> vaultsBefore;
    for (int i = 0; i < root->getItemCount(); ++i)
        vaultsBefore.insert(root->getItemAt(i));

    if (genStickKey(drive, password))
        return true;

    // A half-prepared drive would hold a key or an index, and so never be
    // offered the first run again: it goes back to how it was.
    for (const QString &path : drive->preparedFiles()) {
        if (!filesBefore.contains(path))
            FileUtils::remove(path, false);
    }
    for (int i = root->getItemCount() - 1; i >= 0; --i) {
        ZORItem *vault = root->getItemAt(i);
        // This very node: another vault may bear its name.
        if (!vaultsBefore.contains(vault))
            root->detachVault(vault);
    }
    drive->setKey(nullptr);
    // Nor may a record for a drive without a key reach its authorisation file.
    store->removeStickAuth(serial);
    return false;
}
