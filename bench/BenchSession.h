#pragma once

#include "LoginSession.h"
#include "MainWindowTestAccess.h"

#include <QApplication>
#include <QTextStream>

// Prepares the simulated drive with the session's options, logs in with its
// password and shows the window, as a user would find it; says on `out` what
// failed.
inline bool startShownSession(LoginSession &s, QTextStream &out)
{
    if (!s.start()) {
        out << "cannot prepare the simulated drive\n";
        return false;
    }
    MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
    s.login(s.options.password);
    if (s.w->isScreenLocked()) {
        out << "login failed\n";
        return false;
    }
    s.w->show();
    QApplication::setActiveWindow(s.w.get());
    return true;
}
