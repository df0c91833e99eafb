/*
 * Crashes a helper program in a child process and checks what its handler prints, asks and sends.
 * runChild() starts the child with cache and config folders under m_dir, so setReportService() can
 * point it at the loopback server and crashFiles() can look for what it leaves behind. The server
 * lives in the test's own thread, so a report arrives only while runChild() processes events.
 * crash() covers the path from the fault to the HTTP request, while refusedCrashFile() hands the
 * child files it must turn down. initTestCase() has to create the private folder before either.
 */
#include "LoopbackHttpServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace
{
// The defaults describe a child that did not end in time: runChild() returns them unchanged after
// a kill, so tests check finished before the other fields.
struct ChildRun {
    bool finished = false;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray err;
};

// The doubled backslashes put a literal backslash and n into the expected text. Just the last
// newline is a real one, so the box must be one line of stderr.
const char CrashBoxLine[] = "box: A problem occured|A problem occured during the execution of this application.\\n"
                            "Please click Ok to report this problem or Cancel to quit.\\n\\n"
                            "|icon 3|default 1|escape 1|fixed 1|parent 0\n";
} // namespace

class TstCrash : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString cacheDir() const { return m_dir.filePath(QStringLiteral("cache")); }
    QString configDir() const { return m_dir.filePath(QStringLiteral("config")); }
    QString privateDir() const { return cacheDir() + QStringLiteral("/tarnwell"); }

    void setReportService(const QUrl &base)
    {
        QDir().mkpath(configDir() + QStringLiteral("/tarnwell"));
        QFile ini(configDir() + QStringLiteral("/tarnwell/VennoxVeltrane.ini"));
        // Truncate drops the previous row's address, so a child reads the one meant for its own
        // row.
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[Services]\nReportService=" + base.toEncoded() + "\n");
    }

    // Runs the crash program while this thread keeps serving the loopback server.
    ChildRun runChild(const QStringList &arguments, const QString &answer, const QString &language)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CACHE_HOME"), cacheDir());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configDir());
        env.insert(QStringLiteral("CRASHPROG_ANSWER"), answer);
        env.insert(QStringLiteral("CRASHPROG_LANGUAGE"), language);
        // The sanitizer must leave the fault to the program's own handler.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("handle_segv=0:detect_leaks=1"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QStringLiteral(CRASHPROG_PATH), arguments);
        ChildRun run;
        const QDeadlineTimer deadline(60000);
        // Blocking in waitForFinished() here would keep the server from answering, and a child
        // waiting for its reply could not go on.
        while (child.state() != QProcess::NotRunning && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished();
            return run;
        }
        run.finished = true;
        run.exitStatus = child.exitStatus();
        run.exitCode = child.exitCode();
        run.err = child.readAllStandardError();
        return run;
    }

    QStringList crashFiles() const
    {
        // QDir matches name filters without regard to case unless told otherwise, so an upper-case
        // name counts too.
        return QDir(privateDir())
            .entryList({QStringLiteral("tarnwell-crash-*")}, QDir::Files | QDir::System | QDir::Hidden);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(privateDir()));
        // mkpath() leaves the mode to the umask; chmod() makes it exactly 0700.
        QVERIFY(::chmod(QFile::encodeName(privateDir()).constData(), 0700) == 0);
    }

    void crash_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QByteArray>("outcome");

        // Cancel expects the trace on stderr: an opening quote, then frame number 1 padded to
        // three columns and a space.
        QTest::newRow("cancel prints the trace") << "Cancel"
                                                 << "it_IT" << false << 0 << QByteArray("\"1   ");
        QTest::newRow("ok sends the trace") << "Ok"
                                            << "fr_FR" << false << 1 << QByteArray("\ndone\n");
        QTest::newRow("ok, service refuses") << "Ok"
                                             << "" << true << 0 << QByteArray("\nerror is \"Connection refused\"\n");
    }

    void crash()
    {
        QFETCH(QString, answer);
        QFETCH(QString, language);
        QFETCH(bool, refused);
        QFETCH(int, requests);
        QFETCH(QByteArray, outcome);

        LoopbackHttpServer server;
        QVERIFY(server.start());
        QUrl base = server.baseUrl();
        if (refused)
            base.setPort(LoopbackHttpServer::refusedPort());
        setReportService(base);

        const ChildRun run = runChild({}, answer, language);
        QVERIFY(run.finished);
        // 139 is 128 + 11, the shell's number for a SIGSEGV. NormalExit means that the child
        // exited with that code by itself; a death by signal would give CrashExit.
        QVERIFY2(run.exitStatus == QProcess::NormalExit && run.exitCode == 139, run.err.constData());
        QVERIFY2(run.err.count(CrashBoxLine) == 1, run.err.constData());
        QVERIFY2(run.err.contains(outcome), run.err.constData());
        QCOMPARE(server.requests().size(), requests);
        QVERIFY(crashFiles().isEmpty());

        if (answer == QLatin1String("Cancel"))
            QVERIFY2(run.err.contains("faultHere(int*) + "), run.err.constData());
        if (requests == 0)
            return;

        const LoopbackHttpServer::Request r = server.requests().first();
        QCOMPARE(r.path, QByteArray("/software/reportproblem.php"));
        QCOMPARE(r.queryKeys(),
                 (QStringList{"app", "ver", "os", "lang", "condition", "sourceFile", "line", "function"}));
        QCOMPARE(r.queryValue("app"), QStringLiteral("tw_crashprog"));
        QCOMPARE(r.queryValue("lang"), language);
        QVERIFY(r.queryValue("condition").isEmpty() && r.queryValue("sourceFile").isEmpty() &&
                r.queryValue("line").isEmpty());

        const QString trace = r.queryValue("function");
        QVERIFY(trace.endsWith(QLatin1Char('\n')));
        const QStringList lines = trace.left(trace.size() - 1).split(QLatin1Char('\n'));
        QVERIFY(lines.size() >= 3 && lines.size() <= 127);
        static const QRegularExpression form(QStringLiteral("^(\\d+) +(0x[0-9a-f]+|\\(nil\\)) (.+)$"));
        static const QRegularExpression named(QStringLiteral(" \\+ \\d+$"));
        bool fault = false;
        bool system = false;
        for (int i = 0; i < lines.size(); ++i) {
            const QString &line = lines[i];
            QVERIFY2(form.match(line).hasMatch(), qPrintable(line));
            // "%-3d %*p ": number left-aligned in 3, address right-aligned in 18.
            QCOMPARE(line.left(4), QStringLiteral("%1 ").arg(i + 1, -3));
            // Columns 0 to 2 hold the number, 3 a space and 4 to 21 the address, so column 21 is
            // its last character and 22 the space before the name.
            QVERIFY2(line.at(22) == QLatin1Char(' ') && line.at(21) != QLatin1Char(' '), qPrintable(line));
            // The 1 stands for the newline that split() removed.
            QVERIFY(line.toUtf8().size() + 1 <= 1023);
            fault = fault || (line.contains(QLatin1String(" faultHere(int*) + ")) && named.match(line).hasMatch());
            // A frame without a function name shows its module and an offset in the form
            // "(+0x...". At least one such line must stand beside the faultHere line.
            system = system || (!named.match(line).hasMatch() && line.contains(QLatin1String("(+0x")));
        }
        QVERIFY2(fault, qPrintable(trace));
        QVERIFY2(system, qPrintable(trace));
    }

    void refusedCrashFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("link");

        QTest::newRow("not a crash file name") << "notes.txt" << 0600 << false;
        // A person's name, of the form earlier versions gave crash files.
        QTest::newRow("earlier crash file name") << "crash-2026.txt" << 0600 << false;
        QTest::newRow("name in other case") << "TARNWELL-CRASH-3.txt" << 0600 << false;
        QTest::newRow("readable by others") << "tarnwell-crash-1.txt" << 0644 << false;
        QTest::newRow("symbolic link") << "tarnwell-crash-2.txt" << 0600 << true;
    }

    void refusedCrashFile()
    {
        QFETCH(QString, name);
        QFETCH(int, mode);
        QFETCH(bool, link);

        const QString target = privateDir() + QStringLiteral("/target.txt");
        // For the link row the bytes go to target.txt and path becomes a link to it. Its name is
        // valid and the file behind it has mode 0600, so being a link is the one ground left for
        // refusal.
        QFile file(link ? target : privateDir() + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("language de_DE\n./x(main+0x1) [0x1]\n./x(main+0x2) [0x2]\n");
        file.close();
        QVERIFY(::chmod(QFile::encodeName(file.fileName()).constData(), mode_t(mode)) == 0);
        const QString path = privateDir() + QLatin1Char('/') + name;
        if (link)
            QVERIFY(QFile::link(target, path));

        const ChildRun run = runChild({QStringLiteral("--crash-report"), path}, QStringLiteral("Ok"), QString());
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 1);
        QVERIFY(!run.err.contains("box: "));
        // exists() follows links, so this also fails if the link stayed but its target was
        // removed.
        QVERIFY(QFileInfo::exists(path) && QFileInfo::exists(file.fileName()));
        // remove() takes the link itself and not its target, so the target goes separately. In
        // rows without a link the second call finds nothing.
        QFile::remove(path);
        QFile::remove(target);
    }
};

QTEST_GUILESS_MAIN(TstCrash)
#include "tst_crash.moc"
