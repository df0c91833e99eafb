#include "AppExit.h"
#include "DragEvents.h"
#include "DriveBackup.h"
#include "FakeDocumentLauncher.h"
#include "FileCipher.h"
#include "FileDialogChoice.h"
#include "FileFixtures.h"
#include "FileUtils.h"
#include "KeyFactory.h"
#include "LocalFileSystemModel.h"
#include "LoginBackOff.h"
#include "LoginSession.h"
#include "LongWork.h"
#include "ModalDriver.h"
#include "PwdManagerDialog.h"
#include "VaultFiles.h"
#include "ZLibInterface.h"
#include "ZORCryptoThread.h"
#include "ZORException.h"
#include "ZORFile.h"
#include "ZORFileDialog.h"
#include "ZORFileSystemModel.h"
#include "ZORFolder.h"
#include "ZORProgressDialog.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "ZORView.h"
#include "passwords/PwdCsvExport.h"
#include "passwords/PwdCsvImport.h"
#include "passwords/PwdDatabase.h"
#include "pwdprogressDialog.h"
#include "ui_MainWindow.h"
#include "ui_PwdManagerDialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include <sys/stat.h>

// Long work of every kind, met in its middle by each of the three causes of
// the lock: the Lock command, the idle time-out and the removal of the working
// drive. One process per row (see CMakeLists.txt); the sanitizers watch for
// freed memory read while the work unwinds. Afterwards the drive's files
// read whole, and a new login shows what the work completed.
namespace
{
const QString Note = QStringLiteral("The application was locked while a task was running. The task ended after the "
                                    "step it was in; what it had completed is kept.");
const QString Removed = QStringLiteral("Vennox Veltrane\u2122 V2.0 cannot continue because the USB drive used has "
                                       "been removed. Click OK to exit Vennox Veltrane\u2122 V2.0.");
const QString Vault = QStringLiteral("USB Flash Drive");
const int Files = 4;
const int Accounts = 300;

// Besides the causes of the lock: Escape and the close button on the work's
// window, and another drive pulled.
enum class Cause { Lock, Idle, Removed, Escape, OtherDrive };
const QString OtherDrive = QStringLiteral("OTHER0002");

// The second file is the one the work is stopped on: large enough that the
// poll sees the worker on it even on a busy machine.
QByteArray content(int n)
{
    return randomBytes((n == 2 ? 24 : 2) << 20, quint32(n));
}

QString fileName(int n)
{
    return QStringLiteral("f%1").arg(n);
}

// Why the drive's files do not read whole: the vault's index read afresh,
// every payload it names deciphered with the key of the key file, and the
// password database. Empty when all read.
QString driveProblem(const QString &mount, const QString &serial, const QString &password)
{
    const QString system = PreparedDrive::systemFolder(mount);
    char *key = nullptr;
    try {
        key = KeyFactory::loadKey(password, system + QLatin1Char('/') + serial + QStringLiteral(".zok"));
    } catch (const ZORException &e) {
        return QStringLiteral("key file: ") + e.message();
    }
    QString problem;
    QTemporaryDir out;
    try {
        ZORVault copy(nullptr, Vault, mount + QStringLiteral("/VennoxVeltrane Vault"), serial);
        copy.setVaultType(ZOREncryptionAES128);
        copy.load();
        QMap<QString, const ZORFile *> files;
        listVaultFiles(&copy, QString(), files);
        for (auto it = files.cbegin(); it != files.cend() && problem.isEmpty(); ++it)
            if (!FileCipher::decryptFile128(it.value()->GetFullPhysicalPath(), out.filePath(QStringLiteral("p")), key))
                problem = QStringLiteral("payload of ") + it.key();
        const QString passwords = system + QStringLiteral("/pwd.dat");
        if (problem.isEmpty() && QFileInfo::exists(passwords)) {
            PwdDatabase db;
            QString error;
            if (!db.readFromBytes(FileCipher::readFile512(passwords, key), error))
                problem = QStringLiteral("pwd.dat: ") + error;
        }
    } catch (const ZORException &e) {
        problem = e.message();
    }
    KeyFactory::releaseKey(key);
    return problem;
}

// Types a path into a file dialog's name field and accepts it.
void typePath(QWidget *window, const QString &path)
{
    auto *dialog = qobject_cast<QFileDialog *>(window);
    QVERIFY(dialog);
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(path);
    static_cast<QDialog *>(dialog)->QDialog::accept();
}

QString accountTitle(int n)
{
    return QStringLiteral("acc%1").arg(n, 3, 10, QLatin1Char('0'));
}

// Accounts acc000 ... in group "Favorite Web Sites", or spread over that
// and groups G1 ... when there are more groups.
void fillAccounts(PwdDatabase &db, int count, int groups = 1)
{
    CListGroup *favorites = nullptr;
    for (int i = 0; i < db.numGroups(); ++i)
        if (db.group(i)->title == QLatin1String("Favorite Web Sites"))
            favorites = db.group(i);
    if (!favorites) {
        favorites = db.addGroup(nullptr);
        favorites->title = QStringLiteral("Favorite Web Sites");
    }
    QList<CListGroup *> all{favorites};
    for (int g = 1; g < groups; ++g) {
        all << db.addGroup(nullptr);
        all.last()->title = QStringLiteral("G%1").arg(g);
    }
    for (int n = 0; n < count; ++n) {
        CListEntry entry;
        entry.groupId = all.at(n * groups / count)->id;
        entry.title = accountTitle(n);
        entry.userName = QStringLiteral("user");
        entry.password = QStringLiteral("pw%1").arg(n);
        db.addEntry(&entry);
    }
}
} // namespace

class TstLockInWork : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LoginSession> s;
    QTemporaryDir temp;
    Cause cause = Cause::Lock;
    // The work's middle, as the row's poll sees it.
    std::function<bool()> middle;
    QTimer poll;
    bool fired = false;
    bool heldBackBroken = false;
    // The work's window stayed shown and modal after Escape and a close.
    bool keptShown = false;
    QString pulled;
    // A plain copy that must be gone when the program ends with the drive.
    QString plainCopy;

    MainWindow *w() const { return s->w.get(); }
    Ui_MainWindowClass *ui() const { return s->ui(); }
    ZORCryptoThread *worker() const { return MainWindowTestAccess::cryptoThread(w()); }
    QTimer *idle() const { return MainWindowTestAccess::idleTimer(w()); }
    ZORVault *vault() const { return LoginSession::vault(Vault); }
    ZORItemContainer *folder(const QString &name) const
    {
        // By display name: the vault's own getItem walks a path.
        const ZORItemContainer *top = vault();
        return dynamic_cast<ZORItemContainer *>(top ? top->getItem(name) : nullptr);
    }
    // A path in the test's folder, its folder made.
    QString local(const QString &relative) const
    {
        const QString path = temp.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        return path;
    }

    // A folder of Files local files f1 ...
    QString localPack(const QString &name)
    {
        const QString path = local(name);
        for (int n = 1; n <= Files; ++n) {
            QDir().mkpath(path);
            writeFixture(path + QLatin1Char('/') + fileName(n), content(n));
        }
        return path;
    }
    // Vault folder `name` holding f1 ... fcount, saved.
    ZORItemContainer *vaultPack(const QString &name, int count, int first = 1)
    {
        ZORItemContainer *pack = folder(name);
        if (!pack)
            pack = vault()->addFolder(name);
        for (int n = first; n < first + count; ++n) {
            const QString source = writeFixture(local(QStringLiteral("scratch/") + fileName(n)), content(n));
            ZORFile *file = pack->addFile(source);
            file->encrypt(source, ZOREncryptionAES128);
        }
        w()->onFileSystemChanged(vault());
        return pack;
    }
    // One file of given bytes in vault folder `name`, made when missing.
    void vaultFile(const QString &name, const QString &file, const QByteArray &bytes)
    {
        ZORItemContainer *pack = folder(name);
        if (!pack)
            pack = vault()->addFolder(name);
        const QString source = writeFixture(local(QStringLiteral("scratch/") + file), bytes);
        pack->addFile(source)->encrypt(source, ZOREncryptionAES128);
        w()->onFileSystemChanged(vault());
    }
    // The idle rows' file that was there before the work and stays.
    QMap<QString, QByteArray> kept(int n) const
    {
        if (cause != Cause::Idle)
            return {};
        return {{fileName(n), "old"}};
    }
    // What a stopped transfer of f1 ... f`count` left: f1 whole, the last
    // never begun, nothing read wrong; with the idle time-out f2 ... stayed
    // as they were from the question on.
    void checkStopped(const QStringList &names, int count = Files)
    {
        QVERIFY2(names.filter(QStringLiteral("(wrong)")).isEmpty(), qPrintable(names.join(',')));
        QVERIFY2(names.contains(fileName(1)), qPrintable(names.join(',')));
        QVERIFY2(!names.contains(fileName(count)), qPrintable(names.join(',')));
    }
    void show(ZORItemContainer *container, const QStringList &select = {})
    {
        w()->updateView(container);
        ui()->zorViewStackedWidget->setCurrentIndex(0);
        QAbstractItemModel *model = ui()->treeView->model();
        ui()->treeView->selectionModel()->clearSelection();
        for (int row = 0; row < model->rowCount(); ++row) {
            const ZORItem *item = ZORFileSystemModel::itemOf(model->index(row, 0));
            if (item && select.contains(item->GetDisplayName()))
                ui()->treeView->selectionModel()->select(model->index(row, 0),
                                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        ui()->treeView->setFocus();
    }
    PwdManagerDialog *openManager()
    {
        ui()->actionPassword_Manager->trigger();
        return MainWindowTestAccess::pwdManager(w());
    }
    // The drive's password store, written by the program's own writer.
    void writeStore(int count)
    {
        PwdDatabase db;
        db.newDatabase();
        // The export steps by group.
        fillAccounts(db, count, 10);
        char *key = s->stick()->getKey();
        FileCipher::writeFile512(db.toBytes(), s->systemFolder() + QStringLiteral("/pwd.dat"), key);
        KeyFactory::releaseKey(key);
    }
    // The drive's store as the drive holds it: titles, and false for an
    // account whose group is missing.
    bool storeTitles(QStringList &titles)
    {
        char *key = KeyFactory::loadKey(s->options.password, s->stick()->getKeyFileName());
        PwdDatabase db;
        QString error;
        const bool read = db.readFromBytes(FileCipher::readFile512(s->systemFolder() + "/pwd.dat", key), error);
        KeyFactory::releaseKey(key);
        if (!read)
            return false;
        QSet<quint32> groups;
        for (int i = 0; i < db.numGroups(); ++i)
            groups.insert(db.group(i)->id);
        for (int i = 0; i < db.numEntries(); ++i) {
            if (!groups.contains(db.entry(i)->groupId))
                return false;
            titles << db.entry(i)->title;
        }
        return true;
    }
    bool progressAt(int percent) const
    {
        const auto *dialog = w()->findChild<pwdprogressDialog *>();
        const auto *bar = dialog ? dialog->findChild<QProgressBar *>(QStringLiteral("progBarMain")) : nullptr;
        return dialog && dialog->isVisible() && bar && bar->value() >= percent;
    }
    // A file job runs, on the worker's own thread or the one it keeps.
    bool busy() const { return worker()->isRunning() || worker()->isJobRunning(); }
    // The transfer is in its middle: the worker is on the second or third
    // file, or between them. A busy machine can keep the poll from running
    // for the whole of the second file; the last file has not begun either way.
    bool inMiddle() const
    {
        for (const int n : {2, 3}) {
            const QString name = QLatin1Char('/') + fileName(n);
            if (worker()->sourcePath.endsWith(name) || worker()->destinationPath.endsWith(name))
                return true;
        }
        return false;
    }
    static bool shown(const char *className)
    {
        const auto windows = QApplication::topLevelWidgets();
        for (const QWidget *window : windows)
            if (window->isVisible() && window->inherits(className))
                return true;
        return false;
    }

    // The plain copy of vault file `name` in a drag folder of the private
    // folder; empty when there is none.
    static QString dragCopy(const QString &name)
    {
        QDirIterator it(FileUtils::getTempPath(), {name}, QDir::Files, QDirIterator::Subdirectories);
        return it.hasNext() ? it.next() : QString();
    }
    // The user drags the rows selected in the vault pane's details view out
    // of it: a press on the first, then a move with the button held.
    void dragSelected()
    {
        QAbstractItemView *view = ui()->treeView;
        const QModelIndexList rows = view->selectionModel()->selectedRows();
        QVERIFY(!rows.isEmpty());
        const QPoint start = view->visualRect(rows.first()).center();
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, start);
        const QPoint end = start + QPoint(0, 40);
        QMouseEvent move(QEvent::MouseMove, end, view->viewport()->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
    }

    // The removed drive: its folder goes under a hidden name, which the
    // drive layer ignores, and the drive poll comes.
    void pullDrive()
    {
        pulled = s->drives.rootPath() + QStringLiteral("/.pulled");
        QVERIFY(QDir().rename(s->mount, pulled));
        MainWindow::isUnmount = true;
        MainWindowTestAccess::MountUnmountUSB(w());
    }
    // Escape, then what the window's close button asks, on the window of
    // the work.
    void escapeAndClose()
    {
        QWidget *window = QApplication::activeModalWidget();
        QVERIFY(window);
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        window->close();
        keptShown = window->isVisible() && QApplication::activeModalWidget() == window;
    }
    void fire()
    {
        if (cause == Cause::Lock) {
            ui()->actionLock->trigger();
        } else if (cause == Cause::Removed) {
            pullDrive();
        } else if (cause == Cause::Escape) {
            escapeAndClose();
        } else if (cause == Cause::OtherDrive) {
            QVERIFY(s->drives.removeDrive(OtherDrive));
            MainWindow::isUnmount = true;
            MainWindowTestAccess::MountUnmountUSB(w());
        }
    }
    // The program ends inside the work: the run's folders go first, as the
    // destructors that std::exit skips would take them.
    [[noreturn]] void leave(int code)
    {
        QDir(s->drives.rootPath()).removeRecursively();
        QDir(QFileInfo(s->env.home()).path()).removeRecursively();
        temp.remove();
        std::exit(code);
    }
    // Polls the work's middle from inside its loops, and checks meanwhile
    // that work running without the user holds the idle time-out back.
    void watch()
    {
        poll.setInterval(1);
        connect(&poll, &QTimer::timeout, this, [this] {
            if (LongWork::running() && !MainWindowTestAccess::userWindowWaiting(w()) && idle()->isActive())
                heldBackBroken = true;
            if (!fired && middle && middle()) {
                fired = true;
                fire();
            }
        });
        poll.start();
    }
    // The password manager's work runs its steps between calls to process
    // events that may take no time at all: the cause is posted at the first
    // step that finds `reached`, and so comes inside that step's processing
    // of events however fast this machine runs the work. The poll then only
    // checks that the work holds the idle time-out back.
    void fireAtStep(const std::function<bool()> &reached)
    {
        middle = nullptr;
        PwdManagerDialog::setProgressStepHook([this, reached] {
            if (fired || !reached())
                return;
            fired = true;
            QMetaObject::invokeMethod(this, [this] { fire(); }, Qt::QueuedConnection);
        });
        watch();
    }
    // With a removed drive the program ends inside the work: the drive's
    // files must read whole when it does, and the user heard why.
    void endOnExit(ModalDriver &driver)
    {
        if (cause != Cause::Removed)
            return;
        driver.expectClass("QMessageBox").click("OK");
        AppExit::setHandler([this, &driver](int status) {
            const QStringList texts = driver.texts();
            QString problem = QDir().rename(pulled, s->mount) ? driveProblem(s->mount, s->serial, s->options.password)
                                                              : QStringLiteral("drive folder not back");
            if (status != 0)
                problem = QStringLiteral("status %1").arg(status);
            else if (texts.isEmpty() || texts.last() != Removed)
                problem = QStringLiteral("no removal message");
            else if (driver.unexpectedCount() > 0)
                problem = QStringLiteral("unexpected window");
            else if (!plainCopy.isEmpty() && QFileInfo::exists(plainCopy))
                problem = QStringLiteral("plain copy left: ") + plainCopy;
            for (const ModalDriver::Seen &seen : driver.seen())
                std::fprintf(stderr, "seen %s%s: %s\n", qPrintable(seen.className),
                             seen.expected ? "" : " (unexpected)", qPrintable(seen.text));
            std::fprintf(stderr, "ended with the drive removed: %s\n",
                         problem.isEmpty() ? "files whole" : qPrintable(problem));
            std::fflush(stderr);
            leave(problem.isEmpty() ? 0 : 1);
        });
    }
    // After the work: locked, nothing of the vaults in memory, the drive's
    // files whole; then a new login, told of the work when it ran under the
    // lock, and then of the `results` the work kept back.
    void loginAgain(ModalDriver &driver, bool told, const QStringList &results = {})
    {
        poll.stop();
        QTRY_VERIFY(!LongWork::running());
        QVERIFY(w()->isScreenLocked());
        QVERIFY(!heldBackBroken);
        QVERIFY(!s->stick()->isActive());
        QVERIFY(!vault()->isLoaded());
        const QString problem = driveProblem(s->mount, s->serial, s->options.password);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        const QStringList after = (told ? QStringList{Note} : QStringList()) + results;
        for (int i = 0; i < after.size(); ++i)
            driver.expectClass("QMessageBox").click("OK");
        s->login(s->options.password);
        QVERIFY(!w()->isScreenLocked());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.texts().mid(driver.texts().size() - after.size()), after);
        // No progress window is left over the explorer.
        QVERIFY(!shown("ZORProgressDialog") && !shown("pwdprogressDialog") && !shown("QProgressDialog"));
    }
    // The idle row: the time-out becomes short once the user has answered
    // the work's first window, so that the next box left alone ends in the lock.
    // Long enough that a busy machine starts the work within it.
    void shortIdle()
    {
        if (cause == Cause::Idle)
            idle()->setInterval(1500);
    }
    // A box of the work left alone: the idle time-out closes it.
    static void leaveAlone(QWidget *) {}

    // A command of the password manager whose file dialog is answered with
    // `path`, met by the lock once its progress is at `percent`; the manager,
    // closed by the lock, is freed once the command has returned. Then a new
    // login, told of the work.
    void runInManager(QAction *Ui_PwdManagerDialog::*action, const QString &path, int percent)
    {
        const QPointer<PwdManagerDialog> manager = openManager();
        QVERIFY(manager);
        ModalDriver driver(cause != Cause::Removed);
        driver.ignoreClass("pwdprogressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) {
            shortIdle();
            typePath(d, path);
        });
        if (cause == Cause::Idle)
            driver.expectClass("QMessageBox").run(leaveAlone);
        endOnExit(driver);
        fireAtStep([this, percent] { return progressAt(percent); });
        (manager->ui->*action)->trigger();
        QVERIFY(fired);
        QTRY_VERIFY(!manager);
        loginAgain(driver, true);
    }

    // An encrypted exchange file of the accounts acc000 ... for Import
    // Account(s) from CSV.
    QString exchangeFile()
    {
        PwdDatabase exported;
        exported.newDatabase();
        fillAccounts(exported, Accounts);
        QByteArray rows;
        {
            QBuffer buffer(&rows);
            buffer.open(QIODevice::WriteOnly);
            PwdCsvExport::write(exported, buffer);
        }
        char *key = s->stick()->getKey();
        QByteArray packed;
        const bool compressed = ZLibInterface::bufferCompress512(rows, packed, 6, key) >= 0;
        KeyFactory::releaseKey(key);
        return compressed ? writeFixture(local(QStringLiteral("exchange.csv")), packed) : QString();
    }

    // The files of vault folder `name` each read as their source; the names present.
    QStringList vaultFiles(const QString &name, const QMap<QString, QByteArray> &expected = {})
    {
        QStringList names;
        const ZORItemContainer *pack = folder(name);
        for (int i = 0; pack && i < pack->getItemCount(); ++i) {
            const auto *file = dynamic_cast<const ZORFile *>(pack->getItemAt(i));
            if (!file)
                continue;
            names << file->GetDisplayName();
            QTemporaryDir out;
            file->decrypt(out.filePath("p"), ZOREncryptionAES128);
            const QByteArray wanted =
                expected.value(file->GetDisplayName(), content(file->GetDisplayName().mid(1).toInt()));
            if (readAll(out.filePath("p")) != wanted)
                names.last() += QStringLiteral("(wrong)");
        }
        names.sort();
        return names;
    }

private slots:
    void initTestCase() { QVERIFY(temp.isValid()); }

    void init()
    {
        s = std::make_unique<LoginSession>();
        QVERIFY(s->start());
        MainWindowTestAccess::setDoNotShowHowTo(w(), true);
        s->login(s->options.password);
        QVERIFY(!w()->isScreenLocked());
        w()->resize(1100, 700);
        w()->show();
        QApplication::setActiveWindow(w());
        // Every wait for a file's job passes through the event loop, so the
        // poll sees the second file however fast this machine enciphers it.
        MainWindowTestAccess::setQuickJobWait(w(), 0);
        fired = false;
        heldBackBroken = false;
        keptShown = false;
        middle = nullptr;
        plainCopy.clear();
    }
    void cleanup()
    {
        ZORView::setDragRunner({});
        PwdManagerDialog::setProgressStepHook({});
        AppExit::setHandler({});
        s.reset();
    }

    void work_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("cause");
        const char *ops[] = {"addFolder", "extractFolder", "paste",  "drop",    "deleteMany", "lastPass",
                             "csvImport", "csvExport",     "backup", "restore", "dragOut",    "dragOutBox"};
        for (const char *op : ops) {
            QTest::addRow("%s-lock", op) << op << int(Cause::Lock);
            QTest::addRow("%s-idle", op) << op << int(Cause::Idle);
            QTest::addRow("%s-removed", op) << op << int(Cause::Removed);
        }
    }

    void work()
    {
        QFETCH(QString, op);
        QFETCH(int, cause);
        this->cause = Cause(cause);
        QVERIFY(QMetaObject::invokeMethod(this, op.toLatin1().constData(), Qt::DirectConnection));
    }

    // A window left alone ends in the lock: the idle time counts while it
    // waits, whatever command opened it.
    void untouchedWindow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("addFiles") << "on_actionAdd_Files_triggered"
                                  << "ZORFileDialog";
        QTest::newRow("options") << "on_actionOptions_triggered"
                                 << "OptionsDialog";
        QTest::newRow("noDefaultApplication") << ""
                                              << "QMessageBox";
    }
    void untouchedWindow()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        FakeDocumentLauncher::Scope launcher;
        launcher->answer = DocumentLauncher::Result::NoDefault;
        show(vault());
        // Long enough for the driver to see the window first.
        idle()->setInterval(2000);
        ModalDriver driver;
        bool counting = false;
        driver.expectClass(window).run([&](QWidget *) { counting = idle()->isActive(); });
        if (command.isEmpty()) {
            // A double click on a file that no application opens.
            const QString document = writeFixture(local(QStringLiteral("doc.xyz")), "text");
            LocalFileSystemModel *files = MainWindowTestAccess::localFileModel(w());
            files->setRootPath(temp.path());
            QModelIndex row;
            for (int i = 0; i < files->rowCount() && !row.isValid(); ++i)
                if (files->fileInfo(files->index(i, 0)).absoluteFilePath() == document)
                    row = files->index(i, 0);
            QVERIFY(row.isValid());
            emit ui()->fsTreeView->doubleClicked(row);
        } else {
            QVERIFY(QMetaObject::invokeMethod(w(), command.toLatin1().constData()));
        }
        QVERIFY(counting);
        QVERIFY(w()->isScreenLocked());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
    }

    // The lock during a file that runs on: after a new login its progress
    // window shows again and its Cancel ends it; then the user is told.
    void loginWhileWorkRuns()
    {
        // The worker waits in the pipe's open until the test writes into it.
        const QString pipe = local(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        vault()->addFolder(QStringLiteral("dest"));
        show(folder(QStringLiteral("dest")));
        MainWindowTestAccess::setCancelWait(w(), 0);
        ZORProgressDialog *progress = MainWindowTestAccess::progressDialog(w());
        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        // The user's Cancel after the login, then the word on the lock.
        driver.expectClass("QMessageBox").click("OK");
        driver.expectClass("QMessageBox").click("OK");
        bool hiddenWhileLocked = false;
        bool shownAgain = false;
        middle = [this] { return busy(); };
        cause = Cause::Lock;
        watch();
        QTimer after;
        after.setInterval(5);
        connect(&after, &QTimer::timeout, this, [&] {
            if (!fired || !w()->isScreenLocked() || shownAgain)
                return;
            hiddenWhileLocked = !progress->isVisible();
            s->login(s->options.password);
            shownAgain = !w()->isScreenLocked() && progress->isVisible();
            auto *cancel = progress->findChild<QPushButton *>(QStringLiteral("btnCancel"));
            QVERIFY(cancel && cancel->isEnabled());
            QTest::mouseClick(cancel, Qt::LeftButton);
            // The worker may close its end at the Cancel before the write
            // reaches it: no SIGPIPE then.
            const auto previous = std::signal(SIGPIPE, SIG_IGN);
            QFile writer(pipe);
            QVERIFY(writer.open(QIODevice::WriteOnly));
            writer.write(QByteArray(100, 'x'));
            writer.close();
            std::signal(SIGPIPE, previous);
        });
        after.start();
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(pipe)});
        QAbstractItemView *view = ui()->treeView;
        dropOn(view, QPoint(view->viewport()->width() - 5, view->viewport()->height() - 5), &mime);
        QVERIFY(hiddenWhileLocked);
        QVERIFY(shownAgain);
        QVERIFY(!progress->isVisible());
        QVERIFY(!w()->isScreenLocked());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts(), QStringList({QStringLiteral("The copy operation was cancelled by the user"), Note}));
        // Logged in again before it ended: the vaults and the key stay.
        QVERIFY(s->stick()->isActive());
        QVERIFY(vault()->isLoaded());
    }

    // A window of work that has no Cancel (the backup's notice, a restore's
    // progress, the login's wait) ignores Escape and its close button: it
    // stays over the window it blocks, and the work runs whole.
    void noCancelWindow_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("backup") << "backup";
        QTest::newRow("restore") << "restore";
        QTest::newRow("backOff") << "backOff";
    }
    void noCancelWindow()
    {
        QFETCH(QString, op);
        cause = Cause::Escape;
        QVERIFY(QMetaObject::invokeMethod(this, op.toLatin1().constData(), Qt::DirectConnection));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(fired);
        QVERIFY(keptShown);
    }

    // Another drive pulled during an import is no lock: the import runs to
    // its end and the manager stays open.
    void otherDriveRemoved()
    {
        QVERIFY(!s->drives.addDrive(OtherDrive).isEmpty());
        MainWindow::isMount = true;
        MainWindowTestAccess::MountUnmountUSB(w());
        QVERIFY(ZORStickManager::getInstance()->hasStick(OtherDrive));
        const QString source = exchangeFile();
        const QPointer<PwdManagerDialog> manager = openManager();
        QVERIFY(manager);
        ModalDriver driver;
        driver.ignoreClass("pwdprogressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { typePath(d, source); });
        driver.expectClass("QMessageBox").click("OK");
        cause = Cause::OtherDrive;
        fireAtStep([this] { return progressAt(30); });
        manager->ui->actionImportCSV->trigger();
        poll.stop();
        QVERIFY(fired);
        QVERIFY(!ZORStickManager::getInstance()->hasStick(OtherDrive));
        QVERIFY(!w()->isScreenLocked());
        QVERIFY(manager && manager->isVisible());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().last(), QStringLiteral("Accounts imported: %1").arg(Accounts));
        QStringList titles;
        QVERIFY(storeTitles(titles));
        QCOMPARE(titles.filter(QStringLiteral("acc")).size(), Accounts);
    }

    // A drag that returned leaves its copy a while for a file manager to
    // read; a command that then finds the drive's volume gone ends the
    // program, and the copy goes before it does.
    void volumeLostAfterDrag()
    {
        vaultFile(QStringLiteral("pack"), QStringLiteral("secret.txt"), "plain secret");
        show(folder(QStringLiteral("pack")), {QStringLiteral("secret.txt")});
        ZORView::setDragRunner([&](QDrag *drag, Qt::DropActions) {
            plainCopy = drag->mimeData()->urls().value(0).toLocalFile();
            return Qt::CopyAction;
        });
        dragSelected();
        QVERIFY(QFileInfo::exists(plainCopy));
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        AppExit::setHandler([this, &driver](int status) {
            const bool left = QFileInfo::exists(plainCopy);
            const QStringList texts = driver.texts();
            std::fprintf(stderr, "ended with status %d after %s; plain copy %s\n", status,
                         qPrintable(texts.join(QLatin1Char('|'))), left ? "left" : "gone");
            std::fflush(stderr);
            const bool told = texts == QStringList{QStringLiteral("Volume not found, Please Restart the application.")};
            leave(status == 0 && told && !left ? 0 : 1);
        });
        QVERIFY(QDir().rename(s->mount, s->drives.rootPath() + QStringLiteral("/.pulled")));
        ui()->actionPassword_Manager->trigger();
        QFAIL("the program went on without its drive's volume");
    }

public slots:
    // The operations of the rows; QtTest runs only private slots.

    // Add File(s) with a folder of four files.
    void addFolder()
    {
        const QString pack = localPack(QStringLiteral("pack"));
        if (cause == Cause::Idle)
            vaultFile(QStringLiteral("pack"), fileName(2), "old");
        show(vault());
        ModalDriver driver(cause != Cause::Removed);
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) {
            shortIdle();
            chooseFiles(d, {pack});
        });
        if (cause == Cause::Idle)
            driver.expectClass("QMessageBox").run(leaveAlone);
        middle = [this] { return inMiddle(); };
        endOnExit(driver);
        watch();
        QVERIFY(QMetaObject::invokeMethod(w(), "on_actionAdd_Files_triggered"));
        loginAgain(driver, true);
        checkStopped(vaultFiles(QStringLiteral("pack"), kept(2)));
        for (int n = 1; n <= Files; ++n)
            QCOMPARE(readAll(pack + QLatin1Char('/') + fileName(n)), content(n));
    }

    // Save File(s) to... of a vault folder of four files.
    void extractFolder()
    {
        vaultPack(QStringLiteral("pack"), Files);
        const QString out = local(QStringLiteral("out"));
        QDir().mkpath(out);
        if (cause == Cause::Idle)
            writeFixture(local(QStringLiteral("out/pack/") + fileName(2)), "mine");
        show(vault(), {QStringLiteral("pack")});
        ModalDriver driver(cause != Cause::Removed);
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) {
            shortIdle();
            typePath(d, out);
        });
        if (cause == Cause::Idle)
            driver.expectClass("QMessageBox").run(leaveAlone);
        middle = [this] { return inMiddle(); };
        endOnExit(driver);
        watch();
        QVERIFY(QMetaObject::invokeMethod(w(), "on_actionDecrypt_File_triggered"));
        loginAgain(driver, true);
        QStringList names;
        const auto entries = QDir(out + QStringLiteral("/pack"))
                                 .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &entry : entries) {
            const QByteArray wanted = cause == Cause::Idle && entry.fileName() == fileName(2)
                                          ? "mine"
                                          : content(entry.fileName().mid(1).toInt());
            names << entry.fileName() + (readAll(entry.filePath()) == wanted ? QString() : QStringLiteral("(wrong)"));
        }
        checkStopped(names);
    }

    // Copy of six vault files, then Paste into another folder.
    void paste()
    {
        ZORItemContainer *pack = vaultPack(QStringLiteral("pack"), 6);
        vault()->addFolder(QStringLiteral("dest"));
        if (cause == Cause::Idle)
            vaultFile(QStringLiteral("dest"), fileName(3), "old");
        w()->onFileSystemChanged(vault());
        QStringList all;
        for (int n = 1; n <= 6; ++n)
            all << fileName(n);
        show(pack, all);
        QVERIFY(QMetaObject::invokeMethod(w(), "on_actionCopyItem_triggered"));
        show(folder(QStringLiteral("dest")));
        ModalDriver driver(cause != Cause::Removed);
        driver.ignoreClass("QProgressDialog");
        if (cause == Cause::Idle) {
            shortIdle();
            driver.expectClass("QMessageBox").run(leaveAlone);
        }
        middle = [] {
            auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
            return progress && progress->value() >= 2;
        };
        endOnExit(driver);
        watch();
        QVERIFY(QMetaObject::invokeMethod(w(), "on_actionPasteItem_triggered"));
        loginAgain(driver, true);
        const QStringList names = vaultFiles(QStringLiteral("dest"), kept(3));
        checkStopped(names, 6);
    }

    // Four local files dropped on a vault folder.
    void drop()
    {
        const QString pack = localPack(QStringLiteral("pack"));
        vault()->addFolder(QStringLiteral("dest"));
        if (cause == Cause::Idle)
            vaultFile(QStringLiteral("dest"), fileName(2), "old");
        w()->onFileSystemChanged(vault());
        show(folder(QStringLiteral("dest")));
        QList<QUrl> urls;
        for (int n = 1; n <= Files; ++n)
            urls << QUrl::fromLocalFile(pack + QLatin1Char('/') + fileName(n));
        QMimeData mime;
        mime.setUrls(urls);
        ModalDriver driver(cause != Cause::Removed);
        driver.ignoreClass("ZORProgressDialog");
        if (cause == Cause::Idle) {
            shortIdle();
            driver.expectClass("QMessageBox").run(leaveAlone);
        }
        middle = [this] { return inMiddle(); };
        endOnExit(driver);
        watch();
        QAbstractItemView *view = ui()->treeView;
        const QPoint free(view->viewport()->width() - 5, view->viewport()->height() - 5);
        QVERIFY(!view->indexAt(free).isValid());
        dropOn(view, free, &mime);
        loginAgain(driver, true);
        checkStopped(vaultFiles(QStringLiteral("dest"), kept(2)));
        for (int n = 1; n <= Files; ++n)
            QCOMPARE(readAll(pack + QLatin1Char('/') + fileName(n)), content(n));
    }

    // Delete of five selected files: the question ends in the lock.
    void deleteMany()
    {
        ZORItemContainer *pack = vaultPack(QStringLiteral("pack"), 5);
        QStringList all;
        for (int n = 1; n <= 5; ++n)
            all << fileName(n);
        show(pack, all);
        ModalDriver driver(cause != Cause::Removed);
        driver.expectClass("QMessageBox").run(leaveAlone);
        shortIdle();
        // Once the driver has met the question.
        middle = [&driver] { return driver.seen().size() == 1 && shown("QMessageBox"); };
        endOnExit(driver);
        watch();
        QVERIFY(QMetaObject::invokeMethod(w(), "on_actionDeleteItem_triggered"));
        loginAgain(driver, true);
        QCOMPARE(vaultFiles(QStringLiteral("pack")), all);
    }

    // Import Account(s) from LastPass of 300 rows.
    void lastPass()
    {
        QByteArray rows("url,username,password,extra,name,grouping,fav\n");
        for (int n = 0; n < Accounts; ++n)
            rows += QStringLiteral("http://h%1,u,p%1,,%2,,0\n").arg(n).arg(accountTitle(n)).toUtf8();
        const QString source = writeFixture(local(QStringLiteral("lastpass.csv")), rows);
        // The first half of the bar makes the groups, the second the accounts.
        runInManager(&Ui_PwdManagerDialog::actionImportLastPass, source, 70);
        if (QTest::currentTestFailed())
            return;
        QStringList titles;
        QVERIFY(storeTitles(titles));
        const int imported = titles.filter(QStringLiteral("acc")).size();
        if (cause == Cause::Idle)
            QCOMPARE(imported, Accounts);
        else
            QVERIFY2(imported > 0 && imported < Accounts, qPrintable(QString::number(imported)));
    }

    // Import Account(s) from CSV of an encrypted exchange file of 300 rows;
    // for the idle row the store holds acc150, whose prompt is left alone.
    void csvImport()
    {
        const QString source = exchangeFile();
        if (cause == Cause::Idle) {
            PwdDatabase db;
            db.newDatabase();
            fillAccounts(db, 0);
            CListEntry entry;
            entry.groupId = db.group(0)->id;
            entry.title = accountTitle(150);
            db.addEntry(&entry);
            char *driveKey = s->stick()->getKey();
            FileCipher::writeFile512(db.toBytes(), s->systemFolder() + QStringLiteral("/pwd.dat"), driveKey);
            KeyFactory::releaseKey(driveKey);
        }
        runInManager(&Ui_PwdManagerDialog::actionImportCSV, source, 30);
        if (QTest::currentTestFailed())
            return;
        QStringList titles;
        QVERIFY(storeTitles(titles));
        titles = titles.filter(QStringLiteral("acc"));
        if (cause == Cause::Idle) {
            // The rows before the prompt and the account that was there.
            QCOMPARE(titles.size(), 151);
            QVERIFY(titles.contains(accountTitle(149)));
        } else {
            QVERIFY2(!titles.isEmpty() && titles.size() < Accounts, qPrintable(QString::number(titles.size())));
        }
    }

    // Export Account(s) to CSV (Encrypted) of a store of 300 accounts.
    void csvExport()
    {
        writeStore(Accounts);
        const QString target = local(QStringLiteral("out.csv"));
        runInManager(&Ui_PwdManagerDialog::actionExportCSV, target, 30);
        if (QTest::currentTestFailed())
            return;
        QStringList titles;
        QVERIFY(storeTitles(titles));
        QCOMPARE(titles.size(), Accounts);
        // Written whole, or not at all.
        char *key = KeyFactory::loadKey(s->options.password, s->stick()->getKeyFileName());
        const bool whole = !QFileInfo::exists(target) || PwdCsvImport::isValidFile(target, key);
        KeyFactory::releaseKey(key);
        QVERIFY(whole);
        if (cause == Cause::Idle)
            QVERIFY(QFileInfo::exists(target));
    }

    // Backup Data: its copies and swap run to their end; the lock follows.
    void backup()
    {
        vaultPack(QStringLiteral("pack"), Files);
        ModalDriver driver(cause != Cause::Removed);
        driver.ignoreClass("PleaseWaitDialog");
        driver.expectClass("QMessageBox")
            .run([&](QWidget *) {
                if (cause == Cause::Idle)
                    shortIdle();
            })
            .click(QStringLiteral("  Backup Now  "));
        // The word of its end: at once, left alone by the idle row, or after
        // the next login once the lock came.
        if (cause == Cause::Escape)
            driver.expectClass("QMessageBox").click("OK");
        else if (cause == Cause::Idle)
            driver.expectClass("QMessageBox").run(leaveAlone);
        middle = [] { return shown("PleaseWaitDialog"); };
        endOnExit(driver);
        watch();
        QVERIFY(QMetaObject::invokeMethod(w(), "on_actionBackup_Vault_triggered"));
        if (cause == Cause::Idle)
            QTRY_VERIFY(w()->isScreenLocked());
        const QString folder = MainWindowTestAccess::dataFolder(w()) + QStringLiteral("/Backup/") + s->serial;
        QVERIFY(DriveBackup::isBackup(folder));
        const QString completed =
            QStringLiteral("The backup of your Flash Data was completed. It is in the folder '%1'. Click OK to "
                           "continue.")
                .arg(folder);
        if (cause == Cause::Escape) {
            poll.stop();
            QVERIFY(!w()->isScreenLocked());
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().value(1), completed);
            return;
        }
        loginAgain(driver, cause == Cause::Lock, cause == Cause::Lock ? QStringList{completed} : QStringList());
        QCOMPARE(driver.texts().value(cause == Cause::Lock ? 2 : 1), completed);
    }

    // The wait after the tenth wrong password, met at the password field.
    void backOff()
    {
        ui()->actionLock->trigger();
        QVERIFY(w()->isScreenLocked());
        MainWindowTestAccess::setFailedLoginCount(w(), 9);
        const auto waitShown = [] {
            const auto *dialog = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
            return dialog && dialog->isVisible();
        };
        int steps = 0;
        bool shownThroughout = true;
        LoginBackOff::setStepWait([&](int) {
            ++steps;
            if (fired && !waitShown())
                shownThroughout = false;
            // Room for the poll between two steps.
            QThread::msleep(2);
        });
        const auto restore = qScopeGuard([] { LoginBackOff::setStepWait({}); });
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectClass("QMessageBox").click("OK");
        middle = waitShown;
        watch();
        s->login(QStringLiteral("Wrong#Pass1"));
        poll.stop();
        QCOMPARE(steps, int(LoginBackOff::Steps));
        QVERIFY(shownThroughout);
        QCOMPARE(MainWindowTestAccess::failedLoginCount(w()), 0);
        QVERIFY(w()->isScreenLocked());
        QCOMPARE(driver.pending(), 0);
        s->login(s->options.password);
        QVERIFY(!w()->isScreenLocked());
    }

    // Restore Data of a backup of this drive: it runs to its end, and locks.
    void restore()
    {
        vaultPack(QStringLiteral("pack"), Files);
        const QString folder = MainWindowTestAccess::dataFolder(w()) + QStringLiteral("/Backup/") + s->serial;
        QDir().mkpath(folder);
        const ZORStick *stick = s->stick();
        const auto plan = DriveBackup::plan(s->serial, stick->getKeyFileName(), stick->getPhysicalSystemPath(),
                                            stick->getVolumeName(), {vault()->getVaultIdxFileName()});
        QVERIFY(DriveBackup::write(folder, plan, QDate::currentDate()).isEmpty());
        // Changed since the backup.
        vaultPack(QStringLiteral("pack"), 1, Files + 1);
        const QString title = QStringLiteral("Vennox Veltrane\u2122 V2.0 - Restore Data");
        ModalDriver driver(cause != Cause::Removed);
        driver.ignoreClass("QProgressDialog");
        driver.expectTitle(title).click(QStringLiteral(" Yes "));
        driver.expectClass("RestoreDialog").click(QStringLiteral("Restore"));
        driver.expectClass("QInputDialog").run([&](QWidget *window) {
            auto *dialog = qobject_cast<QInputDialog *>(window);
            dialog->setTextValue(s->options.password);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        driver.expectTitle(title).run([&](QWidget *) { shortIdle(); }).click(QStringLiteral(" Yes "));
        middle = [] {
            auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
            return progress && progress->isVisible() && progress->value() >= 1;
        };
        endOnExit(driver);
        watch();
        bool restored = false;
        QVERIFY(QMetaObject::invokeMethod(w(), "on_actionRestore_Vault_triggered", Q_RETURN_ARG(bool, restored)));
        QVERIFY(restored);
        loginAgain(driver, cause == Cause::Lock);
        QStringList before;
        for (int n = 1; n <= Files; ++n)
            before << fileName(n);
        QCOMPARE(vaultFiles(QStringLiteral("pack")), before);
    }

    // A vault file dragged out of the vault pane, the drag still held when
    // the lock comes: its plain copy is gone once the login page shows, and
    // a drop after it finds nothing to read.
    void dragOut()
    {
        vaultFile(QStringLiteral("pack"), QStringLiteral("secret.txt"), "plain secret");
        show(folder(QStringLiteral("pack")), {QStringLiteral("secret.txt")});
        if (cause == Cause::Idle)
            idle()->setInterval(1000);
        ModalDriver driver(cause != Cause::Removed);
        endOnExit(driver);
        bool made = false;
        bool goneAtLock = false;
        QList<QUrl> urls;
        // The drag's own loop, as QDrag::exec runs it, held until the login page shows.
        ZORView::setDragRunner([&](QDrag *drag, Qt::DropActions) {
            urls = drag->mimeData()->urls();
            plainCopy = urls.value(0).toLocalFile();
            made = readAll(plainCopy) == "plain secret";
            const bool locked = QTest::qWaitFor([this] { return w()->isScreenLocked(); }, 60000);
            goneAtLock = locked && !QFileInfo::exists(QFileInfo(plainCopy).absolutePath());
            return Qt::IgnoreAction;
        });
        middle = [&] { return made; };
        watch();
        dragSelected();
        QVERIFY(made);
        QVERIFY(goneAtLock);
        // What another program dropped on would read afterwards.
        QCOMPARE(urls.size(), 1);
        QVERIFY(!QFileInfo::exists(urls.first().toLocalFile()));
        // Nothing is left for the delayed removal either.
        QVERIFY(ZORView::pendingDragFolders().isEmpty());
        loginAgain(driver, false);
    }

    // The lock inside the box of a file that could not be deciphered for a
    // drag: the copy made before it is gone, nothing after it is deciphered,
    // no box of it shows over the login page, and the drag never starts.
    void dragOutBox()
    {
        for (const char *name : {"a.txt", "gone.txt", "z.txt"})
            vaultFile(QStringLiteral("pack"), QLatin1String(name), QByteArray("text of ") + name);
        ZORItemContainer *pack = folder(QStringLiteral("pack"));
        // Its payload is away while the drag is prepared, back once the box shows.
        const QString payload =
            static_cast<ZORFile *>(pack->getItem(QStringLiteral("gone.txt")))->GetFullPhysicalPath();
        QVERIFY(QFile::rename(payload, payload + QStringLiteral(".away")));
        show(pack, {QStringLiteral("a.txt"), QStringLiteral("gone.txt"), QStringLiteral("z.txt")});
        ModalDriver driver(cause != Cause::Removed);
        driver.expectClass("QMessageBox").run([&](QWidget *) {
            QFile::rename(payload + QStringLiteral(".away"), payload);
            shortIdle();
            plainCopy = dragCopy(QStringLiteral("a.txt"));
        });
        endOnExit(driver);
        int runs = 0;
        ZORView::setDragRunner([&](QDrag *, Qt::DropActions) {
            ++runs;
            return Qt::IgnoreAction;
        });
        middle = [&] { return !plainCopy.isEmpty(); };
        watch();
        dragSelected();
        QVERIFY(!plainCopy.isEmpty());
        QVERIFY(w()->isScreenLocked());
        QCOMPARE(runs, 0);
        QVERIFY(!QFileInfo::exists(QFileInfo(plainCopy).absolutePath()));
        QVERIFY(dragCopy(QStringLiteral("z.txt")).isEmpty());
        QVERIFY(ZORView::pendingDragFolders().isEmpty());
        QCOMPARE(driver.texts(), QStringList{QStringLiteral("Encrypted file doesn't exist.")});
        loginAgain(driver, false);
    }
};

QTEST_MAIN(TstLockInWork)
#include "tst_lockinwork.moc"
