/*
 * Keeps one process-wide tally behind a mutex: done() lengthens the current run, turned() ends it,
 * and count() hands out a copy.
 */
#include "WorkSteps.h"

#include <QMutex>
#include <QMutexLocker>

namespace
{
// Steps may be noted on a worker's thread as well.
QMutex g_mutex;
WorkSteps::Count g_count;
qint64 g_run = 0;
} // namespace

void WorkSteps::done(int items, const char *name)
{
    const QMutexLocker lock(&g_mutex);
    g_count.items += items;
    // Steps of 3 and 4 items with no turn between them make a run of 7, which longestRun keeps
    // after turned() zeroes the run.
    g_run += items;
    g_count.longestRun = qMax(g_count.longestRun, g_run);
    if (items > g_count.largestStep) {
        g_count.largestStep = items;
        g_count.largestStepName = name ? QString::fromLatin1(name) : QStringLiteral("an item's step");
    }
}

void WorkSteps::turned()
{
    const QMutexLocker lock(&g_mutex);
    ++g_count.turns;
    g_run = 0;
}

WorkSteps::Count WorkSteps::count()
{
    const QMutexLocker lock(&g_mutex);
    return g_count;
}

void WorkSteps::reset()
{
    const QMutexLocker lock(&g_mutex);
    g_count = Count();
    g_run = 0;
}
