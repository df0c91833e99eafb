/*
 * Keeps one replaceable clock in a function-local static, built on first use; while it is empty,
 * now() reads the system time.
 */
#include "AppClock.h"

namespace
{
AppClock::Clock &installed()
{
    static AppClock::Clock clock;
    return clock;
}
} // namespace

QDateTime AppClock::now()
{
    const Clock &clock = installed();
    return clock ? clock() : QDateTime::currentDateTime();
}

void AppClock::set(Clock clock)
{
    installed() = std::move(clock);
}
