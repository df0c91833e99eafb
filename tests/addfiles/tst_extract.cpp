#include "DamagedArchive.h"
#include "FileFixtures.h"
#include "FileUtils.h"
#include "LocalFileSystemModel.h"
#include "LocalGuard.h"
#include "LoginSession.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "SyncBatch.h"
#include "ZORCloudFile.h"
#include "ZORCloudFolder.h"
#include "ZORCloudVault.h"
#include "ZORCryptoThread.h"
#include "ZORFile.h"
#include "ZORFileDialog.h"
#include "ZORFileSystemModel.h"
#include "ZORFolder.h"
#include "ZORProgressDialog.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>

#include <unistd.h>

// "Save File(s) to..." and decryptItem through the real window after a login
// on a prepared simulated drive. Each test function runs in a process of its
// own (see CMakeLists.txt); the rows of a function share its session.
namespace
{
const QString Product = QStringLiteral("Vennox Veltrane\u2122 V2.0");

ZORItem *child(const ZORItemContainer *container, const QString &name)
{
    return container ? container->getItem(name) : nullptr;
}

QStringList tree(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(folder).relativeFilePath(it.next()));
    entries.sort();
    return entries;
}

// Answers the extraction's folder dialog with `folder`, typed as its path.
void chooseFolder(QWidget *window, const QString &folder)
{
    auto *dialog = qobject_cast<ZORFileDialog *>(window);
    QVERIFY(dialog);
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(folder);
    QCOMPARE(dialog->selectedFiles().value(0), folder);
    static_cast<QDialog *>(dialog)->QDialog::accept();
}

QString writeIn(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeFixture(path, bytes);
}
} // namespace

class TstExtract : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LoginSession> m_session;
    QTemporaryDir m_dir;
    int m_count = 0;

    MainWindow *w() const { return m_session->w.get(); }
    Ui_MainWindowClass *ui() const { return m_session->ui(); }
    ZORProgressDialog *dialog() const { return MainWindowTestAccess::progressDialog(w()); }
    ZORCryptoThread *worker() const { return MainWindowTestAccess::cryptoThread(w()); }

    // Vault "Private" (AES-256) holding Sel/Inner/f.txt, Sel/g.txt and top.txt;
    // vault "Packed" (ZOR512) holding z.bin.
    ZORVault *vault(const QString &name = QStringLiteral("Private"))
    {
        if (!m_session) {
            m_session = std::make_unique<LoginSession>();
            m_session->options.vaults = {{QStringLiteral("Private"), {}, 2}, {QStringLiteral("Packed"), {}, 3}};
            if (!m_session->start())
                return nullptr;
            MainWindowTestAccess::setDoNotShowHowTo(w(), true);
            m_session->login(m_session->options.password);
            if (w()->isScreenLocked())
                return nullptr;
            w()->show();
            QApplication::setActiveWindow(w());
            ZORVault *v = LoginSession::vault(QStringLiteral("Private"));
            auto *sel = v->addFolder(QStringLiteral("Sel"));
            auto *inner = sel->addFolder(QStringLiteral("Inner"));
            add(inner, QStringLiteral("f.txt"), "f content");
            add(sel, QStringLiteral("g.txt"), "g content");
            add(v, QStringLiteral("top.txt"), "top content");
            add(LoginSession::vault(QStringLiteral("Packed")), QStringLiteral("z.bin"), randomBytes(70000, 5));
        }
        return LoginSession::vault(name);
    }
    void add(ZORItemContainer *container, const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("src%1/").arg(++m_count) + name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeFixture(path, bytes);
        MainWindowTestAccess::beginTransfer(w());
        dialog()->reset();
        bool ask = false;
        QVERIFY(w()->encryptFile(container, path, ask, name));
    }
    QString target()
    {
        const QString path = m_dir.filePath(QStringLiteral("out%1").arg(++m_count));
        QDir().mkpath(path);
        return path;
    }
    void select(ZORItemContainer *shown, const QStringList &names)
    {
        w()->updateView(shown);
        ui()->zorViewStackedWidget->setCurrentIndex(0);
        QAbstractItemModel *model = ui()->treeView->model();
        ui()->treeView->selectionModel()->clearSelection();
        for (int row = 0; row < model->rowCount(); ++row) {
            const ZORItem *item = ZORFileSystemModel::itemOf(model->index(row, 0));
            if (item && names.contains(item->GetDisplayName()))
                ui()->treeView->selectionModel()->select(model->index(row, 0), QItemSelectionModel::Select |
                                                                                   QItemSelectionModel::Rows);
        }
        ui()->treeView->setFocus();
    }
    bool extract(ZORItem *item, const QString &folder, bool &ask)
    {
        MainWindowTestAccess::beginTransfer(w());
        dialog()->reset();
        return w()->decryptItem(item, folder, ask, item->GetDisplayName());
    }

private slots:
    void cleanup() { SyncBatch::setSyncCall({}); }

    // The files an extraction writes reach the disk together, once, at its
    // end; when they cannot, it says so and does not report them extracted.
    // When the lock came first, it says so after the next login, never over
    // the login page.
    void syncsOnceAtTheEnd_data()
    {
        QTest::addColumn<bool>("syncFails");
        QTest::addColumn<bool>("lockFirst");
        QTest::newRow("synced") << false << false;
        QTest::newRow("sync fails") << true << false;
        QTest::newRow("sync fails under the lock") << true << true;
    }
    void syncsOnceAtTheEnd()
    {
        QFETCH(bool, syncFails);
        QFETCH(bool, lockFirst);
        QVERIFY(vault());
        select(vault(), {QStringLiteral("Sel"), QStringLiteral("top.txt")});
        const QString out = target();
        int wholeFileSystem = 0;
        std::atomic<bool> lockCame{false};
        SyncBatch::setSyncCall([&](int fd, bool whole) {
            wholeFileSystem += whole ? 1 : 0;
            // The sync runs on a thread of its own while the window answers:
            // the lock comes as an event there, as the idle time-out's does.
            if (lockFirst && !lockCame) {
                QMetaObject::invokeMethod(
                    w(),
                    [&] {
                        ui()->actionLock->trigger();
                        lockCame = true;
                    },
                    Qt::QueuedConnection);
                for (int i = 0; i < 1000 && !lockCame; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            if (syncFails) {
                errno = EIO;
                return -1;
            }
            return whole ? ::syncfs(fd) : ::fsync(fd);
        });
        const quint64 before = SyncBatch::syncCount();
        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFolder(d, out); });
        if (!lockFirst)
            driver.expectClass("QMessageBox").click("OK");
        ui()->actionDecrypt_File->trigger();
        if (lockFirst) {
            QVERIFY(w()->isScreenLocked());
            QCOMPARE(driver.seen().size(), 1);
            // The word on the lock, then the failure.
            driver.expectClass("QMessageBox").click("OK");
            driver.expectClass("QMessageBox").click("OK");
            m_session->login(m_session->options.password);
            QVERIFY(!w()->isScreenLocked());
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.seen().size(), 3);
            QVERIFY(driver.texts().value(1).startsWith(QStringLiteral("The application was locked while a task")));
        }
        QCOMPARE(driver.texts().last(),
                 syncFails ? QStringLiteral("Unable to save file into folder [%1]. Please try another location or file "
                                            "name.")
                                 .arg(out)
                           : QStringLiteral("Selected files are extracted to: [%1]").arg(out));
        QCOMPARE(wholeFileSystem, 1);
        // The lock's and the login's own saves sync files of their own.
        if (!lockFirst)
            QCOMPARE(SyncBatch::syncCount() - before, quint64(1));
        QVERIFY(SyncBatch::isEmpty());
        QCOMPARE(readAll(out + "/Sel/Inner/f.txt"), QByteArray("f content"));
        QCOMPARE(readAll(out + "/top.txt"), QByteArray("top content"));
    }

    // Add File(s) of a tree into an empty vault of each cipher kind, then
    // "Save File(s) to..." of the new folder: the same tree, byte for byte,
    // without the hidden file; again after a lock and a new login.
    void endToEnd()
    {
        LoginSession s;
        s.options.vaults = {{"None", {}, 0}, {"Aes128", {}, 1}, {"Aes256", {}, 2}, {"Zor512", {}, 3}};
        QVERIFY(s.start());
        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        s.w->show();
        QApplication::setActiveWindow(s.w.get());
        Ui_MainWindowClass *ui = s.ui();

        const QString source = m_dir.filePath("Fixture tree");
        QMap<QString, QByteArray> files;
        int seed = 0;
        for (int size : {0, 1, 1023, 1024, 1025, 3 << 20})
            files.insert(QStringLiteral("sizes/file %1.bin").arg(size), randomBytes(size, quint32(++seed)));
        files.insert(QStringLiteral("Grüße/naïve café.txt"), "non-ASCII names");
        files.insert(QStringLiteral("Grüße/deeper/still/x y.txt"), "nested");
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            writeIn(source + "/" + it.key(), it.value());
        QDir().mkpath(source + "/empty folder");
        writeIn(source + "/.hidden", "never added");
        QStringList expected = tree(source);
        expected.removeAll(".hidden");

        const auto extractAll = [&](const QString &round) {
            for (const char *name : {"None", "Aes128", "Aes256", "Zor512"}) {
                auto *v = LoginSession::vault(name);
                if (!v->isLoaded())
                    v->load();
                s.w->updateView(v);
                ui->zorViewStackedWidget->setCurrentIndex(0);
                QAbstractItemModel *model = ui->treeView->model();
                ui->treeView->selectionModel()->clearSelection();
                for (int row = 0; row < model->rowCount(); ++row)
                    if (ZORFileSystemModel::itemOf(model->index(row, 0))->GetDisplayName() == "Fixture tree")
                        ui->treeView->selectionModel()->select(model->index(row, 0), QItemSelectionModel::Select |
                                                                                         QItemSelectionModel::Rows);
                ui->treeView->setFocus();
                const QString out = m_dir.filePath(round + name);
                QDir().mkpath(out);
                ModalDriver driver;
                driver.ignoreClass("ZORProgressDialog");
                driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFolder(d, out); });
                driver.expectClass("QMessageBox").click("OK");
                s.w->on_actionDecrypt_File_triggered();
                QCOMPARE(driver.texts().value(1), QStringLiteral("Selected files are extracted to: [%1]").arg(out));
                QCOMPARE(tree(out + "/Fixture tree"), expected);
                for (auto it = files.cbegin(); it != files.cend(); ++it)
                    QVERIFY2(readAll(out + "/Fixture tree/" + it.key()) == it.value(), qPrintable(QLatin1String(name) + it.key()));
            }
        };

        for (const char *name : {"None", "Aes128", "Aes256", "Zor512"}) {
            s.w->updateView(LoginSession::vault(name));
            ui->treeView->setFocus();
            ModalDriver driver;
            driver.ignoreClass("ZORProgressDialog");
            driver.expectClass("ZORFileDialog").run([&](QWidget *d) {
                auto *fd = static_cast<ZORFileDialog *>(d);
                fd->setDirectory(m_dir.path());
                auto *view = fd->findChild<QAbstractItemView *>(QStringLiteral("listView"));
                auto *model = qobject_cast<QFileSystemModel *>(view->model());
                QTRY_VERIFY(model->index(source).isValid());
                view->selectionModel()->select(model->index(source), QItemSelectionModel::ClearAndSelect |
                                                                         QItemSelectionModel::Rows);
                fd->accept();
            });
            // The hidden file stays out; the removal offer, declined, keeps the tree.
            driver.expectClass("QMessageBox").click(" No ");
            s.w->on_actionAdd_Files_triggered();
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.seen().size(), 2);
        }
        QVERIFY(QFileInfo::exists(source + "/.hidden"));
        extractAll("first ");

        s.w->on_actionLock_triggered();
        QVERIFY(s.w->isScreenLocked());
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        extractAll("again ");
    }

    void lockedDoesNothing()
    {
        LoginSession s;
        QVERIFY(s.start());
        ModalDriver driver;
        s.w->on_actionDecrypt_File_triggered();
        QTest::qWait(200);
        QVERIFY(driver.seen().isEmpty());
    }

    // The folder dialog; a cancelled one writes nothing; a target where nothing
    // can be made is refused before the progress shows; a user's "tempFile"
    // stays as it was.
    void folderDialogAndProbe()
    {
        QVERIFY(vault());
        select(vault(), {QStringLiteral("top.txt")});
        const QString out = target();
        writeIn(out + "/tempFile", "the user's");
        {
            ModalDriver driver;
            driver.expectClass("ZORFileDialog")
                .run([&](QWidget *d) {
                    auto *fd = static_cast<ZORFileDialog *>(d);
                    QCOMPARE(fd->windowTitle(), QStringLiteral("Please choose a folder to extract file to:"));
                    QCOMPARE(fd->fileMode(), QFileDialog::Directory);
                    QVERIFY(fd->testOption(QFileDialog::ShowDirsOnly));
                    QVERIFY(fd->testOption(QFileDialog::DontResolveSymlinks));
                    QCOMPARE(fd->acceptMode(), QFileDialog::AcceptSave);
                })
                .reject();
            w()->on_actionDecrypt_File_triggered();
            QCOMPARE(driver.seen().size(), 1);
            QVERIFY(MainWindowTestAccess::idleTimer(w())->isActive());
        }
        const QString blocked = writeIn(out + "/plain", "a file") + "/below";
        {
            ModalDriver driver;
            driver.ignoreClass("ZORProgressDialog");
            driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFolder(d, blocked); });
            driver.expectClass("QMessageBox").click("OK");
            w()->on_actionDecrypt_File_triggered();
            QCOMPARE(driver.texts().value(1),
                     QStringLiteral("Unable to save file into folder [%1]. Please try another location or file name.")
                         .arg(blocked));
            QVERIFY(!dialog()->isVisible());
        }
        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFolder(d, out); });
        driver.expectClass("QMessageBox").click("OK");
        w()->on_actionDecrypt_File_triggered();
        QCOMPARE(driver.texts().value(1), QStringLiteral("Selected files are extracted to: [%1]").arg(out));
        QCOMPARE(readAll(out + "/top.txt"), QByteArray("top content"));
        QCOMPARE(readAll(out + "/tempFile"), QByteArray("the user's"));
        QCOMPARE(tree(out), QStringList({"plain", "tempFile", "top.txt"}));
    }

    // A clash with a file of the target: asked once per file until "Yes to All".
    void replace_data()
    {
        QTest::addColumn<int>("answer"); // -1: closed without one
        QTest::addRow("Yes") << 0;
        QTest::addRow("Yes to All") << 1;
        QTest::addRow("No") << 2;
        QTest::addRow("Enter") << 3; // " No " is the default
        QTest::addRow("closed") << -1;
    }
    void replace()
    {
        QFETCH(int, answer);
        QVERIFY(vault());
        const QString out = target();
        writeIn(out + "/Sel/g.txt", "old g");
        writeIn(out + "/Sel/Inner/f.txt", "old f");
        ModalDriver driver;
        auto &first = driver.expectClass("QMessageBox");
        if (answer < 0)
            first.reject();
        else if (answer == 3)
            first.pressEnter(QStringLiteral(" No "));
        else
            first.click(QStringList({" Yes ", "Yes to All", " No "}).at(answer));
        if (answer != 1)
            driver.expectClass("QMessageBox").click(" No ");
        bool ask = true;
        const bool result = extract(child(vault(), "Sel"), out, ask);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().value(0),
                 QStringLiteral("The folder already contains a file name 'f.txt'. Would you like to replace the "
                                "existing file?"));
        const bool replaced = answer == 0 || answer == 1;
        QCOMPARE(readAll(out + "/Sel/Inner/f.txt"), QByteArray(replaced ? "f content" : "old f"));
        QCOMPARE(readAll(out + "/Sel/g.txt"), QByteArray(answer == 1 ? "g content" : "old g"));
        QCOMPARE(result, answer == 1);
        QCOMPARE(ask, answer != 1);
    }

    // File > Save File(s) to... over files of the same name: the question's
    // default is " No ", and Enter keeps the computer's file. With every
    // file kept, nothing was written, a folder the target holds already
    // included.
    void replaceFromMenu_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("clashes"); // in the order asked
        QTest::newRow("file") << "top.txt" << QStringList{"top.txt"};
        QTest::newRow("folder") << "Sel" << QStringList{"Sel/Inner/f.txt", "Sel/g.txt"};
    }
    void replaceFromMenu()
    {
        QFETCH(QString, selected);
        QFETCH(QStringList, clashes);
        QVERIFY(vault());
        const QString out = target();
        QStringList expected;
        for (const QString &clash : clashes) {
            writeIn(out + "/" + clash, "the computer's " + clash.toUtf8());
            expected << QStringLiteral("The folder already contains a file name '%1'. Would you like to replace the "
                                       "existing file?")
                            .arg(clash.section('/', -1));
        }
        expected << QStringLiteral("Nothing was extracted to [%1].").arg(out);
        const QStringList before = tree(out);
        select(vault(), {selected});
        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFolder(d, out); });
        for (int i = 0; i < clashes.size(); ++i)
            driver.expectClass("QMessageBox").pressEnter(QStringLiteral(" No "));
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionDecrypt_File));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().mid(1), expected);
        QCOMPARE(tree(out), before);
        for (const QString &clash : clashes)
            QCOMPARE(readAll(out + "/" + clash), "the computer's " + clash.toUtf8());
    }

    // File > Save File(s) to... of an item named like the drive's key into
    // "System Files", or of a folder "System Files" holding one into the
    // drive's own folder: the key is never written over, not even without a
    // question, and stays byte for byte; what else there is goes out, and
    // the end box names the key and says why it stayed.
    void driveKeyKept_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("into"); // below the drive's mount point
        QTest::newRow("file") << "%serial.zok"
                              << "VennoxVeltrane Vault/System Files";
        QTest::newRow("folder") << "System Files"
                                << "VennoxVeltrane Vault";
    }
    void driveKeyKept()
    {
        QFETCH(QString, selected);
        QFETCH(QString, into);
        QVERIFY(vault());
        const QString keyName = m_session->serial + ".zok";
        selected.replace("%serial", m_session->serial);
        const QString out = m_session->mount + "/" + into;
        const QString keyFile = m_session->systemFolder() + "/" + keyName;
        const QByteArray key = readAll(keyFile);
        QCOMPARE(key.size(), 68);
        if (selected == keyName) {
            add(vault(), keyName, "an old key");
        } else {
            auto *folder = vault()->addFolder(selected);
            add(folder, keyName, "an old key");
            add(folder, "notes.txt", "notes");
        }
        select(vault(), {selected});
        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFolder(d, out); });
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionDecrypt_File));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(readAll(keyFile), key);
        const QString box = driver.texts().value(1);
        const QString word = QStringLiteral("These were left as they are:\n\n[%1] is part of the drive's own folder, "
                                            "which holds the drive's key")
                                 .arg(keyFile);
        if (selected == keyName) {
            QVERIFY2(box.startsWith(QStringLiteral("Nothing was extracted to [%1].\n\n").arg(out) + word),
                     qPrintable(box));
        } else {
            // The key is named once, with why it stayed.
            QVERIFY2(box.startsWith(word), qPrintable(box));
            QCOMPARE(box.count(keyName), 1);
            QCOMPARE(readAll(m_session->systemFolder() + "/notes.txt"), QByteArray("notes"));
        }
        QVERIFY2(box.endsWith("To put the drive's own files back from a backup, use Tools > Restore Data."),
                 qPrintable(box));
    }

    // File > Save File(s) to... of a folder of 2 000 files into a folder
    // that holds them all already, its first question answered "Yes to
    // All": every file is written over after one look of the guard, not one
    // per file.
    void extractLooksOnce()
    {
        QVERIFY(vault());
        ZORFolder *many = vault()->addFolder(QStringLiteral("Many"));
        const QString sources = m_dir.filePath(QStringLiteral("many"));
        QDir().mkpath(sources);
        const QString out = target();
        QStringList names;
        for (int i = 0; i < 2000; ++i) {
            names << QStringLiteral("f%1.txt").arg(i, 4, 10, QLatin1Char('0'));
            const QString source = writeIn(sources + "/" + names.last(), "new");
            many->addFile(source)->encrypt(source, ZOREncryptionAES256);
            writeIn(out + "/Many/" + names.last(), "old");
        }
        w()->onFileSystemChanged(vault());
        select(vault(), {QStringLiteral("Many")});
        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFolder(d, out); });
        driver.expectClass("QMessageBox").click("Yes to All");
        driver.expectClass("QMessageBox").click("OK");
        const int looks = LocalGuard::looksTaken();
        QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionDecrypt_File));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.texts().value(2), QStringLiteral("Selected files are extracted to: [%1]").arg(out));
        QCOMPARE(LocalGuard::looksTaken() - looks, 1);
        for (const QString &name : qAsConst(names))
            QCOMPARE(readAll(out + "/Many/" + name), QByteArray("new"));
    }

    // File > Save File(s) to... into a folder that refuses one file (a folder
    // in its place) before the last file goes in: the end box names what was
    // not written, never the plain success text.
    void partlyRefused()
    {
        QVERIFY(vault());
        const QString out = target();
        QVERIFY(QDir().mkpath(out + "/Sel/Inner/f.txt"));
        select(vault(), {QStringLiteral("Sel"), QStringLiteral("top.txt")});
        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFolder(d, out); });
        driver.expectClass("QMessageBox").click(" Yes ");
        // The worker's own box for the file, then the end box.
        driver.expectClass("QMessageBox").click("OK");
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionDecrypt_File));
        QTRY_COMPARE(driver.pending(), 0);
        QVERIFY2(driver.texts().value(2).startsWith("Cannot open file for write"), qPrintable(driver.texts().value(2)));
        QCOMPARE(driver.texts().value(3),
                 QStringLiteral("These items could not be extracted to [%1]:\nSel/Inner/f.txt").arg(out));
        QCOMPARE(readAll(out + "/Sel/g.txt"), QByteArray("g content"));
        QCOMPARE(readAll(out + "/top.txt"), QByteArray("top content"));
        QVERIFY(QFileInfo(out + "/Sel/Inner/f.txt").isDir());
    }

    // decryptItem's result: true only when everything asked for is on disk.
    void results()
    {
        QVERIFY(vault());
        bool ask = false;
        QString out = target();
        QVERIFY(extract(child(vault(), "top.txt"), out, ask));
        // A folder merges into its folder; a file in its way stops it.
        QVERIFY(extract(child(vault(), "Sel"), out, ask));
        QVERIFY(extract(child(vault(), "Sel"), out, ask));
        QCOMPARE(tree(out), QStringList({"Sel", "Sel/Inner", "Sel/Inner/f.txt", "Sel/g.txt", "top.txt"}));
        out = target();
        writeFixture(out + "/Sel", "a file");
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            QVERIFY(!extract(child(vault(), "Sel"), out, ask));
            QCOMPARE(driver.texts(),
                     QStringList(QStringLiteral("The ") + Product + " can not create a directory on your path."));
            QCOMPARE(tree(out), QStringList{"Sel"});
        }
        // Cloud items write nothing.
        auto *cloud = ZORFileSystem::getInstance()->addCloudVault("Remote", m_dir.path(), m_session->serial);
        auto *cloudFolder = cloud->addCloudFolder(QStringLiteral("Inbox"));
        QVERIFY(!extract(cloudFolder, out, ask));
        QVERIFY(!extract(cloud, out, ask));
        QCOMPARE(tree(out), QStringList{"Sel"});
        // A cancelled run.
        out = target();
        dialog()->reset();
        dialog()->cancel();
        QVERIFY(!w()->decryptItem(child(vault(), "top.txt"), out, ask, "top.txt"));
        QCOMPARE(tree(out), QStringList());
    }

    // A payload under a wrong key or damaged: the user's file stays, no
    // temporary is left, false.
    void damagedPayload()
    {
        QVERIFY(vault());
        auto *top = static_cast<ZORFile *>(child(vault(), "top.txt"));
        const QString payload = top->GetFullPhysicalPath();
        const QByteArray good = readAll(payload);
        // Cut inside its one cipher block: a byte changed there would read as
        // other plain text once in a few hundred keys.
        writeFixture(payload, DamagedArchive::cutInsideBlock(good));
        const QString out = target();
        writeFixture(out + "/top.txt", "the user's file");
        bool ask = false;
        ModalDriver driver(false);
        QVERIFY(!extract(top, out, ask));
        QCOMPARE(readAll(out + "/top.txt"), QByteArray("the user's file"));
        QCOMPARE(tree(out), QStringList{"top.txt"});
        writeFixture(payload, good);
    }

    // A missing payload two folders below the selection: the question names its
    // relative path; " Yes " deletes the item after the walk and saves the vault.
    // " No " is the default: Enter keeps the item.
    void invalidPayload_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addRow("Yes") << " Yes ";
        QTest::addRow("No") << " No ";
        QTest::addRow("Enter") << "Enter";
    }
    void invalidPayload()
    {
        QFETCH(QString, answer);
        const bool yes = answer == QLatin1String(" Yes ");
        QVERIFY(vault());
        auto *inner = static_cast<ZORItemContainer *>(child(static_cast<ZORItemContainer *>(child(vault(), "Sel")),
                                                            "Inner"));
        add(inner, QStringLiteral("lost.txt"), "lost");
        auto *lost = static_cast<ZORFile *>(child(inner, "lost.txt"));
        QVERIFY(QFile::remove(lost->GetFullPhysicalPath()));
        w()->onFileSystemChanged(inner);
        select(vault(), {QStringLiteral("Sel")});
        const QString out = target();
        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFolder(d, out); });
        if (answer == QLatin1String("Enter"))
            driver.expectClass("QMessageBox").run([](QWidget *window) {
                auto *box = qobject_cast<QMessageBox *>(window);
                QVERIFY(box && box->defaultButton());
                QCOMPARE(box->defaultButton()->text(), QStringLiteral(" No "));
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
            });
        else
            driver.expectClass("QMessageBox").click(answer);
        driver.expectClass("QMessageBox").click("OK");
        w()->on_actionDecrypt_File_triggered();
        QCOMPARE(driver.texts().value(1),
                 QStringLiteral("The file [Sel/Inner/lost.txt] is invalid and cannot be opened or decrypted. It is "
                                "either corrupt, been tampered with or belongs to another license.\nDo you want to "
                                "delete it from your vault?"));
        QCOMPARE(child(inner, "lost.txt") == nullptr, yes);
        QCOMPARE(readAll(out + "/Sel/Inner/f.txt"), QByteArray("f content"));
        QVERIFY(!QFileInfo::exists(out + "/Sel/Inner/lost.txt"));
        // The saved index agrees.
        ZORVault reread(nullptr, QStringLiteral("Private"), vault()->GetPhysicalName(), m_session->serial);
        reread.setVaultType(ZOREncryptionAES256);
        reread.load();
        const ZORItemContainer &r = reread;
        auto *sel = static_cast<ZORItemContainer *>(r.getItem("Sel"));
        QVERIFY(sel);
        QCOMPARE(child(static_cast<ZORItemContainer *>(child(sel, "Inner")), "lost.txt") == nullptr, yes);
    }

    // An extraction that wrote nothing says so, though the worker's last run,
    // an earlier command's, succeeded.
    void nothingWritten()
    {
        QVERIFY(vault());
        add(vault(), QStringLiteral("lost.txt"), "lost");
        QVERIFY(QFile::remove(child(vault(), "lost.txt")->GetFullPhysicalPath()));
        select(vault(), {QStringLiteral("lost.txt")});
        const QString out = target();
        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFolder(d, out); });
        driver.expectClass("QMessageBox").click(" No ");
        driver.expectClass("QMessageBox").click("OK");
        w()->on_actionDecrypt_File_triggered();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().value(2), QStringLiteral("Nothing was extracted to [%1].").arg(out));
        QCOMPARE(tree(out), QStringList());
        QVERIFY(child(vault(), "lost.txt"));
    }

    // The computer's folders are the user's: "Save File(s) to..." into a
    // folder that is a link (a Downloads on another disk), or lies below
    // one, writes where the link leads. A link at a file's own name is
    // replaced by the file, after the question; what it pointed to stays.
    void linkedFolders_data()
    {
        // Below the target: "home/Downloads" -> "disk/Downloads", "home/linked" -> "disk".
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("linkAtName");
        QTest::newRow("the folder is a link") << "home/Downloads" << false;
        QTest::newRow("a link above the folder") << "home/linked/Downloads" << false;
        QTest::newRow("a link at the file's name") << "disk/Downloads" << true;
    }
    void linkedFolders()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, linkAtName);
        QVERIFY(vault());
        const QString root = target();
        const QString real = root + "/disk/Downloads";
        QVERIFY(QDir().mkpath(real));
        QVERIFY(QDir().mkpath(root + "/home"));
        QVERIFY(QFile::link(real, root + "/home/Downloads"));
        QVERIFY(QFile::link(root + "/disk", root + "/home/linked"));
        const QString elsewhere = writeIn(root + "/elsewhere/top.txt", "the user's other file");
        if (linkAtName)
            QVERIFY(QFile::link(elsewhere, real + "/top.txt"));
        const QString out = root + QLatin1Char('/') + chosen;
        select(vault(), {QStringLiteral("Sel"), QStringLiteral("top.txt")});
        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFolder(d, out); });
        if (linkAtName)
            driver.expectClass("QMessageBox").click(" Yes ");
        driver.expectClass("QMessageBox").click("OK");
        ui()->actionDecrypt_File->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().last(), QStringLiteral("Selected files are extracted to: [%1]").arg(out));
        QCOMPARE(tree(real), QStringList({"Sel", "Sel/Inner", "Sel/Inner/f.txt", "Sel/g.txt", "top.txt"}));
        QCOMPARE(readAll(real + "/Sel/Inner/f.txt"), QByteArray("f content"));
        QCOMPARE(readAll(real + "/top.txt"), QByteArray("top content"));
        QVERIFY(!QFileInfo(real + "/top.txt").isSymLink());
        QCOMPARE(readAll(elsewhere), QByteArray("the user's other file"));
        // The links stay as the user made them.
        QVERIFY(QFileInfo(root + "/home/Downloads").isSymLink());
        QVERIFY(QFileInfo(root + "/home/linked").isSymLink());
    }

    // Below a drive's mount point no folder is entered through a link the
    // drive holds: "Save File(s) to..." into a folder behind one ("Old" ->
    // a folder of the computer) is refused with a message and writes nothing
    // there; into a real folder of the drive it works. A vault folder whose
    // name is such a link inside a real target is refused on its own.
    void driveLinks_data()
    {
        // Below the drive's vault area: "Old" -> a computer folder holding
        // "sub"; "Real" a real folder.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("linkAtSel");  // "Sel" in the chosen folder is a link to the computer folder
        QTest::addColumn<QString>("refused"); // the folder the box names, below the vault area; "" none
        QTest::newRow("below a drive's link") << "Old/sub" << false << "Old/sub";
        QTest::newRow("a drive's link itself") << "Old" << false << "Old";
        QTest::newRow("a real folder of the drive") << "Real/sub" << false << "";
        QTest::newRow("a vault folder's name a link") << "Real" << true << "Real/Sel";
    }
    void driveLinks()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, linkAtSel);
        QFETCH(QString, refused);
        QVERIFY(vault());
        const QString area = m_session->mount + QStringLiteral("/VennoxVeltrane Vault/");
        const QString computer = target();
        QVERIFY(QDir().mkpath(computer + "/sub"));
        QFile::remove(area + "Old");
        QVERIFY(QFile::link(computer, area + "Old"));
        const QString out = area + chosen;
        QDir(area + "Real").removeRecursively();
        QVERIFY(QDir().mkpath(area + "Real/sub"));
        if (linkAtSel)
            QVERIFY(QFile::link(computer, out + "/Sel"));
        select(vault(), {QStringLiteral("Sel"), QStringLiteral("top.txt")});
        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFolder(d, out); });
        if (linkAtSel)
            driver.expectClass("QMessageBox").click("OK");
        driver.expectClass("QMessageBox").click("OK");
        ui()->actionDecrypt_File->trigger();
        QCOMPARE(driver.pending(), 0);
        const QString refusal = QStringLiteral("Unable to save file into folder [%1]: it lies behind a link on a "
                                               "drive, which may lead off the drive. Please choose a real folder of "
                                               "the drive or a folder of your computer.");
        if (!refused.isEmpty())
            QCOMPARE(driver.texts().value(1), refusal.arg(area + refused));
        // Nothing reached the computer's folder through the drive's link.
        QCOMPARE(tree(computer), QStringList{"sub"});
        QVERIFY(QFileInfo(area + "Old").isSymLink());
        if (refused.isEmpty() || linkAtSel) {
            // The folder left out is named at the end.
            QCOMPARE(driver.texts().last(),
                     linkAtSel ? QStringLiteral("These items could not be extracted to [%1]:\nSel").arg(out)
                               : QStringLiteral("Selected files are extracted to: [%1]").arg(out));
            QCOMPARE(readAll(out + "/top.txt"), QByteArray("top content"));
        }
        if (refused.isEmpty()) {
            QCOMPARE(tree(out), QStringList({"Sel", "Sel/Inner", "Sel/Inner/f.txt", "Sel/g.txt", "top.txt"}));
            QCOMPARE(readAll(out + "/Sel/Inner/f.txt"), QByteArray("f content"));
            QCOMPARE(readAll(out + "/Sel/g.txt"), QByteArray("g content"));
        }
    }

    // Names from a crafted index never write outside the target.
    void unsafeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addRow("dot") << ".";
        QTest::addRow("dot dot") << "..";
        QTest::addRow("slash") << "a/b";
    }
    void unsafeNames()
    {
        QFETCH(QString, name);
        QVERIFY(vault());
        auto *crafted = vault()->addFolder(QStringLiteral("crafted ") + QTest::currentDataTag())
                            ->addFolder(QStringLiteral("inner"));
        add(crafted, QStringLiteral("x.txt"), "x");
        crafted->SetDisplayName(name);
        const QString out = target() + QStringLiteral("/deeper");
        QDir().mkpath(out);
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        bool ask = false;
        QVERIFY(!extract(crafted, out, ask));
        QCOMPARE(driver.texts(),
                 QStringList(QStringLiteral("The filename %1 contains characters that are not allowed on all "
                                            "platforms.")
                                 .arg(name)));
        QCOMPARE(tree(QFileInfo(out).absolutePath()), QStringList{"deeper"});
    }

    // Each item is deciphered with its own vault's kind.
    void ownVaultKind()
    {
        QVERIFY(vault());
        MainWindow::vaultType = ZOREncryptionAES256;
        const QString out = target();
        bool ask = false;
        QVERIFY(extract(child(vault("Packed"), "z.bin"), out, ask));
        QCOMPARE(readAll(out + "/z.bin"), randomBytes(70000, 5));
    }

    // Cancel during the second of three items: the third is not touched and no
    // final box comes.
    void cancelSecondOfThree()
    {
        QVERIFY(vault());
        MainWindowTestAccess::setCancelWait(w(), 0);
        auto *three = vault()->addFolder(QStringLiteral("three"));
        add(three, QStringLiteral("1.bin"), randomBytes(1000, 1));
        add(three, QStringLiteral("2.bin"), randomBytes(48 << 20, 2));
        add(three, QStringLiteral("3.bin"), randomBytes(1000, 3));
        select(three, {"1.bin", "2.bin", "3.bin"});
        const QString out = target();
        int starts = 0;
        const auto hook = connect(worker(), &ZORCryptoThread::progress, this, [&](int percent) {
            if (percent == 0 && ++starts == 2)
                dialog()->cancel();
        });
        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFolder(d, out); });
        w()->on_actionDecrypt_File_triggered();
        disconnect(hook);
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(tree(out), QStringList{"1.bin"});
    }

    // Many files extracted into the folder the computer pane lists: the pane
    // is listed once for the command, behind its progress window, not once
    // per file written, and shows them all.
    void paneListedOnce()
    {
        QVERIFY(vault());
        auto *many = vault()->addFolder(QStringLiteral("many"));
        QStringList names;
        for (int i = 0; i < 12; ++i) {
            names << QStringLiteral("m%1.txt").arg(i);
            add(many, names.last(), "m");
        }
        select(many, names);
        const QString out = target();
        LocalFileSystemModel *pane = MainWindowTestAccess::localFileModel(w());
        pane->setRootPath(out);
        QSignalSpy listed(pane, &QAbstractItemModel::modelReset);
        // The first listing is the command's own.
        bool behindProgress = false;
        const auto hook = connect(pane, &QAbstractItemModel::modelReset, this, [&] {
            if (listed.count() == 1)
                behindProgress = dialog()->isVisible();
        });
        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFolder(d, out); });
        driver.expectClass("QMessageBox").click("OK");
        ui()->actionDecrypt_File->trigger();
        disconnect(hook);
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(listed.count() >= 1 && listed.count() <= 2, qPrintable(QString::number(listed.count())));
        QVERIFY(behindProgress);
        QCOMPARE(pane->rowCount(), names.size());
    }

    // A lock during the extraction shows the login page at once; the
    // extraction ends, then the vaults are unloaded.
    void lockDuringExtraction()
    {
        QVERIFY(vault());
        auto *big = vault()->addFolder(QStringLiteral("big"));
        add(big, QStringLiteral("a.bin"), randomBytes(16 << 20, 4));
        add(big, QStringLiteral("b.bin"), randomBytes(1000, 5));
        select(big, {"a.bin", "b.bin"});
        const QString out = target();
        bool lockedAtOnce = false;
        const auto hook = connect(worker(), &ZORCryptoThread::progress, this, [&](int percent) {
            if (percent != 0 || w()->isScreenLocked())
                return;
            w()->on_actionLock_triggered();
            lockedAtOnce = w()->isScreenLocked() && vault()->isLoaded();
        });
        ModalDriver driver(false);
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFolder(d, out); });
        w()->on_actionDecrypt_File_triggered();
        disconnect(hook);
        QVERIFY(lockedAtOnce);
        // The lock ends the extraction after the file it is in, as Cancel
        // does: a.bin whole or not at all, b.bin never begun.
        const QStringList written = tree(out);
        QVERIFY2(written.isEmpty() || written == QStringList({"a.bin"}), qPrintable(written.join(',')));
        if (!written.isEmpty())
            QCOMPARE(readAll(out + "/a.bin"), randomBytes(16 << 20, 4));
        QVERIFY(!vault()->isLoaded());
        QVERIFY(!m_session->stick()->isActive());
    }
};

QTEST_MAIN(TstExtract)
#include "tst_extract.moc"
