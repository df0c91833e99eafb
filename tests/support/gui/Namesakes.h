#pragma once

#include "ZORFileSystem.h"
#include "ZORVault.h"

#include <QDir>
#include <QString>
#include <QUuid>

// Vaults that share a name, as a drive's list of vaults may hold them (the
// tree itself refuses a name it shows already). Header-only.
namespace Namesakes
{
// A loaded AES-256 vault named `name` in a folder of its own, its index
// written; the list is numbered again.
inline ZORVault *add(const QString &name, const QString &folder, const QString &serial)
{
    ZORFileSystem *root = ZORFileSystem::getInstance();
    QDir().mkpath(folder + QStringLiteral("/System Files"));
    ZORVault *vault = root->addVault(QUuid::createUuid().toString(QUuid::WithoutBraces), folder, serial);
    vault->SetName(name);
    vault->setVaultType(ZOREncryptionAES256);
    vault->setLoaded(true);
    root->solveDuplicateVaultName();
    vault->save();
    return vault;
}
} // namespace Namesakes
