// The start-up schedule, the offer, the Help menu's update settings and their
// dialog, on a simulated drive with a loopback update service.
#include "AppClock.h"
#include "DriveSettings.h"
#include "FileUtils.h"
#include "LoginSession.h"
#include "LoopbackHttpServer.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "ServiceSettings.h"
#include "SimulatedDrives.h"
#include "SlotRecorder.h"
#include "StartUpEnvironment.h"
#include "UpdateAvailableDialog.h"
#include "UpdateCheck.h"
#include "UpdateConfigDialog.h"
#include "ZORStickManager.h"
#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace
{
const QString Serial = QStringLiteral("SCHEDULE01");
// AppClock is fixed to this day, so day offsets in the rows are exact: Today.addDays(-7) is 8 June
// 2026.
const QDate Today(2026, 6, 15);
const QString Product = QString::fromUtf8("Vennox Veltrane\u2122 V2.0");
// The note's markup is escaped, so the XML reader hands it on as the text <b>New</b> things
// instead of treating b as an element.
const QByteArray Offer = "<r><ReleaseNote>&lt;b&gt;New&lt;/b&gt; things</ReleaseNote><version>5.5</version>"
                         "<url>https://updates.example/u.zup</url></r>";

// A file that cannot be opened reads as empty, the same as an empty file, so callers compare with
// content known not to be empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The values of an INI file, every group.
QVariantMap valuesOf(const QString &iniPath)
{
    // The keys come back with their group, as Group/Key, so no group has to be opened. Two files
    // can then be compared as whole maps.
    QSettings s(iniPath, QSettings::IniFormat);
    QVariantMap values;
    for (const QString &key : s.allKeys())
        values.insert(key, s.value(key));
    return values;
}
} // namespace

// Drives the update schedule from stored settings to the dialogs, with one main window for the
// whole run and a fresh loopback service for each test. A test usually writes an encrypted
// settings file, tells ModalDriver which dialogs to answer, and then calls the window or the
// dialog. The results are read from three places: the requests the service counted, the encrypted
// file, and the plain work copy beside it. Expectations must be set before the call, since a modal
// dialog holds it until answered. Static state such as the clock, the answer seam and the working
// device is shared, so init resets what tests change.
class TstUpdateSchedule : public QObject
{
    Q_OBJECT

    std::unique_ptr<StartUpEnvironment> m_env;
    // Members are destroyed in reverse order, so the window and the service go before the drives,
    // and the drives before the environment.
    std::unique_ptr<SimulatedDrives> m_drives;
    std::unique_ptr<LoopbackHttpServer> m_service;
    std::unique_ptr<MainWindow> m_window;

    // Made anew on each call, so no test keeps an object from before a change to the drive.
    DriveSettings drive() const { return DriveSettings::workingDrive(); }
    // Holds plain settings briefly, while they are encrypted or read. It is separate from the work
    // copy, so reading the file does not disturb the checks for one.
    QString scratch() const { return m_env->home() + QStringLiteral("/plain.ini"); }

    // The settings file holding `values` (keys "Group/Key"), and no work copy.
    void writeSettingsFile(const QVariantMap &values)
    {
        // QSettings would otherwise merge the new values into keys left from an earlier call.
        QFile::remove(scratch());
        {
            // The inner block ends the life of this object, which writes the INI file. Encryption
            // below would otherwise read a file not yet there.
            QSettings s(scratch(), QSettings::IniFormat);
            for (auto it = values.begin(); it != values.end(); ++it)
                s.setValue(it.key(), it.value());
        }
        FileCipher::encryptFile256(scratch(), drive().filePath(), CipherKeys::archiveKey().constData());
        QFile::remove(scratch());
        // A work copy left here would be used in place of the new file, as leftoverWorkCopyIsUsed
        // shows.
        QFile::remove(drive().workCopyPath());
    }

    // The settings file's values; empty when it does not decrypt.
    QVariantMap fileValues()
    {
        // Decrypts into the scratch file, so a test can look at the stored values, even while a
        // dialog is open, without creating a work copy. After a failed decryption the next call
        // clears away whatever was left.
        QFile::remove(scratch());
        if (!FileCipher::decryptFile256(drive().filePath(), scratch(), CipherKeys::archiveKey().constData()))
            return {};
        const QVariantMap values = valuesOf(scratch());
        QFile::remove(scratch());
        return values;
    }

    // The values are written when s goes out of scope, so a test may call this again after init to
    // point the program at another address.
    static void setService(const QUrl &base)
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, "tarnwell", "VennoxVeltrane");
        s.setValue(ServiceSettings::UpdateServiceSetting, base.toString());
        // The loopback answer comes at once; a loaded machine must not take it for silence.
        s.setValue(ServiceSettings::UpdateTimeOutSetting, 120000);
    }

    // Values that have nothing to do with updates. Tests look for them afterwards to show that
    // storing a date or schedule keeps the other settings; the QSize also covers a value that is
    // not plain text.
    static QVariantMap baseValues() { return {{"Settings/Language", "de_DE"}, {"MainWindow/size", QSize(800, 600)}}; }

private slots:
    // The order matters: the drive is added before the stick manager looks for it, and the clock
    // and start-up phase are set before the one window is constructed.
    void initTestCase()
    {
        m_env = std::make_unique<StartUpEnvironment>();
        m_drives = std::make_unique<SimulatedDrives>();
        QVERIFY(!m_drives->addDrive(Serial).isEmpty());
        ZORStickManager::getInstance()->updateSticks(true);
        QVERIFY(ZORStickManager::getInstance()->hasStick(Serial));
        // Noon on a fixed day keeps the date from changing during a run.
        AppClock::set([] { return QDateTime(Today, QTime(12, 0)); });
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::B);
        m_window = std::make_unique<MainWindow>();
    }

    // The window goes first, so it does not outlive the fixed clock it was built with.
    void cleanupTestCase()
    {
        m_window.reset();
        AppClock::set({});
        UpdateCheck::setAnswer({});
    }

    // Puts back the statics that tests change: menuWithoutDrive sets another device, autoUpdate a
    // release note, and several tests an answer. The new service starts with no requests counted,
    // and its 404 means no offer unless a test sets another reply.
    void init()
    {
        MainWindow::workingDeviceID = Serial;
        MainWindow::updateReleaseNote.clear();
        UpdateCheck::setAnswer({});
        m_service = std::make_unique<LoopbackHttpServer>();
        QVERIFY(m_service->start());
        m_service->setReply("no update", 0, 404);
        setService(m_service->baseUrl());
        QVERIFY(QDir().mkpath(drive().folder()));
        // An entry may be a folder, not just a file: the tests of a failing encryption put a
        // directory at the settings file's path.
        for (const QString &name : QDir(drive().folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            QVERIFY(FileUtils::remove(drive().folder() + QLatin1Char('/') + name, false));
    }

    // Schedules 1, 2 and 3 fall due after 7, 14 and 30 days, the last day included; the pairs of
    // rows stand one day short of the limit and right on it. A missing schedule counts as weekly,
    // and a missing or unreadable date as due. With 0, 5, -1 or text there is no request even
    // after 100 days, nor with a date ahead of today.
    void schedule_data()
    {
        QTest::addColumn<QVariant>("checkUpdate"); // invalid: absent
        QTest::addColumn<QVariant>("date");        // invalid: absent
        QTest::addColumn<int>("requests");

        const QVariant absent;
        QTest::newRow("weekly, 6 days") << QVariant(1) << QVariant(Today.addDays(-6)) << 0;
        QTest::newRow("weekly, 7 days") << QVariant(1) << QVariant(Today.addDays(-7)) << 1;
        QTest::newRow("two weeks, 13 days") << QVariant(2) << QVariant(Today.addDays(-13)) << 0;
        QTest::newRow("two weeks, 14 days") << QVariant(2) << QVariant(Today.addDays(-14)) << 1;
        QTest::newRow("monthly, 29 days") << QVariant(3) << QVariant(Today.addDays(-29)) << 0;
        QTest::newRow("monthly, 30 days") << QVariant(3) << QVariant(Today.addDays(-30)) << 1;
        QTest::newRow("weekly, date ahead") << QVariant(1) << QVariant(Today.addDays(3)) << 0;
        QTest::newRow("5") << QVariant(5) << QVariant(Today.addDays(-100)) << 0;
        QTest::newRow("-1") << QVariant(-1) << QVariant(Today.addDays(-100)) << 0;
        QTest::newRow("absent") << absent << absent << 1;
        QTest::newRow("never (0)") << QVariant(0) << QVariant(Today.addDays(-100)) << 0;
        QTest::newRow("text") << QVariant("abc") << QVariant(Today.addDays(-100)) << 0;
        QTest::newRow("weekly, no date") << QVariant(1) << absent << 1;
        QTest::newRow("weekly, date unreadable") << QVariant(1) << QVariant("xyz") << 1;
    }
    void schedule()
    {
        QFETCH(QVariant, checkUpdate);
        QFETCH(QVariant, date);
        QFETCH(int, requests);
        QVariantMap values = baseValues();
        // An invalid variant leaves the key out of the file altogether, which is not the same as
        // storing an empty value.
        if (checkUpdate.isValid())
            values.insert("Update/CheckUpdate", checkUpdate);
        if (date.isValid())
            values.insert("Update/DateCheckUpdate", date);
        writeSettingsFile(values);
        // Read back from the file rather than taken from values, because INI text changes types:
        // the number 1 returns as a string. Both sides of the later comparison have then gone the
        // same way.
        const QVariantMap before = fileValues();

        ModalDriver driver;
        m_window->autoCheckUpdate();
        QCOMPARE(m_service->requests().size(), requests);
        QVERIFY(!drive().hasWorkCopy());

        const QVariantMap after = fileValues();
        // An empty map means the file no longer decrypts, which would make the comparisons below
        // misleading.
        QVERIFY(!after.isEmpty());
        QCOMPARE(after.value("Settings/Language"), before.value("Settings/Language"));
        QCOMPARE(after.value("MainWindow/size"), before.value("MainWindow/size"));
        // When nothing is due the values must be wholly unchanged, so neither a date nor a default
        // schedule may be added.
        if (requests == 0) {
            QCOMPARE(after, before);
            return;
        }
        QCOMPARE(after.value("Update/DateCheckUpdate").toDate(), Today);
        // A check on a file without a schedule also stores the weekly default, 1.
        QCOMPARE(after.value("Update/CheckUpdate").toInt(), checkUpdate.isValid() ? checkUpdate.toInt() : 1);
    }

    // Eight days on a weekly schedule is due in both rows, and both send the same body, so the
    // status alone decides whether there is an offer. The date must be stored either way.
    void dateStoredBeforeTheCheck_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("service fails") << 500;
        QTest::newRow("offer declined") << 200;
    }
    void dateStoredBeforeTheCheck()
    {
        QFETCH(int, status);
        m_service->setReply(Offer, 0, status);
        QVariantMap values = baseValues();
        values.insert("Update/CheckUpdate", 1);
        values.insert("Update/DateCheckUpdate", Today.addDays(-8));
        writeSettingsFile(values);

        ModalDriver driver;
        // While the offer waits, the drive holds the settings enciphered
        // only, the date already in them.
        bool plainWhileOffered = true;
        // This null date and the true above are values that fail the checks below, so the test
        // cannot pass if the callback never ran.
        QDate storedWhileOffered;
        if (status == 200)
            driver.expectClass("UpdateAvailableDialog")
                .run([&](QWidget *) {
                    plainWhileOffered = drive().hasWorkCopy();
                    storedWhileOffered = fileValues().value("Update/DateCheckUpdate").toDate();
                })
                .click("Cancel");
        m_window->autoCheckUpdate();
        QCOMPARE(m_service->requests().size(), 1);
        QCOMPARE(fileValues().value("Update/DateCheckUpdate").toDate(), Today);
        QVERIFY(!drive().hasWorkCopy());
        if (status == 200) {
            QCOMPARE(driver.pending(), 0);
            QVERIFY(!plainWhileOffered);
            QCOMPARE(storedWhileOffered, Today);
        }
    }

    // The two sources disagree on purpose: the encrypted file is 1 day old and not due, the work
    // copy 10 days old and due. One request therefore proves that the work copy was read, and
    // fr_FR in the file afterwards that it was encrypted back.
    void leftoverWorkCopyIsUsed()
    {
        QVariantMap values = baseValues();
        values.insert("Update/CheckUpdate", 1);
        values.insert("Update/DateCheckUpdate", Today.addDays(-1));
        writeSettingsFile(values);
        {
            // Written after writeSettingsFile, which removes a work copy, and inside a block so
            // that it is on disk before the check.
            QSettings work(drive().workCopyPath(), QSettings::IniFormat);
            work.setValue("Settings/Language", "fr_FR");
            work.setValue("Update/CheckUpdate", 1);
            work.setValue("Update/DateCheckUpdate", Today.addDays(-10));
        }
        ModalDriver driver;
        m_window->autoCheckUpdate();
        QCOMPARE(m_service->requests().size(), 1);
        QVERIFY(!drive().hasWorkCopy());
        const QVariantMap after = fileValues();
        QCOMPARE(after.value("Settings/Language").toString(), QString("fr_FR"));
        QCOMPARE(after.value("Update/DateCheckUpdate").toDate(), Today);
    }

    // A missing file is not treated like a file without a schedule: the latter is due at once,
    // while here nothing is requested. Hidden entries are listed too, so no file may be created on
    // the way.
    void noSettingsFile()
    {
        ModalDriver driver;
        m_window->autoCheckUpdate();
        QCOMPARE(m_service->requests().size(), 0);
        QVERIFY(QDir(drive().folder()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

    // A file that does not decrypt is kept byte for byte (the settings layer
    // sets it aside) and nothing is scheduled or written from it.
    void unreadableSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("garbage") << QByteArray(3000, 'g');
        QTest::newRow("one byte") << QByteArray("x");
    }
    void unreadableSettingsFile()
    {
        QFETCH(QByteArray, bytes);
        {
            // The block closes the file, so the bytes are on disk before the check reads them.
            QFile file(drive().filePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        ModalDriver driver;
        m_window->autoCheckUpdate();
        QCOMPARE(m_service->requests().size(), 0);
        QVERIFY(!drive().hasWorkCopy());
        QVERIFY(!drive().hasFile());
        // The settings name is free again, yet one file remains with the same bytes. Its new name
        // is left open.
        const QStringList left = QDir(drive().folder()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left.size(), 1);
        QCOMPARE(readAll(drive().folder() + QLatin1Char('/') + left.first()), bytes);
    }

    // With one day gone on a weekly schedule no request is due, but the leftover work copy still
    // has to be encrypted back. That fails with one message box, and the work copy, here the only
    // holder of the settings, must stay as it was.
    void encryptBackFails()
    {
        {
            QSettings work(drive().workCopyPath(), QSettings::IniFormat);
            work.setValue("Update/CheckUpdate", 1);
            work.setValue("Update/DateCheckUpdate", Today.addDays(-1));
        }
        // Creates a directory at the path of the settings file, so no file can be written there.
        QVERIFY(QDir().mkpath(drive().filePath()));
        const QByteArray workCopy = readAll(drive().workCopyPath());

        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        m_window->autoCheckUpdate();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.seen().first().title, m_window->windowTitle());
        QCOMPARE(m_service->requests().size(), 0);
        QCOMPARE(readAll(drive().workCopyPath()), workCopy);
        QVERIFY(QFileInfo(drive().filePath()).isDir());
        QVERIFY(QDir(drive().filePath()).isEmpty());
    }

    // The check column is what the seam answers, and only 0 leads to the offer. Other answers come
    // back unchanged and without a dialog; after an offer, Update gives 1 and Cancel 0.
    void autoUpdate_data()
    {
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("answer"); // empty: no dialog
        QTest::addColumn<int>("result");
        QTest::newRow("check failed") << 2 << QString() << 2;
        QTest::newRow("proxy refused") << 1 << QString() << 1;
        QTest::newRow("update chosen") << 0 << QString("Update") << 1;
        QTest::newRow("cancelled") << 0 << QString("Cancel") << 0;
    }
    void autoUpdate()
    {
        QFETCH(int, check);
        QFETCH(QString, answer);
        QFETCH(int, result);
        UpdateCheck::setAnswer([check] { return check; });
        // The seam answers without reading a reply, so the note must be set by hand. The dialog
        // shows it as rich text, hence New things without the tags below.
        MainWindow::updateReleaseNote = "<b>New</b> things";

        SlotRecorder recorder("MainWindow");
        ModalDriver driver;
        // Filled in while the dialog is open, since it may be gone once autoUpdate returns.
        QWidget *parent = nullptr;
        QString notes;
        if (!answer.isEmpty()) {
            driver.expectClass("UpdateAvailableDialog")
                .run([&](QWidget *w) {
                    parent = w->parentWidget();
                    notes = w->findChild<QTextEdit *>("txtReleaseNotes")->toPlainText();
                })
                .click(answer);
            // The download refuses the empty link with its two boxes.
            if (answer == "Update") {
                driver.expectClass("QMessageBox").click("OK");
                driver.expectClass("QMessageBox").click("OK");
            }
        }
        QCOMPARE(m_window->autoUpdate(), result);
        QCOMPARE(driver.pending(), 0);
        if (answer.isEmpty()) {
            QCOMPARE(driver.seen().size(), 0);
            return;
        }
        QCOMPARE(driver.seen().first().title, Product + " - New Version Available");
        QCOMPARE(parent, m_window.get());
        QCOMPARE(notes, QString("New things"));
        QCOMPARE(recorder.count("downloadAndInstallUpdate()"), answer == "Update" ? 1 : 0);
    }

    // With a device that does not exist the menu action must open nothing. Pending events are run
    // before counting, so a dialog opened through the event queue would be seen as well.
    void menuWithoutDrive()
    {
        MainWindow::workingDeviceID = "NOSUCHDRIVE";
        ModalDriver driver;
        m_window->form()->actionCheckUpdate->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(driver.seen().size(), 0);
    }

    // Another schedule is picked before Cancel, so a dialog that stored the choice on click rather
    // than on OK would be caught.
    void menuCancel()
    {
        QVariantMap values = baseValues();
        values.insert("Update/CheckUpdate", 3);
        values.insert("Update/DateCheckUpdate", Today.addDays(-2));
        writeSettingsFile(values);
        const QVariantMap before = fileValues();
        ModalDriver driver;
        QString question;
        driver.expectClass("UpdateConfigDialog")
            .run([&question](QWidget *dialog) { question = dialog->findChild<QLabel *>("label")->text(); })
            .click("Every two weeks")
            .click("Cancel");
        m_window->form()->actionCheckUpdate->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.seen().first().title, Product + " - Update Configuration");
        // The program named as its window names it.
        QCOMPARE(question, "How often do you want " + Product + " to check for updates");
        QCOMPARE(fileValues(), before);
        // The dialog's reading left the work copy decrypted, unchanged.
        QCOMPARE(valuesOf(drive().workCopyPath()), before);
    }

    // The date is written only when there is none: a new schedule keeps counting from the last
    // check, 3 days ago, and a file without a date starts from today.
    void menuOk_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("dateStored");
        QTest::addColumn<int>("stored");
        QTest::newRow("two weeks, date kept") << "Every two weeks" << true << 2;
        QTest::newRow("two weeks, no date") << "Every two weeks" << false << 2;
        QTest::newRow("never") << "Never" << true << 0;
    }
    void menuOk()
    {
        QFETCH(QString, choice);
        QFETCH(bool, dateStored);
        QFETCH(int, stored);
        const QDate earlier = Today.addDays(-3);
        QVariantMap values = baseValues();
        values.insert("Update/CheckUpdate", 1);
        if (dateStored)
            values.insert("Update/DateCheckUpdate", earlier);
        writeSettingsFile(values);
        // Raw bytes instead of values, so that even encrypting the same settings again would be
        // noticed.
        const QByteArray file = readAll(drive().filePath());

        ModalDriver driver;
        driver.expectClass("UpdateConfigDialog").click(choice).click("OK");
        m_window->form()->actionCheckUpdate->trigger();
        QCOMPARE(driver.pending(), 0);
        // Only the work copy holds the choice until a later user encrypts it.
        QCOMPARE(readAll(drive().filePath()), file);
        const QVariantMap work = valuesOf(drive().workCopyPath());
        QCOMPARE(work.value("Update/CheckUpdate").toInt(), stored);
        QCOMPARE(work.value("Update/DateCheckUpdate").toDate(), dateStored ? earlier : Today);
        QCOMPARE(work.value("Settings/Language").toString(), QString("de_DE"));
    }

    // Never survives the settings writer and the next start's schedule.
    void neverLasts()
    {
        // A date 100 days back is due under each of the three intervals, so the absence of a
        // request can only come from Never having been stored.
        QVariantMap values = baseValues();
        values.insert("Update/CheckUpdate", 1);
        values.insert("Update/DateCheckUpdate", Today.addDays(-100));
        writeSettingsFile(values);
        ModalDriver driver;
        driver.expectClass("UpdateConfigDialog").click("Never").click("OK");
        m_window->form()->actionCheckUpdate->trigger();
        QCOMPARE(driver.pending(), 0);
        // What the end of the program does.
        m_window->writeSettings();
        // Moves the choice from the work copy into the encrypted file, where the next check finds
        // it.
        drive().encryptBack();
        m_window->autoCheckUpdate();
        QCOMPARE(m_service->requests().size(), 0);
        QCOMPARE(fileValues().value("Update/CheckUpdate").toInt(), 0);
    }

    // Follows the schedule's own reading: a missing value selects weekly, and 4, -1 or text select
    // Never, just as such values lead to no request.
    void preselection_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("button");
        QTest::newRow("absent") << QVariant() << "radOneWeek";
        QTest::newRow("1") << QVariant(1) << "radOneWeek";
        QTest::newRow("2") << QVariant(2) << "radEveryTwoWeek";
        QTest::newRow("3") << QVariant(3) << "radOneaMonth";
        QTest::newRow("0") << QVariant(0) << "radNeverNot";
        QTest::newRow("4") << QVariant(4) << "radNeverNot";
        QTest::newRow("-1") << QVariant(-1) << "radNeverNot";
        QTest::newRow("abc") << QVariant("abc") << "radNeverNot";
    }
    void preselection()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, button);
        QVariantMap values = baseValues();
        if (stored.isValid())
            values.insert("Update/CheckUpdate", stored);
        writeSettingsFile(values);
        // The dialog is not shown, so the button must be set by the constructor.
        UpdateConfigDialog dialog(drive().folder(), nullptr);
        QVERIFY(dialog.findChild<QRadioButton *>(button)->isChecked());
    }

    void okGivesTheChoice_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("schedule");
        QTest::newRow("week") << "radOneWeek" << 1;
        QTest::newRow("two weeks") << "radEveryTwoWeek" << 2;
        QTest::newRow("month") << "radOneaMonth" << 3;
        QTest::newRow("never") << "radNeverNot" << 0;
    }
    // The folder holds no settings here, so the result comes from the click alone. OK accepts the
    // dialog and leaves the number in updateSchedule for the caller.
    void okGivesTheChoice()
    {
        QFETCH(QString, button);
        QFETCH(int, schedule);
        UpdateConfigDialog dialog(drive().folder(), nullptr);
        dialog.show();
        QRadioButton *radio = dialog.findChild<QRadioButton *>(button);
        // Aims at the round indicator near the left edge, because a radio button reacts only on
        // its indicator and caption and the middle of a wide one may miss both.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
        QVERIFY(radio->isChecked());
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnApply"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.updateSchedule, schedule);
    }

    void checkNow_data()
    {
        QTest::addColumn<int>("status"); // 0: the seam answers 1; -1: nobody answers
        QTest::newRow("no update (404)") << 404;
        QTest::newRow("offer") << 200;
        QTest::newRow("silent") << 0;
        QTest::newRow("service not reached") << -1;
    }
    void checkNow()
    {
        QFETCH(int, status);
        if (status == 0)
            UpdateCheck::setAnswer([] { return 1; });
        if (status == -1) {
            QUrl refused = m_service->baseUrl();
            // Keeps the service's address but takes a port that refuses connections, so the check
            // fails at once and the running service counts nothing.
            refused.setPort(LoopbackHttpServer::refusedPort());
            setService(refused);
        }
        m_service->setReply(Offer, 0, status);
        QVariantMap values = baseValues();
        // Three days into a two-week schedule is not due, so a request shows that the button
        // ignores the schedule. The schedule must still be 2 afterwards, with the date moved to
        // today even if the service was not reached.
        values.insert("Update/CheckUpdate", 2);
        values.insert("Update/DateCheckUpdate", Today.addDays(-3));
        writeSettingsFile(values);

        UpdateConfigDialog dialog(drive().folder(), nullptr);
        int confirms = 0;
        connect(&dialog, &UpdateConfigDialog::confirmUpdate, [&] { ++confirms; });
        QWidget *offerParent = nullptr;
        ModalDriver driver;
        if (status == 404 || status == -1) {
            // Having no update and not reaching the service both show one box without a parent;
            // their texts are told apart further down. A failed check in here returns from the
            // lambda only, before the click that closes the box.
            driver.expectClass("QMessageBox").run([](QWidget *w) {
                auto *box = qobject_cast<QMessageBox *>(w);
                QVERIFY(!box->parentWidget());
                QCOMPARE(box->icon(), QMessageBox::Information);
                QCOMPARE(box->buttons().size(), 1);
                QCOMPARE(box->buttons().first()->text(), QString("Close"));
                box->buttons().first()->click();
            });
        } else if (status == 200) {
            driver.expectClass("UpdateAvailableDialog")
                .run([&](QWidget *w) { offerParent = w->parentWidget(); })
                .click("Update");
        }
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnCheckUpdateNow"), Qt::LeftButton);
        QCOMPARE(driver.pending(), 0);
        // Neither the seam (0) nor the refused port (-1) reaches this service.
        QCOMPARE(m_service->requests().size(), status <= 0 ? 0 : 1);
        if (status == -1) {
            QCOMPARE(driver.seen().first().title, Product);
            QCOMPARE(driver.seen().first().text, QString("The update service could not be reached. Please check the "
                                                         "network connection and try again later."));
        } else if (status == 404) {
            QCOMPARE(driver.seen().first().title, Product);
            QCOMPARE(driver.seen().first().text,
                     QString::fromUtf8("<html><head/><body><p>Thank you for using Vennox Veltrane\u2122 V2.0</p><p>You "
                                       "are using <span style=\" font-weight:600;\">Vennox Veltrane\u2122 V2.0 "
                                       "5.4.19M</span>. There are currently no updates available.</p>Please try again "
                                       "later.</body></html>"));
        } else if (status == 200) {
            QCOMPARE(driver.seen().first().title, Product + " - New Version Available");
            // Here the offer belongs to the settings dialog, while at start-up its parent is the
            // main window. Choosing Update is passed on once through confirmUpdate.
            QCOMPARE(offerParent, &dialog);
            QCOMPARE(confirms, 1);
        } else {
            QCOMPARE(driver.seen().size(), 0);
        }
        QVERIFY(!drive().hasWorkCopy());
        const QVariantMap after = fileValues();
        QCOMPARE(after.value("Update/DateCheckUpdate").toDate(), Today);
        QCOMPARE(after.value("Update/CheckUpdate").toInt(), 2);
        QCOMPARE(after.value("Settings/Language").toString(), QString("de_DE"));
    }

    // The seam's answer 1 shows no box of its own, so the one expected here comes from the failed
    // encryption. The dialog stays open, and today's date remains in the work copy because it
    // could not be moved to the file.
    void checkNowEncryptBackFails()
    {
        UpdateCheck::setAnswer([] { return 1; });
        {
            QSettings work(drive().workCopyPath(), QSettings::IniFormat);
            work.setValue("Update/CheckUpdate", 2);
        }
        QVERIFY(QDir().mkpath(drive().filePath()));
        UpdateConfigDialog dialog(drive().folder(), nullptr);
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnCheckUpdateNow"), Qt::LeftButton);
        QCOMPARE(driver.pending(), 0);
        QVERIFY(dialog.isVisible());
        QCOMPARE(valuesOf(drive().workCopyPath()).value("Update/DateCheckUpdate").toDate(), Today);
        QVERIFY(QDir(drive().filePath()).isEmpty());
    }

    void form()
    {
        UpdateConfigDialog dialog(drive().folder(), nullptr);
        // Taller than the first design so the question fits on two lines in
        // the desktop's font in every language.
        QCOMPARE(dialog.minimumSize(), QSize(450, 240));
        QCOMPARE(dialog.maximumSize(), QSize(450, 240));
        QCOMPARE(dialog.font().pointSize(), 12);
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog.findChild<QLabel *>("label")->text(),
                 QString("How often do you want Vennox Veltrane\u2122 V2.0 to check for updates"));
        const QStringList radios{"radOneWeek", "radEveryTwoWeek", "radOneaMonth", "radNeverNot"};
        const QStringList captions{"Once a week", "Every two weeks", "Once a month", "Never"};
        for (int i = 0; i < radios.size(); ++i)
            QCOMPARE(dialog.findChild<QRadioButton *>(radios[i])->text(), captions[i]);
        QCOMPARE(dialog.findChild<QPushButton *>("btnCheckUpdateNow")->text(), QString("Check for updates now"));
        QCOMPARE(dialog.findChild<QPushButton *>("btnApply")->text(), QString("OK"));
        QCOMPARE(dialog.findChild<QPushButton *>("btnClose")->text(), QString("Cancel"));

        // A title that translation cannot produce: if the language event did nothing, it would
        // still be there and the comparison would fail. The question is checked again because its
        // program name has to be filled in anew.
        dialog.setWindowTitle("replaced");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&dialog, &change);
        QCOMPARE(dialog.windowTitle(), QString("Vennox Veltrane\u2122 V2.0 - Updates configuration"));
        QCOMPARE(dialog.findChild<QLabel *>("label")->text(),
                 QString("How often do you want Vennox Veltrane\u2122 V2.0 to check for updates"));
    }
};

// Widgets need a QApplication, which this macro creates, unlike the guiless one used for the reply
// tests.
QTEST_MAIN(TstUpdateSchedule)
#include "tst_updateschedule.moc"
