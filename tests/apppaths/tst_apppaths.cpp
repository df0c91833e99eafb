#include "AppPaths.h"
#include "FatImage.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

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
            QFile note(target + "/left.note");
            QVERIFY(note.open(QIODevice::WriteOnly));
            QVERIFY(note.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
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
            QCOMPARE(modeOf(real + "/left.note"), 0600);
            QCOMPARE(modeOf(dir.filePath("outside")), 0604);
        }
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
