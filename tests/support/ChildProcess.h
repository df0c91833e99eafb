#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A child process a test starts and waits for. A wait only guards against a
// hang: a child still running at the end of its bound is killed and fails
// the running test, naming the step (its program and arguments) and the
// last lines it printed. It never counts as the kill or the end a step
// expects.
struct ChildRun {
    // False: it did not end within its bound, or did not start (the test
    // has failed).
    bool ended = false;
    QProcess::ExitStatus status = QProcess::NormalExit;
    int exitCode = -1;
    // What it printed on its standard output (both channels where merged).
    QByteArray output;

    // Ended by a signal within its bound: its own kill, or a crash.
    bool killed() const { return ended && status == QProcess::CrashExit; }
    // Returned `code` within its bound.
    bool exited(int code = 0) const { return ended && status == QProcess::NormalExit && exitCode == code; }
};

namespace ChildProcess
{
// Waits up to `boundMs` for the started `child` to end. One still running
// then is killed, and the running test fails saying so, with its program,
// arguments and last output; false. One that could not be started fails
// the test too. What it printed stays to be read.
bool waitForEnd(QProcess &child, int boundMs);

// Starts `program` with `arguments` in `environment`, its standard error
// passed on (with MergedChannels: gathered into the output), and waits for
// it as waitForEnd() does.
ChildRun run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment, int boundMs,
             QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel);
} // namespace ChildProcess
