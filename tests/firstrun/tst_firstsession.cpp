#include "../drops/DropEvents.h"
#include "BrowseFolderChoice.h"
#include "ChangePasswordDialog.h"
#include "ExitTrap.h"
#include "FakeDocumentLauncher.h"
#include "FileFixtures.h"
#include "ItemClipboard.h"
#include "ItemRows.h"
#include "KeptEditsNote.h"
#include "KeyFactory.h"
#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "PreparedDrive.h"
#include "SimulatedDrives.h"
#include "StartUpEnvironment.h"
#include "VaultMoves.h"
#include "WorkingCopies.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "ZORTreeView.h"
#include "ZORVault.h"
#include "ZORView.h"
#include "ui_ChangePasswordDialog.h"
#include "ui_MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMimeData>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <unistd.h>

// The session a first run opens, without any lock: every command that records
// something works in it as after a login. One process per test function and
// row (see CMakeLists.txt): the drive registry and the vault tree live as long
// as the process.
namespace
{
const QString Serial = QStringLiteral("FS1234ABCD");
const QString Password = QStringLiteral("Tarn-Well-2026x");
const QString NewPassword = QStringLiteral("Other-Well-2027y");
const QString FirstVault = QStringLiteral("USB Flash Drive");

ModalDriver::Action press(const char *name)
{
    return [name](QWidget *page) {
        auto *button = page->findChild<QAbstractButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        button->click();
    };
}

// The first run's four pages as a new user answers them; `cancelPassword`
// closes the last one, which ends the program before the drive is prepared.
void firstRunPages(ModalDriver &driver, bool cancelPassword = false)
{
    driver.expectClass("VennoxRegisterDialog").run(press("btnNext"));
    driver.expectClass("vennox_eula").tick(QStringLiteral("checkBox")).run(press("btnNext"));
    driver.expectClass("vennox_howto").run(press("btnNext"));
    auto &password = driver.expectClass("TWLiteCreatePasswordDialog");
    if (cancelPassword) {
        password.reject();
        return;
    }
    password.type(QStringLiteral("lnePassword"), Password)
        .type(QStringLiteral("lneRePassword"), Password)
        .run(press("btnOK"));
}

ZORFileSystem *root()
{
    return ZORFileSystem::getInstance();
}
ZORVault *vaultNamed(const QString &name)
{
    return dynamic_cast<ZORVault *>(root()->getItem(name));
}

// Whether the vault's index on the disk, read afresh, names `name` at its top.
bool savedIn(const ZORVault *vault, const QString &name, const QString &serial = Serial)
{
    ZORVault copy(nullptr, vault->GetName(), vault->GetPhysicalName(), serial);
    copy.setVaultType(ZOREncryptionTypes(vault->GetVaultType()));
    try {
        copy.load();
    } catch (...) {
        return false;
    }
    return static_cast<const ZORItemContainer &>(copy).getItem(name) != nullptr;
}
} // namespace

class TstFirstSession : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StartUpEnvironment> m_env;
    std::unique_ptr<SimulatedDrives> m_drives;
    QString m_mount;
    QTemporaryDir m_dir;
    int m_written = 0;
    // Last: the window goes before the drives and the environment.
    std::unique_ptr<MainWindow> m_w;

    MainWindow *w() const { return m_w.get(); }
    Ui_MainWindowClass *ui() const { return m_w->form(); }
    QString systemFolder() const { return ZORStickManager::getInstance()->getStick(Serial)->getPhysicalSystemPath(); }

    // A fresh drive and its first run, every page accepted; `road` "restarted"
    // first ends a first run at its password page and starts the program
    // again, and "afterLock" locks the first session and logs in again.
    bool firstRun(const QString &road)
    {
        m_env = std::make_unique<StartUpEnvironment>();
        m_drives = std::make_unique<SimulatedDrives>();
        m_mount = m_drives->addDrive(Serial);
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        if (road == QLatin1String("restarted")) {
            ModalDriver driver;
            firstRunPages(driver, true);
            ExitTrap trap;
            std::unique_ptr<MainWindow> cut;
            if (trap.run([&] { cut = std::make_unique<MainWindow>(); }) != std::optional<int>(0))
                return false;
            if (ZORStickManager::getInstance()->getStick(Serial)->isActive() || root()->getItemCount() != 0)
                return false;
        }
        {
            ModalDriver driver;
            firstRunPages(driver);
            ExitTrap trap;
            if (trap.run([&] { m_w = std::make_unique<MainWindow>(); }) != std::nullopt || !m_w)
                return false;
            if (driver.pending() != 0 || driver.unexpectedCount() != 0)
                return false;
        }
        if (w()->isScreenLocked() || ui()->centralStackedWidget->currentIndex() != 1)
            return false;
        MainWindowTestAccess::setDoNotShowHowTo(w(), true);
        w()->show();
        if (!activate())
            return false;
        if (road == QLatin1String("afterLock")) {
            if (!lockAndLogin(Password))
                return false;
        }
        return true;
    }
    bool activate() const
    {
        QApplication::setActiveWindow(m_w.get());
        return QTest::qWaitForWindowActive(m_w.get());
    }
    bool lockAndLogin(const QString &password)
    {
        if (!MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionLock) || !w()->isScreenLocked())
            return false;
        return login(password);
    }
    bool login(const QString &password)
    {
        auto *field = w()->findChild<QLineEdit *>(QStringLiteral("ledPassword"));
        if (!field)
            return false;
        field->setText(password);
        QTest::keyClick(field, Qt::Key_Return);
        return !w()->isScreenLocked() && activate();
    }

    // A loaded vault of the first vault's cipher in a folder of its own:
    // `where` "drive" places it on the drive, "computer" on this computer.
    ZORVault *addVault(const QString &name, const QString &where)
    {
        const QString folder =
            where == QLatin1String("drive") ? m_mount + QLatin1Char('/') + name : m_dir.filePath(name);
        ZORVault *vault = root()->addVault(name, folder, Serial);
        vault->setVaultType(ZOREncryptionAES128);
        if (!QDir().mkpath(QFileInfo(vault->getVaultIdxFileName()).path()))
            return nullptr;
        vault->setLoaded(true);
        vault->save();
        w()->resetDirView();
        return vault;
    }
    ZORFile *addItem(const QString &containerPath, const QString &name, const QByteArray &bytes)
    {
        const QString dir = m_dir.filePath(QStringLiteral("source %1").arg(++m_written));
        QDir().mkpath(dir);
        const QString source = writeFixture(dir + QLatin1Char('/') + name, bytes);
        ZORItemContainer *into = containerAt(containerPath);
        ZORVault *vault = into ? w()->getItemVault(into) : nullptr;
        if (!vault)
            return nullptr;
        ZORFile *file = into->addFile(source);
        file->encrypt(source, ZOREncryptionTypes(vault->GetVaultType()));
        QFile::remove(source);
        vault->save();
        return file;
    }

    // Shows the container in the details view, the row of `name` selected.
    void select(const QString &path, const QString &name = QString())
    {
        w()->showFileSystemView();
        w()->updateView(containerAt(path));
        ui()->zorViewStackedWidget->setCurrentIndex(0);
        ZORTreeView *view = ui()->treeView;
        view->selectionModel()->clearSelection();
        view->setFocus();
        QAbstractItemModel *model = view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (!name.isEmpty() && index.data().toString() == name) {
                view->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
                view->setCurrentIndex(index);
            }
        }
    }
    bool fromEditMenu(QAction *action) { return MenuChoice::fromMenuBar(w(), ui()->menuEdit, action); }

    // The move of `name` from vault `from` into vault `to` by `command`, as
    // a user gives it; the texts of the boxes it showed.
    QStringList move(const QString &command, const QString &from, const QString &name, const QString &to)
    {
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("QProgressDialog"));
        if (command == QLatin1String("cutPaste")) {
            select(from, name);
            if (!fromEditMenu(ui()->actionCutItem))
                return {"<no Cut>"};
            select(to);
            if (!fromEditMenu(ui()->actionPasteItem))
                return {"<no Paste>"};
        } else if (command == QLatin1String("moveToFolder")) {
            select(from, name);
            ZORItem *target = at(to);
            driver.expectClass(QStringLiteral("ZORBrowseFolderDialog")).run([target](QWidget *dialog) {
                chooseBrowseFolder(dialog, target);
            });
            if (!fromEditMenu(ui()->actionMoveItem))
                return {"<no Move to Folder>"};
            QTest::qWait(0);
            // Those after the folder dialog.
            return driver.texts().mid(1);
        } else if (command == QLatin1String("drop")) {
            // The item dragged out of the vault pane with Shift onto the
            // folder tree's row of the other vault.
            select(from, name);
            w()->resetDirView();
            QAbstractItemView *tree = ui()->dirView;
            qobject_cast<QTreeView *>(tree)->expandAll();
            const QModelIndex row = rowShowing(tree->model(), to);
            if (!row.isValid())
                return {"<no row>"};
            tree->scrollTo(row);
            const QPoint point = tree->visualRect(row).center();
            std::unique_ptr<QMimeData> mime(itemData({from + QLatin1Char('/') + name}));
            const Outcome over = hover(tree, point, mime.get(), Qt::ShiftModifier);
            if (!over.accepted || over.action != Qt::MoveAction)
                return {"<drop refused>"};
            dropOn(tree, point, mime.get(), Qt::ShiftModifier);
        }
        QTest::qWait(0);
        return driver.texts();
    }

private slots:
    // From the first run (and as a control, after its lock and a login, and
    // after a first run cut short and started again), before any lock: a
    // move between two drive vaults, from a vault on this computer into a
    // drive vault and back, Move to Folder, a drop of vault items onto
    // another vault, and a copy given a second name whose word is kept for
    // the next login. Each does what it does after a login: the move is
    // noted first, both indexes on the disk name the item where it went,
    // and no record is left.
    void commands_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("from"); // where the source vault lies
        QTest::addColumn<QString>("to");
        for (const char *road : {"firstRun", "afterLock", "restarted"}) {
            const QString tag = QLatin1String(road) + QLatin1Char('-');
            QTest::newRow(qPrintable(tag + "cutPaste")) << road << "cutPaste"
                                                        << "drive"
                                                        << "drive";
            QTest::newRow(qPrintable(tag + "fromComputer")) << road << "cutPaste"
                                                            << "computer"
                                                            << "drive";
            QTest::newRow(qPrintable(tag + "toComputer")) << road << "cutPaste"
                                                          << "drive"
                                                          << "computer";
            QTest::newRow(qPrintable(tag + "moveToFolder")) << road << "moveToFolder"
                                                            << "drive"
                                                            << "drive";
            QTest::newRow(qPrintable(tag + "drop")) << road << "drop"
                                                    << "drive"
                                                    << "drive";
        }
    }
    void commands()
    {
        QFETCH(QString, road);
        QFETCH(QString, command);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QVERIFY(firstRun(road));
        // The first run's vault is one of the drive's; the others are made here.
        QString source = FirstVault;
        if (from == QLatin1String("computer"))
            source = QStringLiteral("Near");
        const QString target = to == QLatin1String("computer") ? QStringLiteral("Near") : QStringLiteral("Second");
        if (source != FirstVault)
            QVERIFY(addVault(source, from));
        QVERIFY(addVault(target, to));
        QVERIFY(addItem(source, QStringLiteral("a.txt"), "moved in the first session"));

        QCOMPARE(move(command, source, QStringLiteral("a.txt"), target), QStringList());
        QVERIFY(!at(source + QStringLiteral("/a.txt")));
        QCOMPARE(plainOf(at(target + QStringLiteral("/a.txt"))), QByteArray("moved in the first session"));
        QVERIFY(savedIn(vaultNamed(target), QStringLiteral("a.txt")));
        QVERIFY(!savedIn(vaultNamed(source), QStringLiteral("a.txt")));
        QVERIFY(!QFileInfo::exists(VaultMoves::path(systemFolder())));
    }

    // A working copy the user gave a second name in the first session: File
    // > Lock only unlinks it, and the login names its item, as after a login.
    void keptEdit_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("firstRun") << "firstRun";
        QTest::newRow("afterLock") << "afterLock";
    }
    void keptEdit()
    {
        QFETCH(QString, road);
        FakeDocumentLauncher::Scope launcher;
        QVERIFY(firstRun(road));
        ZORFile *file = addItem(FirstVault, QStringLiteral("letter.txt"), "dear reader");
        QVERIFY(file);
        select(FirstVault);
        const QModelIndex row = ui()->treeView->model()->index(0, 0);
        QCOMPARE(row.data().toString(), QStringLiteral("letter.txt"));
        const QPoint point = ui()->treeView->visualRect(row).center();
        QTest::mouseClick(ui()->treeView->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseDClick(ui()->treeView->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        const QString copy = WorkingCopies::copyPathOf(file);
        QTRY_VERIFY(QFileInfo::exists(copy));
        QTemporaryDir elsewhere;
        const QString second = elsewhere.filePath(QStringLiteral("kept letter.txt"));
        QCOMPARE(::link(QFile::encodeName(copy).constData(), QFile::encodeName(second).constData()), 0);

        ModalDriver driver;
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
        QVERIFY(lockAndLogin(Password));
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts(),
                 QStringList{QStringLiteral("The working copies of these items had a second name on this computer: "
                                            "each was removed, not wiped, and its content is still under that "
                                            "name:\n") +
                             FirstVault + QStringLiteral("/letter.txt")});
        QCOMPARE(readAll(second), QByteArray("dear reader"));
        QVERIFY(!QFileInfo::exists(copy));
    }

    // Change Password keeps the drive's key: a word written in the session
    // of the first password (here the first run's) is read by the login
    // under the new one, and a move there is noted as before.
    void afterChangePassword()
    {
        QVERIFY(firstRun(QStringLiteral("firstRun")));
        const QByteArray firstKey = MainWindowTestAccess::noteWordKey(w());
        QVERIFY(!firstKey.isEmpty());
        const QString note = MainWindowTestAccess::dataFolder(w()) + QStringLiteral("/kept-edits.lost");
        QVERIFY(KeptEditsNote::addUnlinkedCopy(note, Serial, firstKey, FirstVault + QStringLiteral("/old.txt")));

        {
            ModalDriver driver;
            driver.expectClass(QStringLiteral("ChangePasswordDialog"))
                .run([](QWidget *dialog) {
                    auto *form = static_cast<ChangePasswordDialog *>(dialog)->form();
                    form->lneCurPwd->setText(Password);
                    form->lnePassword->setText(NewPassword);
                    form->lneRePassword->setText(NewPassword);
                })
                .click(QStringLiteral("OK"));
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" Don't backup "));
            QVERIFY(QMetaObject::invokeMethod(w(), "on_actionChange_Password_triggered"));
            QCOMPARE(driver.pending(), 0);

            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
            QVERIFY(lockAndLogin(NewPassword));
            QTRY_COMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().last(),
                     QStringLiteral("The working copies of these items had a second name on this computer: each was "
                                    "removed, not wiped, and its content is still under that name:\n") +
                         FirstVault + QStringLiteral("/old.txt"));
        }
        QCOMPARE(MainWindowTestAccess::noteWordKey(w()), firstKey);

        QVERIFY(addVault(QStringLiteral("Second"), QStringLiteral("drive")));
        QVERIFY(addItem(FirstVault, QStringLiteral("a.txt"), "a"));
        QCOMPARE(move(QStringLiteral("cutPaste"), FirstVault, QStringLiteral("a.txt"), QStringLiteral("Second")),
                 QStringList());
        QVERIFY(savedIn(vaultNamed(QStringLiteral("Second")), QStringLiteral("a.txt")));
    }

    // The next start after a first run, with another set-up drive attached
    // that becomes the working drive: its login keys the session by its own
    // key, not the first run's drive's, and a move there is noted on it.
    void loginOnSecondDrive()
    {
        QVERIFY(firstRun(QStringLiteral("firstRun")));
        const QByteArray firstKey = MainWindowTestAccess::noteWordKey(w());
        QVERIFY(!firstKey.isEmpty());
        m_w.reset();

        // Listed before the first run's drive: the working drive of this start.
        const QString other = QStringLiteral("AB0001SECOND");
        PreparedDrive::Options options;
        options.vaults = {{FirstVault, {}}, {QStringLiteral("Second"), {}}};
        QVERIFY(PreparedDrive::prepare(*m_drives, other, options));
        {
            ExitTrap trap;
            QCOMPARE(trap.run([&] { m_w = std::make_unique<MainWindow>(); }), std::nullopt);
        }
        QCOMPARE(MainWindow::workingDeviceID, other);
        QVERIFY(w()->isScreenLocked());
        MainWindowTestAccess::setDoNotShowHowTo(w(), true);
        w()->show();
        QVERIFY(login(options.password));

        ZORStick *drive = ZORStickManager::getInstance()->getStick(other);
        char *key = drive->getKey();
        const QByteArray ownKey = KeptEditsNote::wordKey(key);
        KeyFactory::releaseKey(key);
        QCOMPARE(MainWindowTestAccess::noteWordKey(w()), ownKey);
        QVERIFY(ownKey != firstKey);
        QCOMPARE(MainWindowTestAccess::systemPath(w()), drive->getPhysicalSystemPath());

        QVERIFY(addItem(FirstVault, QStringLiteral("a.txt"), "on the second drive"));
        QCOMPARE(move(QStringLiteral("cutPaste"), FirstVault, QStringLiteral("a.txt"), QStringLiteral("Second")),
                 QStringList());
        QVERIFY(savedIn(vaultNamed(QStringLiteral("Second")), QStringLiteral("a.txt"), other));
        QVERIFY(!savedIn(vaultNamed(FirstVault), QStringLiteral("a.txt"), other));
        QVERIFY(!QFileInfo::exists(VaultMoves::path(drive->getPhysicalSystemPath())));
        QVERIFY(!QFileInfo::exists(VaultMoves::path(systemFolder())));
    }

    // A session that holds no key for the move record (a fault of the
    // program, never of the drive): the move is not begun, and the words
    // say so without blaming the drive, which is attached and has room.
    void noKeyIsTheProgramsFault()
    {
        QVERIFY(firstRun(QStringLiteral("firstRun")));
        QVERIFY(addVault(QStringLiteral("Second"), QStringLiteral("drive")));
        QVERIFY(addItem(FirstVault, QStringLiteral("a.txt"), "a"));
        MainWindowTestAccess::noteWordKey(w()).clear();

        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("QProgressDialog"));
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
        select(FirstVault, QStringLiteral("a.txt"));
        QVERIFY(fromEditMenu(ui()->actionCutItem));
        select(QStringLiteral("Second"));
        QVERIFY(fromEditMenu(ui()->actionPasteItem));
        QCOMPARE(driver.pending(), 0);
        const QString told = driver.texts().value(0);
        QVERIFY2(told.contains(QStringLiteral("This is a fault of the program, not of the drive")), qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral("drive is gone")), qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral("Attach the drive")), qPrintable(told));
        QVERIFY(at(FirstVault + QStringLiteral("/a.txt")));
        QVERIFY(!at(QStringLiteral("Second/a.txt")));
        QVERIFY(savedIn(vaultNamed(FirstVault), QStringLiteral("a.txt")));
        QVERIFY(!savedIn(vaultNamed(QStringLiteral("Second")), QStringLiteral("a.txt")));
        QVERIFY(!QFileInfo::exists(VaultMoves::path(systemFolder())));
    }
};

QTEST_MAIN(TstFirstSession)
#include "tst_firstsession.moc"
