/*
 * Turns a transfer's byte counts and the percentage of its current item into an overall bar, a
 * task line and an estimate of the time left. The transfer calls reset() first, sets the sizes and
 * the task text, then calls setItemValue() as the item advances, which does the arithmetic and
 * redraws. Cancelling sets a flag and emits a signal, so the transfer has to poll the one or
 * listen to the other.
 */
#include "ZORProgressDialog.h"

#include "FormMirror.h"
#include "PercentText.h"
#include "ui_ZORProgressDialog.h"

#include <QKeyEvent>
#include <QLocale>

#include <climits>

namespace
{
// In milliseconds: the rate is first measured after more than 20 seconds, and each usable
// measurement moves the threshold on by 5 seconds.
const unsigned long long FirstRateUpdateMsecs = 20000;
const unsigned long long RateUpdateStepMsecs = 5000;
} // namespace

ZORProgressDialog::ZORProgressDialog(QWidget *parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint), ui(new Ui_ZORProgressDialog)
{
    ui->setupUi(this);
    FormMirror::mirror(this);
}

ZORProgressDialog::~ZORProgressDialog()
{
    delete ui;
}

void ZORProgressDialog::setClock(Clock c)
{
    clock = std::move(c);
}

qint64 ZORProgressDialog::elapsed() const
{
    if (clock)
        return clock();
    // Before the first reset() the timer is not valid and the time counts as 0, which keeps
    // setItemValue() from measuring a rate.
    return startTime.isValid() ? startTime.elapsed() : 0;
}

void ZORProgressDialog::reset()
{
    canceledFlag = false;
    ui->lblInformation->setText(QString());
    ui->lblEstimate->setText(QStringLiteral("%1    0 %2").arg(tr("Estimated Time to Complete:"), tr("minutes")));
    ui->progBarMain->setValue(0);
    secondRemain = 0;
    totalSize = 0;
    remainSize = 0;
    curItemSize = 0;
    // Until this threshold passes, estimates rest on the rate left over from the transfer before.
    nextRateUpdate = FirstRateUpdateMsecs;
    taskInformation.clear();
    taskName.clear();
    mainProgressVisible = false;
    startTime.start();
}

void ZORProgressDialog::setTaskInformation(const QString &action, const QString &name)
{
    // The whole name, shortened in its middle only when the line has no room
    // for it: the file name at its end stays readable.
    taskName = FormMirror::ownOrder(name);
    taskInformation = action + QLatin1Char(' ') + taskName;
    // The two numbers mark the part that may be shortened: after the action "Copy" the name starts
    // at position 5, behind four letters and the blank.
    ui->lblInformation->setElidedText(taskInformation, action.size() + 1, taskName.size());
}

void ZORProgressDialog::setMainMinimum(int value)
{
    ui->progBarMain->setMinimum(value);
}

void ZORProgressDialog::setMainMaximum(int value)
{
    ui->progBarMain->setMaximum(value);
}

void ZORProgressDialog::setMainValue(int value)
{
    ui->progBarMain->setValue(value);
    ui->lbpercent->setText(PercentText::of(value));
}

void ZORProgressDialog::setItemValue(int percent)
{
    // The percentage is appended, never put into the task text: a name
    // holding "%1" stays as it is. It always shows whole; the name gives way.
    if (mainProgressVisible)
        ui->lblInformation->setElidedText(taskInformation + QStringLiteral(" (") + PercentText::of(percent) +
                                              QLatin1Char(')'),
                                          taskInformation.size() - taskName.size(), taskName.size());

    unsigned long long remain = 0;
    // With a total size of 0 the bar shows 100 percent and no time remains.
    unsigned long long overall = 100;
    if (totalSize != 0) {
        // remainSize still includes the current item. With a total of 30,000,000, a remainder of
        // 18,000,000 and an item of 6,000,000 at 50 percent, 15,000,000 bytes are done, or 50
        // percent; at 1,500,000 bytes per second the estimate is 11 seconds.
        const unsigned long long itemDone = (unsigned long long)(percent)*curItemSize / 100;
        const unsigned long long done = totalSize - remainSize + itemDone;
        overall = done * 100 / totalSize;
        const qint64 ms = elapsed();
        // The threshold is never below 20000, so taking 1000 off the time below can neither wrap
        // around nor give a zero divisor.
        if (done != 0 && ms > 0 && (unsigned long long)ms > nextRateUpdate) {
            // Whole kilobytes per second, one second taken off the clock.
            const unsigned long long rate = (done / ((unsigned long long)ms - 1000)) * 1000;
            // A very slow transfer rounds down to 0. The old rate then stays, which avoids a
            // division by zero below, and so does the threshold, so the next call measures again.
            if (rate > 0) {
                bytesPerSecond = rate;
                nextRateUpdate += RateUpdateStepMsecs;
            }
        }
        // A remainder below the item's done part would wrap around.
        if (remainSize > itemDone)
            remain = (remainSize - itemDone) / bytesPerSecond + 1;
    }
    secondRemain = remain > (unsigned long long)INT_MAX ? INT_MAX : int(remain);
    const int shown = overall > (unsigned long long)INT_MAX ? INT_MAX : int(overall);
    ui->progBarMain->setValue(shown);
    ui->lbpercent->setText(PercentText::of(shown));
    drawSecondRemain();
}

void ZORProgressDialog::drawSecondRemain()
{
    // Units are cut off, not rounded: 3599 seconds show as 59 minutes, 7199 as 1 hour.
    int number = secondRemain;
    QString unit = tr("seconds");
    if (secondRemain >= 3600) {
        number = secondRemain / 3600;
        unit = tr("hours");
    } else if (secondRemain >= 60) {
        number = secondRemain / 60;
        unit = tr("minutes");
    }
    ui->lblEstimate->setText(
        QStringLiteral("%1    %2 %3").arg(tr("Estimated Time to Complete:"), QLocale().toString(number), unit));
}

void ZORProgressDialog::cancel()
{
    // Set before the signal, so that a slot asking isCanceled() already gets true.
    canceledFlag = true;
    emit canceled();
}

void ZORProgressDialog::on_btnCancel_released()
{
    cancel();
}

void ZORProgressDialog::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void ZORProgressDialog::keyPressEvent(QKeyEvent *e)
{
    if (e->matches(QKeySequence::Cancel) && isVisible()) {
        e->accept();
        cancel();
        return;
    }
    QDialog::keyPressEvent(e);
}
