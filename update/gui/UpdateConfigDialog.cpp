/*
 * Lets the user pick how often updates are looked for and runs a check on demand. The constructor
 * marks the stored choice; OK only puts the marked one into updateSchedule and accepts, so nothing
 * is written on that path. The immediate check goes its own way: it saves today's date to the
 * drive's settings, asks MainWindow, shows the outcome and encrypts the settings back. An accepted
 * offer arrives at onUpdate() and leaves as confirmUpdate().
 */
#include "UpdateConfigDialog.h"

#include "AppClock.h"
#include "DriveSettings.h"
#include "MainWindow.h"
#include "ProductInfo.h"
#include "UpdateAvailableDialog.h"
#include "UpdateCheck.h"
#include "UpdateSchedule.h"
#include "ZORException.h"
#include "ui_UpdateConfigDialog.h"

#include <QMessageBox>
#include <QSettings>

UpdateConfigDialog::UpdateConfigDialog(QString folder, QWidget *parent)
    : QDialog(parent), configFolder(folder), ui(new Ui_UpdateConfigDialog)
{
    ui->setupUi(this);
    applyProductName();
    applyCaptions();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The work copy stays decrypted for the opener, which stores the choice.
    QVariant stored;
    // When reading throws, `stored` stays an invalid QVariant and the dialog still opens after the
    // error box, with choiceOf() deciding which button that means.
    try {
        const auto settings = DriveSettings(configFolder).open();
        stored = settings->value(QStringLiteral("Update/CheckUpdate"));
    } catch (const ZORException &e) {
        showError(e.message());
    }
    switch (UpdateSchedule::choiceOf(stored)) {
    case UpdateSchedule::Weekly:
        ui->radOneWeek->setChecked(true);
        break;
    case UpdateSchedule::EveryTwoWeeks:
        ui->radEveryTwoWeek->setChecked(true);
        break;
    case UpdateSchedule::Monthly:
        ui->radOneaMonth->setChecked(true);
        break;
    case UpdateSchedule::Never:
        ui->radNeverNot->setChecked(true);
        break;
    }
}

UpdateConfigDialog::~UpdateConfigDialog()
{
    // The generated form class is no QObject, so Qt's parent ownership does not free it.
    delete ui;
}

void UpdateConfigDialog::applyCaptions()
{
    ui->btnClose->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    ui->btnApply->setText(QCoreApplication::translate("MainWindowClass", "OK"));
}

// arg() uses up the place marker, so this works once per fresh form text: call it only after
// setupUi() or retranslateUi() has put the markers back.
void UpdateConfigDialog::applyProductName()
{
    // The form's texts name the program as its window does.
    setWindowTitle(windowTitle().arg(ProductInfo::title()));
    ui->label->setText(ui->label->text().arg(ProductInfo::title()));
}

// The box belongs to the opener's window, since the constructor may call this before the dialog
// itself is shown.
void UpdateConfigDialog::showError(const QString &text)
{
    QMessageBox::warning(parentWidget(), ProductInfo::title(), text);
}

void UpdateConfigDialog::accept()
{
    QDialog::accept();
}

// Runs inside offer->exec(), while this dialog is still open and before encryptBack() is reached.
void UpdateConfigDialog::onUpdate()
{
    emit confirmUpdate();
}

void UpdateConfigDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        applyProductName();
    }
}

void UpdateConfigDialog::on_btnApply_clicked()
{
    // Never is the fallback, so it also covers the case of no button being marked.
    if (ui->radOneWeek->isChecked())
        updateSchedule = UpdateSchedule::Weekly;
    else if (ui->radEveryTwoWeek->isChecked())
        updateSchedule = UpdateSchedule::EveryTwoWeeks;
    else if (ui->radOneaMonth->isChecked())
        updateSchedule = UpdateSchedule::Monthly;
    else
        updateSchedule = UpdateSchedule::Never;
    // Comes last: it ends exec(), after which the opener reads updateSchedule.
    accept();
}

void UpdateConfigDialog::on_btnClose_clicked()
{
    reject();
}

void UpdateConfigDialog::on_btnCheckUpdateNow_clicked()
{
    const DriveSettings drive(configFolder);
    try {
        {
            // Stored first: a check that fails or is declined still counts.
            const auto settings = drive.open();
            settings->setValue(QStringLiteral("Update/DateCheckUpdate"), AppClock::now().date());
            DriveSettings::save(*settings);
        }

        // `settings` has gone out of scope by now, so it is not held during the check and its
        // boxes. A result outside the three branches shows nothing.
        const int result = MainWindow::checkUpdate();
        if (result == UpdateCheck::Failed) {
            const QString title = ProductInfo::title();
            // The two-argument arg() fills all markers in one pass, so a "%2" within the title
            // would stay untouched.
            QMessageBox::information(
                nullptr, title,
                tr("<html><head/><body><p>Thank you for using %1</p><p>You are using <span style=\" "
                   "font-weight:600;\">%1 %2</span>. There are currently no updates available.</p>Please try again "
                   "later.</body></html>")
                    .arg(title, ProductInfo::version()),
                tr("Close"));
        } else if (result == UpdateCheck::Unreachable) {
            QMessageBox::information(nullptr, ProductInfo::title(),
                                     tr("The update service could not be reached. Please check the network "
                                        "connection and try again later."),
                                     tr("Close"));
        } else if (result == UpdateCheck::Offered) {
            // Lives as this dialog's child until the dialog goes.
            auto *offer = new UpdateAvailableDialog(this);
            offer->setWindowTitle(ProductInfo::title() + tr(" - New Version Available"));
            offer->SetReleaseNotes(MainWindow::updateReleaseNote);
            connect(offer, SIGNAL(Update()), this, SLOT(onUpdate()));
            offer->exec();
        }

        drive.encryptBack();
    } catch (const ZORException &e) {
        showError(e.message());
    }
}
