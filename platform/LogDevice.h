#pragma once

#include "ZORLogger.h"

#include <QByteArray>
#include <QIODevice>

// The device behind one log stream. QDebug's text stream hands its text over
// in pieces of 16 KiB, so the pieces are gathered here and become one line
// when the stream has ended (emitLine()).
class LogDevice : public QIODevice
{
public:
    LogDevice(ZORLogger::LogLevel level, const char *file, int line, const char *function);
    ~LogDevice() override;

    // Hands the gathered text (up to a NUL byte) to the log as one line and
    // forgets it. Nothing happens when nothing was written.
    void emitLine();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    ZORLogger::LogLevel m_level;
    QByteArray m_file;
    int m_line;
    QByteArray m_function;
    QByteArray m_pending;
};
