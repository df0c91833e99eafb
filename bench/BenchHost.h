#pragma once

#include <QByteArray>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

// The processor model from /proc/cpuinfo, for the head of a benchmark's output.
inline QString cpuModel()
{
    QFile f(QStringLiteral("/proc/cpuinfo"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &line : f.readAll().split('\n'))
            if (line.startsWith("model name"))
                return QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
    return QStringLiteral("unknown");
}

// The counts a benchmark runs at: the comma-separated list in its argument
// `at`, else `defaults`.
inline QList<int> benchCounts(int argc, char **argv, int at, const char *defaults)
{
    QList<int> counts;
    for (const QByteArray &count : QByteArray(argc > at ? argv[at] : defaults).split(','))
        counts.append(count.toInt());
    return counts;
}

// The folder a benchmark of the program's windows works in: its first
// argument, else the current folder. The simulated drive and the program's
// folders go there too, on one file system; the windows are offscreen unless
// a platform is named.
inline QString benchPlace(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString place = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absolutePath();
    qputenv("TMPDIR", QFile::encodeName(place));
    return place;
}

// A figure in a table: milliseconds, or seconds to two places; "-" where
// nothing was measured.
inline QString benchMs(double value)
{
    return value < 0 ? QStringLiteral("-") : QString::number(value, 'f', 0);
}
inline QString benchSeconds(double value)
{
    return value < 0 ? QStringLiteral("-") : QString::number(value, 'f', 2);
}

// Starts `thread` and waits as the file items wait for the crypto worker: an
// event loop that wakes on the thread's end, not a loop spinning on processEvents().
inline void runToEnd(QThread &thread)
{
    QEventLoop loop;
    QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    thread.start(QThread::InheritPriority);
    if (!thread.isFinished())
        loop.exec();
    thread.wait();
}

// A benchmark item's name: 5 to 40 characters, mixed case, about one name in
// five with accented letters; never a leading or trailing blank.
inline QString benchItemName(QRandomGenerator &random)
{
    static const QString plain = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-");
    static const QString accented =
        QString::fromUtf8("\u00e9\u00e8\u00e0\u00fc\u00f6\u00e7\u00c9\u00c8\u00c0\u00dc\u00d6\u00c7\u00f1\u00d1");
    const int length = 5 + int(random.bounded(36));
    const bool withAccents = random.bounded(5) == 0;
    QString name;
    name.reserve(length);
    for (int i = 0; i < length; ++i) {
        if (withAccents && random.bounded(6) == 0)
            name += accented.at(int(random.bounded(accented.size())));
        else
            name += plain.at(int(random.bounded(plain.size())));
    }
    name[0] = QLatin1Char('a' + char(random.bounded(26)));
    name[length - 1] = QLatin1Char('A' + char(random.bounded(26)));
    return name;
}

// How busy the machine was while a command ran, in runnable tasks: the mean
// of the tasks the system counts as running (/proc/stat's procs_running,
// this program's own threads included), sampled on a thread of its own every
// 50 ms, and the one-minute load average before and after; the highest of
// these. A gap of the event loop says something about the program only where
// this is no more than the processor count: beyond it, the program's thread
// waited for a processor.
class MachineLoad
{
public:
    MachineLoad() = default;
    MachineLoad(const MachineLoad &) = delete;
    MachineLoad &operator=(const MachineLoad &) = delete;
    ~MachineLoad() { finish(); }

    void start()
    {
        finish();
        m_before = loadAverage();
        m_samples = 0;
        m_running = 0;
        m_stop = false;
        m_sampler = std::thread([this] {
            while (!m_stop.load()) {
                // The sampler itself runs while it reads.
                const int running = runningTasks() - 1;
                if (running >= 0) {
                    m_running += running;
                    ++m_samples;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }
    // The load while it ran.
    double stop()
    {
        finish();
        const double mean = m_samples > 0 ? double(m_running) / m_samples : 0;
        return std::max({mean, m_before, loadAverage()});
    }
    static bool busy(double load) { return load > QThread::idealThreadCount(); }

private:
    void finish()
    {
        m_stop = true;
        if (m_sampler.joinable())
            m_sampler.join();
    }
    static double loadAverage()
    {
        QFile f(QStringLiteral("/proc/loadavg"));
        return f.open(QIODevice::ReadOnly) ? f.readLine().split(' ').value(0).toDouble() : 0;
    }
    static int runningTasks()
    {
        QFile f(QStringLiteral("/proc/stat"));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &line : f.readAll().split('\n'))
                if (line.startsWith("procs_running "))
                    return line.mid(14).trimmed().toInt();
        return -1;
    }

    std::thread m_sampler;
    std::atomic<bool> m_stop{true};
    long long m_running = 0;
    int m_samples = 0;
    double m_before = 0;
};
