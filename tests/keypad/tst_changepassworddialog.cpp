/*
 * Drives the change-password dialog through its form, with a plain widget as parent and a faked
 * caps lock reading. Each test gets a new folder, window and dialog; the dialog's settings folder
 * points into that folder, and tests steer the poll by changing the shared reading. Where the
 * dialog or its keypad runs modally, a ModalDriver is given its steps first, because the call that
 * opens the window returns only after it has closed. The settings tests prepare an enciphered file
 * or a plain work copy and compare the result as parsed entries.
 */
#include "CapsLockState.h"
#include "ChangePasswordDialog.h"
#include "FileCipherFixtures.h"
#include "FixtureFolder.h"
#include "MapTranslator.h"
#include "ModalDriver.h"
#include "ZORException.h"
#include "ui_ChangePasswordDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QSettings>
#include <QSlider>
#include <QtTest>

#include <memory>

// The main window as the dialog sees it: a parent with a lock signal.
class StandInWindow : public QWidget
{
    Q_OBJECT

signals:
    // Emitted by the lock row of keypad() while the keypad is open.
    void appLocked();
};

namespace
{

// Clicks the first key of the keypad window that shows `caption`.
void clickKey(QWidget *keypad, const QString &caption)
{
    // Stops at the first match, because a caption can sit on several keys and one click must enter
    // one character.
    for (QAbstractButton *key : keypad->findChildren<QAbstractButton *>()) {
        if (key->text() == caption) {
            key->click();
            return;
        }
    }
    // QFAIL records the failure and returns from this helper alone, so the calling test carries
    // on.
    QFAIL(qPrintable(QStringLiteral("no key '%1'").arg(caption)));
}

const QString CapsTip = QStringLiteral("CAPS LOCK is turned on");

} // namespace

class TstChangePasswordDialog : public QObject, public FixtureFolder
{
    Q_OBJECT

private:
    // The window is the dialog's parent and would delete a child still attached to it. The dialog
    // therefore has to go first, which both the order of these two members and the order in
    // cleanup() ensure.
    std::unique_ptr<StandInWindow> window;
    std::unique_ptr<ChangePasswordDialog> dialog;
    // The source installed in init() returns this member at each call, so an assignment in a test
    // takes effect at the dialog's next poll.
    CapsLockState::Reading reading = CapsLockState::NoModifier;

    // Looks the form up on each call, since init() builds a new dialog for each test row.
    Ui_ChangePasswordDialog *ui() const { return dialog->form(); }
    QStringList tips() const
    {
        return {ui()->lneCurPwd->toolTip(), ui()->lnePassword->toolTip(), ui()->lneRePassword->toolTip()};
    }
    // Parses INI text into a map, so that two texts compare equal whatever the order of their
    // sections and keys. "[Settings]\npasswordhint=blue\n" gives one entry,
    // "Settings/passwordhint" with the value "blue". The settings object is destroyed before the
    // scratch directory, which is declared first.
    static QSettings::SettingsMap iniOf(const QByteArray &text)
    {
        QTemporaryDir scratch;
        const QString file = scratch.filePath(QStringLiteral("x.ini"));
        writeFile(file, text);
        QSettings settings(file, QSettings::IniFormat);
        QSettings::SettingsMap map;
        for (const QString &key : settings.allKeys())
            map.insert(key, settings.value(key));
        return map;
    }

private slots:
    void init()
    {
        renew();
        // The test object is shared by the tests, so a reading left by the previous one has to be
        // reset.
        reading = CapsLockState::NoModifier;
        // Installed before the dialog is built, so that its poll takes the faked reading from the
        // start.
        CapsLockState::setSource([this] { return reading; });
        window = std::make_unique<StandInWindow>();
        dialog = std::make_unique<ChangePasswordDialog>(window.get());
        dialog->settingsFolder = path();
    }
    void cleanup()
    {
        dialog.reset();
        window.reset();
        // Drops the function that captured this object, once the dialog that polled it is gone.
        CapsLockState::setSource({});
    }

    void fresh()
    {
        QCOMPARE(dialog->size(), QSize(550, 450));
        QCOMPARE(dialog->minimumSize(), QSize(550, 450));
        // The width is fixed, while the height may grow by 10 pixels.
        QCOMPARE(dialog->maximumSize(), QSize(550, 460));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Dialog"));
        // Qt itself adds the system-menu hint to a customised title bar with buttons.
        QCOMPARE(int(dialog->windowFlags()), int(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                                                 Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint |
                                                 Qt::WindowSystemMenuHint));
        QVERIFY(!ui()->btnOK->isEnabled());
        // The dialog has not been shown, so isVisible() would be false for any child. isHidden()
        // is true just for those hidden explicitly, which is what has to be checked.
        for (QLabel *bar : {ui()->bar1, ui()->bar2, ui()->bar3, ui()->bar4, ui()->bar5, ui()->bar6, ui()->bar7,
                            ui()->bar8, ui()->bar9, ui()->bar10})
            QVERIFY(bar->isHidden());
        QVERIFY(ui()->lbStrength->text().isEmpty());
        QVERIFY(ui()->lblPasswordMatch->text().isEmpty());
        QVERIFY(ui()->chk6Character->isChecked());
        QVERIFY(ui()->chkUpperLower->isChecked());
        QVERIFY(ui()->chkNumeric->isChecked());
        QVERIFY(!ui()->chkSpecialCharacter->isChecked());
        QVERIFY(ui()->btnVK1->isHidden());
        QVERIFY(ui()->btnVK2->isHidden());
        QVERIFY(ui()->btnVK3->isHidden());
        QVERIFY(ui()->passwordHint->text().isEmpty());
        QCOMPARE(ui()->lneCurPwd->echoMode(), QLineEdit::Password);
    }

    // The captions come from the main form's context.
    void captionsContext()
    {
        MapTranslator translator;
        translator.add("MainWindowClass", QStringLiteral("Cancel"), QStringLiteral("Abbrechen"));
        translator.add("MainWindowClass", QStringLiteral("OK"), QStringLiteral("Gut"));
        // The prompt is looked up in the dialog's own context, unlike the two button captions. A
        // translation placed in the wrong context would not be found.
        translator.add("ChangePasswordDialog", QStringLiteral("Enter your current password:"),
                       QStringLiteral("Aktuelles Passwort:"));
        QCoreApplication::installTranslator(&translator);
        // Built after the translator is installed, so its captions are translated from the start,
        // without a language change event.
        ChangePasswordDialog other;
        QCOMPARE(other.form()->btnCancel->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(other.form()->btnOK->text(), QStringLiteral("Gut"));
        // The open dialog follows the language change.
        QTRY_COMPARE(ui()->btnCancel->text(), QStringLiteral("Abbrechen"));
        // No waiting is needed here: the check above has already let the language change through,
        // and the captions are set again together.
        QCOMPARE(ui()->lblcurpwd->text(), QStringLiteral("Aktuelles Passwort:"));
        QCoreApplication::removeTranslator(&translator);
        // Removing the translator posts another language change, so the test has to wait for the
        // event once more.
        QTRY_COMPARE(ui()->btnOK->text(), QStringLiteral("OK"));
        QCOMPARE(ui()->lblcurpwd->text(), QStringLiteral("Enter your current password:"));
    }

    void meter()
    {
        QTest::keyClicks(ui()->lnePassword, QStringLiteral("abcdefgh"));
        QCOMPARE(ui()->lbStrength->text(), QStringLiteral("Good"));
        // A "Good" rating alone does not enable OK; here the repeated password is still empty.
        QVERIFY(!ui()->btnOK->isEnabled());
        // Key clicks insert at the cursor, so without this the field would hold
        // "abcdefghAbcdef1!".
        ui()->lnePassword->clear();
        QTest::keyClicks(ui()->lnePassword, QStringLiteral("Abcdef1!"));
        QTest::keyClicks(ui()->lneRePassword, QStringLiteral("Abcdef1!"));
        QCOMPARE(ui()->lbStrength->text(), QStringLiteral("Excellent"));
        // OK becomes available with the current password left empty: the dialog's own validity
        // covers the new password and its repetition.
        QVERIFY(ui()->lneCurPwd->text().isEmpty());
        QVERIFY(ui()->btnOK->isEnabled());
        QVERIFY(dialog->isValid());
    }

    void capsLock_data()
    {
        // The reading travels as an int, which needs no metatype registration for the enum;
        // capsLock() casts it back.
        QTest::addColumn<int>("next");
        QTest::newRow("other modifiers") << int(CapsLockState::OtherModifiers);
        QTest::newRow("no modifier") << int(CapsLockState::NoModifier);
        QTest::newRow("unknown") << int(CapsLockState::Unknown);
    }

    // Caps lock alone sets the warning at a tick of the poll; anything else clears it.
    void capsLock()
    {
        QFETCH(int, next);
        // The warning has to be up first. The tips start out empty, so checking for empty ones
        // straight away would pass without the poll doing anything.
        reading = CapsLockState::CapsLockAlone;
        // The 30 seconds are an upper bound for a slow machine; the check ends as soon as the tips
        // match.
        QTRY_COMPARE_WITH_TIMEOUT(tips(), QStringList({CapsTip, CapsTip, CapsTip}), 30000);
        reading = CapsLockState::Reading(next);
        QTRY_COMPARE_WITH_TIMEOUT(tips(), QStringList({"", "", ""}), 30000);
    }

    // OK ends the poll for good; after Cancel it goes on.
    void pollAfterClosing()
    {
        {
            ModalDriver driver;
            driver.expectClass("ChangePasswordDialog").click("Cancel");
            QCOMPARE(dialog->exec(), 0);
        }
        reading = CapsLockState::CapsLockAlone;
        QTRY_COMPARE_WITH_TIMEOUT(tips(), QStringList({CapsTip, CapsTip, CapsTip}), 30000);

        // OK is enabled only for a valid new password entered twice, so both fields are filled
        // before the driver clicks it.
        ui()->lnePassword->setText(QStringLiteral("Abcdef1!"));
        ui()->lneRePassword->setText(QStringLiteral("Abcdef1!"));
        {
            ModalDriver driver;
            driver.expectClass("ChangePasswordDialog").click("OK");
            QCOMPARE(dialog->exec(), 1);
        }
        // A running poll would clear the tips on this reading, as the "no modifier" row of
        // capsLock() shows. If they stay, the poll has stopped.
        reading = CapsLockState::NoModifier;
        {
            // Shown again by its owner: the poll stays off.
            ModalDriver driver;
            driver.expectClass("ChangePasswordDialog").run([](QWidget *) { QTest::qWait(1300); }).click("OK");
            QCOMPARE(dialog->exec(), 1);
        }
        QCOMPARE(tips(), QStringList({CapsTip, CapsTip, CapsTip}));
    }

    void activity_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("current") << "lneCurPwd";
        QTest::newRow("new") << "lnePassword";
        QTest::newRow("repeated") << "lneRePassword";
    }

    void activity()
    {
        QFETCH(QString, field);
        auto *edit = dialog->findChild<QLineEdit *>(field);
        QSignalSpy spy(dialog.get(), SIGNAL(userAction()));
        QTest::keyClicks(edit, QStringLiteral("ab"));
        // Two typed characters must report at least two actions. The exact number is left open,
        // since typing changes both the text and the cursor position.
        QVERIFY(spy.count() >= 2);
        spy.clear();
        // The cursor stands after "ab", so moving it to 0 is a real change; setting the position
        // it already has would signal nothing.
        edit->setCursorPosition(0);
        QVERIFY(spy.count() >= 1);
        spy.clear();
        // Called directly, because OK is disabled with these entries. Accepting reports exactly
        // one action of its own.
        dialog->accept();
        QCOMPARE(spy.count(), 1);
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("ctrl+w") << "ctrl+w";
        QTest::newRow("close button") << "close";
        QTest::newRow("cancel") << "cancel";
    }

    void closing()
    {
        QFETCH(QString, how);
        auto *action = dialog->findChild<QAction *>(QStringLiteral("actionclose"));
        QVERIFY(action);
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_W));
        ModalDriver driver;
        // The steps run inside the dialog's modal loop. The shortcut is sent to a password field,
        // so it has to work while the user is typing there.
        driver.expectClass("ChangePasswordDialog").run([&](QWidget *w) {
            if (how == QLatin1String("ctrl+w"))
                QTest::keyClick(ui()->lneCurPwd, Qt::Key_W, Qt::ControlModifier);
            else if (how == QLatin1String("close"))
                w->close();
            else
                QTest::mouseClick(ui()->btnCancel, Qt::LeftButton);
        });
        // The three ways out give the same result as a rejected dialog, so a caller need not tell
        // them apart.
        QCOMPARE(dialog->exec(), 0);
    }

    void keypad_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("end");
        QTest::newRow("current, enter") << "btnVK1" << "lneCurPwd" << "enter";
        QTest::newRow("new, enter") << "btnVK2" << "lnePassword" << "enter";
        QTest::newRow("repeated, enter") << "btnVK3" << "lneRePassword" << "enter";
        QTest::newRow("new, cancel") << "btnVK2" << "lnePassword" << "cancel";
        QTest::newRow("new, lock") << "btnVK2" << "lnePassword" << "lock";
    }

    // The hidden keypad buttons open the keypad on the settings folder; only
    // Enter changes the field.
    void keypad()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, end);
        // Level 0 shows that the keypad read this file: with no settings at all its slider stands
        // at 2.
        encipherInto(path(QStringLiteral("tarnwellconfig.zor")), "[MainWindow]\nVkey=0\n");
        dialog->setWindowTitle(QStringLiteral("Title - Change Password"));
        auto *edit = dialog->findChild<QLineEdit *>(field);
        // A password already in the field lets the cancel and lock rows prove that it survives,
        // and gives the meter a rating other than that of "a".
        edit->setText(QStringLiteral("Abcdefg1"));
        const QString strength = ui()->lbStrength->text();
        QSignalSpy spy(dialog.get(), SIGNAL(userAction()));
        QString title;
        int level = -1;
        ModalDriver driver;
        auto &keypad = driver.expectClass("Vir_KeyPad_Dialog").run([&](QWidget *w) {
            title = w->windowTitle();
            level = w->findChild<QSlider *>(QStringLiteral("slide_SecureLevel"))->value();
            clickKey(w, QStringLiteral("a"));
            // Discards what opening the keypad and clicking the key reported, so the count at the
            // end comes from closing it.
            spy.clear();
        });
        if (end == QLatin1String("enter"))
            keypad.click("Enter");
        else if (end == QLatin1String("cancel"))
            keypad.click("Cancel");
        else
            keypad.run([&](QWidget *) { emit window->appLocked(); });
        // click() works on a hidden button, as it asks only whether the button is enabled. It
        // returns once the keypad has closed, so the checks below see the final state.
        dialog->findChild<QPushButton *>(button)->click();
        // A step left over would mean that the keypad had not opened or had not been closed as
        // scripted.
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(title, QStringLiteral("Title - Change Password - Virtual Keyboard"));
        QCOMPARE(level, 0);
        QCOMPARE(edit->text(), end == QLatin1String("enter") ? QStringLiteral("a") : QStringLiteral("Abcdefg1"));
        // Text taken over from the keypad must go through the strength meter like typed text: "a"
        // rates as "Weak".
        if (field == QLatin1String("lnePassword"))
            QCOMPARE(ui()->lbStrength->text(), end == QLatin1String("enter") ? QStringLiteral("Weak") : strength);
        QVERIFY(spy.count() >= 1);
    }

    void saveSetting_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("workCopy");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("nothing there") << QByteArray() << QByteArray() << "blue"
                                       << QByteArray("[Settings]\npasswordhint=blue\n");
        QTest::newRow("from the file") << QByteArray("[MainWindow]\nVkey=0\n[Settings]\npasswordhint=old\n")
                                       << QByteArray() << "blue"
                                       << QByteArray("[MainWindow]\nVkey=0\n[Settings]\npasswordhint=blue\n");
        // The work copy wins over the file: encryptionMethod stays, while DoNotAsk, found in the
        // file alone, does not appear in the result.
        QTest::newRow("pending work copy") << QByteArray("[Settings]\npasswordhint=file\nDoNotAsk=true\n")
                                           << QByteArray("[Settings]\nencryptionMethod=3\n") << "blue"
                                           << QByteArray("[Settings]\nencryptionMethod=3\npasswordhint=blue\n");
        // An empty hint replaces the old one and leaves the key in place with an empty value.
        QTest::newRow("empty hint") << QByteArray("[Settings]\npasswordhint=old\n") << QByteArray() << ""
                                    << QByteArray("[Settings]\npasswordhint=\n");
    }

    // The hint goes into the work copy, which stays; the file is not touched.
    void saveSetting()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, workCopy);
        QFETCH(QString, hint);
        QFETCH(QByteArray, expected);
        const QString settings = path(QStringLiteral("tarnwellconfig.zor"));
        // An empty column means that the file does not exist at the start, not that it is empty.
        if (!file.isEmpty())
            encipherInto(settings, file);
        if (!workCopy.isEmpty())
            writeFile(path(QStringLiteral("tempconfig.zor")), workCopy);
        const QByteArray before = readAll(settings);
        ui()->passwordHint->setText(hint);
        QCOMPARE(dialog->getpasswordHint(), hint);
        dialog->saveSetting();
        QCOMPARE(iniOf(readAll(path(QStringLiteral("tempconfig.zor")))), iniOf(expected));
        QCOMPARE(readAll(settings), before);
    }

    void saveSettingThrows()
    {
        // A folder in place of the settings file makes it impossible to open. The error has to
        // reach the caller of saveSetting() as an exception.
        QVERIFY(QDir().mkpath(path(QStringLiteral("tarnwellconfig.zor"))));
        ui()->passwordHint->setText(QStringLiteral("blue"));
        QVERIFY_EXCEPTION_THROWN(dialog->saveSetting(), ZORException);
    }
};

QTEST_MAIN(TstChangePasswordDialog)
#include "tst_changepassworddialog.moc"
