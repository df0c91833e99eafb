/*
 * Tests ZORListView from the outside: its settings, background colour, mouse and key handling,
 * selection order and painting. Tests that need content put a small model behind a view, send it
 * events, and read back signals, the selection or grabbed pixels. The view goes by the model's
 * objectName, so a plain item model with the right name can stand in for a real one. The vault
 * tests use singletons that outlive a test, so what one changes there is put back at its end.
 */
#include "FileFixtures.h"
#include "LocalFileSystemModel.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORFolder.h"
#include "ZORListView.h"
#include "ZORSearchModel.h"
#include "ZORStickManager.h"
#include "ZORVault.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{
// Counts the drags the view would start.
class DragCountingView : public ZORListView
{
public:
    int drags = 0;

protected:
    void startDrag() override { ++drags; }
};

// The view picks its background by the object name, so `name` decides which pane the rows pass
// for. The caller owns the model and must keep it while a view uses it; the model owns its items.
std::unique_ptr<QStandardItemModel> named(const QString &name, int rows)
{
    auto model = std::make_unique<QStandardItemModel>(rows, 1);
    model->setObjectName(name);
    for (int r = 0; r < rows; ++r)
        model->setItem(r, 0, new QStandardItem(QStringLiteral("item %1").arg(r)));
    return model;
}

void show(QListView &view, QAbstractItemModel *model)
{
    view.setModel(model);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

QPoint centreOf(const QListView &view, int row)
{
    // visualRect() is in viewport coordinates, which is why the mouse events go to the viewport
    // and not to the view.
    return view.visualRect(view.model()->index(row, 0)).center();
}
} // namespace

class TstListView : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        ZORListView view;
        QVERIFY(view.isWrapping());
        QCOMPARE(view.viewMode(), QListView::IconMode);
        QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectItems);
        QCOMPARE(view.selectionMode(), QAbstractItemView::ExtendedSelection);
        QVERIFY(view.viewport()->acceptDrops());
        QVERIFY(view.dragEnabled());
        QVERIFY(view.showDropIndicator());
    }

    void background_data()
    {
        QTest::addColumn<QString>("modelName");
        QTest::addColumn<QColor>("base");
        QTest::newRow("contents") << "ZORFileSystemModel" << QColor(Qt::white);
        QTest::newRow("folder tree") << "ZORFileSystemTreeModel" << QColor(Qt::white);
        QTest::newRow("local") << "LocalFileSystemModel" << QColor(Qt::white);
        QTest::newRow("search") << "ZORSearchModel" << QColor(245, 244, 237);
    }
    void background()
    {
        QFETCH(QString, modelName);
        QFETCH(QColor, base);
        ZORListView view;
        // From the other colour, so each row shows a change.
        auto first = named(base == QColor(Qt::white) ? QStringLiteral("ZORSearchModel")
                                                     : QStringLiteral("ZORFileSystemModel"), 1);
        auto model = named(modelName, 1);
        view.setModel(first.get());
        view.setModel(model.get());
        // A palette keeps a separate brush for each group, so setting just the active one would
        // leave the old colour in an inactive window or a disabled view.
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(view.palette().brush(group, QPalette::Base).color(), base);
    }

    // The main window switches drops off on the computer pane's list.
    void noDropsWhenSwitchedOff()
    {
        ZORListView view;
        view.setObjectName(QStringLiteral("fsListView"));
        view.setAcceptDrops(false);
        QVERIFY(!view.acceptDrops());
        // Drag events arrive at the viewport, so switching off only the outer widget would not be
        // enough.
        QVERIFY(!view.viewport()->acceptDrops());
    }

    void leftPressOnFreeArea()
    {
        ZORListView view;
        // In list mode three rows of text fill only the top of the 400 by 300 view, so (300, 250)
        // lies on no item.
        view.setViewMode(QListView::ListMode);
        auto model = named(QStringLiteral("ZORFileSystemModel"), 3);
        show(view, model.get());
        // Under extended selection this also selects row 1, so the press has both a selection and
        // a current item to clear.
        view.setCurrentIndex(model->index(1, 0));
        QSignalSpy cleared(&view, &ZORListView::zorClearSelection);
        QSignalSpy clicked(&view, &QAbstractItemView::clicked);

        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!view.selectionModel()->hasSelection());
        QVERIFY(!view.currentIndex().isValid());
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));

        // On an item: clicked with the item, no clearing.
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(view, 2));
        // Still the one signal from the first press. The click is counted before the release, so
        // it comes from the view's own press handling; the base class emits clicked on release.
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().value<QModelIndex>(), model->index(2, 0));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(view, 2));
    }

    void dragStartsOnlyPastTheDistance()
    {
        DragCountingView view;
        auto model = named(QStringLiteral("ZORFileSystemModel"), 3);
        show(view, model.get());
        const QPoint start = centreOf(view, 0);
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, start);
        const auto move = [&view](const QPoint &to) {
            // Built by hand so that the event states the left button as held. A move is caused by
            // no button, hence Qt::NoButton before it.
            QMouseEvent e(QEvent::MouseMove, to, view.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
            QApplication::sendEvent(view.viewport(), &e);
        };
        // With a start distance of 10, a move of 9 pixels starts nothing and one of 10 does: the
        // limit itself counts as far enough.
        move(start + QPoint(QApplication::startDragDistance() - 1, 0));
        QCOMPARE(view.drags, 0);
        move(start + QPoint(QApplication::startDragDistance(), 0));
        QCOMPARE(view.drags, 1);
        // While search results show, dragging is off.
        view.setDragEnabled(false);
        move(start + QPoint(40, 0));
        QCOMPARE(view.drags, 1);
    }

    void returnActsAsDoubleClick_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("doubleClicks");
        QTest::newRow("Return") << int(Qt::Key_Return) << 1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 0;
    }
    void returnActsAsDoubleClick()
    {
        QFETCH(int, key);
        QFETCH(int, doubleClicks);
        ZORListView view;
        auto model = named(QStringLiteral("ZORFileSystemModel"), 3);
        show(view, model.get());
        view.setCurrentIndex(model->index(2, 0));
        QSignalSpy spy(&view, &QAbstractItemView::doubleClicked);
        QTest::keyClick(&view, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(spy.count(), doubleClicks);
        if (doubleClicks)
            QCOMPARE(spy.first().first().value<QModelIndex>(), model->index(2, 0));
    }

    void selectedModelIndexesLastFirst()
    {
        QTemporaryDir dir;
        for (const char *name : {"a.txt", "b.txt", "c.txt", "d.txt"})
            writeFixture(dir.filePath(QLatin1String(name)), "x");
        LocalFileSystemModel model(nullptr);
        model.setObjectName(QStringLiteral("LocalFileSystemModel"));
        model.setRootPath(dir.path());
        ZORListView view;
        view.setObjectName(QStringLiteral("fsListView"));
        show(view, &model);
        // Select adds to what is there, so the selection keeps the order 2, 0, 3 and the view must
        // return 3, 0, 2: the row picked last comes first, whatever its place in the list.
        for (int row : {2, 0, 3})
            view.selectionModel()->select(model.index(row, 0), QItemSelectionModel::Select);
        const QList<QModelIndex> indexes = view.getSelectedModelIndexes();
        QCOMPARE(indexes.size(), 3);
        QCOMPARE(indexes.at(0).row(), 3);
        QCOMPARE(indexes.at(1).row(), 0);
        QCOMPARE(indexes.at(2).row(), 2);
        // The computer pane has no vault items.
        QVERIFY(view.getSelectedZORItems().isEmpty());
    }

    void selectedVaultItems()
    {
        QTemporaryDir disk;
        ZORStickManager::getInstance()->addStick(QStringLiteral("SER"), disk.path(), QStringLiteral("sdx"), 1, 1,
                                                 QString(), QString(), QStringLiteral("sdx"),
                                                 QStringLiteral("0x0001"), QStringLiteral("0x0002"));
        ZORFileSystem *root = ZORFileSystem::getInstance();
        ZORVault *vault = root->addVault(QStringLiteral("V"), disk.path(), QStringLiteral("SER"));
        ZORFolder *docs = vault->addFolder(QStringLiteral("Docs"));
        ZORFile *file = vault->addFile();
        file->SetName(QStringLiteral("a.txt"));
        ZORFileSystemModel *contents = ZORFileSystemModel::getInstance(nullptr);
        contents->setRootItem(vault);
        ZORListView view;
        view.setObjectName(QStringLiteral("listView"));
        show(view, contents);
        view.selectionModel()->select(contents->index(1, 0), QItemSelectionModel::Select);
        view.selectionModel()->select(contents->index(0, 0), QItemSelectionModel::Select);
        QCOMPARE(view.getSelectedZORItems(), (QList<ZORItem *>{file, docs}));
        QCOMPARE(view.getSelectedItemNames(), (QStringList{"a.txt", "Docs"}));
        QVERIFY(view.isSelectedItem(docs));
        // The vault is the root of the list, so its children are rows but it is not.
        QVERIFY(!view.isSelectedItem(vault));
        // The view lets go of the model before the items behind it are removed. The shared
        // contents model then goes back to the file system root, since it would otherwise still
        // refer to the removed vault.
        view.setModel(nullptr);
        root->removeAll();
        contents->setRootItem(root);
        delete ZORStickManager::getInstance()->removeStick(QStringLiteral("SER"));
    }

    // The hint and watermark of the details view: only over the contents model.
    void emptyPaneHint()
    {
        ZORFileSystemModel *contents = ZORFileSystemModel::getInstance(nullptr);
        contents->setRootItem(ZORFileSystem::getInstance());
        ZORListView view;
        view.setObjectName(QStringLiteral("listView"));
        view.setModel(contents);
        view.resize(900, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage painted = view.grab().toImage();
        // The name is read while painting, so a rename turns the hint and watermark off without
        // resetting the view. It is put back before the pixels are checked, because a failed check
        // leaves the function at once and the model is shared.
        contents->setObjectName(QStringLiteral("Plain"));
        const QImage plain = view.grab().toImage();
        contents->setObjectName(QStringLiteral("ZORFileSystemModel"));
        int grey = 0;
        const QRgb hint = QColor(Qt::lightGray).rgb();
        // Text edges blend into other shades, so only pixels of the exact grey count, and only
        // where the plain picture has another colour.
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (painted.pixel(x, y) == hint && plain.pixel(x, y) != hint)
                    ++grey;
        QVERIFY2(grey > 50, qPrintable(QString::number(grey)));
        QVERIFY(painted != plain);
    }
};

QTEST_MAIN(TstListView)
#include "tst_listview.moc"
