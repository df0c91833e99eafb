#pragma once

#include "ZORDialog.h"

#include <QString>

class PasswordStrengthMeter;
class QLineEdit;
class QTimer;
class Ui_ChangePasswordDialog;

// Asks for the current password, the new one twice and an optional hint. It
// checks nothing against the drive: it shows the new password's strength,
// whether the two entries match and whether caps lock is on, and enables OK
// once the chosen rules hold. The owner compares the current password.
class ChangePasswordDialog : public ZORDialog
{
    Q_OBJECT

public:
    // The parent's appLocked() closes a keypad opened from here.
    explicit ChangePasswordDialog(QWidget *parent = nullptr);
    ~ChangePasswordDialog() override;

    // Holds the drive's settings file; set by the owner before exec().
    QString settingsFolder;

    Ui_ChangePasswordDialog *form() const { return ui; }

    QString getpasswordHint() const;
    void setPasswordHint(const QString &hint);
    bool isValid() const;
    // Writes the hint field into the settings work copy in settingsFolder,
    // which stays for a later user to encrypt back. Throws ZORException when
    // the settings cannot be read or written.
    void saveSetting();

protected:
    void changeEvent(QEvent *event) override;

public slots:
    void accept() override;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void actionCapsLock_triggered();
    void on_btnVK1_clicked();
    void on_btnVK2_clicked();
    void on_btnVK3_clicked();
    void on_lnePassword_textChanged(const QString &text);
    void on_lneRePassword_textChanged(const QString &text);
    void on_chk6Character_stateChanged(int state);
    void on_chkUpperLower_stateChanged(int state);
    void on_chkNumeric_stateChanged(int state);
    void on_chkSpecialCharacter_stateChanged(int state);

private:
    void translateButtons();
    // The keypad's text goes into `target` when the keypad is accepted.
    void runKeypad(QLineEdit *target);

    Ui_ChangePasswordDialog *ui;
    QTimer *capsLockTimer = nullptr;
    PasswordStrengthMeter *meter = nullptr;
    QWidget *owner;
};
