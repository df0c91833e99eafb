#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The one exception type of the system: a user-visible message. what() gives
// the Latin-1 form (characters outside Latin-1 become '?'); message() keeps the
// text whole, which is what warning boxes show.
class ZORException : public std::exception
{
public:
    explicit ZORException(const QString &message);
    ~ZORException() override;

    const char *what() const noexcept override;
    const QString &message() const noexcept { return m_message; }

private:
    QString m_message;
    QByteArray m_latin1;
};
