/*
 * Runs the window's item commands against vaults on a simulated drive and checks the result in the
 * tree, in the index read back from the disk and among the encrypted payload files. vault() logs
 * in on first use, show() then brings a container into the details view and selects rows by name,
 * and the command is triggered. The answers to its dialogs are queued in a ModalDriver beforehand,
 * because the dialogs open and close before the command returns. Rows of one function share the
 * session, so their order and the names they use matter.
 */
#include "DriveSettings.h"
#include "FileFixtures.h"
#include "FileUtils.h"
#include "LocalFileSystemModel.h"
#include "LoginSession.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "PayloadRecord.h"
#include "ZORCloudFolder.h"
#include "ZORCloudVault.h"
#include "ZORFile.h"
#include "ZORFileSystemModel.h"
#include "ZORFolder.h"
#include "ZORInputDialog.h"
#include "ZORProgressDialog.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QPointer>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

// New Folder, Remove Folder, Rename, Delete and the question before moved
// originals are deleted, through the real window after a login on a prepared
// simulated drive. Each test function runs in a process of its own (see
// CMakeLists.txt); the rows of a function share its session.
namespace
{
const QString Product = QStringLiteral("Vennox Veltrane\u2122 V2.0");

// Passes null through, so lookups can be nested: a missing folder ends in a failed check of the
// result instead of a crash on the way.
ZORItem *child(const ZORItemContainer *container, const QString &name)
{
    return container ? container->getItem(name) : nullptr;
}

// Types into the name prompt and accepts it; null text cancels it.
ModalDriver::Action answerPrompt(const QString &text, QString *label = nullptr, QString *initial = nullptr)
{
    // The closure copies the text and the two pointers, not the strings they point to, so the
    // caller's strings must live until the command has returned.
    return [=](QWidget *window) {
        auto *prompt = qobject_cast<QInputDialog *>(window);
        QVERIFY(prompt);
        if (label)
            *label = prompt->labelText();
        if (initial)
            *initial = prompt->textValue();
        // Null and empty differ here: QString() cancels the prompt, while "   " is typed in and
        // accepted.
        if (text.isNull()) {
            prompt->reject();
            return;
        }
        prompt->setTextValue(text);
        prompt->accept();
    };
}
} // namespace

class TstItemEdits : public QObject
{
    Q_OBJECT

private:
    // Null until vault() creates it. w() and ui() use it without a check, so a test calls vault()
    // before either of them.
    std::unique_ptr<LoginSession> m_session;
    QTemporaryDir m_dir;
    // Numbers the source folders of add() and the "Many" folders of deleteMany(), so neither kind
    // of name comes up twice in a session.
    int m_count = 0;

    MainWindow *w() const { return m_session->w.get(); }
    Ui_MainWindowClass *ui() const { return m_session->ui(); }

    // Vaults "Work" (with folder Docs holding a.txt, b.txt, c.txt and Sub/d.txt)
    // and "Home", both AES-256.
    ZORVault *vault(const QString &name = QStringLiteral("Work"))
    {
        // The login happens once; later calls go straight to the lookup and see the tree as
        // earlier steps left it.
        if (!m_session) {
            m_session = std::make_unique<LoginSession>();
            m_session->options.vaults = {{QStringLiteral("Work"), {QStringLiteral("Docs")}, 2},
                                         {QStringLiteral("Home"), {}, 2}};
            if (!m_session->start())
                return nullptr;
            MainWindowTestAccess::setDoNotShowHowTo(w(), true);
            m_session->login(m_session->options.password);
            // A screen that is still locked means the login did not go through; the null result
            // then stops the test at its QVERIFY(vault()).
            if (w()->isScreenLocked())
                return nullptr;
            w()->show();
            QApplication::setActiveWindow(w());
            auto *docs = static_cast<ZORItemContainer *>(child(LoginSession::vault("Work"), "Docs"));
            for (const char *name : {"a.txt", "b.txt", "c.txt"})
                add(docs, name);
            add(docs->addFolder(QStringLiteral("Sub")), QStringLiteral("d.txt"));
            w()->onFileSystemChanged(docs);
        }
        return LoginSession::vault(name);
    }
    ZORItemContainer *docs() { return static_cast<ZORItemContainer *>(child(vault(), "Docs")); }
    void add(ZORItemContainer *container, const QString &name)
    {
        // Each file gets a source folder of its own (src1/a.txt, src2/b.txt and so on), so the
        // same name can be added again without overwriting an earlier source.
        const QString path = m_dir.filePath(QStringLiteral("src%1/").arg(++m_count) + name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The content is the file's own name; eraseAfterFailedSave() relies on this when it
        // decrypts a file and compares the text.
        writeFixture(path, name.toUtf8());
        // encryptFile() is called directly here, without a command around it, so the transfer is
        // begun and the progress dialog reset by hand.
        MainWindowTestAccess::beginTransfer(w());
        MainWindowTestAccess::progressDialog(w())->reset();
        bool ask = false;
        // On failure this returns from add() alone. The test is marked as failed, but the caller
        // goes on with its next line.
        QVERIFY(w()->encryptFile(container, path, ask, name));
    }
    void show(ZORItemContainer *container, const QStringList &names = {})
    {
        // The container must be shown before the rows are searched, since the model lists the
        // shown container's items. A name that is not among them is passed over silently.
        w()->updateView(container);
        ui()->zorViewStackedWidget->setCurrentIndex(0);
        QAbstractItemModel *model = ui()->treeView->model();
        QItemSelectionModel *selection = ui()->treeView->selectionModel();
        selection->clear();
        for (int row = 0; row < model->rowCount(); ++row) {
            const ZORItem *item = ZORFileSystemModel::itemOf(model->index(row, 0));
            if (item && names.contains(item->GetDisplayName())) {
                selection->select(model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
                // NoUpdate moves the current row without touching the selection, so several rows
                // can stay selected; the last match ends up as the current one.
                selection->setCurrentIndex(model->index(row, 0), QItemSelectionModel::NoUpdate);
            }
        }
        ui()->treeView->setFocus();
    }
    // The details view's row of the item.
    QModelIndex rowOf(const ZORItem *item) const
    {
        const QAbstractItemModel *model = ui()->treeView->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (ZORFileSystemModel::itemOf(model->index(row, 0)) == item)
                return model->index(row, 0);
        // An invalid index means that the item is not in the container now shown.
        return QModelIndex();
    }
    // The vault's index as the drive holds it.
    std::unique_ptr<ZORVault> reread(const QString &name)
    {
        // A separate vault object with no parent, so what it lists comes from the file and not
        // from the live tree. The live vault supplies the physical name, and the type is set
        // before load() reads the index.
        auto copy = std::make_unique<ZORVault>(nullptr, name, vault(name)->GetPhysicalName(), m_session->serial);
        copy->setVaultType(ZOREncryptionAES256);
        copy->load();
        return copy;
    }

private slots:
    // Behind the login page the four commands open nothing.
    void lockedDoesNothing()
    {
        // A session of its own that is started but not logged in; vault() would unlock the window.
        LoginSession s;
        QVERIFY(s.start());
        ModalDriver driver;
        s.w->on_actionNew_Folder_triggered();
        s.w->on_actionRemove_Folder_triggered();
        s.w->on_actionRenameItem_triggered();
        s.w->on_actionDeleteItem_triggered();
        // Leaves time for a box that is opened from the event loop rather than directly by the
        // commands.
        QTest::qWait(200);
        QVERIFY(driver.seen().isEmpty());
    }

    // Where New Folder puts the folder, and the prompt.
    void newFolderTarget_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("select");
        QTest::addColumn<QString>("expected"); // empty: refused
        QTest::newRow("root") << "" << QStringList() << "";
        // A single selected folder becomes the parent of the new one, although the view shows the
        // vault above it. With a file selected, as in the next row, the shown folder is the
        // parent.
        QTest::newRow("one folder") << "Work" << QStringList{"Docs"} << "Work/Docs";
        QTest::newRow("one file") << "Work/Docs" << QStringList{"a.txt"} << "Work/Docs";
        QTest::newRow("loaded vault") << "" << QStringList{"Home"} << "Home";
        QTest::newRow("cloud folder") << "Remote" << QStringList{"Inbox"} << "Remote/Inbox";
    }
    void newFolderTarget()
    {
        QFETCH(QString, shown);
        QFETCH(QStringList, select);
        QFETCH(QString, expected);
        QVERIFY(vault());
        ZORFileSystem *root = ZORFileSystem::getInstance();
        // The rows share one tree, so the cloud vault is added by the first row and found by the
        // later ones.
        if (!root->getItem("Remote")) {
            QDir().mkpath(m_dir.filePath(QStringLiteral("System Files")));
            auto *cloud = root->addCloudVault(QStringLiteral("Remote"), m_dir.path(), m_session->serial);
            // Marks the new vault as loaded, so that it counts as open without an index having
            // been read.
            cloud->setLoaded(true);
            cloud->addCloudFolder(QStringLiteral("Inbox"));
        }
        show(static_cast<ZORItemContainer *>(root->findItemByPath(shown)), select);
        // Two rows create their folder in Work/Docs. With the row's tag in the name they become
        // "New one folder" and "New one file" and do not clash.
        const QString name = QStringLiteral("New ") + QTest::currentDataTag();
        ModalDriver driver;
        QString label;
        // Where a folder cannot be created, the refusal comes at once, without asking for a name
        // first.
        if (expected.isEmpty())
            driver.expectClass("QMessageBox").click("OK");
        else
            driver.expectClass("QInputDialog").run(answerPrompt(name, &label));
        w()->on_actionNew_Folder_triggered();
        QCOMPARE(driver.pending(), 0);
        if (expected.isEmpty()) {
            QCOMPARE(driver.texts(), QStringList("You cannot create a folder here."));
            QCOMPARE(driver.seen().first().className, QStringLiteral("QMessageBox"));
            return;
        }
        // The 20 trailing blanks belong to the label, and the comparison is exact.
        QCOMPARE(label, QStringLiteral("Please enter a name for your new folder:") + QString(20, ' '));
        ZORItem *made = root->findItemByPath(expected + "/" + name);
        QVERIFY(made);
        QCOMPARE(made->GetClassName(), QString(expected.startsWith("Remote") ? "ZORCloudFolder" : "ZORFolder"));
        if (expected.startsWith("Remote")) {
            // A cloud vault's index is written as a vault's is.
            ZORCloudVault copy(nullptr, QStringLiteral("Remote"), m_dir.path(), m_session->serial);
            copy.load();
            QVERIFY(child(static_cast<const ZORItemContainer *>(child(&copy, "Inbox")), name));
        } else {
            // "Work/Docs" splits into the vault "Work" to read back and the folder "Docs" to look
            // in. "Home" has no slash, so the vault itself must hold the new folder.
            const auto copy = reread(expected.section('/', 0, 0));
            const ZORItemContainer *at = copy.get();
            if (expected.contains('/'))
                at = static_cast<const ZORItemContainer *>(child(at, expected.section('/', 1)));
            QVERIFY(child(at, name));
        }
    }

    // Names New Folder refuses or takes as a cancel.
    void newFolderNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message"); // empty: nothing shown
        const QString taken = "A folder with the name you specified already exists. Specify a different folder name "
                              "and try again.";
        const QString invalid = "You have entered an invalid name. Please try again.";
        // A name of nothing but blanks closes the prompt without a message, just like a cancel.
        QTest::newRow("blanks") << "   " << "";
        QTest::newRow("cancelled") << QString() << "";
        // Docs holds a file a.txt. A folder clashes with it although the kind and the letter case
        // differ.
        QTest::newRow("a file's name, other case") << "A.TXT" << taken;
        QTest::newRow("dot") << "." << invalid;
        QTest::newRow("dot dot") << ".." << invalid;
        QTest::newRow("quote") << "a\"b" << invalid;
        QTest::newRow("star") << "a*b" << invalid;
    }
    void newFolderNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QVERIFY(vault());
        show(docs());
        const int before = docs()->getItemCount();
        ModalDriver driver;
        driver.expectClass("QInputDialog").run(answerPrompt(name));
        if (!message.isEmpty())
            driver.expectClass("QMessageBox").click("OK");
        w()->on_actionNew_Folder_triggered();
        QCOMPARE(driver.pending(), 0);
        // The first text belongs to the name prompt, so mid(1) leaves the message boxes alone.
        QCOMPARE(driver.texts().mid(1), message.isEmpty() ? QStringList() : QStringList(message));
        QCOMPARE(docs()->getItemCount(), before);
    }

    // After a click in the computer pane New Folder works on the disk.
    void newFolderLocal()
    {
        QVERIFY(vault());
        // Docs stays on view as the wrong target: if the command ignored the active model, the
        // folder would turn up there, which the last check rules out.
        show(docs());
        const QString folder = m_dir.filePath("local");
        QDir().mkpath(folder + "/Existing");
        LocalFileSystemModel *local = MainWindowTestAccess::localFileModel(w());
        local->setRootPath(folder);
        MainWindowTestAccess::setActiveModel(w(), local);
        // "Made" is new, while "Existing" was created above, so making it again fails and brings
        // up the error box.
        for (const QString &name : {QStringLiteral("Made"), QStringLiteral("Existing")}) {
            ModalDriver driver;
            driver.expectClass("QInputDialog").run(answerPrompt(name));
            if (name == "Existing")
                driver.expectClass("QMessageBox").click("OK");
            w()->on_actionNew_Folder_triggered();
            QCOMPARE(driver.texts().mid(1),
                     name == "Existing" ? QStringList("Failed to create the 'Existing' directory") : QStringList());
        }
        QVERIFY(QFileInfo(folder + "/Made").isDir());
        QVERIFY(!child(docs(), "Made"));
    }

    // Remove Folder asks first; a folder goes with its subtree and payloads.
    void removeFolder()
    {
        QVERIFY(vault());
        show(docs(), {"a.txt"});
        {
            ModalDriver driver;
            // The question comes before the check of the item's kind, so a selected file takes two
            // boxes: the question, then the refusal.
            driver.expectClass("QMessageBox").click(" Yes ");
            driver.expectClass("QMessageBox").click("OK");
            w()->on_actionRemove_Folder_triggered();
            QCOMPARE(driver.texts(), QStringList({"Do you really want to remove the selected folder?",
                                                  "The selected item is not a folder."}));
        }
        auto *sub = static_cast<ZORItemContainer *>(child(docs(), "Sub"));
        // The path is read while the item still exists; after the removal there is nothing left to
        // ask for it.
        const QString payload = sub->getItemAt(0)->GetFullPhysicalPath();
        show(docs(), {"Sub"});
        ModalDriver driver;
        driver.expectClass("QMessageBox").click(" Yes ");
        w()->on_actionRemove_Folder_triggered();
        QVERIFY(!child(docs(), "Sub"));
        QVERIFY(!QFileInfo::exists(payload));
        // The copy returned by reread() lives to the end of this statement, so the pointers taken
        // from it are valid just that long.
        QVERIFY(!child(static_cast<ZORItemContainer *>(child(reread("Work").get(), "Docs")), "Sub"));
    }

    // Remove Folder and Delete erase payloads only once the index that no
    // longer names them is saved: when the drive refuses the index, the box
    // says so and what comes back reads, every payload whole. Once the index
    // goes in, the same command removes them and leaves no record.
    void eraseAfterFailedSave_data()
    {
        QTest::addColumn<bool>("removeFolder"); // else Delete of the folder and a file beside it
        QTest::newRow("remove folder") << true;
        QTest::newRow("delete") << false;
    }
    void eraseAfterFailedSave()
    {
        QFETCH(bool, removeFolder);
        QVERIFY(vault());
        // Both rows work in the same Docs folder, so the names carry the row's tag.
        const QString folderName = QStringLiteral("Kept %1").arg(QTest::currentDataTag());
        const QString fileName = QStringLiteral("kept %1.txt").arg(QTest::currentDataTag());
        auto *folder = docs()->addFolder(folderName);
        add(folder, QStringLiteral("x.txt"));
        add(folder->addFolder(QStringLiteral("Inner")), QStringLiteral("y.txt"));
        add(docs(), fileName);
        w()->onFileSystemChanged(docs());
        // The two files inside the folder come first and the one beside it last; the count in gone
        // depends on this order.
        const QStringList paths{folderName + QStringLiteral("/x.txt"), folderName + QStringLiteral("/Inner/y.txt"),
                                fileName};
        QStringList payloads;
        for (const QString &path : paths)
            payloads << ZORFileSystem::getInstance()
                            ->findItemByPath(QStringLiteral("Work/Docs/") + path)
                            ->GetFullPhysicalPath();
        const QStringList selected = removeFolder ? QStringList{folderName} : QStringList{folderName, fileName};
        // The first gone entries of paths are expected to disappear: 2 when the folder is removed,
        // leaving the file beside it, and 3 when both are deleted.
        const int gone = removeFolder ? 2 : 3;
        // The texts of the boxes the command showed, each answered in turn.
        const auto runCommand = [&](const QStringList &answers) -> QStringList {
            show(docs(), selected);
            ModalDriver driver;
            for (const QString &answer : answers)
                driver.expectClass("QMessageBox").click(answer);
            (removeFolder ? ui()->actionRemove_Folder : ui()->actionDeleteItem)->trigger();
            // An answer that was not used gives an empty list, so the size checks below also catch
            // a box that did not appear.
            return driver.pending() == 0 ? driver.texts() : QStringList();
        };

        // A folder where the save puts the index it replaces.
        const QString blocker = vault()->getVaultIdxFileName() + QStringLiteral(".bak");
        // An earlier save may have left a file of this name, and mkpath() cannot create a folder
        // over a file.
        QFile::remove(blocker);
        // The inner folder keeps the blocker from being empty, so neither a rename onto it nor a
        // plain removal of it works and the save has to fail.
        QVERIFY(QDir().mkpath(blocker + QStringLiteral("/in")));
        const QStringList texts = runCommand({" Yes ", "OK"});
        // Removed before the first comparison, so that a failed check does not leave the drive
        // blocked and the second run can save.
        QVERIFY(QDir(blocker).removeRecursively());
        QCOMPARE(texts.size(), 2);
        for (int i = 0; i < paths.size(); ++i) {
            // Looked up again by path instead of through a pointer kept from before, because the
            // command may have replaced the items.
            auto *file = dynamic_cast<ZORFile *>(
                ZORFileSystem::getInstance()->findItemByPath(QStringLiteral("Work/Docs/") + paths.at(i)));
            QVERIFY2(file, qPrintable(paths.at(i)));
            QCOMPARE(file->GetFullPhysicalPath(), payloads.at(i));
            QVERIFY2(QFileInfo::exists(payloads.at(i)), qPrintable(paths.at(i)));
            const QString plain = m_dir.filePath(QStringLiteral("plain"));
            file->decrypt(plain, ZOREncryptionAES256);
            // For "Inner/y.txt" below the folder the text after the last slash is "y.txt". For the
            // file beside the folder lastIndexOf() gives -1, and mid(0) is the whole name.
            QCOMPARE(readAll(plain), paths.at(i).mid(paths.at(i).lastIndexOf('/') + 1).toUtf8());
        }

        // With the blocker gone the same command needs a single answer, and no error box follows.
        QCOMPARE(runCommand({" Yes "}).size(), 1);
        for (int i = 0; i < paths.size(); ++i)
            QCOMPARE(QFileInfo::exists(payloads.at(i)), i >= gone);
        QVERIFY(!child(docs(), folderName));
        QVERIFY(!QFileInfo::exists(PayloadRecord::path(vault()->GetFullPhysicalPath())));
    }

    // Rename: the prompt, the characters rule, the extension question and clashes.
    void rename_data()
    {
        QTest::addColumn<QString>("item");    // display path
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QStringList>("boxes"); // answers to the boxes after the prompt
        QTest::addColumn<QString>("message"); // the first box's text; empty: none
        QTest::addColumn<QString>("result");  // the name the item then shows
        const QString chars = "The filename %1 contains characters that are not allowed on all platforms.";
        const QString ext = "The file name extension is going to be changed. Do you really want to rename it?";
        const QString taken = "An item with the name you specified already exists. Please try again.";
        QTest::newRow("slash, file") << "Work/Docs/a.txt" << "a/b" << QStringList{"OK"} << chars.arg("a/b") << "a.txt";
        QTest::newRow("question mark, folder") << "Work/Docs" << "a?b" << QStringList{"OK"} << chars.arg("a?b")
                                               << "Docs";
        QTest::newRow("dot dot") << "Work/Docs/a.txt" << ".." << QStringList{"OK"} << chars.arg("..") << "a.txt";
        // A change of letter case alone, from txt to TXT, already counts as a new extension. After
        // " No " the file is still b.txt, which the next row needs as its start.
        QTest::newRow("extension, No") << "Work/Docs/b.txt" << "b.TXT" << QStringList{" No "} << ext << "b.txt";
        QTest::newRow("extension, Yes") << "Work/Docs/b.txt" << "b.TXT" << QStringList{" Yes "} << ext << "b.TXT";
        // An item does not clash with itself when only the letter case of its name changes, and no
        // question is asked since the extension stays the same.
        QTest::newRow("case only") << "Work/Docs/c.txt" << "C.txt" << QStringList() << "" << "C.txt";
        // The part after a dot in a folder's name is no extension, so no question appears. The
        // next row starts from the name given here, so the two must stay in this order.
        QTest::newRow("folder with a dot") << "Work/Docs/Sub" << "Sub.b" << QStringList() << "" << "Sub.b";
        // The folder Sub.b clashes with the file a.txt, so names are compared across kinds and
        // without regard to letter case.
        QTest::newRow("sibling of another kind") << "Work/Docs/Sub.b" << "A.TXT" << QStringList{"OK"} << taken
                                                 << "Sub.b";
    }
    void rename()
    {
        QFETCH(QString, item);
        QFETCH(QString, newName);
        QFETCH(QStringList, boxes);
        QFETCH(QString, message);
        QFETCH(QString, result);
        QVERIFY(vault());
        ZORItem *target = ZORFileSystem::getInstance()->findItemByPath(item);
        QVERIFY(target);
        // Kept as a copy before the command runs; the prompt must offer exactly this name.
        const QString old = target->GetDisplayName();
        show(static_cast<ZORItemContainer *>(target->GetParent()), {old});
        QString label;
        QString initial;
        ModalDriver driver;
        driver.expectClass("QInputDialog").run(answerPrompt(newName, &label, &initial));
        for (const QString &answer : boxes)
            driver.expectClass("QMessageBox").click(answer);
        w()->on_actionRenameItem_triggered();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(label, QStringLiteral("Please enter its new name:") + QString(40, ' '));
        QCOMPARE(initial, old);
        // Text 0 is the prompt's, so text 1 is the first box. With no box value(1) gives a null
        // string, which compares equal to the empty one in the table.
        QCOMPARE(driver.texts().value(1), message);
        QCOMPARE(target->GetDisplayName(), result);
    }

    // A vault renamed: its index file follows the name; its payload folder stays.
    void renameVault()
    {
        QVERIFY(vault());
        const QString system = m_session->systemFolder();
        // The payload folder's name, which must be the same after the rename even though the
        // vault's name has changed.
        const QString folder = vault()->GetPhysicalName();
        show(ZORFileSystem::getInstance(), {"Work"});
        ModalDriver driver;
        driver.expectClass("QInputDialog").run(answerPrompt("Office"));
        w()->on_actionRenameItem_triggered();
        // An index file is named after the vault and the drive's serial, so the rename must leave
        // one under the new name and none under the old.
        QVERIFY(QFile::exists(system + "/Office-" + m_session->serial + ".idx"));
        QVERIFY(!QFile::exists(system + "/Work-" + m_session->serial + ".idx"));
        ZORVault *renamed = LoginSession::vault("Office");
        QVERIFY(renamed);
        QCOMPARE(renamed->GetDisplayName(), QStringLiteral("Office"));
        QCOMPARE(renamed->GetPhysicalName(), folder);
    }

    // Of two vaults of one name, shown as "Work [1]" and "Work [2]", the one
    // selected is the one renamed or deleted; accepting the name it shows
    // changes nothing.
    void sameNameVaults()
    {
        QVERIFY(vault());
        ZORFileSystem *root = ZORFileSystem::getInstance();
        // A QPointer turns null when its object is destroyed, which is how the end of the test
        // tells the deleted vault from the one that stays.
        const QPointer<ZORVault> first = vault();
        const QString folder = m_dir.filePath(QStringLiteral("second"));
        QDir().mkpath(folder + QStringLiteral("/System Files"));
        const QPointer<ZORVault> second = root->addVault(QStringLiteral("Second"), folder, m_session->serial);
        second->setVaultType(ZOREncryptionAES256);
        second->setLoaded(true);
        // The tree refuses a second name; a drive's list of vaults may still hold one.
        second->SetName(QStringLiteral("Work"));
        // Gives the two vaults different display names. GetName() still returns "Work" for the
        // second one, as checked further down.
        root->solveDuplicateVaultName();
        w()->onFileSystemChanged(QList<ZORItemContainer *>{second, root});
        QCOMPARE(second->GetDisplayName(), QStringLiteral("Work [2]"));
        const QString firstIndex = first->getVaultIdxFileName();
        const QString secondIndex = second->getVaultIdxFileName();
        // The index bytes as saved; after a rename that changes nothing they must be the same.
        const QByteArray secondBytes = readAll(secondIndex);
        QVERIFY(!secondBytes.isEmpty() && QFile::exists(firstIndex));

        show(root, {"Work [2]"});
        {
            ModalDriver driver;
            QString initial;
            // The prompt offers the shown name with its number, and it is accepted as it stands.
            driver.expectClass("QInputDialog").run(answerPrompt(QStringLiteral("Work [2]"), nullptr, &initial));
            ui()->actionRenameItem->trigger();
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(initial, QStringLiteral("Work [2]"));
        }
        // If the shown text were taken as a new name, the vault would now be called "Work [2]" and
        // its index would have moved to another file.
        QCOMPARE(second->GetName(), QStringLiteral("Work"));
        QCOMPARE(readAll(secondIndex), secondBytes);
        QCOMPARE(QDir(folder + QStringLiteral("/System Files")).entryList({"*.idx"}),
                 QStringList(QFileInfo(secondIndex).fileName()));

        show(root, {"Work [2]"});
        ModalDriver driver;
        // Deleting a vault takes two questions, and both are answered here.
        driver.expectClass("QMessageBox").click(" Yes ");
        driver.expectClass("QMessageBox").click(" Yes ");
        ui()->actionDeleteItem->trigger();
        QCOMPARE(driver.texts().value(0), QStringLiteral("You have choosen to delete the vault titled [Work [2]]. All "
                                                         "files within this vault will also be deleted. Do you wish "
                                                         "to continue?"));
        QVERIFY(!second);
        QVERIFY(first);
        QVERIFY(!QFile::exists(secondIndex));
        QVERIFY(QFile::exists(firstIndex));
        // The one item is the Docs folder: the vault of the same name has lost nothing.
        QCOMPARE(first->getItemCount(), 1);
    }

    // Delete of files: one question for all; " No " or a closed box: nothing.
    void deleteFiles_data()
    {
        QTest::addColumn<int>("answer"); // -1: closed
        QTest::newRow("No") << 0;
        QTest::newRow("closed") << -1;
        // Must stay the last row: it deletes the files that the rows above need.
        QTest::newRow("Yes") << 1;
    }
    void deleteFiles()
    {
        QFETCH(int, answer);
        QVERIFY(vault());
        QStringList payloads;
        for (const char *name : {"a.txt", "b.txt", "c.txt"})
            payloads << child(docs(), name)->GetFullPhysicalPath();
        show(docs(), {"a.txt", "b.txt", "c.txt"});
        ModalDriver driver;
        // A closed box has to count as a refusal, the same as " No ".
        if (answer < 0)
            driver.expectClass("QMessageBox").reject();
        else
            driver.expectClass("QMessageBox").click(answer ? " Yes " : " No ");
        w()->on_actionDeleteItem_triggered();
        QCOMPARE(driver.texts(), QStringList("Do you really want to delete the selected item(s)?"));
        const bool gone = answer == 1;
        // Docs holds three files and the folder Sub, so 4 items before the delete and 1 after it.
        QCOMPARE(docs()->getItemCount(), gone ? 1 : 4);
        for (const QString &payload : payloads)
            QCOMPARE(QFileInfo::exists(payload), !gone);
        // The index on the disk must agree with the tree, both after a delete and after a refusal.
        QCOMPARE(static_cast<ZORItemContainer *>(child(reread("Work").get(), "Docs"))->getItemCount(),
                 gone ? 1 : 4);
    }

    // Delete of many files, chosen one by one or in the folders that hold
    // them: from a hundred files on, a progress window stands for the work
    // while the files are erased (the window answers behind it); below, none
    // shows. Each file's encrypted file goes and the index on the disk names
    // none of them.
    void deleteMany_data()
    {
        QTest::addColumn<int>("folders"); // 0: the files themselves chosen
        QTest::addColumn<int>("files");
        QTest::addColumn<bool>("progress");
        // 99 and 100 stand on either side of the limit at which the progress window appears.
        QTest::newRow("99 files") << 0 << 99 << false;
        QTest::newRow("100 files") << 0 << 100 << true;
        // Only 15 items are selected here, so the limit must be measured on the files inside them.
        QTest::newRow("150 files in 15 folders") << 15 << 150 << true;
    }
    void deleteMany()
    {
        QFETCH(int, folders);
        QFETCH(int, files);
        QFETCH(bool, progress);
        QVERIFY(vault());
        auto *many = static_cast<ZORItemContainer *>(vault()->addFolder(QStringLiteral("Many %1").arg(++m_count)));
        QStringList chosen;
        QStringList payloads;
        for (int i = 0; i < files; ++i) {
            ZORItemContainer *in = many;
            if (folders > 0) {
                // Files are dealt out in turn: files 0, 15, 30 and so on go to "folder 0", which
                // makes ten files in each of the 15 folders.
                const QString folder = QStringLiteral("folder %1").arg(i % folders);
                in = static_cast<ZORItemContainer *>(child(many, folder));
                if (!in) {
                    in = many->addFolder(folder);
                    chosen << folder;
                }
            }
            const QString name = QStringLiteral("file %1.txt").arg(i);
            // The source path need not exist: this adds the record only, and a small payload is
            // written by hand below instead of encrypting up to 150 files.
            ZORFile *file = in->addFile(QStringLiteral("/nowhere/") + name);
            // Both sizes match the four bytes of "data" written as the payload.
            file->SetOriginalSize(4);
            file->SetCurrentSize(4);
            payloads << writeFixture(file->GetFullPhysicalPath(), "data");
            if (folders == 0)
                chosen << name;
        }
        w()->onFileSystemChanged(vault());
        show(many, chosen);
        // show() passes over names it does not find, so this makes sure that the whole choice is
        // really selected.
        QCOMPARE(w()->getSelectedItems().size(), chosen.size());

        // The progress windows shown, by their text.
        struct Shown : QObject {
            QStringList labels;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                // Installed on the application, the filter sees the events of the widgets too. It
                // notes each showing of a progress window and returns false, so the event goes on
                // as usual.
                if (event->type() == QEvent::Show)
                    if (auto *dialog = qobject_cast<QProgressDialog *>(watched))
                        labels << dialog->labelText();
                return false;
            }
        } shown;
        qApp->installEventFilter(&shown);
        ModalDriver driver;
        // The progress window must not be taken for the message box that the driver is waiting
        // for.
        driver.ignoreClass("QProgressDialog");
        driver.expectClass("QMessageBox").click(" Yes ");
        w()->on_actionDeleteItem_triggered();
        qApp->removeEventFilter(&shown);

        QCOMPARE(driver.pending(), 0);
        // A single entry means that the window was shown once for the whole delete and not again
        // for each folder.
        QCOMPARE(shown.labels, progress ? QStringList("Deleting items...") : QStringList());
        QCOMPARE(many->getItemCount(), 0);
        for (const QString &payload : qAsConst(payloads))
            QVERIFY2(!QFileInfo::exists(payload), qPrintable(payload));
        const auto saved = reread("Work");
        QCOMPARE(static_cast<ZORItemContainer *>(child(saved.get(), many->GetDisplayName()))->getItemCount(), 0);
    }

    // The wipe before a payload goes writes only into a file that is nothing
    // but the payload: a hard link to a file of the computer (the drive on
    // the computer's own file system) or a link keeps that file's bytes, and
    // only the name goes.
    void deleteLinkedPayload_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("own file") << "own";
        QTest::newRow("hard link") << "hard";
        QTest::newRow("symbolic link") << "symbolic";
    }
    void deleteLinkedPayload()
    {
        QFETCH(QString, kind);
        QVERIFY(vault());
        const QString name = QStringLiteral("linked-%1.txt").arg(kind);
        add(docs(), name);
        const QString payload = child(docs(), name)->GetFullPhysicalPath();
        const QByteArray computerBytes = randomBytes(3000, 7);
        QString computerFile = writeFixture(m_dir.filePath(QStringLiteral("computer-%1.bin").arg(kind)), computerBytes);
        // Opened before the delete for the "own" row: on Unix an open file can still be read after
        // its name is gone, so the handle shows what was written into it.
        QFile held(payload);
        if (kind == QLatin1String("own")) {
            QVERIFY(held.open(QIODevice::ReadOnly));
        } else {
            // The name in the vault's folder stays the same, but it now leads to a file of the
            // computer.
            QVERIFY(QFile::remove(payload));
            if (kind == QLatin1String("symbolic")) {
                QVERIFY(QFile::link(computerFile, payload));
            } else if (::link(QFile::encodeName(computerFile).constData(), QFile::encodeName(payload).constData()) !=
                       0) {
                // Another file system: one beside the drive's folder is on the drive's.
                computerFile =
                    writeFixture(QFileInfo(m_session->mount).path() + QStringLiteral("/computer.bin"), computerBytes);
                // A hard link cannot cross file systems, so the second try uses a file placed next
                // to the mount folder.
                QCOMPARE(::link(QFile::encodeName(computerFile).constData(), QFile::encodeName(payload).constData()),
                         0);
            }
        }
        show(docs(), {name});
        ModalDriver driver;
        driver.expectClass("QMessageBox").click(" Yes ");
        ui()->actionDeleteItem->trigger();
        QCOMPARE(driver.texts(), QStringList("Do you really want to delete the selected item(s)?"));
        QVERIFY(!child(docs(), name));
        // exists() follows a link and reports on its target, so the name itself is also checked
        // for being a link.
        QVERIFY(!QFileInfo::exists(payload) && !QFileInfo(payload).isSymLink());
        if (kind == QLatin1String("own")) {
            // The payload's own bytes were overwritten before the name went.
            const QByteArray left = held.readAll();
            QVERIFY(!left.isEmpty());
            // Looks for an unbroken run of zero bytes: 1024 of them, or the whole length if the
            // file is shorter.
            QVERIFY(left.contains(QByteArray(qMin(left.size(), 1024), '\0')));
        } else {
            // The computer's file must still hold the bytes it was written with, whichever kind of
            // link led to it.
            QCOMPARE(readAll(computerFile), computerBytes);
        }
    }

    // A move cut by a kill leaves a payload named by two vaults: the deleted
    // item's in Work, and one in "Target", listed, not loaded yet, whose
    // index names it only through its ".bak" (the index damaged or gone).
    // A delete from the right-click menu keeps the payload that Target,
    // read as its load reads it, still names; one that only a ".bak" beside
    // an index that reads names goes.
    void deleteNamedThroughBackup_data()
    {
        QTest::addColumn<QString>("index");  // Target's index: "damaged", "missing", "reads"
        QTest::addColumn<QString>("backup"); // its ".bak": "names it", "damaged"
        QTest::addColumn<bool>("kept");
        QTest::newRow("damaged index") << "damaged"
                                       << "names it" << true;
        QTest::newRow("missing index") << "missing"
                                       << "names it" << true;
        // May name anything there: every payload of the folder stays.
        QTest::newRow("index and .bak damaged") << "damaged"
                                                << "damaged" << true;
        QTest::newRow("index reads, stale .bak") << "reads"
                                                 << "names it" << false;
    }
    void deleteNamedThroughBackup()
    {
        QFETCH(QString, index);
        QFETCH(QString, backup);
        QFETCH(bool, kept);
        QVERIFY(vault());
        // The tag "damaged index" gives "moved-damaged-index.txt"; a name for each row keeps the
        // rows apart in the shared Docs folder.
        const QString name = QStringLiteral("moved-%1.txt").arg(QTest::currentDataTag()).replace(' ', '-');
        add(docs(), name);
        const ZORItem *item = child(docs(), name);
        QVERIFY(item);
        const QString payload = item->GetFullPhysicalPath();
        const QString area = vault()->GetFullPhysicalPath();

        // Target as the move's first save left it, then once more without the
        // item: its ".bak" names the payload.
        ZORFileSystem *root = ZORFileSystem::getInstance();
        // Target is given the folder of Work, so both vaults look for payloads in the same place
        // and can name the same one.
        ZORVault *target = root->addVault(QStringLiteral("Target"), area, m_session->serial);
        // Runs on every way out, including a failed check, so the next row can add a Target that
        // has no files left over.
        const auto detach = qScopeGuard([&] {
            root->detachVault(target);
            for (const QString &file : QDir(area + "/System Files").entryList({"Target-*"}, QDir::Files))
                QFile::remove(area + "/System Files/" + file);
        });
        target->setVaultType(ZOREncryptionAES256);
        const QDateTime now = QDateTime::currentDateTime();
        ZORFile *moved = target->addFile();
        // The record carries the physical name of the item in Work, which makes one payload belong
        // to two vaults.
        moved->applyRecord(1, 1, name, item->GetPhysicalName(), m_session->serial, now, now);
        // This save writes an index that names the payload. The second one moves it to ".bak" and
        // puts an index without items in its place.
        target->save();
        target->removeAll();
        target->save();
        // The vault now counts as not loaded, so the delete has to go by its files on the disk and
        // not by the emptied list in memory.
        target->setLoaded(false);
        const QString targetIndex = target->getVaultIdxFileName();
        QVERIFY(QFile::exists(targetIndex + ".bak"));
        // A run of one repeated byte is no index, so reading the file has to fail and the ".bak"
        // is what remains.
        if (index == QLatin1String("damaged"))
            writeFixture(targetIndex, QByteArray(2000, 'd'));
        else if (index == QLatin1String("missing"))
            QVERIFY(QFile::remove(targetIndex));
        if (backup == QLatin1String("damaged"))
            writeFixture(targetIndex + ".bak", QByteArray(2000, 'b'));

        show(docs());
        ModalDriver driver;
        driver.expectClass("QMessageBox").click(" Yes ");
        // The row is looked up after show(), because an index taken from the model earlier might
        // no longer fit.
        QVERIFY(MenuChoice::fromContextMenu(ui()->treeView, rowOf(item), ui()->actionDeleteItem));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts(), QStringList("Do you really want to delete the selected item(s)?"));
        QVERIFY(!child(docs(), name));
        QCOMPARE(QFileInfo::exists(payload), kept);
        // Read at the next click as a load reads it: the item and its payload.
        if (kept && backup == QLatin1String("names it")) {
            // Loading must fall back to the ".bak" and find the single item there, with its
            // payload still on the disk.
            target->load();
            QVERIFY(target->loadedFromBackup());
            QCOMPARE(target->getItemCount(), 1);
            QVERIFY(QFileInfo::exists(target->getItemAt(0)->GetFullPhysicalPath()));
        }
    }

    // Two vaults: two questions each; " No " to the first still lets the second go.
    void deleteVaults()
    {
        QVERIFY(vault());
        ZORFileSystem *root = ZORFileSystem::getInstance();
        const QString homeIndex = vault("Home")->getVaultIdxFileName();
        QVERIFY(QFile::exists(homeIndex));
        QStringList payloads;
        // The payloads of Work are noted because its vault is refused below, and they must outlive
        // the deletion of Home.
        for (const char *name : {"a.txt", "b.txt"})
            payloads << child(docs(), name)->GetFullPhysicalPath();
        show(root, {"Work", "Home"});
        ModalDriver driver;
        const QString first = "You have choosen to delete the vault titled [%1]. All files within this vault will "
                              "also be deleted. Do you wish to continue?";
        const QString second = "All of the files within this vault will be permantently removed. Are you sure you "
                               "want to delete this vault?";
        // The selection's order is the rows', sorted by name: Home, then Work.
        driver.expectClass("QMessageBox").click(" Yes ");
        driver.expectClass("QMessageBox").click(" Yes ");
        driver.expectClass("QMessageBox").click(" No ");
        w()->on_actionDeleteItem_triggered();
        // Three texts in all: both questions for Home and the first for Work, whose " No " keeps
        // the second from being asked.
        QCOMPARE(driver.texts(), QStringList({first.arg("Home"), second, first.arg("Work")}));
        QVERIFY(!root->getItem("Home"));
        QVERIFY(root->getItem("Work"));
        QVERIFY(!QFile::exists(homeIndex));
        for (const QString &payload : payloads)
            QVERIFY(QFileInfo::exists(payload));
    }

    // The question before moved originals are deleted, and its remembered answer.
    void confirmFileDelete()
    {
        QVERIFY(vault());
        const DriveSettings settings(m_session->systemFolder());
        // The returned closure copies both arguments, so it can still be run once this lambda has
        // returned. It sets the tick box first, since the click closes the dialog.
        const auto answer = [&](bool tick, const char *button) {
            return [=](QWidget *dialog) {
                dialog->findChild<QCheckBox *>()->setChecked(tick);
                const QList<QAbstractButton *> buttons = dialog->findChildren<QAbstractButton *>();
                for (QAbstractButton *b : buttons)
                    if (b->text() == QLatin1String(button)) {
                        b->click();
                        return;
                    }
                // Reached when no button has this exact text, as the loop returns after its click.
                QFAIL("no such button");
            };
        };
        {
            ModalDriver driver;
            // A ticked box with "No" is not remembered: the blocks below are asked again.
            driver.expectClass("ConfirmFileDeleteDialog").run(answer(true, "No"));
            QVERIFY(!w()->confirmFileDelete());
            QCOMPARE(driver.titles(), QStringList(Product + " - Confirm file delete"));
            QVERIFY(!settings.hasWorkCopy());
        }
        {
            ModalDriver driver;
            // Locking the window while the question is open has to close it and count as a
            // refusal.
            driver.expectClass("ConfirmFileDeleteDialog").run([&](QWidget *) { emit w()->appLocked(); });
            QVERIFY(!w()->confirmFileDelete());
        }
        {
            ModalDriver driver;
            // A ticked box with "Yes" is stored, so the next call returns true without a dialog.
            driver.expectClass("ConfirmFileDeleteDialog").run(answer(true, "Yes"));
            QVERIFY(w()->confirmFileDelete());
            QVERIFY(!settings.hasWorkCopy());
        }
        {
            ModalDriver driver;
            QVERIFY(w()->confirmFileDelete());
            QVERIFY(driver.seen().isEmpty());
            QVERIFY(!settings.hasWorkCopy());
        }
        QCOMPARE(settings.open()->value("Settings/DoNotAsk").toBool(), true);
        // Taken away after reading the value, so that the last check in this test sees only what
        // confirmFileDelete() leaves behind.
        settings.removeWorkCopy();

        // A damaged settings file: asked, and nothing written back.
        const QByteArray damaged("not a settings file at all");
        writeFixture(settings.filePath(), damaged);
        ModalDriver again;
        // Writing over the settings also lost the remembered "Yes", so the question has to come
        // back.
        again.expectClass("ConfirmFileDeleteDialog").run(answer(false, "Yes"));
        QVERIFY(w()->confirmFileDelete());
        // Kept aside as it was, never written over.
        QCOMPARE(readAll(settings.filePath() + ".unreadable"), damaged);
        QVERIFY(!settings.hasWorkCopy());
    }
};

// The tests show real widgets, which need a QApplication; this macro creates one.
QTEST_MAIN(TstItemEdits)
#include "tst_itemedits.moc"
