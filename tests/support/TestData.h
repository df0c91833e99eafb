#pragma once

#include "tw_testdata.h"

#include <QString>

// Path of a fixture under tests/data.
inline QString testDataPath(const QString &relative)
{
    return QStringLiteral(TW_TEST_DATA_DIR) + QLatin1Char('/') + relative;
}
