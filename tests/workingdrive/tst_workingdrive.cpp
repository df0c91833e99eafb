#include "AppPaths.h"
#include "ExitTrap.h"
#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "ProductInfo.h"
#include "SimulatedDrives.h"
#include "SlotRecorder.h"
#include "StartUpEnvironment.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <memory>

// Start-up scenarios on simulated drives, each in a process of its own (see
// CMakeLists.txt): the drive registry and the store of records live as long
// as the process.
namespace
{
const QString SystemFolder = QStringLiteral("/VennoxVeltrane Vault/System Files");
const QString NoDriveText =
    QStringLiteral("%1 requires a USB Flash Drive to run. Please insert one and try again.").arg(ProductInfo::title());

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "0x" and four lower-case digits from what the drive's device.ini gives.
QString vidOf(int i)
{
    return QStringLiteral("0x0ab%1").arg(i);
}
QString pidOf(int i)
{
    return QStringLiteral("0xc0d%1").arg(i);
}

// Inserts `count` drives; the returned serials are in the registry's order,
// which decides first and last.
QStringList insertDrives(SimulatedDrives &drives, int count)
{
    for (int i = 0; i < count; ++i) {
        const QString serial = QStringLiteral("DRIVE%1X").arg(i);
        drives.addDrive(serial, {{QStringLiteral("vid"), QStringLiteral("AB%1").arg(i)},
                                 {QStringLiteral("pid"), QStringLiteral("0xC0D%1").arg(i)},
                                 {QStringLiteral("bsdname"), QStringLiteral("sd%1").arg(QChar('b' + i))}});
    }
    ZORStickManager::getInstance()->updateSticks(true);
    return ZORStickManager::getInstance()->getAllStickSerialNumbers();
}

int indexOfSerial(const QString &serial)
{
    return serial.mid(5, 1).toInt();
}

// A record in the drive's "stickauth.zor" and/or its key file.
void setUp(SimulatedDrives &drives, const QString &serial, bool record, bool key)
{
    const QString system = drives.mountPath(serial) + SystemFolder;
    QVERIFY(QDir().mkpath(system));
    if (record) {
        ZORStickAuthManager *store = ZORStickAuthManager::getInstance();
        store->addStickAuth(serial);
        store->saveToFile(system + QStringLiteral("/stickauth.zor"), serial);
        store->removeAll();
    }
    if (key) {
        QFile file(system + QLatin1Char('/') + serial + QStringLiteral(".zok"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(68, 'k')), qint64(68));
    }
}
} // namespace

class TstWorkingDrive : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> start(MainWindow::StartUpPhase last)
    {
        MainWindow::setLastStartUpPhase(last);
        return std::make_unique<MainWindow>();
    }

private slots:
    void noDrive_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::newRow("plain") << QStringList();
        QTest::newRow("log") << QStringList{"-d"};
    }

    // No drive: one box without parent, then exit 0; the data folder exists.
    void noDrive()
    {
        QFETCH(QStringList, switches);
        StartUpEnvironment env(switches);
        SimulatedDrives drives;
        ModalDriver driver;
        bool parentless = false;
        driver.expectClass("QMessageBox")
            .run([&](QWidget *box) { parentless = box->parentWidget() == nullptr; })
            .click(QStringLiteral("OK"));

        ExitTrap trap;
        std::unique_ptr<MainWindow> w;
        const std::optional<int> status = trap.run([&] { w = start(MainWindow::StartUpPhase::E1); });
        QCOMPARE(status, std::optional<int>(0));
        QCOMPARE(driver.titles(), QStringList{ProductInfo::title()});
        QCOMPARE(driver.texts(), QStringList{NoDriveText});
        QVERIFY(parentless);
        const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::DataLocation);
        QVERIFY(dataFolder.contains(QStringLiteral("Tarnwell")));
        QVERIFY(QFileInfo(dataFolder).isDir());

        const QByteArray log = readAll(env.secondLog());
        if (switches.isEmpty())
            QVERIFY(log.isEmpty());
        else
            QVERIFY2(log.endsWith("\n" + NoDriveText.toUtf8() + " \n"), log.constData());
    }

    // The working drive and the kind of start, with drives set up by their
    // place in the registry's order.
    void choice_data()
    {
        QTest::addColumn<QStringList>("drives");
        QTest::addColumn<QString>("bundle");
        QTest::addColumn<int>("working");
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<bool>("ids");

        QTest::newRow("recKey") << QStringList{"rec+key"} << QString() << 0 << false << true;
        QTest::newRow("twoRecKey") << QStringList{"rec+key", "rec+key"} << QString() << 0 << false << true;
        QTest::newRow("recThenRecKey") << QStringList{"rec", "rec+key"} << QString() << 1 << false << true;
        // No drive can be logged into: the one whose record lost its key is
        // the working drive, so that the login names it.
        QTest::newRow("recThenNone") << QStringList{"rec", ""} << QString() << 0 << false << false;
        QTest::newRow("noneThenRec") << QStringList{"", "rec"} << QString() << 1 << false << false;
        // The drive the first run would take was set up before: it keeps its
        // key and gets a fresh record instead.
        QTest::newRow("keyWithoutRecord") << QStringList{"", "key"} << QString() << 1 << false << true;
        QTest::newRow("bundleOnDrive") << QStringList{"", ""} << QStringLiteral("root") << 0 << true << true;
        // A record on a drive without a key does not keep the fresh drive the
        // program runs from from its first run; one with a key does.
        QTest::newRow("bundleBesideRecord") << QStringList{"", "rec"} << QStringLiteral("root") << 0 << true << true;
        QTest::newRow("bundleBesideRecKey")
            << QStringList{"", "rec+key"} << QStringLiteral("root") << 1 << false << true;
        // The drive the program runs from lost its key: another drive set up
        // whole does not take its place.
        QTest::newRow("bundleOnRecBesideRecKey")
            << QStringList{"rec", "rec+key"} << QStringLiteral("root") << 0 << false << false;
        QTest::newRow("bundleElsewhere") << QStringList{"", ""} << QString() << 1 << true << true;
        QTest::newRow("bundleInSubfolder") << QStringList{"", ""} << QStringLiteral("sub") << 1 << true << true;
        QTest::newRow("bundleCase") << QStringList{"", ""} << QStringLiteral("case") << 1 << true << true;
    }

    void choice()
    {
        QFETCH(QStringList, drives);
        QFETCH(QString, bundle);
        QFETCH(int, working);
        QFETCH(bool, firstRun);
        QFETCH(bool, ids);

        StartUpEnvironment env;
        SimulatedDrives simulated;
        const QStringList listed = insertDrives(simulated, drives.size());
        QCOMPARE(listed.size(), drives.size());
        for (int i = 0; i < drives.size(); ++i)
            setUp(simulated, listed[i], drives[i].contains("rec"), drives[i].contains("key"));

        // The program's folder lies in the first listed drive, or near it.
        const QString mount = simulated.mountPath(listed[0]);
        if (bundle == "root")
            AppPaths::setBundleFolder(mount);
        else if (bundle == "sub")
            AppPaths::setBundleFolder(mount + QStringLiteral("/Tarnwell"));
        else if (bundle == "case")
            AppPaths::setBundleFolder(mount.left(mount.size() - listed[0].size()) + listed[0].toLower());

        ModalDriver driver;
        const auto w = start(MainWindow::StartUpPhase::E1);
        QCOMPARE(ZORStickManager::getInstance()->getAllStickSerialNumbers(), listed);
        QCOMPARE(MainWindow::workingDeviceID, listed[working]);
        QCOMPARE(MainWindow::isVaultExist, !firstRun);
        const int i = indexOfSerial(listed[working]);
        QCOMPARE(MainWindow::vID, ids ? vidOf(i) : QString());
        QCOMPARE(MainWindow::pID, ids ? pidOf(i) : QString());

        // Every drive now has its authorisation file, with a record where one
        // was or where a key showed the drive was set up.
        for (int d = 0; d < drives.size(); ++d) {
            const QString file = simulated.mountPath(listed[d]) + SystemFolder + QStringLiteral("/stickauth.zor");
            QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
        }
        for (int d = 0; d < drives.size(); ++d) {
            const bool record = !drives[d].isEmpty();
            QCOMPARE(ZORStickAuthManager::getInstance()->getStickAuth(listed[d]) != nullptr, record);
        }
    }

    // After phase D: the idle timer, the view controls, the names and folders.
    void afterDrives()
    {
        StartUpEnvironment env;
        SimulatedDrives simulated;
        const QStringList listed = insertDrives(simulated, 1);
        setUp(simulated, listed[0], true, true);
        SlotRecorder recorder("MainWindow");
        const auto w = start(MainWindow::StartUpPhase::E1);

        QTimer *timer = MainWindowTestAccess::idleTimer(w.get());
        QVERIFY(timer);
        QCOMPARE(timer->parent(), w.get());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 300000);
        QVERIFY(!timer->isActive());
        timer->start(0);
        QTRY_COMPARE(recorder.count("timeout_timer()"), 1);

        Ui_MainWindowClass *ui = w->form();
        QVERIFY(!ui->mainToolBar->isEnabled());
        QVERIFY(!ui->actionDetails->isEnabled());
        QVERIFY(!ui->actionList->isEnabled());
        QVERIFY(!ui->actionThumbnail->isEnabled());
        QVERIFY(!ui->cboPathNavigator->isEnabled());

        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Tarnwell"));
        const QString dataFolder = MainWindowTestAccess::dataFolder(w.get());
        QCOMPARE(dataFolder, QStandardPaths::writableLocation(QStandardPaths::DataLocation));
        QVERIFY(dataFolder.contains(QStringLiteral("Tarnwell")));
        QVERIFY(QFileInfo(dataFolder).isDir());
        QCOMPARE(MainWindowTestAccess::documentsFolder(w.get()), env.home() + QStringLiteral("/Documents"));
        QVERIFY(!QFileInfo::exists(env.home() + QStringLiteral("/Documents")));
    }

    void secondLog_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::newRow("d") << QStringList{"-d"};
        QTest::newRow("none") << QStringList();
    }

    // With "-d" the drives and the working drive are logged beside the program.
    void secondLog()
    {
        QFETCH(QStringList, switches);
        StartUpEnvironment env(switches);
        SimulatedDrives simulated;
        const QStringList listed = insertDrives(simulated, 2);
        setUp(simulated, listed[0], true, false);
        setUp(simulated, listed[1], true, true);
        const auto w = start(MainWindow::StartUpPhase::E1);
        QCOMPARE(MainWindow::workingDeviceID, listed[1]);

        if (switches.isEmpty()) {
            QVERIFY(!QFileInfo::exists(env.secondLog()));
            QVERIFY(MainWindowTestAccess::diskName(w.get()).isEmpty());
            return;
        }
        QString expected = QStringLiteral("All Stick Serial numbers:\n");
        for (const QString &serial : listed)
            expected +=
                QStringLiteral("USB Serial Number: %1\nVolumes Path: %2\n").arg(serial, simulated.mountPath(serial));
        expected +=
            QStringLiteral("Working Device: %1\nVolumes Path: %2\n").arg(listed[1], simulated.mountPath(listed[1]));
        const QString log = QString::fromUtf8(readAll(env.secondLog()));
        QVERIFY2(log.endsWith(QLatin1Char('\n') + expected), qPrintable(log));
        QCOMPARE(MainWindowTestAccess::diskName(w.get()),
                 QStringLiteral("sd%1").arg(QChar('b' + indexOfSerial(listed[1]))));
    }
};

QTEST_MAIN(TstWorkingDrive)
#include "tst_workingdrive.moc"
