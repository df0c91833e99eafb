#include "security/ZORExpiredDate.h"
#include "security/ZORStickAuth.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QtTest>

#include <atomic>
#include <ctime>

namespace
{
const QDateTime Base(QDate(2024, 5, 10), QTime(12, 0));
const qint64 Day = 24 * 3600 * 1000LL;
// A poll a run never sleeps out within a test: whatever reports or ends in
// time was woken or compared before its wait.
const int LongPoll = 24 * 3600 * 1000;
// Guards a wait against a hang only; far beyond a thread's start and end on a
// busy machine under the sanitizers.
const int HangGuardMs = 60000;

// A clock that returns its readings in turn, repeating the last one, and
// counts how often the watcher looked at it.
class FakeClock
{
public:
    void setReadings(const QList<qint64> &offsets)
    {
        QMutexLocker lock(&m_mutex);
        m_readings = offsets;
        m_next = 0;
    }
    int calls() const { return m_calls; }
    ZORExpiredDate::Clock clock()
    {
        return [this] {
            QMutexLocker lock(&m_mutex);
            ++m_calls;
            const qint64 offset = m_readings.value(qMin(m_next++, m_readings.size() - 1));
            return Base.addMSecs(offset);
        };
    }

private:
    QMutex m_mutex;
    QList<qint64> m_readings{0};
    int m_next = 0;
    std::atomic<int> m_calls{0};
};

// Arms for an expiry at Base + offset.
bool armAt(ZORExpiredDate &watcher, qint64 offset)
{
    return watcher.arm(Base.addMSecs(offset).addDays(-1), 1);
}
} // namespace

class TestExpiredDate : public QObject
{
    Q_OBJECT

private:
    int m_emitted = 0;
    void watch(ZORExpiredDate &watcher, FakeClock &clock, int pollMsecs)
    {
        m_emitted = 0;
        watcher.setClock(clock.clock());
        watcher.setPollInterval(pollMsecs);
        // Queued to the watcher itself, so nothing of it outlives the test.
        connect(&watcher, &ZORExpiredDate::expired, &watcher, [this] { ++m_emitted; });
    }

private slots:
    void emitsOncePerArming_data()
    {
        QTest::addColumn<QList<qint64>>("readings");
        QTest::addColumn<qint64>("expiry");
        QTest::addColumn<int>("poll");
        QTest::addColumn<int>("emitAtCall");
        // With the day-long poll only a comparison before any wait can report in time.
        QTest::newRow("already past") << QList<qint64>{0} << qint64(-1) << LongPoll << 1;
        QTest::newRow("equal to now") << QList<qint64>{0, 1} << qint64(0) << 1 << 2;
        QTest::newRow("reached later") << QList<qint64>{0, 10 * Day, 20 * Day, 30 * Day, 40 * Day} << 30 * Day << 1
                                       << 5;
    }
    void emitsOncePerArming()
    {
        QFETCH(QList<qint64>, readings);
        QFETCH(qint64, expiry);
        QFETCH(int, poll);
        QFETCH(int, emitAtCall);
        FakeClock clock;
        clock.setReadings(readings);
        ZORExpiredDate watcher;
        watch(watcher, clock, poll);

        QVERIFY(armAt(watcher, expiry));
        QTRY_COMPARE_WITH_TIMEOUT(m_emitted, 1, HangGuardMs);
        QVERIFY(watcher.wait(HangGuardMs));
        QCoreApplication::processEvents();
        QCOMPARE(m_emitted, 1);
        QCOMPARE(clock.calls(), emitAtCall);

        // The clock stays past the expiry: the next arming reports again, once.
        QVERIFY(armAt(watcher, expiry));
        QTRY_COMPARE_WITH_TIMEOUT(m_emitted, 2, HangGuardMs);
        QVERIFY(watcher.wait(HangGuardMs));
        QCoreApplication::processEvents();
        QCOMPARE(m_emitted, 2);
        QCOMPARE(clock.calls(), emitAtCall + 1);
    }

    void noAgeNoWatch_data()
    {
        QTest::addColumn<int>("age");
        QTest::newRow("0 days") << 0;
        QTest::newRow("negative") << -3;
    }
    void noAgeNoWatch()
    {
        QFETCH(int, age);
        FakeClock clock;
        ZORExpiredDate idle;
        watch(idle, clock, LongPoll);
        const QDateTime initial = idle.expiredDate();
        QVERIFY(!idle.arm(Base.addYears(-5), age));
        QVERIFY(!idle.arm(nullptr));
        QVERIFY(!idle.isRunning());
        QCOMPARE(idle.expiredDate(), initial);

        // A running watcher keeps running with its previous date.
        ZORExpiredDate running;
        watch(running, clock, LongPoll);
        ZORStickAuth auth("S1");
        auth.passwordDate = Base;
        QVERIFY(running.arm(&auth));
        auth.passwordAgeDays = age;
        QVERIFY(!running.arm(&auth));
        QVERIFY(running.isRunning());
        QCOMPARE(running.expiredDate(), Base.addDays(30));
    }

    void expiryIsCalendarDays()
    {
        // Across the change to summer time: 30 days are not 30 × 24 hours.
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        ::tzset();
        const QDateTime set(QDate(2024, 3, 15), QTime(14, 30), Qt::LocalTime);
        const QDateTime expected(QDate(2024, 4, 14), QTime(14, 30), Qt::LocalTime);
        FakeClock clock;
        clock.setReadings({-365 * Day});
        {
            ZORExpiredDate watcher;
            watch(watcher, clock, LongPoll);
            QVERIFY(watcher.arm(set, 30));
            QCOMPARE(watcher.expiredDate(), expected);
            QCOMPARE(watcher.expiredDate().time(), QTime(14, 30));
            QVERIFY(watcher.expiredDate() != set.addSecs(30 * 24 * 3600));
        }
        qputenv("TZ", zone);
        ::tzset();
    }

    void stopEndsRunSilently()
    {
        FakeClock clock;
        ZORExpiredDate watcher;
        watch(watcher, clock, LongPoll);
        QVERIFY(armAt(watcher, Day));
        QTRY_COMPARE_WITH_TIMEOUT(clock.calls(), 1, HangGuardMs);

        QElapsedTimer elapsed;
        elapsed.start();
        watcher.stopRunning();
        QVERIFY(watcher.wait(HangGuardMs));
        QVERIFY(elapsed.elapsed() < HangGuardMs);
        QCoreApplication::processEvents();
        QCOMPARE(m_emitted, 0);
        QCOMPARE(clock.calls(), 1);
    }

    void stopThenArmRunsWithNewDate()
    {
        FakeClock clock;
        ZORExpiredDate watcher;
        watch(watcher, clock, LongPoll);
        QVERIFY(armAt(watcher, Day));
        QTRY_COMPARE_WITH_TIMEOUT(clock.calls(), 1, HangGuardMs);

        // Two hours on: past the new expiry, not the old one.
        clock.setReadings({2 * 3600 * 1000});
        watcher.stopRunning();
        QVERIFY(armAt(watcher, 3600 * 1000));
        QVERIFY(watcher.isRunning());
        QCOMPARE(watcher.expiredDate(), Base.addSecs(3600));
        QTRY_COMPARE_WITH_TIMEOUT(m_emitted, 1, HangGuardMs);
        QVERIFY(watcher.wait(HangGuardMs));
        QCoreApplication::processEvents();
        QCOMPARE(m_emitted, 1);
        QCOMPARE(clock.calls(), 2);
    }

    void newDateTakenAtNextComparison()
    {
        FakeClock clock;
        ZORExpiredDate watcher;
        watch(watcher, clock, 5);
        QVERIFY(armAt(watcher, Day));
        QTRY_VERIFY_WITH_TIMEOUT(clock.calls() >= 2, HangGuardMs);
        QCOMPARE(m_emitted, 0);

        // A live run is not restarted by a new arming; it simply compares
        // against the new date.
        QVERIFY(armAt(watcher, -1));
        QTRY_COMPARE_WITH_TIMEOUT(m_emitted, 1, HangGuardMs);
        QVERIFY(watcher.wait(HangGuardMs));
        QCoreApplication::processEvents();
        QCOMPARE(m_emitted, 1);
    }

    void ownerDestroyedWhileRunning()
    {
        FakeClock clock;
        auto *owner = new QObject;
        auto *watcher = new ZORExpiredDate(owner);
        watch(*watcher, clock, LongPoll);
        QVERIFY(armAt(*watcher, Day));
        QTRY_COMPARE_WITH_TIMEOUT(clock.calls(), 1, HangGuardMs);

        QElapsedTimer elapsed;
        elapsed.start();
        delete owner; // a thread still running here would abort the test
        QVERIFY(elapsed.elapsed() < HangGuardMs);
        QCoreApplication::processEvents();
        QCOMPARE(m_emitted, 0);
    }
};

QTEST_GUILESS_MAIN(TestExpiredDate)
#include "tst_expireddate.moc"
