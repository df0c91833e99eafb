#include "vennox_eula.h"

#include "FormMirror.h"
#include "ui_vennox_eula.h"

#include <QPixmap>

vennox_eula::vennox_eula(QWidget *parent) : QDialog(parent), ui(new Ui_vennox_eula)
{
    ui->setupUi(this);
    FormMirror::mirror(this);
    // One visible view: the product's terms follow the maker's agreement.
    ui->txtTW_EULA->setVisible(false);
    ui->txtVNOX_EULA->setText(ui->txtVNOX_EULA->toHtml() + ui->txtTW_EULA->toHtml());
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
}

vennox_eula::~vennox_eula()
{
    delete ui;
}

void vennox_eula::on_checkBox_stateChanged(int state)
{
    // Next stays enabled; only its image tells whether it will accept.
    ui->btnBackground->setPixmap(
        QPixmap(state != 0 ? QStringLiteral(":/res/greenballon2.png") : QStringLiteral(":/res/grayballon.png")));
}

void vennox_eula::on_btnNext_clicked()
{
    if (ui->checkBox->isChecked())
        accept();
}
