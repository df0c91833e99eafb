// The first run's pages as the main window runs them.
#include "MainWindow.h"

#include "ProductInfo.h"
#include "VennoxRegisterDialog.h"

bool MainWindow::regDeviceTWLite(QString text)
{
    Q_UNUSED(text);
    VennoxRegisterDialog page(nullptr);
    page.setWindowTitle(ProductInfo::title());
    if (page.exec() != QDialog::Accepted)
        return false;
    isVaultExist = true;
    return true;
}
