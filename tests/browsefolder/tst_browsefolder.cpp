/*
 * Drives the folder dialog with real mouse and key events over a small vault tree that is rebuilt
 * for each test. One login session and one shared tree model last for the whole run. init() fills
 * the file system singleton, hands it to the model and shows a new dialog, and cleanup() destroys
 * that dialog before it empties the tree. Tests turn items into view rows through rowOf(), then
 * compare the state of OK, the dialog's result, its chosen path and item, and its userAction()
 * signals.
 */
#include "LoginSession.h"
#include "ModalDriver.h"
#include "ZORBrowseFolderDialog.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORFolder.h"
#include "ZORTreeView.h"
#include "ZORView.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TstBrowseFolder : public QObject
{
    Q_OBJECT

private:
    // Its main window is the parent of each dialog. Declared before d, so d is destroyed first if
    // a dialog is still held at the end.
    LoginSession s;
    ZORFileSystemTreeModel *tree = nullptr;
    std::unique_ptr<ZORBrowseFolderDialog> d;

    ZORTreeView *view() const { return d->findChild<ZORTreeView *>(QStringLiteral("dirBrowserView")); }
    QPushButton *button(QDialogButtonBox::StandardButton which) const
    {
        return d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
    }

    // The row of `item`, its ancestors expanded.
    QModelIndex rowOf(ZORItem *item)
    {
        // The climb stops below the file system root, which has no row of its own, so a vault is
        // looked up under the invalid index. For V/F/G the calls resolve V, then F under V, then G
        // under F, and expand V and F on the way; a row under a collapsed parent would have no
        // rectangle to click.
        QModelIndex index;
        if (ZORItem *parent = item->GetParent(); parent && parent != ZORFileSystem::getInstance()) {
            index = rowOf(parent);
            view()->expand(index);
        }
        return tree->index(tree->getItemRow(item), 0, index);
    }

    void click(ZORItem *item)
    {
        const QModelIndex index = rowOf(item);
        // Scrolling comes before visualRect(), whose result depends on the scroll position. The
        // click goes to the viewport because that is the widget of an item view that takes mouse
        // events.
        view()->scrollTo(index);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(index).center());
    }

    // A point below the last row.
    QPoint emptyArea() const { return QPoint(5, view()->viewport()->height() - 3); }

private slots:
    void initTestCase()
    {
        QVERIFY(s.start());
        tree = ZORFileSystemTreeModel::getInstance(nullptr);
    }

    // Two vaults "A" (shown as "A [1]" and "A [2]") and "V" with V/F/G.
    void init()
    {
        ZORFileSystem *root = ZORFileSystem::getInstance();
        root->removeAll();
        const QString folder = s.mount;
        // The order of adding matters: choose_data() names the vaults by index, 0 and 1 for the
        // two "A" and 2 for "V".
        root->addVault(QStringLiteral("A"), folder, s.serial);
        // Two vaults of one name come only from vault lists; attached as they are.
        auto *second = new ZORVault(root, QStringLiteral("A"), folder, s.serial);
        second->setLoaded(true);
        root->addItem(second);
        root->addVault(QStringLiteral("V"), folder, s.serial)
            ->addFolder(QStringLiteral("F"))
            ->addFolder(QStringLiteral("G"));
        // Runs once both "A" vaults are attached, as the shown names depend on the duplicates
        // being there. The model gets the root only after the tree is complete.
        root->solveDuplicateVaultName();
        tree->setRootItem(root);
        d = std::make_unique<ZORBrowseFolderDialog>(s.w.get());
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    }

    void cleanup()
    {
        // The dialog goes first, because its view still shows the items that removeAll() takes out
        // of the tree.
        d.reset();
        ZORFileSystem::getInstance()->removeAll();
        tree->setRootItem(ZORFileSystem::getInstance());
    }

    void asBuilt()
    {
        // Minimum and maximum equal to the size mean that the user cannot resize the dialog.
        QCOMPARE(d->size(), QSize(392, 303));
        QCOMPARE(d->minimumSize(), QSize(392, 303));
        QCOMPARE(d->maximumSize(), QSize(392, 303));
        QCOMPARE(d->windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Select a target folder:"));
        QCOMPARE(button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
        QCOMPARE(button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
        QVERIFY(!button(QDialogButtonBox::Ok)->isEnabled());
        QCOMPARE(view()->model(), tree);
        QVERIFY(view()->isHeaderHidden());
        QVERIFY(!view()->isSortingEnabled());
        QCOMPARE(view()->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(view()->dragDropMode(), QAbstractItemView::NoDragDrop);
        QVERIFY(!view()->acceptDrops());
        QVERIFY(view()->geometry().width() > 300);

        // Pressing on a row and moving with the button held starts no drag.
        int drags = 0;
        // Takes the place of the real drag loop and counts the calls. It refers to the local
        // counter, so it is taken out again before the function returns, with no check in between
        // that could leave early.
        ZORView::setDragRunner([&](QDrag *, Qt::DropActions) {
            ++drags;
            return Qt::IgnoreAction;
        });
        const QPoint at = view()->visualRect(rowOf(ZORFileSystem::getInstance()->getItem("V"))).center();
        QTest::mousePress(view()->viewport(), Qt::LeftButton, {}, at);
        // The moves end 10, 20, 30 and 40 pixels from the press, well past Qt's usual drag
        // distance. The events are built by hand so that they report the left button as held.
        for (int step = 1; step <= 4; ++step) {
            QMouseEvent move(QEvent::MouseMove, at + QPoint(10 * step, 0), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(view()->viewport(), &move);
        }
        QTest::mouseRelease(view()->viewport(), Qt::LeftButton, {}, at + QPoint(40, 0));
        ZORView::setDragRunner({});
        QCOMPARE(drags, 0);
    }

    void choose_data()
    {
        // "names" is the way down from the vault at index "vault", and "path" is what the dialog
        // should report. With F, G and 2 the walk starts at V and ends at G.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("vault");
        QTest::addColumn<QString>("path");
        QTest::newRow("vault") << QStringList{} << 2 << "V";
        QTest::newRow("two levels down") << QStringList{"F", "G"} << 2 << "V/F/G";
        // Shown under another name: the path is what findItemByPath resolves.
        QTest::newRow("second of two names") << QStringList{} << 1 << "A [2]";
    }
    void choose()
    {
        QFETCH(QStringList, names);
        QFETCH(int, vault);
        QFETCH(QString, path);
        ZORItem *item = ZORFileSystem::getInstance()->getItemAt(vault);
        // An empty list leaves the vault itself as the item. The cast needs each item that is left
        // behind to be a container, which V and F are.
        for (const QString &name : names)
            item = static_cast<ZORItemContainer *>(item)->getItem(name);
        QSignalSpy activity(d.get(), SIGNAL(userAction()));
        click(item);
        QVERIFY(button(QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(activity.count() >= 1);
        QTest::mouseClick(button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(d->getSelectedFolderPath(), path);
        QCOMPARE(d->getSelectedFolderItem(), item);
        // The path must lead back to the very same object, which matters for "A [2]", as both
        // vaults were created under the name "A".
        QCOMPARE(ZORFileSystem::getInstance()->findItemByPath(path), item);
    }

    void doubleClickDoesNotAccept()
    {
        QSignalSpy activity(d.get(), SIGNAL(userAction()));
        const QPoint at = view()->visualRect(rowOf(ZORFileSystem::getInstance()->getItem("V"))).center();
        QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(button(QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(activity.count() >= 1);
        // Rejected is also the result of a dialog that has not finished, so the visibility is what
        // shows that it is still open.
        QVERIFY(d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Rejected));
    }

    void nothingCurrentIsRefused()
    {
        d->setWindowTitle(QStringLiteral("Tarnwell - Move"));
        click(ZORFileSystem::getInstance()->getItem("V"));
        // This click clears the current row but leaves OK enabled, so the refusal has to come from
        // the handler of OK and not from a disabled button.
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, emptyArea());
        QVERIFY(!view()->currentIndex().isValid());
        QVERIFY(button(QDialogButtonBox::Ok)->isEnabled());

        QSignalSpy activity(d.get(), SIGNAL(userAction()));
        // The spy starts after the clicks in the view and so sees only the press of OK: one signal
        // by the time the box is up and a second after it. The -1 would remain if the box never
        // appeared.
        int activityAtBox = -1;
        ModalDriver driver;
        // Queued before the click, because the click on OK returns only after the message box has
        // closed.
        driver.expectClass("QMessageBox")
            .run([&](QWidget *) { activityAtBox = activity.count(); })
            .click("OK");
        QTest::mouseClick(button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.seen().value(0).title, QStringLiteral("Tarnwell - Move"));
        QCOMPARE(driver.seen().value(0).text, QStringLiteral("Please select a target folder."));
        QCOMPARE(activityAtBox, 1);
        QCOMPARE(activity.count(), 2);
        QVERIFY(d->isVisible());
        QVERIFY(button(QDialogButtonBox::Ok)->isEnabled());

        click(ZORFileSystem::getInstance()->getItem("V"));
        QTest::mouseClick(button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(d->getSelectedFolderPath(), QStringLiteral("V"));
    }

    void cancel()
    {
        // With nothing current, the path is empty and the item null after Cancel.
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, emptyArea());
        QTest::mouseClick(button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QCOMPARE(d->result(), int(QDialog::Rejected));
        QCOMPARE(d->getSelectedFolderPath(), QString());
        QCOMPARE(d->getSelectedFolderItem(), nullptr);

        d->show();
        click(ZORFileSystem::getInstance()->getItem("V"));
        // Escape rejects, yet the path still reads "V": the getters follow the current row, so a
        // caller must look at the result first.
        QTest::keyClick(view(), Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Rejected));
        QCOMPARE(d->getSelectedFolderPath(), QStringLiteral("V"));
    }

    // The lock ends the choice when the owner joins it, as the move command does.
    void lockRejects()
    {
        connect(s.w.get(), SIGNAL(appLocked()), d.get(), SLOT(reject()));
        // init() has already shown the dialog; it is hidden so that exec() opens it anew.
        d->hide();
        // The timer fires only inside the event loop of exec(). A row is chosen first, so the
        // rejection does not depend on an empty selection.
        QTimer::singleShot(0, [&] {
            click(ZORFileSystem::getInstance()->getItem("V"));
            QMetaObject::invokeMethod(s.w.get(), "appLocked");
        });
        QCOMPARE(d->exec(), int(QDialog::Rejected));
    }

    void languageChange()
    {
        // Overwritten first, so that the right texts afterwards can only come from the handling of
        // the event.
        d->setWindowTitle(QStringLiteral("x"));
        d->findChild<QLabel *>(QStringLiteral("label"))->setText(QStringLiteral("x"));
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(d.get(), &change);
        QCOMPARE(d->windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Select a target folder:"));
    }
};

QTEST_MAIN(TstBrowseFolder)
#include "tst_browsefolder.moc"
