// Vault administration of the main window.
#include "MainWindow.h"

#include "ZORFileSystem.h"
#include "ZORLogger.h"

#include <QCoreApplication>

QString MainWindow::genAutoUniqueVaultName()
{
    const QString base = QCoreApplication::translate("MainWindowClass", "USB Flash Drive");
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    // Top-level names are compared ignoring case, as the tree compares them.
    QString name = base;
    for (int n = 1; root->getItem(name); ++n)
        name = base + QString::number(n);
    return name;
}

void MainWindow::updateVaultStats(ZORItem *item)
{
    Q_UNUSED(item)
}

void MainWindow::loadCloudVault(ZORCloudVault *vault)
{
    // Without the plug-in's channel the vault stays unloaded.
    Q_UNUSED(vault)
}

void MainWindow::on_actionBackup_Vault_triggered()
{
    if (isScreenLocked())
        return;
    // The drive backup is not built yet.
    ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO) << "backup requested";
}
