#include "EventWait.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace
{
bool g_quitting = false;
} // namespace

bool EventWait::until(QEventLoop &loop, const std::function<bool()> &done)
{
    while (!done()) {
        // exec() gives -1 without running once the application quit.
        if (QCoreApplication::closingDown() || loop.exec() < 0) {
            g_quitting = true;
            return done();
        }
        g_quitting = false;
    }
    return true;
}

bool EventWait::quitting()
{
    return g_quitting;
}
