#include "ZORException.h"

ZORException::ZORException(const QString &message) : m_message(message), m_latin1(message.toLatin1())
{
}

ZORException::~ZORException() = default;

const char *ZORException::what() const noexcept
{
    // QByteArray keeps its data NUL-terminated and lives as long as the object.
    return m_latin1.constData();
}
