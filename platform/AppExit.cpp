#include "AppExit.h"

#include <QCoreApplication>

#include <cstdlib>
#include <utility>

namespace
{
AppExit::Handler &handler()
{
    static AppExit::Handler h;
    return h;
}

bool g_quitRequested = false;
} // namespace

void AppExit::exit(int status)
{
    if (handler()) {
        // Copied, so a handler that replaces itself stays alive while it runs.
        const Handler h = handler();
        h(status);
    }
    std::exit(status);
}

void AppExit::setHandler(Handler h)
{
    handler() = std::move(h);
}

void AppExit::requestQuit()
{
    g_quitRequested = true;
    QCoreApplication::quit();
}

bool AppExit::quitRequested()
{
    return g_quitRequested;
}

void AppExit::clearQuitRequest()
{
    g_quitRequested = false;
}
