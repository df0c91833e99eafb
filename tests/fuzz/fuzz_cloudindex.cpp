// The cloud vault's index file.
#include "FuzzHelper.h"
#include "FuzzTree.h"
#include "ZORCloudVault.h"
#include "ZORException.h"
#include "ZORFileSystem.h"

#include <QDir>
#include <QFileInfo>

static void setup()
{
    // The file system object outlives an input, so begin() drops the previous input's vault here.
    Fuzz::onReset([] { ZORFileSystem::getInstance()->removeItemsFrom(0); });
}

TW_FUZZ_TARGET(setup)
{
    ZORFileSystem *root = ZORFileSystem::getInstance();
    const QString folder = Fuzz::path(QStringLiteral("drive/VennoxVeltrane Vault/Cloud"));
    ZORCloudVault *vault = root->addCloudVault(QStringLiteral("Cloud"), folder, QStringLiteral("SERIAL1"));
    vault->setLoaded(false);
    const QString index = vault->getVaultIdxFileName();
    const bool plain = input.mode == Fuzz::Plain;
    if (!plain)
        Fuzz::writeFile(index, input.bytes);

    // Taken after the index is written, so the input itself does not count as a change.
    const auto before = Fuzz::snapshot(Fuzz::dir());
    const QString name = vault->GetName();
    try {
        plain ? vault->loadFromArchive(input.bytes) : vault->load();
    } catch (const ZORException &) {
        // Only a ZORException counts as a refusal, and it must leave the vault unloaded, empty and
        // under its old name.
        Fuzz::require(!vault->isLoaded() && vault->getItemCount() == 0 && vault->GetName() == name,
                      "a refused cloud index changed the vault");
        Fuzz::require(Fuzz::snapshot(Fuzz::dir()) == before, "a refused cloud index was written");
        return;
    }
    Fuzz::require(Fuzz::snapshot(Fuzz::dir()) == before, "loading the cloud index wrote files");

    const QStringList first = Fuzz::describe(vault);
    // In plain mode writeFile() has not run, so the index's folder may not exist yet.
    QDir().mkpath(QFileInfo(index).absolutePath());
    vault->save();
    // Emptied so that the second description cannot come from items still in memory.
    vault->removeItemsFrom(0);
    vault->setLoaded(false);
    // Outside the try: refusing an index that save() just wrote ends the run.
    vault->load();
    Fuzz::require(Fuzz::describe(vault) == first, "the cloud index changed on a round trip");
}
