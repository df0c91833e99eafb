#pragma once

#include <QString>
#include <QtGlobal>

// Long work counted in steps: an item handled, or a part of a longer piece of
// work (a payload removed, the lines of a record written). The window answers
// only between steps, so what matters is how many items a run of steps
// handles between two passes of the event loop: the longest such run, and not
// the milliseconds it took, is what the tests judge (the time is the
// benchmark's to measure). The work notes its steps here; the window's side
// notes each pass of its event loop.
class WorkSteps
{
public:
    struct Count {
        qint64 items = 0;        // handled in all steps
        qint64 turns = 0;        // passes of the event loop
        qint64 longestRun = 0;   // most items handled between two passes
        qint64 largestStep = 0;  // most items handled in one step
        QString largestStepName; // what that step was, as its caller named it
    };

    // A step that handled `items` items without a pass of the event loop;
    // `name` says which, where a step handles many at once.
    static void done(int items = 1, const char *name = nullptr);
    // A pass of the event loop.
    static void turned();
    // What was counted since the last reset.
    static Count count();
    static void reset();
};
