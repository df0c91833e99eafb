#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class MainWindow;
class ZORFile;
class ZORVault;

// The later runs a kill test starts in a child process of its own, on a drive
// the parent prepared below TARNWELL_SIMULATED_DRIVES.
namespace ChildSession
{
// The window of a run on the drive `serial`, its private folder below
// `home`, started and logged in with the prepared password; with
// `vaultName`, that vault is listed and loaded too. Null when a step failed.
std::unique_ptr<MainWindow> loggedInOn(const QString &home, const QString &serial,
                                       const QString &vaultName = QString());
// What the item holds, deciphered as its vault's kind; empty when it does
// not decipher.
QByteArray plainOfItem(const ZORFile *file, const ZORVault *vault);
} // namespace ChildSession
