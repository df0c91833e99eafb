#pragma once

#include <QDateTime>
#include <QString>

class QDataStream;

// One drive's authorisation record: when its password was last set, how many
// days a password may be used and after how many idle minutes the application
// locks. Values read from a drive are kept as read; their users range-check
// them before use.
class ZORStickAuth
{
public:
    static constexpr qint32 DefaultPasswordAgeDays = 30;
    static constexpr qint32 DefaultTimeoutMinutes = 5;

    // Both start with the password set now, 30 days and 5 minutes.
    ZORStickAuth();
    explicit ZORStickAuth(const QString &serial);

    // The idle timer's interval for a time-out in minutes read from a drive:
    // 0 stays 0 (no lock), a negative value counts as the default, and the
    // product is clamped to the largest interval a timer takes.
    static int idleIntervalMsecs(qint32 timeoutMinutes);

    QString serial;
    QDateTime passwordDate;
    // 0 means the password never expires.
    qint32 passwordAgeDays;
    qint32 timeoutMinutes;
};

// The record form inside "stickauth.zor": the tag "V1.0", then the fields in
// declaration order. A record without the tag is the older form holding only
// the serial; it reads as a password that never expires and 5 minutes.
QDataStream &operator<<(QDataStream &out, const ZORStickAuth &auth);
QDataStream &operator>>(QDataStream &in, ZORStickAuth &auth);
