// The main window's side of removing payloads that no index names.
#include "MainWindow.h"

#include "LongWork.h"
#include "UnnamedPayloads.h"
#include "VaultDeletions.h"

void MainWindow::sweepUnnamedPayloads(const QStringList &vaultFolders)
{
    if (vaultFolders.isEmpty())
        return;
    // Running work writes payloads that no index names yet, some under
    // temporary names: the folders are looked at once it has ended.
    if (LongWork::running()) {
        LongWork::whenIdle(this, [this, vaultFolders] { sweepUnnamedPayloads(vaultFolders); });
        return;
    }
    for (const QString &folder : vaultFolders)
        UnnamedPayloads::sweep(folder);
}

void MainWindow::finishVaultDeletions(const QString &systemFolder)
{
    if (systemFolder.isEmpty())
        return;
    if (LongWork::running()) {
        LongWork::whenIdle(this, [this, systemFolder] { finishVaultDeletions(systemFolder); });
        return;
    }
    // The record settles its own vaults' files; the rest of each folder is the sweep's.
    for (const QString &folder : VaultDeletions::finish(systemFolder))
        UnnamedPayloads::sweep(folder);
}
