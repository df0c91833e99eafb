// The drive key outside the login: the key of a new drive and the key of a
// drive that is still locked.
#include "MainWindow.h"

#include "AppExit.h"
#include "KeyFileCheck.h"
#include "ZORException.h"
#include "ZORFileSystem.h"
#include "ZORInputDialog.h"
#include "ZORStick.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"
#include "ZORVault.h"
#include "crypto/KeyFactory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>

#include <openssl/crypto.h>

#include <cstring>

namespace
{

// A drive that holds a key or indexes keeps them: preparing it again would make
// every payload on it unreadable.
void refusePreparedDrive(const ZORStick *stick)
{
    const QStringList found = stick->preparedFiles();
    // Only the first file found is named in the message, without its folder.
    if (!found.isEmpty())
        throw ZORException(
            MainWindow::tr("This drive already holds a key or vault indexes (%1). It is not prepared again, so "
                           "that its vaults stay readable.")
                .arg(QFileInfo(found.first()).fileName()));
}

} // namespace

// Reads the key back from the file with the held password and compares it with the key in memory.
// Each kind of failure ends in the same exception.
void verifyKeyFile(const ZORStick *stick)
{
    const QString path = stick->getKeyFileName();
    const ZORException failed(QStringLiteral("can not save key file ") + path);
    // A missing file has size 0 here, so it fails like a truncated one.
    if (QFileInfo(path).size() != KeyFactory::KeyFileSize)
        throw failed;
    // Both keys are heap buffers that this function must wipe and free, so nothing may leave it
    // between here and the loop below.
    char *held = stick->getKey();
    char *stored = nullptr;
    try {
        // If loading throws, stored stays null and the comparison fails; the error is raised only
        // after the held key is wiped.
        stored = KeyFactory::loadKey(stick->getKeyPassword(), path);
    } catch (const ZORException &) {
    }
    // The extra character takes in the terminating zero, so a longer string that merely begins
    // with the same KeyLength characters does not match.
    const bool same = held && stored && std::strncmp(held, stored, KeyFactory::KeyLength + 1) == 0;
    for (char *key : {held, stored}) {
        if (key) {
            // Unlike a plain memset, this wipe is not optimised away before the delete. The length
            // is taken first, while the text is still there.
            OPENSSL_cleanse(key, std::strlen(key));
            delete[] key;
        }
    }
    if (!same)
        throw failed;
}

// Prepares a new drive in a fixed order: key in memory, first vault, key file, vault index,
// authorisation record. True means every step passed; a ZORException at any step is shown to the
// user and gives false, without undoing the files already written.
bool MainWindow::genStickKey(ZORStick *stick, QString password)
{
    try {
        const QString serial = stick->getSerialNo();
        const QString systemPath = stick->getPhysicalSystemPath();
        // Comes before the new key is made, so a refusal leaves the drive and its held key
        // untouched.
        refusePreparedDrive(stick);

        stick->genRandomKey(password);
        ZORFileSystem *root = ZORFileSystem::getInstance();
        ZORVault *vault = root->addVault(genAutoUniqueVaultName(), stick->getPhysicalDrive(), serial);
        vault->setVaultType(ZOREncryptionAES128);
        vault->setLoaded(true);

        // Tested before the first write to the drive.
        if (checkDiskWriteProtected()) {
            QMessageBox::information(this, windowTitle(),
                                     tr("Unable to write vault structure. This program cannot continue."),
                                     QMessageBox::Ok);
            AppExit::exit(0);
        }

        vault->save();
        stick->saveKeyToFile();
        // Stops here if the key cannot be read back, before the index and the record are written.
        verifyKeyFile(stick);
        root->saveToFile(systemPath + QStringLiteral("/filesys.zor"), serial);

        ZORStickAuthManager *store = ZORStickAuthManager::getInstance();
        // The first run makes the record before; a drive without one gets it here.
        if (!store->getStickAuth(serial))
            store->addStickAuth(serial);
        // Fetched after the possible add, since adding a record invalidates earlier pointers into
        // the store.
        ZORStickAuth *auth = store->getStickAuth(serial);
        auth->passwordDate = QDateTime::currentDateTime();
        // No password age until the user sets one.
        auth->passwordAgeDays = 0;
        // The empty serial writes the whole store, and the last argument makes this drive's record
        // the first one, which is never left out for size.
        store->saveToFile(systemPath + QLatin1Char('/') + QLatin1String(ZORStickAuthManager::FileName), QString(),
                          serial);
        return true;
    } catch (const ZORException &e) {
        QMessageBox::warning(this, windowTitle(), e.message(), QMessageBox::Ok);
        return false;
    }
}

// Asks for the password of a drive with a stored record and tries to load its key. An empty or
// unknown serial, a cancelled dialog or an empty password gives false without a message.
bool MainWindow::requestKey(QString serial)
{
    if (serial.isEmpty())
        return false;
    if (!ZORStickAuthManager::getInstance()->getStickAuth(serial))
        return false;
    ZORStick *stick = ZORStickManager::getInstance()->getStick(serial);
    // A record outlives its drive: without the drive there is no key to load.
    if (!stick)
        return false;

    ZORInputDialog dialog(this, windowTitle(), tr("Please enter your password to load key:"), QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Password);
    // A lock of the application closes the prompt as if it were cancelled.
    connect(this, SIGNAL(appLocked()), &dialog, SLOT(reject()));
    connect(&dialog, SIGNAL(userAction()), this, SLOT(startTimeOut()));
    connect(&dialog, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(startTimeOut()));
    connect(&dialog, SIGNAL(textValueChanged(QString)), this, SLOT(startTimeOut()));
    connect(&dialog, SIGNAL(textValueSelected(QString)), this, SLOT(startTimeOut()));
    // Restarts the timeout as the prompt opens; the connections above do so again on each input.
    startTimeOut();

    QString password;
    if (dialog.exec() == QDialog::Accepted)
        password = dialog.textValue().trimmed();
    // Spaces at both ends are already cut, so an entry of three spaces ends here like a cancel.
    if (password.isEmpty())
        return false;

    try {
        stick->loadKeyFromFile(password);
    } catch (const KeyFileDamaged &) {
        // Handled apart, so that a damaged key file is not reported as a wrong password.
        keyFileDamaged();
    } catch (const ZORException &) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The application can not load key with your password. Please try again and make sure that "
                       "you enter your password correctly."),
                    {QCoreApplication::translate("MainWindowClass", "OK")});
    }
    // Both failure branches also arrive here: the answer is the drive's state after the attempt.
    return stick->isActive();
}
