// The start-up phases that other concerns fill in: the drives, the first run,
// the panes and the final wiring.
#include "MainWindow.h"

// Phase D: the drives and the choice of the working drive.
bool MainWindow::startDrives()
{
    createIdleTimer();
    return false;
}

// Phase E1: the first run's drive.
void MainWindow::startFirstRunDrive() {}

// Phase E3: the first run's pages and the preparation of the drive.
void MainWindow::startFirstRunPreparation() {}

// Phase G: panes, models, the crypto worker and the timers.
void MainWindow::startPanesModelsWorkerTimers() {}

// Phase H: platform events, styling and the final wiring.
void MainWindow::startPlatformEventsAndWiring()
{
    startDriveWatch();
}
