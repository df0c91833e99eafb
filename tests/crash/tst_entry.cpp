/*
 * Checks window centring, an event-processing delay and the text form of a stack trace by calling
 * the functions directly and comparing their results. The tests share no state. The trace tests
 * feed in frame strings of the form "module(function+offset) [address]", so they need no real
 * crash.
 */
#include "CrashHandler.h"
#include "Delay.h"
#include "WindowPlacement.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

class TstEntry : public QObject
{
    Q_OBJECT

private slots:
    void centredPosition_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("position");

        QTest::newRow("even sizes") << QSize(1920, 1080) << QSize(1024, 580) << QPoint(448, 250);
        // Both sizes are halved before the subtraction: 683 - 500 = 183 and 384 - 290 = 94.
        // Halving the difference instead would give 182 and 93.
        QTest::newRow("halves rounded down first") << QSize(1366, 768) << QSize(1001, 581) << QPoint(183, 94);
        // Nothing is clamped to 0: 400 - 512 = -112 and 300 - 350 = -50 centre the larger window
        // over the screen.
        QTest::newRow("window larger than screen") << QSize(800, 600) << QSize(1024, 700) << QPoint(-112, -50);
    }

    void centredPosition()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, window);
        QFETCH(QPoint, position);
        QCOMPARE(WindowPlacement::centredPosition(screen, window), position);
    }

    void delayKeepsEventsFlowing()
    {
        bool fired = false;
        // The 20 ms timer can fire within the 150 ms only if delay() processes events; a plain
        // sleep would leave fired false.
        QTimer::singleShot(20, this, [&fired] { fired = true; });
        QElapsedTimer clock;
        clock.start();
        delay(150);
        QVERIFY(clock.elapsed() >= 150);
        QVERIFY(fired);

        // A zero delay waits for no event that may never come: the bound only
        // guards against a hang, whatever the machine's load.
        clock.restart();
        delay(0);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    }

    void traceLine_data()
    {
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QByteArray>("line");

        // The hexadecimal offset is printed in decimal, 0x1a as 26, and the address is
        // right-aligned in 18 columns.
        QTest::newRow("mangled name")
            << QByteArray("/opt/vv/VennoxVeltrane(_ZN8ZORVault4loadERK7QString+0x1a)[0x55d0c0ffee10]")
            << QByteArray("7       0x55d0c0ffee10 ZORVault::load(QString const&) + 26\n");
        QTest::newRow("plain name") << QByteArray("./prog(main+0x10) [0x401000]")
                                    << QByteArray("7             0x401000 main + 16\n");
        QTest::newRow("not demangled") << QByteArray("./prog(_Zbogus+0x0) [0x401000]")
                                       << QByteArray("7             0x401000 _Zbogus + 0\n");
        // With nothing before the plus sign there is no name to print, so the saved text follows
        // the address whole.
        QTest::newRow("nameless frame") << QByteArray("/lib/x86_64-linux-gnu/libc.so.6(+0x3c050) [0x7f2a1b03c050]")
                                        << QByteArray(
                                               "7       0x7f2a1b03c050 /lib/x86_64-linux-gnu/libc.so.6(+0x3c050) "
                                               "[0x7f2a1b03c050]\n");
        QTest::newRow("no module") << QByteArray("[0x401000]") << QByteArray("7             0x401000 [0x401000]\n");
    }

    void traceLine()
    {
        QFETCH(QByteArray, saved);
        QFETCH(QByteArray, line);
        QCOMPARE(CrashHandler::traceLine(7, saved), line);
    }

    void traceSkipsTheHandlerAndCutsLongLines()
    {
        const QByteArray longName = "./prog(" + QByteArray(2000, 'f') + "+0x1) [0x401000]";
        QList<QByteArray> frames{"./prog(handler+0x5) [0x400000]", "./prog(main+0x10) [0x401000]", longName};
        for (int i = 0; i < 200; ++i)
            frames << "./prog(main+0x10) [0x401000]";
        // trace() drops the first frame, the handler's own, which leaves 202 of the 203; the
        // result stops at 127 lines.
        const QStringList lines = CrashHandler::trace(frames).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 127);
        QCOMPARE(lines.first(), QStringLiteral("1             0x401000 main + 16"));
        QVERIFY(lines[1].startsWith(QLatin1String("2             0x401000 ffff")));
        // 1022 characters and the newline make 1023 bytes, the same bound that crash() puts on a
        // sent trace.
        QCOMPARE(lines[1].size(), 1022);
        QVERIFY(lines.last().startsWith(QLatin1String("127 ")));
    }
};

QTEST_GUILESS_MAIN(TstEntry)
#include "tst_entry.moc"
