#include "LoginBackOff.h"

#include "AppExit.h"
#include "KeepShown.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QThread>

namespace
{
const int SliceMsecs = 50;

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
        // Its events (a signal's quit among them) come in here.
        dialog.setValue(i);
        // The wait slows logins down; a program that ends has none to slow.
        if (AppExit::quitRequested())
            return;
        if (stepWait()) {
            stepWait()(StepMsecs);
            continue;
        }
        // In short sleeps, so that a quit is heard within one of them; the
        // user's input waits behind the dialog.
        QElapsedTimer waited;
        waited.start();
        while (!AppExit::quitRequested() && waited.elapsed() < StepMsecs) {
            QThread::msleep(quint32(qMin<qint64>(SliceMsecs, StepMsecs - waited.elapsed())));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    dialog.setValue(Steps);
}

void LoginBackOff::setStepWait(StepWait wait)
{
    stepWait() = std::move(wait);
}
