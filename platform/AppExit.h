#pragma once

#include <functional>

// The one way the program ends itself outside the event loop (a refused
// start-up, a removed working drive): std::exit, so the main window's
// destructor never runs and nothing is written back.
//
// Tests install a handler that records the status and throws, so the throw
// unwinds to the test. A removed drive ends the program also inside the event
// loop of running work; tests of that install a handler that ends the process
// itself, since no throw may cross an event loop.
class AppExit
{
public:
    using Handler = std::function<void(int status)>;

    [[noreturn]] static void exit(int status);
    // Replaces std::exit with `handler` (an empty one restores std::exit). A
    // handler that returns is followed by std::exit.
    static void setHandler(Handler handler);

    // Asks the event loop to end (QCoreApplication::quit) and records it:
    // before the loop runs, quit() does nothing, so start-up and main() read
    // the record and end in order, the main window's destructor included.
    static void requestQuit();
    static bool quitRequested();
    // For tests.
    static void clearQuitRequest();
};
