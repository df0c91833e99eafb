#include "AppExit.h"
#include "ExitTrap.h"

#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>

class TstAppExit : public QObject
{
    Q_OBJECT

private slots:
    void trappedExitUnwinds()
    {
        ExitTrap trap;
        bool after = false;
        const std::optional<int> status = trap.run([&] {
            AppExit::exit(0);
            after = true;
        });
        QCOMPARE(status, std::optional<int>(0));
        QCOMPARE(trap.status(), std::optional<int>(0));
        QVERIFY(!after);
    }

    void exitEndsTheProcess()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--exit-with"), QStringLiteral("3")});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 3);
        // The end step ran and what was written reached the pipe; no
        // destructor or exit handler ran after it, which could wait on a
        // stuck thread.
        QCOMPARE(child.readAllStandardOutput(), QByteArray("before\nend step ran\n"));
    }
};

int main(int argc, char **argv)
{
    // The child of exitEndsTheProcess: no handler, so the process ends here.
    if (argc == 3 && std::strcmp(argv[1], "--exit-with") == 0) {
        std::atexit([] { std::printf("exit handlers ran\n"); });
        AppExit::addProcessEndStep([] { std::printf("end step ran\n"); });
        // Buffered, as a pipe is: the end flushes it.
        std::printf("before\n");
        AppExit::exit(std::atoi(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TstAppExit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appexit.moc"
