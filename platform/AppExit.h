#pragma once

#include <functional>

// The one way the program ends itself outside the event loop (a refused
// start-up, a removed working drive): endProcess, so the main window's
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
    // Replaces endProcess with `handler` (an empty one restores it). A
    // handler that returns is followed by endProcess.
    static void setHandler(Handler handler);

    // The last step of every ending, once what the ending writes is written:
    // finishes the removals started off the window's thread (the wipes of
    // plain copies; FileUtils::finishDelayed, bounded by workStallMs()), runs
    // the steps added below, flushes the standard streams and ends the
    // process with `status` at once. No destructor runs after it and no
    // thread is joined, so a thread that waits in the kernel on a share that
    // stopped answering cannot keep the process (and its lock) alive.
    [[noreturn]] static void endProcess(int status);
    // Adds what endProcess does before the end, in the order added: what the
    // process holds lets go (the single-instance lock, the display's
    // selections).
    static void addProcessEndStep(std::function<void()> step);
    // How long a removal may write nothing before the end stops waiting for it.
    static int workStallMs();
    static void setWorkStallMs(int ms);

    // Asks the event loop to end (QCoreApplication::quit) and records it:
    // before the loop runs, quit() does nothing, so start-up and main() read
    // the record and end in order, the main window's destructor included.
    static void requestQuit();
    static bool quitRequested();
    // For tests.
    static void clearQuitRequest();
};
