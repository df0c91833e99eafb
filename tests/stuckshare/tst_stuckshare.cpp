#include "AppExit.h"
#include "FileModelRetirement.h"
#include "HungShare.h"
#include "LoginSession.h"
#include "MainWindowTestAccess.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "PwdGroupView.h"
#include "PwdWindow.h"
#include "QuitSignals.h"
#include "SingleInstance.h"
#include "TestUserLock.h"
#include "TypedText.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ui_MainWindow.h"
#include "ui_PwdManagerDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

// What the user browses beside a share that stopped answering (a network
// share whose server went away): a file dialog shown on a folder that holds
// the share closes at once, and every ending ends the process, its lock let
// go, while threads of the program still wait on the share.
namespace
{
// A step that waits on the share fails the test after this long: the share is
// then ended, which frees it.
constexpr int BoundMs = 60000;

// The names of this process's threads that wait in the kernel (state "D", as a
// request to the share does).
QStringList threadsWaitingInKernel()
{
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        const int open = line.indexOf('(');
        if (open < 0 || close < 0 || line.mid(close + 2, 1) != "D")
            continue;
        names << QString::fromUtf8(line.mid(open + 1, close - open - 1));
    }
    return names;
}

// Until the dialog's file-information thread waits on the share.
bool gathererStuck()
{
    return QTest::qWaitFor([] { return threadsWaitingInKernel().contains(QStringLiteral("QFileInfoGather")); }, 30000);
}

// Shows `folder` in the open file dialog (typed into its name field and
// Enter, or as a folder dialog is taken there), waits until its information
// thread is stuck on the share, then presses Cancel.
void showAndCancel(QWidget *window, const QString &folder, bool typed)
{
    auto *dialog = qobject_cast<QFileDialog *>(window);
    QVERIFY(dialog);
    if (typed) {
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setFocus();
        typeText(name, folder);
        QTest::keyClick(name, Qt::Key_Return);
    } else {
        dialog->setDirectory(folder);
    }
    QTRY_COMPARE(dialog->directory().absolutePath(), folder);
    QVERIFY(gathererStuck());
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttons && buttons->button(QDialogButtonBox::Cancel));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
}

// A folder of the computer holding the share's mount point.
struct SharedFolder {
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("Documents"));
    QString mountPoint = folder + QStringLiteral("/share");

    SharedFolder()
    {
        QDir().mkpath(mountPoint);
        QFile other(folder + QStringLiteral("/notes.txt"));
        if (other.open(QIODevice::WriteOnly))
            other.write("notes");
    }
};

// A step that waits on one of several shares fails the test after BoundMs:
// every share is then ended, which frees it. True when it returned in time.
bool returnsWithin(const QList<HungShare *> &shares, const std::function<void()> &work)
{
    if (shares.isEmpty()) {
        work();
        return true;
    }
    bool inTime = true;
    const bool outer = shares.first()->returnsWithin(BoundMs, [&] { inTime = returnsWithin(shares.mid(1), work); });
    return outer && inTime;
}

// File > Save File(s) to... on the drive's "Documents" folder of the vault.
void chooseSaveFilesTo(const LoginSession &s)
{
    s.w->updateView(LoginSession::vault(QStringLiteral("USB Flash Drive")));
    QTreeView *view = s.ui()->treeView;
    s.ui()->zorViewStackedWidget->setCurrentWidget(view);
    const QModelIndex row = view->model()->index(0, 0);
    QCOMPARE(ZORFileSystemModel::itemOf(row)->GetDisplayName(), QStringLiteral("Documents"));
    view->setFocus();
    view->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionDecrypt_File));
}

// The same, its dialog answered by `answer`; then back to the list of vaults.
void saveFilesToFromMenu(const LoginSession &s, const ModalDriver::Action &answer)
{
    ModalDriver driver;
    driver.expectClass(QStringLiteral("ZORFileDialog")).run(answer);
    chooseSaveFilesTo(s);
    QCOMPARE(driver.pending(), 0);
    s.w->updateView(ZORFileSystem::getInstance());
}

void say(const QByteArray &line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// The child: the lock taken as the program takes it at its start, a task of
// the global thread pool (which the application's destructor joins) and the
// information thread of a cancelled Add File(s) dialog left waiting on the
// share, then ended as `how` says, the window's destruction and the process's
// end as the program's entry does them.
int runEnding(const QString &how, const QString &folder)
{
    if (!SingleInstance::acquire())
        return 3;
    say("lock: " + SingleInstance::lockPath().toUtf8());
    const QString share = folder + QStringLiteral("/share");
    QThreadPool::globalInstance()->start([share] { QFileInfo::exists(share); });
    if (!QTest::qWaitFor([] { return !threadsWaitingInKernel().isEmpty(); }, 30000))
        return 4;
    if (how == QLatin1String("failedStart")) {
        say("ended");
        AppExit::exit(0);
    }
    int status = -1;
    {
        LoginSession s;
        if (!s.shownLoggedIn())
            return 90;
        ModalDriver driver(false);
        driver.expectClass(QStringLiteral("ZORFileDialog")).run([&](QWidget *d) { showAndCancel(d, folder, true); });
        if (!MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionAdd_Files) || driver.pending() != 0)
            return 91;
        say("waiting: " + threadsWaitingInKernel().join(QLatin1Char(',')).toUtf8());
        MainWindow *w = s.w.get();
        QuitSignals::install([w](int) { w->quitOnSignal(); });
        QTimer::singleShot(0, w, [&] {
            if (how == QLatin1String("exit"))
                MenuChoice::fromMenuBar(w, s.ui()->menuFile, s.ui()->actionExit);
            else if (how == QLatin1String("close"))
                w->close();
            else
                ::kill(::getpid(), SIGTERM);
        });
        status = QApplication::exec();
        s.w.reset();
        say("ended");
    }
    AppExit::endProcess(status);
}

// A second start's check: its lock taken without the "already running" box.
int runSecondStart()
{
    QTimer::singleShot(100, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            say("box: " + box->text().toUtf8());
            box->accept();
        }
    });
    if (!SingleInstance::acquire())
        return 5;
    say("started");
    SingleInstance::release();
    return 0;
}
} // namespace

class TstStuckShare : public QObject
{
    Q_OBJECT

private slots:
    // A file dialog of the program shown on a folder that holds the share (or
    // a link to it), its information thread stuck there, closes at once when
    // cancelled; its model goes once the share answers again.
    void dialogClosesAtOnce_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("link");
        QTest::newRow("addFiles") << "add" << false;
        QTest::newRow("linkToShare") << "add" << true;
        QTest::newRow("saveFilesTo") << "save" << false;
    }

    void dialogClosesAtOnce()
    {
        QFETCH(QString, command);
        QFETCH(bool, link);
        SharedFolder disk;
        QString shown = disk.folder;
        QString mountPoint = disk.mountPoint;
        if (link) {
            // The share elsewhere; the folder shown holds a link to it.
            mountPoint = disk.dir.filePath(QStringLiteral("mnt"));
            QDir().mkpath(mountPoint);
            QVERIFY(QDir(disk.folder).rmdir(QStringLiteral("share")));
            QVERIFY(QFile::link(mountPoint, disk.folder + QStringLiteral("/share")));
        }
        HungShare share(mountPoint);
        if (!share.isMounted())
            QSKIP(qPrintable(share.why()));
        LoginSession s;
        QVERIFY(s.shownLoggedIn());
        ModalDriver driver;
        driver.expectClass(QStringLiteral("ZORFileDialog")).run([&](QWidget *d) {
            showAndCancel(d, shown, command == QLatin1String("add"));
        });
        QVERIFY(share.returnsWithin(BoundMs, [&] {
            if (command == QLatin1String("add")) {
                QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionAdd_Files));
                return;
            }
            chooseSaveFilesTo(s);
        }));
        QCOMPARE(driver.pending(), 0);
        QVERIFY(share.isMounted());
        QVERIFY(threadsWaitingInKernel().contains(QStringLiteral("QFileInfoGather")));
        QCOMPARE(FileModelRetirement::waiting(), 1);
        // The window answers meanwhile.
        QVERIFY(s.w->isVisible());
        QTest::qWait(50);
        share.end();
        QTRY_COMPARE_WITH_TIMEOUT(FileModelRetirement::waiting(), 0, BoundMs);
    }

    // The share's own folder, a link to it or a path below it typed into the
    // name field of Add File(s): the window never asks the share, the key that
    // would have named it is refused with a word why, and the dialog goes on.
    void typedShareRefused_data()
    {
        QTest::addColumn<QString>("typed"); // below the folder holding the share
        QTest::addColumn<QString>("kept");  // what the name field then holds there
        QTest::newRow("shareItself") << "share"
                                     << "shar";
        QTest::newRow("linkToShare") << "link"
                                     << "lin";
        QTest::newRow("belowShare") << "share/sub/file.txt"
                                    << "shar/sub/file.txt";
    }
    void typedShareRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        SharedFolder disk;
        QVERIFY(QFile::link(disk.mountPoint, disk.folder + QStringLiteral("/link")));
        HungShare share(disk.mountPoint);
        if (!share.isMounted())
            QSKIP(qPrintable(share.why()));
        LoginSession s;
        QVERIFY(s.shownLoggedIn());
        QString held;
        QString shown;
        ModalDriver driver;
        driver.expectClass(QStringLiteral("ZORFileDialog")).run([&](QWidget *d) {
            auto *dialog = qobject_cast<QFileDialog *>(d);
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setFocus();
            const QString path = disk.folder + QLatin1Char('/') + typed;
            typeText(name, path);
            held = name->text();
            shown = dialog->directory().absolutePath();
            QTRY_VERIFY(QToolTip::isVisible());
            QVERIFY(QToolTip::text().contains(QStringLiteral("does not answer")));
            // Still usable: another name goes in.
            name->clear();
            typeText(name, disk.folder + QStringLiteral("/notes.txt"));
            QVERIFY(name->text().endsWith(QStringLiteral("notes.txt")));
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        QVERIFY(share.returnsWithin(
            BoundMs, [&] { QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionAdd_Files)); }));
        QCOMPARE(driver.pending(), 0);
        QVERIFY(share.isMounted());
        QCOMPARE(held, disk.folder + QLatin1Char('/') + kept);
        QVERIFY(!shown.startsWith(disk.mountPoint));
    }

    // Add File(s) opens where the last file dialog was, and shows the folders
    // it remembers; the share there stopped answering since (in this run, or
    // in an earlier one that stored them): it opens at once in the folder
    // holding the share.
    void reopenedWhereShareWas_data()
    {
        QTest::addColumn<bool>("earlierRun");
        QTest::newRow("thisRun") << false;
        QTest::newRow("earlierRun") << true;
    }
    void reopenedWhereShareWas()
    {
        QFETCH(bool, earlierRun);
        SharedFolder disk;
        LoginSession s;
        QVERIFY(s.shownLoggedIn());
        const QString url = QUrl::fromLocalFile(disk.mountPoint).toString();
        if (earlierRun) {
            QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
            qt.beginGroup(QStringLiteral("FileDialog"));
            qt.setValue(QStringLiteral("lastVisited"), url);
            qt.setValue(QStringLiteral("history"), QStringList{url});
            qt.setValue(QStringLiteral("shortcuts"), QStringList{url, QUrl::fromLocalFile(disk.folder).toString()});
        } else {
            ModalDriver driver;
            driver.expectClass(QStringLiteral("ZORFileDialog"))
                .run([&](QWidget *d) { qobject_cast<QFileDialog *>(d)->setDirectory(disk.mountPoint); })
                .reject();
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionAdd_Files));
        }
        HungShare share(disk.mountPoint);
        if (!share.isMounted())
            QSKIP(qPrintable(share.why()));
        QString opened;
        QStringList history;
        ModalDriver driver;
        driver.expectClass(QStringLiteral("ZORFileDialog")).run([&](QWidget *d) {
            auto *dialog = qobject_cast<QFileDialog *>(d);
            opened = dialog->directory().absolutePath();
            history = dialog->history();
            dialog->reject();
        });
        QVERIFY(share.returnsWithin(
            BoundMs, [&] { QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionAdd_Files)); }));
        QCOMPARE(driver.pending(), 0);
        QVERIFY(share.isMounted());
        // An earlier run's folder is where the base class goes first; the
        // first dialog of a run then opens in the working folder.
        if (earlierRun)
            QVERIFY(!opened.startsWith(disk.mountPoint));
        else
            QCOMPARE(opened, disk.folder);
        // Its "Look in" list would ask the share when opened.
        QVERIFY(!history.contains(disk.mountPoint));
    }

    // Documents, the backups' folder and the folder the last extraction
    // dialog showed, all on shares that stopped answering at once: New Vault,
    // Locate Existing Vault(s), Backup Data, Restore Data and Save File(s)
    // to... each show their dialog within its bound, in the nearest folder
    // above that answers, the window never asking a share; Backup and
    // Restore say why they do not use their own folder.
    void dialogOpensAboveDeadShare_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("opensIn"); // "home" or "data", the folder holding the share
        QTest::addColumn<bool>("told");       // a box names the folder that does not answer
        QTest::newRow("newVault") << "newVault"
                                  << "home" << false;
        QTest::newRow("locateExisting") << "locate"
                                        << "home" << false;
        QTest::newRow("backup") << "backup"
                                << "data" << true;
        QTest::newRow("restore") << "restore"
                                 << "data" << true;
        QTest::newRow("extract") << "extract"
                                 << "home" << false;
    }
    void dialogOpensAboveDeadShare()
    {
        QFETCH(QString, command);
        QFETCH(QString, opensIn);
        QFETCH(bool, told);
        LoginSession s;
        QVERIFY(s.shownLoggedIn());
        const QString home = s.env.home();
        const QString data = MainWindowTestAccess::dataFolder(s.w.get());
        const QString documents = home + QStringLiteral("/Documents");
        const QString backups = data + QStringLiteral("/Backup");
        const QString extracted = home + QStringLiteral("/Extracted");
        for (const QString &folder : {documents, backups, extracted})
            QVERIFY(QDir().mkpath(folder));
        QCOMPARE(MainWindowTestAccess::documentsFolder(s.w.get()), documents);
        // The last extraction went there, while it still answered.
        saveFilesToFromMenu(s, [&](QWidget *d) {
            qobject_cast<QFileDialog *>(d)->setDirectory(extracted);
            ModalDriver::rejectWindow(d);
        });
        HungShare documentsShare(documents);
        if (!documentsShare.isMounted())
            QSKIP(qPrintable(documentsShare.why()));
        HungShare backupShare(backups);
        HungShare extractedShare(extracted);
        QVERIFY(backupShare.isMounted() && extractedShare.isMounted());
        const QList<HungShare *> shares{&documentsShare, &backupShare, &extractedShare};

        QElapsedTimer clock;
        qint64 shownAfter = -1;
        QString opened;
        const ModalDriver::Action look = [&](QWidget *d) {
            shownAfter = clock.elapsed();
            opened = qobject_cast<QFileDialog *>(d)->directory().absolutePath();
            ModalDriver::rejectWindow(d);
        };
        clock.start();
        const bool inTime = returnsWithin(shares, [&] {
            if (command == QLatin1String("extract")) {
                saveFilesToFromMenu(s, look);
                return;
            }
            ModalDriver driver;
            if (command == QLatin1String("newVault")) {
                driver.expectClass(QStringLiteral("QInputDialog")).run([](QWidget *d) {
                    qobject_cast<QInputDialog *>(d)->setTextValue(QStringLiteral("Second"));
                    QMetaObject::invokeMethod(d, "accept");
                });
            } else if (command == QLatin1String("backup")) {
                driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("  Backup Now  "));
            } else if (command == QLatin1String("restore")) {
                driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" Yes "));
            }
            if (told)
                driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
            driver.expectClass(QStringLiteral("ZORFileDialog")).run(look);
            QAction *entry = command == QLatin1String("newVault") ? s.ui()->actionNew_Vault
                             : command == QLatin1String("locate") ? s.ui()->actionAdd_Existing_Vault
                             : command == QLatin1String("backup") ? s.ui()->actionBackup_Vault
                                                                  : s.ui()->actionRestore_Vault;
            QMenu *menu = command == QLatin1String("newVault") || command == QLatin1String("locate") ? s.ui()->menuFile
                                                                                                     : s.ui()->menuTool;
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), menu, entry));
            QCOMPARE(driver.pending(), 0);
            if (told)
                QVERIFY(driver.texts().join(QLatin1Char('\n')).contains(QStringLiteral("does not answer")));
        });
        QVERIFY2(inTime, "the window waited on a share");
        for (const HungShare *share : shares)
            QVERIFY(share->isMounted());
        // A question to a share would not return before the watchdog; three
        // shares met for the first time cost a second each, and a busy
        // machine adds far less than the rest of this bound.
        QVERIFY2(shownAfter >= 0 && shownAfter < BoundMs / 2, qPrintable(QString::number(shownAfter)));
        QCOMPARE(opened, opensIn == QLatin1String("home") ? home : data);
        // Dialogs showing the folders that hold the shares let go of their
        // models once the shares answer.
        for (HungShare *share : shares)
            share->end();
        QTRY_COMPARE_WITH_TIMEOUT(FileModelRetirement::waiting(), 0, BoundMs);
    }

    // The password manager's imports from LastPass and 1Password, from the
    // group's menu, with Documents on a share that stopped answering: each
    // dialog opens at once in the home folder, the window never asking the
    // share (1Password's own folder below it included).
    void passwordImportAboveDeadShare_data()
    {
        QTest::addColumn<bool>("onePassword");
        QTest::newRow("LastPass") << false;
        QTest::newRow("1Password") << true;
    }
    void passwordImportAboveDeadShare()
    {
        QFETCH(bool, onePassword);
        QTemporaryDir home;
        const QString documents = home.filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(documents + QStringLiteral("/1Password")));
        const QByteArray previousHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        PwdWindow p;
        HungShare share(documents);
        if (!share.isMounted()) {
            qputenv("HOME", previousHome);
            QSKIP(qPrintable(share.why()));
        }
        QString opened;
        ModalDriver driver;
        driver.expectClass(QStringLiteral("ZORFileDialog")).run([&](QWidget *d) {
            opened = qobject_cast<QFileDialog *>(d)->directory().absolutePath();
            ModalDriver::rejectWindow(d);
        });
        PwdGroupView *groups = p.ui()->GroupView;
        const QPoint at = groups->visualItemRect(p.groupRow(QStringLiteral("A"))).center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, groups->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(groups->viewport(), &click);
        QTRY_VERIFY(groups->groupMenu->isVisible());
        const bool inTime = share.returnsWithin(BoundMs, [&] {
            QVERIFY(MenuChoice::clickEntry(groups->groupMenu,
                                           onePassword ? p.ui()->actionImport1Password : p.ui()->actionImportLastPass));
        });
        qputenv("HOME", previousHome);
        QVERIFY2(inTime, "the window waited on a share");
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(opened, home.path());
        share.end();
        QTRY_COMPARE_WITH_TIMEOUT(FileModelRetirement::waiting(), 0, BoundMs);
    }

    // File > Exit, the window's close, SIGTERM and a refused start-up end the
    // process while threads of it wait on the share; the lock is let go, so
    // a second start runs.
    void endingEndsTheProcess_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("exit") << "exit";
        QTest::newRow("close") << "close";
        QTest::newRow("SIGTERM") << "SIGTERM";
        QTest::newRow("failedStart") << "failedStart";
    }
    void endingEndsTheProcess()
    {
        QFETCH(QString, how);
        SharedFolder disk;
        HungShare share(disk.mountPoint);
        if (!share.isMounted())
            QSKIP(qPrintable(share.why()));
        QTemporaryDir cache;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--ending"), how, disk.folder});
        bool finished = false;
        const bool inTime = share.returnsWithin(BoundMs, [&] { finished = child.waitForFinished(4 * BoundMs); });
        const QByteArray output = child.readAllStandardOutput();
        qInfo().noquote() << output;
        QVERIFY(finished);
        QVERIFY2(inTime, "the process did not end while its threads waited on the share");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(output.contains("\nended\n"));
        if (how != QLatin1String("failedStart"))
            QVERIFY(output.contains("QFileInfoGather"));
        QVERIFY(share.isMounted());
        const QString lock = QString::fromUtf8(output.mid(6, output.indexOf('\n') - 6));
        QVERIFY2(output.startsWith("lock: "), output.constData());
        QVERIFY(!QFileInfo::exists(lock));

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--second")});
        QVERIFY(second.waitForFinished(BoundMs));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("started"));
    }
};

int main(int argc, char *argv[])
{
    useTestUserLock();
    QApplication app(argc, argv);
    if (argc > 3 && std::strcmp(argv[1], "--ending") == 0)
        return runEnding(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc > 1 && std::strcmp(argv[1], "--second") == 0)
        return runSecondStart();
    TstStuckShare test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stuckshare.moc"
