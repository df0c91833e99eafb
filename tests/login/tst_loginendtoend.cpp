#include "MainWindow.h"
#include "ModalDriver.h"
#include "StartUpEnvironment.h"
#include "ZORFileSystem.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A first run and the restart after it, through the real window, each run in
// a process of its own as a user would start the program twice. endToEnd
// starts this program again for each run; the runs share only the simulated
// drive's folder, named by TW_LOGIN_E2E_DRIVES.
namespace
{
const char *const DrivesVariable = "TW_LOGIN_E2E_DRIVES";
const QString Serial = QStringLiteral("E2E0001");
const QString Password = QStringLiteral("Tarn-Well-2026x");
const QString VaultName = QStringLiteral("USB Flash Drive");

ZORVault *firstVault()
{
    return dynamic_cast<ZORVault *>(ZORFileSystem::getInstance()->getItem(VaultName));
}

ZORStick *drive()
{
    return ZORStickManager::getInstance()->getStick(Serial);
}

void typePassword(MainWindow *w, const QString &password)
{
    auto *field = w->findChild<QLineEdit *>(QStringLiteral("ledPassword"));
    QVERIFY(field);
    QTest::keyClicks(field, password);
    QTest::keyClick(field, Qt::Key_Return);
}
} // namespace

class TstLoginEndToEnd : public QObject
{
    Q_OBJECT

private:
    // Runs one test function of this program in a process of its own.
    static void runStep(const char *function, const QString &drives)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(DrivesVariable), drives);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(function)});
        QVERIFY(child.waitForFinished(300000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    }

    // The drive folder of the runs, or a skip when not run by endToEnd.
    static QString sharedDrives() { return QString::fromLocal8Bit(qgetenv(DrivesVariable)); }

private slots:
    void init() { MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H); }

    void endToEnd()
    {
        QTemporaryDir drives;
        QVERIFY(drives.isValid());
        QVERIFY(QDir().mkpath(drives.path() + QLatin1Char('/') + Serial));
        runStep("firstRun", drives.path());
        runStep("restart", drives.path());
    }

    // Run 1: a fresh drive, every first-run page answered; the explorer opens.
    void firstRun()
    {
        if (sharedDrives().isEmpty())
            QSKIP("run by endToEnd");
        qputenv("TARNWELL_SIMULATED_DRIVES", QFile::encodeName(sharedDrives()));
        StartUpEnvironment env;
        ModalDriver driver;
        driver.expectClass("VennoxRegisterDialog").click(QStringLiteral("Next"));
        driver.expectClass("vennox_eula").tick(QStringLiteral("checkBox")).click(QStringLiteral("Next"));
        driver.expectClass("vennox_howto").click(QStringLiteral("Next"));
        driver.expectClass("TWLiteCreatePasswordDialog")
            .type(QStringLiteral("lnePassword"), Password)
            .type(QStringLiteral("lneRePassword"), Password)
            .click(QStringLiteral("OK"));
        auto w = std::make_unique<MainWindow>();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 1);
        QVERIFY(!w->isScreenLocked());

        // Something for the restart to find.
        ZORVault *vault = firstVault();
        QVERIFY(vault);
        vault->addFolder(QStringLiteral("Notes"));
        vault->save();
    }

    // Run 2: the restart shows the login page; a wrong password is refused,
    // the right one opens the vault, and Lock closes it again.
    void restart()
    {
        if (sharedDrives().isEmpty())
            QSKIP("run by endToEnd");
        qputenv("TARNWELL_SIMULATED_DRIVES", QFile::encodeName(sharedDrives()));
        StartUpEnvironment env;
        auto w = std::make_unique<MainWindow>();
        Ui_MainWindowClass *ui = w->form();
        w->show();
        QVERIFY(w->isScreenLocked());
        QCOMPARE(MainWindow::workingDeviceID, Serial);
        ZORVault *vault = firstVault();
        QVERIFY(vault);

        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
            typePassword(w.get(), QStringLiteral("Wrong-Pass-2026x"));
            QCOMPARE(driver.texts(), QStringList{QStringLiteral("Your password is not correct. Please try again.")});
        }
        QVERIFY(w->isScreenLocked());
        QVERIFY(!drive()->isActive());
        QCOMPARE(vault->getItemCount(), 0);

        {
            // The first run's tips page was left without its box ticked.
            ModalDriver driver;
            driver.expectClass("vennox_howto").click(QStringLiteral("Next"));
            typePassword(w.get(), Password);
        }
        QCOMPARE(ui->centralStackedWidget->currentIndex(), 1);
        QVERIFY(vault->isLoaded());
        QVERIFY(vault->ZORItemContainer::getItem(QStringLiteral("Notes")));
        QVERIFY(drive()->isActive());
        QVERIFY(ui->actionOptions->isEnabled());

        ui->actionLock->trigger();
        QCOMPARE(ui->centralStackedWidget->currentIndex(), 0);
        QVERIFY(!vault->isLoaded());
        QCOMPARE(vault->getItemCount(), 0);
        QVERIFY(!drive()->isActive());
        QVERIFY(!ui->actionOptions->isEnabled());
        QVERIFY(!ui->actionChange_Password->isEnabled());
    }
};

QTEST_MAIN(TstLoginEndToEnd)
#include "tst_loginendtoend.moc"
