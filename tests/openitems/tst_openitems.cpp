#include "FakeDocumentLauncher.h"
#include "FileFixtures.h"
#include "FileUtils.h"
#include "LoginSession.h"
#include "ModalDriver.h"
#include "WorkingCopyNote.h"
#include "ZORCloudVault.h"
#include "ZORFile.h"
#include "ZORFileSystemModel.h"
#include "ZORFileWatcher.h"
#include "ZORFolder.h"
#include "ZORListView.h"
#include "ZORLogger.h"
#include "ZORSearchIndex.h"
#include "ZORSearchModel.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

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

QString invalidQuestion(const QString &name)
{
    return QStringLiteral("The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been "
                          "tampered with or belongs to another license.\nDo you want to delete it from your vault?")
        .arg(name);
}
} // namespace

class TstOpenItems : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LoginSession> m_session;
    FakeDocumentLauncher::Scope m_launcher;
    QTemporaryDir m_dir;
    int m_written = 0;

    MainWindow *w() const { return m_session->w.get(); }
    Ui_MainWindowClass *ui() const { return m_session->ui(); }
    static ZORFileSystem *root() { return ZORFileSystem::getInstance(); }
    static ZORItemContainer *container(const QString &path)
    {
        return path.isEmpty() ? root() : dynamic_cast<ZORItemContainer *>(root()->findItemByPath(path));
    }
    QStringList history() const { return *MainWindowTestAccess::navigationHistory(w()); }
    ZORFileWatcher *watcher() const { return MainWindowTestAccess::fileWatcher(w()); }

    // Vault "Private" (AES-256) with Docs and Other, vault "Zor" (ZOR512),
    // both loaded.
    bool session()
    {
        if (m_session)
            return true;
        m_session = std::make_unique<LoginSession>();
        m_session->options.vaults = {{QStringLiteral("Private"), {"Docs", "Other"}, 2},
                                     {QStringLiteral("Zor"), {}, 3}};
        if (!m_session->start())
            return false;
        MainWindowTestAccess::setDoNotShowHowTo(w(), true);
        if (!login())
            return false;
        w()->show();
        QApplication::setActiveWindow(w());
        return true;
    }
    bool login()
    {
        m_session->login(m_session->options.password);
        for (const char *name : {"Private", "Zor"}) {
            ZORVault *v = LoginSession::vault(name);
            if (v && !v->isLoaded())
                v->load();
        }
        return !w()->isScreenLocked();
    }
    // A file item of exactly this name in the container, its vault's index saved.
    ZORFile *addItem(const QString &containerPath, const QString &name, const QByteArray &bytes)
    {
        const QString dir = m_dir.filePath(QString::number(++m_written));
        QDir().mkpath(dir);
        const QString source = writeFixture(dir + QLatin1Char('/') + name, bytes);
        ZORItemContainer *at = container(containerPath);
        ZORVault *vault = w()->getItemVault(at);
        if (!vault)
            return nullptr;
        ZORFile *file = at->addFile(source);
        file->encrypt(source, ZOREncryptionTypes(vault->GetVaultType()));
        vault->save();
        return file;
    }
    static QByteArray plainOf(const ZORFile *file, int kind)
    {
        QTemporaryDir out;
        try {
            file->decrypt(out.filePath("plain"), ZOREncryptionTypes(kind));
        } catch (...) {
            return QByteArray("<no payload>");
        }
        return readAll(out.filePath("plain"));
    }
    static QString copyPathOf(const ZORFile *file)
    {
        return MainWindow::tempPath + QLatin1Char('/') + QFileInfo(file->GetFullPhysicalPath()).completeBaseName() +
               QLatin1Char('/') + file->GetName();
    }
    // Shows the container in the details view.
    void show(const QString &path)
    {
        w()->showFileSystemView();
        w()->updateView(container(path));
        ui()->zorViewStackedWidget->setCurrentIndex(0);
    }
    QModelIndex rowOf(const QString &name) const
    {
        QAbstractItemModel *model = ui()->treeView->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toString() == name)
                return model->index(row, 0);
        return QModelIndex();
    }
    // A double click on the row of the details view that shows `name`.
    void doubleClick(const QString &name)
    {
        const QModelIndex index = rowOf(name);
        QVERIFY2(index.isValid(), qPrintable(name));
        ZORTreeView *view = ui()->treeView;
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // Opens the file through a double click on its row.
    void open(ZORFile *file)
    {
        show(static_cast<ZORItem *>(file->GetParent())->GetFullDisplayPath());
        doubleClick(file->GetDisplayName());
    }
    // Changes a working copy as an application saving it would.
    static void edit(const QString &copy, const QByteArray &bytes)
    {
        QVERIFY(writeFile(copy, bytes));
        QFile f(copy);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    }
    static bool searchFinds(const QString &name) { return !ZORSearchIndex::getInstance()->searchItems(name).isEmpty(); }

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
        QVERIFY(watcher()->isBeingWatched(copy));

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

        driver.expectClass("QMessageBox").run([&](QWidget *) { w()->on_actionLock_triggered(); });
        open(file);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(m_launcher->openedWith.size(), 1);
        m_launcher->answer = DocumentLauncher::Result::Opened;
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
    // question; " Yes " deletes item and payload and saves the index.
    void invalidFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("answer"); // "-" closes the box
        QTest::addColumn<bool>("deleted");
        QTest::newRow("missing, No") << "missing" << " No " << false;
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
    // when the note tells which, and no plain copy stays.
    void leftByAKilledRun_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QByteArray>("itemAfter");
        QTest::addColumn<bool>("warned");
        QTest::newRow("changed") << "changed" << QByteArray("after") << false;
        QTest::newRow("unchanged") << "unchanged" << QByteArray("before") << false;
        QTest::newRow("damagedNote") << "damagedNote" << QByteArray("before") << true;
        // Nothing to write into: the edit goes with the copy, and the log says so.
        QTest::newRow("itemDeleted") << "itemDeleted" << QByteArray() << true;
    }
    void leftByAKilledRun()
    {
        QFETCH(QString, left);
        QFETCH(QByteArray, itemAfter);
        QFETCH(bool, warned);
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
        if (left == "itemDeleted") {
            container("Private/Docs")->deleteItem(file->GetDisplayName());
            LoginSession::vault("Private")->save();
        }
        w()->on_actionLock_triggered();
        QVERIFY(QFileInfo::exists(copy));
        QList<QByteArray> warnings;
        ZORLogger::setOutputSink([&warnings](const QByteArray &line) {
            if (line.contains(" W "))
                warnings << line;
        });
        const bool loggedIn = login();
        ZORLogger::setOutputSink({});
        QVERIFY(loggedIn);
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!QFileInfo::exists(QFileInfo(copy).path()));
        QVERIFY(!QFileInfo::exists(note));
        QCOMPARE(!warnings.isEmpty(), warned);
        auto *again = dynamic_cast<ZORFile *>(root()->findItemByPath("Private/Docs/" + left + ".txt"));
        QCOMPARE(again != nullptr, !itemAfter.isEmpty());
        if (again)
            QCOMPARE(plainOf(again, 2), itemAfter);
    }

    // A lock during a transfer: the copies go with the vaults, when it ends.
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
        MainWindowTestAccess::setTransferRunning(w(), false);
        w()->onCrytoWorkerCompleted();
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!LoginSession::vault("Private")->isLoaded());
        QVERIFY(login());
        auto *again = dynamic_cast<ZORFile *>(root()->findItemByPath("Private/Docs/during.txt"));
        QVERIFY(again);
        QCOMPARE(plainOf(again, 2), QByteArray("after"));
    }
};

QTEST_MAIN(TstOpenItems)
#include "tst_openitems.moc"
