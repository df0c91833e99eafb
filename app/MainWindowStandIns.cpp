// Stand-ins for the parts of the window that the vault views provide. Each
// keeps the name its callers use; its body comes with the part it belongs to.
#include "MainWindow.h"

void MainWindow::updateView(ZORItemContainer *container)
{
    Q_UNUSED(container)
}
