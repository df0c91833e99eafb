/*
 * Drives the real main window through Qt Test and checks what it reports as selected, which
 * actions it enables, what Copy and Cut put on the clipboard and when pasting is allowed. The
 * first test logs in with a session of its own; the others call session(), which builds vaults,
 * files and a window once and then reuses them. After that the order matters: show() opens a
 * container and gives the details view the focus, clickRows() selects in it, and only then are the
 * window's answers compared. The clipboard and MainWindow::vaultType are shared state, so tests
 * set them before relying on them.
 */
#include "FileFixtures.h"
#include "ItemClipboard.h"
#include "LoginSession.h"
#include "ModalDriver.h"
#include "ZORCloudFile.h"
#include "ZORCloudVault.h"
#include "ZORFileSystemModel.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORFolder.h"
#include "ZORListView.h"
#include "ZORProgressDialog.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QItemSelectionModel>
#include <QMap>
#include <QMimeData>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The selection the item commands act on, the commands a click enables, and
// Copy, Cut and the paste test, in the real window after a login on a
// prepared simulated drive. Each test function runs in a process of its own
// (see CMakeLists.txt); the rows of a function share its session.
namespace
{
// True only when the login really left the lock screen, so callers can stop early instead of
// failing later on a locked window.
bool loggedIn(LoginSession &s)
{
    // Has to be set before the login is sent, since it is meant to hold while the login runs.
    MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
    s.login(s.options.password);
    return !s.w->isScreenLocked();
}

// Selects the rows of `view` that show the named items, and nothing else.
void selectNames(QAbstractItemView *view, const QStringList &names)
{
    // Works on the selection model alone, without mouse events, so no click handler runs. A name
    // that no row shows is skipped silently, and rows sharing a name are all selected.
    QAbstractItemModel *model = view->model();
    // The Select flag below adds to what is already selected, so without this clearing, rows from
    // an earlier call would stay in the result.
    view->selectionModel()->clearSelection();
    for (int row = 0; row < model->rowCount(); ++row) {
        const ZORItem *item = ZORFileSystemModel::itemOf(model->index(row, 0));
        if (item && names.contains(item->GetDisplayName()))
            view->selectionModel()->select(model->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// The clipboard's entry of the item shown at this path; for a path that
// names nothing, an entry of the same form that names nothing either.
ItemClipboard::Entry entryAt(const QString &shownPath)
{
    // For example, "Private/Docs" is found and goes through entryOf(), so the tests use the same
    // form of entry that the program makes.
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    if (const ZORItem *item = root->findItemByPath(shownPath))
        return ItemClipboard::entryOf(item);
    // A path that finds nothing is split at its first slash. "Private/Doc" still finds the vault,
    // so it gets that vault's real index file and the path "Doc"; "Nowhere/x" finds no vault
    // either and becomes "Nowhere.idx" with "x".
    const QString top = shownPath.section('/', 0, 0);
    const ZORItem *vault = root->findItemByPath(top);
    return {vault ? ItemClipboard::entryOf(vault).indexFile : top + ".idx", shownPath.section('/', 1)};
}

// Sorted, so a comparison does not depend on the order in which items were selected or listed; the
// expected list must be sorted as well. The pointers are followed unchecked, so the list must hold
// no null.
QStringList namesOf(const QList<ZORItem *> &items)
{
    QStringList names;
    for (const ZORItem *item : items)
        names.append(item->GetDisplayName());
    names.sort();
    return names;
}
} // namespace

class TstSelection : public QObject
{
    Q_OBJECT

private:
    // Null until session() creates it. w() and ui() follow it unchecked, so a test must call
    // session() before using either of them.
    std::unique_ptr<LoginSession> m_session;
    // Holds the plain files that session() writes, and also serves as the directory given to the
    // vaults "Closed" and "Remote".
    QTemporaryDir m_dir;

    MainWindow *w() const { return m_session->w.get(); }
    Ui_MainWindowClass *ui() const { return m_session->ui(); }

    // Vault "Private" (AES-256) with Docs/a.txt, Docs/b.txt and Other; vault
    // "Closed", not loaded; cloud vault "Remote" with c1.txt and c2.txt.
    bool session()
    {
        // Later rows of a data-driven test return here and work on the same vaults, so a change
        // made by one row is still there for the next.
        if (m_session)
            return true;
        m_session = std::make_unique<LoginSession>();
        // "Docs2" is there for the paste test, which needs a folder whose name merely starts with
        // "Docs".
        m_session->options.vaults = {{QStringLiteral("Private"), {"Docs", "Other", "Docs2"}, 2}};
        if (!m_session->start() || !loggedIn(*m_session))
            return false;
        // The window must be visible and active, because the tests rely on keyboard focus and on
        // clicks at row positions.
        w()->show();
        QApplication::setActiveWindow(w());
        ZORFileSystem *root = ZORFileSystem::getInstance();
        // The cast is unchecked; it holds because the login options above name Docs as a folder of
        // Private.
        auto *docs = static_cast<ZORItemContainer *>(root->findItemByPath("Private/Docs"));
        for (const char *name : {"a.txt", "b.txt"}) {
            const QString path = writeFixture(m_dir.filePath(name), name);
            // encryptFile() is called directly rather than through a command, so the transfer
            // state and the progress dialog are prepared here anew for both files.
            MainWindowTestAccess::beginTransfer(w());
            MainWindowTestAccess::progressDialog(w())->reset();
            bool ask = false;
            if (!w()->encryptFile(docs, path, ask, name))
                return false;
        }
        ZORVault *closed = root->addVault(QStringLiteral("Closed"), m_dir.path(), m_session->serial);
        closed->setVaultType(ZOREncryptionAES256);
        // Gives the enabling rows a vault that is listed at the top but not open, next to the
        // loaded "Private".
        closed->setLoaded(false);
        ZORCloudVault *cloud = root->addCloudVault(QStringLiteral("Remote"), m_dir.path(), m_session->serial);
        cloud->setLoaded(true);
        cloud->addCloudFile(writeFixture(m_dir.filePath("c1.txt"), "c1"));
        cloud->addCloudFile(writeFixture(m_dir.filePath("c2.txt"), "c2"));
        return true;
    }
    void show(const QString &path)
    {
        // The path must name a container, since the cast is unchecked. The empty path stands for
        // the top level, where the vaults themselves are the rows.
        w()->updateView(static_cast<ZORItemContainer *>(ZORFileSystem::getInstance()->findItemByPath(path)));
        // Page 0 holds the details view that clickRows() clicks. Moving the focus there also takes
        // it from the folder tree, whose selection would otherwise count instead.
        ui()->zorViewStackedWidget->setCurrentIndex(0);
        ui()->treeView->setFocus();
    }
    // Clicks the rows of the details view that show the names, the first
    // alone, the others with Ctrl; no names: a click reaches no row's item.
    void clickRows(const QStringList &names)
    {
        // Real mouse events are sent, so the selection and the window's click handler run as they
        // do for a user. Names are clicked in the order given, and a name that no row shows
        // produces no click; tests notice that by comparing the selection afterwards.
        ZORTreeView *view = ui()->treeView;
        QAbstractItemModel *model = view->model();
        bool first = true;
        for (const QString &name : names) {
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, 0);
                // Unlike selectNames(), this expects an item behind every row of the model.
                if (ZORFileSystemModel::itemOf(index)->GetDisplayName() != name)
                    continue;
                // A plain click replaces the selection and a Ctrl click extends it. For c1.txt and
                // c2.txt the first click leaves c1.txt alone and the second adds c2.txt.
                QTest::mouseClick(view->viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier,
                                  view->visualRect(index).center());
                first = false;
            }
        }
        // There is no row to click here, so the selection is cleared and the click slot is called
        // by hand with an invalid index, which lets the window update its actions.
        if (names.isEmpty()) {
            view->selectionModel()->clearSelection();
            w()->on_treeView_clicked(QModelIndex());
        }
    }

private slots:
    // The folder tree counts while it has the focus, else the contents view that shows.
    void selectedItemsFollowTheView()
    {
        // A session of its own, not the shared one: this test needs three plain folders and no
        // files, and it changes views and focus itself.
        LoginSession s;
        s.options.vaults = {{QStringLiteral("Private"), {QStringLiteral("Docs"), QStringLiteral("Music"),
                                                         QStringLiteral("Photos")}}};
        QVERIFY(s.start());
        QVERIFY(loggedIn(s));
        Ui_MainWindowClass *ui = s.ui();
        s.w->show();
        ui->dirView->show();
        QApplication::setActiveWindow(s.w.get());
        ZORVault *vault = LoginSession::vault(QStringLiteral("Private"));
        QVERIFY(vault && vault->isLoaded());
        // Right after the login the contents model already shows the vault, so its folders are the
        // rows selected below.
        QCOMPARE(ZORFileSystemModel::getInstance(nullptr)->getRootItem(), vault);

        ui->zorViewStackedWidget->setCurrentIndex(0);
        // The two contents views get different selections on purpose, so the answer shows which of
        // them was asked.
        selectNames(ui->treeView, {QStringLiteral("Docs"), QStringLiteral("Photos")});
        selectNames(ui->listView, {QStringLiteral("Music")});
        ui->treeView->setFocus();
        QCOMPARE(namesOf(s.w->getSelectedItems()), QStringList({QStringLiteral("Docs"), QStringLiteral("Photos")}));
        // Two items are selected, so there is no single current item.
        QCOMPARE(s.w->getCurrentItem(), nullptr);

        // The icon and list view counts while it shows, whichever view has the focus.
        ui->zorViewStackedWidget->setCurrentIndex(1);
        QCOMPARE(namesOf(s.w->getSelectedItems()), QStringList({QStringLiteral("Music")}));
        QCOMPARE(s.w->getCurrentItem()->GetDisplayName(), QStringLiteral("Music"));
        ui->listView->selectionModel()->clearSelection();
        QVERIFY(s.w->getSelectedItems().isEmpty());
        // With nothing selected, the current item falls back to the container being shown.
        QCOMPARE(s.w->getCurrentItem(), static_cast<ZORItem *>(vault));

        // The folder tree wins while it has the focus.
        auto *treeModel = ZORFileSystemTreeModel::getInstance(nullptr);
        const QModelIndex vaultRow = treeModel->index(0, 0);
        QCOMPARE(treeModel->itemFromIndex(vaultRow), vault);
        ui->dirView->selectionModel()->select(vaultRow, QItemSelectionModel::ClearAndSelect);
        ui->dirView->setFocus();
        // Focus changes may arrive only after events are processed, so the check is retried
        // instead of made once.
        QTRY_VERIFY(ui->dirView->hasFocus());
        QCOMPARE(s.w->getSelectedItems(), QList<ZORItem *>({vault}));
        ui->listView->setFocus();
        QTRY_VERIFY(!ui->dirView->hasFocus());
        // The vault's row is still selected in the folder tree, but it stopped counting when the
        // tree lost the focus.
        QVERIFY(s.w->getSelectedItems().isEmpty());
        // An empty list must be refused, so neither command can start without items.
        QVERIFY(!s.w->canDelete({}));
        QVERIFY(!s.w->canDecrypt({}));
    }

    // Which commands a click in the contents view enables.
    void enabling_data()
    {
        // Qt Test runs enabling() once for each row added here. The column names and types must
        // match the QFETCH lines there.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("select");
        // The words are keys of the map in enabling(), separated by spaces. An action left out is
        // expected to be disabled; Paste appears in no row, so it must stay disabled throughout.
        QTest::addColumn<QString>("on"); // the enabled actions among the twelve
        QTest::newRow("one file in a vault") << "Private/Docs" << QStringList{"a.txt"}
                                             << "Save Rename Delete Copy Cut Move NewFolder Add Properties";
        QTest::newRow("one folder") << "Private" << QStringList{"Docs"}
                                    << "Save RemoveFolder Rename Delete Copy Cut Move NewFolder Add Properties";
        QTest::newRow("nothing selected") << "Private/Docs" << QStringList() << "NewFolder Add Properties";
        QTest::newRow("loaded vault at the top") << "" << QStringList{"Private"}
                                                 << "Disconnect Rename Delete NewFolder Add Properties";
        QTest::newRow("unloaded vault at the top") << "" << QStringList{"Closed"} << "Disconnect Delete";
        QTest::newRow("two vaults") << "" << QStringList{"Private", "Closed"} << "Delete";
        QTest::newRow("one cloud file") << "Remote" << QStringList{"c1.txt"}
                                        << "Rename Delete Copy Cut Move NewFolder Add Properties";
        QTest::newRow("two cloud files") << "Remote" << QStringList{"c1.txt", "c2.txt"}
                                         << "Save Delete Copy Cut Move";
    }
    void enabling()
    {
        QFETCH(QString, shown);
        QFETCH(QStringList, select);
        QFETCH(QString, on);
        QVERIFY(session());
        const QMap<QString, QAction *> actions = {
            {"Save", ui()->actionDecrypt_File},    {"Disconnect", ui()->actionRemove_Vault},
            {"RemoveFolder", ui()->actionRemove_Folder}, {"Rename", ui()->actionRenameItem},
            {"Delete", ui()->actionDeleteItem},     {"Copy", ui()->actionCopyItem},
            {"Cut", ui()->actionCutItem},           {"Paste", ui()->actionPasteItem},
            {"Move", ui()->actionMoveItem},         {"NewFolder", ui()->actionNew_Folder},
            {"Add", ui()->actionAdd_Files},         {"Properties", ui()->actionVaultProperty}};
        show(shown);
        clickRows(select);
        // Confirms that the clicks hit the intended rows before any action is judged. namesOf()
        // sorts, so the expected names are sorted too: "Private", "Closed" is compared as
        // "Closed", "Private".
        QCOMPARE(namesOf(w()->getSelectedItems()), [&] { QStringList s = select; s.sort(); return s; }());
        const QStringList expected = on.split(' ', Qt::SkipEmptyParts);
        for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
            // With several items Properties keeps what it had.
            if (it.key() == "Properties" && select.size() > 1)
                continue;
            // Checked in both directions: a listed action must be enabled and an unlisted one
            // disabled. The key is printed on failure to show which action was wrong.
            QVERIFY2(it.value()->isEnabled() == expected.contains(it.key()), qPrintable(it.key()));
        }
        QCOMPARE(MainWindowTestAccess::activeModel(w()),
                 static_cast<QAbstractItemModel *>(ZORFileSystemModel::getInstance(nullptr)));
        // The current item: one plain file gives its parent, a cloud file itself.
        if (select.size() == 1) {
            ZORItem *item = w()->getSelectedItems().first();
            // In the first row a.txt is selected and Docs is the answer; in the folder row Docs is
            // selected and is itself the answer.
            QCOMPARE(w()->getCurrentItem(),
                     item->GetClassName() == "ZORFile" ? item->GetParent() : item);
        }
    }

    // Copy and Cut put each item's vault index file and its path inside the
    // vault, UTF-16 with a byte-order mark, under one format.
    void clipboardPayload()
    {
        QVERIFY(session());
        show("Private/Docs");
        // A marker text: if Copy with nothing selected touched the clipboard, the comparison below
        // would no longer find it.
        QGuiApplication::clipboard()->setText("before");
        MainWindow::vaultType = 1;
        clickRows({});
        w()->on_actionCopyItem_triggered();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(!w()->canPasteItems());

        const QString privateIndex = LoginSession::vault("Private")->getVaultIdxFileName();
        clickRows({"a.txt"});
        MainWindow::vaultType = 2;
        w()->on_actionCopyItem_triggered();
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        // The whole list is compared, so there must be exactly one format. The command is part of
        // the format's name, which is how Copy and Cut differ.
        QCOMPARE(data->formats(), QStringList("application/x-qt-windows-mime;value='Copy'"));
        const QByteArray copied = data->data("application/x-qt-windows-mime;value='Copy'");
        QVERIFY(copied.startsWith("\xff\xfe"));
        QList<ItemClipboard::Entry> entries = ItemClipboard::decode(copied);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().indexFile, privateIndex);
        // The vault's name is not part of the path; the index file identifies the vault.
        QCOMPARE(entries.first().path, QString("Docs/a.txt"));

        clickRows({"a.txt", "b.txt"});
        w()->on_actionCutItem_triggered();
        // Fetched again because Cut replaced the clipboard's contents, and the pointer obtained
        // after Copy must not be used past that change.
        data = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(data->formats(), QStringList("application/x-qt-windows-mime;value='Cut'"));
        entries = ItemClipboard::decode(data->data("application/x-qt-windows-mime;value='Cut'"));
        QStringList paths;
        for (const ItemClipboard::Entry &entry : entries) {
            QCOMPARE(entry.indexFile, privateIndex);
            paths << entry.path;
        }
        // The order of the entries is not part of what is tested, so the paths are sorted before
        // comparing.
        paths.sort();
        QCOMPARE(paths, QStringList({"Docs/a.txt", "Docs/b.txt"}));
        QCOMPARE(namesOf(w()->clipboardItems()), QStringList({"a.txt", "b.txt"}));
        // The separators may stand in a folder's path and an item's name.
        const QList<ItemClipboard::Entry> odd =
            ItemClipboard::decode(ItemClipboard::encode({{"/a|b:c/Work-S.idx", "x|y/z:w"}, {"", ""}}));
        // The second pair, empty in both parts, must survive as an entry of its own and not be
        // dropped.
        QCOMPARE(odd.size(), 2);
        QCOMPARE(odd.first().indexFile, QString("/a|b:c/Work-S.idx"));
        QCOMPARE(odd.first().path, QString("x|y/z:w"));
        // Data from elsewhere decodes without a crash, to entries naming nothing.
        for (const QByteArray &bytes : {QByteArray("\xff\xfe\x41"), QByteArray("abc"), QByteArray()})
            QCOMPARE(ItemClipboard::itemsOf(ItemClipboard::decode(bytes)), QList<ZORItem *>{nullptr});
    }

    // The paste test.
    void pasteRule_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("target"); // display path shown; "file" selects a.txt in Private/Docs
        QTest::addColumn<bool>("pasteable");
        const QStringList docs{"Private/Docs"};
        QTest::newRow("into itself") << docs << "Private/Docs" << false;
        QTest::newRow("below itself") << docs << "Private/Docs/Sub" << false;
        QTest::newRow("its own place") << docs << "Private" << false;
        QTest::newRow("another folder") << docs << "Private/Other" << true;
        // "Private/Docs2" begins with the text "Private/Docs" but does not lie below it, so
        // comparing bare prefixes would wrongly refuse this row. The next row tests the same with
        // the shorter name on the listed side.
        QTest::newRow("a longer name") << docs << "Private/Docs2" << true;
        QTest::newRow("shorter listed name") << QStringList{"Private/Doc"} << "Private/Docs" << true;
        QTest::newRow("the root") << docs << "" << false;
        QTest::newRow("a cloud file") << QStringList{"Remote/c2.txt"} << "cloud file" << false;
        QTest::newRow("into a cloud vault") << QStringList{"Private/Docs/a.txt"} << "Remote" << false;
        // The listed path names nothing, yet pasting is allowed: the test rules out bad targets
        // and does not demand that the item exists.
        QTest::newRow("unknown path") << QStringList{"Nowhere/x"} << "Private/Other" << true;
    }
    void pasteRule()
    {
        QFETCH(QStringList, listed);
        QFETCH(QString, target);
        QFETCH(bool, pasteable);
        QVERIFY(session());
        auto *docs = static_cast<ZORItemContainer *>(ZORFileSystem::getInstance()->findItemByPath("Private/Docs"));
        // The rows share one session, so Sub may already exist from an earlier row; it is created
        // once, for the "below itself" row.
        if (!docs->getItem("Sub"))
            docs->addFolder("Sub");
        QList<ItemClipboard::Entry> entries;
        for (const QString &path : listed)
            entries.append(entryAt(path));
        // Not deleted here, because the clipboard takes ownership in setMimeData().
        auto *data = new QMimeData;
        data->setData("application/x-qt-windows-mime;value='Copy'", ItemClipboard::encode(entries));
        QGuiApplication::clipboard()->setMimeData(data);
        // Selecting c1.txt makes the cloud file itself the current item, while show("Remote")
        // alone would leave the vault as the target.
        if (target == "cloud file") {
            show("Remote");
            clickRows({"c1.txt"});
            QCOMPARE(w()->getCurrentItem()->GetClassName(), QStringLiteral("ZORCloudFile"));
        } else {
            show(target);
        }
        // The data was put on the clipboard directly, without the Copy command, so both cipher
        // kinds are set by hand. They are equal here, which leaves the target to decide the
        // result.
        MainWindow::vaultType = 2;
        MainWindowTestAccess::setClipboardVaultType(w(), 2);
        QCOMPARE(w()->canPasteItems(), pasteable);
        // Another cipher kind opened since the copy: not pasteable; back: pasteable again.
        MainWindow::vaultType = 3;
        // Kind 3 now stands against the clipboard's 2, so even rows that are otherwise pasteable
        // must be refused.
        QVERIFY(!w()->canPasteItems());
        MainWindow::vaultType = 2;
        QCOMPARE(w()->canPasteItems(), pasteable);
    }

    // Behind the login page a click enables none of the locked commands, and
    // Copy and Cut do nothing.
    void locked()
    {
        QVERIFY(session());
        show("Private/Docs");
        clickRows({"a.txt"});
        // Shows that Copy was enabled before locking, so finding it disabled afterwards is an
        // effect of the lock.
        QVERIFY(ui()->actionCopyItem->isEnabled());
        w()->on_actionLock_triggered();
        QVERIFY(w()->isScreenLocked());
        QGuiApplication::clipboard()->setText("kept");
        w()->on_treeView_clicked(QModelIndex());
        for (QAction *a : {ui()->actionDecrypt_File, ui()->actionRenameItem, ui()->actionDeleteItem,
                           ui()->actionCopyItem, ui()->actionCutItem, ui()->actionNew_Folder, ui()->actionAdd_Files})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        // The slots are called directly, past the disabled actions, so they must themselves do
        // nothing while the screen is locked.
        w()->on_actionCopyItem_triggered();
        w()->on_actionCutItem_triggered();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstSelection)
#include "tst_selection.moc"
