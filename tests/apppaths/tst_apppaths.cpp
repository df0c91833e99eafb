#include "AppPaths.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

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
