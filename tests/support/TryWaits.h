#pragma once

// Included ahead of every test's own sources (tests/CMakeLists.txt): a QTRY_*
// without a bound of its own waits up to TryWaitMs, not Qt's 5 s. Such a wait
// guards against a hang only and ends as soon as its condition holds; a busy
// machine under the sanitizers may take seconds for what alone takes
// milliseconds.
#include <QtTest/qtestcase.h>

constexpr int TryWaitMs = 30000;

#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), TryWaitMs)
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), TryWaitMs)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), expected, TryWaitMs)
