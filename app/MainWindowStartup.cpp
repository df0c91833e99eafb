// The start-up phases that other concerns fill in: the final wiring.
#include "MainWindow.h"

// Phase H: platform events, styling and the final wiring.
void MainWindow::startPlatformEventsAndWiring()
{
    startDriveWatch();
    startLoginPage();
}
