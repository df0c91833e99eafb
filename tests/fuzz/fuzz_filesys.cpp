// The drive's list of vaults, "filesys.zor", appended to the tree's root.
#include "FuzzHelper.h"
#include "FuzzTree.h"
#include "ZORException.h"
#include "ZORFileSystem.h"

#include <QDir>
#include <QFileInfo>

// The tree's root is one shared object that outlives an input, so the reset hook empties it. Each
// input is appended from bytes or from a file, and a refusal must leave both the root and the disk
// as they were. An accepted list is saved, the root emptied, and the file read back for
// comparison.
static void setup()
{
    Fuzz::onReset([] { ZORFileSystem::getInstance()->removeItemsFrom(0); });
}

TW_FUZZ_TARGET(setup)
{
    ZORFileSystem *root = ZORFileSystem::getInstance();
    const QString index = Fuzz::path(QStringLiteral("drive/VennoxVeltrane Vault/System Files/filesys.zor"));
    const bool plain = input.mode == Fuzz::Plain;
    if (!plain)
        Fuzz::writeFile(index, input.bytes);

    const auto before = Fuzz::snapshot(Fuzz::dir());
    try {
        plain ? root->appendFromArchive(input.bytes, false, index) : root->appendFromFile(index);
    } catch (const ZORException &) {
        Fuzz::require(root->getItemCount() == 0, "a refused list of vaults left vaults in the tree");
        Fuzz::require(Fuzz::snapshot(Fuzz::dir()) == before, "a refused list of vaults was written");
        return;
    }
    Fuzz::require(Fuzz::snapshot(Fuzz::dir()) == before, "reading the list of vaults wrote files");

    // Written where it was read and read again, the list is the same.
    const QStringList first = Fuzz::describe(root);
    // Plain input has not created this folder yet; making it earlier would be too soon for the
    // snapshot checks.
    QDir().mkpath(QFileInfo(index).absolutePath());
    root->saveToFile(index, QString());
    // Reading appends, so without this the first vaults would stay beside the reread ones.
    root->removeItemsFrom(0);
    root->appendFromFile(index);
    Fuzz::require(Fuzz::describe(root) == first, "the list of vaults changed on a round trip");
}
