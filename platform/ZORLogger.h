#pragma once

#include <QDebug>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class LogDevice;

// The program's diagnostic log. Every line carries the time, a level letter,
// the source file and line; it goes to standard output when its level passes
// the threshold and, once setEnabled() has been called, to the log file too.
//
//     ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO) << "opened" << path;
//
// Everything streamed into one write() forms one line, written when the
// statement ends.
class ZORLogger
{
public:
    enum LogLevel { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Fatal = 5 };

    // The stream write() returns: QDebug's formatting (items separated by a
    // blank, QString values quoted), one log line when it is destroyed.
    class Stream
    {
    public:
        Stream(LogLevel level, const char *file, int line, const char *function);
        Stream(const Stream &) = delete;
        Stream &operator=(const Stream &) = delete;
        ~Stream();

        template <typename T> Stream &operator<<(const T &value)
        {
            *m_debug << value;
            return *this;
        }
        Stream &space();
        Stream &nospace();
        Stream &quote();
        Stream &noquote();

    private:
        std::unique_ptr<LogDevice> m_device;
        std::optional<QDebug> m_debug;
    };

    // Receives each line (Latin-1, without the newline). The default writes it
    // to standard output and flushes; tests put their own in its place.
    using OutputSink = std::function<void(const QByteArray &line)>;

    static void setFileName(const QString &name);
    static void setEnabled();
    static void setLogLevel(LogLevel level);
    static LogLevel logLevel();

    static Stream write(LogLevel level, const char *file, int line, const char *function);
    static void write(LogLevel level, const char *file, int line, const char *function, const QString &text);

    static char levelToChar(LogLevel level);
    static QString levelToString(LogLevel level);
    static LogLevel levelFromString(const QString &text);

    static void LogPlatformInfo();

    // An empty sink restores standard output.
    static void setOutputSink(OutputSink sink);
};
