#pragma once

#include <QDateTime>

#include <functional>

// The process-wide clock that records and schedules read, replaceable so that
// tests can freeze or move time. Set it before the code under test runs; it
// is not guarded for use from several threads.
class AppClock
{
public:
    using Clock = std::function<QDateTime()>;

    // The current local date-time from the installed clock.
    static QDateTime now();
    // An empty function puts the system clock back.
    static void set(Clock clock);
};
