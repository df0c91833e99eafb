/*
 * Starts the main window on an already prepared drive, logs in through the password field and can
 * load one vault; a second function deciphers an item through a temporary file. A null window or
 * empty bytes report failure, since no test macro checks the steps here.
 */
#include "ChildSession.h"

#include "FileFixtures.h"
#include "LoginSession.h"
#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "PreparedDrive.h"
#include "ZORFile.h"
#include "ZORVault.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace ChildSession
{
std::unique_ptr<MainWindow> loggedInOn(const QString &home, const QString &serial, const QString &vaultName)
{
    qputenv("HOME", QFile::encodeName(home));
    const QString mount = qEnvironmentVariable("TARNWELL_SIMULATED_DRIVES") + QLatin1Char('/') + serial;
    MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
    auto w = std::make_unique<MainWindow>();
    if (!PreparedDrive::appendVaultList(mount, serial))
        return nullptr;
    MainWindowTestAccess::setDoNotShowHowTo(w.get(), true);
    auto *field = w->findChild<QLineEdit *>(QStringLiteral("ledPassword"));
    if (!field)
        return nullptr;
    field->setText(PreparedDrive::Options().password);
    QTest::keyClick(field, Qt::Key_Return);
    // A refused password shows only as a screen that is still locked.
    if (w->isScreenLocked())
        return nullptr;
    if (!vaultName.isEmpty()) {
        ZORVault *vault = LoginSession::vault(vaultName);
        if (!vault)
            return nullptr;
        if (!vault->isLoaded())
            vault->load();
    }
    w->show();
    return w;
}

QByteArray plainOfItem(const ZORFile *file, const ZORVault *vault)
{
    QTemporaryDir out;
    try {
        // decrypt() writes to a path, so the plain content passes through a folder that is removed
        // on return. An item with no content reads the same as a failed one.
        file->decrypt(out.filePath(QStringLiteral("plain")), ZOREncryptionTypes(vault->GetVaultType()));
    } catch (...) {
        return QByteArray();
    }
    return readAll(out.filePath(QStringLiteral("plain")));
}
} // namespace ChildSession
