/*
 * Works out from the stored schedule and date whether a scheduled check is due, and what to store
 * if so. intervalDays() is the one place that tells valid schedules from others: its 0 makes
 * decide() not due and choiceOf() Never.
 */
#include "UpdateSchedule.h"

namespace
{
// The stored number, or -1 for a text that is no number (never).
int numberOf(const QVariant &value)
{
    bool ok = false;
    // trimmed() lets " 2 " count as 2; the -1 below falls into the default of intervalDays().
    const int n = value.toString().trimmed().toInt(&ok);
    return ok ? n : -1;
}
} // namespace

int UpdateSchedule::intervalDays(int checkUpdate)
{
    switch (checkUpdate) {
    case Weekly:
        return 7;
    case EveryTwoWeeks:
        return 14;
    case Monthly:
        return 30;
    default:
        return 0;
    }
}

UpdateSchedule::Decision UpdateSchedule::decide(const QVariant &checkUpdate, const QVariant &date, const QDate &today)
{
    Decision d;
    if (!checkUpdate.isValid()) {
        d.due = true;
        d.checkUpdate = Weekly;
        d.date = today;
        return d;
    }
    const int schedule = numberOf(checkUpdate);
    const int interval = intervalDays(schedule);
    if (interval == 0)
        return d;
    // Weekly from 1 March: the 7th is 6 days on and not due, the 8th is 7 and due.
    const QDate last = date.toDate();
    if (last.isValid() && last.daysTo(today) < interval)
        return d;
    d.due = true;
    d.checkUpdate = schedule;
    d.date = today;
    return d;
}

UpdateSchedule::Choice UpdateSchedule::choiceOf(const QVariant &checkUpdate)
{
    if (!checkUpdate.isValid())
        return Weekly;
    const int schedule = numberOf(checkUpdate);
    return intervalDays(schedule) > 0 ? Choice(schedule) : Never;
}
