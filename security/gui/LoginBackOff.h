#pragma once

#include <functional>

class QWidget;

// The wait after every tenth failed login: a frameless, window-modal progress
// dialog over the window that counts one minute in 100 steps while the GUI
// thread sleeps between them. It cannot be cancelled, nor closed by Escape or
// by its window's close; a quit (a signal, the end of the session) ends it
// at the next step.
class LoginBackOff
{
public:
    static constexpr int Steps = 100;
    static constexpr int StepMsecs = 600;
    using StepWait = std::function<void(int msecs)>;

    static void run(QWidget *window);
    // Tests: replaces the sleep between steps; empty restores it.
    static void setStepWait(StepWait wait);
};
