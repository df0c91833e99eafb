#pragma once

#include "LongWork.h"
#include "WorkSteps.h"

#include <QString>

// Counts, from its start to whyNot(), the items long work handled in its
// steps and the passes of the event loop between them (WorkSteps). The
// window answers at every chance the work gives it, not once a tenth of a
// second has gone, so the count is the same on an idle and on a busy machine:
// a test judges what the work did, never a time (the gaps in milliseconds are
// the benchmark's to measure). Header-only.
//
//     const WorkTurns turns;
//     ... the command ...
//     const QString why = turns.whyNot(count);
//     QVERIFY2(why.isEmpty(), qPrintable(why));
class WorkTurns
{
public:
    // The most items a command may handle between two passes of the event
    // loop: a quarter of the thousands a test gives it, so that a step that
    // holds all of them at once (a record rewritten whole, a list looked
    // through for each item) fails, and a step split into parts passes.
    static constexpr qint64 MostItemsBetweenTurns = 500;

    WorkTurns() : m_answerEveryMs(LongWork::setAnswerEveryMs(0)) { WorkSteps::reset(); }
    ~WorkTurns() { LongWork::setAnswerEveryMs(m_answerEveryMs); }
    WorkTurns(const WorkTurns &) = delete;
    WorkTurns &operator=(const WorkTurns &) = delete;

    // Why the work did not answer as it must when it handled `items` items:
    // each of them a step of its own at least, and never more than
    // MostItemsBetweenTurns handled without a pass of the event loop. Empty
    // when it did.
    static QString whyNot(qint64 items)
    {
        const WorkSteps::Count c = WorkSteps::count();
        if (c.items < items)
            return QStringLiteral("the work noted %1 items handled, not at least %2").arg(c.items).arg(items);
        if (c.longestRun > MostItemsBetweenTurns)
            return QStringLiteral("the event loop did not turn while %1 items were handled (at most %2; %3 turns "
                                  "for %4 items; the largest step: %5, %6 items)")
                .arg(c.longestRun)
                .arg(MostItemsBetweenTurns)
                .arg(c.turns)
                .arg(c.items)
                .arg(c.largestStepName)
                .arg(c.largestStep);
        return QString();
    }
    // "<items> items, <turns> turns, at most <run> between two", for the log.
    static QString summary()
    {
        const WorkSteps::Count c = WorkSteps::count();
        return QStringLiteral("%1 items, %2 turns of the event loop, at most %3 items between two")
            .arg(c.items)
            .arg(c.turns)
            .arg(c.longestRun);
    }

private:
    const int m_answerEveryMs;
};
