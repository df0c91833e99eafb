#include "ConfirmFileDeleteDialog.h"

#include "FormMirror.h"
#include "platform/DriveSettings.h"
#include "ui_ConfirmFileDeleteDialog.h"

#include <QSettings>

ConfirmFileDeleteDialog::ConfirmFileDeleteDialog(QWidget *parent)
    : ZORDialog(parent), ui(new Ui_ConfirmFileDeleteDialog)
{
    ui->setupUi(this);
    FormMirror::mirror(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

ConfirmFileDeleteDialog::~ConfirmFileDeleteDialog()
{
    delete ui;
}

bool ConfirmFileDeleteDialog::getDoNotCheck() const
{
    return ui->chkDoNotAsk->isChecked();
}

void ConfirmFileDeleteDialog::saveSetting(const QString &folder)
{
    // A settings file that does not decrypt leaves no work copy, so only the
    // new key is written rather than a half-read file.
    const DriveSettings drive(folder);
    const auto settings = drive.open();
    settings->beginGroup(QStringLiteral("Settings"));
    settings->setValue(QStringLiteral("DoNotAsk"), true);
    settings->endGroup();
    DriveSettings::save(*settings);
}

void ConfirmFileDeleteDialog::on_btnYes_clicked()
{
    accept();
}

void ConfirmFileDeleteDialog::on_btnNo_clicked()
{
    reject();
}
