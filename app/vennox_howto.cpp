#include "vennox_howto.h"

#include "FormMirror.h"
#include "ui_vennox_howto.h"

vennox_howto::vennox_howto(QWidget *parent) : QDialog(parent), ui(new Ui_vennox_howto)
{
    ui->setupUi(this);
    FormMirror::mirror(this);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
}

vennox_howto::~vennox_howto()
{
    delete ui;
}

void vennox_howto::setDoNotShow(bool on)
{
    ui->checkBox->setChecked(on);
}

bool vennox_howto::getDoNotShow()
{
    return ui->checkBox->isChecked();
}

void vennox_howto::on_btnNext_clicked()
{
    accept();
}
