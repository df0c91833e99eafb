#include "AppExit.h"

#include <QCoreApplication>

#include <cstdio>
#include <utility>

#include <unistd.h>

namespace
{
AppExit::Handler &handler()
{
    static AppExit::Handler h;
    return h;
}

std::function<void()> &processEndStep()
{
    static std::function<void()> step;
    return step;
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
    endProcess(status);
}

void AppExit::endProcess(int status)
{
    if (const std::function<void()> step = processEndStep())
        step();
    std::fflush(nullptr);
    ::_exit(status);
}

void AppExit::setProcessEndStep(std::function<void()> step)
{
    processEndStep() = std::move(step);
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
