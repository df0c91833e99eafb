#include "AppPaths.h"
#include "FatImage.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

class TstAppPaths : public QObject
{
    Q_OBJECT

private:
    static int modeOf(const QString &path)
    {
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            return -1;
        return st.st_mode & 07777;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // A cache moved to another disk leaves a link at the name: followed to
    // the user's folder, made the user's alone, and used by its own path.
    // Run first, each in a home of its own, before a folder is held.
    void privateFolderThroughLink_data()
    {
        QTest::addColumn<int>("disk"); // -1: none of its own
        QTest::addColumn<int>("trouble");
        QTest::newRow("folder of the user's") << -1 << int(AppPaths::PrivateTrouble::None);
        // Disks that keep no modes: what the folder reads decides, whether
        // the change of mode took or not.
        QTest::newRow("FAT disk reading 0700") << int(FatImage::Fat) << int(AppPaths::PrivateTrouble::None);
        QTest::newRow("exFAT disk reading 0777") << int(FatImage::ExFat) << int(AppPaths::PrivateTrouble::OpenToOthers);
    }
    void privateFolderThroughLink()
    {
        QFETCH(int, disk);
        QFETCH(int, trouble);
        QTemporaryDir dir;
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(dir.filePath("home")));
        const auto restore = qScopeGuard([&home] { qputenv("HOME", home); });
        std::unique_ptr<FatImage> image;
        QString target = dir.filePath("moved/tarnwell");
        if (disk >= 0) {
            image = std::make_unique<FatImage>(FatImage::Kind(disk), dir.filePath("disk"), 16);
            if (!image->isMounted())
                QSKIP(qPrintable(image->why()));
            target = image->path() + "/tarnwell";
        }
        QVERIFY(QDir().mkpath(target));
        const QString name = AppPaths::privateFolderName();
        QCOMPARE(name, dir.filePath("home/.qttest/cache/tarnwell"));
        QVERIFY(QDir().mkpath(QFileInfo(name).path()));
        QVERIFY(QFile::link(target, name));
        if (disk < 0) {
            QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                      QFileDevice::ExeOther));
            // The program's own note, and the user's files: a note of the
            // user's of a name the program never makes, and a script.
            // A crash report, and a file of its name that holds none. The
            // lock a killed run left, and a user's file of the name earlier
            // versions locked.
            for (const char *file :
                 {"/{0f8fad5b-d9cb-469f-a165-70867728950e}.note", "/left.note", "/run.sh", "/tarnwell-crash-12.txt",
                  "/tarnwell-crash-13.txt", "/tarnwell-running.lock", "/running.lock"}) {
                QFile note(target + file);
                QVERIFY(note.open(QIODevice::WriteOnly));
                if (QByteArray(file) == "/tarnwell-crash-12.txt")
                    QVERIFY(note.write("language en\n") > 0);
                if (QByteArray(file).endsWith("running.lock"))
                    QVERIFY(note.write("4242\n") > 0);
                QVERIFY(note.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
            }
            QCOMPARE(::chmod(QFile::encodeName(target + "/run.sh").constData(), 0755), 0);
            // A link in the folder is not followed to what it names.
            QFile outside(dir.filePath("outside"));
            QVERIFY(outside.open(QIODevice::WriteOnly));
            QVERIFY(outside.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
            QVERIFY(QFile::link(outside.fileName(), target + "/outside"));
        }

        QCOMPARE(int(AppPaths::takePrivateFolder()), trouble);
        QVERIFY(QFileInfo(name).isSymLink());
        if (trouble != int(AppPaths::PrivateTrouble::None)) {
            QVERIFY(AppPaths::privateFolderIfMade() != name);
            return;
        }
        const QString real = QFileInfo(target).canonicalFilePath();
        QCOMPARE(AppPaths::privateFolder(), real);
        QCOMPARE(modeOf(real), 0700);
        if (disk < 0) {
            QCOMPARE(modeOf(real + "/{0f8fad5b-d9cb-469f-a165-70867728950e}.note"), 0600);
            QCOMPARE(modeOf(real + "/left.note"), 0604);
            QCOMPARE(modeOf(real + "/tarnwell-crash-12.txt"), 0600);
            QCOMPARE(modeOf(real + "/tarnwell-crash-13.txt"), 0604);
            QCOMPARE(modeOf(real + "/tarnwell-running.lock"), 0600);
            QCOMPARE(modeOf(real + "/running.lock"), 0604);
            QCOMPARE(modeOf(real + "/run.sh"), 0755);
            QCOMPARE(modeOf(dir.filePath("outside")), 0604);
        }
    }

    // Where the private folder is outside the tests' own homes: below
    // XDG_CACHE_HOME when that is a whole path, else below the home folder,
    // which HOME names when it is a whole path, else the user database.
    void privateFolderName_data()
    {
        QTest::addColumn<QByteArray>("home");  // "-": unset
        QTest::addColumn<QByteArray>("xdg");   // "-": unset
        QTest::addColumn<QString>("expected"); // "<db>": the user database's home
        QTest::newRow("neither set") << QByteArray("-") << QByteArray("-") << "<db>/.cache/tarnwell";
        QTest::newRow("HOME") << QByteArray("/h/me") << QByteArray("-") << "/h/me/.cache/tarnwell";
        QTest::newRow("HOME and XDG_CACHE_HOME")
            << QByteArray("/h/me") << QByteArray("/big/cache/") << "/big/cache/tarnwell";
        QTest::newRow("empty XDG_CACHE_HOME") << QByteArray("/h/me") << QByteArray("") << "/h/me/.cache/tarnwell";
        QTest::newRow("relative XDG_CACHE_HOME")
            << QByteArray("/h/me") << QByteArray("cache") << "/h/me/.cache/tarnwell";
        QTest::newRow("dot XDG_CACHE_HOME") << QByteArray("/h/me") << QByteArray(".") << "/h/me/.cache/tarnwell";
        QTest::newRow("relative HOME") << QByteArray("me") << QByteArray("-") << "<db>/.cache/tarnwell";
        QTest::newRow("empty HOME, relative XDG_CACHE_HOME")
            << QByteArray("") << QByteArray("c") << "<db>/.cache/tarnwell";
    }
    void privateFolderName()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, xdg);
        QFETCH(QString, expected);
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldXdg = qgetenv("XDG_CACHE_HOME");
        const bool hadXdg = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            if (hadXdg)
                qputenv("XDG_CACHE_HOME", oldXdg);
            else
                qunsetenv("XDG_CACHE_HOME");
            QStandardPaths::setTestModeEnabled(true);
        });
        QStandardPaths::setTestModeEnabled(false);
        if (home == "-")
            qunsetenv("HOME");
        else
            qputenv("HOME", home);
        if (xdg == "-")
            qunsetenv("XDG_CACHE_HOME");
        else
            qputenv("XDG_CACHE_HOME", xdg);
        const passwd *entry = ::getpwuid(::geteuid());
        QVERIFY(entry && entry->pw_dir);
        expected.replace("<db>", QDir::cleanPath(QFile::decodeName(entry->pw_dir)));
        QCOMPARE(AppPaths::privateFolderName(), QDir::cleanPath(expected));
        // Never below the folder the program was started from.
        QVERIFY(QDir::isAbsolutePath(AppPaths::privateFolderName()));
    }

    // The files whose modes the program changes in a folder a link leads
    // to: only names its own writers make there.
    void ownFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("own");
        QTest::newRow("lock") << "tarnwell-running.lock" << true;
        QTest::newRow("note") << "{0f8fad5b-d9cb-469f-a165-70867728950e}.note" << true;
        QTest::newRow("note's new file") << "{0f8fad5b-d9cb-469f-a165-70867728950e}.note.tarnwell-tmp-a1B2c3" << true;
        QTest::newRow("temporary file") << "{0f8fad5b-d9cb-469f-a165-70867728950e}.tmp" << true;
        QTest::newRow("killed wipe") << ".{0f8fad5b-d9cb-469f-a165-70867728950e}.wiping" << true;
        QTest::newRow("crash report") << "tarnwell-crash-1234.txt" << true;
        // Made mode 0600 by their writer, and left so.
        QTest::newRow("settings check") << "tarnwell-settings-a1B2c3.ini" << false;
        // Earlier versions' forms, which a person's names take too.
        QTest::newRow("earlier settings check") << "settings-a1B2c3.ini" << false;
        QTest::newRow("earlier crash report") << "crash-2026.txt" << false;
        QTest::newRow("earlier lock") << "running.lock" << false;
        QTest::newRow("lock in upper case") << "TARNWELL-RUNNING.LOCK" << false;
        QTest::newRow("note in upper case") << "{0F8FAD5B-D9CB-469F-A165-70867728950E}.note" << false;
        QTest::newRow("temporary file in upper case") << "{0F8FAD5B-D9CB-469F-A165-70867728950E}.tmp" << false;
        QTest::newRow("crash report in upper case") << "TARNWELL-CRASH-1234.txt" << false;
        QTest::newRow("set aside from the lock's name") << "tarnwell-running.lock.set-aside-a1B2c3" << false;
        QTest::newRow("user's note") << "left.note" << false;
        QTest::newRow("user's script") << "run.sh" << false;
        QTest::newRow("user's settings") << "settings-mine.ini" << false;
        QTest::newRow("user's crash notes") << "crash-report.txt" << false;
        QTest::newRow("look-alike note") << "{0f8fad5b}.note" << false;
        QTest::newRow("lock with a suffix") << "running.lock.old" << false;
    }
    void ownFileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, own);
        QCOMPARE(AppPaths::isOwnFileName(name), own);
    }

    void privateFolderIsTheUsersCacheFolder()
    {
        const QString expected = QDir::cleanPath(
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/tarnwell"));
        const QString p = AppPaths::privateFolder();
        QCOMPARE(p, expected);
        QCOMPARE(modeOf(p), 0700);
        QCOMPARE(AppPaths::privateFolder(), p);
    }

    void linksAreRefused()
    {
        QTemporaryDir tmp;
        const QString target = tmp.path() + QStringLiteral("/real");
        QVERIFY(QDir().mkpath(target));
        const QString link = tmp.path() + QStringLiteral("/link");
        QVERIFY(QFile::link(target, link));
        QVERIFY(!AppPaths::makePrivateFolder(link));
        QVERIFY(AppPaths::makePrivateFolder(tmp.path() + QStringLiteral("/a/b")));
        QCOMPARE(modeOf(tmp.path() + QStringLiteral("/a/b")), 0700);
    }

    void bundleFolderIsSettable()
    {
        QDir program(AppPaths::programFolder());
        program.cdUp();
        QCOMPARE(AppPaths::bundleFolder(), program.absolutePath());
        AppPaths::setBundleFolder(QStringLiteral("/media/u/STICK/"));
        QCOMPARE(AppPaths::bundleFolder(), QStringLiteral("/media/u/STICK"));
        AppPaths::setBundleFolder(QString());
        QCOMPARE(AppPaths::bundleFolder(), program.absolutePath());

        // Moving the program folder moves the bundle folder with it.
        QTemporaryDir stick;
        QVERIFY(QDir().mkpath(stick.path() + QStringLiteral("/Tarnwell")));
        AppPaths::setProgramFolder(stick.path() + QStringLiteral("/Tarnwell/"));
        QCOMPARE(AppPaths::programFolder(), stick.path() + QStringLiteral("/Tarnwell"));
        QCOMPARE(AppPaths::bundleFolder(), stick.path());
        AppPaths::setProgramFolder(QString());
        QCOMPARE(AppPaths::bundleFolder(), program.absolutePath());
    }
};

QTEST_GUILESS_MAIN(TstAppPaths)
#include "tst_apppaths.moc"
