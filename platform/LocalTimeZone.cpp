/*
 * Sets TZ only when the environment has none, then applies it through tzset().
 */
#include "LocalTimeZone.h"

#include <QByteArray>
#include <QtGlobal>

#include <time.h>

void LocalTimeZone::readOnce()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    tzset();
}
