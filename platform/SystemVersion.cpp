/*
 * Puts the system name together from QSysInfo on each call, unless setText() has stored a text
 * that takes its place.
 */
#include "SystemVersion.h"

#include <QSysInfo>

namespace
{
QString &fixed()
{
    static QString text;
    return text;
}
} // namespace

QString SystemVersion::text()
{
    if (!fixed().isEmpty())
        return fixed();
    return QStringLiteral("Linux_") + QSysInfo::productType() + QLatin1Char('_') + QSysInfo::productVersion();
}

void SystemVersion::setText(const QString &text)
{
    fixed() = text;
}
