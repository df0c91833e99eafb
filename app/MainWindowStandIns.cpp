// Stand-ins for parts of the window that other work provides. Each keeps the
// name its callers use; its body comes with the part it belongs to.
#include "MainWindow.h"

// Comes with the first run's pages.
void MainWindow::showVennoxHowTo() {}
