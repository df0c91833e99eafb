#pragma once

#include <functional>

class QEventLoop;

// Waiting for what an event brings (a worker's end, a reply) by running an
// event loop. Once the application quit, QEventLoop::exec() returns at once
// and delivers nothing until the outermost loop has ended, so a loop such as
// `while (!done) loop.exec();` would spin for ever. These waits end then; the
// caller awaits the work on its own thread and ends what it does in order.
class EventWait
{
public:
    // Runs `loop` until `done()` holds; a quit of the loop makes it look
    // again. False when the application quits first.
    static bool until(QEventLoop &loop, const std::function<bool()> &done);
    // Whether the last wait ended because the application quits.
    static bool quitting();
};
