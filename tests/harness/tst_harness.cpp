/*
 * Tests the helpers that other tests build on: the test data path, the environment the tests run
 * in, ChildProcess and SimulatedDrives. The program plays two parts, chosen by main. Started
 * plainly, it runs TstHarness; started with --runner-child and a function name, it runs that one
 * function of RunnerChild. childWaitsFailLoudly starts its own executable in the second part and
 * judges it by exit code and output, since a wait that fails its own test can't be checked from
 * inside that test.
 */
#include "ChildProcess.h"
#include "SimulatedDrives.h"
#include "TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <cstdio>

// The children of TstHarness::childWaitsFailLoudly: each function waits for
// a grandchild through ChildProcess::run and says what it got.
class RunnerChild : public QObject
{
    Q_OBJECT

    static void say(const ChildRun &run)
    {
        // The line break that echo adds is trimmed, so the line ends right after the word and
        // matches the "said" column of childWaitsFailLoudly.
        std::printf("ended: %d killed: %d exited: %d output: %s\n", run.ended, run.killed(), run.exited(),
                    run.output.trimmed().constData());
        std::fflush(stdout);
    }

private slots:
    void hung()
    {
        // exec turns the shell into the sleep, so ending the started process leaves no sleep
        // behind. The bound of 1000 ms is the "1 s" in the expected message.
        say(ChildProcess::run(QStringLiteral("sh"),
                              {QStringLiteral("-c"), QStringLiteral("echo waiting; exec sleep 600")},
                              QProcessEnvironment::systemEnvironment(), 1000));
    }
    void killed()
    {
        // $$ is the shell's own process id: the child dies by a signal long before the 60 s bound.
        say(ChildProcess::run(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo going; kill -9 $$")},
                              QProcessEnvironment::systemEnvironment(), 60000));
    }
    void missing()
    {
        say(ChildProcess::run(QStringLiteral("/nonexistent/program"), {}, QProcessEnvironment::systemEnvironment(),
                              60000));
    }
};

// Checks that the fixtures every other test relies on behave.
class TstHarness : public QObject
{
    Q_OBJECT

private slots:
    void testDataIsFound()
    {
        QVERIFY(QFileInfo(testDataPath(QStringLiteral("README.md"))).isFile());
    }

    void environmentIsFixed()
    {
        // main sets none of these variables, so the test fails when the binary is started by hand
        // without them.
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
        QCOMPARE(qgetenv("LC_ALL"), QByteArray("C.UTF-8"));
        // QtTest's watchdog never ends a function CTest would let run.
        QCOMPARE(qgetenv("QTEST_FUNCTION_TIMEOUT"), QByteArray::number(TW_TEST_TIMEOUT * 1000));
    }

    // A child that outlives its bound fails the test that waits for it,
    // naming it and what it printed, and is never taken for a kill; one
    // that cannot start fails it too; a kill is a kill.
    void childWaitsFailLoudly_data()
    {
        // "passes" is the child test's own result, "said" the line RunnerChild::say prints, "told"
        // a part of the failure message.
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("told");
        QTest::newRow("hung") << "hung" << false << "ended: 0 killed: 0 exited: 0 output: waiting"
                              << "the child \"sh -c echo waiting; exec sleep 600\" did not end within 1 s and was "
                                 "killed; its last output:\nwaiting";
        QTest::newRow("killed") << "killed" << true << "ended: 1 killed: 1 exited: 0 output: going" << "";
        // The blank at the end of "said" belongs there: the format prints it even before an empty
        // output.
        QTest::newRow("missing") << "missing" << false << "ended: 0 killed: 0 exited: 0 output: "
                                 << "the child \"/nonexistent/program\" could not be started";
    }
    void childWaitsFailLoudly()
    {
        QFETCH(QString, function);
        QFETCH(bool, passes);
        QFETCH(QString, said);
        QFETCH(QString, told);
        // main takes the child's part at exactly two arguments, so the option and the function
        // name must both be passed.
        const ChildRun run = ChildProcess::run(QCoreApplication::applicationFilePath(),
                                               {QStringLiteral("--runner-child"), function},
                                               QProcessEnvironment::systemEnvironment(), TryWaitMs);
        const QString output = QString::fromLocal8Bit(run.output);
        // QTest::qExec returns the number of failed functions; with one function run, a failure
        // gives 1.
        QVERIFY2(run.exited(passes ? 0 : 1), qPrintable(output));
        // The line breaks on both sides make this match a whole line, not a piece of a longer one.
        QVERIFY2(output.contains(QStringLiteral("\n") + said + QStringLiteral("\n")), qPrintable(output));
        QVERIFY2(output.contains(told), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("PASS   : RunnerChild::%1()").arg(function)) == passes,
                 qPrintable(output));
    }

    void simulatedDrivesComeAndGo()
    {
        // Declared outside the block so that the folder can still be looked for once the drives
        // are destroyed.
        QString root;
        {
            SimulatedDrives drives;
            QVERIFY(drives.isValid());
            root = drives.rootPath();
            QCOMPARE(qEnvironmentVariable("TARNWELL_SIMULATED_DRIVES"), root);

            const QString a = drives.addDrive(QStringLiteral("A1"), {{QStringLiteral("readonly"), QStringLiteral("true")}});
            QCOMPARE(a, root + QStringLiteral("/A1"));
            QVERIFY(QFileInfo(a + QStringLiteral("/device.ini")).isFile());

            const QString b = drives.addPreparedDrive(QStringLiteral("B2"),
                                                      {{QStringLiteral("VennoxVeltrane Vault/x.bin"), "xy"}});
            QVERIFY(!b.isEmpty());
            QCOMPARE(QFileInfo(b + QStringLiteral("/VennoxVeltrane Vault/x.bin")).size(), 2);
            // Only the drives are left in the folder; staging folders are gone.
            QCOMPARE(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);

            // A blocked file cannot be written.
            const QString key = QStringLiteral("VennoxVeltrane Vault/System Files/A1.zok");
            QVERIFY(drives.blockFile(QStringLiteral("A1"), key));
            QFile blocked(a + QLatin1Char('/') + key);
            QVERIFY(!blocked.open(QIODevice::WriteOnly));

            // Removing the same drive again must report false, not succeed quietly.
            QVERIFY(drives.removeDrive(QStringLiteral("A1")));
            QVERIFY(!QFileInfo::exists(a));
            QVERIFY(!drives.removeDrive(QStringLiteral("A1")));
        }
        QVERIFY(!QFileInfo::exists(root));
        QVERIFY(!qEnvironmentVariableIsSet("TARNWELL_SIMULATED_DRIVES"));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The function name goes on to QtTest as its argument, which limits the run to that function.
    if (argc == 3 && qstrcmp(argv[1], "--runner-child") == 0) {
        RunnerChild child;
        return QTest::qExec(&child, {QString::fromLocal8Bit(argv[0]), QString::fromLocal8Bit(argv[2])});
    }
    TstHarness test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_harness.moc"
