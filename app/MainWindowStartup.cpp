// The start-up phases that other concerns fill in: the first run, the common
// path and the final wiring.
#include "MainWindow.h"

// Phase C2: the language given by "-lang".
void MainWindow::startCommandLineLanguage() {}

// Phase E2: the first run's language.
void MainWindow::startFirstRunLanguage() {}

// Phase E3: the first run's pages and the preparation of the drive.
void MainWindow::startFirstRunPreparation() {}

// Phase F: the common path (write check, temporary folder, settings, vault list).
void MainWindow::startCommonPath() {}

// Phase H: platform events, styling and the final wiring.
void MainWindow::startPlatformEventsAndWiring()
{
    startDriveWatch();
}
