#include "AppPaths.h"
#include "ExitTrap.h"
#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "ProductInfo.h"
#include "SimulatedDrives.h"
#include "StartUpEnvironment.h"
#include "ZORFileSystem.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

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

    // A write-protected working drive: one box, then the process ends before
    // the settings are read; nothing is written to the drive.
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

    // After a first run the explorer page shows and the tree holds the new
    // vault: the index is neither read nor written.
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
