#include "AppExit.h"

#include "FileUtils.h"

#include <QCoreApplication>

#include <cstdio>
#include <utility>
#include <vector>

#include <unistd.h>

namespace
{
AppExit::Handler &handler()
{
    static AppExit::Handler h;
    return h;
}

std::vector<std::function<void()>> &processEndSteps()
{
    static std::vector<std::function<void()>> steps;
    return steps;
}

// A wipe on a disk that works writes a piece far more often than this, also
// while the disk is busy; one stuck on a share that stopped answering writes
// nothing at all.
int g_workStallMs = 30000;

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
    // Nothing the program started may be cut: a wipe cut short leaves plain
    // text on the disk. Before the lock lets go, so the next start finds the
    // private folder as this run leaves it.
    if (!FileUtils::finishDelayed(g_workStallMs))
        std::fprintf(stderr, "a removal did not end; the next start wipes what it left\n");
    for (const std::function<void()> &step : processEndSteps())
        step();
    std::fflush(nullptr);
    ::_exit(status);
}

void AppExit::addProcessEndStep(std::function<void()> step)
{
    if (step)
        processEndSteps().push_back(std::move(step));
}

int AppExit::workStallMs()
{
    return g_workStallMs;
}

void AppExit::setWorkStallMs(int ms)
{
    g_workStallMs = ms;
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
