#pragma once

#include <QDialog>
#include <QString>

class Ui_UpdateConfigDialog;

// How often the program looks for updates by itself, and a check at once.
// Works on the settings file in `folder` (a drive's system folder) through
// its work copy; the opener stores `updateSchedule` after OK.
class UpdateConfigDialog : public QDialog
{
    Q_OBJECT

public:
    UpdateConfigDialog(QString folder, QWidget *parent = nullptr);
    ~UpdateConfigDialog() override;

    void accept() override;

    // Set by OK: 1 weekly, 2 every two weeks, 3 monthly, 0 never.
    int updateSchedule = 0;

signals:
    // The user chose "Update" in an offer shown by the check.
    void confirmUpdate();

public slots:
    void onUpdate();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnCheckUpdateNow_clicked();
    void on_btnClose_clicked();
    void on_btnApply_clicked();

private:
    void applyCaptions();
    void applyProductName();
    void showError(const QString &text);

    QString configFolder;
    Ui_UpdateConfigDialog *ui;
};
