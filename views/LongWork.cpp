#include "LongWork.h"

#include <QList>
#include <QPair>
#include <QPointer>

#include <utility>

namespace
{
int g_depth = 0;
bool g_lockCame = false;

QList<QPair<QPointer<QObject>, std::function<void()>>> &pending()
{
    static QList<QPair<QPointer<QObject>, std::function<void()>>> actions;
    return actions;
}

std::function<void(bool)> &observer()
{
    static std::function<void(bool)> o;
    return o;
}

void tell(bool running)
{
    if (!observer())
        return;
    // Copied: the observer may replace itself.
    const std::function<void(bool)> o = observer();
    o(running);
}
} // namespace

LongWork::LongWork()
{
    if (g_depth++ == 0)
        tell(true);
}

LongWork::~LongWork()
{
    if (--g_depth > 0)
        return;
    try {
        // Actions may start work of their own; theirs wait for its end.
        while (g_depth == 0 && !pending().isEmpty()) {
            const auto action = pending().takeFirst();
            if (action.first)
                action.second();
        }
        g_lockCame = false;
        tell(false);
    } catch (...) {
        // Nothing may leave a destructor; the actions report their own failures.
        g_lockCame = false;
    }
}

bool LongWork::running()
{
    return g_depth > 0;
}

bool LongWork::lockCame()
{
    return g_lockCame;
}

void LongWork::noteLock()
{
    if (g_depth > 0)
        g_lockCame = true;
}

void LongWork::whenIdle(QObject *context, std::function<void()> action)
{
    if (g_depth == 0) {
        action();
        return;
    }
    pending().append(qMakePair(QPointer<QObject>(context), std::move(action)));
}

void LongWork::setObserver(std::function<void(bool)> o)
{
    observer() = std::move(o);
}
