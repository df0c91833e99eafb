/*
 * Moves the options between the form's widgets and the drive's settings. Setters fill the widgets,
 * getters read them back, and OK and Cancel only close the dialog. Settings are written on two
 * separate paths: saveSetting() leaves encryption and exceptions to its caller, while the reset
 * button writes at once, encrypts back and reports a failure itself, so Cancel does not undo it.
 * That button works on the folder given to setSysPath(), which has to be set before.
 */
#include "OptionsDialog.h"

#include "DriveFile.h"
#include "DriveSettings.h"
#include "FormMirror.h"
#include "GroupBoxTitles.h"
#include "MainWindow.h"
#include "ZORException.h"
#include "ZORLogger.h"

#include "ui_OptionsDialog.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QSettings>

OptionsDialog::OptionsDialog(QWidget *parent) : ZORDialog(parent), ui(new Ui_OptionsDialog), owner(parent)
{
    // Creates the widgets, so it comes before all use of ui. It also connects the on_..._clicked
    // slots by name: renaming a button or its slot breaks the link without a compile error.
    ui->setupUi(this);
    FormMirror::mirror(this);
    GroupBoxTitles::keepWhole(this);
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    ui->btnOk->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);

    // These signatures are matched as text at run time, so a renamed slot still compiles.
    // editingFinished() comes on Enter or loss of focus, not at each step.
    connect(ui->spinBoxTimeout, SIGNAL(editingFinished()), this, SLOT(On_UserAction()));
    connect(ui->spinBoxPasswordExpire, SIGNAL(editingFinished()), this, SLOT(On_UserAction()));
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(ui->radAES128),
                                    static_cast<QAbstractButton *>(ui->radAES256),
                                    static_cast<QAbstractButton *>(ui->radPMC),
                                    static_cast<QAbstractButton *>(ui->btnResetConfirm)})
        connect(button, SIGNAL(released()), this, SLOT(On_UserAction()));
}

OptionsDialog::~OptionsDialog()
{
    delete ui;
}

int OptionsDialog::getTimeOutValue() const
{
    return ui->spinBoxTimeout->value();
}

void OptionsDialog::setTimeoutValue(int minutes)
{
    ui->spinBoxTimeout->setValue(minutes);
}

int OptionsDialog::getPasswordExpire() const
{
    return ui->spinBoxPasswordExpire->value();
}

void OptionsDialog::setPasswordExpire(int days)
{
    ui->spinBoxPasswordExpire->setValue(days);
}

void OptionsDialog::setAES128Check(bool checked)
{
    ui->radAES128->setChecked(checked);
}

void OptionsDialog::setAES256Check(bool checked)
{
    ui->radAES256->setChecked(checked);
}

void OptionsDialog::setPMCCheck(bool checked)
{
    ui->radPMC->setChecked(checked);
}

// With no radio button checked this falls through to 3, whereas saveSetting() then leaves the
// stored method alone.
int OptionsDialog::getEncryptMethod() const
{
    if (ui->radAES128->isChecked())
        return 1;
    if (ui->radAES256->isChecked())
        return 2;
    return 3;
}

void OptionsDialog::setDisableRestoreButton(bool enabled)
{
    ui->btnResetConfirm->setEnabled(enabled);
}

void OptionsDialog::setSysPath(const QString &path)
{
    sysPath = path;
}

void OptionsDialog::saveSetting(bool resetConfirm, const QString &systemFolder)
{
    const DriveSettings drive(systemFolder);
    if (!drive.isValid())
        return;
    const auto settings = drive.open();
    settings->beginGroup(QStringLiteral("Settings"));
    if (ui->radAES128->isChecked())
        settings->setValue(QStringLiteral("encryptionMethod"), 1);
    else if (ui->radAES256->isChecked())
        settings->setValue(QStringLiteral("encryptionMethod"), 2);
    else if (ui->radPMC->isChecked())
        settings->setValue(QStringLiteral("encryptionMethod"), 3);
    // False leaves a stored DoNotAsk as it is.
    if (resetConfirm)
        settings->setValue(QStringLiteral("DoNotAsk"), false);
    settings->endGroup();
    DriveSettings::save(*settings);
}

void OptionsDialog::on_btnOk_clicked()
{
    accept();
}

void OptionsDialog::on_btnCancel_clicked()
{
    reject();
}

void OptionsDialog::on_btnResetConfirm_clicked()
{
    ui->btnResetConfirm->setEnabled(false);
    const DriveSettings drive(sysPath);
    if (!drive.isValid())
        return;
    // Declared outside the try so that the handler can still read its error.
    DriveFile::WriteErrorScope refused;
    try {
        {
            // The inner block ends this variable's scope before encryptBack() runs.
            const auto settings = drive.open();
            settings->setValue(QStringLiteral("Settings/DoNotAsk"), false);
            DriveSettings::save(*settings);
        }
        // A throw from open() or save() skips this signal; one from encryptBack() comes after it
        // was sent.
        emit saveReset();
        drive.encryptBack();
    } catch (const ZORException &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "settings not saved:" << e.message();
        QMessageBox::warning(this, windowTitle(), MainWindow::settingsNotSavedText(refused.error()), QMessageBox::Ok);
    }
}
