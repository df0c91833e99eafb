#include "AppExit.h"
#include "BrowseFolderChoice.h"
#include "CopyCompanions.h"
#include "DriveFile.h"
#include "FileUtils.h"
#include "OpenedItemsWindow.h"
#include "PreparedDrive.h"
#include "QuitSignals.h"
#include "VaultMoves.h"
#include "WorkingCopyNote.h"
#include "ZORException.h"
#include "ZORFileSystemModel.h"
#include "ZORFolder.h"
#include "ZORSearchIndex.h"
#include "ZORStick.h"
#include "ZORVault.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QInputDialog>
#include <QPointer>
#include <QRegularExpression>

#include <functional>
#include <memory>

#include <cerrno>
#include <csignal>

// An edit the user saves into a working copy is never wiped: not after its
// item was deleted or its vault disconnected, and not while the box that
// tells of a kept edit waits. Reached as the user reaches each: the vault
// pane's double click, Edit > Delete, File > Disconnect Vault and Locate
// Existing Vault(s), File > Lock, File > Exit and SIGTERM.
class TstOrphanEdits : public OpenedItemsWindow
{
    Q_OBJECT

private:
    static inline const QString Name = QStringLiteral("letter.txt");

    // Vault "Private" (AES-256) with Docs, logged in.
    bool session() { return startSession({{QStringLiteral("Private"), {"Docs"}, 2}}, {QStringLiteral("Private")}); }
    static ZORItemContainer *docs() { return container(QStringLiteral("Private/Docs")); }
    static ZORFile *item(const QString &name)
    {
        return dynamic_cast<ZORFile *>(root()->findItemByPath(QStringLiteral("Private/Docs/") + name));
    }
    static QStringList itemNames()
    {
        QStringList names;
        if (ZORItemContainer *at = docs())
            for (int i = 0; i < at->getItemCount(); ++i)
                names << at->getItemAt(i)->GetDisplayName();
        names.sort();
        return names;
    }
    static QByteArray plainOf(const ZORFile *file) { return OpenedItemsWindow::plainOf(file, 2); }
    // Clicks the row of `name` in the container shown in the details view.
    void clickRow(const QString &containerPath, const QString &name)
    {
        show(containerPath);
        const QModelIndex index = rowOf(name);
        QVERIFY2(index.isValid(), qPrintable(name));
        QTest::mouseClick(ui()->treeView->viewport(), Qt::LeftButton, Qt::NoModifier,
                          ui()->treeView->visualRect(index).center());
    }
    // Edit > Delete on the item's row, confirmed.
    void deleteByMenu(const QString &name, const QString &containerPath = QStringLiteral("Private/Docs"))
    {
        clickRow(containerPath, name);
        ModalDriver driver;
        driver.expectClass("QMessageBox").click(" Yes ");
        QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuEdit, ui()->actionDeleteItem));
        QCOMPARE(driver.pending(), 0);
    }
    // File > Disconnect Vault on the vault's row, confirmed.
    void disconnectByMenu(const QString &name = QStringLiteral("Private"))
    {
        clickRow(QString(), name);
        ModalDriver driver;
        driver.expectClass("QMessageBox").click(" Yes ");
        QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionRemove_Vault));
        QCOMPARE(driver.pending(), 0);
        QVERIFY(!LoginSession::vault(name));
    }
    // File > Locate Existing Vault(s), the drive's folder (or the folder
    // `below` of the drive, or given whole) chosen in the folder dialog
    // `driver` answers; with `refusal`, the box that refuses it and its text.
    void locateByMenu(ModalDriver &driver, const QString &below = QString(), const QString &refusal = QString(),
                      const QString &name = QStringLiteral("Private"))
    {
        const QString folder = below.isEmpty()               ? m_session->mount
                               : QDir::isAbsolutePath(below) ? below
                                                             : m_session->mount + QLatin1Char('/') + below;
        driver.expectClass("QFileDialog").run([folder](QWidget *window) {
            auto *dialog = qobject_cast<QFileDialog *>(window);
            QVERIFY(dialog);
            dialog->setDirectory(folder);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        // Offered where the vault pane shows the list of vaults.
        show(QString());
        // A refusal is answered inside the command.
        if (!refusal.isEmpty())
            driver.expectClass("QMessageBox").click("OK");
        QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionAdd_Existing_Vault));
        if (!refusal.isEmpty()) {
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().value(1), refusal);
        }
        ZORVault *back = LoginSession::vault(name);
        QVERIFY(back && back->isLoaded());
    }
    // File > Exit, the window's close or SIGTERM, the program's end, and the next start on the
    // same drive and private folder, up to its login page.
    void endAndStartAgain(const QString &ending, const std::function<void()> &between = {})
    {
        if (ending == "exit") {
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionExit));
        } else if (ending == "close") {
            QVERIFY(w()->close());
        } else {
            bool asked = false;
            QVERIFY(QuitSignals::install([this, &asked](int) {
                w()->quitOnSignal();
                asked = true;
            }));
            QCOMPARE(::raise(SIGTERM), 0);
            QTRY_VERIFY(asked);
            QuitSignals::setAction({});
        }
        m_session->w.reset();
        QCOMPARE(root()->getItemCount(), 0);
        AppExit::clearQuitRequest();
        // What happens to the drive between the runs.
        if (between)
            between();
        // The drive's key went with the process.
        if (ZORStick *drive = m_session->stick())
            drive->setKey(nullptr);
        // The quit made every event loop return at once; a run of the
        // application's own loop (the next start's) clears it.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        m_session->w = std::make_unique<MainWindow>();
        QVERIFY(PreparedDrive::appendVaultList(m_session->mount, m_session->serial));
        MainWindowTestAccess::setDoNotShowHowTo(w(), true);
        w()->show();
        QApplication::setActiveWindow(w());
    }
    // Any ending as the row names it, then the login, the boxes answered OK.
    void endAndLogin(const QString &ending, ModalDriver &driver)
    {
        if (ending == "lock") {
            lockByMenu();
        } else if (ending != "session") {
            endAndStartAgain(ending);
            if (QTest::currentTestFailed())
                return;
        }
        if (ending != "session")
            QVERIFY(login());
        QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 60000);
    }
    // "Private" with Docs/letter.txt open in its editor: the copy's path,
    // empty where a step failed.
    QString openLetter()
    {
        if (!session() || !addItem(QStringLiteral("Private/Docs"), Name, "first words"))
            return QString();
        open(item(Name));
        return copyPathOf(item(Name));
    }
    // Saves "last words" into `copy` while its disk refuses: the box that
    // tells the refused write-back comes once.
    void saveRefused(const QString &copy)
    {
        ModalDriver driver;
        driver.expectTitle("FileWatcher error").click("OK");
        save(copy, "last words");
        QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 60000);
    }
    // The drive refuses every write, as a full one does (none with `off`).
    void driveFull(bool on)
    {
        const QString mount = m_session->mount;
        DriveFile::setWriteSeam(on ? std::function<int(const QString &)>([mount](const QString &target) {
            return FileUtils::liesUnder(target, mount) ? ENOSPC : 0;
        })
                                   : std::function<int(const QString &)>());
    }
    QStringList recoveredItems() const
    {
        return itemNames().filter(QRegularExpression(QStringLiteral("^letter \\(recovered .*\\)\\.txt$")));
    }
    // Edit > Rename on the row of `name` in the container at `containerPath`,
    // the prompt answered with `newName`.
    void renameByMenu(const QString &containerPath, const QString &name, const QString &newName)
    {
        clickRow(containerPath, name);
        ModalDriver driver;
        driver.expectClass("QInputDialog").run([newName](QWidget *window) {
            auto *prompt = qobject_cast<QInputDialog *>(window);
            QVERIFY(prompt);
            prompt->setTextValue(newName);
            prompt->accept();
        });
        QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuEdit, ui()->actionRenameItem));
        QCOMPARE(driver.pending(), 0);
    }
    static QStringList namesIn(const QString &containerPath)
    {
        QStringList names;
        if (ZORItemContainer *at = container(containerPath))
            for (int i = 0; i < at->getItemCount(); ++i)
                names << at->getItemAt(i)->GetDisplayName();
        names.sort();
        return names;
    }

    // The record of moves between vaults on the session's drive.
    QString movesRecord() const { return VaultMoves::path(PreparedDrive::systemFolder(m_session->mount)); }
    // "Private" with Docs and "Other" (AES-256), each in a folder of its own.
    bool privateAndOther()
    {
        return sessionInFolders({{QStringLiteral("Private"), {"Docs"}, 2}, {QStringLiteral("Other"), {}, 2}},
                                {{"Private", "Private"}, {"Other", "Other"}});
    }
    // Edit > Cut on the row of the item in "Private/Docs", then the row of
    // "Other" clicked: Edit > Paste moves the item there.
    void cutForOther()
    {
        clickRow(QStringLiteral("Private/Docs"), Name);
        QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuEdit, ui()->actionCutItem));
        clickRow(QString(), QStringLiteral("Other"));
    }
    // The vaults "Private" and "Other" whose index on the drive, read as a
    // load reads it (its ".bak" where it is missing), names the encrypted
    // file `payload` (its name), which lies there as `bytes`. Read without a
    // load, which would write the index.
    QStringList holdersOnDrive(const QString &payload, const QByteArray &bytes,
                               const QStringList &vaults = {QStringLiteral("Other"), QStringLiteral("Private")}) const
    {
        QStringList holders;
        for (const QString &name : vaults) {
            const ZORVault *v = LoginSession::vault(name);
            if (!v)
                continue;
            QString index = v->getVaultIdxFileName();
            if (!QFileInfo::exists(index))
                index += QStringLiteral(".bak");
            QStringList names;
            try {
                names = ZORVault::payloadsOfIndexFile(index);
            } catch (const ZORException &) {
                continue;
            }
            for (const QString &named : qAsConst(names))
                if (QFileInfo(named).fileName() == payload &&
                    readAll(v->GetFullPhysicalPath() + QLatin1Char('/') + payload) == bytes)
                    holders << name;
        }
        return holders;
    }
    // A new session whose vaults lie in folders of their own below the
    // drive's mount point (by vault name), all loaded at the login.
    bool sessionInFolders(const QList<PreparedDrive::Vault> &vaults, const QMap<QString, QString> &folders)
    {
        m_session.reset();
        m_loaded.clear();
        m_session = std::make_unique<LoginSession>();
        m_session->options.vaults = vaults;
        m_session->options.vaultFolders = folders;
        for (const PreparedDrive::Vault &vault : vaults)
            m_loaded << vault.name;
        // A drive of its own: what an earlier session's drive refused stays
        // with that drive.
        static int sessions = 0;
        if (!m_session->start(QStringLiteral("FOLLOW%1").arg(++sessions, 4, 10, QLatin1Char('0'))))
            return false;
        MainWindowTestAccess::setDoNotShowHowTo(w(), true);
        if (!login())
            return false;
        w()->show();
        QApplication::setActiveWindow(w());
        return true;
    }
    // Every box shown until `until` holds, each answered, their texts joined.
    QString boxesUntil(const std::function<bool(const QString &)> &until, const std::function<void()> &step)
    {
        ModalDriver driver(false);
        step();
        const auto texts = [&driver] {
            QStringList all;
            for (const ModalDriver::Seen &seen : driver.seen())
                all << seen.text;
            return all.join(QLatin1Char('\n'));
        };
        [&] { QTRY_VERIFY_WITH_TIMEOUT(until(texts()), 60000); }();
        return texts();
    }
    // Loads the vault whose index lies in the folder `at` below the drive,
    // as File > Locate Existing Vault(s) adds it beside the entry that was
    // not found; the vault loaded.
    ZORVault *loadFrom(const QString &at, const QString &indexName)
    {
        const QString folder = m_session->mount + QLatin1Char('/') + at;
        w()->loadVaultIdxFile(folder, folder + QStringLiteral("/System Files/") + indexName, true);
        for (int i = 0; i < root()->getItemCount(); ++i)
            if (auto *vault = dynamic_cast<ZORVault *>(root()->getItemAt(i));
                vault && QDir::cleanPath(vault->GetFullPhysicalPath()) == QDir::cleanPath(folder)) {
                if (!vault->isLoaded())
                    vault->load();
                return vault;
            }
        return nullptr;
    }
    static ZORFile *fileIn(const ZORVault *vault, const QString &below)
    {
        return vault ? dynamic_cast<ZORFile *>(
                           root()->findItemByPath(vault->GetFullDisplayPath() + QLatin1Char('/') + below))
                     : nullptr;
    }
    // Copies the folder `from` whole to `to`, as a file manager does.
    static bool copyFolder(const QString &from, const QString &to)
    {
        QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
            if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
                return false;
        }
        return true;
    }

private slots:
    void cleanup() { DriveFile::setWriteSeam(nullptr); }

    // The document is open in its editor; the user deletes its item, then
    // saves in the editor. The edit goes into the vault as a new item beside
    // where the item was and a box names both: at once while the session
    // goes on, else after the login that follows File > Lock, File > Exit
    // or SIGTERM. No plain copy is left.
    void deletedThenSaved_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("session") << "session";
        QTest::newRow("lock") << "lock";
        QTest::newRow("exit") << "exit";
        QTest::newRow("SIGTERM") << "SIGTERM";
    }
    void deletedThenSaved()
    {
        QFETCH(QString, ending);
        QVERIFY(session());
        QVERIFY(addItem(QStringLiteral("Private/Docs"), Name, "first words"));
        open(item(Name));
        const QString copy = copyPathOf(item(Name));
        QVERIFY(QFileInfo(copy).isFile());
        deleteByMenu(Name);
        QVERIFY(!item(Name));
        save(copy, "last words");

        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        endAndLogin(ending, driver);
        QCOMPARE(driver.texts().size(), 1);
        const QString text = driver.texts().first();
        QVERIFY2(text.contains(QStringLiteral("Private/Docs/letter.txt is no longer there; the edit is kept as "
                                              "Private/Docs/letter (recovered ")),
                 qPrintable(text));
        QVERIFY2(ending == "exit" || ending == "SIGTERM"
                     ? text.startsWith(QStringLiteral("Edits kept when the program last ended"))
                     : text.startsWith(QStringLiteral("An edit of [letter.txt] was saved after its item had left")),
                 qPrintable(text));
        const QStringList recovered = recoveredItems();
        QCOMPARE(recovered.size(), 1);
        QCOMPARE(plainOf(item(recovered.first())), QByteArray("last words"));
        QCOMPARE(plainCopies(), QStringList());
    }

    // The same with the vault disconnected (File > Disconnect Vault) before
    // the save: the edit is kept and named, whatever ending comes, and goes
    // back into its item once the vault is located again.
    void disconnectedThenSaved_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("told");
        QTest::newRow("session")
            << "session"
            << "An edit of [letter.txt] was saved while its vault was not open. The edited copy is kept, and goes "
               "back into its vault once the vault is open again.";
        QTest::newRow("lock") << "lock"
                              << "An edit of [letter.txt] could not be written back into its vault before the "
                                 "lock, nor at this login.\nIts vault is not open.\nThe edited copy is kept";
        QTest::newRow("exit") << "exit"
                              << "Edits and files kept when the program last ended could not be written into "
                                 "their vaults. Each is kept, and the next login tries again:\nDocs/letter.txt: "
                                 "its vault is not open.";
        QTest::newRow("SIGTERM") << "SIGTERM"
                                 << "Edits and files kept when the program last ended could not be written into "
                                    "their vaults. Each is kept, and the next login tries again:\nDocs/letter.txt: "
                                    "its vault is not open.";
    }
    void disconnectedThenSaved()
    {
        QFETCH(QString, ending);
        QFETCH(QString, told);
        QVERIFY(session());
        QVERIFY(addItem(QStringLiteral("Private/Docs"), Name, "first words"));
        open(item(Name));
        const QString copy = copyPathOf(item(Name));
        disconnectByMenu();
        save(copy, "last words");
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            endAndLogin(ending, driver);
            QCOMPARE(driver.texts().size(), 1);
            QVERIFY2(driver.texts().first().startsWith(told), qPrintable(driver.texts().first()));
        }
        // Kept: the copy is still there, holding the edit.
        QCOMPARE(readAll(copy), QByteArray("last words"));
        // The disconnected vault is not listed after a restart either.
        QVERIFY(!LoginSession::vault(QStringLiteral("Private")));

        ModalDriver driver;
        locateByMenu(driver);
        driver.expectClass("QMessageBox").click("OK");
        QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 60000);
        QCOMPARE(
            driver.texts().last(),
            QStringLiteral("An edit of [letter.txt] kept while its vault was not open is now written back into it."));
        QCOMPARE(plainOf(item(Name)), QByteArray("last words"));
        QTRY_COMPARE(plainCopies(), QStringList());
    }

    // An edit the drive refused (full) is kept at File > Exit or File >
    // Lock; the next login writes it back and says so. While that box waits
    // the user saves again in the editor, over the copy or as another file
    // beside it: answering the box wipes neither; the save goes into the
    // item, the other file into the vault beside it.
    void savedWhileKeptEditBoxWaits_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("save");
        QTest::newRow("exitOver") << "exit"
                                  << "over";
        QTest::newRow("exitBeside") << "exit"
                                    << "beside";
        QTest::newRow("lockOver") << "lock"
                                  << "over";
        QTest::newRow("lockBeside") << "lock"
                                    << "beside";
    }
    void savedWhileKeptEditBoxWaits()
    {
        QFETCH(QString, ending);
        QFETCH(QString, save);
        QVERIFY(session());
        QVERIFY(addItem(QStringLiteral("Private/Docs"), Name, "first words"));
        open(item(Name));
        const QString copy = copyPathOf(item(Name));
        const QString folder = QFileInfo(copy).path();
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            driveFull(true);
            OpenedItemsWindow::save(copy, "kept words");
            QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 60000);
        }
        if (ending == "lock")
            lockByMenu();
        else
            endAndStartAgain(ending);
        driveFull(false);
        QCOMPARE(readAll(copy), QByteArray("kept words"));

        const QString besideName = QStringLiteral("letter v2.txt");
        ModalDriver driver;
        driver.expectClass("QMessageBox")
            .run([&](QWidget *box) {
                QVERIFY2(ModalDriver::textOf(box).contains("this login has written it back"),
                         qPrintable(ModalDriver::textOf(box)));
                // The item holds the kept edit by now.
                QCOMPARE(plainOf(item(Name)), QByteArray("kept words"));
                if (save == "over")
                    OpenedItemsWindow::save(copy, "words saved while the box waited");
                else
                    QVERIFY(writeFile(folder + QLatin1Char('/') + besideName, "a second version"));
            })
            .click("OK");
        if (save == "beside")
            driver.expectClass("QMessageBox").click("OK");
        QVERIFY(login());
        QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 60000);
        if (save == "over") {
            QTRY_COMPARE_WITH_TIMEOUT(plainOf(item(Name)), QByteArray("words saved while the box waited"), 60000);
        } else {
            QCOMPARE(driver.texts().last(), QStringLiteral("Files saved in the folder of an opened document were "
                                                           "taken into the vault beside it:\nPrivate/Docs/") +
                                                besideName);
            QCOMPARE(plainOf(item(besideName)), QByteArray("a second version"));
            QCOMPARE(plainOf(item(Name)), QByteArray("kept words"));
        }
        QTRY_COMPARE_WITH_TIMEOUT(plainCopies(), QStringList(), 60000);
        QVERIFY(!QFileInfo::exists(folder));
    }

    // Two documents of one name in two folders, both refused by a full
    // drive and kept at File > Lock: the login writes both back and tells
    // each in the same words. Each box answered lets go of its own copy:
    // none is left once both are answered.
    void sameWordsTwoCopies()
    {
        QVERIFY(startSession({{QStringLiteral("Private"), {"Docs", "Other"}, 2}}, {QStringLiteral("Private")}));
        QVERIFY(addItem(QStringLiteral("Private/Docs"), Name, "first"));
        QVERIFY(addItem(QStringLiteral("Private/Other"), Name, "second"));
        auto *other = dynamic_cast<ZORFile *>(root()->findItemByPath(QStringLiteral("Private/Other/") + Name));
        open(item(Name));
        open(other);
        const QStringList copies{copyPathOf(item(Name)), copyPathOf(other)};
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            driver.expectClass("QMessageBox").click("OK");
            driveFull(true);
            OpenedItemsWindow::save(copies.at(0), "first, edited");
            OpenedItemsWindow::save(copies.at(1), "second, edited");
            QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 60000);
        }
        lockByMenu();
        driveFull(false);
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(login());
        QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 60000);
        QCOMPARE(driver.texts().size(), 2);
        QCOMPARE(driver.texts().first(), driver.texts().last());
        QCOMPARE(plainOf(item(Name)), QByteArray("first, edited"));
        QCOMPARE(plainOf(dynamic_cast<ZORFile *>(root()->findItemByPath(QStringLiteral("Private/Other/") + Name))),
                 QByteArray("second, edited"));
        QCOMPARE(plainCopies(), QStringList());
    }

    // Two loaded copies of one vault: its folder copied as a backup, on the
    // drive or on the computer, and located beside it. Their items name the
    // same encrypted files. An opened item deleted in one of them, then saved
    // in its editor: the edit goes into that vault beside where the item was,
    // and the other vault's item stays as it was, in the session and on disk.
    void deletedInOneOfTwoCopies_data()
    {
        QTest::addColumn<bool>("onComputer");
        QTest::addColumn<bool>("inCopy");
        QTest::newRow("driveOriginal") << false << false;
        QTest::newRow("driveCopy") << false << true;
        QTest::newRow("computerCopy") << true << true;
    }
    void deletedInOneOfTwoCopies()
    {
        QFETCH(bool, onComputer);
        QFETCH(bool, inCopy);
        QVERIFY(session());
        QVERIFY(addItem(QStringLiteral("Private/Docs"), Name, "first words"));
        ZORVault *original = LoginSession::vault(QStringLiteral("Private"));
        const QString from = original->GetFullPhysicalPath();
        const QString to =
            (onComputer ? m_dir.filePath(QStringLiteral("Backup")) : m_session->mount + QStringLiteral("/Backup")) +
            QLatin1Char('/') + QFileInfo(from).fileName();
        // The whole vault folder, as a file manager copies it.
        QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
            QVERIFY(QDir().mkpath(QFileInfo(target).path()));
            QVERIFY(QFile::copy(file, target));
        }
        w()->loadVaultIdxFile(
            to, to + QStringLiteral("/System Files/") + QFileInfo(original->getVaultIdxFileName()).fileName(), true);
        ZORVault *copied = nullptr;
        for (int i = 0; i < root()->getItemCount(); ++i)
            if (auto *vault = dynamic_cast<ZORVault *>(root()->getItemAt(i)); vault && vault != original)
                copied = vault;
        QVERIFY(copied && copied->isLoaded());
        ZORVault *opened = inCopy ? copied : original;
        ZORVault *other = inCopy ? original : copied;
        const QString openedDocs = opened->GetDisplayName() + QStringLiteral("/Docs");
        const QString otherItem = other->GetDisplayName() + QStringLiteral("/Docs/") + Name;
        const QByteArray otherIndex = readAll(other->getVaultIdxFileName());
        auto *file = dynamic_cast<ZORFile *>(root()->findItemByPath(openedDocs + QLatin1Char('/') + Name));
        QVERIFY(file);
        open(file);
        const QString copy = copyPathOf(file);
        QVERIFY(QFileInfo(copy).isFile());
        deleteByMenu(Name, openedDocs);
        QVERIFY(!root()->findItemByPath(openedDocs + QLatin1Char('/') + Name));

        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        save(copy, "last words");
        QTRY_COMPARE(driver.pending(), 0);
        QVERIFY2(driver.texts().first().startsWith(
                     QStringLiteral("An edit of [letter.txt] was saved after its item had left the vault.")),
                 qPrintable(driver.texts().first()));
        QCOMPARE(plainOf(dynamic_cast<ZORFile *>(root()->findItemByPath(otherItem))), QByteArray("first words"));
        QCOMPARE(readAll(other->getVaultIdxFileName()), otherIndex);
        auto *docsOpened = dynamic_cast<ZORItemContainer *>(root()->findItemByPath(openedDocs));
        QVERIFY(docsOpened);
        QCOMPARE(docsOpened->getItemCount(), 1);
        const QString recovered = docsOpened->getItemAt(0)->GetDisplayName();
        QVERIFY2(recovered.startsWith(QStringLiteral("letter (recovered ")), qPrintable(recovered));
        QCOMPARE(plainOf(dynamic_cast<ZORFile *>(docsOpened->getItemAt(0))), QByteArray("last words"));
        QTRY_COMPARE(plainCopies(), QStringList());
    }

    // The document is open; its vault, a folder on its way or the item is
    // renamed (Edit > Rename), then the item deleted and the edit saved. The
    // edit goes into the vault as a new item in the folder as it is named
    // now, at once or after the login that follows File > Exit, and the
    // box names the vault and folders by their new names. With the same
    // document name open twice (two folders), each edit goes into its own.
    void renamedDeletedThenSaved_data()
    {
        QTest::addColumn<QStringList>("renames"); // "container|name|new name", in order
        QTest::addColumn<QString>("folder");      // where the items are at the end
        QTest::addColumn<QString>("name");        // the item's name at the end
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("both");
        const QStringList vault{"|Private|Work"};
        QTest::newRow("vault") << vault << "Work/Docs" << Name << "session" << false;
        QTest::newRow("vaultExit") << vault << "Work/Docs" << Name << "exit" << false;
        QTest::newRow("vaultFolderBack") << QStringList{"|Private|Work", "Work|Docs|Letters", "|Work|Private"}
                                         << "Private/Letters" << Name << "session" << false;
        QTest::newRow("item") << QStringList{"Private/Docs|letter.txt|note.txt"} << "Private/Docs"
                              << "note.txt"
                              << "session" << false;
        QTest::newRow("twoDocuments") << vault << "Work/Docs" << Name << "session" << true;
    }
    void renamedDeletedThenSaved()
    {
        QFETCH(QStringList, renames);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, ending);
        QFETCH(bool, both);
        QVERIFY(startSession({{QStringLiteral("Private"), {"Docs", "Other"}, 2}}, {QStringLiteral("Private")}));
        QVERIFY(addItem(QStringLiteral("Private/Docs"), Name, "first words"));
        QVERIFY(addItem(QStringLiteral("Private/Other"), Name, "other words"));
        open(item(Name));
        const QString copy = copyPathOf(item(Name));
        QString otherCopy;
        if (both) {
            open(dynamic_cast<ZORFile *>(root()->findItemByPath(QStringLiteral("Private/Other/") + Name)));
            otherCopy =
                copyPathOf(dynamic_cast<ZORFile *>(root()->findItemByPath(QStringLiteral("Private/Other/") + Name)));
            QVERIFY(otherCopy != copy);
        }
        for (const QString &rename : qAsConst(renames)) {
            const QStringList parts = rename.split(QLatin1Char('|'));
            renameByMenu(parts.at(0), parts.at(1), parts.at(2));
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(container(folder));
        const QString otherFolder = folder.section(QLatin1Char('/'), 0, 0) + QStringLiteral("/Other");
        deleteByMenu(name, folder);
        if (both)
            deleteByMenu(Name, otherFolder);
        save(copy, "last words");
        if (both)
            save(otherCopy, "other last words");

        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        if (both)
            driver.expectClass("QMessageBox").click("OK");
        endAndLogin(ending, driver);
        const QString texts = driver.texts().join(QLatin1Char('\n'));
        QVERIFY2(texts.contains(QStringLiteral("%1/%2 is no longer there; the edit is kept as %1/%3 (recovered ")
                                    .arg(folder, name, QFileInfo(name).completeBaseName())),
                 qPrintable(texts));
        QVERIFY2(!texts.contains(QStringLiteral("not open")), qPrintable(texts));
        const QRegularExpression recoveredForm(
            QStringLiteral("^%1 \\(recovered .*\\)\\.txt$")
                .arg(QRegularExpression::escape(QFileInfo(name).completeBaseName())));
        const QStringList recovered = namesIn(folder).filter(recoveredForm);
        QCOMPARE(recovered.size(), 1);
        const int kind = 2;
        QCOMPARE(
            OpenedItemsWindow::plainOf(
                dynamic_cast<ZORFile *>(root()->findItemByPath(folder + QLatin1Char('/') + recovered.first())), kind),
            QByteArray("last words"));
        if (both) {
            const QStringList other = namesIn(otherFolder).filter(recoveredForm);
            QCOMPARE(other.size(), 1);
            QCOMPARE(OpenedItemsWindow::plainOf(dynamic_cast<ZORFile *>(root()->findItemByPath(
                                                    otherFolder + QLatin1Char('/') + other.first())),
                                                kind),
                     QByteArray("other last words"));
        }
        QTRY_COMPARE(plainCopies(), QStringList());
    }

    // The vault is renamed while its document is open; the drive refuses the
    // edit (full) and File > Exit keeps it in its copy. The next login, the
    // drive taking writes again, writes it back into the item of the renamed
    // vault and says so.
    void renamedThenKeptAtExit()
    {
        QVERIFY(session());
        QVERIFY(addItem(QStringLiteral("Private/Docs"), Name, "first words"));
        open(item(Name));
        const QString copy = copyPathOf(item(Name));
        renameByMenu(QString(), QStringLiteral("Private"), QStringLiteral("Work"));
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            driveFull(true);
            save(copy, "kept words");
            QTRY_COMPARE(driver.pending(), 0);
        }
        endAndStartAgain("exit");
        driveFull(false);
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(login());
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().size(), 1);
        QVERIFY2(driver.texts().first().contains(QStringLiteral("this login has written it back")),
                 qPrintable(driver.texts().first()));
        QCOMPARE(plainOf(dynamic_cast<ZORFile *>(root()->findItemByPath(QStringLiteral("Work/Docs/") + Name))),
                 QByteArray("kept words"));
        QTRY_COMPARE(plainCopies(), QStringList());
    }

    // The item is deleted and the edit saved while the drive is full: the
    // edit cannot go in and is kept. Once the drive takes writes again, the
    // login after File > Lock takes it in once, as one new item, and no box
    // calls anything a file the user saved.
    void deletedThenSavedOnFullDrive()
    {
        QVERIFY(session());
        QVERIFY(addItem(QStringLiteral("Private/Docs"), Name, "first words"));
        open(item(Name));
        const QString copy = copyPathOf(item(Name));
        deleteByMenu(Name);
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            driveFull(true);
            save(copy, "last words");
            QTRY_COMPARE(driver.pending(), 0);
            QVERIFY2(driver.texts().first().contains(QStringLiteral("could not be kept as a new item.\nPrivate/Docs/"
                                                                    "letter.txt: The drive is full.")),
                     qPrintable(driver.texts().first()));
        }
        QCOMPARE(recoveredItems(), QStringList());
        // Nothing but the copy the user saved lies in its folder for a look to take.
        QCOMPARE(CopyCompanions::savedBeside(QFileInfo(copy).path(), Name), QStringList());
        lockByMenu();
        driveFull(false);
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(login());
        QTRY_COMPARE(driver.pending(), 0);
        QTest::qWait(500);
        QCOMPARE(driver.texts().size(), 1);
        QVERIFY2(!driver.texts().first().contains(QStringLiteral("Files saved in the folder")),
                 qPrintable(driver.texts().first()));
        const QStringList recovered = recoveredItems();
        QCOMPARE(itemNames(), recovered);
        QCOMPARE(recovered.size(), 1);
        QVERIFY2(!recovered.first().contains(QStringLiteral("(2)")), qPrintable(recovered.first()));
        QCOMPARE(plainOf(item(recovered.first())), QByteArray("last words"));
        QTRY_COMPARE(plainCopies(), QStringList());
    }

    // An edit the full drive refused is kept at a lock (File > Lock or the
    // idle time-out) and still refused at the login after it. Once the
    // drive takes writes, the login after the next lock writes it back and
    // tells it as kept at the lock: the program never ended.
    void keptOverTwoLocks_data()
    {
        QTest::addColumn<bool>("idle");
        QTest::newRow("menu") << false;
        QTest::newRow("idle") << true;
    }
    void keptOverTwoLocks()
    {
        QFETCH(bool, idle);
        const QString copy = openLetter();
        QVERIFY(!copy.isEmpty());
        driveFull(true);
        saveRefused(copy);
        const auto lock = [&] { idle ? lockByIdle() : lockByMenu(); };
        lock();
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            QVERIFY(login());
            QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 20000);
            QVERIFY2(driver.texts().value(0).contains("before the lock, nor at this login.\nThe drive is full."),
                     qPrintable(driver.texts().value(0)));
        }
        driveFull(false);
        lock();
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(login());
        QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 20000);
        QCOMPARE(driver.texts(), QStringList{"An edit of [Private/Docs/letter.txt] could not be written back into its "
                                             "vault before the lock.\nThe drive is full.\nThe edited copy was kept, "
                                             "and this login has written it back."});
        QCOMPARE(plainOf(item(Name)), QByteArray("last words"));
        QTRY_COMPARE(plainCopies(), QStringList());
    }

    // File > Disconnect Vault on a full drive: the drive's list of vaults
    // cannot leave the vault out, so the session keeps it too, and the box
    // says why in the user's words, naming no file of the program. An edit
    // the full drive refused before stays tied to its item, is never told as
    // saved while its vault was away, and goes in once the drive takes it.
    void disconnectOnFullDrive()
    {
        const QString copy = openLetter();
        QVERIFY(!copy.isEmpty());
        const QString list = PreparedDrive::systemFolder(m_session->mount) + QStringLiteral("/filesys.zor");
        const QByteArray listed = readAll(list);
        driveFull(true);
        saveRefused(copy);
        clickRow(QString(), QStringLiteral("Private"));
        ModalDriver driver;
        driver.expectClass("QMessageBox").click(" Yes ");
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionRemove_Vault));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().value(1),
                 QStringLiteral("The vault \"Private\" was not disconnected.\nThe change to your list of vaults could "
                                "not be saved on the drive: the next start will not show it.\nThe drive is full."));
        ZORVault *vault = LoginSession::vault(QStringLiteral("Private"));
        QVERIFY(vault && vault->isLoaded());
        QCOMPARE(readAll(list), listed);
        // Shown and found as before: in the folder tree and by the search.
        QAbstractItemModel *tree = ui()->dirView->model();
        QVERIFY(!tree->match(tree->index(0, 0), Qt::DisplayRole, QStringLiteral("Private"), 1,
                             Qt::MatchExactly | Qt::MatchRecursive)
                     .isEmpty());
        QCOMPARE(ZORSearchIndex::getInstance()->searchItems(QStringLiteral("letter")),
                 QList<ZORItem *>{item(Name)});
        // The edit's next try is refused again, and told no more.
        QTest::qWait(ZORFileWatcher::RetryMs + 2000);
        QCOMPARE(driver.unexpectedCount(), 0);
        driveFull(false);
        QTRY_COMPARE_WITH_TIMEOUT(plainOf(item(Name)), QByteArray("last words"), 20000);
        QCOMPARE(driver.unexpectedCount(), 0);
    }

    // An edit whose encrypted file the drive refused (full), then File >
    // Disconnect Vault, whose list the drive takes: the edit is told as
    // refused, not as saved while its vault was not open; it is kept for
    // the vault, and goes in once the vault is located again.
    void refusedThenDisconnected()
    {
        const QString copy = openLetter();
        QVERIFY(!copy.isEmpty());
        const QString payloads = LoginSession::vault(QStringLiteral("Private"))->GetFullPhysicalPath();
        DriveFile::setWriteSeam([payloads](const QString &target) {
            return QDir::cleanPath(QFileInfo(target).path()) == QDir::cleanPath(payloads) ? ENOSPC : 0;
        });
        saveRefused(copy);
        disconnectByMenu();
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 20000);
            QCOMPARE(driver.texts(), QStringList{"An edit of [letter.txt] could not be written back into its vault "
                                                 "before the vault left the session.\nThe drive is full.\nThe "
                                                 "edited copy is kept, and goes back into its vault once the vault "
                                                 "is open again."});
        }
        QCOMPARE(readAll(copy), QByteArray("last words"));
        DriveFile::setWriteSeam(nullptr);
        ModalDriver driver;
        locateByMenu(driver);
        driver.expectClass("QMessageBox").click("OK");
        QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 60000);
        QCOMPARE(plainOf(item(Name)), QByteArray("last words"));
    }

    // An edit the vault's disk refuses is told by what refused it: the drive,
    // or, for a vault kept on the computer, the vault's folder (never "the
    // drive"); once writes are taken again it goes back by itself, as told.
    void refusedEditNamesItsPlace_data()
    {
        QTest::addColumn<bool>("computer");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("told");
        const QString head = "Your edit of [Private/Docs/letter.txt] could not be written back into its vault.\n";
        QTest::newRow("driveFull") << false << ENOSPC
                                   << head + "The drive is full.\nThe edit is kept in its copy and goes back once "
                                             "the drive takes it.";
        QTest::newRow("driveProtected")
            << false << EROFS
            << head + "The drive is write-protected.\nThe edit is kept in its copy and goes back once the drive "
                      "takes it.";
        QTest::newRow("computerFull")
            << true << ENOSPC
            << head + "The disk that holds the vault's folder is full.\nThe edit is kept in its copy and goes back "
                      "once the vault's folder takes it.";
        QTest::newRow("computerProtected")
            << true << EACCES
            << head + "The vault's folder is write-protected.\nThe edit is kept in its copy and goes back once the "
                      "vault's folder takes it.";
    }
    void refusedEditNamesItsPlace()
    {
        QFETCH(bool, computer);
        QFETCH(int, error);
        QFETCH(QString, told);
        const QString computerFolder = m_dir.filePath(QStringLiteral("Computer"));
        QVERIFY(sessionInFolders(
            {{QStringLiteral("Private"), {"Docs"}, 2}},
            {{"Private", computer ? computerFolder + QStringLiteral("/Projects") : QStringLiteral("Projects")}}));
        QVERIFY(addItem(QStringLiteral("Private/Docs"), Name, "first words"));
        open(item(Name));
        const QString copy = copyPathOf(item(Name));
        const QString base = computer ? computerFolder : m_session->mount;
        DriveFile::setWriteSeam(
            [base, error](const QString &target) { return FileUtils::liesUnder(target, base) ? error : 0; });
        {
            ModalDriver driver;
            driver.expectTitle("FileWatcher error").click("OK");
            save(copy, "kept words");
            QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 20000);
            QCOMPARE(driver.texts(), QStringList{told});
        }
        DriveFile::setWriteSeam(nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(plainOf(item(Name)), QByteArray("kept words"), 20000);
    }

    // A kept edit finds its item by what a rename does not change. The vault
    // "Private" lies in the folder "Projects" of the drive (or with
    // `computer`, of the computer); its document is open and an edit is
    // saved, which cannot go back: the disk is full, or the folder was
    // renamed in the desktop's file manager while the program runs (the
    // word then says the edit waits for Locate). File > Exit keeps it.
    // Renamed between the runs, or already, the folder is "Renamed": the
    // login says the vault is not open (it is not), and once the vault is
    // located in its new folder, the edit goes into its item and is told as
    // written back; no plain copy is left. With `sameSession`, Locate comes
    // in the session that kept the edit, while another vault named "Private"
    // lies on the drive too (which Locate refuses): the vault is the one
    // still open, and the edit goes in.
    void keptEditFolderRenamed_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("computer");
        QTest::addColumn<bool>("sameSession");
        QTest::newRow("betweenRuns") << "between" << false << false;
        QTest::newRow("fileManagerWhileRunning") << "running" << false << false;
        QTest::newRow("betweenRuns:computer") << "between" << true << false;
        QTest::newRow("fileManagerWhileRunning:sameSession") << "running" << false << true;
        QTest::newRow("fileManagerWhileRunning:computer:sameSession") << "running" << true << true;
    }
    void keptEditFolderRenamed()
    {
        QFETCH(QString, when);
        QFETCH(bool, computer);
        QFETCH(bool, sameSession);
        const QString computerFolder = m_dir.filePath(QStringLiteral("Computer"));
        QVERIFY(sessionInFolders(
            {{QStringLiteral("Private"), {"Docs"}, 2}},
            {{"Private", computer ? computerFolder + QStringLiteral("/Projects") : QStringLiteral("Projects")}}));
        QVERIFY(addItem(QStringLiteral("Private/Docs"), Name, "first words"));
        const QString index =
            QFileInfo(LoginSession::vault(QStringLiteral("Private"))->getVaultIdxFileName()).fileName();
        open(item(Name));
        const QString copy = copyPathOf(item(Name));
        const QString base = computer ? computerFolder : m_session->mount;
        const QString from = base + QStringLiteral("/Projects");
        // Where Locate looks for a vault in the folder it is given.
        const QString to = base + QStringLiteral("/Renamed/VennoxVeltrane Vault");
        QVERIFY(QDir().mkpath(QFileInfo(to).path()));
        // The disk of the vault refuses every write, as a full one does.
        const auto diskFull = [base](bool on) {
            DriveFile::setWriteSeam(on ? std::function<int(const QString &)>([base](const QString &target) {
                return FileUtils::liesUnder(target, base) ? ENOSPC : 0;
            })
                                       : std::function<int(const QString &)>());
        };
        if (when == "running") {
            // The edit waits in its copy, told so in words that say what
            // brings it back.
            const QString told = boxesUntil(
                [](const QString &texts) { return texts.contains(QStringLiteral("could not be written back")); },
                [&] {
                    QVERIFY(QDir().rename(from, to));
                    save(copy, "kept words");
                });
            QCOMPARE(told, QStringLiteral("Your edit of [Private/Docs/letter.txt] could not be written back into "
                                          "its vault.\nThe vault's folder is no longer where it was: it may have been "
                                          "renamed or moved.\nThe edit is kept in its copy. It goes back once the "
                                          "vault's folder is back where it was, or once you add the vault in its new "
                                          "place with File > Locate Existing Vault(s)."));
            QTRY_VERIFY(watcher()->unsavedCopies().contains(copy));
        } else {
            boxesUntil([](const QString &texts) { return !texts.isEmpty(); },
                       [&] {
                           diskFull(true);
                           save(copy, "kept words");
                       });
        }
        if (sameSession) {
            ZORVault *open = LoginSession::vault(QStringLiteral("Private"));
            QVERIFY(open && open->isLoaded());
            const int vaults = root()->getItemCount();
            // Another vault of the name, made elsewhere: refused.
            const QString other = m_session->mount + QStringLiteral("/Elsewhere/VennoxVeltrane Vault");
            {
                QVERIFY(QDir().mkpath(other + QStringLiteral("/System Files")));
                ZORVault namesake(nullptr, QStringLiteral("Private"), other, m_session->serial);
                namesake.setVaultType(ZOREncryptionAES256);
                namesake.addFolder(QStringLiteral("Other's"));
                namesake.save();
                namesake.removeAll();
            }
            {
                ModalDriver driver;
                locateByMenu(driver, QStringLiteral("Elsewhere"),
                             QStringLiteral("No vault in this location can be added:\n\n\"%1\": a vault named "
                                            "\"Private\" is already in your list. Rename that vault, then locate "
                                            "this one again.")
                                 .arg(index));
            }
            QCOMPARE(LoginSession::vault(QStringLiteral("Private")), open);
            QCOMPARE(root()->getItemCount(), vaults);
            QCOMPARE(readAll(copy), QByteArray("kept words"));
            // The renamed folder: the open vault takes it, and the edit goes in.
            {
                ModalDriver driver(false);
                locateByMenu(driver, QFileInfo(to).path());
                QTRY_COMPARE_WITH_TIMEOUT(plainOf(fileIn(open, QStringLiteral("Docs/") + Name)),
                                          QByteArray("kept words"), 60000);
                for (const ModalDriver::Seen &seen : driver.seen())
                    QVERIFY2(!seen.text.contains(QStringLiteral("Unable")) &&
                                 !seen.text.contains(QStringLiteral("No vault")),
                             qPrintable(seen.text));
            }
            QCOMPARE(LoginSession::vault(QStringLiteral("Private")), open);
            QCOMPARE(root()->getItemCount(), vaults);
            QCOMPARE(QDir::cleanPath(open->GetFullPhysicalPath()), QDir::cleanPath(to));
            QCOMPARE(QFileInfo(open->getVaultIdxFileName()).fileName(), index);
            QTRY_COMPARE(watcher()->unsavedCopies(), QStringList());
        } else {
            {
                ModalDriver driver(false);
                endAndStartAgain("exit", [&] {
                    if (when == "between")
                        QVERIFY(QDir().rename(from, to));
                });
            }
            diskFull(false);
            m_loaded.clear();
            const QString told =
                boxesUntil([](const QString &texts) { return texts.contains(QStringLiteral("Docs/letter.txt: ")); },
                           [&] { QVERIFY(login()); });
            QVERIFY2(told.contains(QStringLiteral("Docs/letter.txt: its vault is not open.")), qPrintable(told));
            QCOMPARE(readAll(copy), QByteArray("kept words"));

            // As the login's words say: File > Locate Existing Vault(s) on the
            // renamed folder. The entry that was not found takes it, in its
            // place in the list, and the edit goes into its item.
            ZORVault *entry = LoginSession::vault(QStringLiteral("Private"));
            QVERIFY(entry && !entry->isLoaded());
            const int vaults = root()->getItemCount();
            {
                ModalDriver driver;
                locateByMenu(driver, QFileInfo(to).path());
                driver.expectClass("QMessageBox").click("OK");
                QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 60000);
                QCOMPARE(driver.texts().last(), QStringLiteral("An edit of [letter.txt] kept while its vault was not "
                                                               "open is now written back into it."));
            }
            ZORVault *back = LoginSession::vault(QStringLiteral("Private"));
            QCOMPARE(back, entry);
            QCOMPARE(root()->getItemCount(), vaults);
            QCOMPARE(QDir::cleanPath(back->GetFullPhysicalPath()), QDir::cleanPath(to));
            QCOMPARE(QFileInfo(back->getVaultIdxFileName()).fileName(), index);
            QCOMPARE(plainOf(fileIn(back, QStringLiteral("Docs/") + Name)), QByteArray("kept words"));
            QTRY_COMPARE(plainCopies(), QStringList());
        }

        // The next start opens it there, nothing told of it.
        {
            ModalDriver driver(false);
            endAndStartAgain("exit");
        }
        m_loaded.clear();
        {
            ModalDriver driver(false);
            QVERIFY(login());
            QTest::qWait(2 * ZORFileWatcher::RetryMs);
            for (const ModalDriver::Seen &seen : driver.seen())
                QVERIFY2(!seen.text.contains(QStringLiteral("Private")) && !seen.text.contains(QStringLiteral("letter")),
                         qPrintable(seen.text));
        }
        ZORVault *back = LoginSession::vault(QStringLiteral("Private"));
        QVERIFY(back && back->isLoaded());
        QCOMPARE(QDir::cleanPath(back->GetFullPhysicalPath()), QDir::cleanPath(to));
        QCOMPARE(plainOf(fileIn(back, QStringLiteral("Docs/") + Name)), QByteArray("kept words"));
    }

    // Bad input: the vault's folder renamed in the file manager while one of
    // its documents is open, the document saved meanwhile (the edit waits in
    // its copy), then the folder renamed back to its old name: the edit goes
    // into its item, and no word says anything was lost or recovered.
    void keptEditFolderRenamedBack()
    {
        QVERIFY(sessionInFolders({{QStringLiteral("Private"), {"Docs"}, 2}}, {{"Private", "Projects"}}));
        QVERIFY(addItem(QStringLiteral("Private/Docs"), Name, "first words"));
        open(item(Name));
        const QString copy = copyPathOf(item(Name));
        const QString from = m_session->mount + QStringLiteral("/Projects");
        const QString away = m_session->mount + QStringLiteral("/Renamed");
        ModalDriver driver(false);
        QVERIFY(QDir().rename(from, away));
        save(copy, "kept words");
        QTRY_VERIFY(watcher()->unsavedCopies().contains(copy));
        QVERIFY(QDir().rename(away, from));
        QTRY_COMPARE_WITH_TIMEOUT(plainOf(item(Name)), QByteArray("kept words"), 60000);
        QTRY_COMPARE(watcher()->unsavedCopies(), QStringList());
        QCOMPARE(itemNames(), QStringList{Name});
        for (const ModalDriver::Seen &seen : driver.seen())
            QVERIFY2(!seen.text.contains(QStringLiteral("recovered")) && !seen.text.contains(QStringLiteral("lost")),
                     qPrintable(seen.text));
    }

    // Bad input: the vault's folder was copied on the drive ("Backup") and
    // renamed ("Renamed") between the runs, and both are located: two vaults
    // hold the item of the kept edit. It is written into neither, kept, and
    // told naming both; the copy holds the edit.
    void keptEditTwoCopiesOfVault()
    {
        QVERIFY(sessionInFolders({{QStringLiteral("Private"), {"Docs"}, 2}}, {{"Private", "Projects"}}));
        QVERIFY(addItem(QStringLiteral("Private/Docs"), Name, "first words"));
        const QString index =
            QFileInfo(LoginSession::vault(QStringLiteral("Private"))->getVaultIdxFileName()).fileName();
        open(item(Name));
        const QString copy = copyPathOf(item(Name));
        const QString from = m_session->mount + QStringLiteral("/Projects");
        boxesUntil([](const QString &texts) { return !texts.isEmpty(); },
                   [&] {
                       driveFull(true);
                       save(copy, "kept words");
                   });
        endAndStartAgain("exit", [&] {
            QVERIFY(copyFolder(from, m_session->mount + QStringLiteral("/Backup")));
            QVERIFY(QDir().rename(from, m_session->mount + QStringLiteral("/Renamed")));
        });
        driveFull(false);
        m_loaded.clear();
        boxesUntil([](const QString &texts) { return texts.contains(QStringLiteral("its vault is not open.")); },
                   [&] { QVERIFY(login()); });

        ZORVault *renamed = nullptr;
        ZORVault *backup = nullptr;
        const QString told =
            boxesUntil([](const QString &texts) { return texts.contains(QStringLiteral("An edit of [letter.txt]")); },
                       [&] {
                           renamed = loadFrom(QStringLiteral("Renamed"), index);
                           backup = loadFrom(QStringLiteral("Backup"), index);
                       });
        QVERIFY(renamed && backup && renamed != backup);
        QVERIFY2(told.contains(QStringLiteral("An edit of [letter.txt] is kept: its item is in more than one open "
                                              "vault (%1, %2)")
                                   .arg(renamed->GetDisplayName(), backup->GetDisplayName())) ||
                     told.contains(QStringLiteral("An edit of [letter.txt] is kept: its item is in more than one open "
                                                  "vault (%1, %2)")
                                       .arg(backup->GetDisplayName(), renamed->GetDisplayName())),
                 qPrintable(told));
        QTest::qWait(2 * ZORFileWatcher::RetryMs);
        QCOMPARE(plainOf(fileIn(renamed, QStringLiteral("Docs/") + Name)), QByteArray("first words"));
        QCOMPARE(plainOf(fileIn(backup, QStringLiteral("Docs/") + Name)), QByteArray("first words"));
        QCOMPARE(readAll(copy), QByteArray("kept words"));
    }

    // The document of "Private" is open; the user cuts its item and pastes
    // it into "Other" (Edit > Cut, Edit > Paste), then saves in the editor.
    // The edit goes into the item where it is now, and nothing is added as
    // "(recovered ...)":
    // - saved: both vaults saved, the item in "Other";
    // - targetReadAgain: "Other" read again from the drive later (as after a
    //   later save of it the drive refused), the item still in "Other";
    // - pasteRefused: the drive refuses the paste's save of "Other"; both
    //   vaults are read again and the item is back in "Private";
    // - pasteRefusedSourceKept: the same while the index file of "Private"
    //   is gone from the drive: the item goes back into "Private/Docs" at
    //   once, and is saved there with the edit.
    void movedToOtherVaultThenSaved_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("endsIn");
        QTest::newRow("saved") << QString() << "Other";
        QTest::newRow("targetReadAgain") << "later" << "Other";
        QTest::newRow("pasteRefused") << "paste" << "Private/Docs";
        QTest::newRow("pasteRefusedSourceKept") << "pasteSourceKept" << "Private/Docs";
    }
    void movedToOtherVaultThenSaved()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, endsIn);
        QVERIFY(privateAndOther());
        QVERIFY(addItem(QStringLiteral("Private/Docs"), Name, "first words"));
        open(item(Name));
        const QString copy = copyPathOf(item(Name));
        ZORVault *privateVault = LoginSession::vault(QStringLiteral("Private"));
        const QString otherIndex = LoginSession::vault(QStringLiteral("Other"))->getVaultIdxFileName();
        if (refusal == "pasteSourceKept")
            QVERIFY(QFile::remove(privateVault->getVaultIdxFileName()));
        if (refusal.startsWith("paste"))
            DriveFile::setWriteSeam([otherIndex](const QString &target) { return target == otherIndex ? ENOSPC : 0; });
        cutForOther();
        {
            ModalDriver driver(false);
            driver.ignoreClass("QProgressDialog");
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuEdit, ui()->actionPasteItem));
            // A refused save is told.
            QCOMPARE(driver.seen().isEmpty(), !refusal.startsWith("paste"));
        }
        DriveFile::setWriteSeam(nullptr);
        const auto where = [endsIn] {
            return dynamic_cast<ZORFile *>(root()->findItemByPath(endsIn + QLatin1Char('/') + Name));
        };
        QVERIFY(where());
        QCOMPARE(endsIn == "Other", !item(Name));
        if (refusal == "later") {
            // "Other" read again from its index on the drive, its items new,
            // and every copy open on it tied to its item again.
            ZORVault *other = LoginSession::vault(QStringLiteral("Other"));
            const QPointer<ZORFile> before = where();
            other->reread();
            watcher()->findItemsAgain();
            // A new item, the one the index names.
            QVERIFY(where());
            QVERIFY(where() != before.data());
        }

        ModalDriver driver(false);
        save(copy, "moved words");
        QTRY_COMPARE_WITH_TIMEOUT(plainOf(where()), QByteArray("moved words"), 30000);
        QCOMPARE(itemNames(), endsIn == "Other" ? QStringList() : QStringList{Name});
        for (const ModalDriver::Seen &seen : driver.seen())
            QVERIFY2(!seen.text.contains(QStringLiteral("recovered")), qPrintable(seen.text));
        QTRY_COMPARE(watcher()->unsavedCopies(), QStringList());
        // What the drive holds: every owed save paid, the item in one vault,
        // as the session shows it.
        QTRY_VERIFY_WITH_TIMEOUT(!privateVault->owesSave() &&
                                     !LoginSession::vault(QStringLiteral("Other"))->owesSave(),
                                 60000);
        for (const QString &name : {QStringLiteral("Private"), QStringLiteral("Other")})
            LoginSession::vault(name)->reread();
        watcher()->findItemsAgain();
        QVERIFY(where());
        QCOMPARE(plainOf(where()), QByteArray("moved words"));
        QCOMPARE(endsIn == "Other", !item(Name));
    }

    // A move between two vaults is finished within its command or not made.
    // Edit > Cut and Edit > Paste, or Edit > Move to Folder, of an item of
    // "Private/Docs" into "Other" whose save is refused (its disk full, or
    // its folder renamed away and another made at its path): between two
    // vaults of the drive, from the drive into a vault on the computer and
    // back, and between vaults whose folders lie one inside the other. Where
    // a vault of the move owes a save already (its index gone, its save
    // refused), the move is not begun and the box names that vault. Else the
    // item goes back into the folder it left at once, and the box says it
    // stayed. Each move is tried twice. Then, the disk taking saves again,
    // Edit > Rename of the source and of the target, File > Remove Vault of
    // the target and Locate Existing Vault(s), File > Lock, File > Exit and
    // the next start: after each the item is in "Private" alone, whole, in
    // the session and in the indexes on the disk, and no vault owes a save.
    void moveBetweenVaultsRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("owes");
        for (const char *command : {"paste", "moveTo"}) {
            for (const char *direction : {"drive", "toComputer", "fromComputer"})
                for (const char *owes : {"none", "source", "target"})
                    QTest::newRow(qPrintable(QStringLiteral("%1-%2-full-%3").arg(command, direction, owes)))
                        << command << direction << "full" << owes;
            for (const char *direction : {"drive", "toComputer"})
                QTest::newRow(qPrintable(QStringLiteral("%1-%2-away").arg(command, direction)))
                    << command << direction << "away" << "none";
            for (const char *direction : {"nested", "nestedUp"})
                QTest::newRow(qPrintable(QStringLiteral("%1-%2-full").arg(command, direction)))
                    << command << direction << "full" << "none";
        }
    }
    void moveBetweenVaultsRefused()
    {
        QFETCH(QString, command);
        QFETCH(QString, direction);
        QFETCH(QString, refusal);
        QFETCH(QString, owes);
        // Where each vault lies: the place Locate is given, and below it the vault's folder.
        const QString computer = m_dir.filePath(QStringLiteral("Computer"));
        const QString below = QStringLiteral("/VennoxVeltrane Vault");
        QString privatePlace =
            direction == "fromComputer" ? computer + QStringLiteral("/PrivatePlace") : QStringLiteral("PrivatePlace");
        QString otherPlace =
            direction == "toComputer" ? computer + QStringLiteral("/OtherPlace") : QStringLiteral("OtherPlace");
        if (direction == "nested")
            otherPlace = privatePlace + below + QStringLiteral("/OtherPlace");
        else if (direction == "nestedUp")
            privatePlace = otherPlace + below + QStringLiteral("/PrivatePlace");
        QVERIFY(sessionInFolders({{QStringLiteral("Private"), {"Docs"}, 2}, {QStringLiteral("Other"), {}, 2}},
                                 {{"Private", privatePlace + below}, {"Other", otherPlace + below}}));
        QVERIFY(addItem(QStringLiteral("Private/Docs"), Name, "the letter"));
        // Saved once more: its ".bak" names the item too.
        QVERIFY(addItem(QStringLiteral("Private"), QStringLiteral("second.txt"), "second words"));
        ZORVault *source = LoginSession::vault(QStringLiteral("Private"));
        ZORVault *target = LoginSession::vault(QStringLiteral("Other"));
        const QString payload = item(Name)->GetPhysicalName();
        const QByteArray bytes = readAll(item(Name)->GetFullPhysicalPath());
        const QString targetFolder = target->GetFullPhysicalPath();

        // The index files whose writes the disk refuses.
        QStringList refused;
        const auto refuse = [&refused](const QString &index) {
            refused << index;
            const QStringList now = refused;
            DriveFile::setWriteSeam([now](const QString &path) { return now.contains(path) ? ENOSPC : 0; });
        };
        if (owes != "none") {
            ZORVault *owing = owes == "source" ? source : target;
            QVERIFY(QFile::remove(owing->getVaultIdxFileName()));
            refuse(owing->getVaultIdxFileName());
            owing->addFolder(QStringLiteral("Later"));
            try {
                w()->onFileSystemChanged(owing);
                QFAIL("the owing vault's save was taken");
            } catch (const ZORException &) {
            }
            QVERIFY(owing->owesSave());
        }
        if (refusal == "full") {
            refuse(target->getVaultIdxFileName());
        } else {
            QVERIFY(QDir().rename(targetFolder, targetFolder + QStringLiteral("-away")));
            QVERIFY(QDir().mkpath(targetFolder + QStringLiteral("/System Files")));
        }
        // A vault kept on the computer is refused by its folder's disk, not the drive.
        const bool owingOnComputer =
            (direction == "toComputer" && owes == "target") || (direction == "fromComputer" && owes == "source");
        const QString told =
            owes == "none"
                ? QStringLiteral("The items stayed where they were: the vault \"Other\", into which "
                                 "they were to move, could not be saved.")
                : QStringLiteral("The vault \"%1\" must be saved first: its disk has not taken its "
                                 "last changes.\n%2")
                      .arg(owes == "source" ? "Private" : "Other",
                           owingOnComputer ? "The disk that holds the vault's folder is full." : "The drive is full.");
        for (int attempt = 0; attempt < 2; ++attempt) {
            ModalDriver driver;
            driver.ignoreClass("QProgressDialog");
            if (command == "paste") {
                // The item taken back or not moved stays on the clipboard.
                if (attempt == 0)
                    cutForOther();
                else
                    clickRow(QString(), QStringLiteral("Other"));
                driver.expectClass("QMessageBox").click("OK");
                QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuEdit, ui()->actionPasteItem));
            } else {
                clickRow(QStringLiteral("Private/Docs"), Name);
                driver.expectClass("ZORBrowseFolderDialog").run([target](QWidget *dialog) {
                    chooseBrowseFolder(dialog, target);
                });
                driver.expectClass("QMessageBox").click("OK");
                QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuEdit, ui()->actionMoveItem));
            }
            QCOMPARE(driver.pending(), 0);
            if (refusal == "full")
                QVERIFY2(driver.texts().last().contains(told), qPrintable(driver.texts().last()));
            QVERIFY(item(Name));
            QVERIFY(!root()->findItemByPath(QStringLiteral("Other/") + Name));
            QCOMPARE(target->owesSave(), owes == "target");
            QCOMPARE(source->owesSave(), owes == "source");
            // Nothing of it left in the folder it was to go into, and no line
            // of a move that was not made.
            QVERIFY(!QFile::exists(targetFolder + QLatin1Char('/') + payload));
            QVERIFY(!QFile::exists(movesRecord()));
        }

        // The disk takes saves again; the owed save is paid.
        DriveFile::setWriteSeam(nullptr);
        if (refusal == "away") {
            QVERIFY(QDir(targetFolder).removeRecursively());
            QVERIFY(QDir().rename(targetFolder + QStringLiteral("-away"), targetFolder));
        }
        MainWindowTestAccess::payOwedSaves(w());
        QString from = QStringLiteral("Private");
        QString into = QStringLiteral("Other");
        const auto check = [&](const char *step) {
            ZORVault *left = LoginSession::vault(from);
            ZORVault *gainer = LoginSession::vault(into);
            QVERIFY2(left && gainer, step);
            QVERIFY2(!left->owesSave() && !gainer->owesSave(), step);
            const auto *file = dynamic_cast<ZORFile *>(root()->findItemByPath(from + QStringLiteral("/Docs/") + Name));
            QVERIFY2(file, step);
            QCOMPARE(plainOf(file), QByteArray("the letter"));
            QVERIFY2(!root()->findItemByPath(into + QLatin1Char('/') + Name), step);
            QCOMPARE(holdersOnDrive(payload, bytes, {from, into}), QStringList{from});
            QCOMPARE(container(from + QStringLiteral("/Later")) != nullptr, owes == "source");
            QCOMPARE(container(into + QStringLiteral("/Later")) != nullptr, owes == "target");
        };
        check("moved");
        if (QTest::currentTestFailed())
            return;
        renameByMenu(QString(), from, QStringLiteral("Kept"));
        from = QStringLiteral("Kept");
        check("source renamed");
        if (QTest::currentTestFailed())
            return;
        renameByMenu(QString(), into, QStringLiteral("Gained"));
        into = QStringLiteral("Gained");
        check("target renamed");
        if (QTest::currentTestFailed())
            return;
        disconnectByMenu(into);
        {
            ModalDriver driver;
            locateByMenu(driver, otherPlace, QString(), into);
        }
        check("target removed and located");
        if (QTest::currentTestFailed())
            return;
        m_loaded = QStringList{from, into};
        lockByMenu();
        QVERIFY(login());
        check("locked");
        if (QTest::currentTestFailed())
            return;
        {
            ModalDriver driver(false);
            endAndStartAgain(QStringLiteral("exit"));
            QCOMPARE(driver.seen().size(), 0);
        }
        QVERIFY(login());
        check("next start");
        QVERIFY(!QFile::exists(targetFolder + QLatin1Char('/') + payload));
        QVERIFY(!QFile::exists(movesRecord()));
    }

    // A cut from a vault kept on the computer whose disk refuses its save
    // (write-protected, or full), pasted into a vault of the drive: the
    // drive's vault takes the item, the source owes its save and the drive
    // keeps the move's line. File > Lock names the item in both vaults, the
    // login after it names it again (the source still refuses: it owes the
    // save that takes the item out), File > Exit names it once more, and
    // the next start, the disk writable again, takes it out of the source
    // on proof and says so: then the item is in the drive's vault alone,
    // whole, and the line is gone. Paid on the way (the disk takes writes
    // again, before the lock or after its login), the line goes with the
    // save that pays it, and no ending names the item.
    void sourceRefusedAtEndings_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("paid");
        QTest::newRow("writeProtected") << int(EROFS) << "never";
        QTest::newRow("full") << int(ENOSPC) << "never";
        QTest::newRow("paidInSession") << int(ENOSPC) << "inSession";
        QTest::newRow("paidAfterLock") << int(EROFS) << "afterLock";
    }
    void sourceRefusedAtEndings()
    {
        QFETCH(int, error);
        QFETCH(QString, paid);
        const QString computer = m_dir.filePath(QStringLiteral("Computer"));
        QVERIFY(sessionInFolders({{QStringLiteral("Private"), {"Docs"}, 2}, {QStringLiteral("Other"), {}, 2}},
                                 {{"Private", computer + QStringLiteral("/Private")}, {"Other", "Other"}}));
        QVERIFY(addItem(QStringLiteral("Private/Docs"), Name, "the letter"));
        ZORVault *source = LoginSession::vault(QStringLiteral("Private"));
        const QString payload = item(Name)->GetPhysicalName();
        const QByteArray bytes = readAll(item(Name)->GetFullPhysicalPath());
        const QString sourceFolder = source->GetFullPhysicalPath();
        const QString sourceIndex = source->getVaultIdxFileName();
        DriveFile::setWriteSeam([sourceIndex, error](const QString &path) { return path == sourceIndex ? error : 0; });
        cutForOther();
        {
            ModalDriver driver(false);
            driver.ignoreClass("QProgressDialog");
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuEdit, ui()->actionPasteItem));
            QCOMPARE(driver.seen().size(), 1);
            QVERIFY2(driver.seen().first().text.contains(QStringLiteral("stays open as it is")),
                     qPrintable(driver.seen().first().text));
        }
        QVERIFY(!item(Name));
        QVERIFY(source->owesSave());
        QCOMPARE(holdersOnDrive(payload, bytes), QStringList({"Other", "Private"}));
        QVERIFY(QFile::exists(movesRecord()));
        const auto inBoth = [](const QString &text) {
            return text.contains(QStringLiteral("moved from the vault \"Private\" into the vault \"Other\"")) &&
                   text.contains(QStringLiteral("in both vaults on the disk")) && text.contains(Name);
        };
        // The disk takes the save again, and the owed save's own step pays
        // it: the line goes with it.
        const auto payNow = [&] {
            DriveFile::setWriteSeam(nullptr);
            MainWindowTestAccess::payOwedSaves(w());
            QVERIFY(!source->owesSave());
            QVERIFY(!QFile::exists(movesRecord()));
            QCOMPARE(holdersOnDrive(payload, bytes), QStringList{"Other"});
        };
        // The item in "Other" alone, whole, in the session and on the disk.
        const auto inOtherAlone = [&] {
            QVERIFY(!item(Name));
            QCOMPARE(plainOf(dynamic_cast<ZORFile *>(root()->findItemByPath(QStringLiteral("Other/") + Name))),
                     QByteArray("the letter"));
            QCOMPARE(holdersOnDrive(payload, bytes), QStringList{"Other"});
        };
        m_loaded = QStringList{QStringLiteral("Private"), QStringLiteral("Other")};

        if (paid == "inSession") {
            payNow();
        } else {
            const QString atLock = boxesUntil(inBoth, [this] { lockByMenu(); });
            QVERIFY(QFile::exists(movesRecord()));
            const QString atLogin = boxesUntil(
                [](const QString &texts) { return texts.contains(QStringLiteral("as soon as it can be saved")); },
                [this] { QVERIFY(login()); });
            QVERIFY2(inBoth(atLogin), qPrintable(atLogin));
            QVERIFY(QFile::exists(movesRecord()));
            QCOMPARE(holdersOnDrive(payload, bytes), QStringList({"Other", "Private"}));
            // Taken out in the session; its save owed.
            QVERIFY(!item(Name));
            QVERIFY(source->owesSave());
            if (paid == "afterLock")
                payNow();
        }
        if (QTest::currentTestFailed())
            return;
        if (paid != "never") {
            // Nothing left to name, at the ending or after it.
            const QString atExit = boxesUntil([](const QString &) { return true; }, [this] {
                endAndStartAgain(QStringLiteral("exit"));
            });
            QVERIFY2(!atExit.contains(Name), qPrintable(atExit));
            const QString atStart = boxesUntil([](const QString &) { return true; }, [this] { QVERIFY(login()); });
            QVERIFY2(!atStart.contains(Name), qPrintable(atStart));
            inOtherAlone();
            QVERIFY(!QFile::exists(movesRecord()));
            return;
        }
        const QString atExit = boxesUntil(inBoth, [this] {
            endAndStartAgain(QStringLiteral("exit"), [] { DriveFile::setWriteSeam(nullptr); });
        });
        QVERIFY(QFile::exists(movesRecord()));
        const QString atStart = boxesUntil(
            [](const QString &texts) { return texts.contains(QStringLiteral("now in \"Other\" only")); },
            [this] { QVERIFY(login()); });
        QVERIFY2(atStart.contains(Name) && !atStart.contains(QStringLiteral("both vaults")), qPrintable(atStart));
        QTRY_VERIFY(!QFile::exists(movesRecord()));
        inOtherAlone();
        QVERIFY(!QFile::exists(sourceFolder + QLatin1Char('/') + payload));
    }

    // The same refused source save (the computer's disk full or
    // write-protected), then Edit > Rename or File > Remove Vault of the
    // vault the item went into or of the one it left, then File > Exit and
    // the next start, the disk writable again: the line follows the renamed
    // vault, and the item is settled there, or, where a vault left the
    // list, named with that vault; never silently in two. A rename of the
    // source is refused while its disk refuses its index.
    void sourceRefusedThenVaultChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("atStart");
        QTest::addColumn<QStringList>("holders");
        QTest::newRow("gainerRenamed") << "rename Other Gained" << "now in \"Gained\" only" << QStringList{"Gained"};
        QTest::newRow("sourceRenamed") << "rename Private Kept" << "now in \"Other\" only" << QStringList{"Other"};
        // Its folder's holder renamed meanwhile, as the desktop's file
        // manager does, and File > Locate Existing Vault(s) given the new place.
        QTest::newRow("gainerLocated") << "locate Other" << "now in \"Other\" only" << QStringList{"Other"};
        // The item renamed in the vault it went into: found by its files,
        // and named as it is now.
        QTest::newRow("itemRenamedInGainer") << "renameItem Other renamed.txt"
                                             << "now in \"Other\" only:\nrenamed.txt" << QStringList{"Other"};
        QTest::newRow("gainerRemoved") << "remove Other"
                                        << "\"Other\" has since been removed from your vault list: it may still "
                                           "hold copies of them on the disk. They are in \"Private\""
                                        << QStringList{"Private"};
        QTest::newRow("sourceRemoved") << "remove Private"
                                        << "\"Private\" has since been removed from your vault list: it may still "
                                           "hold copies of them on the disk. They are in \"Other\""
                                        << QStringList{"Other"};
    }
    void sourceRefusedThenVaultChanged()
    {
        QFETCH(QString, change);
        QFETCH(QString, atStart);
        QFETCH(QStringList, holders);
        const QString computer = m_dir.filePath(QStringLiteral("Computer"));
        QVERIFY(sessionInFolders({{QStringLiteral("Private"), {"Docs"}, 2}, {QStringLiteral("Other"), {}, 2}},
                                 {{"Private", computer + QStringLiteral("/Private")},
                                  {"Other", "OtherPlace/VennoxVeltrane Vault"}}));
        QVERIFY(addItem(QStringLiteral("Private/Docs"), Name, "the letter"));
        const QString payload = item(Name)->GetPhysicalName();
        const QByteArray bytes = readAll(item(Name)->GetFullPhysicalPath());
        const QString sourceFolder = LoginSession::vault(QStringLiteral("Private"))->GetFullPhysicalPath();
        DriveFile::setWriteSeam(
            [sourceFolder](const QString &path) { return FileUtils::liesUnder(path, sourceFolder) ? ENOSPC : 0; });
        cutForOther();
        {
            ModalDriver driver(false);
            driver.ignoreClass("QProgressDialog");
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuEdit, ui()->actionPasteItem));
        }
        QVERIFY(!item(Name));
        QVERIFY(LoginSession::vault(QStringLiteral("Private"))->owesSave());
        QVERIFY(QFile::exists(movesRecord()));

        // The change, each box answered.
        const QStringList step = change.split(QLatin1Char(' '));
        const bool itemRenamed = step.first() == "renameItem";
        if (itemRenamed)
            clickRow(step.at(1), Name);
        else
            clickRow(QString(), step.at(1));
        if (step.first() == "locate") {
            QVERIFY(QDir(m_session->mount).rename(QStringLiteral("OtherPlace"), QStringLiteral("OtherMoved")));
            ModalDriver driver;
            locateByMenu(driver, QStringLiteral("OtherMoved"), QString(), QStringLiteral("Other"));
            QVERIFY(LoginSession::vault(QStringLiteral("Other"))->GetFullPhysicalPath().contains("OtherMoved"));
        } else {
            ModalDriver driver(false);
            if (step.first().startsWith("rename")) {
                const QString newName = step.at(2);
                driver.expectClass("QInputDialog").run([newName](QWidget *window) {
                    auto *prompt = qobject_cast<QInputDialog *>(window);
                    QVERIFY(prompt);
                    prompt->setTextValue(newName);
                    prompt->accept();
                });
                QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuEdit, ui()->actionRenameItem));
            } else {
                driver.expectClass("QMessageBox").click(" Yes ");
                QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionRemove_Vault));
                QVERIFY(!LoginSession::vault(step.at(1)));
            }
            QCOMPARE(driver.pending(), 0);
        }
        if (change == "rename Private Kept")
            QVERIFY(LoginSession::vault(QStringLiteral("Private")));
        // The line names the vault where it is now, from the same step on.
        const QByteArray record = readAll(movesRecord());
        if (change == "rename Other Gained")
            QVERIFY2(record.contains("/Gained-") && !record.contains("/Other-"), record.constData());
        if (step.first() == "locate")
            QVERIFY2(record.contains("OtherMoved/") && !record.contains("OtherPlace/"), record.constData());
        m_loaded.clear();

        // The ending names the item in both vaults, and the vault that left
        // the list, and keeps the line.
        const QString left = step.first() == "remove"
                                 ? QStringLiteral("\"%1\" has been removed from your vault list").arg(step.at(1))
                                 : QStringLiteral("The next login takes them out of \"Private\"");
        // Named as it is now.
        const QString shown = itemRenamed ? step.at(2) : Name;
        const auto inBoth = [&left, &shown](const QString &text) {
            return text.contains(QStringLiteral("in both vaults on the disk")) && text.contains(shown) &&
                   text.contains(left);
        };
        const QString atExit = boxesUntil(inBoth, [this] {
            endAndStartAgain(QStringLiteral("exit"), [] { DriveFile::setWriteSeam(nullptr); });
        });
        QVERIFY2(inBoth(atExit), qPrintable(atExit));
        QVERIFY(QFile::exists(movesRecord()));
        const QString atLogin = boxesUntil([&atStart](const QString &texts) { return texts.contains(atStart); },
                                           [this] { QVERIFY(login()); });
        QVERIFY2(atLogin.contains(atStart) && (itemRenamed || atLogin.contains(Name)), qPrintable(atLogin));
        QTRY_VERIFY(!QFile::exists(movesRecord()));
        QCOMPARE(holdersOnDrive(payload, bytes, {QStringLiteral("Gained"), QStringLiteral("Other"),
                                                 QStringLiteral("Private")}),
                 holders);
    }

    // A move between vaults the drive cannot note first (full or
    // write-protected while the vaults' own disk takes writes): Edit >
    // Paste and Edit > Move to Folder are refused before anything moves,
    // and the box says so and what to do. A move within one vault needs no
    // note and goes on.
    void moveNotNoted_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("told");
        const QString head = QStringLiteral("The items stayed where they were: their move between two vaults could "
                                            "not be noted on the drive first, so it was not begun.\n");
        QTest::newRow("paste-full") << "paste" << int(ENOSPC)
                                    << head + "The drive is full.\nMake room on the drive: delete items or files you "
                                              "no longer need from it, then move the items again.";
        QTest::newRow("moveTo-full") << "moveTo" << int(ENOSPC)
                                     << head + "The drive is full.\nMake room on the drive: delete items or files you "
                                               "no longer need from it, then move the items again.";
        QTest::newRow("paste-writeProtected")
            << "paste" << int(EROFS)
            << head + "The drive is write-protected.\nMake room on the drive or make it writable again, then move "
                      "the items again.";
        QTest::newRow("within-full") << "within" << int(ENOSPC) << QString();
    }
    void moveNotNoted()
    {
        QFETCH(QString, command);
        QFETCH(int, error);
        QFETCH(QString, told);
        const QString computer = m_dir.filePath(QStringLiteral("Computer"));
        QVERIFY(sessionInFolders({{QStringLiteral("Private"), {"Docs"}, 2}, {QStringLiteral("Other"), {}, 2}},
                                 {{"Private", computer + QStringLiteral("/Private")},
                                  {"Other", computer + QStringLiteral("/Other")}}));
        QVERIFY(addItem(QStringLiteral("Private/Docs"), Name, "the letter"));
        ZORVault *source = LoginSession::vault(QStringLiteral("Private"));
        ZORVault *target = LoginSession::vault(QStringLiteral("Other"));
        const QString payload = item(Name)->GetPhysicalName();
        const QByteArray bytes = readAll(item(Name)->GetFullPhysicalPath());
        const QString mount = m_session->mount;
        DriveFile::setWriteSeam(
            [mount, error](const QString &path) { return FileUtils::liesUnder(path, mount) ? error : 0; });
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        if (command == "paste") {
            cutForOther();
        } else {
            // Move to Folder, into "Other" or within "Private".
            ZORItem *into = command == "within" ? static_cast<ZORItem *>(source) : target;
            clickRow(QStringLiteral("Private/Docs"), Name);
            driver.expectClass("ZORBrowseFolderDialog").run([into](QWidget *d) { chooseBrowseFolder(d, into); });
        }
        if (!told.isEmpty())
            driver.expectClass("QMessageBox").click("OK");
        QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuEdit,
                                        command == "paste" ? ui()->actionPasteItem : ui()->actionMoveItem));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        DriveFile::setWriteSeam(nullptr);
        if (command == "within") {
            QVERIFY(!item(Name));
            QCOMPARE(plainOf(dynamic_cast<ZORFile *>(root()->findItemByPath(QStringLiteral("Private/") + Name))),
                     QByteArray("the letter"));
            QCOMPARE(holdersOnDrive(payload, bytes), QStringList{"Private"});
            return;
        }
        QCOMPARE(driver.texts().last(), told);
        QCOMPARE(plainOf(item(Name)), QByteArray("the letter"));
        QVERIFY(!root()->findItemByPath(QStringLiteral("Other/") + Name));
        QVERIFY(!source->owesSave() && !target->owesSave());
        QCOMPARE(holdersOnDrive(payload, bytes), QStringList{"Private"});
        QVERIFY(!QFile::exists(target->GetFullPhysicalPath() + QLatin1Char('/') + payload));
        QVERIFY(!QFile::exists(movesRecord()));
    }

    // The disk of the vault that gains a moved item is pulled between its
    // save and the save of the vault the item left: the source is saved
    // without it, and the item is whole in the gainer once the disk is back,
    // in this session and after the next start.
    void gainerPulledBetweenSaves()
    {
        const QString computer = m_dir.filePath(QStringLiteral("Computer"));
        QVERIFY(sessionInFolders({{QStringLiteral("Private"), {"Docs"}, 2}, {QStringLiteral("Other"), {}, 2}},
                                 {{"Private", "Private"}, {"Other", computer + QStringLiteral("/Other")}}));
        QVERIFY(addItem(QStringLiteral("Private/Docs"), Name, "the letter"));
        ZORVault *target = LoginSession::vault(QStringLiteral("Other"));
        const QString payload = item(Name)->GetPhysicalName();
        const QByteArray bytes = readAll(item(Name)->GetFullPhysicalPath());
        const QString targetFolder = target->GetFullPhysicalPath();
        const QString targetIndex = target->getVaultIdxFileName();
        auto writing = std::make_shared<QString>();
        DriveFile::setWriteSeam([writing](const QString &path) {
            if (path.endsWith(QLatin1String(".idx")))
                *writing = path;
            return 0;
        });
        bool pulled = false;
        ZORVault::setSaveStepSeam([&](const char *at) {
            if (!pulled && *writing == targetIndex && qstrcmp(at, "synced") == 0)
                pulled = QDir().rename(targetFolder, targetFolder + QStringLiteral("-pulled"));
        });
        cutForOther();
        {
            ModalDriver driver(false);
            driver.ignoreClass("QProgressDialog");
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuEdit, ui()->actionPasteItem));
        }
        ZORVault::setSaveStepSeam(nullptr);
        DriveFile::setWriteSeam(nullptr);
        QVERIFY(pulled);
        QVERIFY(!item(Name));
        QVERIFY(!LoginSession::vault(QStringLiteral("Private"))->owesSave());
        // Back: the gainer's index names the item, whose file is there whole.
        QVERIFY(QDir().rename(targetFolder + QStringLiteral("-pulled"), targetFolder));
        QCOMPARE(holdersOnDrive(payload, bytes), QStringList{"Other"});
        {
            ModalDriver driver(false);
            endAndStartAgain(QStringLiteral("exit"));
        }
        QVERIFY(login());
        QCOMPARE(plainOf(dynamic_cast<ZORFile *>(root()->findItemByPath(QStringLiteral("Other/") + Name))),
                 QByteArray("the letter"));
        QVERIFY(!item(Name));
        QCOMPARE(holdersOnDrive(payload, bytes), QStringList{"Other"});
    }

    // A vault kept on the computer has no drive: its copies are the session's
    // of the drive that opened them. Drive A's session opens a document of
    // such a vault; the computer's disk refuses the edit and File > Exit
    // keeps it. Drive B's login on the same computer account names nothing of
    // it and leaves its copy and note; A's next login writes it back and says
    // so. The same with a note of an earlier version, which names no session.
    void computerVaultCopyWaitsForItsDrive_data()
    {
        QTest::addColumn<bool>("earlierNote");
        QTest::newRow("thisVersion") << false;
        QTest::newRow("earlierVersion") << true;
    }
    void computerVaultCopyWaitsForItsDrive()
    {
        QFETCH(bool, earlierNote);
        QVERIFY(sessionInFolders({{QStringLiteral("Private"), {"Docs"}, 2}}, {}));
        QVERIFY(addItem(QStringLiteral("Private/Docs"), Name, "first words"));
        ZORVault *onDrive = LoginSession::vault(QStringLiteral("Private"));
        const QString from = onDrive->GetFullPhysicalPath();
        const QString index = QFileInfo(onDrive->getVaultIdxFileName()).fileName();
        const QString to = m_dir.filePath(QStringLiteral("Computer/") + m_session->serial + QLatin1Char('/')) +
                           QFileInfo(from).fileName();
        QVERIFY(copyFolder(from, to));
        disconnectByMenu();
        w()->loadVaultIdxFile(to, to + QStringLiteral("/System Files/") + index, true);
        ZORVault *computer = LoginSession::vault(QStringLiteral("Private"));
        QVERIFY(computer && computer->isLoaded());
        QCOMPARE(QDir::cleanPath(computer->GetFullPhysicalPath()), QDir::cleanPath(to));
        open(item(Name));
        const QString copy = copyPathOf(item(Name));
        DriveFile::setWriteSeam([to](const QString &target) { return FileUtils::liesUnder(target, to) ? ENOSPC : 0; });
        boxesUntil([](const QString &texts) { return !texts.isEmpty(); }, [&] { save(copy, "kept words"); });
        const QString notePath = WorkingCopyNote::pathFor(QFileInfo(copy).path());
        const QString serialA = m_session->serial;
        const QString mountA = m_session->mount;
        const QString serialB = QStringLiteral("OTHER") + serialA;
        const QString away = m_session->drives.rootPath() + QStringLiteral("/.away");
        {
            ModalDriver driver(false);
            endAndStartAgain("exit", [&] {
                WorkingCopyNote note;
                QVERIFY(note.read(notePath));
                QVERIFY(note.driveSerial.isEmpty());
                QCOMPARE(note.sessionSerial, serialA);
                if (earlierNote) {
                    note.sessionSerial.clear();
                    note.write(notePath);
                }
                // Drive A out (a hidden name is no drive), drive B in.
                QVERIFY(QDir().rename(mountA, away));
                QVERIFY(PreparedDrive::prepare(m_session->drives, serialB));
                m_session->serial = serialB;
                m_session->mount = m_session->drives.mountPath(serialB);
            });
        }
        DriveFile::setWriteSeam(nullptr);
        m_loaded.clear();
        {
            ModalDriver driver(false);
            QVERIFY(login());
            QTest::qWait(1000);
            for (const ModalDriver::Seen &seen : driver.seen())
                QVERIFY2(!seen.text.contains(Name), qPrintable(seen.text));
        }
        QCOMPARE(readAll(copy), QByteArray("kept words"));
        QVERIFY(QFileInfo(notePath).isFile());

        {
            ModalDriver driver(false);
            endAndStartAgain("exit", [&] {
                QVERIFY(m_session->drives.removeDrive(serialB));
                QVERIFY(QDir().rename(away, mountA));
                m_session->serial = serialA;
                m_session->mount = mountA;
            });
        }
        const QString told =
            boxesUntil([](const QString &texts) { return texts.contains(QStringLiteral("An edit of [")); },
                       [&] { QVERIFY(login()); });
        QVERIFY2(told.contains(QStringLiteral("Docs/letter.txt")), qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral("not open")), qPrintable(told));
        QCOMPARE(plainOf(item(Name)), QByteArray("kept words"));
        QTRY_COMPARE(plainCopies(), QStringList());
    }

    // Bad input: the item is deleted while the box of its refused
    // write-back waits. Once the drive takes writes again, the edit goes
    // into the vault as a new item and is named; nothing is wiped.
    void deletedWhileWritingBack()
    {
        QVERIFY(session());
        QVERIFY(addItem(QStringLiteral("Private/Docs"), Name, "first words"));
        open(item(Name));
        const QString copy = copyPathOf(item(Name));
        clickRow(QStringLiteral("Private/Docs"), Name);
        ModalDriver driver;
        driver.expectClass("QMessageBox")
            .run([&](QWidget *) {
                driveFull(false);
                w()->on_actionDeleteItem_triggered();
            })
            .click("OK");
        driver.expectClass("QMessageBox").click(" Yes ");
        driver.expectClass("QMessageBox").click("OK");
        driveFull(true);
        save(copy, "last words");
        QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 60000);
        QVERIFY(!item(Name));
        QVERIFY2(driver.texts().last().startsWith(
                     QStringLiteral("An edit of [letter.txt] was saved after its item had left the vault.")),
                 qPrintable(driver.texts().last()));
        const QStringList recovered = recoveredItems();
        QCOMPARE(recovered.size(), 1);
        QCOMPARE(plainOf(item(recovered.first())), QByteArray("last words"));
        QTRY_COMPARE(plainCopies(), QStringList());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TstOrphanEdits test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orphanedits.moc"
