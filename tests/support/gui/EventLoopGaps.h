#pragma once

#include <QElapsedTimer>
#include <QTimer>

// The longest time the event loop did not turn while it ran: a short timer
// notes how long each of its turns took. Whatever processes events (a
// transfer's loop, a modal window) counts as a turn. Header-only.
//
//     EventLoopGaps gaps;
//     gaps.start();
//     ... the command ...
//     const qint64 longestMs = gaps.stop();
class EventLoopGaps
{
public:
    EventLoopGaps()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    // The longest gap in milliseconds, the one up to now included.
    qint64 stop()
    {
        tick();
        m_timer.stop();
        return m_longest;
    }

private:
    void tick()
    {
        const qint64 now = m_clock.elapsed();
        m_longest = qMax(m_longest, now - m_last);
        m_last = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};
