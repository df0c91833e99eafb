/*
 * Offers the given file names in a combo box and reads the choice straight from it, with no copy
 * kept.
 */
#include "SelectVaultDialog.h"

#include "ui_SelectVaultDialog.h"

#include <QEvent>

SelectVaultDialog::SelectVaultDialog(const QStringList &fileNames, QWidget *parent)
    : QDialog(parent), ui(new Ui_SelectVaultDialog)
{
    ui->setupUi(this);
    // Emptied first so that only the caller's names are offered; inserting into an empty box makes
    // the first current.
    ui->cboVaultFileName->clear();
    ui->cboVaultFileName->insertItems(0, fileNames);
}

SelectVaultDialog::~SelectVaultDialog() = default;

QString SelectVaultDialog::getSelectedVault() const
{
    return ui->cboVaultFileName->currentText();
}

void SelectVaultDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
