#include "SimulatedDrives.h"
#include "TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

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
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
        QCOMPARE(qgetenv("LC_ALL"), QByteArray("C.UTF-8"));
    }

    void simulatedDrivesComeAndGo()
    {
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

            QVERIFY(drives.removeDrive(QStringLiteral("A1")));
            QVERIFY(!QFileInfo::exists(a));
            QVERIFY(!drives.removeDrive(QStringLiteral("A1")));
        }
        QVERIFY(!QFileInfo::exists(root));
        QVERIFY(!qEnvironmentVariableIsSet("TARNWELL_SIMULATED_DRIVES"));
    }
};

QTEST_GUILESS_MAIN(TstHarness)
#include "tst_harness.moc"
