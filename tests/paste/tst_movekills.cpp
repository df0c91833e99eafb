#include "AppExit.h"
#include "BrowseFolderChoice.h"
#include "ChildReport.h"
#include "ChildSession.h"
#include "DriveFile.h"
#include "FakeDocumentLauncher.h"
#include "FileFixtures.h"
#include "LoginSession.h"
#include "MainWindowTestAccess.h"
#include "MenuChoice.h"
#include "PreparedDrive.h"
#include "SimulatedDrives.h"
#include "StartUpEnvironment.h"
#include "UnnamedPayloads.h"
#include "VaultMoves.h"
#include "WorkingCopies.h"
#include "ZORBrowseFolderDialog.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

// A move between two vaults is finished within its command or not made. An
// item is cut and pasted (Edit > Cut, Edit > Paste) into another vault: where
// the save of the vault it goes into is refused, it goes back at once and the
// run is killed then; else the run is killed at a step of the saves of
// either vault. The next start has the item in one of the two vaults or in
// both, never in neither, and its encrypted file there; the one it went back
// to, where the move was refused. Between two vaults of the drive and
// between a vault of the drive and one on the computer, both ways. Each run
// is a child process, killed by a real SIGKILL.
namespace
{
using ChildReport::killHere;
using ChildReport::said;
using ChildReport::say;

constexpr int BoundMs = 60000;
const QString Serial = QStringLiteral("MOVEKILL1");
const QString Name = QStringLiteral("letter.txt");
const QByteArray Content("the letter as it was saved");

ZORFileSystem *root()
{
    return ZORFileSystem::getInstance();
}

// The vault on the computer, in the folder the parent gives every run.
QString computerFolder()
{
    return qEnvironmentVariable("TMPDIR") + QStringLiteral("/computer/Home");
}

// Every box, and the report of vaults read from their ".bak", is answered as it shows.
void answerBoxes(QTimer *timer)
{
    QObject::connect(timer, &QTimer::timeout, [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(top); box && box->isVisible()) {
                say("box: " + box->text().toUtf8().replace('\n', ' '));
                box->done(0);
            } else if (auto *report = qobject_cast<QDialog *>(top);
                       report && report->isVisible() && report->objectName() == QLatin1String("VaultLoadReport")) {
                // The vaults read from their ".bak".
                say("report: shown");
                report->accept();
            }
    });
    timer->start(50);
}

// A click on the row of `name` in the details view showing `container`.
bool clickRow(MainWindow *w, ZORItemContainer *container, const QString &name, bool twice = false)
{
    w->showFileSystemView();
    w->updateView(container);
    w->form()->zorViewStackedWidget->setCurrentIndex(0);
    QAbstractItemView *view = w->form()->treeView;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        if (view->model()->index(r, 0).data().toString() == name) {
            const QPoint point = view->visualRect(view->model()->index(r, 0)).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
            if (twice)
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
            return true;
        }
    return false;
}

// Edit > Cut on the item's row in `from`, Edit > Paste on the row of `into`.
bool cutAndPaste(MainWindow *w, ZORVault *from, ZORVault *into)
{
    return clickRow(w, from, Name) && MenuChoice::fromMenuBar(w, w->form()->menuEdit, w->form()->actionCutItem) &&
           clickRow(w, root(), into->GetDisplayName()) &&
           MenuChoice::fromMenuBar(w, w->form()->menuEdit, w->form()->actionPasteItem);
}

bool holdsItem(ZORVault *vault)
{
    return vault->getItem(vault->GetName() + QStringLiteral("\\") + Name) != nullptr;
}

// The encrypted files in the folder of `vault` that no vault of that folder names.
QStringList strays(ZORVault *vault)
{
    const QString folder = QDir::cleanPath(vault->GetFullPhysicalPath());
    QSet<QString> named;
    for (int i = 0; i < root()->getItemCount(); ++i)
        if (auto *other = dynamic_cast<ZORVault *>(root()->getItemAt(i));
            other && QDir::cleanPath(other->GetFullPhysicalPath()) == folder) {
            QStringList names;
            ZORVault::listPayloadNames(other, names);
            for (const QString &name : qAsConst(names))
                named.insert(QFileInfo(name).fileName());
        }
    QStringList left;
    for (const QString &file : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (UnnamedPayloads::isPayloadName(file) && !named.contains(file))
            left << file;
    return left;
}

// A file of `bytes` encrypted into `container` and its vault saved.
bool addFile(MainWindow *w, ZORItemContainer *container, const QString &name, const QByteArray &bytes)
{
    QTemporaryDir scratch;
    const QString source = writeFixture(scratch.filePath(name), bytes);
    ZORVault *vault = w->getItemVault(container);
    ZORFile *file = container->addFile(source);
    file->encrypt(source, ZOREncryptionTypes(vault->GetVaultType()));
    w->onFileSystemChanged(vault);
    return QFileInfo(file->GetFullPhysicalPath()).isFile();
}

// The two vaults of a move in `direction` ("drive": between two vaults of
// the drive, "toComputer", "fromComputer"): the drive's "Private" and
// "Other", and a vault "Home" kept on the computer, listed with the drive's
// vaults so that the next start reads it. 0, or the child's exit code.
int vaultsOfMove(MainWindow *w, const QString &direction, ZORVault **sourceVault, ZORVault **targetVault)
{
    ZORVault *drive = LoginSession::vault(QStringLiteral("Private"));
    ZORVault *other = LoginSession::vault(QStringLiteral("Other"));
    if (!w || !drive || !other)
        return 90;
    if (!other->isLoaded())
        other->load();
    ZORVault *computer = nullptr;
    if (direction != QLatin1String("drive")) {
        if (!QDir().mkpath(computerFolder() + QStringLiteral("/System Files")))
            return 91;
        computer = root()->addVault(QStringLiteral("Home"), computerFolder(), Serial);
        computer->setVaultType(ZOREncryptionTypes(drive->GetVaultType()));
        computer->setLoaded(true);
        w->onFileSystemChanged(QList<ZORItemContainer *>{computer, root()});
    }
    *sourceVault = direction == QLatin1String("fromComputer") ? computer : drive;
    *targetVault = direction == QLatin1String("toComputer") ? computer : other;
    return 0;
}

// A child run logged in on the drive, each box answered as it shows, with
// the two vaults of a move in `direction` (vaultsOfMove) and the item saved
// in the one it leaves; `failed` is 0, or the child's exit code.
struct MoveRun {
    StartUpEnvironment env;
    FakeDocumentLauncher::Scope launcher;
    QTimer boxes;
    std::unique_ptr<MainWindow> w;
    ZORVault *source = nullptr;
    ZORVault *target = nullptr;
    int failed = 0;
    MoveRun(const QString &home, const QString &direction)
    {
        answerBoxes(&boxes);
        w = ChildSession::loggedInOn(home, Serial, QStringLiteral("Private"));
        failed = vaultsOfMove(w.get(), direction, &source, &target);
        if (failed == 0 && !addFile(w.get(), source, Name, Content))
            failed = 92;
    }
};

// The run that is killed: `direction` names the two vaults ("drive": both
// on the drive, "toComputer", "fromComputer"), `kill` where it dies
// ("refused", or "target-" / "source-" and a step of that vault's save).
int runMove(const QString &home, const QString &direction, const QString &kill)
{
    MoveRun run(home, direction);
    MainWindow *w = run.w.get();
    ZORVault *sourceVault = run.source;
    ZORVault *targetVault = run.target;
    // Saved twice: the ".bak" names the item too.
    if (run.failed || !addFile(w, sourceVault, QStringLiteral("second.txt"), "second"))
        return run.failed ? run.failed : 92;
    const QString sourceIndex = sourceVault->getVaultIdxFileName();
    const QString targetIndex = targetVault->getVaultIdxFileName();

    // The target's save refused for "refused"; the index being written is
    // the one whose save steps count.
    const bool refusing = kill == QLatin1String("refused");
    auto writing = std::make_shared<QString>();
    DriveFile::setWriteSeam([=](const QString &target) {
        if (target.endsWith(QLatin1String(".idx")))
            *writing = target;
        return refusing && target == targetIndex ? ENOSPC : 0;
    });
    const QString which = kill.section(QLatin1Char('-'), 0, 0) == QLatin1String("target") ? targetIndex : sourceIndex;
    const QString step = kill.section(QLatin1Char('-'), 1);
    ZORVault::setSaveStepSeam([=](const char *at) {
        if (*writing == which && step == QLatin1String(at))
            killHere(kill.toUtf8());
    });
    if (!clickRow(w, sourceVault, Name) || !MenuChoice::fromMenuBar(w, w->form()->menuEdit, w->form()->actionCutItem))
        return 94;
    if (!clickRow(w, root(), targetVault->GetDisplayName()))
        return 95;
    say("pasting: yes");
    if (!MenuChoice::fromMenuBar(w, w->form()->menuEdit, w->form()->actionPasteItem))
        return 95;
    // Refused: back in the vault it left, which owes nothing, nor the target.
    if (!refusing || targetVault->getItem(targetVault->GetName() + QStringLiteral("\\") + Name) ||
        !sourceVault->getItem(sourceVault->GetName() + QStringLiteral("\\") + Name) || targetVault->owesSave() ||
        sourceVault->owesSave())
        return 96;
    killHere("refused");
    return 97;
}

// A move killed at `kill` ("target-" or "source-" and a step of that vault's
// save; "refused": the gainer's save refused, killed once the command is
// over; "lock": the same, killed once the lock that followed is done), by Edit > Cut and Paste ("paste", or
// "paste-open" with the item's document open from the vault pane) or Edit > Move to Folder ("moveTo").
int runSplit(const QString &home, const QString &direction, const QString &command, const QString &kill)
{
    MoveRun run(home, direction);
    if (run.failed)
        return run.failed;
    MainWindow *w = run.w.get();
    ZORVault *sourceVault = run.source;
    ZORVault *targetVault = run.target;
    const QString targetIndex = targetVault->getVaultIdxFileName();
    const QString which = kill.startsWith(QLatin1String("source")) ? sourceVault->getVaultIdxFileName() : targetIndex;
    const bool refused = kill == QLatin1String("refused") || kill == QLatin1String("lock");
    const QString step = kill.section(QLatin1Char('-'), 1);
    auto writing = std::make_shared<QString>();
    DriveFile::setWriteSeam([=](const QString &target) {
        if (target.endsWith(QLatin1String(".idx")))
            *writing = target;
        return refused && target == targetIndex ? ENOSPC : 0;
    });
    ZORVault::setSaveStepSeam([=](const char *at) {
        if (*writing == which && step == QLatin1String(at))
            killHere(kill.toUtf8());
    });
    if (command == QLatin1String("paste-open")) {
        if (!clickRow(w, sourceVault, Name, true) || WorkingCopies::plainCopies().size() != 1)
            return 93;
        say("opened: yes");
    }
    say("moving: yes");
    if (!clickRow(w, sourceVault, Name))
        return 94;
    if (command == QLatin1String("moveTo")) {
        // The folder dialog answered as a user does: the target's row, then OK.
        QTimer choose;
        QObject::connect(&choose, &QTimer::timeout, [&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<ZORBrowseFolderDialog *>(top); dialog && dialog->isVisible()) {
                    choose.stop();
                    chooseBrowseFolder(dialog, targetVault);
                }
        });
        choose.start(50);
        if (!MenuChoice::fromMenuBar(w, w->form()->menuEdit, w->form()->actionMoveItem))
            return 95;
    } else if (!MenuChoice::fromMenuBar(w, w->form()->menuEdit, w->form()->actionCutItem) ||
               !clickRow(w, root(), targetVault->GetDisplayName()) ||
               !MenuChoice::fromMenuBar(w, w->form()->menuEdit, w->form()->actionPasteItem)) {
        return 95;
    }
    if (kill == QLatin1String("lock")) {
        w->form()->actionLock->trigger();
        QTest::qWait(500);
        if (!w->isScreenLocked())
            return 96;
    }
    if (refused) {
        // Taken back: nothing of it in the gainer's folder.
        say("strays after the box: " + strays(targetVault).join(QLatin1Char('|')).toUtf8());
        killHere(kill.toUtf8());
    }
    QTest::qWait(500);
    say("not killed");
    run.w.reset();
    AppExit::endProcess(0);
}

// A paste refused and taken back, then the same move again ("again"), or
// that move and then the move back ("back"), killed at `kill` ("target-" or
// "source-" and a step of that last move's vaults' saves).
int runTwice(const QString &home, const QString &direction, const QString &way, const QString &kill)
{
    MoveRun run(home, direction);
    if (run.failed)
        return run.failed;
    MainWindow *w = run.w.get();
    ZORVault *sourceVault = run.source;
    ZORVault *targetVault = run.target;
    const bool back = way == QLatin1String("back");
    ZORVault *lastSource = back ? targetVault : sourceVault;
    ZORVault *lastGainer = back ? sourceVault : targetVault;
    const QString targetIndex = targetVault->getVaultIdxFileName();
    const QString which = (kill.startsWith(QLatin1String("source")) ? lastSource : lastGainer)->getVaultIdxFileName();
    const QString step = kill.section(QLatin1Char('-'), 1);
    auto refusing = std::make_shared<bool>(true);
    auto armed = std::make_shared<bool>(false);
    auto writing = std::make_shared<QString>();
    DriveFile::setWriteSeam([=](const QString &target) {
        if (target.endsWith(QLatin1String(".idx")))
            *writing = target;
        return *refusing && target == targetIndex ? ENOSPC : 0;
    });
    ZORVault::setSaveStepSeam([=](const char *at) {
        if (*armed && *writing == which && step == QLatin1String(at))
            killHere(kill.toUtf8());
    });
    if (!cutAndPaste(w, sourceVault, targetVault) || !holdsItem(sourceVault) || holdsItem(targetVault))
        return 93;
    say("refused: yes");
    *refusing = false;
    if (back) {
        if (!cutAndPaste(w, sourceVault, targetVault) || holdsItem(sourceVault) || !holdsItem(targetVault))
            return 94;
        say("moved: yes");
    }
    *armed = true;
    cutAndPaste(w, lastSource, lastGainer);
    say("not killed");
    return 95;
}

// A paste refused and taken back, then Edit > Rename ("rename") or File >
// Remove Vault ("remove") of the vault it was to go into, then a kill.
int runRefusedThen(const QString &home, const QString &change)
{
    MoveRun run(home, QStringLiteral("drive"));
    if (run.failed)
        return run.failed;
    MainWindow *w = run.w.get();
    ZORVault *sourceVault = run.source;
    ZORVault *targetVault = run.target;
    // The rename's prompt and the removal's question, answered as a user does.
    QTimer answers;
    QObject::connect(&answers, &QTimer::timeout, [] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *prompt = qobject_cast<QInputDialog *>(top); prompt && prompt->isVisible()) {
                prompt->setTextValue(QStringLiteral("Gained"));
                prompt->accept();
            } else if (auto *box = qobject_cast<QMessageBox *>(top);
                       box && box->isVisible() && box->text().contains(QLatin1String("remove the selected vault"))) {
                for (QAbstractButton *button : box->buttons())
                    if (button->text() == QLatin1String(" Yes "))
                        button->click();
            }
        }
    });
    const QString targetIndex = targetVault->getVaultIdxFileName();
    DriveFile::setWriteSeam([=](const QString &target) { return target == targetIndex ? ENOSPC : 0; });
    if (!cutAndPaste(w, sourceVault, targetVault) || !holdsItem(sourceVault))
        return 93;
    DriveFile::setWriteSeam(nullptr);
    run.boxes.stop();
    answers.start(20);
    if (!clickRow(w, root(), targetVault->GetDisplayName()))
        return 94;
    if (change == QLatin1String("rename")) {
        if (!MenuChoice::fromMenuBar(w, w->form()->menuEdit, w->form()->actionRenameItem) ||
            targetVault->GetDisplayName() != QLatin1String("Gained"))
            return 95;
    } else if (!MenuChoice::fromMenuBar(w, w->form()->menuFile, w->form()->actionRemove_Vault) ||
               LoginSession::vault(QStringLiteral("Other"))) {
        return 96;
    }
    killHere(change.toUtf8());
    return 97;
}

// A start and login between the kill and the check, with the record of
// moves hidden from it: the item in the vault it left is replaced by one of
// other content under the same name.
int runEditSource(const QString &home)
{
    StartUpEnvironment env;
    QTimer boxes;
    answerBoxes(&boxes);
    std::unique_ptr<MainWindow> w = ChildSession::loggedInOn(home, Serial, QStringLiteral("Private"));
    ZORVault *source = LoginSession::vault(QStringLiteral("Private"));
    if (!w || !source)
        return 90;
    ZORItem *item = static_cast<const ZORItemContainer *>(source)->getItem(Name);
    if (!item)
        return 91;
    source->removeItem(item);
    if (!addFile(w.get(), source, Name, "written again"))
        return 92;
    say("edited: yes");
    w.reset();
    AppExit::endProcess(0);
}

// A start and login while the folder of the vault the item went into is
// away (the move's line waits for it), then Edit > Rename of the vault the
// item left to "Kept", and File > Exit.
int runRenameSource(const QString &home)
{
    StartUpEnvironment env;
    QTimer boxes;
    answerBoxes(&boxes);
    std::unique_ptr<MainWindow> w = ChildSession::loggedInOn(home, Serial, QStringLiteral("Private"));
    ZORVault *source = LoginSession::vault(QStringLiteral("Private"));
    if (!w || !source)
        return 90;
    QTimer answers;
    QObject::connect(&answers, &QTimer::timeout, [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *prompt = qobject_cast<QInputDialog *>(top); prompt && prompt->isVisible()) {
                prompt->setTextValue(QStringLiteral("Kept"));
                prompt->accept();
            }
    });
    answers.start(20);
    if (!clickRow(w.get(), root(), QStringLiteral("Private")) ||
        !MenuChoice::fromMenuBar(w.get(), w->form()->menuEdit, w->form()->actionRenameItem) ||
        source->GetDisplayName() != QLatin1String("Kept"))
        return 91;
    say("renamed: yes");
    const ZORStick *stick = ZORStickManager::getInstance()->getStick(Serial);
    say("waiting: " +
        QByteArray(stick && QFileInfo::exists(VaultMoves::path(stick->getPhysicalSystemPath())) ? "yes" : "no"));
    MenuChoice::fromMenuBar(w.get(), w->form()->menuFile, w->form()->actionExit);
    w.reset();
    AppExit::endProcess(0);
}

// The next start and login: the vaults that hold the item, and whether its
// encrypted file deciphers there.
int runCheck(const QString &home)
{
    StartUpEnvironment env;
    FakeDocumentLauncher::Scope launcher;
    QTimer boxes;
    answerBoxes(&boxes);
    std::unique_ptr<MainWindow> w = ChildSession::loggedInOn(home, Serial);
    if (!w)
        return 90;
    for (int i = 0; i < root()->getItemCount(); ++i)
        if (auto *vault = dynamic_cast<ZORVault *>(root()->getItemAt(i)); vault && !vault->isLoaded())
            vault->load();
    // The owed saves and the sweeps of the login have run.
    QTest::qWait(1500);
    QStringList holders;
    for (int i = 0; i < root()->getItemCount(); ++i) {
        auto *vault = dynamic_cast<ZORVault *>(root()->getItemAt(i));
        if (!vault || !vault->isLoaded())
            continue;
        if (auto *file = dynamic_cast<ZORFile *>(vault->getItem(vault->GetName() + QStringLiteral("\\") + Name))) {
            holders << vault->GetName();
            say("content: " + QByteArray(ChildSession::plainOfItem(file, vault) == Content ? "whole" : "lost"));
        }
    }
    holders.sort();
    say("holders: " + holders.join(QLatin1Char('|')).toUtf8());
    // What a move left in a folder that nothing names.
    for (int i = 0; i < root()->getItemCount(); ++i)
        if (auto *vault = dynamic_cast<ZORVault *>(root()->getItemAt(i)); vault && vault->isLoaded())
            for (const QString &file : strays(vault))
                say("stray: " + vault->GetName().toUtf8() + '/' + file.toUtf8());
    // Every word answered: the record of the moves is gone with them.
    const ZORStick *stick = ZORStickManager::getInstance()->getStick(Serial);
    say("record: " +
        QByteArray(stick && QFileInfo::exists(VaultMoves::path(stick->getPhysicalSystemPath())) ? "left" : "gone"));
    w.reset();
    AppExit::endProcess(0);
}
} // namespace

class TstMoveKills : public QObject
{
    Q_OBJECT

private slots:
    void killedMove_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("kill");
        for (const char *direction : {"drive", "toComputer", "fromComputer"}) {
            // The target's save refused, the move taken back.
            QTest::newRow(qPrintable(QStringLiteral("%1-refused").arg(direction))) << direction << "refused";
            // The new index complete beside the old one, and in place with
            // its folder synced.
            for (const char *vault : {"target", "source"})
                for (const char *step : {"written", "synced"})
                    QTest::newRow(qPrintable(QStringLiteral("%1-%2-%3").arg(direction, vault, step)))
                        << direction << QStringLiteral("%1-%2").arg(vault, step);
        }
    }
    void killedMove()
    {
        QFETCH(QString, direction);
        QFETCH(QString, kill);
        StartUpEnvironment env;
        SimulatedDrives drives;
        PreparedDrive::Options options;
        options.vaults = {{QStringLiteral("Private"), {}, 2}, {QStringLiteral("Other"), {}, 2}};
        options.vaultFolders = {{QStringLiteral("Private"), QStringLiteral("Private")},
                                {QStringLiteral("Other"), QStringLiteral("Other")}};
        QVERIFY(PreparedDrive::prepare(drives, Serial, options));
        QTemporaryDir folder;
        const auto run = [&](const QStringList &arguments, QByteArray *output) {
            return ChildReport::runChild(folder.path(), arguments, output, 4 * BoundMs);
        };
        QByteArray output;
        QCOMPARE(run({QStringLiteral("--move"), env.home(), direction, kill}, &output), QProcess::CrashExit);
        QCOMPARE(said(output, "pasting").size(), 1);
        QCOMPARE(said(output, "killed at"), QStringList{kill});

        QCOMPARE(run({QStringLiteral("--check"), env.home()}, &output), QProcess::NormalExit);
        const QStringList holders = said(output, "holders");
        QCOMPARE(holders.size(), 1);
        QVERIFY2(!holders.first().isEmpty(), "the item is in neither vault");
        // Taken back before the kill: in the vault it left alone.
        if (kill == "refused")
            QCOMPARE(holders.first(), direction == "fromComputer" ? QStringLiteral("Home") : QStringLiteral("Private"));
        for (const QString &content : said(output, "content"))
            QCOMPARE(content, QStringLiteral("whole"));
    }

    // A move between two vaults killed at a step of either vault's save: the
    // next login leaves the item in one vault, whole, and says so, or names
    // it in both; the record is gone once the word is read.
    void splitMove_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("kill");
        // The gainer's index complete beside its old one, its old one moved
        // to ".bak", in place; the source's the same, then synced.
        for (const char *direction : {"drive", "toComputer", "fromComputer"})
            for (const char *kill : {"target-written", "target-renamed", "source-moved", "source-synced"})
                QTest::newRow(qPrintable(QStringLiteral("%1-paste-%2").arg(direction, kill)))
                    << direction << "paste" << kill;
        // Edit > Move to Folder, the item's document open, and a move taken
        // back (its gainer's save refused) with a kill before a word of it
        // was read.
        const QList<QStringList> others{{"drive", "moveTo", "target-synced"},
                                        {"toComputer", "moveTo", "source-written"},
                                        {"drive", "paste-open", "source-written"},
                                        {"toComputer", "paste-open", "target-renamed"},
                                        {"drive", "paste", "refused"},
                                        {"toComputer", "paste", "refused"},
                                        {"fromComputer", "paste", "refused"},
                                        {"drive", "paste", "lock"}};
        for (const QStringList &row : others)
            QTest::newRow(qPrintable(row.join(QLatin1Char('-')))) << row.at(0) << row.at(1) << row.at(2);
    }
    void splitMove()
    {
        QFETCH(QString, direction);
        QFETCH(QString, command);
        QFETCH(QString, kill);
        const QByteArray output = killAndCheck({QStringLiteral("--split"), direction, command, kill}, kill);
        const QStringList holders = said(output, "holders");
        QCOMPARE(holders.size(), 1);
        QCOMPARE(holders.first().count(QLatin1Char('|')), 0);
        QVERIFY2(!holders.first().isEmpty(), "the item is in neither vault");
        for (const QString &content : said(output, "content"))
            QCOMPARE(content, QStringLiteral("whole"));
        // Nothing a move wrote is left that no index names.
        QCOMPARE(said(output, "stray"), QStringList());
        const QString gainer =
            direction == QLatin1String("toComputer") ? QStringLiteral("Home") : QStringLiteral("Other");
        const QString source =
            direction == QLatin1String("fromComputer") ? QStringLiteral("Home") : QStringLiteral("Private");
        const QString word = wordOf(output);
        if (kill == QLatin1String("refused") || kill == QLatin1String("lock")) {
            // Taken back and told at once: its copies gone with the box, and
            // nothing left for the next login to tell.
            QCOMPARE(said(m_killed, "strays after the box"), QStringList{QString()});
            QCOMPARE(holders.first(), source);
            QVERIFY2(!word.contains(Name), qPrintable(word));
        } else {
            // The gainer named, and where the item is.
            QVERIFY2(word.contains(QStringLiteral("\"%1\"").arg(source)) &&
                         word.contains(QStringLiteral("\"%1\"").arg(gainer)) && word.contains(Name),
                     qPrintable(word));
            QVERIFY2(word.contains(holders.first() == gainer ? QStringLiteral("now in \"%1\" only").arg(gainer)
                                                             : QStringLiteral("stayed in \"%1\"").arg(source)),
                     qPrintable(word));
        }
        QCOMPARE(said(output, "record"), QStringList{QStringLiteral("gone")});
    }

    // A paste refused and taken back, then the same item moved the same way
    // again, or moved and then moved back, with a kill between the saves of
    // that last move: the next start has it in the vault that last move
    // took it into, whole, and says so; nothing names a second copy.
    void movedAgainAfterRefusal_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("kill");
        for (const char *direction : {"drive", "toComputer", "fromComputer"})
            for (const char *way : {"again", "back"})
                QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(direction, way)))
                    << direction << way << "target-synced";
        // Its index moved aside, the new one not yet in its place.
        QTest::newRow("drive-back-source-moved") << "drive" << "back" << "source-moved";
    }
    void movedAgainAfterRefusal()
    {
        QFETCH(QString, direction);
        QFETCH(QString, way);
        QFETCH(QString, kill);
        const QByteArray output = killAndCheck({QStringLiteral("--twice"), direction, way, kill}, kill);
        QCOMPARE(said(m_killed, "refused"), QStringList{QStringLiteral("yes")});
        const QString target =
            direction == QLatin1String("toComputer") ? QStringLiteral("Home") : QStringLiteral("Other");
        const QString source =
            direction == QLatin1String("fromComputer") ? QStringLiteral("Home") : QStringLiteral("Private");
        const QString last = way == QLatin1String("back") ? source : target;
        QCOMPARE(said(output, "holders"), QStringList{last});
        QCOMPARE(said(output, "content"), QStringList{QStringLiteral("whole")});
        QCOMPARE(said(output, "stray"), QStringList());
        const QString word = wordOf(output);
        QVERIFY2(word.contains(QStringLiteral("now in \"%1\" only").arg(last)) && word.contains(Name),
                 qPrintable(word));
        QVERIFY2(!word.contains(QStringLiteral("both vaults")), qPrintable(word));
        QCOMPARE(said(output, "record"), QStringList{QStringLiteral("gone")});
    }

    // A paste refused and taken back, then Edit > Rename or File > Remove
    // Vault of the vault it was to go into, then a kill: the item is whole
    // in the vault it never left, and no word speaks of a second copy.
    void refusedThenTargetChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("rename") << "rename";
        QTest::newRow("remove") << "remove";
    }
    void refusedThenTargetChanged()
    {
        QFETCH(QString, change);
        const QByteArray output = killAndCheck({QStringLiteral("--refusedThen"), change}, change);
        QCOMPARE(said(output, "holders"), QStringList{QStringLiteral("Private")});
        QCOMPARE(said(output, "content"), QStringList{QStringLiteral("whole")});
        QCOMPARE(said(output, "stray"), QStringList());
        const QString word = wordOf(output);
        QVERIFY2(!word.contains(Name) && !word.contains(QStringLiteral("both vaults")), qPrintable(word));
        QCOMPARE(said(output, "record"), QStringList{QStringLiteral("gone")});
    }

    // A kill between the move's saves (the gainer's taken, the source's
    // not), then a start while the gainer's folder is away, whose login
    // leaves the line waiting, and Edit > Rename of the vault the item
    // left: the line follows it, and the next start with the folder back
    // finishes the move and says so.
    void killedThenSourceRenamed()
    {
        QByteArray between;
        const QByteArray output = killAndCheck(
            {QStringLiteral("--split"), QStringLiteral("drive"), QStringLiteral("paste"),
             QStringLiteral("source-written")},
            QStringLiteral("source-written"), [&](const QString &mount, const QString &home, const QString &folder) {
                const QString gainer = mount + QStringLiteral("/Other");
                QVERIFY(QDir().rename(gainer, gainer + QStringLiteral("-away")));
                ChildReport::runChild(folder, {QStringLiteral("--renameSource"), home}, &between, 4 * BoundMs);
                QVERIFY(QDir().rename(gainer + QStringLiteral("-away"), gainer));
            });
        QCOMPARE(said(between, "renamed"), QStringList{QStringLiteral("yes")});
        QCOMPARE(said(between, "waiting"), QStringList{QStringLiteral("yes")});
        QCOMPARE(said(output, "holders"), QStringList{QStringLiteral("Other")});
        QCOMPARE(said(output, "content"), QStringList{QStringLiteral("whole")});
        QCOMPARE(said(output, "stray"), QStringList());
        const QString word = wordOf(output);
        QVERIFY2(word.contains(QStringLiteral("from the vault \"Kept\" into the vault \"Other\"")) &&
                     word.contains(QStringLiteral("now in \"Other\" only")) && word.contains(Name),
                 qPrintable(word));
        QCOMPARE(said(output, "record"), QStringList{QStringLiteral("gone")});
    }

    // The gainer's copy of the item is not what the move wrote, or the vault
    // it left holds another item of its name since (a start between that
    // did not see the record): nothing is taken out on a guess, and the
    // login names the item in both vaults.
    void unproven_data()
    {
        QTest::addColumn<bool>("sourceChanged");
        QTest::newRow("gainer's copy changed") << false;
        QTest::newRow("source's item changed") << true;
    }
    void unproven()
    {
        QFETCH(bool, sourceChanged);
        QByteArray between;
        const QByteArray output = killAndCheck(
            {QStringLiteral("--split"), QStringLiteral("drive"), QStringLiteral("paste"),
             QStringLiteral("source-written")},
            QStringLiteral("source-written"), [&](const QString &mount, const QString &home, const QString &folder) {
                if (sourceChanged) {
                    const QString record = VaultMoves::path(PreparedDrive::systemFolder(mount));
                    QFile::rename(record, record + QStringLiteral(".hidden"));
                    ChildReport::runChild(folder, {QStringLiteral("--editSource"), home}, &between, 4 * BoundMs);
                    QFile::rename(record + QStringLiteral(".hidden"), record);
                    return;
                }
                QDirIterator files(mount + QStringLiteral("/Other"), QDir::Files);
                while (files.hasNext()) {
                    QFile payload(files.next());
                    if (payload.open(QIODevice::Append))
                        payload.write("changed");
                }
            });
        if (sourceChanged)
            QCOMPARE(said(between, "edited"), QStringList{QStringLiteral("yes")});
        QCOMPARE(said(output, "holders"), QStringList{QStringLiteral("Other|Private")});
        const QString word = wordOf(output);
        QVERIFY2(word.contains(QStringLiteral("may be in both vaults")) && word.contains(Name) &&
                     word.contains(QStringLiteral("\"Private\"")) && word.contains(QStringLiteral("\"Other\"")),
                 qPrintable(word));
    }

    // A record that does not read, under the name a move writes: a word, the
    // record kept aside, the login goes on. One that reads but names nothing
    // held here (another drive's key, another drive's vaults) goes without a
    // word.
    void unreadableRecord_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("reads");
        QTest::newRow("garbage") << QByteArray("\x01\x02 not a record\n") << false;
        QTest::newRow("cut short") << QByteArray("tarnwell vault moves 1\n0123456789abcdef\tPriv") << false;
        QTest::newRow("outside the drive")
            << QByteArray("tarnwell vault moves 1\n0123456789abcdef\t../System Files/x.idx\tSystem Files/y.idx\t" +
                          QByteArray(64, 'a') + "\t" + QByteArray(64, 'b') + "\t-\n")
            << false;
        // Well formed, its vaults read, but its items' places digested under
        // another drive's key.
        QTest::newRow("another key") << QByteArray("tarnwell vault moves 1\n0123456789abcdef\t"
                                                   "VennoxVeltrane Vault/System Files/Private-MOVEKILL1.idx\t"
                                                   "VennoxVeltrane Vault/System Files/Other-MOVEKILL1.idx\t" +
                                                   QByteArray(64, 'a') + "\t" + QByteArray(64, 'b') + "\t-\n")
                                     << true;
        // Copied from another drive: vaults this drive does not list.
        QTest::newRow("another drive") << QByteArray("tarnwell vault moves 1\n0123456789abcdef\t"
                                                     "VennoxVeltrane Vault/System Files/Private-ELSEWHERE.idx\t"
                                                     "VennoxVeltrane Vault/System Files/Other-ELSEWHERE.idx\t" +
                                                     QByteArray(64, 'a') + "\t" + QByteArray(64, 'b') + "\t-\n")
                                       << true;
    }
    void unreadableRecord()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, reads);
        StartUpEnvironment env;
        SimulatedDrives drives;
        PreparedDrive::Options options;
        options.vaults = {{QStringLiteral("Private"), {}, 2}, {QStringLiteral("Other"), {}, 2}};
        QVERIFY(PreparedDrive::prepare(drives, Serial, options));
        const QString system = PreparedDrive::systemFolder(drives.mountPath(Serial));
        QVERIFY(writeFixture(VaultMoves::path(system), record).size() > 0);
        QTemporaryDir folder;
        QByteArray output;
        QCOMPARE(ChildReport::runChild(folder.path(), {QStringLiteral("--check"), env.home()}, &output, 4 * BoundMs),
                 QProcess::NormalExit);
        QCOMPARE(said(output, "holders").size(), 1);
        QCOMPARE(wordOf(output).contains(QStringLiteral("could not be read")), !reads);
        QVERIFY2(!wordOf(output).contains(QStringLiteral("both vaults")) || !reads, output.constData());
        QVERIFY(!QFile::exists(VaultMoves::path(system)));
        QFile aside(VaultMoves::path(system) + QStringLiteral(".unreadable"));
        QCOMPARE(aside.exists(), !reads);
        if (!reads) {
            QVERIFY(aside.open(QIODevice::ReadOnly));
            QCOMPARE(aside.readAll(), record);
        }
    }

private:
    // Prepares the drive, runs a child with `arguments` that is killed at
    // `kill`, lets `between` change the drive (by its mount path, with the
    // home and folder of the children), then starts and logs in again in a
    // child: the second child's report.
    QByteArray killAndCheck(const QStringList &arguments, const QString &kill,
                            const std::function<void(const QString &, const QString &, const QString &)> &between = {})
    {
        StartUpEnvironment env;
        SimulatedDrives drives;
        PreparedDrive::Options options;
        options.vaults = {{QStringLiteral("Private"), {}, 2}, {QStringLiteral("Other"), {}, 2}};
        options.vaultFolders = {{QStringLiteral("Private"), QStringLiteral("Private")},
                                {QStringLiteral("Other"), QStringLiteral("Other")}};
        if (!PreparedDrive::prepare(drives, Serial, options))
            return "prepare failed";
        QTemporaryDir folder;
        QByteArray output;
        const auto moved = ChildReport::runChild(
            folder.path(), QStringList{arguments.first(), env.home()} + arguments.mid(1), &output, 4 * BoundMs);
        if (moved != QProcess::CrashExit || said(output, "killed at") != QStringList{kill})
            return "not killed as asked: " + output;
        m_killed = output;
        if (between)
            between(drives.mountPath(Serial), env.home(), folder.path());
        ChildReport::runChild(folder.path(), {QStringLiteral("--check"), env.home()}, &output, 4 * BoundMs);
        return output;
    }
    // What the killed child said.
    QByteArray m_killed;
    // The boxes of the login, one text.
    static QString wordOf(const QByteArray &output) { return said(output, "box").join(QLatin1Char('\n')); }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 4 && std::strcmp(argv[1], "--move") == 0)
        return runMove(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                       QString::fromLocal8Bit(argv[4]));
    if (argc > 5 && std::strcmp(argv[1], "--split") == 0)
        return runSplit(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                        QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]));
    if (argc > 5 && std::strcmp(argv[1], "--twice") == 0)
        return runTwice(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                        QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]));
    if (argc > 3 && std::strcmp(argv[1], "--refusedThen") == 0)
        return runRefusedThen(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc > 2 && std::strcmp(argv[1], "--renameSource") == 0)
        return runRenameSource(QString::fromLocal8Bit(argv[2]));
    if (argc > 2 && std::strcmp(argv[1], "--editSource") == 0)
        return runEditSource(QString::fromLocal8Bit(argv[2]));
    if (argc > 2 && std::strcmp(argv[1], "--check") == 0)
        return runCheck(QString::fromLocal8Bit(argv[2]));
    TstMoveKills test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_movekills.moc"
