#include "LoginBackOff.h"

#include "KeepShown.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QThread>

namespace
{
LoginBackOff::StepWait &stepWait()
{
    static LoginBackOff::StepWait wait;
    return wait;
}
} // namespace

void LoginBackOff::run(QWidget *window)
{
    QProgressDialog dialog(QCoreApplication::translate("MainWindow",
                                                       "You have exceeded the maximum (10) login attempts. You must "
                                                       "wait 1 minute before trying to login again."),
                           QString(), 0, Steps, window, Qt::FramelessWindowHint);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setStyleSheet(QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, y2:0.5, stop:0 rgba(239, 239, 239, 255), "
        "stop:1 rgba(254, 254, 254, 255)); color:red; font: bold"));
    // Shown at once: the user must see why the window does not answer.
    dialog.setMinimumDuration(0);
    // Hidden, the wait would still run while the password field took input.
    const KeepShown keep(&dialog);
    dialog.show();
    for (int i = 0; i < Steps; ++i) {
        dialog.setValue(i);
        if (stepWait())
            stepWait()(StepMsecs);
        else
            QThread::msleep(StepMsecs);
    }
    dialog.setValue(Steps);
}

void LoginBackOff::setStepWait(StepWait wait)
{
    stepWait() = std::move(wait);
}
