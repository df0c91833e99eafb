// The login page of the main window: the password field, the caps-lock
// warning and the hint, and the unlock of the working drive.
#include "MainWindow.h"

#include "CapsLockState.h"
#include "FileCipher.h"
#include "KeptEditsNote.h"
#include "KeyFactory.h"
#include "LoginBackOff.h"
#include "MacUtils.h"
#include "ProductInfo.h"
#include "ZORException.h"
#include "ZORExpiredDate.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORLineEdit.h"
#include "ZORLogger.h"
#include "ZORStick.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <openssl/crypto.h>

#include <cstring>

namespace
{
const char *const WrongPasswordText =
    QT_TRANSLATE_NOOP("MainWindow", "Your password is not correct. Please try again.");
// Told apart from a wrong password: a user who believed the password wrong
// might set the drive up again over its vaults.
const char *const DamagedKeyFileText =
    QT_TRANSLATE_NOOP("MainWindow", "The key file of this USB flash drive is damaged or cannot be read, so the drive "
                                    "cannot be opened. Your password is not the cause. Nothing on the drive has been "
                                    "changed.");

void releaseKeyCopy(char *key)
{
    KeyFactory::releaseKey(key);
}

// Opens the drive's key with the password. A key that is still held (a lock
// during a transfer keeps it) is not replaced, since the transfer uses it:
// the password must then open the key file to that same key.
// A key file no password can open throws KeyFileDamaged; every other failure
// is a refused password.
bool unlockKey(ZORStick *stick, const QString &password)
{
    if (!stick->isActive()) {
        try {
            return stick->loadKeyFromFile(password) && stick->isActive();
        } catch (const KeyFileDamaged &) {
            throw;
        } catch (const ZORException &) {
            return false;
        }
    }
    char *opened = nullptr;
    try {
        opened = KeyFactory::loadKey(password, stick->getKeyFileName());
    } catch (const KeyFileDamaged &) {
        throw;
    } catch (const ZORException &) {
    }
    char *held = stick->getKey();
    const size_t length = held ? std::strlen(held) : 0;
    const bool same = held && opened && length == std::strlen(opened) && CRYPTO_memcmp(held, opened, length) == 0;
    releaseKeyCopy(held);
    releaseKeyCopy(opened);
    return same;
}
} // namespace

void MainWindow::on_btnLogin_clicked(bool checked)
{
    Q_UNUSED(checked)
    on_ledPassword_returnPressed();
}

void MainWindow::on_ledPassword_textChanged(const QString &text)
{
    ui->btnLogin->setEnabled(!text.isEmpty());
}

void MainWindow::on_ledPassword_returnPressed()
{
    try {
        if (expiredDate)
            expiredDate->stopRunning();
        // Without the drive's own folder or its key no password can be
        // checked: that is said, never that the password is wrong.
        const QString folderGone = driveFolderGoneText();
        if (!folderGone.isEmpty()) {
            driveFolderGoneAtLogin(folderGone);
        } else if (doUnlock(workingDeviceID, ui->ledPassword->text())) {
            // The vaults and keys are there now: copies a killed run left go
            // back before anything else is shown.
            recoverLeftWorkingCopies();
            loginSucceeded();
        } else
            loginFailed();
    } catch (const KeyFileDamaged &) {
        keyFileDamaged();
    } catch (const ZORException &e) {
        QMessageBox::warning(this, windowTitle(), e.message(), QMessageBox::Ok);
    }
    ui->ledPassword->setText(QString());
    setCursor(Qt::ArrowCursor);
}

bool MainWindow::doUnlock(const QString &serial, const QString &password)
{
    ZORStick *stick = ZORStickManager::getInstance()->getStick(serial);
    if (!stick)
        return false;
    // Linux file managers keep no hidden flag of their own for the vault
    // folders, so there is nothing to make visible.

    // A key still held means the lock left the vaults as they were.
    const bool keyWasHeld = stick->isActive();
    if (!unlockKey(stick, password))
        return false;
    // Never told as a wrong password: the password opened the key.
    if (!enterSession(stick))
        throw ZORException(tr("The session could not begin: the drive's key was opened but the program does not "
                              "hold it. This is a fault of the program, not of your password or the drive. Start "
                              "the program again."));

    // What a kill inside a note's write left goes before any note is read.
    removeDataNoteLeftovers();
    takeLastEndingNote();
    loadDriveVaults(serial, keyWasHeld);
    ZORFileSystem *root = ZORFileSystem::getInstance();
    clearSearchIndex();
    buildSearchIndex(root);
    setFocus(Qt::OtherFocusReason);
    return stick->isActive();
}

bool MainWindow::enterSession(const ZORStick *drive)
{
    char *key = drive ? drive->getKey() : nullptr;
    if (!key || !*key) {
        releaseKeyCopy(key);
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "no session entered: the working drive's key is not held";
        return false;
    }
    stickSerial = drive->getSerialNo();
    pID = drive->getPID();
    vID = drive->getVID();
    diskName = drive->getDiskName();
    diskSizeKB = quint64(qMax<qint64>(0, MacUtils::getTotalDisk(drive->getVolumeName()))) >> 10;
    systemPath = drive->getPhysicalSystemPath();
    // The move record's digests of item paths and the names in this drive's
    // words of the note for the next login are keyed by it, whatever becomes
    // of the drive before they are written. Change Password keeps the drive's
    // key, so records written under another password still read.
    const QByteArray wordKey = KeptEditsNote::wordKey(key);
    releaseKeyCopy(key);
    if (!noteWordKey.isEmpty())
        OPENSSL_cleanse(noteWordKey.data(), size_t(noteWordKey.size()));
    noteWordKey = wordKey;
    return true;
}

void MainWindow::loadDriveVaults(const QString &serial, bool keepLoaded)
{
    ZORFileSystem *root = ZORFileSystem::getInstance();
    QList<ZORItem *> items;
    for (int i = 0; i < root->getItemCount(); ++i)
        items << root->getItemAt(i);
    QStringList loadedFolders;
    if (const ZORStick *stick = ZORStickManager::getInstance()->getStick(serial))
        settleVaultRenames(stick->getPhysicalSystemPath());
    // Those still not found or unreadable are found again below.
    vaultsNotFound.clear();
    vaultsUnreadable.clear();
    for (ZORItem *item : qAsConst(items)) {
        auto *vault = dynamic_cast<ZORVault *>(item);
        if (!vault)
            continue;
        // Told all together after the login: a drive may list thousands.
        try {
            if (vault->GetStickSerialNo() != serial) {
                vault->unload();
            } else if (!keepLoaded || !vault->isLoaded()) {
                vault->load();
                if (vault->loadedFromBackup())
                    noteReadFromBackup(vault);
            }
        } catch (const ZORException &e) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "vault" << ZORLogger::detail(vault->GetDisplayName())
                << "not loaded:" << ZORLogger::detail(e.message());
            const QString line = QStringLiteral("%1: %2").arg(vault->GetDisplayName(), e.message().trimmed());
            // A folder not found is no index that cannot be read.
            QStringList &told = QFileInfo::exists(vault->GetFullPhysicalPath()) ? vaultsUnreadable : vaultsNotFound;
            if (!told.contains(line))
                told << line;
        }
        if (vault->isLoaded() && vault->GetStickSerialNo() == serial &&
            !loadedFolders.contains(vault->GetFullPhysicalPath()))
            loadedFolders.append(vault->GetFullPhysicalPath());
    }
    if (const ZORStick *stick = ZORStickManager::getInstance()->getStick(serial)) {
        // Move record: a move a kill split between two vaults, once both are read.
        settleVaultMoves(stick->getPhysicalSystemPath());
        // What a killed deletion left goes first: a ".bak" it left no longer
        // keeps payloads of a folder a loaded vault shares.
        finishVaultDeletions(stick->getPhysicalSystemPath());
    }
    sweepUnnamedPayloads(loadedFolders);
    // A vault read from its ".bak" on a disk that refused its rewrite owes
    // that disk a whole save: its own step tries it until the disk takes it.
    scheduleOwedSaves();
}

void MainWindow::loginFailed()
{
    if (writeLog)
        FileCipher::writeLogs(QLatin1String(WrongPasswordText) + QLatin1Char('\n'));
    showMessage(QMessageBox::Warning, windowTitle(), tr(WrongPasswordText),
                {QCoreApplication::translate("MainWindowClass", "OK")});
    // Every tenth failure since the start or the last wait.
    if (failedLoginCount++ >= 9) {
        LoginBackOff::run(this);
        failedLoginCount = 0;
    }
}

// No password was tried, so the wait after ten failures does not count it.
void MainWindow::keyFileDamaged()
{
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "login refused: the key file is damaged";
    if (writeLog)
        FileCipher::writeLogs(QLatin1String(DamagedKeyFileText) + QLatin1Char('\n'));
    showMessage(QMessageBox::Warning, windowTitle(), tr(DamagedKeyFileText),
                {QCoreApplication::translate("MainWindowClass", "OK")});
}

// No password was tried either: the wait after ten failures does not count it.
void MainWindow::driveFolderGoneAtLogin(const QString &text)
{
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "login refused: the drive's own folder or its key is gone";
    if (writeLog)
        FileCipher::writeLogs(text + QLatin1Char('\n'));
    showMessage(QMessageBox::Warning, windowTitle(), text, {QCoreApplication::translate("MainWindowClass", "OK")});
}

void MainWindow::loginSucceeded()
{
    if (!doNotShowHowTo)
        showVennoxHowTo();
    // The tips' modal loop may have let drive events change the drives and
    // records: everything is looked up afresh after it.
    openExplorerPage();
    showVaultLoadReport();
}

void MainWindow::noteReadFromBackup(const ZORVault *vault)
{
    if (!vaultsFromBackup.contains(vault->GetDisplayName()))
        vaultsFromBackup << vault->GetDisplayName();
    const QString aside = QDir::toNativeSeparators(vault->movedAsideCopy());
    if (!aside.isEmpty() && !indexesMovedAside.contains(aside))
        indexesMovedAside << aside;
}

void MainWindow::showVaultLoadReport()
{
    if (isScreenLocked() || (vaultsNotFound.isEmpty() && vaultsUnreadable.isEmpty() && vaultsFromBackup.isEmpty()))
        return;
    QDialog report(this);
    report.setObjectName(QStringLiteral("VaultLoadReport"));
    report.setWindowTitle(windowTitle());
    // Room for a name and the reason beside it.
    report.setMinimumWidth(520);
    auto *layout = new QVBoxLayout(&report);
    // One list per finding, scrolled when long.
    const auto section = [&](const QString &name, const QString &text, const QStringList &lines) {
        if (lines.isEmpty())
            return;
        auto *label = new QLabel(text, &report);
        label->setWordWrap(true);
        layout->addWidget(label);
        auto *list = new QPlainTextEdit(lines.join(QLatin1Char('\n')), &report);
        list->setObjectName(name);
        list->setReadOnly(true);
        // A reason names the index's whole path: wrapped, never cut off.
        list->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        list->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        list->setMaximumHeight(list->fontMetrics().lineSpacing() * (qMin(2 * lines.size(), 12) + 2));
        layout->addWidget(list);
    };
    section(QStringLiteral("notFoundVaults"),
            tr("The folders of these vaults were not found where your list places them, so they are shown without "
               "their content:"),
            vaultsNotFound);
    section(QStringLiteral("unreadableVaults"),
            tr("The index of these vaults is missing or cannot be read, so they are shown without their content. "
               "Their files on the drive were left as they are:"),
            vaultsUnreadable);
    section(QStringLiteral("vaultsFromBackup"),
            tr("The index of these vaults was missing or damaged. They were read from their last backup copy "
               "(\".bak\") and may lack your latest changes:"),
            vaultsFromBackup);
    // What the user may hand to a later version or to support: nothing of it
    // is removed while its vault is there.
    section(QStringLiteral("indexesMovedAside"), tr("Their damaged index files were kept aside as:"),
            indexesMovedAside);
    auto *buttons = new QDialogButtonBox(&report);
    QPushButton *ok =
        buttons->addButton(QCoreApplication::translate("MainWindowClass", "OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &report, &QDialog::accept);
    connect(this, SIGNAL(appLocked()), &report, SLOT(reject()));
    startTimeOut();
    // Closed by the lock: the next login tells it again.
    if (report.exec() == QDialog::Accepted || !isScreenLocked()) {
        vaultsNotFound.clear();
        vaultsUnreadable.clear();
        vaultsFromBackup.clear();
        indexesMovedAside.clear();
    }
}

void MainWindow::openExplorerPage()
{
    ZORFileSystem *root = ZORFileSystem::getInstance();
    const ZORStickAuth *record = ZORStickAuthManager::getInstance()->getStickAuth(workingDeviceID);
    if (const ZORStick *stick = ZORStickManager::getInstance()->getStick(workingDeviceID))
        xmlIconsFile = stick->getPhysicalSystemPath() + QStringLiteral("/favicons.zor");

    ui->mainToolBar->setEnabled(true);
    ui->cboPathNavigator->setEnabled(true);
    ui->actionDetails->setEnabled(true);
    ui->actionList->setEnabled(true);
    ui->actionThumbnail->setEnabled(true);
    ui->qSearchLed->setEnabled(true);
    setLockedCommandsEnabled(true);

    ui->centralStackedWidget->setCurrentIndex(1);
    // Without a record the interval stays as it was.
    if (record && idleTimer)
        idleTimer->setInterval(ZORStickAuth::idleIntervalMsecs(record->timeoutMinutes));

    on_actionThumbnail_triggered();
    ui->actionDetails->setChecked(true);
    ui->actionThumbnail->setChecked(false);

    if (writeLog) {
        FileCipher::writeLogs(QStringLiteral("Tarnwell Version: %1 ").arg(ProductInfo::version()));
        FileCipher::writeLogs(QStringLiteral("Logon success!\n"));
    }

    ui->mainToolBar->insertAction(toolbarSpacerAction, ui->actionLock);
    ui->mainToolBar->insertAction(ui->actionLock, ui->actionPassword_Manager);
    addLoginToolEntries();

    ZORFileSystemTreeModel::getInstance(this)->setRootItem(root);
    updateView(root);
    clearSearchIndex();
    buildSearchIndex(root);

    if (capsLockTimer)
        capsLockTimer->stop();
    if (record && expiredDate)
        expiredDate->arm(record);

    showAddFileScreen();
    ui->treeView->setFocus(Qt::OtherFocusReason);
    startTimeOut();
    tellOwedSavesLostAtLastEnding();
    resumeOwedPasswordStore();
    showWorkUnderLock();
}

void MainWindow::addLoginToolEntries()
{
    QMenu *tools = ui->menuTool;
    // Rebuilt rather than appended to, so repeated logins add nothing.
    for (QAction *action : tools->actions()) {
        if (!action->isSeparator())
            continue;
        tools->removeAction(action);
        if (action->parent() == tools)
            delete action;
    }
    tools->addAction(ui->actionChange_Password);
    tools->addAction(ui->actionBackup_Vault);
    tools->addAction(ui->actionRestore_Vault);
    tools->addSeparator();
    tools->addAction(ui->actionOptions);
}

void MainWindow::capsLock_triggered()
{
    CapsLockState::update(isCapslock);
    if (isCapslock) {
        ui->ledPassword->setToolTip(tr("CAPS LOCK is turned on"));
        ui->lblCapsLock->show();
    } else {
        ui->ledPassword->setToolTip(QString());
        ui->lblCapsLock->hide();
    }
}

void MainWindow::showPasswordHint()
{
    // The trailing blanks are part of the text.
    QMessageBox::information(this, ProductInfo::title(),
                             QStringLiteral("%1: %2   ").arg(tr("Password Hint"), passwordHintText), QMessageBox::Ok);
}

void MainWindow::startLoginPage()
{
    connect(ui->passwordHint, SIGNAL(clicked()), this, SLOT(showPasswordHint()));
    ui->btnLogin->setEnabled(false);
    ui->passwordHint->setVisible(!passwordHintText.isEmpty());
    capsLock_triggered();
    if (isScreenLocked()) {
        setLockedCommandsEnabled(false);
        ui->ledPassword->setFocus(Qt::OtherFocusReason);
    }
}
