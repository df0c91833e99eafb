/*
 * Shows one vault's cipher, item count, size and synchronisation peers in a dialog. setVault()
 * comes first: it keeps the pointer that both peer buttons need and fills the labels and the tree.
 * After that, each of those buttons changes the vault at once and adjusts a single tree row
 * itself, without reading the peer list again.
 */
#include "ZorVaultProperty.h"

#include "AppExit.h"
#include "VaultStats.h"
#include "ZORAssert.h"
#include "ZORFileDialog.h"
#include "ZORVault.h"
#include "ui_ZorVaultProperty.h"

#include <QDebug>
#include <QDir>
#include <QLocale>

namespace
{
// The label's own text stays in front of the value: "Items:" and "12" give "Items: 12".
QString addValue(const QString &label, const QString &value)
{
    return (label + QStringLiteral(" %1")).arg(value);
}
} // namespace

ZorVaultProperty::ZorVaultProperty(QWidget *parent) : QDialog(parent), ui(new Ui_ZorVaultProperty)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(340, 300);
    ui->tabWidget->setCurrentIndex(0);
    // Peers are kept in memory only: the page is shown, not offered.
    ui->tab_2->setEnabled(false);
}

// Defined here, where Ui_ZorVaultProperty is a complete type, because the unique_ptr must be able
// to delete it.
ZorVaultProperty::~ZorVaultProperty() = default;

void ZorVaultProperty::setVault(ZORVault *vault)
{
    // Kept even when null, which the peer buttons test for; the labels then stay as they are.
    aVault = vault;
    if (!vault)
        return;
    const int kind = vault->GetVaultType();
    // A type other than 1, 2 or 3 leaves the value blank.
    const QString cipher = kind == 1 ? QStringLiteral("AES 128")
                           : kind == 2 ? QStringLiteral("AES 256")
                           : kind == 3 ? QStringLiteral("PMC 512")
                                       : QString();
    ui->lbencryption->setText(addValue(ui->lbencryption->text(), cipher));
    ui->lbNumItem->setText(addValue(ui->lbNumItem->text(), QLocale().toString(vault->getVaultItemCount())));
    ui->lbTotalSpace->setText(addValue(ui->lbTotalSpace->text(), VaultStats::sizeText(vault->GetCurrentSize())));
    QList<QTreeWidgetItem *> rows;
    const QStringList peers = vault->getSyncList();
    for (const QString &peer : peers)
        rows << new QTreeWidgetItem(QStringList{peer});
    // The tree takes ownership of the rows.
    ui->treeWidget->addTopLevelItems(rows);
}

void ZorVaultProperty::on_btnClose_clicked()
{
    reject();
}

void ZorVaultProperty::on_btnadd_clicked()
{
    if (!aVault) {
        __zorassert("../shared/zorvaultproperty", 83, "on_btnadd_clicked", "aVault");
        AppExit::exit(0);
    }
    ZORFileDialog dialog(this, tr("Please choose a folder to synchronise with:"), QDir::homePath(), QString());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setOption(QFileDialog::DontResolveSymlinks);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString peer = dialog.selectedFiles().first();
    // True means refused: the folder is a peer already.
    if (aVault->addSyncPeer(peer))
        qDebug() << "addSyncPeer failed";
    else
        ui->treeWidget->addTopLevelItem(new QTreeWidgetItem(QStringList{peer}));
}

void ZorVaultProperty::on_btnRemove_clicked()
{
    if (!aVault) {
        __zorassert("../shared/zorvaultproperty", 107, "on_btnRemove_clicked", "aVault");
        AppExit::exit(0);
    }
    QTreeWidgetItem *current = ui->treeWidget->currentItem();
    if (!current)
        return;
    const int index = ui->treeWidget->indexOfTopLevelItem(current);
    if (index < 0 || index >= ui->treeWidget->topLevelItemCount())
        return;
    // Taking the row out of the tree hands its ownership to this slot, hence the delete at the
    // end; its text is read before that.
    QTreeWidgetItem *row = ui->treeWidget->takeTopLevelItem(index);
    const QString peer = row->text(0);
    if (aVault->delSyncPeer(peer))
        qDebug() << "delSyncPeer failed";
    delete row;
}
