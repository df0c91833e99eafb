#pragma once

#include <QDateTime>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>

class ZORStickAuth;

// Watches the age of the working drive's password on a thread of its own:
// compares the expiry date with the clock at once and then after every poll
// period, and emits expired() once when the expiry date has passed.
//
// Callers arm it with arm() and stop it with stopRunning(), so that a stop
// followed by an arming always leaves it running with the new date. stop()
// wakes the thread from its wait; the destructor stops it and waits for it.
class ZORExpiredDate : public QThread
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;
    static constexpr int DefaultPollMsecs = 10000;

    explicit ZORExpiredDate(QObject *parent = nullptr);
    ~ZORExpiredDate() override;

    // A running watcher takes the new date from its next comparison on.
    void setExpiredDate(const QDateTime &date);
    QDateTime expiredDate() const;

    // Asks the run to end without emitting; returns at once.
    void stop();

    // With an age above 0 days: the expiry becomes passwordDate plus that many
    // calendar days (same local time of day) and the watcher runs at the
    // lowest priority; a run still stopping is waited for first, a live run
    // keeps going with the new date. Otherwise nothing changes. True when armed.
    bool arm(const QDateTime &passwordDate, qint32 passwordAgeDays);
    bool arm(const ZORStickAuth *auth);
    // stop() when running.
    void stopRunning();

    // Seams for tests; set them while the watcher is not running. The clock
    // is called on the watcher's thread.
    void setClock(Clock clock);
    void setPollInterval(int msecs);

signals:
    void expired();

protected:
    void run() override;

private:
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    QDateTime m_expiry;
    std::atomic<bool> m_stop{false};
    // Set by a run that has decided to end; a start has no effect until then.
    bool m_ending = false;
    Clock m_clock;
    int m_pollMsecs = DefaultPollMsecs;
};
