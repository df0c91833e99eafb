/*
 * Runs a child process within a time bound and turns a hang or a failed start into a failure of
 * the running test. run() sets up and starts the child, hands it to waitForEnd(), and takes over
 * status and exit code when that returns true. The output is collected either way, since
 * waitForEnd() peeks at it instead of reading it.
 */
#include "ChildProcess.h"

#include <QtTest>

namespace ChildProcess
{
namespace
{
QString stepOf(const QProcess &child)
{
    return (QStringList{child.program()} + child.arguments()).join(QLatin1Char(' '));
}
} // namespace

bool waitForEnd(QProcess &child, int boundMs)
{
    // waitForFinished() also answers false for a child that had already ended or did not start, so
    // the state is checked before this counts as a timeout.
    if (child.waitForFinished(boundMs) || child.state() == QProcess::NotRunning) {
        if (child.error() != QProcess::FailedToStart)
            return true;
        const QString message =
            QStringLiteral("the child \"%1\" could not be started: %2").arg(stepOf(child), child.errorString());
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        return false;
    }
    child.kill();
    // A child stuck in the kernel (a share that stopped answering) may take
    // its kill late; the test does not wait for it for ever.
    child.waitForFinished(30000);
    const QByteArray last = child.peek(child.bytesAvailable()).right(3000);
    const QString message =
        QStringLiteral("the child \"%1\" did not end within %2 s and was killed; its last output:\n%3")
            .arg(stepOf(child))
            .arg(boundMs / 1000.0)
            .arg(QString::fromLocal8Bit(last).trimmed());
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    return false;
}

ChildRun run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment, int boundMs,
             QProcess::ProcessChannelMode channels)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(channels);
    child.start(program, arguments);
    ChildRun run;
    run.ended = waitForEnd(child, boundMs);
    // Otherwise the defaults stay, and with `ended` false both killed() and exited() answer false.
    if (run.ended) {
        run.status = child.exitStatus();
        run.exitCode = child.exitCode();
    }
    run.output = child.readAllStandardOutput();
    return run;
}
} // namespace ChildProcess
