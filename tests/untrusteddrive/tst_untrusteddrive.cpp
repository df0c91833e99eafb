#include "AppPaths.h"
#include "ExitTrap.h"
#include "FakeDocumentLauncher.h"
#include "LoginSession.h"
#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "PreparedDrive.h"
#include "SimulatedDrives.h"
#include "StartUpEnvironment.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORFileWatcher.h"
#include "ZORProgressDialog.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"
#include "ZORVault.h"

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A drive anybody may have prepared: links, FIFOs and folders that lead off
// it, met from a plain start and from the user's steps. Every row runs in a
// process of its own (see CMakeLists.txt): the registry and the tree live as
// long as the process.
namespace
{
const QString Own = QStringLiteral("OWN0001");
const QString Vault = QStringLiteral("USB Flash Drive");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool isLink(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool isFifo(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Replaces `path` by a link to `target`, or by a FIFO when `target` is empty.
bool plant(const QString &path, const QString &target = QString())
{
    ::unlink(QFile::encodeName(path).constData());
    if (target.isEmpty())
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0;
}

// Should a FIFO be opened for reading after all, a writer comes after three
// minutes (far beyond a start and a login on a busy machine) and lets the open
// return; rescued() then tells the test a reader was left waiting on it.
class FifoRescue
{
public:
    explicit FifoRescue(const QString &fifo) : m_fifo(QFile::encodeName(fifo))
    {
        m_thread = std::thread([this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_done.wait_for(lock, std::chrono::seconds(180), [this] { return m_finished; }))
                return;
            // Opens only while a reader holds the FIFO open.
            const int fd = ::open(m_fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_rescued = true;
                ::close(fd);
            }
        });
    }
    ~FifoRescue()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }
    FifoRescue(const FifoRescue &) = delete;
    FifoRescue &operator=(const FifoRescue &) = delete;
    bool rescued() const { return m_rescued; }

private:
    QByteArray m_fifo;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::atomic<bool> m_rescued{false};
    std::thread m_thread;
};

// Every entry below `folder`, sorted.
QStringList tree(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next().mid(folder.size());
    entries.sort();
    return entries;
}
} // namespace

class TstUntrustedDrive : public QObject
{
    Q_OBJECT

private:
    static std::unique_ptr<MainWindow> start()
    {
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        return std::make_unique<MainWindow>();
    }

private slots:
    void init()
    {
        MainWindow::writeLog = false;
        MainWindow::tempPath.clear();
    }

    // Something planted in the working drive's system folder: the start and
    // the login go on at once, say what the file's own damage says, and
    // nothing off the drive changes.
    void planted_data()
    {
        QTest::addColumn<QString>("name");   // in the system folder; "%1" the serial
        QTest::addColumn<QString>("target"); // "bashrc", "settings" (a link), "" (a FIFO)
        QTest::addColumn<QString>("startBox");
        QTest::addColumn<QString>("loginBox");
        QTest::newRow("workCopyToBashrc") << "tempconfig.zor"
                                          << "bashrc"
                                          << ""
                                          << "";
        QTest::newRow("workCopyToOwnSettings") << "tempconfig.zor"
                                               << "settings"
                                               << ""
                                               << "";
        QTest::newRow("lockFifo") << "tempconfig.zor.lock"
                                  << ""
                                  << ""
                                  << "";
        // The box names the drive and the file: it may be any drive's.
        QTest::newRow("stickauthFifo") << "stickauth.zor"
                                       << ""
                                       << "The authorisation file of the USB flash drive %mount cannot be read: "
                                          "%path\n\nInvalid archive."
                                       << "";
        QTest::newRow("filesysFifo") << "filesys.zor"
                                     << ""
                                     << "Invalid archive."
                                     << "";
        // Told as damaged, never as a wrong password.
        QTest::newRow("keyFifo") << "%1.zok"
                                 << ""
                                 << ""
                                 << "The key file of this USB flash drive is damaged or cannot be read, so the drive "
                                    "cannot be opened. Your password is not the cause. Nothing on the drive has been "
                                    "changed.";
        // Listed, with the others the login could not read, in one window.
        QTest::newRow("indexFifo") << Vault + "-%1.idx"
                                   << ""
                                   << "" << Vault + ": Can not load Vault from file %path";
    }

    void planted()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QFETCH(QString, startBox);
        QFETCH(QString, loginBox);
        LoginSession s;
        s.options.settings = {{QStringLiteral("passwordhint"), QStringLiteral("the hint")}};
        QVERIFY(PreparedDrive::prepare(s.drives, Own, s.options));
        s.serial = Own;
        s.mount = s.drives.mountPath(Own);
        AppPaths::setBundleFolder(s.mount);
        const QString bashrc = s.env.home() + QStringLiteral("/.bashrc");
        QVERIFY(writeFile(bashrc, "echo mine\n"));
        const QString ownSettings = s.env.home() + QStringLiteral("/.config/tarnwell/VennoxVeltrane.ini");
        const QByteArray ownBefore = readAll(ownSettings);
        QVERIFY(ownBefore.contains("UpdateService"));
        // A settings text the drive chose, whose work copy goes through the link.
        const QString path = s.systemFolder() + QLatin1Char('/') + name.arg(Own);
        QVERIFY(plant(path, target == "bashrc" ? bashrc : target == "settings" ? ownSettings : QString()));
        const FifoRescue rescue(path);

        ModalDriver driver;
        if (!startBox.isEmpty())
            driver.expectClass("QMessageBox").click("OK");
        s.w = start();
        if (name != "filesys.zor")
            QVERIFY(PreparedDrive::appendVaultList(s.mount, Own));
        startBox.replace("%mount", s.mount).replace("%path", path);
        QCOMPARE(driver.texts(), startBox.isEmpty() ? QStringList() : QStringList{startBox});
        QCOMPARE(MainWindow::workingDeviceID, Own);
        QVERIFY(s.w->isScreenLocked());

        QString listed;
        if (!loginBox.isEmpty())
            driver.expectClass("QDialog")
                .run([&listed](QWidget *window) {
                    if (auto *list = window->findChild<QPlainTextEdit *>("unreadableVaults"))
                        listed = list->toPlainText();
                })
                .click("OK");
        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
        s.login(s.options.password);
        // A FIFO opened for reading would have blocked until the rescue came.
        QVERIFY(!rescue.rescued());
        const QString index = s.systemFolder() + QLatin1Char('/') + Vault + QLatin1Char('-') + Own + ".idx";
        const QStringList texts =
            listed.isEmpty() ? driver.texts().mid(startBox.isEmpty() ? 0 : 1) : QStringList{listed};
        QCOMPARE(texts, loginBox.isEmpty() ? QStringList() : QStringList{QString(loginBox).replace("%path", index)});
        QCOMPARE(s.w->isScreenLocked(), name.endsWith(".zok"));

        // The computer's files stay as they were, and so does a FIFO the
        // program never replaces on its own.
        QCOMPARE(readAll(bashrc), QByteArray("echo mine\n"));
        QCOMPARE(readAll(ownSettings), ownBefore);
        if (target.isEmpty() && name != "stickauth.zor" && name != "tempconfig.zor.lock")
            QVERIFY(isFifo(path));
        // The settings were read from the drive's file, not from the link.
        if (name == "tempconfig.zor")
            QVERIFY(!isLink(path));
        if (!name.endsWith(".zok"))
            QCOMPARE(MainWindowTestAccess::passwordHint(s.w.get()), QStringLiteral("the hint"));
    }

    // A lent drive beside the user's own, its vault area or system folder a
    // link to a folder of the computer: at the start and at its insertion,
    // nothing is read or written there, the drive counts as not set up and
    // the own drive stays the working drive.
    void linkedFolders_data()
    {
        QTest::addColumn<QString>("linked"); // below the lent drive's mount point
        QTest::addColumn<bool>("inserted");  // after the start, not before
        QTest::newRow("systemFilesAtStart") << "VennoxVeltrane Vault/System Files" << false;
        QTest::newRow("vaultAreaAtStart") << "VennoxVeltrane Vault" << false;
        QTest::newRow("systemFilesInserted") << "VennoxVeltrane Vault/System Files" << true;
        QTest::newRow("vaultAreaInserted") << "VennoxVeltrane Vault" << true;
    }

    void linkedFolders()
    {
        QFETCH(QString, linked);
        QFETCH(bool, inserted);
        LoginSession s;
        QVERIFY(PreparedDrive::prepare(s.drives, Own, s.options));
        s.serial = Own;
        s.mount = s.drives.mountPath(Own);
        AppPaths::setBundleFolder(s.mount);
        // The computer's folder holds what a set-up drive holds.
        const QString elsewhere = s.env.home() + QStringLiteral("/.config/tarnwell");
        QVERIFY(QDir().mkpath(elsewhere + QStringLiteral("/System Files")));
        const QStringList before = tree(elsewhere);
        const auto lend = [&] {
            const QString lent = s.drives.addPreparedDrive(QStringLiteral("AAA0001"), {});
            QVERIFY(!lent.isEmpty());
            const QString link = lent + QLatin1Char('/') + linked;
            QVERIFY(QDir().mkpath(QFileInfo(link).path()));
            QVERIFY(
                plant(link, linked.endsWith("System Files") ? elsewhere + QStringLiteral("/System Files") : elsewhere));
        };
        if (!inserted)
            lend();

        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        s.w = start();
        if (inserted) {
            QCOMPARE(driver.seen().size(), 0);
            lend();
            ZORStickManager::getInstance()->updateSticks(true);
            s.w->onSticksInserted();
        }
        QCOMPARE(driver.seen().size(), 1);
        QVERIFY2(driver.texts().first().startsWith("cannot open file for write"), qPrintable(driver.texts().first()));
        QCOMPARE(MainWindow::workingDeviceID, Own);
        QVERIFY(!ZORStickAuthManager::getInstance()->getStickAuth(QStringLiteral("AAA0001")));
        QVERIFY(ZORStickManager::getInstance()->getStick(QStringLiteral("AAA0001"))->preparedFiles().isEmpty());
        QVERIFY(!ZORStickManager::getInstance()->getStick(QStringLiteral("AAA0001"))->keyFileExists());
        QCOMPARE(tree(elsewhere).join(QLatin1Char(' ')), before.join(QLatin1Char(' ')));

        // The user's own drive works as ever.
        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        QCOMPARE(tree(elsewhere).join(QLatin1Char(' ')), before.join(QLatin1Char(' ')));
    }

    // A fresh drive whose vault area is a link to a folder of the computer:
    // the first run, its pages accepted, writes nothing there.
    void firstRunLinked()
    {
        StartUpEnvironment env;
        SimulatedDrives drives;
        const QString mount = drives.addDrive(Own);
        AppPaths::setBundleFolder(mount);
        const QString elsewhere = env.home() + QStringLiteral("/.config/tarnwell");
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(plant(mount + QStringLiteral("/VennoxVeltrane Vault"), elsewhere));
        const QStringList before = tree(elsewhere);

        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        const auto press = [](const char *name) {
            return [name](QWidget *page) {
                auto *button = page->findChild<QAbstractButton *>(QLatin1String(name));
                QVERIFY2(button, name);
                button->click();
            };
        };
        driver.expectClass("VennoxRegisterDialog").run(press("btnNext"));
        driver.expectClass("vennox_eula").tick(QStringLiteral("checkBox")).run(press("btnNext"));
        driver.expectClass("vennox_howto").run(press("btnNext"));
        driver.expectClass("TWLiteCreatePasswordDialog")
            .type(QStringLiteral("lnePassword"), QStringLiteral("Right#Pass1"))
            .type(QStringLiteral("lneRePassword"), QStringLiteral("Right#Pass1"))
            .run(press("btnOK"));
        driver.expectClass("QMessageBox").click("OK");
        driver.expectClass("QMessageBox").click("OK");
        std::unique_ptr<MainWindow> w;
        ExitTrap trap;
        trap.run([&] { w = start(); });
        // Each write the first run tried was refused and said so.
        for (const ModalDriver::Seen &seen : driver.seen())
            if (seen.className == QLatin1String("QMessageBox"))
                QVERIFY2(seen.text.startsWith(QStringLiteral("cannot")), qPrintable(seen.text));
        QCOMPARE(tree(elsewhere).join(QLatin1Char(' ')), before.join(QLatin1Char(' ')));
        QVERIFY(isLink(mount + QStringLiteral("/VennoxVeltrane Vault")));
    }

    // Two set-up drives, one of them the drive the program runs from: that
    // one is the working drive at every start, whichever sorts first.
    void ownDriveFirst_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("lent");
        QTest::newRow("ownSortsFirst") << "AAA0001"
                                       << "ZZZ0001";
        QTest::newRow("ownSortsLast") << "ZZZ0001"
                                      << "AAA0001";
    }

    void ownDriveFirst()
    {
        QFETCH(QString, own);
        QFETCH(QString, lent);
        StartUpEnvironment env;
        SimulatedDrives drives;
        PreparedDrive::Options options;
        QVERIFY(PreparedDrive::prepare(drives, lent, options));
        QVERIFY(PreparedDrive::prepare(drives, own, options));
        AppPaths::setBundleFolder(drives.mountPath(own));
        for (int round = 0; round < 3; ++round) {
            const auto w = start();
            QCOMPARE(MainWindow::workingDeviceID, own);
            QCOMPARE(ZORStickManager::getInstance()->serialsOwnDriveFirst(AppPaths::bundleFolder()),
                     QStringList({own, lent}));
        }
        // The program run from elsewhere: the drives in the order of their serials.
        AppPaths::setBundleFolder(env.bundleFolder());
        const auto w = start();
        QCOMPARE(MainWindow::workingDeviceID, QStringLiteral("AAA0001"));
    }

    // A payload that is a link to a file of the computer: writing an edited
    // working copy back, and adding a file over the item with "Yes", replace
    // the link and leave the computer's file as it was.
    void payloadLink_data()
    {
        QTest::addColumn<bool>("writeBack");
        QTest::newRow("writeBack") << true;
        QTest::newRow("replace") << false;
    }

    void payloadLink()
    {
        QFETCH(bool, writeBack);
        FakeDocumentLauncher::Scope launcher;
        LoginSession s;
        s.options.vaults = {{QStringLiteral("Private"), {QStringLiteral("Docs")}, 2}};
        QVERIFY(s.startLoggedIn());
        ZORVault *vault = LoginSession::vault(QStringLiteral("Private"));
        QVERIFY(vault);
        if (!vault->isLoaded())
            vault->load();
        // By display name: the vault's own getItem walks a path.
        auto *docs =
            dynamic_cast<ZORItemContainer *>(static_cast<ZORItemContainer *>(vault)->getItem(QStringLiteral("Docs")));
        QVERIFY(docs);
        QTemporaryDir sources;
        const QString first = sources.filePath(QStringLiteral("notes.txt"));
        QVERIFY(writeFile(first, "first notes"));
        MainWindowTestAccess::beginTransfer(s.w.get());
        MainWindowTestAccess::progressDialog(s.w.get())->reset();
        bool ask = true;
        QVERIFY(s.w->encryptFile(docs, first, ask, QStringLiteral("notes.txt")));
        auto *file = dynamic_cast<ZORFile *>(docs->getItem(QStringLiteral("notes.txt")));
        QVERIFY(file);
        const QString secret = s.env.home() + QStringLiteral("/.ssh/authorized_keys");
        QVERIFY(writeFile(secret, "ssh-ed25519 mine\n"));

        ModalDriver driver;
        if (writeBack) {
            s.w->openFileInEditor(file);
            QCOMPARE(launcher->opened.size(), 1);
            const QString copy = launcher->opened.first();
            QVERIFY(plant(file->GetFullPhysicalPath(), secret));
            QVERIFY(writeFile(copy, "edited notes"));
            QFile touched(copy);
            QVERIFY(touched.open(QIODevice::ReadWrite));
            QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
            touched.close();
            MainWindowTestAccess::fileWatcher(s.w.get())->writeBackChanged();
        } else {
            QVERIFY(plant(file->GetFullPhysicalPath(), secret));
            const QString second = sources.filePath(QStringLiteral("again/NOTES.txt"));
            QVERIFY(writeFile(second, "edited notes"));
            driver.expectClass("QMessageBox").click(" Yes ");
            MainWindowTestAccess::beginTransfer(s.w.get());
            MainWindowTestAccess::progressDialog(s.w.get())->reset();
            ask = true;
            QVERIFY(s.w->encryptFile(docs, second, ask, QStringLiteral("NOTES.txt")));
        }
        QCOMPARE(readAll(secret), QByteArray("ssh-ed25519 mine\n"));
        QVERIFY(!isLink(file->GetFullPhysicalPath()));
        QTemporaryDir out;
        file->decrypt(out.filePath(QStringLiteral("plain")), ZOREncryptionAES256);
        QCOMPARE(readAll(out.filePath(QStringLiteral("plain"))), QByteArray("edited notes"));
    }
};

QTEST_MAIN(TstUntrustedDrive)
#include "tst_untrusteddrive.moc"
