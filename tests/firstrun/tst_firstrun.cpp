#include "AppPaths.h"
#include "CipherKeys.h"
#include "DriveSettings.h"
#include "ExitTrap.h"
#include "KeptEditsNote.h"
#include "KeyFactory.h"
#include "LoopbackHttpServer.h"
#include "MacUtils.h"
#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "PreparedDrive.h"
#include "ProductInfo.h"
#include "ServiceSettings.h"
#include "SimulatedDrives.h"
#include "StartUpEnvironment.h"
#include "UsersFolder.h"
#include "ZORFileSystem.h"
#include "ZORLogger.h"
#include "ZORStick.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"
#include "ZORVault.h"
#include "crypto/ArchiveCipher.h"
#include "ui_MainWindow.h"

#include <QAbstractButton>
#include <QDataStream>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

// The first run through the real constructor on simulated drives, one process
// per scenario (see CMakeLists.txt): the drive registry, the store of records
// and the vault tree live as long as the process.
namespace
{
const QString Serial = QStringLiteral("FR1234ABCD");
const QString Password = QStringLiteral("Tarn-Well-2026x");
const QString VaultFolder = QStringLiteral("/VennoxVeltrane Vault");
const QString SystemFolder = VaultFolder + QStringLiteral("/System Files");
const QString AgreementSuffix = QStringLiteral(" - End User Lisence Agree");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The tag an index starts with, read from its enciphered form.
QString indexTag(const QString &path)
{
    QFile file(path);
    QByteArray plain;
    if (!file.open(QIODevice::ReadOnly) || !ArchiveCipher::decrypt256(file, plain, CipherKeys::archiveKey()))
        return QString();
    QDataStream in(plain);
    QString tag;
    in >> tag;
    return tag;
}

// The files called `name` anywhere below `folder`.
QStringList filesNamed(const QString &folder, const QString &name)
{
    QStringList found;
    QDirIterator it(folder, {name}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

QString tipsSuffix()
{
    return QCoreApplication::translate("MainWindow", " - How to");
}

// Presses the page's button of that object name, whatever its caption in the
// language in force.
ModalDriver::Action press(const char *name)
{
    return [name](QWidget *page) {
        auto *button = page->findChild<QAbstractButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        button->click();
    };
}

// Answers the four pages as a new user who accepts everything.
void acceptPages(ModalDriver &driver)
{
    driver.expectClass("VennoxRegisterDialog").run(press("btnNext"));
    driver.expectClass("vennox_eula").tick(QStringLiteral("checkBox")).run(press("btnNext"));
    driver.expectClass("vennox_howto").run(press("btnNext"));
    driver.expectClass("TWLiteCreatePasswordDialog")
        .type(QStringLiteral("lnePassword"), Password)
        .type(QStringLiteral("lneRePassword"), Password)
        .run(press("btnOK"));
}

ZORStick *stick()
{
    return ZORStickManager::getInstance()->getStick(Serial);
}

// The record the drive's authorisation file holds for the serial.
std::unique_ptr<ZORStickAuth> storedRecord(const QString &mount)
{
    ZORStickAuthManager *store = ZORStickAuthManager::getInstance();
    store->removeAll();
    store->loadFromFile(mount + SystemFolder + QStringLiteral("/stickauth.zor"));
    const ZORStickAuth *record = store->getStickAuth(Serial);
    return record ? std::make_unique<ZORStickAuth>(*record) : nullptr;
}
} // namespace

class TstFirstRun : public QObject
{
    Q_OBJECT

private slots:
    void init() { MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H); }

    // A fresh drive, every page accepted: the drive is prepared and the
    // explorer opens without a login.
    void freshDrive()
    {
        StartUpEnvironment env;
        SimulatedDrives drives;
        const QString mount = drives.addDrive(Serial, {{"vid", "0x1a2b"}, {"pid", "0x3c4d"}, {"bsdname", "sdq"}});

        ModalDriver driver;
        acceptPages(driver);
        // The update service, with the number of pages seen by each request.
        LoopbackHttpServer service;
        QVERIFY(service.start());
        service.setReply("no update", 0, 404);
        QSettings(QSettings::IniFormat, QSettings::UserScope, "tarnwell", "VennoxVeltrane")
            .setValue(ServiceSettings::UpdateServiceSetting, service.baseUrl().toString());
        QList<int> pagesAtRequest;
        connect(&service, &LoopbackHttpServer::requestReceived, [&] { pagesAtRequest << driver.seen().size(); });
        std::unique_ptr<MainWindow> w;
        ExitTrap trap;
        const QDateTime before = QDateTime::currentDateTime();
        QCOMPARE(trap.run([&] { w = std::make_unique<MainWindow>(); }), std::nullopt);
        QCOMPARE(driver.seen().size(), 4);
        QCOMPARE(driver.unexpectedCount(), 0);

        // One check, before any page, while the drive has no vault; the
        // schedule the first run stores is not due on the same start.
        QCOMPARE(pagesAtRequest, QList<int>({0}));
        QCOMPARE(service.requests().first().queryValue("isVault"), QString("0"));

        // The drive's files.
        const QString system = mount + SystemFolder;
        QVERIFY(QFileInfo(mount + VaultFolder + QStringLiteral("/vnox_vault.icns")).isFile());
        const QString index = system + QStringLiteral("/USB Flash Drive-") + Serial + QStringLiteral(".idx");
        QCOMPARE(indexTag(index), QStringLiteral("V1.0.3.AES128"));
        QCOMPARE(QFileInfo(system + QLatin1Char('/') + Serial + QStringLiteral(".zok")).size(), qint64(68));
        for (const char *name : {"filesys.zor", "stickauth.zor", "tarnwellconfig.zor"})
            QVERIFY2(QFileInfo(system + QLatin1Char('/') + QLatin1String(name)).isFile(), name);
        QCOMPARE(filesNamed(mount, DriveSettings::WorkCopyName), QStringList());
        QCOMPARE(filesNamed(env.home(), DriveSettings::WorkCopyName), QStringList());

        // The window and the tree.
        QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 1);
        // What a login sets up, the web-site icon cache included.
        QCOMPARE(MainWindow::xmlIconsFile, system + QStringLiteral("/favicons.zor"));
        QVERIFY(w->form()->actionLock->isEnabled());
        ZORFileSystem *root = ZORFileSystem::getInstance();
        QCOMPARE(root->getItemCount(), 1);
        auto *vault = qobject_cast<ZORVault *>(root->getItemAt(0));
        QVERIFY(vault);
        QCOMPARE(vault->GetName(), QStringLiteral("USB Flash Drive"));
        QVERIFY(vault->isLoaded());
        QCOMPARE(vault->GetVaultType(), ZOREncryptionAES128);
        QCOMPARE(vault->getItemCount(), 0);
        QCOMPARE(MainWindowTestAccess::encryptionMethod(w.get()), 2);

        // The key is in memory and in its file under the password.
        QVERIFY(stick()->isActive());
        QVERIFY(stick()->loadKeyFromFile(Password));

        QCOMPARE(MainWindow::workingDeviceID, Serial);
        QCOMPARE(MainWindow::pID, QStringLiteral("0x3c4d"));
        QCOMPARE(MainWindow::vID, QStringLiteral("0x1a2b"));
        QCOMPARE(MainWindowTestAccess::diskName(w.get()), stick()->getDiskName());
        QCOMPARE(MainWindowTestAccess::systemPath(w.get()), system);
        QCOMPARE(MainWindowTestAccess::diskSizeKB(w.get()), quint64(MacUtils::getTotalDisk(mount)) / 1024);
        QVERIFY(MainWindowTestAccess::diskSizeKB(w.get()) > 0);
        // The keys a login sets, the move record's and the kept-edit words' among them.
        QCOMPARE(MainWindowTestAccess::stickSerial(w.get()), Serial);
        {
            char *key = stick()->getKey();
            QCOMPARE(MainWindowTestAccess::noteWordKey(w.get()), KeptEditsNote::wordKey(key));
            KeyFactory::releaseKey(key);
        }
        QVERIFY(MainWindow::isVaultExist);
        QVERIFY(MainWindowTestAccess::firstPassword(w.get()).isEmpty());

        // The record: no password age, five minutes, set just now.
        const auto record = storedRecord(mount);
        QVERIFY(record);
        QCOMPARE(record->passwordAgeDays, 0);
        QCOMPARE(record->timeoutMinutes, 5);
        QVERIFY(record->passwordDate >= before.addSecs(-1));
        QVERIFY(record->passwordDate <= QDateTime::currentDateTime());
    }

    // The private folder is a link to a folder of the user's (a cache moved
    // to a data disk) that holds the user's files and folders: the first
    // run, which sets the temporary folder up twice, and the window's ending
    // leave every one of them byte for byte and mode for mode.
    void usersFolderKept()
    {
        StartUpEnvironment env;
        SimulatedDrives drives;
        drives.addDrive(Serial);
        QTemporaryDir disk;
        const QString data = disk.filePath("data/cache");
        QVERIFY(UsersFolder::plant(data));
        QVERIFY(UsersFolder::linkTo(AppPaths::privateFolderName(), data));
        const QStringList before = UsersFolder::look(data);

        ModalDriver driver;
        acceptPages(driver);
        std::unique_ptr<MainWindow> w;
        ExitTrap trap;
        QCOMPARE(trap.run([&] { w = std::make_unique<MainWindow>(); }), std::nullopt);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 1);
        QCOMPARE(MainWindow::tempPath, QFileInfo(data).canonicalFilePath());
        QCOMPARE(UsersFolder::look(data), before);

        w.reset();
        QCOMPARE(UsersFolder::look(data), before);
    }

    // A lent drive without a key beside the fresh one, its records file at or
    // past its reader's cap: the first run prepares the drive the program runs
    // from and saves its record, with no box but the one naming a refused file.
    void lentDrive_data()
    {
        QTest::addColumn<QString>("recordOf"); // the one record in the lent drive's file
        QTest::addColumn<bool>("pastTheCap");
        QTest::newRow("lentDrivesOwnRecord") << "LENT0001" << false;
        QTest::newRow("anotherDrivesRecord") << "OTHER0001" << false;
        QTest::newRow("pastTheCap") << "LENT0001" << true;
    }
    void lentDrive()
    {
        QFETCH(QString, recordOf);
        QFETCH(bool, pastTheCap);
        StartUpEnvironment env;
        SimulatedDrives drives;
        const QString mount = drives.addDrive(Serial);
        AppPaths::setBundleFolder(mount);
        const QString authFile = SystemFolder.mid(1) + QStringLiteral("/stickauth.zor");
        QByteArray file = PreparedDrive::paddedRecordFile(recordOf);
        if (pastTheCap)
            file.append(QByteArray(16, 'x'));
        const QString lentMount = drives.addPreparedDrive(QStringLiteral("LENT0001"), {{authFile, file}});
        QVERIFY(!lentMount.isEmpty());

        ModalDriver driver;
        if (pastTheCap)
            driver.expectClass("QMessageBox").click("OK");
        acceptPages(driver);
        std::unique_ptr<MainWindow> w;
        ExitTrap trap;
        QCOMPARE(trap.run([&] { w = std::make_unique<MainWindow>(); }), std::nullopt);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.seen().size(), pastTheCap ? 5 : 4);
        if (pastTheCap)
            QCOMPARE(driver.seen().first().text,
                     QStringLiteral("The authorisation file of the USB flash drive %1 cannot be read: %1/%2\n\n"
                                    "Invalid archive.")
                         .arg(lentMount, authFile));
        QCOMPARE(MainWindow::workingDeviceID, Serial);
        QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 1);
        QVERIFY(stick()->loadKeyFromFile(Password));
        QVERIFY(QFileInfo(mount + SystemFolder + QStringLiteral("/stickauth.zor")).size() <=
                ZORStickAuthManager::MaxFileSize);
        const auto record = storedRecord(mount);
        QVERIFY(record);
        QCOMPARE(record->passwordAgeDays, 0);
        // The lent drive's record, kept under its serial, fits beside it.
        QCOMPARE(ZORStickAuthManager::getInstance()->authStickCount(), pastTheCap ? 1 : 2);
        // A file that was refused is not written over.
        if (pastTheCap)
            QCOMPARE(readAll(lentMount + QLatin1Char('/') + authFile), file);
    }

    void pages_data()
    {
        QTest::addColumn<QString>("language");
        // 0 welcome closed, 1 agreement Next without the tick then closed,
        // 2 agreement closed, 3 password cancelled.
        QTest::addColumn<int>("stop");
        QTest::newRow("welcomeClosed") << QString() << 0;
        QTest::newRow("agreementWithoutTick") << QString() << 1;
        QTest::newRow("agreementClosed") << QString() << 2;
        QTest::newRow("passwordCancelled") << QString() << 3;
        QTest::newRow("passwordCancelledGerman") << QStringLiteral("de_DE") << 3;
        QTest::newRow("passwordCancelledJapanese") << QStringLiteral("ja_JP") << 3;
        QTest::newRow("passwordCancelledArabic") << QStringLiteral("ar_AR") << 3;
    }

    // A declined page ends the program silently, before anything of the
    // drive's key or indexes exists; the pages carry their titles.
    void pages()
    {
        QFETCH(QString, language);
        QFETCH(int, stop);
        StartUpEnvironment env(language.isEmpty() ? QStringList() : QStringList{"-lang", language});
        SimulatedDrives drives;
        drives.addDrive(Serial);

        ModalDriver driver;
        const QString title = ProductInfo::title();
        driver.expectTitle(title).run([&](QWidget *page) {
            QVERIFY(!page->parentWidget());
            if (stop == 0)
                ModalDriver::rejectWindow(page);
            else
                press("btnNext")(page);
        });
        if (stop >= 1) {
            auto &agreement = driver.expectTitle(title + AgreementSuffix);
            if (stop == 1)
                agreement.run(press("btnNext")).run([](QWidget *page) { QVERIFY(page->isVisible()); });
            if (stop >= 3)
                agreement.tick(QStringLiteral("checkBox")).run(press("btnNext"));
            else
                agreement.reject();
        }
        if (stop == 3) {
            driver.expectClass("vennox_howto")
                .run([&](QWidget *page) {
                    // Translated while the window's catalogue is installed.
                    QCOMPARE(page->windowTitle(), title + tipsSuffix());
                    if (!language.isEmpty())
                        QVERIFY(!page->windowTitle().endsWith(QLatin1String(" - How to")));
                })
                .run(press("btnNext"));
            driver.expectClass("TWLiteCreatePasswordDialog").reject();
        }

        std::unique_ptr<MainWindow> w;
        ExitTrap trap;
        QCOMPARE(trap.run([&] { w = std::make_unique<MainWindow>(); }), std::optional<int>(0));
        QCOMPARE(driver.unexpectedCount(), 0);
        for (const ModalDriver::Seen &seen : driver.seen())
            QVERIFY2(seen.className != QLatin1String("QMessageBox"), qPrintable(seen.text));
        QCOMPARE(stick()->preparedFiles(), QStringList());
        QVERIFY(!stick()->isActive());
        QCOMPARE(ZORFileSystem::getInstance()->getItemCount(), 0);
    }

    // The catalogues: the agreement's suffix stays English in every language,
    // the tips page's is translated. English has no catalogue.
    void catalogues()
    {
        const QStringList codes{"de_DE", "es_ES", "fr_FR", "it_IT", "ko_KO",
                                "ja_JP", "pt_PT", "zh_CN", "zh_TW", "ar_AR"};
        for (const QString &code : codes) {
            QTranslator catalogue;
            QVERIFY2(catalogue.load(QStringLiteral(":/res/tarn-well_") + code + QStringLiteral(".qm")),
                     qPrintable(code));
            QVERIFY2(catalogue.translate("MainWindow", qPrintable(AgreementSuffix)).isEmpty(), qPrintable(code));
            QVERIFY2(!catalogue.translate("MainWindow", " - How to").isEmpty(), qPrintable(code));
        }
    }

    void tips_data()
    {
        QTest::addColumn<bool>("flagBefore");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("next");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<bool>("flagAfter");
        QTest::addColumn<bool>("written");
        QTest::newRow("tickNext") << false << true << true << false << true << true;
        QTest::newRow("tickClose") << false << true << false << false << false << false;
        QTest::newRow("noTickNext") << false << false << true << false << false << false;
        QTest::newRow("untickNext") << true << false << true << false << false << true;
        // The settings cannot be written: a warning, and the flag as chosen.
        QTest::newRow("writeFails") << false << true << true << true << true << false;
    }

    // The tips page's "Do not show again" box and the how-to flag.
    void tips()
    {
        QFETCH(bool, flagBefore);
        QFETCH(bool, tick);
        QFETCH(bool, next);
        QFETCH(bool, blocked);
        QFETCH(bool, flagAfter);
        QFETCH(bool, written);

        StartUpEnvironment env;
        SimulatedDrives drives;
        const QString mount = drives.addDrive(Serial);
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::E1);
        MainWindow w;
        const DriveSettings settings(mount + SystemFolder);
        QVERIFY(!settings.hasFile());
        if (blocked)
            QVERIFY(drives.blockFile(Serial, SystemFolder.mid(1) + QLatin1Char('/') + DriveSettings::WorkCopyName));
        MainWindowTestAccess::setDoNotShowHowTo(&w, flagBefore);

        ModalDriver driver;
        auto &page = driver.expectClass("vennox_howto").run([&](QWidget *p) {
            auto *box = p->findChild<QAbstractButton *>(QStringLiteral("checkBox"));
            QCOMPARE(box->isChecked(), flagBefore);
            QCOMPARE(p->parentWidget(), &w);
            box->setChecked(tick);
        });
        if (next)
            page.run(press("btnNext"));
        else
            page.reject();
        if (blocked)
            driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        w.showVennoxHowTo();

        QCOMPARE(MainWindowTestAccess::doNotShowHowTo(&w), flagAfter);
        QCOMPARE(settings.hasFile(), written);
        if (!blocked)
            QVERIFY(!settings.hasWorkCopy());
        if (written) {
            const auto ini = settings.open();
            QCOMPARE(ini->value(QStringLiteral("Settings/doNotShowHowTo")).toBool(), flagAfter);
            settings.removeWorkCopy();
        }
        if (blocked) {
            const ModalDriver::Seen warning = driver.seen().last();
            QCOMPARE(warning.title, w.windowTitle());
            // In the user's words, never the name of a file of the program's.
            QVERIFY2(warning.text.startsWith(QStringLiteral("Your settings could not be saved on the drive.")),
                     qPrintable(warning.text));
            QVERIFY2(!warning.text.contains(DriveSettings::WorkCopyName), qPrintable(warning.text));
        }
    }

    // A write-protected drive: after the four pages, the box and the end.
    void readOnly()
    {
        StartUpEnvironment env;
        SimulatedDrives drives;
        drives.addDrive(Serial, {{"readonly", "true"}});
        ModalDriver driver;
        // Its own records are not written either, without a raw failed-write box.
        acceptPages(driver);
        // Nor can the settings the pages chose, as on any read-only drive.
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));

        std::unique_ptr<MainWindow> w;
        ExitTrap trap;
        QCOMPARE(trap.run([&] { w = std::make_unique<MainWindow>(); }), std::optional<int>(0));
        QCOMPARE(driver.seen().size(), 6);
        for (const ModalDriver::Seen &seen : driver.seen())
            QVERIFY2(!seen.text.contains(QStringLiteral("stickauth.zor")), qPrintable(seen.text));
        QVERIFY2(driver.seen().at(4).text.contains(QStringLiteral("tempconfig.zor")), qPrintable(driver.seen().at(4).text));
        QCOMPARE(driver.seen().last().title, QString());
        QCOMPARE(driver.seen().last().text,
                 QStringLiteral("Unable to write vault structure. This program cannot continue."));
    }

    // The preparation fails: its warning, the login page, and a drive as
    // unprepared as before, so the next start offers the first run again.
    void preparationFails()
    {
        StartUpEnvironment env;
        SimulatedDrives drives;
        drives.addDrive(Serial);
        // The authorisation file cannot be written where a folder stands.
        QVERIFY(drives.blockFile(Serial, SystemFolder.mid(1) + QStringLiteral("/stickauth.zor")));
        ModalDriver driver;
        // Phase D cannot read it either.
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        acceptPages(driver);
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));

        std::unique_ptr<MainWindow> w;
        ExitTrap trap;
        QCOMPARE(trap.run([&] { w = std::make_unique<MainWindow>(); }), std::nullopt);
        QCOMPARE(driver.seen().size(), 6);
        const ModalDriver::Seen warning = driver.seen().last();
        QCOMPARE(warning.className, QStringLiteral("QMessageBox"));
        QVERIFY2(warning.text.contains(QStringLiteral("stickauth.zor")), qPrintable(warning.text));

        QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
        QCOMPARE(stick()->preparedFiles(), QStringList());
        QCOMPARE(ZORFileSystem::getInstance()->getItemCount(), 0);
        QVERIFY(!stick()->isActive());
        QVERIFY(!ZORStickAuthManager::getInstance()->getStickAuth(Serial));
        QVERIFY(MainWindowTestAccess::firstPassword(w.get()).isEmpty());
    }

    void setUpDrive_data()
    {
        QTest::addColumn<QString>("fixture");
        // The drive's own key, vault index and file-system index, with its
        // authorisation file missing or damaged.
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("damaged") << QStringLiteral("damaged");
        // Any key file or vault index counts, whatever serial it names.
        QTest::newRow("otherSerialKey") << QStringLiteral("otherSerialKey");
        QTest::newRow("indexOnly") << QStringLiteral("indexOnly");
    }

    // A drive that was set up but has no record gets a fresh one and the login
    // page; its key and indexes stay as they are.
    void setUpDrive()
    {
        QFETCH(QString, fixture);
        StartUpEnvironment env;
        SimulatedDrives drives;
        const QString mount = drives.addDrive(Serial, {{"vid", "0x1a2b"}, {"pid", "0x3c4d"}});
        const QString system = mount + SystemFolder;
        QVERIFY(QDir().mkpath(system));

        const bool own = fixture == QLatin1String("missing") || fixture == QLatin1String("damaged");
        if (own) {
            ZORStickManager::getInstance()->updateSticks(true);
            ZORStick *drive = stick();
            drive->genRandomKey(Password);
            drive->saveKeyToFile();
            ZORFileSystem *root = ZORFileSystem::getInstance();
            ZORVault *vault = root->addVault(QStringLiteral("Old Vault"), drive->getPhysicalDrive(), Serial);
            vault->setVaultType(ZOREncryptionAES256);
            vault->setLoaded(true);
            vault->save();
            root->saveToFile(system + QStringLiteral("/filesys.zor"), Serial);
            root->removeAll();
            drive->setKey(nullptr);
        }
        if (fixture == QLatin1String("damaged"))
            QVERIFY(writeFile(system + QStringLiteral("/stickauth.zor"), QByteArray(100, '\x5a')));
        if (fixture == QLatin1String("otherSerialKey")) {
            char *key = KeyFactory::genKey();
            KeyFactory::saveKey(key, Password, system + QStringLiteral("/OTHER99.zok"));
            delete[] key;
        }
        if (fixture == QLatin1String("indexOnly"))
            QVERIFY(writeFile(system + QStringLiteral("/Old Vault-OTHER99.idx"), QByteArray("not an index")));

        QMap<QString, QByteArray> before;
        QDirIterator files(system, {"*.zok", "*.idx", "filesys.zor"}, QDir::Files);
        while (files.hasNext()) {
            const QString path = files.next();
            before.insert(path, readAll(path));
        }
        QCOMPARE(before.size(), own ? 3 : 1);

        ModalDriver driver;
        if (fixture == QLatin1String("damaged"))
            driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        std::unique_ptr<MainWindow> w;
        ExitTrap trap;
        QCOMPARE(trap.run([&] { w = std::make_unique<MainWindow>(); }), std::nullopt);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.seen().size(), fixture == QLatin1String("damaged") ? 1 : 0);

        QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
        QCOMPARE(MainWindow::workingDeviceID, Serial);
        QVERIFY(MainWindow::isVaultExist);
        QCOMPARE(MainWindow::pID, QStringLiteral("0x3c4d"));
        QCOMPARE(MainWindow::vID, QStringLiteral("0x1a2b"));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(readAll(it.key()) == it.value(), qPrintable(it.key()));
        QCOMPARE(stick()->preparedFiles().size(), before.size());

        const auto record = storedRecord(mount);
        QVERIFY(record);
        QCOMPARE(record->passwordAgeDays, 30);
        QCOMPARE(record->timeoutMinutes, 5);
        if (own)
            QVERIFY(stick()->loadKeyFromFile(Password));
    }
};

QTEST_MAIN(TstFirstRun)
#include "tst_firstrun.moc"
