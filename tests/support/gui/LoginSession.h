#pragma once

#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "PreparedDrive.h"
#include "SimulatedDrives.h"
#include "StartUpEnvironment.h"
#include "ZORFileSystem.h"
#include "ZORStickManager.h"
#include "ZORVault.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <memory>

// A prepared drive and the real main window started on it, on the login
// page. Header-only.
//
//     LoginSession s;
//     QVERIFY(s.start());
//     s.login(s.options.password);
class LoginSession
{
public:
    explicit LoginSession(const QStringList &switches = {}) : env(switches) {}

    // Prepares `serial` with `options`, then runs the whole start-up.
    bool start(const QString &driveSerial = QStringLiteral("LOGIN0001"))
    {
        serial = driveSerial;
        if (!PreparedDrive::prepare(drives, serial, options))
            return false;
        mount = drives.mountPath(serial);
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        w = std::make_unique<MainWindow>();
        return PreparedDrive::appendVaultList(mount, serial);
    }

    // The form; tests include "ui_MainWindow.h" to use it.
    Ui_MainWindowClass *ui() const { return w->form(); }
    QString systemFolder() const { return PreparedDrive::systemFolder(mount); }

    // Types the password and presses Return.
    void login(const QString &password) const
    {
        auto *field = w->findChild<QLineEdit *>(QStringLiteral("ledPassword"));
        QVERIFY(field);
        field->setText(password);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // Starts and logs in with the tips page turned off; false when a step fails.
    bool startLoggedIn()
    {
        if (!start())
            return false;
        MainWindowTestAccess::setDoNotShowHowTo(w.get(), true);
        login(options.password);
        return !w->isScreenLocked();
    }
    // The same, with the window shown and active, as a user finds it.
    bool shownLoggedIn()
    {
        if (!startLoggedIn())
            return false;
        w->show();
        return activate();
    }
    // The offscreen platform gives the window its activation back (after a
    // modal window or a menu closed) only when asked.
    bool activate() const
    {
        QApplication::setActiveWindow(w.get());
        return QTest::qWaitForWindowActive(w.get());
    }

    static ZORVault *vault(const QString &name)
    {
        return dynamic_cast<ZORVault *>(ZORFileSystem::getInstance()->getItem(name));
    }
    ZORStick *stick() const { return ZORStickManager::getInstance()->getStick(serial); }

    StartUpEnvironment env;
    SimulatedDrives drives;
    PreparedDrive::Options options;
    QString serial;
    QString mount;
    // Last: the window goes before the drives and the environment.
    std::unique_ptr<MainWindow> w;
};
