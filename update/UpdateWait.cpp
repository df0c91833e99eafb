/*
 * Runs an event loop in rounds, each ended by a timer or wake(), until a condition holds or the
 * application quits.
 */
#include "UpdateWait.h"

UpdateWait::UpdateWait(int tickMs, QObject *parent) : QObject(parent)
{
    m_tick.setInterval(tickMs);
    connect(&m_tick, &QTimer::timeout, this, &UpdateWait::wake);
}

void UpdateWait::wake()
{
    m_woken = true;
    m_loop.quit();
}

bool UpdateWait::until(const std::function<bool()> &done)
{
    m_tick.start();
    bool reached = done();
    while (!reached) {
        // Cleared before each round, so that a round ended by a quit leaves it false.
        m_woken = false;
        m_loop.exec();
        reached = done();
        // Ended by none of ours: the application quit.
        if (!m_woken)
            break;
    }
    m_tick.stop();
    return reached;
}

bool UpdateWait::applicationQuit()
{
    QEventLoop probe;
    bool ran = false;
    // With probe as its context, the timer cannot fire into dead locals once probe is gone.
    QTimer::singleShot(0, &probe, [&] {
        ran = true;
        probe.quit();
    });
    probe.exec();
    return !ran;
}
