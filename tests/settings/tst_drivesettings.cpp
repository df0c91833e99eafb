#include "FileCipherFixtures.h"
#include "FileFixtures.h"
#include "platform/DriveSettings.h"
#include "platform/ZORException.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// An INI text of more than one cipher piece.
QByteArray iniText()
{
    return "[Settings]\npasswordhint=" + QByteArray(1500, 'h') + "\nencryptionMethod=3\n";
}
} // namespace

class TstDriveSettings : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString systemFolder() const { return m_dir.path() + QStringLiteral("/System Files"); }

private slots:
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(systemFolder()));
    }

    // Take, write, encrypt back, take again: the file carries the INI text and
    // no plain copy stays.
    void protocol()
    {
        const DriveSettings drive(systemFolder());
        QCOMPARE(drive.filePath(), systemFolder() + QStringLiteral("/tarnwellconfig.zor"));
        QCOMPARE(drive.workCopyPath(), systemFolder() + QStringLiteral("/tempconfig.zor"));
        {
            const auto settings = drive.open();
            settings->beginGroup(QStringLiteral("Settings"));
            settings->setValue(QStringLiteral("DoNotAsk"), true);
            settings->endGroup();
            DriveSettings::save(*settings);
        }
        QCOMPARE(readAll(drive.workCopyPath()), QByteArray("[Settings]\nDoNotAsk=true\n"));
        drive.encryptBack();
        QVERIFY(!drive.hasWorkCopy());
        QCOMPARE(decipheredByFile(drive.filePath()), QByteArray("[Settings]\nDoNotAsk=true\n"));
        QCOMPARE(QDir(systemFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"tarnwellconfig.zor"});

        // A work copy that exists wins over the file.
        QVERIFY(writeFile(drive.workCopyPath(), "[Settings]\nDoNotAsk=false\n"));
        QCOMPARE(drive.open()->value(QStringLiteral("Settings/DoNotAsk")).toBool(), false);
        // Taking it afresh decrypts again.
        QVERIFY(drive.refreshWorkCopy());
        QCOMPARE(readAll(drive.workCopyPath()), QByteArray("[Settings]\nDoNotAsk=true\n"));

        // Without a work copy there is nothing to encrypt back.
        QVERIFY(drive.removeWorkCopy());
        const QByteArray before = readAll(drive.filePath());
        drive.encryptBack();
        QCOMPARE(readAll(drive.filePath()), before);
    }

    void badFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray good = encipheredByFile(iniText());
        QVERIFY(good.size() > 1040);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << good.left(1040 + 100);
        QTest::newRow("foreign key") << encipheredByFile(iniText(), QByteArray(64, 'k'));
        QTest::newRow("plain text") << iniText();
    }

    // A file that does not decrypt counts as missing: no plain text of it is
    // kept, an older work copy stays, and a writer starts afresh.
    void badFile()
    {
        QFETCH(QByteArray, content);
        const DriveSettings drive(systemFolder());
        QVERIFY(writeFile(drive.filePath(), content));

        QVERIFY(writeFile(drive.workCopyPath(), "[Settings]\nLanguage=fr_FR\n"));
        QVERIFY(!drive.refreshWorkCopy());
        QCOMPARE(readAll(drive.workCopyPath()), QByteArray("[Settings]\nLanguage=fr_FR\n"));

        QVERIFY(drive.removeWorkCopy());
        drive.takeWorkCopy();
        QVERIFY(!drive.hasWorkCopy());
        {
            const auto settings = drive.open();
            QVERIFY(settings->allKeys().isEmpty());
            settings->setValue(QStringLiteral("Settings/DoNotAsk"), true);
        }
        QCOMPARE(readAll(drive.workCopyPath()), QByteArray("[Settings]\nDoNotAsk=true\n"));
        QCOMPARE(readAll(drive.filePath()), content);
        QCOMPARE(QDir(systemFolder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"tarnwellconfig.zor", "tempconfig.zor"}));
    }

    // Failures are reported, and nothing is lost: the work copy stays until the
    // file holds it.
    void failures()
    {
        const DriveSettings drive(systemFolder());
        // A settings file that cannot be opened.
        QVERIFY(QDir().mkpath(drive.filePath()));
        QVERIFY_EXCEPTION_THROWN(drive.takeWorkCopy(), ZORException);
        QVERIFY(!drive.hasWorkCopy());

        // ... nor replaced.
        QVERIFY(writeFile(drive.workCopyPath(), "[Settings]\nDoNotAsk=true\n"));
        QVERIFY_EXCEPTION_THROWN(drive.encryptBack(), ZORException);
        QCOMPARE(readAll(drive.workCopyPath()), QByteArray("[Settings]\nDoNotAsk=true\n"));
        QVERIFY(QFileInfo(drive.filePath()).isDir());

        // A work copy that cannot be written.
        QVERIFY(writeFile(m_dir.path() + QStringLiteral("/file"), "x"));
        const DriveSettings nowhere(m_dir.path() + QStringLiteral("/file/System Files"));
        const auto settings = nowhere.open();
        settings->setValue(QStringLiteral("Settings/DoNotAsk"), true);
        QVERIFY_EXCEPTION_THROWN(DriveSettings::save(*settings), ZORException);
    }
};

QTEST_GUILESS_MAIN(TstDriveSettings)
#include "tst_drivesettings.moc"
