#include "UpdateAvailableDialog.h"

#include "ProductInfo.h"
#include "ui_UpdateAvailableDialog.h"

UpdateAvailableDialog::UpdateAvailableDialog(QWidget *parent) : QDialog(parent), ui(new Ui_UpdateAvailableDialog)
{
    ui->setupUi(this);
    applyProductName();
    ui->btnLater->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

UpdateAvailableDialog::~UpdateAvailableDialog()
{
    delete ui;
}

void UpdateAvailableDialog::applyProductName()
{
    // The form's title names the program as its window does.
    setWindowTitle(windowTitle().arg(ProductInfo::title()));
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
        applyProductName();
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
