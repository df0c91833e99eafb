#pragma once

#include "PasswordStrengthMeter.h"

#include <QDialog>
#include <QString>

class Ui_TWLiteCreatePasswordDialog;

// Asks for the first password of a drive and an optional hint. OK is enabled
// only while the chosen rules hold and the repetition matches.
class TWLiteCreatePasswordDialog : public QDialog
{
    Q_OBJECT

public:
    // The text is not used.
    TWLiteCreatePasswordDialog(QString &text, QWidget *parent = nullptr);
    ~TWLiteCreatePasswordDialog() override;

    // The password exactly as typed, taken when OK is clicked.
    QString password;

    QString getPasswordHint();
    bool isValid();

protected:
    void changeEvent(QEvent *event) override;

public slots:
    void accept() override;

private slots:
    void on_btnOK_clicked();
    void on_lnePassword_textChanged(const QString &text);
    void on_lneRePassword_textChanged(const QString &text);
    void on_chk6Character_stateChanged(int state);
    void on_chkUpperLower_stateChanged(int state);
    void on_chkNumeric_stateChanged(int state);
    void on_chkSpecialCharacter_stateChanged(int state);
    void on_btnCancel_clicked();

private:
    Ui_TWLiteCreatePasswordDialog *ui;
    PasswordStrengthMeter *meter;
};
