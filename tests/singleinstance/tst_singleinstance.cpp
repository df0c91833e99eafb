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
int runChild(const char *role)
{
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

        // The first copy dies without cleaning up: its lock is taken over.
        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
        QVERIFY(QFileInfo::exists(SingleInstance::lockPath()));
        QVERIFY(SingleInstance::acquire());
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
    if (argc > 1 && (std::strcmp(argv[1], "--hold") == 0 || std::strcmp(argv[1], "--second") == 0))
        return runChild(argv[1]);
    TstSingleInstance test;
    const int status = QTest::qExec(&test, argc, argv);
    delete cache;
    return status;
}

#include "tst_singleinstance.moc"
