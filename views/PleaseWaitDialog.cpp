/*
 * Wraps a generated form in a plain dialog, owns that form, and renews its texts when the language
 * changes.
 */
#include "PleaseWaitDialog.h"

#include "ui_PleaseWaitDialog.h"

PleaseWaitDialog::PleaseWaitDialog(QWidget *parent) : QDialog(parent), ui(new Ui_PleaseWaitDialog)
{
    ui->setupUi(this);
}

PleaseWaitDialog::~PleaseWaitDialog()
{
    delete ui;
}

void PleaseWaitDialog::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
