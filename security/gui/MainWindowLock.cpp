// The idle time-out of the main window.
#include "MainWindow.h"

#include "ui_MainWindow.h"

#include <QTimer>

void MainWindow::createIdleTimer()
{
    // Not started here: it counts only once the explorer page shows.
    idleTimer = new QTimer(this);
    idleTimer->setObjectName(QStringLiteral("idleTimer"));
    idleTimer->setSingleShot(true);
    idleTimer->setInterval(300000);
    connect(idleTimer, SIGNAL(timeout()), this, SLOT(timeout_timer()));
}

void MainWindow::timeout_timer() {}

void MainWindow::startTimeOut()
{
    if (!idleTimer)
        return;
    if (idleTimer->isActive())
        idleTimer->stop();
    // The login page never counts towards a lock.
    if (ui->centralStackedWidget->currentIndex() != 0)
        idleTimer->start();
}

void MainWindow::stopTimeOut()
{
    if (idleTimer && idleTimer->isActive())
        idleTimer->stop();
}
