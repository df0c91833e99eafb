/*
 * Passes each format straight on to QDateTime or its QDate.
 */
#include "PwdDateTime.h"

QString PwdDateTime::toString(Qt::DateFormat format) const
{
    return QDateTime::toString(format);
}

QString PwdDateTime::dateToString(Qt::DateFormat format) const
{
    return date().toString(format);
}
