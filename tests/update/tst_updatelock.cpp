// The lock meets the update where the user reaches it: Help > Check for
// updates, its "Check for updates now", and the offer's Update. Whether by
// the Lock command or by the idle time-out, nothing of the update shows over
// the login page, no updater starts and nothing of the download is left.
// One process per row (see CMakeLists.txt).
#include "AppExit.h"
#include "AppPaths.h"
#include "DocumentLauncher.h"
#include "LoginSession.h"
#include "LongWork.h"
#include "LoopbackHttpServer.h"
#include "MainWindowTestAccess.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "ServiceSettings.h"
#include "ZORLogger.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QProgressDialog>
#include <QSettings>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

#include <memory>

namespace
{
const QString Note = QStringLiteral("The application was locked while a task was running. The task ended after the "
                                    "step it was in; what it had completed is kept.");

class FakeLauncher : public DocumentLauncher
{
public:
    Result openDefault(const QString &) override { return Result::Failed; }
    bool openWith(const QString &, const QString &) override { return false; }
    bool makeExecutable(const QString &path) override
    {
        calls << QStringLiteral("chmod ") + path;
        return true;
    }
    bool startDetached(const QString &program, const QStringList &) override
    {
        calls << QStringLiteral("start ") + program;
        return true;
    }
    QStringList calls;
};

QByteArray record(const QString &path, const QByteArray &data)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << path << qCompress(data);
    return bytes;
}

void setServiceSetting(const char *key, const QVariant &value)
{
    QSettings(QSettings::IniFormat, QSettings::UserScope, "tarnwell", "VennoxVeltrane").setValue(key, value);
}

// The visible progress window whose label starts with `label`.
bool progressShown(const QString &label)
{
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        const auto *progress = qobject_cast<const QProgressDialog *>(window);
        if (progress && progress->isVisible() && progress->labelText().startsWith(label))
            return true;
    }
    return false;
}

QStringList updateFolders()
{
    return QDir(AppPaths::privateFolder()).entryList({"tarnwell-update-*"}, QDir::AllEntries | QDir::NoDotAndDotDot);
}

// A session logged in, a launcher that records what it is asked, and the
// update service's loopback server.
struct UpdateSession {
    UpdateSession()
    {
        DocumentLauncher::setCurrent(launcher);
        AppExit::clearQuitRequest();
    }
    bool ready() { return s.shownLoggedIn() && server->start(); }
    std::shared_ptr<FakeLauncher> launcher = std::make_shared<FakeLauncher>();
    // No settings file: the start-up schedule stays out of the way.
    LoginSession s;
    std::unique_ptr<LoopbackHttpServer> server{LoopbackHttpServer::trusted()};
};

// The update the check offers, after `offerDelayMs`: its archive comes only
// in part (stalled) when `stalled`, else whole, with `extra` records behind
// the updater.
void serveUpdate(LoopbackHttpServer &server, bool stalled, const QByteArray &extra, int offerDelayMs = 0)
{
    setServiceSetting(ServiceSettings::UpdateServiceSetting, server.baseUrl().toString());
    setServiceSetting(ServiceSettings::UpdateTimeOutSetting, 120000);
    LoopbackHttpServer::Reply offer;
    offer.body = "<r><ReleaseNote>new</ReleaseNote><url>" + server.baseUrl().toEncoded() + "/u.zup</url></r>";
    offer.delayMs = offerDelayMs;
    server.setReplyFor("/software/checkforupdates.php", offer);
    LoopbackHttpServer::Reply archive;
    archive.body = record("/tarnwellliteupgrade.app/Contents/MacOS/tarnwellliteupgrade", "#!/bin/sh\n") + extra;
    if (stalled) {
        archive.sendBytes = 100;
        archive.stall = true;
    }
    server.setReplyFor("/u.zup", archive);
}
} // namespace

class TstUpdateLock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { LoopbackHttpServer::trustCertificate(); }

    void lockDuringUpdate_data()
    {
        QTest::addColumn<QString>("phase"); // where the lock meets the update
        QTest::addColumn<bool>("idle");     // the idle time-out, else the Lock command
        QTest::newRow("check-lock") << "check" << false;
        QTest::newRow("check-idle") << "check" << true;
        QTest::newRow("download-lock") << "download" << false;
        QTest::newRow("download-idle") << "download" << true;
        QTest::newRow("unpack-lock") << "unpack" << false;
        QTest::newRow("installBox-lock") << "installBox" << false;
    }
    void lockDuringUpdate()
    {
        QFETCH(QString, phase);
        QFETCH(bool, idle);
        UpdateSession u;
        QVERIFY(u.ready());
        LoginSession &s = u.s;
        // The check's reply, or the archive, comes only after the lock.
        QByteArray extra = record("/padding.bin", QByteArray(64 * 1024, 'p'));
        // Many files: the unpacking is still at work when the lock comes.
        for (int i = 0; phase == "unpack" && i < 4000; ++i)
            extra += record(QStringLiteral("/files/f%1.txt").arg(i), "some text");
        serveUpdate(*u.server, phase == "download", extra, phase == "check" ? 60000 : 0);

        QTimer *idleTimer = MainWindowTestAccess::idleTimer(s.w.get());
        bool countRan = true;
        bool fired = false;
        const auto fire = [&] {
            fired = true;
            if (!idle) {
                s.ui()->actionLock->trigger();
                return;
            }
            // The count runs while the update's windows wait; shortened, it ends in the lock.
            countRan = idleTimer->isActive();
            idleTimer->start(200);
        };
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (fired)
                return;
            if (phase == "check" && u.server->requests().size() == 1 && progressShown("Checking for updates"))
                fire();
            else if (phase == "download" && u.server->requests().size() == 2 && progressShown("Downloading"))
                fire();
            else if (phase == "unpack" && progressShown("Unpacking"))
                fire();
        });
        poll.start();

        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectClass("UpdateConfigDialog").click("Check for updates now");
        if (phase != "check")
            driver.expectClass("UpdateAvailableDialog").click("Update");
        if (phase == "installBox")
            driver.expectClass("QMessageBox").run([&](QWidget *) { fire(); });
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuHelps, s.ui()->actionCheckUpdate));
        QTRY_VERIFY_WITH_TIMEOUT(fired, 120000);
        QTRY_VERIFY_WITH_TIMEOUT(!LongWork::running(), 120000);
        poll.stop();

        // Locked, and nothing of the update over the login page or after it.
        QVERIFY(s.w->isScreenLocked());
        QVERIFY(countRan);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        const auto windows = QApplication::topLevelWidgets();
        for (const QWidget *window : windows)
            QVERIFY2(window == s.w.get() || !window->isVisible(), window->metaObject()->className());
        QCOMPARE(u.server->requests().size(), phase == "check" ? 1 : 2);
        QVERIFY(u.launcher->calls.isEmpty());
        QVERIFY(!AppExit::quitRequested());
        QCOMPARE(updateFolders(), QStringList());

        // The next login tells that a task ended under the lock; still no update window.
        driver.expectClass("QMessageBox").click("OK");
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().last(), Note);
        QTest::qWait(100);
        QCOMPARE(driver.unexpectedCount(), 0);
        QVERIFY(u.launcher->calls.isEmpty());
        DocumentLauncher::setCurrent(nullptr);
    }
    // The working drive pulled while the archive comes or unpacks: the
    // transfer or the unpacking is stopped and awaited and the update's
    // folder removed, then the program ends as a removed drive ends it.
    void driveRemovedDuringUpdate_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::newRow("download") << "download";
        QTest::newRow("unpack") << "unpack";
    }
    void driveRemovedDuringUpdate()
    {
        QFETCH(QString, phase);
        UpdateSession u;
        QVERIFY(u.ready());
        LoginSession &s = u.s;
        // Large files of zeros, small in the archive: the unpacking writes
        // for a long while, and the drive goes at its start.
        QByteArray extra;
        if (phase == "unpack") {
            const QByteArray zeros = qCompress(QByteArray(128 * 1024 * 1024, '\0'));
            for (int i = 0; i < 3; ++i) {
                QDataStream out(&extra, QIODevice::Append);
                out << QStringLiteral("/zeros%1.bin").arg(i) << zeros;
            }
        }
        serveUpdate(*u.server, phase == "download", extra);
        QStringList log;
        ZORLogger::setOutputSink([&log](const QByteArray &line) { log << QString::fromUtf8(line); });

        ModalDriver driver(false);
        driver.ignoreClass("QProgressDialog");
        driver.expectClass("UpdateConfigDialog").click("Check for updates now");
        driver.expectClass("UpdateAvailableDialog").click("Update");
        driver.expectClass("QMessageBox").click("OK");
        AppExit::setHandler([&](int status) {
            QStringList problems;
            if (status != 0)
                problems << QStringLiteral("status %1").arg(status);
            if (!updateFolders().isEmpty())
                problems << "left: " + updateFolders().join(' ');
            if (phase == "unpack" && log.filter("unpacking stopped").isEmpty())
                problems << "the unpacking was not stopped";
            if (driver.texts().isEmpty() || !driver.texts().last().contains("the USB drive used has been removed"))
                problems << "no removal message";
            if (driver.unexpectedCount() > 0 || driver.pending() > 0)
                problems << "windows not as expected: " + driver.titles().join('|');
            if (!u.launcher->calls.isEmpty())
                problems << "updater started";
            std::fprintf(stderr, "ended with the drive removed: %s\n",
                         problems.isEmpty() ? "nothing of the update left" : qPrintable(problems.join("; ")));
            std::fflush(stderr);
            // The process ends here, past the destructors of the session's folders.
            QDir(QFileInfo(s.env.home()).path()).removeRecursively();
            QDir(s.drives.rootPath()).removeRecursively();
            std::exit(problems.isEmpty() ? 0 : 1);
        });

        bool pulled = false;
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (pulled || !(phase == "download" ? u.server->requests().size() == 2 && progressShown("Downloading")
                                                : progressShown("Unpacking")))
                return;
            pulled = true;
            // Its folder goes under a hidden name, which the drive layer ignores.
            QVERIFY(QDir().rename(s.mount, s.drives.rootPath() + "/.pulled"));
            MainWindow::isUnmount = true;
            MainWindowTestAccess::MountUnmountUSB(s.w.get());
        });
        poll.start();
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuHelps, s.ui()->actionCheckUpdate));
        QFAIL("the program went on without its drive");
    }
};

QTEST_MAIN(TstUpdateLock)
#include "tst_updatelock.moc"
