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
    // A folder whose sweep could not settle keeps its entry for the next login.
    QStringList settled;
    for (const auto &left : VaultDeletions::finish(systemFolder))
        if (UnnamedPayloads::sweep(left.second) >= 0)
            settled.append(left.first);
    VaultDeletions::done(systemFolder, settled);
}
