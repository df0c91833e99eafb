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
#include <QScopeGuard>
#include <QTimer>

#include <openssl/crypto.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <sys/stat.h>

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

// The texts naming a kept store's changes, opened under its drive's key
// while that is loaded.
QStringList changesOf(const PwdOwedStore &store)
{
    const ZORStick *stick = ZORStickManager::getInstance()->getStick(store.serial);
    char *key = stick ? stick->getKey() : nullptr;
    QStringList changes = store.changes(key);
    releaseKeyCopy(key);
    if (changes.isEmpty())
        changes << QCoreApplication::translate("PwdManagerDialog", "The latest changes to your passwords");
    return changes;
}

QString notKeptText()
{
    return QCoreApplication::translate("PwdManagerDialog", "These changes to your passwords could not be kept.");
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
    manager->keptFolder = dataFolder;
    // Changes the lock kept because the drive refused them come back into
    // the window, which owes their save from now on; but only over the store
    // they were made to: passwords changed since on the drive stay.
    // The drive is told by its serial, wherever it is mounted now.
    if (!pwdOwedStore.isEmpty() && pwdOwedStore.serial == workingDeviceID) {
        pwdOwedStore.path = folder + databaseName;
        const bool sameStore = pwdOwedStore.seen == manager->storeSeen();
        if (!sameStore || !manager->adoptOwedStore(pwdOwedStore)) {
            PwdOwedStore::dropKept(dataFolder, pwdOwedStore.serial);
            showMessage(QMessageBox::Warning, windowTitle(),
                        PwdManagerDialog::refusalText(changesOf(pwdOwedStore),
                                                      sameStore ? pwdOwedStore.error : PwdOwedStore::OtherDrive,
                                                      notKeptText()),
                        {QCoreApplication::translate("MainWindowClass", "OK")});
        }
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
    } catch (const std::exception &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "browser export:" << e.what();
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
            << "older kept password changes replaced:" << pwdOwedStore.changeCount;
    pwdOwedStore = store;
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << store.changeCount << "refused password changes kept across the lock, error" << store.error;
}

namespace
{
// The store goes only to the "pwd.dat" of the drive it was read from, while
// that drive is the working one: told by its serial and, through the writer,
// its key file and the store as read, wherever it is mounted now. The path
// it was kept at is only where the drive was.
bool ownDriveOf(PwdOwedStore &store, const QString &workingDevice)
{
    if (store.isEmpty() || store.serial != workingDevice)
        return false;
    ZORStick *stick = ZORStickManager::getInstance()->getStick(store.serial);
    if (!stick || stick->getPhysicalSystemPath().isEmpty())
        return false;
    store.path = stick->getPhysicalSystemPath() + databaseName;
    return true;
}

// Whether a store read back from this computer opens under its drive's key
// as it is now.
bool opensUnderDriveKey(const PwdOwedStore &store)
{
    const ZORStick *stick = ZORStickManager::getInstance()->getStick(store.serial);
    char *key = stick ? stick->getKey() : nullptr;
    const bool opens = store.opensUnder(key);
    releaseKeyCopy(key);
    return opens;
}

QString keptUnreadableText()
{
    return QCoreApplication::translate(
        "PwdManagerDialog",
        "The password changes kept on this computer for this drive could not be read: the drive may have been set "
        "up again or restored from another drive's backup since they were kept, or their copy is damaged. Nothing "
        "of them was written to the drive, and their copy is kept aside on this computer.");
}

// The word on what went aside for the drive: changes that did not read,
// and anything else that stood at their name (never read nor followed),
// each named with what it is.
QString asideText(const QStringList &asides)
{
    bool files = false;
    QString others;
    for (const QString &aside : asides) {
        struct stat st {
        };
        if (::lstat(QFile::encodeName(aside).constData(), &st) != 0 || S_ISREG(st.st_mode)) {
            files = true;
            continue;
        }
        others += QStringLiteral("\n- ");
        if (S_ISLNK(st.st_mode))
            others += QCoreApplication::translate("PwdManagerDialog", "%1 (a link that leads to \"%2\")")
                          .arg(aside, QFile::symLinkTarget(aside));
        else if (S_ISDIR(st.st_mode))
            others += QCoreApplication::translate("PwdManagerDialog", "%1 (a folder)").arg(aside);
        else if (S_ISFIFO(st.st_mode))
            others += QCoreApplication::translate("PwdManagerDialog", "%1 (a FIFO)").arg(aside);
        else
            others += QCoreApplication::translate("PwdManagerDialog", "%1 (neither a file nor a folder)").arg(aside);
    }
    QStringList parts;
    if (files)
        parts << keptUnreadableText();
    if (!others.isEmpty())
        parts << QCoreApplication::translate(
                     "PwdManagerDialog",
                     "Where the password changes for this drive are kept on this computer stood something the "
                     "program did not write. It was neither read nor followed, nothing of it was written to the "
                     "drive, and it was moved aside as it was:%1")
                     .arg(others);
    return parts.join(QStringLiteral("\n\n"));
}

// A held store the drive's key no longer opens (the writer refused it as
// OtherKey): kept aside on this computer as a kept file that does not read
// is, and told in the same words; never written, never tried again.
QString keepAside(const PwdOwedStore &store, const QString &dataFolder)
{
    // Told with the others kept aside for the drive and not read of yet.
    if (store.keepAside(dataFolder))
        return QString();
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << store.changeCount << "password changes under a key the drive no longer has could not be kept";
    return PwdManagerDialog::refusalText(changesOf(store), PwdOwedStore::OtherKey, notKeptText());
}

QString keptText()
{
    return QCoreApplication::translate("PwdManagerDialog",
                                       "They are kept in memory, and their save is tried again every few seconds; "
                                       "the Password Manager shows them.");
}
} // namespace

void MainWindow::tellPasswordsAside()
{
    const QStringList untold = PwdOwedStore::untoldAside(dataFolder, workingDeviceID);
    if (untold.isEmpty() || untold == pwdAsideTold)
        return;
    // One word for all of them.
    if (!pwdAsideText.isEmpty())
        resultsAfterLogin.removeAll(qMakePair(QMessageBox::Warning, pwdAsideText));
    pwdAsideTold = untold;
    pwdAsideText = asideText(untold);
    resultsAfterLogin << qMakePair(QMessageBox::Warning, pwdAsideText);
}

void MainWindow::passwordsAsideAnswered(const QString &text, bool answered)
{
    if (pwdAsideText.isEmpty() || text != pwdAsideText)
        return;
    // Closed by the lock, unanswered: the next login tells them again.
    if (answered)
        for (const QString &aside : qAsConst(pwdAsideTold))
            PwdOwedStore::markTold(aside);
    pwdAsideTold.clear();
    pwdAsideText.clear();
}

void MainWindow::resumeOwedPasswordStore()
{
    // However this ends, whatever is kept aside for this drive and not read
    // of yet (a kill came between its keeping and its box) is told.
    const auto tellAside = qScopeGuard([this] { tellPasswordsAside(); });
    // What a kill inside the kept file's own write left.
    PwdOwedStore::removeKeptLeftovers(dataFolder);
    // Another drive's change held since the lock waits on this computer for
    // its own drive: this drive's kept change is read in its place.
    if (!pwdOwedStore.isEmpty() && pwdOwedStore.serial != workingDeviceID &&
        PwdOwedStore::isKept(dataFolder, workingDeviceID) && pwdOwedStore.keep(dataFolder))
        pwdOwedStore.clear();
    // What an ending, or a kill, left on this computer for this drive.
    bool fromLastEnding = false;
    if (pwdOwedStore.isEmpty()) {
        bool unreadable = false;
        PwdOwedStore kept = PwdOwedStore::kept(dataFolder, workingDeviceID, &unreadable);
        // Kept under another key (the drive set up again, another drive's
        // backup restored onto it) or damaged: never written to the drive.
        if (!kept.isEmpty() && !opensUnderDriveKey(kept)) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << kept.changeCount << "kept password changes do not open under the drive key";
            unreadable = true;
            kept.clear();
        }
        // Told with the others kept aside.
        if (unreadable && !PwdOwedStore::setKeptAside(dataFolder, workingDeviceID))
            resultsAfterLogin << qMakePair(QMessageBox::Warning, keptUnreadableText());
        pwdOwedStore = kept;
        fromLastEnding = !pwdOwedStore.isEmpty();
    }
    if (!ownDriveOf(pwdOwedStore, workingDeviceID))
        return;
    // The drive holds these very bytes already: written before a kill that
    // came ahead of the kept file's removal. Saved, and said so.
    const bool onDrive = pwdOwedStore.isOnDrive();
    if (onDrive || pwdOwedStore.write()) {
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
            << pwdOwedStore.changeCount << "kept password changes saved" << (onDrive ? "before" : "now");
        // The kept file gone on disk before the word.
        PwdOwedStore::dropKept(dataFolder, pwdOwedStore.serial);
        if (fromLastEnding) {
            QString list;
            for (const QString &change : changesOf(pwdOwedStore))
                list += QStringLiteral("\n- ") + change;
            resultsAfterLogin << qMakePair(
                QMessageBox::Information,
                QCoreApplication::translate("PwdManagerDialog",
                                            "Password changes the drive refused before the program last ended are "
                                            "now saved on the drive:%1")
                    .arg(list));
        }
        pwdOwedStore.clear();
        return;
    }
    // Made under a key the drive no longer has (another drive's backup
    // restored since, or the drive set up again).
    if (pwdOwedStore.error == PwdOwedStore::OtherKey) {
        const QString notKept = keepAside(pwdOwedStore, dataFolder);
        if (!notKept.isEmpty())
            resultsAfterLogin << qMakePair(QMessageBox::Warning, notKept);
        pwdOwedStore.clear();
        return;
    }
    // The drive, just logged in, holds other passwords than those the changes
    // were made to (changed elsewhere since): those stay as they are.
    if (pwdOwedStore.error == PwdOwedStore::OtherDrive) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << pwdOwedStore.changeCount << "kept password changes not written over a store changed since";
        resultsAfterLogin << qMakePair(
            QMessageBox::Warning,
            PwdManagerDialog::refusalText(changesOf(pwdOwedStore), pwdOwedStore.error, notKeptText()));
        PwdOwedStore::dropKept(dataFolder, pwdOwedStore.serial);
        pwdOwedStore.clear();
        return;
    }
    // Told with the login's other results.
    if (pwdOwedStore.toldError != pwdOwedStore.error) {
        pwdOwedStore.toldError = pwdOwedStore.error;
        resultsAfterLogin << qMakePair(
            QMessageBox::Warning,
            PwdManagerDialog::refusalText(changesOf(pwdOwedStore), pwdOwedStore.error, keptText()));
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
            << pwdOwedStore.changeCount << "kept password changes saved";
        PwdOwedStore::dropKept(dataFolder, pwdOwedStore.serial);
        pwdOwedStore.clear();
        pwdOwedTimer->stop();
        return;
    }
    if (pwdOwedStore.error == PwdOwedStore::OtherKey) {
        const QString notKept = keepAside(pwdOwedStore, dataFolder);
        pwdOwedStore.clear();
        pwdOwedTimer->stop();
        if (!notKept.isEmpty()) {
            showWorkResult(QMessageBox::Warning, notKept);
            return;
        }
        // Kept aside: told now, and noted as read once answered; a box the
        // lock closed, or one never shown, is told at the next login.
        const QStringList untold = PwdOwedStore::untoldAside(dataFolder, workingDeviceID);
        if (!isScreenLocked() && !untold.isEmpty() &&
            showMessage(QMessageBox::Warning, windowTitle(), asideText(untold),
                        {QCoreApplication::translate("MainWindowClass", "OK")}) >= 0)
            for (const QString &aside : untold)
                PwdOwedStore::markTold(aside);
        return;
    }
    if (pwdOwedStore.toldError == pwdOwedStore.error)
        return;
    pwdOwedStore.toldError = pwdOwedStore.error;
    showWorkResult(QMessageBox::Warning,
                   PwdManagerDialog::refusalText(changesOf(pwdOwedStore), pwdOwedStore.error, keptText()));
}

QStringList MainWindow::settlePasswordSavesAtClose()
{
    QStringList lines;
    if (pwdManager)
        lines << pwdManager->settleAtEnding();
    if (!pwdOwedStore.isEmpty()) {
        // Written only where it was read from; otherwise kept on this
        // computer for the next login of its drive.
        const bool own = ownDriveOf(pwdOwedStore, workingDeviceID);
        if (own && pwdOwedStore.write()) {
            PwdOwedStore::dropKept(dataFolder, pwdOwedStore.serial);
        } else if (own && pwdOwedStore.error == PwdOwedStore::OtherKey) {
            // Kept aside, it is told at the next login of its drive.
            const QString notKept = keepAside(pwdOwedStore, dataFolder);
            if (!notKept.isEmpty() && !isScreenLocked())
                lines << notKept;
        } else {
            const bool kept = pwdOwedStore.keep(dataFolder);
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << pwdOwedStore.changeCount << "password changes kept across the lock not saved at the end,"
                << (kept ? "kept on this computer" : "lost");
            // Their names need the key: under the lock no box shows anyway.
            if (!isScreenLocked())
                lines << PwdManagerDialog::refusalText(changesOf(pwdOwedStore), own ? pwdOwedStore.error : ENODEV,
                                                       kept ? PwdManagerDialog::keptAtEndingText() : notKeptText());
        }
        pwdOwedStore.clear();
    }
    if (pwdOwedTimer)
        pwdOwedTimer->stop();
    return lines;
}
