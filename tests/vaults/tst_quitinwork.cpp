#include "AppExit.h"
#include "DriveBackup.h"
#include "LoginBackOff.h"
#include "MenuChoice.h"
#include "QuitSignals.h"
#include "VaultTestSession.h"

#include <QProgressDialog>
#include <QScopeGuard>

#include <csignal>

using namespace VaultTests;

// A quit in the middle of Backup Data, Restore Data and the wait after the
// tenth wrong password: the signal of a logout or shutdown (SIGTERM, through
// the program's own handler) or File > Exit on the login page. Each ends
// within its next piece and leaves nothing half made. One process per row.
namespace
{
const QString RestoreTitle = "Vennox Veltrane\u2122 V2.0 - Restore Data";
// Payloads enough that the copies run through many pieces.
const int Payloads = 8;
const int PayloadBytes = 2 << 20;

QString payloadName(int n)
{
    return QString("big%1.dat").arg(n);
}

bool shown(const char *className)
{
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows)
        if (window->isVisible() && window->inherits(className))
            return true;
    return false;
}

// The restore's progress window, showing `label` past its first step.
bool progressShows(const QString &label)
{
    const auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
    return progress && progress->isVisible() && progress->labelText() == label && progress->value() >= 1;
}
} // namespace

class TstQuitInWork : public QObject
{
    Q_OBJECT

private:
    VaultSession s;
    QTimer poll;
    bool fired = false;

    QString backupFolder() const { return MainWindowTestAccess::dataFolder(s.w.get()) + "/Backup/" + s.serial; }

    // The drive's payloads, a complete backup of them in the default folder,
    // and the drive changed since: one payload rewritten, one added.
    void backedUpAndChanged()
    {
        QStringList names;
        for (int n = 1; n <= Payloads; ++n) {
            QVERIFY(put(s.vaultArea() + "/" + payloadName(n), QByteArray(PayloadBytes, char('a' + n))));
            names << payloadName(n);
        }
        namePayloads(s.w.get(), LoginSession::vault("USB Flash Drive"), names);
        const ZORStick *stick = s.stick();
        QVERIFY(QDir().mkpath(backupFolder()));
        const auto plan = DriveBackup::plan(s.serial, stick->getKeyFileName(), stick->getPhysicalSystemPath(),
                                            stick->getVolumeName(), listedIndexes(s.serial));
        QVERIFY(DriveBackup::write(backupFolder(), plan, QDate(2024, 3, 7)).isEmpty());
        QVERIFY(put(s.vaultArea() + "/" + payloadName(1), QByteArray(PayloadBytes, 'z')));
        QVERIFY(put(s.vaultArea() + "/later.dat", "added since the backup"));
    }

    // Once `middle` holds, inside the work's own event passes: the signal, or
    // the lock and then File > Exit on the login page.
    void quitWhen(const std::function<bool()> &middle, const QString &how)
    {
        QuitSignals::install([w = s.w.get()](int) { w->quitOnSignal(); });
        poll.setInterval(1);
        connect(&poll, &QTimer::timeout, this, [this, middle, how] {
            if (fired || !middle())
                return;
            fired = true;
            if (how == "signal") {
                std::raise(SIGTERM);
                return;
            }
            s.ui()->actionLock->trigger();
            QVERIFY(s.w->isScreenLocked());
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionExit));
        });
        poll.start();
    }

    // Nothing a writer of the backup or the restore leaves beside its folder.
    QStringList leftovers() const
    {
        QStringList found =
            QDir(QFileInfo(backupFolder()).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        found.removeAll(s.serial);
        found += QDir(s.vaultArea()).entryList({".tarnwell-*"}, QDir::AllEntries | QDir::Hidden);
        return found;
    }

private slots:
    void init() { QVERIFY(s.shownLoggedIn()); }

    // Tools > Backup Data over an earlier backup: the quit stops it, what it
    // wrote of the new backup goes, and the earlier backup stays whole.
    void backup_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("signal") << "signal";
        QTest::newRow("exitOnLoginPage") << "exit";
    }

    void backup()
    {
        QFETCH(QString, how);
        backedUpAndChanged();
        const auto earlier = snapshot(backupFolder());
        ModalDriver driver;
        driver.ignoreClass("PleaseWaitDialog");
        driver.expectClass("QMessageBox").click("  Backup Now  ");
        driver.expectClass("QMessageBox").click(" Yes ");
        quitWhen([] { return shown("PleaseWaitDialog"); }, how);
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuTool, s.ui()->actionBackup_Vault));
        poll.stop();
        QVERIFY(fired);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.texts().filter("completed"), QStringList());
        QCOMPARE(snapshot(backupFolder()), earlier);
        QCOMPARE(leftovers(), QStringList());
    }

    // Tools > Restore Data: a quit while the files are copied onto the drive
    // stops it with the drive as it was; a quit once they are moving lets the
    // moves finish, and the drive holds the backup.
    void restore_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("restored");
        QTest::newRow("staging") << "Copying  files..." << false;
        QTest::newRow("moving") << "Removing file..." << true;
    }

    void restore()
    {
        QFETCH(QString, label);
        QFETCH(bool, restored);
        backedUpAndChanged();
        const auto drive = snapshot(s.mount);
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectTitle(RestoreTitle).click(" Yes ");
        driver.expectClass("RestoreDialog").click("Restore");
        driver.expectClass("QInputDialog").run(typePassword(s.options.password));
        driver.expectTitle(RestoreTitle).click(" Yes ");
        quitWhen([label] { return progressShows(label); }, "signal");
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuTool, s.ui()->actionRestore_Vault));
        poll.stop();
        QVERIFY(fired);
        QVERIFY(AppExit::quitRequested());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(leftovers(), QStringList());
        if (!restored) {
            QCOMPARE(snapshot(s.mount), drive);
            return;
        }
        QVERIFY(s.w->isScreenLocked());
        QVERIFY(!QFileInfo::exists(s.vaultArea() + "/later.dat"));
        QCOMPARE(bytes(s.vaultArea() + "/" + payloadName(1)), QByteArray(PayloadBytes, char('a' + 1)));
    }

    // The wait after the tenth wrong password ends at the signal, whether
    // its steps sleep as the program's do or as the test's.
    void backOff_data()
    {
        QTest::addColumn<bool>("realWait");
        QTest::newRow("programWait") << true;
        QTest::newRow("testWait") << false;
    }

    void backOff()
    {
        QFETCH(bool, realWait);
        s.ui()->actionLock->trigger();
        QVERIFY(s.w->isScreenLocked());
        QuitSignals::install([w = s.w.get()](int) { w->quitOnSignal(); });
        MainWindowTestAccess::setFailedLoginCount(s.w.get(), 9);
        int steps = 0;
        const auto waitShown = [] {
            const auto *dialog = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
            return dialog && dialog->isVisible();
        };
        // The wait's steps shown when the signal came, and the last one shown.
        int stepAtSignal = -1;
        int lastStep = -1;
        if (realWait) {
            // The signal comes while the wait sleeps its first steps.
            poll.setInterval(1);
            connect(&poll, &QTimer::timeout, this, [&] {
                if (!waitShown())
                    return;
                lastStep = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget())->value();
                if (!fired) {
                    fired = true;
                    stepAtSignal = lastStep;
                    std::raise(SIGTERM);
                }
            });
            poll.start();
        } else {
            LoginBackOff::setStepWait([&](int) {
                if (++steps == 3) {
                    fired = true;
                    std::raise(SIGTERM);
                }
            });
        }
        const auto restoreWait = qScopeGuard([] { LoginBackOff::setStepWait({}); });
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectClass("QMessageBox").click("OK");
        s.login("Wrong#Pass1");
        poll.stop();
        QVERIFY(fired);
        QVERIFY(AppExit::quitRequested());
        // The whole wait is a hundred steps; it ends in the step the signal
        // came in, however long the machine lets each step take.
        if (realWait)
            QVERIFY2(lastStep <= stepAtSignal + 1, qPrintable(QStringLiteral("%1 %2").arg(stepAtSignal).arg(lastStep)));
        else
            QVERIFY2(steps <= 5, qPrintable(QString::number(steps)));
        QVERIFY(!waitShown());
        QCOMPARE(driver.pending(), 0);
    }
};

QTEST_MAIN(TstQuitInWork)
#include "tst_quitinwork.moc"
