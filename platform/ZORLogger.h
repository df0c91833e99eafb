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
//
// What a vault hides never reaches standard output (a desktop session keeps
// it): a value that may name an item, a vault or a working copy (a path on
// the drive or in the private folder, a message that may quote a name) is
// streamed as ZORLogger::detail(value). It goes whole into the log file that
// "-d" asks for, and standard output gets "<hidden>" in its place:
//
//     ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
//         << "copy not written back:" << ZORLogger::detail(path);
//
// Whatever slips through, a path in the private folder (where the working
// copies are) is cut from every line on standard output, and from Qt's own
// messages on standard error once guardQtMessages() has been called.
class ZORLogger
{
public:
    enum LogLevel { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Fatal = 5 };

    // A value for the log file only; see detail().
    template <typename T> struct Detail {
        const T &value;
    };
    template <typename T> static Detail<T> detail(const T &value) { return Detail<T>{value}; }
    // The text form of detail(), for lines written as one text.
    static QString detailText(const QString &text);
    // What standard output shows in place of a detail.
    static QString hiddenText();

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
        template <typename T> Stream &operator<<(const Detail<T> &detail)
        {
            // Framed by marks the line's writer knows; no blank inside.
            const bool spacing = m_debug->autoInsertSpaces();
            m_debug->setAutoInsertSpaces(false);
            *m_debug << DetailBegin << detail.value << DetailEnd;
            m_debug->setAutoInsertSpaces(spacing);
            if (spacing)
                m_debug->space();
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

    // The private folder whose paths standard output never shows; AppPaths
    // tells it as it makes the folder.
    static void setPrivateFolder(const QString &path);
    // The line as standard output shows it: details and paths in the private
    // folder replaced. `privateFolder` empty: the one set above, if any.
    static QString shownLine(const QString &line, const QString &privateFolder = QString());
    // Qt's messages (qDebug(), qWarning() and Qt's own) go to standard error
    // as shownLine() makes them.
    static void guardQtMessages();

    // The marks around a detail in a line's text (control characters no log
    // text holds).
    static constexpr const char *DetailBegin = "\x01";
    static constexpr const char *DetailEnd = "\x02";
};
