#pragma once

#include <functional>

// Holds the idle lock's count back while the program, not the user, has the
// word: a command between its first step and its last, a box between its
// show and its answer. A scope holds one:
//
//     const IdlePause pause;
//
// Pauses nest: the count stands from the first one on and starts afresh when
// the last one has ended, whatever ended it (a button, a key, Escape, the
// lock closing a window, an exception). A window that waits for the user lets
// the count run meanwhile, so the lock still comes while it stands; a count
// never starts behind the login page.
class IdlePause
{
public:
    IdlePause();
    ~IdlePause();
    IdlePause(const IdlePause &) = delete;
    IdlePause &operator=(const IdlePause &) = delete;

    static bool held();
    // Told with true when the first pause begins and with false when the last
    // one has ended. One observer; an empty one removes it.
    static void setObserver(std::function<void(bool held)> observer);
};
