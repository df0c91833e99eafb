#include "AppPaths.h"
#include "CapsLockState.h"
#include "LoginBackOff.h"
#include "LoginSession.h"
#include "MacUtils.h"
#include "ModalDriver.h"
#include "ProductInfo.h"
#include "ZORException.h"
#include "ZORExpiredDate.h"
#include "ZORSearchIndex.h"
#include "ZORStickAuthManager.h"
#include "ui_MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <climits>

// Login scenarios on a prepared simulated drive, each in a process of its own
// (see CMakeLists.txt): the tree root and the drive registry live as long as
// the process.
namespace
{
const QString WrongPassword = QStringLiteral("Your password is not correct. Please try again.");
const QString DamagedKeyFile =
    QStringLiteral("The key file of this USB flash drive is damaged or cannot be read, so the drive cannot be opened. "
                   "Your password is not the cause. Nothing on the drive has been changed.");

// Every file below `root` with its bytes and modification time, to show that
// nothing there was written.
QMap<QString, QByteArray> filesBelow(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        files.insert(QDir(root).relativeFilePath(path),
                     content + '|' + QByteArray::number(it.fileInfo().lastModified().toMSecsSinceEpoch()));
    }
    return files;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList buttonTexts(QWidget *window)
{
    QStringList texts;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        texts << b->text();
    return texts;
}

// The menu's entries as shown: separators as "-", leading, trailing and
// repeated ones collapsed.
QStringList shownEntries(const QMenu *menu)
{
    QStringList entries;
    for (const QAction *a : menu->actions()) {
        if (!a->isSeparator())
            entries << a->text();
        else if (!entries.isEmpty() && entries.last() != QLatin1String("-"))
            entries << QStringLiteral("-");
    }
    if (!entries.isEmpty() && entries.last() == QLatin1String("-"))
        entries.removeLast();
    return entries;
}

// Presses OK in the next modal box (the back-off test cannot use the modal
// driver: its poll would meet the progress dialog at a random step).
void pressOkInNextBox(QStringList *texts)
{
    QTimer::singleShot(0, [texts] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        *texts << box->text();
        for (QAbstractButton *b : box->findChildren<QAbstractButton *>())
            if (b->text() == QLatin1String("OK"))
                b->click();
    });
}

struct BackOffStep {
    int msecs;
    int value;
};
} // namespace

class TstLogin : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        LoginBackOff::setStepWait({});
        CapsLockState::setSource({});
    }

    // Login is enabled exactly while the field holds text; Return in the empty
    // field and a click on Login both run the login.
    void passwordField()
    {
        LoginSession s;
        QVERIFY(s.start());
        s.w->show();
        QVERIFY(!s.ui()->btnLogin->isEnabled());
        QVERIFY(s.ui()->passwordHint->isHidden());
        QCOMPARE(s.w->focusWidget(), static_cast<QWidget *>(s.ui()->ledPassword));

        QTest::keyClicks(s.ui()->ledPassword, QStringLiteral("ab"));
        QVERIFY(s.ui()->btnLogin->isEnabled());
        QTest::keyClick(s.ui()->ledPassword, Qt::Key_Backspace);
        QVERIFY(s.ui()->btnLogin->isEnabled());
        QTest::keyClick(s.ui()->ledPassword, Qt::Key_Backspace);
        QVERIFY(!s.ui()->btnLogin->isEnabled());

        ModalDriver driver;
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        QTest::keyClick(s.ui()->ledPassword, Qt::Key_Return);
        QTest::keyClicks(s.ui()->ledPassword, QStringLiteral("wrong"));
        QTest::mouseClick(s.ui()->btnLogin, Qt::LeftButton);
        QCOMPARE(driver.texts(), QStringList({WrongPassword, WrongPassword}));
        QCOMPARE(MainWindowTestAccess::failedLoginCount(s.w.get()), 2);
        QVERIFY(!s.ui()->btnLogin->isEnabled());
        QVERIFY(s.w->isScreenLocked());
    }

    // Every refusal looks the same: one box, the field emptied, the arrow
    // cursor, nothing loaded, nothing on the drive written. A key file no
    // password can open (cut short by a damaged drive) is named as damaged,
    // and one taken away while the program runs as gone, never as a wrong
    // password; neither counts as a failed password.
    void refused_data()
    {
        QTest::addColumn<QStringList>("switches");
        // "wrong", "missingKey", or the size the key file is cut to.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("told");
        QTest::newRow("wrong") << QStringList() << "wrong" << WrongPassword;
        QTest::newRow("log") << QStringList{"-d"} << "wrong" << WrongPassword;
        // The drive's key taken away after the start.
        QTest::newRow("missingKey") << QStringList{"-d"} << "missingKey"
                                    << "keyGone";
        QTest::newRow("shortKey") << QStringList() << "67" << DamagedKeyFile;
        QTest::newRow("halfKey") << QStringList{"-d"} << "34" << DamagedKeyFile;
        QTest::newRow("emptyKey") << QStringList() << "0" << DamagedKeyFile;
    }

    void refused()
    {
        QFETCH(QStringList, switches);
        QFETCH(QString, fault);
        QFETCH(QString, told);
        LoginSession s(switches);
        QVERIFY(s.start());
        const QString keyFile = s.systemFolder() + QLatin1Char('/') + s.serial + QStringLiteral(".zok");
        if (told == QLatin1String("keyGone"))
            told = QStringLiteral("The drive's own folder %1 no longer holds the drive's key: it was changed while the "
                                  "program ran. Put the drive's key file back in it, then try again.")
                       .arg(s.systemFolder());
        if (fault == QLatin1String("missingKey"))
            QVERIFY(QFile::remove(keyFile));
        bool cutTo = false;
        const int size = fault.toInt(&cutTo);
        if (cutTo)
            QVERIFY(QFile::resize(keyFile, size));
        const QString password = fault == QLatin1String("wrong") ? QStringLiteral("Wrong#Pass1") : s.options.password;
        const QMap<QString, QByteArray> driveBefore = filesBelow(s.mount);
        QVERIFY(!driveBefore.isEmpty());

        ModalDriver driver;
        QStringList buttons;
        driver.expectClass("QMessageBox").run([&](QWidget *box) { buttons = buttonTexts(box); }).click("OK");
        s.w->setCursor(Qt::WaitCursor);
        s.login(password);

        QCOMPARE(driver.titles(), QStringList{s.w->windowTitle()});
        QCOMPARE(driver.texts(), QStringList{told});
        QCOMPARE(driver.seen().first().className, QStringLiteral("ZORMessageBox"));
        QCOMPARE(buttons, QStringList{"OK"});
        QVERIFY(s.ui()->ledPassword->text().isEmpty());
        QCOMPARE(s.w->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(s.w->isScreenLocked());
        QVERIFY(!s.stick()->isActive());
        ZORVault *vault = LoginSession::vault(QStringLiteral("USB Flash Drive"));
        QVERIFY(vault);
        // The index was not read.
        QCOMPARE(vault->getItemCount(), 0);

        QCOMPARE(filesBelow(s.mount), driveBefore);
        QCOMPARE(MainWindowTestAccess::failedLoginCount(s.w.get()), told == WrongPassword ? 1 : 0);

        const QByteArray log = readAll(s.env.secondLog());
        QCOMPARE(log.contains(told.toUtf8() + '\n'), !switches.isEmpty());
        QVERIFY(!log.contains(told == WrongPassword ? DamagedKeyFile.toUtf8() : WrongPassword.toUtf8()));
        QVERIFY(!log.contains("Logon success!"));
    }

    // The drive's key file was gone before the program started: the login
    // says so, of the drive that lost it, and tries no password; once the
    // key is back, the login passes. So beside a second drive the start
    // passed over: one that holds a key but no record, one whose record is
    // there without its key, and one set up whole while the program runs
    // from the drive that lost its key (another drive never takes its place).
    void keyGoneBeforeStart_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondLacks");
        QTest::addColumn<bool>("runsFromDrive");
        QTest::newRow("alone") << QString() << QString() << false;
        QTest::newRow("secondWithoutRecord") << "LOGIN0002"
                                             << "stickauth.zor" << false;
        QTest::newRow("secondWithoutKey") << "LOGIN0002"
                                          << "LOGIN0002.zok" << false;
        QTest::newRow("secondSetUpRunsFromFirst") << "AAAA0002" << QString() << true;
    }
    void keyGoneBeforeStart()
    {
        QFETCH(QString, second);
        QFETCH(QString, secondLacks);
        QFETCH(bool, runsFromDrive);
        LoginSession s;
        s.serial = QStringLiteral("LOGIN0001");
        QVERIFY(PreparedDrive::prepare(s.drives, s.serial, s.options));
        s.mount = s.drives.mountPath(s.serial);
        if (!second.isEmpty()) {
            PreparedDrive::Options other;
            other.password = QStringLiteral("Other#Pass9");
            QVERIFY(PreparedDrive::prepare(s.drives, second, other));
            if (!secondLacks.isEmpty())
                QVERIFY(QFile::remove(PreparedDrive::systemFolder(s.drives.mountPath(second)) + '/' + secondLacks));
        }
        if (runsFromDrive)
            AppPaths::setBundleFolder(s.mount);
        const QString keyFile = s.systemFolder() + '/' + s.serial + QStringLiteral(".zok");
        const QByteArray key = readAll(keyFile);
        QVERIFY(QFile::remove(keyFile));
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        s.w = std::make_unique<MainWindow>();
        QVERIFY(PreparedDrive::appendVaultList(s.mount, s.serial));
        QVERIFY(s.w->isScreenLocked());

        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        s.login(s.options.password);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts(),
                 QStringList{QStringLiteral("The drive's own folder %1 does not hold the drive's key: it "
                                            "was already missing when the program started. Put the "
                                            "drive's key file back in it, then try again.")
                                 .arg(s.systemFolder())});
        QVERIFY(s.w->isScreenLocked());
        QCOMPARE(MainWindowTestAccess::failedLoginCount(s.w.get()), 0);

        QFile back(keyFile);
        QVERIFY(back.open(QIODevice::WriteOnly) && back.write(key) == key.size());
        back.close();
        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        QCOMPARE(driver.unexpectedCount(), 0);
    }

    // Every tenth failure waits 100 steps of 600 ms in a frameless,
    // window-modal dialog; the count then starts again.
    void backOff()
    {
        LoginSession s;
        QVERIFY(s.start());
        s.w->show();
        QList<BackOffStep> steps;
        QProgressDialog *seenDialog = nullptr;
        LoginBackOff::setStepWait([&](int msecs) {
            auto *dialog = s.w->findChild<QProgressDialog *>();
            QVERIFY(dialog);
            if (!seenDialog) {
                seenDialog = dialog;
                QCOMPARE(dialog->labelText(),
                         QStringLiteral("You have exceeded the maximum (10) login attempts. You must wait 1 minute "
                                        "before trying to login again."));
                QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
                QCOMPARE(dialog->windowModality(), Qt::WindowModal);
                QCOMPARE(dialog->parentWidget(), s.w.get());
                QCOMPARE(dialog->maximum(), 100);
                QVERIFY(dialog->findChildren<QPushButton *>().isEmpty());
                QVERIFY(dialog->isVisible());
            }
            steps << BackOffStep{msecs, dialog->value()};
        });

        QStringList boxes;
        for (int failure = 1; failure <= 20; ++failure) {
            pressOkInNextBox(&boxes);
            s.login(QStringLiteral("Wrong#Pass1"));
            QCOMPARE(boxes.size(), failure);
            QCOMPARE(boxes.last(), WrongPassword);
            const int expectedSteps = failure < 10 ? 0 : failure < 20 ? 100 : 200;
            QCOMPARE(steps.size(), expectedSteps);
            QCOMPARE(MainWindowTestAccess::failedLoginCount(s.w.get()), failure % 10);
        }
        for (int i = 0; i < steps.size(); ++i) {
            QCOMPARE(steps.at(i).msecs, 600);
            QCOMPARE(steps.at(i).value, i % 100);
        }
        QVERIFY(!s.w->findChild<QProgressDialog *>());
    }

    // A success does not reset the count: five failures, a success, a lock
    // and five more failures bring the wait at the fifth.
    void backOffCountsOverSuccess()
    {
        LoginSession s;
        QVERIFY(s.start());
        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
        int steps = 0;
        LoginBackOff::setStepWait([&](int) { ++steps; });
        QStringList boxes;
        const auto fail = [&] {
            pressOkInNextBox(&boxes);
            s.login(QStringLiteral("Wrong#Pass1"));
        };
        for (int i = 0; i < 5; ++i)
            fail();
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        s.ui()->actionLock->trigger();
        QVERIFY(s.w->isScreenLocked());
        for (int i = 0; i < 4; ++i)
            fail();
        QCOMPARE(steps, 0);
        fail();
        QCOMPARE(boxes.size(), 10);
        QCOMPARE(steps, 100);
    }

    // The explorer page with everything a login sets, for each kind of record.
    void success_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<bool>("record");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("ageDays");
        QTest::addColumn<int>("interval");

        QTest::newRow("fiveMinutesLog") << QStringList{"-d"} << true << 5 << 0 << 300000;
        QTest::newRow("never30Days") << QStringList() << true << 0 << 30 << 0;
        QTest::newRow("negative") << QStringList() << true << -3 << -1 << 300000;
        QTest::newRow("huge") << QStringList() << true << 40000 << 0 << INT_MAX;
        QTest::newRow("noRecord") << QStringList() << false << 9 << 30 << 300000;
    }

    void success()
    {
        QFETCH(QStringList, switches);
        QFETCH(bool, record);
        QFETCH(int, minutes);
        QFETCH(int, ageDays);
        QFETCH(int, interval);

        LoginSession s(switches);
        s.options.timeoutMinutes = minutes;
        s.options.passwordAgeDays = ageDays;
        QVERIFY(s.start());
        if (!record)
            ZORStickAuthManager::getInstance()->removeStickAuth(s.serial);
        Ui_MainWindowClass *ui = s.ui();
        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
        QTimer *idleTimer = MainWindowTestAccess::idleTimer(s.w.get());
        ZORExpiredDate *watcher = MainWindowTestAccess::expiredDate(s.w.get());
        QVERIFY(MainWindowTestAccess::capsLockTimer(s.w.get())->isActive());
        QVERIFY(!ui->actionOptions->isEnabled());

        for (int round = 0; round < 2; ++round) {
            if (round == 1)
                ui->actionLock->trigger();
            ui->actionThumbnail->setChecked(true);
            ui->actionDetails->setChecked(false);
            s.login(s.options.password);

            QVERIFY(!s.w->isScreenLocked());
            QCOMPARE(ui->centralStackedWidget->currentIndex(), 1);
            QVERIFY(ui->ledPassword->text().isEmpty());
            QCOMPARE(idleTimer->interval(), interval);
            const QList<QAction *> bar = ui->mainToolBar->actions();
            QCOMPARE(bar.indexOf(ui->actionLock) + 1,
                     bar.indexOf(MainWindowTestAccess::toolbarSpacerAction(s.w.get())));
            QCOMPARE(bar.count(ui->actionLock), 1);
            QCOMPARE(ui->menuTool->actions().size(), 5);
            QCOMPARE(shownEntries(ui->menuTool),
                     QStringList({"Change Password", "Backup Data", "Restore Data", "-", "Options..."}));
            QVERIFY(!MainWindowTestAccess::capsLockTimer(s.w.get())->isActive());
            QVERIFY(ui->mainToolBar->isEnabled());
            QVERIFY(ui->actionDetails->isChecked());
            QVERIFY(!ui->actionThumbnail->isChecked());
            for (QAction *a : {ui->actionDetails, ui->actionList, ui->actionThumbnail, ui->actionOptions,
                               ui->actionChange_Password, ui->actionBackup_Vault, ui->actionAdd_Files})
                QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        }

        QCOMPARE(MainWindow::xmlIconsFile, s.systemFolder() + QStringLiteral("/favicons.zor"));
        QCOMPARE(MainWindowTestAccess::stickSerial(s.w.get()), s.serial);
        QCOMPARE(MainWindowTestAccess::systemPath(s.w.get()), s.systemFolder());
        QCOMPARE(MainWindowTestAccess::diskSizeKB(s.w.get()), quint64(MacUtils::getTotalDisk(s.mount) >> 10));
        QVERIFY(s.stick()->isActive());
        ZORVault *vault = LoginSession::vault(QStringLiteral("USB Flash Drive"));
        QVERIFY(vault->isLoaded());
        QVERIFY(vault->ZORItemContainer::getItem(QStringLiteral("Documents")));
        QCOMPARE(ZORSearchIndex::getInstance()->searchItems(QStringLiteral("docu")).size(), 1);

        QCOMPARE(watcher->isRunning(), record && ageDays > 0);
        if (record && ageDays > 0)
            QCOMPARE(watcher->expiredDate(), s.options.passwordDate.addDays(ageDays));

        const QByteArray log = readAll(s.env.secondLog());
        if (switches.isEmpty())
            QVERIFY(!log.contains("Logon success!"));
        else
            QVERIFY2(log.endsWith("Tarnwell Version: 5.4.19M Logon success!\n"), log.constData());
    }

    // The tips page comes before the explorer unless the drive's settings
    // say not to show it.
    void tipsPage_data()
    {
        QTest::addColumn<bool>("doNotShow");
        QTest::newRow("shown") << false;
        QTest::newRow("notShown") << true;
    }

    void tipsPage()
    {
        QFETCH(bool, doNotShow);
        LoginSession s;
        s.options.settings = {{QStringLiteral("doNotShowHowTo"), doNotShow}};
        QVERIFY(s.start());
        bool explorerBefore = true;
        {
            ModalDriver driver;
            if (!doNotShow) {
                driver.expectClass("vennox_howto")
                    .run([&](QWidget *) {
                        explorerBefore = !s.w->isScreenLocked();
                        // A drive event during the tips replaces the record.
                        ZORStickAuthManager *store = ZORStickAuthManager::getInstance();
                        store->removeStickAuth(s.serial);
                        store->addStickAuth(s.serial);
                        store->getStickAuth(s.serial)->timeoutMinutes = 7;
                    })
                    .click(QStringLiteral("Next"));
            }
            s.login(s.options.password);
            QCOMPARE(driver.seen().size(), doNotShow ? 0 : 1);
        }
        if (!doNotShow)
            QVERIFY(!explorerBefore);
        QVERIFY(!s.w->isScreenLocked());
        // The record as it stands after the tips sets the idle time.
        if (!doNotShow)
            QCOMPARE(MainWindowTestAccess::idleTimer(s.w.get())->interval(), 7 * 60000);
    }

    // The working drive's vaults load and a second drive's are unloaded; a
    // damaged index costs only its own vault, with one warning.
    void vaultWalk()
    {
        LoginSession s;
        s.options.vaults = {{QStringLiteral("Alpha"), {QStringLiteral("a")}}, {QStringLiteral("Beta"), {}}};
        PreparedDrive::Options other;
        other.vaults = {{QStringLiteral("Gamma"), {QStringLiteral("g")}}};
        QVERIFY(PreparedDrive::prepare(s.drives, QStringLiteral("OTHER0002"), other));
        // Without its key file the other drive cannot be the working drive.
        QVERIFY(QFile::remove(PreparedDrive::systemFolder(s.drives.mountPath(QStringLiteral("OTHER0002"))) +
                              QStringLiteral("/OTHER0002.zok")));
        QVERIFY(s.start());
        QVERIFY(PreparedDrive::appendVaultList(s.drives.mountPath(QStringLiteral("OTHER0002")),
                                               QStringLiteral("OTHER0002")));
        QCOMPARE(MainWindow::workingDeviceID, s.serial);
        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);

        ZORVault *gamma = LoginSession::vault(QStringLiteral("Gamma"));
        gamma->load();
        QVERIFY(gamma->isLoaded());

        // Beta's index cut short: the vault that fails to load says why.
        ZORVault *beta = LoginSession::vault(QStringLiteral("Beta"));
        QVERIFY(QFile::resize(beta->getVaultIdxFileName(), 40));
        QString expected;
        {
            ZORVault probe(nullptr, QStringLiteral("Beta"), beta->GetPhysicalName(), s.serial);
            try {
                probe.load();
            } catch (const ZORException &e) {
                expected = e.message();
            }
        }
        QVERIFY(!expected.isEmpty());

        // Told once the explorer shows, in the window that lists them all.
        ModalDriver driver;
        QString listed;
        driver.expectClass("QDialog")
            .run([&listed](QWidget *window) {
                auto *list = window->findChild<QPlainTextEdit *>("unreadableVaults");
                QVERIFY(list);
                listed = list->toPlainText();
            })
            .click("OK");
        s.login(s.options.password);
        QCOMPARE(listed, "Beta: " + expected.trimmed());
        QCOMPARE(driver.titles(), QStringList{s.w->windowTitle()});

        QVERIFY(!s.w->isScreenLocked());
        QVERIFY(LoginSession::vault(QStringLiteral("Alpha"))->isLoaded());
        QVERIFY(LoginSession::vault(QStringLiteral("Alpha"))->ZORItemContainer::getItem(QStringLiteral("a")));
        QVERIFY(!beta->isLoaded());
        QVERIFY(!gamma->isLoaded());
        QCOMPARE(gamma->getItemCount(), 0);
    }

    // A drive listing hundreds of vaults whose index is missing: one window
    // names them all, and the login takes seconds, not a box for each.
    void manyUnreadableVaults()
    {
        const int count = 300;
        LoginSession s;
        QStringList names;
        for (int i = 0; i < count; ++i) {
            names << QStringLiteral("Lost %1").arg(i, 3, 10, QLatin1Char('0'));
            s.options.vaults.append({names.last(), {}});
        }
        QVERIFY(s.start());
        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
        for (const QString &name : qAsConst(names))
            QVERIFY(QFile::remove(LoginSession::vault(name)->getVaultIdxFileName()));

        ModalDriver driver;
        QStringList listed;
        driver.expectClass("QDialog")
            .run([&listed](QWidget *window) {
                auto *list = window->findChild<QPlainTextEdit *>("unreadableVaults");
                QVERIFY(list);
                listed = list->toPlainText().split('\n');
            })
            .click("OK");
        QElapsedTimer took;
        took.start();
        s.login(s.options.password);
        // One window for them all and no wait per vault: the bound only guards
        // against a hang, far beyond such a login on a busy machine.
        QVERIFY2(took.elapsed() < 120000, qPrintable(QString::number(took.elapsed())));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(listed.size(), count);
        for (int i = 0; i < count; ++i)
            QVERIFY(listed.at(i).startsWith(names.at(i) + ": "));
        QVERIFY(!s.w->isScreenLocked());
        QVERIFY(LoginSession::vault(QStringLiteral("USB Flash Drive"))->isLoaded());
        QVERIFY(!LoginSession::vault(names.last())->isLoaded());
    }

    // While the key is still held (a lock during a transfer), the password is
    // checked against the key file; the held key and the loaded vault stay as
    // they are.
    void loginWhileKeyHeld()
    {
        LoginSession s;
        QVERIFY(s.start());
        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
        s.login(s.options.password);
        ZORVault *vault = LoginSession::vault(QStringLiteral("USB Flash Drive"));
        const int items = vault->getItemCount();
        QVERIFY(items > 0);
        char *key = s.stick()->getKey();
        const QByteArray heldKey(key);
        delete[] key;

        MainWindowTestAccess::setTransferRunning(s.w.get(), true);
        s.ui()->actionLock->trigger();
        QVERIFY(s.w->isScreenLocked());
        QVERIFY(s.stick()->isActive());

        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            s.login(QStringLiteral("Wrong#Pass1"));
            QCOMPARE(driver.texts(), QStringList{WrongPassword});
        }
        QVERIFY(s.w->isScreenLocked());
        key = s.stick()->getKey();
        QCOMPARE(QByteArray(key), heldKey);
        delete[] key;

        // The key file damaged meanwhile: named so, the held key kept.
        const QString keyFile = s.systemFolder() + QLatin1Char('/') + s.serial + QStringLiteral(".zok");
        const QByteArray whole = readAll(keyFile);
        QCOMPARE(whole.size(), 68);
        QVERIFY(QFile::resize(keyFile, 34));
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            s.login(s.options.password);
            QCOMPARE(driver.texts(), QStringList{DamagedKeyFile});
        }
        QVERIFY(s.w->isScreenLocked());
        QVERIFY(s.stick()->isActive());
        QCOMPARE(readAll(keyFile).size(), 34);
        {
            QFile file(keyFile);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(whole), qint64(whole.size()));
        }

        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        QVERIFY(vault->isLoaded());
        QCOMPARE(vault->getItemCount(), items);
    }

    // The warning follows isCapslock, which the platform's reading keeps: caps
    // lock alone sets it, no modifier clears it, anything else leaves it.
    void capsLock_data()
    {
        QTest::addColumn<bool>("before");
        QTest::addColumn<int>("reading");
        QTest::addColumn<bool>("after");

        QTest::newRow("setUnknown") << true << int(CapsLockState::Unknown) << true;
        QTest::newRow("clearUnknown") << false << int(CapsLockState::Unknown) << false;
        QTest::newRow("capsLockAlone") << false << int(CapsLockState::CapsLockAlone) << true;
        QTest::newRow("noModifier") << true << int(CapsLockState::NoModifier) << false;
        QTest::newRow("shiftWasOn") << true << int(CapsLockState::OtherModifiers) << true;
        QTest::newRow("shiftWasOff") << false << int(CapsLockState::OtherModifiers) << false;
    }

    void capsLock()
    {
        QFETCH(bool, before);
        QFETCH(int, reading);
        QFETCH(bool, after);

        LoginSession s;
        QVERIFY(s.start());
        CapsLockState::setSource([reading] { return CapsLockState::Reading(reading); });
        MainWindow::isCapslock = before;
        s.w->capsLock_triggered();
        QCOMPARE(MainWindow::isCapslock, after);
        QCOMPARE(s.ui()->lblCapsLock->isHidden(), !after);
        QCOMPARE(s.ui()->ledPassword->toolTip(), after ? QStringLiteral("CAPS LOCK is turned on") : QString());
    }

    // A stored hint shows the button from the start; it opens the hint box.
    void passwordHint()
    {
        LoginSession s;
        s.options.settings = {{QStringLiteral("passwordhint"), QStringLiteral("my %1 hint")}};
        QVERIFY(s.start());
        QVERIFY(!s.ui()->passwordHint->isHidden());
        ModalDriver driver;
        QStringList buttons;
        driver.expectClass("QMessageBox").run([&](QWidget *box) { buttons = buttonTexts(box); }).click("OK");
        QTest::mouseClick(s.ui()->passwordHint, Qt::LeftButton);
        QCOMPARE(driver.titles(), QStringList{QStringLiteral("Vennox Veltrane\u2122 V2.0")});
        QCOMPARE(driver.texts(), QStringList{QStringLiteral("Password Hint: my %1 hint   ")});
        QCOMPARE(buttons, QStringList{"OK"});
    }
};

QTEST_MAIN(TstLogin)
#include "tst_login.moc"
