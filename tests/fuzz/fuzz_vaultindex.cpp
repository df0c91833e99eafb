// A vault's index file, loaded into a vault of the tree, and its tag reader.
#include "FuzzHelper.h"
#include "FuzzTree.h"
#include "VaultIndexFiles.h"
#include "ZORException.h"
#include "ZORFileSystem.h"
#include "ZORVault.h"

#include <QDir>
#include <QFileInfo>

// The vaults hang under one shared root, so each reset clears it before the next input adds its
// own.
static void setup()
{
    Fuzz::onReset([] { ZORFileSystem::getInstance()->removeItemsFrom(0); });
}

TW_FUZZ_TARGET(setup)
{
    ZORFileSystem *root = ZORFileSystem::getInstance();
    const QString folder = Fuzz::path(QStringLiteral("drive/VennoxVeltrane Vault/Vault"));
    ZORVault *vault = root->addVault(QStringLiteral("Vault"), folder, QStringLiteral("SERIAL1"));
    // Cleared so that the flag checked later tells of this load and not of how the vault was made.
    vault->setLoaded(false);
    const QString index = vault->getVaultIdxFileName();
    const bool plain = input.mode == Fuzz::Plain;
    if (!plain) {
        Fuzz::writeFile(index, input.bytes);
        // The tag reader is run by itself first. It may throw on broken bytes, and its answer is
        // dropped, since load below decides whether the index is taken.
        try {
            VaultIndexFiles::cipherKindOfTag(VaultIndexFiles::readTag(index));
        } catch (const ZORException &) {
        }
    }

    // Taken after the index file is written, so the input itself does not count as a change.
    const auto before = Fuzz::snapshot(Fuzz::dir());
    try {
        plain ? void(vault->readArchive(input.bytes)) : vault->load();
    } catch (const ZORException &) {
        Fuzz::require(!vault->isLoaded() && vault->getItemCount() == 0, "a refused index left items in the vault");
        Fuzz::require(Fuzz::snapshot(Fuzz::dir()) == before, "a refused index was written");
        return;
    }
    // In plain mode nothing lies on the drive yet. The index is saved here, its folder made first,
    // because the unload and load below read it from there.
    if (plain) {
        Fuzz::require(Fuzz::snapshot(Fuzz::dir()) == before, "reading an index in memory wrote files");
        QDir().mkpath(QFileInfo(index).absolutePath());
        vault->setLoaded(true);
        vault->save();
    }
    Fuzz::require(vault->isLoaded(), "a loaded vault is not marked loaded");

    // What was read, saved and read again, is the same.
    const QStringList first = Fuzz::describe(vault);
    // Kind and name are copied before unload, to compare them with what the second load brings
    // back.
    const ZOREncryptionTypes kind = vault->GetVaultType();
    const QString name = vault->GetName();
    vault->unload();
    vault->load();
    Fuzz::require(Fuzz::describe(vault) == first, "the index changed on a round trip");
    Fuzz::require(vault->GetVaultType() == kind && vault->GetName() == name, "the vault's record changed");
}
