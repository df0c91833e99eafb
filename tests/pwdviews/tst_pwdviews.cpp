/*
 * Tests the account list and the group tree of the password window: how they fill, sort, share out
 * column widths, start drags and take drops. Small stores built by fill() are shown in a lone view
 * or in the whole dialog of the Window fixture, and results are compared as text from shape(),
 * titles(), groups() and accounts(). dragFrom() starts a drag with mouse events; the drop half is
 * sent as separate enter, hover and drop events, whose source is gSource. init() therefore resets
 * gSource and installs testSource before a test runs. Drop rules are checked first as plain
 * functions, then through a window.
 */
#include "CipherKeys.h"
#include "DragEvents.h"
#include "EntryViewItem.h"
#include "FileCipher.h"
#include "GroupViewItem.h"
#include "MainWindowState.h"
#include "ModalDriver.h"
#include "PwdDatabase.h"
#include "PwdEntryView.h"
#include "PwdGroupView.h"
#include "PwdManagerDialog.h"
#include "PwdWindow.h"
#include "ui_PwdManagerDialog.h"

#include <QBuffer>
#include <QDrag>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using Levels = QList<QPair<QString, int>>;

namespace
{
// The drag source the views' drag events report.
QObject *gSource = nullptr;
// Installed as PwdGroupView::dragSourceOf, so a test decides where a drag seems to come from by
// setting gSource. Null stands for a drag that has no source object in this process.
QObject *testSource(const QDropEvent *)
{
    return gSource;
}

// Groups appended in list order with the given levels, as a stored list may
// hold them; accounts by (title, group position).
void fill(PwdDatabase &db, const Levels &groups, const QList<QPair<QString, int>> &accounts = {})
{
    // Levels are written as given and not derived from a parent, so a list may start below the top
    // or jump levels; badData() and rebuild() depend on that.
    for (const auto &g : groups) {
        CListGroup *group = db.addGroup(nullptr);
        group->title = g.first;
        group->level = quint16(g.second);
    }
    // Accounts come after the groups because the second number is a position in the group list and
    // is turned into that group's id here. It must be below the number of groups.
    for (const auto &a : accounts) {
        CListEntry e;
        e.title = a.first;
        e.groupId = db.group(ulong(a.second))->id;
        // The password follows from the title, so an unmasked cell can be checked: "one" has to
        // show as "pw-one".
        e.password = QStringLiteral("pw-") + a.first;
        db.addEntry(&e);
    }
}

// The rows as shown: title, then the children in screen order in brackets.
QString shape(QTreeWidgetItem *row)
{
    QString text = row->text(0);
    QStringList children;
    for (int i = 0; i < row->childCount(); ++i)
        children << shape(row->child(i));
    // A row without children gets no brackets, so levels 0, 1, 2, 1, 0 for A to E read as
    // "A(B(C),D) E". Both the nesting and the order on screen end up in one string.
    return children.isEmpty() ? text : text + QLatin1Char('(') + children.join(QLatin1Char(',')) + QLatin1Char(')');
}
QString shape(QTreeWidget *view)
{
    QStringList rows;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        rows << shape(view->topLevelItem(i));
    return rows.join(QLatin1Char(' '));
}

QStringList titles(const QList<QTreeWidgetItem *> &rows)
{
    QStringList t;
    for (QTreeWidgetItem *row : rows)
        t << row->text(0);
    return t;
}

// Presses on a row (or a point) and moves far enough to start a drag; the
// drag returns at once on the test platform and stays as a child of the view
// until the events are processed.
QDrag *dragFrom(QAbstractItemView *view, const QPoint &start, int distance = QApplication::startDragDistance())
{
    // Deletes the drags left by earlier calls, since findChild() below would otherwise return an
    // old one and hide that no new drag began. A pointer returned by an earlier call is dangling
    // from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    // The event is built by hand so that it reports the left button as held while no button
    // changes, which is what a move during a press looks like. The default distance is exactly the
    // drag threshold, so reaching it has to be enough.
    QMouseEvent move(QEvent::MouseMove, start + QPoint(distance, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    // Null when the move started no drag, which is how callers test for a refusal.
    auto *drag = view->findChild<QDrag *>();
    // The release ends the press, so that the next call starts from a view with no button down.
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, start + QPoint(distance, 0));
    return drag;
}

// A manager window over a store of groups
//   A (A1 (A11), " Work", Work), B (work), Favorite Web Sites, Work ("work ")
// and accounts x1, dup, a3 in A and dup in B.
struct Window {
    // Declared before the dialog, so it is destroyed after it: members go in reverse order, and
    // the directory with the store file outlives the window using it.
    QTemporaryDir folder;
    std::unique_ptr<PwdManagerDialog> w;
    // Both views belong to the dialog and are valid as long as w is.
    PwdGroupView *tree = nullptr;
    PwdEntryView *list = nullptr;
    // One letter for each signal of the tree in the order of arrival: M for fileModified, E for
    // entryDropped, T for PwdStartTimeout. "MET" thus also checks the order.
    QString sent;

    // Goes through a file rather than handing over the store: the groups are written encrypted,
    // then the dialog gets the path and a key copy. Positions in the list matter, as the last
    // account's 5 is group B, counting A as 0.
    Window()
    {
        PwdDatabase db;
        fill(db,
             {{"A", 0}, {"A1", 1}, {"A11", 2}, {" Work", 1}, {"Work", 1}, {"B", 0}, {"work", 1},
              {"Favorite Web Sites", 0}, {"Work", 0}, {"work ", 1}},
             {{"x1", 0}, {"dup", 0}, {"a3", 0}, {"dup", 5}});
        const QString file = folder.filePath(QStringLiteral("pwd.dat"));
        FileCipher::writeFile512(db.toBytes(), file, PwdWindow::driveKey().constData());
        w = std::make_unique<PwdManagerDialog>(file, PwdWindow::keyCopy(), folder.path());
        w->show();
        tree = w->ui->GroupView;
        list = w->ui->EntryView;
        // A row under a collapsed parent has no rectangle on screen, so the tests could neither
        // press nor drop on it.
        tree->expandAll();
        QObject::connect(tree, &PwdGroupView::fileModified, [this] { sent += QLatin1Char('M'); });
        QObject::connect(tree, &PwdGroupView::entryDropped, [this] { sent += QLatin1Char('E'); });
        QObject::connect(tree, &PwdGroupView::PwdStartTimeout, [this] { sent += QLatin1Char('T'); });
    }
    // The row of the n-th group titled so, in list order.
    GroupViewItem *row(const QString &title, int n = 0) const
    {
        // The short-circuit order matters: n goes down just on a title match, so row("Work", 1)
        // passes the "Work" below A and returns the top-level one. The check of r->group skips the
        // search row, which has none. Titles match exactly, so " Work" is a different group.
        for (GroupViewItem *r : tree->groupItems)
            if (r->group && r->group->title == title && n-- == 0)
                return r;
        return nullptr;
    }
    QTreeWidgetItem *account(const QString &title) const
    {
        // Looks through the rows now in the list, so the group shown decides which "dup" is found.
        // Null if that group has no such account.
        for (EntryViewItem *r : list->items)
            if (r->entry->title == title)
                return r;
        return nullptr;
    }
    QStringList groups() const
    {
        QStringList t;
        // The level becomes leading dashes, so a group A11 at level 2 reads "--A11". One list of
        // strings then shows the order, the nesting and the titles after a drop.
        for (int i = 0; i < w->database->numGroups(); ++i)
            t << QString(w->database->group(ulong(i))->level, QLatin1Char('-')) + w->database->group(ulong(i))->title;
        return t;
    }
    QStringList accounts() const
    {
        QStringList t;
        // Written as title@group in store order. Two groups are titled "Work", so the text alone
        // does not say which of them holds an account. An account's group has to exist, since its
        // index is used directly to fetch the title.
        for (int i = 0; i < w->database->numEntries(); ++i) {
            const CListEntry *e = w->database->entry(ulong(i));
            t << e->title + QLatin1Char('@') + w->database->group(ulong(w->database->getGroupIndex(e->groupId)))->title;
        }
        return t;
    }
};
} // namespace

class TstPwdViews : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. dragSourceOf is static and
    // so shared by all group views, including those a test creates later.
    void init()
    {
        gSource = nullptr;
        PwdGroupView::dragSourceOf = testSource;
    }

    void list();
    void listOrder();
    void columnWidths();
    void accountDrag();
    void rebuild_data();
    void rebuild();
    void searchRow();
    void groupDrag();
    void dragRules_data();
    void dragRules();
    void drops_data();
    void drops();
    void foreignDrags_data();
    void foreignDrags();
    void badData();
};

// One view is taken through group fills, a refill with a selection, an empty group and search
// results. The steps build on each other: the account moved in the middle is why the last fill has
// four rows.
void TstPwdViews::list()
{
    PwdDatabase db;
    fill(db, {{"G", 0}, {"H", 0}, {"Empty", 0}},
         {{"one", 0}, {"other", 1}, {"two", 0}, {"three", 0}});
    // A comment of two lines, because the cell is expected to show just the first.
    db.entry(0)->comment = QStringLiteral("first line\nsecond line");
    db.entry(2)->comment = QStringLiteral("single");
    // The store's images are red; the web-site icon cache has a green one for the first account's site.
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QVector<QPixmap> icons{red};
    db.setIcons(&icons);
    db.entry(0)->url = QStringLiteral("https://icons.example/login");
    db.entry(2)->url = QStringLiteral("https://elsewhere.example/");
    QImage green(16, 16, QImage::Format_ARGB32);
    green.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    green.save(&buffer, "PNG");
    QTemporaryDir folder;
    MainWindowState::xmlIconsFile = folder.filePath(QStringLiteral("favicons.zor"));
    // The cache is looked up by host name: the first account's address has the host icons.example
    // and gets the green image, while elsewhere.example has no item and falls back to the store's
    // red one.
    FileCipher::writeFile512("<?xml version=\"1.0\"?><Image><Item><name>icons.example</name><icon>" +
                                 png.toBase64() + "</icon></Item></Image>",
                             MainWindowState::xmlIconsFile, CipherKeys::archiveKey().constData());
    // Samples the middle of the 16 by 16 icon, which is enough as both images are one plain
    // colour.
    auto colour = [](const QTreeWidgetItem *row) { return row->icon(0).pixmap(16, 16).toImage().pixelColor(8, 8); };
    PwdEntryView view;
    view.resize(600, 300);

    QHeaderView *header = view.header();
    QCOMPARE(view.columnCount(), 5);
    QCOMPARE(view.headerItem()->text(0) + '|' + view.headerItem()->text(1) + '|' + view.headerItem()->text(2) + '|' +
                 view.headerItem()->text(3) + '|' + view.headerItem()->text(4),
             QStringLiteral("Title|User Name|URL|Password|Comments"));
    QVERIFY(header->isSectionHidden(3));
    // The URL column takes the width the others leave, so it alone is not sized by hand.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(header->sectionResizeMode(i), i == 2 ? QHeaderView::Stretch : QHeaderView::Interactive);
    // No font of its own: the list and its menu take the window's.
    QVERIFY(!view.testAttribute(Qt::WA_SetFont));
    QVERIFY(!view.contextMenu->testAttribute(Qt::WA_SetFont));
    QVERIFY(view.alternatingRowColors());

    // No store, or group 0: empty, and the last group is kept.
    view.currentGroupId = 7;
    view.updateItems(db.group(0)->id, true);
    QVERIFY(view.items.isEmpty() && view.currentGroupId == 7);
    view.database = &db;
    view.updateItems(0, true);
    QVERIFY(view.items.isEmpty() && view.currentGroupId == 7);

    // Exactly the group's accounts in store order; cells unmasked on request.
    view.updateItems(db.group(0)->id, false);
    // The account "other" of group H lies between "one" and "two" in the store and must not show
    // up here.
    QCOMPARE(view.currentGroupId, db.group(0)->id);
    QCOMPARE(titles({view.items.cbegin(), view.items.cend()}), QStringList({"one", "two", "three"}));
    QCOMPARE(view.items.at(0)->text(3), QStringLiteral("pw-one"));
    QCOMPARE(view.items.at(0)->text(4), QStringLiteral("first line"));
    QCOMPARE(view.items.at(1)->text(4), QStringLiteral("single"));
    QCOMPARE(colour(view.items.at(0)), QColor(Qt::green));
    QCOMPARE(colour(view.items.at(1)), QColor(Qt::red));

    // Selected accounts are selected again after a refill that moved them.
    view.items.at(0)->setSelected(true);
    view.items.at(2)->setSelected(true);
    db.moveEntry(db.entry(1), db.group(0));
    view.updateItems(db.group(0)->id, true);
    QCOMPARE(titles({view.items.cbegin(), view.items.cend()}), QStringList({"one", "other", "two", "three"}));
    QStringList selected = titles(view.selectedItems());
    // Sorted because the order in which the selection is reported is not what is tested.
    selected.sort();
    QCOMPARE(selected, QStringList({"one", "three"}));
    QCOMPARE(view.items.at(0)->text(3), QStringLiteral("******"));

    // An empty group drops the memory.
    view.updateItems(db.group(2)->id, true);
    view.updateItems(db.group(0)->id, true);
    QVERIFY(view.selectedItems().isEmpty());

    // Search results: the ids' order, unknown ids skipped, and no drag starts.
    QList<unsigned int> ids{db.entry(2)->id, 4711, db.entry(0)->id};
    // The ids run against store order, "two" before "one", so a list filled in store order would
    // fail. The id between them belongs to no account and must leave no row.
    view.showSearchResults(ids, false);
    QVERIFY(view.searchMode);
    QCOMPARE(titles({view.items.cbegin(), view.items.cend()}), QStringList({"two", "one"}));
    view.show();
    // With the view exposed the row has a real rectangle, so the missing drag below is due to
    // search mode and not to a press that hit nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(!dragFrom(&view, view.visualItemRect(view.items.at(0)).center()));

    // updateItems() refills the last group, masked, with the store's icons.
    view.refreshItems(false);
    // refreshItems() repeats the search rather than going back to the group: "two" is still first,
    // whereas the group starts with "one". Its argument switches the masking, here off.
    QCOMPARE(view.items.at(0)->text(3), QStringLiteral("pw-two"));
    view.updateItems();
    QVERIFY(!view.searchMode);
    QCOMPARE(view.items.size(), 4);
    QCOMPARE(view.items.at(0)->text(3), QStringLiteral("******"));
    // The same account was green when a group id was passed; called without arguments,
    // updateItems() leaves the web-site icon out.
    QCOMPARE(colour(view.items.at(0)), QColor(Qt::red));
}

// Sorts by title and looks for equal titles that swapped places.
void TstPwdViews::listOrder()
{
    // Stable: equal titles keep the store's order (the tests run in the C
    // locale, where the locale's order is the characters' order).
    PwdDatabase db;
    fill(db, {{"G", 0}}, {{"b", 0}, {"same", 0}, {"a", 0}, {"same", 0}, {"c", 0}});
    // The user name is appended to the title below, so the two accounts called "same" can be told
    // apart.
    db.entry(1)->userName = QStringLiteral("first");
    db.entry(3)->userName = QStringLiteral("second");
    PwdEntryView view;
    view.database = &db;
    view.setSortingEnabled(true);
    view.sortByColumn(0, Qt::AscendingOrder);
    view.updateItems(db.group(0)->id, true);
    QStringList shown;
    for (int i = 0; i < view.topLevelItemCount(); ++i)
        shown << view.topLevelItem(i)->text(0) + view.topLevelItem(i)->text(1);
    QCOMPARE(shown, QStringList({"a", "b", "c", "samefirst", "samesecond"}));
}

// Widths are kept as shares of the viewport, and what one column gains its neighbour loses. The
// shares live in a view while it exists and in gColumnSizes between views.
void TstPwdViews::columnWidths()
{
    // A fresh run starts from 15 and 10s of 85.
    QCOMPARE(QVector<int>(gColumnSizes, gColumnSizes + 8), QVector<int>({15, 10, 10, 10, 10, 10, 10, 10}));
    auto view = std::make_unique<PwdEntryView>();
    // A share is the stored size over the sum of the eight sizes: 15 + 7 * 10 = 85, so the title
    // starts with 15/85, about 0.18, and the others with 10/85, about 0.12.
    QCOMPARE(view->columnWidths.at(0), 15.0f / 85);
    QCOMPARE(view->columnWidths.at(7), 10.0f / 85);
    view->resize(500, 300);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    // Turns pixels into shares: widening a column by 20 pixels adds 20 / w to its share.
    const float w = float(view->viewport()->width());

    // Widening the title takes the width from the user name.
    QList<float> before = view->columnWidths;
    view->header()->resizeSection(0, view->header()->sectionSize(0) + 20);
    QVERIFY(qAbs(view->columnWidths.at(0) - (before.at(0) + 20 / w)) < 1e-5f);
    QVERIFY(qAbs(view->columnWidths.at(1) - (before.at(1) - 20 / w)) < 1e-5f);
    // Not when the user name would keep 2 pixels or less.
    before = view->columnWidths;
    // Picks a widening that leaves the user name at most one pixel but more than none. With a
    // width of 50.4 pixels it is 51 - 1 = 50 and 0.4 remain; with exactly 50 it is 49 and 1
    // remains. Both are under the limit, so no share may change.
    const int leave = int(std::ceil(before.at(1) * w)) - 1;
    view->OnColumnResized(0, 100, 100 + leave);
    QCOMPARE(view->columnWidths, before);
    // The last column takes from the one before it (from shares that leave
    // it room, whatever the showing made of them in this font).
    view->columnWidths = {0.2f, 0.1f, 0.2f, 0.2f, 0.1f, 0.1f, 0.05f, 0.05f};
    before = view->columnWidths;
    // Calls the slot directly, as just the difference between the old and new size counts. The
    // last column shrinks by 10 pixels, so column 3 gains 10 / w, although that column is hidden.
    view->OnColumnResized(4, 50, 40);
    QVERIFY(qAbs(view->columnWidths.at(3) - (before.at(3) + 10 / w)) < 1e-5f);

    // The next view of the run starts where this one ended.
    const QList<float> kept = view->columnWidths;
    view.reset();
    for (int i = 0; i < 8; ++i)
        QCOMPARE(gColumnSizes[i], int(kept.at(i) * 10000));
    PwdEntryView next;
    QVERIFY(qAbs(next.columnWidths.at(0) - kept.at(0)) < 1e-3f);
}

// Checks what starts a drag of accounts and what the drag carries. The image widths are measured
// with the default font, so they hold for whatever font the machine has.
void TstPwdViews::accountDrag()
{
    PwdDatabase db;
    fill(db, {{"G", 0}}, {{"alpha", 0}, {"beta", 0}, {"gamma", 0}});
    PwdEntryView view;
    view.database = &db;
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.resize(500, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.updateItems(db.group(0)->id, true);
    const QPoint alpha = view.visualItemRect(view.items.at(0)).center();

    // Too short a move starts nothing.
    QVERIFY(!dragFrom(&view, alpha, QApplication::startDragDistance() - 1));

    // One row: its title on the image, one format of 8 bytes, a copy.
    QDrag *drag = dragFrom(&view, alpha);
    QVERIFY(drag);
    QCOMPARE(drag->mimeData()->formats(), QStringList{"pwdmanager/entry"});
    QCOMPARE(drag->mimeData()->data("pwdmanager/entry").size(), 8);
    QCOMPARE(drag->supportedActions(), Qt::CopyAction);
    QCOMPARE(titles(view.dragItems), QStringList{"alpha"});
    const QFontMetrics metrics{QFont()};
    // The image is as wide as the text plus 19 pixels and at least 16 high, even if the font is
    // lower than that.
    QCOMPARE(drag->pixmap().size(), QSize(metrics.horizontalAdvance("alpha") + 19, qMax(metrics.height(), 16)));
    const QImage image = drag->pixmap().toImage();
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::white));

    // Three selected rows: "3 items".
    view.selectAll();
    // A press without modifiers on a row that is already selected keeps the whole selection until
    // the release, so all three rows go along. The earlier drag pointer is invalid after this call
    // and is therefore replaced.
    drag = dragFrom(&view, alpha);
    QVERIFY(drag);
    QCOMPARE(view.dragItems.size(), 3);
    QCOMPARE(drag->pixmap().width(), metrics.horizontalAdvance("3 items") + 19);

    // A press on empty space clears the selection and starts none.
    QVERIFY(!dragFrom(&view, QPoint(20, view.viewport()->height() - 5)));
    QVERIFY(view.selectedItems().isEmpty() && view.dragItems.isEmpty());
}

// Each row gives titles with levels in list order and the tree expected from them, in the format
// of shape().
void TstPwdViews::rebuild_data()
{
    QTest::addColumn<Levels>("groups");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0 1 2 1 0") << Levels{{"A", 0}, {"B", 1}, {"C", 2}, {"D", 1}, {"E", 0}} << "A(B(C),D) E";
    // A jump from level 0 to 2 nests just one step deeper: a group becomes a child of the nearest
    // group before it with a lower level.
    QTest::newRow("0 2: a child") << Levels{{"A", 0}, {"B", 2}} << "A(B)";
    // The rows are sorted on screen, while the list order stays b before a.
    QTest::newRow("0 1 1, b before a") << Levels{{"r", 0}, {"b", 1}, {"a", 1}} << "r(a,b)";
    // After D at level 3, E at level 1 has to climb past C and B and become a second child of A.
    QTest::newRow("back from 3 to 1") << Levels{{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}, {"E", 1}, {"F", 0}}
                                       << "A(B(C(D)),E) F";
}

void TstPwdViews::rebuild()
{
    QFETCH(Levels, groups);
    QFETCH(QString, shown);
    PwdDatabase db;
    fill(db, groups);
    // Groups at even positions are stored as expanded, so neighbours differ and a view that opened
    // or closed everything would fail.
    for (int i = 0; i < db.numGroups(); ++i)
        db.group(ulong(i))->expanded = i % 2 == 0;
    PwdGroupView view;
    view.setSortingEnabled(true);
    view.sortByColumn(0, Qt::AscendingOrder);
    view.database = &db;
    QCOMPARE(view.headerItem()->text(0), QStringLiteral("Groups"));
    // Connected before the fill, so that the one signal expected from a rebuild is counted.
    QSignalSpy timeouts(&view, &PwdGroupView::PwdStartTimeout);
    view.updateItems();
    QCOMPARE(timeouts.count(), 1);
    QCOMPARE(shape(&view), shown);
    QCOMPARE(view.groupItems.size(), groups.size());
    for (int i = 0; i < groups.size(); ++i) {
        // groupItems keeps the order of the store whatever the sorting: in "r(a,b)" the item at 1
        // is b, though b is shown below a.
        QCOMPARE(view.groupItems.at(i)->group, db.group(ulong(i)));
        // Expansion is compared just for rows with children, where it can be seen.
        if (view.groupItems.at(i)->childCount())
            QCOMPARE(view.groupItems.at(i)->isExpanded(), i % 2 == 0);
    }
}

// Follows the extra "Search Results" row, which stands for no group: how it looks, where it sorts,
// and that it takes part in no drag or drop.
void TstPwdViews::searchRow()
{
    Window f;
    PwdGroupView *tree = f.tree;
    tree->searchResultsShown = true;
    // Filled twice on purpose: a second fill must replace the row and not add another, so the
    // count stays at the number of groups plus one.
    tree->updateItems();
    tree->updateItems();
    GroupViewItem *row = tree->groupItems.last();
    QCOMPARE(tree->groupItems.size(), f.w->database->numGroups() + 1);
    QCOMPARE(row->text(0), QStringLiteral("Search Results"));
    QVERIFY(!row->group && row->icon(0).isNull() && !row->parent());
    QVERIFY(row->font(0).italic() && row->font(0).weight() == 75);
    QVERIFY(tree->isSearchResultGroup(row) && !tree->isSearchResultGroup(tree->groupItems.first()));
    // Last among the top-level rows, whatever the titles and the direction.
    CListGroup *late = f.w->database->addGroup(nullptr);
    // "Zz" sorts after "Search Results" by title, and in descending order the other top-level
    // titles before S would follow it. Staying last in both directions therefore cannot come from
    // comparing titles.
    late->title = QStringLiteral("Zz");
    tree->updateItems();
    // Fetched again because the refill may have replaced the row.
    row = tree->groupItems.last();
    for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        tree->sortByColumn(0, order);
        QCOMPARE(tree->topLevelItem(tree->topLevelItemCount() - 1), row);
    }
    tree->sortByColumn(0, Qt::AscendingOrder);

    // It cannot be dragged, and takes no drop.
    tree->scrollToItem(row);
    QVERIFY(!dragFrom(tree, tree->visualItemRect(row).center()));
    // The same gesture works on an ordinary row, so the refusal above is due to the row. It also
    // makes B the dragged group for the drop below.
    QVERIFY(dragFrom(tree, tree->visualItemRect(f.row("B")).center()));
    gSource = tree;
    QMimeData mime;
    mime.setData("pwdmanager/group", QByteArray(8, '\0'));
    tree->scrollToItem(row);
    // Entering is accepted because format and source fit; the place is judged when hovering, and
    // there this row is refused.
    QVERIFY(enter(tree, tree->visualItemRect(row).center(), &mime).accepted);
    QVERIFY(!hover(tree, tree->visualItemRect(row).center(), &mime).accepted);
    const QStringList groups = f.groups();
    f.sent.clear();
    dropOn(tree, tree->visualItemRect(row).center(), &mime);
    QCOMPARE(f.groups(), groups);
    // A drop from the own tree reports M and T even when nothing moved; the unchanged group list
    // above is what shows the refusal.
    QCOMPARE(f.sent, QStringLiteral("MT"));
}

// Checks the image, format and action of a group drag. The row gets its own font, so the image has
// to be measured with that one and not with the view's.
void TstPwdViews::groupDrag()
{
    PwdDatabase db;
    fill(db, {{"Banking", 0}, {"Mail", 0}});
    PwdGroupView view;
    view.database = &db;
    view.resize(300, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.updateItems();
    // A small font: the image is still 16 high.
    QFont small;
    small.setPixelSize(9);
    view.groupItems.first()->setFont(0, small);
    const QFontMetrics metrics(small);
    // Makes sure the case is the intended one: with text of at most 16 pixels the minimum height
    // decides.
    QVERIFY(metrics.height() < 17);

    QDrag *drag = dragFrom(&view, view.visualItemRect(view.groupItems.first()).center());
    QVERIFY(drag);
    QCOMPARE(view.draggedItem, view.groupItems.first());
    QCOMPARE(drag->mimeData()->formats(), QStringList{"pwdmanager/group"});
    QCOMPARE(drag->mimeData()->data("pwdmanager/group").size(), 8);
    QCOMPARE(drag->supportedActions(), Qt::CopyAction);
    QCOMPARE(drag->pixmap().size(), QSize(metrics.horizontalAdvance("Banking") + 19, 16));
    // Two rows leave the bottom of the view empty, so there is no group to drag.
    QVERIFY(!dragFrom(&view, QPoint(20, view.viewport()->height() - 5)));
}

// A table for the static decision functions. In the column kind, 1 is a drag of accounts, 0 a drag
// of a group and -1 a refused drag; for -1 no move is accepted and the plan is DropRefused,
// wherever the pointer is.
void TstPwdViews::dragRules_data()
{
    QTest::addColumn<bool>("groupFormat");
    QTest::addColumn<bool>("entryFormat");
    QTest::addColumn<int>("origin");
    // Over: '-' empty space, 'S' the "Search Results" row, 'I' the dragged
    // group or its sub-tree, 'R' another row.
    QTest::addColumn<char>("over");
    QTest::addColumn<int>("draggedLevel");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("moveAccepted");
    QTest::addColumn<int>("plan");
    using G = PwdGroupView;
    // Row from y 0 to 20 unless said otherwise.
    QTest::newRow("accounts onto a row") << false << true << int(G::OwnEntryList) << 'R' << 0 << 10 << 1 << true
                                         << int(G::DropAccounts);
    QTest::newRow("accounts onto empty space") << false << true << int(G::OwnEntryList) << '-' << 0 << 10 << 1
                                               << false << int(G::DropNothing);
    QTest::newRow("accounts onto Search Results") << false << true << int(G::OwnEntryList) << 'S' << 0 << 10 << 1
                                                  << false << int(G::DropNothing);
    QTest::newRow("accounts from elsewhere") << false << true << int(G::ForeignDrag) << 'R' << 0 << 10 << -1
                                             << false << int(G::DropRefused);
    QTest::newRow("accounts from the tree") << false << true << int(G::OwnTree) << 'R' << 0 << 10 << -1 << false
                                            << int(G::DropRefused);
    QTest::newRow("group from elsewhere") << true << false << int(G::ForeignDrag) << 'R' << 1 << 10 << -1 << false
                                          << int(G::DropRefused);
    // Offers both formats and comes from the list, which would suit accounts. The group format
    // decides, and a group has to come from the tree.
    QTest::newRow("group from the list") << true << true << int(G::OwnEntryList) << 'R' << 1 << 10 << -1 << false
                                         << int(G::DropRefused);
    QTest::newRow("neither format") << false << false << int(G::OwnTree) << 'R' << 1 << 10 << -1 << false
                                    << int(G::DropRefused);
    QTest::newRow("group, top band") << true << false << int(G::OwnTree) << 'R' << 1 << 4 << 0 << true
                                     << int(G::DropTopFirst);
    QTest::newRow("group, row's middle") << true << false << int(G::OwnTree) << 'R' << 1 << 15 << 0 << true
                                         << int(G::DropLastChild);
    // With the row's bottom at 20, y 15 still means last child and 16 already means first child,
    // so these two rows pin the border between the bands.
    QTest::newRow("group, row's lowest lines") << true << false << int(G::OwnTree) << 'R' << 1 << 16 << 0 << true
                                               << int(G::DropFirstChild);
    QTest::newRow("group onto itself or below") << true << false << int(G::OwnTree) << 'I' << 1 << 10 << 0 << false
                                                << int(G::DropNothing);
    QTest::newRow("group onto Search Results") << true << false << int(G::OwnTree) << 'S' << 1 << 10 << 0 << false
                                               << int(G::DropNothing);
    // Empty space moves a group to the end of the top level. That makes sense for a group below
    // the top; the next row has one that is there already, so it changes nothing.
    QTest::newRow("sub-group onto empty space") << true << false << int(G::OwnTree) << '-' << 2 << 300 << 0 << true
                                                << int(G::DropTopLast);
    QTest::newRow("top group onto empty space") << true << false << int(G::OwnTree) << '-' << 0 << 300 << 0
                                                << false << int(G::DropNothing);
}

// The rules are static functions of plain values, so they need no view, store or event. The same
// decisions are checked with real rows in drops().
void TstPwdViews::dragRules()
{
    QFETCH(bool, groupFormat);
    QFETCH(bool, entryFormat);
    QFETCH(int, origin);
    QFETCH(char, over);
    QFETCH(int, draggedLevel);
    QFETCH(int, y);
    QFETCH(int, kind);
    QFETCH(bool, moveAccepted);
    QFETCH(int, plan);
    QCOMPARE(PwdGroupView::dragKindOf(groupFormat, entryFormat, PwdGroupView::DragOrigin(origin)), kind);
    PwdGroupView::DropSpot spot;
    // The search row and the dragged group are rows too, so row is set for 'S' and 'I' as well,
    // and the more specific flag comes on top.
    spot.row = over != '-';
    spot.searchRow = over == 'S';
    spot.insideDragged = over == 'I';
    spot.draggedLevel = draggedLevel;
    spot.y = y;
    spot.rowBottom = 20;
    QCOMPARE(PwdGroupView::acceptsMove(kind, spot), moveAccepted);
    QCOMPARE(int(PwdGroupView::dropPlanOf(kind, spot)), plan);
}

// A drop within the window reports M and T even if it is refused or clashes; E is added when at
// least one account moved. The expected lists are the complete store afterwards, so a side effect
// on another group would show.
void TstPwdViews::drops_data()
{
    // What is dragged: "accounts:" and the titles, or "group:" and the title
    // with its occurrence. Where: the target group's title, or "-" for empty
    // space; at the row's middle, its lowest line, or the view's top band.
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("at");
    QTest::addColumn<bool>("hoverAccepted");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("signalsSent");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("accounts");

    const QString accountClash = "An account with this name already exists. Please choose another name.";
    const QString groupClash = "A Group with this name already exists. Please choose another name.";
    const QStringList groups{"A", "-A1", "--A11", "- Work", "-Work", "B", "-work", "Favorite Web Sites", "Work",
                             "-work "};
    const QStringList accounts{"x1@A", "dup@A", "a3@A", "dup@B"};

    QTest::newRow("accounts, all moved") << "accounts:x1,a3" << "Work" << "middle" << true << "" << "MET" << groups
                                         << QStringList{"x1@Work", "dup@A", "a3@Work", "dup@B"};
    // The account moved before the clash leaves the list at once.
    QTest::newRow("accounts, the second's title taken")
        << "accounts:x1,dup" << "B" << "middle" << true << accountClash << "MET" << groups
        << QStringList{"x1@B", "dup@A", "a3@A", "dup@B"};
    // The account meets itself in the target group, so this counts as a taken title and no account
    // moves.
    QTest::newRow("accounts onto their own group") << "accounts:x1" << "A" << "middle" << true << accountClash << "MT"
                                                   << groups << accounts;
    QTest::newRow("group onto itself") << "group:A" << "A" << "middle" << false << "" << "MT" << groups << accounts;
    QTest::newRow("group into its sub-tree") << "group:A" << "A11" << "middle" << false << "" << "MT" << groups
                                             << accounts;
    // The title of the dragged group is trimmed and case is ignored: " Work" becomes "Work" and
    // meets the child "work" of B.
    QTest::newRow("trimmed title clashes") << "group: Work" << "B" << "middle" << true << groupClash << "MT" << groups
                                           << accounts;
    // The titles already in the target are not trimmed: "Work" against the child "work " differs
    // by the space, so the move goes through and the group becomes the last child.
    QTest::newRow("untrimmed child does not")
        << "group:Work" << "Work" << "middle" << true << "" << "MT"
        << QStringList{"A", "-A1", "--A11", "- Work", "B", "-work", "Favorite Web Sites", "Work", "-work ", "-Work"}
        << accounts;
    // A1 is a child of A already, so it clashes with itself, as an account does in its own group.
    QTest::newRow("onto its own parent") << "group:A1" << "A" << "middle" << true << groupClash << "MT" << groups
                                         << accounts;
    QTest::newRow("top band: first top-level group")
        << "group:A11" << "A" << "top" << true << "" << "MT"
        << QStringList{"A11", "A", "-A1", "- Work", "-Work", "B", "-work", "Favorite Web Sites", "Work", "-work "}
        << accounts;
    // The sub-tree goes along and keeps its depth below the moved group: A1 with A11 stands
    // directly after B, ahead of "work". In the next case it comes after "work".
    QTest::newRow("lowest lines: first child")
        << "group:A1" << "B" << "bottom" << true << "" << "MT"
        << QStringList{"A", "- Work", "-Work", "B", "-A1", "--A11", "-work", "Favorite Web Sites", "Work", "-work "}
        << accounts;
    QTest::newRow("middle: last child")
        << "group:A1" << "B" << "middle" << true << "" << "MT"
        << QStringList{"A", "- Work", "-Work", "B", "-work", "-A1", "--A11", "Favorite Web Sites", "Work", "-work "}
        << accounts;
    QTest::newRow("sub-group onto empty space")
        << "group:A11" << "-" << "" << true << "" << "MT"
        << QStringList{"A", "-A1", "- Work", "-Work", "B", "-work", "Favorite Web Sites", "Work", "-work ", "A11"}
        << accounts;
    // The top level is checked like a target group: the "work" below B meets the top-level "Work".
    QTest::newRow("sub-group onto empty space, title taken")
        << "group:work" << "-" << "" << true << groupClash << "MT" << groups << accounts;
    QTest::newRow("top group onto empty space") << "group:B" << "-" << "" << false << "" << "MT" << groups
                                                << accounts;
}

// Carries out one whole gesture: select, drag, enter, hover, drop. Then it compares the signals,
// the warning and the complete store, and for accounts also the list on screen.
void TstPwdViews::drops()
{
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    QFETCH(QString, at);
    QFETCH(bool, hoverAccepted);
    QFETCH(QString, warning);
    QFETCH(QString, signalsSent);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, accounts);

    Window f;
    PwdGroupView *tree = f.tree;
    const QString what = dragged.section(QLatin1Char(':'), 1);
    QDrag *drag = nullptr;
    if (dragged.startsWith("accounts")) {
        // Making A current fills the account list with its accounts, which the clicks below need.
        f.tree->setCurrentItem(f.row("A"));
        const QStringList names = what.split(QLatin1Char(','));
        // Clicking with Ctrl adds to the selection, so all named accounts are selected before the
        // drag starts on the first of them.
        for (const QString &name : names)
            QTest::mouseClick(f.list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              f.list->visualItemRect(f.account(name)).center());
        drag = dragFrom(f.list, f.list->visualItemRect(f.account(names.first())).center());
        QCOMPARE(titles(f.list->dragItems), names);
        gSource = f.list;
    } else {
        drag = dragFrom(tree, tree->visualItemRect(f.row(what)).center());
        QCOMPARE(tree->draggedItem, f.row(what));
        gSource = tree;
    }
    QVERIFY(drag);
    // The drag's own data, which would be copied to another process.
    QMimeData mime;
    for (const QString &format : drag->mimeData()->formats())
        mime.setData(format, drag->mimeData()->data(format));

    QPoint pos(20, tree->viewport()->height() - 3);
    if (target != "-") {
        // " Work" and "Work" below A come first in list order; the top-level "Work" is the second.
        const QRect rect = tree->visualItemRect(f.row(target, target == "Work" ? 1 : 0));
        // The top band belongs to the view, not to the row, so its y is fixed at 2. The check
        // below makes sure the target is the topmost row, since otherwise the point would lie on
        // another group.
        pos = at == "top" ? QPoint(rect.center().x(), 2)
              : at == "bottom" ? QPoint(rect.center().x(), rect.bottom())
                               : rect.center();
        QVERIFY(at != "top" || rect.top() == 0);
    } else {
        QVERIFY(!tree->itemAt(pos));
    }
    QVERIFY(enter(tree, pos, &mime).accepted);
    // Entering was accepted for every case here; hovering is what tells a possible place from an
    // impossible one.
    QCOMPARE(hover(tree, pos, &mime).accepted, hoverAccepted);
    if (target != "-")
        QCOMPARE(titles(tree->selectedItems()), QStringList{target});

    ModalDriver driver;
    // The warning blocks inside the drop until it is closed, so the driver has to be told
    // beforehand to check it and press OK.
    if (!warning.isEmpty())
        driver.expectClass("QMessageBox")
            .run([](QWidget *box) {
                auto *message = qobject_cast<QMessageBox *>(box);
                QCOMPARE(message->icon(), QMessageBox::Warning);
                QCOMPARE(message->buttons().size(), 1);
            })
            .click("OK");
    // Clears what selecting and dragging may have sent, so that just the drop's signals are
    // compared.
    f.sent.clear();
    dropOn(tree, pos, &mime);
    QCOMPARE(f.sent, signalsSent);
    // Without an expected warning the list must be empty, so an unexpected message fails the case
    // too.
    QCOMPARE(driver.texts(), warning.isEmpty() ? QStringList() : QStringList{warning});
    QCOMPARE(driver.titles(), warning.isEmpty() ? QStringList() : QStringList{QString()});
    QCOMPARE(f.groups(), groups);
    QCOMPARE(f.accounts(), accounts);
    // The account list shows the store: group A's accounts as they are now.
    if (dragged.startsWith("accounts")) {
        // The list still shows A, the source group, so it must have lost exactly the accounts that
        // moved.
        QStringList inA;
        for (const QString &account : accounts)
            if (account.endsWith(QLatin1String("@A")))
                inA << account.section(QLatin1Char('@'), 0, 0);
        QStringList listed;
        for (EntryViewItem *r : f.list->items)
            listed << r->entry->title;
        QCOMPARE(listed, inA);
    }
}

// Formats the tree knows, paired with sources that do not fit them. The last row is the near miss:
// this window, but a group format coming from the account list.
void TstPwdViews::foreignDrags_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("source");
    QTest::newRow("accounts, no source") << "pwdmanager/entry" << "none";
    QTest::newRow("accounts, another window's list") << "pwdmanager/entry" << "other list";
    QTest::newRow("accounts, another widget") << "pwdmanager/entry" << "widget";
    QTest::newRow("group, no source") << "pwdmanager/group" << "none";
    QTest::newRow("group, another window's tree") << "pwdmanager/group" << "other tree";
    QTest::newRow("group, this window's list") << "pwdmanager/group" << "list";
}

void TstPwdViews::foreignDrags()
{
    QFETCH(QString, format);
    QFETCH(QString, source);
    Window f;
    PwdGroupView *tree = f.tree;
    // Drags from this window ran before, so there are rows to move.
    QVERIFY(dragFrom(tree, tree->visualItemRect(f.row("A1")).center()));
    f.tree->setCurrentItem(f.row("A"));
    QVERIFY(dragFrom(f.list, f.list->visualItemRect(f.account("x1")).center()));
    f.sent.clear();

    PwdEntryView otherList;
    PwdGroupView otherTree;
    QTreeWidget widget;
    // The casts give the branches one common pointer type, which the conditional operator needs.
    gSource = source == "other list" ? static_cast<QObject *>(&otherList)
              : source == "other tree" ? static_cast<QObject *>(&otherTree)
              : source == "widget"     ? static_cast<QObject *>(&widget)
              : source == "list"       ? static_cast<QObject *>(f.list)
                                       : nullptr;
    // Bytes that would crash a reader.
    QMimeData mime;
    mime.setData(format, QByteArray(8, '\x5A'));
    const QPoint pos = tree->visualItemRect(f.row("B")).center();
    // The three events are refused one by one, because a drop may be judged apart from the enter
    // and hover before it.
    QVERIFY(!enter(tree, pos, &mime).accepted);
    QVERIFY(!hover(tree, pos, &mime).accepted);
    QVERIFY(!dropOn(tree, pos, &mime).accepted);
    // Unlike a drop from the own tree in the wrong place, which still sends M and T, a foreign
    // drop sends nothing.
    QVERIFY(f.sent.isEmpty());
    QCOMPARE(f.accounts(), QStringList({"x1@A", "dup@A", "a3@A", "dup@B"}));
    QCOMPARE(f.groups().size(), 10);
    // A1 was the group dragged last, so its place and level are what a wrong move would have
    // changed.
    QCOMPARE(f.groups().at(1), QStringLiteral("-A1"));
}

// Both views have to cope with values that do not fit together: show what can be shown and leave
// out nothing that exists.
void TstPwdViews::badData()
{
    // Written and read back as a damaged file would hold it: a first group
    // below the top, level jumps, image indexes past the list, accounts of
    // groups that do not exist.
    PwdDatabase written;
    fill(written, {{"deep", 2}, {"top", 0}, {"jump", 5}, {"back", 1}, {"up", 3}},
         {{"a", 0}, {"b", 2}, {"c", 4}});
    written.group(1)->image = 300;
    written.entry(1)->image = 100000;
    written.entry(2)->groupId = 4242;
    PwdDatabase db;
    QString error;
    // Goes through bytes so that the odd values have to pass the reader, as those of a file would;
    // reading must succeed and keep all five groups.
    QVERIFY2(db.readFromBytes(written.toBytes(), error), qPrintable(error));
    QCOMPARE(db.numGroups(), 5);

    PwdGroupView tree;
    PwdEntryView list;
    tree.database = &db;
    list.database = &db;
    tree.searchResultsShown = true;
    tree.updateItems();
    // "deep" has no group before it and becomes a top-level row despite level 2. "jump" at 5 is a
    // child of "top", "back" at 1 is its sibling, and "up" at 3 goes below "back".
    QCOMPARE(shape(&tree), QStringLiteral("deep top(jump,back(up)) Search Results"));
    for (int i = 0; i < db.numGroups(); ++i)
        list.updateItems(db.group(ulong(i))->id, false);
    // The account of the missing group can still be listed by that id, as accounts are matched by
    // id and not through the group.
    list.updateItems(4242, true);
    QCOMPARE(list.items.size(), 1);
    QList<unsigned int> ids{db.entry(0)->id, db.entry(1)->id, db.entry(2)->id};
    list.showSearchResults(ids, false);
    QCOMPARE(list.items.size(), 3);

    // Without a store both only empty.
    tree.database = nullptr;
    list.database = nullptr;
    tree.updateItems();
    list.updateItems();
    list.showSearchResults(ids, true);
    // The one row left is "Search Results", which is still switched on and needs no store.
    QCOMPARE(tree.groupItems.size(), 1);
    QVERIFY(list.items.isEmpty());
}

// Creates the application object that widgets need and runs the private slots. The class is
// declared in a source file, so its generated meta-object code has to be included below.
QTEST_MAIN(TstPwdViews)
#include "tst_pwdviews.moc"
