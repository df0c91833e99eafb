/*
 * Drives the main window's view modes, column switches, context menus and search box, and checks
 * the widgets and models behind them. Before each test init() logs in with two small vaults and
 * leaves Alpha open; cleanup() tears the window down and empties the shared file system. The tree
 * view and the list view are pages of one stacked widget and show the same contents model, until
 * text in the search box swaps a search model into both. Several tests also watch the idle timer,
 * to tell which actions count as use.
 */
#include "LoginSession.h"
#include "ModalDriver.h"
#include "ZORFileSystemModel.h"
#include "ZORFolder.h"
#include "ZORListView.h"
#include "ZORSearchModel.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace
{
// The model both views show when no search is on. It is a singleton, so its state, such as the
// root item and name wrapping, can be read without going through a view.
ZORFileSystemModel *contents()
{
    return ZORFileSystemModel::getInstance(nullptr);
}

// Separators become "|", so an expected list fixes the grouping of a menu as well as its order.
QStringList entries(const QMenu *menu)
{
    QStringList names;
    for (const QAction *action : menu->actions())
        names << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    return names;
}

// Reads the first column of the top-level rows. Line breaks are taken out because the model may
// wrap names for the icon look, and a wrapped name should still equal the plain one.
QStringList shownNames(const QAbstractItemModel *model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data(Qt::DisplayRole).toString().remove(QLatin1Char('\n'));
    return names;
}
} // namespace

class TstViewModes : public QObject
{
    Q_OBJECT

private:
    // Built anew by init() and reset by cleanup(); the helpers below dereference it and so work
    // only between the two.
    std::unique_ptr<LoginSession> s;
    // Not owned here. It is looked up again for each test and must not be used after cleanup() has
    // emptied the file system.
    ZORVault *v = nullptr;

    MainWindow *window() const { return s->w.get(); }
    Ui_MainWindowClass *ui() const { return s->ui(); }
    QTimer *idle() const { return MainWindowTestAccess::idleTimer(window()); }

private slots:
    void init()
    {
        // A drive of an earlier test would keep its old mount path.
        for (const QString &serial : ZORStickManager::getInstance()->getAllStickSerialNumbers())
            delete ZORStickManager::getInstance()->removeStick(serial);
        // The vaults have to be set in the options before start(). Their names are chosen for the
        // searches: Alpha, Abacus, apples and about begin with an "a" in either case, while Beta
        // only ends with one.
        s = std::make_unique<LoginSession>();
        s->options.vaults = {{QStringLiteral("Alpha"), {QStringLiteral("apples"), QStringLiteral("Abacus")}},
                             {QStringLiteral("Beta"), {QStringLiteral("about")}}};
        QVERIFY(s->start());
        MainWindowTestAccess::setDoNotShowHowTo(s->w.get(), true);
        s->login(s->options.password);
        // Page 0 is the login page and page 1 the working page. The wait allows for a login that
        // completes through the event loop.
        QTRY_COMPARE(ui()->centralStackedWidget->currentIndex(), 1);
        // Column widths, focus and popups need a window that is really shown, and a fixed size
        // keeps the layout the same from test to test.
        window()->resize(1024, 600);
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        v = LoginSession::vault(QStringLiteral("Alpha"));
        QCOMPARE(contents()->getRootItem(), v);
    }

    void cleanup()
    {
        // The window goes first, so that its views no longer look at the items when the file
        // system is emptied.
        s.reset();
        ZORFileSystem::getInstance()->removeAll();
    }

    // Page 0 holds the tree view and page 1 the list view. Inside a vault details gives page 0,
    // list gives page 1 with plain names, and icons gives page 1 with wrapped names. At the root
    // each mode gives page 1 with wrapped names, because vaults are shown as icons there whatever
    // is chosen.
    void modes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("atRoot");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("wrapped");
        for (bool atRoot : {false, true}) {
            const char *where = atRoot ? "root" : "vault";
            QTest::newRow(qPrintable(QStringLiteral("details-%1").arg(where))) << "details" << atRoot
                                                                              << (atRoot ? 1 : 0) << atRoot;
            QTest::newRow(qPrintable(QStringLiteral("list-%1").arg(where))) << "list" << atRoot << 1 << atRoot;
            QTest::newRow(qPrintable(QStringLiteral("icons-%1").arg(where))) << "icons" << atRoot << 1 << true;
        }
    }
    void modes()
    {
        QFETCH(QString, mode);
        QFETCH(bool, atRoot);
        QFETCH(int, page);
        QFETCH(bool, wrapped);
        if (atRoot)
            window()->updateView(ZORFileSystem::getInstance());
        // From the List look, so the Icons row shows what it keeps.
        ui()->actionList->trigger();
        ZORListView *list = ui()->listView;
        const bool uniform = list->uniformItemSizes();
        const QSize grid = list->gridSize();
        const int frame = list->frameStyle();
        QAction *action = mode == QLatin1String("details") ? ui()->actionDetails
                          : mode == QLatin1String("list")  ? ui()->actionList
                                                           : ui()->actionThumbnail;
        action->trigger();

        QCOMPARE(ui()->zorViewStackedWidget->currentIndex(), page);
        QCOMPARE(contents()->isNameWrapped(), wrapped);
        QVERIFY(action->isChecked());
        // The three flags add up to 1 only if choosing one mode unchecks the other two.
        QCOMPARE(int(ui()->actionDetails->isChecked()) + int(ui()->actionList->isChecked()) +
                     int(ui()->actionThumbnail->isChecked()),
                 1);
        // The icon look, which the details and list rows also reach at the root.
        if (page == 1 && wrapped) {
            QCOMPARE(list->spacing(), 10);
            QCOMPARE(list->resizeMode(), QListView::Adjust);
            QCOMPARE(list->movement(), QListView::Free);
            QCOMPARE(list->iconSize(), QSize(48, 48));
            QCOMPARE(list->viewMode(), QListView::IconMode);
            QCOMPARE(list->uniformItemSizes(), uniform);
            QCOMPARE(list->gridSize(), grid);
            QCOMPARE(list->frameStyle(), frame);
        } else if (page == 1) {
            QCOMPARE(list->spacing(), 0);
            QVERIFY(!list->uniformItemSizes());
            // An invalid grid size means no grid, so the items are laid out by their own sizes.
            QVERIFY(!list->gridSize().isValid());
            QCOMPARE(list->iconSize(), QSize(16, 16));
            QCOMPARE(list->viewMode(), QListView::ListMode);
            QCOMPARE(list->movement(), QListView::Snap);
            QCOMPARE(list->frameStyle(), 0);
        }
        QVERIFY(idle()->isActive());
        // Opening a vault then shows the chosen mode.
        if (atRoot) {
            // At the root the three modes look alike, so only opening a vault shows that the
            // choice was remembered.
            window()->updateView(v);
            QCOMPARE(ui()->zorViewStackedWidget->currentIndex(), mode == QLatin1String("details") ? 0 : 1);
            // In the details row the list view is now off screen and still has the icon mode the
            // root gave it, hence ListMode is expected for list alone.
            QCOMPARE(list->viewMode(), mode == QLatin1String("list") ? QListView::ListMode : QListView::IconMode);
        }
    }

    // The numbers are column positions in the tree view. Two of the rows are easy to mix up:
    // "compressedSize" goes with actionShowSize and column 2, "size" with actionShowOriginalSize
    // and column 5. Column 0 has a test of its own, since it cannot be hidden.
    void columns_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("column");
        QTest::newRow("type") << "actionShowType" << 1;
        QTest::newRow("compressedSize") << "actionShowSize" << 2;
        QTest::newRow("date") << "actionShowDateModified" << 3;
        QTest::newRow("dateCreated") << "actionShowDateCreated" << 4;
        QTest::newRow("size") << "actionShowOriginalSize" << 5;
    }
    void columns()
    {
        QFETCH(QString, action);
        QFETCH(int, column);
        auto *toggle = window()->findChild<QAction *>(action);
        QVERIFY(toggle);
        QTreeView *view = ui()->treeView;
        // The column may start out hidden, so it is switched on first to give every row the same
        // starting point.
        if (!toggle->isChecked())
            toggle->trigger();
        QVERIFY(!view->isColumnHidden(column));
        toggle->trigger();
        QVERIFY(!toggle->isChecked());
        QVERIFY(view->isColumnHidden(column));
        // A hidden column remembers the width set on it. Unless showing it also resizes it, it
        // would come back 3 pixels wide.
        view->setColumnWidth(column, 3);
        toggle->trigger();
        QVERIFY(!view->isColumnHidden(column));
        // Resized to its contents: doing it again changes nothing.
        const int width = view->columnWidth(column);
        QVERIFY(width > 3);
        view->resizeColumnToContents(column);
        QCOMPARE(view->columnWidth(column), width);
    }

    void nameColumnStays()
    {
        auto *name = window()->findChild<QAction *>(QStringLiteral("actionShowName"));
        QVERIFY(name);
        // Triggering a disabled action does nothing, which would let the test pass without trying
        // anything. Two triggers cover both checked states.
        name->setEnabled(true);
        name->trigger();
        QVERIFY(!ui()->treeView->isColumnHidden(0));
        name->trigger();
        QVERIFY(!ui()->treeView->isColumnHidden(0));
    }

    void headerMenu()
    {
        // The menu is the caller's to delete; its actions are the window's own and outlive it.
        const std::unique_ptr<QMenu> menu(MainWindowTestAccess::createHeaderMenu(window()));
        QCOMPARE(entries(menu.get()), (QStringList{"actionShowType", "actionShowDateModified",
                                                   "actionShowDateCreated", "actionShowOriginalSize"}));
        // The position of a name in this list is its column number. The empty string stands in for
        // column 0, and actionShowSize has to stay although the menu lacks it: without it
        // actionShowDateModified would come out as 2, not 3.
        for (QAction *action : menu->actions())
            QCOMPARE(action->isChecked(), !ui()->treeView->isColumnHidden(
                                              QStringList{"", "actionShowType", "actionShowSize",
                                                          "actionShowDateModified", "actionShowDateCreated",
                                                          "actionShowOriginalSize"}
                                                  .indexOf(action->objectName())));
        // Choosing columns leaves the idle count alone.
        idle()->stop();
        // Must be set up before the request, which does not return until the menu is closed.
        ModalDriver::closeNextPopUp();
        emit ui()->treeView->header()->customContextMenuRequested(QPoint(20, 5));
        QVERIFY(!idle()->isActive());
    }

    // The contents menu of a vault at the top of the tree offers Disconnect
    // Vault in place of Delete; the shared action, and with it the Edit menu,
    // stays as it was.
    void deleteInTheContentsMenu()
    {
        ui()->actionDetails->trigger();
        window()->updateView(ZORFileSystem::getInstance());
        // The root shows as icons: the vaults are in the list view.
        QCOMPARE(ui()->zorViewStackedWidget->currentIndex(), 1);
        // The zero timer fires inside the menu's own event loop, notes the entries and closes the
        // menu, which lets the emit return. The list is shared because both the timer and the test
        // hold it. If no menu opens it stays empty and the contains() checks fail.
        const auto nextMenu = [] {
            auto seen = std::make_shared<QStringList>();
            QTimer::singleShot(0, [seen] {
                if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                    *seen = entries(menu);
                    menu->close();
                }
            });
            return seen;
        };
        ui()->listView->setFocus();
        // At the root row 0 is a vault, the case in which Disconnect Vault replaces Delete.
        ui()->listView->selectionModel()->select(contents()->index(0, 0), QItemSelectionModel::Select);
        auto seen = nextMenu();
        emit ui()->listView->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(seen->contains("actionRemove_Vault"));
        QVERIFY(!seen->contains("actionDeleteItem"));
        // Checked once the menu has closed: hiding the shared action for the menu must not last
        // beyond it.
        QVERIFY(ui()->actionDeleteItem->isVisible());
        // Nothing selected: Delete.
        ui()->listView->clearSelection();
        seen = nextMenu();
        emit ui()->listView->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(seen->contains("actionDeleteItem"));
        QVERIFY(!seen->contains("actionRemove_Vault"));
        // An item inside a vault: Delete.
        window()->updateView(v);
        // Details is still the chosen mode, so the vault's contents are in the tree view, and
        // focus and selection move there.
        ui()->listView->selectionModel()->clearSelection();
        ui()->treeView->setFocus();
        ui()->treeView->selectionModel()->select(contents()->index(0, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
        seen = nextMenu();
        emit ui()->treeView->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(seen->contains("actionDeleteItem"));
        QVERIFY(!seen->contains("actionRemove_Vault"));
        QVERIFY(ui()->actionDeleteItem->isVisible());
        QVERIFY(idle()->isActive());
    }

    void folderTreeMenu()
    {
        const std::unique_ptr<QMenu> menu(MainWindowTestAccess::createDirViewMenu(window()));
        QCOMPARE(entries(menu.get()),
                 (QStringList{"actionCopyItem", "actionCutItem", "actionPasteItem", "|", "actionNew_Folder",
                              "actionRenameItem", "actionMoveItem", "actionDeleteItem"}));
        // Taken before the menu opens. The actions are shared with the rest of the window, so
        // whatever the menu switches while open has to be back to these values afterwards.
        QMap<QString, bool> enabled;
        for (QAction *action : menu->actions())
            enabled.insert(action->objectName(), action->isEnabled());
        idle()->stop();
        ModalDriver::closeNextPopUp();
        emit ui()->dirView->customContextMenuRequested(QPoint(5, 5));
        // Unlike the header menu, this one counts as use and starts the stopped timer.
        QVERIFY(idle()->isActive());
        for (QAction *action : menu->actions())
            QCOMPARE(action->isEnabled(), enabled.value(action->objectName()));
        // Not on the login page.
        ui()->centralStackedWidget->setCurrentIndex(0);
        ModalDriver::closeNextPopUp();
        emit ui()->dirView->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(!idle()->isActive());
    }

    void search()
    {
        ui()->actionList->trigger();
        // Kept to show that a search fills the views in place and does not turn the page.
        const int page = ui()->zorViewStackedWidget->currentIndex();
        QLineEdit *box = ui()->qSearchLed;
        QTest::keyClicks(box, QStringLiteral("a"));
        for (QAbstractItemView *view :
             {static_cast<QAbstractItemView *>(ui()->treeView), static_cast<QAbstractItemView *>(ui()->listView)}) {
            QCOMPARE(view->model()->objectName(), QStringLiteral("ZORSearchModel"));
            QVERIFY(!view->dragEnabled());
            QVERIFY(!view->acceptDrops());
        }
        QStringList found = shownNames(ui()->treeView->model());
        found.sort();
        // A name matches by its beginning, whatever the case: Beta contains an "a" but is missing.
        // Both vaults are searched, and a vault itself can be a result. The list is sorted first
        // because the order of results is not under test; capitals sort before small letters.
        QCOMPARE(found, (QStringList{"Abacus", "Alpha", "about", "apples"}));
        QVERIFY(!ui()->actionAdd_Files->isEnabled());
        QVERIFY(!ui()->actionNew_Folder->isEnabled());
        QVERIFY(!ui()->actionAdd_Existing_Vault->isEnabled());
        QVERIFY(ui()->actionList->isChecked());
        QCOMPARE(ui()->zorViewStackedWidget->currentIndex(), page);
        // The search leaves the contents model's root alone, which is what clearing the box
        // returns to.
        QCOMPARE(contents()->getRootItem(), v);
        QVERIFY(idle()->isActive());

        // Typed after the first letter, so the box now reads "ab"; the next keys make it "abzz",
        // which matches nothing.
        QTest::keyClicks(box, QStringLiteral("b"));
        found = shownNames(ui()->listView->model());
        found.sort();
        QCOMPARE(found, (QStringList{"Abacus", "about"}));
        QTest::keyClicks(box, QStringLiteral("zz"));
        QCOMPARE(ui()->treeView->model()->rowCount(), 0);

        box->clear();
        for (QAbstractItemView *view :
             {static_cast<QAbstractItemView *>(ui()->treeView), static_cast<QAbstractItemView *>(ui()->listView)}) {
            QCOMPARE(view->model(), contents());
            QVERIFY(view->dragEnabled());
            QVERIFY(view->acceptDrops());
        }
        QCOMPARE(contents()->getRootItem(), v);
        QVERIFY(ui()->actionAdd_Files->isEnabled());
    }

    // A word typed, erased with Backspace, another typed and Enter pressed,
    // each key where the keyboard is: the box keeps it throughout, and the
    // views follow every text.
    void searchKeepsTheKeyboard()
    {
        // A widget has focus only in the active window, so everything below depends on this.
        QVERIFY(s->activate());
        QLineEdit *box = ui()->qSearchLed;
        QTest::mouseClick(box, Qt::LeftButton);
        QTRY_VERIFY(box->hasFocus());
        // Keys go to whichever widget has the focus at that moment, not to the box by name. If
        // swapping the models moved the focus, the next letter would land elsewhere and the
        // results would not match.
        const auto keys = [](const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); };
        const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        keys(QStringLiteral("ap"));
        QCOMPARE(shownNames(ui()->treeView->model()), QStringList{"apples"});
        // Back to "a", so the wider result has to return: results must be able to grow as well as
        // shrink.
        key(Qt::Key_Backspace);
        QStringList found = shownNames(ui()->treeView->model());
        found.sort();
        QCOMPARE(found, (QStringList{"Abacus", "Alpha", "about", "apples"}));
        key(Qt::Key_Backspace);
        QVERIFY(box->text().isEmpty());
        QVERIFY(box->hasFocus());
        QCOMPARE(ui()->treeView->model(), contents());
        QCOMPARE(contents()->getRootItem(), v);

        keys(QStringLiteral("ab"));
        // Enter must leave the text, the focus and the results as they are.
        key(Qt::Key_Return);
        QCOMPARE(box->text(), QStringLiteral("ab"));
        QVERIFY(box->hasFocus());
        found = shownNames(ui()->treeView->model());
        found.sort();
        QCOMPARE(found, (QStringList{"Abacus", "about"}));
        QCOMPARE(ui()->treeView->model()->objectName(), QStringLiteral("ZORSearchModel"));
    }
};

// The Q_OBJECT class is defined in a source file, so its moc output has to be included after it.
QTEST_MAIN(TstViewModes)
#include "tst_viewmodes.moc"
