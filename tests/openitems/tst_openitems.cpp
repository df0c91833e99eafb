#include "AppPaths.h"
#include "CipherKeys.h"
#include "DriveFile.h"
#include "EditorSaves.h"
#include "FileCipher.h"
#include "FileFixtures.h"
#include "FileUtils.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "OpenedItemsWindow.h"
#include "PayloadRecord.h"
#include "ProductInfo.h"
#include "ReadOnlyFolder.h"
#include "UnnamedPayloads.h"
#include "VaultFiles.h"
#include "WorkingCopies.h"
#include "WorkingCopyNote.h"
#include "XdgDocumentLauncher.h"
#include "ZORCloudVault.h"
#include "ZORFile.h"
#include "ZORFileDialog.h"
#include "ZORFileSystemModel.h"
#include "ZORFileWatcher.h"
#include "ZORFolder.h"
#include "ZORListView.h"
#include "ZORLogger.h"
#include "ZORSearchIndex.h"
#include "ZORSearchModel.h"
#include "ZORStickManager.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QUuid>
#include <QtTest>

#include <optional>
#include <memory>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

// Double clicks in the vault pane's contents views, and vault files opened in
// their applications through a recording launcher, in the real window after a
// login on a prepared simulated drive. Each test function runs in a process of
// its own (see CMakeLists.txt); the rows of a function share its session.
namespace
{
const QString CannotLoad = QStringLiteral("This vault could not be loaded, it may be located on another computer or "
                                          "the original vault file has been manually removed.");
const QString PluginMissing =
    QStringLiteral("The Cloud Vault Plugin is missing. Please download it to the 'plugins' folder and try again.");
const QString InUse = QStringLiteral("This file is already open or being used.");

const QString WriteBackSerial = QStringLiteral("WRITEBK1");

// Enter where the box has the keyboard, after a look at its default button.
void pressEnter(QWidget *window)
{
    auto *box = qobject_cast<QMessageBox *>(window);
    QVERIFY(box && box->defaultButton());
    QCOMPARE(box->defaultButton()->text(), QStringLiteral(" No "));
    QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
}

QString invalidQuestion(const QString &name)
{
    return QStringLiteral("The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been "
                          "tampered with or belongs to another license.\nDo you want to delete it from your vault?")
        .arg(name);
}
} // namespace

class TstOpenItems : public OpenedItemsWindow
{
    Q_OBJECT

private:
    QStringList history() const { return MainWindowTestAccess::navigationHistory(w()); }

    // Vault "Private" (AES-256) with Docs and Other, vault "Zor" (ZOR512),
    // both loaded.
    bool session()
    {
        if (m_session)
            return true;
        return startSession({{QStringLiteral("Private"), {"Docs", "Other"}, 2}, {QStringLiteral("Zor"), {}, 3}},
                            {QStringLiteral("Private"), QStringLiteral("Zor")});
    }
    static void edit(const QString &copy, const QByteArray &bytes) { WorkingCopies::edit(copy, bytes); }
    static bool writeInPlace(const QString &path, const QByteArray &bytes, bool truncate)
    {
        return EditorSaves::writeInPlace(path, bytes, truncate);
    }
    // A save through a new file renamed over the copy.
    static bool saveByRename(const QString &path, const QByteArray &bytes)
    {
        const QString fresh = path + ".new";
        return writeFile(fresh, bytes) &&
               ::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) == 0;
    }
    // Rewrites a note as the earlier version wrote it: no record of the item.
    static bool writeFirstVersionNote(const QString &path)
    {
        WorkingCopyNote note;
        if (!note.read(path))
            return false;
        QByteArray body;
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << note.indexFile << note.itemPath << note.payloadName << note.copyName << note.size << note.modifiedMSecs;
        const QByteArray plain = "TWCOPYNOTE1" + body + QCryptographicHash::hash(body, QCryptographicHash::Sha256);
        const QByteArray key = CipherKeys::archiveKey();
        FileCipher::writeFile512(plain, path, key.constData());
        WorkingCopyNote reread;
        return reread.read(path) && reread.payloadDigest.isEmpty() && reread.copyComplete();
    }
    static bool searchFinds(const QString &name) { return !ZORSearchIndex::getInstance()->searchItems(name).isEmpty(); }
    // An executable shell script standing in for a desktop tool.
    QString script(const QString &name, const QByteArray &body)
    {
        const QString path = m_dir.filePath(name);
        writeFixture(path, "#!/bin/sh\n" + body);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }

    // Ends the session as the user does: File > Lock, the idle time-out,
    // File > Exit or the window's close.
    void endSession(const QString &ending)
    {
        if (ending == "lock") {
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionLock));
        } else if (ending == "idle") {
            lockByIdle();
        } else if (ending == "exit") {
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionExit));
        } else {
            QVERIFY(w()->close());
        }
    }

private slots:
    // Behind the login page a double click does nothing.
    void locked()
    {
        QVERIFY(session());
        w()->on_actionLock_triggered();
        QVERIFY(w()->isScreenLocked());
        w()->updateView(root());
        const QStringList before = history();
        ModalDriver driver;
        w()->on_treeView_doubleClicked(rowOf("Private"));
        QTest::qWait(100);
        QVERIFY(driver.seen().isEmpty());
        QVERIFY(!LoginSession::vault("Private")->isLoaded());
        QCOMPARE(history(), before);
    }

    // Empty space: nothing changes; the command leaves the idle timer alone
    // (the click itself is input, which restarts it).
    void emptySpace()
    {
        QVERIFY(session());
        show("Private");
        const QStringList before = history();
        QTest::mouseDClick(ui()->treeView->viewport(), Qt::LeftButton, Qt::NoModifier,
                           QPoint(5, ui()->treeView->viewport()->height() - 3));
        MainWindowTestAccess::idleTimer(w())->stop();
        w()->on_treeView_doubleClicked(QModelIndex());
        QVERIFY(!MainWindowTestAccess::idleTimer(w())->isActive());
        QCOMPARE(history(), before);
        QCOMPARE(ZORFileSystemModel::getInstance(w())->getRootItem(), container("Private"));
    }

    // Vaults: a missing folder, an unreadable index, one already loaded.
    void vaults()
    {
        QVERIFY(session());
        QVERIFY(addItem("Private/Docs", "known.txt", "k"));
        ZORVault *gone = root()->addVault("Gone", m_dir.filePath("no such folder"), m_session->serial);
        gone->setVaultType(ZOREncryptionAES256);
        ZORVault *broken = root()->addVault("Broken", m_dir.filePath("broken"), m_session->serial);
        broken->setVaultType(ZOREncryptionZOR512);
        broken->setLoaded(false);
        QDir().mkpath(broken->GetFullPhysicalPath());
        QDir().mkpath(QFileInfo(broken->getVaultIdxFileName()).path());
        writeFixture(broken->getVaultIdxFileName(), "not an index");
        writeFixture(broken->getVaultIdxFileName() + ".bak", "not an index either");

        // The folder is missing: the box, nothing else.
        show("");
        const QStringList before = history();
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        doubleClick("Gone");
        QCOMPARE(driver.texts(), QStringList(CannotLoad));
        QCOMPARE(history(), before);
        QCOMPARE(ZORFileSystemModel::getInstance(w())->getRootItem(), root());

        // The index is unreadable: the box; still in the history, its kind
        // taken, the search index rebuilt.
        MainWindow::vaultType = 2;
        ZORSearchIndex::getInstance()->clear();
        driver.expectClass("QMessageBox").click("OK");
        doubleClick("Broken");
        QCOMPARE(driver.texts().value(1), CannotLoad);
        QVERIFY(!broken->isLoaded());
        QCOMPARE(history().last(), QStringLiteral("Broken"));
        QCOMPARE(MainWindow::vaultType, 3);
        QVERIFY(searchFinds("known.txt"));

        // Loaded already: not loaded again, yet kind, history and search index follow.
        show("");
        ZORItem *docs = root()->findItemByPath("Private/Docs");
        MainWindow::vaultType = 0;
        ZORSearchIndex::getInstance()->clear();
        doubleClick("Private");
        QCOMPARE(driver.seen().size(), 2);
        QCOMPARE(root()->findItemByPath("Private/Docs"), docs);
        QCOMPARE(MainWindow::vaultType, 2);
        QCOMPARE(history().last(), QStringLiteral("Private"));
        QVERIFY(searchFinds("known.txt"));
        QCOMPARE(ZORFileSystemModel::getInstance(w())->getRootItem(), container("Private"));
        QCOMPARE(MainWindowTestAccess::activeModel(w()), ZORFileSystemModel::getInstance(w()));
    }

    // One history entry for a folder entered twice; a search result opens as
    // from its folder.
    void folderTwiceAndSearchResult()
    {
        QVERIFY(session());
        ZORFile *found = addItem("Private/Docs", "found.txt", "found");
        show("Private");
        doubleClick("Docs");
        QCOMPARE(ZORFileSystemModel::getInstance(w())->getRootItem(), container("Private/Docs"));
        show("Private");
        doubleClick("Docs");
        QCOMPARE(history().filter("Private/Docs").size(), 1);
        QCOMPARE(history().last(), QStringLiteral("Private/Docs"));

        ZORSearchModel *results = ZORSearchModel::getInstance(w());
        results->setItemList({found});
        ui()->treeView->setModel(results);
        m_launcher->opened.clear();
        w()->on_treeView_doubleClicked(results->index(0, 0));
        QCOMPARE(m_launcher->opened, QStringList(copyPathOf(found)));
        QCOMPARE(readAll(copyPathOf(found)), QByteArray("found"));
        w()->showFileSystemView();
    }

    // A cloud vault without its plug-in: the box, the search index rebuilt.
    void cloudVault()
    {
        QVERIFY(session());
        QVERIFY(addItem("Private/Docs", "known.txt", "k"));
        root()->addCloudVault("Remote", m_dir.path(), m_session->serial);
        show("");
        ZORSearchIndex::getInstance()->clear();
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        doubleClick("Remote");
        QCOMPARE(driver.texts(), QStringList(PluginMissing));
        QVERIFY(searchFinds("known.txt"));
    }

    // The diagnostic lines of a vault's double click, only with writeLog.
    void logLines()
    {
        QVERIFY(session());
        const QString logFile = m_session->env.bundleFolder() + "/VennoxVeltrane.log";
        QFile::remove(logFile);
        show("");
        MainWindow::writeLog = true;
        doubleClick("Private");
        MainWindow::writeLog = false;
        QCOMPARE(readAll(logFile), QByteArray("Vault doublclick\nView Detail\nGetDisplayName: Private\nvaultType:2\n"
                                              "End load vault \n"));
        QFile::remove(logFile);
        show("");
        doubleClick("Private");
        QVERIFY(!QFile::exists(logFile));
    }

    // A file: a private plain copy with the item's date, handed to the
    // launcher as it is, and watched.
    void copyOfAFile()
    {
        QVERIFY(session());
        ZORFile *file = addItem("Private/Docs", "doc.txt", randomBytes(3000, 5));
        m_launcher->opened.clear();
        open(file);
        const QString copy = copyPathOf(file);
        QCOMPARE(m_launcher->opened, QStringList(copy));
        QCOMPARE(readAll(copy), randomBytes(3000, 5));
        QCOMPARE(QFileInfo(copy).permissions() & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
        QCOMPARE(QFileInfo(QFileInfo(copy).path()).permissions() & 0x0777,
                 QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        QCOMPARE(QFileInfo(copy).lastModified().toSecsSinceEpoch(), file->GetModifiedDate().toSecsSinceEpoch());
        QVERIFY(watcher()->isBeingWatched(copy));
        QVERIFY(FileUtils::liesUnder(copy, MainWindow::tempPath));
    }

    // Names that a shell would read as more than a name arrive byte for byte.
    void awkwardNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks") << "a  b.txt";
        QTest::newRow("single quotes") << "it's 'so'.txt";
        QTest::newRow("semicolon") << "a;touch x";
        QTest::newRow("dollar") << "$(touch x).txt";
        QTest::newRow("ampersand") << "a & b";
        QTest::newRow("backtick") << "`touch x`";
        QTest::newRow("backslash") << "a\\b.txt";
        QTest::newRow("parentheses") << "x (1).txt";
        QTest::newRow("newline") << "two\nlines.txt";
    }
    void awkwardNames()
    {
        QFETCH(QString, name);
        QVERIFY(session());
        ZORFile *file = addItem("Private/Docs", name, name.toUtf8());
        QVERIFY(file);
        m_launcher->opened.clear();
        w()->openFileInEditor(file);
        QCOMPARE(m_launcher->opened.size(), 1);
        QCOMPARE(QFileInfo(m_launcher->opened.first()).fileName(), name);
        QCOMPARE(readAll(m_launcher->opened.first()), name.toUtf8());
    }

    // No default application: the unparented question; Cancel opens nothing,
    // a chosen application opens the copy, a lock rejects the question.
    void noDefaultApplication()
    {
        QVERIFY(session());
        ZORFile *file = addItem("Private/Docs", "odd.xyz", "odd");
        const QString copy = copyPathOf(file);
        QDir().mkpath(m_dir.filePath("apps"));
        const QString application = writeFixture(m_dir.filePath("apps/editor.desktop"), "[Desktop Entry]\n");
        m_launcher->answer = DocumentLauncher::Result::NoDefault;

        QString defaultButton, escapeButton;
        bool unparented = false;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        ModalDriver driver;
        driver.expectClass("QMessageBox")
            .run([&](QWidget *window) {
                auto *box = static_cast<QMessageBox *>(window);
                unparented = !box->parentWidget();
                icon = box->icon();
                defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
                escapeButton = box->escapeButton() ? box->escapeButton()->text() : QString();
            })
            .click("Cancel");
        open(file);
        QCOMPARE(driver.texts(),
                 QStringList("There is no default application specified to open the document [odd.xyz]"));
        QVERIFY(unparented);
        QCOMPARE(icon, QMessageBox::Information);
        QCOMPARE(defaultButton, QStringLiteral("Choose application..."));
        QCOMPARE(escapeButton, QStringLiteral("Cancel"));
        QVERIFY(m_launcher->openedWith.isEmpty());
        // No application has it: the copy and its note went at once.
        QVERIFY(!watcher()->isBeingWatched(copy));
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!QFileInfo::exists(QFileInfo(copy).path()));
        QVERIFY(!QFileInfo::exists(WorkingCopyNote::pathFor(QFileInfo(copy).path())));

        driver.expectClass("QMessageBox").click("Choose application...");
        QString caption;
        driver.expectClass("QFileDialog").run([&](QWidget *window) {
            auto *dialog = static_cast<QFileDialog *>(window);
            caption = dialog->windowTitle();
            // Typed into the name field, as a user may.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(application);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        open(file);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(caption, w()->windowTitle());
        QCOMPARE(m_launcher->openedWith.size(), 1);
        QCOMPARE(m_launcher->openedWith.first(), qMakePair(application, copy));
        QVERIFY(watcher()->isBeingWatched(copy));
        QCOMPARE(readAll(copy), QByteArray("odd"));

        // The chosen application cannot be started: wiped too.
        m_launcher->openWithAnswer = false;
        driver.expectClass("QMessageBox").click("Choose application...");
        driver.expectClass("QFileDialog").run([&](QWidget *window) {
            auto *dialog = static_cast<QFileDialog *>(window);
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(application);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        open(file);
        QCOMPARE(driver.pending(), 0);
        QVERIFY(!watcher()->isBeingWatched(copy));
        QVERIFY(!QFileInfo::exists(QFileInfo(copy).path()));
        m_launcher->openWithAnswer = true;
    }

    // The idle lock while the question stands: the copy is gone and its item
    // let go by the time the login page shows, and stays gone.
    void lockAtNoDefaultApplication_data()
    {
        QTest::addColumn<bool>("idle");
        QTest::newRow("idle time-out") << true;
        QTest::newRow("Lock command") << false;
    }
    void lockAtNoDefaultApplication()
    {
        QFETCH(bool, idle);
        QVERIFY(session());
        if (w()->isScreenLocked())
            QVERIFY(login());
        ZORFile *file = addItem("Private/Docs", QStringLiteral("odd %1.xyz").arg(idle), randomBytes(70000, 4));
        const QString copy = copyPathOf(file);
        m_launcher->answer = DocumentLauncher::Result::NoDefault;
        QStringList plainAtLock{"<not locked>"};
        bool watchedAtLock = true;
        ModalDriver driver;
        driver.expectClass("QMessageBox").run([&](QWidget *) {
            // The copy was there while the question stood.
            QVERIFY(QFileInfo::exists(copy));
            if (idle) {
                QTimer *timer = MainWindowTestAccess::idleTimer(w());
                timer->setInterval(1);
                w()->startTimeOut();
                QTRY_VERIFY(w()->isScreenLocked());
            } else {
                ui()->actionLock->trigger();
            }
            QVERIFY(w()->isScreenLocked());
            plainAtLock = plainCopies();
            watchedAtLock = watcher()->isBeingWatched(copy);
        });
        open(file);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(plainAtLock, QStringList());
        QVERIFY(!watchedAtLock);
        QVERIFY(m_launcher->openedWith.isEmpty());
        QCOMPARE(plainCopies(), QStringList());
        QVERIFY(!watcher()->isBeingWatched(copy));
        m_launcher->answer = DocumentLauncher::Result::Opened;
        MainWindowTestAccess::idleTimer(w())->setInterval(300000);
    }

    // A launcher that cannot start, or whose opener ends soon after its start
    // reporting that nothing opened it: the copy goes at once, the user told.
    void launcherFails_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("not started") << "not started";
        QTest::newRow("xdg-open exit code 3") << "exit 3";
    }
    void launcherFails()
    {
        QFETCH(QString, how);
        QVERIFY(session());
        ZORFile *file = addItem("Private/Docs", QStringLiteral("fails %1.txt").arg(QTest::currentDataTag()), "text");
        const QString copy = copyPathOf(file);
        XdgDocumentLauncher::Programs programs;
        programs.xdgMime = script("xdg-mime", "echo editor.desktop\n");
        programs.xdgOpen = how == "exit 3" ? script("xdg-open", "exit 3\n") : m_dir.filePath("no such program");
        DocumentLauncher::setCurrent(std::make_shared<XdgDocumentLauncher>(programs));
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        open(file);
        QTRY_COMPARE_WITH_TIMEOUT(driver.pending(), 0, 30000);
        QVERIFY2(driver.texts().value(0).startsWith(QStringLiteral("[%1] could not be opened.").arg(file->GetName())),
                 qPrintable(driver.texts().value(0)));
        QVERIFY(!watcher()->isBeingWatched(copy));
        QCOMPARE(plainCopies(), QStringList());
        QVERIFY(!QFileInfo::exists(WorkingCopyNote::pathFor(QFileInfo(copy).path())));
        QCOMPARE(plainOf(file, 2), QByteArray("text"));
    }

    // Two files of one name: two copies, and an edit reaches only its own item.
    void twoFilesOfOneName()
    {
        QVERIFY(session());
        ZORFile *first = addItem("Private/Docs", "same.txt", "first");
        ZORFile *second = addItem("Private/Other", "same.txt", "second");
        open(first);
        open(second);
        QVERIFY(copyPathOf(first) != copyPathOf(second));
        QCOMPARE(readAll(copyPathOf(first)), QByteArray("first"));
        QCOMPARE(readAll(copyPathOf(second)), QByteArray("second"));
        edit(copyPathOf(first), "first, edited");
        QTRY_COMPARE(plainOf(first, 2), QByteArray("first, edited"));
        QCOMPARE(plainOf(second, 2), QByteArray("second"));
    }

    // An old copy that cannot be replaced.
    void oldCopyInTheWay()
    {
        QVERIFY(session());
        ZORFile *file = addItem("Private/Docs", "held.txt", "held");
        const QString copy = copyPathOf(file);
        QVERIFY(QDir().mkpath(copy + "/inside"));
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        m_launcher->opened.clear();
        open(file);
        QCOMPARE(driver.texts(), QStringList(InUse));
        QVERIFY(m_launcher->opened.isEmpty());
        QVERIFY(!watcher()->isBeingWatched(copy));
        QVERIFY(QFileInfo(copy + "/inside").isDir());
    }

    // A payload missing or damaged, with nothing at the copy's path: the
    // question; " Yes " deletes item and payload and saves the index. " No "
    // is its default: Enter keeps the item.
    void invalidFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("answer"); // "-" closes the box
        QTest::addColumn<bool>("deleted");
        QTest::newRow("missing, No") << "missing" << " No " << false;
        QTest::newRow("missing, Enter") << "missing" << "Enter" << false;
        QTest::newRow("missing, closed") << "missing" << "-" << false;
        QTest::newRow("damaged, No") << "damaged" << " No " << false;
        QTest::newRow("missing, Yes") << "missing" << " Yes " << true;
    }
    void invalidFile()
    {
        QFETCH(QString, fault);
        QFETCH(QString, answer);
        QFETCH(bool, deleted);
        QVERIFY(session());
        const QString name = QStringLiteral("bad %1.txt").arg(QTest::currentDataTag());
        ZORFile *file = addItem("Private/Docs", name, randomBytes(5000, 3));
        const QString payload = file->GetFullPhysicalPath();
        const QString copy = copyPathOf(file);
        if (fault == "missing")
            QVERIFY(QFile::remove(payload));
        else
            QVERIFY(writeFile(payload, readAll(payload).left(100) + QByteArray(40, 'x')));
        ModalDriver driver;
        if (answer == "-")
            driver.expectClass("QMessageBox").reject();
        else if (answer == "Enter")
            driver.expectClass("QMessageBox").run(pressEnter);
        else
            driver.expectClass("QMessageBox").click(answer);
        m_launcher->opened.clear();
        open(file);
        QCOMPARE(driver.texts(), QStringList(invalidQuestion(name)));
        QVERIFY(m_launcher->opened.isEmpty());
        // No partial copy, no watch.
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(QDir(QFileInfo(copy).path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(!watcher()->isBeingWatched(copy));
        const ZORItemContainer *docs = container("Private/Docs");
        QCOMPARE(!docs->getItem(name), deleted);
        if (deleted) {
            ZORVault reread(nullptr, "Private", LoginSession::vault("Private")->GetPhysicalName(), m_session->serial);
            reread.setVaultType(ZOREncryptionAES256);
            reread.load();
            auto *savedDocs = dynamic_cast<const ZORItemContainer *>(static_cast<const ZORItemContainer &>(reread).getItem("Docs"));
            QVERIFY(savedDocs);
            QVERIFY(!savedDocs->getItem(name));
        }
    }

    // The copy is deciphered with its own vault's kind, and an edit goes back under it.
    void ownVaultKind()
    {
        QVERIFY(session());
        ZORFile *file = addItem("Zor", "z.txt", randomBytes(4000, 8));
        MainWindow::vaultType = 2;
        w()->openFileInEditor(file);
        QCOMPARE(readAll(copyPathOf(file)), randomBytes(4000, 8));
        edit(copyPathOf(file), "edited under ZOR512");
        watcher()->writeBackChanged();
        QCOMPARE(plainOf(file, 3), QByteArray("edited under ZOR512"));
    }

    // Names a crafted index may carry ("/" the item rule refuses already): no copy anywhere.
    void badItemNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
    }
    void badItemNames()
    {
        QFETCH(QString, name);
        QVERIFY(session());
        ZORFile *file = addItem("Private/Docs", QStringLiteral("plain %1.txt").arg(QTest::currentDataTag()), "x");
        file->SetName(name);
        file->SetDisplayName(name);
        const QStringList before = QDir(MainWindow::tempPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        m_launcher->opened.clear();
        w()->openFileInEditor(file);
        QCOMPARE(driver.texts(), QStringList(QStringLiteral("The filename %1 contains characters that are not "
                                                            "allowed on all platforms.")
                                                 .arg(name)));
        QVERIFY(m_launcher->opened.isEmpty());
        QCOMPARE(QDir(MainWindow::tempPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    // A lock: changed copies go back into their items, every copy is wiped,
    // then the vaults are unloaded.
    void lock()
    {
        QVERIFY(session());
        ZORFile *changed = addItem("Private/Docs", "changed.txt", "before");
        ZORFile *kept = addItem("Private/Docs", "kept.txt", "kept");
        open(changed);
        open(kept);
        const QString changedCopy = copyPathOf(changed);
        const QString keptCopy = copyPathOf(kept);
        // Saved just now: the watcher's notice has not come yet.
        edit(changedCopy, "after");
        w()->on_actionLock_triggered();
        QVERIFY(w()->isScreenLocked());
        QVERIFY(!QFileInfo::exists(changedCopy));
        QVERIFY(!QFileInfo::exists(keptCopy));
        QVERIFY(!QFileInfo::exists(WorkingCopyNote::pathFor(QFileInfo(changedCopy).path())));
        QVERIFY(!watcher()->isBeingWatched(changedCopy));
        QVERIFY(!LoginSession::vault("Private")->isLoaded());
        QVERIFY(login());
        auto *again = dynamic_cast<ZORFile *>(root()->findItemByPath("Private/Docs/changed.txt"));
        QVERIFY(again);
        QCOMPARE(plainOf(again, 2), QByteArray("after"));
    }

    // Copies a killed run left: at the next login an edit goes into its item
    // only while the item is what the copy was made of; otherwise it is kept
    // beside it as a new item, and the user is told once. No plain copy stays.
    void leftByAKilledRun_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QByteArray>("itemAfter"); // empty: the item is gone
        QTest::addColumn<bool>("recovered");       // the edit kept as a new item
        QTest::addColumn<bool>("warned");
        QTest::addColumn<QString>("why"); // what the user is told of a new item
        const QString changed = QStringLiteral("changed since the edit began; the edit is kept as");
        QTest::newRow("changed") << "changed" << QByteArray("after") << false << false << QString();
        QTest::newRow("unchanged") << "unchanged" << QByteArray("before") << false << false << QString();
        QTest::newRow("damagedNote") << "damagedNote" << QByteArray("before") << false << true << QString();
        // Edited elsewhere since the copy was made (another computer, another
        // account): the newer content stays, the edit goes beside it.
        QTest::newRow("itemChanged") << "itemChanged" << QByteArray("newer, longer") << true << false << changed;
        QTest::newRow("itemChangedSameSize")
            << "itemChangedSameSize" << QByteArray("BEFORE") << true << false << changed;
        QTest::newRow("itemDeleted") << "itemDeleted" << QByteArray() << true << false
                                     << "is no longer there; the edit is kept as";
        // A note of the earlier version cannot show the item unchanged.
        QTest::newRow("noteWithoutItemRecord") << "noteWithoutItemRecord" << QByteArray("before") << true << false
                                               << "cannot be shown unchanged since the edit began; the edit is kept as";
        // The drive was mounted under another path when the copy was made.
        QTest::newRow("otherMount") << "otherMount" << QByteArray("after") << false << false << QString();
        // A write-back killed after its index was saved, before its note
        // followed: the item holds the edit under a new payload already.
        QTest::newRow("inItemBeforeNote") << "inItemBeforeNote" << QByteArray("after") << false << false << QString();
        // The same, and the item edited elsewhere since: it differs from the copy.
        QTest::newRow("inItemThenChanged")
            << "inItemThenChanged" << QByteArray("newer still") << true << false << changed;
    }
    void leftByAKilledRun()
    {
        QFETCH(QString, left);
        QFETCH(QByteArray, itemAfter);
        QFETCH(bool, recovered);
        QFETCH(bool, warned);
        QFETCH(QString, why);
        QVERIFY(session());
        ZORFile *file = addItem("Private/Docs", left + ".txt", "before");
        open(file);
        const QString copy = copyPathOf(file);
        const QString note = WorkingCopyNote::pathFor(QFileInfo(copy).path());
        QVERIFY(QFileInfo(note).isFile());
        // The run that made them is gone: nothing watches them any more.
        watcher()->removeFile(copy);
        if (left != "unchanged")
            edit(copy, "after");
        if (left == "damagedNote") {
            QByteArray bytes = readAll(note);
            bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x20);
            QVERIFY(writeFile(note, bytes));
        }
        if (left.startsWith("itemChanged")) {
            const QString newer = writeFixture(m_dir.filePath("newer"), itemAfter);
            file->encrypt(newer, ZOREncryptionAES256);
            LoginSession::vault("Private")->save();
        }
        if (left == "itemDeleted") {
            container("Private/Docs")->deleteItem(file->GetDisplayName());
            LoginSession::vault("Private")->save();
        }
        if (left == "noteWithoutItemRecord")
            QVERIFY(writeFirstVersionNote(note));
        if (left.startsWith("inItem")) {
            // As the write-back does it: a new payload, the index saved.
            const QString oldPayload = file->GetFullPhysicalPath();
            file->encryptRenewed(copy, ZOREncryptionAES256);
            LoginSession::vault("Private")->save();
            QFile::remove(oldPayload);
            if (left == "inItemThenChanged") {
                file->encryptRenewed(writeFixture(m_dir.filePath("newer"), itemAfter), ZOREncryptionAES256);
                LoginSession::vault("Private")->save();
            }
        }
        if (left == "otherMount") {
            WorkingCopyNote earlier;
            QVERIFY(earlier.read(note));
            earlier.indexFile.replace(LoginSession::vault("Private")->GetStickSerialNo(), "LABEL1");
            earlier.indexFile.prepend("/media/user");
            earlier.write(note);
        }
        w()->on_actionLock_triggered();
        QVERIFY(QFileInfo::exists(copy));
        QList<QByteArray> warnings;
        ZORLogger::setOutputSink([&warnings](const QByteArray &line) {
            if (line.contains(" W "))
                warnings << line;
        });
        ModalDriver driver;
        if (recovered)
            driver.expectClass("QMessageBox").click("OK");
        const bool loggedIn = login();
        ZORLogger::setOutputSink({});
        QVERIFY(loggedIn);
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(plainCopies(), QStringList());
        QVERIFY(!QFileInfo::exists(QFileInfo(copy).path()));
        QVERIFY(!QFileInfo::exists(note));
        QCOMPARE(!warnings.isEmpty(), warned);
        auto *again = dynamic_cast<ZORFile *>(root()->findItemByPath("Private/Docs/" + left + ".txt"));
        QCOMPARE(again != nullptr, !itemAfter.isEmpty());
        if (again)
            QCOMPARE(plainOf(again, 2), itemAfter);

        // The edit beside it, named after it, in the saved index too; the
        // user told once, by name.
        const QRegularExpression pattern("^" + QRegularExpression::escape(left) +
                                         " \\(recovered \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d\\)\\.txt$");
        QStringList keptAs;
        const ZORItemContainer *docs = container("Private/Docs");
        for (int i = 0; i < docs->getItemCount(); ++i)
            if (pattern.match(docs->getItemAt(i)->GetDisplayName()).hasMatch())
                keptAs << docs->getItemAt(i)->GetDisplayName();
        QCOMPARE(keptAs.size(), recovered ? 1 : 0);
        QCOMPARE(driver.seen().size(), recovered ? 1 : 0);
        if (!recovered)
            return;
        QVERIFY2(driver.texts().first().contains("Private/Docs/" + keptAs.first()), qPrintable(driver.texts().first()));
        QVERIFY2(driver.texts().first().contains(
                     QStringLiteral("Private/Docs/%1.txt %2 Private/Docs/%3").arg(left, why, keptAs.first())),
                 qPrintable(driver.texts().first()));
        QCOMPARE(plainOf(static_cast<ZORFile *>(docs->getItem(keptAs.first())), 2), QByteArray("after"));
        ZORVault reread(nullptr, "Private", LoginSession::vault("Private")->GetPhysicalName(), m_session->serial);
        reread.setVaultType(ZOREncryptionAES256);
        reread.load();
        auto *savedDocs =
            dynamic_cast<const ZORItemContainer *>(static_cast<const ZORItemContainer &>(reread).getItem("Docs"));
        QVERIFY(savedDocs && savedDocs->getItem(keptAs.first()));
    }

    // A left edit whose write-back fails (the vault's folder refuses new
    // files): the copy and its note stay for the next login, the user is
    // told after the login; the next login puts it in.
    void leftCopyWriteBackFails()
    {
        QVERIFY(session());
        ZORFile *file = addItem("Private/Docs", "refused.txt", "before");
        open(file);
        const QString copy = copyPathOf(file);
        const QString note = WorkingCopyNote::pathFor(QFileInfo(copy).path());
        watcher()->removeFile(copy);
        edit(copy, "after");
        w()->on_actionLock_triggered();
        {
            ReadOnlyFolder refusing(LoginSession::vault("Private")->GetFullPhysicalPath());
            if (!refusing.isValid())
                QSKIP("no read-only folder here");
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            QVERIFY(login());
            QTRY_COMPARE(driver.pending(), 0);
            QVERIFY2(driver.texts().value(0).contains("Private/Docs/refused.txt"), qPrintable(driver.texts().value(0)));
            QCOMPARE(readAll(copy), QByteArray("after"));
            QVERIFY(QFileInfo(note).isFile());
            QCOMPARE(plainOf(file, 2), QByteArray("before"));
            w()->on_actionLock_triggered();
        }
        QVERIFY(QFileInfo::exists(copy));
        QVERIFY(login());
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!QFileInfo::exists(note));
        auto *again = dynamic_cast<ZORFile *>(root()->findItemByPath("Private/Docs/refused.txt"));
        QVERIFY(again);
        QCOMPARE(plainOf(again, 2), QByteArray("after"));
    }

    // A left copy its application is still writing at the login: it is not
    // taken cut. The copy and its note stay, the user is told, and a later
    // login, once it holds still, puts the edit in.
    void leftCopyStillBeingWritten()
    {
        QVERIFY(session());
        ZORFile *file = addItem("Private/Docs", "streamed.txt", "before");
        open(file);
        const QString copy = copyPathOf(file);
        const QString note = WorkingCopyNote::pathFor(QFileInfo(copy).path());
        watcher()->removeFile(copy);
        w()->on_actionLock_triggered();
        QByteArray save(6 << 10, 's');
        save.replace(0, 6, "begin ");
        save.replace(save.size() - 4, 4, " end");
        {
            EditorSaves::PausedSaver endless(copy, save, 4, 120, true);
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            QVERIFY(login());
            QTRY_COMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().value(0),
                     QStringLiteral("Edits kept at the lock were still being written by their applications. Each "
                                    "edited copy is kept, and goes back into its file by itself once its application "
                                    "has finished:\nPrivate/Docs/streamed.txt"));
            QCOMPARE(plainOf(file, 2), QByteArray("before"));
            QVERIFY(QFileInfo(note).isFile());
            // Watched since the login as an open document: the lock keeps
            // it as it keeps any copy still being written.
            QVERIFY(watcher()->isBeingWatched(copy));
            w()->on_actionLock_triggered();
        }
        {
            QStringList told;
            QVERIFY(loginAnsweringOk(&told));
            QCOMPARE(told,
                     QStringList{QStringLiteral("An edit of [streamed.txt] could not be written back into its vault "
                                                "before the lock.\nThe copy was still being written.\nThe edited "
                                                "copy was kept, and this login has written it back.")});
        }
        QCOMPARE(plainCopies(), QStringList());
        QVERIFY(!QFileInfo::exists(note));
        auto *again = dynamic_cast<ZORFile *>(root()->findItemByPath("Private/Docs/streamed.txt"));
        QVERIFY(again);
        QCOMPARE(plainOf(again, 2), save);
    }

    // The private folder refuses the note: no plain byte is written, nothing
    // is opened, and the user is told.
    void noteCannotBeWritten()
    {
        QVERIFY(session());
        ZORFile *file = addItem("Private/Docs", "no note.txt", "secret");
        const QString copy = copyPathOf(file);
        QVERIFY(QDir().mkpath(QFileInfo(copy).path()));
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        m_launcher->opened.clear();
        {
            ReadOnlyFolder refusing(MainWindow::tempPath);
            if (!refusing.isValid())
                QSKIP("no read-only folder here");
            open(file);
        }
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.texts().value(0).startsWith("[no note.txt] could not be opened."),
                 qPrintable(driver.texts().value(0)));
        QVERIFY(m_launcher->opened.isEmpty());
        QVERIFY(!watcher()->isBeingWatched(copy));
        QCOMPARE(plainCopies(), QStringList());
    }

    // What a killed run left in the private folder, at the next start: copy
    // folders with a note that does not read, or with the note of a copy
    // still being made, and a drag's folder (of this version's form or an
    // earlier one's) are wiped; a copy with its note waits for the login;
    // nothing else is touched (a folder named like a copy's holding files,
    // with no note, is the user's; so is a copy folder's name in upper case,
    // unless the note of an earlier version proves it the program's), and no
    // link is followed.
    void leftAtStart()
    {
        LoginSession s;
        const QString own = AppPaths::privateFolder();
        QTemporaryDir outside;
        const QString elsewhere = writeFixture(outside.filePath("mine.txt"), "not the program's");
        auto folder = [&](const QString &name) { return own + QLatin1Char('/') + name; };
        const QString noNote = folder(QUuid::createUuid().toString());
        const QString beingMade = folder(QUuid::createUuid().toString());
        const QString damaged = folder(QUuid::createUuid().toString());
        const QString complete = folder(QUuid::createUuid().toString());
        const QString linked = folder(QUuid::createUuid().toString());
        const QString strayNote = WorkingCopyNote::pathFor(folder(QUuid::createUuid().toString()));
        const QString other = folder("not a copy folder");
        const QString drag = FileUtils::makeUniqueTempPath();
        QCOMPARE(QFileInfo(drag).path(), own);
        const QString earlierDrag = folder("drag-" + QUuid::createUuid().toString());
        const QString usersDrag = folder("drag-" + QUuid::createUuid().toString());
        const QString emptyNoNote = folder(QUuid::createUuid().toString());
        const auto upper = [&] { return folder(QUuid::createUuid().toString().toUpper()); };
        const QString usersEmpty = upper();
        const QString usersNote = WorkingCopyNote::pathFor(upper());
        const QString earlierBeingMade = upper();
        const QString earlierComplete = upper();
        for (const QString &f : {noNote, beingMade, damaged, complete, other, drag, earlierDrag, usersDrag, emptyNoNote,
                                 usersEmpty, earlierBeingMade, earlierComplete})
            QVERIFY(QDir().mkpath(f));
        // An earlier version made its drag folders private too; a folder of
        // that name open to others was not made there by the program.
        QVERIFY(QFile::setPermissions(earlierDrag, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner));
        QVERIFY(QFile::setPermissions(usersDrag, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                     QFileDevice::ExeOther));
        writeFixture(noNote + "/plain.txt", "mine");
        writeFixture(drag + "/dragged.txt", "secret");
        writeFixture(earlierDrag + "/dragged.txt", "secret");
        writeFixture(usersDrag + "/mine.txt", "mine");
        writeFixture(usersNote, "my note");
        writeFixture(earlierBeingMade + "/.{half}.tmp", "sec");
        writeFixture(earlierComplete + "/doc.txt", "secret");
        writeFixture(beingMade + "/.{half}.tmp", "sec");
        writeFixture(damaged + "/doc.txt", "secret");
        writeFixture(complete + "/doc.txt", "secret");
        writeFixture(other + "/doc.txt", "someone's");
        QVERIFY(QFile::link(outside.path(), linked));
        WorkingCopyNote note;
        note.indexFile = "/nowhere/index.idx";
        note.itemPath = QStringList{"doc.txt"};
        note.payloadName = "{0}.dat";
        note.copyName = "doc.txt";
        note.write(WorkingCopyNote::pathFor(beingMade));
        note.write(WorkingCopyNote::pathFor(linked));
        note.write(strayNote);
        note.write(WorkingCopyNote::pathFor(damaged));
        QVERIFY(writeFile(WorkingCopyNote::pathFor(damaged), readAll(WorkingCopyNote::pathFor(damaged)).left(20)));
        note.write(WorkingCopyNote::pathFor(earlierBeingMade));
        note.setCopy(complete + "/doc.txt");
        note.write(WorkingCopyNote::pathFor(complete));
        note.setCopy(earlierComplete + "/doc.txt");
        note.write(WorkingCopyNote::pathFor(earlierComplete));
        // A note whose item path announces more names than it holds.
        const QString hugeCount = folder(QUuid::createUuid().toString());
        QVERIFY(QDir().mkpath(hugeCount));
        writeFixture(hugeCount + "/doc.txt", "secret");
        {
            QByteArray body;
            QDataStream out(&body, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_15);
            out << note.indexFile << quint32(0x7ffffff0) << QString("doc.txt");
            const QByteArray plain = "TWCOPYNOTE2" + body + QCryptographicHash::hash(body, QCryptographicHash::Sha256);
            const QByteArray key = CipherKeys::archiveKey();
            FileCipher::writeFile512(plain, WorkingCopyNote::pathFor(hugeCount), key.constData());
        }

        QVERIFY(s.start());
        for (const QString &gone : {beingMade, damaged, hugeCount, drag, earlierDrag, emptyNoNote, earlierBeingMade}) {
            QVERIFY2(!QFileInfo::exists(gone), qPrintable(gone));
            QVERIFY(!QFileInfo::exists(WorkingCopyNote::pathFor(gone)));
        }
        QCOMPARE(readAll(noNote + "/plain.txt"), QByteArray("mine"));
        QCOMPARE(readAll(usersDrag + "/mine.txt"), QByteArray("mine"));
        QVERIFY(QFileInfo(usersEmpty).isDir());
        QCOMPARE(readAll(usersNote), QByteArray("my note"));
        QCOMPARE(readAll(earlierComplete + "/doc.txt"), QByteArray("secret"));
        QVERIFY(QFileInfo(WorkingCopyNote::pathFor(earlierComplete)).isFile());
        QVERIFY(!QFileInfo::exists(strayNote));
        QCOMPARE(readAll(complete + "/doc.txt"), QByteArray("secret"));
        QVERIFY(QFileInfo(WorkingCopyNote::pathFor(complete)).isFile());
        QVERIFY(QFileInfo(linked).isSymLink());
        QCOMPARE(readAll(elsewhere), QByteArray("not the program's"));
        QCOMPARE(readAll(other + "/doc.txt"), QByteArray("someone's"));
    }

    // A run killed while it makes a copy (here by the file size limit, in the
    // middle of the plain bytes, as a power cut or SIGKILL would): its note was
    // on disk first, and the next start leaves nothing plain.
    void killedWhileCopying()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--child", "killedWhileCopying"});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray out = child.readAllStandardOutput();
        const QString text = QString::fromUtf8(out);
        const QString privateFolder = QRegularExpression("private: ([^\n]*)\n").match(text).captured(1);
        const QString home = QRegularExpression("home: ([^\n]*)\n").match(text).captured(1);
        QVERIFY2(!privateFolder.isEmpty() && !home.isEmpty(), out.constData());
        const auto cleanUp = qScopeGuard([home] { QDir(QFileInfo(home).path()).removeRecursively(); });
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAllStandardError().constData());

        // What the kill left: the note of a copy not complete, and no whole
        // copy (the writers fill a file without a name until it is complete,
        // where the file system can).
        QStringList notes, plain;
        qint64 plainBytes = 0;
        QDirIterator it(privateFolder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(privateFolder).relativeFilePath(path);
            if (relative.endsWith(".note"))
                notes << relative;
            else if (WorkingCopyNote::isCopyFolderName(relative.section('/', 0, 0))) {
                plain << relative;
                plainBytes += QFileInfo(path).size();
            }
        }
        QCOMPARE(notes.size(), 1);
        QVERIFY2(plainBytes < 4 << 20, qPrintable(plain.join(' ')));
        WorkingCopyNote note;
        QVERIFY(note.read(privateFolder + '/' + notes.first()));
        QVERIFY(!note.copyComplete());

        // The next start, on that private folder.
        LoginSession s;
        const QString own = AppPaths::privateFolder();
        QVERIFY(QDir().mkpath(own));
        QProcess copy;
        copy.start("cp", {"-a", privateFolder + "/.", own});
        QVERIFY(copy.waitForFinished(60000) && copy.exitCode() == 0);
        QVERIFY(s.start());
        QCOMPARE(plainCopies(), QStringList());
        QVERIFY(QDir(own).entryList({"*.note"}, QDir::Files | QDir::Hidden).isEmpty());
    }

    // A run killed while it writes an edit back (here by the file size limit,
    // in the middle of the new payload): what it wrote has a name the record
    // listed before the first byte. The next login removes that, puts the left
    // edit into the item, and the old payload goes: the vault folder holds the
    // one payload the index names.
    void killedWhileWritingBack()
    {
        StartUpEnvironment env;
        SimulatedDrives drives;
        PreparedDrive::Options options;
        options.vaults = {{QStringLiteral("Private"), {"Docs"}, 2}};
        QVERIFY(PreparedDrive::prepare(drives, WriteBackSerial, options));
        const QString mount = drives.mountPath(WriteBackSerial);
        const QString area = mount + "/VennoxVeltrane Vault";
        const QString index = PreparedDrive::systemFolder(mount) + "/Private-" + WriteBackSerial + ".idx";

        QTemporaryDir childTemp;
        QProcess child;
        QProcessEnvironment childEnv = QProcessEnvironment::systemEnvironment();
        childEnv.insert("ASAN_OPTIONS", "detect_leaks=0");
        childEnv.insert("TMPDIR", childTemp.path());
        child.setProcessEnvironment(childEnv);
        child.start(QCoreApplication::applicationFilePath(), {"--child", "killedWhileWritingBack"});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray out = child.readAllStandardOutput();
        const QString privateFolder =
            QRegularExpression("private: ([^\n]*)\n").match(QString::fromUtf8(out)).captured(1);
        QVERIFY2(!privateFolder.isEmpty(), out.constData());
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAllStandardError().right(3000).constData());

        // The index still names the old payload; the rest is in the record.
        const QStringList named = namedBy(index);
        QCOMPARE(named.size(), 1);
        const QStringList left = payloadsIn(area);
        QVERIFY2(left != named, "the kill left nothing of the write-back");
        PayloadRecord::Entries record;
        QCOMPARE(PayloadRecord::read(area, record), PayloadRecord::State::Read);
        for (const QString &name : left)
            QVERIFY2(named.contains(name) || PayloadRecord::lists(record, name), qPrintable(name));

        // The next start, on the private folder the killed run left.
        QVERIFY(QDir().mkpath(AppPaths::privateFolder()));
        QProcess copy;
        copy.start("cp", {"-a", privateFolder + "/.", AppPaths::privateFolder()});
        QVERIFY(copy.waitForFinished(60000) && copy.exitCode() == 0);
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        auto window = std::make_unique<MainWindow>();
        QVERIFY(PreparedDrive::appendVaultList(mount, WriteBackSerial));
        MainWindowTestAccess::setDoNotShowHowTo(window.get(), true);
        {
            ModalDriver none;
            auto *field = window->findChild<QLineEdit *>(QStringLiteral("ledPassword"));
            QVERIFY(field);
            field->setText(options.password);
            QTest::keyClick(field, Qt::Key_Return);
            QVERIFY(!window->isScreenLocked());
            QCOMPARE(none.seen().size(), 0);
        }
        auto *file = dynamic_cast<ZORFile *>(root()->findItemByPath("Private/Docs/big.bin"));
        QVERIFY(file);
        QVERIFY(plainOf(file, 2) == randomBytes(4 << 20, 10));
        const QStringList now = namedBy(index);
        QCOMPARE(now.size(), 1);
        QVERIFY(now != named);
        QCOMPARE(payloadsIn(area), now);
        QVERIFY(!QFileInfo::exists(PayloadRecord::path(area)));
        QCOMPARE(plainCopies(), QStringList());
    }

    // A lock, or the window's close (Exit, a signal, the session's end), whose
    // write-back of an edit fails (the vault's folder refuses new files): the
    // copy is not wiped, nothing shows over the login page, and the next
    // login puts the edit into its item and tells the user it did.
    void writeBackFailsAtTheEnd_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("lock") << "lock";
        QTest::newRow("close") << "close";
    }
    void writeBackFailsAtTheEnd()
    {
        QFETCH(QString, how);
        QVERIFY(session());
        const QString name = QStringLiteral("at %1.txt").arg(how);
        ZORFile *file = addItem("Private/Docs", name, "before");
        open(file);
        const QString copy = copyPathOf(file);
        edit(copy, "after");
        {
            ReadOnlyFolder refusing(LoginSession::vault("Private")->GetFullPhysicalPath());
            if (!refusing.isValid())
                QSKIP("no read-only folder here");
            ModalDriver driver;
            if (how == "lock")
                ui()->actionLock->trigger();
            else
                QVERIFY(w()->close());
            // A box would have come inside the lock or the close.
            QVERIFY(driver.seen().isEmpty());
            QVERIFY(!watcher()->isBeingWatched(copy));
        }
        QCOMPARE(readAll(copy), QByteArray("after"));
        QVERIFY(QFileInfo(WorkingCopyNote::pathFor(QFileInfo(copy).path())).isFile());
        if (how == "close") {
            w()->show();
            w()->on_actionLock_triggered();
        }
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(login());
        QTRY_COMPARE(driver.pending(), 0);
        const QString told = how == "lock" ? "An edit of [" + name + "] could not be written back into its vault "
                                                                     "before the lock."
                                           : "An edit of [Private/Docs/" + name +
                                                 "] could not be written back into its vault before the program ended.";
        QVERIFY2(driver.texts().value(0).startsWith(told), qPrintable(driver.texts().value(0)));
        QVERIFY2(driver.texts().value(0).endsWith("The edited copy was kept, and this login has written it back."),
                 qPrintable(driver.texts().value(0)));
        QCOMPARE(plainCopies(), QStringList());
        QCOMPARE(plainOf(static_cast<ZORFile *>(root()->findItemByPath("Private/Docs/" + name)), 2),
                 QByteArray("after"));
    }

    // How editors save, ended by File > Exit, File > Lock, the idle time-out
    // or the window's close before the watcher's own look at the copy: the
    // item holds the last save, whole, and no box comes. An application that
    // writes its save in pieces with pauses between them (a large file over a
    // slow disk) is waited for, whichever moment of the save the end comes.
    void editorSavesAtTheEnd_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("ending");
        // The locks first: the rows after a close find the window closed once.
        for (const char *ending : {"lock", "idle", "exit", "close"})
            for (const char *pattern : {"pieces", "renames", "sameSizeSameTime", "rightBeforeEnd", "largeWhileRead",
                                        "pausedKiB", "pausedMiBHalfway"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(pattern, ending))) << pattern << ending;
    }
    void editorSavesAtTheEnd()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, ending);
        QVERIFY(session());
        const QString name = QStringLiteral("%1 at %2.txt").arg(pattern, ending);
        const int large = 4 << 20;
        ZORFile *file =
            addItem("Private/Docs", name, pattern == "largeWhileRead" ? QByteArray(large, 'a') : "first version\n");
        open(file);
        const QString copy = copyPathOf(file);
        QVERIFY(watcher()->isBeingWatched(copy));
        QByteArray last;
        std::optional<EditorSaves::PieceSaver> editor;
        std::optional<EditorSaves::PausedSaver> pausing;
        if (pattern.startsWith("paused")) {
            // Ten pieces, 120 ms apart; the end comes after the first, or
            // after about half of them.
            last = QByteArray(pattern == "pausedKiB" ? 6 << 10 : 3 << 20, 'p');
            last.replace(0, 6, "begin ");
            last.replace(last.size() - 4, 4, " end");
            pausing.emplace(copy, last, 10, 120);
            if (pattern == "pausedMiBHalfway")
                QTest::qWait(600);
        } else if (pattern == "pieces") {
            // The first piece has gone back before the rest is written.
            QVERIFY(writeInPlace(copy, "second ", true));
            QTRY_COMPARE(plainOf(file, 2), QByteArray("second "));
            QVERIFY(writeInPlace(copy, "version, saved in pieces\n", false));
            last = "second version, saved in pieces\n";
        } else if (pattern == "renames") {
            // Two saves through a new file renamed over the copy, at once.
            QVERIFY(saveByRename(copy, "second version\n"));
            QVERIFY(saveByRename(copy, "third version, longer\n"));
            last = "third version, longer\n";
        } else if (pattern == "sameSizeSameTime") {
            // After a write-back, an edit of the same size and time.
            QVERIFY(writeInPlace(copy, "second version\n", true));
            QTRY_COMPARE(plainOf(file, 2), QByteArray("second version\n"));
            struct stat st = {};
            QCOMPARE(::stat(QFile::encodeName(copy).constData(), &st), 0);
            QVERIFY(writeInPlace(copy, "SECOND VERSION\n", true));
            const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(copy).constData(), times, 0), 0);
            last = "SECOND VERSION\n";
        } else if (pattern == "rightBeforeEnd") {
            QVERIFY(writeInPlace(copy, "saved just before\n", true));
            last = "saved just before\n";
        } else {
            // The application still rewrites the copy, in pieces, while the
            // ending reads it.
            editor.emplace(copy, large, "bc");
            last = QByteArray(large, 'c');
        }
        {
            ModalDriver driver;
            endSession(ending);
            if (editor)
                editor->finish();
            if (pausing)
                QVERIFY(pausing->done());
            QVERIFY(driver.seen().isEmpty());
        }
        if (ending == "lock" || ending == "idle") {
            QCOMPARE(plainCopies(), QStringList());
            QVERIFY(login());
        } else {
            w()->show();
        }
        auto *item = dynamic_cast<ZORFile *>(root()->findItemByPath("Private/Docs/" + name));
        QVERIFY(item);
        if (editor) {
            // An application that pauses between two saves for longer than
            // the ending takes to read the copy has saved whole, as far as
            // anybody can tell: the second save comes after the end. The
            // item holds one whole save, never one cut short.
            const QByteArray saved = plainOf(item, 2);
            QVERIFY2(saved == last || saved == QByteArray(large, 'b'),
                     qPrintable(QStringLiteral("%1 bytes, first '%2', last '%3'")
                                    .arg(saved.size())
                                    .arg(QLatin1Char(saved.isEmpty() ? '-' : saved.front()))
                                    .arg(QLatin1Char(saved.isEmpty() ? '-' : saved.back()))));
        } else {
            QCOMPARE(plainOf(item, 2), last);
        }
    }

    // An application that never stops writing its copy at the end: the copy
    // is not taken cut. The item keeps its last whole content, the copy stays
    // with its note (told after the next login where the end was a lock), and
    // the next login, once the copy holds still, writes it back.
    void editorNeverStopsAtTheEnd_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("lock") << "lock";
        QTest::newRow("idle") << "idle";
        QTest::newRow("exit") << "exit";
    }
    void editorNeverStopsAtTheEnd()
    {
        QFETCH(QString, ending);
        QVERIFY(session());
        const QString name = QStringLiteral("endless at %1.txt").arg(ending);
        ZORFile *file = addItem("Private/Docs", name, "first version\n");
        open(file);
        const QString copy = copyPathOf(file);
        const QString note = WorkingCopyNote::pathFor(QFileInfo(copy).path());
        QByteArray save(8 << 10, 's');
        save.replace(0, 6, "begin ");
        save.replace(save.size() - 4, 4, " end");
        {
            EditorSaves::PausedSaver endless(copy, save, 4, 120, true);
            ModalDriver driver;
            endSession(ending);
            QVERIFY(driver.seen().isEmpty());
            QVERIFY(!endless.done());
            QVERIFY(!watcher()->isBeingWatched(copy));
            if (ending == "exit")
                QCOMPARE(plainOf(file, 2), QByteArray("first version\n"));
        }
        QCOMPARE(readAll(copy), save);
        QVERIFY(QFileInfo(note).isFile());
        QCOMPARE(plainCopies().size(), 1);
        if (ending == "exit") {
            w()->show();
            w()->on_actionLock_triggered();
        }
        ModalDriver driver;
        if (ending != "exit")
            driver.expectClass("QMessageBox").click("OK");
        QVERIFY(login());
        QTRY_COMPARE(driver.pending(), 0);
        if (ending != "exit")
            QCOMPARE(driver.texts().value(0), keptAtLock(name));
        QCOMPARE(plainCopies(), QStringList());
        QVERIFY(!QFileInfo::exists(note));
        auto *item = dynamic_cast<ZORFile *>(root()->findItemByPath("Private/Docs/" + name));
        QVERIFY(item);
        QCOMPARE(plainOf(item, 2), save);
    }

private:
    // The application, another process, that writes `content` into the copy
    // as `mode` says (see tests/openwriters/copywriter.cpp); started once its
    // first piece is there.
    std::unique_ptr<QProcess> application(const QString &mode, const QString &copy, const QByteArray &content,
                                          int pieces, int pauseMs)
    {
        const QString source = writeFixture(m_dir.filePath(QUuid::createUuid().toString(QUuid::Id128)), content);
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(TW_COPY_WRITER),
                       {mode, copy, source, QString::number(pieces), QString::number(pauseMs)});
        if (!process->waitForReadyRead(60000) || !process->readAll().startsWith("ready"))
            return nullptr;
        return process;
    }
    static QByteArray streamedSave(int size)
    {
        QByteArray save(size, 'w');
        for (int at = 0; at < size; at += 64)
            save.replace(at, 8, QByteArray::number(at).rightJustified(8, '0'));
        save.replace(save.size() - 4, 4, " end");
        return save;
    }
    // An ending waits EndingWaitMs at most for a copy to hold still; the rest
    // of a lock (the vaults released, the login page shown) comes on top, and
    // a loaded test machine under the sanitizers stretches all of it. An
    // ending that waited for the application's save to end shows in the
    // writer still running, not in this bound.
    static constexpr int EndingBoundMs = 8 * ZORFileWatcher::EndingWaitMs;
    static QString keptAtLock(const QString &name)
    {
        return QStringLiteral("An edit of [%1] could not be written back into its vault before the lock.\nThe copy "
                              "was still being written.\nThe edited copy was kept, and this login has written it "
                              "back.")
            .arg(name);
    }
    // Another process that holds the copy open as `mode` says ("read" or
    // "write") for a minute and writes nothing; null when it did not start.
    static std::unique_ptr<QProcess> holding(const QString &mode, const QString &copy)
    {
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(TW_COPY_WRITER), {mode, copy, QStringLiteral("60000")});
        return process->waitForReadyRead(60000) ? std::move(process) : nullptr;
    }
    // The session ends as `ending` says, within the bound, and asks nothing.
    void endWithinBound(const QString &ending)
    {
        ModalDriver driver;
        QElapsedTimer took;
        took.start();
        endSession(ending);
        QVERIFY2(took.elapsed() < EndingBoundMs, qPrintable(QString::number(took.elapsed())));
        QVERIFY(driver.seen().isEmpty());
    }
    // The next login after an ending that `kept` the copy of item `name` in
    // Private/Docs, told of it then, or took it: no plain copy is left and
    // the item holds `content`.
    void loginAfterEnding(const QString &name, bool kept, const QByteArray &content)
    {
        ModalDriver driver;
        if (kept)
            driver.expectClass("QMessageBox").click("OK");
        QVERIFY(login());
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts(), kept ? QStringList{keptAtLock(name)} : QStringList());
        QCOMPARE(plainCopies(), QStringList());
        auto *item = dynamic_cast<ZORFile *>(root()->findItemByPath("Private/Docs/" + name));
        QVERIFY(item);
        QCOMPARE(plainOf(item, 2), content);
    }

private slots:
    // An application writing its save in pieces with pauses longer than the
    // settle time, into the copy held open or into a new file beside it that
    // then replaces the copy, ended by the lock or the idle time-out right
    // after its first piece: the ending waits a few seconds at most; the save
    // is never taken cut, nor its folder wiped under it. After the next login
    // the item holds the whole save, whether it went in at the lock or was
    // kept (and the user told).
    void applicationStillWriting_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<QString>("ending");
        for (const char *ending : {"lock", "idle"}) {
            QTest::newRow(qPrintable(QStringLiteral("450 ms, %1").arg(ending))) << "pieces" << 450 << 8 << ending;
            QTest::newRow(qPrintable(QStringLiteral("2 s, %1").arg(ending))) << "pieces" << 2000 << 5 << ending;
            // Longer than the ending's wait: kept, and the rename comes later.
            QTest::newRow(qPrintable(QStringLiteral("450 ms beside the copy, %1").arg(ending)))
                << "beside" << 450 << 12 << ending;
        }
    }
    void applicationStillWriting()
    {
        QFETCH(QString, mode);
        QFETCH(int, pauseMs);
        QFETCH(int, pieces);
        QFETCH(QString, ending);
        QVERIFY(session());
        const QString name = QStringLiteral("streamed %1 %2 ms at %3.txt").arg(mode).arg(pauseMs).arg(ending);
        ZORFile *file = addItem("Private/Docs", name, "first version\n");
        open(file);
        const QString copy = copyPathOf(file);
        QVERIFY(watcher()->isBeingWatched(copy));
        const QByteArray save = streamedSave(16 << 10);
        const std::unique_ptr<QProcess> writer = application(mode, copy, save, pieces, pauseMs);
        QVERIFY(writer);
        endWithinBound(ending);
        if (QTest::currentTestFailed())
            return;
        // Kept: the copy, with its note, is where the application goes on
        // writing. The ending did not wait for the save's end.
        const bool kept = !plainCopies().isEmpty();
        if (pauseMs > ZORFileWatcher::EndingWaitMs / 2) {
            QVERIFY(kept);
            QCOMPARE(writer->state(), QProcess::Running);
        }
        // Its save whole where it saved it: the folder was not wiped under it.
        QVERIFY(writer->waitForFinished(pieces * pauseMs + 10000));
        QCOMPARE(writer->exitCode(), 0);
        if (kept)
            QCOMPARE(readAll(copy), save);
        loginAfterEnding(name, kept, save);
    }

    // Applications that never finish: one writing for ever, one holding the
    // copy open for writing and writing nothing, one closing and opening the
    // copy again between pieces. The lock's wait ends within a few seconds;
    // nothing is taken cut and no plain copy is left but in the private
    // folder, where one still being written stays with its note.
    void applicationNeverDone_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("writes for ever") << "forever";
        QTest::newRow("holds it, never writes") << "write";
        QTest::newRow("reopens between pieces") << "reopen";
    }
    void applicationNeverDone()
    {
        QFETCH(QString, mode);
        QVERIFY(session());
        const QString name = QStringLiteral("never done %1.txt").arg(mode);
        ZORFile *file = addItem("Private/Docs", name, "first version\n");
        open(file);
        const QString copy = copyPathOf(file);
        const QString note = WorkingCopyNote::pathFor(QFileInfo(copy).path());
        const QByteArray save = streamedSave(24 << 10);
        std::unique_ptr<QProcess> writer;
        if (mode == "write")
            writer = holding(mode, copy);
        else
            writer = application(mode, copy, save, 6, 150);
        QVERIFY(writer);
        endWithinBound("lock");
        if (QTest::currentTestFailed())
            return;
        const bool kept = !plainCopies().isEmpty();
        if (mode == "forever") {
            QVERIFY(kept);
            QVERIFY(QFileInfo(note).isFile());
        } else if (mode == "write") {
            // Nothing written: wiped as any copy the item holds.
            QVERIFY(!kept);
        }
        if (mode == "reopen")
            QVERIFY(writer->waitForFinished(60000));
        writer->kill();
        writer->waitForFinished(60000);
        // What the application left, once it has gone; its own last save
        // where it ended by itself.
        const QByteArray left = kept ? readAll(copy) : QByteArray();
        if (mode == "reopen" && kept)
            QCOMPARE(left, save);
        for (const QString &plain : plainCopies())
            QVERIFY(FileUtils::liesUnder(MainWindow::tempPath + QLatin1Char('/') + plain, MainWindow::tempPath));
        loginAfterEnding(name, kept, mode == "write" ? QByteArray("first version\n") : kept ? left : save);
    }

    // A copy left with its note while its application still holds it: the
    // login's check takes it when the application only reads it; one held
    // open for writing, between two pieces of a save, is kept and the user
    // told, and a later login puts the whole save in.
    void leftCopyHeldOpen_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("writing in pieces") << "pieces";
        QTest::newRow("reading only") << "read";
    }
    void leftCopyHeldOpen()
    {
        QFETCH(QString, mode);
        QVERIFY(session());
        const QString name = QStringLiteral("left %1.txt").arg(mode);
        ZORFile *file = addItem("Private/Docs", name, "before");
        open(file);
        const QString copy = copyPathOf(file);
        const QString note = WorkingCopyNote::pathFor(QFileInfo(copy).path());
        watcher()->removeFile(copy);
        w()->on_actionLock_triggered();
        const QByteArray save = streamedSave(12 << 10);
        std::unique_ptr<QProcess> holder;
        if (mode == "read") {
            QVERIFY(writeFile(copy, save));
            holder = holding(mode, copy);
            QVERIFY(holder);
        } else {
            // Long enough that a slow login still finds it being written.
            holder = application(mode, copy, save, 8, 1500);
            QVERIFY(holder);
        }
        {
            ModalDriver driver;
            if (mode == "pieces")
                driver.expectClass("QMessageBox").click("OK");
            QVERIFY(login());
            QTRY_COMPARE(driver.pending(), 0);
            auto *item = dynamic_cast<ZORFile *>(root()->findItemByPath("Private/Docs/" + name));
            QVERIFY(item);
            if (mode == "read") {
                QVERIFY(driver.seen().isEmpty());
                QCOMPARE(plainOf(item, 2), save);
                QCOMPARE(plainCopies(), QStringList());
                holder->kill();
                holder->waitForFinished(60000);
                return;
            }
            QCOMPARE(driver.texts(),
                     QStringList{QStringLiteral("Edits kept at the lock were still being written by their "
                                                "applications. Each edited copy is kept, and goes back into its file "
                                                "by itself once its application has finished:\nPrivate/Docs/%1")
                                     .arg(name)});
            QCOMPARE(plainOf(item, 2), QByteArray("before"));
            QVERIFY(QFileInfo(note).isFile());
        }
        QVERIFY(holder->waitForFinished(30000));
        w()->on_actionLock_triggered();
        QVERIFY(login());
        QCOMPARE(plainCopies(), QStringList());
        QVERIFY(!QFileInfo::exists(note));
        auto *again = dynamic_cast<ZORFile *>(root()->findItemByPath("Private/Docs/" + name));
        QVERIFY(again);
        QCOMPARE(plainOf(again, 2), save);
    }

    // A lock while the application writes its save into a new file beside
    // the copy, the login before it has renamed it over the copy: the login
    // says the edit is kept and goes back by itself; until then Save File(s)
    // to... and Backup Data say the item's latest edit is still in its copy
    // (and do what they do). Once the application is done, the edit goes
    // into the item within a few seconds, with nothing asked.
    void keptEditGoesBackByItself()
    {
        QVERIFY(session());
        const QString name = QStringLiteral("saved beside.txt");
        ZORFile *file = addItem("Private/Docs", name, "first version\n");
        open(file);
        const QString copy = copyPathOf(file);
        const QByteArray save = streamedSave(12 << 10);
        // Its rename waits for the test's cue.
        const std::unique_ptr<QProcess> writer = application("beside-cue", copy, save, 3, 450);
        QVERIFY(writer);
        endWithinBound("lock");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!plainCopies().isEmpty());
        {
            QStringList told;
            QVERIFY(loginAnsweringOk(&told));
            QCOMPARE(told,
                     QStringList{QStringLiteral("An edit of [%1] could not be written back into its vault before "
                                                "the lock, nor at this login.\nThe copy was still being written.\nThe "
                                                "edited copy is kept; it goes back by itself once its application "
                                                "has finished the save.")
                                     .arg(name)});
        }
        const auto item = [&name] {
            return dynamic_cast<ZORFile *>(root()->findItemByPath("Private/Docs/" + name));
        };
        QVERIFY(item());
        QCOMPARE(plainOf(item(), 2), QByteArray("first version\n"));
        const QString warning = QStringLiteral(
            "The latest edit of these items is still in its working copy, which its application was still writing; "
            "it goes into the item by itself once the application has finished. %1:\nPrivate/Docs/%2");
        {
            // Save File(s) to... of the folder holding it, from the File menu.
            show("Private");
            ui()->treeView->selectionModel()->select(rowOf("Docs"), QItemSelectionModel::ClearAndSelect |
                                                                        QItemSelectionModel::Rows);
            const QString out = m_dir.filePath(QStringLiteral("saved while kept"));
            QVERIFY(QDir().mkpath(out));
            ModalDriver driver;
            driver.ignoreClass("ZORProgressDialog");
            driver.expectClass("QMessageBox").click("OK");
            driver.expectClass("ZORFileDialog").run([&out](QWidget *window) {
                auto *dialog = qobject_cast<ZORFileDialog *>(window);
                QVERIFY(dialog);
                auto *line = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(line);
                line->setText(out);
                static_cast<QDialog *>(dialog)->QDialog::accept();
            });
            driver.expectClass("QMessageBox").click("OK");
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionDecrypt_File));
            QTRY_COMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().value(0),
                     warning.arg(QStringLiteral("What is saved now is the item as it was before the edit"), name));
            QCOMPARE(readAll(out + "/Docs/" + name), QByteArray("first version\n"));
        }
        {
            // Backup Data from the Tools menu, cancelled at its question.
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            driver.expectClass("QMessageBox").click("Cancel");
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuTool, ui()->actionBackup_Vault));
            QTRY_COMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().value(0),
                     warning.arg(QStringLiteral("The backup holds the item as it was before the edit"), name));
            QVERIFY(driver.texts().value(1).startsWith("Are you sure you want to backup"));
        }
        ModalDriver driver;
        writer->write("go\n");
        writer->closeWriteChannel();
        QVERIFY(writer->waitForFinished(60000));
        QCOMPARE(writer->exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(plainCopies().isEmpty(), 12 * ZORFileWatcher::RetryMs);
        QVERIFY(driver.seen().isEmpty());
        QVERIFY(item());
        QCOMPARE(plainOf(item(), 2), save);
        QCOMPARE(watcher()->keptEdits(), QStringList());
    }

    // A copy its application deleted, or put a folder in place of, at the
    // end: the item keeps its content, nothing is said to be kept, and after
    // a lock the user learns it at the next login in words that say so.
    void copyGoneAtTheEnd_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("ending");
        QTest::newRow("deleted, lock") << "deleted"
                                       << "lock";
        QTest::newRow("folder, lock") << "folder"
                                      << "lock";
        QTest::newRow("deleted, exit") << "deleted"
                                       << "exit";
    }
    void copyGoneAtTheEnd()
    {
        QFETCH(QString, what);
        QFETCH(QString, ending);
        QVERIFY(session());
        const QString name = QStringLiteral("%1 at %2.txt").arg(what, ending);
        ZORFile *file = addItem("Private/Docs", name, "whole\n");
        open(file);
        const QString copy = copyPathOf(file);
        QVERIFY(QFile::remove(copy));
        if (what == "folder")
            QVERIFY(QDir().mkdir(copy));
        {
            ModalDriver driver;
            endSession(ending);
            QVERIFY(driver.seen().isEmpty());
        }
        if (ending == "exit") {
            QCOMPARE(plainOf(file, 2), QByteArray("whole\n"));
            QVERIFY(!QFileInfo::exists(WorkingCopyNote::pathFor(QFileInfo(copy).path())));
            w()->show();
            w()->on_actionLock_triggered();
        }
        ModalDriver driver;
        if (ending == "lock")
            driver.expectClass("QMessageBox").click("OK");
        QVERIFY(login());
        QTRY_COMPARE(driver.pending(), 0);
        if (ending == "lock")
            QCOMPARE(driver.texts().value(0),
                     QStringLiteral("An edit of [%1] could not be written back into its vault before the lock.\nThe "
                                    "edited copy is gone or is no longer a file; the item keeps what it last took.")
                         .arg(name));
        QVERIFY(!QFileInfo::exists(QFileInfo(copy).path()));
        QCOMPARE(plainCopies(), QStringList());
        auto *item = dynamic_cast<ZORFile *>(root()->findItemByPath("Private/Docs/" + name));
        QVERIFY(item);
        QCOMPARE(plainOf(item, 2), QByteArray("whole\n"));
    }

    // A write-back the drive refuses, then the item opened again: the edit
    // stays in its copy, the user is told once, and the same copy opens
    // again, with no second box. Once the drive takes writes, the next
    // opening puts the edit into the item first.
    void reopenKeepsEdit()
    {
        QVERIFY(session());
        ZORFile *file = addItem("Private/Docs", "kept.txt", "before");
        open(file);
        const QString copy = copyPathOf(file);
        {
            ReadOnlyFolder refusing(LoginSession::vault("Private")->GetFullPhysicalPath());
            if (!refusing.isValid())
                QSKIP("no read-only folder here");
            ModalDriver driver;
            driver.expectTitle("FileWatcher error").click("OK");
            QVERIFY(writeInPlace(copy, "unsaved edit\n", true));
            QTRY_COMPARE(driver.pending(), 0);
            m_launcher->opened.clear();
            open(file);
            QCOMPARE(driver.seen().size(), 1);
            QCOMPARE(m_launcher->opened, QStringList{copy});
            QCOMPARE(readAll(copy), QByteArray("unsaved edit\n"));
            QCOMPARE(watcher()->copiesOf(file), QStringList{copy});
            QCOMPARE(plainOf(file, 2), QByteArray("before"));
        }
        ModalDriver driver;
        m_launcher->opened.clear();
        open(file);
        QCOMPARE(m_launcher->opened, QStringList{copy});
        QVERIFY(driver.seen().isEmpty());
        QCOMPARE(plainOf(file, 2), QByteArray("unsaved edit\n"));
        QCOMPARE(readAll(copy), QByteArray("unsaved edit\n"));
        QCOMPARE(plainCopies().size(), 1);
    }

    // A save of the vault that the drive refuses (its index folder takes no
    // writes for a while) reads the vault's index again, which makes new
    // items: the open copy stays tied to its item. Its later saves go back
    // once the drive takes writes again, or stay in the copy with its note,
    // which the lock keeps and tells of, once; a new opening finds the edit.
    void failedIndexSave_data()
    {
        QTest::addColumn<QString>("failing"); // whose save the drive refuses
        QTest::addColumn<QString>("then");    // what comes next
        QTest::newRow("editor's save, then the lock") << "editor"
                                                      << "lock";
        QTest::newRow("editor's save, then the lock, refused at the login too") << "editor"
                                                                                << "lock, still refused";
        QTest::newRow("a command's save, then the editor's") << "command"
                                                             << "save";
        QTest::newRow("editor's save, then opened again") << "editor"
                                                          << "reopen";
    }
    void failedIndexSave()
    {
        QFETCH(QString, failing);
        QFETCH(QString, then);
        QVERIFY(session());
        const QString name = QStringLiteral("%1 %2.txt").arg(failing, then);
        ZORFile *file = addItem("Private/Docs", name, "before");
        open(file);
        const QString copy = copyPathOf(file);
        const QString notePath = WorkingCopyNote::pathFor(QFileInfo(copy).path());
        const QString indexFolder = QFileInfo(LoginSession::vault("Private")->getVaultIdxFileName()).path();
        const auto item = [&name] { return dynamic_cast<ZORFile *>(root()->findItemByPath("Private/Docs/" + name)); };
        std::optional<ReadOnlyFolder> refusing;
        refusing.emplace(indexFolder);
        if (!refusing->isValid())
            QSKIP("no read-only folder here");
        {
            ModalDriver driver;
            if (failing == "editor") {
                driver.expectTitle("FileWatcher error").click("OK");
                QVERIFY(writeInPlace(copy, "first edit\n", true));
                QTRY_COMPARE(driver.pending(), 0);
                // The drive still refuses: the next save is kept too, and not
                // told of again.
                QVERIFY(writeInPlace(copy, "second edit\n", true));
                QTest::qWait(ZORFileWatcher::SettleMs * 4);
            } else {
                show("Private");
                driver.expectClass("QInputDialog").run([](QWidget *window) {
                    auto *prompt = qobject_cast<QInputDialog *>(window);
                    QVERIFY(prompt);
                    prompt->setTextValue(QStringLiteral("Fresh"));
                    prompt->accept();
                });
                driver.expectClass("QMessageBox").click("OK");
                ui()->actionNew_Folder->trigger();
                QTRY_COMPARE(driver.pending(), 0);
            }
            if (failing == "editor")
                QCOMPARE(driver.texts(), QStringList{"Your edit of [Private/Docs/" + name +
                                                     "] could not be written back into its vault.\nThe drive is "
                                                     "write-protected.\nThe edit is kept in its copy and goes back "
                                                     "once the drive takes it."});
            else
                QVERIFY2(driver.texts().value(driver.texts().size() - 1).startsWith("Can not save Vault to file "),
                         qPrintable(driver.texts().join('|')));
            QCOMPARE(driver.unexpectedCount(), 0);
        }
        QVERIFY(item());
        QVERIFY(watcher()->isBeingWatched(copy));
        QCOMPARE(watcher()->copiesOf(item()), QStringList{copy});
        QCOMPARE(plainOf(item(), 2), QByteArray("before"));

        QByteArray last = failing == "editor" ? "second edit\n" : "before";
        if (then.startsWith("lock")) {
            // The lock keeps the edit with its note and shows nothing over the
            // login page; the next login puts it in, or keeps it, and tells
            // of it as it left it.
            {
                ModalDriver none;
                QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionLock));
                QVERIFY(w()->isScreenLocked());
                QVERIFY(none.seen().isEmpty());
            }
            QCOMPARE(readAll(copy), last);
            QVERIFY(QFileInfo(notePath).isFile());
            // Refused at the login too: the drive takes no writes at all.
            const bool stillRefused = then == "lock, still refused";
            refusing.reset();
            const QString mount = m_session->mount;
            if (stillRefused)
                DriveFile::setWriteSeam(
                    [mount](const QString &target) { return FileUtils::liesUnder(target, mount) ? EROFS : 0; });
            const auto noSeam = qScopeGuard([] { DriveFile::setWriteSeam(nullptr); });
            {
                ModalDriver driver;
                driver.expectClass("QMessageBox").click("OK");
                QVERIFY(login());
                QTRY_COMPARE(driver.pending(), 0);
                QCOMPARE(driver.texts().size(), 1);
                const QString text = driver.texts().value(0);
                QVERIFY2(!text.contains("the next login writes it back"), qPrintable(text));
                if (stillRefused) {
                    QCOMPARE(text, "An edit of [" + name + "] could not be written back into its vault before the "
                                                           "lock, nor at this login.\nThe drive is write-protected.\n"
                                                           "The edited copy is kept; it goes back when you open the "
                                                           "document again or at the next login.");
                } else {
                    QCOMPARE(text, "An edit of [" + name + "] could not be written back into its vault before the "
                                                           "lock.\nThe drive is write-protected.\nThe edited copy "
                                                           "was kept, and this login has written it back.");
                }
            }
            if (stillRefused) {
                QCOMPARE(readAll(copy), last);
                QVERIFY(QFileInfo(notePath).isFile());
                // Opened again once the drive takes writes: the edit goes in first.
                DriveFile::setWriteSeam(nullptr);
                ModalDriver none;
                open(item());
                QCOMPARE(plainOf(item(), 2), last);
                QVERIFY(none.seen().isEmpty());
                w()->on_actionLock_triggered();
                QVERIFY(login());
            }
        } else {
            refusing.reset();
            ModalDriver none;
            if (then == "save") {
                last = "edited once the drive took writes again\n";
                QVERIFY(writeInPlace(copy, last, true));
                QTRY_COMPARE(plainOf(item(), 2), last);
            } else {
                // One copy per item: the edit goes in, and the same copy opens.
                m_launcher->opened.clear();
                open(item());
                QCOMPARE(m_launcher->opened, QStringList{copy});
                QCOMPARE(plainOf(item(), 2), last);
            }
            QVERIFY(none.seen().isEmpty());
            w()->on_actionLock_triggered();
            QVERIFY(login());
        }
        QCOMPARE(plainCopies(), QStringList());
        QVERIFY(item());
        QCOMPARE(plainOf(item(), 2), last);
    }

    // A drive that refuses the write-back of an edit, and an application
    // that saves three times meanwhile: one box, naming the document and
    // why in the user's words. The edit stays in its copy and goes in once
    // the drive takes writes again, without another save; a refusal after
    // that is news again.
    void refusedWriteBack_data()
    {
        QTest::addColumn<int>("error"); // what the drive says; 0: marked write-protected in device.ini
        QTest::addColumn<QString>("reason");
        QTest::newRow("full") << int(ENOSPC) << "The drive is full.";
        QTest::newRow("over quota") << int(EDQUOT) << "The drive is full.";
        QTest::newRow("read-only file system") << int(EROFS) << "The drive is write-protected.";
        QTest::newRow("write-protected drive") << 0 << "The drive is write-protected.";
        QTest::newRow("input or output error") << int(EIO) << "The drive refused the write: " + qt_error_string(EIO);
    }
    void refusedWriteBack()
    {
        QFETCH(int, error);
        QFETCH(QString, reason);
        QVERIFY(session());
        const QString name = QStringLiteral("report %1.txt").arg(QTest::currentDataTag());
        ZORFile *file = addItem("Private/Docs", name, "before");
        open(file);
        const QString copy = copyPathOf(file);
        const QString mount = m_session->mount;
        const QString deviceIni = mount + "/device.ini";
        const auto refuse = [&](bool refusing) {
            if (error == 0) {
                if (refusing)
                    QVERIFY(writeFixture(deviceIni, "readonly=true\n") == deviceIni);
                else
                    QVERIFY(QFile::remove(deviceIni));
                // As the drive poll finds it.
                ZORStickManager::getInstance()->updateSticks(false);
                QCOMPARE(m_session->stick()->isReadOnly(), refusing);
            } else if (refusing) {
                DriveFile::setWriteSeam([mount, error](const QString &target) {
                    return FileUtils::liesUnder(target, mount) ? error : 0;
                });
            } else {
                DriveFile::setWriteSeam(nullptr);
            }
        };
        const auto stopRefusing = qScopeGuard([&] {
            DriveFile::setWriteSeam(nullptr);
            QFile::remove(deviceIni);
            ZORStickManager::getInstance()->updateSticks(false);
        });
        const QString told = QStringLiteral("Your edit of [Private/Docs/%1] could not be written back into its "
                                            "vault.\n%2\nThe edit is kept in its copy and goes back once the drive "
                                            "takes it.")
                                 .arg(name, reason);
        {
            ModalDriver driver;
            driver.expectTitle("FileWatcher error").click("OK");
            refuse(true);
            for (const char *save : {"first edit\n", "second edit\n", "third edit, the last\n"}) {
                QVERIFY(writeInPlace(copy, save, true));
                QTRY_COMPARE(driver.pending(), 0);
                QTest::qWait(ZORFileWatcher::SettleMs * 3);
            }
            QCOMPARE(driver.texts(), QStringList{told});
            QCOMPARE(plainOf(file, 2), QByteArray("before"));
            QCOMPARE(readAll(copy), QByteArray("third edit, the last\n"));
            QCOMPARE(watcher()->unsavedCopies(), QStringList{copy});

            // The drive takes writes again: the kept edit goes in by itself.
            refuse(false);
            QTRY_COMPARE_WITH_TIMEOUT(plainOf(file, 2), QByteArray("third edit, the last\n"),
                                      ZORFileWatcher::RetryMs * 12);
            QCOMPARE(driver.seen().size(), 1);
            QVERIFY(watcher()->unsavedCopies().isEmpty());
        }
        // Refused again after an edit went in: told again, once.
        ModalDriver driver;
        driver.expectTitle("FileWatcher error").click("OK");
        refuse(true);
        QVERIFY(writeInPlace(copy, "after it went in\n", true));
        QTRY_COMPARE(driver.pending(), 0);
        QVERIFY(writeInPlace(copy, "after it went in, again\n", true));
        QTest::qWait(ZORFileWatcher::SettleMs * 3);
        QCOMPARE(driver.texts(), QStringList{told});
        refuse(false);
        QTRY_COMPARE_WITH_TIMEOUT(plainOf(file, 2), QByteArray("after it went in, again\n"),
                                  ZORFileWatcher::RetryMs * 12);
        QCOMPARE(driver.seen().size(), 1);
    }

    // The lock while an application is still saving waits for it a few
    // seconds; from the moment the login page shows, nothing of the vaults
    // is in sight: no vault in the status bar or the title, no Password
    // Manager or Lock on the toolbar. Looked at while an edit of another
    // document goes back during that wait.
    void lockHidesSessionFirst()
    {
        QVERIFY(session());
        ZORFile *saving = addItem("Private/Docs", "being saved.txt", "before");
        ZORFile *edited = addItem("Private/Docs", "edited.txt", "before");
        open(saving);
        open(edited);
        const QString savingCopy = copyPathOf(saving);
        const QString editedCopy = copyPathOf(edited);
        show("Private/Docs");
        // What the lock must take out of sight.
        QVERIFY(ui()->lblVaultStats->isVisibleTo(w()));
        QVERIFY(ui()->lblVaultStats->text().contains("Private"));
        QVERIFY(ui()->mainToolBar->actions().contains(ui()->actionLock));
        QVERIFY(ui()->mainToolBar->actions().contains(ui()->actionPassword_Manager));

        struct Sight {
            bool locked;
            bool stats;
            QString statsText;
            bool icon;
            QString message;
            bool lockButton;
            bool managerButton;
            QString title;
        };
        QList<Sight> seen;
        const QString payloadFolder = LoginSession::vault("Private")->GetFullPhysicalPath();
        DriveFile::setWriteSeam([&](const QString &target) {
            if (FileUtils::liesUnder(target, payloadFolder))
                seen << Sight{w()->isScreenLocked(),
                              ui()->lblVaultStats->isVisibleTo(w()),
                              ui()->lblVaultStats->text(),
                              ui()->lblVaultIcon->isVisibleTo(w()),
                              w()->statusBar()->currentMessage(),
                              ui()->mainToolBar->actions().contains(ui()->actionLock),
                              ui()->mainToolBar->actions().contains(ui()->actionPassword_Manager),
                              w()->windowTitle()};
            return 0;
        });
        const auto noSeam = qScopeGuard([] { DriveFile::setWriteSeam(nullptr); });
        QVERIFY(writeInPlace(editedCopy, "edited before the lock\n", true));
        {
            // An application that writes its save in pieces, 450 ms apart.
            EditorSaves::PausedSaver pieces(savingCopy, QByteArray(16 * 1024, 'p'), 8, 450);
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionLock));
            QVERIFY(w()->isScreenLocked());
            pieces.finish();
        }
        DriveFile::setWriteSeam(nullptr);
        QVERIFY(!seen.isEmpty());
        for (const Sight &sight : qAsConst(seen)) {
            QVERIFY(sight.locked);
            QVERIFY(!sight.stats);
            QCOMPARE(sight.statsText, QString());
            QVERIFY(!sight.icon);
            QCOMPARE(sight.message, QString());
            QVERIFY(!sight.lockButton);
            QVERIFY(!sight.managerButton);
            QCOMPARE(sight.title, ProductInfo::title());
        }
        // Whatever the lock kept of the save in pieces is told after the login.
        ModalDriver any(false);
        QVERIFY(login());
        auto *item = dynamic_cast<ZORFile *>(root()->findItemByPath("Private/Docs/edited.txt"));
        QVERIFY(item);
        QCOMPARE(plainOf(item, 2), QByteArray("edited before the lock\n"));
    }

    // A lock during a transfer: the vaults stay until it ends, the copies
    // do not (their edits go back first).
    void lockDuringTransfer()
    {
        QVERIFY(session());
        ZORFile *file = addItem("Private/Docs", "during.txt", "before");
        open(file);
        const QString copy = copyPathOf(file);
        edit(copy, "after");
        MainWindowTestAccess::setTransferRunning(w(), true);
        w()->on_actionLock_triggered();
        QVERIFY(w()->isScreenLocked());
        QVERIFY(LoginSession::vault("Private")->isLoaded());
        QCOMPARE(plainCopies(), QStringList());
        QVERIFY(!watcher()->isBeingWatched(copy));
        MainWindowTestAccess::setTransferRunning(w(), false);
        w()->onCrytoWorkerCompleted();
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!LoginSession::vault("Private")->isLoaded());
        QVERIFY(login());
        auto *again = dynamic_cast<ZORFile *>(root()->findItemByPath("Private/Docs/during.txt"));
        QVERIFY(again);
        QCOMPARE(plainOf(again, 2), QByteArray("after"));
    }

    // Standard output and standard error, which a desktop session keeps,
    // name no item and no working copy without "-d": a session that opens and
    // edits one item, deletes another from the Edit menu and locks, run as a
    // process of its own so that every stream is seen whole.
    void standardStreamsNameNothing()
    {
        const QString edited = QStringLiteral("diagnosis-7Q.txt");
        const QString deleted = QStringLiteral("ledger-3K.txt");
        if (qEnvironmentVariableIsSet("TW_STREAMS_CHILD")) {
            QVERIFY(session());
            ZORFile *file = addItem("Private/Docs", edited, "first version\n");
            QVERIFY(addItem("Private/Docs", deleted, "to go\n"));
            open(file);
            QVERIFY(writeInPlace(copyPathOf(file), "second version\n", true));
            QTRY_COMPARE_WITH_TIMEOUT(plainOf(file, 2), QByteArray("second version\n"), 60000);
            show("Private/Docs");
            const QModelIndex row = rowOf(deleted);
            QVERIFY(row.isValid());
            QTest::mouseClick(ui()->treeView->viewport(), Qt::LeftButton, Qt::NoModifier,
                              ui()->treeView->visualRect(row).center());
            ModalDriver driver;
            driver.expectClass("QMessageBox").click(" Yes ");
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuEdit, ui()->actionDeleteItem));
            QCOMPARE(driver.seen().size(), 1);
            QVERIFY(!container("Private/Docs")->getItem(deleted));
            lockByMenu();
            return;
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TW_STREAMS_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("standardStreamsNameNothing")});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray out = child.readAllStandardOutput();
        const QByteArray err = child.readAllStandardError();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, (out + err).constData());
        QVERIFY2(out.contains("PASS   : TstOpenItems::standardStreamsNameNothing()"), out.constData());
        for (const QByteArray &stream : {out, err}) {
            QVERIFY2(!stream.contains("diagnosis-7Q"), stream.constData());
            QVERIFY2(!stream.contains("ledger-3K"), stream.constData());
            // The private folder, where the working copies are.
            QVERIFY2(!stream.contains("/tarnwell/"), stream.constData());
        }
    }

};

namespace
{
// The child of killedWhileCopying: a session on a prepared drive that opens a
// 4 MiB file with a file size limit of 1 MiB, which ends it (SIGXFSZ) in the
// middle of the plain copy.
// Double-clicks the row of `name` in the details view of `at`; false without one.
bool openRow(MainWindow *w, ZORItemContainer *at, const QString &name)
{
    w->show();
    w->showFileSystemView();
    w->updateView(at);
    Ui_MainWindowClass *ui = w->form();
    ui->zorViewStackedWidget->setCurrentIndex(0);
    QAbstractItemModel *model = ui->treeView->model();
    QModelIndex row;
    for (int i = 0; i < model->rowCount(); ++i)
        if (model->index(i, 0).data().toString() == name)
            row = model->index(i, 0);
    if (!row.isValid())
        return false;
    ui->treeView->scrollTo(row);
    const QPoint point = ui->treeView->visualRect(row).center();
    QTest::mouseClick(ui->treeView->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(ui->treeView->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

void limitFileSize()
{
    rlimit core{0, 0};
    setrlimit(RLIMIT_CORE, &core);
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit size{1 << 20, 1 << 20};
    setrlimit(RLIMIT_FSIZE, &size);
}

int runChild()
{
    LoginSession s;
    s.options.vaults = {{QStringLiteral("Private"), {"Docs"}, 2}};
    s.options.settings = {{QStringLiteral("doNotShowHowTo"), true}};
    FakeDocumentLauncher::Scope launcher;
    if (!s.startLoggedIn())
        return 91;
    ZORVault *vault = LoginSession::vault("Private");
    if (!vault->isLoaded())
        vault->load();
    QTemporaryDir dir;
    const QString source = writeFixture(dir.filePath("big.bin"), randomBytes(4 << 20, 9));
    auto *docs = dynamic_cast<ZORItemContainer *>(ZORFileSystem::getInstance()->findItemByPath("Private/Docs"));
    if (!docs)
        return 94;
    ZORFile *file = docs->addFile(source);
    file->encrypt(source, ZOREncryptionAES256);
    vault->save();
    std::printf("private: %s\nhome: %s\n", qPrintable(AppPaths::privateFolder()), qPrintable(s.env.home()));
    std::fflush(stdout);
    limitFileSize();
    if (!openRow(s.w.get(), docs, "big.bin"))
        return 92;
    return 93;
}

// The child of killedWhileWritingBack: logs in on the drive prepared for it,
// opens a 4 MiB file, edits its copy and writes the edit back with a file
// size limit of 1 MiB, which ends it (SIGXFSZ) in the middle of the payload.
int runWriteBackChild()
{
    const QString mount = qEnvironmentVariable("TARNWELL_SIMULATED_DRIVES") + QLatin1Char('/') + WriteBackSerial;
    StartUpEnvironment env;
    FakeDocumentLauncher::Scope launcher;
    MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
    MainWindow w;
    if (!PreparedDrive::appendVaultList(mount, WriteBackSerial))
        return 91;
    MainWindowTestAccess::setDoNotShowHowTo(&w, true);
    auto *field = w.findChild<QLineEdit *>(QStringLiteral("ledPassword"));
    field->setText(PreparedDrive::Options().password);
    QTest::keyClick(field, Qt::Key_Return);
    ZORVault *vault = LoginSession::vault("Private");
    if (w.isScreenLocked() || !vault)
        return 92;
    if (!vault->isLoaded())
        vault->load();
    QTemporaryDir dir;
    const QString source = writeFixture(dir.filePath("big.bin"), randomBytes(4 << 20, 9));
    auto *docs = dynamic_cast<ZORItemContainer *>(ZORFileSystem::getInstance()->findItemByPath("Private/Docs"));
    if (!docs)
        return 93;
    ZORFile *file = docs->addFile(source);
    file->encrypt(source, ZOREncryptionAES256);
    vault->save();
    if (!openRow(&w, docs, "big.bin"))
        return 94;
    const QString copy = MainWindow::tempPath + QLatin1Char('/') +
                         QFileInfo(file->GetFullPhysicalPath()).completeBaseName() + QStringLiteral("/big.bin");
    ZORFileWatcher *watcher = MainWindowTestAccess::fileWatcher(&w);
    if (!watcher->isBeingWatched(copy) || !writeFile(copy, randomBytes(4 << 20, 10)))
        return 95;
    std::printf("private: %s\n", qPrintable(AppPaths::privateFolder()));
    std::fflush(stdout);
    limitFileSize();
    QString failure;
    watcher->flush(copy, &failure);
    return 96;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        return std::strcmp(argv[2], "killedWhileWritingBack") == 0 ? runWriteBackChild() : runChild();
    }
    QApplication app(argc, argv);
    TstOpenItems test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_openitems.moc"
