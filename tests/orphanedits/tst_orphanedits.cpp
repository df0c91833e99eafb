#include "AppExit.h"
#include "CopyCompanions.h"
#include "DriveFile.h"
#include "FileUtils.h"
#include "OpenedItemsWindow.h"
#include "QuitSignals.h"
#include "ZORFileSystemModel.h"
#include "ZORFolder.h"
#include "ZORStick.h"
#include "ZORVault.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QInputDialog>
#include <QRegularExpression>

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
    void disconnectByMenu()
    {
        clickRow(QString(), QStringLiteral("Private"));
        ModalDriver driver;
        driver.expectClass("QMessageBox").click(" Yes ");
        QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionRemove_Vault));
        QCOMPARE(driver.pending(), 0);
        QVERIFY(!LoginSession::vault(QStringLiteral("Private")));
    }
    // File > Locate Existing Vault(s), the drive's folder chosen in the
    // folder dialog `driver` answers.
    void locateByMenu(ModalDriver &driver)
    {
        const QString mount = m_session->mount;
        driver.expectClass("QFileDialog").run([mount](QWidget *window) {
            auto *dialog = qobject_cast<QFileDialog *>(window);
            QVERIFY(dialog);
            dialog->setDirectory(mount);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionAdd_Existing_Vault));
        ZORVault *back = LoginSession::vault(QStringLiteral("Private"));
        QVERIFY(back && back->isLoaded());
    }
    // File > Exit or SIGTERM, the program's end, and the next start on the
    // same drive and private folder, up to its login page.
    void endAndStartAgain(const QString &ending)
    {
        if (ending == "exit") {
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionExit));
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
        QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 15000);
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
            QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 15000);
        }
        endAndStartAgain("exit");
        driveFull(false);
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(login());
        QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 20000);
        QCOMPARE(driver.texts().size(), 1);
        QVERIFY2(driver.texts().first().contains(QStringLiteral("this login has written it back")),
                 qPrintable(driver.texts().first()));
        QCOMPARE(plainOf(dynamic_cast<ZORFile *>(root()->findItemByPath(QStringLiteral("Work/Docs/") + Name))),
                 QByteArray("kept words"));
        QTRY_COMPARE_WITH_TIMEOUT(plainCopies(), QStringList(), 20000);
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
            QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 15000);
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
        QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 20000);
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
