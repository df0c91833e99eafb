/*
 * Drives the main window through three jobs on simulated drives: preparing a new drive, choosing a
 * first password, and loading a stored key by password. A test first puts a drive into the state
 * it needs, then queues the dialogs it expects on a ModalDriver, and only then calls the window,
 * because that call blocks while a modal dialog is open. Outcomes are checked in the return value
 * and the stick in memory, in the dialog texts, and in the files on the drive. The stick manager,
 * record store and file system are reached through getInstance(), so state in them can outlast a
 * single test.
 */
#include "ExitTrap.h"
#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "SimulatedDrives.h"
#include "StartUpEnvironment.h"

#include "DriveSettings.h"
#include "ZORFileSystem.h"
#include "ZORVault.h"
#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"
#include "crypto/KeyFactory.h"
#include "platform/ZORStick.h"
#include "platform/ZORStickManager.h"
#include "security/ZORStickAuthManager.h"

#include <QCheckBox>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{

const QString Serial = QStringLiteral("S1");

// Answers the password dialog with `text`.
ModalDriver::Action answer(const QString &text)
{
    // The text is captured by value because the lambda runs later, when the dialog opens, and the
    // argument may be gone by then.
    return [text](QWidget *w) {
        auto *dialog = qobject_cast<QInputDialog *>(w);
        // A failing check in here returns from the lambda only, not from the test function, so the
        // dialog is then neither filled nor accepted.
        QVERIFY(dialog);
        QCOMPARE(dialog->textEchoMode(), QLineEdit::Password);
        QCOMPARE(dialog->labelText(), QStringLiteral("Please enter your password to load key:"));
        dialog->setTextValue(text);
        dialog->accept();
    };
}

// Every path below the folder with its size, to show that nothing was written.
QStringList listing(const QString &folder)
{
    QStringList out;
    // Hidden and system entries are included so that a stray file of that kind shows up as a
    // difference too. Only path and size are recorded, not content.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        out << it.filePath() + QLatin1Char(' ') + QString::number(it.fileInfo().size());
    }
    // QDirIterator promises no order, so two listings of the same folder are comparable only once
    // sorted.
    out.sort();
    return out;
}

// The tag a vault index starts with.
QString indexTag(const QString &path)
{
    // The decrypted index goes to a temporary folder that disappears on return, so reading the tag
    // adds nothing to the drive. An empty result means that decrypting or opening failed, and it
    // cannot match an expected tag.
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain"));
    if (!FileCipher::decryptFile256(path, plain, CipherKeys::archiveKey().constData()))
        return QString();
    QFile file(plain);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QDataStream in(&file);
    // Pins the stream format, so that decoding the string does not follow the default of the Qt
    // version in use.
    in.setVersion(QDataStream::Qt_4_5);
    QString tag;
    in >> tag;
    return tag;
}

// Fills the first-password dialog and presses OK.
ModalDriver::Action choose(const QString &password, const QString &hint)
{
    return [password, hint](QWidget *w) {
        // Both fields receive the same text as real key events, so the dialog's own edit handling
        // runs. That matters for the check below: OK starts out disabled, as
        // firstPasswordCancelled() shows, and must have become enabled by typing.
        for (const char *name : {"lnePassword", "lneRePassword"}) {
            auto *edit = w->findChild<QLineEdit *>(QLatin1String(name));
            QVERIFY(edit);
            QTest::keyClicks(edit, password);
        }
        QTest::keyClicks(w->findChild<QLineEdit *>(QStringLiteral("PasswordHint")), hint);
        auto *ok = w->findChild<QPushButton *>(QStringLiteral("btnOK"));
        QVERIFY(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
    };
}

// Gives null when the lookup yields no item or an item that is not a vault, so callers verify the
// pointer before using it.
ZORVault *vaultNamed(const QString &name)
{
    return qobject_cast<ZORVault *>(ZORFileSystem::getInstance()->getItem(name));
}

} // namespace

// The drive key: preparation of a new drive and the key request.
class TstDriveKey : public QObject
{
    Q_OBJECT

private:
    // The window is declared last and so would be destroyed first, the same order that cleanup()
    // follows explicitly.
    std::unique_ptr<StartUpEnvironment> env;
    std::unique_ptr<SimulatedDrives> drives;
    std::unique_ptr<MainWindow> window;

    // Registers a simulated drive and makes it the working drive.
    ZORStick *addDrive(const QString &serial, const QMap<QString, QString> &ini = {})
    {
        // The simulated drive has to exist before updateSticks() looks for it, and getStick() can
        // find the stick only after that. The returned pointer is not for the caller to delete:
        // cleanup() removes the stick from the registry and deletes it.
        drives->addDrive(serial, ini);
        ZORStickManager::getInstance()->updateSticks(true);
        MainWindow::workingDeviceID = serial;
        return ZORStickManager::getInstance()->getStick(serial);
    }

    // A drive with a record and a key file under "pw"; its key is not loaded.
    QByteArray lockedDrive(ZORStick *stick)
    {
        // The folder must exist before saveKeyToFile(). The key is copied out before
        // setKey(nullptr) drops it from memory, and the copy is returned so that a test can prove
        // that a later requestKey() brought back the same key.
        QDir().mkpath(stick->getPhysicalSystemPath());
        stick->genRandomKey(QStringLiteral("pw"));
        stick->saveKeyToFile();
        char *key = stick->getKey();
        // The key is read as a null-terminated string, and the array from getKey() has to be freed
        // with delete[].
        const QByteArray bytes(key);
        delete[] key;
        stick->setKey(nullptr);
        ZORStickAuthManager::getInstance()->addStickAuth(stick->getSerialNo());
        return bytes;
    }

    // A drive as the first run hands it over: a record and an empty system folder.
    ZORStick *newDrive(const QMap<QString, QString> &ini = {})
    {
        ZORStick *stick = addDrive(Serial, ini);
        QDir().mkpath(stick->getPhysicalSystemPath());
        ZORStickAuthManager::getInstance()->addStickAuth(Serial);
        return stick;
    }

    // Copies the key and frees the array from getKey(), so tests can compare keys by value. A null
    // key gives an empty byte array.
    static QByteArray keyOf(const ZORStick *stick)
    {
        char *key = stick->getKey();
        const QByteArray bytes(key);
        delete[] key;
        return bytes;
    }

private slots:
    void init()
    {
        // The window is built last, so the environment, the drives and the static start-up phase
        // are in place when its constructor runs.
        env = std::make_unique<StartUpEnvironment>();
        drives = std::make_unique<SimulatedDrives>();
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::C);
        window = std::make_unique<MainWindow>();
        MainWindowTestAccess::createIdleTimer(window.get());
    }

    void cleanup()
    {
        // Rows of one function share the process: no drive outlives its folder.
        ZORStickManager *registry = ZORStickManager::getInstance();
        // removeStick() takes the stick out of the registry, and it is deleted here.
        for (const QString &serial : registry->getAllStickSerialNumbers())
            delete registry->removeStick(serial);
        // The window goes before the drives and the environment it was created on.
        window.reset();
        drives.reset();
        env.reset();
    }

    void genStickKeyPreparesTheDrive()
    {
        ZORStick *stick = newDrive();
        const QString system = stick->getPhysicalSystemPath();
        // One second of slack allows for a stored time without milliseconds. With a call at
        // 12:00:00.700 and a record of 12:00:00, the lower bound is 11:59:59.700 and the check
        // still holds.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        ModalDriver driver;
        QVERIFY(window->genStickKey(stick, QStringLiteral("pw")));

        QVERIFY(stick->isActive());
        const QString keyFile = system + QStringLiteral("/S1.zok");
        QCOMPARE(QFileInfo(keyFile).size(), qint64(KeyFactory::KeyFileSize));
        // Reading the file back with the same password must give the key that the stick holds in
        // memory, which ties the two together.
        char *stored = KeyFactory::loadKey(QStringLiteral("pw"), keyFile);
        QCOMPARE(QByteArray(stored), keyOf(stick));
        delete[] stored;
        QVERIFY(QFileInfo(system + QStringLiteral("/filesys.zor")).isFile());
        QVERIFY(QFileInfo(system + QStringLiteral("/stickauth.zor")).isFile());
        // The index file is named after the vault and the serial number, joined by a hyphen.
        QCOMPARE(indexTag(system + QStringLiteral("/USB Flash Drive-S1.idx")), QStringLiteral("V1.0.3.AES128"));

        ZORVault *vault = vaultNamed(QStringLiteral("USB Flash Drive"));
        QVERIFY(vault);
        QCOMPARE(vault->GetName(), QStringLiteral("USB Flash Drive"));
        QCOMPARE(vault->GetVaultType(), ZOREncryptionAES128);
        QVERIFY(vault->isLoaded());
        QCOMPARE(vault->GetStickSerialNo(), Serial);
        QCOMPARE(vault->GetPhysicalName(), stick->getPhysicalDrive());

        // The record in the file: no password age, set now.
        ZORStickAuthManager *store = ZORStickAuthManager::getInstance();
        // Emptying the store first makes sure that the record checked below comes from the file
        // and not from memory.
        store->removeAll();
        store->loadFromFile(system + QStringLiteral("/stickauth.zor"));
        const ZORStickAuth *auth = store->getStickAuth(Serial);
        QVERIFY(auth);
        QCOMPARE(auth->passwordAgeDays, 0);
        QVERIFY(auth->passwordDate >= before && auth->passwordDate <= QDateTime::currentDateTime());
        QVERIFY(driver.seen().isEmpty());
    }

    void genStickKeyNameTaken()
    {
        ZORStick *stick = newDrive();
        // The name already taken differs only in letter case, so the comparison has to ignore
        // case. The new vault gets the suffix 1, in its name and in its index file, and with both
        // names in use the next proposal ends in 2.
        ZORFileSystem::getInstance()->addVault(QStringLiteral("usb flash drive"), QStringLiteral("/elsewhere"),
                                               QStringLiteral("OTHER"));
        QVERIFY(window->genStickKey(stick, QStringLiteral("pw")));
        QVERIFY(vaultNamed(QStringLiteral("USB Flash Drive1")));
        QCOMPARE(vaultNamed(QStringLiteral("USB Flash Drive1"))->GetName(), QStringLiteral("USB Flash Drive1"));
        QVERIFY(QFileInfo::exists(stick->getPhysicalSystemPath() + QStringLiteral("/USB Flash Drive1-S1.idx")));
        QCOMPARE(window->genAutoUniqueVaultName(), QStringLiteral("USB Flash Drive2"));
    }

    void genStickKeyReadOnlyDrive()
    {
        ZORStick *stick = newDrive({{QStringLiteral("readonly"), QStringLiteral("true")}});
        const QStringList before = listing(stick->getVolumeName());
        ModalDriver driver;
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        ExitTrap trap;
        // On a read-only drive the call ends the program after the message instead of returning
        // false. The trap turns that exit into a status; an empty optional would fail the
        // comparison with 0.
        const std::optional<int> status = trap.run([&] { window->genStickKey(stick, QStringLiteral("pw")); });
        QCOMPARE(status, std::optional<int>(0));
        QCOMPARE(driver.texts(),
                 QStringList{QStringLiteral("Unable to write vault structure. This program cannot continue.")});
        QCOMPARE(listing(stick->getVolumeName()), before);
    }

    // A drive that holds a key or indexes keeps them.
    void genStickKeyRefusesPreparedDrive_data()
    {
        // The rows show that refusal depends neither on the file belonging to this drive's serial
        // number nor on the letter case of its name.
        QTest::addColumn<QString>("file");
        QTest::newRow("own key") << "S1.zok";
        QTest::newRow("other key") << "OLDSERIAL.zok";
        QTest::newRow("file-system index") << "filesys.zor";
        QTest::newRow("vault index") << "Private-S1.idx";
        QTest::newRow("upper case") << "VAULT-X.IDX";
    }

    void genStickKeyRefusesPreparedDrive()
    {
        QFETCH(QString, file);
        ZORStick *stick = newDrive();
        QFile old(stick->getPhysicalSystemPath() + QLatin1Char('/') + file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("keep me");
        old.close();
        // Taken after the old file is planted, so its 7 bytes are part of the state that must
        // survive.
        const QStringList before = listing(stick->getVolumeName());

        ModalDriver driver;
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        QVERIFY(!window->genStickKey(stick, QStringLiteral("pw")));
        QVERIFY(driver.texts().value(0).contains(QStringLiteral("already holds a key")));
        QCOMPARE(driver.titles().value(0), window->windowTitle());
        QCOMPARE(listing(stick->getVolumeName()), before);
        // A refusal leaves memory alone as well: the stick has no key and no vault has been
        // registered.
        QVERIFY(!stick->isActive());
        QCOMPARE(ZORFileSystem::getInstance()->getItemCount(), 0);
    }

    void genStickKeyUnwritableKeyFile()
    {
        ZORStick *stick = newDrive();
        QVERIFY(drives->blockFile(Serial, QStringLiteral("VennoxVeltrane Vault/System Files/S1.zok")));
        ModalDriver driver;
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        QVERIFY(!window->genStickKey(stick, QStringLiteral("pw")));
        QCOMPARE(driver.texts().value(0), QStringLiteral("can not save key file ") + stick->getKeyFileName());
        // The missing file-system index shows that preparation stops at the failed key file rather
        // than carrying on with the later steps.
        QVERIFY(!QFileInfo::exists(stick->getPhysicalSystemPath() + QStringLiteral("/filesys.zor")));
    }

    void firstPasswordCancelled()
    {
        ZORStick *stick = newDrive();
        const QStringList before = listing(stick->getVolumeName());
        ModalDriver driver;
        // The lambda checks the dialog as it first appears, before any typing, and then cancels.
        // Cancelling must leave no password in the window and nothing new on the drive.
        driver.expectClass("TWLiteCreatePasswordDialog").run([](QWidget *w) {
            QCOMPARE(w->windowTitle(), QString::fromUtf8("Vennox Veltrane\u2122 V2.0 - Create Password"));
            QVERIFY(!w->findChild<QPushButton *>(QStringLiteral("btnOK"))->isEnabled());
            QVERIFY(w->findChild<QLabel *>(QStringLiteral("lbStrength"))->text().isEmpty());
            QVERIFY(w->findChild<QLabel *>(QStringLiteral("bar1"))->isHidden());
            QVERIFY(!w->findChild<QCheckBox *>(QStringLiteral("chkSpecialCharacter"))->isChecked());
            QVERIFY(w->findChild<QPushButton *>(QStringLiteral("btnVK1"))->isHidden());
            QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnCancel")), Qt::LeftButton);
        });
        QVERIFY(!window->twLiteCreatePassword(QString()));
        QVERIFY(MainWindowTestAccess::firstPassword(window.get()).isEmpty());
        QCOMPARE(listing(stick->getVolumeName()), before);
    }

    void firstPasswordAccepted_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("hint");
        // Leading and trailing blanks must survive in both the password and the hint.
        QTest::newRow("blanks kept") << "  Abcdef12 "
                                     << " harbour ";
        QTest::newRow("empty hint") << "Abcdef12"
                                    << "";
    }

    void firstPasswordAccepted()
    {
        QFETCH(QString, password);
        QFETCH(QString, hint);
        ZORStick *stick = newDrive();
        ModalDriver driver;
        driver.expectClass("TWLiteCreatePasswordDialog").run(choose(password, hint));
        QVERIFY(window->twLiteCreatePassword(QString()));
        QCOMPARE(MainWindowTestAccess::firstPassword(window.get()), password);

        const DriveSettings settings(stick->getPhysicalSystemPath());
        QVERIFY(QFileInfo(settings.filePath()).isFile());
        // No work copy may be left behind by the dialog, so the test makes its own to read the
        // settings and removes it at the end.
        QVERIFY(!settings.hasWorkCopy());
        QVERIFY(settings.refreshWorkCopy());
        {
            const auto ini = settings.openWorkCopy();
            // The key is checked separately because value() would also give an empty string if the
            // hint had never been stored, which the empty-hint row could not tell apart.
            QVERIFY(ini->contains(QStringLiteral("Settings/passwordhint")));
            QCOMPARE(ini->value(QStringLiteral("Settings/passwordhint")).toString(), hint);
        }
        settings.removeWorkCopy();
    }

    // The password stands although the settings cannot be encrypted back; the
    // work copy waits for a later user.
    void firstPasswordSettingsNotWritten()
    {
        ZORStick *stick = newDrive();
        const DriveSettings settings(stick->getPhysicalSystemPath());
        // A work copy left from earlier, holding one setting that must still be there at the end.
        QFile left(settings.workCopyPath());
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write("[Settings]\nDoNotAsk=true\n");
        left.close();
        // A folder under the settings file's own name makes it impossible to write that file.
        QVERIFY(QDir().mkpath(settings.filePath()));

        ModalDriver driver;
        driver.expectClass("TWLiteCreatePasswordDialog").run(choose(QStringLiteral("Abcdef12"), QStringLiteral("h")));
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        QVERIFY(window->twLiteCreatePassword(QString()));
        QCOMPARE(MainWindowTestAccess::firstPassword(window.get()), QStringLiteral("Abcdef12"));
        // Index 1 is the message box; index 0 is the password dialog that came before it.
        QCOMPARE(driver.titles().value(1), window->windowTitle());
        QVERIFY(!driver.texts().value(1).isEmpty());
        QVERIFY(settings.hasWorkCopy());
        const QSettings ini(settings.workCopyPath(), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Settings/passwordhint")).toString(), QStringLiteral("h"));
        // The earlier setting stands beside the new hint, so the leftover work copy was extended
        // and not replaced.
        QCOMPARE(ini.value(QStringLiteral("Settings/DoNotAsk")).toBool(), true);
    }

    void requestKeyRefusesWithoutRecord()
    {
        // Uses addDrive() directly because newDrive() and lockedDrive() both add a record. An
        // empty serial and a known serial without a record are both refused before any password is
        // asked for.
        ZORStick *stick = addDrive(Serial);
        QDir().mkpath(stick->getPhysicalSystemPath());
        ModalDriver driver; // any dialog fails the test
        QVERIFY(!window->requestKey(QString()));
        QVERIFY(!window->requestKey(Serial));
        QVERIFY(driver.seen().isEmpty());
    }

    void requestKeyLoadsTrimmedPassword()
    {
        ZORStick *stick = addDrive(Serial);
        const QByteArray key = lockedDrive(stick);
        ModalDriver driver;
        // The key file was made under "pw" and the answer is "pw " with a trailing blank, so
        // loading succeeds only if the blank is trimmed. The stick then keeps the trimmed form.
        driver.expectClass("ZORInputDialog").run(answer(QStringLiteral("pw ")));
        QVERIFY(window->requestKey(Serial));
        QCOMPARE(keyOf(stick), key);
        QCOMPARE(stick->getKeyPassword(), QStringLiteral("pw"));
    }

    void requestKeyWrongPassword()
    {
        ZORStick *stick = addDrive(Serial);
        lockedDrive(stick);
        ModalDriver driver;
        driver.expectClass("ZORInputDialog").run(answer(QStringLiteral("other")));
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        QVERIFY(!window->requestKey(Serial));
        // After a wrong password the stick must stay without a key, just as lockedDrive() left it.
        QVERIFY(!stick->isActive());
        QCOMPARE(driver.texts().value(1),
                 QStringLiteral("The application can not load key with your password. Please try again and make "
                                "sure that you enter your password correctly."));
        QCOMPARE(driver.titles().value(1), window->windowTitle());
    }

    // A key file cut short holds no key for any password: named as damaged,
    // left as it is.
    void requestKeyDamagedKeyFile()
    {
        ZORStick *stick = addDrive(Serial);
        lockedDrive(stick);
        QVERIFY(QFile::resize(stick->getKeyFileName(), 34));
        ModalDriver driver;
        // The password is the right one, so the file is the only possible cause of failure, and
        // the message must differ from the one for a wrong password.
        driver.expectClass("ZORInputDialog").run(answer(QStringLiteral("pw")));
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        QVERIFY(!window->requestKey(Serial));
        QVERIFY(!stick->isActive());
        QCOMPARE(
            driver.texts().value(1),
            QStringLiteral("The key file of this USB flash drive is damaged or cannot be read, so the drive cannot "
                           "be opened. Your password is not the cause. Nothing on the drive has been changed."));
        // The size is still 34, so the failed attempt neither repaired nor rewrote the file.
        QCOMPARE(QFileInfo(stick->getKeyFileName()).size(), 34);
    }

    void requestKeyClosedByLock()
    {
        ZORStick *stick = addDrive(Serial);
        lockedDrive(stick);
        ModalDriver driver;
        // The correct password is typed but never accepted, and the lambda does not close the
        // dialog itself. The lock signal has to end it, and the request must then count as refused
        // although the text would have opened the key.
        driver.expectClass("ZORInputDialog").run([this](QWidget *w) {
            qobject_cast<QInputDialog *>(w)->setTextValue(QStringLiteral("pw"));
            emit window->appLocked();
        });
        QVERIFY(!window->requestKey(Serial));
        QVERIFY(!stick->isActive());
    }
};

// Supplies main() with the application object that the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TstDriveKey)
#include "tst_drivekey.moc"
