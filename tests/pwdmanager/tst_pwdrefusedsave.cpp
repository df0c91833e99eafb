// Saves of the password store that the drive refuses: the change stays in the
// window, is named with the drive's reason, tried again until the drive takes
// it, and never dropped at a close or the lock without a word.
#include "AppExit.h"
#include "CListEntry.h"
#include "CListGroup.h"
#include "DriveFile.h"
#include "ExitTrap.h"
#include "FileCipher.h"
#include "FileDialogChoice.h"
#include "GroupViewItem.h"
#include "KeyFactory.h"
#include "LoginSession.h"
#include "MainWindowTestAccess.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "PwdDatabase.h"
#include "PwdEntryView.h"
#include "PwdGroupView.h"
#include "PwdManagerDialog.h"
#include "PwdOwedStore.h"
#include "PwdWindow.h"
#include "SmallDisk.h"
#include "StartUpEnvironment.h"
#include "SyncBatch.h"
#include "ZORLogger.h"
#include "ui_MainWindow.h"
#include "ui_PwdManagerDialog.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Every write of the store ("pwd.dat" and its temporary file) fails with
// `error` while set.
void refuseStore(int error)
{
    DriveFile::setWriteSeam([error](const QString &target) { return target.contains("pwd.dat") ? error : 0; });
}

const QString refusedHead = "The password manager could not save these changes on the drive:";
const QString stays = "They stay in this window, and their save is tried again every few seconds. Closing the "
                      "window before they are saved asks you first.";

QString refused(const QStringList &changes, const QString &reason, const QString &next = stays)
{
    return refusedHead + "\n- " + changes.join("\n- ") + "\n\n" + reason + "\n\n" + next;
}

void clickTool(QToolBar *bar, QAction *action)
{
    QWidget *button = bar->widgetForAction(action);
    QVERIFY(button && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

// A right click on the row opens `menu`; then a click on `entry` there.
bool fromRowMenu(QTreeWidget *view, QMenu *menu, QTreeWidgetItem *row, QAction *entry)
{
    const QPoint at = view->visualItemRect(row).center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view->viewport(), &request);
    return QTest::qWaitFor([menu] { return menu->isVisible(); }, TryWaitMs) && MenuChoice::clickEntry(menu, entry);
}

// The account titles of the store in `file`, read under `key`.
QStringList storedAccounts(const QString &file, const char *key)
{
    PwdDatabase db;
    QString error;
    if (!db.readFromBytes(FileCipher::readFile512(file, key), error))
        return {"<unreadable>"};
    QStringList titles;
    for (int i = 0; i < db.numEntries(); ++i)
        titles << db.entry(i)->title;
    return titles;
}

QByteArray stored(const QString &file, const char *key)
{
    return FileCipher::readFile512(file, key);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

const QString full = "The drive is full.";
const QString otherDrive = "The drive now in its place is not the one these passwords were read from, or its "
                           "passwords were changed elsewhere since: nothing was written over them.";
const QString keptAtEnding = "They are kept on this computer, enciphered, and saved on the drive at its next login.";
const QString savedAtLogin =
    "Password changes the drive refused before the program last ended are now saved on the drive:";

// The fields of a kept file, as the program writes them: the first form,
// and the one with a check keyed with the drive key.
struct KeptFile {
    QString serial, path;
    QByteArray seen;
    qint32 error = 0, count = 0;
    QByteArray sealed, enciphered, tag;

    bool read(const QString &file)
    {
        const QByteArray bytes = bytesOf(file);
        if (!bytes.startsWith("TWPWDKEPT1") && !bytes.startsWith("TWPWDKEPT2"))
            return false;
        QDataStream in(bytes.mid(10));
        in.setVersion(QDataStream::Qt_5_15);
        in >> serial >> path >> seen >> error >> count >> sealed >> enciphered;
        if (bytes.startsWith("TWPWDKEPT2"))
            in >> tag;
        return in.status() == QDataStream::Ok;
    }
    QByteArray bytes() const
    {
        QByteArray text = tag.isEmpty() ? "TWPWDKEPT1" : "TWPWDKEPT2";
        QDataStream out(&text, QIODevice::Append);
        out.setVersion(QDataStream::Qt_5_15);
        out << serial << path << seen << error << count << sealed << enciphered;
        if (!tag.isEmpty())
            out << tag;
        return text;
    }
};

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A session on a drive whose password store refuses every write (it is
// full), with the account "bank" refused from the password manager's button.
struct RefusedSession {
    LoginSession s;
    QPointer<PwdManagerDialog> manager;

    // `beforeWindow` runs once logged in, before the window opens.
    bool begin(const QString &title = "bank", const std::function<void()> &beforeWindow = {})
    {
        if (!s.shownLoggedIn())
            return false;
        if (beforeWindow)
            beforeWindow();
        PwdManagerDialog::setEntryEditor([title](PwdManagerDialog *, CListEntry *entry, const QString &) {
            entry->title = title;
            entry->password = "secret";
            return 1;
        });
        clickTool(s.ui()->mainToolBar, s.ui()->actionPassword_Manager);
        manager = MainWindowTestAccess::pwdManager(s.w.get());
        if (!manager || !manager->isVisible())
            return false;
        PwdGroupView *groups = manager->ui->GroupView;
        QTest::mouseClick(groups->viewport(), Qt::LeftButton, {},
                          groups->visualItemRect(groups->groupItems.value(0)).center());
        refuseStore(ENOSPC);
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        clickTool(manager->ui->pwdToolbar, manager->ui->actionAddEntry);
        return QTest::qWaitFor([&driver] { return driver.pending() == 0; }, TryWaitMs) && manager->owesSave() &&
               driver.texts().value(0) == refused({"The new account \"" + title + "\""}, full);
    }
    QString store() const { return s.systemFolder() + "/pwd.dat"; }
    // The store kept on this computer for the drive's next login.
    QString kept() const
    {
        return MainWindowTestAccess::dataFolder(s.w.get()) + "/password-changes-" + s.serial.toUtf8().toHex() + ".kept";
    }
    QString dataFolder() const { return MainWindowTestAccess::dataFolder(s.w.get()); }
    // The kept file's changes, opened under the drive key.
    QStringList keptChanges() const
    {
        char *key = s.stick()->getKey();
        const QStringList changes = PwdOwedStore::kept(dataFolder(), s.serial).changes(key);
        delete[] key;
        return changes;
    }
    // File > Exit while the drive refuses: the change kept, and its box.
    bool exitKept()
    {
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        if (!MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionExit))
            return false;
        return driver.pending() == 0 && QFileInfo::exists(kept());
    }
    // The drive mounted elsewhere when the change was kept: only the path
    // in the kept file tells where that was.
    bool keptAt(const QString &mount, bool firstForm = false)
    {
        KeptFile file;
        if (!file.read(kept()) || file.tag.isEmpty())
            return false;
        file.path = PreparedDrive::systemFolder(mount) + "/pwd.dat";
        if (firstForm)
            file.tag.clear();
        return writeBytes(kept(), file.bytes());
    }
    QStringList accounts() const
    {
        char *key = s.stick()->getKey();
        const QStringList titles = storedAccounts(store(), key);
        delete[] key;
        return titles;
    }
    void lock()
    {
        clickTool(s.ui()->mainToolBar, s.ui()->actionLock);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The next start as a new process finds it: no key held, no quit asked.
    void startAgain()
    {
        s.w.reset();
        // A pulled drive left the registry; the start finds it again.
        if (ZORStick *stick = s.stick())
            stick->setKey(nullptr);
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        AppExit::clearQuitRequest();
        MainWindow::isUnmount = false;
        s.w = std::make_unique<MainWindow>();
        QVERIFY(PreparedDrive::appendVaultList(s.mount, s.serial));
        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
        s.w->show();
    }
};

const QString keptText = "They are kept in memory, and their save is tried again every few seconds; the Password "
                         "Manager shows them.";
const QString savedInWindow = "Password changes the drive refused earlier are now saved on the drive:";
const QString keptUnreadableWord =
    "The password changes kept on this computer for this drive could not be read: the drive may have been set up "
    "again or restored from another drive's backup since they were kept, or their copy is damaged. Nothing of them "
    "was written to the drive, and their copy is kept aside on this computer.";
const QString storeUnreadable =
    "The passwords on the drive could not be read at this moment, so nothing was written over them.";
const QString otherKey = "The drive's key is not the one these passwords were read with, or it could not be "
                         "checked: the drive may have been set up again, or another drive's backup restored onto "
                         "it. Nothing was written to the drive.";
const QString keptAside = "They are kept aside on this computer, enciphered, and not tried again.";
const QString keptNameTakenWord =
    "Where the password changes for this drive are kept on this computer stood something the program did not "
    "write. It was neither read nor followed, nothing of it was written to the drive, and it was moved aside as "
    "it was:";
const QString restoreTitle = "Vennox Veltrane\u2122 V2.0 - Restore Data";

// Logs in and answers `boxes` message boxes with OK: what they told, in
// order of their texts, with a mark for a box that never came or one more.
QStringList toldAtLogin(const LoginSession &s, int boxes)
{
    ModalDriver driver(false);
    for (int n = 0; n < boxes; ++n)
        driver.expectClass("QMessageBox").click("OK");
    s.login(s.options.password);
    if (QTest::qWaitFor([&driver] { return driver.pending() == 0; }, TryWaitMs))
        QTest::qWait(100);
    QStringList told = driver.texts();
    told.sort();
    if (driver.pending() > 0)
        told << "<a box that never came>";
    if (driver.unexpectedCount() > 0)
        told << "<a box more>";
    return told;
}

// Puts a link to `usersFile`, a FIFO or a folder (`kind`: "link", "fifo",
// "folder") at the kept changes' name `kept`; what the word on it names once
// it went aside.
QString takeKeptName(const QString &kind, const QString &kept, const QString &usersFile)
{
    const QString aside = kept + ".unreadable";
    if (kind == "link")
        return QFile::link(usersFile, kept) ? aside + " (a link that leads to \"" + usersFile + "\")" : QString();
    if (kind == "fifo")
        return ::mkfifo(QFile::encodeName(kept).constData(), 0600) == 0 ? aside + " (a FIFO)" : QString();
    return QDir().mkpath(kept) && writeBytes(kept + "/inside", "inside") ? aside + " (a folder)" : QString();
}

// The drive key the session holds now.
QByteArray keyOf(const LoginSession &s)
{
    char *key = s.stick()->getKey();
    const QByteArray copy(key);
    delete[] key;
    return copy;
}

// A key file of another, new key under `password`, as another drive's
// backup holds it.
QByteArray otherKeyFile(const QString &password)
{
    char *key = KeyFactory::genKey();
    const QByteArray file = KeyFactory::sealKey(key, KeyFactory::hash(password));
    KeyFactory::releaseKey(key);
    return file;
}

// The kept file set aside at `path` holds `changes` and the accounts
// `titles`, whole, under `key`: nothing of the change is lost.
void verifyAside(const QString &path, const QByteArray &key, const QStringList &changes, const QStringList &titles)
{
    KeptFile file;
    QVERIFY(file.read(path));
    PwdOwedStore aside;
    aside.serial = file.serial;
    aside.seen = file.seen;
    aside.changeCount = file.count;
    aside.sealedChanges = file.sealed;
    aside.enciphered = file.enciphered;
    aside.tag = file.tag;
    QVERIFY(aside.opensUnder(key.constData()));
    QCOMPARE(aside.changes(key.constData()), changes);
    PwdDatabase db;
    QString error;
    QVERIFY(db.readFromBytes(FileCipher::decryptBytes512(file.enciphered, key.constData()), error));
    QStringList read;
    for (int i = 0; i < db.numEntries(); ++i)
        read << db.entry(i)->title;
    read.sort();
    QCOMPARE(read, titles);
}

// A store of one account, "title", enciphered under key.
QByteArray storeOf(const QString &title, const char *key)
{
    PwdDatabase db;
    db.newDatabase();
    CListGroup *group = db.addGroup(nullptr);
    group->title = "G";
    CListEntry entry;
    entry.title = title;
    entry.groupId = group->id;
    db.addEntry(&entry);
    return FileCipher::encryptBytes512(db.toBytes(), key);
}

// Another drive of the same label at the same mount point: A's folder set
// aside, B's (its own key file and store) put in its place, and back.
struct SwappedDrive {
    explicit SwappedDrive(const LoginSession &s)
        : mount(s.mount), asideA(s.drives.rootPath() + "/.A"), asideB(s.drives.rootPath() + "/.B")
    {
        const QString system = PreparedDrive::systemFolder(asideB);
        QDir().mkpath(system);
        put(system + "/OTHER0002.zok", QByteArray(68, 'k'));
        put(system + "/pwd.dat", "drive B's own password store");
    }
    static bool put(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    bool toB() { return QDir().rename(mount, asideA) && QDir().rename(asideB, mount); }
    bool toA() { return QDir().rename(mount, asideB) && QDir().rename(asideA, mount); }
    QString storeOfB() const
    {
        return PreparedDrive::systemFolder(QFileInfo::exists(asideB) ? asideB : mount) + "/pwd.dat";
    }
    QString mount, asideA, asideB;
};
} // namespace

class TstPwdRefusedSave : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        DriveFile::setWriteSeam(nullptr);
        PwdManagerDialog::setEntryEditor({});
    }

    // Each command that changes the store, from its button or menu, on a
    // drive that refuses the write for a reason: the box names the change
    // and the reason, the window keeps the change, the drive keeps the old
    // store, and the next try after the drive takes writes saves it.
    void refusedCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        QTest::newRow("new account, full") << "new account" << ENOSPC << "The new account \"web\""
                                           << "The drive is full.";
        QTest::newRow("edit account, write-protected") << "edit account" << EROFS << "The changes to the account \"a1\""
                                                       << "The drive is write-protected.";
        QTest::newRow("delete accounts, no access") << "delete accounts" << EACCES << "The deletion of 2 accounts"
                                                    << "The drive is write-protected.";
        QTest::newRow("new group, gone") << "new group" << ENOENT << "The new group \"G\""
                                         << "The drive is gone or cannot be reached.";
        QTest::newRow("rename group, no device") << "rename group" << ENODEV << "The changes to the group \"C2\""
                                                 << "The drive is gone or cannot be reached.";
        QTest::newRow("delete group, I/O error") << "delete group" << EIO << "The deletion of the group \"C\""
                                                 << "The drive is gone or cannot be reached.";
        QTest::newRow("import, too large") << "import" << EFBIG << "The imported accounts"
                                           << "The drive refused the write: File too large";
    }
    void refusedCommand()
    {
        QFETCH(QString, command);
        QFETCH(int, error);
        QFETCH(QString, change);
        QFETCH(QString, reason);
        PwdWindow f;
        const QByteArray before = stored(f.file(), PwdWindow::driveKey().constData());
        PwdManagerDialog::setEntryEditor([](PwdManagerDialog *, CListEntry *entry, const QString &) {
            if (entry->title.isEmpty())
                entry->title = "web";
            entry->password = "changed";
            return 1;
        });
        Ui_PwdManagerDialog *ui = f.ui();
        const QString source = f.folder.filePath("lastpass.csv");
        {
            QFile csv(source);
            QVERIFY(csv.open(QIODevice::WriteOnly));
            csv.write("url,username,password,extra,name,grouping\nhttps://x.example,u,p,,imported,Work\n");
        }
        refuseStore(error);
        ModalDriver driver;
        if (command == "new account") {
            f.clickGroup(f.groupRow("A"));
            clickTool(ui->pwdToolbar, ui->actionAddEntry);
        } else if (command == "edit account") {
            f.clickGroup(f.groupRow("A"));
            f.clickAccounts(1);
            QVERIFY(fromRowMenu(ui->EntryView, ui->EntryView->contextMenu, ui->EntryView->topLevelItem(0),
                                ui->actionEditEntry));
        } else if (command == "delete accounts") {
            driver.expectClass("QMessageBox").click(" Yes ");
            f.clickGroup(f.groupRow("A"));
            f.clickAccounts(2);
            QVERIFY(fromRowMenu(ui->EntryView, ui->EntryView->contextMenu, ui->EntryView->topLevelItem(0),
                                ui->actionDeleteEntry));
        } else if (command == "new group") {
            driver.expectClass("EditGroupDialog").type("edtTitle", "G").click("&OK");
            f.clickGroup(f.groupRow("C"));
            clickTool(ui->pwdToolbar, ui->actionAddGroup);
        } else if (command == "rename group") {
            f.clickGroup(f.groupRow("C"));
            driver.expectClass("EditGroupDialog").type("edtTitle", "C2").click("&OK");
            QVERIFY(fromRowMenu(ui->GroupView, ui->GroupView->groupMenu, f.groupRow("C"), ui->actionRenameGroup));
        } else if (command == "delete group") {
            f.clickGroup(f.groupRow("C"));
            driver.expectClass("QMessageBox").click(" Yes ");
            QVERIFY(fromRowMenu(ui->GroupView, ui->GroupView->groupMenu, f.groupRow("C"), ui->actionDeleteGroup));
        } else {
            f.clickGroup(f.groupRow("C"));
            driver.ignoreClass("pwdprogressDialog");
            driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFiles(d, {source}); });
            driver.expectClass("QMessageBox").click("OK");
            QVERIFY(fromRowMenu(ui->GroupView, ui->GroupView->groupMenu, f.groupRow("C"), ui->actionImportLastPass));
        }
        // The refusal is told once the command has ended, once however often
        // the command wrote.
        driver.expectClass("QMessageBox").click("OK");
        QTRY_COMPARE(driver.pending(), 0);
        QTest::qWait(50);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.texts().last(), refused({change}, reason));
        const int windows = driver.seen().size();
        QCOMPARE(driver.texts().filter(refusedHead).size(), 1);

        // Kept in the window, not on the drive.
        QVERIFY(f.w->owesSave());
        QCOMPARE(f.w->refusedChanges(), QStringList{change});
        QVERIFY(f.w->database->toBytes() != before);
        QCOMPARE(stored(f.file(), PwdWindow::driveKey().constData()), before);

        // Tried again while refused: no new box. Then the drive takes it.
        f.w->retryOwedSave();
        QVERIFY(f.w->owesSave());
        DriveFile::setWriteSeam(nullptr);
        f.w->retryOwedSave();
        QVERIFY(!f.w->owesSave());
        QCOMPARE(stored(f.file(), PwdWindow::driveKey().constData()), f.w->database->toBytes());
        QCOMPARE(driver.seen().size(), windows);
    }

    // The window's close (its button, Ctrl+W, Escape) with a change the
    // drive refused: saved when the drive takes it now; otherwise asked,
    // and kept or dropped as answered.
    void windowClose_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("answer");
        QTest::newRow("close, room made") << "close"
                                          << "";
        QTest::newRow("close, keep") << "close"
                                     << "Keep Window Open";
        QTest::newRow("close, drop") << "close"
                                     << "Drop Changes";
        QTest::newRow("Ctrl+W, keep") << "Ctrl+W"
                                      << "Keep Window Open";
        QTest::newRow("Escape, keep") << "Escape"
                                      << "Keep Window Open";
        QTest::newRow("Escape, drop") << "Escape"
                                      << "Drop Changes";
    }
    void windowClose()
    {
        QFETCH(QString, how);
        QFETCH(QString, answer);
        PwdWindow f;
        const QByteArray key64 = PwdWindow::driveKey();
        PwdManagerDialog::setEntryEditor([](PwdManagerDialog *, CListEntry *entry, const QString &) {
            entry->title = "web";
            return 1;
        });
        refuseStore(ENOSPC);
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            f.clickGroup(f.groupRow("A"));
            clickTool(f.ui()->pwdToolbar, f.ui()->actionAddEntry);
            QTRY_COMPARE(driver.pending(), 0);
        }
        QVERIFY(f.w->owesSave());
        const QByteArray before = stored(f.file(), key64.constData());

        if (answer.isEmpty())
            DriveFile::setWriteSeam(nullptr);
        ModalDriver driver;
        if (!answer.isEmpty())
            driver.expectClass("QMessageBox").click(answer);
        QApplication::setActiveWindow(f.w.get());
        QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        if (how == "close")
            f.w->close();
        else if (how == "Ctrl+W")
            QTest::keyClick(f.ui()->EntryView, Qt::Key_W, Qt::ControlModifier);
        else
            QTest::keyClick(f.ui()->EntryView, Qt::Key_Escape);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);

        if (answer.isEmpty()) {
            QVERIFY(!f.w->isVisible());
            QVERIFY(!f.w->owesSave());
            QVERIFY(storedAccounts(f.file(), key64.constData()).contains("web"));
            return;
        }
        QCOMPARE(driver.texts().value(0),
                 refused({"The new account \"web\""}, "The drive is full.",
                         "Keep the window open to have their save tried again, or close it and drop them."));
        if (answer == "Drop Changes") {
            QVERIFY(!f.w->isVisible());
            QVERIFY(!f.w->owesSave());
            QCOMPARE(stored(f.file(), key64.constData()), before);
            return;
        }
        QVERIFY(f.w->isVisible());
        QVERIFY(f.w->owesSave());
        // Kept: the retry timer saves it once the drive takes writes.
        DriveFile::setWriteSeam(nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!f.w->owesSave(), 60000);
        QVERIFY(storedAccounts(f.file(), key64.constData()).contains("web"));
        f.w->close();
        QVERIFY(!f.w->isVisible());
    }

    // Refused, taken, refused again: each refusal after a taken save is told
    // and names only what the drive does not hold; the same reason again is
    // not told twice, another reason is.
    void refusedTakenRefused()
    {
        PwdWindow f;
        const QByteArray key = PwdWindow::driveKey();
        QString title;
        PwdManagerDialog::setEntryEditor([&title](PwdManagerDialog *, CListEntry *entry, const QString &) {
            entry->title = title;
            return 1;
        });
        ModalDriver driver;
        auto newAccount = [&](const QString &name) {
            title = name;
            f.clickGroup(f.groupRow("A"));
            clickTool(f.ui()->pwdToolbar, f.ui()->actionAddEntry);
        };

        refuseStore(ENOSPC);
        driver.expectClass("QMessageBox").click("OK");
        newAccount("one");
        QTRY_COMPARE(driver.pending(), 0);
        f.w->retryOwedSave();
        QTest::qWait(50);
        QCOMPARE(driver.texts().size(), 1);

        DriveFile::setWriteSeam(nullptr);
        f.w->retryOwedSave();
        QVERIFY(!f.w->owesSave());
        QVERIFY(storedAccounts(f.file(), key.constData()).contains("one"));

        refuseStore(EROFS);
        driver.expectClass("QMessageBox").click("OK");
        newAccount("two");
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().value(1), refused({"The new account \"two\""}, "The drive is write-protected."));
        driver.expectClass("QMessageBox").click("OK");
        newAccount("three");
        QTest::qWait(50);
        QCOMPARE(driver.pending(), 1);
        refuseStore(ENOSPC);
        f.w->retryOwedSave();
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().value(2),
                 refused({"The new account \"two\"", "The new account \"three\""}, "The drive is full."));
        QCOMPARE(driver.unexpectedCount(), 0);
        QVERIFY(!storedAccounts(f.file(), key.constData()).contains("two"));
        QCOMPARE(f.w->database->numEntries(), 7);
    }

    // The real window on a full drive: New Account from the manager's
    // button, then the lock. Nothing is shown over the login page; the
    // change is kept, told after the login, shown by the next password
    // manager window and saved once room is made; or, the main window
    // closed first, named.
    void fullDrive_data()
    {
        QTest::addColumn<QString>("room");
        // Room made under the lock, after the login, or never (the program closed).
        QTest::newRow("roomLocked") << "locked";
        QTest::newRow("roomAfterLogin") << "after login";
        QTest::newRow("noRoomClosed") << "never";
    }
    void fullDrive()
    {
        QFETCH(QString, room);
        LoginSession s;
        SmallDisk disk(s.drives.mountPath("LOGIN0001"), 4 << 20);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.why()));
        const auto closeFirst = qScopeGuard([&s] { s.w.reset(); });
        QVERIFY(s.shownLoggedIn());
        PwdManagerDialog::setEntryEditor([](PwdManagerDialog *, CListEntry *entry, const QString &) {
            entry->title = "bank";
            entry->password = "secret";
            return 1;
        });
        clickTool(s.ui()->mainToolBar, s.ui()->actionPassword_Manager);
        QPointer<PwdManagerDialog> manager(MainWindowTestAccess::pwdManager(s.w.get()));
        QVERIFY(manager && manager->isVisible());
        PwdGroupView *groups = manager->ui->GroupView;
        QTreeWidgetItem *favorites = groups->groupItems.value(0);
        QVERIFY(favorites);
        QTest::mouseClick(groups->viewport(), Qt::LeftButton, {}, groups->visualItemRect(favorites).center());
        const QString store = s.systemFolder() + "/pwd.dat";

        QVERIFY(disk.fill());
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            clickTool(manager->ui->pwdToolbar, manager->ui->actionAddEntry);
            QTRY_COMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().value(0), refused({"The new account \"bank\""}, "The drive is full."));
        }
        QVERIFY(manager->owesSave());

        // The lock: no box over the login page, the window goes.
        {
            ModalDriver driver;
            clickTool(s.ui()->mainToolBar, s.ui()->actionLock);
            QVERIFY(s.w->isScreenLocked());
            QTest::qWait(100);
            QCOMPARE(driver.seen().size(), 0);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!manager);
        QVERIFY(!QFile::exists(store));

        if (room == "locked") {
            QVERIFY(disk.free());
            ModalDriver driver;
            s.login(s.options.password);
            QVERIFY(!s.w->isScreenLocked());
            QTest::qWait(50);
            QCOMPARE(driver.seen().size(), 0);
            char *key = s.stick()->getKey();
            const QStringList accounts = storedAccounts(store, key);
            delete[] key;
            QCOMPARE(accounts, QStringList{"bank"});
            return;
        }

        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            s.login(s.options.password);
            QTRY_COMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().value(0),
                     refused({"The new account \"bank\""}, "The drive is full.",
                             "They are kept in memory, and their save is tried again every few seconds; the "
                             "Password Manager shows them."));
        }
        QVERIFY(!QFile::exists(store));

        if (room == "never") {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            s.w->close();
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().value(0),
                     refused({"The new account \"bank\""}, "The drive is full.", keptAtEnding));
            QVERIFY(!QFile::exists(store));
            return;
        }

        // The next window shows the kept account and owes its save; the
        // retry writes it once room is made.
        clickTool(s.ui()->mainToolBar, s.ui()->actionPassword_Manager);
        manager = MainWindowTestAccess::pwdManager(s.w.get());
        QVERIFY(manager);
        QCOMPARE(manager->database->numEntries(), 1);
        QCOMPARE(manager->database->entry(0)->title, "bank");
        QVERIFY(manager->owesSave());
        QVERIFY(disk.free());
        ModalDriver saved;
        saved.expectClass("QMessageBox").click("OK");
        QTRY_VERIFY_WITH_TIMEOUT(!manager->owesSave(), 60000);
        QTRY_COMPARE(saved.pending(), 0);
        QCOMPARE(saved.texts(), QStringList{savedInWindow + "\n- The new account \"bank\""});
        char *key = s.stick()->getKey();
        const QStringList accounts = storedAccounts(store, key);
        delete[] key;
        QCOMPARE(accounts, QStringList{"bank"});
    }

    // The lock comes while the window's close asks about a refused change:
    // the question goes without an answer, nothing shows over the login
    // page, and the change is kept and saved after the login.
    void lockDuringCloseQuestion()
    {
        LoginSession s;
        QVERIFY(s.shownLoggedIn());
        PwdManagerDialog::setEntryEditor([](PwdManagerDialog *, CListEntry *entry, const QString &) {
            entry->title = "mail";
            return 1;
        });
        clickTool(s.ui()->mainToolBar, s.ui()->actionPassword_Manager);
        QPointer<PwdManagerDialog> manager(MainWindowTestAccess::pwdManager(s.w.get()));
        QVERIFY(manager);
        PwdGroupView *groups = manager->ui->GroupView;
        QTest::mouseClick(groups->viewport(), Qt::LeftButton, {},
                          groups->visualItemRect(groups->groupItems[0]).center());
        refuseStore(ENOSPC);
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            clickTool(manager->ui->pwdToolbar, manager->ui->actionAddEntry);
            QTRY_COMPARE(driver.pending(), 0);
        }
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").run([&s](QWidget *) { s.w->on_actionLock_triggered(); });
            manager->close();
            QCOMPARE(driver.pending(), 0);
            QVERIFY(s.w->isScreenLocked());
            QTest::qWait(100);
            QCOMPARE(driver.seen().size(), 1);
            QCOMPARE(driver.unexpectedCount(), 0);
        }
        QVERIFY(!manager || !manager->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!manager);

        DriveFile::setWriteSeam(nullptr);
        ModalDriver driver;
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        QTest::qWait(50);
        QCOMPARE(driver.seen().size(), 0);
        char *key = s.stick()->getKey();
        const QStringList accounts = storedAccounts(s.systemFolder() + "/pwd.dat", key);
        delete[] key;
        QCOMPARE(accounts, QStringList{"mail"});
    }

    // Drive A full and a New Account refused; within the drive poll's
    // interval another drive of the same label takes A's mount point, with
    // room. Neither the retry nor the lock's last try nor the ending writes
    // A's store there: B's store stays byte for byte, A's change is named
    // with the reason, kept, and saved on A at A's next login. Swapped back
    // (and forth) within one poll: the retry writes where A is, only there.
    void swappedDrive_data()
    {
        QTest::addColumn<QString>("swaps");
        QTest::newRow("toB") << "B";
        QTest::newRow("toBAndBack") << "BA";
        QTest::newRow("backAndForth") << "BAB";
    }
    void swappedDrive()
    {
        QFETCH(QString, swaps);
        RefusedSession r;
        QVERIFY(r.begin());
        const auto closeFirst = qScopeGuard([&r] { r.s.w.reset(); });
        SwappedDrive swap(r.s);
        const QByteArray storeOfB = bytesOf(swap.storeOfB());
        for (const QChar to : swaps)
            QVERIFY(to == 'B' ? swap.toB() : swap.toA());
        DriveFile::setWriteSeam(nullptr);

        std::optional<ModalDriver> owner;
        ModalDriver &driver = owner.emplace();
        if (swaps.endsWith('B'))
            driver.expectClass("QMessageBox").click("OK");
        r.manager->retryOwedSave();
        QTRY_COMPARE(driver.pending(), 0);
        QTest::qWait(50);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(bytesOf(swap.storeOfB()), storeOfB);
        if (swaps.endsWith('A')) {
            QVERIFY(!r.manager->owesSave());
            QCOMPARE(r.accounts(), QStringList{"bank"});
            QVERIFY(!QFileInfo::exists(r.kept()));
            return;
        }
        QCOMPARE(driver.texts(), QStringList{refused({"The new account \"bank\""}, otherDrive)});
        QVERIFY(r.manager->owesSave());

        // The lock's last try, then File > Exit on the login page.
        r.lock();
        QVERIFY(r.s.w->isScreenLocked());
        QVERIFY(MenuChoice::fromMenuBar(r.s.w.get(), r.s.ui()->menuFile, r.s.ui()->actionExit));
        QCOMPARE(driver.texts().size(), 1);
        QCOMPARE(bytesOf(swap.storeOfB()), storeOfB);
        QVERIFY(QFileInfo::exists(r.kept()));

        // A back: its next login saves the change on A, and says so.
        owner.reset();
        QVERIFY(swap.toA());
        r.startAgain();
        ModalDriver login;
        login.expectClass("QMessageBox").click("OK");
        r.s.login(r.s.options.password);
        QTRY_COMPARE(login.pending(), 0);
        QCOMPARE(login.texts(), QStringList{savedAtLogin + "\n- The new account \"bank\""});
        QCOMPARE(r.accounts(), QStringList{"bank"});
        QCOMPARE(bytesOf(swap.storeOfB()), storeOfB);
        QVERIFY(!QFileInfo::exists(r.kept()));
    }

    // Every ending with an account the full drive refused, logged in or
    // locked: the change is kept on this computer, enciphered (no title in
    // the clear), named at the ending's box where one shows, and saved on
    // the drive at its next login, which says so. A kill leaves the same.
    void endings_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("locked");
        for (const char *ending : {"exit", "close", "signal", "pulled", "killed"}) {
            QTest::newRow(qPrintable(QString(ending) + "LoggedIn")) << ending << false;
            QTest::newRow(qPrintable(QString(ending) + "Locked")) << ending << true;
        }
        QTest::newRow("volumeNotFound") << "volume" << false;
        QTest::newRow("idleLockSignal") << "idle signal" << true;
    }
    void endings()
    {
        QFETCH(QString, ending);
        QFETCH(bool, locked);
        RefusedSession r;
        QVERIFY(r.begin());
        const auto closeFirst = qScopeGuard([&r] { r.s.w.reset(); });
        if (ending.startsWith("idle")) {
            MainWindowTestAccess::idleTimer(r.s.w.get())->start(50);
            QTRY_VERIFY(r.s.w->isScreenLocked());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else if (locked) {
            r.lock();
        }
        QCOMPARE(r.s.w->isScreenLocked(), locked);

        const QString pulled = r.s.drives.rootPath() + "/.pulled";
        {
            ModalDriver driver;
            const bool box = (ending == "exit" || ending == "close") && !locked;
            if (box || ending == "pulled" || ending == "volume")
                driver.expectClass("QMessageBox").click("OK");
            ExitTrap trap;
            if (ending == "exit") {
                QVERIFY(MenuChoice::fromMenuBar(r.s.w.get(), r.s.ui()->menuFile, r.s.ui()->actionExit));
            } else if (ending == "close") {
                r.s.w->close();
            } else if (ending.endsWith("signal")) {
                r.s.w->quitOnSignal();
            } else if (ending == "pulled") {
                QVERIFY(QDir().rename(r.s.mount, pulled));
                MainWindow::isUnmount = true;
                QCOMPARE(trap.run([&] { MainWindowTestAccess::MountUnmountUSB(r.s.w.get()); }), std::optional<int>(0));
            } else if (ending == "volume") {
                QVERIFY(QDir().rename(r.s.mount, pulled));
                QCOMPARE(trap.run([&] { r.s.w->checkVolChange(); }), std::optional<int>(0));
            }
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
            if (box)
                QCOMPARE(driver.texts(), QStringList{refused({"The new account \"bank\""}, full, keptAtEnding)});
        }
        if (QFileInfo::exists(pulled))
            QVERIFY(QDir().rename(pulled, r.s.mount));
        QVERIFY(!QFileInfo::exists(r.store()));
        const QByteArray kept = bytesOf(r.kept());
        QVERIFY(kept.size() > 0 && kept != "<none>");
        QVERIFY(!kept.contains("bank"));
        QVERIFY(!kept.contains(QByteArray::fromRawData(reinterpret_cast<const char *>(u"bank"), 8)));

        // Room made; the next start and login.
        DriveFile::setWriteSeam(nullptr);
        r.startAgain();
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        r.s.login(r.s.options.password);
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.texts(), QStringList{savedAtLogin + "\n- The new account \"bank\""});
        QCOMPARE(r.accounts(), QStringList{"bank"});
        QVERIFY(!QFileInfo::exists(r.kept()));
    }

    // The drive pulled while the window's close asks about the refused
    // change: the question goes unanswered, the removal is told, and the
    // change is kept for the drive's next login when the program ends.
    void pulledDuringCloseQuestion()
    {
        RefusedSession r;
        QVERIFY(r.begin());
        const QString pulled = r.s.drives.rootPath() + "/.pulled";
        const QString kept = r.kept();
        const QString store = r.store();
        ModalDriver driver;
        driver.expectClass("QMessageBox").run([&](QWidget *) {
            QTimer::singleShot(0, r.s.w.get(), [&] {
                if (!QDir().rename(r.s.mount, pulled))
                    return;
                MainWindow::isUnmount = true;
                MainWindowTestAccess::MountUnmountUSB(r.s.w.get());
            });
        });
        driver.expectClass("QMessageBox").click("OK");
        AppExit::setHandler([&](int status) {
            const bool back = QDir().rename(pulled, r.s.mount);
            const QByteArray bytes = bytesOf(kept);
            const bool keptWell = bytes != "<none>" && !bytes.isEmpty() && !bytes.contains("bank");
            const QString asked = driver.texts().value(0);
            std::fprintf(stderr, "status %d, asked \"%s\", kept %d, store on the drive %d\n", status, qPrintable(asked),
                         keptWell, QFileInfo::exists(store));
            std::fflush(stderr);
            std::exit(status == 0 && back && keptWell && !QFileInfo::exists(store) &&
                              asked == refused({"The new account \"bank\""}, full,
                                               "Keep the window open to have their save tried again, or close it "
                                               "and drop them.")
                          ? 0
                          : 1);
        });
        r.manager->close();
        QTest::qWait(200);
        QFAIL("the session went on without its drive");
    }

    // The log of a change refused, kept across the lock, kept at the end and
    // dropped by the user: how many and why, never an account's title.
    void logNamesNoTitle()
    {
        QStringList log;
        ZORLogger::setLogLevel(ZORLogger::Debug);
        ZORLogger::setOutputSink([&log](const QByteArray &line) { log << QString::fromUtf8(line); });
        const auto noSink = qScopeGuard([] { ZORLogger::setOutputSink({}); });
        const QString title = "Private Clinic Portal";
        RefusedSession r;
        QVERIFY(r.begin(title));
        const auto closeFirst = qScopeGuard([&r] { r.s.w.reset(); });
        const QString change = "The new account \"" + title + "\"";
        r.lock();
        QVERIFY(!bytesOf(r.kept()).contains(title.toUtf8()));
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            r.s.login(r.s.options.password);
            QTRY_COMPARE(driver.pending(), 0);
            QVERIFY(driver.texts().value(0).contains(change));
        }
        // The next window shows it again; its close drops it as answered.
        clickTool(r.s.ui()->mainToolBar, r.s.ui()->actionPassword_Manager);
        r.manager = MainWindowTestAccess::pwdManager(r.s.w.get());
        QVERIFY(r.manager && r.manager->owesSave());
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("Drop Changes");
            r.manager->close();
            QCOMPARE(driver.pending(), 0);
        }
        QVERIFY(!QFileInfo::exists(r.kept()));
        // Another refused, then File > Exit keeps it.
        clickTool(r.s.ui()->mainToolBar, r.s.ui()->actionPassword_Manager);
        r.manager = MainWindowTestAccess::pwdManager(r.s.w.get());
        QVERIFY(r.manager);
        PwdGroupView *groups = r.manager->ui->GroupView;
        QTest::mouseClick(groups->viewport(), Qt::LeftButton, {},
                          groups->visualItemRect(groups->groupItems.value(0)).center());
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            clickTool(r.manager->ui->pwdToolbar, r.manager->ui->actionAddEntry);
            QTRY_COMPARE(driver.pending(), 0);
            driver.expectClass("QMessageBox").click("OK");
            QVERIFY(MenuChoice::fromMenuBar(r.s.w.get(), r.s.ui()->menuFile, r.s.ui()->actionExit));
            QCOMPARE(driver.pending(), 0);
            QVERIFY(driver.texts().value(1).contains(keptAtEnding));
        }
        QVERIFY(QFileInfo::exists(r.kept()));
        QVERIFY(!log.filter("refused").isEmpty());
        QVERIFY(!log.filter("kept across the lock").isEmpty());
        QVERIFY(!log.filter("dropped by the user").isEmpty());
        QVERIFY(!log.filter("kept on this computer").isEmpty());
        QVERIFY2(log.filter("Clinic").isEmpty(), qPrintable(log.filter("Clinic").join("\n")));
    }

    // A change kept at File > Exit while the drive was mounted elsewhere
    // (the same drive, serial and key; a desktop mounts it at ".../LABEL1"
    // when the first name is taken). The next login writes it at the path
    // the drive has now and says so; refused there too, it is named with the
    // drive's reason, the Password Manager window takes it in, and a save
    // there writes it with the window's own change and says so; or File >
    // Exit keeps it again, naming the drive's reason (never "gone").
    void otherMountPath_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("writtenAtLogin") << "login";
        QTest::newRow("savedFromWindow") << "window";
        QTest::newRow("keptAgainAtExit") << "exit";
        // Kept by an earlier version, without the keyed check.
        QTest::newRow("firstFormAtLogin") << "first form";
    }
    void otherMountPath()
    {
        QFETCH(QString, then);
        RefusedSession r;
        QVERIFY(r.begin());
        const auto closeFirst = qScopeGuard([&r] { r.s.w.reset(); });
        QVERIFY(r.exitKept());
        QVERIFY(r.keptAt(r.s.drives.rootPath() + "/.media/LABEL/" + r.s.serial, then == "first form"));
        if (then == "first form")
            then = "login";
        if (then == "login")
            DriveFile::setWriteSeam(nullptr);
        r.startAgain();
        {
            ModalDriver login;
            login.expectClass("QMessageBox").click("OK");
            r.s.login(r.s.options.password);
            QTRY_COMPARE(login.pending(), 0);
            QTest::qWait(50);
            QCOMPARE(login.unexpectedCount(), 0);
            if (then == "login") {
                QCOMPARE(login.texts(), QStringList{savedAtLogin + "\n- The new account \"bank\""});
                QCOMPARE(r.accounts(), QStringList{"bank"});
                QVERIFY(!QFileInfo::exists(r.kept()));
                return;
            }
            QCOMPARE(login.texts(), QStringList{refused({"The new account \"bank\""}, full, keptText)});
        }
        QVERIFY(!QFileInfo::exists(r.store()));
        QVERIFY(QFileInfo::exists(r.kept()));
        ModalDriver driver;
        if (then == "exit") {
            driver.expectClass("QMessageBox").click("OK");
            QVERIFY(MenuChoice::fromMenuBar(r.s.w.get(), r.s.ui()->menuFile, r.s.ui()->actionExit));
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts(), QStringList{refused({"The new account \"bank\""}, full, keptAtEnding)});
            QCOMPARE(r.keptChanges(), QStringList{"The new account \"bank\""});
            return;
        }

        // The window shows the kept account; a change of its own while the
        // drive still refuses keeps both.
        clickTool(r.s.ui()->mainToolBar, r.s.ui()->actionPassword_Manager);
        r.manager = MainWindowTestAccess::pwdManager(r.s.w.get());
        QVERIFY(r.manager && r.manager->isVisible());
        QCOMPARE(r.manager->database->numEntries(), 1);
        QCOMPARE(r.manager->database->entry(0)->title, "bank");
        QVERIFY(r.manager->owesSave());
        PwdManagerDialog::setEntryEditor([](PwdManagerDialog *, CListEntry *entry, const QString &) {
            entry->title = "mail";
            return 1;
        });
        PwdGroupView *groups = r.manager->ui->GroupView;
        QTest::mouseClick(groups->viewport(), Qt::LeftButton, {},
                          groups->visualItemRect(groups->groupItems.value(0)).center());
        clickTool(r.manager->ui->pwdToolbar, r.manager->ui->actionAddEntry);
        QTest::qWait(50);
        QCOMPARE(r.keptChanges(), (QStringList{"The new account \"bank\"", "The new account \"mail\""}));
        QVERIFY(!QFileInfo::exists(r.store()));

        // Room made: the save writes both, and says so.
        DriveFile::setWriteSeam(nullptr);
        driver.expectClass("QMessageBox").click("OK");
        r.manager->retryOwedSave();
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts(), QStringList{savedInWindow + "\n- The new account \"bank\""});
        QCOMPARE(r.accounts(), (QStringList{"bank", "mail"}));
        QVERIFY(!QFileInfo::exists(r.kept()));
        QVERIFY(MenuChoice::fromMenuBar(r.s.w.get(), r.s.ui()->menuFile, r.s.ui()->actionExit));
        QTest::qWait(50);
        QCOMPARE(driver.texts().size(), 1);
        QCOMPARE(driver.unexpectedCount(), 0);
    }

    // Two drives of one label, each with a change kept, each kept while at
    // the mount path the other has now. The login of one writes its own
    // change only, at the path it has; the other's kept file waits as it is.
    void twoDrivesOfOneLabel()
    {
        RefusedSession r;
        QVERIFY(r.begin());
        const auto closeFirst = qScopeGuard([&r] { r.s.w.reset(); });
        QVERIFY(r.exitKept());
        QVERIFY(r.keptAt(r.s.drives.rootPath() + "/.media/LABEL1/" + r.s.serial));
        const QByteArray otherKey(64, 'q');
        PwdOwedStore other;
        other.serial = "OTHER0002";
        other.path = r.store();
        other.seen = PwdOwedStore::look(r.store());
        other.error = ENOSPC;
        other.changeCount = 1;
        other.enciphered = storeOf("other drive's", otherKey.constData());
        other.sealedChanges = PwdOwedStore::sealChanges({"The new account \"other drive's\""}, otherKey.constData());
        other.sign(otherKey.constData());
        QVERIFY(other.keep(r.dataFolder()));
        const QString otherKept = PwdOwedStore::keptPath(r.dataFolder(), other.serial);
        const QByteArray otherBytes = bytesOf(otherKept);

        DriveFile::setWriteSeam(nullptr);
        r.startAgain();
        ModalDriver login;
        login.expectClass("QMessageBox").click("OK");
        r.s.login(r.s.options.password);
        QTRY_COMPARE(login.pending(), 0);
        QTest::qWait(50);
        QCOMPARE(login.unexpectedCount(), 0);
        QCOMPARE(login.texts(), QStringList{savedAtLogin + "\n- The new account \"bank\""});
        QCOMPARE(r.accounts(), QStringList{"bank"});
        QVERIFY(!QFileInfo::exists(r.kept()));
        QCOMPARE(bytesOf(otherKept), otherBytes);
    }

    // A kept file this drive's login cannot read: under another key (the
    // drive set up again; another drive's backup restored onto it, its
    // store with it), damaged, cut short, empty, with counts of 2^31, or
    // another drive's renamed to this drive's name. The login goes on and
    // says so; nothing is written to the drive; the file is set aside as it
    // was, and the next login neither tells nor replays it.
    void keptUnreadable_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("setUpAgain") << "other key";
        QTest::newRow("otherDrivesBackup") << "other key, store";
        QTest::newRow("damaged") << "damaged";
        QTest::newRow("cutShort") << "cut short";
        QTest::newRow("zeroBytes") << "zero bytes";
        QTest::newRow("changeList2to31") << "change list";
        QTest::newRow("changeCount2to31") << "change count";
        QTest::newRow("storeCount2to31") << "store count";
        QTest::newRow("otherSerial") << "other serial";
    }
    void keptUnreadable()
    {
        QFETCH(QString, kind);
        LoginSession s;
        QVERIFY(s.shownLoggedIn());
        const auto closeFirst = qScopeGuard([&s] { s.w.reset(); });
        const QString store = s.systemFolder() + "/pwd.dat";
        const QString folder = MainWindowTestAccess::dataFolder(s.w.get());
        const QString kept = PwdOwedStore::keptPath(folder, s.serial);
        char *key = s.stick()->getKey();
        const QByteArray driveKey(key);
        delete[] key;
        const QByteArray otherKey(64, 'q');

        if (kind.endsWith("store"))
            QVERIFY(writeBytes(store, storeOf("restored", driveKey.constData())));
        const QByteArray storeBefore = bytesOf(store);
        PwdOwedStore owed;
        owed.serial = s.serial;
        owed.path = store;
        owed.seen = PwdOwedStore::look(store);
        owed.error = ENOSPC;
        owed.changeCount = 1;
        const QByteArray &keyOfFile = kind.startsWith("other key") ? otherKey : driveKey;
        owed.enciphered = storeOf("bank", keyOfFile.constData());
        owed.sealedChanges = PwdOwedStore::sealChanges({"The new account \"bank\""}, keyOfFile.constData());
        if (kind == "change list") {
            QByteArray list;
            QDataStream out(&list, QIODevice::WriteOnly);
            out << quint32(0x80000000u) << QString("x");
            owed.sealedChanges = FileCipher::encryptBytes512(list, driveKey.constData());
        } else if (kind == "store count") {
            QByteArray plain(200, '\0');
            plain[0] = char(0x80);
            plain[4] = char(0x80);
            owed.enciphered = FileCipher::encryptBytes512(plain, driveKey.constData());
        } else if (kind == "other serial") {
            owed.serial = "OTHER0002";
        }
        owed.sign(keyOfFile.constData());
        QVERIFY(owed.keep(folder));
        if (kind == "other serial")
            QVERIFY(QDir().rename(PwdOwedStore::keptPath(folder, "OTHER0002"), kept));
        QByteArray bytes = bytesOf(kept);
        if (kind == "damaged") {
            // Inside the enciphered store, before the check.
            for (int i = bytes.size() - 60; i < bytes.size() - 44; ++i)
                bytes[i] = char(bytes[i] ^ 0x5a);
        } else if (kind == "cut short") {
            bytes.truncate(bytes.size() / 2);
        } else if (kind == "zero bytes") {
            bytes.clear();
        } else if (kind == "change count") {
            // In the first form, which has no keyed check.
            KeptFile file;
            QVERIFY(file.read(kept));
            file.count = qint32(0x80000000u);
            file.tag.clear();
            bytes = file.bytes();
        }
        QVERIFY(writeBytes(kept, bytes));

        clickTool(s.ui()->mainToolBar, s.ui()->actionLock);
        QVERIFY(s.w->isScreenLocked());
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            s.login(s.options.password);
            QTRY_COMPARE(driver.pending(), 0);
            QTest::qWait(50);
            QCOMPARE(driver.unexpectedCount(), 0);
            QCOMPARE(driver.texts(), QStringList{keptUnreadableWord});
        }
        QCOMPARE(bytesOf(store), storeBefore);
        QVERIFY(!DriveFile::isPresent(kept));
        QCOMPARE(bytesOf(kept + ".unreadable"), bytes);

        // Neither told nor replayed again.
        clickTool(s.ui()->mainToolBar, s.ui()->actionLock);
        {
            ModalDriver driver;
            s.login(s.options.password);
            QTest::qWait(100);
            QCOMPARE(driver.seen().size(), 0);
        }
        QCOMPARE(bytesOf(store), storeBefore);
        QCOMPARE(bytesOf(kept + ".unreadable"), bytes);
    }

    // A link (to a file of the user's elsewhere), a FIFO or a folder at the
    // name of the drive's kept changes: the login neither follows, reads nor
    // waits on it; it goes aside as it was and is told at every login of the
    // drive until its box is answered (one the lock closed is not), then no
    // more. Nothing is written to the drive.
    void keptNameTaken_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("linkToUsersFile") << "link";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("folder") << "folder";
    }
    void keptNameTaken()
    {
        QFETCH(QString, kind);
        LoginSession s;
        QVERIFY(s.shownLoggedIn());
        const auto closeFirst = qScopeGuard([&s] { s.w.reset(); });
        const QString store = s.systemFolder() + "/pwd.dat";
        const QByteArray storeBefore = bytesOf(store);
        const QString kept = PwdOwedStore::keptPath(MainWindowTestAccess::dataFolder(s.w.get()), s.serial);
        const QString aside = kept + ".unreadable";
        QTemporaryDir elsewhere;
        const QString usersFile = elsewhere.filePath("notes.txt");
        QVERIFY(writeBytes(usersFile, "the user's own notes"));
        const QString what = takeKeptName(kind, kept, usersFile);
        QVERIFY(!what.isEmpty());
        const QString word = keptNameTakenWord + "\n- " + what;

        // Its box closed by the lock, unanswered.
        clickTool(s.ui()->mainToolBar, s.ui()->actionLock);
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").run([&s](QWidget *) { s.w->on_actionLock_triggered(); });
            s.login(s.options.password);
            QTRY_COMPARE(driver.pending(), 0);
            QVERIFY(s.w->isScreenLocked());
            QTest::qWait(50);
            QCOMPARE(driver.unexpectedCount(), 0);
            QCOMPARE(driver.texts(), QStringList{word});
        }
        QVERIFY(!DriveFile::isPresent(kept));
        if (kind == "link")
            QCOMPARE(QFile::symLinkTarget(aside), usersFile);
        else if (kind == "fifo")
            QCOMPARE(DriveFile::regularFileError(aside), EINVAL);
        else
            QCOMPARE(bytesOf(aside + "/inside"), QByteArray("inside"));

        // Told again, answered; then told no more.
        QCOMPARE(toldAtLogin(s, 1), QStringList{word});
        clickTool(s.ui()->mainToolBar, s.ui()->actionLock);
        QCOMPARE(toldAtLogin(s, 0), QStringList());
        QCOMPARE(bytesOf(usersFile), QByteArray("the user's own notes"));
        QCOMPARE(bytesOf(store), storeBefore);
        QVERIFY(DriveFile::isPresent(aside));
        QVERIFY(!DriveFile::isPresent(kept));
    }

    // A link (to a file of the user's), a folder or a FIFO put at that name
    // while a change the drive refused is owed: neither File > Exit keeping
    // the change nor its save after the lock's login writes over it, through
    // it or removes it; it goes aside, and the login that saves the change
    // tells it.
    void keptNameTakenWhileOwed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("exit"); // else the lock, the change held
        QTest::newRow("linkAtExit") << "link" << true;
        QTest::newRow("folderAtExit") << "folder" << true;
        QTest::newRow("fifoAtLock") << "fifo" << false;
    }
    void keptNameTakenWhileOwed()
    {
        QFETCH(QString, kind);
        QFETCH(bool, exit);
        RefusedSession r;
        QVERIFY(r.begin());
        const auto closeFirst = qScopeGuard([&r] { r.s.w.reset(); });
        const QString kept = r.kept();
        const QString aside = kept + ".unreadable";
        QTemporaryDir elsewhere;
        const QString usersFile = elsewhere.filePath("notes.txt");
        QVERIFY(writeBytes(usersFile, "the user's own notes"));
        if (!exit)
            r.lock();
        // In place of the copy kept at the refusal.
        QVERIFY(!DriveFile::isPresent(kept) || QFile::remove(kept));
        const QString what = takeKeptName(kind, kept, usersFile);
        QVERIFY(!what.isEmpty());
        QStringList expected{keptNameTakenWord + "\n- " + what};
        if (exit) {
            QVERIFY(r.exitKept());
            QVERIFY(DriveFile::isRegularFile(kept));
            QCOMPARE(r.keptChanges(), QStringList{"The new account \"bank\""});
            QCOMPARE(bytesOf(usersFile), QByteArray("the user's own notes"));
            QVERIFY(kind == "link" ? QFile::symLinkTarget(aside) == usersFile : QFileInfo(aside).isDir());
            r.startAgain();
            expected << savedAtLogin + "\n- The new account \"bank\"";
            expected.sort();
        }
        DriveFile::setWriteSeam(nullptr);
        QCOMPARE(toldAtLogin(r.s, expected.size()), expected);
        if (!exit)
            QCOMPARE(DriveFile::regularFileError(aside), EINVAL);
        QCOMPARE(r.accounts(), QStringList{"bank"});
        QVERIFY(!DriveFile::isPresent(kept));
        QCOMPARE(bytesOf(usersFile), QByteArray("the user's own notes"));
    }

    // A change the full drive refused, held in the window; Tools > Restore
    // Data of another drive's backup without passwords puts that drive's
    // key in place and locks, and room comes back with it. Neither the
    // lock's last try nor the next login (nor, after an Exit under the lock,
    // the next start's) writes the change under the key the drive no longer
    // has: "pwd.dat" stays as the restore left it, the change is kept aside
    // on this computer, whole under its own key, and told; the Password
    // Manager then opens on the drive's store as it is.
    void restoredOtherKey_data()
    {
        QTest::addColumn<bool>("storeBefore");
        QTest::addColumn<bool>("samePassword");
        QTest::addColumn<bool>("exitLocked");
        QTest::newRow("lockThenLogin") << true << false << false;
        // The other key under this drive's own password: the key file opens,
        // the change does not.
        QTest::newRow("samePassword") << false << true << false;
        QTest::newRow("exitWhileLocked") << true << false << true;
    }
    void restoredOtherKey()
    {
        QFETCH(bool, storeBefore);
        QFETCH(bool, samePassword);
        QFETCH(bool, exitLocked);
        RefusedSession r;
        QVERIFY(r.begin("bank", [&r, storeBefore] {
            if (storeBefore)
                QVERIFY(writeBytes(r.store(), storeOf("old", keyOf(r.s).constData())));
        }));
        const auto closeFirst = qScopeGuard([&r] { r.s.w.reset(); });
        const QByteArray oldKey = keyOf(r.s);
        const QStringList held = storeBefore ? QStringList{"bank", "old"} : QStringList{"bank"};

        // Room comes back as the restore puts the other key file in place.
        const QString keyFile = r.s.stick()->getKeyFileName();
        const QByteArray ownKeyFile = bytesOf(keyFile);
        DriveFile::setWriteSeam([keyFile, ownKeyFile](const QString &target) {
            return target.contains("pwd.dat") && bytesOf(keyFile) == ownKeyFile ? ENOSPC : 0;
        });
        const QString password = samePassword ? r.s.options.password : QString("another drive's password");
        QTemporaryDir backup;
        QVERIFY(QDir().mkpath(backup.path() + "/System Files"));
        const QByteArray backupKey = otherKeyFile(password);
        QVERIFY(writeBytes(backup.path() + "/System Files/OTHER0002.zok", backupKey));
        {
            ModalDriver driver;
            driver.ignoreClass("QProgressDialog");
            driver.expectTitle(restoreTitle).click(" Yes ");
            driver.expectClass("QFileDialog").run([&backup](QWidget *window) {
                auto *dialog = qobject_cast<QFileDialog *>(window);
                QVERIFY(dialog);
                dialog->setDirectory(backup.path());
                QMetaObject::invokeMethod(dialog, "accept");
            });
            driver.expectClass("QInputDialog").run([password](QWidget *window) {
                auto *dialog = qobject_cast<QInputDialog *>(window);
                QVERIFY(dialog);
                dialog->setTextValue(password);
                QMetaObject::invokeMethod(dialog, "accept");
            });
            driver.expectTitle(restoreTitle).click(" Yes ");
            QVERIFY(MenuChoice::fromMenuBar(r.s.w.get(), r.s.ui()->menuTool, r.s.ui()->actionRestore_Vault));
            QCOMPARE(driver.pending(), 0);
            QTest::qWait(50);
            QCOMPARE(driver.unexpectedCount(), 0);
        }
        QVERIFY(r.s.w->isScreenLocked());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!r.manager);
        QCOMPARE(bytesOf(keyFile), backupKey);
        QVERIFY(!DriveFile::isPresent(r.store()));

        if (exitLocked) {
            ModalDriver driver;
            ExitTrap trap;
            QVERIFY(MenuChoice::fromMenuBar(r.s.w.get(), r.s.ui()->menuFile, r.s.ui()->actionExit));
            QCOMPARE(driver.seen().size(), 0);
            QVERIFY(!DriveFile::isPresent(r.store()));
            QVERIFY(DriveFile::isPresent(r.kept()));
            r.startAgain();
        }
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            r.s.login(password);
            QTRY_COMPARE(driver.pending(), 0);
            QTest::qWait(50);
            QCOMPARE(driver.unexpectedCount(), 0);
            QCOMPARE(driver.texts(), QStringList{keptUnreadableWord});
        }
        QVERIFY(!r.s.w->isScreenLocked());
        QVERIFY(!DriveFile::isPresent(r.store()));
        QVERIFY(!DriveFile::isPresent(r.kept()));
        verifyAside(r.kept() + ".unreadable", oldKey, {"The new account \"bank\""}, held);

        ModalDriver none;
        clickTool(r.s.ui()->mainToolBar, r.s.ui()->actionPassword_Manager);
        QPointer<PwdManagerDialog> manager(MainWindowTestAccess::pwdManager(r.s.w.get()));
        QVERIFY(manager && manager->isVisible());
        QVERIFY(!manager->owesSave());
        QTest::qWait(50);
        QCOMPARE(none.seen().size(), 0);
    }

    // The drive's key file replaced under an open Password Manager that
    // holds a change the full drive refused (another drive's key put in its
    // place), and room made: the window's next save, by a command or at its
    // close, writes nothing, keeps the changes aside on this computer and
    // says so once, and owes nothing more; the drive's store stays as it was.
    void keyReplacedUnderWindow_data()
    {
        QTest::addColumn<QString>("save");
        QTest::newRow("command") << "command";
        QTest::newRow("close") << "close";
    }
    void keyReplacedUnderWindow()
    {
        QFETCH(QString, save);
        RefusedSession r;
        QVERIFY(r.begin());
        const auto closeFirst = qScopeGuard([&r] { r.s.w.reset(); });
        const QByteArray before = bytesOf(r.store());
        const QByteArray oldKey = keyOf(r.s);
        QVERIFY(writeBytes(r.s.stick()->getKeyFileName(), otherKeyFile(r.s.options.password)));
        DriveFile::setWriteSeam(nullptr);

        QStringList changes{"The new account \"bank\""};
        QStringList accounts{"bank"};
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        if (save == "command") {
            PwdManagerDialog::setEntryEditor([](PwdManagerDialog *, CListEntry *entry, const QString &) {
                entry->title = "web";
                return 1;
            });
            clickTool(r.manager->ui->pwdToolbar, r.manager->ui->actionAddEntry);
            changes << "The new account \"web\"";
            accounts << "web";
        } else {
            r.manager->close();
        }
        QTRY_COMPARE(driver.pending(), 0);
        QTest::qWait(50);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.texts(), QStringList{refused(changes, otherKey, keptAside)});
        QVERIFY(r.manager);
        QVERIFY(!r.manager->owesSave());
        QCOMPARE(r.manager->isVisible(), save == "command");
        QCOMPARE(bytesOf(r.store()), before);
        QVERIFY(!DriveFile::isPresent(r.kept()));
        verifyAside(r.kept() + ".unreadable", oldKey, changes, accounts);
    }

    // A "pwd.dat" that is there but cannot be read at the moment of the
    // write (an I/O error, no access) is not written over: the change stays
    // in the window with the reason, and goes in once the store reads.
    void storeUnreadableAtWrite_data()
    {
        QTest::addColumn<int>("error");
        QTest::newRow("ioError") << EIO;
        QTest::newRow("noAccess") << EACCES;
    }
    void storeUnreadableAtWrite()
    {
        QFETCH(int, error);
        PwdWindow f;
        const QByteArray before = f.saved();
        PwdManagerDialog::setEntryEditor([](PwdManagerDialog *, CListEntry *entry, const QString &) {
            entry->title = "web";
            return 1;
        });
        const auto noSeam = qScopeGuard([] { PwdOwedStore::setReadSeam({}); });
        PwdOwedStore::setReadSeam([error](const QString &path) { return path.endsWith("pwd.dat") ? error : 0; });
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        f.clickGroup(f.groupRow("A"));
        clickTool(f.ui()->pwdToolbar, f.ui()->actionAddEntry);
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts(), QStringList{refused({"The new account \"web\""}, storeUnreadable)});
        QVERIFY(f.w->owesSave());
        QCOMPARE(f.saved(), before);
        f.w->retryOwedSave();
        QCOMPARE(f.saved(), before);

        PwdOwedStore::setReadSeam({});
        f.w->retryOwedSave();
        QVERIFY(!f.w->owesSave());
        QVERIFY(f.accounts().contains("web"));
    }

    // What a kill between the store's write and the kept file's removal
    // leaves: the drive holding the change, the kept file still there. The
    // next login says the change is saved, never that it could not be kept:
    // after the login's own write, and after a save of the window that took
    // a further change (the kept file first holds what is written).
    void keptNotRemoved_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::newRow("login") << "login";
        QTest::newRow("window") << "window";
    }
    void keptNotRemoved()
    {
        QFETCH(QString, writer);
        RefusedSession r;
        QVERIFY(r.begin());
        const auto closeFirst = qScopeGuard([&r] { r.s.w.reset(); });
        const QString kept = r.kept();
        // Once the store is written, the kept file's removal fails as a kill
        // before it would leave it.
        const auto keepKept = [kept] {
            auto written = std::make_shared<bool>(false);
            DriveFile::setWriteSeam([kept, written](const QString &target) {
                *written = *written || target.endsWith("pwd.dat");
                return *written && target == kept ? EIO : 0;
            });
        };
        if (writer == "window") {
            keepKept();
            PwdManagerDialog::setEntryEditor([](PwdManagerDialog *, CListEntry *entry, const QString &) {
                entry->title = "mail";
                return 1;
            });
            clickTool(r.manager->ui->pwdToolbar, r.manager->ui->actionAddEntry);
            QTRY_VERIFY(!r.manager->owesSave());
            QCOMPARE(r.accounts(), (QStringList{"bank", "mail"}));
        } else {
            QVERIFY(r.exitKept());
            DriveFile::setWriteSeam(nullptr);
            r.startAgain();
            keepKept();
            ModalDriver login;
            login.expectClass("QMessageBox").click("OK");
            r.s.login(r.s.options.password);
            QTRY_COMPARE(login.pending(), 0);
            QCOMPARE(r.accounts(), QStringList{"bank"});
        }
        QVERIFY(QFileInfo::exists(kept));
        const QByteArray store = bytesOf(r.store());

        DriveFile::setWriteSeam(nullptr);
        r.startAgain();
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        r.s.login(r.s.options.password);
        QTRY_COMPARE(driver.pending(), 0);
        QTest::qWait(50);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.texts().value(0).left(savedAtLogin.size()), savedAtLogin);
        QCOMPARE(bytesOf(r.store()), store);
        QVERIFY(!QFileInfo::exists(kept));
    }

    // A real SIGKILL at each step of the login's write of a change kept at
    // File > Exit, from the store's new file to the sync of the kept file's
    // removal. Whatever was on disk, the next login says the change is
    // saved (never "could not be kept"), and the drive holds it once.
    void killedAtKeptWrite_data()
    {
        QTest::addColumn<QString>("at");
        QTest::newRow("storeCreated") << "store created";
        QTest::newRow("storeWritten") << "store written";
        QTest::newRow("keptRemoval") << "kept removal";
        QTest::newRow("keptRemovalSync") << "kept removal sync";
        // The drive refusing again, File > Exit killed inside the kept
        // file's own write: its new file is left beside it.
        QTest::newRow("keptWrite") << "kept write";
    }
    void killedAtKeptWrite()
    {
        QFETCH(QString, at);
        RefusedSession r;
        QVERIFY(r.begin());
        const auto closeFirst = qScopeGuard([&r] { r.s.w.reset(); });
        QVERIFY(r.exitKept());
        DriveFile::setWriteSeam(nullptr);
        const QString kept = r.kept();
        r.s.w.reset();

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TW_PWD_KILL_AT", at);
        env.insert("TW_PWD_HOME", r.s.env.home());
        env.insert("TW_PWD_SERIAL", r.s.serial);
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"killedLoginChild"});
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFileInfo::exists(kept) || at == "kept removal sync");
        const QStringList unfinished =
            QDir(QFileInfo(kept).path()).entryList({"password-changes-*.tarnwell-tmp-*"}, QDir::Files | QDir::Hidden);
        QCOMPARE(unfinished.size(), at == "kept write" ? 1 : 0);

        r.startAgain();
        ModalDriver driver;
        if (QFileInfo::exists(r.kept()))
            driver.expectClass("QMessageBox").click("OK");
        r.s.login(r.s.options.password);
        QTRY_COMPARE(driver.pending(), 0);
        QTest::qWait(50);
        QCOMPARE(driver.unexpectedCount(), 0);
        for (const QString &text : driver.texts())
            QCOMPARE(text, savedAtLogin + "\n- The new account \"bank\"");
        QCOMPARE(r.accounts(), QStringList{"bank"});
        QVERIFY(!QFileInfo::exists(r.kept()));
        const QStringList left = QDir(r.dataFolder()).entryList({"password-changes-*"}, QDir::Files | QDir::Hidden);
        QCOMPARE(left, QStringList());
    }

    // A change kept on this computer at File > Exit, its drive then set up
    // again (another key under the same password). A real SIGKILL at a step
    // of keeping it aside: once set aside at the next login, before its box
    // was read; or inside the write of the kept form that a held change
    // goes aside through (the change held across the lock, the key replaced
    // under the lock). Either way the login after tells it once, the change
    // is whole in the file kept aside, and nothing was written to the drive;
    // once its box was answered, no later login tells it again.
    void killedAtKeepAside_data()
    {
        QTest::addColumn<QString>("at");
        QTest::newRow("beforeBox") << "before box";
        QTest::newRow("keepAsideWrite") << "keep aside write";
    }
    void killedAtKeepAside()
    {
        QFETCH(QString, at);
        RefusedSession r;
        QVERIFY(r.begin());
        const auto closeFirst = qScopeGuard([&r] { r.s.w.reset(); });
        const QByteArray oldKey = keyOf(r.s);
        const QString keyFile = r.s.stick()->getKeyFileName();
        QVERIFY(r.exitKept());
        DriveFile::setWriteSeam(nullptr);
        const QString kept = r.kept();
        const QString dataFolder = r.dataFolder();
        const QByteArray store = bytesOf(r.store());
        if (at == "before box")
            QVERIFY(writeBytes(keyFile, otherKeyFile(r.s.options.password)));
        r.s.w.reset();

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TW_PWD_KILL_AT", at);
        env.insert("TW_PWD_HOME", r.s.env.home());
        env.insert("TW_PWD_SERIAL", r.s.serial);
        env.insert("TW_PWD_KEY_FILE", keyFile);
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"killedKeepAsideChild"});
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // The one form or the other, never neither; the write killed left its new file.
        QCOMPARE(QFileInfo::exists(kept), at != "before box");
        QCOMPARE(QFileInfo::exists(kept + ".unreadable"), at == "before box");
        QCOMPARE(QDir(dataFolder).entryList({"password-changes-*.tarnwell-tmp-*"}, QDir::Files | QDir::Hidden).size(),
                 at == "before box" ? 0 : 1);

        r.startAgain();
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            r.s.login(r.s.options.password);
            QTRY_COMPARE(driver.pending(), 0);
            QTest::qWait(50);
            QCOMPARE(driver.unexpectedCount(), 0);
            QCOMPARE(driver.texts(), QStringList{keptUnreadableWord});
        }
        QVERIFY(!DriveFile::isPresent(kept));
        verifyAside(kept + ".unreadable", oldKey, {"The new account \"bank\""}, {"bank"});
        QCOMPARE(bytesOf(r.store()), store);
        QCOMPARE(QDir(r.dataFolder()).entryList({"password-changes-*.tarnwell-tmp-*"}, QDir::Files | QDir::Hidden),
                 QStringList());

        // Read once, told no more.
        r.lock();
        {
            ModalDriver driver;
            r.s.login(r.s.options.password);
            QTest::qWait(100);
            QCOMPARE(driver.seen().size(), 0);
        }
        QVERIFY(!r.s.w->isScreenLocked());
        verifyAside(kept + ".unreadable", oldKey, {"The new account \"bank\""}, {"bank"});
    }

    // Both forms for one drive: a change kept at File > Exit, and an earlier
    // one already set aside. With the same key the login writes the kept
    // change and tells the one aside; with the drive's key replaced the kept
    // change goes aside beside the earlier one, under a name of its own, and
    // one word tells both. Read once, told no more; nothing aside is lost.
    void keptAndAsideBoth_data()
    {
        QTest::addColumn<bool>("keyReplaced");
        QTest::newRow("sameKey") << false;
        QTest::newRow("keyReplaced") << true;
    }
    void keptAndAsideBoth()
    {
        QFETCH(bool, keyReplaced);
        RefusedSession r;
        QVERIFY(r.begin());
        const auto closeFirst = qScopeGuard([&r] { r.s.w.reset(); });
        const QByteArray oldKey = keyOf(r.s);
        QVERIFY(r.exitKept());
        DriveFile::setWriteSeam(nullptr);
        const QString kept = r.kept();
        const QString earlier = kept + ".unreadable";
        QVERIFY(QFile::copy(kept, earlier));
        const QByteArray earlierBytes = bytesOf(earlier);
        const QByteArray store = bytesOf(r.store());
        if (keyReplaced)
            QVERIFY(writeBytes(r.s.stick()->getKeyFileName(), otherKeyFile(r.s.options.password)));

        r.startAgain();
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            if (!keyReplaced)
                driver.expectClass("QMessageBox").click("OK");
            r.s.login(r.s.options.password);
            QTRY_COMPARE(driver.pending(), 0);
            QTest::qWait(50);
            QCOMPARE(driver.unexpectedCount(), 0);
            QStringList told = driver.texts();
            told.sort();
            QStringList expected{keptUnreadableWord};
            if (!keyReplaced)
                expected << savedAtLogin + "\n- The new account \"bank\"";
            expected.sort();
            QCOMPARE(told, expected);
        }
        QVERIFY(!DriveFile::isPresent(kept));
        QCOMPARE(bytesOf(earlier), earlierBytes);
        if (keyReplaced) {
            QCOMPARE(bytesOf(r.store()), store);
            verifyAside(kept + ".unreadable.2", oldKey, {"The new account \"bank\""}, {"bank"});
        } else {
            QCOMPARE(r.accounts(), QStringList{"bank"});
            QVERIFY(!QFileInfo::exists(kept + ".unreadable.2"));
        }

        r.lock();
        {
            ModalDriver driver;
            r.s.login(r.s.options.password);
            QTest::qWait(100);
            QCOMPARE(driver.seen().size(), 0);
        }
        QCOMPARE(bytesOf(earlier), earlierBytes);

        // The note that it was read, damaged: it proves nothing, and the
        // next login tells it again; nothing aside changes.
        QVERIFY(writeBytes(earlier + ".told", "damaged"));
        r.lock();
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            r.s.login(r.s.options.password);
            QTRY_COMPARE(driver.pending(), 0);
            QTest::qWait(50);
            QCOMPARE(driver.unexpectedCount(), 0);
            QCOMPARE(driver.texts(), QStringList{keptUnreadableWord});
        }
        QCOMPARE(bytesOf(earlier), earlierBytes);
    }

    // Run by killedAtKeepAside: the logins on the drive and data folder it
    // prepared, killed at the step named.
    void killedKeepAsideChild()
    {
        const QString at = qEnvironmentVariable("TW_PWD_KILL_AT");
        if (at.isEmpty())
            QSKIP("run by killedAtKeepAside");
        StartUpEnvironment env;
        qputenv("HOME", qgetenv("TW_PWD_HOME"));
        const QString serial = qEnvironmentVariable("TW_PWD_SERIAL");
        const QString mount = qEnvironmentVariable("TARNWELL_SIMULATED_DRIVES") + "/" + serial;
        const QString password = PreparedDrive::Options().password;
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        auto w = std::make_unique<MainWindow>();
        QVERIFY(PreparedDrive::appendVaultList(mount, serial));
        MainWindowTestAccess::setDoNotShowHowTo(w.get(), true);
        w->show();
        auto *field = w->findChild<QLineEdit *>("ledPassword");
        QVERIFY(field);
        const auto login = [field, &password] {
            field->setText(password);
            QTest::keyClick(field, Qt::Key_Return);
        };
        if (at == "before box") {
            // Set aside at the login; killed as its box shows.
            ModalDriver driver;
            driver.expectClass("QMessageBox").run([](QWidget *) { ::raise(SIGKILL); });
            login();
            QTRY_COMPARE(driver.pending(), 0);
            QFAIL("not killed");
        }
        // The drive refuses the kept change at the login: held across the lock.
        refuseStore(ENOSPC);
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            login();
            QTRY_COMPARE(driver.pending(), 0);
        }
        clickTool(w->form()->mainToolBar, w->form()->actionLock);
        QVERIFY(w->isScreenLocked());
        QVERIFY(writeBytes(qEnvironmentVariable("TW_PWD_KEY_FILE"), otherKeyFile(password)));
        // The login's only write of the kept form is the keep-aside's own:
        // its new file made, then killed at the write of its bytes.
        auto keptCalls = std::make_shared<int>(0);
        DriveFile::setWriteSeam([keptCalls](const QString &target) {
            if (target.contains("password-changes-") && ++*keptCalls == 2)
                ::raise(SIGKILL);
            return 0;
        });
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        login();
        QTest::qWait(500);
        QFAIL("not killed");
    }

    // Run by killedAtKeptWrite: the login on the drive and data folder it
    // prepared, killed at the step named.
    void killedLoginChild()
    {
        const QString at = qEnvironmentVariable("TW_PWD_KILL_AT");
        if (at.isEmpty())
            QSKIP("run by killedAtKeptWrite");
        StartUpEnvironment env;
        qputenv("HOME", qgetenv("TW_PWD_HOME"));
        const QString serial = qEnvironmentVariable("TW_PWD_SERIAL");
        const QString mount = qEnvironmentVariable("TARNWELL_SIMULATED_DRIVES") + "/" + serial;
        std::optional<ModalDriver> boxes;
        auto storeWrites = std::make_shared<int>(0);
        auto keptGone = std::make_shared<bool>(false);
        if (at == "kept write") {
            auto keptCalls = std::make_shared<int>(0);
            DriveFile::setWriteSeam([keptCalls](const QString &target) {
                if (target.endsWith("/pwd.dat"))
                    return ENOSPC;
                // Its new file made, then killed at the write of its bytes.
                if (target.contains("password-changes-") && ++*keptCalls == 2)
                    ::raise(SIGKILL);
                return 0;
            });
            boxes.emplace().expectClass("QMessageBox").click("OK");
        } else {
            DriveFile::setWriteSeam([at, storeWrites, keptGone](const QString &target) {
                if (target.endsWith("/pwd.dat")) {
                    ++*storeWrites;
                    if ((at == "store created" && *storeWrites == 1) || (at == "store written" && *storeWrites == 2))
                        ::raise(SIGKILL);
                } else if (target.contains("password-changes-") && *storeWrites > 0) {
                    if (at == "kept removal")
                        ::raise(SIGKILL);
                    *keptGone = true;
                }
                return 0;
            });
        }
        SyncBatch::setSyncCall([at, keptGone](int fd, bool whole) {
            if (at == "kept removal sync" && *keptGone)
                ::raise(SIGKILL);
            return whole ? ::syncfs(fd) : ::fsync(fd);
        });
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        auto w = std::make_unique<MainWindow>();
        QVERIFY(PreparedDrive::appendVaultList(mount, serial));
        MainWindowTestAccess::setDoNotShowHowTo(w.get(), true);
        w->show();
        auto *field = w->findChild<QLineEdit *>("ledPassword");
        QVERIFY(field);
        field->setText(PreparedDrive::Options().password);
        QTest::keyClick(field, Qt::Key_Return);
        if (boxes) {
            QTRY_COMPARE(boxes->pending(), 0);
            QVERIFY(MenuChoice::fromMenuBar(w.get(), w->form()->menuFile, w->form()->actionExit));
        }
        QFAIL("not killed");
    }
};

QTEST_MAIN(TstPwdRefusedSave)
#include "tst_pwdrefusedsave.moc"
