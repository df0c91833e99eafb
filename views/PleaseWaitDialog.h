#pragma once

#include <QDialog>

class Ui_PleaseWaitDialog;

// The notice shown while a backup copies the drive's files. Not a ZORDialog: clicking on it is not work
// that should keep the application unlocked.
class PleaseWaitDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PleaseWaitDialog(QWidget *parent = nullptr);
    ~PleaseWaitDialog() override;

protected:
    void changeEvent(QEvent *e) override;

private:
    Ui_PleaseWaitDialog *ui;
};
