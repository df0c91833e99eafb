/*
 * Builds log lines and sends each to standard output (or a sink) and, when enabled, to a file,
 * with different text for the two. A Stream collects its items in a LogDevice and has the line
 * emitted on destruction; the text form of write() checks the level, adds time and place, and
 * writes. Output and sink get the line with details hidden, the file gets them whole. File and
 * sink settings share one mutex, the private folder has its own, and the threshold is atomic.
 * setFileName() must precede setEnabled(), which does nothing without a name.
 */
#include "ZORLogger.h"

#include "LogDevice.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTextStream>
#include <QTime>

#include <atomic>
#include <cstdio>

namespace
{
// Read by every writer before the line lock is taken.
std::atomic<int> g_threshold{ZORLogger::Info};

// The mutex guards all the other fields. The stream writes into the device and is declared after
// it, so that it is destroyed first, while the device still exists.
struct LogState {
    QMutex mutex;
    QString name;
    bool enabled = false;
    QFile device;
    QTextStream stream;
    ZORLogger::OutputSink sink;
};
// Yields null once it has been destroyed at program exit, hence the null checks; a line written
// that late is dropped.
Q_GLOBAL_STATIC(LogState, g_state)

void writeToStdout(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Both tables are indexed by LogLevel, from Trace = 0 to Fatal = 5, so their order must follow the
// enum.
const char *const kLevelNames[] = {"Trace", "Debug", "Info", "Warning", "Error", "Fatal"};
const char kLevelLetters[] = {'T', 'D', 'I', 'W', 'E', 'F'};

bool isValidLevel(int level)
{
    return level >= ZORLogger::Trace && level <= ZORLogger::Fatal;
}

const QChar DetailBegin = QLatin1Char(ZORLogger::DetailBegin[0]);
const QChar DetailEnd = QLatin1Char(ZORLogger::DetailEnd[0]);

// The line for the log file: the details whole, their marks gone.
QString fileLine(const QString &line)
{
    if (!line.contains(DetailBegin) && !line.contains(DetailEnd))
        return line;
    QString text = line;
    text.remove(DetailBegin);
    text.remove(DetailEnd);
    return text;
}

// Paths in the private folder cut from `line`: to the closing quote when the
// path is quoted, else to the line's end (a copy's name may hold blanks).
QString withoutPrivatePaths(QString line, const QString &folder)
{
    // An empty search text would match at every position.
    if (folder.isEmpty())
        return line;
    const QString stand = QStringLiteral("<private folder>/") + ZORLogger::hiddenText();
    int from = 0;
    while ((from = line.indexOf(folder, from)) >= 0) {
        int end = from + folder.size();
        // Another folder whose name only begins the same.
        if (end < line.size() && line.at(end) != QLatin1Char('/') && line.at(end) != QLatin1Char('"') &&
            !line.at(end).isSpace()) {
            from = end;
            continue;
        }
        // With the folder /priv, the text open "/priv/a b" ok becomes open "<private
        // folder>/<hidden>" ok, its closing quote kept. Without the quotes, the "ok" is cut as
        // well, since nothing shows where the name ends.
        if (from > 0 && line.at(from - 1) == QLatin1Char('"')) {
            const int quote = line.indexOf(QLatin1Char('"'), end);
            end = quote < 0 ? line.size() : quote;
        } else {
            end = line.size();
        }
        line.replace(from, end - from, stand);
        // Goes on behind the inserted text, so the replacement is not itself searched.
        from += stand.size();
    }
    return line;
}

// The handler that was in place before guardQtMessages(); cleaned messages are passed on to it.
QtMessageHandler g_qtHandler = nullptr;

// Its own lock, held for nothing but the copy: a line may be written while
// whoever sets the folder holds a lock of its own.
struct FolderState {
    QMutex mutex;
    QString path;
};
Q_GLOBAL_STATIC(FolderState, g_folder)

QString privateFolderSet()
{
    FolderState *f = g_folder();
    if (!f)
        return QString();
    QMutexLocker lock(&f->mutex);
    return f->path;
}

void guardedQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString shown = ZORLogger::shownLine(message);
    if (g_qtHandler) {
        g_qtHandler(type, context, shown);
        return;
    }
    // With no earlier handler to pass it to, the message is formatted and flushed here.
    const QByteArray text = qFormatLogMessage(type, context, shown).toLocal8Bit();
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}
} // namespace

QString ZORLogger::detailText(const QString &text)
{
    return DetailBegin + text + DetailEnd;
}

QString ZORLogger::hiddenText()
{
    return QStringLiteral("<hidden>");
}

QString ZORLogger::shownLine(const QString &line, const QString &privateFolder)
{
    QString shown;
    if (line.contains(DetailBegin) || line.contains(DetailEnd)) {
        shown.reserve(line.size());
        // Counts open marks, so a detail within a detail gives one "<hidden>": with [ and ] for
        // the marks, a[b[c]d]e becomes a<hidden>e. An unclosed mark hides the rest of the line,
        // and a stray end mark is dropped with the depth held at 0.
        int depth = 0;
        for (const QChar c : line) {
            if (c == DetailBegin) {
                if (depth++ == 0)
                    shown += hiddenText();
            } else if (c == DetailEnd) {
                depth = qMax(0, depth - 1);
            } else if (depth == 0) {
                shown += c;
            }
        }
    } else {
        shown = line;
    }
    return withoutPrivatePaths(shown, privateFolder.isEmpty() ? privateFolderSet() : privateFolder);
}

void ZORLogger::setPrivateFolder(const QString &path)
{
    if (FolderState *f = g_folder()) {
        QMutexLocker lock(&f->mutex);
        f->path = path;
    }
}

void ZORLogger::guardQtMessages()
{
    // A second installation would get guardedQtMessage() back as the earlier handler, and each
    // message would then call itself without end.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    g_qtHandler = qInstallMessageHandler(guardedQtMessage);
}

ZORLogger::Stream::Stream(LogLevel level, const char *file, int line, const char *function)
    : m_device(new LogDevice(level, file, line, function))
{
    // The device has to be open before the QDebug writes into it.
    m_device->open(QIODevice::WriteOnly);
    m_debug.emplace(m_device.get());
}

ZORLogger::Stream::~Stream()
{
    // Destroying the QDebug flushes its text stream into the device; only
    // then is the line complete.
    m_debug.reset();
    m_device->emitLine();
}

ZORLogger::Stream &ZORLogger::Stream::space()
{
    m_debug->space();
    return *this;
}

ZORLogger::Stream &ZORLogger::Stream::nospace()
{
    m_debug->nospace();
    return *this;
}

ZORLogger::Stream &ZORLogger::Stream::quote()
{
    m_debug->quote();
    return *this;
}

ZORLogger::Stream &ZORLogger::Stream::noquote()
{
    m_debug->noquote();
    return *this;
}

void ZORLogger::setFileName(const QString &name)
{
    if (LogState *s = g_state()) {
        QMutexLocker lock(&s->mutex);
        s->name = name;
    }
    // Said after the lock is released: the mutex is not recursive, so a message handler that logs
    // through this class would otherwise block on it.
    qDebug() << "logfilename set to" << name;
}

void ZORLogger::setEnabled()
{
    LogState *s = g_state();
    if (!s)
        return;
    {
        QMutexLocker lock(&s->mutex);
        if (s->name.isEmpty())
            return;
        // The stream flushes and lets go of the old file before that is closed, so a second call
        // after another setFileName() switches files without losing text.
        s->stream.setDevice(nullptr);
        s->device.close();
        s->device.setFileName(s->name);
        // A file that cannot be opened leaves only standard output.
        s->device.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text);
        s->stream.setDevice(&s->device);
        // Set even when the open failed; write() also asks whether the device is open.
        s->enabled = true;
    }
    qDebug() << "logging active";
}

void ZORLogger::setLogLevel(LogLevel level)
{
    g_threshold.store(level);
}

ZORLogger::LogLevel ZORLogger::logLevel()
{
    return LogLevel(g_threshold.load());
}

ZORLogger::Stream ZORLogger::write(LogLevel level, const char *file, int line, const char *function)
{
    // A Stream can be neither copied nor moved. Returning the temporary relies on C++17's
    // guaranteed elision, and the line ends with the caller's full statement.
    return Stream(level, file, line, function);
}

void ZORLogger::write(LogLevel level, const char *file, int line, const char *function, const QString &text)
{
    Q_UNUSED(function)
    if (g_threshold.load() > level)
        return;
    LogState *s = g_state();
    if (!s)
        return;

    // Only the last part of the path is shown: "src/platform/A.cpp" gives "A.cpp", and a name
    // without a slash stays whole.
    QString fileField = QString::fromLatin1(file ? file : "");
    const int slash = fileField.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        fileField = fileField.mid(slash + 1);
    const char letter = levelToChar(level);
    // One arg() call takes all five strings in a single pass, so a "%1" inside the text is not
    // mistaken for a placeholder.
    const QString lineText =
        QStringLiteral("%1 %2 %3 %4 %5")
            .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")),
                 letter ? QString(QLatin1Char(letter)) : QString(), fileField, QString::number(line), text);

    // A vault's names only go into the file "-d" asks for.
    const QByteArray latin1 = shownLine(lineText).toLatin1();
    // Taken after shownLine() is done with the folder's lock, so the two are not nested here. It
    // keeps lines from different threads whole and in the same order in both places.
    QMutexLocker lock(&s->mutex);
    // The sink runs with the lock held, so it must not write to the log or call setOutputSink()
    // itself.
    if (s->sink)
        s->sink(latin1);
    else
        writeToStdout(latin1);

    if (s->enabled && s->device.isOpen()) {
        s->stream << fileLine(lineText) << "\n";
        s->stream.flush();
    }
}

char ZORLogger::levelToChar(LogLevel level)
{
    // Warning gives 'W'. A value outside the enum gives '\0', which write() turns into an empty
    // field.
    return isValidLevel(level) ? kLevelLetters[level] : '\0';
}

QString ZORLogger::levelToString(LogLevel level)
{
    return isValidLevel(level) ? QString::fromLatin1(kLevelNames[level]) : QString();
}

ZORLogger::LogLevel ZORLogger::levelFromString(const QString &text)
{
    // Blanks around the name and its case do not matter: " warning " gives Warning. An unknown or
    // empty name falls through to Debug.
    const QString wanted = text.trimmed();
    for (int i = Trace; i <= Fatal; ++i) {
        if (wanted.compare(QLatin1String(kLevelNames[i]), Qt::CaseInsensitive) == 0)
            return LogLevel(i);
    }
    return Debug;
}

void ZORLogger::LogPlatformInfo()
{
    const char *const file = "zorlogging";
    const char *const function = "LogPlatformInfo";
    // noquote() holds for this one stream; the lines after it show their strings in quotes.
    write(Info, file, __LINE__, function).noquote()
        << QSysInfo::prettyProductName() << QSysInfo::kernelType() << QSysInfo::kernelVersion();
    write(Info, file, __LINE__, function) << "Application name:" << QCoreApplication::applicationName();
    write(Info, file, __LINE__, function) << "Organisation :" << QCoreApplication::organizationName();
    write(Info, file, __LINE__, function)
        << "Home folder:" << QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    write(Info, file, __LINE__, function)
        << "Document location:" << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void ZORLogger::setOutputSink(OutputSink sink)
{
    if (LogState *s = g_state()) {
        QMutexLocker lock(&s->mutex);
        s->sink = std::move(sink);
    }
}
