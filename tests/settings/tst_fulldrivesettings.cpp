// The settings of a working drive whose file system is full: read as on a
// drive with room, never written over by a session that did not read them,
// and a refused save told in the user's words.
#include "DriveSettings.h"
#include "FileCipherFixtures.h"
#include "FileFixtures.h"
#include "LoginSession.h"
#include "ModalDriver.h"
#include "SmallDisk.h"
#include "ui_MainWindow.h"

#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
const QByteArray UserSettings = "[MainWindow]\nsize=@Size(1100 700)\n"
                                "[Settings]\nLanguage=%1\npasswordhint=my cat\ndoNotShowHowTo=%2\n"
                                "encryptionMethod=3\n";

QByteArray settingsText(const QByteArray &language, bool doNotShowHowTo)
{
    return QByteArray(UserSettings).replace("%1", language).replace("%2", doNotShowHowTo ? "true" : "false");
}

// The keys of an INI text.
QVariantMap valuesOf(const QByteArray &ini)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    if (!writeFile(path, ini))
        return {};
    QSettings settings(path, QSettings::IniFormat);
    QVariantMap values;
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}
} // namespace

class TstFullDriveSettings : public QObject
{
    Q_OBJECT

private:
    // The prepared drive on a small disk of its own, its settings file
    // holding `settingsFile`, filled up; then the whole start-up.
    static bool startOnFullDisk(LoginSession &s, SmallDisk &disk, const QByteArray &settingsFile)
    {
        s.serial = QStringLiteral("LOGIN0001");
        if (!PreparedDrive::prepare(s.drives, s.serial, s.options))
            return false;
        s.mount = s.drives.mountPath(s.serial);
        if (!writeFile(DriveSettings(s.systemFolder()).filePath(), settingsFile) || !disk.fill())
            return false;
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        s.w = std::make_unique<MainWindow>();
        return PreparedDrive::appendVaultList(s.mount, s.serial);
    }

    static QByteArray settingsFile(const LoginSession &s)
    {
        return readAll(DriveSettings(s.systemFolder()).filePath());
    }

private slots:
    // The user's settings on a full drive are in effect: the tips page stays
    // off at the login, the language, hint, cipher and window size hold. Once
    // room is made, the end writes them back as they were.
    void userSettings()
    {
        LoginSession s;
        SmallDisk disk(s.drives.mountPath("LOGIN0001"), 4 << 20);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.why()));
        QVERIFY(startOnFullDisk(s, disk, encipheredByFile(settingsText("fr_FR", true))));
        QCOMPARE(MainWindow::curLanguage, QStringLiteral("fr_FR"));
        QCOMPARE(MainWindowTestAccess::passwordHint(s.w.get()), QStringLiteral("my cat"));
        QCOMPARE(MainWindowTestAccess::encryptionMethod(s.w.get()), 3);
        QCOMPARE(s.w->size(), QSize(1100, 700));
        {
            ModalDriver driver;
            s.login(s.options.password);
            QVERIFY(!s.w->isScreenLocked());
            QTest::qWait(50);
            QCOMPARE(driver.seen().size(), 0);
        }

        QVERIFY(disk.free());
        s.w.reset();
        const QVariantMap stored = valuesOf(decipheredByFile(DriveSettings(s.systemFolder()).filePath()));
        QCOMPARE(stored.value("Settings/Language").toString(), QStringLiteral("fr_FR"));
        QCOMPARE(stored.value("Settings/passwordhint").toString(), QStringLiteral("my cat"));
        QCOMPARE(stored.value("Settings/doNotShowHowTo").toBool(), true);
        QCOMPARE(stored.value("Settings/encryptionMethod").toInt(), 3);
        QCOMPARE(stored.value("MainWindow/size").toSize(), QSize(1100, 700));
        QVERIFY(!DriveSettings(s.systemFolder()).hasWorkCopy());
    }

    // "Do not show again" ticked on the tips page of a full drive: the box
    // says why it was not saved, the choice holds for the session, and the
    // end after room is made writes it beside the rest.
    void howToTicked()
    {
        LoginSession s;
        SmallDisk disk(s.drives.mountPath("LOGIN0001"), 4 << 20);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.why()));
        QVERIFY(startOnFullDisk(s, disk, encipheredByFile(settingsText("en_US", false))));
        const QByteArray before = settingsFile(s);
        {
            ModalDriver driver;
            driver.expectClass("vennox_howto").tick("checkBox").click("Next");
            driver.expectClass("QMessageBox").click("OK");
            s.login(s.options.password);
            QTRY_COMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().value(1), QStringLiteral("Your settings could not be saved on the drive.\n\n"
                                                             "The drive is full."));
        }
        QCOMPARE(settingsFile(s), before);
        QVERIFY(!DriveSettings(s.systemFolder()).hasWorkCopy());

        // The lock and the next login: the tips page stays away.
        {
            ModalDriver driver;
            s.ui()->actionLock->trigger();
            QVERIFY(s.w->isScreenLocked());
            s.login(s.options.password);
            QVERIFY(!s.w->isScreenLocked());
            QTest::qWait(50);
            QCOMPARE(driver.seen().size(), 0);
        }

        QVERIFY(disk.free());
        s.w.reset();
        const QVariantMap stored = valuesOf(decipheredByFile(DriveSettings(s.systemFolder()).filePath()));
        QCOMPARE(stored.value("Settings/doNotShowHowTo").toBool(), true);
        QCOMPARE(stored.value("Settings/passwordhint").toString(), QStringLiteral("my cat"));
    }

    // A settings file that does not decrypt, on a full drive: the session
    // runs on the defaults, and its bytes stay on the drive as they were.
    void undecryptable()
    {
        LoginSession s;
        SmallDisk disk(s.drives.mountPath("LOGIN0001"), 4 << 20);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.why()));
        const QByteArray damaged = encipheredByFile(settingsText("fr_FR", true)).left(40) + QByteArray(60, 'x');
        QVERIFY(startOnFullDisk(s, disk, damaged));
        QVERIFY(MainWindowTestAccess::passwordHint(s.w.get()).isEmpty());
        QCOMPARE(MainWindowTestAccess::doNotShowHowTo(s.w.get()), false);
        {
            ModalDriver driver;
            driver.expectClass("vennox_howto").reject();
            s.login(s.options.password);
            QTRY_COMPARE(driver.pending(), 0);
        }
        QVERIFY(disk.free());
        s.w.reset();
        const QDir system(s.systemFolder());
        QStringList kept;
        for (const QString &name : system.entryList({"tarnwellconfig.zor*"}, QDir::Files))
            if (readAll(system.filePath(name)) == damaged)
                kept << name;
        QCOMPARE(kept.size(), 1);
    }
};

QTEST_MAIN(TstFullDriveSettings)
#include "tst_fulldrivesettings.moc"
