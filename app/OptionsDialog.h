#pragma once

#include "ZORDialog.h"

#include <QString>

class Ui_OptionsDialog;

// The working drive's options: idle time-out, password age, preferred
// encryption method, and switching the delete confirmation back on. The owner
// fills it, runs it and stores what it reads back.
class OptionsDialog : public ZORDialog
{
    Q_OBJECT

public:
    explicit OptionsDialog(QWidget *parent = nullptr);
    ~OptionsDialog() override;

    Ui_OptionsDialog *form() const { return ui; }

    int getTimeOutValue() const;
    void setTimeoutValue(int minutes);
    int getPasswordExpire() const;
    void setPasswordExpire(int days);
    void setAES128Check(bool checked);
    void setAES256Check(bool checked);
    void setPMCCheck(bool checked);
    // 1 AES-128, 2 AES-256, 3 ZOR512.
    int getEncryptMethod() const;
    // True enables "Restore to default".
    void setDisableRestoreButton(bool enabled);
    void setSysPath(const QString &path);

    // Writes the chosen method, and with resetConfirm the delete confirmation
    // switched on, into the settings work copy in `systemFolder`; the caller
    // encrypts it back. Throws ZORException.
    void saveSetting(bool resetConfirm, const QString &systemFolder);

signals:
    // The delete confirmation was switched back on in the settings file.
    void saveReset();

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void on_btnResetConfirm_clicked();

private:
    QString sysPath;
    Ui_OptionsDialog *ui;
    QWidget *owner;
};
