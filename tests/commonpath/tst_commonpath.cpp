#include "AppPaths.h"
#include "ArchiveCipher.h"
#include "CipherKeys.h"
#include "DriveSettings.h"
#include "ExitTrap.h"
#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "ProductInfo.h"
#include "SimulatedDrives.h"
#include "StartUpEnvironment.h"
#include "ZORFileSystem.h"
#include "ZORLogger.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QBuffer>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const QString SystemFolder = QStringLiteral("/VennoxVeltrane Vault/System Files");
const QString Serial = QStringLiteral("WORKDRIVE1");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int modeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A vault of a plain index, by default in an older version ("V1.0.1": plain,
// with the same-volume flag after each record).
struct OldVault {
    QString name;
    QString folder;
    QString serial;
};

QByteArray plainIndex(const QList<OldVault> &vaults, const QString &tag = QStringLiteral("V1.0.1"))
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_5);
    out << tag;
    const QDateTime when(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC);
    for (const OldVault &v : vaults)
        out << QStringLiteral("ZORVault") << QString() << v.name << v.folder << QString() << v.serial << qint64(0)
            << qint64(0) << when << when << false;
    return bytes;
}

// The tag of an index as the program writes it now, enciphered whole.
QString currentTag(const QString &path)
{
    QFile file(path);
    QByteArray plain;
    if (!file.open(QIODevice::ReadOnly) ||
        !ArchiveCipher::decrypt256(file, plain, CipherKeys::archiveKey().constData()))
        return QStringLiteral("<unreadable>");
    QDataStream in(plain);
    in.setVersion(QDataStream::Qt_4_5);
    QString tag;
    in >> tag;
    return tag;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Everything below a folder, with sizes, to see that nothing was written.
QStringList listing(const QString &folder)
{
    QStringList all;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        all << it.filePath() + QLatin1Char(' ') + QString::number(it.fileInfo().size());
    }
    all.sort();
    return all;
}
} // namespace

// Phase F of start-up on simulated drives. Each function runs in a process of
// its own (see CMakeLists.txt): the drive registry, the store of records and
// the vault tree live as long as the process.
class TstCommonPath : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StartUpEnvironment> m_env;
    std::unique_ptr<SimulatedDrives> m_drives;

    QString systemPath() const { return m_drives->mountPath(Serial) + SystemFolder; }

    // A drive set up before (record and key file), registered and chosen as
    // the working drive, as the drive phase of a normal start leaves it.
    void setUpDrive(const QMap<QString, QString> &deviceIni = {})
    {
        m_drives->addDrive(Serial, deviceIni);
        QVERIFY(QDir().mkpath(systemPath()));
        ZORStickAuthManager *store = ZORStickAuthManager::getInstance();
        store->addStickAuth(Serial);
        store->saveToFile(systemPath() + QStringLiteral("/stickauth.zor"), Serial);
        store->removeAll();
        QFile key(systemPath() + QLatin1Char('/') + Serial + QStringLiteral(".zok"));
        QVERIFY(key.open(QIODevice::WriteOnly));
        QCOMPARE(key.write(QByteArray(68, 'k')), qint64(68));
        key.close();
        ZORStickManager::getInstance()->updateSticks(true);
        QVERIFY(ZORStickManager::getInstance()->hasStick(Serial));
        MainWindow::workingDeviceID = Serial;
    }

    QString indexPath() const { return systemPath() + QStringLiteral("/filesys.zor"); }

    // The vaults of the tree as "name serial", with " +n" when n items of
    // their contents are in memory.
    static QStringList treeVaults()
    {
        QStringList all;
        const ZORFileSystem *root = ZORFileSystem::getInstance();
        for (int i = 0; i < root->getItemCount(); ++i) {
            const auto *vault = dynamic_cast<const ZORVault *>(root->getItemAt(i));
            if (!vault) {
                all << QStringLiteral("<not a vault>");
                continue;
            }
            all << vault->GetName() + QLatin1Char(' ') + vault->GetStickSerialNo() +
                       (vault->getItemCount() ? QStringLiteral(" +%1").arg(vault->getItemCount()) : QString());
        }
        return all;
    }

    void storeLanguage(const QString &language)
    {
        const DriveSettings drive(systemPath());
        {
            const auto settings = drive.open();
            if (!language.isNull())
                settings->setValue(QStringLiteral("Settings/Language"), language);
            settings->setValue(QStringLiteral("Settings/passwordhint"), QStringLiteral("hint"));
            DriveSettings::save(*settings);
        }
        drive.encryptBack();
    }

    static std::unique_ptr<MainWindow> start(MainWindow::StartUpPhase last)
    {
        MainWindow::setLastStartUpPhase(last);
        return std::make_unique<MainWindow>();
    }

private slots:
    void init()
    {
        m_env = std::make_unique<StartUpEnvironment>();
        m_drives = std::make_unique<SimulatedDrives>();
        QVERIFY(m_drives->isValid());
    }

    void cleanup()
    {
        m_drives.reset();
        m_env.reset();
    }

    // No working drive: the process ends, without a word.
    void noWorkingDrive()
    {
        setUpDrive();
        const auto w = start(MainWindow::StartUpPhase::E3);
        MainWindow::workingDeviceID.clear();
        ModalDriver driver;
        ExitTrap trap;
        QCOMPARE(trap.run([&] { MainWindowTestAccess::startCommonPath(w.get()); }), std::optional<int>(0));
        QVERIFY(driver.seen().isEmpty());
        QVERIFY(w->windowTitle().isEmpty());
    }

    void readOnlyDrive_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::newRow("plain") << QStringList()
                               << QStringLiteral(
                                      "%1 is not able to write to the USB Flash drive. Please check that the "
                                      "drive is not write protected, make sure you have write permission "
                                      "for this drive. Click OK to close %1.")
                                      .arg(ProductInfo::title())
                               << "OK";
        // A language from the command line is in force already.
        QTest::newRow("es_ES") << QStringList{"-lang", "es_ES"}
                               << QStringLiteral("%1 no puede escribir en la unidad flash USB. Compruebe que la unidad "
                                                 "no está protegida contra escritura y que tiene permiso de escritura "
                                                 "en ella. Haga clic en Aceptar para cerrar %1.")
                                      .arg(ProductInfo::title())
                               << QString::fromUtf8("Aceptar");
    }

    // A write-protected working drive: one box, the write-protect message,
    // then the process ends before the settings are read; nothing is written
    // to the drive.
    void readOnlyDrive()
    {
        QFETCH(QStringList, switches);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        m_env->setArguments(switches);
        setUpDrive({{QStringLiteral("readonly"), QStringLiteral("true")}});
        const QStringList before = listing(m_drives->mountPath(Serial));

        ModalDriver driver;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList captions;
        // The drive's authorisation file is not written, and no raw failed-write
        // warning comes before the write-protect message.
        driver.expectClass("QMessageBox")
            .run([&](QWidget *window) {
                auto *box = qobject_cast<QMessageBox *>(window);
                icon = box->icon();
                for (QAbstractButton *button : box->buttons())
                    captions << button->text();
            })
            .click(caption);
        ExitTrap trap;
        std::unique_ptr<MainWindow> w;
        QCOMPARE(trap.run([&] { w = start(MainWindow::StartUpPhase::F); }), std::optional<int>(0));

        QCOMPARE(driver.titles(), QStringList{QString()});
        QCOMPARE(driver.texts(), QStringList{text});
        QCOMPARE(icon, QMessageBox::Information);
        QCOMPARE(captions, QStringList{caption});
        QCOMPARE(listing(m_drives->mountPath(Serial)), before);
        // The settings were not read: no language was chosen from them or the locale.
        QCOMPARE(MainWindow::curLanguage, switches.value(1));
        QVERIFY(MainWindow::tempPath.isEmpty());
    }

    // A normal start on a drive without "filesys.zor": the window has its
    // title, the private folder exists and is handed over, the tree is empty.
    void withoutIndex()
    {
        setUpDrive();
        ModalDriver driver;
        const auto w = start(MainWindow::StartUpPhase::F);

        QVERIFY(driver.seen().isEmpty());
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Vennox Veltrane\u2122 V2.0"));
        QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
        QCOMPARE(MainWindow::tempPath, AppPaths::privateFolder());
        QVERIFY(QFileInfo(MainWindow::tempPath).isDir());
        QCOMPARE(modeOf(MainWindow::tempPath), 0700);
        QCOMPARE(ZORFileSystem::getInstance()->GetTempPath(), MainWindow::tempPath);
        QCOMPARE(ZORStickAuthManager::getInstance()->GetTempPath(), MainWindow::tempPath);
        QCOMPARE(ZORFileSystem::getInstance()->getItemCount(), 0);
        QVERIFY(!QFile::exists(systemPath() + QStringLiteral("/filesys.zor")));
        QVERIFY(!MainWindowTestAccess::skipVaultLoading(w.get()));
        QCOMPARE(MainWindowTestAccess::pluginReplyState(w.get()), 0);
        // The language came from the locale (C: English).
        QCOMPARE(MainWindow::curLanguage, QStringLiteral("en_US"));
        QCOMPARE(w->form()->cboLanguage->currentIndex(), 2);
    }

    // An index of an older version listing vaults of this drive and another:
    // rewritten in the current version with this drive's vaults only; the tree
    // lists them all, their contents not read.
    void olderIndex()
    {
        setUpDrive();
        const QString here = m_drives->mountPath(Serial) + QStringLiteral("/VennoxVeltrane Vault");
        QVERIFY(writeFile(indexPath(), plainIndex({{"Alpha", here, Serial},
                                                   {"Beta", "/media/other/VennoxVeltrane Vault", "OTHERDRIVE"},
                                                   {"Gamma", here, Serial}})));
        ModalDriver driver;
        const auto w = start(MainWindow::StartUpPhase::F);
        QVERIFY(driver.seen().isEmpty());
        QCOMPARE(treeVaults(), QStringList({"Alpha WORKDRIVE1", "Beta OTHERDRIVE", "Gamma WORKDRIVE1"}));

        QCOMPARE(currentTag(indexPath()), QStringLiteral("V1.0.3.AES256"));
        ZORFileSystem::getInstance()->removeAll();
        ZORFileSystem::getInstance()->appendFromFile(indexPath());
        QCOMPARE(treeVaults(), QStringList({"Alpha WORKDRIVE1", "Gamma WORKDRIVE1"}));
    }

    // An index naming vaults, none of them this drive's, is left as it is
    // rather than rewritten empty.
    void foreignIndex()
    {
        setUpDrive();
        const QByteArray index = plainIndex({{"Beta", "/media/other/VennoxVeltrane Vault", "OTHERDRIVE"}});
        QVERIFY(writeFile(indexPath(), index));
        QStringList warnings;
        ZORLogger::setOutputSink([&](const QByteArray &line) {
            if (line.contains(" W "))
                warnings << QString::fromUtf8(line);
        });
        ModalDriver driver;
        const auto w = start(MainWindow::StartUpPhase::F);
        ZORLogger::setOutputSink({});
        QVERIFY(driver.seen().isEmpty());
        QCOMPARE(readAll(indexPath()), index);
        QCOMPARE(treeVaults(), QStringList{"Beta OTHERDRIVE"});
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].contains(QStringLiteral("filesys.zor")), qPrintable(warnings[0]));
    }

    void invalidIndex_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("text");
        const QByteArray garbage("this is not an index at all, whatever its length");
        QTest::newRow("garbage") << garbage << QStringList() << QStringLiteral("Invalid archive.");
        // The text in a language whose letters Latin-1 cannot hold.
        QTest::newRow("translated") << garbage << QStringList{"-lang", "ja_JP"}
                                    << QString::fromUtf8(
                                           "\u7121\u52b9\u306a\u30a2\u30fc\u30ab\u30a4\u30d6\u3067\u3059\u3002");
        QByteArray cut;
        {
            QByteArray enciphered;
            QBuffer buffer(&enciphered);
            buffer.open(QIODevice::WriteOnly);
            const QByteArray plain =
                plainIndex({{"Alpha", "/x", Serial}, {"Gamma", "/y", Serial}}, QStringLiteral("V1.0.3.AES256"));
            ArchiveCipher::encrypt256(plain, buffer, CipherKeys::archiveKey().constData());
            cut = enciphered.left(enciphered.size() - 7);
        }
        QTest::newRow("cutShort") << cut << QStringList() << QStringLiteral("Invalid archive.");
    }

    // A damaged index: one warning with the failure's text, the file stays as
    // it was, no vault is listed, and start-up goes on to the login page.
    void invalidIndex()
    {
        QFETCH(QByteArray, index);
        QFETCH(QStringList, switches);
        QFETCH(QString, text);
        m_env->setArguments(switches);
        setUpDrive();
        QVERIFY(writeFile(indexPath(), index));
        ModalDriver driver;
        QList<QMessageBox::StandardButton> buttons;
        driver.expectClass("QMessageBox")
            .run([&](QWidget *window) {
                for (QAbstractButton *b : qobject_cast<QMessageBox *>(window)->buttons())
                    buttons << qobject_cast<QMessageBox *>(window)->standardButton(b);
            })
            .click(QStringLiteral("OK"));
        const auto w = start(MainWindow::StartUpPhase::H);
        QCOMPARE(driver.titles(), QStringList{ProductInfo::title()});
        QCOMPARE(driver.texts(), QStringList{text});
        QCOMPARE(buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QCOMPARE(readAll(indexPath()), index);
        QVERIFY(treeVaults().isEmpty());
        QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
    }

    void languageSource_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("combo");
        QTest::addColumn<QString>("login");
        QTest::newRow("stored") << "de_DE" << QStringList() << "de_DE" << 1 << "Anmelden";
        QTest::newRow("commandLineFirst") << "de_DE" << QStringList{"-lang", "fr_FR"} << "fr_FR" << 4 << "Connexion";
        QTest::newRow("storedNotListed") << "zh_SG" << QStringList() << "zh_SG" << 0 << "Login";
        QTest::newRow("noneStored") << QString() << QStringList() << "en_US" << 2 << "Login";
    }

    // On a normal start "-lang" decides, else the settings file, else the locale.
    void languageSource()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, switches);
        QFETCH(QString, language);
        QFETCH(int, combo);
        QFETCH(QString, login);
        m_env->setArguments(switches);
        setUpDrive();
        storeLanguage(stored);

        const auto w = start(MainWindow::StartUpPhase::F);
        QCOMPARE(MainWindow::curLanguage, language);
        QCOMPARE(w->form()->cboLanguage->currentIndex(), combo);
        QCOMPARE(w->form()->btnLogin->text(), login);
    }

    // "-lang zh_SG" on a normal start: used unchanged for this run, the form
    // stays English, and the settings store it for the next start.
    void commandLineLanguageStored()
    {
        m_env->setArguments({"-lang", "zh_SG"});
        setUpDrive();
        storeLanguage(QStringLiteral("de_DE"));
        {
            const auto w = start(MainWindow::StartUpPhase::F);
            QCOMPARE(MainWindow::curLanguage, QStringLiteral("zh_SG"));
            QCOMPARE(w->form()->cboLanguage->currentIndex(), 0);
            QCOMPARE(w->form()->btnLogin->text(), QStringLiteral("Login"));
            w->writeSettings();
            DriveSettings::workingDrive().encryptBack();
        }

        m_env->setArguments({});
        MainWindow::curLanguage.clear();
        const auto next = start(MainWindow::StartUpPhase::F);
        QCOMPARE(MainWindow::curLanguage, QStringLiteral("zh_SG"));
        QCOMPARE(next->form()->cboLanguage->currentIndex(), 0);
    }

    void firstRunLanguage_data()
    {
        QTest::addColumn<bool>("setUp");
        QTest::addColumn<QString>("language");
        QTest::newRow("firstRun") << false << "zh_CN";
        QTest::newRow("normalStart") << true << "zh_SG";
    }

    // The first run's language step runs only on a first run, and maps the
    // code given with "-lang".
    void firstRunLanguage()
    {
        QFETCH(bool, setUp);
        QFETCH(QString, language);
        m_env->setArguments({"-lang", "zh_SG"});
        if (setUp) {
            setUpDrive();
        } else {
            m_drives->addDrive(Serial);
            ZORStickManager::getInstance()->updateSticks(true);
        }
        const auto w = start(MainWindow::StartUpPhase::E2);
        QCOMPARE(MainWindow::curLanguage, language);
    }

    // After a first run the explorer page shows and the tree holds the new
    // vault: the index is neither read nor written.
    // The start's clean-up of the drive's "System Files" removes only the
    // writers' leftovers of their exact form, and writes through no link: a
    // leftover that is a second name of a file of "Documents" goes and that
    // file keeps its bytes; a look-alike of the user's, a name of earlier
    // versions' suffix, a link's target folder and a folder of a leftover's
    // name stay.
    void leftoversAtStart_data()
    {
        QTest::addColumn<QString>("linked");
        // The new file of the list, of the payload record, of the plain work copy.
        QTest::newRow("list") << "filesys.zor.tarnwell-tmp-H4rd00";
        QTest::newRow("record") << "payloads.pending.tarnwell-tmp-H4rd00";
        QTest::newRow("workCopy") << "tempconfig.zor.tarnwell-tmp-H4rd00";
    }
    void leftoversAtStart()
    {
        QFETCH(QString, linked);
        setUpDrive();
        const QString mount = m_drives->mountPath(Serial);
        const QString document = mount + QStringLiteral("/Documents/report.txt");
        QVERIFY(QDir().mkpath(mount + QStringLiteral("/Documents/Photos")));
        const QByteArray bytes(65536, 'd');
        QVERIFY(writeFile(document, bytes));
        QVERIFY(writeFile(mount + QStringLiteral("/Documents/Photos/a.jpg"), "photo"));
        const QString system = systemPath();
        QCOMPARE(::link(QFile::encodeName(document).constData(),
                        QFile::encodeName(system + QLatin1Char('/') + linked).constData()),
                 0);
        // Of earlier versions' form, a second name of another file: kept,
        // never written through.
        const QString other = mount + QStringLiteral("/Documents/notes.txt");
        const QByteArray otherBytes(4096, 'n');
        QVERIFY(writeFile(other, otherBytes));
        const QString former = system + QStringLiteral("/filesys.zor.H4rd01");
        QCOMPARE(::link(QFile::encodeName(other).constData(), QFile::encodeName(former).constData()), 0);
        QVERIFY(QFile::link(mount + QStringLiteral("/Documents/Photos"),
                            system + QStringLiteral("/favicons.zor.tarnwell-tmp-D1r000")));
        QVERIFY(QDir().mkpath(system + QStringLiteral("/pwd.dat.tarnwell-tmp-F0ld3r")));
        QVERIFY(writeFile(system + QStringLiteral("/pwd.dat.tarnwell-tmp-F0ld3r/inside"), "kept"));
        const QString real = system + QStringLiteral("/stickauth.zor.tarnwell-tmp-Re4l00");
        QVERIFY(writeFile(real, "left"));
        const QStringList lookAlikes{"movie.idx.backup", "filesys.zor.backup", "payloads.pending.Ab12Cd",
                                     "WORKDRIVE1.zok.backup"};
        for (const QString &name : lookAlikes)
            QVERIFY(writeFile(system + QLatin1Char('/') + name, "mine"));

        ModalDriver driver;
        const auto w = start(MainWindow::StartUpPhase::F);
        QVERIFY(driver.seen().isEmpty());
        // Nothing of the user's is touched...
        QCOMPARE(readAll(document), bytes);
        QCOMPARE(readAll(other), otherBytes);
        QCOMPARE(readAll(former), otherBytes);
        for (const QString &name : lookAlikes)
            QCOMPARE(readAll(system + QLatin1Char('/') + name), QByteArray("mine"));
        QCOMPARE(readAll(mount + QStringLiteral("/Documents/Photos/a.jpg")), QByteArray("photo"));
        QCOMPARE(readAll(system + QStringLiteral("/pwd.dat.tarnwell-tmp-F0ld3r/inside")), QByteArray("kept"));
        // ... and the leftovers are gone.
        QVERIFY(!QFileInfo::exists(system + QLatin1Char('/') + linked));
        QVERIFY(!QFileInfo::exists(real));
        QVERIFY(!QFileInfo(system + QStringLiteral("/favicons.zor.tarnwell-tmp-D1r000")).isSymLink());
    }

    void afterFirstRun()
    {
        setUpDrive();
        const QString index = systemPath() + QStringLiteral("/filesys.zor");
        QFile garbage(index);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("not an index");
        garbage.close();

        const auto w = start(MainWindow::StartUpPhase::E3);
        w->form()->centralStackedWidget->setCurrentIndex(1);
        ModalDriver driver;
        MainWindowTestAccess::startCommonPath(w.get());
        QVERIFY(driver.seen().isEmpty());
        QCOMPARE(readAll(index), QByteArray("not an index"));
        QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 1);
        QCOMPARE(w->windowTitle(), ProductInfo::title());
    }
};

QTEST_MAIN(TstCommonPath)
#include "tst_commonpath.moc"
