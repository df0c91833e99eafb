#pragma once

#include "AppExit.h"

#include <optional>

// Thrown in place of ending the process while an ExitTrap is alive.
struct ExitCalled {
    int status;
};

// Turns AppExit::exit into a throw of ExitCalled, so a test catches the exit
// paths of start-up around `new MainWindow`:
//
//     ExitTrap trap;
//     const std::optional<int> status = trap.run([&] { window.reset(new MainWindow); });
//
// Header-only: tests that use it link tw_platform (or tw_gui).
class ExitTrap
{
public:
    ExitTrap()
    {
        AppExit::setHandler([this](int status) {
            m_status = status;
            throw ExitCalled{status};
        });
    }
    ~ExitTrap() { AppExit::setHandler({}); }
    ExitTrap(const ExitTrap &) = delete;
    ExitTrap &operator=(const ExitTrap &) = delete;

    // Runs `f`; the exit status when it ended through AppExit::exit.
    template <typename F> std::optional<int> run(F &&f)
    {
        try {
            f();
        } catch (const ExitCalled &e) {
            return e.status;
        }
        return std::nullopt;
    }

    // The status of the last exit seen, if any.
    std::optional<int> status() const { return m_status; }

private:
    std::optional<int> m_status;
};
