/*
 * Gathers the bytes written to a log stream and passes them to ZORLogger as one line, at the
 * latest on destruction.
 */
#include "LogDevice.h"

LogDevice::LogDevice(ZORLogger::LogLevel level, const char *file, int line, const char *function)
    : m_level(level), m_file(file ? file : ""), m_line(line), m_function(function ? function : "")
{
}

LogDevice::~LogDevice()
{
    emitLine();
}

void LogDevice::emitLine()
{
    if (m_pending.isEmpty())
        return;
    const int nul = m_pending.indexOf('\0');
    const QByteArray bytes = nul >= 0 ? m_pending.left(nul) : m_pending;
    // Emptied before the line is written, so the destructor's emitLine() does not send the same
    // text again.
    m_pending.clear();
    ZORLogger::write(m_level, m_file.constData(), m_line, m_function.constData(), QString::fromLocal8Bit(bytes));
}

qint64 LogDevice::readData(char *, qint64)
{
    return 0;
}

qint64 LogDevice::writeData(const char *data, qint64 size)
{
    if (size <= 0)
        return 0;
    m_pending.append(data, int(size));
    return size;
}
