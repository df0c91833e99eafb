/*
 * Runs the change of password command and checks what it leaves behind in the key file, the record
 * file, the enciphered settings with the hint, and the vault files. init() only builds a session;
 * a test sets its options, starts and logs in through begin(), queues the answers to the expected
 * boxes in a ModalDriver and then triggers the command, which blocks until those boxes are closed.
 * Results are compared both in memory and on the drive, since a change that is right in one place
 * may be missing in the other. restart() stands apart: success() starts it in a second process to
 * log in with the new password.
 */
#include "ChangePasswordDialog.h"
#include "DriveSettings.h"
#include "ExitTrap.h"
#include "FileCipherFixtures.h"
#include "FileSizeLimit.h"
#include "LoginSession.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "ProductInfo.h"
#include "ZORException.h"
#include "ZORExpiredDate.h"
#include "ZORLogger.h"
#include "ZORStickAuthManager.h"
#include "crypto/KeyFactory.h"
#include "ui_ChangePasswordDialog.h"
#include "ui_MainWindow.h"

#include <QDirIterator>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <cstring>

// The change of password through the real window after a login on a prepared
// simulated drive, each test in a process of its own (see CMakeLists.txt).
namespace
{

// Environment variables by which success() hands the drives folder and the new password to the
// process that runs restart().
const char *const DrivesVariable = "TW_CHANGEPW_DRIVES";
const char *const PasswordVariable = "TW_CHANGEPW_PASSWORD";
const QString Title = QStringLiteral("Vennox Veltrane\u2122 V2.0");
const QString NewPassword = QStringLiteral("New#Pass22");

ZORStickAuthManager *store()
{
    return ZORStickAuthManager::getInstance();
}

// The key file's key under `password`, or the refusal's text.
QByteArray keyUnder(const QString &password, const QString &path)
{
    // The array from loadKey() belongs to the caller and is freed with delete[] once its bytes up
    // to the terminating null are copied. A refusal comes back as text, so one comparison covers
    // both outcomes: a key has 64 bytes, while the text for a wrong password has 42 and fails a
    // check of the size.
    try {
        char *key = KeyFactory::loadKey(password, path);
        const QByteArray bytes(key, int(std::strlen(key)));
        delete[] key;
        return bytes;
    } catch (const ZORException &e) {
        return e.message().toUtf8();
    }
}

QByteArray heldKey(const ZORStick *stick)
{
    // This array, too, is the caller's to free. A null key gives an empty array, and delete[] on
    // null does nothing.
    char *key = stick->getKey();
    const QByteArray bytes = key ? QByteArray(key, int(std::strlen(key))) : QByteArray();
    delete[] key;
    return bytes;
}

// Every payload and index file below the folder, with its bytes.
QMap<QString, QByteArray> vaultFiles(const QString &folder)
{
    // Keyed by path, so comparing two of these maps finds added, removed and renamed files as well
    // as changed bytes. Files with other endings, such as the .zor files that the change rewrites,
    // stay out of it.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, {QStringLiteral("*.dat"), QStringLiteral("*.idx")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, readAll(path));
    }
    return files;
}

QString storedHint(const QString &systemFolder)
{
    // The deciphered settings go into a temporary file because QSettings reads from a file. The
    // value is copied out before the folder is removed on return, and a missing hint reads as an
    // empty string.
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("x.ini"));
    writeFile(file, decipheredByFile(systemFolder + QStringLiteral("/tarnwellconfig.zor")));
    return QSettings(file, QSettings::IniFormat).value(QStringLiteral("Settings/passwordhint")).toString();
}

void fill(QWidget *dialog, const QString &current, const QString &password, const QString &hint)
{
    // The cast is unchecked, so call this only from an expectation for the class
    // ChangePasswordDialog. Both new password fields get the same text, so the two entries agree.
    auto *ui = static_cast<ChangePasswordDialog *>(dialog)->form();
    ui->lneCurPwd->setText(current);
    ui->lnePassword->setText(password);
    ui->lneRePassword->setText(password);
    ui->passwordHint->setText(hint);
}

} // namespace

class TstChangePassword : public QObject
{
    Q_OBJECT

private:
    // Built by init() but not started, so that a test can still set its options; they have to be
    // in place before begin().
    std::unique_ptr<LoginSession> s;
    QStringList log;

    // False if the start fails or if the window is still locked after the login. The how-to
    // setting is made before the login, so it already holds when the window unlocks.
    bool begin()
    {
        if (!s->start())
            return false;
        MainWindowTestAccess::setDoNotShowHowTo(s->w.get(), true);
        s->login(s->options.password);
        return !s->w->isScreenLocked();
    }
    QTimer *idle() const { return MainWindowTestAccess::idleTimer(s->w.get()); }
    ZORExpiredDate *watcher() const { return MainWindowTestAccess::expiredDate(s->w.get()); }
    // Looked up at each call, because tests empty and reload the store and a pointer kept from
    // before would be stale. It is null when the drive has no record.
    ZORStickAuth *record() const { return store()->getStickAuth(s->serial); }
    QString authPath() const { return s->systemFolder() + QStringLiteral("/stickauth.zor"); }
    QString keyPath() const { return s->systemFolder() + QLatin1Char('/') + s->serial + QStringLiteral(".zok"); }
    QString workCopy() const { return s->systemFolder() + QStringLiteral("/tempconfig.zor"); }
    // The slot runs directly in this thread, so change() returns after the last box has closed. A
    // failed QVERIFY here marks the test as failed but leaves only this helper, and the test goes
    // on.
    void change() const { QVERIFY(QMetaObject::invokeMethod(s->w.get(), "on_actionChange_Password_triggered")); }
    // Counts the log lines that contain "backup" in lower case, as filter() minds the case.
    int backups() const { return log.filter(QStringLiteral("backup")).size(); }

    // Makes the watcher report at once.
    void expireNow() const
    {
        // The watcher has to be at rest before its clock and interval are replaced. It is then
        // armed with today and 30 days while its clock reads a year ahead, so the expiry date lies
        // about eleven months in the past and the first poll, after 50 ms, reports it.
        watcher()->stopRunning();
        QTRY_VERIFY(!watcher()->isRunning());
        watcher()->setClock([] { return QDateTime::currentDateTime().addYears(1); });
        watcher()->setPollInterval(50);
        QVERIFY(watcher()->arm(QDateTime::currentDateTime(), 30));
    }

private slots:
    void init()
    {
        s = std::make_unique<LoginSession>();
        log.clear();
        // backups() relies on the log being kept down to the debug level.
        ZORLogger::setLogLevel(ZORLogger::Debug);
        ZORLogger::setOutputSink([this](const QByteArray &line) { log << QString::fromLatin1(line); });
    }
    void cleanup()
    {
        // The session ends while the sink is still set, so lines logged during its shutdown still
        // reach a living list. The sink refers to this object and is taken out afterwards.
        s.reset();
        ZORLogger::setOutputSink({});
    }

    // On the login page: nothing opens; an expiry that arrives after the lock
    // asks nothing, and the next login arms the watcher again.
    void locked()
    {
        s->options.passwordAgeDays = 30;
        QVERIFY(begin());
        s->ui()->actionLock->trigger();
        QVERIFY(s->w->isScreenLocked());
        const QByteArray key = readAll(keyPath());
        ModalDriver driver;
        change();
        // Raises the signal by hand, as if the expiry had been on its way when the window locked.
        QVERIFY(QMetaObject::invokeMethod(watcher(), "expired"));
        QVERIFY(QMetaObject::invokeMethod(s->w.get(), "on_actionBackup_Vault_triggered"));
        // Leaves time for anything queued to open a box before the driver is asked what it saw.
        QTest::qWait(200);
        QCOMPARE(driver.seen().size(), 0);
        QCOMPARE(readAll(keyPath()), key);
        QCOMPARE(backups(), 0);
        // The lock must not end the watch for good: a new login starts it again.
        s->login(s->options.password);
        QVERIFY(!s->w->isScreenLocked());
        QVERIFY(watcher()->isRunning());
    }

    void question_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("yes") << "yes";
        QTest::newRow("no") << "no";
        QTest::newRow("lock") << "lock";
    }

    // The watcher's expiry asks; " Yes " leads to the change of password.
    void question()
    {
        QFETCH(QString, answer);
        QVERIFY(begin());
        ModalDriver driver;
        // The reference allows further steps to be added to the same expectation, so the icon and
        // captions are checked before the answer is given. A failed check inside the lambda leaves
        // only the lambda.
        auto &box = driver.expectClass("QMessageBox").run([&](QWidget *w) {
            auto *mb = qobject_cast<QMessageBox *>(w);
            QCOMPARE(mb->icon(), QMessageBox::Question);
            QStringList captions;
            for (QAbstractButton *b : mb->buttons())
                captions << b->text();
            QCOMPARE(captions, QStringList({" Yes ", " No "}));
        });
        if (answer == "yes") {
            box.click(" Yes ");
            driver.expectTitle(Title + QStringLiteral(" - Change Password")).click("Cancel");
        } else if (answer == "no") {
            box.click(" No ");
        } else {
            // No button is clicked here, so the box has to be closed by the lock itself.
            box.run([&](QWidget *) { s->ui()->actionLock->trigger(); });
        }
        expireNow();
        // The expiry comes from the watcher's poll, so the test waits for it. The further 100 ms
        // would let a second question show up, which the count of boxes below would catch.
        QTRY_COMPARE(driver.pending(), 0);
        QTest::qWait(100);
        QCOMPARE(driver.seen().at(0).title, Title);
        QCOMPARE(driver.seen().at(0).text,
                 QStringLiteral("Your Vennox Veltrane\u2122 V2.0 password has reached it's timeout date. It is "
                                "recommended that you change your password often to ensure the highest level of "
                                "security. Would you like to change it now?"));
        QCOMPARE(driver.seen().size(), answer == "yes" ? 2 : 1);
        QCOMPARE(s->w->isScreenLocked(), answer == "lock");
        // Answering the question in either way leaves the idle timer running; only the lock stops
        // it.
        QCOMPARE(idle()->isActive(), answer != "lock");
    }

    void success_data()
    {
        // An age of 0 days means no expiry, so the watcher stays off after the change. "same"
        // enters the old password as the new one.
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("same");
        QTest::addColumn<QString>("hint");
        QTest::newRow("age0") << 0 << false << "";
        QTest::newRow("age30") << 30 << false << "blue";
        QTest::newRow("same") << 30 << true << "blue";
    }

    // The same drive key under the new password; nothing else on the drive
    // changes but the records and the hint.
    void success()
    {
        QFETCH(int, age);
        QFETCH(bool, same);
        QFETCH(QString, hint);
        s->options.passwordAgeDays = age;
        s->options.settings = {{QStringLiteral("passwordhint"), QStringLiteral("old hint")}};
        QVERIFY(begin());
        const QString old = s->options.password;
        const QString password = same ? old : NewPassword;
        // A second record, to show that saving the working drive's date keeps the records of other
        // drives.
        store()->addStickAuth(QStringLiteral("OTHER9"));
        const QByteArray key = heldKey(s->stick());
        QCOMPARE(key.size(), 64);
        const auto files = vaultFiles(s->mount);
        // Without files, the comparison after the change would hold for two empty maps and prove
        // nothing.
        QVERIFY(!files.isEmpty());

        ModalDriver driver;
        driver.expectClass("ChangePasswordDialog")
            .run([&](QWidget *w) {
                // The idle time counts while the dialog waits for the user.
                QVERIFY(idle()->isActive());
                // The watcher is stopped before the dialog opens, so no expiry question can come
                // up over it.
                QVERIFY(!watcher()->isRunning());
                QVERIFY(!QFile::exists(workCopy()));
                // The field starts empty although "old hint" is stored; the stored hint is not
                // offered for editing.
                QVERIFY(static_cast<ChangePasswordDialog *>(w)->form()->passwordHint->text().isEmpty());
                fill(w, old, password, hint);
            })
            .click("OK");
        driver.expectClass("QMessageBox").click(" Don't backup ");
        const QDateTime before = QDateTime::currentDateTime();
        change();
        const QDateTime after = QDateTime::currentDateTime();
        QCOMPARE(driver.pending(), 0);
        // The date of the change, however long the machine took over it.
        const auto datedAtTheChange = [&] {
            // The second of slack on each side allows for a date cut to whole seconds.
            return record()->passwordDate >= before.addSecs(-1) && record()->passwordDate <= after.addSecs(1);
        };

        QCOMPARE(QFileInfo(keyPath()).size(), qint64(KeyFactory::KeyFileSize));
        // The key itself must be unchanged, as the vault files are not enciphered again; only the
        // password that opens the key file differs.
        QCOMPARE(keyUnder(password, keyPath()), key);
        if (!same)
            QCOMPARE(keyUnder(old, keyPath()), QByteArray("The password is invalid. Please try again."));
        QCOMPARE(vaultFiles(s->mount), files);
        QCOMPARE(s->stick()->getKeyPassword(), password);
        QVERIFY(datedAtTheChange());
        // Emptied and loaded again, so that the checks below read what was saved and not what was
        // in memory.
        store()->removeAll();
        store()->loadFromFile(authPath());
        QVERIFY(store()->getStickAuth(QStringLiteral("OTHER9")));
        QVERIFY(datedAtTheChange());
        QCOMPARE(watcher()->isRunning(), age > 0);
        // Counted from the new date: with an age of 30 the next expiry is 30 days after the
        // change, not after the old date.
        if (age > 0)
            QCOMPARE(watcher()->expiredDate(), record()->passwordDate.addDays(age));
        QVERIFY(idle()->isActive());
        QCOMPARE(backups(), 0);

        QCOMPARE(MainWindowTestAccess::passwordHint(s->w.get()), hint);
        // The window holds the new hint at once; the settings file is read after the lock. The
        // login page then hides its hint label when the hint is empty.
        s->ui()->actionLock->trigger();
        QCOMPARE(storedHint(s->systemFolder()), hint);
        QCOMPARE(s->ui()->passwordHint->isHidden(), hint.isEmpty());

        // Of the three rows only "age30" gets here, as "same" also has an age of 30 but keeps the
        // old password.
        if (age == 30 && !same) {
            // A restart as its own program: the new password opens the drive.
            const QString drives = s->drives.rootPath();
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(DrivesVariable), drives);
            env.insert(QString::fromLatin1(PasswordVariable), password);
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            // Qt Test takes the argument as the name of the one test function to run. The output
            // of both channels is merged, so a failure in the child can be shown as the message
            // here.
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("restart")});
            QVERIFY(child.waitForFinished(300000));
            const QByteArray output = child.readAll();
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        }
    }

    // Run by success(): a new process logs in with the new password.
    void restart()
    {
        // In an ordinary run the variable is not set and the test is skipped.
        const QString drives = QString::fromLocal8Bit(qgetenv(DrivesVariable));
        if (drives.isEmpty())
            QSKIP("run by success");
        // The session from init() is dropped unstarted, because this test builds its own window on
        // the drives of the parent process. The folder has to be in the environment before that
        // window is created.
        s.reset();
        qputenv("TARNWELL_SIMULATED_DRIVES", QFile::encodeName(drives));
        StartUpEnvironment env;
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        auto w = std::make_unique<MainWindow>();
        QVERIFY(w->isScreenLocked());
        MainWindowTestAccess::setDoNotShowHowTo(w.get(), true);
        auto *field = w->findChild<QLineEdit *>(QStringLiteral("ledPassword"));
        field->setText(QString::fromLocal8Bit(qgetenv(PasswordVariable)));
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!w->isScreenLocked());
        ZORVault *vault = LoginSession::vault(QStringLiteral("USB Flash Drive"));
        // A loaded vault with items in it shows that the new password led to the key that reads
        // the existing data.
        QVERIFY(vault && vault->isLoaded());
        QVERIFY(vault->getItemCount() > 0);
    }

    void wrongPassword_data()
    {
        // The second row is a lower-case entry and must be refused just like a different word.
        QTest::addColumn<QString>("current");
        QTest::newRow("differs") << "Wrong#Pass1";
        QTest::newRow("case") << "right#pass1";
    }

    // A wrong current password: the dialog again with its fields; then
    // Cancel leaves everything as it was, the hint included.
    void wrongPassword()
    {
        QFETCH(QString, current);
        s->options.passwordAgeDays = 30;
        s->options.settings = {{QStringLiteral("passwordhint"), QStringLiteral("old hint")}};
        QVERIFY(begin());
        // Taken after the login, so that anything the login itself writes is not mistaken for a
        // trace of the refused change.
        const QByteArray key = readAll(keyPath());
        const QByteArray records = readAll(authPath());
        const QDateTime date = record()->passwordDate;
        ModalDriver driver;
        driver.expectClass("ChangePasswordDialog").run([&](QWidget *w) { fill(w, current, NewPassword, "blue"); }).click("OK");
        driver.expectClass("QMessageBox")
            .run([](QWidget *w) { QCOMPARE(qobject_cast<QMessageBox *>(w)->icon(), QMessageBox::Information); })
            .click("OK");
        // The same entries must be there again, the wrong one included, so that the user corrects
        // one field and need not type all of them.
        driver.expectClass("ChangePasswordDialog")
            .run([&](QWidget *w) {
                auto *ui = static_cast<ChangePasswordDialog *>(w)->form();
                QCOMPARE(ui->lneCurPwd->text(), current);
                QCOMPARE(ui->lnePassword->text(), NewPassword);
                QCOMPARE(ui->passwordHint->text(), QStringLiteral("blue"));
            })
            .click("Cancel");
        change();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.seen().at(1).title, Title);
        QCOMPARE(driver.seen().at(1).text, QStringLiteral("The current password entered is invalid. Please try again."));
        QCOMPARE(readAll(keyPath()), key);
        QCOMPARE(readAll(authPath()), records);
        QCOMPARE(record()->passwordDate, date);
        QCOMPARE(s->stick()->getKeyPassword(), s->options.password);
        // "blue" was typed but never accepted, so it must show up neither in the window nor in the
        // settings file.
        QCOMPARE(MainWindowTestAccess::passwordHint(s->w.get()), QStringLiteral("old hint"));
        QCOMPARE(storedHint(s->systemFolder()), QStringLiteral("old hint"));
        QVERIFY(!QFile::exists(workCopy()));
        // The command stopped the watcher before the dialog, and a cancelled change does not arm
        // it again.
        QVERIFY(!watcher()->isRunning());
    }

    // Cancel at once: only the hint is read again from the settings.
    void cancelAtOnce()
    {
        s->options.settings = {{QStringLiteral("passwordhint"), QStringLiteral("stored")}};
        QVERIFY(begin());
        // Differs from the stored hint, so the value after Cancel tells whether the settings were
        // read or the window kept its own.
        MainWindowTestAccess::setPasswordHint(s->w.get(), QStringLiteral("stale"));
        const QByteArray key = readAll(keyPath());
        ModalDriver driver;
        driver.expectClass("ChangePasswordDialog").click("Cancel");
        change();
        QCOMPARE(MainWindowTestAccess::passwordHint(s->w.get()), QStringLiteral("stored"));
        QCOMPARE(readAll(keyPath()), key);
        QVERIFY(!QFile::exists(workCopy()));
        QVERIFY(idle()->isActive());
    }

    // A settings file that does not decrypt: the hint reads empty and the
    // file is not written from it.
    void damagedSettings()
    {
        QVERIFY(begin());
        const QString file = s->systemFolder() + QStringLiteral("/tarnwellconfig.zor");
        // Written after begin(), so the login still reads a good file and only the command meets
        // the plain text, which does not decipher.
        QVERIFY(writeFile(file, "[Settings]\npasswordhint=plain\n"));
        MainWindowTestAccess::setPasswordHint(s->w.get(), QStringLiteral("stale"));
        ModalDriver driver;
        driver.expectClass("ChangePasswordDialog").click("Cancel");
        change();
        QCOMPARE(MainWindowTestAccess::passwordHint(s->w.get()), QString());
        // Kept aside byte for byte; nothing is written from it.
        QCOMPARE(readAll(file + QStringLiteral(".unreadable")), QByteArray("[Settings]\npasswordhint=plain\n"));
        // The unreadable file no longer exists under its own name, and no new one has taken its
        // place.
        QVERIFY(!QFile::exists(file));
        QVERIFY(!QFile::exists(workCopy()));
    }

    void backupOffer_data()
    {
        // "runs" is how often the backup command should ask its question. Backup is the default
        // button, so Return counts as a yes; Escape, closing the box and a lock all count as a no.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("runs");
        QTest::newRow("backup") << "backup" << 1;
        QTest::newRow("return") << "return" << 1;
        QTest::newRow("dontBackup") << "dontBackup" << 0;
        QTest::newRow("escape") << "escape" << 0;
        QTest::newRow("close") << "close" << 0;
        QTest::newRow("lock") << "lock" << 0;
    }

    void backupOffer()
    {
        QFETCH(QString, answer);
        QFETCH(int, runs);
        QVERIFY(begin());
        ModalDriver driver;
        driver.expectClass("ChangePasswordDialog")
            .run([&](QWidget *w) { fill(w, s->options.password, NewPassword, QString()); })
            .click("OK");
        driver.expectClass("QMessageBox").run([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            // Without a parent the box is still modal for the whole application, so the main
            // window cannot be used behind it.
            QVERIFY(!box->parentWidget());
            QCOMPARE(box->windowModality(), Qt::ApplicationModal);
            QCOMPARE(box->windowTitle(), Title + QStringLiteral(" - Lost Flash Drive and Backups"));
            QCOMPARE(box->icon(), QMessageBox::Question);
            QCOMPARE(box->defaultButton()->text(), QStringLiteral(" Backup Data "));
            QCOMPARE(box->escapeButton()->text(), QStringLiteral(" Don't backup "));
            const QString text = box->text();
            for (const QString &heading :
                 {QStringLiteral("Change of Password"),
                  Title + QStringLiteral(" Lost Flash Drive and Data Recovery Feature"),
                  QStringLiteral("Prevent Data Loss - Backup of Flash Data")})
                QVERIFY2(text.contains(QStringLiteral("font-weight:600;\">") + heading + QStringLiteral("</span>")),
                         qPrintable(heading));
            QCOMPARE(text.count(QStringLiteral("color:#000099;\">Tools =&gt; ")), 2);
            // Each branch closes the box in its own way. The last one only emits the signal and
            // does not lock the window, which shows that the box listens to appLocked().
            if (answer == "backup")
                box->defaultButton()->click();
            else if (answer == "return")
                QTest::keyClick(box, Qt::Key_Return);
            else if (answer == "dontBackup")
                box->escapeButton()->click();
            else if (answer == "escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else if (answer == "close")
                box->close();
            else
                emit s->w->appLocked();
        });
        // The backup command starts with its own question; it is declined here.
        int backupAsked = 0;
        // Queued only when the command should run, as an expectation that is never met would leave
        // pending() above 0.
        if (runs)
            driver.expectClass("ZORMessageBox").run([&](QWidget *w) {
                ++backupAsked;
                qobject_cast<QDialog *>(w)->reject();
            });
        change();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(backupAsked, runs);
        // Holds for each answer: the password is already changed when the offer appears.
        QCOMPARE(s->stick()->getKeyPassword(), NewPassword);
    }

    // The working volume is gone: the program ends before anything is written.
    void volumeGone()
    {
        QVERIFY(begin());
        // Removed after the login, so the loss is first met by the command.
        QVERIFY(s->drives.removeDrive(s->serial));
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        // Catches the end of the program so that the test can go on and read the status. Compared
        // as an optional, a command that returned without ending the program would fail here.
        ExitTrap trap;
        const std::optional<int> status = trap.run([&] { change(); });
        QCOMPARE(status, std::optional<int>(0));
        QCOMPARE(driver.texts(), QStringList{QStringLiteral("Volume not found, Please Restart the application.")});
        QCOMPARE(driver.titles().size(), 1);
    }

    // A lent drive whose own record fills its file to its reader's cap, then
    // the change through the Tools menu: saved with its date, and only the
    // backup offer follows. A record file that cannot be written does not
    // make the change look failed: the box says the password was changed, the
    // dialog is not shown again and the date waits in the record.
    void lentDrive_data()
    {
        QTest::addColumn<bool>("recordBlocked");
        QTest::newRow("saved") << false;
        QTest::newRow("recordBlocked") << true;
    }
    void lentDrive()
    {
        QFETCH(bool, recordBlocked);
        s->options.passwordAgeDays = 30;
        QVERIFY(begin());
        const QString old = s->options.password;
        const QString lent = QStringLiteral("LENT0001");
        ModalDriver driver;
        // An empty result means that the drive could not be prepared. The padded record file is
        // what makes the merged records large when they are saved later.
        QVERIFY(!s->drives
                     .addPreparedDrive(lent, {{QStringLiteral("VennoxVeltrane Vault/System Files/stickauth.zor"),
                                               PreparedDrive::paddedRecordFile(lent)}})
                     .isEmpty());
        MainWindow::isMount = true;
        MainWindowTestAccess::MountUnmountUSB(s->w.get());
        // Taking in the lent drive must be silent, and its record has to be in the store before
        // the change, as the save then has to cope with both.
        QCOMPARE(driver.seen().size(), 0);
        QVERIFY(store()->getStickAuth(lent));
        // Blocked only now, so that the login and the arrival of the lent drive have still worked
        // with a writable file.
        if (recordBlocked)
            QVERIFY(s->drives.blockFile(s->serial, QStringLiteral("VennoxVeltrane Vault/System Files/stickauth.zor")));

        const QDateTime before = QDateTime::currentDateTime();
        driver.expectClass("ChangePasswordDialog")
            .run([&](QWidget *w) { fill(w, old, NewPassword, QStringLiteral("blue")); })
            .click("OK");
        // The order of the expectations is the order of the boxes: dialog, notice about the date,
        // backup offer. That makes three boxes with the block and two without.
        if (recordBlocked)
            driver.expectClass("QMessageBox").click("OK");
        driver.expectClass("QMessageBox").click(" Don't backup ");
        // Goes through the menu, unlike change(), so the action has to be reachable and enabled
        // there.
        QVERIFY(MenuChoice::fromMenuBar(s->w.get(), s->ui()->menuTool, s->ui()->actionChange_Password));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.seen().size(), recordBlocked ? 3 : 2);
        QCOMPARE(keyUnder(NewPassword, keyPath()).size(), 64);
        QCOMPARE(s->stick()->getKeyPassword(), NewPassword);
        QCOMPARE(MainWindowTestAccess::passwordHint(s->w.get()), QStringLiteral("blue"));
        QVERIFY(record()->passwordDate >= before);
        QVERIFY(watcher()->isRunning());
        // The watcher counts from the date in memory, so it is right even when that date could not
        // be written.
        QCOMPARE(watcher()->expiredDate(), record()->passwordDate.addDays(30));
        if (recordBlocked) {
            const QString text = driver.seen().at(1).text;
            QVERIFY2(text.startsWith(QStringLiteral("Your password has been changed, but the date of the change "
                                                    "could not be saved: ")) &&
                         text.contains(authPath()),
                     qPrintable(text));
            // The file was not written in this case, so there is no saved date to read back.
            return;
        }
        // What the next start reads.
        const QDateTime date = record()->passwordDate;
        // Read back into an empty store: the drive's own record must carry the new date, and the
        // lent record must have survived the save.
        store()->removeAll();
        store()->appendFromFile(authPath(), s->serial);
        QVERIFY(record());
        QCOMPARE(record()->passwordDate, date);
        QVERIFY(store()->getStickAuth(lent));
    }

    // No record for the working drive: the key change stands, the record
    // steps are skipped.
    void noRecord()
    {
        QVERIFY(begin());
        // Taken out of the store in memory only. The file still has its old content, and the
        // change must leave those bytes alone.
        store()->removeStickAuth(s->serial);
        const QByteArray records = readAll(authPath());
        ModalDriver driver;
        driver.expectClass("ChangePasswordDialog")
            .run([&](QWidget *w) { fill(w, s->options.password, NewPassword, QString()); })
            .click("OK");
        driver.expectClass("QMessageBox").click(" Don't backup ");
        change();
        QCOMPARE(driver.pending(), 0);
        // The new password opens the key file although there was no record to date.
        QCOMPARE(keyUnder(NewPassword, keyPath()).size(), 64);
        QCOMPARE(readAll(authPath()), records);
        QVERIFY(!watcher()->isRunning());
    }

    // The key file cannot be written: the warning, the old password kept and
    // the file untouched; the retry with the old password succeeds.
    void keyWriteFails()
    {
        s->options.passwordAgeDays = 30;
        s->options.settings = {{QStringLiteral("passwordhint"), QStringLiteral("old hint")}};
        QVERIFY(begin());
        const QString old = s->options.password;
        const QByteArray key = readAll(keyPath());
        const QByteArray records = readAll(authPath());
        // Declared outside the lambdas because one sets the limit and a later one lifts it.
        std::unique_ptr<FileSizeLimit> limit;
        ModalDriver driver;
        driver.expectClass("ChangePasswordDialog")
            .run([&](QWidget *w) {
                fill(w, old, NewPassword, "blue");
                // Set as the last act before OK, so that the login and the filling of the dialog
                // are not affected and the writes of the change are.
                limit = std::make_unique<FileSizeLimit>(40);
            })
            .click("OK");
        driver.expectClass("QMessageBox")
            .run([&](QWidget *w) {
                // Lifted before the checks, so that the retry can write. The checks then show that
                // the failed attempt left the key file, the records, the password in use and the
                // hint as they were.
                limit.reset();
                QCOMPARE(qobject_cast<QMessageBox *>(w)->icon(), QMessageBox::Warning);
                QCOMPARE(readAll(keyPath()), key);
                QCOMPARE(s->stick()->getKeyPassword(), old);
                QCOMPARE(readAll(authPath()), records);
                QCOMPARE(MainWindowTestAccess::passwordHint(s->w.get()), QStringLiteral("old hint"));
                QVERIFY(!QFile::exists(workCopy()));
                QVERIFY(!watcher()->isRunning());
            })
            .click("OK");
        // Nothing is filled in again: the dialog still holds the entries of the first attempt.
        // That OK succeeds with them shows that the old password is still the valid one.
        driver.expectClass("ChangePasswordDialog").click("OK");
        driver.expectClass("QMessageBox").click(" Don't backup ");
        change();
        QCOMPARE(driver.pending(), 0);
        // Index 1 is the warning, which came after the first dialog; it has to name the file that
        // could not be written.
        QCOMPARE(driver.seen().at(1).text, QStringLiteral("can not save key file ") + keyPath());
        QCOMPARE(s->stick()->getKeyPassword(), NewPassword);
        QCOMPARE(keyUnder(NewPassword, keyPath()).size(), 64);
        QCOMPARE(MainWindowTestAccess::passwordHint(s->w.get()), QStringLiteral("blue"));
        // The failed attempt left the watcher stopped; the successful one arms it again.
        QVERIFY(watcher()->isRunning());
    }
};

QTEST_MAIN(TstChangePassword)
#include "tst_changepassword.moc"
