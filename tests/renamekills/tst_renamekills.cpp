#include "AppExit.h"
#include "AppPaths.h"
#include "ChildReport.h"
#include "ChildSession.h"
#include "DriveFile.h"
#include "FakeDocumentLauncher.h"
#include "FileFixtures.h"
#include "LoginSession.h"
#include "MainWindowTestAccess.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "PreparedDrive.h"
#include "SimulatedDrives.h"
#include "SingleInstance.h"
#include "StartUpEnvironment.h"
#include "VaultRenames.h"
#include "WorkingCopies.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

// Edit > Rename of a vault, a folder or an item is one step: a kill at any
// step of it (the note of the rename, the index file and its ".bak" taking
// the new name, the list of vaults, each step of the index's save, the
// ".bak" copied, the notes of open copies) leaves the next start opening the
// vault whole, from its index, under its old or its new name, with every
// item as last saved; an edit saved meanwhile into the copy open on the
// renamed item goes into that item. Each run is a child process.
namespace
{
using ChildReport::killHere;
using ChildReport::said;
using ChildReport::say;

constexpr int BoundMs = 60000;
const QString Serial = QStringLiteral("RENAMEKL1");
const QString Vault = QStringLiteral("USB Flash Drive");
const QString Folder = QStringLiteral("Documents");
const QString Name = QStringLiteral("letter.txt");
const QByteArray Edit("edited after the kill");

QString mount()
{
    return qEnvironmentVariable("TARNWELL_SIMULATED_DRIVES") + QLatin1Char('/') + Serial;
}

ZORVault *onlyVault()
{
    ZORFileSystem *root = ZORFileSystem::getInstance();
    return root->getItemCount() == 1 ? dynamic_cast<ZORVault *>(root->getItemAt(0)) : nullptr;
}

// The vault may be under either name after the kill: none is asked for.
std::unique_ptr<MainWindow> loggedInOn(const QString &home)
{
    std::unique_ptr<MainWindow> w = ChildSession::loggedInOn(home, Serial);
    if (w)
        QApplication::setActiveWindow(w.get());
    return w;
}

// Every box is told and answered.
void answerBoxes(QTimer *timer)
{
    QObject::connect(timer, &QTimer::timeout, [] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(top);
            if (!dialog || !dialog->isVisible() || qobject_cast<QInputDialog *>(dialog))
                continue;
            QString text;
            if (auto *box = qobject_cast<QMessageBox *>(dialog))
                text = box->text();
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                text += QLatin1Char(' ') + label->text();
            for (const QPlainTextEdit *list : dialog->findChildren<QPlainTextEdit *>())
                text += QLatin1Char(' ') + list->toPlainText();
            say("box: " + text.toUtf8().replace('\n', ' '));
            dialog->done(0);
        }
    });
    timer->start(50);
}

// The row of `name` in the container the details view shows.
QModelIndex rowOf(MainWindow *w, const QString &name)
{
    QAbstractItemView *view = w->form()->treeView;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        if (view->model()->index(r, 0).data().toString() == name)
            return view->model()->index(r, 0);
    return QModelIndex();
}

bool clickRow(MainWindow *w, ZORItemContainer *shown, const QString &name, bool twice = false)
{
    w->showFileSystemView();
    w->updateView(shown);
    w->form()->zorViewStackedWidget->setCurrentIndex(0);
    const QModelIndex row = rowOf(w, name);
    if (!row.isValid())
        return false;
    QAbstractItemView *view = w->form()->treeView;
    const QPoint point = view->visualRect(row).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    if (twice)
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

ZORFile *addItem(MainWindow *w, ZORVault *vault, ZORItemContainer *into, const QString &name, const QByteArray &text)
{
    QTemporaryDir scratch;
    const QString source = writeFixture(scratch.filePath(name), text);
    ZORFile *file = into->addFile(source);
    file->encrypt(source, ZOREncryptionTypes(vault->GetVaultType()));
    w->onFileSystemChanged(vault);
    return file;
}

// The environment of the runs as children, their private folder below `root`.
QProcessEnvironment childEnvironment(const QString &root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), root);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    return env;
}

// This executable run as a child with `arguments`; what it said. One that
// does not end in time fails the test (ChildProcess::waitForEnd) and is no
// kill.
QProcess::ExitStatus runChild(const QProcessEnvironment &env, const QStringList &arguments, QByteArray *output)
{
    const ChildRun run = ChildProcess::run(QCoreApplication::applicationFilePath(), arguments, env, 4 * BoundMs);
    *output = run.output;
    qInfo().noquote() << arguments.join(' ') << "\n" << *output;
    return run.status;
}

// The vault's folder given three items saved one after the other (its
// ".bak" then lacks the last), the letter between them. 0, or the child's
// exit code.
int threeItemsSaved(MainWindow *w, ZORVault **vault, ZORItemContainer **docs, ZORFile **letter)
{
    *vault = LoginSession::vault(Vault);
    if (!w || !*vault)
        return 90;
    if (!(*vault)->isLoaded())
        (*vault)->load();
    *docs = dynamic_cast<ZORItemContainer *>((*vault)->ZORItemContainer::getItem(Folder));
    if (!*docs)
        return 91;
    addItem(w, *vault, *docs, QStringLiteral("first.txt"), "first words");
    ZORFile *saved = addItem(w, *vault, *docs, Name, "letter words");
    if (letter)
        *letter = saved;
    addItem(w, *vault, *docs, QStringLiteral("last.txt"), "last words");
    return 0;
}

// The session whose rename is killed: three items saved one after the
// other (the ".bak" then lacks the last), the letter opened from the vault
// pane, then Edit > Rename of `what` killed at `point`.
int runRename(const QString &home, const QString &what, const QString &point)
{
    StartUpEnvironment env;
    FakeDocumentLauncher::Scope launcher;
    std::unique_ptr<MainWindow> w = loggedInOn(home);
    ZORVault *vault = nullptr;
    ZORItemContainer *docs = nullptr;
    ZORFile *letter = nullptr;
    if (const int failed = threeItemsSaved(w.get(), &vault, &docs, &letter))
        return failed;
    if (!clickRow(w.get(), docs, Name, true))
        return 92;
    const QString copy = WorkingCopies::copyPathOf(letter);
    if (!QFileInfo(copy).isFile())
        return 93;
    say("copy: " + copy.toUtf8());

    auto renaming = std::make_shared<bool>(false);
    VaultRenames::setStepSeam([point, renaming](const char *step) {
        if (*renaming && point == QLatin1String(step))
            killHere(step);
    });
    ZORVault::setSaveStepSeam([point, renaming](const char *step) {
        if (*renaming && point == QLatin1String("save-") + QLatin1String(step))
            killHere(step);
    });
    DriveFile::setRenameSeam([point, renaming](const QString &target) {
        if (*renaming && point == QLatin1String("list-written") && target.endsWith(QLatin1String("/filesys.zor")))
            killHere("list-written");
        return 0;
    });

    // "twice": the vault renamed once whole, then again with the kill.
    // "computer": the vault kept in a folder on the computer.
    const bool vaultRow = what.startsWith(QLatin1String("vault")) || what == QLatin1String("computer");
    ZORItemContainer *shown = vaultRow                          ? ZORFileSystem::getInstance()
                              : what == QLatin1String("folder") ? static_cast<ZORItemContainer *>(vault)
                                                                : docs;
    QString old = vaultRow ? Vault : what == QLatin1String("folder") ? Folder : Name;
    const QString renamed = vaultRow                          ? QStringLiteral("Work")
                            : what == QLatin1String("folder") ? QStringLiteral("Letters")
                                                              : QStringLiteral("note.txt");
    const auto renameByMenu = [&](const QString &from, const QString &to, bool armed) {
        if (!clickRow(w.get(), shown, from))
            return false;
        ModalDriver driver;
        driver.expectClass("QInputDialog").run([to, renaming, armed](QWidget *window) {
            auto *prompt = qobject_cast<QInputDialog *>(window);
            if (!prompt)
                return;
            prompt->setTextValue(to);
            *renaming = armed;
            prompt->accept();
        });
        return MenuChoice::fromMenuBar(w.get(), w->form()->menuEdit, w->form()->actionRenameItem) &&
               driver.pending() == 0;
    };
    if (what == QLatin1String("vault-twice")) {
        if (!renameByMenu(old, QStringLiteral("Private"), false) || !LoginSession::vault(QStringLiteral("Private")))
            return 94;
        old = QStringLiteral("Private");
    }
    if (!renameByMenu(old, renamed, true))
        return 95;
    QTest::qWait(500);
    say("not killed");
    w.reset();
    AppExit::endProcess(0);
}

// The session whose rename of the computer vault loses the vault's folder
// (its disk pulled) once the index file has the new name, before any save:
// the folder goes to `away`. "back": the disk comes back before the session
// ends, and its owed save is paid then.
int runPulled(const QString &home, const QString &away, const QString &when)
{
    StartUpEnvironment env;
    FakeDocumentLauncher::Scope launcher;
    std::unique_ptr<MainWindow> w = loggedInOn(home);
    ZORVault *vault = nullptr;
    ZORItemContainer *docs = nullptr;
    if (const int failed = threeItemsSaved(w.get(), &vault, &docs, nullptr))
        return failed;
    const QString folder = vault->GetFullPhysicalPath();
    auto renaming = std::make_shared<bool>(false);
    VaultRenames::setStepSeam([folder, away, renaming](const char *step) {
        if (*renaming && std::strcmp(step, "index") == 0) {
            *renaming = false;
            say(QByteArray("pulled: ") + (QDir().rename(folder, away) ? "yes" : "no"));
        }
    });
    if (!clickRow(w.get(), ZORFileSystem::getInstance(), Vault))
        return 92;
    QTimer boxes;
    answerBoxes(&boxes);
    {
        ModalDriver driver;
        driver.expectClass("QInputDialog").run([renaming](QWidget *window) {
            if (auto *prompt = qobject_cast<QInputDialog *>(window)) {
                prompt->setTextValue(QStringLiteral("Work"));
                *renaming = true;
                prompt->accept();
            }
        });
        if (!MenuChoice::fromMenuBar(w.get(), w->form()->menuEdit, w->form()->actionRenameItem) ||
            driver.pending() != 0)
            return 93;
    }
    VaultRenames::setStepSeam(nullptr);
    QTest::qWait(300);
    if (when == QLatin1String("again")) {
        // Renamed again before the disk is back: refused, the first
        // rename's note kept for its files. The box is the driver's to
        // answer, not the timer's.
        boxes.stop();
        if (!clickRow(w.get(), ZORFileSystem::getInstance(), Vault))
            return 95;
        ModalDriver driver;
        driver.expectClass("QInputDialog").run([](QWidget *window) {
            if (auto *prompt = qobject_cast<QInputDialog *>(window)) {
                prompt->setTextValue(QStringLiteral("Private"));
                prompt->accept();
            }
        });
        driver.expectClass("QMessageBox").click("OK");
        if (!MenuChoice::fromMenuBar(w.get(), w->form()->menuEdit, w->form()->actionRenameItem) ||
            driver.pending() != 0)
            return 96;
        say("again: " + driver.texts().join(QLatin1Char('|')).toUtf8().replace('\n', ' '));
        boxes.start();
        QTest::qWait(300);
    }
    if (when == QLatin1String("back")) {
        if (!QDir().rename(away, folder))
            return 94;
        MainWindowTestAccess::payOwedSaves(w.get());
        QTest::qWait(300);
    }
    say("session: " + vault->GetDisplayName().toUtf8() + (vault->owesSave() ? " owes its save" : " saved"));
    w.reset();
    AppExit::endProcess(0);
}

// The next start and login: the vault, how it was read, its items with
// their content, the boxes, the note of renames and what is left in the
// private folder but the lock.
int runCheck(const QString &home)
{
    StartUpEnvironment env;
    FakeDocumentLauncher::Scope launcher;
    QTimer boxes;
    answerBoxes(&boxes);
    std::unique_ptr<MainWindow> w = loggedInOn(home);
    if (!w)
        return 90;
    QTest::qWait(1500);
    ZORVault *vault = onlyVault();
    if (!vault)
        return 91;
    say("vault: " + vault->GetDisplayName().toUtf8() + (vault->isLoaded() ? " loaded" : " not loaded") +
        (vault->loadedFromBackup() ? " from its backup" : ""));
    QStringList items;
    for (int i = 0; i < vault->getItemCount(); ++i) {
        auto *folder = dynamic_cast<ZORItemContainer *>(vault->getItemAt(i));
        for (int j = 0; folder && j < folder->getItemCount(); ++j)
            if (auto *file = dynamic_cast<ZORFile *>(folder->getItemAt(j)))
                items << folder->GetDisplayName() + QLatin1Char('/') + file->GetDisplayName() + QLatin1Char('=') +
                             QString::fromUtf8(ChildSession::plainOfItem(file, vault));
    }
    items.sort();
    say("items: " + items.join(QLatin1Char('|')).toUtf8());
    say("record: " +
        QByteArray(DriveFile::isPresent(VaultRenames::path(PreparedDrive::systemFolder(mount()))) ? "left" : "gone"));
    // A kill inside a save leaves its new file, which a start removes.
    const QStringList indexes =
        QDir(vault->GetFullPhysicalPath() + QStringLiteral("/System Files"))
            .entryList({QStringLiteral("*.idx"), QStringLiteral("*.idx.bak")}, QDir::Files | QDir::Hidden, QDir::Name);
    say("indexes: " + indexes.join(QLatin1Char('|')).toUtf8());
    ChildReport::sayLeftInPrivateFolder();
    w.reset();
    AppExit::endProcess(0);
}
} // namespace

class TstRenameKills : public QObject
{
    Q_OBJECT

    // Edit > Rename of the vault's row, the prompt answered with `newName`,
    // each box after it answered OK; the boxes' texts.
    static QStringList renameVaultByMenu(LoginSession &s, const QString &newName)
    {
        clickRow(s.w.get(), ZORFileSystem::getInstance(), Vault);
        ModalDriver driver;
        driver.expectClass("QInputDialog").run([newName](QWidget *window) {
            auto *prompt = qobject_cast<QInputDialog *>(window);
            QVERIFY(prompt);
            prompt->setTextValue(newName);
            prompt->accept();
        });
        driver.expectClass("QMessageBox").click("OK");
        [&] { QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuEdit, s.ui()->actionRenameItem)); }();
        [&] { QCOMPARE(driver.pending(), 0); }();
        return driver.texts();
    }

private slots:
    void cleanup()
    {
        DriveFile::setWriteSeam(nullptr);
        VaultRenames::setStepSeam(nullptr);
    }

    // Bad input: the drive refuses the note of the rename (full,
    // write-protected) or the list naming the new name, or the new name's
    // index file lies on it already (another vault's, not listed). Nothing
    // is renamed, the box says why, and no note of a rename is left for the
    // next start. The same for a vault kept on the computer, whose rename is
    // noted on its drive too.
    void refusedRename_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("computer");
        QTest::addColumn<QString>("told");
        QTest::newRow("full") << "full" << false << "The vault was not renamed.\nThe drive is full.";
        QTest::newRow("protected") << "protected" << false
                                   << "The vault was not renamed.\nThe drive is write-protected.";
        // The list refused after the index files moved: they move back.
        QTest::newRow("list") << "list" << false
                              << "The change to your list of vaults could not be saved on the drive: the next start "
                                 "will not show it.\nThe drive is full.";
        QTest::newRow("taken") << "taken" << false
                               << "A Vault with the name you specified already exists. Specify a different vault "
                                  "name and try again.";
        QTest::newRow("computer-full") << "full" << true << "The vault was not renamed.\nThe drive is full.";
        QTest::newRow("computer-list") << "list" << true
                                       << "The change to your list of vaults could not be saved on the drive: the "
                                          "next start will not show it.\nThe drive is full.";
    }
    void refusedRename()
    {
        QFETCH(QString, refusal);
        QFETCH(bool, computer);
        QFETCH(QString, told);
        QTemporaryDir computerFolder;
        LoginSession s;
        if (computer)
            s.options.vaultFolders.insert(Vault, computerFolder.filePath(QStringLiteral("VennoxVeltrane Vault")));
        QVERIFY(s.shownLoggedIn());
        const QString system = s.systemFolder();
        const QString indexes =
            computer ? computerFolder.filePath(QStringLiteral("VennoxVeltrane Vault/System Files")) : system;
        const QString index = indexes + QLatin1Char('/') + Vault + QLatin1Char('-') + s.serial + ".idx";
        const QByteArray before = readAll(index);
        QVERIFY(!before.isEmpty());
        const QString taken = indexes + QStringLiteral("/Work-") + s.serial + ".idx";
        if (refusal == "taken") {
            QVERIFY(writeFile(taken, "another vault's index"));
        } else {
            const int error = refusal == "protected" ? EROFS : ENOSPC;
            const QString refused = refusal == "list" ? "/filesys.zor" : "/vaults.renaming";
            DriveFile::setWriteSeam(
                [error, refused](const QString &target) { return target.endsWith(refused) ? error : 0; });
        }
        const QStringList texts = renameVaultByMenu(s, QStringLiteral("Work"));
        // The prompt's, then the one box.
        QCOMPARE(texts.size(), 2);
        QVERIFY2(texts.last().startsWith(told), qPrintable(texts.last()));
        QVERIFY(LoginSession::vault(Vault));
        QVERIFY(!LoginSession::vault(QStringLiteral("Work")));
        QCOMPARE(readAll(index), before);
        QCOMPARE(DriveFile::isPresent(taken), refusal == "taken");
        // With the list refused again as the rename was undone, its note
        // stays: the next start finds the list naming the old name, and
        // drops it with nothing to move.
        QCOMPARE(DriveFile::isPresent(VaultRenames::path(system)), refusal == "list");
        DriveFile::setWriteSeam(nullptr);
        QCOMPARE(VaultRenames::settle(system), (QList<QPair<QString, QString>>()));
        QVERIFY(!DriveFile::isPresent(VaultRenames::path(system)));
        QCOMPARE(readAll(index), before);
    }

    // Bad input: the note of a rename cut short names an index that was
    // changed since under the new name, while the list still names the old
    // one. Which index is newer cannot be told: the login opens nothing in
    // its place (not the older ".bak"), says so, and moves no file; on the
    // drive or on the computer.
    void cutShortOpensNothing_data()
    {
        QTest::addColumn<bool>("computer");
        QTest::newRow("drive") << false;
        QTest::newRow("computer") << true;
    }
    void cutShortOpensNothing()
    {
        QFETCH(bool, computer);
        QTemporaryDir computerFolder;
        LoginSession s;
        if (computer)
            s.options.vaultFolders.insert(Vault, computerFolder.filePath(QStringLiteral("VennoxVeltrane Vault")));
        QVERIFY(s.start(Serial));
        const QString system = s.systemFolder();
        const QString indexes =
            computer ? computerFolder.filePath(QStringLiteral("VennoxVeltrane Vault/System Files")) : system;
        const QString index = indexes + QLatin1Char('/') + Vault + QLatin1Char('-') + Serial + ".idx";
        const QString renamed = indexes + QStringLiteral("/Work-") + Serial + ".idx";
        ZORVault *vault = LoginSession::vault(Vault);
        QVERIFY(vault);
        QVERIFY(QFile::copy(index, index + ".bak"));
        QVERIFY(VaultRenames::record(system, index, QFileInfo(renamed).fileName(), vault->GetPhysicalName()));
        QVERIFY(QFile::rename(index, renamed));
        {
            QFile changed(renamed);
            QVERIFY(changed.open(QIODevice::Append));
            QVERIFY(changed.write("changed since") > 0);
        }
        const QByteArray newer = readAll(renamed);
        const QByteArray older = readAll(index + ".bak");
        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
        ModalDriver driver;
        QString unread;
        driver.expectClass("QDialog")
            .run([&unread](QWidget *window) {
                if (auto *list = window->findChild<QPlainTextEdit *>(QStringLiteral("unreadableVaults")))
                    unread = list->toPlainText();
            })
            .click("OK");
        s.login(s.options.password);
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(unread, Vault + QStringLiteral(": ") +
                             (computer ? ZORVault::renameCutShortOnComputerText() : ZORVault::renameCutShortText()));
        QVERIFY(!vault->isLoaded());
        QVERIFY(!DriveFile::isPresent(index));
        QCOMPARE(readAll(renamed), newer);
        QCOMPARE(readAll(index + ".bak"), older);
        QVERIFY(DriveFile::isPresent(VaultRenames::path(system)));
    }

    // A rename of a vault kept on the computer whose folder's disk is pulled
    // once the index file has the new name, before any save: the session
    // ends with the disk away ("later", once more with it away at the next
    // start: "awayAtStart"; renamed again meanwhile, which is refused:
    // "again"), or the disk comes back before it ends ("back").
    // Once the disk is back, the next start opens the vault under one of
    // its names, from that name's index, with every item; the note of the
    // rename is gone and no index is left under the other name.
    void pulledDiskRename_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("later") << "later";
        QTest::newRow("awayAtStart") << "awayAtStart";
        QTest::newRow("back") << "back";
        // Renamed again while the disk is away.
        QTest::newRow("again") << "again";
    }
    void pulledDiskRename()
    {
        QFETCH(QString, when);
        StartUpEnvironment env;
        SimulatedDrives drives;
        QTemporaryDir computer;
        PreparedDrive::Options options;
        const QString computerFolder = computer.filePath(QStringLiteral("VennoxVeltrane Vault"));
        const QString away = computer.filePath(QStringLiteral("away"));
        options.vaultFolders.insert(Vault, computerFolder);
        QVERIFY(PreparedDrive::prepare(drives, Serial, options));
        QTemporaryDir folder;
        QProcessEnvironment childEnv = childEnvironment(folder.path());
        const auto run = [&](const QStringList &arguments, QByteArray *output) {
            return runChild(childEnv, arguments, output);
        };
        QByteArray output;
        QCOMPARE(run({QStringLiteral("--pulled"), env.home(), away, when}, &output), QProcess::NormalExit);
        QCOMPARE(said(output, "pulled"), QStringList{"yes"});
        if (when == QLatin1String("again")) {
            const QStringList again = said(output, "again");
            QCOMPARE(again.size(), 1);
            QCOMPARE(again.first().section(QLatin1Char('|'), 1),
                     "The vault was not renamed. " + ZORVault::folderGoneText());
        }
        if (when == QLatin1String("back")) {
            // Its owed save taken once the disk was back.
            QVERIFY(!DriveFile::isPresent(away));
            QCOMPARE(said(output, "session").size(), 1);
            QVERIFY2(said(output, "session").first().endsWith(QStringLiteral(" saved")),
                     qPrintable(said(output, "session").first()));
        } else {
            QVERIFY(!DriveFile::isPresent(computerFolder));
            if (when == QLatin1String("awayAtStart")) {
                // Not found, nothing written in its place, the note kept.
                QCOMPARE(run({QStringLiteral("--check"), env.home()}, &output), QProcess::NormalExit);
                QCOMPARE(said(output, "vault").size(), 1);
                QVERIFY2(said(output, "vault").first().endsWith(QStringLiteral(" not loaded")),
                         qPrintable(said(output, "vault").first()));
                QCOMPARE(said(output, "record"), QStringList{"left"});
                QVERIFY(!DriveFile::isPresent(computerFolder));
            }
            QVERIFY(QDir().rename(away, computerFolder));
        }

        QCOMPARE(run({QStringLiteral("--check"), env.home()}, &output), QProcess::NormalExit);
        const QStringList vault = said(output, "vault");
        QCOMPARE(vault.size(), 1);
        const QString name = vault.first().section(QStringLiteral(" loaded"), 0, 0);
        QVERIFY2(vault.first() == name + QStringLiteral(" loaded") && (name == Vault || name == QStringLiteral("Work")),
                 qPrintable(vault.first()));
        QCOMPARE(
            said(output, "items"),
            QStringList{"Documents/first.txt=first words|Documents/last.txt=last words|Documents/letter.txt=letter "
                        "words"});
        QCOMPARE(said(output, "record"), QStringList{"gone"});
        const QStringList indexes = said(output, "indexes");
        QCOMPARE(indexes.size(), 1);
        const QString index = name + QStringLiteral("-") + Serial + QStringLiteral(".idx");
        QVERIFY2(indexes.first() == index || indexes.first() == index + QStringLiteral("|") + index + ".bak",
                 qPrintable(indexes.first()));
        QCOMPARE(said(output, "left"), QStringList{QString()});
    }

    void killedRename_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("point");
        // Whether the rename is in by the kill: the vault or item under its new name.
        QTest::addColumn<bool>("taken");
        // "moved": the drive comes back at another mount path for the next
        // start; "gone": the computer's folder of the vault is away (its disk
        // taken out) for one start, then back for the next; "link": that
        // folder lies behind a link the user made.
        QTest::addColumn<QString>("variant");
        // A vault: noted, its index and ".bak" renamed, the list's new file
        // complete, each step of the index's save, its ".bak" copied, the notes.
        // The same for a vault kept in a folder on the computer.
        const QList<QPair<const char *, bool>> vaultSteps{
            {"recorded", false},  {"index", false},       {"bak", false},         {"list-written", false},
            {"save-start", true}, {"save-written", true}, {"save-renamed", true}, {"save-synced", true},
            {"backup", true},     {"notes", true}};
        for (const char *what : {"vault", "computer"})
            for (const auto &step : vaultSteps)
                QTest::newRow(qPrintable(QLatin1String(what) + QLatin1Char('-') + QLatin1String(step.first)))
                    << what << step.first << step.second << QString();
        QTest::newRow("vault-index-moved") << "vault"
                                           << "index" << false << "moved";
        QTest::newRow("vault-notes-moved") << "vault"
                                           << "notes" << true << "moved";
        // The computer's folder is where its absolute path says, wherever
        // the drive is mounted.
        QTest::newRow("computer-index-moved") << "computer"
                                              << "index" << false << "moved";
        QTest::newRow("computer-save-start-moved") << "computer"
                                                   << "save-start" << true << "moved";
        QTest::newRow("computer-bak-link") << "computer"
                                           << "bak" << false << "link";
        QTest::newRow("computer-save-start-link") << "computer"
                                                  << "save-start" << true << "link";
        QTest::newRow("computer-bak-gone") << "computer"
                                           << "bak" << false << "gone";
        QTest::newRow("computer-save-start-gone") << "computer"
                                                  << "save-start" << true << "gone";
        // Renamed once whole, then killed in the second rename.
        QTest::newRow("vault-twice-bak") << "vault-twice"
                                         << "bak" << false << QString();
        QTest::newRow("vault-twice-backup") << "vault-twice"
                                            << "backup" << true << QString();
        // A folder or an item: only the vault's index changes, then the notes
        // follow ("backup": the moment before they do).
        const QList<QPair<const char *, bool>> itemSteps{
            {"save-start", false}, {"save-written", false}, {"save-renamed", true}, {"backup", true}};
        for (const char *what : {"folder", "item"})
            for (const auto &step : itemSteps)
                QTest::newRow(qPrintable(QLatin1String(what) + QLatin1Char('-') + QLatin1String(step.first)))
                    << what << step.first << step.second << QString();
    }
    void killedRename()
    {
        QFETCH(QString, what);
        QFETCH(QString, point);
        QFETCH(bool, taken);
        QFETCH(QString, variant);
        StartUpEnvironment env;
        SimulatedDrives drives;
        QTemporaryDir computer;
        PreparedDrive::Options options;
        const bool linked = variant == QLatin1String("link");
        QVERIFY(!linked ||
                (QDir().mkpath(computer.filePath(QStringLiteral("Real"))) &&
                 QFile::link(computer.filePath(QStringLiteral("Real")), computer.filePath(QStringLiteral("Linked")))));
        const QString computerFolder =
            computer.filePath(QLatin1String(linked ? "Linked/" : "") + QStringLiteral("VennoxVeltrane Vault"));
        if (what == QLatin1String("computer"))
            options.vaultFolders.insert(Vault, computerFolder);
        QVERIFY(PreparedDrive::prepare(drives, Serial, options));
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        QProcessEnvironment childEnv = childEnvironment(folder.path());
        const auto run = [&](const QStringList &arguments, QByteArray *output) {
            return runChild(childEnv, arguments, output);
        };
        QByteArray output;
        QCOMPARE(run({QStringLiteral("--rename"), env.home(), what, point}, &output), QProcess::CrashExit);
        QCOMPARE(said(output, "killed at").size(), 1);
        const QStringList copies = said(output, "copy");
        QCOMPARE(copies.size(), 1);

        // The editor, still open, saves the letter.
        WorkingCopies::edit(copies.first(), Edit);
        if (variant == QLatin1String("moved")) {
            QVERIFY(QDir().rename(drives.mountPath(Serial), elsewhere.filePath(Serial)));
            childEnv.insert(QStringLiteral("TARNWELL_SIMULATED_DRIVES"), elsewhere.path());
        }
        const bool vault = what.startsWith(QLatin1String("vault")) || what == QLatin1String("computer");
        const QString before = what == QLatin1String("vault-twice") ? "Private" : "USB Flash Drive";
        const QString vaultName = vault && taken ? QStringLiteral("Work") : before;
        if (variant == QLatin1String("gone")) {
            // The folder's disk is out: the vault is not found, nothing is
            // written in its place, and the note of the rename waits for it.
            const QString away = elsewhere.filePath(QStringLiteral("away"));
            QVERIFY(QDir().rename(computerFolder, away));
            QCOMPARE(run({QStringLiteral("--check"), env.home()}, &output), QProcess::NormalExit);
            QCOMPARE(said(output, "vault"), QStringList{vaultName + QStringLiteral(" not loaded")});
            const QStringList boxes = said(output, "box");
            QVERIFY2(boxes.join(' ').contains(ZORVault::folderGoneText()), qPrintable(boxes.join('\n')));
            QCOMPARE(said(output, "record"), QStringList{"left"});
            QVERIFY(!DriveFile::isPresent(computerFolder));
            QVERIFY(QDir().rename(away, computerFolder));
        }

        QCOMPARE(run({QStringLiteral("--check"), env.home()}, &output), QProcess::NormalExit);
        QCOMPARE(said(output, "vault"), QStringList{vaultName + QStringLiteral(" loaded")});
        const QString folderName = what == QLatin1String("folder") && taken ? "Letters" : "Documents";
        const QString letter = what == QLatin1String("item") && taken ? "note.txt" : "letter.txt";
        QStringList expected{folderName + "/first.txt=first words", folderName + "/last.txt=last words",
                             folderName + QLatin1Char('/') + letter + QLatin1Char('=') + QString::fromUtf8(Edit)};
        expected.sort();
        QCOMPARE(said(output, "items"), QStringList{expected.join(QLatin1Char('|'))});
        for (const QString &box : said(output, "box")) {
            // The edit the start without the folder kept is written back now,
            // and the word owed since says so.
            if (variant == QLatin1String("gone") && box.contains(QStringLiteral("this login has written it back")))
                continue;
            QVERIFY2(!box.contains(QStringLiteral("not open")) && !box.contains(QStringLiteral("recovered")) &&
                         !box.contains(QStringLiteral("could not")),
                     qPrintable(box));
        }
        QCOMPARE(said(output, "record"), QStringList{"gone"});
        // The index and its ".bak" under the vault's one name, nothing else.
        const QString index = vaultName + QStringLiteral("-") + Serial;
        QCOMPARE(said(output, "indexes"), QStringList{index + ".idx|" + index + ".idx.bak"});
        QCOMPARE(said(output, "left"), QStringList{QString()});
        if (variant == QLatin1String("moved"))
            QVERIFY(QDir().rename(elsewhere.filePath(Serial), drives.mountPath(Serial)));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 4 && std::strcmp(argv[1], "--rename") == 0)
        return runRename(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                         QString::fromLocal8Bit(argv[4]));
    if (argc > 4 && std::strcmp(argv[1], "--pulled") == 0)
        return runPulled(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                         QString::fromLocal8Bit(argv[4]));
    if (argc > 2 && std::strcmp(argv[1], "--check") == 0)
        return runCheck(QString::fromLocal8Bit(argv[2]));
    TstRenameKills test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_renamekills.moc"
