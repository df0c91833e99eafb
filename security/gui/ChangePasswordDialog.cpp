/*
 * Wires the change-password form to a meter that judges the new password, a timer that polls caps
 * lock and a keypad dialog that can fill a field. Edits of the new password and its repeat, and
 * toggles of the rule boxes, go to the meter, whose verdict isValid() passes on. OK only ends the
 * dialog: the owner then reads the fields and calls saveSetting() after the password has changed,
 * for which settingsFolder must be set.
 */
#include "ChangePasswordDialog.h"

#include "CapsLockState.h"
#include "DriveSettings.h"
#include "PasswordStrengthMeter.h"
#include "Vir_KeyPad_Dialog.h"

#include "ui_ChangePasswordDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QSettings>
#include <QTimer>

ChangePasswordDialog::ChangePasswordDialog(QWidget *parent)
    : ZORDialog(parent), ui(new Ui_ChangePasswordDialog), owner(parent)
{
    // Also connects the on_<object>_<signal> slots by name, so renaming a widget or its slot
    // breaks the link at run time without a compile error.
    ui->setupUi(this);
    // Must exist before any field or rule box changes, because the slots use it without a null
    // check.
    meter = new PasswordStrengthMeter(this);
    translateButtons();
    ui->btnOK->setEnabled(false);

    ui->btnVK1->hide();
    ui->btnVK2->hide();
    ui->btnVK3->hide();

    for (QLineEdit *field : {ui->lnePassword, ui->lneRePassword, ui->lneCurPwd}) {
        connect(field, SIGNAL(editingFinished()), this, SLOT(On_UserAction()));
        connect(field, SIGNAL(textChanged(QString)), this, SLOT(On_UserAction()));
        // Moving the cursor changes no text, yet it still counts as activity.
        connect(field, SIGNAL(cursorPositionChanged(int, int)), this, SLOT(On_UserAction()));
    }

    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);

    capsLockTimer = new QTimer(this);
    connect(capsLockTimer, SIGNAL(timeout()), this, SLOT(actionCapsLock_triggered()));
    capsLockTimer->setSingleShot(false);
    capsLockTimer->setInterval(1000);
    capsLockTimer->start();

    auto *closeAction = new QAction(this);
    closeAction->setObjectName(QStringLiteral("actionclose"));
    closeAction->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_W));
    addAction(closeAction);
    connect(closeAction, SIGNAL(triggered()), this, SLOT(close()));

    meter->reset();
}

ChangePasswordDialog::~ChangePasswordDialog()
{
    // The timer is a child of the dialog; deleting it here also takes it off the parent's list, so
    // it is not deleted twice.
    capsLockTimer->stop();
    delete capsLockTimer;
    delete meter;
    delete ui;
}

void ChangePasswordDialog::translateButtons()
{
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    ui->btnOK->setText(QCoreApplication::translate("MainWindowClass", "OK"));
}

QString ChangePasswordDialog::getpasswordHint() const
{
    return ui->passwordHint->text();
}

void ChangePasswordDialog::setPasswordHint(const QString &hint)
{
    ui->passwordHint->setText(hint);
}

bool ChangePasswordDialog::isValid() const
{
    return meter->isValid();
}

void ChangePasswordDialog::saveSetting()
{
    const DriveSettings drive(settingsFolder);
    if (!drive.isValid())
        return;
    const auto settings = drive.open();
    settings->beginGroup(QStringLiteral("Settings"));
    // Stored as "Settings/passwordhint", the key the main window reads before it shows this
    // dialog.
    settings->setValue(QStringLiteral("passwordhint"), ui->passwordHint->text());
    settings->endGroup();
    DriveSettings::save(*settings);
}

void ChangePasswordDialog::changeEvent(QEvent *event)
{
    ZORDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Must follow retranslateUi(), which sets the form's own texts again.
        translateButtons();
    }
}

void ChangePasswordDialog::accept()
{
    emit userAction();
    capsLockTimer->stop();
    ZORDialog::accept();
}

void ChangePasswordDialog::on_btnOK_clicked()
{
    capsLockTimer->stop();
    accept();
}

void ChangePasswordDialog::on_btnCancel_clicked()
{
    reject();
}

void ChangePasswordDialog::actionCapsLock_triggered()
{
    // Any other state gives an empty string, which removes the tooltip; a change shows within
    // about a second.
    const QString tip =
        CapsLockState::read() == CapsLockState::CapsLockAlone ? QStringLiteral("CAPS LOCK is turned on") : QString();
    ui->lneCurPwd->setToolTip(tip);
    ui->lnePassword->setToolTip(tip);
    ui->lneRePassword->setToolTip(tip);
}

void ChangePasswordDialog::runKeypad(QLineEdit *target)
{
    Vir_KeyPad_Dialog keypad(settingsFolder, this);
    keypad.setWindowTitle(windowTitle() + QCoreApplication::translate("MainWindowClass", " - Virtual Keyboard"));
    // The owner can be any widget or null, so the signal is looked up first; connecting to a
    // missing one would fail with a run-time warning.
    if (owner && owner->metaObject()->indexOfSignal("appLocked()") >= 0)
        connect(owner, SIGNAL(appLocked()), &keypad, SLOT(reject()));
    connect(&keypad, SIGNAL(userAction()), this, SLOT(On_UserAction()));
    // A rejected keypad, also one closed by the lock, leaves the field as it was. Setting the text
    // emits textChanged, so the meter judges keypad input like typed input.
    if (keypad.exec() == QDialog::Accepted)
        target->setText(keypad.getPassword());
    emit userAction();
}

void ChangePasswordDialog::on_btnVK1_clicked()
{
    runKeypad(ui->lneCurPwd);
}

void ChangePasswordDialog::on_btnVK2_clicked()
{
    runKeypad(ui->lnePassword);
}

void ChangePasswordDialog::on_btnVK3_clicked()
{
    runKeypad(ui->lneRePassword);
}

void ChangePasswordDialog::on_lnePassword_textChanged(const QString &)
{
    meter->evaluate();
}

void ChangePasswordDialog::on_lneRePassword_textChanged(const QString &)
{
    meter->repeatChanged();
}

// The state is a Qt::CheckState as a number: ticking the box passes 2, clearing it 0.
void ChangePasswordDialog::on_chk6Character_stateChanged(int state)
{
    meter->ruleToggled(PasswordStrengthMeter::Length, state);
}

void ChangePasswordDialog::on_chkUpperLower_stateChanged(int state)
{
    meter->ruleToggled(PasswordStrengthMeter::Case, state);
}

void ChangePasswordDialog::on_chkNumeric_stateChanged(int state)
{
    meter->ruleToggled(PasswordStrengthMeter::Digit, state);
}

void ChangePasswordDialog::on_chkSpecialCharacter_stateChanged(int state)
{
    meter->ruleToggled(PasswordStrengthMeter::Special, state);
}
