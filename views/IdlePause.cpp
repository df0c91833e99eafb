#include "IdlePause.h"

#include <utility>

namespace
{
int g_depth = 0;

std::function<void(bool)> &observer()
{
    static std::function<void(bool)> o;
    return o;
}

void tell(bool held)
{
    if (!observer())
        return;
    // Copied: the observer may replace itself.
    const std::function<void(bool)> o = observer();
    o(held);
}
} // namespace

IdlePause::IdlePause()
{
    if (g_depth++ == 0)
        tell(true);
}

IdlePause::~IdlePause()
{
    if (--g_depth > 0)
        return;
    try {
        tell(false);
    } catch (...) {
        // Nothing may leave a destructor; restarting a timer throws nothing.
    }
}

bool IdlePause::held()
{
    return g_depth > 0;
}

void IdlePause::setObserver(std::function<void(bool)> o)
{
    observer() = std::move(o);
}
