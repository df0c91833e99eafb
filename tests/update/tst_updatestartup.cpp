// The update check inside the real start-up, on a prepared drive: the
// schedule's first check, and an update accepted before the window opens.
#include "AppClock.h"
#include "AppExit.h"
#include "DocumentLauncher.h"
#include "DriveSettings.h"
#include "FolderCompressor.h"
#include "LoginSession.h"
#include "LoopbackHttpServer.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "ServiceSettings.h"
#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"

#include <QDataStream>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace
{
const QDate Today(2026, 6, 15);

class FakeLauncher : public DocumentLauncher
{
public:
    Result openDefault(const QString &) override { return Result::Failed; }
    bool openWith(const QString &, const QString &) override { return false; }
    bool makeExecutable(const QString &) override { return true; }
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        started << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
        return true;
    }
    QStringList started;
};

QByteArray record(const QString &path, const QByteArray &data)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << path << qCompress(data);
    return bytes;
}

void setService(const QUrl &base)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, "tarnwell", "VennoxVeltrane");
    s.setValue(ServiceSettings::UpdateServiceSetting, base.toString());
    // The loopback answer comes at once; a loaded machine must not take it for silence.
    s.setValue(ServiceSettings::UpdateTimeOutSetting, 120000);
}

QVariantMap settingsOf(const QString &systemFolder, const QString &scratch)
{
    QFile::remove(scratch);
    if (!FileCipher::decryptFile256(DriveSettings(systemFolder).filePath(), scratch,
                                    CipherKeys::archiveKey().constData()))
        return {};
    QSettings s(scratch, QSettings::IniFormat);
    QVariantMap values;
    for (const QString &key : s.allKeys())
        values.insert(key, s.value(key));
    return values;
}
} // namespace

class TstUpdateStartUp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppClock::set([] { return QDateTime(Today, QTime(12, 0)); });
        LoopbackHttpServer::trustCertificate();
    }
    void cleanupTestCase()
    {
        AppClock::set({});
        DocumentLauncher::setCurrent(nullptr);
    }
    void init() { AppExit::clearQuitRequest(); }

    // A drive whose settings have no "Update" group is checked once and then
    // holds the weekly schedule with today's date.
    void firstScheduledCheck()
    {
        LoginSession s;
        LoopbackHttpServer service;
        QVERIFY(service.start());
        service.setReply("no update", 0, 404);
        setService(service.baseUrl());
        s.options.settings = {{QStringLiteral("doNotShowHowTo"), true}};
        ModalDriver driver;
        QVERIFY(s.start("STARTUP01"));
        QCOMPARE(driver.seen().size(), 0);
        QCOMPARE(service.requests().size(), 1);
        QCOMPARE(service.requests().first().queryValue("isVault"), QString("1"));
        QCOMPARE(service.requests().first().queryValue("ser"), QString("STARTUP01"));
        QVERIFY(!DriveSettings(s.systemFolder()).hasWorkCopy());
        const QVariantMap values = settingsOf(s.systemFolder(), s.env.home() + "/plain.ini");
        QCOMPARE(values.value("Update/CheckUpdate").toInt(), 1);
        QCOMPARE(values.value("Update/DateCheckUpdate").toDate(), Today);
        // Start-up went on to the login page.
        QVERIFY(MainWindowTestAccess::idleTimer(s.w.get()));
    }

    // The schedule offers an update, the user accepts it, the updater starts:
    // start-up goes no further and leaves no plain settings behind.
    void acceptedDuringStartUp()
    {
        auto launcher = std::make_shared<FakeLauncher>();
        DocumentLauncher::setCurrent(launcher);
        LoginSession s;
        std::unique_ptr<LoopbackHttpServer> server(LoopbackHttpServer::trusted());
        QVERIFY(server->start());
        setService(server->baseUrl());
        LoopbackHttpServer::Reply offer;
        offer.body = "<r><ReleaseNote>new</ReleaseNote><url>" + server->baseUrl().toEncoded() + "/u.zup</url></r>";
        server->setReplyFor("/software/checkforupdates.php", offer);
        LoopbackHttpServer::Reply archive;
        archive.body = record("/tarnwellliteupgrade.app/Contents/MacOS/tarnwellliteupgrade", "#!/bin/sh\n");
        server->setReplyFor("/u.zup", archive);
        s.options.settings = {{QStringLiteral("doNotShowHowTo"), true}};

        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectClass("UpdateAvailableDialog").click("Update");
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(s.start("ACCEPTED01"));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.seen().size(), 2);
        QVERIFY(AppExit::quitRequested());
        QCOMPARE(launcher->started.size(), 1);
        QVERIFY(launcher->started.first().endsWith(" -dd " + s.mount + "/"));
        // No later phase: no worker, no vault list shown.
        QVERIFY(!MainWindowTestAccess::cryptoThread(s.w.get()));
        QVERIFY(!DriveSettings(s.systemFolder()).hasWorkCopy());
        QVERIFY(DriveSettings(s.systemFolder()).hasFile());
        // The quit for the update still writes the session's settings.
        const QString language = MainWindow::curLanguage;
        QVERIFY(!language.isEmpty());
        s.w.reset();
        QVERIFY(!DriveSettings(s.systemFolder()).hasWorkCopy());
        const QVariantMap values = settingsOf(s.systemFolder(), s.env.home() + "/plain.ini");
        QCOMPARE(values.value("Settings/Language").toString(), language);
        QVERIFY(values.contains("MainWindow/size"));
        AppExit::clearQuitRequest();
    }
};

QTEST_MAIN(TstUpdateStartUp)
#include "tst_updatestartup.moc"
