// The update check of the main window.
#include "MainWindow.h"

#include "ZORLogger.h"

// Start-up runs the scheduled check here. Until the update service is built
// no check is due, so start-up goes straight on.
void MainWindow::autoCheckUpdate() {}

// The first run's check and its offer. Until the update service is built the
// check gets no answer (2), so nothing is offered.
int MainWindow::autoUpdate()
{
    ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
        << "update check: no update service; vault exists:" << isVaultExist;
    return 2;
}
