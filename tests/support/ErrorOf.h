#pragma once

#include "platform/ZORException.h"

#include <QString>

#include <functional>

// The message of the ZORException the call throws; empty when it throws none.
inline QString errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const ZORException &e) {
        return e.message();
    }
    return QString();
}
