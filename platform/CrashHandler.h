#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The handler installed for SIGSEGV. It only does what is safe inside a signal
// handler: it saves the stack frames and the interface language to a private
// crash file and restarts the program in its crash-report mode
// (CrashReport), which asks the user and sends the report. Without a usable
// crash file or restart the process dies of the signal as it would have.
void handler(int signal);

class CrashHandler
{
public:
    // Prepares the crash file name and the restart arguments, loads what the
    // stack walk needs, and installs handler() for SIGSEGV (only). Call once,
    // early, on the main thread. False when nothing could be installed.
    static bool install();

    // The option, followed by the crash file, that starts the report mode.
    static const char *const ReportOption;

    struct Saved {
        QString language;
        // The system's description of each frame, frame 0 (the handler) first.
        QList<QByteArray> frames;
    };
    // Reads a crash file this program wrote: a regular file of
    // AppPaths::isCrashFileName()'s form owned by this user, readable by
    // nobody else, in a folder likewise private, starting with
    // AppPaths::CrashFileStart. False for anything else.
    static bool readCrashFile(const QString &path, Saved *saved);

    // The report's trace: one line per frame from frame 1 on (at most 127).
    static QString trace(const QList<QByteArray> &frames);
    // One trace line (ending in a newline, at most 1023 bytes): a frame with a
    // symbol reads "<n> <address> <readable name> + <decimal offset>",
    // others "<n> <address> <the system's description>".
    static QByteArray traceLine(int frame, const QByteArray &saved);
};
