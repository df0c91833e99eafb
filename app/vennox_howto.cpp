/*
 * Shows a form page whose check box itself holds the flag: the setter fills it, the getter reads
 * it back, and Next merely accepts.
 */
#include "vennox_howto.h"

#include "FormMirror.h"
#include "ui_vennox_howto.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

vennox_howto::vennox_howto(QWidget *parent) : QDialog(parent), ui(new Ui_vennox_howto)
{
    ui->setupUi(this);
    FormMirror::mirror(this);
    // The arrows point along the reading, so they turn with the mirrored page.
    if (layoutDirection() == Qt::RightToLeft)
        for (QLabel *arrow : {ui->iconArrow1, ui->iconArrow1_2, ui->iconArrow1_4, ui->iconArrow1_5, ui->label_12})
            arrow->setPixmap(QPixmap::fromImage(arrow->pixmap(Qt::ReturnByValue).toImage().mirrored(true, false)));
    // CustomizeWindowHint drops the default title bar hints, so only those listed apply.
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
    // Reads the box as it stands, so a tick counts even when the page closes without Next.
    return ui->checkBox->isChecked();
}

void vennox_howto::on_btnNext_clicked()
{
    accept();
}
