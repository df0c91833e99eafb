#include "AppExit.h"
#include "AppPaths.h"
#include "FatImage.h"
#include "FileFixtures.h"
#include "SingleInstance.h"
#include "SmallDisk.h"
#include "TestUserLock.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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
    const bool acquired = SingleInstance::acquire();
    // One of several starts at once: the one that runs holds on until the
    // test closes its input, once every other start has ended.
    if (acquired && std::strcmp(role, "--race") == 0) {
        std::printf("held\n");
        std::fflush(stdout);
        while (std::fgetc(stdin) != EOF) {
        }
        return 0;
    }
    return acquired ? 4 : 0;
}
} // namespace

// Another user's, for things that are not this user's.
constexpr uid_t OtherUser = 65534;

QString userName(uid_t uid)
{
    const passwd *entry = ::getpwuid(uid);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(uid);
}

// Whether a start run as `uid` can reach this test's executable: a build
// folder may be closed to other users.
bool reachableAs(uid_t uid)
{
    QProcess check;
    check.start("setpriv", {"--reuid=" + QString::number(uid), "--regid=" + QString::number(uid), "--clear-groups",
                            "--", "test", "-x", QCoreApplication::applicationFilePath()});
    return check.waitForFinished(30000) && check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0;
}

int modeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// The temporary folder of the copies Start starts beside `cache`.
QString tmpBeside(const QString &cache)
{
    return QFileInfo(cache).path() + "/tmp";
}

// A copy of the program started with `cache` for its cache folder, its home
// the folder holding `cache`; `xdg` for XDG_CACHE_HOME instead ("-": unset),
// started in `workingFolder`.
struct Start {
    QProcess process;
    explicit Start(const QString &cache, const QString &role, const QString &xdg = QString(),
                   const QString &workingFolder = QString())
    {
        QDir().mkpath(tmpBeside(cache));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TW_SINGLE_INSTANCE_CACHE", xdg.isEmpty() ? cache : xdg);
        env.insert("TMPDIR", tmpBeside(cache));
        env.insert("HOME", QFileInfo(cache).path());
        process.setProcessEnvironment(env);
        if (!workingFolder.isEmpty())
            process.setWorkingDirectory(workingFolder);
        process.start(QCoreApplication::applicationFilePath(), {role});
    }
    ~Start()
    {
        process.kill();
        process.waitForFinished(10000);
    }
    // The holder's word that it took the lock.
    bool held()
    {
        QByteArray said;
        while (process.waitForReadyRead(20000)) {
            said += process.readAllStandardOutput();
            if (said.split('\n').contains("held"))
                return true;
        }
        return false;
    }
    // A second start's end and what it said.
    QByteArray ended()
    {
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
            return "did not end";
        return process.readAllStandardOutput() + "exit " + QByteArray::number(process.exitCode());
    }
};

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
    // A file at the lock's name holding anything the program never writes
    // there is someone else's: set aside whole, mode and all, never cut.
    void leftLockTakenOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("setAside");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("cut short") << QByteArray("4") << false;
        QTest::newRow("number of no process") << QByteArray("2147480000\n") << false;
        QTest::newRow("number past any process") << QByteArray("99999999999999999999\n") << false;
        QTest::newRow("damaged number") << QByteArray("8#1x\nterm\n") << true;
        // The number of a live process that holds no lock, with more lines
        // than the program writes.
        QTest::newRow("live process, no lock")
            << QByteArray::number(QCoreApplication::applicationPid()) + "\ntst_singleinstance\n" +
                   QSysInfo::machineHostName().toUtf8() + "\n"
            << true;
        QTest::newRow("the user's text") << QByteArray("my own notes\n") << true;
        QTest::newRow("two numbers") << QByteArray("12\n34\n") << true;
    }
    void leftLockTakenOver()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, setAside);
        {
            QFile left(SingleInstance::lockPath());
            QVERIFY(left.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(left.write(content), qint64(content.size()));
        }
        QVERIFY(QFile::setPermissions(SingleInstance::lockPath(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
        const QString folder = QFileInfo(SingleInstance::lockPath()).path();
        const QStringList asideBefore = QDir(folder).entryList({"tarnwell-running.lock.set-aside-*"}, QDir::Files);
        QProcess next;
        next.start(QCoreApplication::applicationFilePath(), {"--second"});
        QVERIFY(next.waitForFinished(30000));
        const QByteArray output = next.readAllStandardOutput();
        QVERIFY2(!output.contains("is already running."), output.constData());
        QCOMPARE(next.exitStatus(), QProcess::NormalExit);
        QCOMPARE(next.exitCode(), 4);
        // It held the lock and let it go as it ended.
        QVERIFY(!QFileInfo::exists(SingleInstance::lockPath()));
        QStringList aside = QDir(folder).entryList({"tarnwell-running.lock.set-aside-*"}, QDir::Files);
        for (const QString &name : asideBefore)
            aside.removeOne(name);
        QCOMPARE(aside.size(), setAside ? 1 : 0);
        if (setAside) {
            QCOMPARE(readAll(folder + "/" + aside.first()), content);
            QCOMPARE(modeOf(folder + "/" + aside.first()), 0604);
            QFile::remove(folder + "/" + aside.first());
        }
    }

    // The name earlier versions locked, "running.lock", is a name a person
    // gives a file, a link or a folder: a start, a second start, a kill, a
    // start after it and an orderly end leave it as it was, mode and all,
    // whatever it holds, a number of no process included.
    void usersRunningLockKept_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("number of no process") << "number";
        QTest::newRow("the user's text") << "text";
        QTest::newRow("link") << "link";
        QTest::newRow("folder") << "folder";
    }
    void usersRunningLockKept()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QString cache = dir.filePath("cache");
        const QString folder = cache + "/tarnwell";
        const QString users = folder + "/running.lock";
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + "/letter.txt", "Dear tax office,\n"));
        if (what == "number" || what == "text") {
            QVERIFY(writeFile(users, what == "number" ? "2147480000\n" : "locked by me\n"));
            QVERIFY(QFile::setPermissions(users, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ReadGroup | QFileDevice::ReadOther));
        } else if (what == "link") {
            QVERIFY(QFile::link("letter.txt", users));
        } else {
            QVERIFY(QDir().mkpath(users));
            QVERIFY(writeFile(users + "/mine.txt", "mine"));
        }
        const auto look = [&] {
            struct stat st;
            if (::lstat(QFile::encodeName(users).constData(), &st) != 0)
                return QString("missing");
            return QString::number(st.st_ino) + " " + QString::number(st.st_mode, 8) + " " +
                   QFile::symLinkTarget(users) + " " + QString::fromLatin1(readAll(users)) + " " +
                   QDir(users).entryList(QDir::Files).join('|') + " " +
                   QString::fromLatin1(readAll(folder + "/letter.txt"));
        };
        const QString before = look();
        {
            Start first(cache, "--hold");
            QVERIFY(first.held());
            QCOMPARE(look(), before);
            QVERIFY(QFileInfo(folder + "/tarnwell-running.lock").isFile());
            Start second(cache, "--second");
            const QByteArray said = second.ended();
            QVERIFY2(said.contains("is already running.") && said.endsWith("exit 0"), said.constData());
            QCOMPARE(look(), before);
        }
        // Killed: its lock file stays, and the next start takes it over.
        QVERIFY(QFileInfo(folder + "/tarnwell-running.lock").isFile());
        Start next(cache, "--return");
        QVERIFY(next.process.waitForFinished(30000));
        QCOMPARE(next.process.exitCode(), 0);
        QCOMPARE(look(), before);
        QVERIFY(!QFileInfo::exists(folder + "/tarnwell-running.lock"));
        QCOMPARE(QDir(folder).entryList({"*set-aside*"}, QDir::AllEntries | QDir::System), QStringList());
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

    // The cache moved to another disk (or along a chain of the user's
    // links): every run takes the one folder the link leads to, made the
    // user's alone, so a second start is refused while the first runs.
    void privateFolderThroughLink_data()
    {
        QTest::addColumn<bool>("otherDisk");
        QTest::newRow("link to a folder on another disk") << true;
        QTest::newRow("chain of the user's links") << false;
    }
    void privateFolderThroughLink()
    {
        QFETCH(bool, otherDisk);
        QTemporaryDir dir;
        const QString cache = dir.filePath("cache");
        QVERIFY(QDir().mkpath(cache));
        std::unique_ptr<SmallDisk> disk;
        QString moved = dir.filePath("elsewhere/tarnwell");
        if (otherDisk) {
            disk = std::make_unique<SmallDisk>(dir.filePath("disk"), 4 << 20);
            if (!disk->isMounted())
                QSKIP(qPrintable(disk->why()));
            moved = disk->path() + "/cache/tarnwell";
            QVERIFY(QFile::link(moved, cache + "/tarnwell"));
        } else {
            QVERIFY(QFile::link(dir.filePath("hop"), cache + "/tarnwell"));
            QVERIFY(QFile::link(moved, dir.filePath("hop")));
        }
        QVERIFY(QDir().mkpath(moved));
        QVERIFY(QFile::setPermissions(moved, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                 QFileDevice::ReadOther | QFileDevice::ExeOther));
        QVERIFY(writeFile(moved + "/left.note", "kept"));
        QVERIFY(QFile::setPermissions(moved + "/left.note",
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
        QVERIFY(writeFile(moved + "/{0f8fad5b-d9cb-469f-a165-70867728950e}.note", "the program's"));
        QVERIFY(QFile::setPermissions(moved + "/{0f8fad5b-d9cb-469f-a165-70867728950e}.note",
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));

        Start first(cache, "--hold");
        QVERIFY(first.held());
        QVERIFY(QFileInfo(moved + "/tarnwell-running.lock").isFile());
        QCOMPARE(modeOf(moved), 0700);
        // The program's own file is made private; the user's keeps its mode.
        QCOMPARE(modeOf(moved + "/{0f8fad5b-d9cb-469f-a165-70867728950e}.note"), 0600);
        QCOMPARE(modeOf(moved + "/left.note"), 0604);
        QVERIFY(QFileInfo(cache + "/tarnwell").isSymLink());

        Start second(cache, "--second");
        const QByteArray said = second.ended();
        QVERIFY2(said.contains("is already running.") && said.endsWith("exit 0"), said.constData());
        QCOMPARE(readAll(moved + "/left.note"), QByteArray("kept"));
        // Nothing of a run's own anywhere else.
        QCOMPARE(QDir(tmpBeside(cache)).entryList({"tarnwell*"}, QDir::AllEntries), QStringList());
    }

    // Anything else at the private folder's name stops the start with a word
    // naming the folder, and is left as it was: never a folder of one run's.
    void privateFolderRefused_data()
    {
        // The box names the place at fault and whose it is, and the step
        // that mends it.
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("mend");
        const QString other = userName(OtherUser);
        QTest::newRow("link to another user's folder") << "foreign folder"
                                                       << "which belongs to the user " + other << "make the link";
        QTest::newRow("another user's link") << "foreign link"
                                             << "belongs to the user " + other << "remove that link";
        QTest::newRow("chain through another user's link") << "foreign chain"
                                                           << "belongs to the user " + other << "remove that link";
        QTest::newRow("another user's folder")
            << "foreign plain"
            << "belongs to the user " + other + ", not to you (" + userName(::geteuid()) + ")"
            << "sudo chown -R " + userName(::geteuid()) + ": \"";
        QTest::newRow("dangling link") << "dangling"
                                       << "leads to no folder"
                                       << "connect that disk, or remove the link";
        QTest::newRow("chain of links leading nowhere") << "dangling chain"
                                                        << "leads to no folder"
                                                        << "connect that disk, or remove the link";
        QTest::newRow("link into a disk not mounted") << "unmounted"
                                                      << "leads to no folder"
                                                      << "connect that disk, or remove the link";
        QTest::newRow("links in a circle") << "circle"
                                           << "round in a circle"
                                           << "remove the link";
        QTest::newRow("file") << "file"
                              << "is not a folder"
                              << "move it elsewhere";
        QTest::newRow("link to a file") << "link to file"
                                        << "is not a folder"
                                        << "move it elsewhere";
    }
    void privateFolderRefused()
    {
        QFETCH(QString, what);
        QFETCH(QString, reason);
        QFETCH(QString, mend);
        QTemporaryDir dir;
        const QString cache = dir.filePath("cache");
        const QString name = cache + "/tarnwell";
        const QString target = dir.filePath("target");
        QVERIFY(QDir().mkpath(cache));
        QVERIFY(QDir().mkpath(tmpBeside(cache)));
        const QByteArray encoded = QFile::encodeName(name);
        if (what == "foreign folder" || what == "foreign link" || what == "foreign chain") {
            QVERIFY(QDir().mkpath(target));
            QVERIFY(QFile::link(what == "foreign chain" ? dir.filePath("hop") : target, name));
            if (what == "foreign chain") {
                QVERIFY(QFile::link(target, dir.filePath("hop")));
                QCOMPARE(::lchown(QFile::encodeName(dir.filePath("hop")).constData(), OtherUser, OtherUser), 0);
            } else if (what == "foreign link") {
                QCOMPARE(::lchown(encoded.constData(), OtherUser, OtherUser), 0);
            } else {
                QCOMPARE(::chown(QFile::encodeName(target).constData(), OtherUser, OtherUser), 0);
            }
        } else if (what == "foreign plain") {
            QVERIFY(QDir().mkpath(name));
            QCOMPARE(::chown(encoded.constData(), OtherUser, OtherUser), 0);
        } else if (what == "dangling") {
            QVERIFY(QFile::link(target, name));
        } else if (what == "dangling chain") {
            QVERIFY(QFile::link(dir.filePath("hop"), name));
            QVERIFY(QFile::link(target, dir.filePath("hop")));
        } else if (what == "unmounted") {
            // The disk's mount point is there, empty: what the link names is not.
            QVERIFY(QDir().mkpath(dir.filePath("media/disk")));
            QVERIFY(QFile::link(dir.filePath("media/disk/cache/tarnwell"), name));
        } else if (what == "circle") {
            QVERIFY(QFile::link(dir.filePath("hop"), name));
            QVERIFY(QFile::link(name, dir.filePath("hop")));
        } else if (what == "file") {
            QVERIFY(writeFile(name, "mine"));
        } else {
            QVERIFY(writeFile(target, "mine"));
            QVERIFY(QFile::link(target, name));
        }
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

        Start start(cache, "--second");
        const QByteArray said = start.ended();
        QVERIFY2(said.endsWith("exit 0") && !said.contains("is already running."), said.constData());
        QVERIFY2(said.contains("box: ") && said.contains(name.toUtf8()) && said.contains(reason.toUtf8()) &&
                     said.contains(mend.toUtf8()),
                 said.constData());
        // The place at fault by its own path.
        const QString at = what == "foreign folder" || what == "link to file" ? target
                           : what == "foreign chain"                          ? dir.filePath("hop")
                                                                              : name;
        QVERIFY2(said.contains("\"" + at.toUtf8() + "\""), said.constData());
        // A link leading nowhere: where it finally leads, too.
        if (what == "dangling" || what == "dangling chain" || what == "unmounted") {
            const QString end = what == "unmounted" ? dir.filePath("media/disk/cache/tarnwell") : target;
            QVERIFY2(said.contains("\"" + end.toUtf8() + "\", where it leads, is not there"), said.constData());
        }
        // Left as it was: nothing made at the name or where it leads.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
        QVERIFY(!QFileInfo(dir.filePath("media/disk/cache")).exists());
        QVERIFY(!QFileInfo::exists(target + "/tarnwell-running.lock") &&
                !QFileInfo::exists(name + "/tarnwell-running.lock"));
        if (what == "file" || what == "link to file")
            QCOMPARE(readAll(what == "file" ? name : target), QByteArray("mine"));
        QCOMPARE(QDir(tmpBeside(cache)).entryList({"tarnwell*"}, QDir::AllEntries), QStringList());
    }

    // "~/.cache", or the home folder itself with no "~/.cache" in it, left to
    // root by a program once run with sudo, the private folder not made yet:
    // a start of the user (here the user nobody) cannot make it. The box
    // names the folder at fault, its owner and the step that mends it, and
    // nothing is made there.
    void folderLeftToRoot_data()
    {
        QTest::addColumn<bool>("homeItself");
        QTest::newRow("cache folder") << false;
        QTest::newRow("home folder") << true;
    }
    void folderLeftToRoot()
    {
        QFETCH(bool, homeItself);
        if (::geteuid() != 0)
            QSKIP("starts a run as another user");
        if (!reachableAs(OtherUser))
            QSKIP("no other user can reach this build");
        // In the system's shared temporary folder: the test's own may be
        // closed to other users.
        QTemporaryDir dir("/tmp/tw-other-user-XXXXXX");
        QVERIFY(dir.isValid());
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
        const QString home = dir.filePath("home");
        const QString cache = home + "/.cache";
        const QString tmp = dir.filePath("tmp");
        QVERIFY(QDir().mkpath(homeItself ? home : cache));
        QVERIFY(QDir().mkpath(tmp));
        for (const QString &own : homeItself ? QStringList{tmp} : QStringList{home, tmp})
            QCOMPARE(::chown(QFile::encodeName(own).constData(), OtherUser, OtherUser), 0);
        const QString atFault = homeItself ? home : cache;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TW_SINGLE_INSTANCE_CACHE", "-");
        env.insert("HOME", home);
        env.insert("TMPDIR", tmp);
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(tmp);
        child.start("setpriv", {"--reuid=" + QString::number(OtherUser), "--regid=" + QString::number(OtherUser),
                                "--clear-groups", "--", QCoreApplication::applicationFilePath(), "--second"});
        QVERIFY(child.waitForFinished(30000));
        const QByteArray said = child.readAllStandardOutput();
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(said.contains("box: ") && said.contains("\"" + atFault.toUtf8() + "\" belongs to the user root") &&
                     said.contains(("sudo chown -R " + userName(OtherUser) + ": \"" + atFault + "\"").toUtf8()),
                 said.constData());
        QVERIFY(!QFileInfo::exists(cache + "/tarnwell"));
        QCOMPARE(QFileInfo::exists(cache), !homeItself);
    }

    // "~/.cache" a link that leads nowhere (a cache moved to a disk that is
    // not connected now), or the home folder's disk full (no room left, or
    // no names) or read-only, the private folder not made yet: the start
    // stops with a box naming the true cause and the step that mends it,
    // never a right to take. Nothing is made where the link leads; once the
    // step is done, the next start runs.
    void cacheFolderRefused_data()
    {
        // In the words: "<home>", "<dir>" and "<disk>" stand for the paths.
        QTest::addColumn<QString>("what");
        QTest::addColumn<QStringList>("words");
        const QStringList gone{"The link \"<home>/.cache\" leads to no folder",
                               "\"<dir>/media/disk/cache\", where it leads, is not there",
                               "connect that disk, or remove the link"};
        const QStringList full{"The disk that holds \"<home>\" is full", "free room on the disk \"<disk>\""};
        QTest::newRow("link to a folder that is gone") << "gone" << gone;
        QTest::newRow("link to a link to a folder that is gone") << "gone through a link" << gone;
        QTest::newRow("home disk without room") << "no room" << full;
        QTest::newRow("home disk without names, room left") << "no names" << full;
        QTest::newRow("home disk read-only")
            << "read-only"
            << QStringList{"The disk that holds \"<home>\" takes no writes: it is mounted read-only",
                           "mount the disk \"<disk>\" for writing"};
        // The private folder made by an earlier start (open to others by
        // the user since, where the disk is read-only): no room for its lock,
        // no change of its mode.
        QTest::newRow("private folder made, home disk without names")
            << "made, no names"
            << QStringList{"The disk that holds \"<home>/.cache/tarnwell\" is full",
                           "free room on the disk \"<disk>\""};
        QTest::newRow("private folder made, home disk read-only")
            << "made, read-only"
            << QStringList{"The disk that holds \"<home>/.cache/tarnwell\" takes no writes",
                           "mount the disk \"<disk>\" for writing"};
    }
    void cacheFolderRefused()
    {
        QFETCH(QString, what);
        QFETCH(QStringList, words);
        QTemporaryDir dir;
        QString home = dir.filePath("home");
        const QString gone = dir.filePath("media/disk/cache");
        std::unique_ptr<SmallDisk> small;
        std::unique_ptr<FatImage> image;
        QString disk;
        if (what == "no room") {
            // A disk that keeps folders in blocks of their own, as a home disk does.
            image = std::make_unique<FatImage>(FatImage::Ext4, dir.filePath("disk"), 8);
            if (!image->isMounted())
                QSKIP(qPrintable(image->why()));
            disk = image->path();
        } else if (what.endsWith("no names") || what.endsWith("read-only")) {
            small = std::make_unique<SmallDisk>(dir.filePath("disk"), 4 << 20, what.endsWith("no names") ? 64 : 0);
            if (!small->isMounted())
                QSKIP(qPrintable(small->why()));
            disk = small->path();
        }
        if (!disk.isEmpty())
            home = disk + "/home";
        const QString cache = home + "/.cache";
        QVERIFY(QDir().mkpath(tmpBeside(cache)));
        QVERIFY(QDir().mkpath(dir.filePath("media/disk")));
        if (what.startsWith("made"))
            QVERIFY(QDir().mkpath(cache + "/tarnwell"));
        if (what == "gone") {
            QVERIFY(QFile::link(gone, cache));
        } else if (what == "gone through a link") {
            QVERIFY(QFile::link(dir.filePath("hop"), cache));
            QVERIFY(QFile::link(gone, dir.filePath("hop")));
        } else if (what == "no room") {
            QVERIFY(SmallDisk::fill(disk));
            // What the file system keeps back for its own folders too.
            int folders = 0;
            while (::mkdir(QFile::encodeName(disk + "/.filler-" + QString::number(folders)).constData(), 0700) == 0)
                ++folders;
            QCOMPARE(errno, ENOSPC);
        } else if (what.endsWith("no names")) {
            QVERIFY(small->fillNames());
            QVERIFY(small->freeBytes() > (1 << 20));
        } else {
            QVERIFY(small->setReadOnly(true));
        }

        {
            Start start(cache, "--second", "-");
            const QByteArray said = start.ended();
            QVERIFY2(said.endsWith("exit 0") && said.contains("box: ") && !said.contains("chmod") &&
                         !said.contains("You may not write"),
                     said.constData());
            for (QString word : qAsConst(words)) {
                word.replace("<home>", home).replace("<dir>", dir.path()).replace("<disk>", disk);
                QVERIFY2(said.contains(word.toUtf8()), qPrintable(word + "\n" + said));
            }
        }
        QVERIFY(!QFileInfo::exists(gone));

        // The step the box names.
        if (what == "gone") {
            QVERIFY(QDir().mkpath(gone));
        } else if (what == "gone through a link") {
            QVERIFY(QFile::remove(cache));
        } else if (what == "no room") {
            QVERIFY(SmallDisk::free(disk));
            for (const QString &folder : QDir(disk).entryList({".filler-*"}, QDir::Dirs | QDir::Hidden))
                QVERIFY(QDir(disk).rmdir(folder));
        } else if (what.endsWith("no names")) {
            small->freeNames();
        } else {
            QVERIFY(small->setReadOnly(false));
        }
        Start next(cache, "--second", "-");
        const QByteArray said = next.ended();
        QVERIFY2(said.endsWith("exit 4") && !said.contains("box: "), said.constData());
        QVERIFY(QFileInfo(cache + "/tarnwell").isDir());
    }

    // No HOME, and a user the user database does not know (a service's
    // number): nothing tells where the private folder belongs. The start
    // stops, saying so and what mends it.
    void noHomeKnown()
    {
        if (::geteuid() != 0)
            QSKIP("starts a run as a user the user database does not know");
        constexpr uid_t Unknown = 54321;
        QVERIFY(!::getpwuid(Unknown));
        if (!reachableAs(Unknown))
            QSKIP("no other user can reach this build");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("HOME");
        env.insert("TW_SINGLE_INSTANCE_CACHE", "-");
        env.insert("TMPDIR", "/tmp");
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        child.setProcessEnvironment(env);
        child.setWorkingDirectory("/tmp");
        child.start("setpriv", {"--reuid=" + QString::number(Unknown), "--regid=" + QString::number(Unknown),
                                "--clear-groups", "--", QCoreApplication::applicationFilePath(), "--second"});
        QVERIFY(child.waitForFinished(30000));
        const QByteArray said = child.readAllStandardOutput();
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(said.contains("box: ") && said.contains("Your home folder is not known") &&
                     said.contains("set HOME to your home folder"),
                 said.constData());
    }

    // Starts within the same moment, one from a shell whose profile sets
    // XDG_CACHE_HOME: exactly one runs, every other says it is running.
    void startsAtOnce()
    {
        QTemporaryDir dir;
        const QString cache = dir.filePath("home/cache");
        QVERIFY(QDir().mkpath(cache));
        std::vector<std::unique_ptr<Start>> starts;
        for (int i = 0; i < 4; ++i)
            starts.push_back(std::make_unique<Start>(cache, "--race", i % 2 ? QString() : dir.filePath("other")));
        // Each start either runs (and holds on) or ends refused.
        std::vector<QByteArray> said(starts.size());
        int held = 0;
        for (size_t i = 0; i < starts.size(); ++i) {
            QProcess &process = starts[i]->process;
            while (!said[i].contains("held\n") && process.state() != QProcess::NotRunning &&
                   process.waitForReadyRead(60000))
                said[i] += process.readAllStandardOutput();
            if (said[i].contains("held\n")) {
                ++held;
                continue;
            }
            QVERIFY(process.state() == QProcess::NotRunning || process.waitForFinished(60000));
            said[i] += process.readAllStandardOutput();
            QVERIFY2(process.exitCode() == 0 && said[i].contains("is already running."), said[i].constData());
        }
        QCOMPARE(held, 1);
        for (const auto &start : starts) {
            start->process.closeWriteChannel();
            QVERIFY(start->process.state() == QProcess::NotRunning || start->process.waitForFinished(60000));
            QCOMPARE(start->process.exitCode(), 0);
        }
    }

    // XDG_CACHE_HOME naming a file: the start stops, naming the file in the
    // way, and the file stays as it was.
    void cacheVariableNamesAFile()
    {
        QTemporaryDir dir;
        const QString cache = dir.filePath("home/cache");
        QVERIFY(QDir().mkpath(cache));
        const QString file = dir.filePath("a file");
        QVERIFY(writeFile(file, "mine"));
        Start start(cache, "--second", file);
        const QByteArray said = start.ended();
        QVERIFY2(said.endsWith("exit 0") && said.contains("\"" + file.toUtf8() + "\" is not a folder") &&
                     said.contains("move it elsewhere"),
                 said.constData());
        QCOMPARE(readAll(file), QByteArray("mine"));
    }

    // Whatever stands at the lock's name is set aside in the private folder,
    // kept as it was, and the lock taken: a second start is still refused.
    void lockNameTaken_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("link to a file") << "link";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("folder") << "folder";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("another user's file") << "foreign file";
    }
    void lockNameTaken()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QString cache = dir.filePath("cache");
        const QString folder = cache + "/tarnwell";
        const QString lock = folder + "/tarnwell-running.lock";
        QVERIFY(QDir().mkpath(folder));
        const QString outside = dir.filePath("outside");
        QVERIFY(writeFile(outside, "not a lock"));
        const QByteArray encoded = QFile::encodeName(lock);
        if (what == "link")
            QVERIFY(QFile::link(outside, lock));
        else if (what == "dangling")
            QVERIFY(QFile::link(dir.filePath("nothing"), lock));
        else if (what == "folder")
            QVERIFY(QDir().mkpath(lock + "/inside"));
        else if (what == "fifo")
            QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
        else {
            QVERIFY(writeFile(lock, "another's"));
            QCOMPARE(::chown(encoded.constData(), OtherUser, OtherUser), 0);
        }
        struct stat was;
        QCOMPARE(::lstat(encoded.constData(), &was), 0);

        Start first(cache, "--hold");
        QVERIFY(first.held());
        QVERIFY(QFileInfo(lock).isFile() && !QFileInfo(lock).isSymLink());
        const QStringList aside =
            QDir(folder).entryList({"tarnwell-running.lock.set-aside-*"}, QDir::AllEntries | QDir::System);
        QCOMPARE(aside.size(), 1);
        struct stat now;
        QCOMPARE(::lstat(QFile::encodeName(folder + "/" + aside.first()).constData(), &now), 0);
        QCOMPARE(now.st_ino, was.st_ino);
        QCOMPARE(readAll(outside), QByteArray("not a lock"));
        QVERIFY(!QFileInfo::exists(dir.filePath("nothing")));

        Start second(cache, "--second");
        const QByteArray said = second.ended();
        QVERIFY2(said.contains("is already running.") && said.endsWith("exit 0"), said.constData());
    }

    // A file with a second name at the lock's name is the user's file too:
    // set aside whole, never truncated nor written, and the lock taken anew.
    void hardLinkAtLockName()
    {
        QTemporaryDir dir;
        const QString cache = dir.filePath("cache");
        const QString folder = cache + "/tarnwell";
        const QString lock = folder + "/tarnwell-running.lock";
        QVERIFY(QDir().mkpath(folder));
        const QString other = folder + "/diary.txt";
        QVERIFY(writeFile(other, "the user's diary"));
        QVERIFY(::link(QFile::encodeName(other).constData(), QFile::encodeName(lock).constData()) == 0);
        struct stat was;
        QCOMPARE(::lstat(QFile::encodeName(other).constData(), &was), 0);

        Start first(cache, "--hold");
        QVERIFY(first.held());
        QCOMPARE(readAll(other), QByteArray("the user's diary"));
        struct stat now;
        QCOMPARE(::lstat(QFile::encodeName(other).constData(), &now), 0);
        QCOMPARE(now.st_nlink, nlink_t(2));
        QCOMPARE(modeOf(other), int(was.st_mode & 07777));
        const QStringList aside = QDir(folder).entryList({"tarnwell-running.lock.set-aside-*"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(folder + "/" + aside.first()), QByteArray("the user's diary"));
        QCOMPARE(::lstat(QFile::encodeName(lock).constData(), &now), 0);
        QVERIFY(now.st_ino != was.st_ino && now.st_nlink == 1);
    }

    // One run per user whatever the environment says: a second start with
    // another cache folder, none, a relative one, or from another folder is
    // refused while the first runs; the first one's kill lets the lock go.
    void oneRunWhateverTheEnvironment_data()
    {
        QTest::addColumn<QString>("xdg");    // "-": unset; "<other>": another whole path
        QTest::addColumn<bool>("elsewhere"); // started from another working folder
        QTest::newRow("same cache folder") << QString() << false;
        QTest::newRow("XDG_CACHE_HOME unset") << "-" << false;
        QTest::newRow("XDG_CACHE_HOME another folder") << "<other>" << false;
        QTest::newRow("XDG_CACHE_HOME relative") << "cache" << false;
        QTest::newRow("XDG_CACHE_HOME relative, another working folder") << "cache" << true;
        QTest::newRow("another working folder") << QString() << true;
    }
    void oneRunWhateverTheEnvironment()
    {
        QFETCH(QString, xdg);
        QFETCH(bool, elsewhere);
        QTemporaryDir dir;
        const QString cache = dir.filePath("home/cache");
        QVERIFY(QDir().mkpath(cache));
        QVERIFY(QDir().mkpath(dir.filePath("work")));
        if (xdg == "<other>")
            xdg = dir.filePath("other cache");

        Start first(cache, "--hold", QString(), dir.filePath("home"));
        QVERIFY(first.held());
        {
            Start second(cache, "--second", xdg, elsewhere ? dir.filePath("work") : dir.filePath("home"));
            const QByteArray said = second.ended();
            QVERIFY2(said.contains("is already running.") && said.endsWith("exit 0"), said.constData());
        }
        // Nothing made in the folder it was started from.
        QCOMPARE(QDir(dir.filePath("work")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

        // A kill ends the first run without its ending: the next start, in
        // that environment, runs.
        first.process.kill();
        QVERIFY(first.process.waitForFinished(10000));
        Start next(cache, "--second", xdg, elsewhere ? dir.filePath("work") : dir.filePath("home"));
        const QByteArray said = next.ended();
        QVERIFY2(!said.contains("is already running.") && said.endsWith("exit 4"), said.constData());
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
    if (qgetenv("TW_SINGLE_INSTANCE_CACHE") == "-")
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", qgetenv("TW_SINGLE_INSTANCE_CACHE"));
    // The test's runs share a user lock of their own, beside other tests'.
    useTestUserLock();
    QApplication app(argc, argv);
    if (argc > 1 && (std::strcmp(argv[1], "--hold") == 0 || std::strcmp(argv[1], "--second") == 0 ||
                     std::strcmp(argv[1], "--return") == 0 || std::strcmp(argv[1], "--exit") == 0 ||
                     std::strcmp(argv[1], "--race") == 0))
        return runChild(argv[1]);
    TstSingleInstance test;
    const int status = QTest::qExec(&test, argc, argv);
    delete cache;
    return status;
}

#include "tst_singleinstance.moc"
