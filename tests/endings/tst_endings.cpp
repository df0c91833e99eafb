#include "AppExit.h"
#include "AppPaths.h"
#include "ChildReport.h"
#include "ChildSession.h"
#include "DisplayRelease.h"
#include "DragEvents.h"
#include "DriveFile.h"
#include "FakeDocumentLauncher.h"
#include "FileFixtures.h"
#include "FileUtils.h"
#include "HungShare.h"
#include "LoginSession.h"
#include "MenuChoice.h"
#include "PreparedDrive.h"
#include "QuitSignals.h"
#include "SimulatedDrives.h"
#include "SingleInstance.h"
#include "SmallDisk.h"
#include "StartUpEnvironment.h"
#include "TestUserLock.h"
#include "UpdateDownload.h"
#include "UsersFolder.h"
#include "WorkingCopyNote.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORFolder.h"
#include "ZORVault.h"
#include "ZORView.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QDrag>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QUuid>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

#include <xcb/xcb.h>

// Every ending finishes what the program started and lets go of what it
// holds before the process ends: the plain copies a drag out of the vault
// left are wiped whole whenever the ending comes (File > Exit, the close,
// SIGTERM), a wipe stuck on a share that stopped answering holds the ending
// only for its bound, and a process kept alive by a stuck thread after its
// ending no longer owns the clipboard or the selection. Descriptors held on
// such a share never hold the ending, and the ending lets go of its own
// display connection only, never of one its launcher handed down.
namespace
{
using ChildReport::said;
using ChildReport::say;

constexpr int BoundMs = 60000;
constexpr int Piece = 64 * 1024; // what a wipe writes at a time
const QString Vault = QStringLiteral("USB Flash Drive");
std::atomic<bool> g_windowGone{false};

QByteArray plainOf(int n, int mib)
{
    return randomBytes(mib << 20, quint32(n));
}

// The bytes of the plain texts still found below `folder`: every 4 KiB
// block of every file compared with the block of each text at that offset
// (a wipe overwrites in place, so what it did not reach stays there).
qint64 plainBytesLeft(const QString &folder, const QList<QByteArray> &plains)
{
    constexpr int Block = 4096;
    qint64 left = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (it.fileInfo().isSymLink() || !file.open(QIODevice::ReadOnly))
            continue;
        for (qint64 offset = 0;; offset += Block) {
            const QByteArray block = file.read(Block);
            if (block.isEmpty())
                break;
            for (const QByteArray &plain : plains)
                if (block == QByteArray::fromRawData(plain.constData() + offset,
                                                     int(std::min<qint64>(Block, plain.size() - offset))))
                    left += block.size();
        }
    }
    return left;
}

// Selects every row of `container` in the vault pane's tree view and drags
// them a little way, as the user starts a drag out of the vault.
bool dragAll(LoginSession &s, ZORItemContainer *container)
{
    s.w->updateView(container);
    s.ui()->zorViewStackedWidget->setCurrentIndex(0);
    QAbstractItemView *view = s.ui()->treeView;
    view->selectAll();
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return false;
    dragOutOf(view, view->visualRect(rows.first()).center());
    return true;
}

// The child of dragCopiesWiped: `files` vault files of `mib` MiB dragged out
// of the vault pane; the ending `how` comes when the delayed wipe of their
// copies has written `endAt` pieces (0: before it begins), the wipe going on
// slowly after it. The window's destruction and the process's end as the
// program's entry does them.
int runDragEnding(const QString &how, int files, int mib, int endAt)
{
    int status = -1;
    // Never freed, as the program's own session: its folders, the private
    // folder among them, stay as the ending leaves them.
    LoginSession &s = *new LoginSession;
    {
        // The private folder a link to the user's folder the test looks at.
        const QString users = QFile::decodeName(qgetenv("TW_USERS_FOLDER"));
        if (!users.isEmpty() && !UsersFolder::linkTo(AppPaths::privateFolderName(), users))
            return 92;
        if (!SingleInstance::acquire())
            return 3;
        // The ending waits for a wipe that stopped getting on only so long;
        // this disk works, however busy the machine is that runs the test.
        AppExit::setWorkStallMs(BoundMs);
        if (!s.shownLoggedIn())
            return 90;
        say("home: " + s.env.home().toUtf8());
        say("private: " + AppPaths::privateFolder().toUtf8());
        ZORVault *vault = LoginSession::vault(Vault);
        if (!vault)
            return 91;
        ZORItemContainer *pack = vault->addFolder(QStringLiteral("pack"));
        QTemporaryDir scratch;
        for (int n = 1; n <= files; ++n) {
            const QString source = writeFixture(scratch.filePath(QStringLiteral("f%1.bin").arg(n)), plainOf(n, mib));
            pack->addFile(source)->encrypt(source, ZOREncryptionAES128);
        }
        s.w->onFileSystemChanged(vault);

        ZORView::setDragFolderRemovalDelay(endAt == 0 ? 600000 : 0);
        ZORView::setDragRunner([](QDrag *drag, Qt::DropActions) {
            for (const QUrl &url : drag->mimeData()->urls())
                say("copy: " + url.toLocalFile().toUtf8());
            return Qt::CopyAction;
        });
        MainWindow *w = s.w.get();
        QuitSignals::install([w](int) { w->quitOnSignal(); });
        const auto end = [w, &s, how] {
            if (how == QLatin1String("exit"))
                MenuChoice::fromMenuBar(w, s.ui()->menuFile, s.ui()->actionExit);
            else if (how == QLatin1String("close"))
                w->close();
            else if (how == QLatin1String("SIGTERM"))
                ::kill(::getpid(), SIGTERM);
            else
                ::kill(::getpid(), SIGKILL);
        };
        std::atomic<int> pieces{0};
        QThread *windowThread = w->thread();
        FileUtils::setWipePieceStep([&pieces, endAt, windowThread, w, end] {
            if (QThread::currentThread() == windowThread)
                return;
            const int n = ++pieces;
            if (n == endAt) {
                say("ending at piece: " + QByteArray::number(n));
                QMetaObject::invokeMethod(w, end, Qt::QueuedConnection);
                // The rest of the wipe comes once the window is gone and the
                // process's end has begun.
                for (int waited = 0; !g_windowGone && waited < BoundMs; waited += 10)
                    QThread::msleep(10);
            } else if (n > endAt) {
                QThread::msleep(2);
            }
        });
        if (!dragAll(s, pack))
            return 92;
        if (endAt == 0)
            QTimer::singleShot(0, w, end);
        status = QApplication::exec();
        s.w.reset();
        say("ended");
    }
    g_windowGone = true;
    AppExit::endProcess(status);
}

// A later start in the home folder `home` (its private folder below it), up
// to its login page.
int runNextStart(const QString &home)
{
    LoginSession s;
    qputenv("HOME", QFile::encodeName(home));
    if (!s.start())
        return 90;
    say("started");
    AppExit::endProcess(0);
}

// The child of stuckRemovalBounded: a wipe the program started stuck on the
// share, then a refused start-up's ending.
int runStuckRemoval(const QString &share)
{
    if (!SingleInstance::acquire())
        return 3;
    say("lock: " + SingleInstance::lockPath().toUtf8());
    AppExit::setWorkStallMs(2000);
    FileUtils::removeDelayed(share + QStringLiteral("/copy.txt"), true);
    QThread::msleep(500);
    say("ended");
    AppExit::exit(0);
}

// The child of selectionsLetGo: logged in and locked (the lock takes the
// clipboard and the selection), then closed; the last step of its end waits
// on the share, as a process whose thread waits there stays behind.
int runHeldEnding(const QString &share)
{
    int status = -1;
    LoginSession &s = *new LoginSession;
    {
        if (!SingleInstance::acquire())
            return 3;
        DisplayRelease::install();
        if (!s.startLoggedIn())
            return 90;
        s.w->show();
        s.ui()->actionLock->trigger();
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (!s.w->isScreenLocked() || !clipboard->ownsClipboard() || !clipboard->ownsSelection())
            return 91;
        say("locked");
        MainWindow *w = s.w.get();
        QTimer::singleShot(0, w, [w] { w->close(); });
        status = QApplication::exec();
        s.w.reset();
    }
    AppExit::addProcessEndStep([share] {
        say("released");
        QFileInfo::exists(share + QStringLiteral("/any"));
    });
    AppExit::endProcess(status);
}

// The child of deadShareDescriptors and launcherConnectionStays: logged in
// on the display, owning the clipboard and the selection, holding `count`
// descriptors on `share` (none for "-"), then ended as `how` says (File >
// Exit or SIGTERM), the window's destruction and the process's end as the
// program's entry does them.
int runDisplayEnding(const QString &how, const QString &share, int count)
{
    int status = -1;
    LoginSession &s = *new LoginSession;
    {
        if (!SingleInstance::acquire())
            return 3;
        DisplayRelease::install();
        if (!s.startLoggedIn())
            return 90;
        s.w->show();
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("copied"), QClipboard::Clipboard);
        clipboard->setText(QStringLiteral("selected"), QClipboard::Selection);
        if (!clipboard->ownsClipboard() || !clipboard->ownsSelection())
            return 91;
        if (share != QLatin1String("-")) {
            // As a file dialog or the computer pane leaves them: opened on the
            // share while it still answered (a path's own descriptor needs no
            // answer), each a link into the share.
            rlimit limit{};
            ::getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, rlim_t(count) + 1024);
            ::setrlimit(RLIMIT_NOFILE, &limit);
            const QByteArray path = QFile::encodeName(share);
            for (int n = 0; n < count; ++n)
                if (::open(path.constData(), O_PATH | O_CLOEXEC) < 0)
                    return 92;
        }
        say("held: " + QByteArray::number(count));
        MainWindow *w = s.w.get();
        QuitSignals::install([w](int) { w->quitOnSignal(); });
        QTimer::singleShot(0, w, [w, &s, how] {
            if (how == QLatin1String("exit"))
                MenuChoice::fromMenuBar(w, s.ui()->menuFile, s.ui()->actionExit);
            else
                ::kill(::getpid(), SIGTERM);
        });
        status = QApplication::exec();
        s.w.reset();
        say("ended");
    }
    AppExit::endProcess(status);
}

// Who owns the clipboard and the primary selection, as the display server
// tells on `connection`: " <clipboard> <primary>", 0 for none.
QByteArray selectionOwners(xcb_connection_t *connection)
{
    const QByteArray name("CLIPBOARD");
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr);
    QByteArray owners;
    for (xcb_atom_t selection : {atom ? atom->atom : xcb_atom_t(XCB_NONE), xcb_atom_t(XCB_ATOM_PRIMARY)}) {
        xcb_get_selection_owner_reply_t *owner =
            xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
        owners += ' ' + QByteArray::number(owner ? owner->owner : 0xffffffffu);
        free(owner);
    }
    free(atom);
    return owners;
}

// The next start's first look at the clipboard and the selection, and who
// owns them as the display server tells.
int runClipboardQuestion()
{
    QElapsedTimer timer;
    timer.start();
    QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    QGuiApplication::clipboard()->text(QClipboard::Selection);
    say("answered in: " + QByteArray::number(timer.elapsed()));

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 4;
    const QByteArray owners = selectionOwners(connection);
    xcb_disconnect(connection);
    say("owners:" + owners);
    return 0;
}

// An X server of the test's own (Xvfb on a free display).
class PrivateDisplay
{
public:
    // With `tcp`, it listens on the loopback network too, and display()
    // names it there ("127.0.0.1:N").
    explicit PrivateDisplay(bool tcp = false)
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                              tcp ? QStringLiteral("-listen") : QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                              QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24")});
        if (!m_server.waitForStarted(BoundMs))
            return;
        QElapsedTimer timer;
        timer.start();
        while (!m_server.canReadLine() && timer.elapsed() < BoundMs && m_server.state() == QProcess::Running)
            m_server.waitForReadyRead(1000);
        const QByteArray number = m_server.readLine().trimmed();
        if (!number.isEmpty())
            m_display = (tcp ? QStringLiteral("127.0.0.1:") : QStringLiteral(":")) + QString::fromLatin1(number);
        // One that cannot run here ends at once; one still silent is slow or
        // hung, which is no reason to skip.
        else if (m_server.state() == QProcess::Running)
            QTest::qFail("Xvfb named no display in time", __FILE__, __LINE__);
    }
    ~PrivateDisplay()
    {
        m_server.terminate();
        m_server.waitForFinished(BoundMs);
    }
    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// The environment of a child: its temporary files below `folder`.
QProcessEnvironment childEnvironment(const QString &folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), folder);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), folder + QStringLiteral("/cache"));
    return env;
}

// Waits for `line` in the child's output, gathering it into `output`.
bool waitForLine(QProcess &child, QByteArray &output, const QByteArray &line)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        output += child.readAllStandardOutput();
        if (("\n" + output).contains("\n" + line + "\n"))
            return true;
        if (timer.elapsed() > BoundMs || (!child.waitForReadyRead(1000) && child.state() != QProcess::Running))
            return false;
    }
}

// The drive of the killed wipes of an edited copy, and its document.
const QString EditSerial = QStringLiteral("EDITWIPE01");
const QString EditName = QStringLiteral("big.bin");
constexpr int EditMiB = 2;
// Two documents the user saved beside the copy (a Save As), of 1 MiB each.
const QStringList SavedNames{QStringLiteral("letter-a.txt"), QStringLiteral("letter-b.txt")};
constexpr int SavedPieces = (1 << 20) / Piece;
QByteArray savedContent(int n)
{
    return randomBytes(1 << 20, quint32(50 + n));
}
QByteArray editBefore()
{
    return randomBytes(EditMiB << 20, 41);
}
QByteArray editAfter()
{
    return randomBytes(EditMiB << 20, 42);
}

// The window of a later run on the drive prepared by the parent, its private
// folder below `home`, started and logged in; null when a step failed.
std::unique_ptr<MainWindow> loggedInOn(const QString &home, const QString &serial = EditSerial)
{
    return ChildSession::loggedInOn(home, serial, Vault);
}

ZORItemContainer *documents()
{
    return dynamic_cast<ZORItemContainer *>(
        ZORFileSystem::getInstance()->findItemByPath(Vault + QStringLiteral("/Documents")));
}

QByteArray plainOfItem(const ZORFile *file)
{
    return ChildSession::plainOfItem(file, LoginSession::vault(Vault));
}

// A double click on the row of `name` in the vault pane's details view.
bool openRow(MainWindow *w, ZORItemContainer *container, const QString &name)
{
    w->showFileSystemView();
    w->updateView(container);
    w->form()->zorViewStackedWidget->setCurrentIndex(0);
    QAbstractItemView *view = w->form()->treeView;
    QAbstractItemModel *model = view->model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data().toString() != name)
            continue;
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return true;
    }
    return false;
}

// Whether this process holds a file below `folder` open (a wipe writing it).
bool writingBelow(const QString &folder)
{
    const QString prefix = folder + QLatin1Char('/');
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (QFile::symLinkTarget(fds.filePath(fd)).startsWith(prefix))
            return true;
    return false;
}

// Kills the process with SIGKILL at the `at`-th piece a wipe writes into a
// file below `folder`.
void killAtWipePiece(const QString &folder, int at)
{
    auto pieces = std::make_shared<int>(0);
    FileUtils::setWipePieceStep([folder, at, pieces] {
        if (!writingBelow(folder) || ++*pieces < at)
            return;
        say("killed at piece: " + QByteArray::number(*pieces));
        ::kill(::getpid(), SIGKILL);
    });
}

// Kills the process with SIGKILL at `at` of the vault save that names the
// files saved beside a copy ("written": the new index complete beside the
// old one; "synced": in place and synced).
void killAtTakeInSave(const QByteArray &at)
{
    ZORVault::setSaveStepSeam([at](const char *step) {
        ZORItemContainer *docs = documents();
        if (at != step || !docs || !docs->getItem(SavedNames.first()))
            return;
        say("killed at save step: " + at);
        ::kill(::getpid(), SIGKILL);
    });
}

// Every box shown is told and answered: none may hold the run. One whose
// text holds `killAt` is left waiting, and the process killed. The login's
// report of the vaults it read is told by its lists.
std::atomic<int> g_boxesSeen{0};
void answerBoxes(QTimer *timer, const QString &killAt = QString())
{
    QObject::connect(timer, &QTimer::timeout, [killAt] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *report = qobject_cast<QDialog *>(top);
                report && report->isVisible() && report->objectName() == QLatin1String("VaultLoadReport")) {
                QStringList lists;
                for (const QPlainTextEdit *list : report->findChildren<QPlainTextEdit *>())
                    lists << list->objectName() + QLatin1Char('=') + list->toPlainText();
                say("report: " + lists.join(QLatin1Char(' ')).toUtf8().replace('\n', ' '));
                report->accept();
            }
            if (auto *box = qobject_cast<QMessageBox *>(top); box && box->isVisible()) {
                say("box: " + box->text().toUtf8().replace('\n', ' '));
                ++g_boxesSeen;
                if (!killAt.isEmpty() && box->text().contains(killAt)) {
                    say("killed at the box");
                    ::kill(::getpid(), SIGKILL);
                }
                box->done(0);
            }
        }
    });
    timer->start(50);
}

// The children of editedCopyWipeKilled, on the drive the parent prepared and
// the private folder below `home`:
// "open": opens the document and saves an edit into its copy; `how` says
//   what follows: "exit" or "lock" once the edit is in its item (File > Exit,
//   the window then going as at the program's end, or File > Lock), each
//   killed at the `at`-th piece of the copy's wipe; "leave": killed at once,
//   the edit left in the copy; "saved": the same, with two documents saved
//   beside the copy ("index-written", "index-synced" too);
// "login": the login, whose recovery takes the edit or the saved documents
//   left in, killed at the `at`-th piece of the wipes in the copy's folder,
//   or for "index-<step>" at that step of the index save naming them.
int runEditedCopyWipe(const QString &step, const QString &how, const QString &home, int at)
{
    StartUpEnvironment env;
    FakeDocumentLauncher::Scope launcher;
    if (step == QLatin1String("login")) {
        QString copyFolder;
        for (const QString &name :
             QDir(home + QStringLiteral("/.qttest/cache/tarnwell")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (WorkingCopyNote::isCopyFolderName(name))
                copyFolder = home + QStringLiteral("/.qttest/cache/tarnwell/") + name;
        if (copyFolder.isEmpty())
            return 80;
        if (how.startsWith(QLatin1String("index-")))
            killAtTakeInSave(how.mid(6).toUtf8());
        else
            killAtWipePiece(copyFolder, at);
        loggedInOn(home);
        return 81;
    }
    std::unique_ptr<MainWindow> w = loggedInOn(home);
    ZORItemContainer *docs = documents();
    if (!w || !docs)
        return 90;
    QTemporaryDir scratch;
    const QString source = writeFixture(scratch.filePath(EditName), editBefore());
    ZORFile *file = docs->addFile(source);
    file->encrypt(source, ZOREncryptionTypes(LoginSession::vault(Vault)->GetVaultType()));
    w->onFileSystemChanged(LoginSession::vault(Vault));
    if (!openRow(w.get(), docs, EditName))
        return 91;
    const QString copy = MainWindow::tempPath + QLatin1Char('/') +
                         QFileInfo(file->GetFullPhysicalPath()).completeBaseName() + QLatin1Char('/') + EditName;
    say("private: " + AppPaths::privateFolder().toUtf8());
    if (!QFileInfo(copy).isFile() || !writeFile(copy, editAfter()))
        return 92;
    if (how == QLatin1String("saved") || how.startsWith(QLatin1String("index-"))) {
        for (int n = 0; n < SavedNames.size(); ++n)
            if (!writeFile(QFileInfo(copy).path() + QLatin1Char('/') + SavedNames.at(n), savedContent(n)))
                return 95;
        ::kill(::getpid(), SIGKILL);
    }
    if (how == QLatin1String("leave"))
        ::kill(::getpid(), SIGKILL);
    if (how == QLatin1String("exit-saved")) {
        // A Save As beside the copy, then File > Exit: kept for the next login.
        if (!writeFile(QFileInfo(copy).path() + QLatin1Char('/') + SavedNames.first(), savedContent(0)))
            return 95;
        MenuChoice::fromMenuBar(w.get(), w->form()->menuFile, w->form()->actionExit);
        w.reset();
        say("ended");
        AppExit::endProcess(0);
    }
    // The application's save goes back by itself.
    QElapsedTimer timer;
    timer.start();
    while (plainOfItem(file) != editAfter()) {
        if (timer.elapsed() > BoundMs)
            return 93;
        QTest::qWait(200);
    }
    say("written back");
    killAtWipePiece(QFileInfo(copy).path(), at);
    if (how == QLatin1String("lock")) {
        MenuChoice::fromMenuBar(w.get(), w->form()->menuFile, w->form()->actionLock);
    } else {
        MenuChoice::fromMenuBar(w.get(), w->form()->menuFile, w->form()->actionExit);
        w.reset();
    }
    say("not killed");
    return 94;
}

// The next start and login after the kill: what the item holds, the items
// beside it, the boxes shown, and every file left below the private folder
// but the program's own lock.
int runEditedCopyCheck(const QString &home, const QString &serial)
{
    StartUpEnvironment env;
    FakeDocumentLauncher::Scope launcher;
    QTimer boxes;
    answerBoxes(&boxes);
    std::unique_ptr<MainWindow> w = loggedInOn(home, serial);
    ZORItemContainer *docs = documents();
    if (!w || !docs)
        return 90;
    QTest::qWait(1000);
    QStringList items;
    for (int i = 0; i < docs->getItemCount(); ++i)
        items << docs->getItemAt(i)->GetDisplayName();
    items.sort();
    say("items: " + items.join(QLatin1Char('|')).toUtf8());
    auto *file = dynamic_cast<ZORFile *>(docs->getItem(EditName));
    const QByteArray content = file ? plainOfItem(file) : QByteArray();
    say("content: " + QByteArray(content == editAfter() ? "edit" : content == editBefore() ? "before" : "other"));
    for (int n = 0; n < SavedNames.size(); ++n)
        if (auto *saved = dynamic_cast<ZORFile *>(docs->getItem(SavedNames.at(n))))
            say("saved: " + QByteArray(plainOfItem(saved) == savedContent(n) ? "whole" : "other"));
    ChildReport::sayLeftInPrivateFolder();
    w.reset();
    AppExit::endProcess(0);
}

// The files of the vault's "Documents" in indexGoneKilled, each added and
// saved on its own: the index's ".bak" lacks the last.
const QStringList IndexGoneNames{QStringLiteral("first.txt"), QStringLiteral("second.txt")};

// The children of indexGoneKilled, on the drive the parent prepared and the
// private folder below `home`: "atOnce": the files added, the vault's index
// removed from outside and the process killed at once; "afterPoll": the same,
// killed once the drive poll has written the index again; "check": the next
// start and login, saying the items of "Documents" whose content is whole.
int runIndexGone(const QString &step, const QString &home)
{
    StartUpEnvironment env;
    QTimer boxes;
    answerBoxes(&boxes);
    std::unique_ptr<MainWindow> w = loggedInOn(home);
    ZORItemContainer *docs = documents();
    ZORVault *vault = LoginSession::vault(Vault);
    if (!w || !docs || !vault)
        return 90;
    if (step == QLatin1String("check")) {
        QTest::qWait(1000);
        QStringList whole;
        for (const QString &name : IndexGoneNames)
            if (auto *file = dynamic_cast<ZORFile *>(docs->getItem(name)); file && plainOfItem(file) == name.toUtf8())
                whole << name;
        say("whole: " + whole.join(QLatin1Char('|')).toUtf8());
        w.reset();
        AppExit::endProcess(0);
    }
    QTemporaryDir scratch;
    for (const QString &name : IndexGoneNames) {
        const QString source = writeFixture(scratch.filePath(name), name.toUtf8());
        docs->addFile(source)->encrypt(source, ZOREncryptionTypes(vault->GetVaultType()));
        w->onFileSystemChanged(vault);
    }
    const QString index = vault->getVaultIdxFileName();
    if (!QFile::remove(index))
        return 91;
    if (step == QLatin1String("afterPoll")) {
        QElapsedTimer timer;
        timer.start();
        while (!QFileInfo::exists(index) || g_boxesSeen == 0) {
            if (timer.elapsed() > BoundMs)
                return 92;
            QTest::qWait(100);
        }
    }
    ChildReport::killHere(step.toUtf8());
    return 93;
}

// The children of keptEditWord, on the drive the parent prepared:
// "open": opens a small document and saves a larger edit into its copy,
//   which the drive refuses (the write seam says it is full for "exit" and
//   "lock"; for "signal" the drive is full); then File > Exit, File > Lock
//   and at once the login, or SIGTERM;
// "login": the next start's login.
// The box of an edit written back at a login is left waiting, and the
// process killed.
int runKeptEdit(const QString &step, const QString &how, const QString &home)
{
    StartUpEnvironment env;
    FakeDocumentLauncher::Scope launcher;
    QTimer boxes;
    answerBoxes(&boxes, QStringLiteral("this login has written it back"));
    if (step == QLatin1String("login")) {
        loggedInOn(home);
        say("not killed");
        return 81;
    }
    std::unique_ptr<MainWindow> w = loggedInOn(home);
    ZORItemContainer *docs = documents();
    if (!w || !docs)
        return 90;
    QTemporaryDir scratch;
    const QString source = writeFixture(scratch.filePath(EditName), randomBytes(64 << 10, 43));
    ZORFile *file = docs->addFile(source);
    file->encrypt(source, ZOREncryptionTypes(LoginSession::vault(Vault)->GetVaultType()));
    w->onFileSystemChanged(LoginSession::vault(Vault));
    if (!openRow(w.get(), docs, EditName))
        return 91;
    const QString copy = MainWindow::tempPath + QLatin1Char('/') +
                         QFileInfo(file->GetFullPhysicalPath()).completeBaseName() + QLatin1Char('/') + EditName;
    const QString mount = qEnvironmentVariable("TARNWELL_SIMULATED_DRIVES") + QLatin1Char('/') + EditSerial;
    if (how != QLatin1String("signal"))
        DriveFile::setWriteSeam(
            [mount](const QString &target) { return FileUtils::liesUnder(target, mount) ? ENOSPC : 0; });
    if (!QFileInfo(copy).isFile() || !writeFile(copy, editAfter()))
        return 92;
    // The refusal's box.
    QElapsedTimer timer;
    timer.start();
    while (g_boxesSeen == 0) {
        if (timer.elapsed() > BoundMs)
            return 93;
        QTest::qWait(100);
    }
    MainWindow *window = w.get();
    if (how == QLatin1String("lock")) {
        MenuChoice::fromMenuBar(window, window->form()->menuFile, window->form()->actionLock);
        DriveFile::setWriteSeam(nullptr);
        auto *field = window->findChild<QLineEdit *>(QStringLiteral("ledPassword"));
        if (!window->isScreenLocked() || !field)
            return 94;
        field->setText(PreparedDrive::Options().password);
        QTest::keyClick(field, Qt::Key_Return);
        QTest::qWait(1000);
        say("not killed");
        return 95;
    }
    int status = 0;
    if (how == QLatin1String("exit")) {
        MenuChoice::fromMenuBar(window, window->form()->menuFile, window->form()->actionExit);
    } else {
        QuitSignals::install([window](int) { window->quitOnSignal(); });
        QTimer::singleShot(0, [] { ::kill(::getpid(), SIGTERM); });
        status = QApplication::exec();
    }
    w.reset();
    say("ended");
    AppExit::endProcess(status);
}

// The document of the words an ending leaves for the next login.
const QString WordName = QStringLiteral("diagnosis.txt");
const QString SecondNameTold =
    QStringLiteral("The working copies of these items had a second name on this computer: each was removed, not "
                   "wiped, and its content is still under that name: Documents/diagnosis.txt");

// The children of unlinkedCopyWord, on drive `serial` and the private folder
// below `home`:
// "open": opens a document, gives its copy a second name outside the
//   private folder, and File > Exit, which can only unlink the copy;
// "login": a login whose box naming that copy is left waiting, and the
//   process killed;
// "pull": a login whose box naming it is answered just after the drive
//   was pulled; then the drive poll comes.
int runUnlinkedWord(const QString &step, const QString &home, const QString &serial)
{
    StartUpEnvironment env;
    FakeDocumentLauncher::Scope launcher;
    QTimer boxes;
    const QString mount = qEnvironmentVariable("TARNWELL_SIMULATED_DRIVES") + QLatin1Char('/') + serial;
    if (step == QLatin1String("pull")) {
        QObject::connect(&boxes, &QTimer::timeout, [mount] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(top); box && box->isVisible()) {
                    say("box: " + box->text().toUtf8().replace('\n', ' '));
                    if (box->text().contains(QStringLiteral("had a second name")) &&
                        QDir().rename(mount, QFileInfo(mount).path() + QStringLiteral("/.pulled")))
                        say("pulled");
                    box->done(0);
                }
        });
        boxes.start(50);
    } else {
        answerBoxes(&boxes, step == QLatin1String("login") ? QStringLiteral("had a second name") : QString());
    }
    std::unique_ptr<MainWindow> w = loggedInOn(home, serial);
    if (!w)
        return 90;
    if (step == QLatin1String("login")) {
        say("not killed");
        return 81;
    }
    if (step == QLatin1String("pull")) {
        QTest::qWait(500);
        MainWindow::isUnmount = true;
        MainWindowTestAccess::MountUnmountUSB(w.get());
        say("not ended");
        return 82;
    }
    ZORItemContainer *docs = documents();
    if (!docs)
        return 91;
    QTemporaryDir scratch;
    const QString source = writeFixture(scratch.filePath(WordName), "what the doctor said");
    ZORFile *file = docs->addFile(source);
    file->encrypt(source, ZOREncryptionTypes(LoginSession::vault(Vault)->GetVaultType()));
    w->onFileSystemChanged(LoginSession::vault(Vault));
    if (!openRow(w.get(), docs, WordName))
        return 92;
    const QString copy = MainWindow::tempPath + QLatin1Char('/') +
                         QFileInfo(file->GetFullPhysicalPath()).completeBaseName() + QLatin1Char('/') + WordName;
    const QString second = home + QStringLiteral("/kept diagnosis.txt");
    QFile::remove(second);
    if (::link(QFile::encodeName(copy).constData(), QFile::encodeName(second).constData()) != 0)
        return 93;
    MainWindow *window = w.get();
    MenuChoice::fromMenuBar(window, window->form()->menuFile, window->form()->actionExit);
    w.reset();
    say("ended");
    AppExit::endProcess(0);
}

// The child of pulledDriveKeptEdit: opens a document, pulls the drive (its
// folder under a hidden name, which the drive layer ignores), saves an edit
// into the copy, which cannot go back, then the drive poll comes and ends
// the session. `when` "duringWriteBack" pulls it only once the edit's new
// payload is written, as the save of the vault's index begins.
int runPulledEdit(const QString &home, const QString &when)
{
    StartUpEnvironment env;
    FakeDocumentLauncher::Scope launcher;
    QTimer boxes;
    answerBoxes(&boxes);
    std::unique_ptr<MainWindow> w = loggedInOn(home);
    ZORItemContainer *docs = documents();
    if (!w || !docs)
        return 90;
    QTemporaryDir scratch;
    const QString source = writeFixture(scratch.filePath(EditName), randomBytes(64 << 10, 43));
    ZORFile *file = docs->addFile(source);
    file->encrypt(source, ZOREncryptionTypes(LoginSession::vault(Vault)->GetVaultType()));
    w->onFileSystemChanged(LoginSession::vault(Vault));
    if (!openRow(w.get(), docs, EditName))
        return 91;
    const QString copy = MainWindow::tempPath + QLatin1Char('/') +
                         QFileInfo(file->GetFullPhysicalPath()).completeBaseName() + QLatin1Char('/') + EditName;
    const QString mount = qEnvironmentVariable("TARNWELL_SIMULATED_DRIVES") + QLatin1Char('/') + EditSerial;
    const QString pulled = QFileInfo(mount).path() + QStringLiteral("/.pulled");
    if (when == QLatin1String("duringWriteBack")) {
        ZORVault::setSaveStepSeam([mount, pulled](const char *step) {
            if (std::strcmp(step, "start") == 0 && QFileInfo::exists(mount) && QDir().rename(mount, pulled))
                say("pulled during the write-back");
        });
    } else if (!QDir().rename(mount, pulled)) {
        return 92;
    }
    if (!QFileInfo(copy).isFile() || !writeFile(copy, editAfter()))
        return 93;
    // The watcher's box: the edit did not go back.
    QElapsedTimer timer;
    timer.start();
    while (g_boxesSeen == 0) {
        if (timer.elapsed() > BoundMs)
            return 94;
        QTest::qWait(100);
    }
    MainWindow::isUnmount = true;
    MainWindowTestAccess::MountUnmountUSB(w.get());
    say("not ended");
    return 95;
}

// The note of words for the next login below `folder`, wherever the data
// folder lies; empty when there is none.
QString keptEditsNoteBelow(const QString &folder)
{
    QDirIterator it(folder, {QStringLiteral("kept-edits.lost")}, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

// Runs this program as a child with `arguments`, its output gathered into
// `output`: its exit code, -1 when it was killed. One that did not end in
// time fails the test (ChildProcess::waitForEnd) and gives -2.
int runStep(const QProcessEnvironment &env, const QStringList &arguments, QByteArray *output)
{
    const ChildRun run = ChildProcess::run(QCoreApplication::applicationFilePath(), arguments, env, 4 * BoundMs);
    *output = run.output;
    qInfo().noquote() << arguments.join(' ') << "\n" << *output;
    return !run.ended ? -2 : run.killed() ? -1 : run.exitCode;
}
} // namespace

class TstEndings : public QObject
{
    Q_OBJECT

private slots:
    // The private folder is a link to a folder of the user's holding the
    // user's files and folders: a start, a login and File > Exit leave every
    // one of them byte for byte and mode for mode, the empty folder too. So
    // does the next start after a kill, which still takes what the killed run
    // left of the program's own there, of this version's forms or an
    // earlier one's.
    void usersFolderKept()
    {
        LoginSession s;
        QTemporaryDir disk;
        const QString data = disk.filePath(QStringLiteral("data/cache"));
        QVERIFY(UsersFolder::plant(data));
        QVERIFY(UsersFolder::linkTo(AppPaths::privateFolderName(), data));
        const QStringList before = UsersFolder::look(data);

        QVERIFY(SingleInstance::acquire());
        QVERIFY(s.shownLoggedIn());
        QCOMPARE(MainWindow::tempPath, QFileInfo(data).canonicalFilePath());
        QCOMPARE(UsersFolder::look(data), before);
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionExit));
        s.w.reset();
        SingleInstance::release();
        QCOMPARE(UsersFolder::look(data), before);
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/tarnwell-running.lock")));

        // What a killed run leaves: a settings check (private, with the lock
        // QSettings keeps beside it, and the record made before it), drags'
        // copies and an empty copy folder, the note of a copy folder gone,
        // an update's download folder (the archive cut short, the unpacking
        // begun) and the start lock.
        const QString check = data + QStringLiteral("/tarnwell-settings-Qx12ab.ini");
        QVERIFY(writeFile(check, "[Settings]\npasswordhint=plain\n"));
        QVERIFY(QFile::setPermissions(check, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(writeFile(check + QStringLiteral(".lock"), "4242\nVennoxVeltrane\nhost\n"));
        const QString record = data + QStringLiteral("/tarnwell-settings-Qx12ab.made");
        QVERIFY(writeFile(record, "tarnwell settings check\n"));
        QStringList left{check, check + QStringLiteral(".lock"), record};
        const QString download = UpdateDownload::makeFolder(data);
        QVERIFY(!download.isEmpty());
        QVERIFY(AppPaths::makePrivateFolder(download + QStringLiteral("/liteUpdater")));
        QVERIFY(writeFile(download + QStringLiteral("/update.archive"), "cut sh"));
        QVERIFY(writeFile(download + QStringLiteral("/liteUpdater/readme.txt"), "unpacked"));
        left << download << UpdateDownload::recordPath(download);
        QVERIFY(writeFile(data + QStringLiteral("/tarnwell-running.lock"), "4242\n"));
        for (const QString &form : {QStringLiteral("/tarnwell-drag-"), QStringLiteral("/drag-")}) {
            const QString drag = data + form + QUuid::createUuid().toString();
            QVERIFY(AppPaths::makePrivateFolder(drag));
            QVERIFY(writeFile(drag + QStringLiteral("/dragged.txt"), "plain"));
            left << drag;
        }
        left << data + QLatin1Char('/') + QUuid::createUuid().toString();
        QVERIFY(QDir().mkpath(left.last()));
        left << WorkingCopyNote::pathFor(data + QLatin1Char('/') + QUuid::createUuid().toString());
        QVERIFY(writeFile(left.last(), "a note"));

        QVERIFY(SingleInstance::acquire());
        s.w = std::make_unique<MainWindow>();
        QCOMPARE(UsersFolder::look(data), before);
        for (const QString &path : qAsConst(left))
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        s.w.reset();
        SingleInstance::release();
        QCOMPARE(UsersFolder::look(data), before);
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/tarnwell-running.lock")));
        QCOMPARE(QDir(data).entryList({QStringLiteral("tarnwell-running.lock.set-aside-*")},
                                      QDir::AllEntries | QDir::System),
                 QStringList());
    }

    // Vault files dragged out of the vault pane leave plain copies in the
    // private folder, wiped shortly after on a thread of their own. Whatever
    // moment of that wipe the ending comes at, no plain byte of them is left
    // once the process has ended; what a killed process left is wiped by the
    // next start. The private folder is a link to a folder of the user's,
    // whose files all of it leaves as they were.
    void dragCopiesWiped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("mib");
        QTest::addColumn<int>("endAt");
        const int large = 32;
        const int pieces = (large << 20) / Piece;
        QTest::newRow("exit") << "exit" << 1 << large << pieces / 2;
        QTest::newRow("close") << "close" << 1 << large << pieces / 2;
        QTest::newRow("SIGTERM") << "SIGTERM" << 1 << large << pieces / 2;
        const int small = 2;
        const int each = (small << 20) / Piece;
        QTest::newRow("manyBefore") << "exit" << 6 << small << 0;
        QTest::newRow("manyFirstPiece") << "exit" << 6 << small << 1;
        QTest::newRow("manyFileEnd") << "SIGTERM" << 6 << small << each;
        QTest::newRow("manyNextFile") << "close" << 6 << small << each + 1;
        QTest::newRow("manyLastPiece") << "exit" << 6 << small << 6 * each;
        QTest::newRow("killed") << "SIGKILL" << 6 << small << 3 * each;
    }
    void dragCopiesWiped()
    {
        QFETCH(QString, how);
        QFETCH(int, files);
        QFETCH(int, mib);
        QFETCH(int, endAt);
        QTemporaryDir folder;
        const QString users = folder.filePath(QStringLiteral("data/cache"));
        QVERIFY(UsersFolder::plant(users));
        const QStringList before = UsersFolder::look(users);
        QProcess child;
        QProcessEnvironment env = childEnvironment(folder.path());
        env.insert(QStringLiteral("TW_USERS_FOLDER"), users);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--drag-ending"), how, QString::number(files), QString::number(mib),
                     QString::number(endAt)});
        QVERIFY(child.waitForFinished(4 * BoundMs));
        const QByteArray output = child.readAllStandardOutput();
        qInfo().noquote() << output;
        const bool killed = how == QLatin1String("SIGKILL");
        QCOMPARE(child.exitStatus(), killed ? QProcess::CrashExit : QProcess::NormalExit);
        if (!killed) {
            QCOMPARE(child.exitCode(), 0);
            QVERIFY(output.contains("\nended\n"));
        }
        if (endAt > 0)
            QCOMPARE(said(output, "ending at piece"), QStringList{QString::number(endAt)});
        const QStringList copies = said(output, "copy");
        QCOMPARE(copies.size(), files);
        const QString privateFolder = said(output, "private").value(0);
        QCOMPARE(privateFolder, QFileInfo(users).canonicalFilePath());
        QCOMPARE(UsersFolder::look(users), before);
        QList<QByteArray> plains;
        for (int n = 1; n <= files; ++n)
            plains << plainOf(n, mib);

        if (killed) {
            // The kill cut the wipe: the next start wipes what it left.
            QVERIFY(plainBytesLeft(privateFolder, plains) > 0);
            QProcess next;
            next.setProcessEnvironment(childEnvironment(folder.path()));
            next.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            next.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--next-start"), said(output, "home").value(0)});
            QVERIFY(next.waitForFinished(4 * BoundMs));
            QCOMPARE(next.exitCode(), 0);
            QVERIFY(next.readAllStandardOutput().endsWith("\nstarted\n"));
        }
        for (const QString &copy : copies)
            QVERIFY2(!QFileInfo::exists(QFileInfo(copy).absolutePath()), qPrintable(copy));
        QCOMPARE(plainBytesLeft(privateFolder, plains), 0);
        QCOMPARE(UsersFolder::look(users), before);
    }

    // An edited document's copy is wiped after its edit went into the item:
    // at File > Exit, at File > Lock, and after the next login took in an
    // edit a killed run left. A kill at any piece of that wipe leaves the
    // item holding the edit whole at the next start and login, nothing
    // taken in beside it, and nothing plain in the private folder.
    void editedCopyWipeKilled_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("at");
        const int pieces = (EditMiB << 20) / Piece;
        QTest::newRow("exit, first piece") << "exit" << 1;
        QTest::newRow("exit, middle") << "exit" << pieces / 2;
        QTest::newRow("lock, first piece") << "lock" << 1;
        QTest::newRow("lock, middle") << "lock" << pieces / 2;
        QTest::newRow("lock, last piece") << "lock" << pieces;
        QTest::newRow("login's take-in, first piece") << "leave" << 1;
        QTest::newRow("login's take-in, middle") << "leave" << pieces / 2;
        QTest::newRow("login's take-in, last piece") << "leave" << pieces;
        // Two files saved beside the copy: killed at the wipe of the first
        // and of the second, each taken in once.
        QTest::newRow("login's take-in of saved files, first wipe") << "saved" << 1;
        QTest::newRow("login's take-in of saved files, second wipe") << "saved" << SavedPieces + 1;
        // Killed at the index save naming them: before it is in place, the
        // next login takes each in and tells it; once it is, before any
        // file left its name, the next login wipes them untold.
        QTest::newRow("login's take-in of saved files, index not in place") << "index-written" << 0;
        QTest::newRow("login's take-in of saved files, index saved") << "index-synced" << 0;
    }
    void editedCopyWipeKilled()
    {
        QFETCH(QString, how);
        QFETCH(int, at);
        StartUpEnvironment env;
        SimulatedDrives drives;
        QVERIFY(PreparedDrive::prepare(drives, EditSerial));
        QTemporaryDir folder;
        QProcessEnvironment childEnv = childEnvironment(folder.path());
        childEnv.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        // A child that does not end in time fails the test, never passing
        // for the kill a step expects.
        const auto run = [&](const QStringList &arguments, QByteArray *output) {
            const ChildRun child =
                ChildProcess::run(QCoreApplication::applicationFilePath(), arguments, childEnv, 4 * BoundMs);
            *output = child.output;
            qInfo().noquote() << arguments.join(' ') << "\n" << *output;
            return child.status;
        };
        QByteArray output;
        QCOMPARE(run({QStringLiteral("--edited-copy"), QStringLiteral("open"), how, env.home(), QString::number(at)},
                     &output),
                 QProcess::CrashExit);
        const bool atSave = how.startsWith(QLatin1String("index-"));
        const bool saved = how == QLatin1String("saved") || atSave;
        if (how == QLatin1String("leave") || saved) {
            QVERIFY(!output.contains("written back"));
            QCOMPARE(
                run({QStringLiteral("--edited-copy"), QStringLiteral("login"), how, env.home(), QString::number(at)},
                    &output),
                QProcess::CrashExit);
        } else {
            QVERIFY(output.contains("\nwritten back\n"));
        }
        if (atSave)
            QCOMPARE(said(output, "killed at save step"), QStringList{how.mid(6)});
        else
            QCOMPARE(said(output, "killed at piece"), QStringList{QString::number(at)});
        // The kill left the copy under its wiping name, out of the login's
        // reach, for the next start to wipe.
        QStringList wiping;
        QDirIterator left(env.home() + QStringLiteral("/.qttest/cache/tarnwell"), QDir::Files | QDir::Hidden,
                          QDirIterator::Subdirectories);
        while (left.hasNext())
            if (FileUtils::isWipeLeftover(QFileInfo(left.next()).fileName()))
                wiping << left.filePath();
        // Every saved file taken in left its name before the first wipe.
        QCOMPARE(wiping.size(), atSave ? 0 : saved ? SavedNames.size() - (at - 1) / SavedPieces : 1);

        QCOMPARE(run({QStringLiteral("--edited-copy-check"), env.home()}, &output), QProcess::NormalExit);
        QCOMPARE(said(output, "content"), QStringList{"edit"});
        QCOMPARE(said(output, "items"),
                 QStringList{(saved ? QStringList{EditName} + SavedNames : QStringList{EditName}).join('|')});
        const QStringList whole{QStringLiteral("whole"), QStringLiteral("whole")};
        QCOMPARE(said(output, "saved"), saved ? whole : QStringList());
        if (how == QLatin1String("index-written"))
            QCOMPARE(said(output, "box"), QStringList{QStringLiteral("Files saved in the folder of an opened "
                                                                     "document were taken into the vault beside it: "
                                                                     "%1/Documents/%2 %1/Documents/%3")
                                                          .arg(Vault, SavedNames.at(0), SavedNames.at(1))});
        else
            QCOMPARE(said(output, "box"), QStringList());
        QCOMPARE(said(output, "left"), QStringList{QString()});
    }

    // A vault's index removed from its folder from outside while the vault
    // is open, and the program killed before any ending: killed at once,
    // before the drive poll has looked, the next start reads the vault from
    // its ".bak" and says so, and the file added after that ".bak" is missing
    // from the vault; killed once the drive poll has written the index again
    // (and said so), the next start opens the vault whole, with no word of a
    // ".bak".
    void indexGoneKilled_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("atOnce") << "atOnce";
        QTest::newRow("afterPoll") << "afterPoll";
    }
    void indexGoneKilled()
    {
        QFETCH(QString, step);
        StartUpEnvironment env;
        SimulatedDrives drives;
        QVERIFY(PreparedDrive::prepare(drives, EditSerial));
        QTemporaryDir folder;
        QProcessEnvironment childEnv = childEnvironment(folder.path());
        childEnv.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        QByteArray output;
        QCOMPARE(runStep(childEnv, {QStringLiteral("--index-gone"), step, env.home()}, &output), -1);
        QCOMPARE(said(output, "killed at"), QStringList{step});
        const bool polled = step == QLatin1String("afterPoll");
        QCOMPARE(said(output, "box"),
                 polled ? QStringList{QStringLiteral("The index of the vault \"%1\" had gone from its folder. It was "
                                                     "written again from the vault as the program held it.")
                                          .arg(Vault)}
                        : QStringList());

        QCOMPARE(runStep(childEnv, {QStringLiteral("--index-gone"), QStringLiteral("check"), env.home()}, &output), 0);
        QCOMPARE(said(output, "box"), QStringList());
        QCOMPARE(said(output, "report"),
                 polled ? QStringList() : QStringList{QStringLiteral("vaultsFromBackup=") + Vault});
        QCOMPARE(said(output, "whole"),
                 QStringList{polled ? IndexGoneNames.join(QLatin1Char('|')) : IndexGoneNames.first()});
    }

    // The drive refuses an edit of a document; the session ends (File >
    // Exit, or the lock). The login that writes the edit back names it in
    // a box; killed while that box waits, the next login names it again,
    // and once answered it is told no more. On a drive that is full (a small
    // disk of its own), ended by SIGTERM, a login with the drive still full
    // gives the reason in words and names the document, never a file of the
    // private folder or of the vault. A login on drive B (another person's,
    // its vault of the same name) between the killed login and A's next
    // says nothing of the word and leaves A's copy and note: A's login then
    // tells it. With the private folder a link to a folder of the user's on
    // another disk, the kept copy is there and comes back the same.
    void keptEditWord_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("otherDriveBetween");
        QTest::newRow("File > Exit, the login's box killed") << "exit" << false;
        QTest::newRow("File > Exit, the private folder on another disk") << "linked" << false;
        QTest::newRow("File > Lock, the login's box killed") << "lock" << false;
        QTest::newRow("full drive, SIGTERM, a login on the full drive") << "signal" << false;
        QTest::newRow("File > Exit, the login's box killed, drive B's login") << "exit" << true;
    }
    void keptEditWord()
    {
        QFETCH(QString, how);
        QFETCH(bool, otherDriveBetween);
        const bool full = how == QLatin1String("signal");
        const bool linked = how == QLatin1String("linked");
        if (linked)
            how = QStringLiteral("exit");
        StartUpEnvironment env;
        // The user moved the cache to another disk and left a link.
        QTemporaryDir movedTo;
        std::unique_ptr<SmallDisk> otherDisk;
        const QString moved = movedTo.filePath(QStringLiteral("disk/tarnwell"));
        if (linked) {
            otherDisk = std::make_unique<SmallDisk>(movedTo.filePath(QStringLiteral("disk")), 16 << 20);
            if (!otherDisk->isMounted())
                QSKIP(qPrintable(otherDisk->why()));
            const QString name = env.home() + QStringLiteral("/.qttest/cache/tarnwell");
            QVERIFY(QDir().mkpath(moved));
            QVERIFY(QDir().mkpath(QFileInfo(name).path()));
            QDir(name).removeRecursively();
            QVERIFY(QFile::link(moved, name));
        }
        SimulatedDrives drives;
        std::unique_ptr<SmallDisk> disk;
        if (full) {
            disk = std::make_unique<SmallDisk>(drives.mountPath(EditSerial), 8 << 20);
            if (!disk->isMounted())
                QSKIP(qPrintable(disk->why()));
        }
        QVERIFY(PreparedDrive::prepare(drives, EditSerial));
        if (full) {
            // Room for the document and the index, none for the edit.
            const QString room = drives.mountPath(EditSerial) + QStringLiteral("/.room");
            QVERIFY(writeFile(room, QByteArray(1 << 20, 'r')));
            QVERIFY(disk->fill());
            QVERIFY(QFile::remove(room));
        }
        QTemporaryDir folder;
        QProcessEnvironment childEnv = childEnvironment(folder.path());
        childEnv.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        QByteArray output;
        const int opened =
            runStep(childEnv, {QStringLiteral("--kept-edit"), QStringLiteral("open"), how, env.home()}, &output);
        // The kept copy and its note lie where the link leads.
        if (linked)
            QCOMPARE(QDir(moved).entryList({QStringLiteral("*.note")}, QDir::Files).size(), 1);
        if (how == QLatin1String("exit")) {
            QCOMPARE(opened, 0);
            QCOMPARE(
                runStep(childEnv, {QStringLiteral("--kept-edit"), QStringLiteral("login"), how, env.home()}, &output),
                -1);
        }
        if (full) {
            QCOMPARE(opened, 0);
            QVERIFY(output.contains("\nended\n"));
        } else {
            QVERIFY(output.contains("\nkilled at the box\n"));
        }
        if (otherDriveBetween) {
            // Drive A out (a hidden name is no drive), drive B in.
            const QString mountA = drives.mountPath(EditSerial);
            const QString awayA = drives.rootPath() + QStringLiteral("/.away");
            QVERIFY(QDir().rename(mountA, awayA));
            const QString serialB = QStringLiteral("OTHERDRV02");
            QVERIFY(PreparedDrive::prepare(drives, serialB));
            QCOMPARE(runStep(childEnv, {QStringLiteral("--edited-copy-check"), env.home(), serialB}, &output), 0);
            QCOMPARE(said(output, "box"), QStringList());
            const QStringList left = said(output, "left");
            QVERIFY2(left.size() == 1 && left.first().contains(EditName), qPrintable(left.join('|')));
            QVERIFY(drives.removeDrive(serialB));
            QVERIFY(QDir().rename(awayA, mountA));
        }

        const QString item = Vault + QStringLiteral("/Documents/") + EditName;
        QCOMPARE(runStep(childEnv, {QStringLiteral("--edited-copy-check"), env.home()}, &output), 0);
        const QStringList boxes = said(output, "box");
        QCOMPARE(boxes.size(), 1);
        if (full) {
            QVERIFY2(boxes.first().contains(item + QStringLiteral(": The drive is full.")), qPrintable(boxes.first()));
            QVERIFY2(!boxes.first().contains(env.home()), qPrintable(boxes.first()));
            QVERIFY2(!boxes.first().contains(QRegularExpression(QStringLiteral("\\{[-0-9a-fA-F]+\\}\\.dat"))),
                     qPrintable(boxes.first()));
            QVERIFY2(!boxes.first().contains(QStringLiteral("ended unexpectedly")), qPrintable(boxes.first()));
            return;
        }
        QCOMPARE(boxes.first(), QStringLiteral("An edit of [%1] could not be written back into its vault before the "
                                               "program ended. The drive is full. The edited copy was kept, and this "
                                               "login has written it back.")
                                    .arg(item));
        QCOMPARE(said(output, "content"), QStringList{"edit"});
        QCOMPARE(said(output, "left"), QStringList{QString()});
        // Answered: told once.
        QCOMPARE(runStep(childEnv, {QStringLiteral("--edited-copy-check"), env.home()}, &output), 0);
        QCOMPARE(said(output, "box"), QStringList());
        QCOMPARE(said(output, "content"), QStringList{"edit"});
    }

    // A document saved beside a copy of drive A's item is kept at File >
    // Exit for A's next login. A login on drive B (its vault of the same
    // name) says nothing of it and leaves it; A's next login takes it in
    // and names it.
    void savedBesideOtherDrive()
    {
        StartUpEnvironment env;
        SimulatedDrives drives;
        QVERIFY(PreparedDrive::prepare(drives, EditSerial));
        QTemporaryDir folder;
        QProcessEnvironment childEnv = childEnvironment(folder.path());
        childEnv.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        const auto run = [&](const QStringList &arguments, QByteArray *output) {
            return runStep(childEnv, arguments, output);
        };
        QByteArray output;
        QCOMPARE(run({QStringLiteral("--edited-copy"), QStringLiteral("open"), QStringLiteral("exit-saved"), env.home(),
                      QStringLiteral("0")},
                     &output),
                 0);
        // Drive A out (a hidden name is no drive), drive B in.
        const QString mountA = drives.mountPath(EditSerial);
        const QString awayA = drives.rootPath() + QStringLiteral("/.away");
        QVERIFY(QDir().rename(mountA, awayA));
        const QString serialB = QStringLiteral("OTHERDRV02");
        QVERIFY(PreparedDrive::prepare(drives, serialB));
        QCOMPARE(run({QStringLiteral("--edited-copy-check"), env.home(), serialB}, &output), 0);
        QCOMPARE(said(output, "box"), QStringList());
        QCOMPARE(said(output, "items"), QStringList{QString()});
        QVERIFY(drives.removeDrive(serialB));
        QVERIFY(QDir().rename(awayA, mountA));
        QCOMPARE(run({QStringLiteral("--edited-copy-check"), env.home()}, &output), 0);
        QCOMPARE(said(output, "box"), QStringList{QStringLiteral("Files saved in the folder of an opened document "
                                                                 "were taken into the vault beside it: %1/Documents/%2")
                                                      .arg(Vault, SavedNames.first())});
        QCOMPARE(said(output, "items"), QStringList{EditName + QLatin1Char('|') + SavedNames.first()});
        QCOMPARE(said(output, "saved"), QStringList{"whole"});
        QCOMPARE(said(output, "left"), QStringList{QString()});
    }

    // File > Exit can only unlink a copy the user gave a second name. Its
    // word waits for its own drive: a login on drive B shows nothing of it,
    // and leaves the note as it was, with nothing of the item's name in the
    // clear. A's login tells it; killed while that box waits, the next
    // login tells it again; answered, it is told no more. Answered just
    // after the drive was pulled, it is read too: the next login says
    // nothing of it, and the session ended for the pulled drive lost nothing.
    void unlinkedCopyWord_data()
    {
        QTest::addColumn<bool>("pulled");
        QTest::newRow("answered") << false;
        QTest::newRow("answeredAfterPull") << true;
    }
    void unlinkedCopyWord()
    {
        QFETCH(bool, pulled);
        StartUpEnvironment env;
        SimulatedDrives drives;
        QVERIFY(PreparedDrive::prepare(drives, EditSerial));
        QTemporaryDir folder;
        QProcessEnvironment childEnv = childEnvironment(folder.path());
        childEnv.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        const auto run = [&](const QStringList &arguments, QByteArray *output) {
            return runStep(childEnv, arguments, output);
        };
        QByteArray output;
        QCOMPARE(run({QStringLiteral("--unlinked-word"), QStringLiteral("open"), env.home(), EditSerial}, &output), 0);
        QVERIFY(output.contains("\nended\n"));
        QCOMPARE(readAll(env.home() + QStringLiteral("/kept diagnosis.txt")), QByteArray("what the doctor said"));
        QString note = keptEditsNoteBelow(env.home());
        if (note.isEmpty())
            note = keptEditsNoteBelow(folder.path());
        QVERIFY(!note.isEmpty());
        const QByteArray noted = readAll(note);
        QVERIFY(!noted.isEmpty());
        QVERIFY(!noted.contains("diagnosis"));

        // Drive A out (a hidden name is no drive), drive B in.
        const QString mountA = drives.mountPath(EditSerial);
        const QString awayA = drives.rootPath() + QStringLiteral("/.away");
        QVERIFY(QDir().rename(mountA, awayA));
        const QString serialB = QStringLiteral("OTHERDRV02");
        QVERIFY(PreparedDrive::prepare(drives, serialB));
        QCOMPARE(run({QStringLiteral("--edited-copy-check"), env.home(), serialB}, &output), 0);
        QCOMPARE(said(output, "box"), QStringList());
        QVERIFY(!output.contains("diagnosis"));
        QCOMPARE(readAll(note), noted);
        QVERIFY(drives.removeDrive(serialB));
        QVERIFY(QDir().rename(awayA, mountA));

        if (pulled) {
            QCOMPARE(run({QStringLiteral("--unlinked-word"), QStringLiteral("pull"), env.home(), EditSerial}, &output),
                     0);
            QVERIFY(output.contains("\npulled\n"));
            QVERIFY(!output.contains("not ended"));
            QCOMPARE(said(output, "box").first(), SecondNameTold);
            QVERIFY(QDir().rename(drives.rootPath() + QStringLiteral("/.pulled"), mountA));
        } else {
            QCOMPARE(run({QStringLiteral("--unlinked-word"), QStringLiteral("login"), env.home(), EditSerial}, &output),
                     -1);
            QVERIFY(output.contains("\nkilled at the box\n"));
            QCOMPARE(said(output, "box"), QStringList{SecondNameTold});
            // Not read: told again, and answered this time.
            QCOMPARE(run({QStringLiteral("--edited-copy-check"), env.home()}, &output), 0);
            QCOMPARE(said(output, "box"), QStringList{SecondNameTold});
        }
        // Read: told no more, and the note holds nothing of it.
        QCOMPARE(run({QStringLiteral("--edited-copy-check"), env.home()}, &output), 0);
        QCOMPARE(said(output, "box"), QStringList());
        QCOMPARE(said(output, "items"), QStringList{WordName});
        QVERIFY(!QFileInfo::exists(note));
        QCOMPARE(readAll(env.home() + QStringLiteral("/kept diagnosis.txt")), QByteArray("what the doctor said"));
    }

    // The drive is pulled before an edit is saved into an open document's
    // copy, or while the edit is written back (its payload written, the
    // vault's index not yet): the edit cannot go back, and the session ends
    // for the pulled drive. With the drive back, the next login writes the
    // edit back and says why it was kept in the user's words: the drive was
    // gone; never the vault's index file nor a raw error, and no word of
    // another disk or of the vault's changes lost, as every item is whole.
    void pulledDriveKeptEdit_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("beforeEdit") << "beforeEdit";
        QTest::newRow("duringWriteBack") << "duringWriteBack";
    }
    void pulledDriveKeptEdit()
    {
        QFETCH(QString, when);
        StartUpEnvironment env;
        SimulatedDrives drives;
        QVERIFY(PreparedDrive::prepare(drives, EditSerial));
        QTemporaryDir folder;
        QProcessEnvironment childEnv = childEnvironment(folder.path());
        childEnv.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        QByteArray output;
        QCOMPARE(runStep(childEnv, {QStringLiteral("--pulled-edit"), env.home(), when}, &output), 0);
        QVERIFY(!output.contains("not ended"));
        QCOMPARE(output.contains("pulled during the write-back"), when == "duringWriteBack");
        QVERIFY(QDir().rename(drives.rootPath() + QStringLiteral("/.pulled"), drives.mountPath(EditSerial)));

        QCOMPARE(runStep(childEnv, {QStringLiteral("--edited-copy-check"), env.home()}, &output), 0);
        const QStringList boxes = said(output, "box");
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first(), QStringLiteral("An edit of [%1/Documents/%2] could not be written back into its vault "
                                               "before the program ended. The drive or folder of the vault is gone. "
                                               "The edited copy was kept, and this login has written it back.")
                                    .arg(Vault, EditName));
        QCOMPARE(said(output, "content"), QStringList{"edit"});
        QCOMPARE(said(output, "left"), QStringList{QString()});
    }

    // A wipe stuck on a share that stopped answering holds the ending only
    // as long as it writes nothing for the bound; the lock is let go.
    void stuckRemovalBounded()
    {
        QTemporaryDir folder;
        const QString mountPoint = folder.filePath(QStringLiteral("share"));
        QDir().mkpath(mountPoint);
        HungShare share(mountPoint);
        if (!share.isMounted())
            QSKIP(qPrintable(share.why()));
        QProcessEnvironment env = childEnvironment(folder.path());
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--stuck-removal"), mountPoint});
        bool finished = false;
        const bool inTime = share.returnsWithin(BoundMs, [&] { finished = child.waitForFinished(4 * BoundMs); });
        const QByteArray output = child.readAllStandardOutput();
        qInfo().noquote() << output;
        QVERIFY(finished);
        QVERIFY2(inTime, "the ending waited for ever on the stuck wipe");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(output.contains("\nended\n"));
        QVERIFY(child.readAllStandardError().contains("a removal did not end"));
        const QString lock = said(output, "lock").value(0);
        QVERIFY(!lock.isEmpty());
        QVERIFY(!QFileInfo::exists(lock));
    }

    // After a lock the program owns the clipboard and the selection. Its
    // close, a thread then keeping the process alive on a share that never
    // answers, lets go of both: the next start's first look at the clipboard
    // answers at once and the display server names no owner.
    void selectionsLetGo()
    {
        QTemporaryDir folder;
        const QString mountPoint = folder.filePath(QStringLiteral("share"));
        QDir().mkpath(mountPoint);
        HungShare share(mountPoint);
        if (!share.isMounted())
            QSKIP(qPrintable(share.why()));
        PrivateDisplay display;
        if (display.display().isEmpty())
            QSKIP("no X server (Xvfb) can run here");
        QProcessEnvironment env = childEnvironment(folder.path());
        env.insert(QStringLiteral("DISPLAY"), display.display());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QProcess held;
        held.setProcessEnvironment(env);
        held.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        held.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--held-ending"), mountPoint});
        QByteArray output;
        bool released = false;
        share.returnsWithin(BoundMs, [&] { released = waitForLine(held, output, "released"); });
        qInfo().noquote() << output;
        QVERIFY(output.contains("locked\n"));
        QVERIFY(released);
        QCOMPARE(held.state(), QProcess::Running);

        QProcess next;
        next.setProcessEnvironment(env);
        next.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        next.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--clipboard-question")});
        QVERIFY(next.waitForFinished(BoundMs));
        const QByteArray answer = next.readAllStandardOutput();
        qInfo().noquote() << answer;
        QCOMPARE(next.exitCode(), 0);
        QCOMPARE(said(answer, "owners"), QStringList{QStringLiteral("0 0")});
        // A clipboard owner that never answers keeps each question 5 s.
        QVERIFY(said(answer, "answered in").value(0).toInt() < 5000);
        QCOMPARE(held.state(), QProcess::Running);

        share.end();
        QVERIFY(held.waitForFinished(BoundMs));
    }

    // Descriptors held on a share that stopped answering, hundreds or
    // thousands of them: File > Exit and SIGTERM on the display still end
    // the process within the bound, nothing of the ending looking through
    // them.
    void deadShareDescriptors_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("count");
        QTest::newRow("exit") << "exit" << 300;
        QTest::newRow("SIGTERM") << "SIGTERM" << 300;
        QTest::newRow("exitThousands") << "exit" << 3000;
    }
    void deadShareDescriptors()
    {
        QFETCH(QString, how);
        QFETCH(int, count);
        QTemporaryDir folder;
        const QString mountPoint = folder.filePath(QStringLiteral("share"));
        QDir().mkpath(mountPoint);
        HungShare share(mountPoint);
        if (!share.isMounted())
            QSKIP(qPrintable(share.why()));
        PrivateDisplay display;
        if (display.display().isEmpty())
            QSKIP("no X server (Xvfb) can run here");
        QProcessEnvironment env = childEnvironment(folder.path());
        env.insert(QStringLiteral("DISPLAY"), display.display());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--display-ending"), how, mountPoint, QString::number(count)});
        bool finished = false;
        const bool inTime = share.returnsWithin(BoundMs, [&] { finished = child.waitForFinished(2 * BoundMs); });
        const QByteArray output = child.readAllStandardOutput();
        qInfo().noquote() << output;
        QVERIFY(finished);
        QVERIFY(output.contains("held: " + QByteArray::number(count) + "\n"));
        QVERIFY2(inTime, "the ending waited on the share");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(output.contains("\nended\n"));
    }

    // A launcher that keeps its own connection to the display and hands it
    // down (no close-on-exec) starts the program, which ends by File > Exit
    // or SIGTERM: the launcher's connection still answers afterwards, and
    // the program holds neither the clipboard nor the selection. Over the
    // local socket and over the network.
    void launcherConnectionStays_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("tcp");
        QTest::newRow("exit") << "exit" << false;
        QTest::newRow("SIGTERM") << "SIGTERM" << false;
        QTest::newRow("exitOverNetwork") << "exit" << true;
    }
    void launcherConnectionStays()
    {
        QFETCH(QString, how);
        QFETCH(bool, tcp);
        PrivateDisplay display(tcp);
        if (display.display().isEmpty())
            QSKIP("no X server (Xvfb) can run here");
        const QByteArray name = display.display().toLatin1();
        xcb_connection_t *launcher = xcb_connect(name.constData(), nullptr);
        const auto disconnect = qScopeGuard([launcher] { xcb_disconnect(launcher); });
        if (xcb_connection_has_error(launcher))
            QSKIP(qPrintable("the display does not take connections here: " + display.display()));
        const int fd = xcb_get_file_descriptor(launcher);
        QVERIFY(::fcntl(fd, F_SETFD, 0) == 0);

        QTemporaryDir folder;
        QProcessEnvironment env = childEnvironment(folder.path());
        env.insert(QStringLiteral("DISPLAY"), display.display());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--display-ending"), how, QStringLiteral("-"), QStringLiteral("0")});
        QVERIFY(child.waitForFinished(2 * BoundMs));
        const QByteArray output = child.readAllStandardOutput();
        qInfo().noquote() << output;
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(output.contains("\nended\n"));

        xcb_get_input_focus_reply_t *focus =
            xcb_get_input_focus_reply(launcher, xcb_get_input_focus(launcher), nullptr);
        const bool answered = focus != nullptr;
        free(focus);
        QVERIFY2(answered && !xcb_connection_has_error(launcher), "the launcher's display connection was cut");
        QCOMPARE(selectionOwners(launcher), QByteArray(" 0 0"));
    }
};

int main(int argc, char *argv[])
{
    useTestUserLock();
    QApplication app(argc, argv);
    if (argc > 5 && std::strcmp(argv[1], "--drag-ending") == 0)
        return runDragEnding(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                             std::atoi(argv[5]));
    if (argc > 2 && std::strcmp(argv[1], "--next-start") == 0)
        return runNextStart(QString::fromLocal8Bit(argv[2]));
    if (argc > 2 && std::strcmp(argv[1], "--stuck-removal") == 0)
        return runStuckRemoval(QString::fromLocal8Bit(argv[2]));
    if (argc > 2 && std::strcmp(argv[1], "--held-ending") == 0)
        return runHeldEnding(QString::fromLocal8Bit(argv[2]));
    if (argc > 4 && std::strcmp(argv[1], "--display-ending") == 0)
        return runDisplayEnding(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    if (argc > 1 && std::strcmp(argv[1], "--clipboard-question") == 0)
        return runClipboardQuestion();
    if (argc > 5 && std::strcmp(argv[1], "--edited-copy") == 0)
        return runEditedCopyWipe(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                 QString::fromLocal8Bit(argv[4]), std::atoi(argv[5]));
    if (argc > 4 && std::strcmp(argv[1], "--kept-edit") == 0)
        return runKeptEdit(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                           QString::fromLocal8Bit(argv[4]));
    if (argc > 4 && std::strcmp(argv[1], "--unlinked-word") == 0)
        return runUnlinkedWord(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                               QString::fromLocal8Bit(argv[4]));
    if (argc > 3 && std::strcmp(argv[1], "--index-gone") == 0)
        return runIndexGone(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc > 3 && std::strcmp(argv[1], "--pulled-edit") == 0)
        return runPulledEdit(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc > 2 && std::strcmp(argv[1], "--edited-copy-check") == 0)
        return runEditedCopyCheck(QString::fromLocal8Bit(argv[2]),
                                  argc > 3 ? QString::fromLocal8Bit(argv[3]) : EditSerial);
    TstEndings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_endings.moc"
