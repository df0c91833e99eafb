#pragma once

#include "IdlePause.h"

#include <QObject>

#include <functional>

class QWidget;

// Long work is a loop that processes events while it runs: it waits for the
// crypto worker, steps a progress window or asks about each of several items
// (the transfers, paste and move, the drops, the deletion of many items, the
// password imports and exports, backup and restore). The lock, the idle
// time-out and a removed drive arrive as events inside such a loop, so every
// one of them keeps this rule:
//
// 1. It holds a LongWork from its first step to its last. Meanwhile the idle
//    time-out is held back (an IdlePause), since the work runs without the
//    user; a window of the work that waits for an answer lets it count again.
// 2. The lock and a removed drive press Cancel on the progress window of the
//    work. After every event pass the work looks at that cancel (or at
//    MainWindow::isScreenLocked() where it has no cancel), finishes or cancels
//    the step it is in as its Cancel would, keeps what is complete, saves it
//    and returns. Once the lock came it asks nothing more (lockCame()): a
//    question counts as Cancel. Work that must not stop half-way (a backup's
//    copies and swap, a restore) does not look and runs to its end; the lock
//    is finished after it.
// 3. Nothing it uses is freed under it: the windows, stores, vaults and keys
//    that the lock releases go through whenIdle(), which runs once the
//    outermost work has returned. Items of the vault tree are held as
//    QPointer and looked at again after every event pass.
class LongWork
{
public:
    LongWork();
    ~LongWork();
    LongWork(const LongWork &) = delete;
    LongWork &operator=(const LongWork &) = delete;

    static bool running();
    // True from a lock or a drive removal that came while work ran until the
    // outermost work has ended.
    static bool lockCame();
    // The lock and the drive removal report themselves here.
    static void noteLock();
    // Runs `action` now when no work runs, else once the outermost work has
    // returned; dropped when `context` is gone by then.
    static void whenIdle(QObject *context, std::function<void()> action);

    // For a step of work that takes long without a pass of the event loop
    // (a save, the removal of many files): lets the window paint and the
    // work's progress window take a click, at most every tenth of a second,
    // while work runs behind a modal progress window (which keeps the user's
    // input from everything else). Does nothing otherwise.
    static void letWindowAnswer();
    // A step of long work handled `items` items (counted, see WorkSteps);
    // then the window may answer as letWindowAnswer() lets it.
    static void stepDone(int items = 1);
    // How often letWindowAnswer() lets the window answer at most; 0 lets it
    // at every call, as a test does that counts the passes of the event loop
    // against the work's steps (WorkSteps), whatever the machine's speed.
    // Gives the value it replaces.
    static int setAnswerEveryMs(int ms);
    // Brings the files the work wrote in numbers (SyncBatch) to the disk
    // together, as the save that names them would, on a thread of its own
    // while the window answers as letWindowAnswer() lets it. Those that did
    // not reach it are left to that save, which then fails.
    static void syncWritten();
    // Runs `step` (a sync, a removal of many files) on a thread of its own
    // while the window answers as letWindowAnswer() lets it, and gives its
    // result. `step` touches nothing of the window's.
    static bool runAnswering(const std::function<bool()> &step);
    // The windows that show long work going on; they do not wait for the user.
    static bool isProgressWindow(const QWidget *window);
    // Closes the progress windows shown: the work they stand for is over,
    // and what follows (a box telling its failure) does not show over them.
    static void closeProgressWindows();

private:
    // Given back after the actions of whenIdle.
    const IdlePause m_pause;
};
