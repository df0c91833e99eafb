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
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QProgressDialog>
#include <QSettings>
#include <QtTest>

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
    return QDir(AppPaths::privateFolder()).entryList({"update-*"}, QDir::AllEntries | QDir::NoDotAndDotDot);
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
        const auto launcher = std::make_shared<FakeLauncher>();
        DocumentLauncher::setCurrent(launcher);
        AppExit::clearQuitRequest();

        // No settings file: the start-up schedule stays out of the way.
        LoginSession s;
        QVERIFY(s.shownLoggedIn());
        std::unique_ptr<LoopbackHttpServer> server(LoopbackHttpServer::trusted());
        QVERIFY(server->start());
        setServiceSetting(ServiceSettings::UpdateServiceSetting, server->baseUrl().toString());
        setServiceSetting(ServiceSettings::UpdateTimeOutSetting, 120000);
        LoopbackHttpServer::Reply offer;
        offer.body = "<r><ReleaseNote>new</ReleaseNote><url>" + server->baseUrl().toEncoded() + "/u.zup</url></r>";
        // The check's reply, or the archive, comes only after the lock.
        if (phase == "check")
            offer.delayMs = 60000;
        server->setReplyFor("/software/checkforupdates.php", offer);
        LoopbackHttpServer::Reply archive;
        archive.body = record("/tarnwellliteupgrade.app/Contents/MacOS/tarnwellliteupgrade", "#!/bin/sh\n") +
                       record("/padding.bin", QByteArray(64 * 1024, 'p'));
        if (phase == "download") {
            archive.sendBytes = 100;
            archive.stall = true;
        }
        // Many files: the unpacking is still at work when the lock comes.
        for (int i = 0; phase == "unpack" && i < 4000; ++i)
            archive.body += record(QStringLiteral("/files/f%1.txt").arg(i), "some text");
        server->setReplyFor("/u.zup", archive);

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
            if (phase == "check" && server->requests().size() == 1 && progressShown("Checking for updates"))
                fire();
            else if (phase == "download" && server->requests().size() == 2 && progressShown("Downloading"))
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
        QTRY_VERIFY(fired);
        QTRY_VERIFY(!LongWork::running());
        poll.stop();

        // Locked, and nothing of the update over the login page or after it.
        QVERIFY(s.w->isScreenLocked());
        QVERIFY(countRan);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        const auto windows = QApplication::topLevelWidgets();
        for (const QWidget *window : windows)
            QVERIFY2(window == s.w.get() || !window->isVisible(), window->metaObject()->className());
        QCOMPARE(server->requests().size(), phase == "check" ? 1 : 2);
        QVERIFY(launcher->calls.isEmpty());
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
        QVERIFY(launcher->calls.isEmpty());
        DocumentLauncher::setCurrent(nullptr);
    }
};

QTEST_MAIN(TstUpdateLock)
#include "tst_updatelock.moc"
