#include "AppExit.h"
#include "SingleInstance.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstring>

// The test runs copies of itself as the other starts of the program.
namespace
{
// "--hold": takes the lock, says so and waits to be killed.
// "--second": starts as the program would; answers the box and reports it.
// "--return", "--exit": takes the lock and ends at once, by returning from
// main or through AppExit::exit.
int runChild(const char *role)
{
    if (std::strcmp(role, "--return") == 0 || std::strcmp(role, "--exit") == 0) {
        if (!SingleInstance::acquire())
            return 3;
        std::printf("held\n");
        std::fflush(stdout);
        if (std::strcmp(role, "--exit") == 0)
            AppExit::exit(0);
        return 0;
    }
    if (std::strcmp(role, "--hold") == 0) {
        if (!SingleInstance::acquire())
            return 3;
        std::printf("held\n");
        std::fflush(stdout);
        return qApp->exec();
    }
    QTimer::singleShot(100, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            std::printf("box: %s\n", qPrintable(box->text()));
            std::fflush(stdout);
            box->accept();
        }
    });
    return SingleInstance::acquire() ? 4 : 0;
}
} // namespace

class TstSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondStartEnds()
    {
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(), {"--hold"});
        QVERIFY(holder.waitForReadyRead(20000));
        QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("held"));

        QProcess second;
        second.start(QCoreApplication::applicationFilePath(), {"--second"});
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY2(second.readAllStandardOutput().contains("is already running."), "no information box");
        // Without locks, the number in the file tells the same.
        QVERIFY(SingleInstance::namesLiveProcess(QByteArray::number(holder.processId()) + "\n"));

        // The first copy dies without cleaning up: its lock is taken over.
        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
        QVERIFY(QFileInfo::exists(SingleInstance::lockPath()));
        QVERIFY(!SingleInstance::namesLiveProcess(QByteArray::number(holder.processId()) + "\n"));
        QVERIFY(SingleInstance::acquire());
        SingleInstance::release();
        QVERIFY(!QFileInfo::exists(SingleInstance::lockPath()));
    }

    // What a power cut soon after a start, or a crash, leaves in the file
    // never refuses the next start: no running copy holds the file's lock.
    void leftLockTakenOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << QByteArray("4");
        QTest::newRow("damaged number") << QByteArray("8#1x\nterm\n");
        QTest::newRow("number past any process") << QByteArray("99999999999999999999\n");
        // The number of a live copy that holds no lock: reused after a power
        // cut by a process that is not a copy, or written by a copy's older
        // version whose lock ended with it.
        QTest::newRow("live process, no lock") << QByteArray::number(QCoreApplication::applicationPid()) +
                                                      "\ntst_singleinstance\n" + QSysInfo::machineHostName().toUtf8() +
                                                      "\n";
    }
    void leftLockTakenOver()
    {
        QFETCH(QByteArray, content);
        {
            QFile left(SingleInstance::lockPath());
            QVERIFY(left.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(left.write(content), qint64(content.size()));
        }
        QProcess next;
        next.start(QCoreApplication::applicationFilePath(), {"--second"});
        QVERIFY(next.waitForFinished(30000));
        const QByteArray output = next.readAllStandardOutput();
        QVERIFY2(!output.contains("is already running."), output.constData());
        QCOMPARE(next.exitStatus(), QProcess::NormalExit);
        QCOMPARE(next.exitCode(), 4);
        // It held the lock and let it go as it ended.
        QVERIFY(!QFileInfo::exists(SingleInstance::lockPath()));
    }

    // Where the file system keeps no locks the number in the file decides:
    // only a live copy of the program counts.
    void namesLiveProcess_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("damaged number") << QByteArray("1x2\n");
        QTest::newRow("zero") << QByteArray("0\n");
        QTest::newRow("negative") << QByteArray("-1\n");
        QTest::newRow("this process") << QByteArray::number(QCoreApplication::applicationPid()) + "\n";
        QTest::newRow("another program") << QByteArray("1\n");
    }
    void namesLiveProcess()
    {
        QFETCH(QByteArray, content);
        QVERIFY(!SingleInstance::namesLiveProcess(content));
    }

    // An orderly end leaves no lock file behind.
    void endRemovesTheLock_data()
    {
        QTest::addColumn<QString>("role");
        QTest::newRow("returned from main") << "--return";
        QTest::newRow("AppExit::exit") << "--exit";
    }
    void endRemovesTheLock()
    {
        QFETCH(QString, role);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {role});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("held"));
        QVERIFY(!QFileInfo::exists(SingleInstance::lockPath()));
    }
};

int main(int argc, char *argv[])
{
    // Parent and children share one private folder of their own.
    static QTemporaryDir *cache = nullptr;
    if (!qEnvironmentVariableIsSet("TW_SINGLE_INSTANCE_CACHE")) {
        cache = new QTemporaryDir();
        qputenv("TW_SINGLE_INSTANCE_CACHE", cache->path().toUtf8());
    }
    qputenv("XDG_CACHE_HOME", qgetenv("TW_SINGLE_INSTANCE_CACHE"));
    QApplication app(argc, argv);
    if (argc > 1 && (std::strcmp(argv[1], "--hold") == 0 || std::strcmp(argv[1], "--second") == 0 ||
                     std::strcmp(argv[1], "--return") == 0 || std::strcmp(argv[1], "--exit") == 0))
        return runChild(argv[1]);
    TstSingleInstance test;
    const int status = QTest::qExec(&test, argc, argv);
    delete cache;
    return status;
}

#include "tst_singleinstance.moc"
