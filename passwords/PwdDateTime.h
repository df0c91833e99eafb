#pragma once

#include <QDateTime>

// A date-time with the two text forms the manager window shows.
class PwdDateTime : public QDateTime
{
public:
    PwdDateTime() = default;
    PwdDateTime(const QDateTime &other) : QDateTime(other) {}

    QString toString(Qt::DateFormat format) const;
    // The date part alone.
    QString dateToString(Qt::DateFormat format) const;
};
