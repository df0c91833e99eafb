#include "ZORExpiredDate.h"

#include "ZORStickAuth.h"

#include <QMutexLocker>

ZORExpiredDate::ZORExpiredDate(QObject *parent)
    : QThread(parent), m_expiry(QDateTime::currentDateTime()), m_clock([] { return QDateTime::currentDateTime(); })
{
}

ZORExpiredDate::~ZORExpiredDate()
{
    // The owner may go while a run waits; the wait is interruptible, so this
    // returns at once.
    stop();
    wait();
}

void ZORExpiredDate::setExpiredDate(const QDateTime &date)
{
    QMutexLocker lock(&m_mutex);
    m_expiry = date;
}

QDateTime ZORExpiredDate::expiredDate() const
{
    QMutexLocker lock(&m_mutex);
    return m_expiry;
}

void ZORExpiredDate::stop()
{
    m_stop = true;
    // Under the mutex, so a run that is about to wait sees the flag first.
    QMutexLocker lock(&m_mutex);
    m_wake.wakeAll();
}

bool ZORExpiredDate::arm(const QDateTime &passwordDate, qint32 passwordAgeDays)
{
    if (passwordAgeDays <= 0)
        return false;
    setExpiredDate(passwordDate.addDays(passwordAgeDays));
    if (isRunning()) {
        bool ending;
        {
            QMutexLocker lock(&m_mutex);
            ending = m_stop || m_ending;
        }
        if (!ending)
            return true;
        // start() would do nothing while the old run is on its way out.
        wait();
    }
    {
        QMutexLocker lock(&m_mutex);
        m_stop = false;
        m_ending = false;
    }
    start(QThread::LowestPriority);
    return true;
}

bool ZORExpiredDate::arm(const ZORStickAuth *auth)
{
    return auth && arm(auth->passwordDate, auth->passwordAgeDays);
}

void ZORExpiredDate::stopRunning()
{
    if (isRunning())
        stop();
}

void ZORExpiredDate::setClock(Clock clock)
{
    QMutexLocker lock(&m_mutex);
    m_clock = std::move(clock);
}

void ZORExpiredDate::setPollInterval(int msecs)
{
    QMutexLocker lock(&m_mutex);
    m_pollMsecs = msecs;
}

void ZORExpiredDate::run()
{
    Clock clock;
    {
        QMutexLocker lock(&m_mutex);
        clock = m_clock;
    }
    for (;;) {
        const QDateTime now = clock();
        QMutexLocker lock(&m_mutex);
        if (m_stop) {
            m_ending = true;
            return;
        }
        if (m_expiry < now) {
            m_ending = true;
            lock.unlock();
            emit expired();
            return;
        }
        m_wake.wait(&m_mutex, static_cast<unsigned long>(qMax(1, m_pollMsecs)));
        if (m_stop) {
            m_ending = true;
            return;
        }
    }
}
