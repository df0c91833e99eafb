#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <functional>

// Waiting for what an event brings (a worker's end, a reply) by running an
// event loop. Once the application quit, QEventLoop::exec() returns at once
// and delivers nothing until the outermost loop has ended, so a loop such as
// `while (!done) loop.exec();` would spin for ever. These waits end then; the
// caller awaits the work on its own thread and ends what it does in order.
class EventWait : public QObject
{
    Q_OBJECT

public:
    // A wait with a loop of its own; `done` is looked at after every wake()
    // and, with a tick, at the latest each `tickMs`.
    explicit EventWait(int tickMs = 0, QObject *parent = nullptr);

    // Runs the wait's loop until `done()` holds. False when the application
    // quits first.
    bool until(const std::function<bool()> &done);
    // Runs `loop` until `done()` holds; a quit of the loop makes it look
    // again. False when the application quits first.
    static bool until(QEventLoop &loop, const std::function<bool()> &done);
    // Whether the last wait ended because the application quits.
    static bool quitting();
    // Whether the application has quit, looked at afresh before a step that
    // cannot be undone: a nested loop then ends at once. Runs the events
    // already waiting.
    static bool applicationQuit();

public slots:
    // Looks at `done` again at once.
    void wake();

private:
    QEventLoop m_loop;
    QTimer m_tick;
};
