/*
 * Builds each string from literals on every call; the trade mark sign is given by its code point,
 * so this source stays plain ASCII.
 */
#include "ProductInfo.h"

QString ProductInfo::title()
{
    return QStringLiteral("Vennox Veltrane") + QChar(0x2122) + QStringLiteral(" V2.0");
}

QString ProductInfo::programName()
{
    return QStringLiteral("VennoxVeltrane");
}

QString ProductInfo::version()
{
    return QStringLiteral("5.4.19") + QLatin1Char('M');
}

QString ProductInfo::logFileName()
{
    return programName() + QStringLiteral(".log");
}
