/*
 * Repeats an event loop until a caller's condition holds or the loop can no longer run, sharing
 * one quit flag among all waits.
 */
#include "EventWait.h"

#include <QCoreApplication>

namespace
{
bool g_quitting = false;
} // namespace

EventWait::EventWait(int tickMs, QObject *parent) : QObject(parent)
{
    m_tick.setInterval(tickMs);
    connect(&m_tick, &QTimer::timeout, this, &EventWait::wake);
}

void EventWait::wake()
{
    m_loop.quit();
}

bool EventWait::until(const std::function<bool()> &done)
{
    // With an interval of 0 no timer runs, and only wake() or another quit of the loop gets the
    // condition looked at again.
    if (m_tick.interval() > 0)
        m_tick.start();
    const bool reached = until(m_loop, done);
    m_tick.stop();
    return reached;
}

bool EventWait::until(QEventLoop &loop, const std::function<bool()> &done)
{
    while (!done()) {
        // exec() gives -1 without running once the application quit.
        if (QCoreApplication::closingDown() || loop.exec() < 0) {
            g_quitting = true;
            // The condition may have come true during the last run, so it is asked once more.
            return done();
        }
        g_quitting = false;
    }
    return true;
}

bool EventWait::quitting()
{
    return g_quitting;
}

bool EventWait::applicationQuit()
{
    QEventLoop probe;
    bool ran = false;
    // Having the probe as context drops the timer with it, so the lambda never touches dead
    // locals.
    QTimer::singleShot(0, &probe, [&] {
        ran = true;
        probe.quit();
    });
    probe.exec();
    return !ran;
}
