#include "EditEntryDlg.h"
#include "GroupViewItem.h"
#include "IdlePause.h"
#include "LoginSession.h"
#include "LongWork.h"
#include "ModalDriver.h"
#include "PwdGroupView.h"
#include "PwdManagerDialog.h"
#include "ui_MainWindow.h"
#include "ui_PwdManagerDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <stdexcept>

// Whatever held the idle count for a box, a dialog or a command gives it back
// when that ends, however it ended: the time-out then locks the session with
// no further input. Each row in a process of its own (see CMakeLists.txt).
namespace
{
// Short, and set only once the box that ends waits for its answer: the count
// runs out after the answer, never before it.
const int ShortIdleMs = 800;
// The lock comes well within this on a busy machine; a count left stopped
// never brings it.
const int LockWaitMs = 30000;

QAbstractButton *buttonWithText(QWidget *window, const QString &text)
{
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

QTimer *idleOf(const LoginSession &s)
{
    return MainWindowTestAccess::idleTimer(s.w.get());
}

// Types the password and clicks Login: a mouse's release starts no count of
// its own, so only what the login itself does counts.
void loginByMouse(const LoginSession &s)
{
    s.ui()->ledPassword->setText(s.options.password);
    QTest::mouseClick(s.ui()->btnLogin, Qt::LeftButton);
}

// Answers `box` as the row says: "click" presses `caption` with the mouse,
// "enter" and "escape" press the key, "lock" runs the Lock command.
void answer(const LoginSession &s, QWidget *box, const QString &how, const QString &caption)
{
    idleOf(s)->setInterval(ShortIdleMs);
    if (how == QLatin1String("click")) {
        QAbstractButton *button = buttonWithText(box, caption);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (how == QLatin1String("enter")) {
        QTest::keyClick(box, Qt::Key_Return);
    } else if (how == QLatin1String("escape")) {
        QTest::keyClick(box, Qt::Key_Escape);
    } else {
        s.ui()->actionLock->trigger();
    }
}

// After the answer: the time-out locks the session by itself. After a lock,
// the next login counts again, and its time-out locks too.
void expectIdleLock(const LoginSession &s, const QString &how)
{
    QSignalSpy locks(s.w.get(), &MainWindow::appLocked);
    if (how == QLatin1String("lock")) {
        QVERIFY(s.w->isScreenLocked());
        QCOMPARE(locks.count(), 0);
        loginByMouse(s);
        QVERIFY(!s.w->isScreenLocked());
        // The login's own interval; a count that runs takes the short one.
        idleOf(s)->setInterval(ShortIdleMs);
    }
    QVERIFY(!s.w->isScreenLocked());
    QVERIFY2(idleOf(s)->isActive(), "the idle count was left stopped");
    QTRY_VERIFY_WITH_TIMEOUT(s.w->isScreenLocked(), LockWaitMs);
    QCOMPARE(locks.count(), 1);
}

void addAnswers(const char *box, const QStringList &hows)
{
    for (const QString &how : hows)
        QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(QLatin1String(box), how))) << QString(box) << how;
}

PwdManagerDialog *openManager(const LoginSession &s)
{
    s.ui()->actionPassword_Manager->trigger();
    PwdManagerDialog *manager = MainWindowTestAccess::pwdManager(s.w.get());
    if (!manager)
        return nullptr;
    // The first group, selected with the mouse.
    PwdGroupView *groups = manager->ui->GroupView;
    if (groups->groupItems.isEmpty())
        return nullptr;
    const QRect row = groups->visualItemRect(groups->groupItems.first());
    QTest::mouseClick(groups->viewport(), Qt::LeftButton, {}, row.center());
    return groups->selectedItems().isEmpty() ? nullptr : manager;
}
} // namespace

class TstIdleCount : public QObject
{
    Q_OBJECT

private slots:
    // Pauses nest; the last one to end starts the count, on every way out,
    // unless the login page shows then.
    void pauses()
    {
        LoginSession s;
        QVERIFY(s.shownLoggedIn());
        QTimer *idle = idleOf(s);
        QVERIFY(idle->isActive());
        {
            const IdlePause outer;
            QVERIFY(!idle->isActive());
            {
                const IdlePause inner;
            }
            QVERIFY(!idle->isActive());
            // Input outside a waiting window ends no pause.
            s.w->startTimeOut();
            QVERIFY(!idle->isActive());
        }
        QVERIFY(idle->isActive());

        try {
            const IdlePause pause;
            throw std::runtime_error("the command failed");
        } catch (const std::runtime_error &) {
        }
        QVERIFY(idle->isActive());

        // The lock in the middle: nothing counts behind the login page.
        {
            const IdlePause pause;
            s.ui()->actionLock->trigger();
        }
        QVERIFY(s.w->isScreenLocked());
        QVERIFY(!idle->isActive());
        // A login while a pause still stands counts once it has ended.
        {
            const IdlePause pause;
            loginByMouse(s);
            QVERIFY(!s.w->isScreenLocked());
            QVERIFY(!idle->isActive());
        }
        QVERIFY(idle->isActive());
    }

    // The boxes of the main window's and the password manager's commands.
    void boxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("how");
        const QStringList all{"click", "enter", "escape", "lock"};
        // One caption: Enter and Escape press it. Two: only a caption or the lock ends the box.
        addAnswers("addFilesRefused", all);
        addAnswers("deleteVaultQuestion", {"click", "lock"});
        addAnswers("emptyGroupName", all);
        addAnswers("deleteGroupQuestion", {"click", "lock"});
    }

    void boxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, how);
        LoginSession s;
        QVERIFY(s.shownLoggedIn());
        Ui_MainWindowClass *ui = s.ui();
        QString caption = QStringLiteral("OK");
        ModalDriver driver;
        const auto answered = [&](QWidget *window) { answer(s, window, how, caption); };

        if (box == QLatin1String("addFilesRefused")) {
            // The list of vaults takes no files.
            QVERIFY(ui->actionMoveHome->isEnabled());
            ui->actionMoveHome->trigger();
            driver.expectClass("QMessageBox").run(answered);
            ui->actionAdd_Files->trigger();
        } else if (box == QLatin1String("deleteVaultQuestion")) {
            caption = QStringLiteral(" No ");
            QVERIFY(ui->actionMoveHome->isEnabled());
            ui->actionMoveHome->trigger();
            QAbstractItemView *vaults = ui->zorViewStackedWidget->currentIndex() == 1
                                            ? static_cast<QAbstractItemView *>(ui->listView)
                                            : static_cast<QAbstractItemView *>(ui->treeView);
            QVERIFY(vaults->model()->rowCount() > 0);
            vaults->setFocus();
            vaults->selectionModel()->select(vaults->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
            driver.expectClass("QMessageBox").run(answered);
            ui->actionDeleteItem->trigger();
            QVERIFY(LoginSession::vault(QStringLiteral("USB Flash Drive")));
        } else {
            PwdManagerDialog *manager = openManager(s);
            QVERIFY(manager);
            if (box == QLatin1String("emptyGroupName")) {
                driver.expectClass("EditGroupDialog").type("edtTitle", QString()).click("OK");
                driver.expectClass("QMessageBox").run(answered);
                manager->ui->actionRenameGroup->trigger();
            } else {
                caption = QStringLiteral(" No ");
                driver.expectClass("QMessageBox").run(answered);
                manager->ui->actionDeleteGroup->trigger();
            }
        }
        QCOMPARE(driver.pending(), 0);
        // Work that the lock met says so at the next login.
        if (box == QLatin1String("deleteVaultQuestion") && how == QLatin1String("lock"))
            driver.expectClass("QMessageBox").click("OK");
        expectIdleLock(s, how);
        QCOMPARE(driver.pending(), 0);
    }

    // Results kept behind the lock show after the next login, which has
    // started the count before them.
    void loginWithKeptResults_data()
    {
        QTest::addColumn<QString>("how");
        for (const char *how : {"click", "enter", "escape", "lock"})
            QTest::newRow(how) << QString(how);
    }

    void loginWithKeptResults()
    {
        QFETCH(QString, how);
        LoginSession s;
        QVERIFY(s.shownLoggedIn());
        {
            // Work that the Lock command met, and the closing word of another.
            const LongWork work;
            s.ui()->actionLock->trigger();
        }
        QVERIFY(s.w->isScreenLocked());
        const QString result = QStringLiteral("The backup could not be completed.");
        MainWindowTestAccess::showWorkResult(s.w.get(), QMessageBox::Warning, result);
        const bool lock = how == QLatin1String("lock");
        {
            // A lock in the first box keeps the second for the login after it.
            ModalDriver driver;
            if (lock) {
                driver.expectClass("QMessageBox").run([&](QWidget *box) { answer(s, box, how, "OK"); });
            } else {
                driver.expectClass("QMessageBox").click("OK");
                driver.expectClass("QMessageBox").run([&](QWidget *box) { answer(s, box, how, "OK"); });
            }
            loginByMouse(s);
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().size(), lock ? 1 : 2);
            QCOMPARE(driver.texts().constLast() == result, !lock);
        }
        if (lock) {
            QVERIFY(s.w->isScreenLocked());
            ModalDriver driver;
            driver.expectClass("QMessageBox").run([&](QWidget *box) { answer(s, box, "click", "OK"); });
            loginByMouse(s);
            QCOMPARE(driver.texts(), QStringList{result});
        }
        expectIdleLock(s, QStringLiteral("after"));
    }

    // The account editor stays open after its warning: the count runs on
    // while it waits, and the time-out closes it with the lock.
    void editorWarnings_data()
    {
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("how");
        for (const char *how : {"click", "enter", "escape", "lock"})
            QTest::newRow(qPrintable(QStringLiteral("emptyTitle-%1").arg(QLatin1String(how))))
                << "title" << QString(how);
        QTest::newRow("passwordsDiffer-click") << "password"
                                               << "click";
    }

    void editorWarnings()
    {
        QFETCH(QString, warning);
        QFETCH(QString, how);
        LoginSession s;
        QVERIFY(s.shownLoggedIn());
        PwdManagerDialog *manager = openManager(s);
        QVERIFY(manager);
        QPointer<QWidget> editor;
        ModalDriver driver;
        driver.expectClass("EditEntryDlg")
            .type("lneTitle", warning == QLatin1String("title") ? QString() : QStringLiteral("Bank"))
            .type("lnePassword", QStringLiteral("one"))
            .type("lneRePassword", QStringLiteral("two"))
            .run([&](QWidget *window) {
                editor = window;
                QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
            });
        driver.expectClass("QMessageBox").run([&](QWidget *box) {
            // Over the editor, which stays.
            QVERIFY(editor && editor->isVisible());
            answer(s, box, how, "OK");
        });
        QSignalSpy locks(s.w.get(), &MainWindow::appLocked);
        manager->ui->actionAddEntry->trigger();
        QCOMPARE(driver.pending(), 0);
        QVERIFY(!editor || !editor->isVisible());
        if (how == QLatin1String("lock")) {
            QCOMPARE(locks.count(), 1);
            expectIdleLock(s, how);
        } else {
            // The editor was closed by the time-out's lock, with no further input.
            QCOMPARE(locks.count(), 1);
            QVERIFY(s.w->isScreenLocked());
            const QStringList texts = driver.texts();
            QCOMPARE(texts.size(), 2);
            QVERIFY2(texts.at(1).contains(warning == QLatin1String("title") ? "title" : "password"),
                     qPrintable(texts.at(1)));
        }
    }
};

QTEST_MAIN(TstIdleCount)
#include "tst_idlecount.moc"
