// Saves of the password store that the drive refuses: the change stays in the
// window, is named with the drive's reason, tried again until the drive takes
// it, and never dropped at a close or the lock without a word.
#include "AppExit.h"
#include "DriveFile.h"
#include "ExitTrap.h"
#include "FileCipher.h"
#include "FileDialogChoice.h"
#include "GroupViewItem.h"
#include "LoginSession.h"
#include "MainWindowTestAccess.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "PwdDatabase.h"
#include "PwdEntryView.h"
#include "PwdGroupView.h"
#include "PwdManagerDialog.h"
#include "PwdWindow.h"
#include "SmallDisk.h"
#include "ZORLogger.h"
#include "ui_MainWindow.h"
#include "ui_PwdManagerDialog.h"

#include <QScopeGuard>
#include <QToolBar>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>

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
    return QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000) && MenuChoice::clickEntry(menu, entry);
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

// A session on a drive whose password store refuses every write (it is
// full), with the account "bank" refused from the password manager's button.
struct RefusedSession {
    LoginSession s;
    QPointer<PwdManagerDialog> manager;

    bool begin(const QString &title = "bank")
    {
        if (!s.shownLoggedIn())
            return false;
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
        return QTest::qWaitFor([&driver] { return driver.pending() == 0; }, 5000) && manager->owesSave() &&
               driver.texts().value(0) == refused({"The new account \"" + title + "\""}, full);
    }
    QString store() const { return s.systemFolder() + "/pwd.dat"; }
    // The store kept on this computer for the drive's next login.
    QString kept() const
    {
        return MainWindowTestAccess::dataFolder(s.w.get()) + "/password-changes-" + s.serial.toUtf8().toHex() + ".kept";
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
        QTRY_VERIFY_WITH_TIMEOUT(!f.w->owesSave(), 8000);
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
        QTRY_VERIFY_WITH_TIMEOUT(!manager->owesSave(), 8000);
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
};

QTEST_MAIN(TstPwdRefusedSave)
#include "tst_pwdrefusedsave.moc"
