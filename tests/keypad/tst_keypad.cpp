/*
 * Tests the on-screen keypad through real clicks: the layout of its keys, their shuffling, the
 * text they enter and the level it keeps in the settings. The helpers find keys by caption and
 * check a whole layout, returning an empty string when it is right and a description of the fault
 * otherwise. Tests that call exec() queue their clicks with a zero timer first, since exec()
 * blocks until the keypad closes. The random source and the log sink are global hooks, which
 * cleanup() takes out after each test.
 */
#include "FileCipherFixtures.h"
#include "FixtureFolder.h"
#include "MapTranslator.h"
#include "PushButton.h"
#include "RandomDraw.h"
#include "Vir_KeyPad_Dialog.h"
#include "ZORLogger.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace
{

// The sets hold 10 digits, 26 letters and 12 symbols, for frames of 18, 42 and 18 keys. Some
// characters therefore appear on more than one key.
const QString Digits = QStringLiteral("0123456789");
const QString Letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString Symbols = QStringLiteral("*+- $!.#%&/?");

// Gives null when the frame or its group is missing. keys() checks for that; the helpers below
// rely on the three frames being there.
QButtonGroup *groupOf(const Vir_KeyPad_Dialog &keypad, const char *frame)
{
    auto *f = keypad.findChild<QFrame *>(QLatin1String(frame));
    return f ? f->findChild<QButtonGroup *>() : nullptr;
}

// Lists the captions frame by frame in a fixed order, so two lists are equal only when the same
// captions sit on the same keys.
QStringList captions(const Vir_KeyPad_Dialog &keypad)
{
    QStringList out;
    for (const char *frame : {"num_frame", "char_frame", "special_char_frame"})
        for (QAbstractButton *key : groupOf(keypad, frame)->buttons())
            out << key->text();
    return out;
}

// The key whose caption is `caption`, in any frame.
QAbstractButton *keyFor(const Vir_KeyPad_Dialog &keypad, const QString &caption)
{
    // Takes the caption as the button stores it, so the ampersand key is found as "&&". Callers
    // look a key up again for each click, because a shuffle can move the character to another
    // button. Gives null when no key matches.
    for (const char *frame : {"num_frame", "char_frame", "special_char_frame"})
        for (QAbstractButton *key : groupOf(keypad, frame)->buttons())
            if (key->text() == caption)
                return key;
    return nullptr;
}

// Every character of the set shows on a key of the frame, and only those.
QString checkFrame(const Vir_KeyPad_Dialog &keypad, const char *frame, const QString &set)
{
    // A set, so that repeated characters count once.
    QSet<QChar> seen;
    for (QAbstractButton *key : groupOf(keypad, frame)->buttons()) {
        QString c = key->text();
        // Qt reads a single "&" in a button text as the mark of a shortcut letter and does not
        // draw it. A key that shows an ampersand needs "&&", so a lone one is a fault.
        if (c == QLatin1String("&&"))
            c = QStringLiteral("&");
        else if (c == QLatin1String("&"))
            return QStringLiteral("a lone ampersand on %1").arg(QLatin1String(frame));
        // Refuses captions outside the set, which leaves the count below to show whether a
        // character is missing.
        if (c.size() != 1 || !set.contains(c))
            return QStringLiteral("caption '%1' on %2").arg(key->text(), QLatin1String(frame));
        seen.insert(c.at(0));
    }
    // Only members of the set got this far, so equal sizes mean equal sets. With 7 missing from
    // the digits the text is "9 of 10 characters on num_frame".
    if (seen.size() != set.size())
        return QStringLiteral("%1 of %2 characters on %3").arg(seen.size()).arg(set.size()).arg(QLatin1String(frame));
    return QString();
}

// Reports the first fault found. The letters are checked against one case, so a frame that mixes
// upper and lower case fails.
QString checkLayout(const Vir_KeyPad_Dialog &keypad, bool upper)
{
    QString fault = checkFrame(keypad, "num_frame", Digits);
    if (fault.isEmpty())
        fault = checkFrame(keypad, "char_frame", upper ? Letters.toUpper() : Letters);
    if (fault.isEmpty())
        fault = checkFrame(keypad, "special_char_frame", Symbols);
    return fault;
}

} // namespace

class TstKeypad : public QObject, public FixtureFolder
{
    Q_OBJECT

private:
    // The settings file is enciphered, while the work copy beside it is plain INI text.
    // settingsText() deciphers the former for the checks.
    QString settingsFile() const { return path(QStringLiteral("tarnwellconfig.zor")); }
    QString workCopy() const { return path(QStringLiteral("tempconfig.zor")); }
    QByteArray settingsText() const { return decipheredByFile(settingsFile()); }

    template <typename T> static T *child(const Vir_KeyPad_Dialog &keypad, const char *name)
    {
        T *w = keypad.findChild<T *>(QLatin1String(name));
        // Ends the program instead of returning null, so the tests can use the result without a
        // check of their own.
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    static QLineEdit *field(const Vir_KeyPad_Dialog &k) { return child<QLineEdit>(k, "lineEdit"); }
    static QSlider *slider(const Vir_KeyPad_Dialog &k) { return child<QSlider>(k, "slide_SecureLevel"); }
    static QPushButton *boxButton(const Vir_KeyPad_Dialog &k, QDialogButtonBox::StandardButton which)
    {
        return child<QDialogButtonBox>(k, "buttonBox")->button(which);
    }

private slots:
    void init() { renew(); }
    void cleanup()
    {
        // The hooks set by the tests capture local variables by reference. They have to be removed
        // even after a failed check, or a later draw or log line would reach variables that no
        // longer exist.
        RandomDraw::setSource({});
        ZORLogger::setOutputSink({});
    }

    void form()
    {
        Vir_KeyPad_Dialog keypad(path());
        // Equal minimum and maximum sizes make the window fixed.
        QCOMPARE(keypad.minimumSize(), QSize(680, 248));
        QCOMPARE(keypad.maximumSize(), QSize(680, 248));
        QCOMPARE(keypad.windowTitle(), QStringLiteral("Virtual Keypad"));
        QCOMPARE(boxButton(keypad, QDialogButtonBox::Ok)->text(), QStringLiteral("Enter"));
        QCOMPARE(boxButton(keypad, QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
        QCOMPARE(field(keypad)->echoMode(), QLineEdit::Password);
        // Read-only to the user, so characters come in by the keys of the form; input() tries the
        // physical keyboard against it.
        QVERIFY(field(keypad)->isReadOnly());
    }

    void keys_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("columns");
        // Each frame comes to six rows: 18 keys in 3 columns, 42 in 7.
        QTest::newRow("digits") << "num_frame" << 18 << 3;
        QTest::newRow("letters") << "char_frame" << 42 << 7;
        QTest::newRow("symbols") << "special_char_frame" << 18 << 3;
    }

    void keys()
    {
        QFETCH(QString, frame);
        QFETCH(int, count);
        QFETCH(int, columns);
        Vir_KeyPad_Dialog keypad(path());
        QButtonGroup *group = groupOf(keypad, frame.toLatin1().constData());
        QVERIFY(group);
        QCOMPARE(group->buttons().size(), count);
        for (int id = 0; id < count; ++id) {
            // The ids must run from 0 without a gap. The cast gives null both for a missing id and
            // for a button of another class.
            auto *key = dynamic_cast<PushButton *>(group->button(id));
            QVERIFY2(key, qPrintable(QString::number(id)));
            QCOMPARE(key->parentWidget()->objectName(), frame);
            QCOMPARE(key->size(), QSize(30, 30));
            QCOMPARE(key->minimumSize(), QSize(30, 30));
            QCOMPARE(key->maximumSize(), QSize(30, 30));
            // Ids count along the rows, 34 pixels apart: a key of 30 and a gap of 4. Key 10 in a
            // frame of three columns is in column 1 and row 3, at (34, 102).
            QCOMPARE(key->pos(), QPoint(34 * (id % columns), 34 * (id / columns)));
        }
    }

    // Thousands of shuffles through real clicks, with the system's source and
    // with a seeded one: every character always shows, the letters in one case.
    void shuffles_data()
    {
        QTest::addColumn<bool>("seeded");
        QTest::newRow("system") << false;
        QTest::newRow("seeded") << true;
    }

    void shuffles()
    {
        QFETCH(bool, seeded);
        QRandomGenerator seededSource(4711);
        // Set before the keypad is built, so that its first layout is drawn from the seeded source
        // too. The generator is declared before the keypad and outlives it.
        if (seeded)
            RandomDraw::setSource([&seededSource] { return seededSource.generate(); });
        Vir_KeyPad_Dialog keypad(path());
        QCOMPARE(checkLayout(keypad, false), QString());
        bool upper = false;
        for (int i = 0; i < 2500; ++i) {
            // Five kinds of action take turns: a key, another key, backspace, shift, and either
            // reset or a direct shuffle.
            switch (i % 5) {
            case 0:
            case 1:
                // Odd rounds click a letter and even ones a symbol. The id stays below 18, the
                // size of the smaller frame, so the button exists in both.
                QTest::mouseClick(groupOf(keypad, i % 2 ? "char_frame" : "special_char_frame")->button(i % 18),
                                  Qt::LeftButton);
                break;
            case 2:
                QTest::mouseClick(child<QPushButton>(keypad, "btnBackSpace"), Qt::LeftButton);
                break;
            case 3:
                QTest::mouseClick(child<QPushButton>(keypad, "btnShift"), Qt::LeftButton);
                // Tracks the case that the letters should show. Nothing else in the loop changes
                // it, so shift has to hold through key clicks, backspace, reset and direct
                // shuffles.
                upper = !upper;
                break;
            default:
                // Within the last kind of action, one round in four uses the reset button: 4, 24,
                // 44 and so on. Rounds 9, 14 and 19 shuffle directly.
                if (i % 20 == 4)
                    QTest::mouseClick(child<QPushButton>(keypad, "brnReset"), Qt::LeftButton);
                else
                    keypad.random_Keypad();
                break;
            }
            const QString fault = checkLayout(keypad, upper);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("shuffle %1: %2").arg(i).arg(fault)));
        }
    }

    // Layouts come from the system's generator, not from the clock.
    void backToBackDiffer()
    {
        // Both are built within the same moment, so layouts seeded from a coarse clock could come
        // out alike. Two random layouts of 78 keys are practically never equal.
        const Vir_KeyPad_Dialog first(path());
        const Vir_KeyPad_Dialog second(path());
        QVERIFY(captions(first) != captions(second));
    }

    // Draws are reduced without bias: the top remainder of a 32-bit draw is
    // drawn again rather than folded onto the low results.
    void unbiasedDraw()
    {
        // The first two values are among the refused ones and the third is below 18. The result is
        // therefore 7, after three draws.
        QList<quint32> script = {0xFFFFFFFFu, 0xFFFFFFFEu, 7u};
        int draws = 0;
        RandomDraw::setSource([&] {
            ++draws;
            return script.takeFirst();
        });
        // 2^32 mod 18 = 4: the four largest values are refused.
        QCOMPARE(RandomDraw::bounded(18u), 7u);
        QCOMPARE(draws, 3);
        // The largest value that is accepted: 4294967291, just below the multiple 4294967292,
        // which leaves 17. It is the only one in the script, so refusing it would ask an empty
        // list for more.
        script = {0xFFFFFFFBu};
        QCOMPARE(RandomDraw::bounded(18u), 0xFFFFFFFBu % 18);
    }

    void input()
    {
        Vir_KeyPad_Dialog keypad(path());
        QLineEdit *text = field(keypad);
        QSignalSpy activity(&keypad, SIGNAL(userAction()));

        QTest::mouseClick(keyFor(keypad, "a"), Qt::LeftButton);
        QCOMPARE(text->text(), QStringLiteral("a"));
        // One click on a key reports exactly one action, though the click consists of a press and
        // a release.
        QCOMPARE(activity.count(), 1);

        QTest::mouseClick(child<QPushButton>(keypad, "btnShift"), Qt::LeftButton);
        QCOMPARE(checkLayout(keypad, true), QString());
        QTest::mouseClick(keyFor(keypad, "B"), Qt::LeftButton);
        // Shift stays on until it is clicked again; typing "B" does not release it. This second
        // click brings the small letters back for the "c".
        QTest::mouseClick(child<QPushButton>(keypad, "btnShift"), Qt::LeftButton);
        QCOMPARE(checkLayout(keypad, false), QString());
        QTest::mouseClick(keyFor(keypad, "c"), Qt::LeftButton);
        // The key's caption is "&&", but it must enter a single "&".
        QTest::mouseClick(keyFor(keypad, "&&"), Qt::LeftButton);
        QTest::mouseClick(keyFor(keypad, " "), Qt::LeftButton);
        QTest::mouseClick(keyFor(keypad, "7"), Qt::LeftButton);
        QCOMPARE(text->text(), QStringLiteral("aBc& 7"));
        QCOMPARE(keypad.getPassword(), QStringLiteral("aBc& 7"));

        // The physical keyboard adds nothing, wherever it types.
        QTest::keyClicks(text, QStringLiteral("xyz"));
        QTest::keyClicks(&keypad, QStringLiteral("xyz "));
        QCOMPARE(text->text(), QStringLiteral("aBc& 7"));

        QTest::mouseClick(child<QPushButton>(keypad, "btnBackSpace"), Qt::LeftButton);
        // Backspace took the "7" and kept the space before it.
        QCOMPARE(text->text(), QStringLiteral("aBc& "));

        // "Show Plain Text" switches the echo and reports activity, keeping the keys.
        const QStringList before = captions(keypad);
        activity.clear();
        QTest::mouseClick(child<QCheckBox>(keypad, "checkBox"), Qt::LeftButton);
        QCOMPARE(text->echoMode(), QLineEdit::Normal);
        QCOMPARE(captions(keypad), before);
        QVERIFY(activity.count() >= 1);
        QTest::mouseClick(child<QCheckBox>(keypad, "checkBox"), Qt::LeftButton);
        QCOMPARE(text->echoMode(), QLineEdit::Password);
        QCOMPARE(captions(keypad), before);

        QTest::mouseClick(child<QPushButton>(keypad, "brnReset"), Qt::LeftButton);
        QCOMPARE(text->text(), QString());
        // Reset empties the field and deals the keys anew. The comparison relies on two random
        // layouts being practically never the same.
        QVERIFY(captions(keypad) != before);

        // Backspace on the empty field still reshuffles.
        const QStringList empty = captions(keypad);
        activity.clear();
        QTest::mouseClick(child<QPushButton>(keypad, "btnBackSpace"), Qt::LeftButton);
        QCOMPARE(text->text(), QString());
        QVERIFY(captions(keypad) != empty);
        QCOMPARE(activity.count(), 1);
    }

    void activity_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("counts");
        QTest::newRow("mouse press") << "press" << true;
        QTest::newRow("double click") << "double" << true;
        QTest::newRow("key press") << "key press" << true;
        QTest::newRow("key release") << "key release" << false;
        QTest::newRow("mouse move") << "move" << false;
    }

    void activity()
    {
        QFETCH(QString, input);
        QFETCH(bool, counts);
        Vir_KeyPad_Dialog keypad(path());
        QSignalSpy spy(&keypad, SIGNAL(userAction()));
        // The events are sent to the dialog itself, so the signal has to come from its own event
        // handling and not from a key.
        const QPoint empty(590, 240);
        if (input == QLatin1String("press"))
            QTest::mousePress(&keypad, Qt::LeftButton, Qt::NoModifier, empty);
        else if (input == QLatin1String("double"))
            QTest::mouseDClick(&keypad, Qt::LeftButton, Qt::NoModifier, empty);
        else if (input == QLatin1String("key press"))
            QTest::keyPress(&keypad, Qt::Key_X);
        else if (input == QLatin1String("key release"))
            QTest::keyRelease(&keypad, Qt::Key_X);
        else
            QTest::mouseMove(&keypad, empty);
        // Presses count as the user being active, releases and moves do not. Mere movement of the
        // mouse would otherwise keep reporting activity.
        QCOMPARE(spy.count() > 0, counts);
    }

    void exec_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("result");
        QTest::newRow("enter") << "enter" << 1;
        QTest::newRow("cancel") << "cancel" << 0;
        QTest::newRow("close") << "close" << 0;
        QTest::newRow("lock") << "lock" << 0;
    }

    // The slider's position is stored whichever way the keypad closes.
    void exec()
    {
        QFETCH(QString, end);
        QFETCH(int, result);
        encipherInto(settingsFile(), "[Settings]\npasswordhint=blue\n");
        Vir_KeyPad_Dialog keypad(path());
        QAction lock;
        // The file holds a hint but no level, which gives 1. Moving the slider to 0 later is
        // therefore a real change.
        QCOMPARE(slider(keypad)->value(), 1);
        QVERIFY(!QFile::exists(workCopy()));
        // Stands for the lock signal of the application, which reaches the keypad as a plain
        // reject().
        QObject::connect(&lock, SIGNAL(triggered()), &keypad, SLOT(reject()));
        // The zero timer fires once exec() has started its event loop, so the clicks reach the
        // open keypad.
        QTimer::singleShot(0, &keypad, [&] {
            slider(keypad)->setValue(0);
            QTest::mouseClick(keyFor(keypad, "q"), Qt::LeftButton);
            if (end == QLatin1String("enter"))
                QTest::mouseClick(boxButton(keypad, QDialogButtonBox::Ok), Qt::LeftButton);
            else if (end == QLatin1String("cancel"))
                QTest::mouseClick(boxButton(keypad, QDialogButtonBox::Cancel), Qt::LeftButton);
            else if (end == QLatin1String("close"))
                keypad.close();
            else
                lock.trigger();
        });
        QCOMPARE(keypad.exec(), result);
        // The entered text stays readable after a cancel as well. A caller has to go by the result
        // of exec() to know whether it may use it.
        QCOMPARE(keypad.getPassword(), QStringLiteral("q"));
        QVERIFY(!QFile::exists(workCopy()));
        // QSettings reads from a file, so the deciphered text is put into one under another name,
        // apart from the two that the keypad works with.
        writeFile(path(QStringLiteral("check.ini")), settingsText());
        QSettings check(path(QStringLiteral("check.ini")), QSettings::IniFormat);
        QCOMPARE(check.value(QStringLiteral("MainWindow/Vkey")).toInt(), 0);
        // Saving the level must keep the entries that belong to other parts of the program.
        QCOMPARE(check.value(QStringLiteral("Settings/passwordhint")).toString(), QStringLiteral("blue"));
    }

    void level_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("level");
        // Settings without a level give 1, whereas no settings at all leave the form's value of 2,
        // as noSettings() shows.
        QTest::newRow("absent") << QByteArray("[Settings]\nx=1\n") << 1;
        QTest::newRow("low") << QByteArray("[MainWindow]\nVkey=0\n") << 0;
        QTest::newRow("realtime") << QByteArray("[MainWindow]\nVkey=2\n") << 2;
        // The slider ends at 2, so the stored 9 comes out as 2.
        QTest::newRow("out of range") << QByteArray("[MainWindow]\nVkey=9\n") << 2;
    }

    void level()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, level);
        encipherInto(settingsFile(), ini);
        Vir_KeyPad_Dialog keypad(path());
        QCOMPARE(slider(keypad)->value(), level);
    }

    // A work copy another user left is newer than the file: the keypad keeps
    // what it holds and adds the level to it.
    void pendingWorkCopy()
    {
        encipherInto(settingsFile(), "[Settings]\npasswordhint=old\n");
        // The two sources hold different hints, which shows at the end which of them was kept.
        writeFile(workCopy(), "[MainWindow]\nVkey=0\n[Settings]\npasswordhint=new\n");
        {
            Vir_KeyPad_Dialog keypad(path());
            QCOMPARE(slider(keypad)->value(), 0);
            // Building the keypad already takes in the work copy and removes it, before anything
            // is saved.
            QVERIFY(!QFile::exists(workCopy()));
            slider(keypad)->setValue(1);
            // Saves the level even though exec() was not called. The block then destroys the
            // keypad before the files are examined.
            keypad.reject();
        }
        QVERIFY(!QFile::exists(workCopy()));
        writeFile(path(QStringLiteral("check.ini")), settingsText());
        QSettings check(path(QStringLiteral("check.ini")), QSettings::IniFormat);
        QCOMPARE(check.value(QStringLiteral("Settings/passwordhint")).toString(), QStringLiteral("new"));
        // A missing key would read as 0, so the 1 shows that the level was really written.
        QCOMPARE(check.value(QStringLiteral("MainWindow/Vkey")).toInt(), 1);
    }

    // Nothing to read the level from: the form's value, and nothing written.
    // A settings file that does not decrypt counts as none.
    void noSettings_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("none") << QByteArray();
        QTest::newRow("damaged") << QByteArray("not enciphered at all");
    }

    void noSettings()
    {
        QFETCH(QByteArray, file);
        if (!file.isEmpty())
            writeFile(settingsFile(), file);
        const QString folder = path(QStringLiteral("new/System Files"));
        // Without a file the keypad gets a folder that does not exist, two levels deep. The
        // damaged file lies in the test's own folder.
        const QString used = file.isEmpty() ? folder : path();
        Vir_KeyPad_Dialog keypad(used);
        // Opening the keypad makes no folder: only a save of its level would.
        QCOMPARE(QFileInfo(used).isDir(), !file.isEmpty());
        QCOMPARE(slider(keypad)->value(), 2);
        QTimer::singleShot(0, &keypad, [&] {
            QTest::mouseClick(keyFor(keypad, "5"), Qt::LeftButton);
            QTest::mouseClick(boxButton(keypad, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QCOMPARE(keypad.exec(), 1);
        QCOMPARE(keypad.getPassword(), QStringLiteral("5"));
        // An absent folder lists as empty too, so this holds whether or not closing the keypad has
        // made one.
        if (file.isEmpty())
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
        else // kept aside byte for byte, nothing written in its place
            QCOMPARE(readAll(settingsFile() + QStringLiteral(".unreadable")), file);
        // The damaged file has been moved, not copied: nothing is left under its old name.
        QVERIFY(file.isEmpty() || !QFile::exists(settingsFile()));
        QVERIFY(!QFile::exists(used + QStringLiteral("/tempconfig.zor")));
    }

    // A settings file that cannot be opened: a warning in the log, no box,
    // and the keypad still gives its password.
    void unreadable()
    {
        // A folder under the name of the settings file exists but cannot be opened as one, unlike
        // the damaged file of noSettings(), which can be read and fails to decipher.
        QVERIFY(QDir().mkpath(settingsFile()));
        QStringList lines;
        ZORLogger::setOutputSink([&lines](const QByteArray &line) { lines << QString::fromLatin1(line); });
        Vir_KeyPad_Dialog keypad(path());
        QCOMPARE(slider(keypad)->value(), 2);
        QTimer::singleShot(0, &keypad, [&] {
            QTest::mouseClick(keyFor(keypad, "x"), Qt::LeftButton);
            QTest::mouseClick(boxButton(keypad, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QCOMPARE(keypad.exec(), 1);
        QCOMPARE(keypad.getPassword(), QStringLiteral("x"));
        QVERIFY(QFileInfo(settingsFile()).isDir());
        // One warning for the read when the keypad is built and one for the save when it closes.
        // The pattern looks for " W " before the text, so a line of another kind would not match.
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral(" W .*keypad level not read"))).size(), 1);
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral(" W .*keypad level not saved"))).size(), 1);
    }

    void languageChange()
    {
        Vir_KeyPad_Dialog keypad(path());
        // The title given by a caller lasts until the next language change, which sets the form's
        // own title again. A caller that wants to keep its title has to set it afresh.
        keypad.setWindowTitle(QStringLiteral("Caller - Virtual Keyboard"));
        MapTranslator translator;
        translator.add("Vir_KeyPad_Dialog", QStringLiteral("Enter"), QStringLiteral("Eingabe"));
        translator.add("Vir_KeyPad_Dialog", QStringLiteral("Show Plain Text"), QStringLiteral("Klartext"));
        // The Cancel caption is looked up in the main form's context, while the Enter caption
        // belongs to the keypad's own.
        translator.add("MainWindowClass", QStringLiteral("Cancel"), QStringLiteral("Abbrechen"));
        QCoreApplication::installTranslator(&translator);
        // The language change arrives as a posted event, so this check waits for it and the ones
        // after it need not.
        QTRY_COMPARE(keypad.windowTitle(), QStringLiteral("Virtual Keypad"));
        QCOMPARE(boxButton(keypad, QDialogButtonBox::Ok)->text(), QStringLiteral("Eingabe"));
        QCOMPARE(boxButton(keypad, QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(child<QCheckBox>(keypad, "checkBox")->text(), QStringLiteral("Klartext"));
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(TstKeypad)
#include "tst_keypad.moc"
