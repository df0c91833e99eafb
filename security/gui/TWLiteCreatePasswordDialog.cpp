/*
 * Lets the user choose a password with a repetition and a hint, leaving the judgement to a
 * PasswordStrengthMeter. Edits and ticks arrive in the slots, which setupUi() connects by name,
 * and each passes on to the meter call that covers what changed. Clicking OK copies the password
 * out before the dialog closes.
 */
#include "TWLiteCreatePasswordDialog.h"

#include "FormMirror.h"
#include "ui_TWLiteCreatePasswordDialog.h"

#include <QCoreApplication>
#include <QEvent>

TWLiteCreatePasswordDialog::TWLiteCreatePasswordDialog(QString &text, QWidget *parent)
    : QDialog(parent), ui(new Ui_TWLiteCreatePasswordDialog), meter(nullptr)
{
    Q_UNUSED(text);
    ui->setupUi(this);
    FormMirror::mirror(this);
    // Comes after setupUi(), since the meter looks up the widgets created there. The slots use it
    // without a null check, so it has to exist before the user can type.
    meter = new PasswordStrengthMeter(this);

    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    ui->btnOK->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    meter->reset();
    // This dialog runs before the keypad can be offered.
    ui->btnVK1->hide();
    ui->btnVK2->hide();
    ui->lblPasswordMatch->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

TWLiteCreatePasswordDialog::~TWLiteCreatePasswordDialog()
{
    // The meter merely points at the widgets; they belong to the dialog and go with it.
    delete meter;
    delete ui;
}

QString TWLiteCreatePasswordDialog::getPasswordHint()
{
    // Read from the live field, so call it while the dialog still exists.
    return ui->PasswordHint->text();
}

bool TWLiteCreatePasswordDialog::isValid()
{
    return meter->isValid();
}

void TWLiteCreatePasswordDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void TWLiteCreatePasswordDialog::accept()
{
    QDialog::accept();
}

void TWLiteCreatePasswordDialog::on_btnOK_clicked()
{
    // Taken before accept() so that it is filled when the dialog ends; Cancel leaves it untouched.
    password = ui->lnePassword->text();
    accept();
}

void TWLiteCreatePasswordDialog::on_lnePassword_textChanged(const QString &)
{
    // A new password can change score, rules and match alike, hence the full evaluation.
    meter->evaluate();
}

void TWLiteCreatePasswordDialog::on_lneRePassword_textChanged(const QString &)
{
    meter->repeatChanged();
}

void TWLiteCreatePasswordDialog::on_chk6Character_stateChanged(int state)
{
    meter->ruleToggled(PasswordStrengthMeter::Length, state);
}

void TWLiteCreatePasswordDialog::on_chkUpperLower_stateChanged(int state)
{
    meter->ruleToggled(PasswordStrengthMeter::Case, state);
}

void TWLiteCreatePasswordDialog::on_chkNumeric_stateChanged(int state)
{
    meter->ruleToggled(PasswordStrengthMeter::Digit, state);
}

void TWLiteCreatePasswordDialog::on_chkSpecialCharacter_stateChanged(int state)
{
    meter->ruleToggled(PasswordStrengthMeter::Special, state);
}

void TWLiteCreatePasswordDialog::on_btnCancel_clicked()
{
    reject();
}
