#include "ZORProgressDialog.h"

#include "ui_ZORProgressDialog.h"

#include <QKeyEvent>

#include <climits>

namespace
{
const int TaskNameChars = 36;
const unsigned long long FirstRateUpdateMsecs = 20000;
const unsigned long long RateUpdateStepMsecs = 5000;
} // namespace

ZORProgressDialog::ZORProgressDialog(QWidget *parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint), ui(new Ui_ZORProgressDialog)
{
    ui->setupUi(this);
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
    nextRateUpdate = FirstRateUpdateMsecs;
    taskInformation.clear();
    mainProgressVisible = false;
    startTime.start();
}

void ZORProgressDialog::setTaskInformation(const QString &action, const QString &name)
{
    taskInformation = action + QLatin1Char(' ') + name.right(TaskNameChars);
    ui->lblInformation->setText(taskInformation);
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
    ui->lbpercent->setText(QStringLiteral("%1%").arg(value));
}

void ZORProgressDialog::setItemValue(int percent)
{
    // The marker is filled in the appended part only: a name holding "%1"
    // stays as it is.
    if (mainProgressVisible)
        ui->lblInformation->setText(taskInformation + QStringLiteral(" (%1%)").arg(percent));

    unsigned long long remain = 0;
    unsigned long long overall = 100;
    if (totalSize != 0) {
        const unsigned long long itemDone = (unsigned long long)(percent)*curItemSize / 100;
        const unsigned long long done = totalSize - remainSize + itemDone;
        overall = done * 100 / totalSize;
        const qint64 ms = elapsed();
        if (done != 0 && ms > 0 && (unsigned long long)ms > nextRateUpdate) {
            // Whole kilobytes per second, one second taken off the clock.
            const unsigned long long rate = (done / ((unsigned long long)ms - 1000)) * 1000;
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
    ui->lbpercent->setText(QStringLiteral("%1%").arg(shown));
    drawSecondRemain();
}

void ZORProgressDialog::drawSecondRemain()
{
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
        QStringLiteral("%1    %2 %3").arg(tr("Estimated Time to Complete:"), QString::number(number), unit));
}

void ZORProgressDialog::cancel()
{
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
