/*
 * Fills each icon from a path in Qt's resource system; QIcon reads the image itself only when it
 * is first needed.
 */
#include "ZORItemIcons.h"

ZORItemIcons::ZORItemIcons()
    : vault(QStringLiteral(":/res/vnox_vault.png")), vaultError(QStringLiteral(":/res/vault_error.png")),
      closedFolder(QStringLiteral(":/res/closedfolder.png")), openFolder(QStringLiteral(":/res/openfolder.png")),
      file(QStringLiteral(":/res/file.png")), cloudVault(QStringLiteral(":/res/cloudvault.png")),
      cloudFolder(QStringLiteral(":/res/cloudfolder.png")), cloudFile(QStringLiteral(":/res/cloudfile.png"))
{
}
