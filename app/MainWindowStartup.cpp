// The start-up phases that other concerns fill in: the final wiring.
#include "MainWindow.h"

#include "ZORListView.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

// Phase H: platform events, styling and the final wiring.
void MainWindow::startPlatformEventsAndWiring()
{
    startDriveWatch();
    startLoginPage();
    connect(ui->treeView, SIGNAL(zorClearSelection()), this, SLOT(zorclearSelection()));
    connect(ui->listView, SIGNAL(zorClearSelection()), this, SLOT(zorclearSelection()));
    connectContentsSelection();
}
