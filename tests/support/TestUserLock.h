#pragma once

#include "SingleInstance.h"

#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

// Tests run side by side as one user: the runs of one test (the test and the
// copies of itself it starts) share a user lock of their own, never the
// user's nor another test's. Call in main() before any start takes the lock.
inline void useTestUserLock()
{
    if (!qEnvironmentVariableIsSet("TW_TEST_USER_LOCK"))
        qputenv("TW_TEST_USER_LOCK", "tarnwell-test-" + QByteArray::number(qint64(::getpid())));
    SingleInstance::setUserLockName(qgetenv("TW_TEST_USER_LOCK"));
}
