#include "AppPaths.h"
#include "ArchiveCipher.h"
#include "ChangePasswordDialog.h"
#include "CipherKeys.h"
#include "DragEvents.h"
#include "FatImage.h"
#include "FileDialogChoice.h"
#include "FileFixtures.h"
#include "LocalFileSystemModel.h"
#include "LocalGuard.h"
#include "LoginSession.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "OptionsDialog.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORProgressDialog.h"
#include "ZORStickManager.h"
#include "ZORTreeView.h"
#include "ui_ChangePasswordDialog.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>

// Rename, Delete and the copies of the computer pane, through the real window
// after a login on a prepared simulated drive. Each test function runs in a
// process of its own (see CMakeLists.txt).
namespace
{
QString writeIn(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeFixture(path, bytes);
}

// Every entry below the folder, hidden ones too, links not followed.
QStringList tree(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(folder).relativeFilePath(it.next()));
    entries.sort();
    return entries;
}

// A vault a list names: its name, its folder as written, whether it is
// flagged as on the list's own drive.
struct ListedAt {
    QString name;
    QString folder;
    bool onVolume;
};

// Writes a vault list as the program writes one; `keep` > 0 cuts its
// deciphered bytes to that many before it is enciphered.
void writeList(const QString &path, const QList<ListedAt> &vaults, const QString &serial, int keep = 0)
{
    QByteArray plain;
    QDataStream stream(&plain, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_5);
    stream << QStringLiteral("V1.0.3.AES256");
    for (const ListedAt &listed : vaults) {
        const ZORVault vault(nullptr, listed.name, listed.folder, serial);
        vault.serialize(stream);
        stream << listed.onVolume;
    }
    if (keep > 0)
        plain.truncate(keep);
    ArchiveCipher::writeFile(path, plain, CipherKeys::archiveKey().constData());
}

// Every file below the folder with its bytes, and every folder (empty bytes).
QMap<QString, QByteArray> contentsOf(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    for (const QString &entry : tree(folder)) {
        const QString path = folder + QLatin1Char('/') + entry;
        contents.insert(entry, QFileInfo(path).isDir() ? QByteArray() : readAll(path));
    }
    return contents;
}
} // namespace

class TstLocalFiles : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LoginSession> m_session;
    QTemporaryDir m_dir;
    int m_count = 0;

    MainWindow *w() const { return m_session->w.get(); }
    Ui_MainWindowClass *ui() const { return m_session->ui(); }
    ZORProgressDialog *dialog() const { return MainWindowTestAccess::progressDialog(w()); }

    // `beforeStart` may put a disk in place at the drive's mount point.
    bool session(const PreparedDrive::Options &options = PreparedDrive::Options(),
                 const std::function<void(LoginSession &)> &beforeStart = {})
    {
        if (!m_session) {
            m_session = std::make_unique<LoginSession>();
            m_session->options = options;
            if (beforeStart)
                beforeStart(*m_session);
            if (!m_session->start())
                return false;
            MainWindowTestAccess::setDoNotShowHowTo(w(), true);
            m_session->login(m_session->options.password);
            w()->show();
            QApplication::setActiveWindow(w());
        }
        return !w()->isScreenLocked();
    }
    QString folder()
    {
        const QString path = m_dir.filePath(QString::number(++m_count));
        QDir().mkpath(path);
        return path;
    }
    // Lists the folder in the computer pane and selects the named rows.
    void list(const QString &path, const QStringList &names)
    {
        LocalFileSystemModel *model = MainWindowTestAccess::localFileModel(w());
        model->setRootPath(path);
        QItemSelectionModel *selection = ui()->fsTreeView->selectionModel();
        selection->clear();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (names.contains(model->fileInfo(index).fileName()))
                selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    // The row of `name` in the folder the computer pane lists.
    QModelIndex rowOf(const QString &name) const
    {
        LocalFileSystemModel *model = MainWindowTestAccess::localFileModel(w());
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->fileInfo(model->index(row, 0)).fileName() == name)
                return model->index(row, 0);
        return QModelIndex();
    }
    // A session whose vault "Work" lies below "Projects" on the drive and
    // holds one encrypted file, `plan` ("plan.txt").
    void startWithWorkPlan(ZORFile *&plan)
    {
        PreparedDrive::Options options;
        options.vaults = {{"USB Flash Drive", {"Documents"}}, {"Work", {"Docs"}, 2}};
        options.vaultFolders = {{"Work", "Projects/VennoxVeltrane Vault"}};
        QVERIFY(session(options));
        ZORVault *work = LoginSession::vault("Work");
        QVERIFY(work && work->isLoaded());
        const QString plain = writeIn(folder() + "/plan.txt", "a plan");
        plan = work->addFile(plain);
        plan->encrypt(plain, ZOREncryptionTypes(plan->vaultKind()));
        w()->onFileSystemChanged(work);
    }
    // A session, and a second drive of the program holding the vault "Old"
    // in its own folder and "Far" below "Projects", each with one file.
    struct SecondDrive {
        PreparedDrive::Options options;
        QString mount;
        QString area;
        QString far;
        QString oldPayload;
        QString farPayload;
    };
    void startWithSecondDrive(SecondDrive &drive)
    {
        QVERIFY(session());
        drive.options.vaults = {{"Old", {}, 2}, {"Far", {}, 2}};
        drive.options.vaultFolders = {{"Far", "Projects/VennoxVeltrane Vault"}};
        QVERIFY(PreparedDrive::prepare(m_session->drives, "SECOND02", drive.options));
        QVERIFY(ZORStickManager::getInstance()->updateSticks(true));
        drive.mount = m_session->drives.mountPath("SECOND02");
        drive.area = drive.mount + "/VennoxVeltrane Vault";
        drive.far = drive.mount + "/Projects/VennoxVeltrane Vault";
        drive.oldPayload = PreparedDrive::fillVault("SECOND02", drive.options.password, "Old", drive.area, 2,
                                                    {{"a.txt", "old a"}})
                               .value("a.txt");
        drive.farPayload = PreparedDrive::fillVault("SECOND02", drive.options.password, "Far", drive.far, 2,
                                                    {{"c.txt", "far c"}})
                               .value("c.txt");
        QVERIFY(!drive.oldPayload.isEmpty() && !drive.farPayload.isEmpty());
    }
    // Clicks the row `name` of the folder `listed` in the computer pane and
    // gives it `command` ("rename", "delete", "move") through `reach`: its
    // right-click menu ("menu"), its key ("key": F2, Ctrl+D) or a drag with
    // Shift onto the folder "Target" beside it ("drag"). A box that refuses
    // is expected when `refused` (its text in `refusal`); otherwise the
    // prompt gets "Renamed" and the question " Yes ".
    void actOnRow(const QString &listed, const QString &name, const QString &command, const QString &reach,
                  bool refused, QString *refusal)
    {
        list(listed, {});
        const QModelIndex row = rowOf(name);
        QVERIFY(row.isValid());
        ui()->fsTreeView->setFocus();
        QTest::mouseClick(ui()->fsTreeView->viewport(), Qt::LeftButton, Qt::NoModifier,
                          ui()->fsTreeView->visualRect(row).center());
        ModalDriver driver;
        if (refused) {
            driver.expectClass("QMessageBox").click("OK");
        } else if (command == "rename") {
            driver.expectClass("QInputDialog").run([](QWidget *window) {
                auto *prompt = static_cast<QInputDialog *>(window);
                prompt->setTextValue("Renamed");
                prompt->accept();
            });
        } else if (command == "delete") {
            driver.expectClass("QMessageBox").click(" Yes ");
        }
        driver.ignoreClass("ZORProgressDialog");
        QAction *action = command == "rename" ? ui()->actionLocalRenameItem : ui()->actionLocalDeleteItem;
        if (reach == "menu") {
            QVERIFY(MenuChoice::fromContextMenu(ui()->fsTreeView, rowOf(name), action));
        } else if (reach == "key") {
            QTest::keyClick(ui()->fsTreeView, command == "rename" ? Qt::Key_F2 : Qt::Key_D,
                            command == "rename" ? Qt::NoModifier : Qt::ControlModifier);
        } else {
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(listed + "/" + name)});
            const QModelIndex into = rowOf("Target");
            QVERIFY(into.isValid());
            dropOn(ui()->fsTreeView, ui()->fsTreeView->visualRect(into).center(), &mime, Qt::ShiftModifier);
        }
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        *refusal = driver.texts().value(0);
    }
    bool copy(const QString &source, const QString &destination, bool &ask)
    {
        dialog()->reset();
        return w()->copyDir(source, destination, ask, QFileInfo(source).fileName());
    }

    // Clicks the vault's row in the vault pane's list of vaults, as a user
    // does before a command of the File or Edit menu.
    bool clickVaultRow(const QString &name)
    {
        w()->showFileSystemView();
        w()->updateView(ZORFileSystem::getInstance());
        ui()->zorViewStackedWidget->setCurrentIndex(0);
        QAbstractItemView *view = ui()->treeView;
        const QModelIndexList found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, name);
        if (found.isEmpty())
            return false;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(found.first()).center());
        return true;
    }

private slots:
    void lockedDoesNothing()
    {
        LoginSession s;
        QVERIFY(s.start());
        const QString path = writeIn(m_dir.filePath("locked/file.txt"), "x");
        MainWindowTestAccess::localFileModel(s.w.get())->setRootPath(QFileInfo(path).absolutePath());
        s.ui()->fsTreeView->selectAll();
        ModalDriver driver;
        s.w->on_actionLocalRenameItem_triggered();
        s.w->on_actionLocalDeleteItem_triggered();
        QTest::qWait(200);
        QVERIFY(driver.seen().isEmpty());
        QVERIFY(QFile::exists(path));
    }

    // One prompt per row, each with its own name; a cancelled one still offers the next.
    void renameRows()
    {
        QVERIFY(session());
        const QString at = folder();
        for (const char *name : {"a.txt", "b.txt", "c.txt"})
            writeIn(at + "/" + name, name);
        list(at, {"a.txt", "b.txt", "c.txt"});
        QStringList offered;
        ModalDriver driver;
        const auto prompt = [&](const QString &answer) {
            return [&offered, answer](QWidget *window) {
                auto *p = static_cast<QInputDialog *>(window);
                offered << p->textValue();
                QCOMPARE(p->labelText(), QStringLiteral("Please enter its new name:") + QString(40, ' '));
                if (answer.isEmpty()) {
                    p->reject();
                } else {
                    p->setTextValue(answer);
                    p->accept();
                }
            };
        };
        driver.expectClass("QInputDialog").run(prompt("A1.txt"));
        driver.expectClass("QInputDialog").run(prompt(QString()));
        driver.expectClass("QInputDialog").run(prompt("C1.txt"));
        w()->on_actionLocalRenameItem_triggered();
        offered.sort();
        QCOMPARE(offered, QStringList({"a.txt", "b.txt", "c.txt"}));
        QCOMPARE(tree(at).size(), 3);
        QVERIFY(QFile::exists(at + "/b.txt"));
        QCOMPARE(MainWindowTestAccess::localFileModel(w())->rowCount(), 3);
    }

    // A lock during a prompt ends the command: no further prompt opens over
    // the login page and nothing more is renamed.
    void renameStopsAtLock()
    {
        QVERIFY(session());
        const QString at = folder();
        for (const char *name : {"a.txt", "b.txt"})
            writeIn(at + "/" + name, name);
        list(at, {"a.txt", "b.txt"});
        ModalDriver driver;
        driver.expectClass("QInputDialog").run([&](QWidget *window) {
            static_cast<QInputDialog *>(window)->setTextValue(QStringLiteral("renamed.txt"));
            ui()->actionLock->trigger();
        });
        w()->on_actionLocalRenameItem_triggered();
        QVERIFY(w()->isScreenLocked());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(tree(at), QStringList({"a.txt", "b.txt"}));
    }

    // Names the rename refuses.
    void renameRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QString taken = "An item with the name you specified already exists. Please try again.";
        QTest::newRow("unchanged") << "a.txt" << taken;
        QTest::newRow("empty") << "" << taken;
        QTest::newRow("another file's") << "other.txt" << taken;
        QTest::newRow("refused by the disk") << "missing/x.txt"
                                             << "The application can not rename a file";
    }
    void renameRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QVERIFY(session());
        const QString at = folder();
        writeIn(at + "/a.txt", "a");
        writeIn(at + "/other.txt", "other");
        list(at, {"a.txt"});
        ModalDriver driver;
        driver.expectClass("QInputDialog").run([&](QWidget *window) {
            auto *p = static_cast<QInputDialog *>(window);
            p->setTextValue(name);
            p->accept();
        });
        driver.expectClass("QMessageBox").click("OK");
        w()->on_actionLocalRenameItem_triggered();
        QCOMPARE(driver.texts().value(1), message);
        QCOMPARE(tree(at), QStringList({"a.txt", "other.txt"}));
    }

    // The delete question by what is selected; only " Yes " removes, without wiping.
    void deleteQuestion_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("answer"); // 0 " Yes ", 1 " No ", -1 closed
        QTest::addColumn<QString>("question");
        QTest::newRow("one folder") << QStringList{"dir"} << 0
                                    << "Are you sure you want to permanently delete this folder?";
        QTest::newRow("one file") << QStringList{"a.txt"} << 0
                                  << "Are you sure you want to permanently delete this file?";
        QTest::newRow("four rows") << QStringList{"a.txt", "b.txt", "c.txt", "dir"} << 0
                                   << "Are you sure you want to permanently delete these 4 items?";
        // Nothing selected: nothing to ask about.
        QTest::newRow("no row") << QStringList() << 0 << QString();
        QTest::newRow("No") << QStringList{"a.txt"} << 1 << "Are you sure you want to permanently delete this file?";
        QTest::newRow("closed") << QStringList{"a.txt"} << -1
                                << "Are you sure you want to permanently delete this file?";
    }
    void deleteQuestion()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QVERIFY(session());
        const QString at = folder();
        for (const char *name : {"a.txt", "b.txt", "c.txt", "dir/inner.txt"})
            writeIn(at + "/" + name, name);
        const QStringList before = tree(at);
        list(at, rows);
        ModalDriver driver;
        if (!question.isEmpty() && answer < 0)
            driver.expectClass("QMessageBox").reject();
        else if (!question.isEmpty())
            driver.expectClass("QMessageBox").click(answer == 0 ? " Yes " : " No ");
        w()->on_actionLocalDeleteItem_triggered();
        QCOMPARE(driver.texts(), question.isEmpty() ? QStringList() : QStringList(question));
        QStringList left = before;
        if (answer == 0) {
            for (const QString &row : rows)
                left = left.filter(QRegularExpression("^(?!" + QRegularExpression::escape(row) + "(/|$))"));
        }
        QCOMPARE(tree(at), left);
    }

    // A tree copied whole: hidden entries, links as links, every byte.
    void copyTree()
    {
        QVERIFY(session());
        const QString source = folder() + "/Tree";
        writeIn(source + "/a.bin", randomBytes(3 << 20, 1));
        writeIn(source + "/.hidden", "hidden");
        writeIn(source + "/sub/.deep/x.txt", "x");
        QVERIFY(QFile::link("../a.bin", source + "/sub/rel-link"));
        QVERIFY(QFile::link(source, source + "/sub/loop"));
        const QString destination = folder();
        bool ask = true;
        QVERIFY(copy(source, destination, ask));
        QCOMPARE(tree(destination + "/Tree"), tree(source));
        QCOMPARE(readAll(destination + "/Tree/a.bin"), randomBytes(3 << 20, 1));
        QCOMPARE(QFile::symLinkTarget(destination + "/Tree/sub/rel-link"), destination + "/Tree/a.bin");
        QCOMPARE(QFileInfo(destination + "/Tree/sub/loop").symLinkTarget(), source);

        // Into itself or below itself: refused, nothing made.
        QVERIFY(!copy(source, source, ask));
        QVERIFY(!copy(source, source + "/sub", ask));
        QCOMPARE(tree(source).filter("Tree"), QStringList());

        // A FIFO is not copied and makes the result false.
        const QString withFifo = folder() + "/F";
        writeIn(withFifo + "/plain.txt", "plain");
        QCOMPARE(::mkfifo(QFile::encodeName(withFifo + "/pipe").constData(), 0600), 0);
        const QString out = folder();
        QVERIFY(!copy(withFifo, out, ask));
        QCOMPARE(tree(out), QStringList({"F", "F/plain.txt"}));
    }

    // A click on a row right after a refusal's box (the window not yet active
    // again) selects that row, and Delete (Ctrl+D) asks about it; with no row
    // selected, Delete asks nothing.
    void clickAfterRefusal()
    {
        QVERIFY(session());
        const QString drive = m_session->mount;
        writeIn(drive + "/Mine/mine.txt", "the user's");
        QString refusal;
        actOnRow(drive, "VennoxVeltrane Vault", "delete", "key", true, &refusal);
        QVERIFY2(refusal.contains("holds the drive's key"), qPrintable(refusal));
        QVERIFY(!QApplication::activeWindow());
        const QModelIndex row = rowOf("Mine");
        QVERIFY(row.isValid());
        QTest::mouseClick(ui()->fsTreeView->viewport(), Qt::LeftButton, Qt::NoModifier,
                          ui()->fsTreeView->visualRect(row).center());
        // What the click changed in the folder would be listed again meanwhile.
        QTest::qWait(500);
        QVERIFY(m_session->activate());
        QCOMPARE(ui()->fsTreeView->selectionModel()->selectedRows().size(), 1);
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click(" No ");
            QTest::keyClick(ui()->fsTreeView, Qt::Key_D, Qt::ControlModifier);
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts(), QStringList{"Are you sure you want to permanently delete this folder?"});
        }
        QVERIFY(QFileInfo::exists(drive + "/Mine/mine.txt"));

        QVERIFY(m_session->activate());
        ui()->fsTreeView->selectionModel()->clearSelection();
        ModalDriver driver;
        QTest::keyClick(ui()->fsTreeView, Qt::Key_D, Qt::ControlModifier);
        QTest::qWait(100);
        QVERIFY(driver.seen().isEmpty());
    }

    // Existing targets: the folder question, then the file question; "Yes to
    // All" answers both; " No " keeps what is there and makes the result false.
    void copyQuestions_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QByteArray>("file"); // the target file afterwards
        QTest::newRow("Yes to All") << QStringList{"Yes to All"} << true << QByteArray("new");
        QTest::newRow("Yes, Yes") << QStringList{" Yes ", " Yes "} << true << QByteArray("new");
        QTest::newRow("Yes, No") << QStringList{" Yes ", " No "} << false << QByteArray("old");
        QTest::newRow("Yes, closed") << QStringList{" Yes ", ""} << false << QByteArray("old");
        QTest::newRow("folder No") << QStringList{" No "} << false << QByteArray("old");
        // " No " is the default of both.
        QTest::newRow("folder Enter") << QStringList{"<enter>"} << false << QByteArray("old");
        QTest::newRow("Yes, Enter") << QStringList{" Yes ", "<enter>"} << false << QByteArray("old");
    }
    void copyQuestions()
    {
        QFETCH(QStringList, answers);
        QFETCH(bool, result);
        QFETCH(QByteArray, file);
        QVERIFY(session());
        const QString source = folder() + "/Docs";
        writeIn(source + "/same.txt", "new");
        writeIn(source + "/other.txt", "other");
        const QString destination = folder();
        writeIn(destination + "/Docs/same.txt", "old");
        ModalDriver driver;
        for (const QString &answer : answers) {
            if (answer.isEmpty())
                driver.expectClass("QMessageBox").reject();
            else if (answer == "<enter>")
                driver.expectClass("QMessageBox").pressEnter(" No ");
            else
                driver.expectClass("QMessageBox").click(answer);
        }
        bool ask = true;
        QCOMPARE(copy(source, destination, ask), result);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().value(0), "The folder '" + destination +
                                              "/Docs' already exists. Would you like to replace the existing folder?");
        if (answers.size() > 1)
            QCOMPARE(driver.texts().value(1), "The file '" + destination +
                                                  "/Docs/same.txt' already exists. Would you like to replace the "
                                                  "existing file?");
        QCOMPARE(ask, answers.first() != "Yes to All");
        QCOMPARE(readAll(destination + "/Docs/same.txt"), file);
        QCOMPARE(QFile::exists(destination + "/Docs/other.txt"), answers.first() == " Yes " || result);
    }

    // Cancel during a folder copy: the running file completes, nothing after it.
    void copyCancel()
    {
        QVERIFY(session());
        const QString source = folder() + "/Big";
        writeIn(source + "/1.bin", randomBytes(3 << 20, 1));
        writeIn(source + "/2.bin", randomBytes(10, 2));
        const QString destination = folder();
        dialog()->reset();
        // Cancelled while the first file is being written: events are served
        // once when the folder is made, once before each file and after every
        // MiB copied.
        int served = 0;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (QFileInfo(destination + "/Big").isDir() && ++served == 3)
                dialog()->cancel();
        });
        poll.start(0);
        bool ask = true;
        QVERIFY(!w()->copyDir(source, destination, ask, "Big"));
        QCOMPARE(tree(destination), QStringList({"Big", "Big/1.bin"}));
        QCOMPARE(readAll(destination + "/Big/1.bin"), randomBytes(3 << 20, 1));
    }

    // The computer pane shows a drive's link ("Old" -> a folder of the
    // computer) as a folder: Rename, Delete and a copy into it are refused
    // with a message before anything is asked, and the computer's files stay.
    void driveLinkRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("rename") << "rename";
        QTest::newRow("delete") << "delete";
        QTest::newRow("copy") << "copy";
    }
    void driveLinkRefused()
    {
        QFETCH(QString, command);
        QVERIFY(session());
        const QString linked = m_session->mount + "/VennoxVeltrane Vault/Old";
        const QString computer = folder();
        writeIn(computer + "/mine.txt", "the user's");
        QFile::remove(linked);
        QVERIFY(QFile::link(computer, linked));
        list(linked, {"mine.txt"});
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        if (command == "rename") {
            w()->on_actionLocalRenameItem_triggered();
        } else if (command == "delete") {
            w()->on_actionLocalDeleteItem_triggered();
        } else {
            const QString source = writeIn(folder() + "/Docs/new.txt", "new");
            bool ask = true;
            QVERIFY(!copy(QFileInfo(source).absolutePath(), linked, ask));
        }
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts(),
                 QStringList("Unable to save file into folder [" + linked +
                             "]: it lies behind a link on a drive, which may lead off the drive. Please choose a "
                             "real folder of the drive or a folder of your computer."));
        QCOMPARE(tree(computer), QStringList{"mine.txt"});
        QCOMPARE(readAll(computer + "/mine.txt"), QByteArray("the user's"));
    }

    // A loaded vault in the drive's folder "Projects" (a file in it) and one
    // kept on the computer in "Kept": Rename, Delete and Move of the computer
    // pane, from its right-click menu, its keys and a drag with Shift, are
    // refused with a word naming the vault for each folder holding a vault,
    // the vault's folder and what is in it of the vault; nothing changes on
    // disk and the vault stays open. A folder beside them with a like name
    // is renamed, deleted or moved as asked.
    void openVaultKept_data()
    {
        QTest::addColumn<QString>("command"); // "rename", "delete", "move"
        QTest::addColumn<QString>("reach");   // "menu", "key", "drag"
        QTest::addColumn<QString>("target");  // the row acted on, as the test names it
        QTest::addColumn<QString>("word");    // the refusal's first sentence ("" when done)
        const QString holdsWork = "[%path] holds the open vault \"Work\".";
        const QString partOfWork = "[%path] is part of the open vault \"Work\".";
        const QString holdsHome = "[%path] holds the open vault \"Home\".";
        QTest::newRow("rename:menu:above") << "rename"
                                           << "menu"
                                           << "above" << holdsWork;
        QTest::newRow("rename:key:vaultFolder") << "rename"
                                                << "key"
                                                << "vaultFolder" << holdsWork;
        QTest::newRow("rename:key:computerVault") << "rename"
                                                  << "key"
                                                  << "computerVault" << holdsHome;
        QTest::newRow("rename:menu:neighbour") << "rename"
                                               << "menu"
                                               << "neighbour" << QString();
        QTest::newRow("rename:key:computerNeighbour") << "rename"
                                                      << "key"
                                                      << "computerNeighbour" << QString();
        QTest::newRow("delete:key:systemFiles") << "delete"
                                                << "key"
                                                << "systemFiles" << partOfWork;
        QTest::newRow("delete:menu:index") << "delete"
                                           << "menu"
                                           << "index" << partOfWork;
        QTest::newRow("delete:key:payload") << "delete"
                                            << "key"
                                            << "payload" << partOfWork;
        QTest::newRow("delete:menu:computerVault") << "delete"
                                                   << "menu"
                                                   << "computerVault" << holdsHome;
        QTest::newRow("delete:menu:neighbour") << "delete"
                                               << "menu"
                                               << "neighbour" << QString();
        QTest::newRow("move:drag:above") << "move"
                                         << "drag"
                                         << "above" << holdsWork;
        QTest::newRow("move:drag:computerVault") << "move"
                                                 << "drag"
                                                 << "computerVault" << holdsHome;
        QTest::newRow("move:drag:neighbour") << "move"
                                             << "drag"
                                             << "neighbour" << QString();
    }
    void openVaultKept()
    {
        QFETCH(QString, command);
        QFETCH(QString, reach);
        QFETCH(QString, target);
        QFETCH(QString, word);
        ZORFile *plan = nullptr;
        startWithWorkPlan(plan);
        if (QTest::currentTestFailed())
            return;
        const QString drive = m_session->mount;
        ZORFileSystem *root = ZORFileSystem::getInstance();
        ZORVault *work = LoginSession::vault("Work");
        const QString computer = QFileInfo(folder()).canonicalFilePath();
        QVERIFY(QDir().mkpath(computer + "/Kept/VennoxVeltrane Vault/System Files"));
        ZORVault *home = root->addVault("Home", computer + "/Kept/VennoxVeltrane Vault", m_session->serial);
        home->setVaultType(ZOREncryptionAES256);
        w()->onFileSystemChanged(QList<ZORItemContainer *>{home, root});
        QVERIFY(QFileInfo::exists(home->getVaultIdxFileName()));
        for (const QString &place : {drive, computer}) {
            writeIn(place + (place == drive ? "/Projects2" : "/Kept2") + "/mine.txt", "the user's");
            QVERIFY(QDir().mkpath(place + "/Target"));
        }

        const QString projects = drive + "/Projects/VennoxVeltrane Vault";
        const QMap<QString, QPair<QString, QString>> rows{
            {"above", {drive, "Projects"}},
            {"vaultFolder", {drive + "/Projects", "VennoxVeltrane Vault"}},
            {"systemFiles", {projects, "System Files"}},
            {"index", {projects + "/System Files", QFileInfo(work->getVaultIdxFileName()).fileName()}},
            {"payload", {projects, plan->GetPhysicalName()}},
            {"neighbour", {drive, "Projects2"}},
            {"computerVault", {computer, "Kept"}},
            {"computerNeighbour", {computer, "Kept2"}}};
        const QString listed = rows.value(target).first;
        const QString name = rows.value(target).second;
        const QString path = listed + "/" + name;
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        const QStringList driveBefore = tree(drive);
        const QStringList computerBefore = tree(computer);

        QString refusal;
        actOnRow(listed, name, command, reach, !word.isEmpty(), &refusal);
        if (QTest::currentTestFailed())
            return;

        if (!word.isEmpty()) {
            QVERIFY2(refusal.startsWith(QString(word).replace("%path", path) + " "), qPrintable(refusal));
            const QString why = command == "rename" ? "Renaming it here would cut the vault off from its files. To "
                                                      "rename the vault, use Edit > Rename in the vault pane."
                                : command == "move" ? "Moving it here would cut the vault off from its files."
                                                    : "Deleting it here would cut the vault off from its files.";
            QVERIFY2(refusal.contains(why), qPrintable(refusal));
            QCOMPARE(tree(drive), driveBefore);
            QCOMPARE(tree(computer), computerBefore);
            QVERIFY(work->isLoaded() && home->isLoaded());
            return;
        }
        const QString gone = listed + "/" + name;
        const QString now = command == "rename" ? listed + "/Renamed"
                            : command == "move" ? listed + "/Target/" + name
                                                : QString();
        QTRY_VERIFY(!QFileInfo::exists(gone));
        if (!now.isEmpty())
            QCOMPARE(readAll(now + "/mine.txt"), QByteArray("the user's"));
        QVERIFY(QFileInfo::exists(work->getVaultIdxFileName()) && QFileInfo::exists(home->getVaultIdxFileName()));
    }

    // The drive's own folder ("VennoxVeltrane Vault" with the key, vault list,
    // login records and password store in "System Files"), its "System
    // Files", the key file, the drive's folder above them, the drive's
    // folder reached through a link of the computer and a second attached
    // drive's own folder and key: Rename (F2, menu),
    // Delete (Ctrl+D, menu) and a move by a drag with Shift are refused with a
    // word saying what it holds, whether the vault in it is loaded or was
    // taken out with File > Disconnect Vault; the key stays byte for byte.
    // The second drive's are named as that drive's, with the step that
    // changes them there, not in this session's vault pane. A
    // folder beside it on the drive, and a folder of the computer named like
    // it, are renamed, deleted or moved as asked.
    void driveFolderKept_data()
    {
        QTest::addColumn<QString>("command"); // "rename", "delete", "move"
        QTest::addColumn<QString>("reach");   // "menu", "key", "drag"
        QTest::addColumn<QString>("target");  // the row acted on, as the test names it
        QTest::addColumn<bool>("disconnect"); // the vault in the drive's folder taken out first
        QTest::addColumn<QString>("word");    // the refusal's first sentence ("" when done)
        const QString holds = "[%path] holds the drive's key, its vault list, its login records and its password "
                              "store.";
        const QString part = "[%path] is part of the drive's own folder, which holds the drive's key, its vault "
                             "list, its login records and its password store.";
        const QString secondHolds = "[%path] holds the key, the vault list, the login records and the password store "
                                    "of the USB flash drive %second.";
        const QString secondPart = "[%path] is part of the own folder of the USB flash drive %second, which holds its "
                                   "key, its vault list, its login records and its password store.";
        const struct {
            const char *command, *reach, *target;
            bool disconnect;
            QString word;
        } rows[] = {{"rename", "key", "area", true, holds},
                    {"rename", "menu", "area", false, holds},
                    {"rename", "key", "systemFiles", true, holds},
                    {"rename", "menu", "keyFile", true, part},
                    {"rename", "key", "keyFile", false, part},
                    {"delete", "key", "area", true, holds},
                    {"delete", "menu", "area", false, holds},
                    {"delete", "key", "systemFiles", false, holds},
                    {"delete", "menu", "keyFile", true, part},
                    {"delete", "key", "above", true, holds},
                    {"delete", "key", "linked", true, holds},
                    {"move", "drag", "area", true, holds},
                    {"move", "drag", "systemFiles", true, holds},
                    {"move", "drag", "keyFile", false, part},
                    {"move", "drag", "linked", false, holds},
                    {"delete", "key", "secondDrive", true, secondHolds},
                    {"move", "drag", "secondDrive", false, secondHolds},
                    {"rename", "menu", "secondDrive", false, secondHolds},
                    {"delete", "menu", "secondKeyFile", false, secondPart},
                    {"rename", "key", "neighbour", true, QString()},
                    {"delete", "key", "neighbour", false, QString()},
                    {"move", "drag", "neighbour", true, QString()},
                    {"rename", "key", "namesake", false, QString()},
                    {"delete", "menu", "namesake", true, QString()}};
        for (const auto &row : rows) {
            const QString name =
                QStringLiteral("%1:%2:%3:%4")
                    .arg(row.command, row.reach, row.target, row.disconnect ? "disconnected" : "loaded");
            QTest::newRow(qPrintable(name)) << row.command << row.reach << row.target << row.disconnect << row.word;
        }
    }
    void driveFolderKept()
    {
        QFETCH(QString, command);
        QFETCH(QString, reach);
        QFETCH(QString, target);
        QFETCH(bool, disconnect);
        QFETCH(QString, word);
        QVERIFY(session());
        const QString drive = m_session->mount;
        const QString area = drive + "/VennoxVeltrane Vault";
        const QString system = area + "/System Files";
        const QString keyName = m_session->serial + ".zok";
        const QByteArray key = readAll(system + "/" + keyName);
        QCOMPARE(key.size(), 68);
        ZORVault *vault = LoginSession::vault("USB Flash Drive");
        QVERIFY(vault && vault->isLoaded());
        if (disconnect) {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click(" Yes ");
            QVERIFY(clickVaultRow("USB Flash Drive"));
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionRemove_Vault));
            QCOMPARE(driver.pending(), 0);
            QVERIFY(!LoginSession::vault("USB Flash Drive"));
            // The menu took the window's activation; the keys need it back.
            QVERIFY(m_session->activate());
        }
        // A second prepared drive the registry knows: its folder holds its key just as well.
        QVERIFY(PreparedDrive::prepare(m_session->drives, "SECOND02"));
        QVERIFY(ZORStickManager::getInstance()->updateSticks(true));
        QVERIFY(ZORStickManager::getInstance()->hasStick("SECOND02"));
        const QString second = m_session->drives.mountPath("SECOND02");
        const QString secondKey = second + "/VennoxVeltrane Vault/System Files/SECOND02.zok";
        const QByteArray secondKeyBytes = readAll(secondKey);
        const QString computer = QFileInfo(folder()).canonicalFilePath();
        QVERIFY(QFile::link(drive, computer + "/Stick"));
        writeIn(drive + "/Mine/mine.txt", "the user's");
        writeIn(computer + "/VennoxVeltrane Vault/System Files/mine.txt", "the user's");
        const QMap<QString, QPair<QString, QString>> places{
            {"area", {drive, "VennoxVeltrane Vault"}},
            {"systemFiles", {area, "System Files"}},
            {"keyFile", {system, keyName}},
            {"above", {QFileInfo(drive).absolutePath(), QFileInfo(drive).fileName()}},
            {"linked", {computer + "/Stick", "VennoxVeltrane Vault"}},
            {"secondDrive", {second, "VennoxVeltrane Vault"}},
            {"secondKeyFile", {second + "/VennoxVeltrane Vault/System Files", "SECOND02.zok"}},
            {"neighbour", {drive, "Mine"}},
            {"namesake", {computer, "VennoxVeltrane Vault"}}};
        const QString listed = places.value(target).first;
        const QString name = places.value(target).second;
        const QString path = listed + "/" + name;
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        // Beside the drive itself a new folder would be a new drive.
        if (command == "move")
            QVERIFY(QDir().mkpath(listed + "/Target"));
        const QStringList driveBefore = tree(drive);
        const QStringList secondBefore = tree(second);

        QString refusal;
        actOnRow(listed, name, command, reach, !word.isEmpty(), &refusal);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(readAll(system + "/" + keyName), key);
        QCOMPARE(readAll(secondKey), secondKeyBytes);

        if (!word.isEmpty()) {
            QVERIFY2(refusal.startsWith(QString(word).replace("%path", path).replace("%second", second) +
                                        " They stay where they are while the program runs, whether or not a vault "
                                        "is open"),
                     qPrintable(refusal));
            const QString step = target.startsWith("second")
                                     ? "To change them, start the program from that drive and log in there."
                                 : command == "rename" ? "To rename a vault, use Edit > Rename in the vault pane."
                                 : command == "move"   ? "To keep a copy of them elsewhere, use Tools > Backup Data."
                                                     : "To delete a vault, select it in the vault pane and use Edit > "
                                                       "Delete.";
            QVERIFY2(refusal.endsWith(step), qPrintable(refusal));
            QCOMPARE(tree(drive), driveBefore);
            QCOMPARE(tree(second), secondBefore);
            return;
        }
        const QString now = command == "rename" ? listed + "/Renamed"
                            : command == "move" ? listed + "/Target/" + name
                                                : QString();
        QTRY_VERIFY(!QFileInfo::exists(path));
        if (!now.isEmpty())
            QVERIFY(QFileInfo::exists(now));
        QVERIFY(QFileInfo::exists(system + "/" + keyName));
    }

    // A listed vault whose items are not in memory (another drive's, or one
    // that did not read) keeps its folder, "System Files", index, ".bak" and
    // encrypted files all the same: one look judges each of them, with the
    // words the computer pane shows, and leaves the user's files beside them
    // alone. Through the window, Delete (Ctrl+D) and a drag with Shift of its
    // encrypted file are refused and the file stays byte for byte, while
    // Delete of the user's file beside it deletes it.
    void unloadedVaultKept()
    {
        ZORFile *plan = nullptr;
        startWithWorkPlan(plan);
        if (QTest::currentTestFailed())
            return;
        const QString drive = m_session->mount;
        ZORVault *work = LoginSession::vault("Work");
        const QString projects = drive + "/Projects/VennoxVeltrane Vault";
        const QString payload = projects + "/" + plan->GetPhysicalName();
        const QString index = work->getVaultIdxFileName();
        writeIn(index + ".bak", readAll(index));
        const QString mine = writeIn(projects + "/mine.txt", "the user's");
        // A name of the encrypted files' form in a folder of the user's is the user's.
        const QString lookalike = writeIn(drive + "/Projects2/" + plan->GetPhysicalName(), "the user's");
        const QByteArray sealed = readAll(payload);
        QVERIFY(!sealed.isEmpty());
        w()->updateView(ZORFileSystem::getInstance());
        work->unload();
        QVERIFY(!work->isLoaded());

        const QString holds = "[%1] holds the vault \"Work\" of your list. ";
        const QString part = "[%1] is part of the vault \"Work\" of your list. ";
        const QList<QPair<QString, QString>> cases{{drive + "/Projects", holds},
                                                   {projects, holds},
                                                   {projects + "/System Files", part},
                                                   {index, part},
                                                   {index + ".bak", part},
                                                   {payload, part},
                                                   {mine, QString()},
                                                   {lookalike, QString()}};
        const LocalGuard guard;
        for (const auto &c : cases) {
            const QString refusal = MainWindowTestAccess::deleteRefusal(w(), guard, c.first);
            if (c.second.isEmpty()) {
                QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
            } else {
                QVERIFY2(refusal.startsWith(c.second.arg(c.first)), qPrintable(refusal));
                QVERIFY2(refusal.endsWith("To delete a vault's files, first take the vault out of your list with File "
                                          "> Disconnect Vault."),
                         qPrintable(refusal));
            }
            // A look of its own says the same.
            QCOMPARE(MainWindowTestAccess::deleteRefusal(w(), c.first), refusal);
        }

        QVERIFY(QDir().mkpath(projects + "/Target"));
        for (const QString command : {"delete", "move"}) {
            QString refusal;
            actOnRow(projects, plan->GetPhysicalName(), command, command == "delete" ? "key" : "drag", true, &refusal);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(refusal.startsWith(part.arg(payload)), qPrintable(refusal));
            QCOMPARE(readAll(payload), sealed);
            QVERIFY(!QFileInfo::exists(projects + "/Target/" + plan->GetPhysicalName()));
            QVERIFY(m_session->activate());
        }
        QString none;
        actOnRow(projects, "mine.txt", "delete", "key", false, &none);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(!QFileInfo::exists(mine));
        QCOMPARE(readAll(payload), sealed);
        QVERIFY(QFileInfo::exists(index));
        QVERIFY(!work->isLoaded());
    }

    // A second drive of the program attached while the session runs: its
    // vault "Old" in its own folder and its vault "Far" in "Projects", each
    // with an encrypted file and the program's icon. Delete (Ctrl+D, menu)
    // and a move by a drag with Shift of their files and of the folder
    // holding Far are refused with a word naming the vault and its drive,
    // also where the drive's list does not read (the vaults found by their
    // index files), and where its list was written while it was mounted
    // where the session's drive is now (a drive of the same label): every
    // file of both vaults stays byte for byte. The user's files there, one
    // of the encrypted files' form that no index names among them, and the
    // session's drive's own folder of that name, are deleted as asked.
    void secondDriveVaultKept_data()
    {
        QTest::addColumn<QString>("command"); // "delete", "move"
        QTest::addColumn<QString>("reach");   // "menu", "key", "drag"
        QTest::addColumn<QString>("target");  // the row acted on, as the test names it
        QTest::addColumn<QString>("list");    // "", "damaged", "sameLabel"
        QTest::addColumn<QString>("word");    // the refusal's first sentence, "%1" the row's path ("" when done)
        const QString partOld = "[%1] is part of the vault \"Old\" of the USB flash drive %2.";
        const QString partFar = "[%1] is part of the vault \"Far\" of the USB flash drive %2.";
        const QString holdsFar = "[%1] holds the vault \"Far\" of the USB flash drive %2.";
        const struct {
            const char *command, *reach, *target, *list;
            QString word;
        } rows[] = {{"delete", "key", "oldPayload", "", partOld},
                    {"move", "drag", "oldPayload", "", partOld},
                    {"delete", "menu", "farPayload", "", partFar},
                    {"move", "drag", "farIcon", "", partFar},
                    {"delete", "key", "farSystemFiles", "", partFar},
                    {"delete", "menu", "projects", "", holdsFar},
                    {"delete", "key", "oldPayload", "damaged", partOld},
                    {"move", "drag", "farPayload", "damaged", partFar},
                    {"delete", "key", "projects", "damaged", holdsFar},
                    {"delete", "key", "farPayload", "sameLabel", partFar},
                    {"delete", "key", "mine", "", QString()},
                    {"delete", "key", "lookalike", "", QString()},
                    {"move", "drag", "lookalike", "damaged", QString()},
                    {"delete", "key", "ownProjects", "sameLabel", QString()}};
        for (const auto &row : rows) {
            const QString list = *row.list ? QStringLiteral(":") + QLatin1String(row.list) : QString();
            const QString name = QStringLiteral("%1:%2:%3%4").arg(row.command, row.reach, row.target, list);
            QTest::newRow(qPrintable(name)) << row.command << row.reach << row.target << row.list << row.word;
        }
    }
    void secondDriveVaultKept()
    {
        QFETCH(QString, command);
        QFETCH(QString, reach);
        QFETCH(QString, target);
        QFETCH(QString, list);
        QFETCH(QString, word);
        SecondDrive drive;
        startWithSecondDrive(drive);
        if (QTest::currentTestFailed())
            return;
        const QString &second = drive.mount;
        const QString &area = drive.area;
        const QString &far = drive.far;
        const QString &oldPayload = drive.oldPayload;
        const QString &farPayload = drive.farPayload;
        QVERIFY(QFile::copy(m_session->mount + "/VennoxVeltrane Vault/vnox_vault.icns", far + "/vnox_vault.icns"));
        if (list == "damaged")
            writeIn(area + "/System Files/filesys.zor", "no list");
        // Written while the drive was where the session's drive is now: Far's
        // folder named below that mount path, flagged as on its own volume.
        const QString ownProjects = writeIn(m_session->mount + "/Projects/VennoxVeltrane Vault/mine.txt", "mine");
        if (list == "sameLabel") {
            QByteArray plain;
            QDataStream stream(&plain, QIODevice::WriteOnly);
            stream.setVersion(QDataStream::Qt_4_5);
            stream << QStringLiteral("V1.0.3.AES256");
            for (const auto &[name, at] : {qMakePair(QString("Old"), area), qMakePair(QString("Far"), far)}) {
                const ZORVault vault(nullptr, name, QString(at).replace(second, m_session->mount), "SECOND02");
                vault.serialize(stream);
                stream << true;
            }
            ArchiveCipher::writeFile(area + "/System Files/filesys.zor", plain, CipherKeys::archiveKey().constData());
            QCOMPARE(ZORFileSystem::vaultsListedIn(area + "/System Files/filesys.zor").value(1).second,
                     m_session->mount + "/Projects/VennoxVeltrane Vault");
        }
        const QMap<QString, QByteArray> vaults = contentsOf(second);
        // The user's own, beside the vaults' files.
        const QString mine = writeIn(area + "/mine.txt", "the user's");
        const QString lookalike = writeIn(far + "/{00000000-0000-4000-8000-000000000000}.dat", "the user's");
        for (const QString &folder : {area, far, second + "/Projects"})
            QVERIFY(QDir().mkpath(folder + "/Target"));
        const QMap<QString, QString> rows{{"oldPayload", oldPayload},
                                          {"farPayload", farPayload},
                                          {"farIcon", far + "/vnox_vault.icns"},
                                          {"farSystemFiles", far + "/System Files"},
                                          {"projects", second + "/Projects"},
                                          {"ownProjects", QFileInfo(ownProjects).path()},
                                          {"mine", mine},
                                          {"lookalike", lookalike}};
        const QString path = rows.value(target);
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));

        QString refusal;
        actOnRow(QFileInfo(path).path(), QFileInfo(path).fileName(), command, reach, !word.isEmpty(), &refusal);
        if (QTest::currentTestFailed())
            return;
        QMap<QString, QByteArray> now = contentsOf(second);
        for (const QString &folder : {area, far, second + "/Projects"})
            now.remove(QDir(second).relativeFilePath(folder + "/Target"));
        if (!word.isEmpty()) {
            QVERIFY2(refusal.startsWith(QString(word).arg(path, second) + " "), qPrintable(refusal));
            const QString why = command == "move" ? "Moving it here would cut the vault off from its files."
                                                  : "Deleting it here would cut the vault off from its files.";
            QVERIFY2(refusal.contains(why), qPrintable(refusal));
            QVERIFY2(refusal.endsWith("To change that vault's files, start the program from that drive and log in "
                                      "there."),
                     qPrintable(refusal));
            QCOMPARE(now.take(QDir(second).relativeFilePath(mine)), QByteArray("the user's"));
            QCOMPARE(now.take(QDir(second).relativeFilePath(lookalike)), QByteArray("the user's"));
            QCOMPARE(now, vaults);
            return;
        }
        QTRY_VERIFY(!QFileInfo::exists(path));
        if (command == "move")
            QCOMPARE(readAll(QFileInfo(path).path() + "/Target/" + QFileInfo(path).fileName()),
                     QByteArray("the user's"));
        now = contentsOf(second);
        for (const QString &file : {mine, lookalike})
            now.remove(QDir(second).relativeFilePath(file));
        for (const QString &folder : {area, far, second + "/Projects"}) {
            now.remove(QDir(second).relativeFilePath(folder + "/Target/" + QFileInfo(path).fileName()));
            now.remove(QDir(second).relativeFilePath(folder + "/Target"));
        }
        QCOMPARE(now, vaults);
    }

    // A second drive of the program whose list names 100 vaults each 150
    // folders deep (stored under the mount path it was written under, where
    // their folders and indexes lie on it), places vaults at "/", at the
    // home, at "..", outside the drive and at its root, is cut short, or is
    // 1 MB long. Delete (Ctrl+D) of a file of the computer goes through, the
    // look finding each listed vault by a bounded number of lookups; Add
    // File(s) takes the home's files; the drive's real vaults are still kept,
    // and a vault's own files in the home, proven by its index there.
    void otherListKeepsWhatItProves_data()
    {
        QTest::addColumn<QString>("list"); // "deep", "rootAndHome", "cutShort", "oneMegabyte"
        for (const char *list : {"deep", "rootAndHome", "cutShort", "oneMegabyte"})
            QTest::newRow(list) << list;
    }
    void otherListKeepsWhatItProves()
    {
        QFETCH(QString, list);
        SecondDrive drive;
        startWithSecondDrive(drive);
        if (QTest::currentTestFailed())
            return;
        const QString &second = drive.mount;
        const QString &area = drive.area;
        const QString &far = drive.far;
        const QString &oldPayload = drive.oldPayload;
        const QString &farPayload = drive.farPayload;
        const QByteArray farIndex = readAll(far + "/System Files/Far-SECOND02.idx");
        QVERIFY(!farIndex.isEmpty());
        const QString written = "/media/someone/OLD LABEL";
        QList<ListedAt> vaults{{"Old", "", true}, {"Far", written + "/Projects/VennoxVeltrane Vault", true}};
        // 150 folders deep, each vault's own folder last; those of "deep" lie on the drive.
        QString deep = "Deep";
        for (int i = 1; i < 149; ++i)
            deep += QStringLiteral("/l%1").arg(i);
        const int deepCount = list == "oneMegabyte" ? 1500 : 100;
        for (int i = 0; i < deepCount; ++i)
            vaults.append(
                {QStringLiteral("Deep %1").arg(i), QStringLiteral("%1/%2/Deep %3").arg(written, deep).arg(i), true});
        const QString home = AppPaths::homeFolder();
        QVERIFY(!home.isEmpty());
        if (list == "deep") {
            for (const int i : {0, 7, 99})
                writeIn(QStringLiteral("%1/%2/Deep %3/System Files/Deep %3-SECOND02.idx").arg(second, deep).arg(i),
                        farIndex);
        } else if (list == "rootAndHome") {
            vaults = {{"Old", "", true},
                      {"Far", written + "/Projects/VennoxVeltrane Vault", true},
                      {"Root", "/", false},
                      {"Home", home, false},
                      {"Up", "..", false},
                      {"Above", written + "/../..", true},
                      {"Outside", "/media/someone/OTHER/VennoxVeltrane Vault", true},
                      {"DriveRoot", written, true},
                      {"MountRoot", second, false}};
            // The home's vault proven by its index there; the drive's root's too.
            writeIn(home + "/System Files/Home-SECOND02.idx", farIndex);
            writeIn(second + "/System Files/MountRoot-SECOND02.idx", farIndex);
        }
        const QString listFile = area + "/System Files/filesys.zor";
        writeList(listFile, vaults, "SECOND02", list == "cutShort" ? 20000 : 0);
        if (list == "oneMegabyte")
            QVERIFY(QFileInfo(listFile).size() > 1024 * 1024);
        QCOMPARE(ZORFileSystem::listedVaults(listFile).size(), list == "cutShort" ? 0 : vaults.size());
        QVERIFY(ZORStickManager::getInstance()->updateSticks(true));

        // Delete of a file of the computer: one look, a bounded number of lookups.
        const QString computer = folder();
        const QString doomed = writeIn(computer + "/doomed.txt", "the user's");
        const int looks = LocalGuard::looksTaken();
        const int lookups = LocalGuard::placeLookups();
        QString none;
        actOnRow(computer, "doomed.txt", "delete", "key", false, &none);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(!QFileInfo::exists(doomed));
        const int taken = LocalGuard::looksTaken() - looks;
        QVERIFY(taken >= 1);
        // At most a root entry and the index and its ".bak" for each listed
        // vault, the few the list names at the top once each.
        QVERIFY2(LocalGuard::placeLookups() - lookups <= taken * (3 * 102 + 16),
                 qPrintable(QString::number(LocalGuard::placeLookups() - lookups)));

        // Add File(s) of the home's files.
        const QString plan = writeIn(home + "/plan.txt", "a plan");
        const QString notes = writeIn(home + "/Notes/notes.txt", "notes");
        ZORVault *vault = LoginSession::vault("USB Flash Drive");
        QVERIFY(vault);
        w()->updateView(vault);
        ui()->treeView->setFocus();
        const int before = vault->getItemCount();
        {
            ModalDriver driver(false);
            driver.ignoreClass("ZORProgressDialog");
            driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFiles(d, {plan, notes}); });
            driver.expectClass("QMessageBox").click(" No ");
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionAdd_Files));
            QCOMPARE(driver.pending(), 0);
            for (const QString &text : driver.texts())
                QVERIFY2(!text.contains("could not be added") && !text.contains("left as they are"), qPrintable(text));
        }
        QCOMPARE(vault->getItemCount(), before + 2);
        QVERIFY(QFileInfo::exists(plan) && QFileInfo::exists(notes));

        // The drive's real vaults are kept; the home only for the vault's own files.
        const LocalGuard guard;
        const QString step = "To change that vault's files, start the program from that drive and log in there.";
        QMap<QString, QString> kept{{oldPayload, "Old"}, {farPayload, "Far"}};
        if (list == "deep")
            kept.insert(QStringLiteral("%1/%2/Deep 7/System Files/Deep 7-SECOND02.idx").arg(second, deep), "Deep 7");
        if (list == "rootAndHome") {
            kept.insert(home + "/System Files", "Home");
            kept.insert(home + "/System Files/Home-SECOND02.idx", "Home");
            kept.insert(second + "/System Files", "MountRoot");
        }
        for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
            const QString refusal = MainWindowTestAccess::deleteRefusal(w(), guard, it.key());
            QVERIFY2(refusal.startsWith(QStringLiteral("[%1] is part of the vault \"%2\" of the USB flash drive %3.")
                                            .arg(it.key(), it.value(), second)),
                     qPrintable(refusal));
            QVERIFY2(refusal.endsWith(step), qPrintable(refusal));
        }
        for (const QString &free : {home, plan, home + "/Notes", second + "/Mine.txt", second + "/Projects/x.txt"}) {
            const QString refusal = MainWindowTestAccess::deleteRefusal(w(), guard, free);
            QVERIFY2(refusal.isEmpty(), qPrintable(free + ": " + refusal));
        }
        QVERIFY(guard.mayEncrypt(plan));
        QVERIFY(guard.mayEncrypt(home + "/Notes"));
        QVERIFY(!guard.mayEncrypt(far + "/System Files"));
        if (list == "rootAndHome") {
            QVERIFY(!guard.mayEncrypt(home + "/System Files"));
            QVERIFY(!guard.mayEncrypt(home + "/System Files/Home-SECOND02.idx"));
        }
    }

    // The session's drive reached through a second mount of it (a bind
    // mount): Delete (Ctrl+D) of its own folder, of its key file and of an
    // open vault's folder and encrypted file there is refused with the words
    // its own path gets, and nothing of them may be added to a vault; the
    // user's file beside them is deleted as asked.
    void bindMountKept_data()
    {
        QTest::addColumn<QString>("target"); // below the drive's root
        QTest::addColumn<bool>("kept");
        QTest::newRow("area") << "VennoxVeltrane Vault" << true;
        QTest::newRow("systemFiles") << "VennoxVeltrane Vault/System Files" << true;
        QTest::newRow("keyFile") << "VennoxVeltrane Vault/System Files/LOGIN0001.zok" << true;
        QTest::newRow("vaultFolder") << "Projects/VennoxVeltrane Vault" << true;
        QTest::newRow("payload") << "Projects/VennoxVeltrane Vault/%payload" << true;
        QTest::newRow("mine") << "Projects/VennoxVeltrane Vault/mine.txt" << false;
    }
    void bindMountKept()
    {
        QFETCH(QString, target);
        QFETCH(bool, kept);
        ZORFile *plan = nullptr;
        startWithWorkPlan(plan);
        if (QTest::currentTestFailed())
            return;
        const QString drive = m_session->mount;
        writeIn(drive + "/Projects/VennoxVeltrane Vault/mine.txt", "the user's");
        const QString bound = folder();
        if (QProcess::execute("mount", {"--bind", drive, bound}) != 0)
            QSKIP("no bind mount here");
        const auto unmount = qScopeGuard([bound] { QProcess::execute("umount", {bound}); });
        target.replace("%payload", plan->GetPhysicalName());
        const QString own = drive + "/" + target;
        const QString through = bound + "/" + target;
        QVERIFY2(QFileInfo::exists(through), qPrintable(through));
        const QMap<QString, QByteArray> before = contentsOf(drive + "/VennoxVeltrane Vault");
        const QString ownRefusal = MainWindowTestAccess::deleteRefusal(w(), own);
        QCOMPARE(!ownRefusal.isEmpty(), kept);
        // Nothing in a vault's folder is added, its files and the user's alike.
        QVERIFY(!LocalGuard().mayEncrypt(own));
        QVERIFY(!LocalGuard().mayEncrypt(through));

        QString refusal;
        actOnRow(QFileInfo(through).path(), QFileInfo(through).fileName(), "delete", "key", kept, &refusal);
        if (QTest::currentTestFailed())
            return;
        if (kept) {
            QCOMPARE(refusal, QString(ownRefusal).replace("[" + own + "]", "[" + through + "]"));
            QVERIFY(QFileInfo::exists(own));
        } else {
            QTRY_VERIFY(!QFileInfo::exists(own));
        }
        QCOMPARE(contentsOf(drive + "/VennoxVeltrane Vault"), before);
    }

    // A second drive that holds neither the program's key nor its list, with
    // a "VennoxVeltrane Vault" folder on it: the folder of a vault of the
    // session's list made there, or one that holds a vault's index the list
    // does not name, is refused with words for what it is and a step the
    // user can take there, never as that drive's key and login records; an
    // empty one is deleted as asked.
    void plainDriveWords_data()
    {
        QTest::addColumn<QString>("kind"); // "listed", "found", "empty"
        QTest::addColumn<QString>("word"); // the refusal's start, "%1" the folder, "%2" the drive
        QTest::addColumn<QString>("step");
        QTest::newRow("listed") << "listed"
                                << "[%1] holds the open vault \"Away\"."
                                << "To delete a vault's files, first take the vault out of your list with File > "
                                   "Disconnect Vault.";
        QTest::newRow("found") << "found"
                               << "[%1] holds the vault \"Lost\" of the USB flash drive %2."
                               << "To change that vault's files, first add it to your list with File > Locate "
                                  "Existing Vault(s).";
        QTest::newRow("empty") << "empty" << QString() << QString();
    }
    void plainDriveWords()
    {
        QFETCH(QString, kind);
        QFETCH(QString, word);
        QFETCH(QString, step);
        QString plainDrive;
        PreparedDrive::Options options;
        const bool started = session(options, [&plainDrive, kind](LoginSession &s) {
            plainDrive = s.drives.addDrive("PLAIN03");
            if (kind == "listed") {
                s.options.vaults.append({"Away", {}, 2});
                s.options.vaultFolders.insert("Away", plainDrive + "/VennoxVeltrane Vault");
            }
        });
        QVERIFY(started);
        const QString area = plainDrive + "/VennoxVeltrane Vault";
        QVERIFY(QDir().mkpath(area));
        if (kind == "found") {
            ZORVault *main = LoginSession::vault("USB Flash Drive");
            QVERIFY(main);
            writeIn(area + "/System Files/Lost-" + m_session->serial + ".idx", readAll(main->getVaultIdxFileName()));
        }
        QVERIFY(!QFileInfo::exists(area + "/System Files/PLAIN03.zok"));
        QVERIFY(!QFileInfo::exists(area + "/System Files/filesys.zor"));
        QVERIFY(ZORStickManager::getInstance()->updateSticks(true));
        QVERIFY(ZORStickManager::getInstance()->hasStick("PLAIN03"));

        QString refusal;
        actOnRow(plainDrive, "VennoxVeltrane Vault", "delete", "key", !word.isEmpty(), &refusal);
        if (QTest::currentTestFailed())
            return;
        if (word.isEmpty()) {
            QTRY_VERIFY(!QFileInfo::exists(area));
            return;
        }
        QVERIFY2(refusal.startsWith(word.arg(area, plainDrive) + " "), qPrintable(refusal));
        QVERIFY2(refusal.endsWith(step), qPrintable(refusal));
        QVERIFY2(!refusal.contains("key") && !refusal.contains("login"), qPrintable(refusal));
        QVERIFY(QFileInfo::exists(area + "/System Files"));
    }

    // On FAT and exFAT a name in another case reaches the same folder: the
    // drive's "System Files" and its key file, listed through links of the
    // computer that spell the drive's folder in other cases, are still
    // refused, and the key stays as it was; the vault pane takes nothing of
    // it so spelled either.
    void driveFolderOtherCase_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("fat") << int(FatImage::Fat);
        QTest::newRow("exfat") << int(FatImage::ExFat);
    }
    void driveFolderOtherCase()
    {
        QFETCH(int, kind);
        std::unique_ptr<FatImage> image;
        const bool started = session(PreparedDrive::Options(), [&image, kind](LoginSession &s) {
            image = std::make_unique<FatImage>(FatImage::Kind(kind), s.drives.mountPath(QStringLiteral("LOGIN0001")));
        });
        if (!image->isMounted())
            QSKIP(qPrintable(image->why()));
        const auto closeFirst = qScopeGuard([this] { m_session->w.reset(); });
        QVERIFY(started);
        const QString drive = m_session->mount;
        const QString keyName = m_session->serial + ".zok";
        const QString keyFile = drive + "/VennoxVeltrane Vault/System Files/" + keyName;
        const QByteArray key = readAll(keyFile);
        QCOMPARE(key.size(), 68);
        const QString computer = QFileInfo(folder()).canonicalFilePath();
        QVERIFY(QFile::link(drive + "/vennoxveltrane vault", computer + "/lower"));
        QVERIFY(QFile::link(drive + "/VENNOXVELTRANE VAULT/SYSTEM FILES", computer + "/upper"));
        QVERIFY(QFileInfo::exists(computer + "/upper/" + keyName));

        const QList<QPair<QString, QString>> rows{{computer + "/lower", "System Files"}, {computer + "/upper", keyName}};
        for (const auto &row : rows) {
            // The box before took the window's activation; the keys need it back.
            QVERIFY(m_session->activate());
            QString refusal;
            actOnRow(row.first, row.second, row.second == keyName ? "rename" : "delete", "key", true, &refusal);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(refusal.startsWith("[" + row.first + "/" + row.second + "] "), qPrintable(refusal));
            QVERIFY2(refusal.contains("the drive's key, its vault list, its login records and its password store."),
                     qPrintable(refusal));
            QCOMPARE(readAll(keyFile), key);
        }
        // Nor does the vault pane take the drive's folder so spelled, moved or copied.
        ZORVault *vault = LoginSession::vault("USB Flash Drive");
        w()->showFileSystemView();
        w()->updateView(vault);
        ui()->zorViewStackedWidget->setCurrentIndex(0);
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(computer + "/lower")});
        const QPoint free(ui()->treeView->viewport()->width() / 2, ui()->treeView->viewport()->height() - 5);
        QVERIFY(!hover(ui()->treeView, free, &mime, Qt::ShiftModifier).accepted);
        mime.setUrls({QUrl::fromLocalFile(computer + "/lower/System Files")});
        QVERIFY(!hover(ui()->treeView, free, &mime).accepted);
        const int before = vault->getItemCount();
        dropOn(ui()->treeView, free, &mime, Qt::ShiftModifier);
        QCOMPARE(vault->getItemCount(), before);
        QCOMPARE(readAll(keyFile), key);
    }

    // A listed vault's folder reached as it is not spelled: in another case
    // on real FAT and exFAT disks, as its short name on FAT where the driver
    // knows short names, through a link of the computer. Delete (Ctrl+D,
    // menu) and a move by a drag with Shift of its folder, encrypted file,
    // "System Files", index and icon are refused with the words of its own
    // spelling, and all stays byte for byte. A vault whose folder is named
    // like the drive's own folder in another case, on a drive that keeps
    // case, is told apart from it. The user's files beside them are deleted
    // as asked.
    void listedVaultOtherCase_data()
    {
        QTest::addColumn<int>("kind");        // FatImage::Kind, -1 for the plain simulated drive
        QTest::addColumn<QString>("vaultAt"); // Home's folder below the drive
        QTest::addColumn<QString>("listed");  // below the drive, or "@" and the computer's link to Home's folder
        QTest::addColumn<QString>("row");     // "%payload" and "%index" for Home's own
        QTest::addColumn<QString>("command"); // "delete" (Ctrl+D), "menu" (its Delete), "move"
        QTest::addColumn<QString>("word");    // the refusal's start, "%1" the row's path; "" when done
        const QString part = "[%1] is part of the open vault \"Home\".";
        const QString holds = "[%1] holds the open vault \"Home\".";
        const QString home = "Home/VennoxVeltrane Vault";
        const int fat = FatImage::Fat;
        const int exfat = FatImage::ExFat;
        QTest::newRow("fat:payload") << fat << home << "home/VennoxVeltrane Vault"
                                     << "%payload"
                                     << "delete" << part;
        QTest::newRow("fat:index") << fat << home << "HOME/vennoxveltrane vault/SYSTEM FILES"
                                   << "%index"
                                   << "menu" << part;
        QTest::newRow("fat:folder") << fat << home << "home"
                                    << "VennoxVeltrane Vault"
                                    << "move" << holds;
        QTest::newRow("fat:icon") << fat << home << "home/VENNOXVELTRANE VAULT"
                                  << "vnox_vault.icns"
                                  << "delete" << part;
        QTest::newRow("fat:shortName") << fat << home << "Home/VENNOX~1"
                                       << "%payload"
                                       << "delete" << part;
        QTest::newRow("fat:mine") << fat << home << "home/VennoxVeltrane Vault"
                                  << "mine.txt"
                                  << "delete" << QString();
        QTest::newRow("exfat:payload") << exfat << home << "HOME/VennoxVeltrane Vault"
                                       << "%payload"
                                       << "move" << part;
        QTest::newRow("exfat:systemFiles") << exfat << home << "home/vennoxveltrane vault"
                                           << "System Files"
                                           << "delete" << part;
        QTest::newRow("exfat:folder") << exfat << home << "home"
                                      << "VennoxVeltrane Vault"
                                      << "menu" << holds;
        QTest::newRow("link:payload") << -1 << home << "@"
                                      << "%payload"
                                      << "delete" << part;
        QTest::newRow("link:systemFiles") << -1 << home << "@"
                                          << "System Files"
                                          << "move" << part;
        QTest::newRow("namesake:payload") << -1 << "vennoxveltrane vault"
                                          << "vennoxveltrane vault"
                                          << "%payload"
                                          << "delete" << part;
        QTest::newRow("namesake:mine") << -1 << "vennoxveltrane vault"
                                       << "VennoxVeltrane Vault"
                                       << "mine.txt"
                                       << "delete" << QString();
    }
    void listedVaultOtherCase()
    {
        QFETCH(int, kind);
        QFETCH(QString, vaultAt);
        QFETCH(QString, listed);
        QFETCH(QString, row);
        QFETCH(QString, command);
        QFETCH(QString, word);
        std::unique_ptr<FatImage> image;
        PreparedDrive::Options options;
        options.vaults = {{"USB Flash Drive", {"Documents"}}, {"Home", {}, 2}};
        options.vaultFolders = {{"Home", vaultAt}};
        const bool started = session(options, [&image, kind](LoginSession &s) {
            if (kind >= 0)
                image = std::make_unique<FatImage>(FatImage::Kind(kind), s.drives.mountPath("LOGIN0001"));
        });
        if (image && !image->isMounted())
            QSKIP(qPrintable(image->why()));
        const auto closeFirst = qScopeGuard([this] { m_session->w.reset(); });
        QVERIFY(started);
        const QString drive = m_session->mount;
        ZORVault *home = LoginSession::vault("Home");
        QVERIFY(home && home->isLoaded());
        const QString plain = writeIn(folder() + "/plan.txt", "a plan");
        ZORFile *plan = home->addFile(plain);
        plan->encrypt(plain, ZOREncryptionTypes(plan->vaultKind()));
        w()->onFileSystemChanged(home);
        const QString vaultFolder = drive + "/" + vaultAt;
        QVERIFY(QFile::copy(drive + "/VennoxVeltrane Vault/vnox_vault.icns", vaultFolder + "/vnox_vault.icns"));
        writeIn(vaultFolder + "/mine.txt", "the user's");
        writeIn(drive + "/VennoxVeltrane Vault/mine.txt", "the user's");
        const QString computer = QFileInfo(folder()).canonicalFilePath();
        QVERIFY(QFile::link(vaultFolder, computer + "/Linked"));
        const QString at = listed == "@" ? computer + "/Linked" : drive + "/" + listed;
        row.replace("%payload", plan->GetPhysicalName())
            .replace("%index", QFileInfo(home->getVaultIdxFileName()).fileName());
        const QString path = at + "/" + row;
        if (listed.contains('~') && !QFileInfo::exists(path))
            QSKIP("the disk's driver does not know short names");
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        if (command == "move")
            QVERIFY(QDir().mkpath(at + "/Target"));
        const QMap<QString, QByteArray> before = contentsOf(drive);

        QString refusal;
        const QString reach = command == "move" ? "drag" : command == "menu" ? "menu" : "key";
        actOnRow(at, row, command == "move" ? "move" : "delete", reach, !word.isEmpty(), &refusal);
        if (QTest::currentTestFailed())
            return;
        if (!word.isEmpty()) {
            QVERIFY2(refusal.startsWith(QString(word).arg(path) + " "), qPrintable(refusal));
            QCOMPARE(contentsOf(drive), before);
            QVERIFY(home->isLoaded());
            return;
        }
        QTRY_VERIFY(!QFileInfo::exists(path));
        // That file alone went, the drive's own folder's in the namesake's row.
        const QString gone =
            listed == "VennoxVeltrane Vault" ? drive + "/VennoxVeltrane Vault/mine.txt" : vaultFolder + "/mine.txt";
        QMap<QString, QByteArray> expected = before;
        QCOMPARE(expected.remove(QDir(drive).relativeFilePath(gone)), 1);
        QCOMPARE(contentsOf(drive), expected);
    }

    // The drive's folder renamed behind the program's back (another file
    // manager), then a command that writes the settings (Options, the update
    // schedule), New Vault (also when the folder goes while its dialogs are
    // open, for a vault on the computer), Remove Vault, the keypad, a change
    // of password, and the window's end: none makes a new drive's folder in
    // its place that would stand in the way of the name coming back, nor a
    // vault the drive's list could not keep, and the renamed folder stays
    // byte for byte. A refused command names the folder as the cause. With
    // the name back, the next start opens the drive with the vaults it had.
    void driveFolderRenamed_data()
    {
        QTest::addColumn<QString>("command");
        // What was renamed, below the drive's root.
        QTest::addColumn<QString>("part");
        const QString area = "VennoxVeltrane Vault";
        QTest::newRow("close") << "close" << area;
        QTest::newRow("options") << "options" << area;
        QTest::newRow("updateSchedule") << "updateSchedule" << area;
        QTest::newRow("newVault") << "newVault" << area;
        QTest::newRow("newVaultKeyFile") << "newVault" << area + "/System Files/LOGIN0001.zok";
        QTest::newRow("newVaultDuringDialogs") << "newVaultDuringDialogs" << area;
        QTest::newRow("removeVault") << "removeVault" << area;
        QTest::newRow("renameVaultKeyFile") << "renameVault" << area + "/System Files/LOGIN0001.zok";
        QTest::newRow("keypad") << "keypad" << area;
        QTest::newRow("changePassword") << "changePassword" << area;
        QTest::newRow("updateScheduleSystemFiles") << "updateSchedule" << area + "/System Files";
        QTest::newRow("updateScheduleKeyFile") << "updateSchedule" << area + "/System Files/LOGIN0001.zok";
    }
    void driveFolderRenamed()
    {
        QFETCH(QString, command);
        QFETCH(QString, part);
        QVERIFY(session());
        const QString area = m_session->mount + "/VennoxVeltrane Vault";
        const QString renamedPart = m_session->mount + '/' + part;
        const QString renamed = QFileInfo(renamedPart).path() + "/Renamed";
        const int vaults = ZORFileSystem::getInstance()->getItemCount();
        const QMap<QString, QByteArray> before = contentsOf(area);
        QVERIFY(before.contains("System Files/" + m_session->serial + ".zok"));
        if (command != "newVaultDuringDialogs")
            QVERIFY(QDir().rename(renamedPart, renamed));
        // Where a new vault would go on the computer.
        const QString computer = folder();

        ModalDriver driver;
        // The refusal's box, where the command has one.
        QString refusal;
        const auto tell = [&refusal](QWidget *box) { refusal = ModalDriver::textOf(box); };
        if (command == "options") {
            driver.expectClass("OptionsDialog")
                .run([](QWidget *w) {
                    auto *dialog = qobject_cast<OptionsDialog *>(w);
                    dialog->setTimeoutValue(42);
                    dialog->setAES128Check(true);
                })
                .click("OK");
            driver.expectClass("QMessageBox").run(tell).click("OK");
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuTool, ui()->actionOptions));
        } else if (command == "updateSchedule") {
            driver.expectClass("UpdateConfigDialog").tick("radOneaMonth").click("OK");
            driver.expectClass("QMessageBox").run(tell).click("OK");
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuHelps, ui()->actionCheckUpdate));
        } else if (command == "newVault") {
            // Refused before a name is asked.
            w()->updateView(ZORFileSystem::getInstance());
            driver.expectClass("QMessageBox").run(tell).click("OK");
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionNew_Vault));
        } else if (command == "newVaultDuringDialogs") {
            // The folder goes while the name is typed; the vault is to go on
            // the computer.
            w()->updateView(ZORFileSystem::getInstance());
            driver.expectClass("QInputDialog").run([&](QWidget *w) {
                QVERIFY(QDir().rename(renamedPart, renamed));
                qobject_cast<QInputDialog *>(w)->setTextValue("Second");
                QMetaObject::invokeMethod(w, "accept");
            });
            driver.expectClass("QFileDialog").run([computer](QWidget *w) {
                qobject_cast<QFileDialog *>(w)->setDirectory(computer);
                QMetaObject::invokeMethod(w, "accept");
            });
            driver.expectClass("QMessageBox").run(tell).click("OK");
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionNew_Vault));
        } else if (command == "removeVault") {
            // Refused before the question: the list keeps the vault.
            QVERIFY(clickVaultRow("USB Flash Drive"));
            driver.expectClass("QMessageBox").run(tell).click("OK");
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionRemove_Vault));
            QCOMPARE(ZORFileSystem::getInstance()->getItemCount(), vaults);
        } else if (command == "renameVault") {
            // Edit > Rename of the vault: the list would go where the key is not.
            QVERIFY(clickVaultRow("USB Flash Drive"));
            driver.expectClass("QInputDialog").run([](QWidget *w) {
                qobject_cast<QInputDialog *>(w)->setTextValue("Renamed vault");
                QMetaObject::invokeMethod(w, "accept");
            });
            driver.expectClass("QMessageBox").run(tell).click("OK");
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuEdit, ui()->actionRenameItem));
            QVERIFY(LoginSession::vault("USB Flash Drive"));
        } else if (command == "keypad") {
            driver.expectClass("ChangePasswordDialog")
                .run([](QWidget *w) { w->findChild<QPushButton *>("btnVK1")->click(); })
                .reject();
            driver.expectClass("Vir_KeyPad_Dialog").click("Cancel");
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuTool, ui()->actionChange_Password));
        } else if (command == "changePassword") {
            const QString password = m_session->options.password;
            driver.expectClass("ChangePasswordDialog")
                .run([password](QWidget *w) {
                    auto *form = static_cast<ChangePasswordDialog *>(w)->form();
                    form->lneCurPwd->setText(password);
                    form->lnePassword->setText("New#Pass22");
                    form->lneRePassword->setText("New#Pass22");
                })
                .click("OK");
            driver.expectClass("QMessageBox").run(tell).click("OK");
            driver.expectClass("ChangePasswordDialog").reject();
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuTool, ui()->actionChange_Password));
            // The password held is the one the drive's key file is under.
            QCOMPARE(m_session->stick()->getKeyPassword(), password);
        }
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        const QString cause = part.endsWith(".zok")
                                  ? QStringLiteral("The drive's own folder %1 no longer holds the drive's key")
                                        .arg(QFileInfo(renamedPart).path())
                                  : QStringLiteral("The drive's own folder %1 is not there").arg(renamedPart);
        if (command != "close" && command != "keypad")
            QVERIFY2(refusal.contains(cause), qPrintable(refusal));
        QCOMPARE(ZORFileSystem::getInstance()->getItemCount(), vaults);
        QVERIFY(tree(computer).isEmpty());

        m_session->w.reset();
        QVERIFY(!QFileInfo::exists(renamedPart));

        // The name back: all is byte for byte as it was, the next start opens
        // on the login page, and the password opens the drive's vaults.
        QVERIFY(QDir().rename(renamed, renamedPart));
        QCOMPARE(contentsOf(area), before);
        m_session->w = std::make_unique<MainWindow>();
        QVERIFY(w()->isScreenLocked());
        MainWindowTestAccess::setDoNotShowHowTo(w(), true);
        m_session->login(m_session->options.password);
        QVERIFY(!w()->isScreenLocked());
        QCOMPARE(ZORFileSystem::getInstance()->getItemCount(), vaults);
    }

    // A drag copy in the computer pane onto the drive's "System Files" (an
    // old copy of the key, another drive's key), onto its own folder (a
    // folder "System Files" holding a key, replace answered " Yes ") and
    // into the folder of the drives (a folder named like the drive holding its
    // own folder, "Yes to All"): the key and the vault list are never written
    // over and stay byte for byte; the rest of the copy is made, and its end
    // names what stayed and why. Another name there is copied in.
    void copyOverDriveFolder_data()
    {
        QTest::addColumn<QString>("onto");      // the row dropped on, as the test names it
        QTest::addColumn<QString>("source");    // as the test names it
        QTest::addColumn<QStringList>("asked"); // the answers to the replace questions
        QTest::addColumn<bool>("refused");
        QTest::newRow("oldKeyOntoSystemFiles") << "systemFiles"
                                               << "oldKey" << QStringList() << true;
        QTest::newRow("otherDriveKeyOntoSystemFiles") << "systemFiles"
                                                      << "secondKey" << QStringList() << false;
        QTest::newRow("folderReplaced") << "area"
                                        << "systemFolder" << QStringList{" Yes "} << true;
        QTest::newRow("yesToAll") << "drives"
                                  << "driveFolder" << QStringList{"Yes to All"} << true;
    }
    void copyOverDriveFolder()
    {
        QFETCH(QString, onto);
        QFETCH(QString, source);
        QFETCH(QStringList, asked);
        QFETCH(bool, refused);
        QVERIFY(session());
        const QString drive = m_session->mount;
        const QString area = drive + "/VennoxVeltrane Vault";
        const QString system = area + "/System Files";
        const QString keyName = m_session->serial + ".zok";
        const QMap<QString, QByteArray> driveFiles = contentsOf(system);
        QVERIFY(driveFiles.contains(keyName) && driveFiles.contains("filesys.zor"));
        QVERIFY(PreparedDrive::prepare(m_session->drives, "SECOND02"));
        QVERIFY(ZORStickManager::getInstance()->updateSticks(true));
        const QString secondKey = m_session->drives.mountPath("SECOND02") + "/VennoxVeltrane Vault/System Files/"
                                                                            "SECOND02.zok";
        const QString computer = folder();
        const QString oldKey = writeIn(computer + "/" + keyName, "an old copy of the key");
        const QString systemFolder = computer + "/System Files";
        writeIn(systemFolder + "/" + keyName, "an old copy of the key");
        writeIn(systemFolder + "/mine.txt", "the user's");
        const QString driveFolder = computer + "/" + m_session->serial;
        writeIn(driveFolder + "/VennoxVeltrane Vault/System Files/" + keyName, "an old copy of the key");
        writeIn(driveFolder + "/VennoxVeltrane Vault/System Files/filesys.zor", "an old list");
        writeIn(driveFolder + "/Mine/mine.txt", "the user's");
        const QMap<QString, QString> sources{
            {"oldKey", oldKey}, {"secondKey", secondKey}, {"systemFolder", systemFolder}, {"driveFolder", driveFolder}};
        const QMap<QString, QPair<QString, QString>> rows{
            {"systemFiles", {area, "System Files"}},
            {"area", {drive, "VennoxVeltrane Vault"}},
            {"drives", {QFileInfo(QFileInfo(drive).path()).path(), QFileInfo(QFileInfo(drive).path()).fileName()}}};
        const QString from = sources.value(source);
        list(rows.value(onto).first, {});
        const QModelIndex into = rowOf(rows.value(onto).second);
        QVERIFY(into.isValid());

        ModalDriver driver;
        for (const QString &answer : asked)
            driver.expectClass("QMessageBox").click(answer);
        if (refused)
            driver.expectClass("QMessageBox").click("OK");
        driver.ignoreClass("ZORProgressDialog");
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(from)});
        dropOn(ui()->fsTreeView, ui()->fsTreeView->visualRect(into).center(), &mime, Qt::NoModifier);
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);

        QMap<QString, QByteArray> now = contentsOf(system);
        // What the copy brought beside them.
        if (source == "secondKey")
            QCOMPARE(now.take("SECOND02.zok"), readAll(secondKey));
        if (source == "systemFolder")
            QCOMPARE(now.take("mine.txt"), QByteArray("the user's"));
        QCOMPARE(now, driveFiles);
        if (source == "driveFolder")
            QCOMPARE(readAll(drive + "/Mine/mine.txt"), QByteArray("the user's"));
        if (!refused)
            return;
        const QString box = driver.texts().value(asked.size());
        QVERIFY2(box.startsWith("These were left as they are:\n\n["), qPrintable(box));
        // Named with every other file kept for the same reason, which is said once.
        QVERIFY2(box.contains(QStringLiteral("[%1/%2]").arg(system, keyName)), qPrintable(box));
        QCOMPARE(box.count("] is part of the drive's own folder, which holds the drive's key"), 1);
        QVERIFY2(box.endsWith("To put the drive's own files back from a backup, use Tools > Restore Data."),
                 qPrintable(box));
        QCOMPARE(box.contains("filesys.zor"), source == "driveFolder");
    }

    // A drag in the computer pane of a folder of 2 000 files onto a folder
    // that holds them all already, its question answered "Yes to All": every
    // file is written over after one look of the guard, not one per file;
    // a move (with Shift) asks that same look whether its originals may go.
    void copyLooksOnce_data()
    {
        QTest::addColumn<bool>("move");
        QTest::newRow("copy") << false;
        QTest::newRow("move") << true;
    }
    void copyLooksOnce()
    {
        QFETCH(bool, move);
        QVERIFY(session());
        const QString source = folder() + "/Many";
        const QString into = folder();
        QStringList names;
        for (int i = 0; i < 2000; ++i) {
            names << QStringLiteral("f%1.txt").arg(i, 4, 10, QLatin1Char('0'));
            writeIn(source + "/" + names.last(), "new");
            writeIn(into + "/Many/" + names.last(), "old");
        }
        list(QFileInfo(into).path(), {});
        const QModelIndex onto = rowOf(QFileInfo(into).fileName());
        QVERIFY(onto.isValid());
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("Yes to All");
        driver.ignoreClass("ZORProgressDialog");
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(source)});
        const int looks = LocalGuard::looksTaken();
        dropOn(ui()->fsTreeView, ui()->fsTreeView->visualRect(onto).center(), &mime,
               move ? Qt::ShiftModifier : Qt::NoModifier);
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(LocalGuard::looksTaken() - looks, 1);
        for (const QString &name : qAsConst(names))
            QCOMPARE(readAll(into + "/Many/" + name), QByteArray("new"));
        // A move's originals go in the background.
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo::exists(source), !move, 20000);
    }

    // copyFile replaces in one rename; a failure keeps the old target.
    void copyFileReplaces()
    {
        QVERIFY(session());
        const QString at = folder();
        const QString source = writeIn(at + "/source", "new content");
        const QString target = writeIn(at + "/target", "old content");
        QVERIFY(w()->copyFile(source, target));
        QCOMPARE(readAll(target), QByteArray("new content"));
        writeIn(target, "old content");
        QVERIFY(!w()->copyFile(at + "/missing", target));
        QCOMPARE(readAll(target), QByteArray("old content"));
        QCOMPARE(tree(at), QStringList({"source", "target"}));
    }
};

QTEST_MAIN(TstLocalFiles)
#include "tst_localfiles.moc"
