// The main window's side of removing payloads that no index names.
#include "MainWindow.h"

#include "LongWork.h"
#include "UnnamedPayloads.h"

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
