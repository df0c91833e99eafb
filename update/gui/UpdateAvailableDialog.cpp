#include "UpdateAvailableDialog.h"

#include "ui_UpdateAvailableDialog.h"

UpdateAvailableDialog::UpdateAvailableDialog(QWidget *parent) : QDialog(parent), ui(new Ui_UpdateAvailableDialog)
{
    ui->setupUi(this);
    ui->btnLater->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

UpdateAvailableDialog::~UpdateAvailableDialog()
{
    delete ui;
}

void UpdateAvailableDialog::SetReleaseNotes(QString notes)
{
    ui->txtReleaseNotes->setText(notes);
}

void UpdateAvailableDialog::accept()
{
    QDialog::accept();
}

void UpdateAvailableDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The form's own document is empty.
        ui->txtReleaseNotes->clear();
    }
}

void UpdateAvailableDialog::on_btnLater_clicked()
{
    reject();
}

void UpdateAvailableDialog::on_btnUpdate_clicked()
{
    // Receivers run with the dialog already hidden and accepted, before its
    // exec() returns.
    accept();
    emit Update();
}
