/*
 * Shows the progress of a running task and passes on the user's wish to stop it. The button and
 * the Cancel key both end in cancel(), which sets a flag and emits a signal but leaves the dialog
 * open. The flag stays set until reset(), so a dialog used again needs that call first.
 */
#include "pwdprogressDialog.h"

#include "FormMirror.h"
#include "PercentText.h"
#include "ui_pwdprogressDialog.h"

#include <QEvent>
#include <QKeyEvent>

pwdprogressDialog::pwdprogressDialog(QWidget *parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint), ui(new Ui_pwdprogressDialog)
{
    ui->setupUi(this);
    FormMirror::mirror(this);
    retranslate();
}

pwdprogressDialog::~pwdprogressDialog()
{
    delete ui;
}

void pwdprogressDialog::retranslate()
{
    // A button's new text replaces its shortcut by the text's mnemonic: keep the form's Ctrl+W.
    const QKeySequence shortcut = ui->btnCancel->shortcut();
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    ui->btnCancel->setShortcut(shortcut);
}

void pwdprogressDialog::setTaskInformation(const QString &text)
{
    // A task line names at most one path, at its end: that path gives way
    // first, in its middle, when the line has no room.
    const int path = text.indexOf(QLatin1Char('/'));
    // With "Reading /mnt/a", path is 8: the first 8 characters stay as they are and the rest may
    // be shortened. The length passed below is that of shownPath, so the range fits whatever
    // ownOrder() returns.
    if (path < 0) {
        ui->lblInformation->setElidedText(text);
        return;
    }
    const QString shownPath = FormMirror::ownOrder(text.mid(path));
    ui->lblInformation->setElidedText(text.left(path) + shownPath, path, shownPath.size());
}

void pwdprogressDialog::setMainMinimum(int minimum)
{
    ui->progBarMain->setMinimum(minimum);
}

void pwdprogressDialog::setMainMaximum(int maximum)
{
    ui->progBarMain->setMaximum(maximum);
}

void pwdprogressDialog::setMainValue(int value)
{
    ui->progBarMain->setValue(value);
    ui->lbpercent->setText(PercentText::of(value));
}

void pwdprogressDialog::cancel()
{
    // Set before the signal, so that a directly connected slot already finds it true.
    cancelRequested = true;
    emit canceled();
}

void pwdprogressDialog::reset()
{
    cancelRequested = false;
    ui->lblInformation->clear();
    ui->progBarMain->setValue(0);
}

void pwdprogressDialog::on_btnCancel_released()
{
    cancel();
}

void pwdprogressDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog would answer this key with reject() and hide the dialog.
    if (event->matches(QKeySequence::Cancel) && isVisible()) {
        event->accept();
        cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

void pwdprogressDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Must come after retranslateUi(), which sets the form's own button text again.
        retranslate();
    }
}
