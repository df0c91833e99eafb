// The update check of the main window.
#include "MainWindow.h"

// Start-up runs the scheduled check here. Until the update service is built
// no check is due, so start-up goes straight on.
void MainWindow::autoCheckUpdate() {}
