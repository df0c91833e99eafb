#pragma once

#include <functional>

// Logout, shutdown and Ctrl+C (SIGTERM, SIGHUP, SIGINT) end the session as
// File > Exit does. The handler itself only writes the signal's number into a
// pipe; the event loop reads it and runs the action on the main thread, where
// the settings and working copies can be written.
class QuitSignals
{
public:
    using Action = std::function<void(int signal)>;

    // Installs the handlers once, on the main thread, after the application
    // object exists. A signal the process was started ignoring (nohup) stays
    // ignored. False when nothing could be installed.
    static bool install(Action action = {});
    // The action from now on; an empty one asks the event loop to quit
    // (AppExit::requestQuit), which also ends a start-up in order.
    static void setAction(Action action);
};
