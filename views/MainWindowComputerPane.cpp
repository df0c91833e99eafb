// The computer pane's navigation.
#include "MainWindow.h"

#include "LocalFileSystemModel.h"

void MainWindow::onLocalFileSystemChanged(const QString &path)
{
    Q_UNUSED(path)
    // Any change anywhere lists the current folder again.
    if (localFileModel)
        localFileModel->setRootPath(localFileModel->rootPath());
}
