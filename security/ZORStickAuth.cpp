/*
 * Sets a record's defaults, converts its time-out for a timer and streams it in the tagged form,
 * while still reading the untagged one. The stream's version and status are left to the caller.
 */
#include "ZORStickAuth.h"

#include <QDataStream>

#include <limits>

namespace
{
const QString RecordTag = QStringLiteral("V1.0");
}

ZORStickAuth::ZORStickAuth() : ZORStickAuth(QString()) {}

ZORStickAuth::ZORStickAuth(const QString &serial)
    : serial(serial), passwordDate(QDateTime::currentDateTime()), passwordAgeDays(DefaultPasswordAgeDays),
      timeoutMinutes(DefaultTimeoutMinutes)
{
}

int ZORStickAuth::idleIntervalMsecs(qint32 timeoutMinutes)
{
    // Widened to 64 bits before multiplying: 5 gives 300000 and -1 gives the same, while 35792
    // would give 2147520000 and is cut to 2147483647.
    const qint64 minutes = timeoutMinutes < 0 ? DefaultTimeoutMinutes : timeoutMinutes;
    return int(qMin<qint64>(minutes * 60000, std::numeric_limits<int>::max()));
}

QDataStream &operator<<(QDataStream &out, const ZORStickAuth &auth)
{
    out << RecordTag << auth.serial << auth.passwordDate << auth.passwordAgeDays << auth.timeoutMinutes;
    return out;
}

QDataStream &operator>>(QDataStream &in, ZORStickAuth &auth)
{
    QString first;
    in >> first;
    if (first == RecordTag) {
        in >> auth.serial >> auth.passwordDate >> auth.passwordAgeDays >> auth.timeoutMinutes;
        return in;
    }
    // Records written before the tag existed hold only the serial; their
    // drives had no password age.
    auth.serial = first;
    auth.passwordDate = QDateTime::currentDateTime();
    // An age of 0 keeps ZORExpiredDate::arm() from starting, so the date set above has no effect
    // there.
    auth.passwordAgeDays = 0;
    auth.timeoutMinutes = ZORStickAuth::DefaultTimeoutMinutes;
    return in;
}
