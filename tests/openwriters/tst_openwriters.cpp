#include "FileFixtures.h"
#include "HungShare.h"
#include "OpenWriters.h"
#include "ProcOpenWriters.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// The files another process holds open, as the program finds them in /proc:
// only those held for writing count, and only while they are held.
class TstOpenWriters : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // A look at processes given all the time it needs, on a loaded machine
    // under the sanitizers: its answer is the one it finds, never the
    // cautious one of a look out of time.
    static constexpr int UnhurriedMs = 120000;
    static ProcOpenWriters unhurried() { return ProcOpenWriters(QStringLiteral("/proc"), UnhurriedMs); }

    // Processes holding `descriptors` descriptors in all, and others starting
    // and ending throughout, for `ms`.
    static std::vector<std::unique_ptr<QProcess>> busyMachine(int descriptors, int ms)
    {
        std::vector<std::unique_ptr<QProcess>> processes;
        const int each = 500;
        // Only those that started count: the caller checks how many there are.
        for (int held = 0; held < descriptors; held += each)
            if (auto process = holder(QStringLiteral("many"), QString::number(each), ms))
                processes.push_back(std::move(process));
        auto churn = std::make_unique<QProcess>();
        churn->start(QStringLiteral(TW_COPY_WRITER), {QStringLiteral("churn"), QString::number(ms)});
        if (churn->waitForReadyRead(60000))
            processes.push_back(std::move(churn));
        return processes;
    }

    // The stand-in application holding `path` open as `mode` says, once it has it.
    static std::unique_ptr<QProcess> holder(const QString &mode, const QString &path, int ms = 20000)
    {
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(TW_COPY_WRITER), {mode, path, QString::number(ms)});
        if (!process->waitForReadyRead(60000) || !process->readAll().startsWith("ready"))
            return nullptr;
        return process;
    }

    // A process of a fake /proc: its descriptors (link text and access
    // flags, as fdinfo gives them) and its maps.
    static void fakeProcess(const QString &proc, const QString &pid, const QList<QPair<QString, QByteArray>> &fds,
                            const QByteArray &maps = QByteArray())
    {
        const QString process = proc + QLatin1Char('/') + pid;
        QVERIFY(QDir().mkpath(process + QStringLiteral("/fd")));
        QVERIFY(QDir().mkpath(process + QStringLiteral("/fdinfo")));
        int fd = 3;
        for (const auto &entry : fds) {
            const QString name = QString::number(fd++);
            QVERIFY(QFile::link(entry.first, process + QStringLiteral("/fd/") + name));
            writeFixture(process + QStringLiteral("/fdinfo/") + name, "pos:\t0\nflags:\t" + entry.second + "\n");
        }
        writeFixture(process + QStringLiteral("/maps"), maps);
    }

    // A line of maps for `path`, as the kernel writes it.
    static QByteArray mapsLine(const QByteArray &perms, const QString &path, const QByteArray &after = QByteArray())
    {
        struct stat st = {};
        ::stat(QFile::encodeName(path).constData(), &st);
        return "7f2a5c000000-7f2a5c010000 " + perms + " 00000000 " +
               QByteArray::number(major(st.st_dev), 16).rightJustified(2, '0') + ':' +
               QByteArray::number(minor(st.st_dev), 16).rightJustified(2, '0') + ' ' +
               QByteArray::number(quint64(st.st_ino)) + "                    " + QFile::encodeName(path) + after + '\n';
    }

private slots:
    void heldByAnotherProcess_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("writing");
        QTest::newRow("for writing") << "write" << true;
        QTest::newRow("for reading and writing") << "readwrite" << true;
        QTest::newRow("for reading only") << "read" << false;
    }
    void heldByAnotherProcess()
    {
        QFETCH(QString, mode);
        QFETCH(bool, writing);
        const QString held = writeFixture(m_dir.filePath(mode + ".txt"), "held");
        const QString other = writeFixture(m_dir.filePath(mode + "-other.txt"), "other");
        const std::unique_ptr<QProcess> process = holder(mode, held);
        QVERIFY(process);
        const ProcOpenWriters writers = unhurried();
        const QSet<QString> found = writers.heldForWriting({held, other, m_dir.filePath("missing")});
        QCOMPARE(found, writing ? QSet<QString>{held} : QSet<QString>());
        // A folder is held while a file below it is: a save in progress
        // beside a copy, at any depth; a folder beside it is free.
        QTemporaryDir beside(m_dir.filePath(mode + "-beside-XXXXXX"));
        QCOMPARE(writers.heldForWriting({m_dir.path(), beside.path()}),
                 writing ? QSet<QString>{m_dir.path()} : QSet<QString>());
        // Under a second name the same file is held too; a symbolic link is
        // not followed, and the name once replaced by another file is free.
        const QString hard = m_dir.filePath(mode + "-hard");
        const QString soft = m_dir.filePath(mode + "-soft");
        QCOMPARE(::link(QFile::encodeName(held).constData(), QFile::encodeName(hard).constData()), 0);
        QVERIFY(QFile::link(held, soft));
        QCOMPARE(writers.heldForWriting({hard, soft}), writing ? QSet<QString>{hard} : QSet<QString>());
        const QString fresh = writeFixture(m_dir.filePath(mode + "-fresh"), "fresh");
        QCOMPARE(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(held).constData()), 0);
        QVERIFY(writers.heldForWriting({held}).isEmpty());
        process->kill();
        process->waitForFinished();
    }

    // Let go: the process ended, its descriptor with it. It holds the file
    // until told: a look on a busy machine may take longer than any hold.
    void closed()
    {
        const QString path = writeFixture(m_dir.filePath("closed.txt"), "closed");
        std::unique_ptr<QProcess> process = holder(QStringLiteral("write"), path, 600000);
        QVERIFY(process);
        QVERIFY(OpenWriters::current()->heldForWriting({path}).contains(path));
        process->terminate();
        QVERIFY(process->waitForFinished(60000));
        QVERIFY(OpenWriters::current()->heldForWriting({path}).isEmpty());
    }

    // This process counts as any other; a test may answer in its place.
    void ownProcessAndSeam()
    {
        const QString path = writeFixture(m_dir.filePath("own.txt"), "own");
        {
            QFile own(path);
            QVERIFY(own.open(QIODevice::Append));
            QVERIFY(OpenWriters::current()->heldForWriting({path}).contains(path));
        }
        QVERIFY(OpenWriters::current()->heldForWriting({path}).isEmpty());

        struct Always : OpenWriters {
            QSet<QString> heldForWriting(const QStringList &paths) const override
            {
                return QSet<QString>(paths.cbegin(), paths.cend());
            }
        };
        OpenWriters::setCurrent(std::make_shared<Always>());
        QCOMPARE(OpenWriters::current()->heldForWriting({path}), QSet<QString>{path});
        OpenWriters::setCurrent(nullptr);
        QVERIFY(OpenWriters::current()->heldForWriting({path}).isEmpty());
    }

    // Open files on a share that no longer answers, outside the folders asked
    // about: known by their link's text alone, so the look neither waits on
    // them nor runs out of time (which would count everything as held).
    void hungShareNeverAsked()
    {
        QTemporaryDir base;
        const QString mountPoint = base.filePath(QStringLiteral("share"));
        QVERIFY(QDir().mkpath(mountPoint));
        HungShare share(mountPoint);
        if (!share.isMounted())
            QSKIP(qPrintable(share.why()));
        QVERIFY(QDir().mkpath(base.filePath(QStringLiteral("private"))));
        const QString copy = writeFixture(base.filePath(QStringLiteral("private/report.odt")), "copy");
        const QString other = writeFixture(base.filePath(QStringLiteral("private/other.odt")), "other");
        const QString proc = base.filePath(QStringLiteral("proc"));
        fakeProcess(proc, QStringLiteral("4242"),
                    {{mountPoint + QStringLiteral("/report.odt"), "0100001"}, {mountPoint, "0100000"}, {other, "02"}},
                    "7f2a5c000000-7f2a5c010000 rw-s 00000000 00:99 12 " + QFile::encodeName(mountPoint) +
                        "/report.odt\n");
        // Ended while it is looked into: nothing of it left to read.
        QVERIFY(QDir().mkpath(proc + QStringLiteral("/4243")));
        // This process holds the share's root as an application may; only
        // a stat through its link would ask the share.
        const int onShare = ::open(QFile::encodeName(mountPoint).constData(), O_PATH | O_CLOEXEC);
        QVERIFY(onShare >= 0);
        QSet<QString> fake;
        QSet<QString> real;
        QVERIFY(share.returnsWithin(30000, [&] {
            fake = ProcOpenWriters(proc).heldForWriting({copy, other});
            real = ProcOpenWriters().heldForWriting({copy, other});
        }));
        ::close(onShare);
        QCOMPARE(fake, QSet<QString>{other});
        QCOMPARE(real, QSet<QString>());
    }

    // A look that cannot finish (here /proc itself on a share that never
    // answers) counts every path asked about as held once its deadline has
    // passed; looks left stuck are bounded, past which the answer is that
    // at once, and they end once the share does.
    void unfinishedLook()
    {
        QTemporaryDir base;
        const QString mountPoint = base.filePath(QStringLiteral("share"));
        QVERIFY(QDir().mkpath(mountPoint));
        HungShare share(mountPoint);
        if (!share.isMounted())
            QSKIP(qPrintable(share.why()));
        const QString copy = writeFixture(base.filePath(QStringLiteral("report.odt")), "copy");
        const QStringList asked{copy, base.path(), base.filePath(QStringLiteral("missing"))};
        const ProcOpenWriters stuck(mountPoint);
        QList<QSet<QString>> answers;
        QVERIFY(share.returnsWithin(60000, [&] {
            for (int n = 0; n < ProcOpenWriters::MaxLooksUnfinished + 2; ++n)
                answers << stuck.heldForWriting(asked);
            answers << ProcOpenWriters().heldForWriting({copy, base.path()});
        }));
        QCOMPARE(answers.size(), ProcOpenWriters::MaxLooksUnfinished + 3);
        for (int n = 0; n < ProcOpenWriters::MaxLooksUnfinished + 2; ++n)
            QCOMPARE(answers.at(n), QSet<QString>(asked.cbegin(), asked.cend()));
        // The file the kernel tells of without a look; the folder, holding
        // a folder, needs one.
        QCOMPARE(answers.last(), QSet<QString>{base.path()});
        QCOMPARE(ProcOpenWriters::looksUnfinished(), ProcOpenWriters::MaxLooksUnfinished);
        share.end();
        QTRY_COMPARE_WITH_TIMEOUT(ProcOpenWriters::looksUnfinished(), 0, 30000);
        QCOMPARE(ProcOpenWriters().heldForWriting({copy}), QSet<QString>());
    }

    // Thousands of processes with many descriptors each: a look that cannot
    // get through them by its deadline gives the cautious answer then, and
    // goes no further; given the time, it finds the one writer among them.
    void manyProcesses()
    {
        QTemporaryDir base;
        const QString copy = writeFixture(base.filePath(QStringLiteral("report.odt")), "copy");
        const QString proc = base.filePath(QStringLiteral("proc"));
        const int processes = 2000;
        const int descriptors = 50;
        for (int pid = 1; pid <= processes; ++pid) {
            const QByteArray fd = QFile::encodeName(proc) + '/' + QByteArray::number(pid) + "/fd";
            QVERIFY(QDir().mkpath(QFile::decodeName(fd)));
            QVERIFY(QDir().mkpath(proc + QLatin1Char('/') + QString::number(pid) + QStringLiteral("/fdinfo")));
            for (int n = 0; n < descriptors; ++n)
                QCOMPARE(::symlink("/elsewhere/file", fd + '/' + QByteArray::number(n)), 0);
        }
        fakeProcess(proc, QString::number(processes + 1), {{copy, "01"}});
        // One asked about is free: only the whole scan can tell.
        const QString free = writeFixture(base.filePath(QStringLiteral("free.odt")), "free");
        QCOMPARE(ProcOpenWriters(proc, 1).heldForWriting({copy, free, base.path()}),
                 (QSet<QString>{copy, free, base.path()}));
        QTRY_COMPARE_WITH_TIMEOUT(ProcOpenWriters::looksUnfinished(), 0, 30000);
        QCOMPARE(ProcOpenWriters(proc, 60000).heldForWriting({copy, free, base.path()}),
                 (QSet<QString>{copy, base.path()}));
    }

    // A process that maps a file writable and shared writes into it with no
    // descriptor left open: the file and every folder above it asked about
    // are held.
    void sharedMapping_data()
    {
        QTest::addColumn<QByteArray>("perms");
        QTest::addColumn<QString>("mapped");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("copyHeld");
        QTest::addColumn<bool>("folderHeld");
        QTest::newRow("shared writable") << QByteArray("rw-s") << "copy" << QByteArray() << true << true;
        QTest::newRow("private") << QByteArray("rw-p") << "copy" << QByteArray() << false << false;
        QTest::newRow("shared read-only") << QByteArray("r--s") << "copy" << QByteArray() << false << false;
        QTest::newRow("a save beside it, deeper") << QByteArray("rw-s") << "deeper" << QByteArray() << false << true;
        QTest::newRow("its name's earlier file")
            << QByteArray("rw-s") << "earlier" << QByteArray(" (deleted)") << false << true;
        QTest::newRow("outside") << QByteArray("rw-s") << "outside" << QByteArray() << false << false;
    }
    void sharedMapping()
    {
        QFETCH(QByteArray, perms);
        QFETCH(QString, mapped);
        QFETCH(QByteArray, after);
        QFETCH(bool, copyHeld);
        QFETCH(bool, folderHeld);
        QTemporaryDir base;
        QVERIFY(QDir().mkpath(base.filePath(QStringLiteral("copies/sub"))));
        QVERIFY(QDir().mkpath(base.filePath(QStringLiteral("beside"))));
        const QString folder = base.filePath(QStringLiteral("copies"));
        const QString copy = writeFixture(folder + QStringLiteral("/report.odt"), "copy");
        const QString earlier = writeFixture(base.filePath(QStringLiteral("earlier")), "earlier");
        const QHash<QString, QString> files{
            {QStringLiteral("copy"), copy},
            {QStringLiteral("deeper"), writeFixture(folder + QStringLiteral("/sub/.~save"), "save")},
            {QStringLiteral("outside"), writeFixture(base.filePath(QStringLiteral("elsewhere")), "x")}};
        // The mapping's device and inode are an earlier file's, its name the copy's.
        QByteArray line = mapsLine(perms, mapped == QLatin1String("earlier") ? earlier : files.value(mapped), after);
        if (mapped == QLatin1String("earlier"))
            line.replace(QFile::encodeName(earlier), QFile::encodeName(copy));
        const QString proc = base.filePath(QStringLiteral("proc"));
        fakeProcess(proc, QStringLiteral("77"), {},
                    "55d0c0000000-55d0c0001000 r-xp 00000000 08:01 99 /usr/bin/x\n" + line);
        const QSet<QString> found =
            ProcOpenWriters(proc).heldForWriting({copy, folder, base.filePath(QStringLiteral("beside"))});
        QCOMPARE(found.contains(copy), copyHeld);
        QCOMPARE(found.contains(folder), folderHeld);
        QCOMPARE(found.size(), int(copyHeld) + int(folderHeld));
    }

    // The same of a real application, its descriptor closed after mapping.
    void sharedMappingOfAProcess()
    {
        QTemporaryDir base;
        QVERIFY(QDir().mkpath(base.filePath(QStringLiteral("copies"))));
        QVERIFY(QDir().mkpath(base.filePath(QStringLiteral("beside"))));
        const QString folder = base.filePath(QStringLiteral("copies"));
        const QString copy = writeFixture(folder + QStringLiteral("/report.odt"), "old");
        const QString save = writeFixture(base.filePath(QStringLiteral("save")), randomBytes(65536, 5));
        QProcess writer;
        writer.start(QStringLiteral(TW_COPY_WRITER),
                     {QStringLiteral("mmap"), copy, save, QStringLiteral("4"), QStringLiteral("20000")});
        QVERIFY(writer.waitForReadyRead(60000));
        QCOMPARE(unhurried().heldForWriting({copy, folder, base.filePath(QStringLiteral("beside"))}),
                 (QSet<QString>{copy, folder}));
        writer.kill();
        QVERIFY(writer.waitForFinished(60000));
        QCOMPARE(unhurried().heldForWriting({copy, folder}), QSet<QString>());
    }

    // Other processes hold thousands of descriptors, and processes start and
    // end throughout. In a copy's folder watched from when it was made, what
    // the kernel tells (nothing open there, a file held for writing) is
    // answered at once, without reading any process, however busy the
    // machine (here a look given no time to read them); what only the
    // processes tell (a reader, a file without a name, a folder inside, notices
    // lost) is read from them, and found.
    void busyMachine_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("kernelTells");
        QTest::addColumn<bool>("copyHeld");
        QTest::addColumn<bool>("folderHeld");
        QTest::newRow("nothing open") << "" << true << false << false;
        QTest::newRow("opened and closed again") << "closed" << true << false << false;
        QTest::newRow("renamed over by a save beside it") << "beside" << true << false << false;
        QTest::newRow("held for writing") << "write" << true << true << true;
        QTest::newRow("mapped, its descriptor closed") << "mmap" << true << true << true;
        QTest::newRow("held for reading") << "read" << false << false << false;
        QTest::newRow("a file without a name written") << "unlinked" << false << false << true;
        QTest::newRow("written in a folder inside") << "inside" << false << false << true;
        QTest::newRow("moved in while written, then removed") << "moved in" << false << false << true;
        QTest::newRow("its open not heard (the queue overflowed)") << "overflow" << false << false << true;
    }
    void busyMachine()
    {
        QFETCH(QString, how);
        QFETCH(bool, kernelTells);
        QFETCH(bool, copyHeld);
        QFETCH(bool, folderHeld);
        QTemporaryDir base;
        const QString folder = base.filePath(QStringLiteral("copies"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(OpenWriters::watchFromStart(folder));
        const QString copy = writeFixture(folder + QStringLiteral("/report.odt"), "copy");
        const auto busy = busyMachine(4000, 60000);
        QCOMPARE(int(busy.size()), 9);

        const QString save = writeFixture(base.filePath(QStringLiteral("save")), "saved");
        const QString copyWriter = QStringLiteral(TW_COPY_WRITER);
        std::unique_ptr<QProcess> process;
        if (how == QLatin1String("closed") || how == QLatin1String("beside")) {
            QProcess done;
            done.start(copyWriter, how == QLatin1String("closed")
                                       ? QStringList{QStringLiteral("write"), copy, QStringLiteral("0")}
                                       : QStringList{how, copy, save, QStringLiteral("1"), QStringLiteral("0")});
            QVERIFY(done.waitForFinished(60000));
            QCOMPARE(done.exitCode(), 0);
        } else if (how == QLatin1String("write") || how == QLatin1String("read")) {
            process = holder(how, copy, 60000);
        } else if (how == QLatin1String("mmap")) {
            process = std::make_unique<QProcess>();
            process->start(copyWriter, {how, copy, save, QStringLiteral("2"), QStringLiteral("60000")});
            QVERIFY(process->waitForReadyRead(60000));
        } else if (how == QLatin1String("unlinked")) {
            process = holder(how, folder + QStringLiteral("/.saving"), 60000);
        } else if (how == QLatin1String("inside")) {
            QVERIFY(QDir().mkdir(folder + QStringLiteral("/sub")));
            process =
                holder(QStringLiteral("write"), writeFixture(folder + QStringLiteral("/sub/part"), "part"), 60000);
        } else if (how == QLatin1String("moved in")) {
            const QString outside = writeFixture(base.filePath(QStringLiteral("outside")), "outside");
            process = holder(QStringLiteral("write"), outside, 60000);
            QVERIFY(QFile::rename(outside, folder + QStringLiteral("/moved")));
            QVERIFY(QFile::remove(folder + QStringLiteral("/moved")));
        } else if (how == QLatin1String("overflow")) {
            // More opens and closes than the kernel keeps unread: the writer's
            // open that follows is lost.
            QFile limit(QStringLiteral("/proc/sys/fs/inotify/max_queued_events"));
            QVERIFY(limit.open(QIODevice::ReadOnly));
            const int queued = limit.readAll().trimmed().toInt();
            QVERIFY(queued > 0);
            const QByteArray flood = QFile::encodeName(writeFixture(folder + QStringLiteral("/flood"), "f"));
            for (int n = 0; n <= queued / 2; ++n) {
                const int fd = ::open(flood.constData(), O_RDONLY | O_CLOEXEC);
                QVERIFY(fd >= 0);
                ::close(fd);
            }
            process = holder(QStringLiteral("unlinked"), folder + QStringLiteral("/.saving"), 60000);
        }
        if (!how.isEmpty() && how != QLatin1String("closed") && how != QLatin1String("beside"))
            QVERIFY(process);

        const int deadline = kernelTells ? 1 : UnhurriedMs;
        QSet<QString> expected;
        if (copyHeld)
            expected << copy;
        if (folderHeld)
            expected << folder;
        QCOMPARE(ProcOpenWriters(QStringLiteral("/proc"), deadline).heldForWriting({copy, folder}), expected);
        if (process) {
            process->kill();
            process->waitForFinished();
        }
    }
};

QTEST_GUILESS_MAIN(TstOpenWriters)
#include "tst_openwriters.moc"
