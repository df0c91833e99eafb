/*
 * Checks HeapWarmup from the outside, through the kernel's counts of page faults and resident
 * memory. Small requests must do nothing, objects made after a warm-up must cause few faults in
 * the thread making them, and room left unused must go back once the warm-up is destroyed. The two
 * measuring tests skip under a sanitizer or with fewer than three processors.
 */
#include "platform/HeapWarmup.h"

#include <QtTest>

#include <sched.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
// The sanitizers bring allocators of their own, which keep freed blocks aside.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
const bool ownAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// The check is nested because a preprocessor without __has_feature could not parse it in the outer
// condition.
const bool ownAllocator = true;
#else
const bool ownAllocator = false;
#endif
#else
const bool ownAllocator = false;
#endif

// Counts the processors this process may run on, not those installed. On failure it gives 1, which
// makes the measuring tests skip.
int processors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

// The second field of statm is the resident size in pages, taken here as 4096 bytes: 1000 pages
// give 4 096 000. Returns -1 if it can't be read.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4096 : -1;
}

// Counts the calling thread alone, so faults taken by other threads don't show.
long threadPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}
} // namespace

class TestHeapWarmup : public QObject
{
    Q_OBJECT

private slots:
    void smallRequestsDoNothing_data();
    void smallRequestsDoNothing();
    void objectsMadeOnWarmPages();
    void unusedRoomGoesBack();
};

void TestHeapWarmup::smallRequestsDoNothing_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::newRow("none") << qint64(0);
    QTest::newRow("negative") << qint64(-1);
    QTest::newRow("one megabyte") << qint64(1 << 20);
    QTest::newRow("just under four megabytes") << qint64((4 << 20) - 1);
}

void TestHeapWarmup::smallRequestsDoNothing()
{
    QFETCH(qint64, bytes);
    HeapWarmup warmup(bytes);
    QCOMPARE(warmup.bytes(), qint64(0));
}

void TestHeapWarmup::objectsMadeOnWarmPages()
{
    if (ownAllocator)
        QSKIP("Not with a sanitizer's allocator.");
    if (processors() < 3)
        QSKIP("Needs three processors.");
    const int count = 100000;
    const size_t size = 200;
    std::vector<char *> objects;
    // Reserved first, so the vector never grows inside the measured loop.
    objects.reserve(count);

    HeapWarmup warmup(qint64(count) * 256 + (4 << 20));
    QVERIFY(warmup.bytes() >= qint64(count) * 256);
    // Without the wait the loop would race the warm-up for the pages.
    warmup.wait();
    const long before = threadPageFaults();
    for (int i = 0; i < count; ++i) {
        objects.push_back(static_cast<char *>(std::malloc(size)));
        // Writing is what touches the pages; malloc alone need not.
        std::memset(objects.back(), 1, size);
    }
    const long faults = threadPageFaults() - before;
    for (char *object : objects)
        std::free(object);
    // Without the warm-up each of the ~5 000 pages is a fault of this thread.
    const long pages = long(count) * long(size) / 4096;
    // 100000 * 200 / 4096 is 4882 pages, so fewer than 488 faults pass.
    QVERIFY2(faults < pages / 10, qPrintable(QStringLiteral("%1 faults for %2 pages").arg(faults).arg(pages)));
}

void TestHeapWarmup::unusedRoomGoesBack()
{
    if (ownAllocator)
        QSKIP("Not with a sanitizer's allocator.");
    if (processors() < 3)
        QSKIP("Needs three processors.");
    const qint64 before = residentBytes();
    qint64 held = 0;
    {
        // The checks leave slack: of 64 MB asked for, 60 must be granted and 56 show as resident.
        HeapWarmup warmup(64 << 20);
        QVERIFY(warmup.bytes() >= (60 << 20));
        warmup.wait();
        held = residentBytes();
        QVERIFY(held >= before + (56 << 20));
    }
    // Nothing was made in the room: its pages are the system's again.
    const qint64 after = residentBytes();
    QVERIFY2(after < before + (4 << 20),
             qPrintable(QStringLiteral("resident %1 MB, %2 MB while held, %3 MB before")
                            .arg(after >> 20).arg(held >> 20).arg(before >> 20)));
}

QTEST_GUILESS_MAIN(TestHeapWarmup)
#include "tst_heapwarmup.moc"
