/*
 * Tests ZORTreeView, and ZORView::dragEnter() on its own, against the program's models and plain
 * item tables. init() builds the same small vault tree on a temporary disk before a test and
 * cleanup() takes it down, so a test may empty the tree or give the models another root without
 * disturbing the next. Behaviour is read from signals, the selection and the palette. Painting is
 * read from pixels: the view is grabbed twice, once with the contents model renamed so that the
 * hint and watermark are left out, and the two pictures are compared.
 */
#include "LocalFileSystemModel.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORFolder.h"
#include "ZORSearchModel.h"
#include "ZORStickManager.h"
#include "ZORTreeView.h"
#include "ZORVault.h"
#include "ZORView.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{

const QString serial = QStringLiteral("SER");

// Counts the drags the view would start.
class DragCountingView : public ZORTreeView
{
public:
    int drags = 0;

protected:
    void startDrag() override { ++drags; }
};

// Hands out its bytes as they are, like the data of a drag from another
// application (QMimeData itself rewrites a URL list it is given).
class RawMimeData : public QMimeData
{
public:
    RawMimeData(const QString &format, const QByteArray &bytes) : format(format), bytes(bytes) {}

    QStringList formats() const override { return {format}; }
    bool hasFormat(const QString &mimeType) const override { return mimeType == format; }

protected:
    QVariant retrieveData(const QString &mimeType, QVariant::Type) const override
    {
        return mimeType == format ? QVariant(bytes) : QVariant();
    }

private:
    QString format;
    QByteArray bytes;
};

// A four-column table of `rows` rows.
std::unique_ptr<QStandardItemModel> table(int rows)
{
    auto model = std::make_unique<QStandardItemModel>(rows, 4);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 4; ++c)
            model->setItem(r, c, new QStandardItem(QStringLiteral("r%1c%2").arg(r).arg(c)));
    return model;
}

QPoint centreOfRow(const QTreeView &view, int row)
{
    return view.visualRect(view.model()->index(row, 0)).center();
}

QPoint belowLastRow(const QTreeView &view)
{
    // The model must have at least one row: without one the index would be invalid and its
    // rectangle empty, and the point would not be measured from a row.
    const int rows = view.model()->rowCount();
    return QPoint(10, view.visualRect(view.model()->index(rows - 1, 0)).bottom() + 20);
}

void sendMove(QWidget *viewport, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

QList<int> rowsOf(const QList<QModelIndex> &indexes)
{
    QList<int> rows;
    for (const QModelIndex &index : indexes)
        rows << index.row();
    return rows;
}

// Pixels of one exact colour inside a rectangle of an image.
struct Pixels {
    int count = 0;
    QRect bounds;
};

// Only where `image` differs from `unlike`, when given.
Pixels pixelsOf(const QImage &image, QRgb colour, const QRect &area, const QImage &unlike = QImage())
{
    Pixels found;
    // The area includes its bottom and right edges. It must lie within `image`, and within
    // `unlike` when given, since pixel() does no clipping.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) == colour && (unlike.isNull() || unlike.pixel(x, y) != colour)) {
                ++found.count;
                // Uniting with the null rectangle gives the single pixel, so the first match needs
                // no special case. Matches at (3, 5) and (7, 6) give a rectangle 5 wide and 2
                // high.
                found.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return found;
}

QImage grabbed(QWidget &w)
{
    // RGB32 pixels read back with full alpha, so they compare equal to opaque colours such as
    // hintGrey.
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

const QRgb hintGrey = QColor(Qt::lightGray).rgb();

} // namespace

class TestTreeView : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase() runs once, before the tests; init() and cleanup() run around each test, and
    // around each data row of a test.
    void initTestCase();
    void init();
    void cleanup();

    void construction();
    void setModelBackgroundAndHeader();
    void mousePress_data();
    void mousePress();
    void leftButtonMoves_data();
    void leftButtonMoves();
    void returnActsAsDoubleClick_data();
    void returnActsAsDoubleClick();
    void dragEnterFilter_data();
    void dragEnterFilter();
    void selectedModelIndexes();
    void selectedItems();
    void painting_data();
    void painting();
    void noPaintingOutsideTheContents();

private:
    void showView(ZORTreeView &view, QAbstractItemModel *model, const QSize &size = QSize(400, 300));

    ZORFileSystemModel *contents = nullptr;
    ZORFileSystemTreeModel *folderTree = nullptr;
    ZORSearchModel *search = nullptr;
    QTemporaryDir disk;
    ZORFileSystem *root = ZORFileSystem::getInstance();
    // root -> Beta (Docs with a.txt, music, top.bin), Empty.
    ZORVault *beta = nullptr;
    // These pointers belong to the current tree: init() sets them anew, and after
    // root->removeAll() they must not be used.
    ZORVault *empty = nullptr;
    ZORFolder *docs = nullptr;
    ZORFolder *music = nullptr;
    ZORFile *aTxt = nullptr;
    ZORFile *topFile = nullptr;
};

void TestTreeView::initTestCase()
{
    QVERIFY(disk.isValid());
    contents = ZORFileSystemModel::getInstance(nullptr);
    folderTree = ZORFileSystemTreeModel::getInstance(nullptr);
    search = ZORSearchModel::getInstance(nullptr);
}

void TestTreeView::init()
{
    // The stick comes first, since the vaults refer to it by serial, and their directories are
    // made before they are added.
    ZORStickManager::getInstance()->addStick(serial, disk.path(), QStringLiteral("sdx"), 1, 1, QString(), QString(),
                                             QStringLiteral("sdx"), QStringLiteral("0x0001"), QStringLiteral("0x0002"));
    QVERIFY(QDir().mkpath(disk.filePath("beta")));
    QVERIFY(QDir().mkpath(disk.filePath("empty")));
    beta = root->addVault(QStringLiteral("Beta"), disk.filePath("beta"), serial);
    docs = beta->addFolder(QStringLiteral("Docs"));
    aTxt = docs->addFile();
    aTxt->SetName(QStringLiteral("a.txt"));
    music = beta->addFolder(QStringLiteral("music"));
    topFile = beta->addFile();
    topFile->SetName(QStringLiteral("top.bin"));
    empty = root->addVault(QStringLiteral("Empty"), disk.filePath("empty"), serial);
    contents->setRootItem(root);
    folderTree->setRootItem(root);
    search->setItemList({});
}

void TestTreeView::cleanup()
{
    // The search model holds item pointers, so it is emptied before the items go. The other two
    // are set back to the root afterwards, because a test may have left one on a vault that is now
    // removed. The stick goes last, after the vaults that name it, and is deleted here because
    // removeStick() hands it over.
    search->setItemList({});
    root->removeAll();
    contents->setRootItem(root);
    folderTree->setRootItem(root);
    delete ZORStickManager::getInstance()->removeStick(serial);
}

void TestTreeView::showView(ZORTreeView &view, QAbstractItemModel *model, const QSize &size)
{
    view.setModel(model);
    view.resize(size);
    view.show();
    // A failure here returns from the helper only; the test is marked as failed but the caller
    // goes on.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

void TestTreeView::construction()
{
    ZORTreeView view;
    QVERIFY(view.acceptDrops());
    QVERIFY(view.showDropIndicator());
    QVERIFY(view.alternatingRowColors());
    QVERIFY(view.isSortingEnabled());
    QVERIFY(!view.rootIsDecorated());
    QCOMPARE(view.header()->sortIndicatorSection(), 0);
    QCOMPARE(view.header()->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view.selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(view.hasAutoScroll());
    QCOMPARE(view.horizontalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QCOMPARE(view.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QVERIFY(view.autoFillBackground());
    QVERIFY(view.uniformRowHeights());
    QCOMPARE(view.indentation(), 0);
    QCOMPARE(view.font().pixelSize(), 11);
}

void TestTreeView::setModelBackgroundAndHeader()
{
    ZORTreeView view;
    auto plain = table(3);
    const QColor tint(245, 244, 237);
    const auto windowColour = [&view](QPalette::ColorGroup group) {
        return view.palette().brush(group, QPalette::Window).color();
    };

    view.setModel(plain.get());
    QCOMPARE(windowColour(QPalette::Active), QColor(Qt::white));
    QVERIFY(view.header()->stretchLastSection());
    const int hint = view.header()->sizeHint().height();
    QCOMPARE(view.header()->minimumHeight(), hint);
    QCOMPARE(view.header()->maximumHeight(), hint);

    view.setModel(search);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(windowColour(group), tint);
    // A brush can carry a colour and still paint nothing, when its style is Qt::NoBrush; the solid
    // style is what fills the background.
    QCOMPARE(view.palette().brush(QPalette::Window).style(), Qt::SolidPattern);

    view.setModel(contents);
    QCOMPARE(windowColour(QPalette::Inactive), QColor(Qt::white));
}

void TestTreeView::mousePress_data()
{
    QTest::addColumn<int>("buttonValue");
    QTest::addColumn<int>("row"); // -1: below the last row
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("clears");

    QTest::newRow("left on a row") << int(Qt::LeftButton) << 2 << 1 << 0;
    QTest::newRow("left below the rows") << int(Qt::LeftButton) << -1 << 0 << 1;
    QTest::newRow("right on a row") << int(Qt::RightButton) << 2 << 1 << 0;
}

void TestTreeView::mousePress()
{
    QFETCH(int, buttonValue);
    const auto button = Qt::MouseButton(buttonValue);
    QFETCH(int, row);
    QFETCH(int, clicks);
    QFETCH(int, clears);

    ZORTreeView view;
    auto model = table(4);
    showView(view, model.get());
    view.setCurrentIndex(model->index(1, 0));
    QVERIFY(view.selectionModel()->isRowSelected(1, QModelIndex()));

    QSignalSpy clicked(&view, &QAbstractItemView::clicked);
    QSignalSpy cleared(&view, &ZORTreeView::zorClearSelection);
    const QPoint pos = row >= 0 ? centreOfRow(view, row) : belowLastRow(view);
    QTest::mousePress(view.viewport(), button, Qt::NoModifier, pos);

    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(cleared.count(), clears);
    if (row >= 0) {
        QCOMPARE(view.currentIndex().row(), row);
        QCOMPARE(clicked.first().first().value<QModelIndex>(), view.currentIndex());
    } else {
        QVERIFY(!view.selectionModel()->hasSelection());
        QVERIFY(!view.currentIndex().isValid());
    }
    // A left press on row 2 ends with 1 + 1 = 2 clicks, a right press with 1 and a press below the
    // rows with 0.
    QTest::mouseRelease(view.viewport(), button, Qt::NoModifier, pos);
    // The base view adds its own click on the release of a left press on a row.
    QCOMPARE(clicked.count(), clicks + (button == Qt::LeftButton && row >= 0 ? 1 : 0));
}

void TestTreeView::leftButtonMoves_data()
{
    QTest::addColumn<bool>("dragEnabled");
    QTest::addColumn<bool>("far");
    QTest::addColumn<int>("drags");

    QTest::newRow("short") << true << false << 0;
    QTest::newRow("past the distance") << true << true << 1;
    QTest::newRow("dragging off") << false << true << 0;
}

void TestTreeView::leftButtonMoves()
{
    QFETCH(bool, dragEnabled);
    QFETCH(bool, far);
    QFETCH(int, drags);

    DragCountingView view;
    view.setDragEnabled(dragEnabled);
    auto model = table(4);
    showView(view, model.get());

    const QPoint start = centreOfRow(view, 0);
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, start);
    const int distance = QApplication::startDragDistance();
    // Down to row 2: far enough for a drag, and a drag-selection would take rows 1 and 2.
    const QPoint end = far ? centreOfRow(view, 2) : start + QPoint(distance - 1, 0);
    // Guards the test itself: were the rows so low that two of them span less than the start
    // distance, the far cases would prove nothing.
    QVERIFY(!far || (end - start).manhattanLength() >= distance);
    sendMove(view.viewport(), end, Qt::LeftButton);

    QCOMPARE(view.drags, drags);
    // The press selected row 0, and that must stay the whole selection, with dragging off too: a
    // move with the button held must not sweep over other rows.
    QCOMPARE(view.selectionModel()->selectedRows().size(), 1);
    QVERIFY(view.selectionModel()->isRowSelected(0, QModelIndex()));
}

void TestTreeView::returnActsAsDoubleClick_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("doubleClicks");
    QTest::newRow("Return") << int(Qt::Key_Return) << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 0;
}

void TestTreeView::returnActsAsDoubleClick()
{
    QFETCH(int, key);
    QFETCH(int, doubleClicks);

    ZORTreeView view;
    auto model = table(4);
    showView(view, model.get());
    view.setCurrentIndex(model->index(2, 0));
    QSignalSpy doubled(&view, &QAbstractItemView::doubleClicked);
    QTest::keyClick(&view, Qt::Key(key));
    QCOMPARE(doubled.count(), doubleClicks);
    if (doubleClicks)
        QCOMPARE(doubled.first().first().value<QModelIndex>(), model->index(2, 0));
}

void TestTreeView::dragEnterFilter_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("accepted");

    const QString items = QStringLiteral("application/x-zoritem");
    const QString uris = QStringLiteral("text/uri-list");
    // The length is given so that the final zero counts as data. These bytes are no file URL and
    // are still accepted, so the prefix rule for URL lists does not apply to this format.
    QTest::newRow("vault items") << items << QByteArray("\xff\xfeV\0", 4) << true;
    QTest::newRow("local files") << uris << QByteArray("file:///tmp/a\r\nfile:///tmp/b\r\n") << true;
    QTest::newRow("plain text") << QStringLiteral("text/plain") << QByteArray("file:///tmp/a") << false;
    QTest::newRow("web address") << uris << QByteArray("http://example.com/a\r\n") << false;
    QTest::newRow("upper case scheme") << uris << QByteArray("FILE:///tmp/a\r\n") << false;
    QTest::newRow("empty list") << uris << QByteArray() << false;
    // The seven bytes of the scheme and its slashes are enough, with no path after them; one byte
    // fewer, in the next row, is refused.
    QTest::newRow("just the scheme") << uris << QByteArray("file://") << true;
    QTest::newRow("cut short") << uris << QByteArray("file:/") << false;
    // The lengths are explicit because a plain C string would end at the zero: 7 + 1 + 1 = 9 bytes
    // here, and 1 + 13 = 14 in the next row, which would otherwise be an empty list.
    QTest::newRow("zero after the scheme") << uris << QByteArray("file://\0x", 9) << true;
    QTest::newRow("zero first") << uris << QByteArray("\0file:///tmp/a", 14) << false;
}

void TestTreeView::dragEnterFilter()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, data);
    QFETCH(bool, accepted);

    RawMimeData mime(format, data);
    // The filter is called directly first and then reached through a shown view, so it is tested
    // both alone and as the view uses it.
    for (bool throughView : {false, true}) {
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Starts from the opposite answer, so the handler has to set the result itself; an event
        // it left alone would fail.
        event.setAccepted(!accepted);
        if (throughView) {
            ZORTreeView view;
            auto model = table(2);
            showView(view, model.get());
            QApplication::sendEvent(view.viewport(), &event);
        } else {
            ZORView::dragEnter(&event);
        }
        QCOMPARE(event.isAccepted(), accepted);
        if (accepted)
            QCOMPARE(event.dropAction(), Qt::CopyAction);
    }
}

void TestTreeView::selectedModelIndexes()
{
    ZORTreeView view;
    auto model = table(4);
    showView(view, model.get());
    for (int row : {2, 0, 3})
        view.selectionModel()->select(model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Three rows of four columns make 12 indexes. The view reduces them to column 0, one for each
    // row, and reverses the order of picking: 2, 0, 3 becomes 3, 0, 2.
    QCOMPARE(view.selectionModel()->selectedIndexes().size(), 12);
    const QList<QModelIndex> indexes = view.getSelectedModelIndexes();
    QCOMPARE(rowsOf(indexes), (QList<int>{3, 0, 2}));
    for (const QModelIndex &index : indexes)
        QCOMPARE(index.column(), 0);
}

void TestTreeView::selectedItems()
{
    // Clears first, then selects one row at a time, since the order of picking is part of what is
    // checked. `parent` allows for rows below a vault in the folder tree.
    const auto selectRows = [](ZORTreeView &view, const QModelIndex &parent, const QList<int> &rows) {
        view.clearSelection();
        for (int row : rows)
            view.selectionModel()->select(view.model()->index(row, 0, parent),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };

    // The computer pane never has vault items.
    QVERIFY(QDir().mkpath(disk.filePath("local/sub")));
    QFile(disk.filePath("local/file")).open(QIODevice::WriteOnly);
    LocalFileSystemModel local(nullptr);
    local.setRootPath(disk.filePath("local"));
    ZORTreeView fsTreeView;
    fsTreeView.setObjectName(QStringLiteral("fsTreeView"));
    showView(fsTreeView, &local);
    fsTreeView.selectAll();
    // Two entries, sub and file, with five columns each. This shows that something is selected, so
    // the empty lists that follow are due to the pane and not to an empty selection.
    QCOMPARE(fsTreeView.selectionModel()->selectedIndexes().size(), 10);
    QVERIFY(fsTreeView.getSelectedZORItems().isEmpty());
    QVERIFY(fsTreeView.getSelectedItemNames().isEmpty());

    // The folder tree reads through its own model.
    ZORTreeView dirView;
    dirView.setObjectName(QStringLiteral("dirView"));
    showView(dirView, folderTree);
    // Rows are asked from the model, which decides the order of siblings, and not assumed from the
    // order of adding.
    const int betaRow = folderTree->getItemRow(beta);
    const QModelIndex betaIndex = folderTree->index(betaRow, 0);
    selectRows(dirView, betaIndex, {folderTree->getItemRow(music), folderTree->getItemRow(docs)});
    // Items come in the order of picking, music before Docs, whereas getSelectedModelIndexes()
    // reverses it.
    QCOMPARE(dirView.getSelectedZORItems(), (QList<ZORItem *>{music, docs}));
    QCOMPARE(dirView.getSelectedItemNames(), (QStringList{"music", "Docs"}));
    QVERIFY(dirView.isSelectedItem(docs));
    QVERIFY(!dirView.isSelectedItem(beta));

    // The details view, on a vault's contents and then on search results.
    ZORTreeView treeView;
    treeView.setObjectName(QStringLiteral("treeView"));
    contents->setRootItem(beta);
    showView(treeView, contents);
    QList<int> rows;
    QList<ZORItem *> expected;
    // Rows are found by looking up the item in each, so the test does not depend on how the model
    // sorts. The casts give the list one element type.
    for (ZORItem *item : {static_cast<ZORItem *>(topFile), static_cast<ZORItem *>(docs)}) {
        for (int row = 0; row < contents->rowCount(); ++row) {
            if (contents->itemFromIndex(contents->index(row, 0)) == item)
                rows << row;
        }
        expected << item;
    }
    selectRows(treeView, QModelIndex(), rows);
    QCOMPARE(treeView.getSelectedZORItems(), expected);
    QCOMPARE(treeView.getSelectedItemNames(), (QStringList{"top.bin", "Docs"}));

    // The results keep the order of this list: a.txt is row 0 and music row 1, so picking 1 and
    // then 0 gives music first.
    search->setItemList({aTxt, music});
    treeView.setModel(search);
    selectRows(treeView, QModelIndex(), {1, 0});
    QCOMPARE(treeView.getSelectedZORItems(), (QList<ZORItem *>{music, aTxt}));
    QCOMPARE(treeView.getSelectedItemNames(), (QStringList{"music", "a.txt"}));
    QVERIFY(treeView.isSelectedItem(aTxt));
    QVERIFY(!treeView.isSelectedItem(topFile));

    // A model of no vault pane gives no items, whatever its indexes carry.
    auto foreign = table(2);
    treeView.setModel(foreign.get());
    treeView.selectAll();
    QVERIFY(treeView.getSelectedZORItems().isEmpty());
}

void TestTreeView::painting_data()
{
    QTest::addColumn<QString>("shown"); // "root", "empty vault" or "vault"
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("hint");

    QTest::newRow("no vaults") << "root" << false << "Add a vault here";
    QTest::newRow("empty vault") << "empty vault" << false << "Add a file or create a folder here";
    QTest::newRow("empty vault, right to left") << "empty vault" << true << "Add a file or create a folder here";
    QTest::newRow("vault with items") << "vault" << false << "";
    QTest::newRow("vault with items, right to left") << "vault" << true << "";
}

void TestTreeView::painting()
{
    QFETCH(QString, shown);
    QFETCH(bool, rightToLeft);
    QFETCH(QString, hint);

    // init() has added two vaults, so the case without any has to empty the root first. beta and
    // empty are then gone, and the next statement uses neither of them in this case.
    if (shown == "root")
        root->removeAll();
    contents->setRootItem(shown == "root" ? static_cast<ZORItemContainer *>(root) : shown == "vault" ? beta : empty);
    QCOMPARE(contents->rowCount() > 0, shown == "vault");

    // Wide enough that the hint and the watermark never meet.
    ZORTreeView view;
    view.setObjectName(QStringLiteral("treeView"));
    view.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    showView(view, contents, QSize(1100, 400));

    // What the view paints of its own, under another model name.
    const QImage painted = grabbed(view);
    // The name is read while painting, so a rename is enough to leave out the hint and watermark.
    // It is put back before the pixels are checked, since a failed check returns at once and
    // cleanup() does not restore the name.
    contents->setObjectName(QStringLiteral("Plain"));
    const QImage plain = grabbed(view);
    contents->setObjectName(QStringLiteral("ZORFileSystemModel"));

    const int w = view.width();
    const int h = view.height();
    // A grab covers the whole view with its frame and header, while the hint and watermark are
    // placed in viewport coordinates; this offset leads from one to the other.
    const QPoint viewport = view.viewport()->mapTo(&view, QPoint(0, 0));
    const QRect viewportArea(viewport, view.viewport()->size());

    // The watermark at its place, fully opaque without rows and at 2/9 with them.
    QImage watermark(QStringLiteral(":/res/vennox_watermark_vault.png"));
    QCOMPARE(watermark.size(), QSize(291, 291));
    watermark = watermark.convertToFormat(QImage::Format_ARGB32).mirrored(rightToLeft, false);
    // With w = 1100 the left edge is at 1100 + 50 - 291 = 859, so the last 50 columns run past the
    // view's width and are cut off. Right to left, the picture is mirrored and its first 50
    // columns lie off the left edge.
    const QPoint origin = viewport + QPoint(rightToLeft ? -50 : w + 50 - 291, 0);
    const double opacity = hint.isEmpty() ? 2.0 / 9.0 : 1.0;
    int checked = 0;
    for (int y = 0; y < watermark.height(); ++y) {
        for (int x = 0; x < watermark.width(); ++x) {
            const QPoint at = origin + QPoint(x, y);
            const QRgb ink = watermark.pixel(x, y);
            // Partly transparent pixels would blend by their own alpha as well, so only opaque
            // ones inside the viewport are compared.
            if (qAlpha(ink) != 255 || !viewportArea.contains(at))
                continue;
            const QRgb under = plain.pixel(at);
            const QRgb seen = painted.pixel(at);
            // Ordinary blending: over a base of 255, a mark of 30 gives 255 - 225 * 2/9 = 205 with
            // rows, and 30 itself without. One step is allowed for rounding.
            const auto close = [opacity](int base, int mark, int got) {
                return qAbs(base + (mark - base) * opacity - got) <= 1.0;
            };
            if (!close(qRed(under), qRed(ink), qRed(seen)) || !close(qGreen(under), qGreen(ink), qGreen(seen)) ||
                !close(qBlue(under), qBlue(ink), qBlue(seen)))
                QFAIL(qPrintable(QStringLiteral("watermark pixel %1,%2").arg(x).arg(y)));
            ++checked;
        }
    }
    // Without this, a picture with no opaque pixel in view would pass with nothing compared.
    QVERIFY2(checked > 1000, qPrintable(QString::number(checked)));

    // Without a hint nothing changes outside the watermark.
    const QRect markArea = QRect(origin, watermark.size()) & viewportArea;
    // The hint is tested in the loop condition, so with a hint the loop does not run at all; the
    // text itself would count as stray pixels.
    for (int y = viewportArea.top(); hint.isEmpty() && y <= viewportArea.bottom(); ++y) {
        for (int x = viewportArea.left(); x <= viewportArea.right(); ++x) {
            if (painted.pixel(x, y) != plain.pixel(x, y) && !markArea.contains(x, y))
                QFAIL(qPrintable(QStringLiteral("stray pixel %1,%2").arg(x).arg(y)));
        }
    }

    // The hint: its text drawn the same way in a view-sized box at x = -100 (left
    // to right) or 0, in viewport coordinates.
    const Pixels grey = pixelsOf(painted, hintGrey, viewportArea, plain);
    if (hint.isEmpty()) {
        QCOMPARE(grey.count, 0);
        return;
    }
    QImage reference(w, h, QImage::Format_RGB32);
    // Points become pixels at the screen's resolution, as in the view.
    reference.setDotsPerMeterX(qRound(view.logicalDpiX() / 0.0254));
    // At 96 dpi, 96 / 0.0254 rounds to 3780 dots per metre. Another value would scale the 20 point
    // font, and neither the count nor the bounds would match.
    reference.setDotsPerMeterY(qRound(view.logicalDpiY() / 0.0254));
    reference.fill(Qt::white);
    {
        QPainter painter(&reference);
        painter.setLayoutDirection(view.layoutDirection());
        painter.setPen(QColor(Qt::lightGray));
        painter.setFont(QFont(QStringLiteral("Arial"), 20, 75, false));
        painter.drawText(QRect(0, 0, w, h), Qt::AlignCenter, hint);
    }
    const Pixels expected = pixelsOf(reference, hintGrey, reference.rect());
    // A check on the reference: had nothing been drawn here, a view without its hint would match
    // it.
    QVERIFY(expected.count > 50);
    const QPoint shift = viewport + QPoint(rightToLeft ? 0 : -100, 0);
    QCOMPARE(grey.count, expected.count);
    // A hint that is one pixel off keeps the count but fails here.
    QCOMPARE(grey.bounds, expected.bounds.translated(shift));
}

void TestTreeView::noPaintingOutsideTheContents()
{
    QVERIFY(QDir().mkpath(disk.filePath("nothing")));
    LocalFileSystemModel local(nullptr);
    local.setRootPath(disk.filePath("nothing"));
    // Without vaults the contents and the folder tree are both empty, init() has emptied the
    // search results, and the local directory has no entries. The four cases thus differ only in
    // view name and model, not in rows.
    root->removeAll();
    folderTree->setRootItem(root);
    contents->setRootItem(root);

    // The middle of the 291 by 291 picture. It must be opaque, because only then does its colour
    // reach the view unchanged at full opacity.
    const QRgb mark = QImage(QStringLiteral(":/res/vennox_watermark_vault.png")).pixel(145, 145);
    QCOMPARE(qAlpha(mark), 255);
    const struct {
        const char *view;
        QAbstractItemModel *model;
        int marks; // the contents view, as a check of the check
    } cases[] = {
        {"treeView", contents, 1}, {"dirView", folderTree, 0}, {"fsTreeView", &local, 0}, {"treeView", search, 0}};
    for (const auto &c : cases) {
        ZORTreeView view;
        view.setObjectName(QString::fromLatin1(c.view));
        showView(view, c.model, QSize(900, 400));
        QCOMPARE(c.model->rowCount(), 0);
        const QImage image = grabbed(view);
        const QRect area(view.viewport()->mapTo(&view, QPoint(0, 0)), view.viewport()->size());
        QCOMPARE(pixelsOf(image, mark | 0xff000000, area).count > 0, c.marks > 0);
        QCOMPARE(pixelsOf(image, hintGrey, area).count > 0, c.marks > 0);
    }
}

// Makes the QApplication that widgets need and runs the slots. The moc include after it is needed
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestTreeView)
#include "tst_treeview.moc"
