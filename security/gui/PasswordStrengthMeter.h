#pragma once

#include <QString>

class QCheckBox;
class QColor;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The strength meter of the dialogs that set a password. It works on the
// dialog's own widgets, found by object name: lnePassword, lneRePassword,
// lbStrength, bar1..bar10, chk6Character, chkUpperLower, chkNumeric,
// chkSpecialCharacter, lblPasswordMatch and btnOK. The score (0..10) is shown
// as a word and as bar segments; OK is enabled only while every rule whose box
// is ticked holds and the repeated password matches. The score never blocks OK.
class PasswordStrengthMeter
{
public:
    enum Rule { Length, Case, Digit, Special };

    explicit PasswordStrengthMeter(QWidget *dialog);

    // OK disabled, no segments, no word; every flag false.
    void reset();
    // Score, word, segments, the four rules, the match and OK.
    void evaluate();
    // The match and OK only.
    void repeatChanged();
    // A rule box switched to `state`.
    void ruleToggled(Rule rule, int state);

    // Every ticked rule holds and the two fields match.
    bool isValid() const;

    static int score(const QString &password);
    // The word for `score` (none at 0 or less) and as many of the ten
    // segments; 9 fills the strip as 10 does.
    static void showScore(QLabel *word, QLabel *const bars[10], int score);
    static void setCheckBoxColor(QCheckBox *box, const QColor &color);

private:
    bool matches() const;
    void showScore(int score);
    void updateOk();

    QLineEdit *lnePassword;
    QLineEdit *lneRePassword;
    QLabel *lbStrength;
    QLabel *bars[10];
    QCheckBox *rules[4];
    QLabel *lblPasswordMatch;
    QPushButton *btnOK;
    // The four rules in Rule order, then the match.
    bool flags[5] = {false, false, false, false, false};
};
