/*
 * Scores a password as it is typed and decides whether a dialog's OK button is usable. The
 * constructor collects the widgets once; evaluate() then recomputes score, rules and match after a
 * password edit, while repeatChanged() redoes just the match. Both keep their results in flags,
 * which isValid() combines and updateOk() passes on to the button.
 */
#include "PasswordStrengthMeter.h"

#include "passwords/PwdChecker.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace
{

// Index in flags just after the four Rule values.
const int Match = 4;

// The search goes by object name through the dialog's children, so the form must be set up first.
// A missing name stops a debug build at the assertion.
template <typename T> T *child(QWidget *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(QLatin1String(name));
    Q_ASSERT_X(widget, "PasswordStrengthMeter", name);
    return widget;
}

// The texts are the main form's; marked here so that the catalogues hold them
// in that context.
QString formText(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}

} // namespace

PasswordStrengthMeter::PasswordStrengthMeter(QWidget *dialog)
    : lnePassword(child<QLineEdit>(dialog, "lnePassword")), lneRePassword(child<QLineEdit>(dialog, "lneRePassword")),
      lbStrength(child<QLabel>(dialog, "lbStrength")), lblPasswordMatch(child<QLabel>(dialog, "lblPasswordMatch")),
      btnOK(child<QPushButton>(dialog, "btnOK"))
{
    for (int i = 0; i < 10; ++i)
        bars[i] = child<QLabel>(dialog, QByteArray("bar").append(QByteArray::number(i + 1)).constData());
    rules[Length] = child<QCheckBox>(dialog, "chk6Character");
    rules[Case] = child<QCheckBox>(dialog, "chkUpperLower");
    rules[Digit] = child<QCheckBox>(dialog, "chkNumeric");
    rules[Special] = child<QCheckBox>(dialog, "chkSpecialCharacter");
}

void PasswordStrengthMeter::reset()
{
    for (bool &flag : flags)
        flag = false;
    btnOK->setEnabled(false);
    showScore(0);
}

// Length gives 1 point for one to three characters, n - 2 for four to six, 5 for seven and 6
// beyond that. Mixed case adds 2, a digit 1 and a special character 1, so the top is 10. "Abc12"
// gets 3 + 2 + 1 = 6.
int PasswordStrengthMeter::score(const QString &password)
{
    const int n = password.length();
    int score = 0;
    if (n >= 7)
        score = 5;
    else if (n >= 4)
        score = n - 2;
    else if (n >= 1)
        score = 1;
    if (PwdChecker::containsLowCaseChar(password) && PwdChecker::containsUpCaseChar(password))
        score += 2;
    if (PwdChecker::containsDigit(password))
        score += 1;
    if (PwdChecker::containsSpecialChar(password))
        score += 1;
    if (n > 7)
        score += 1;
    return score;
}

void PasswordStrengthMeter::showScore(int score)
{
    showScore(lbStrength, bars, score);
}

void PasswordStrengthMeter::showScore(QLabel *word, QLabel *const bars[10], int score)
{
    if (score <= 0)
        word->clear();
    else if (score <= 3)
        word->setText(formText(QT_TRANSLATE_NOOP("MainWindowClass", "Weak")));
    else if (score <= 5)
        word->setText(formText(QT_TRANSLATE_NOOP("MainWindowClass", "Fair")));
    else if (score <= 8)
        word->setText(formText(QT_TRANSLATE_NOOP("MainWindowClass", "Good")));
    else
        word->setText(formText(QT_TRANSLATE_NOOP("MainWindowClass", "Excellent")));

    // 9 and 10 both fill the strip: nine segments never show.
    const int shown = score >= 9 ? 10 : qMax(score, 0);
    // A score of 6 shows bars[0] to bars[5] and hides the other four.
    for (int i = 0; i < 10; ++i)
        bars[i]->setVisible(i < shown);
}

void PasswordStrengthMeter::evaluate()
{
    const QString password = lnePassword->text();
    showScore(score(password));

    // Must stay in Rule order: the loop below uses one index for holds, rules and flags.
    const bool holds[4] = {
        password.length() > 6,
        PwdChecker::containsLowCaseChar(password) && PwdChecker::containsUpCaseChar(password),
        PwdChecker::containsDigit(password),
        PwdChecker::containsSpecialChar(password),
    };
    for (int rule = Length; rule <= Special; ++rule) {
        // An unticked rule counts as met, so it cannot keep OK disabled.
        if (rules[rule]->isChecked()) {
            flags[rule] = holds[rule];
            setCheckBoxColor(rules[rule], holds[rule] ? Qt::black : Qt::red);
        } else {
            flags[rule] = true;
            setCheckBoxColor(rules[rule], Qt::black);
        }
    }

    flags[Match] = matches();
    if (flags[Match]) {
        lblPasswordMatch->clear();
    } else if (password.isEmpty()) {
        // Nothing typed yet: no rule is shown as failed.
        lblPasswordMatch->clear();
        // Just the colours are cleared. flags[Match] is still false here, which keeps OK disabled.
        for (QCheckBox *box : rules)
            setCheckBoxColor(box, Qt::black);
    } else if (lneRePassword->text().isEmpty()) {
        lblPasswordMatch->clear();
    } else {
        lblPasswordMatch->setText(formText(QT_TRANSLATE_NOOP("MainWindowClass", "Passwords do not match")));
    }
    updateOk();
}

void PasswordStrengthMeter::repeatChanged()
{
    // The repeated text affects neither score nor rules, so the rule flags left by the last
    // evaluate() still stand.
    flags[Match] = matches();
    if (flags[Match] || lneRePassword->text().isEmpty())
        lblPasswordMatch->clear();
    else
        lblPasswordMatch->setText(formText(QT_TRANSLATE_NOOP("MainWindowClass", "Passwords do not match")));
    updateOk();
}

void PasswordStrengthMeter::ruleToggled(Rule rule, int state)
{
    // Unticking meets the rule at once. Ticking sets false only until evaluate() tests the current
    // password and overwrites it.
    flags[rule] = state == Qt::Unchecked;
    if (state != Qt::Unchecked)
        evaluate();
    else
        setCheckBoxColor(rules[rule], Qt::black);
    updateOk();
}

bool PasswordStrengthMeter::isValid() const
{
    for (bool flag : flags)
        if (!flag)
            return false;
    return true;
}

void PasswordStrengthMeter::setCheckBoxColor(QCheckBox *box, const QColor &color)
{
    QPalette palette;
    // All colour groups are set, so the label keeps its colour when the window is inactive.
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(color, Qt::SolidPattern));
    box->setPalette(palette);
}

bool PasswordStrengthMeter::matches() const
{
    const QString password = lnePassword->text();
    // Two empty fields are equal but do not match; this bars an empty password even with all four
    // rules unticked.
    return !password.isEmpty() && password == lneRePassword->text();
}

void PasswordStrengthMeter::updateOk()
{
    btnOK->setEnabled(isValid());
}
