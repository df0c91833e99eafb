// The start-up phases that other concerns fill in: the final wiring.
#include "MainWindow.h"

#include "ToolButtonHover.h"
#include "WindowLook.h"
#include "ZORListView.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

// Phase H: platform events, styling and the final wiring.
void MainWindow::startPlatformEventsAndWiring()
{
    startDriveWatch();
    // The views take their own drops.
    setAcceptDrops(false);
    // No effect outside macOS.
    setUnifiedTitleAndToolBarOnMac(true);
    ui->mainToolBar->setStyleSheet(
        QStringLiteral("QToolBar{ background-image: url(:/res/top_bar.png); border: none; }"));
    // The form's rules stay (status bar and header images). No rule for the
    // views: they paint their backgrounds from their palettes, the search
    // results' tint among them.
    setStyleSheet(styleSheet() + QLatin1Char('\n') + WindowLook::toolButtonRule() + QLatin1Char('\n') +
                  WindowLook::menuFontRule(font()));
    ToolButtonHover::watch(this);
    startLoginPage();
    connect(ui->treeView, SIGNAL(zorClearSelection()), this, SLOT(zorclearSelection()));
    connect(ui->listView, SIGNAL(zorClearSelection()), this, SLOT(zorclearSelection()));
    // The selection connections follow each new model of the contents views.
    connect(ui->treeView, &ZORTreeView::modelReplaced, this, &MainWindow::connectContentsSelection);
    connect(ui->listView, &ZORListView::modelReplaced, this, &MainWindow::connectContentsSelection);
    connectContentsSelection();
}
