// The start-up phases that other concerns fill in: the first run and the final
// wiring.
#include "MainWindow.h"

// Phase E3: the first run's pages and the preparation of the drive.
void MainWindow::startFirstRunPreparation() {}

// Phase H: platform events, styling and the final wiring.
void MainWindow::startPlatformEventsAndWiring()
{
    startDriveWatch();
}
