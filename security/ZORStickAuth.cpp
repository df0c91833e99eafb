#include "ZORStickAuth.h"

#include <QDataStream>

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
    auth.passwordAgeDays = 0;
    auth.timeoutMinutes = ZORStickAuth::DefaultTimeoutMinutes;
    return in;
}
