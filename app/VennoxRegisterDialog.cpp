/*
 * Shows a form page whose Next button ends the dialog as accepted.
 */
#include "VennoxRegisterDialog.h"

#include "FormMirror.h"
#include "ui_VennoxRegisterDialog.h"

VennoxRegisterDialog::VennoxRegisterDialog(QWidget *parent) : QDialog(parent), ui(new Ui_VennoxRegisterDialog)
{
    ui->setupUi(this);
    FormMirror::mirror(this);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
}

VennoxRegisterDialog::~VennoxRegisterDialog()
{
    delete ui;
}

// setupUi() connects this slot by its name, so renaming it or btnNext breaks the button.
void VennoxRegisterDialog::on_btnNext_clicked()
{
    accept();
}
