#include "FileDialogChoice.h"
#include "FileFixtures.h"
#include "LoginSession.h"
#include "LongWork.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "PreparedDrive.h"
#include "SimulatedDrives.h"
#include "StartUpEnvironment.h"
#include "UnnamedPayloads.h"
#include "ZORCryptoThread.h"
#include "ZORFileSystem.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <csignal>
#include <memory>

// A run killed while Add File(s) puts a folder into a vault leaves payloads
// that no index names, and half-written ones; the next login removes them
// from the vault folder, and nothing else: not the payloads of the other
// vault beside them, not a file that is no payload, and nothing at all while
// an index there cannot be read.
namespace
{
const char ChildVariable[] = "TW_KILLED_ADD";
const QString Serial = QStringLiteral("KILL0001");
const int TreeFiles = 12;

ZORVault *vault(const QString &name)
{
    return dynamic_cast<ZORVault *>(ZORFileSystem::getInstance()->getItem(name));
}

void login(MainWindow *w, const QString &password)
{
    auto *field = w->findChild<QLineEdit *>(QStringLiteral("ledPassword"));
    QVERIFY(field);
    field->setText(password);
    QTest::keyClick(field, Qt::Key_Return);
}

// Add File(s) from the menu with `picked` into the vault shown.
void addFromMenu(MainWindow *w, const QString &shown, const QString &picked, ModalDriver &driver)
{
    w->updateView(vault(shown));
    w->form()->treeView->setFocus();
    driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
    driver.expectClass(QStringLiteral("ZORFileDialog")).run([picked](QWidget *d) { chooseFiles(d, {picked}); });
    driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" No "));
    w->form()->actionAdd_Files->trigger();
}

// The payloads and half-written payloads in the folder, sorted.
QStringList payloadsIn(const QString &folder)
{
    QStringList names;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        if (UnnamedPayloads::isPayloadName(name) || UnnamedPayloads::isPartialPayloadName(name))
            names << name;
    names.sort();
    return names;
}

QStringList namedBy(const QString &index)
{
    QStringList names = ZORVault::payloadsOfIndexFile(index);
    names.sort();
    return names;
}
} // namespace

class TstKilledAdd : public QObject
{
    Q_OBJECT

private slots:
    // One process per row (see CMakeLists.txt): each starts on a drive of its own.
    void killedAdd_data()
    {
        QTest::addColumn<int>("killAfter"); // payloads written
        QTest::addColumn<bool>("unreadableIndex");
        QTest::newRow("firstPayload") << 1 << false;
        QTest::newRow("lastPayload") << TreeFiles << false;
        QTest::newRow("unreadableIndex") << 4 << true;
    }
    void killedAdd()
    {
        QFETCH(int, killAfter);
        QFETCH(bool, unreadableIndex);
        StartUpEnvironment env;
        SimulatedDrives drives;
        PreparedDrive::Options options;
        options.vaults = {{QStringLiteral("Work"), {QStringLiteral("Docs")}, 2},
                          {QStringLiteral("Home"), {QStringLiteral("Docs")}, 2}};
        QVERIFY(PreparedDrive::prepare(drives, Serial, options));
        const QString mount = drives.mountPath(Serial);
        const QString area = mount + QStringLiteral("/VennoxVeltrane Vault");
        const QString system = PreparedDrive::systemFolder(mount);
        QTemporaryDir sources;
        writeFixture(sources.filePath(QStringLiteral("h.txt")), "home");
        QVERIFY(QDir().mkpath(sources.filePath(QStringLiteral("Tree"))));
        for (int i = 0; i < TreeFiles; ++i)
            writeFixture(sources.filePath(QStringLiteral("Tree/f%1.bin").arg(i)), randomBytes(20000, quint32(i)));

        QTemporaryDir childTemp;
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment childEnv = QProcessEnvironment::systemEnvironment();
        childEnv.insert(ChildVariable, QStringList{sources.path(), QString::number(killAfter)}.join('|'));
        // Whatever the killed run leaves of its own goes with this folder.
        childEnv.insert(QStringLiteral("TMPDIR"), childTemp.path());
        child.setProcessEnvironment(childEnv);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("addChild")});
        QVERIFY2(child.waitForFinished(120000), child.readAll().right(3000).constData());
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAll().constData());

        const QStringList home = namedBy(system + QStringLiteral("/Home-") + Serial + QStringLiteral(".idx"));
        QCOMPARE(home.size(), 1);
        QStringList named = home + namedBy(system + QStringLiteral("/Work-") + Serial + QStringLiteral(".idx"));
        named.sort();
        QVERIFY2(payloadsIn(area) != named, "the kill left no unnamed payload");
        // What a kill inside a payload's write leaves, and files that are no payload.
        writeFixture(area + QLatin1Char('/') + QUuid::createUuid().toString() + QStringLiteral(".dat.Ab12Cd"), "h");
        writeFixture(area + QStringLiteral("/.") + QUuid::createUuid().toString() + QStringLiteral(".dat.x9Y8z7"), "h");
        writeFixture(area + QStringLiteral("/notes.txt"), "mine");
        if (unreadableIndex)
            writeFixture(system + QStringLiteral("/Broken-") + Serial + QStringLiteral(".idx"), QByteArray(500, 'b'));
        const QStringList before = QDir(area).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);

        // The next start, and a login as the user makes it: no window opens.
        {
            MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
            auto w = std::make_unique<MainWindow>();
            QVERIFY(PreparedDrive::appendVaultList(mount, Serial));
            MainWindowTestAccess::setDoNotShowHowTo(w.get(), true);
            ModalDriver none;
            login(w.get(), options.password);
            QVERIFY(!w->isScreenLocked());
            QVERIFY(vault(QStringLiteral("Work"))->isLoaded());
            QCOMPARE(none.seen().size(), 0);
        }

        const QStringList after = QDir(area).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        if (unreadableIndex) {
            QCOMPARE(after, before);
            return;
        }
        QCOMPARE(payloadsIn(area), named);
        QVERIFY(after.contains(QStringLiteral("notes.txt")));
    }

    // A login while work runs (the lock came inside it) leaves the vault
    // folder alone: the work's payloads, some still under temporary names,
    // are named by nothing yet. The folder is looked at once the work ended.
    void loginDuringWork()
    {
        LoginSession session;
        QVERIFY(session.startLoggedIn());
        const QString area = session.mount + QStringLiteral("/VennoxVeltrane Vault");
        const QString loose =
            writeFixture(area + QLatin1Char('/') + QUuid::createUuid().toString() + QStringLiteral(".dat"), "whole");
        const QString writing = writeFixture(
            area + QLatin1Char('/') + QUuid::createUuid().toString() + QStringLiteral(".dat.Qw12Er"), "half");
        // The work's end tells of the lock that came inside it.
        ModalDriver driver;
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
        {
            const LongWork work;
            session.ui()->actionLock->trigger();
            QVERIFY(session.w->isScreenLocked());
            session.login(session.options.password);
            QVERIFY(!session.w->isScreenLocked());
            QVERIFY(QFile::exists(loose));
            QVERIFY(QFile::exists(writing));
        }
        QVERIFY(!QFile::exists(loose));
        QVERIFY(!QFile::exists(writing));
    }

    // Run by killedAdd: logs in on its drive, adds a file into "Home", then
    // the folder "Tree" into "Work", and is killed once `killAfter` payloads
    // of the folder are written.
    void addChild()
    {
        const QStringList args = qEnvironmentVariable(ChildVariable).split('|');
        if (args.size() != 2)
            QSKIP("run by killedAdd");
        const QString sources = args.at(0);
        const int killAfter = args.at(1).toInt();
        const QString mount = qEnvironmentVariable("TARNWELL_SIMULATED_DRIVES") + QLatin1Char('/') + Serial;
        StartUpEnvironment env;
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        MainWindow w;
        QVERIFY(PreparedDrive::appendVaultList(mount, Serial));
        MainWindowTestAccess::setDoNotShowHowTo(&w, true);
        login(&w, PreparedDrive::Options().password);
        QVERIFY(!w.isScreenLocked());
        w.show();
        QApplication::setActiveWindow(&w);
        {
            ModalDriver driver;
            addFromMenu(&w, QStringLiteral("Home"), sources + QStringLiteral("/h.txt"), driver);
        }
        int jobs = 0;
        ZORCryptoThread *worker = MainWindowTestAccess::cryptoThread(&w);
        connect(
            worker, &ZORCryptoThread::jobFinished, worker,
            [&jobs, killAfter] {
                if (++jobs == killAfter)
                    ::raise(SIGKILL);
            },
            Qt::DirectConnection);
        ModalDriver driver;
        addFromMenu(&w, QStringLiteral("Work"), sources + QStringLiteral("/Tree"), driver);
        QFAIL("the add ended without the kill");
    }
};

QTEST_MAIN(TstKilledAdd)
#include "tst_killedadd.moc"
