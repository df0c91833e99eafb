/*
 * Shows device strings in a combo box and hands back the chosen text; the widget's entries are the
 * only copy of the list the dialog keeps.
 */
#include "SelectDeviceDialog.h"

#include "ui_SelectDeviceDialog.h"

SelectDeviceDialog::SelectDeviceDialog(QWidget *parent) : QDialog(parent), ui(new Ui_SelectDeviceDialog)
{
    ui->setupUi(this);
    // A drive's description ends in its serial number, which tells drives apart.
    ui->cboDevices->setElideMode(Qt::ElideMiddle);
}

SelectDeviceDialog::~SelectDeviceDialog()
{
    delete ui;
}

void SelectDeviceDialog::populateDeviceList(const QStringList &devices)
{
    ui->cboDevices->clear();
    ui->cboDevices->addItems(devices);
    // An empty list has no row 0: the index stays -1 and getSelectedDevice() returns an empty
    // string.
    ui->cboDevices->setCurrentIndex(0);
}

QString SelectDeviceDialog::getSelectedDevice() const
{
    return ui->cboDevices->currentText();
}

void SelectDeviceDialog::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
