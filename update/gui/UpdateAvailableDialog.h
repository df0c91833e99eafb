#pragma once

#include <QDialog>

class Ui_UpdateAvailableDialog;

// Announces a newer version with its release notes. "Update" accepts the
// dialog and then emits Update(), which whoever opened it connects to the
// download; "Cancel" and the close button only reject.
class UpdateAvailableDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateAvailableDialog(QWidget *parent = nullptr);
    ~UpdateAvailableDialog() override;

    // Rich text is shown formatted, anything else as plain text.
    void SetReleaseNotes(QString notes);
    void accept() override;

signals:
    void Update();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnLater_clicked();
    void on_btnUpdate_clicked();

private:
    void applyProductName();

    Ui_UpdateAvailableDialog *ui;
};
