#include "AppExit.h"

#include <cstdlib>
#include <utility>

namespace
{
AppExit::Handler &handler()
{
    static AppExit::Handler h;
    return h;
}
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
