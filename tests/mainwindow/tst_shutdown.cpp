#include "AppPaths.h"
#include "CipherKeys.h"
#include "DeviceSource.h"
#include "DriveSettings.h"
#include "EditorSaves.h"
#include "ExitTrap.h"
#include "FakeDocumentLauncher.h"
#include "FileCipher.h"
#include "FileDialogChoice.h"
#include "FileFixtures.h"
#include "FileSizeLimit.h"
#include "LoginSession.h"
#include "LoopbackHttpServer.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "QuitSignals.h"
#include "ServiceSettings.h"
#include "SimulatedDeviceSource.h"
#include "SlotRecorder.h"
#include "VaultFiles.h"
#include "WorkingCopyNote.h"
#include "ZORCryptoThread.h"
#include "ZORExpiredDate.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORFolder.h"
#include "ZORLogger.h"
#include "ZORSearchModel.h"
#include "ZORStickManager.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDataStream>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTreeView>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>

// The window's last steps of construction and its destruction: look,
// connections, and what a quit leaves on the drive. Exit statuses are read
// from a child process running this executable with "--child".
namespace
{
// The waits between the test and its child guard against a hang only: far
// beyond what each step takes on a busy machine under the sanitizers. A child
// holds its work for the signal longer than the test waits for its end, so a
// quit that a held loop misses fails the test instead of passing late.
constexpr int ReadyBoundMs = 240000;
constexpr int EndBoundMs = 180000;
constexpr int HoldMs = 2 * EndBoundMs;
constexpr int WriteBackBoundMs = 120000;

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Payloads, indexes and the list of vaults, by path below the mount.
QMap<QString, QByteArray> vaultFiles(const QString &mount)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(mount, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileName();
        if (name.endsWith(".dat") || name.endsWith(".idx") || name == "filesys.zor")
            files.insert(QDir(mount).relativeFilePath(path), bytesOf(path));
    }
    return files;
}

// The settings file's plain text; empty when it does not decrypt.
QByteArray settingsText(const QString &systemFolder)
{
    QTemporaryDir tmp;
    const QString plain = tmp.filePath("plain");
    const QByteArray key = CipherKeys::archiveKey();
    if (!FileCipher::decryptFile256(systemFolder + "/tarnwellconfig.zor", plain, key.constData()))
        return {};
    return bytesOf(plain);
}

// The language the settings file holds; empty when it does not decrypt.
QString languageIn(const QString &systemFolder)
{
    for (const QByteArray &line : settingsText(systemFolder).split('\n')) {
        if (line.startsWith("Language="))
            return QString::fromUtf8(line.mid(9).trimmed());
    }
    return QString();
}

// Everything in the private folder: files, folders, links.
QStringList privateEntries()
{
    QStringList entries;
    QDirIterator it(AppPaths::privateFolder(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(AppPaths::privateFolder()).relativeFilePath(it.next());
    return entries;
}

// Chooses German on the login page, as the session's language.
bool chooseGerman(const LoginSession &s)
{
    const int german = s.ui()->cboLanguage->findText("Deutsch");
    if (german <= 0)
        return false;
    s.ui()->cboLanguage->setCurrentIndex(german);
    return MainWindow::curLanguage == "de_DE";
}

// Opens `menu` from the window's menu bar and clicks `action` in it.
void chooseFromMenu(QMainWindow *w, QMenu *menu, QAction *action)
{
    QMenuBar *bar = w->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    for (int i = 0; i < 200 && !menu->isVisible(); ++i)
        QTest::qWait(10);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

// The drives of a folder of simulated drives, less one whose USB device went
// while its files stay where they were.
class DevicesWithout : public DeviceSource
{
public:
    DevicesWithout(const QString &folder, const QString &gone) : m_source(folder), m_gone(gone) {}
    bool usbSticks(QHash<QString, USBStick> *devices) const override
    {
        const bool listed = m_source.usbSticks(devices);
        devices->remove(m_gone);
        return listed;
    }
    QString mountPath(const QString &bsdName) const override { return m_source.mountPath(bsdName); }

private:
    SimulatedDeviceSource m_source;
    QString m_gone;
};

// An update archive with an updater that does nothing.
// The save an application writes in pieces while the signal comes.
QByteArray savedInPieces()
{
    return QByteArray(4 << 10, 'x') + "after";
}

QByteArray updateArchive()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << QString("/tarnwellliteupgrade.app/Contents/MacOS/tarnwellliteupgrade") << qCompress("#!/bin/sh\n");
    return bytes;
}

void typePassword(const LoginSession &s)
{
    auto *field = s.w->findChild<QLineEdit *>(QStringLiteral("ledPassword"));
    field->setText(s.options.password);
    QTest::keyClick(field, Qt::Key_Return);
}

// What a file item holds, deciphered.
QByteArray itemText(ZORFile *file, MainWindow *w)
{
    QTemporaryDir out;
    try {
        file->decrypt(out.filePath("plain"), w->getItemVault(file)->GetVaultType());
    } catch (...) {
        return QByteArray();
    }
    return readAll(out.filePath("plain"));
}

// The child: a logged-in window on a prepared drive, its language chosen on
// the login page, ended as `how` says; the status is that of the event loop.
// Prints the time the destruction took, the language the settings file
// holds afterwards and what the private folder still holds.
int runChild(const QString &how)
{
    LoginSession s;
    s.options.settings = {{QStringLiteral("doNotShowHowTo"), true}};
    if (how == "watcher")
        s.options.passwordAgeDays = 30;
    if (!s.start())
        return 90;
    // A poll that lasts the day: a destruction that does not wake the
    // watcher's wait never ends, and the test's bound on the end catches it.
    if (how == "watcher")
        MainWindowTestAccess::expiredDate(s.w.get())->setPollInterval(24 * 3600 * 1000);
    s.w->show();
    if (!chooseGerman(s))
        return 92;
    typePassword(s);
    if (s.w->isScreenLocked())
        return 91;
    std::unique_ptr<FileSizeLimit> limit;
    std::unique_ptr<LoopbackHttpServer> service;
    FakeDocumentLauncher::Scope launcher;
    // Not a test function here: what it cannot answer shows in the output.
    ModalDriver driver(false);
    // The ends that come from outside: a signal once the child says "ready".
    const bool signalled = how.startsWith("SIG") || how == "signalAtQuestion";
    std::atomic_bool quitAsked{false};
    if (signalled)
        QuitSignals::install([w = s.w.get(), &quitAsked](int) {
            w->quitOnSignal();
            quitAsked = true;
        });
    // A working copy open in its application, edited to "after" before the end.
    std::optional<EditorSaves::PausedSaver> saving;
    QPointer<ZORFile> file;
    QString copy;
    QTemporaryDir source;
    if (signalled || how == "editThenExit") {
        auto *documents =
            dynamic_cast<ZORItemContainer *>(ZORFileSystem::getInstance()->findItemByPath("USB Flash Drive/Documents"));
        const QString plain = source.filePath("notes.txt");
        if (!documents || !writeFile(plain, "before"))
            return 94;
        file = documents->addFile(plain);
        ZORVault *vault = s.w->getItemVault(file);
        file->encrypt(plain, ZOREncryptionTypes(vault->GetVaultType()));
        vault->save();
        s.w->openFileInEditor(file);
        if (launcher->opened.size() != 1)
            return 95;
        copy = launcher->opened.first();
        // An application writing its save in pieces with pauses between them
        // when the signal comes: the end waits for the whole save.
        if (how == "SIGTERMWhileSaving") {
            saving.emplace(copy, savedInPieces(), 10, 120);
        } else if (signalled) {
            // Saved in place in two writes, the first gone back into the item
            // before the second: the signal's write-back takes the whole save.
            if (!writeFile(copy, "af"))
                return 96;
            QElapsedTimer waited;
            waited.start();
            while (itemText(file, s.w.get()) != "af" && !waited.hasExpired(WriteBackBoundMs))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QFile rest(copy);
            if (!rest.open(QIODevice::WriteOnly | QIODevice::Append) || rest.write("ter") != 3 || !rest.flush())
                return 96;
        }
    }
    if (how == "signalAtQuestion") {
        // Edit > Delete on the file asks first; the question stands at the signal.
        driver.ignoreClass("QDialog");
        s.w->updateView(dynamic_cast<ZORItemContainer *>(file->GetParent()));
        s.w->showFileSystemView();
        auto *timer = new QTimer(s.w.get());
        QObject::connect(timer, &QTimer::timeout, timer, [timer] {
            if (QApplication::activeModalWidget()) {
                timer->stop();
                std::printf("ready\n");
                std::fflush(stdout);
            }
        });
        timer->start(20);
    }
    // Work under way at the signal: a folder added through File > Add
    // File(s), or six vault files pasted into another folder. The work goes
    // on only once the quit was asked.
    QTemporaryDir batch;
    const QString top = batch.filePath("Batch");
    int guiStarts = 0;
    std::atomic_int workerStarts{0};
    if (how.startsWith("SIGTERMDuring")) {
        QDir().mkpath(top);
        for (int n = 1; n <= 6; ++n)
            writeFixture(top + QString("/f%1").arg(n, 2, 10, QLatin1Char('0')),
                         randomBytes(n == 2 && how == "SIGTERMDuringAdd" ? 24 << 20 : 1000 + n, quint32(n)));
        s.w->showFileSystemView();
    }
    if (how == "SIGTERMDuringPaste") {
        auto *documents = dynamic_cast<ZORItemContainer *>(file->GetParent());
        ZORVault *vault = s.w->getItemVault(file);
        ZORItemContainer *pack = documents->addFolder("pack");
        for (const QFileInfo &entry : QDir(top).entryInfoList(QDir::Files, QDir::Name))
            pack->addFile(entry.filePath())->encrypt(entry.filePath(), ZOREncryptionTypes(vault->GetVaultType()));
        ZORItemContainer *dest = documents->addFolder("Batch");
        s.w->onFileSystemChanged(vault);
        // Edit > Copy on all of them; Edit > Paste comes in the destination.
        s.w->updateView(pack);
        s.ui()->zorViewStackedWidget->setCurrentIndex(0);
        s.ui()->treeView->setFocus();
        s.ui()->treeView->selectAll();
        chooseFromMenu(s.w.get(), s.ui()->menuEdit, s.ui()->actionCopyItem);
        s.w->updateView(dest);
        s.ui()->treeView->setFocus();
        driver.ignoreClass("QProgressDialog");
        auto *timer = new QTimer(s.w.get());
        QObject::connect(timer, &QTimer::timeout, timer, [timer, &quitAsked] {
            auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
            if (!progress || progress->value() < 2)
                return;
            timer->stop();
            // A busy machine may let the paste go past its second item
            // before this look: the parent judges by where it was held.
            std::printf("held at: %d\nready\n", progress->value());
            std::fflush(stdout);
            // Inside the paste's loop until the signal was handled.
            QElapsedTimer held;
            held.start();
            while (!quitAsked && !held.hasExpired(HoldMs))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        });
        timer->start(1);
    }
    if (how == "SIGTERMDuringAdd") {
        s.w->updateView(dynamic_cast<ZORItemContainer *>(file->GetParent()));
        s.ui()->treeView->setFocus();
        ZORCryptoThread *worker = MainWindowTestAccess::cryptoThread(s.w.get());
        QObject::connect(
            worker, &ZORCryptoThread::progress, s.w.get(),
            [&guiStarts](int percent) {
                if (percent == 0 && ++guiStarts == 2) {
                    std::printf("ready\n");
                    std::fflush(stdout);
                }
            },
            Qt::QueuedConnection);
        // Connected second, so that the window hears of the start first.
        QObject::connect(
            worker, &ZORCryptoThread::progress, worker,
            [&](int percent) {
                if (percent != 0 || ++workerStarts != 2)
                    return;
                QElapsedTimer held;
                held.start();
                while (!quitAsked && !held.hasExpired(HoldMs))
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            },
            Qt::DirectConnection);
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&top](QWidget *d) { chooseFiles(d, {top}); });
    }
    if (how == "update") {
        // Help > Check for updates > Check now > Update > OK.
        LoopbackHttpServer::trustCertificate();
        service.reset(LoopbackHttpServer::trusted());
        if (!service->start())
            return 93;
        const QByteArray base = service->baseUrl().toEncoded();
        service->setReply("<r><ReleaseNote>n</ReleaseNote><version>6</version><url>" + base + "/u.zup</url></r>");
        LoopbackHttpServer::Reply archive;
        archive.body = updateArchive();
        service->setReplyFor("/u.zup", archive);
        QSettings(QSettings::IniFormat, QSettings::UserScope, "tarnwell", "VennoxVeltrane")
            .setValue(ServiceSettings::UpdateServiceSetting, QString::fromLatin1(base));
        const auto press = [](const char *button) {
            return [button](QWidget *w) { QTest::mouseClick(w->findChild<QPushButton *>(button), Qt::LeftButton); };
        };
        driver.ignoreClass("QProgressDialog");
        driver.expectClass("UpdateConfigDialog").run(press("btnCheckUpdateNow"));
        driver.expectClass("UpdateAvailableDialog").run(press("btnUpdate"));
        driver.expectClass("QMessageBox").run([](QWidget *w) {
            qobject_cast<QMessageBox *>(w)->buttons().first()->click();
        });
    }
    QTimer::singleShot(0, s.w.get(), [&] {
        if (how == "writeFails")
            limit = std::make_unique<FileSizeLimit>(200);
        if (how == "SIGTERMDuringAdd") {
            MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionAdd_Files);
            return;
        }
        if (how == "SIGTERMDuringPaste") {
            chooseFromMenu(s.w.get(), s.ui()->menuEdit, s.ui()->actionPasteItem);
            return;
        }
        if (how.startsWith("SIG")) {
            std::printf("ready\n");
            std::fflush(stdout);
            return;
        }
        if (how == "signalAtQuestion") {
            QTreeView *view = s.ui()->treeView;
            QAbstractItemModel *model = view->model();
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, 0);
                if (index.data().toString() == "notes.txt")
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
            }
            chooseFromMenu(s.w.get(), s.ui()->menuEdit, s.ui()->actionDeleteItem);
            return;
        }
        if (how == "editThenExit") {
            // Saved as some editors save: the file goes, and a new one comes a
            // moment later. The watcher looks again within a second; Exit
            // comes first.
            QFile::remove(copy);
            QTest::qWait(30);
            writeFile(copy, "after");
        }
        if (how == "close")
            s.w->close();
        else if (how == "update")
            chooseFromMenu(s.w.get(), s.ui()->menuHelps, s.ui()->actionCheckUpdate);
        else
            chooseFromMenu(s.w.get(), s.ui()->menuFile, s.ui()->actionExit);
    });
    const int status = QApplication::exec();
    if (file) {
        // What the item holds once the session has ended, before the tree goes.
        QTemporaryDir out;
        file->decrypt(out.filePath("plain"), s.w->getItemVault(file)->GetVaultType());
        std::printf("item: %s\n", readAll(out.filePath("plain")).constData());
    } else if (!copy.isEmpty()) {
        std::printf("item: <gone>\n");
    }
    if (how.startsWith("SIGTERMDuring"))
        std::printf("saved: %s\n", qPrintable(savedVaultFiles(s.mount, s.systemFolder(), s.serial, s.options.password,
                                                              "Documents/Batch", top)
                                                  .join(',')));
    QElapsedTimer destruction;
    destruction.start();
    s.w.reset();
    std::printf("destroyed in %lld ms\n", static_cast<long long>(destruction.elapsed()));
    limit.reset();
    std::printf("language: %s\n", qPrintable(languageIn(s.systemFolder())));
    std::printf("private: %s\n", qPrintable(privateEntries().join(QLatin1Char('|'))));
    std::printf("unanswered: %d %d\n", driver.pending(), driver.unexpectedCount());
    std::fflush(stdout);
    return status;
}
} // namespace

class TstShutdown : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ZORLogger::setOutputSink({}); }

    void look()
    {
        LoginSession s;
        QVERIFY(s.start());
        QVERIFY(!s.w->acceptDrops());
        QCOMPARE(s.ui()->mainToolBar->styleSheet(),
                 QString("QToolBar{ background-image: url(:/res/top_bar.png); border: none; }"));
        const QString sheet = s.w->styleSheet();
        QVERIFY(sheet.contains("QToolButton {background-color: transparent; color:white; font: bold;}"));
        for (const char *rule : {"#statusBar { background-image: url(:/res/footer_bg.png); }",
                                 "#zorViewHeaderFrame { background-image: url(:/res/header_bg.png); }",
                                 "#comViewHeaderFrame { background-image: url(:/res/header_bg.png); }"})
            QVERIFY2(sheet.contains(rule), rule);
        QVERIFY(!sheet.contains("QTreeView"));
        QVERIFY(!sheet.contains("QListView"));
        // The search results keep their tint: no sheet rule overrides the views' palettes.
        ZORSearchModel *search = ZORSearchModel::getInstance(s.w.get());
        s.ui()->treeView->setModel(search);
        s.ui()->listView->setModel(search);
        QCOMPARE(s.ui()->treeView->palette().color(QPalette::Window), QColor(245, 244, 237));
        s.w->show();
        s.ui()->zorViewStackedWidget->setCurrentWidget(s.ui()->listView);
        const QImage shot = s.ui()->listView->viewport()->grab().toImage();
        QVERIFY(!shot.isNull());
        QCOMPARE(shot.pixelColor(shot.width() - 3, shot.height() - 3), QColor(245, 244, 237));
    }

    // Each connection delivers once, also after the contents views got the
    // search results and the contents model back.
    void connections_data()
    {
        QTest::addColumn<bool>("searchedFirst");
        QTest::newRow("atStart") << false;
        QTest::newRow("afterSearchResults") << true;
    }

    void connections()
    {
        QFETCH(bool, searchedFirst);
        LoginSession s;
        s.options.settings = {{QStringLiteral("doNotShowHowTo"), true}, {QStringLiteral("passwordhint"), "a hint"}};
        QVERIFY(s.start());
        {
            SlotRecorder hint("MainWindow");
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            emit s.ui()->passwordHint->clicked();
            QCOMPARE(hint.count("showPasswordHint()"), 1);
        }
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        s.w->updateView(ZORFileSystem::getInstance());
        QList<QPointer<QItemSelectionModel>> earlier;
        if (searchedFirst) {
            earlier << s.ui()->treeView->selectionModel() << s.ui()->listView->selectionModel();
            ZORSearchModel *search = ZORSearchModel::getInstance(s.w.get());
            search->setItemList({ZORFileSystem::getInstance()->getItemAt(0)});
            s.ui()->treeView->setModel(search);
            s.ui()->listView->setModel(search);
            earlier << s.ui()->treeView->selectionModel() << s.ui()->listView->selectionModel();
            s.w->showFileSystemView();
        }
        SlotRecorder recorder("MainWindow");
        s.w->show();
        for (int page : {0, 1}) {
            s.ui()->zorViewStackedWidget->setCurrentIndex(page);
            QAbstractItemView *view = page == 0 ? static_cast<QAbstractItemView *>(s.ui()->treeView)
                                                : static_cast<QAbstractItemView *>(s.ui()->listView);
            view->setFocus();
            view->setCurrentIndex(QModelIndex());
            view->clearSelection();
            recorder.clear();
            QTest::keyClick(view, Qt::Key_Home);
            QCOMPARE(recorder.count("zorSelectionChanged()"), 1);
            recorder.clear();
            if (page == 0)
                emit s.ui()->treeView->zorClearSelection();
            else
                emit s.ui()->listView->zorClearSelection();
            QCOMPARE(recorder.count("zorclearSelection()"), 1);
        }
        // Selections in models no view shows any more reach nothing.
        recorder.clear();
        for (const QPointer<QItemSelectionModel> &old : qAsConst(earlier)) {
            if (old)
                emit old->selectionChanged({}, {});
        }
        QCOMPARE(recorder.count("zorSelectionChanged()"), 0);
    }

    // What a quit leaves on the drive, the window deleted in the test.
    void quit_data()
    {
        QTest::addColumn<QString>("row");
        QTest::newRow("nothingChanged") << "nothingChanged";
        QTest::newRow("otherUsersKey") << "otherUsersKey";
        QTest::newRow("browsing") << "browsing";
        QTest::newRow("noWorkingDrive") << "noWorkingDrive";
        QTest::newRow("writeFails") << "writeFails";
        QTest::newRow("workingCopy") << "workingCopy";
    }

    void quit()
    {
        QFETCH(QString, row);
        QList<QByteArray> warnings;
        ZORLogger::setOutputSink([&warnings](const QByteArray &line) {
            if (line.contains(" W "))
                warnings << line;
        });
        LoginSession s;
        s.options.settings = {{QStringLiteral("doNotShowHowTo"), true}};
        QVERIFY(s.start());
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        const QString system = s.systemFolder();
        const QString settingsFile = system + "/tarnwellconfig.zor";
        const QString workCopy = system + "/tempconfig.zor";
        if (row == "browsing") {
            auto *documents = dynamic_cast<ZORItemContainer *>(
                ZORFileSystem::getInstance()->findItemByPath("USB Flash Drive/Documents"));
            QVERIFY(documents);
            s.w->updateView(documents);
        }
        if (row == "otherUsersKey") {
            const DriveSettings drive(system);
            const auto settings = drive.open();
            settings->setValue("Settings/DoNotAsk", true);
            DriveSettings::save(*settings);
        }
        FakeDocumentLauncher::Scope launcher;
        if (row == "workingCopy") {
            // A working copy open in its application at the quit.
            auto *documents = dynamic_cast<ZORItemContainer *>(
                ZORFileSystem::getInstance()->findItemByPath("USB Flash Drive/Documents"));
            QVERIFY(documents);
            QTemporaryDir source;
            QVERIFY(writeFile(source.filePath("notes.txt"), "plain notes"));
            ZORFile *file = documents->addFile(source.filePath("notes.txt"));
            file->encrypt(source.filePath("notes.txt"), ZOREncryptionTypes(s.w->getItemVault(file)->GetVaultType()));
            s.w->openFileInEditor(file);
            QCOMPARE(launcher->opened.size(), 1);
            QCOMPARE(readAll(launcher->opened.first()), QByteArray("plain notes"));
        }
        if (row == "noWorkingDrive") {
            delete ZORStickManager::getInstance()->removeStick(s.serial);
            QTest::ignoreMessage(QtWarningMsg, "writeSettings no stick to write settings to");
        }
        const auto vaults = vaultFiles(s.mount);
        const QByteArray oldSettings = bytesOf(settingsFile);
        warnings.clear();
        {
            ModalDriver driver;
            std::unique_ptr<FileSizeLimit> limit;
            if (row == "writeFails")
                limit = std::make_unique<FileSizeLimit>(200);
            s.w.reset();
        }
        if (row != "workingCopy")
            QCOMPARE(vaultFiles(s.mount), vaults);
        QCOMPARE(ZORFileSystem::getInstance()->getItemCount(), 0);
        // Nothing the next start needs: no copies, nor their folders.
        QCOMPARE(privateEntries(), QStringList());
        if (row == "noWorkingDrive" || row == "writeFails") {
            QCOMPARE(bytesOf(settingsFile), oldSettings);
            QCOMPARE(warnings.size(), row == "writeFails" ? 1 : 0);
            // The work copy stays for the next start.
            if (row == "writeFails")
                QVERIFY(bytesOf(workCopy).contains("[Settings]"));
            return;
        }
        QVERIFY(warnings.isEmpty());
        QVERIFY(!QFileInfo::exists(workCopy));
        const QByteArray text = settingsText(system);
        QVERIFY(text.contains("[Settings]"));
        QVERIFY(text.contains("doNotShowHowTo=true"));
        QCOMPARE(text.contains("DoNotAsk=true"), row == "otherUsersKey");
    }

    // A language chosen on the login page reaches the drive only at the quit,
    // and the next start shows it.
    void languageAtQuit()
    {
        LoginSession s;
        s.options.settings = {{QStringLiteral("doNotShowHowTo"), true}};
        QVERIFY(s.start());
        const QString settingsFile = s.systemFolder() + "/tarnwellconfig.zor";
        const QByteArray before = bytesOf(settingsFile);
        const int german = s.ui()->cboLanguage->findText("Deutsch");
        QVERIFY(german > 0);
        s.ui()->cboLanguage->setCurrentIndex(german);
        QCOMPARE(bytesOf(settingsFile), before);
        s.w.reset();
        QVERIFY(bytesOf(settingsFile) != before);
        MainWindow::curLanguage.clear();
        s.w = std::make_unique<MainWindow>();
        QCOMPARE(MainWindow::curLanguage, QString("de_DE"));
        QCOMPARE(s.ui()->cboLanguage->currentIndex(), german);
    }

    // The process ends normally, through Exit or the window's close, also
    // with the watcher running or the settings file refused.
    // Logout, shutdown and Ctrl+C end the session as Exit does, also while a
    // question waits or work runs (what it completed saved); an edit of a
    // working copy saved just before Exit or the signal is in the item
    // afterwards.
    void exitStatus_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("language"); // in the settings file afterwards
        QTest::addColumn<int>("signal");       // sent once the child is ready
        QTest::addColumn<QByteArray>("item");  // the edited item's contents afterwards
        QTest::addColumn<QString>("saved");    // the added files the index names afterwards (a pattern)
        QTest::newRow("exit") << "exit"
                              << "de_DE" << 0 << QByteArray() << QString();
        QTest::newRow("close") << "close"
                               << "de_DE" << 0 << QByteArray() << QString();
        QTest::newRow("watcher") << "watcher"
                                 << "de_DE" << 0 << QByteArray() << QString();
        QTest::newRow("writeFails") << "writeFails"
                                    << "" << 0 << QByteArray() << QString();
        QTest::newRow("update") << "update"
                                << "de_DE" << 0 << QByteArray() << QString();
        QTest::newRow("editThenExit") << "editThenExit"
                                      << "de_DE" << 0 << QByteArray("after") << QString();
        QTest::newRow("SIGTERM") << "SIGTERM"
                                 << "de_DE" << int(SIGTERM) << QByteArray("after") << QString();
        QTest::newRow("SIGTERMWhileSaving") << "SIGTERMWhileSaving"
                                            << "de_DE" << int(SIGTERM) << savedInPieces() << QString();
        QTest::newRow("SIGHUP") << "SIGHUP"
                                << "de_DE" << int(SIGHUP) << QByteArray("after") << QString();
        QTest::newRow("SIGINT") << "SIGINT"
                                << "de_DE" << int(SIGINT) << QByteArray("after") << QString();
        QTest::newRow("signalAtQuestion") << "signalAtQuestion"
                                          << "de_DE" << int(SIGTERM) << QByteArray("after") << QString();
        // The files that completed before the signal, the one under way maybe too.
        QTest::newRow("SIGTERMDuringAdd") << "SIGTERMDuringAdd"
                                          << "de_DE" << int(SIGTERM) << QByteArray("after") << "^f01(,f02)?$";
        // The items pasted when the paste was held, the one under way maybe too.
        QTest::newRow("SIGTERMDuringPaste") << "SIGTERMDuringPaste"
                                            << "de_DE" << int(SIGTERM) << QByteArray("after") << "held";
    }

    void exitStatus()
    {
        QFETCH(QString, how);
        QFETCH(QString, language);
        QFETCH(int, signal);
        QFETCH(QByteArray, item);
        QFETCH(QString, saved);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        child.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        child.start(QCoreApplication::applicationFilePath(), {"--child", how});
        QByteArray out;
        if (signal != 0) {
            while (!out.contains("ready\n") && child.state() != QProcess::NotRunning &&
                   clock.elapsed() < ReadyBoundMs) {
                child.waitForReadyRead(1000);
                out += child.readAllStandardOutput();
            }
            QVERIFY2(out.contains("ready\n"), out.constData());
            QVERIFY(::kill(pid_t(child.processId()), signal) == 0);
        }
        // In order, and without waiting out the child's hold of its work.
        QVERIFY(child.waitForFinished(EndBoundMs));
        out += child.readAllStandardOutput();
        const QByteArray err = child.readAllStandardError();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, err.constData());
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(!err.contains("QThread: Destroyed while thread is still running"), err.constData());
        const QRegularExpression destroyed("destroyed in (\\d+) ms");
        const QRegularExpressionMatch match = destroyed.match(QString::fromUtf8(out));
        QVERIFY2(match.hasMatch(), out.constData());
        // No wait on a thread that does not end; the watcher's own is caught by the bound on the end.
        QVERIFY2(match.captured(1).toInt() < 60000, out.constData());
        QVERIFY2(out.contains("\nunanswered: 0 0\n"), out.constData());
        QVERIFY2(out.contains("\nlanguage: " + language.toUtf8() + "\n"), out.constData());
        if (!item.isEmpty())
            QVERIFY2(out.contains("\nitem: " + item + "\n"), out.constData());
        if (saved == QLatin1String("held")) {
            const QString text = QString::fromUtf8(out);
            const int at = QRegularExpression("held at: (\\d+)\n").match(text).captured(1).toInt();
            QVERIFY2(at >= 2, out.constData());
            QStringList done;
            for (int n = 1; n <= at; ++n)
                done << QString("f%1").arg(n, 2, 10, QLatin1Char('0'));
            const QString names = QRegularExpression("\nsaved: ([^\n]*)\n").match(text).captured(1);
            const QString withNext =
                (done + QStringList{QString("f%1").arg(at + 1, 2, 10, QLatin1Char('0'))}).join(',');
            QVERIFY2(names == done.join(',') || names == withNext,
                     qPrintable(names + " held at " + QString::number(at)));
        } else if (!saved.isEmpty()) {
            const QString names = QRegularExpression("\nsaved: ([^\n]*)\n").match(QString::fromUtf8(out)).captured(1);
            QVERIFY2(QRegularExpression(saved).match(names).hasMatch(), out.constData());
        }
        // Only the updater's folder stays, for the updater that runs from it.
        const QRegularExpression privateLine("\nprivate: ([^\n]*)\n");
        const QString left = privateLine.match(QString::fromUtf8(out)).captured(1);
        if (how == "update") {
            // The folder, what it holds and the record made before it, in any order.
            const QStringList entries = left.split('|');
            for (const QString &entry : entries)
                QVERIFY2(QRegularExpression("^tarnwell-update-\\w{6}(\\.made|/.*)?$").match(entry).hasMatch(),
                         qPrintable(left));
            QVERIFY2(entries.size() >= 2, qPrintable(left));
        } else {
            QVERIFY2(left.isEmpty(), out.constData());
        }
    }

    // A session whose working drive went away: its settings still reach the
    // drive's files when they are there to be written, and nothing is made
    // where the drive was when they are not, nor written into another
    // drive's files found there.
    void lostDrive_data()
    {
        QTest::addColumn<QString>("drive");
        // The USB device went; its files are still there.
        QTest::newRow("writable") << "writable";
        QTest::newRow("removed") << "removed";
        // An edit saved into a working copy that had not gone back when the
        // drive went: it stays with its note for the next login.
        QTest::newRow("removedWithEdit") << "removedWithEdit";
        // The files there hold another drive's key.
        QTest::newRow("otherDrive") << "otherDrive";
    }
    void lostDrive()
    {
        QFETCH(QString, drive);
        LoginSession s;
        s.options.settings = {{QStringLiteral("doNotShowHowTo"), true}};
        QVERIFY(s.start());
        QVERIFY(chooseGerman(s));
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        const QString system = s.systemFolder();
        const QByteArray settingsBefore = bytesOf(system + "/tarnwellconfig.zor");
        FakeDocumentLauncher::Scope launcher;
        QString copy;
        QTemporaryDir source;
        if (drive == "removedWithEdit") {
            auto *documents = dynamic_cast<ZORItemContainer *>(
                ZORFileSystem::getInstance()->findItemByPath("USB Flash Drive/Documents"));
            QVERIFY(documents);
            QVERIFY(writeFile(source.filePath("notes.txt"), "before"));
            ZORFile *file = documents->addFile(source.filePath("notes.txt"));
            file->encrypt(source.filePath("notes.txt"), ZOREncryptionTypes(s.w->getItemVault(file)->GetVaultType()));
            s.w->openFileInEditor(file);
            QCOMPARE(launcher->opened.size(), 1);
            copy = launcher->opened.first();
            QVERIFY(writeFile(copy, "after"));
        }
        if (drive.startsWith("removed")) {
            QVERIFY(s.drives.removeDrive(s.serial));
        } else {
            DeviceSource::setCurrent(std::make_shared<DevicesWithout>(s.drives.rootPath(), s.serial));
            if (drive == "otherDrive")
                QVERIFY(QFile::rename(system + "/" + s.serial + ".zok", system + "/OTHER0001.zok"));
        }
        MainWindow::isUnmount = true;
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").run([](QWidget *w) {
                qobject_cast<QMessageBox *>(w)->buttons().first()->click();
            });
            ExitTrap trap;
            QCOMPARE(trap.run([&] { MainWindowTestAccess::MountUnmountUSB(s.w.get()); }), std::optional<int>(0));
        }
        DeviceSource::setCurrent(nullptr);
        if (drive == "writable") {
            QCOMPARE(languageIn(system), QString("de_DE"));
            QVERIFY(!QFileInfo::exists(system + "/tempconfig.zor"));
        } else if (drive == "otherDrive") {
            QCOMPARE(bytesOf(system + "/tarnwellconfig.zor"), settingsBefore);
            QVERIFY(!QFileInfo::exists(system + "/tempconfig.zor"));
        } else {
            QVERIFY(!QFileInfo::exists(s.mount));
        }
        if (drive == "removedWithEdit") {
            QCOMPARE(readAll(copy), QByteArray("after"));
            const QString folder = QFileInfo(copy).dir().dirName();
            QStringList left = privateEntries();
            left.sort();
            QStringList kept{folder, folder + "/notes.txt", folder + WorkingCopyNote::Suffix};
            kept.sort();
            QCOMPARE(left, kept);
            QVERIFY(QDir(QFileInfo(copy).path()).removeRecursively());
            QVERIFY(QFile::remove(WorkingCopyNote::pathFor(QFileInfo(copy).path())));
        }
        QCOMPARE(privateEntries(), QStringList());
        MainWindow::isUnmount = false;
        // The drive is no longer registered: the destructor has nothing to write to.
        QTest::ignoreMessage(QtWarningMsg, "writeSettings no stick to write settings to");
        s.w.reset();
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        return runChild(QString::fromLatin1(argv[2]));
    }
    QApplication app(argc, argv);
    TstShutdown test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shutdown.moc"
