#pragma once

// The crash-report mode: after a fault, the crash handler restarts the program
// with "--crash-report <crash file>". This mode turns the saved frames into
// the trace, asks the user, sends the report or prints the trace, removes the
// crash file and ends with the status of a fault (139).
class CrashReport
{
public:
    // Call right after the application object is made, before any window.
    // False when the command line asks for no crash report; otherwise runs
    // the mode and sets `status` to the process's exit status (139, or 1 for
    // a file that is no crash file of this program, which stays untouched).
    static bool runIfRequested(int *status);

    // How long the report may take.
    static const int ReplyTimeOutMs = 10000;
};
