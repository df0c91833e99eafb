/*
 * Drives the time-out, password-age and Options commands and checks that the record in memory, the
 * encrypted files on the drive, the idle timer and the expiry watcher change together, or stay put
 * when a dialog is refused or a save fails. A test sets s->options, calls begin() to start and log
 * in, queues the dialogs it expects on a ModalDriver and triggers the slot, which stays in the
 * dialog's loop while the queued steps run. Afterwards it reads the store and deciphers the files.
 * Options set after begin() and expectations queued after the trigger would come too late.
 */
#include "ArchiveCipher.h"
#include "CipherKeys.h"
#include "DriveSettings.h"
#include "FileCipherFixtures.h"
#include "LoginSession.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "OptionsDialog.h"
#include "PreparedDrive.h"
#include "ProductInfo.h"
#include "ZORExpiredDate.h"
#include "ZORFileSystem.h"
#include "ZORLogger.h"
#include "ZORStickAuthManager.h"
#include "ui_MainWindow.h"
#include "ui_OptionsDialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDataStream>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <algorithm>

// The time-out, password-age and Options commands after a login on a prepared
// simulated drive, each test in a process of its own (see CMakeLists.txt).
namespace
{

// One store serves the whole process, the window included, so a record added, removed or changed
// through it here is what the window's commands work on.
ZORStickAuthManager *store()
{
    return ZORStickAuthManager::getInstance();
}

// The records a "stickauth.zor" holds; empty when it cannot be read.
QHash<QString, ZORStickAuth> recordsIn(const QString &path)
{
    QByteArray plain;
    QHash<QString, ZORStickAuth> records;
    if (ArchiveCipher::readFile(path, plain, CipherKeys::archiveKey().constData()) != ArchiveCipher::Deciphered)
        return records;
    QDataStream in(plain);
    // The version has to match the one the records were written with, or the fields would be read
    // wrongly. The tag stands before the records in the stream and is read just to get past it.
    in.setVersion(QDataStream::Qt_4_5);
    QString tag;
    in >> tag >> records;
    return records;
}

// A records file of `count` serials other than any drive's, as bytes.
QByteArray foreignRecords(int count)
{
    QHash<QString, ZORStickAuth> records;
    for (int i = 0; i < count; ++i) {
        const QString serial = QStringLiteral("FOREIGN%1").arg(i);
        records.insert(serial, ZORStickAuth(serial));
    }
    QByteArray plain;
    {
        QDataStream out(&plain, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_5);
        out << QStringLiteral("V1.0.2") << records;
    }
    // The folder is deleted when the function returns; the bytes are read into the result before
    // that.
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("stickauth.zor"));
    ArchiveCipher::writeFile(file, plain, CipherKeys::archiveKey().constData());
    return readAll(file);
}

// A lent drive's records file: its own record and `count` others; -1 as
// many as its reader takes, -2 one more; -3 its own record alone, padded to
// just under the reader's cap.
QByteArray lentRecords(int count)
{
    if (count == -3)
        return PreparedDrive::paddedRecordFile(QStringLiteral("LENT0001"));
    QHash<QString, ZORStickAuth> records;
    records.insert(QStringLiteral("LENT0001"), ZORStickAuth(QStringLiteral("LENT0001")));
    // Captures the hash by reference, so each call serialises the records as they are at that
    // moment. The size calculation below and the final write both depend on this.
    const auto plainOf = [&] {
        QByteArray plain;
        QDataStream out(&plain, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_5);
        out << QStringLiteral("V1.0.2") << records;
        return plain;
    };
    // Padded to eight digits, as in "FOREIGN00000007", so that serials have one length and the
    // records one size.
    const auto serial = [](int i) { return QStringLiteral("FOREIGN%1").arg(i, 8, 10, QLatin1Char('0')); };
    if (count < 0) {
        // Every other record takes the same room.
        const qint64 base = plainOf().size();
        records.insert(serial(0), ZORStickAuth(serial(0)));
        const qint64 each = plainOf().size() - base;
        records.clear();
        records.insert(QStringLiteral("LENT0001"), ZORStickAuth(QStringLiteral("LENT0001")));
        // The room left after the drive's own record, divided by the size of one more and rounded
        // down. With a room of 1020 bytes, a base of 100 and 50 for a record, 920 / 50 gives 18
        // others, 1000 bytes in all; -2 makes it 19, whose 1050 bytes no longer fit.
        count = int((ArchiveCipher::plainRoom(ZORStickAuthManager::MaxFileSize) - base) / each) + (count == -2 ? 1 : 0);
    }
    for (int i = 0; i < count; ++i)
        records.insert(serial(i), ZORStickAuth(serial(i)));
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("stickauth.zor"));
    ArchiveCipher::writeFile(file, plainOf(), CipherKeys::archiveKey().constData());
    return readAll(file);
}

// A lent drive's settings file and vault list, each just under its reader's
// cap with one value or one vault as large as that allows. Made before the
// window starts: the vault goes through the tree root.
QMap<QString, QByteArray> lentFilesAtTheCaps()
{
    QTemporaryDir scratch;
    const QString settings = scratch.filePath(QStringLiteral("tarnwellconfig.zor"));
    const QByteArray text = "[Settings]\nx=";
    // The heading and "x=" take 13 bytes and the line end one, so the value gets MaxTextSize - 14
    // bytes and the text comes to exactly MaxTextSize.
    ArchiveCipher::writeFile(settings, text + QByteArray(int(DriveSettings::MaxTextSize - text.size() - 1), 'v') + '\n',
                             CipherKeys::archiveKey().constData());
    const qint64 listCap = 16 * 1024 * 1024;
    const QString list = scratch.filePath(QStringLiteral("filesys.zor"));
    ZORFileSystem *root = ZORFileSystem::getInstance();
    // The name fills the list. A QString takes two bytes a character, hence the halving, and 4096
    // bytes are left for the rest of the vault's entry.
    root->ZORItemContainer::addVault(QString(int((ArchiveCipher::plainRoom(listCap) - 4096) / 2), QLatin1Char('v')),
                                     scratch.filePath(QStringLiteral("vault")), QStringLiteral("LENT0001"));
    root->saveToFile(list, QString());
    // The tree is shared by the process, so the huge vault is taken out again before the window
    // starts with it.
    root->removeAll();
    // Proves that both files really came close to their caps, within 64 and 8192 bytes. If either
    // fell short the map is empty, and the caller's check for two files fails instead of testing
    // files that are too small.
    if (QFileInfo(settings).size() > DriveSettings::maxFileSize() - 64 || QFileInfo(list).size() > listCap - 8192)
        return {{QStringLiteral("VennoxVeltrane Vault/System Files/tarnwellconfig.zor"), readAll(settings)},
                {QStringLiteral("VennoxVeltrane Vault/System Files/filesys.zor"), readAll(list)}};
    return {};
}

// Deciphers the drive's settings file and lets QSettings parse the text, which needs a file of its
// own to read. Keys come back with their group in front, so encryptionMethod is found as
// "Settings/encryptionMethod".
QMap<QString, QVariant> settingsIn(const QString &systemFolder)
{
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("x.ini"));
    writeFile(file, decipheredByFile(systemFolder + QStringLiteral("/tarnwellconfig.zor")));
    QSettings settings(file, QSettings::IniFormat);
    QMap<QString, QVariant> map;
    for (const QString &key : settings.allKeys())
        map.insert(key, settings.value(key));
    return map;
}

// Relative to the root of a drive, as addPreparedDrive() and blockFile() take it; authPath() is
// the same file on the working drive as a full path.
const char *const AuthFile = "VennoxVeltrane Vault/System Files/stickauth.zor";

} // namespace

class TstSecuritySettings : public QObject
{
    Q_OBJECT

private:
    // Made anew by init() and dropped by cleanup() around each data row, so options, drives and
    // window do not carry over from one row to the next.
    std::unique_ptr<LoginSession> s;

    // Starts the session and logs in with the password from s->options. Returns false when the
    // start fails or the window is still locked after the login, so tests wrap it in QVERIFY.
    // Whatever the drive should hold at the start, such as the password's age or settings, must be
    // in s->options before this call.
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
    // Looks the record up by the working drive's serial at each call, so it follows a store that
    // was emptied and read again, as lentDrive() does.
    ZORStickAuth *record() const { return store()->getStickAuth(s->serial); }
    QString authPath() const { return s->systemFolder() + QStringLiteral("/stickauth.zor"); }
    // Plain INI text, unlike the enciphered settings file beside it. That is why the Options tests
    // check repeatedly, even while the dialog is open, that it is gone.
    QString workCopy() const { return s->systemFolder() + QStringLiteral("/tempconfig.zor"); }
    // Calls the slot by name. The window lives in the same thread, so the call is direct and
    // returns after the dialog has closed. A QVERIFY that fails in here leaves this helper alone:
    // the test is marked as failed, but its remaining lines still run.
    void trigger(const char *slot) const { QVERIFY(QMetaObject::invokeMethod(s->w.get(), slot)); }

    // Callers pass just the widgets that an expectation for "QInputDialog" has matched, so the
    // cast holds.
    static void setInt(QWidget *w, int value) { qobject_cast<QInputDialog *>(w)->setIntValue(value); }

private slots:
    void init() { s = std::make_unique<LoginSession>(); }
    void cleanup() { s.reset(); }

    void locked_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::newRow("timeOut") << QByteArray("on_actionSetTimeOut_triggered");
        QTest::newRow("passwordAge") << QByteArray("on_actionSetPasswordTimeOut_triggered");
        QTest::newRow("options") << QByteArray("on_actionOptions_triggered");
    }

    // On the login page the commands open nothing and write nothing.
    void locked()
    {
        QFETCH(QByteArray, slot);
        // start() without the login that begin() adds leaves the window on its login page.
        QVERIFY(s->start());
        QVERIFY(s->w->isScreenLocked());
        const QByteArray before = readAll(authPath());
        ModalDriver driver;
        trigger(slot.constData());
        // A dialog opened by a queued call would show up after the slot has returned, so the event
        // loop gets 200 ms before the dialogs are counted.
        QTest::qWait(200);
        QCOMPARE(driver.seen().size(), 0);
        QCOMPARE(readAll(authPath()), before);
        QVERIFY(!QFile::exists(s->systemFolder() + QStringLiteral("/tarnwellconfig.zor")));
        QVERIFY(!idle()->isActive());
    }

    void setTimeOut_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("interval");
        QTest::newRow("seven") << 7 << 420000;
        // 40000 minutes are 2,400,000,000 ms, more than the int a QTimer takes, so the interval
        // stops at 2147483647 instead of wrapping to a negative number. Seven minutes fit and give
        // 7 * 60000 = 420000.
        QTest::newRow("huge") << 40000 << 2147483647;
        QTest::newRow("unchanged") << 5 << 300000;
    }

    void setTimeOut()
    {
        QFETCH(int, value);
        QFETCH(int, interval);
        QVERIFY(begin());
        // A second record in the store shows that the save writes the whole store and not just the
        // working drive's record.
        store()->addStickAuth(QStringLiteral("OTHER9"));
        // Rewritten even when the value stays.
        QVERIFY(QFile::remove(authPath()));
        ModalDriver driver;
        driver.expectClass("QInputDialog")
            .run([&](QWidget *w) {
                auto *dialog = qobject_cast<QInputDialog *>(w);
                QCOMPARE(dialog->windowTitle(), s->w->windowTitle());
                QCOMPARE(dialog->labelText(), QStringLiteral("Please enter the timeout in minutes:"));
                QCOMPARE(dialog->inputMode(), QInputDialog::IntInput);
                QCOMPARE(dialog->intMinimum(), 1);
                QCOMPARE(dialog->intMaximum(), 2147483647);
                QCOMPARE(dialog->intStep(), 1);
                QCOMPARE(dialog->intValue(), 5);
                // The idle time counts while the dialog is open.
                QVERIFY(idle()->isActive());
                setInt(w, value);
            })
            .click("OK");
        trigger("on_actionSetTimeOut_triggered");
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(record()->timeoutMinutes, value);
        const auto saved = recordsIn(authPath());
        QStringList serials = saved.keys();
        serials.sort();
        // Just the found serials are sorted. The expected list is written in sorted order already,
        // which needs the session's serial to come before "OTHER9".
        QCOMPARE(serials, QStringList({s->serial, QStringLiteral("OTHER9")}));
        QCOMPARE(saved.value(s->serial).timeoutMinutes, value);
        QCOMPARE(idle()->interval(), interval);
        QVERIFY(idle()->isActive());
        QCOMPARE(s->ui()->centralStackedWidget->currentIndex(), 1);
        // An interval that had overflowed to something short would fire and lock the window during
        // this wait.
        QTest::qWait(100);
        QVERIFY(!s->w->isScreenLocked());
    }

    void passwordAge_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<int>("answer"); // -1: Cancel
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("expires");
        // The password is one day old, so a limit of 30 leaves 29 days and the watcher keeps
        // running. In "past" it is 20 days old and gets a limit of 10, which puts the deadline ten
        // days back.
        QTest::newRow("accept30") << 0 << 1 << 30 << true << false;
        QTest::newRow("accept0") << 30 << 1 << 0 << false << false;
        QTest::newRow("cancel30") << 30 << 1 << -1 << true << false;
        // The watcher reports once and ends.
        QTest::newRow("past") << 0 << 20 << 10 << false << true;
    }

    void passwordAge()
    {
        QFETCH(int, stored);
        QFETCH(int, daysAgo);
        QFETCH(int, answer);
        QFETCH(bool, running);
        QFETCH(bool, expires);
        s->options.passwordAgeDays = stored;
        // The date is moved into the past before the login, because the dialog changes just the
        // age and the deadline is counted from this date.
        s->options.passwordDate = QDateTime::currentDateTime().addDays(-daysAgo);
        QVERIFY(begin());
        QCOMPARE(watcher()->isRunning(), stored > 0);
        QSignalSpy expired(watcher(), SIGNAL(expired()));
        const QDateTime date = record()->passwordDate;
        const QByteArray before = readAll(authPath());
        ModalDriver driver;
        auto &dialog = driver.expectClass("QInputDialog").run([&](QWidget *w) {
            auto *input = qobject_cast<QInputDialog *>(w);
            QCOMPARE(input->labelText(), QStringLiteral("Please enter password expiration in days\n(disabled=0):"));
            QCOMPARE(input->intMinimum(), 0);
            QCOMPARE(input->intMaximum(), 9999);
            QCOMPARE(input->intValue(), stored);
            // The watcher is stopped while the dialog is open and ends a little later, hence the
            // waiting check. It has to be started again after Cancel as well, which the "cancel30"
            // row proves with its expected running state.
            QTRY_VERIFY(!watcher()->isRunning());
            if (answer >= 0)
                setInt(w, answer);
        });
        dialog.click(answer >= 0 ? "OK" : "Cancel");
        // The window asks whether to change the expired password.
        if (expires)
            driver.expectClass("QMessageBox").click(" No ");
        trigger("on_actionSetPasswordTimeOut_triggered");
        // The question about the expired password comes from the watcher's report and may appear
        // after the slot has returned, so the driver is given time to answer it.
        QTRY_COMPARE(driver.pending(), 0);
        const int age = answer >= 0 ? answer : stored;
        QCOMPARE(record()->passwordAgeDays, age);
        // The new age must not renew the password: its date stays, and the deadline below is that
        // same date plus the new number of days.
        QCOMPARE(record()->passwordDate, date);
        if (answer >= 0)
            QCOMPARE(recordsIn(authPath()).value(s->serial).passwordAgeDays, age);
        else
            QCOMPARE(readAll(authPath()), before);
        // Waits because the watcher needs a moment to start, or, with a deadline already past, to
        // report and end.
        QTRY_COMPARE(watcher()->isRunning(), running);
        if (age > 0)
            QCOMPARE(watcher()->expiredDate(), date.addDays(age));
        if (expires)
            QTRY_COMPARE(expired.count(), 1);
        else
            QCOMPARE(expired.count(), 0);
        QVERIFY(idle()->isActive());
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<bool>("lock");
        QTest::newRow("timeOutCancel") << QByteArray("on_actionSetTimeOut_triggered") << false;
        QTest::newRow("timeOutLock") << QByteArray("on_actionSetTimeOut_triggered") << true;
        QTest::newRow("ageCancel") << QByteArray("on_actionSetPasswordTimeOut_triggered") << false;
        QTest::newRow("ageLock") << QByteArray("on_actionSetPasswordTimeOut_triggered") << true;
    }

    // Cancel, or the idle lock that runs on while the dialog is open, stores
    // nothing.
    void refused()
    {
        QFETCH(QByteArray, slot);
        QFETCH(bool, lock);
        QVERIFY(begin());
        const QByteArray before = readAll(authPath());
        // Shortened after the login so that the lock comes while the dialog is open; the interval
        // is read back below because it must survive both ways of refusing.
        if (lock)
            idle()->setInterval(300);
        const int interval = idle()->interval();
        ModalDriver driver;
        // A value is entered in each row, so a command that stored it despite Cancel or the lock
        // would show up as 77 in the record.
        auto &dialog = driver.expectClass("QInputDialog").run([&](QWidget *w) { setInt(w, 77); });
        // No button is pressed here: the step waits inside the dialog until the idle lock has
        // hidden it.
        if (lock)
            dialog.run([&](QWidget *w) { QTRY_VERIFY(w->isHidden()); });
        else
            dialog.click("Cancel");
        trigger(slot.constData());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(s->w->isScreenLocked(), lock);
        QCOMPARE(record()->timeoutMinutes, 5);
        QCOMPARE(record()->passwordAgeDays, 0);
        QCOMPARE(readAll(authPath()), before);
        QCOMPARE(idle()->interval(), interval);
        QCOMPARE(idle()->isActive(), !lock);
        QVERIFY(!watcher()->isRunning());
    }

    void activity_data()
    {
        QTest::addColumn<QByteArray>("signal");
        // QInputDialog has no signal of this name, so the row needs the window to show a subclass
        // that adds one. The other three signals are QInputDialog's or QWidget's own.
        QTest::newRow("userAction") << QByteArray("userAction");
        QTest::newRow("contextMenu") << QByteArray("customContextMenuRequested");
        QTest::newRow("valueChanged") << QByteArray("intValueChanged");
        QTest::newRow("valueSelected") << QByteArray("intValueSelected");
    }

    void activity()
    {
        QFETCH(QByteArray, signal);
        QVERIFY(begin());
        idle()->setInterval(60000);
        // A coarse timer may report up to 5 % more than it has left.
        idle()->setTimerType(Qt::PreciseTimer);
        ModalDriver driver;
        driver.expectClass("QInputDialog")
            .run([&](QWidget *w) {
                // After 400 ms about 59600 of the 60000 ms are left, below the mark of 59700. The
                // signal must bring the timer back above that mark, which can happen just by a
                // restart.
                QTest::qWait(400);
                QVERIFY(idle()->remainingTime() < 59700);
                // invokeMethod() finds a signal by name and argument types together: the menu
                // request carries a point, the two value signals an int and userAction nothing.
                if (signal == "customContextMenuRequested")
                    QVERIFY(QMetaObject::invokeMethod(w, signal.constData(), Q_ARG(QPoint, QPoint(1, 1))));
                else if (signal.startsWith("int"))
                    QVERIFY(QMetaObject::invokeMethod(w, signal.constData(), Q_ARG(int, 9)));
                else
                    QVERIFY(QMetaObject::invokeMethod(w, signal.constData()));
                QVERIFY(idle()->remainingTime() > 59700);
            })
            .click("Cancel");
        trigger("on_actionSetTimeOut_triggered");
        QCOMPARE(driver.pending(), 0);
    }

    void driveInserted_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::newRow("timeOut") << QByteArray("on_actionSetTimeOut_triggered");
        QTest::newRow("passwordAge") << QByteArray("on_actionSetPasswordTimeOut_triggered");
        QTest::newRow("options") << QByteArray("on_actionOptions_triggered");
    }

    // The drive poll runs inside the dialog's loop; a drive inserted then adds
    // its records to the store, and the value still reaches the working
    // drive's record.
    void driveInserted()
    {
        QFETCH(QByteArray, slot);
        QVERIFY(begin());
        ModalDriver driver;
        // The class name also matches derived classes, so one expectation serves the two input
        // dialogs and the Options dialog, and the cast further down tells them apart.
        driver.expectClass("QDialog")
            .run([&](QWidget *w) {
                QVERIFY(!s->drives.addPreparedDrive(QStringLiteral("INSERTED1"), {{AuthFile, foreignRecords(50)}})
                             .isEmpty());
                // Runs the poll's handler by hand at a known moment, with the dialog still open,
                // instead of waiting for the poll to come round.
                MainWindow::isMount = true;
                MainWindowTestAccess::MountUnmountUSB(s->w.get());
                // The 50 foreign records plus at least the working drive's own.
                QVERIFY(store()->authStickCount() > 50);
                if (auto *input = qobject_cast<QInputDialog *>(w)) {
                    input->setIntValue(42);
                } else {
                    auto *options = qobject_cast<OptionsDialog *>(w);
                    options->setTimeoutValue(42);
                    options->setPasswordExpire(42);
                }
            })
            .click("OK");
        trigger(slot.constData());
        QCOMPARE(driver.pending(), 0);
        // Looked up again after the dialog, because the store has grown in the meantime and a
        // pointer taken earlier would depend on its records not having moved.
        const ZORStickAuth *auth = record();
        QVERIFY(auth);
        // The Options dialog sets both numbers to 42, but its row checks the time-out; the age is
        // checked in the row of the password-age command.
        QCOMPARE(slot == "on_actionSetPasswordTimeOut_triggered" ? auth->passwordAgeDays : auth->timeoutMinutes, 42);
    }

    // A lent drive's records join the store, bounded, and the next save of
    // the user's settings still writes a file its reader takes, the user's
    // record whole in it. A file past the reader's cap is refused with a box
    // that names the drive and the file.
    void lentDrive_data()
    {
        QTest::addColumn<int>("records"); // the lent drive's other records; -1 at its reader's cap, -2 past it,
                                          // -3 its own record padded to the cap
        QTest::newRow("oneRecord") << 1;
        QTest::newRow("atTheCap") << -1;
        QTest::newRow("pastTheCap") << -2;
        QTest::newRow("paddedOwn") << -3;
    }
    void lentDrive()
    {
        QFETCH(int, records);
        // The padded drive's settings and vault list, never read, at their caps too.
        QMap<QString, QByteArray> files;
        // Has to come before begin(), since the files are made through the shared tree and the
        // tree is emptied afterwards.
        if (records == -3) {
            files = lentFilesAtTheCaps();
            QCOMPARE(files.size(), 2);
        }
        QVERIFY(begin());
        // A copy and not the pointer: the store is emptied further down, and the date and age are
        // still needed for the comparison after that.
        const ZORStickAuth before = *record();
        const QByteArray lent = lentRecords(records);
        // Confirms that the rows stand on the intended side of the cap: the file made with -2 is
        // too large, and the others fit.
        QCOMPARE(lent.size() <= ZORStickAuthManager::MaxFileSize, records != -2);
        ModalDriver driver;
        if (records == -2)
            driver.expectClass("QMessageBox").click("OK");
        // Within 256 bytes of the cap, on either side, so the limit itself is what these rows
        // test.
        if (records < 0)
            QVERIFY(lent.size() > ZORStickAuthManager::MaxFileSize - 256);
        files.insert(AuthFile, lent);
        const QString mount = s->drives.addPreparedDrive(QStringLiteral("LENT0001"), files);
        QVERIFY(!mount.isEmpty());
        MainWindow::isMount = true;
        MainWindowTestAccess::MountUnmountUSB(s->w.get());
        QCOMPARE(driver.pending(), 0);
        if (records == -2)
            QCOMPARE(driver.texts().value(0),
                     QStringLiteral("The authorisation file of the USB flash drive %1 cannot be read: %1/%2\n\n"
                                    "Invalid archive.")
                         .arg(mount, QLatin1String(AuthFile)));
        QVERIFY(store()->authStickCount() <= ZORStickAuthManager::MaxRecords + 2);

        driver.expectClass("OptionsDialog")
            .run([&](QWidget *w) { qobject_cast<OptionsDialog *>(w)->setTimeoutValue(42); })
            .click("OK");
        // Chosen through the menu bar instead of trigger(), so the way from the menu entry to the
        // command is covered too.
        QVERIFY(MenuChoice::fromMenuBar(s->w.get(), s->ui()->menuTool, s->ui()->actionOptions));
        QCOMPARE(driver.pending(), 0);
        // Saved: no box, and the new value in force.
        QCOMPARE(driver.unexpectedCount(), 0);
        // The row past the cap has the refusal box before the Options dialog; the others see the
        // Options dialog alone.
        QCOMPARE(driver.seen().size(), records == -2 ? 2 : 1);
        QCOMPARE(idle()->interval(), 42 * 60000);
        QVERIFY(QFileInfo(authPath()).size() <= ZORStickAuthManager::MaxFileSize);

        // What the next start reads.
        store()->removeAll();
        store()->appendFromFile(authPath(), s->serial);
        const ZORStickAuth *mine = record();
        QVERIFY(mine);
        QCOMPARE(mine->timeoutMinutes, 42);
        QCOMPARE(mine->passwordAgeDays, before.passwordAgeDays);
        QCOMPARE(mine->passwordDate, before.passwordDate);
        QVERIFY(store()->authStickCount() <= ZORStickAuthManager::MaxRecords + 2);
        // The working drive's file keeps the records of the drives seen.
        QCOMPARE(bool(store()->getStickAuth(QStringLiteral("LENT0001"))), records != -2);
        // With one other record, lentRecords() made just serial(0), which is this name.
        if (records == 1)
            QVERIFY(store()->getStickAuth(QStringLiteral("FOREIGN00000000")));
        // Nothing reads or writes the lent drive's settings and vault list.
        files.remove(AuthFile);
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QCOMPARE(readAll(mount + QLatin1Char('/') + it.key()), it.value());
    }

    // A damaged record: the dialogs open with the nearest value they take.
    void damagedRecord_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<int>("shown");
        // The dialogs differ in range: the time-out starts at 1, the password age at 0, and
        // Options goes from 0 to 120. So -3 shows as 1, 0 and 0, and 40000 fits the time-out
        // dialog but shows as 120 in Options.
        QTest::newRow("timeOutNegative") << -3 << QByteArray("on_actionSetTimeOut_triggered") << 1;
        QTest::newRow("timeOutHuge") << 40000 << QByteArray("on_actionSetTimeOut_triggered") << 40000;
        QTest::newRow("ageNegative") << -3 << QByteArray("on_actionSetPasswordTimeOut_triggered") << 0;
        QTest::newRow("optionsNegative") << -3 << QByteArray("on_actionOptions_triggered") << 0;
        QTest::newRow("optionsHuge") << 40000 << QByteArray("on_actionOptions_triggered") << 120;
    }

    void damagedRecord()
    {
        QFETCH(int, stored);
        QFETCH(QByteArray, slot);
        QFETCH(int, shown);
        QVERIFY(begin());
        // Changed in the store after the login, so the dialog meets the odd value without the
        // login having worked with it.
        record()->timeoutMinutes = stored;
        record()->passwordAgeDays = stored;
        // No row expects this value, so it gives the test away if the dialog never ran.
        int seen = -100;
        ModalDriver driver;
        driver.expectClass("QDialog")
            .run([&](QWidget *w) {
                if (auto *input = qobject_cast<QInputDialog *>(w))
                    seen = input->intValue();
                else
                    seen = qobject_cast<OptionsDialog *>(w)->getTimeOutValue();
            })
            .click("Cancel");
        trigger(slot.constData());
        QCOMPARE(seen, shown);
        // The nearest value is for display: after Cancel the record keeps the number it had, even
        // one outside the dialog's range.
        QCOMPARE(record()->timeoutMinutes, stored);
    }

    // No record for the working drive: no dialog, nothing written.
    void noRecord_data() { locked_data(); }

    void noRecord()
    {
        QFETCH(QByteArray, slot);
        QVERIFY(begin());
        store()->removeStickAuth(s->serial);
        const QByteArray before = readAll(authPath());
        // Stopped by hand, so the check at the end proves that the command starts the idle timer
        // again even when it finds no record and opens no dialog.
        idle()->stop();
        ModalDriver driver;
        trigger(slot.constData());
        QTest::qWait(200);
        QCOMPARE(driver.seen().size(), 0);
        QCOMPARE(readAll(authPath()), before);
        QVERIFY(idle()->isActive());
    }

    void saveFails_data() { locked_data(); }

    // The records file cannot be written: a warning, and the record, the idle
    // interval, the watcher and the settings stay as they were.
    void saveFails()
    {
        QFETCH(QByteArray, slot);
        s->options.passwordAgeDays = 30;
        s->options.settings = {{QStringLiteral("encryptionMethod"), 1}};
        QVERIFY(begin());
        const QDateTime expiry = watcher()->expiredDate();
        const int interval = idle()->interval();
        const QByteArray settingsBefore = readAll(s->systemFolder() + QStringLiteral("/tarnwellconfig.zor"));
        ModalDriver driver;
        driver.expectClass("QDialog")
            .run([&](QWidget *w) {
                // Blocked from inside the dialog, so the start and the login find the file as
                // usual and the save after OK is the one that fails.
                QVERIFY(s->drives.blockFile(s->serial, QString::fromLatin1(AuthFile)));
                if (auto *input = qobject_cast<QInputDialog *>(w)) {
                    input->setIntValue(12);
                } else {
                    auto *options = qobject_cast<OptionsDialog *>(w);
                    options->setTimeoutValue(12);
                    options->setPasswordExpire(12);
                    options->setPMCCheck(true);
                }
            })
            .click("OK");
        driver.expectClass("QMessageBox").click("OK");
        trigger(slot.constData());
        QCOMPARE(driver.pending(), 0);
        // Entry 0 is the dialog itself and entry 1 the warning that follows it.
        QCOMPARE(driver.seen().at(1).title, s->w->windowTitle());
        QVERIFY2(driver.seen().at(1).text.contains(QStringLiteral("stickauth.zor")),
                 qPrintable(driver.seen().at(1).text));
        // The values from before the dialog: a number changed in memory ahead of the save has to
        // be put back when the save fails.
        QCOMPARE(record()->timeoutMinutes, 5);
        QCOMPARE(record()->passwordAgeDays, 30);
        QCOMPARE(idle()->interval(), interval);
        QVERIFY(watcher()->isRunning());
        QCOMPARE(watcher()->expiredDate(), expiry);
        // In the Options row another method was chosen as well. It must reach neither the file nor
        // the window, so a failed save of the records drops the whole OK.
        QCOMPARE(readAll(s->systemFolder() + QStringLiteral("/tarnwellconfig.zor")), settingsBefore);
        QCOMPARE(MainWindowTestAccess::encryptionMethod(s->w.get()), 1);
        QVERIFY(!QFile::exists(workCopy()));
    }

    // Right to left the form is mirrored and the spin boxes' numbers stand
    // at their right, where the reading starts.
    void optionsRightToLeft()
    {
        OptionsDialog leftToRight;
        // The direction is global to the application, so the first dialog is made before the
        // change and the direction is set back at once, ahead of checks that may leave the
        // function.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        OptionsDialog rightToLeft;
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        for (QSpinBox *box : {rightToLeft.form()->spinBoxTimeout, rightToLeft.form()->spinBoxPasswordExpire}) {
            QVERIFY(box->alignment() & Qt::AlignRight);
            // Without AlignAbsolute Qt swaps left and right in a right-to-left layout, and
            // AlignRight would put the numbers at the left.
            QVERIFY(box->alignment() & Qt::AlignAbsolute);
            auto *same = leftToRight.findChild<QSpinBox *>(box->objectName());
            QVERIFY(!(same->alignment() & Qt::AlignRight));
            const QRect g = same->geometry();
            // Mirroring keeps the distance to the opposite edge. In a parent 460 wide, a box at
            // 300 with a width of 100 moves to 460 - 300 - 100 = 60.
            QCOMPARE(box->geometry().x(), same->parentWidget()->width() - g.x() - g.width());
        }
    }

    void optionsForm()
    {
        OptionsDialog dialog;
        Ui_OptionsDialog *ui = dialog.form();
        // Taller than the first design: the delete confirmation's text takes
        // three lines in the desktop's font in French and Dutch.
        QCOMPARE(dialog.size(), QSize(460, 380));
        QCOMPARE(dialog.minimumSize(), QSize(460, 380));
        QCOMPARE(dialog.maximumSize(), QSize(460, 390));
        QCOMPARE(int(dialog.windowFlags()), int(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                                                Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint |
                                                Qt::WindowSystemMenuHint));
        QCOMPARE(ui->btnCancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(ui->btnOk->text(), QStringLiteral("OK"));
        for (QSpinBox *box : {ui->spinBoxTimeout, ui->spinBoxPasswordExpire})
            QCOMPARE(box->toolTip(), QStringLiteral("0 = Timeout Disabled"));
        QCOMPARE(ui->spinBoxTimeout->minimum(), 0);
        QCOMPARE(ui->spinBoxTimeout->maximum(), 120);
        QCOMPARE(ui->spinBoxPasswordExpire->minimum(), 0);
        QCOMPARE(ui->spinBoxPasswordExpire->maximum(), 999);
        // The bare form starts with AES 128. The window picks the button itself before it shows
        // the dialog, and without a stored method that is AES 256, as optionsMethod() checks.
        QVERIFY(ui->radAES128->isChecked());
        QTest::mouseClick(ui->radPMC, Qt::LeftButton);
        QVERIFY(!ui->radAES128->isChecked());
        QCOMPARE(dialog.getEncryptMethod(), 3);
        QTest::mouseClick(ui->radAES256, Qt::LeftButton);
        QVERIFY(!ui->radPMC->isChecked());
        QCOMPARE(dialog.getEncryptMethod(), 2);
        // User input is reported.
        QSignalSpy activity(&dialog, SIGNAL(userAction()));
        QTest::mouseClick(ui->radAES128, Qt::LeftButton);
        // A click is a press and a release, and either may be reported, so more than one signal is
        // fine.
        QVERIFY(activity.count() >= 1);
    }

    void optionsMethod_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<int>("written");
        QTest::newRow("aes128") << QVariant(1) << "AES 128 bit" << 1;
        QTest::newRow("aes256") << QVariant(2) << "AES 256 bit" << 2;
        // A missing value and the unknown numbers 0 and 7 are shown as AES 256, and OK then writes
        // 2, so an unknown number does not survive an accepted dialog.
        QTest::newRow("absent") << QVariant() << "AES 256 bit" << 2;
        QTest::newRow("pmc") << QVariant(3) << "PMC 512 bit" << 3;
        QTest::newRow("zero") << QVariant(0) << "AES 256 bit" << 2;
        QTest::newRow("seven") << QVariant(7) << "AES 256 bit" << 2;
    }

    // The stored method picks the radio button; OK writes it back.
    void optionsMethod()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, checked);
        QFETCH(int, written);
        // A value the dialog does not handle. It must still be there after OK, which shows that
        // the save changes the existing settings and does not start from an empty file.
        s->options.settings = {{QStringLiteral("passwordhint"), QStringLiteral("keep")}};
        if (stored.isValid())
            s->options.settings.insert(QStringLiteral("encryptionMethod"), stored);
        QVERIFY(begin());
        ModalDriver driver;
        driver.expectTitle(QStringLiteral("Vennox Veltrane\u2122 V2.0 - Options"))
            .run([&](QWidget *w) {
                // Gathers the text of each checked button, so two checked at once fail the
                // comparison just as none would.
                QStringList on;
                for (QAbstractButton *b : w->findChildren<QRadioButton *>())
                    if (b->isChecked())
                        on << b->text();
                QCOMPARE(on, QStringList{checked});
                QVERIFY(!QFile::exists(workCopy()));
            })
            .click("OK");
        trigger("on_actionOptions_triggered");
        QCOMPARE(driver.pending(), 0);
        const auto settings = settingsIn(s->systemFolder());
        QCOMPARE(settings.value(QStringLiteral("Settings/encryptionMethod")).toInt(), written);
        QCOMPARE(settings.value(QStringLiteral("Settings/passwordhint")).toString(), QStringLiteral("keep"));
        QCOMPARE(MainWindowTestAccess::encryptionMethod(s->w.get()), written);
        QVERIFY(!QFile::exists(workCopy()));
    }

    void optionsReset_data()
    {
        QTest::addColumn<QVariant>("doNotAsk");
        QTest::addColumn<QString>("end");
        QTest::newRow("absent") << QVariant() << "OK";
        QTest::newRow("false") << QVariant(false) << "OK";
        QTest::newRow("trueOk") << QVariant(true) << "OK";
        QTest::newRow("trueCancel") << QVariant(true) << "Cancel";
    }

    // "Restore to default" is offered only while the confirmation is off; a
    // press writes it back on at once, also when the dialog is cancelled.
    void optionsReset()
    {
        QFETCH(QVariant, doNotAsk);
        QFETCH(QString, end);
        s->options.settings = {{QStringLiteral("encryptionMethod"), 3}};
        if (doNotAsk.isValid())
            s->options.settings.insert(QStringLiteral("DoNotAsk"), doNotAsk);
        QVERIFY(begin());
        // An invalid QVariant converts to false, so the "absent" row expects the button to be
        // disabled, like the "false" row.
        const bool offered = doNotAsk.toBool();
        int resets = 0;
        ModalDriver driver;
        driver.expectClass("OptionsDialog")
            .run([&](QWidget *w) {
                auto *dialog = qobject_cast<OptionsDialog *>(w);
                // Differs from the stored 3, so the end of the test can tell the two ways out
                // apart: OK writes 1, Cancel leaves 3. The reset itself must not carry this choice
                // into the file.
                dialog->form()->radAES128->setChecked(true);
                QPushButton *restore = dialog->form()->btnResetConfirm;
                QCOMPARE(restore->isEnabled(), offered);
                if (!offered)
                    return;
                connect(dialog, &OptionsDialog::saveReset, [&] { ++resets; });
                QTest::mouseClick(restore, Qt::LeftButton);
                QVERIFY(!restore->isEnabled());
                QCOMPARE(resets, 1);
                QVERIFY(!QFile::exists(workCopy()));
                // Read while the dialog is still open, so the value can come just from the press
                // and not from the OK that may follow.
                QCOMPARE(settingsIn(s->systemFolder()).value(QStringLiteral("Settings/DoNotAsk")).toBool(), false);
            })
            .click(end);
        trigger("on_actionOptions_triggered");
        QCOMPARE(driver.pending(), 0);
        const auto settings = settingsIn(s->systemFolder());
        QCOMPARE(settings.value(QStringLiteral("Settings/DoNotAsk")).toBool(), false);
        QCOMPARE(settings.value(QStringLiteral("Settings/encryptionMethod")).toInt(), end == "OK" ? 1 : 3);
        QVERIFY(!QFile::exists(workCopy()));
    }

    // A work copy another user left is used unchanged and encrypted back
    // before the dialog shows.
    void optionsWorkCopy()
    {
        // The settings file says 1 and the work copy below says 3 and adds a hint, so the checks
        // in the dialog show which of the two was used.
        s->options.settings = {{QStringLiteral("encryptionMethod"), 1}};
        QVERIFY(begin());
        QVERIFY(writeFile(workCopy(), "[Settings]\nencryptionMethod=3\nDoNotAsk=true\npasswordhint=pending\n"));
        ModalDriver driver;
        driver.expectClass("OptionsDialog")
            .run([&](QWidget *w) {
                auto *dialog = qobject_cast<OptionsDialog *>(w);
                QVERIFY(!QFile::exists(workCopy()));
                QCOMPARE(settingsIn(s->systemFolder()).value(QStringLiteral("Settings/passwordhint")).toString(),
                         QStringLiteral("pending"));
                QVERIFY(dialog->form()->radPMC->isChecked());
                QVERIFY(dialog->form()->btnResetConfirm->isEnabled());
            })
            .click("Cancel");
        trigger("on_actionOptions_triggered");
        QCOMPARE(driver.pending(), 0);
        QVERIFY(!QFile::exists(workCopy()));
    }

    void optionsOk_data()
    {
        QTest::addColumn<int>("storedAge");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("enter");
        QTest::newRow("sevenThirty") << 0 << 7 << 30 << false;
        QTest::newRow("noLockAgeOff") << 30 << 0 << 0 << false;
        // Enter in a field presses OK, the dialog's default button.
        QTest::newRow("enterInField") << 0 << 12 << 45 << true;
    }

    void optionsOk()
    {
        QFETCH(int, storedAge);
        QFETCH(int, timeout);
        QFETCH(int, age);
        QFETCH(bool, enter);
        s->options.passwordAgeDays = storedAge;
        QVERIFY(begin());
        QCOMPARE(watcher()->isRunning(), storedAge > 0);
        store()->addStickAuth(QStringLiteral("OTHER9"));
        const QDateTime date = record()->passwordDate;
        ModalDriver driver;
        // Kept as a reference so that the click on OK can be added below for the rows that need
        // it; in the Enter row the key press closes the dialog, and a click after that would have
        // nothing to hit.
        ModalDriver::Expectation &options = driver.expectClass("OptionsDialog");
        options
            .run([&](QWidget *w) {
                auto *dialog = qobject_cast<OptionsDialog *>(w);
                QCOMPARE(dialog->getTimeOutValue(), 5);
                QCOMPARE(dialog->getPasswordExpire(), storedAge);
                dialog->setTimeoutValue(timeout);
                if (!enter) {
                    dialog->setPasswordExpire(age);
                    return;
                }
                // Typed as a user would, so Return has to take over the text and close the dialog
                // in one go. The old text is selected first; otherwise the new digits would join
                // it instead of replacing it.
                QAbstractSpinBox *field = dialog->form()->spinBoxPasswordExpire;
                field->setFocus();
                field->selectAll();
                QTest::keyClicks(field, QString::number(age));
                QTest::keyClick(field, Qt::Key_Return);
                QVERIFY(!dialog->isVisible());
            });
        if (!enter)
            options.click("OK");
        trigger("on_actionOptions_triggered");
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(record()->timeoutMinutes, timeout);
        QCOMPARE(record()->passwordAgeDays, age);
        const auto saved = recordsIn(authPath());
        QStringList serials = saved.keys();
        serials.sort();
        QCOMPARE(serials, QStringList({s->serial, QStringLiteral("OTHER9")}));
        QCOMPARE(saved.value(s->serial).timeoutMinutes, timeout);
        QCOMPARE(saved.value(s->serial).passwordAgeDays, age);
        QCOMPARE(idle()->interval(), timeout * 60000);
        // The watcher starts and ends with a short delay. In "noLockAgeOff" it was running with an
        // age of 30 and has to stop once the age is 0.
        QTRY_COMPARE(watcher()->isRunning(), age > 0);
        if (age > 0)
            QCOMPARE(watcher()->expiredDate(), date.addDays(age));
        // No settings file before: OK makes one holding only the group "Settings".
        QCOMPARE(settingsIn(s->systemFolder()).keys(), QStringList{QStringLiteral("Settings/encryptionMethod")});
        if (timeout == 0) {
            // Interval 0: the timer's timeout does not lock.
            QTest::qWait(100);
            QVERIFY(!s->w->isScreenLocked());
        }
    }

    void optionsRefused_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("close") << "close";
        QTest::newRow("lock") << "lock";
    }

    void optionsRefused()
    {
        QFETCH(QString, how);
        s->options.passwordAgeDays = 30;
        s->options.settings = {{QStringLiteral("encryptionMethod"), 3}};
        QVERIFY(begin());
        const QByteArray records = readAll(authPath());
        const QDateTime expiry = watcher()->expiredDate();
        if (how == "lock")
            idle()->setInterval(300);
        const int interval = idle()->interval();
        ModalDriver driver;
        driver.expectClass("OptionsDialog").run([&](QWidget *w) {
            auto *dialog = qobject_cast<OptionsDialog *>(w);
            // These three entries differ from what is stored (5, 30 and method 3), so a value that
            // slips through in spite of the refusal is noticed.
            dialog->setTimeoutValue(99);
            dialog->setPasswordExpire(99);
            dialog->setAES128Check(true);
            if (how == "cancel")
                QTest::mouseClick(dialog->form()->btnCancel, Qt::LeftButton);
            else if (how == "close")
                dialog->close();
            else
                QTRY_VERIFY(dialog->isHidden());
        });
        trigger("on_actionOptions_triggered");
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(s->w->isScreenLocked(), how == "lock");
        QCOMPARE(record()->timeoutMinutes, 5);
        QCOMPARE(record()->passwordAgeDays, 30);
        QCOMPARE(readAll(authPath()), records);
        QCOMPARE(idle()->interval(), interval);
        QCOMPARE(MainWindowTestAccess::encryptionMethod(s->w.get()), 3);
        QCOMPARE(settingsIn(s->systemFolder()).value(QStringLiteral("Settings/encryptionMethod")).toInt(), 3);
        if (how != "lock") {
            QVERIFY(watcher()->isRunning());
            QCOMPARE(watcher()->expiredDate(), expiry);
        }
    }

    // A settings file that does not decrypt counts as none: the defaults show.
    void optionsDamagedSettings()
    {
        QVERIFY(begin());
        const QString file = s->systemFolder() + QStringLiteral("/tarnwellconfig.zor");
        // Written as plain text. Had the window read it without deciphering, PMC would be checked
        // and the reset button enabled, so the defaults checked below prove that the content was
        // not used.
        QVERIFY(writeFile(file, "[Settings]\nencryptionMethod=3\nDoNotAsk=true\n"));
        ModalDriver driver;
        driver.expectClass("OptionsDialog")
            .run([&](QWidget *w) {
                auto *dialog = qobject_cast<OptionsDialog *>(w);
                QVERIFY(dialog->form()->radAES256->isChecked());
                QVERIFY(!dialog->form()->btnResetConfirm->isEnabled());
            })
            .click("Cancel");
        trigger("on_actionOptions_triggered");
        QCOMPARE(driver.pending(), 0);
        // Kept aside byte for byte; nothing is written from it.
        QCOMPARE(readAll(file + QStringLiteral(".unreadable")),
                 QByteArray("[Settings]\nencryptionMethod=3\nDoNotAsk=true\n"));
        QVERIFY(!QFile::exists(file));
    }

    // The user's settings file just under its reader's cap, filled by values
    // the program does not write: one large value, or a large list among
    // values each below the largest the program writes. The Options save
    // through the menu takes the user's values, with no box; the largest
    // foreign value went, with a line in the log, and the file still reads.
    void optionsSettingsAtTheCap_data()
    {
        QTest::addColumn<bool>("list");
        QTest::newRow("oneValue") << false;
        QTest::newRow("listAmongMidSize") << true;
    }
    void optionsSettingsAtTheCap()
    {
        QFETCH(bool, list);
        // "[Settings]\n", then a line of the key, "=", the value and a line
        // end for each; 64 bytes below the cap.
        int room = int(DriveSettings::MaxTextSize) - 64 - 11;
        QString largest = QStringLiteral("x");
        if (list) {
            // A list is written as its parts joined by ", ".
            QStringList parts;
            for (int i = 0; i < 640; ++i)
                parts << QString(1000, QLatin1Char('l'));
            s->options.settings.insert(QStringLiteral("list"), parts);
            s->options.settings.insert(QStringLiteral("a"), QString(200000, QLatin1Char('a')));
            s->options.settings.insert(QStringLiteral("b"), QString(200000, QLatin1Char('b')));
            // The list line is 4 characters of key, 2 for "=" and the line end, and 640 * 1000 +
            // 639 * 2 = 641278 of value. The lines of "a" and "b" take 200003 each. What is left
            // goes to "x", whose own key, "=" and line end are the 3 taken off below.
            room -= (4 + 2 + parts.join(QStringLiteral(", ")).size()) + 2 * (1 + 2 + 200000);
            largest = QStringLiteral("list");
        }
        s->options.settings.insert(QStringLiteral("x"), QString(room - 3, QLatin1Char('v')));
        QList<QByteArray> lines;
        ZORLogger::setOutputSink([&lines](const QByteArray &line) { lines << line; });
        // What the login saves already takes the user's values.
        const bool loggedIn = begin();
        // The sink writes into a local list, so it is taken off before the QVERIFY below, which
        // may leave the function. The line about the dropped value has to come from the login,
        // because nothing is collected after this point.
        ZORLogger::setOutputSink({});
        QVERIFY(loggedIn);
        s->w->show();
        QVERIFY(QTest::qWaitForWindowExposed(s->w.get()));
        const QString file = s->systemFolder() + QStringLiteral("/tarnwellconfig.zor");
        ModalDriver driver;
        driver.expectClass("OptionsDialog")
            .run([&](QWidget *w) {
                auto *dialog = qobject_cast<OptionsDialog *>(w);
                dialog->setTimeoutValue(9);
                dialog->setAES256Check(true);
            })
            .click("OK");
        QVERIFY(MenuChoice::fromMenuBar(s->w.get(), s->ui()->menuTool, s->ui()->actionOptions));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(recordsIn(authPath()).value(s->serial).timeoutMinutes, 9);
        // Locked before the file is examined, so that anything the lock itself writes is covered
        // by the checks as well.
        s->ui()->actionLock->trigger();
        QVERIFY(QFileInfo(file).size() <= DriveSettings::maxFileSize());
        const auto saved = settingsIn(s->systemFolder());
        QCOMPARE(saved.value(QStringLiteral("Settings/encryptionMethod")).toInt(), 2);
        // The dropped value stays away: the Options save must not bring it back from something the
        // window still holds.
        QVERIFY(!saved.contains(QStringLiteral("Settings/") + largest));
        const QByteArray dropped = "settings value \"Settings/" + largest.toLatin1() + "\"";
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                             [&dropped](const QByteArray &line) { return line.contains(dropped); }),
                 lines.join('\n').left(3000).constData());
        if (list) {
            // The two mid-size values come through at full length, so dropping the list was enough
            // and nothing was cut short.
            QCOMPARE(saved.value(QStringLiteral("Settings/a")).toString().size(), 200000);
            QCOMPARE(saved.value(QStringLiteral("Settings/b")).toString().size(), 200000);
        }
    }
};

QTEST_MAIN(TstSecuritySettings)
#include "tst_securitysettings.moc"
