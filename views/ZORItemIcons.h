#pragma once

#include <QIcon>

// The item icons of the vault pane, made once per model: building a QIcon for
// every data() call of a large folder costs more than the lookup itself.
class ZORItemIcons
{
public:
    ZORItemIcons();

    QIcon vault;
    QIcon vaultError;
    QIcon closedFolder;
    QIcon openFolder;
    QIcon file;
    QIcon cloudVault;
    QIcon cloudFolder;
    QIcon cloudFile;
};
