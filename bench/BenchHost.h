#pragma once

#include <QByteArray>
#include <QFile>
#include <QEventLoop>
#include <QString>
#include <QThread>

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
