#include "DriveSettings.h"
#include "LoginBackOff.h"
#include "LoginSession.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "ProductInfo.h"
#include "ZORExpiredDate.h"
#include "ZORSearchIndex.h"
#include "ZORStickManager.h"
#include "ui_MainWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

// Lock scenarios after a login on a prepared simulated drive, each in a
// process of its own (see CMakeLists.txt).
namespace
{
// The commands a locked window refuses.
QList<QAction *> lockedCommands(const Ui_MainWindowClass *ui)
{
    return {ui->actionOptions,
            ui->actionChange_Password,
            ui->actionSetTimeOut,
            ui->actionSetPasswordTimeOut,
            ui->actionBackup_Vault,
            ui->actionRestore_Vault,
            ui->actionNew_Vault,
            ui->actionRemove_Vault,
            ui->actionAdd_Existing_Vault,
            ui->actionAdd_Files,
            ui->actionDecrypt_File,
            ui->actionNew_Folder,
            ui->actionRemove_Folder,
            ui->actionRenameItem,
            ui->actionDeleteItem,
            ui->actionCopyItem,
            ui->actionCutItem,
            ui->actionPasteItem,
            ui->actionMoveItem,
            ui->actionVaultProperty,
            ui->actionPassword_Manager};
}

bool anyKeyLoaded()
{
    for (auto it = ZORStickManager::getInstance()->getIterator(); it.hasNext();)
        if (it.next().value()->isActive())
            return true;
    return false;
}

bool loggedIn(LoginSession &s)
{
    MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
    s.login(s.options.password);
    return !s.w->isScreenLocked();
}
} // namespace

class TstLock : public QObject
{
    Q_OBJECT

private slots:
    // Everything the lock does, in one lock with a box open.
    void lock_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::newRow("hint") << "a hint";
        QTest::newRow("noHint") << "";
    }

    void lock()
    {
        QFETCH(QString, hint);
        LoginSession s;
        s.options.passwordAgeDays = 30;
        QVERIFY(s.start());
        Ui_MainWindowClass *ui = s.ui();
        for (QAction *a : lockedCommands(ui))
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(loggedIn(s));
        s.w->show();
        MainWindowTestAccess::setPasswordHint(s.w.get(), hint);
        ZORExpiredDate *watcher = MainWindowTestAccess::expiredDate(s.w.get());
        QVERIFY(watcher->isRunning());
        ZORVault *vault = LoginSession::vault(QStringLiteral("USB Flash Drive"));
        QVERIFY(vault->getItemCount() > 0);
        QVERIFY(s.stick()->isActive());

        // What the lock must undo.
        s.w->setWindowTitle(QStringLiteral("Vennox Veltrane\u2122 V2.0 - Vault"));
        ui->mainToolBar->insertAction(ui->actionLock, ui->actionPassword_Manager);
        ui->lblVaultIcon->setVisible(true);
        ui->lblVaultStats->setText(QStringLiteral("1 vault"));
        ui->lblVaultStats->setVisible(true);
        QGuiApplication::clipboard()->setText(QStringLiteral("secret"));
        if (QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText(QStringLiteral("secret"), QClipboard::Selection);
        const DriveSettings settings(s.systemFolder());
        {
            const auto work = settings.open();
            work->setValue(QStringLiteral("Settings/DoNotAsk"), true);
            DriveSettings::save(*work);
        }
        QVERIFY(settings.hasWorkCopy());

        // appLocked comes first, while the box is still open.
        bool firstSawExplorer = false;
        bool firstSawBox = false;
        connect(s.w.get(), &MainWindow::appLocked, this, [&] {
            firstSawExplorer = s.ui()->centralStackedWidget->currentIndex() == 1;
            firstSawBox = s.w->findChild<QMessageBox *>() != nullptr;
        });
        auto *plainBox = new QMessageBox(QMessageBox::Information, QString(), QStringLiteral("not wired"),
                                         QMessageBox::Ok, s.w.get());
        plainBox->show();
        // Other dialogs, parented or not, show vault contents as well.
        auto *parented = new QDialog(s.w.get());
        parented->show();
        QDialog parentless;
        parentless.show();
        QWidget window;
        window.show();
        QTimer::singleShot(0, ui->actionLock, &QAction::trigger);
        QCOMPARE(s.w->showMessage(QMessageBox::Question, s.w->windowTitle(), QStringLiteral("Go on?"), {"Yes", "No"}),
                 -1);
        QVERIFY(firstSawExplorer);
        QVERIFY(firstSawBox);
        QVERIFY(plainBox->isHidden());
        QVERIFY(parented->isHidden());
        QVERIFY(parentless.isHidden());
        QVERIFY(window.isHidden());
        QVERIFY(s.w->isVisible());

        QVERIFY(s.w->isScreenLocked());
        QCOMPARE(s.w->windowTitle(), ProductInfo::title());
        QCOMPARE(ui->centralStackedWidget->currentIndex(), 0);
        QVERIFY(!ui->mainToolBar->isEnabled());
        for (QAction *a : {ui->actionDetails, ui->actionList, ui->actionThumbnail})
            QVERIFY(!a->isEnabled());
        for (QAction *a : lockedCommands(ui))
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        QTRY_VERIFY(!watcher->isRunning());

        QVERIFY(!settings.hasWorkCopy());
        {
            const auto stored = settings.open();
            QCOMPARE(stored->value(QStringLiteral("Settings/DoNotAsk")).toBool(), true);
        }
        QVERIFY(settings.removeWorkCopy());

        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        QVERIFY(QGuiApplication::clipboard()->text(QClipboard::Selection).isEmpty());
        QCOMPARE(vault->getItemCount(), 0);
        QVERIFY(!vault->isLoaded());
        QVERIFY(!anyKeyLoaded());
        // The password that opens the key file goes with the key.
        QVERIFY(s.stick()->getKeyPassword().isEmpty());
        // Rebuilt from the emptied tree.
        QVERIFY(ZORSearchIndex::getInstance()->searchItems(QStringLiteral("docu")).isEmpty());
        QCOMPARE(ZORSearchIndex::getInstance()->searchItems(QStringLiteral("usb")).size(), 1);

        QVERIFY(!ui->mainToolBar->actions().contains(ui->actionLock));
        QVERIFY(!ui->mainToolBar->actions().contains(ui->actionPassword_Manager));
        QVERIFY(ui->lblVaultIcon->isHidden());
        QVERIFY(ui->lblVaultStats->isHidden());
        QVERIFY(ui->lblVaultStats->text().isEmpty());
        QCOMPARE(ui->passwordHint->isHidden(), hint.isEmpty());
        QVERIFY(MainWindowTestAccess::capsLockTimer(s.w.get())->isActive());
        QCOMPARE(s.w->focusWidget(), static_cast<QWidget *>(ui->ledPassword));
    }

    // The idle timer: single-shot over the record's minutes, counting only on
    // the explorer page; it locks when it runs out, unless the interval is 0.
    void idleTimer()
    {
        LoginSession s;
        QVERIFY(s.start());
        QTimer *timer = MainWindowTestAccess::idleTimer(s.w.get());
        QVERIFY(!timer->isActive());
        QVERIFY(loggedIn(s));
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 300000);
        // Started at the login, not long before: half its time still to run
        // leaves a busy machine all the room it needs.
        QVERIFY(timer->remainingTime() > 150000);

        // Interval 0: the expiry does nothing.
        QSignalSpy locks(s.w.get(), &MainWindow::appLocked);
        timer->setInterval(0);
        s.w->timeout_timer();
        QCOMPARE(locks.count(), 0);
        QVERIFY(!s.w->isScreenLocked());

        // Running out locks.
        timer->setInterval(1);
        s.w->startTimeOut();
        QTRY_VERIFY(s.w->isScreenLocked());
        QCOMPARE(locks.count(), 1);

        // On the login page nothing starts it.
        s.w->startTimeOut();
        QVERIFY(!timer->isActive());

        // A second expiry after the lock runs the lock again, harmlessly.
        timer->setInterval(300000);
        QGuiApplication::clipboard()->setText(QStringLiteral("again"));
        s.w->timeout_timer();
        QCOMPARE(locks.count(), 2);
        QVERIFY(s.w->isScreenLocked());
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        QVERIFY(!anyKeyLoaded());
    }

    // A context menu left open, right-clicked up as the user does, holds the
    // idle count back no more than a dialog does: the time-out closes it and
    // locks.
    void idleWithContextMenu_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::newRow("vaultPane") << "zorViewStackedWidget";
        QTest::newRow("folderTree") << "dirView";
        QTest::newRow("computerPane") << "fsTreeView";
    }
    void idleWithContextMenu()
    {
        QFETCH(QString, pane);
        LoginSession s;
        QVERIFY(s.shownLoggedIn());
        auto *view = s.w->findChild<QAbstractItemView *>(pane);
        if (auto *stack = s.w->findChild<QStackedWidget *>(pane))
            view = qobject_cast<QAbstractItemView *>(stack->currentWidget());
        // The folder tree is hidden in this window's form; its menu comes on
        // the same request all the same.
        QVERIFY(view);
        QTimer *idle = MainWindowTestAccess::idleTimer(s.w.get());
        idle->setInterval(1500);

        QPointer<QMenu> menu;
        bool opened = false;
        bool counting = false;
        QTimer::singleShot(0, [&] {
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            opened = !menu.isNull();
            counting = idle->isActive();
        });
        // A menu still open long after the time-out is closed here, so the test ends.
        QTimer stuck;
        stuck.setSingleShot(true);
        connect(&stuck, &QTimer::timeout, [&] {
            if (menu)
                menu->close();
        });
        stuck.start(15000);
        QElapsedTimer open;
        open.start();
        QWidget *viewport = view->viewport();
        const QPoint at(5, 5);
        if (viewport->isVisible())
            QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, at);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &request);
        QVERIFY(opened);
        QVERIFY(stuck.isActive());
        QVERIFY(open.elapsed() >= 1000);
        QVERIFY(counting);
        QVERIFY(!menu || !menu->isVisible());
        QVERIFY(s.w->isScreenLocked());
        QVERIFY(!anyKeyLoaded());
    }

    // A lock during a transfer keeps the vaults and keys until the transfer
    // ends; then they go, unless the user has logged in again meanwhile.
    void duringTransfer_data()
    {
        QTest::addColumn<bool>("loginAgain");
        QTest::newRow("stillLocked") << false;
        QTest::newRow("loggedInAgain") << true;
    }

    void duringTransfer()
    {
        QFETCH(bool, loginAgain);
        LoginSession s;
        QVERIFY(s.start());
        QVERIFY(loggedIn(s));
        ZORVault *vault = LoginSession::vault(QStringLiteral("USB Flash Drive"));
        const int items = vault->getItemCount();

        MainWindowTestAccess::setTransferRunning(s.w.get(), true);
        s.ui()->actionLock->trigger();
        QVERIFY(s.w->isScreenLocked());
        QCOMPARE(vault->getItemCount(), items);
        QVERIFY(s.stick()->isActive());
        // A view refresh meanwhile does not bring the commands back.
        s.w->updateView(ZORFileSystem::getInstance());
        QVERIFY(!s.ui()->actionOptions->isEnabled());

        if (loginAgain)
            QVERIFY(loggedIn(s));
        MainWindowTestAccess::setTransferRunning(s.w.get(), false);
        s.w->onCrytoWorkerCompleted();
        QCOMPARE(vault->getItemCount(), loginAgain ? items : 0);
        QCOMPARE(ZORSearchIndex::getInstance()->searchItems(QStringLiteral("docu")).size(), loginAgain ? 1 : 0);
        QCOMPARE(s.stick()->isActive(), loginAgain);
        QCOMPARE(s.ui()->actionAdd_Files->isEnabled(), loginAgain);
    }

    // The drive's own folder renamed (or its key taken away) behind the
    // program's back while it is locked: the right password, typed and
    // clicked, is told the true cause every time, never that it is wrong,
    // and no try counts (twelve bring no wait). A lock during a transfer,
    // which keeps the key, is told the same; so is a settings work copy the
    // lock cannot put back beside a key that went before it. With the name
    // back the same password opens the drive.
    void lockedWhileFolderGone_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("keyHeld");
        // Gone before the lock, with a settings work copy left.
        QTest::addColumn<bool>("workCopy");
        const QString area = "VennoxVeltrane Vault";
        const QString key = area + "/System Files/LOGIN0001.zok";
        QTest::newRow("area") << area << false << false;
        QTest::newRow("systemFiles") << area + "/System Files" << false << false;
        QTest::newRow("keyFile") << key << false << false;
        QTest::newRow("areaKeyHeld") << area << true << false;
        QTest::newRow("keyFileWorkCopy") << key << false << true;
    }

    void lockedWhileFolderGone()
    {
        QFETCH(QString, part);
        QFETCH(bool, keyHeld);
        QFETCH(bool, workCopy);
        LoginSession s;
        QVERIFY(s.start());
        QVERIFY(loggedIn(s));
        s.w->show();
        QVERIFY(s.activate());
        const QString renamedPart = s.mount + '/' + part;
        const QString renamed = QFileInfo(renamedPart).path() + "/Renamed";
        const QString cause = part.endsWith(".zok")
                                  ? QStringLiteral("The drive's own folder %1 no longer holds the drive's key")
                                        .arg(QFileInfo(renamedPart).path())
                                  : QStringLiteral("The drive's own folder %1 is not there").arg(renamedPart);
        MainWindowTestAccess::setTransferRunning(s.w.get(), keyHeld);
        if (workCopy) {
            const DriveSettings settings(s.systemFolder());
            const auto work = settings.open();
            work->setValue(QStringLiteral("Settings/DoNotAsk"), true);
            DriveSettings::save(*work);
            QVERIFY(settings.hasWorkCopy());
            QVERIFY(QDir().rename(renamedPart, renamed));
            const auto settingsFile = [&s] {
                QFile file(s.systemFolder() + "/tarnwellconfig.zor");
                return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
            };
            const QByteArray settingsBefore = settingsFile();
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionLock));
            QCOMPARE(driver.pending(), 0);
            const QString told = driver.texts().value(0);
            QVERIFY2(told.startsWith("Your settings could not be saved on the drive.") && told.contains(cause),
                     qPrintable(told));
            // Nothing was written beside the missing key; the work copy stays.
            QCOMPARE(settingsFile(), settingsBefore);
            QVERIFY(settings.hasWorkCopy());
        } else {
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionLock));
            QVERIFY(QDir().rename(renamedPart, renamed));
        }
        QVERIFY(s.w->isScreenLocked());
        QCOMPARE(s.stick()->isActive(), keyHeld);

        int waits = 0;
        LoginBackOff::setStepWait([&waits](int) { ++waits; });
        const auto clickLogin = [&s] {
            QTest::keyClicks(s.ui()->ledPassword, s.options.password);
            QTest::mouseClick(s.ui()->btnLogin, Qt::LeftButton);
        };
        for (int attempt = 1; attempt <= 12; ++attempt) {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            clickLogin();
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
            const QString told = driver.texts().value(0);
            QVERIFY2(told.contains(cause), qPrintable(told));
            QVERIFY2(!told.contains("password is not correct"), qPrintable(told));
            QVERIFY(s.w->isScreenLocked());
            QVERIFY(s.ui()->ledPassword->text().isEmpty());
        }
        QCOMPARE(MainWindowTestAccess::failedLoginCount(s.w.get()), 0);
        QCOMPARE(waits, 0);
        // Nothing stands in the renamed part's place.
        QVERIFY(!QFileInfo::exists(renamedPart));

        QVERIFY(QDir().rename(renamed, renamedPart));
        {
            ModalDriver driver;
            clickLogin();
            QVERIFY2(driver.seen().isEmpty(), qPrintable(driver.texts().join('|')));
        }
        QVERIFY(!s.w->isScreenLocked());
        QVERIFY(s.stick()->isActive());
        QVERIFY(LoginSession::vault(QStringLiteral("USB Flash Drive"))->isLoaded());
        LoginBackOff::setStepWait({});
        MainWindowTestAccess::setTransferRunning(s.w.get(), false);
    }
};

QTEST_MAIN(TstLock)
#include "tst_lock.moc"
