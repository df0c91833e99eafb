/*
 * Drives the dialog as a user would, with key events, check box changes and button clicks, then
 * reads the outcome back from its child widgets, which are looked up by object name. Visible
 * results are the strength word, the bar count, the box colours, the mismatch text and whether OK
 * is enabled. The scoring and character-class functions are also called directly, so a wrong score
 * can be told apart from a wrong display. Qt Test runs init() and cleanup() around each test
 * function and each data row, so no text or ticked box carries over.
 */
#include "PwdChecker.h"
#include "TWLiteCreatePasswordDialog.h"
#include "ui_TWLiteCreatePasswordDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// The strength meter through the first-password dialog's widgets.
class TstPasswordMeter : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TWLiteCreatePasswordDialog> dialog;
    // Handed to the dialog's constructor by init(); no test reads it.
    QString unused;

    template <typename T> T *child(const char *name) const
    {
        T *w = dialog->findChild<T *>(QLatin1String(name));
        // A missing name and a widget of another type both give null. qFatal ends the whole run,
        // because QVERIFY returns without a value and so cannot be used in a function that returns
        // a pointer.
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    QLineEdit *password() const { return child<QLineEdit>("lnePassword"); }
    QLineEdit *repeat() const { return child<QLineEdit>("lneRePassword"); }
    QPushButton *ok() const { return child<QPushButton>("btnOK"); }
    QString word() const { return child<QLabel>("lbStrength")->text(); }
    QString mismatch() const { return child<QLabel>("lblPasswordMatch")->text(); }

    // Key presses carrying each character, so non-ASCII text types too.
    static void type(QWidget *w, const QString &text)
    {
        // The line edit inserts the event's text at its cursor, so a second call appends to what
        // is there. Call clear() first to replace a text.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    int segments() const
    {
        int shown = 0;
        // isHidden() reports the bar's own hidden flag. The dialog is never shown here, so
        // isVisible() would be false for every bar.
        for (int i = 1; i <= 10; ++i)
            if (!child<QLabel>(QByteArray("bar" + QByteArray::number(i)).constData())->isHidden())
                ++shown;
        return shown;
    }

    // "b" black or "r" red per rule box: length, case, digit, special.
    QString colours() const
    {
        QString out;
        for (const char *name : {"chk6Character", "chkUpperLower", "chkNumeric", "chkSpecialCharacter"}) {
            // The Active group is named explicitly because the dialog is never the active window.
            // A colour other than the two expected becomes '?', which no expected string contains,
            // so the comparison fails.
            const QColor c = child<QCheckBox>(name)->palette().color(QPalette::Active, QPalette::WindowText);
            out += c == QColor(Qt::red)     ? QLatin1Char('r')
                   : c == QColor(Qt::black) ? QLatin1Char('b')
                                            : QLatin1Char('?');
        }
        return out;
    }

private slots:
    void init() { dialog = std::make_unique<TWLiteCreatePasswordDialog>(unused); }
    void cleanup() { dialog.reset(); }

    void freshDialog()
    {
        QCOMPARE(dialog->objectName(), QStringLiteral("TWLiteCreatePasswordDialog"));
        // Equal minimum and maximum sizes make the dialog impossible to resize.
        QCOMPARE(dialog->minimumSize(), QSize(550, 445));
        QCOMPARE(dialog->maximumSize(), QSize(550, 445));
        QVERIFY(!ok()->isEnabled());
        QCOMPARE(segments(), 0);
        QVERIFY(word().isEmpty());
        QVERIFY(child<QCheckBox>("chk6Character")->isChecked());
        QVERIFY(child<QCheckBox>("chkUpperLower")->isChecked());
        QVERIFY(child<QCheckBox>("chkNumeric")->isChecked());
        // The special rule starts off, unlike the other three. That is why "abcdefgh" in
        // typing_data() expects a black fourth box without holding a special character.
        QVERIFY(!child<QCheckBox>("chkSpecialCharacter")->isChecked());
        QVERIFY(child<QPushButton>("btnVK1")->isHidden());
        QVERIFY(child<QPushButton>("btnVK2")->isHidden());
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(ok()->text(), QStringLiteral("OK"));
        QCOMPARE(child<QPushButton>("btnCancel")->text(), QStringLiteral("Cancel"));
        QCOMPARE(password()->echoMode(), QLineEdit::Password);
        QCOMPARE(repeat()->echoMode(), QLineEdit::Password);
    }

    void typing_data()
    {
        // The score and the bars are separate columns because they can differ: a score of 9 lights
        // all 10 bars. At eight characters, "abcdefgh" scores 6, a capital and a digit raise it to
        // 9, and a special character to 10. The length box is red at six characters and black at
        // seven.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("repeated");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("bars");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<bool>("okEnabled");

        // An empty password is not judged: its boxes stay black although three rules are on.
        QTest::newRow("empty") << ""
                               << "" << 0 << "" << 0 << "bbbb" << false;
        QTest::newRow("3 digits") << "123"
                                  << "" << 2 << "Weak" << 2 << "rrbb" << false;
        QTest::newRow("8 lower, repeated") << "abcdefgh"
                                           << "abcdefgh" << 6 << "Good" << 6 << "brrb" << false;
        QTest::newRow("4") << "abcd"
                           << "" << 2 << "Weak" << 2 << "rrrb" << false;
        QTest::newRow("5") << "abcde"
                           << "" << 3 << "Weak" << 3 << "rrrb" << false;
        QTest::newRow("6") << "abcdef"
                           << "" << 4 << "Fair" << 4 << "rrrb" << false;
        QTest::newRow("7") << "abcdefg"
                           << "" << 5 << "Fair" << 5 << "brrb" << false;
        QTest::newRow("7 mixed") << "aB3;xyz"
                                 << "aB3;xyz" << 9 << "Excellent" << 10 << "bbbb" << true;
        // Every rule passes here, but the empty repeat field keeps OK disabled.
        QTest::newRow("8 mixed") << "aB3;xyzW"
                                 << "" << 10 << "Excellent" << 10 << "bbbb" << false;
        QTest::newRow("8 with case, digit") << "Abcdefg1"
                                            << "" << 9 << "Excellent" << 10 << "bbbb" << false;
        // Seven letters outside ASCII score 5, as "abcdefg" does, and fail the case rule in the
        // same way.
        QTest::newRow("non-ASCII letters") << QString::fromUtf8("äöüßéàç") << "" << 5 << "Fair" << 5 << "brrb" << false;
        QTest::newRow("blank") << " "
                               << "" << 1 << "Weak" << 1 << "rrrb" << false;
    }

    void typing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, repeated);
        QFETCH(int, score);
        QFETCH(QString, word);
        QFETCH(int, bars);
        QFETCH(QString, boxes);
        QFETCH(bool, okEnabled);

        type(password(), typed);
        type(repeat(), repeated);
        // Confirms that the key events arrived, so later failures point to the judging and not to
        // the input.
        QCOMPARE(password()->text(), typed);
        QCOMPARE(PasswordStrengthMeter::score(typed), score);
        // The fetched column hides the member function of the same name, hence this->.
        QCOMPARE(this->word(), word);
        QCOMPARE(segments(), bars);
        QCOMPARE(colours(), boxes);
        // Holds for every row, since the repeated text is either empty or equal to the password.
        QVERIFY(mismatch().isEmpty());
        QCOMPARE(ok()->isEnabled(), okEnabled);
        QCOMPARE(dialog->isValid(), okEnabled);
    }

    // Every printable ASCII character against the special-character class.
    void specialCharacters()
    {
        const QString members = QStringLiteral(";,:_=+|/?^&!.@$#*()%~<>{}");
        // Catches a character lost from or added to the literal above. The eight other printable
        // ASCII characters that are neither letters nor digits, such as the space, hyphen and
        // backslash, must be rejected.
        QCOMPARE(members.size(), 25);
        for (char c = 0x20; c < 0x7f; ++c) {
            const QString text = QStringLiteral("ab") + QLatin1Char(c);
            QVERIFY2(PwdChecker::containsSpecialChar(text) == members.contains(QLatin1Char(c)), text.toLatin1());
        }
        QVERIFY(!PwdChecker::containsSpecialChar(QStringLiteral("x\n")));
        // A line break must not end the search: the only member stands on the third line.
        QVERIFY(PwdChecker::containsSpecialChar(QStringLiteral("a\nb\n;\n")));
        QVERIFY(!PwdChecker::containsLowCaseChar(QString::fromUtf8("é")));
        QVERIFY(!PwdChecker::containsUpCaseChar(QString::fromUtf8("É")));
        // U+0663 is a decimal digit in Unicode, but only 0 to 9 count here.
        QVERIFY(!PwdChecker::containsDigit(QString::fromUtf8("\u0663")));
    }

    // A text that is not well-formed UTF-16 is judged by its characters: an
    // unpaired surrogate changes no class and counts in the length only, as
    // a letter outside ASCII does.
    void unpairedSurrogate_data()
    {
        QTest::addColumn<QString>("odd");
        QTest::newRow("high") << QString(QChar(0xD83D));
        QTest::newRow("low") << QString(QChar(0xDE00));
        // Low before high does not form a pair, so this row adds two separate units where the
        // others add one.
        QTest::newRow("reversed pair") << QString(QChar(0xDE00)) + QChar(0xD83D);
    }
    void unpairedSurrogate()
    {
        QFETCH(QString, odd);
        for (const QString &text : {QStringLiteral("ab"), QStringLiteral("AB"), QStringLiteral("12"),
                                    QStringLiteral(";!"), QStringLiteral("aZ9;")}) {
            // The odd units go after the first character, so "ab" becomes "a", odd, "b", with
            // ordinary text on both sides.
            const QString mixed = text.left(1) + odd + text.mid(1);
            QCOMPARE(PwdChecker::containsLowCaseChar(mixed), PwdChecker::containsLowCaseChar(text));
            QCOMPARE(PwdChecker::containsUpCaseChar(mixed), PwdChecker::containsUpCaseChar(text));
            QCOMPARE(PwdChecker::containsDigit(mixed), PwdChecker::containsDigit(text));
            QCOMPARE(PwdChecker::containsSpecialChar(mixed), PwdChecker::containsSpecialChar(text));
        }
        const QString password = QStringLiteral("Kx7;qW2!");
        QString accented = password;
        // One é per odd unit keeps both texts equally long: nine characters for a single
        // surrogate, ten for the reversed pair.
        accented.insert(4, QString(odd.size(), QChar(0xE9)));
        QCOMPARE(PwdChecker::pwdcheck(password.left(4) + odd + password.mid(4), QString()),
                 PwdChecker::pwdcheck(accented, QString()));
        // 126 to the 9th is below 26 to the 14th, to the 10th above it.
        QCOMPARE(PwdChecker::pwdcheck(password.left(4) + odd + password.mid(4), QString()), odd.size() == 1 ? 2 : 3);
    }

    // With the special rule on, a text whose only extra character is not a
    // member earns no point and fails the rule.
    void specialRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("special");
        // The shared start "Abcdef1" already satisfies case and digit, and the eighth character
        // completes a sufficient length, so the last character alone decides each row.
        QTest::newRow("hyphen") << "Abcdef1-" << false;
        QTest::newRow("backslash") << "Abcdef1\\" << false;
        QTest::newRow("space") << "Abcdef1 " << false;
        QTest::newRow("semicolon") << "Abcdef1;" << true;
        QTest::newRow("underscore") << "Abcdef1_" << true;
        QTest::newRow("brace") << "Abcdef1{" << true;
    }

    void specialRule()
    {
        QFETCH(QString, typed);
        QFETCH(bool, special);
        // With this rule left off, as in a fresh dialog, the hyphen row would show four black
        // boxes and enable OK.
        child<QCheckBox>("chkSpecialCharacter")->setChecked(true);
        type(password(), typed);
        type(repeat(), typed);
        QCOMPARE(PasswordStrengthMeter::score(typed), special ? 10 : 9);
        QCOMPARE(colours(), special ? QStringLiteral("bbbb") : QStringLiteral("bbbr"));
        QCOMPARE(ok()->isEnabled(), special);
    }

    void allRulesOffOnlyMatchDecides()
    {
        for (const char *name : {"chk6Character", "chkUpperLower", "chkNumeric", "chkSpecialCharacter"})
            child<QCheckBox>(name)->setChecked(false);
        type(password(), QStringLiteral("x"));
        // Even with no rule on, an empty repeat field does not count as a match.
        QVERIFY(!ok()->isEnabled());
        type(repeat(), QStringLiteral("y"));
        QVERIFY(!ok()->isEnabled());
        QCOMPARE(mismatch(), QStringLiteral("Passwords do not match"));
        // Without clearing, the next key would make the field "yx".
        repeat()->clear();
        type(repeat(), QStringLiteral("x"));
        QVERIFY(ok()->isEnabled());
        QVERIFY(mismatch().isEmpty());
    }

    void uncheckingAFailedRuleEnablesOk()
    {
        type(password(), QStringLiteral("abcdefg1"));
        type(repeat(), QStringLiteral("abcdefg1"));
        QCOMPARE(colours(), QStringLiteral("brbb"));
        QVERIFY(!ok()->isEnabled());

        // The change of the box alone must trigger a new judgement, as nothing is typed in
        // between.
        child<QCheckBox>("chkUpperLower")->setChecked(false);
        QCOMPARE(colours(), QStringLiteral("bbbb"));
        QVERIFY(ok()->isEnabled());

        // Ticking it again brings the failure back.
        child<QCheckBox>("chkUpperLower")->setChecked(true);
        QCOMPARE(colours(), QStringLiteral("brbb"));
        QVERIFY(!ok()->isEnabled());
    }

    void uncheckingBeforeTypingKeepsOkDisabled()
    {
        child<QCheckBox>("chk6Character")->setChecked(false);
        // Both fields are empty and therefore equal, yet that must not enable OK when a rule
        // changes.
        QVERIFY(!ok()->isEnabled());
        QCOMPARE(colours(), QStringLiteral("bbbb"));
    }

    void repeatDifferingInCase()
    {
        // This password meets the default rules, so only the case-sensitive comparison can keep OK
        // disabled.
        type(password(), QStringLiteral("Abcdefg1"));
        type(repeat(), QStringLiteral("abcdefg1"));
        QCOMPARE(mismatch(), QStringLiteral("Passwords do not match"));
        QVERIFY(!ok()->isEnabled());
    }

    void repeatTypedFirst()
    {
        const QString text = QStringLiteral("Abcdef12");
        for (const QChar c : text) {
            type(repeat(), QString(c));
            QCOMPARE(mismatch(), QStringLiteral("Passwords do not match"));
        }
        for (int i = 0; i < text.size(); ++i) {
            type(password(), QString(text.at(i)));
            // A correct beginning is still a mismatch: "Abcdef1" against "Abcdef12" keeps the
            // message, and the eighth character removes it.
            QCOMPARE(mismatch(), i + 1 < text.size() ? QStringLiteral("Passwords do not match") : QString());
        }
        QVERIFY(ok()->isEnabled());
        // Emptying the new password again clears the message and blackens the boxes.
        password()->clear();
        // The repeat field still holds "Abcdef12". The first loop showed the message with an empty
        // password too, so the outcome there depends on which field changed last.
        QVERIFY(mismatch().isEmpty());
        QCOMPARE(colours(), QStringLiteral("bbbb"));
        QVERIFY(!ok()->isEnabled());
    }

    void okTakesThePasswordAsTyped()
    {
        // Blanks at both ends and in the middle show that nothing is trimmed or collapsed on the
        // way to the password member; the hint is checked likewise.
        const QString typed = QStringLiteral("  Abc 123  ");
        type(password(), typed);
        type(repeat(), typed);
        type(child<QLineEdit>("PasswordHint"), QStringLiteral(" my hint "));
        QVERIFY(ok()->isEnabled());
        QTest::mouseClick(ok(), Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->password, typed);
        QCOMPARE(dialog->getPasswordHint(), QStringLiteral(" my hint "));
    }

    void cancelRejects()
    {
        type(password(), QStringLiteral("Abcdef12"));
        // A new QDialog's result is 0, the same value as Rejected. Setting -1 first proves that
        // the click set it.
        dialog->setResult(-1);
        QTest::mouseClick(child<QPushButton>("btnCancel"), Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // Typed text must not reach the member when the dialog is cancelled.
        QVERIFY(dialog->password.isEmpty());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included after the
// class because Q_OBJECT is used in a source file and the generated code needs the full
// definition.
QTEST_MAIN(TstPasswordMeter)
#include "tst_passwordmeter.moc"
