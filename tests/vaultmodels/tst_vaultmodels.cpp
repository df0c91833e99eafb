/*
 * Tests three Qt item models over one in-memory tree of vaults, folders and files: a contents list
 * for one container, a folder tree and a search result list. The models and the root are
 * singletons, so init builds a small fixture before each test or data row, and cleanup empties the
 * root and points the models back at it. A typical test changes the fixture, hands a container or
 * a list of items to a model, then reads rows back through the QAbstractItemModel interface.
 * Setting a root on the contents model also sorts that container's own list, so tests look up row
 * numbers after that call.
 */
#include "platform/ZORStickManager.h"
#include "vault/ZORCloudFile.h"
#include "vault/ZORCloudFolder.h"
#include "vault/ZORCloudVault.h"
#include "vault/ZORFile.h"
#include "vault/ZORFileSystem.h"
#include "vault/ZORFolder.h"
#include "vault/ZORVault.h"
#include "views/ZORFileSystemModel.h"
#include "views/ZORFileSystemTreeModel.h"
#include "views/ZORSearchModel.h"

#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QDir>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

namespace
{

// A container of a chosen kind that adds nothing to paths.
class StubContainer : public ZORItemContainer
{
public:
    // The default kind lets a stub act as a second root in unknownDriveShowsRoot; the icons test
    // passes a kind that has no icon.
    explicit StubContainer(const QString &kind = QStringLiteral("ZORFileSystem"))
        : ZORItemContainer(QStringLiteral("Vaults")), kind(kind)
    {
    }
    // The children go while this class's overrides still answer virtual calls; once the base
    // destructor runs, those calls no longer reach them.
    ~StubContainer() override { removeAll(); }

    QString GetFullPath() const override { return QString(); }
    QString GetFullDisplayPath() const override { return QString(); }
    QString GetClassName() const override { return kind; }
    bool canAddVault() const override { return true; }
    bool canAddFolder() const override { return false; }
    bool canAddFile() const override { return false; }
    bool canAddCloudVault() const override { return true; }
    bool canAddCloudFolder() const override { return false; }
    bool canAddCloudFile() const override { return false; }
    bool canDelete() const override { return false; }

private:
    QString kind;
};

// Shared by the registered stick and the fixture's vaults. The contents model shows a vault or
// folder when its stick is registered and falls back to the root otherwise, so most tests depend
// on this match.
const QString knownSerial = QStringLiteral("SER1");

// Hours count from 09:00 UTC on 1 March 2021, so at(5) is 14:00 that day. The fixed UTC base keeps
// expected dates independent of the machine's time zone and daylight saving.
QDateTime at(int hours)
{
    return QDateTime(QDate(2021, 3, 1), QTime(9, 0), Qt::UTC).addSecs(hours * 3600);
}

// The container makes the file, and callers use the returned pointer without deleting it. Name and
// sizes are set after the file has joined the list. The current size feeds the stored size in
// column 2, the original size the plain size in column 5.
ZORFile *addFile(ZORItemContainer *container, const QString &name, quint64 current = 0, quint64 original = 0)
{
    ZORFile *file = container->addFile();
    file->SetName(name);
    file->SetCurrentSize(current);
    file->SetOriginalSize(original);
    return file;
}

// Reads the container's own list without going through a model, so a test can tell whether the
// list itself was reordered or a model merely shows another order.
QStringList childNames(const ZORItemContainer *container)
{
    QStringList names;
    for (int i = 0; i < container->getItemCount(); ++i)
        names << container->getItemAt(i)->GetDisplayName();
    return names;
}

// Collects the column 0 text of the direct children of parent; an invalid parent means the top
// level. The contents model may put line breaks into this text, which is why init turns wrapping
// off.
QStringList rowNames(const QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    QStringList names;
    for (int r = 0; r < model->rowCount(parent); ++r)
        names << model->index(r, 0, parent).data().toString();
    return names;
}

// A missing or null icon becomes a null image, so "no icon" can be compared like a picture. Both
// this and resource() convert to one pixel format, as images are compared by their pixels. QIcon
// scales down to 32 by 32, so a match needs artwork no larger than that.
QImage image(const QVariant &value)
{
    const QIcon icon = qvariant_cast<QIcon>(value);
    return icon.isNull() ? QImage()
                         : icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A name that cannot be loaded gives a null image, which would equal the image of a missing icon.
// The icons test therefore first checks that each resource it names loads.
QImage resource(const QString &name)
{
    return QImage(QStringLiteral(":/res/") + name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// Qt Test runs init and cleanup around each test function, and around each row when a matching
// _data slot supplies rows. No row may count on items or model settings left by another.
class tst_VaultModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sizeColumns_data();
    void sizeColumns();
    void sizeInTheUsersLanguage_data();
    void sizeInTheUsersLanguage();
    void containerSizesAreSums();
    void headers_data();
    void headers();
    void columnValuesAndRoles();
    void nameTransforms_data();
    void nameTransforms();
    void nameWrapping();
    void tooltips_data();
    void tooltips();
    void icons();
    void openFolderFollowsTreeView();
    void sort_data();
    void sort();
    void sortSurvivesNewRoot();
    void unknownDriveShowsRoot();
    void treeShowsContainersInNameOrder();
    void treeExpandsOnlyContainersWithFolders();
    void treeGivesCaseDuplicatesOwnRows();
    void treeResetRereadsTheTree();
    void searchKeepsGivenOrder();
    void badInput();
    void modelTester_data();
    void modelTester();

private:
    // The two models without nesting, as base pointers, so that one loop can check the columns
    // they share. Tests that find different rows in the two compare the pointer with contents.
    QList<QAbstractItemModel *> flatModels() const { return {contents, search}; }

    // These three are borrowed singletons that outlive a test, along with their sort order,
    // wrapping and view settings. The pointers are fetched once in initTestCase.
    ZORFileSystemModel *contents = nullptr;
    ZORFileSystemTreeModel *tree = nullptr;
    ZORSearchModel *search = nullptr;

    QTemporaryDir disk;
    ZORFileSystem *root = ZORFileSystem::getInstance();

    // The fixture: root -> Beta (Docs, music, top.bin), gamma (folder missing,
    // not loaded), alpha (files only), Sky (cloud vault with a cloud folder and
    // file), in that list order.
    ZORVault *beta = nullptr;
    // Its folder on disk is never created, which gives it the error icon in the contents list and
    // the tree.
    ZORVault *gamma = nullptr;
    ZORVault *alpha = nullptr;
    ZORCloudVault *sky = nullptr;
    ZORFolder *docs = nullptr;
    // Starts empty, so a test that adds a single file here can expect it at row 0.
    ZORFolder *music = nullptr;
    ZORFile *topFile = nullptr;
};

void tst_VaultModels::initTestCase()
{
    // Sizes are written the language's way; these are English figures.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // When a check fails in initTestCase, Qt Test skips the test functions, so none of them runs
    // without a temporary folder.
    QVERIFY(disk.isValid());
    contents = ZORFileSystemModel::getInstance(nullptr);
    tree = ZORFileSystemTreeModel::getInstance(nullptr);
    search = ZORSearchModel::getInstance(nullptr);
    // A later call with another parent must hand back the same instance.
    QCOMPARE(ZORFileSystemModel::getInstance(this), contents);
    QCOMPARE(contents->getRootItem(), root);
    QCOMPARE(tree->getRootItem(), root);
}

void tst_VaultModels::init()
{
    // The stick is registered before the vaults that carry its serial, because setRootItem looks
    // the serial up when a test opens a vault or folder.
    ZORStickManager::getInstance()->addStick(knownSerial, QStringLiteral("/media/sim/SER1"), QStringLiteral("sdx"), 1,
                                             1, QString(), QString(), QStringLiteral("sdx"), QStringLiteral("0x0001"),
                                             QStringLiteral("0x0002"));
    const QString betaFolder = disk.filePath(QStringLiteral("beta"));
    const QString alphaFolder = disk.filePath(QStringLiteral("alpha"));
    // Folders are made for Beta and alpha but not for gamma, whose path must stay absent for the
    // icon tests.
    QVERIFY(QDir().mkpath(betaFolder));
    QVERIFY(QDir().mkpath(alphaFolder));

    beta = root->addVault(QStringLiteral("Beta"), betaFolder, knownSerial);
    docs = beta->addFolder(QStringLiteral("Docs"));
    // Docs adds up to 3000 stored and 8000 plain bytes, the figures containerSizesAreSums builds
    // on.
    addFile(docs, QStringLiteral("a.txt"), 1000, 3000);
    addFile(docs, QStringLiteral("b.txt"), 2000, 5000);
    music = beta->addFolder(QStringLiteral("music"));
    topFile = addFile(beta, QStringLiteral("top.bin"), 10, 20);
    gamma = root->addVault(QStringLiteral("gamma"), disk.filePath(QStringLiteral("missing")), knownSerial);
    gamma->setLoaded(false);
    alpha = root->addVault(QStringLiteral("alpha"), alphaFolder, knownSerial);
    addFile(alpha, QStringLiteral("one.txt"), 1, 1);
    addFile(alpha, QStringLiteral("two.txt"), 2, 2);
    sky = root->addCloudVault(QStringLiteral("Sky"), disk.filePath(QStringLiteral("sky")), knownSerial);
    sky->addCloudFolder(QStringLiteral("cf"))->addCloudFile()->SetName(QStringLiteral("cloud.txt"));

    contents->setNameWrapped(false);
    // The contents model remembers its sort column and applies it to the next root. The order is
    // reset to name ascending before the root is set, so a sort from the test before does not
    // carry over.
    contents->sort(0, Qt::AscendingOrder);
    contents->setRootItem(root);
    // openFolderFollowsTreeView registers a view that lives on its own stack, so the link is cut
    // before another test uses the tree.
    tree->setTreeView(nullptr);
    tree->setRootItem(root);
    search->setItemList({});
}

void tst_VaultModels::cleanup()
{
    // Models first forget the items, then the tree goes.
    search->setItemList({});
    root->removeAll();
    // The contents model may still have a removed folder as its root, so it is pointed back at the
    // file system, which outlives the fixture. The tree model is reset for the same reason: its
    // rows are gone.
    contents->setRootItem(root);
    tree->setRootItem(root);
    // removeStick gives the stick to the caller, who has to delete it. In unknownDriveShowsRoot
    // the stick is already gone by now, so this relies on a null result, which delete accepts.
    delete ZORStickManager::getInstance()->removeStick(knownSerial);
}

// The expected figure is bytes divided by 1024, rounded down, plus one, with zero kept as 0 kB. So
// 1023 gives 0 + 1 = 1 kB, 1024 gives 1 + 1 = 2 kB and 1048576 gives 1024 + 1 = 1,025 kB.
void tst_VaultModels::sizeColumns_data()
{
    QTest::addColumn<quint64>("current");
    QTest::addColumn<quint64>("original");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("plain");

    QTest::newRow("nothing") << quint64(0) << quint64(0) << "0 kB"
                             << "0 kB";
    QTest::newRow("one byte") << quint64(1) << quint64(1) << "1 kB"
                              << "1 kB";
    QTest::newRow("1023") << quint64(1023) << quint64(1023) << "1 kB"
                          << "1 kB";
    QTest::newRow("1024") << quint64(1024) << quint64(1024) << "2 kB"
                          << "2 kB";
    QTest::newRow("1 MiB") << quint64(1048576) << quint64(1048576) << "1,025 kB"
                           << "1,025 kB";
    // Larger than 32 bits can hold, so a size cut to 32 bits on its way to the text would show
    // here: 5368709120 / 1024 + 1 = 5,242,881.
    QTest::newRow("5 GiB") << quint64(5368709120) << quint64(5368709120) << "5,242,881 kB"
                           << "5,242,881 kB";
    QTest::newRow("nothing stored") << quint64(0) << quint64(5000) << "0 kB"
                                    << "0 kB";
    // A file with stored bytes but an original size of zero is expected to show 1 kB in the plain
    // column too, not 0 kB. Folder totals differ: containerSizesAreSums expects such a file to add
    // nothing to the plain sum.
    QTest::newRow("empty plain") << quint64(10) << quint64(0) << "1 kB"
                                 << "1 kB";
    // Two different sizes catch swapped columns: 2048 gives 2 + 1 = 3 kB stored, 1048576 gives
    // 1,025 kB plain.
    QTest::newRow("both differ") << quint64(2048) << quint64(1048576) << "3 kB"
                                 << "1,025 kB";
}

// Puts one file into the empty music folder and shows it in both flat models, which must format
// columns 2 and 5 alike.
void tst_VaultModels::sizeColumns()
{
    QFETCH(quint64, current);
    QFETCH(quint64, original);
    QFETCH(QString, stored);
    QFETCH(QString, plain);

    ZORFile *file = addFile(music, QStringLiteral("sized.bin"), current, original);
    contents->setRootItem(music);
    QCOMPARE(contents->getRootItem(), music);
    search->setItemList({file});
    for (QAbstractItemModel *model : flatModels()) {
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0, 2).data().toString(), stored);
        QCOMPARE(model->index(0, 5).data().toString(), plain);
    }
}

// The 1025 in these rows comes from a file of 1048576 bytes: 1024 + 1. Digits and grouping are
// taken from QLocale, the unit from the translation.
void tst_VaultModels::sizeInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    const QChar ltrIsolate(0x2066);
    const QChar popIsolate(0x2069);
    QTest::newRow("fr_FR") << "fr_FR" << QLocale(QStringLiteral("fr_FR")).toString(1025) + QStringLiteral(" Ko");
    // An Arabic unit reads in its own order; the number in Arabic digits.
    QTest::newRow("ar_AR") << "ar_AR"
                           << QLocale(QStringLiteral("ar_AR")).toString(1025) + QStringLiteral(" ك.ب");
    // A Latin unit keeps its place after the number in a right-to-left view.
    QTest::newRow("en_US right to left") << "en_US" << ltrIsolate + QStringLiteral("1,025 kB") + popIsolate;
}

// Needs the locale, the translator and the layout direction together, since the text depends on
// the three. Both size columns must give the same text because the file has equal stored and plain
// sizes.
void tst_VaultModels::sizeInTheUsersLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, shown);
    QTranslator catalogue;
    // English needs no catalogue, so the load is skipped for it. The check comes before any global
    // setting is changed, so a failed load leaves nothing to undo.
    QVERIFY(code == QLatin1String("en_US") ||
            catalogue.load(QStringLiteral(":/res/tarn-well_") + code + QStringLiteral(".qm")));
    QCoreApplication::installTranslator(&catalogue);
    QLocale::setDefault(QLocale(code));
    // French is checked left to right; the Arabic and English rows run right to left.
    QGuiApplication::setLayoutDirection(code == QLatin1String("fr_FR") ? Qt::LeftToRight : Qt::RightToLeft);
    addFile(music, QStringLiteral("sized.bin"), 1048576, 1048576);
    contents->setRootItem(music);
    const QString stored = contents->index(0, 2).data().toString();
    const QString plain = contents->index(0, 5).data().toString();
    // The texts are read first and the global settings put back before the comparisons, because a
    // failing QCOMPARE returns at once and would leave the later tests in the wrong language.
    QCoreApplication::removeTranslator(&catalogue);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(stored, shown);
    QCOMPARE(plain, shown);
}

// Sizes are summed through nested folders and only then turned into kB. Stored: 1000 + 2000 +
// 1048576 = 1051576, which is 1026 + 1 = 1,027 kB. Plain: 3000 + 5000 = 8000, which is 7 + 1 = 8
// kB. Rounding each file first would give other totals.
void tst_VaultModels::containerSizesAreSums()
{
    ZORFolder *sub = docs->addFolder(QStringLiteral("sub"));
    addFile(sub, QStringLiteral("c.txt"), 1024 * 1024, 0);
    // Docs: stored 1000 + 2000 + 1048576, plain 3000 + 5000.
    contents->setRootItem(beta);
    search->setItemList({docs});
    // Looked up after setRootItem, which may have reordered the children of Beta.
    const int row = childNames(beta).indexOf(QStringLiteral("Docs"));
    for (QAbstractItemModel *model : flatModels()) {
        const int r = model == contents ? row : 0;
        QCOMPARE(model->index(r, 2).data().toString(), QStringLiteral("1,027 kB"));
        QCOMPARE(model->index(r, 5).data().toString(), QStringLiteral("8 kB"));
    }
}

void tst_VaultModels::headers_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    // Section 6 exists with an empty title, while section 7 lies past the end and yields an
    // invalid value.
    const QStringList texts{"Name", "Type", "Compressed Size", "Date", "Date Created", "Size", ""};
    for (int s = 0; s < texts.size(); ++s)
        QTest::addRow("section %d", s) << s << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant(texts.at(s));
    QTest::newRow("section 7") << 7 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("negative") << -1 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("vertical") << 0 << int(Qt::Vertical) << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("tooltip") << 0 << int(Qt::Horizontal) << int(Qt::ToolTipRole) << QVariant();
    QTest::newRow("alignment") << 2 << int(Qt::Horizontal) << int(Qt::TextAlignmentRole) << QVariant();
}

// The contents and search models share their titles; the tree model has none in any of these
// cases.
void tst_VaultModels::headers()
{
    QFETCH(int, section);
    QFETCH(int, orientation);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    QCOMPARE(contents->headerData(section, Qt::Orientation(orientation), role), expected);
    QCOMPARE(search->headerData(section, Qt::Orientation(orientation), role), expected);
    QCOMPARE(tree->headerData(section, Qt::Orientation(orientation), role), QVariant());
}

void tst_VaultModels::columnValuesAndRoles()
{
    // The two dates differ so that a swap of column 3 (modified) and column 4 (created) is
    // noticed.
    docs->SetCreatedDate(at(1));
    docs->SetModifiedDate(at(5));
    contents->setRootItem(beta);
    const int row = childNames(beta).indexOf(QStringLiteral("Docs"));
    search->setItemList({docs});

    for (QAbstractItemModel *model : flatModels()) {
        const int r = model == contents ? row : 0;
        QCOMPARE(model->index(r, 1).data(), QVariant(QStringLiteral("ZORFolder")));
        // The type is checked before the value because toDateTime would also convert a string;
        // views need a real date to format it themselves.
        QCOMPARE(model->index(r, 3).data().userType(), int(QMetaType::QDateTime));
        QCOMPARE(model->index(r, 3).data().toDateTime(), at(5));
        QCOMPARE(model->index(r, 4).data().toDateTime(), at(1));
        QCOMPARE(model->index(r, 6).data(), QVariant(QString()));
        for (int column = 0; column < 7; ++column) {
            const QVariant alignment = model->index(r, column).data(Qt::TextAlignmentRole);
            // 130 is Qt::AlignRight (2) plus Qt::AlignVCenter (128). Only the two size columns of
            // the contents model ask for it; the search model leaves alignment to the view.
            if (model == contents && (column == 2 || column == 5))
                QCOMPARE(alignment, QVariant(130));
            else
                QVERIFY2(!alignment.isValid(), qPrintable(QString::number(column)));
            for (int role : {int(Qt::EditRole), int(Qt::FontRole), int(Qt::UserRole)})
                QVERIFY(!model->index(r, column).data(role).isValid());
            // Icon and tooltip belong to the name column alone.
            if (column > 0) {
                QVERIFY(!model->index(r, column).data(Qt::DecorationRole).isValid());
                QVERIFY(!model->index(r, column).data(Qt::ToolTipRole).isValid());
            }
        }
    }

    // The type column names every kind.
    search->setItemList({beta, docs, topFile, sky, sky->getItemAt(0),
                         static_cast<ZORItemContainer *>(sky->getItemAt(0))->getItemAt(0)});
    QCOMPARE(rowNames(search).size(), 6);
    QStringList kinds;
    for (int r = 0; r < search->rowCount(); ++r)
        kinds << search->index(r, 1).data().toString();
    QCOMPARE(kinds,
             (QStringList{"ZORVault", "ZORFolder", "ZORFile", "ZORCloudVault", "ZORCloudFolder", "ZORCloudFile"}));
}

// Wrapping puts a line break after 16 characters when more text follows, so 16 stay whole, 17
// become 16 + 1 and 40 become 16 + 16 + 8. Shortening starts at 15 characters and keeps the first
// 12 plus three dots; 14 stay as they are.
void tst_VaultModels::nameTransforms_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wrapped");
    QTest::addColumn<QString>("shortened");

    const QString s16 = QStringLiteral("abcdefghijklmnop");
    const QString s40 = QStringLiteral("0123456789ABCDEFGHIJabcdefghij0123456789");
    QTest::newRow("empty") << QString() << QString() << QString();
    QTest::newRow("14") << s16.left(14) << s16.left(14) << s16.left(14);
    QTest::newRow("15") << s16.left(15) << s16.left(15) << s16.left(12) + "...";
    QTest::newRow("16") << s16 << s16 << s16.left(12) + "...";
    QTest::newRow("17") << s16 + "q" << s16 + "\nq" << s16.left(12) + "...";
    QTest::newRow("32") << s16 + s16 << s16 + "\n" + s16 << s16.left(12) + "...";
    QTest::newRow("40") << s40 << s40.left(16) + "\n" + s40.mid(16, 16) + "\n" + s40.mid(32) << s40.left(12) + "...";
}

void tst_VaultModels::nameTransforms()
{
    QFETCH(QString, name);
    QFETCH(QString, wrapped);
    QFETCH(QString, shortened);

    QCOMPARE(contents->wrapDisplayName(name), wrapped);
    QCOMPARE(contents->shortenDisplayName(name), shortened);
    QCOMPARE(search->shortenDisplayName(name), shortened);
}

// Wrapping is a setting of the contents model alone. The 20 characters split into
// "twenty-character" and "s-xy" there, while the tooltip and the search list keep the name in one
// piece.
void tst_VaultModels::nameWrapping()
{
    const QString name = QStringLiteral("twenty-characters-xy");
    ZORFile *file = addFile(music, name);
    contents->setRootItem(music);
    search->setItemList({file});

    QCOMPARE(contents->index(0, 0).data().toString(), name);
    contents->setNameWrapped(true);
    QCOMPARE(contents->index(0, 0).data().toString(), name.left(16) + "\n" + name.mid(16));
    QCOMPARE(contents->index(0, 0).data(Qt::ToolTipRole).toString(), name);
    QCOMPARE(search->index(0, 0).data().toString(), name);
    QCOMPARE(search->index(0, 0).data(Qt::ToolTipRole).toString(), name);
    contents->setNameWrapped(false);
    QCOMPARE(contents->index(0, 0).data().toString(), name);
}

// The exact name "FileSystem" has its tooltip suppressed in the contents list and the tree. The
// match is case-sensitive, and the search list shows the tooltip regardless.
void tst_VaultModels::tooltips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("exact") << "FileSystem" << true;
    QTest::newRow("lower case") << "filesystem" << false;
    QTest::newRow("other") << "Docs2" << false;
}

void tst_VaultModels::tooltips()
{
    QFETCH(QString, name);
    QFETCH(bool, hidden);

    ZORFolder *folder = music->addFolder(name);
    contents->setRootItem(music);
    search->setItemList({folder});
    // Read from the inside out: row 1 at the top is Beta, row 1 below it is music, and row 0 below
    // that is the new folder.
    const QModelIndex inTree = tree->index(0, 0, tree->index(1, 0, tree->index(1, 0)));
    QCOMPARE(tree->itemFromIndex(inTree), folder);

    const QVariant expected = hidden ? QVariant() : QVariant(name);
    QCOMPARE(contents->index(0, 0).data(Qt::ToolTipRole), expected);
    QCOMPARE(inTree.data(Qt::ToolTipRole), expected);
    QCOMPARE(search->index(0, 0).data(Qt::ToolTipRole), QVariant(name));
}

void tst_VaultModels::icons()
{
    const QStringList names{"vnox_vault.png", "vault_error.png", "closedfolder.png", "openfolder.png",
                            "file.png",       "cloudvault.png",  "cloudfolder.png",  "cloudfile.png"};
    // Each picture must load and differ from the others; otherwise an icon comparison could pass
    // with the wrong or a missing file.
    for (int i = 0; i < names.size(); ++i) {
        QVERIFY2(!resource(names.at(i)).isNull(), qPrintable(names.at(i)));
        for (int j = 0; j < i; ++j)
            QVERIFY(resource(names.at(i)) != resource(names.at(j)));
    }

    auto *cloudFolder = static_cast<ZORItemContainer *>(sky->getItemAt(0));
    ZORItem *cloudFile = cloudFolder->getItemAt(0);
    // A container of a kind no view knows; the tree owns it from here.
    auto *odd = new StubContainer(QStringLiteral("ZORItemContainer"));
    music->addItem(odd);

    struct Case {
        ZORItem *item;
        QString contentsIcon;
        QString searchIcon;
    };
    // An empty name means no icon. The search list does not show the state of a vault, so gamma
    // gets the plain vault icon there, and it has no icons for cloud items.
    const QList<Case> cases{{beta, "vnox_vault.png", "vnox_vault.png"},
                            {gamma, "vault_error.png", "vnox_vault.png"},
                            {docs, "closedfolder.png", "closedfolder.png"},
                            {topFile, "file.png", "file.png"},
                            {sky, "cloudvault.png", QString()},
                            {cloudFolder, "cloudfolder.png", QString()},
                            {cloudFile, "cloudfile.png", QString()},
                            {odd, QString(), QString()}};
    for (const Case &c : cases) {
        // The item's parent becomes the contents root, so the item is one of its rows. The row is
        // found by name afterwards, as setting the root may reorder the list.
        auto *parent = static_cast<ZORItemContainer *>(c.item->GetParent());
        contents->setRootItem(parent);
        search->setItemList({c.item});
        const int row = childNames(parent).indexOf(c.item->GetDisplayName());
        const QString what = c.item->GetDisplayName();
        const QImage expectContents = c.contentsIcon.isEmpty() ? QImage() : resource(c.contentsIcon);
        const QImage expectSearch = c.searchIcon.isEmpty() ? QImage() : resource(c.searchIcon);
        QVERIFY2(image(contents->index(row, 0).data(Qt::DecorationRole)) == expectContents, qPrintable(what));
        QVERIFY2(image(search->index(0, 0).data(Qt::DecorationRole)) == expectSearch, qPrintable(what));
    }

    // The folder tree: vaults by their folder on disk, cloud kinds, folders closed.
    QVERIFY(image(tree->index(0, 0).data(Qt::DecorationRole)) == resource("vnox_vault.png"));
    QVERIFY(image(tree->index(2, 0).data(Qt::DecorationRole)) == resource("vault_error.png"));
    QVERIFY(image(tree->index(3, 0).data(Qt::DecorationRole)) == resource("cloudvault.png"));
    QVERIFY(image(tree->index(0, 0, tree->index(3, 0)).data(Qt::DecorationRole)) == resource("cloudfolder.png"));
    QVERIFY(image(tree->index(0, 0, tree->index(1, 0)).data(Qt::DecorationRole)) == resource("closedfolder.png"));
}

// Two views share the tree model, but only the one passed to setTreeView decides which folder
// looks open. The second view selects another folder to prove that its selection has no effect.
void tst_VaultModels::openFolderFollowsTreeView()
{
    QTreeView dirView;
    QTreeView other;
    dirView.setModel(tree);
    other.setModel(tree);
    tree->setTreeView(&dirView);

    const QModelIndex betaIndex = tree->index(1, 0);
    const QModelIndex docsIndex = tree->index(0, 0, betaIndex);
    const QModelIndex musicIndex = tree->index(1, 0, betaIndex);
    QCOMPARE(tree->itemFromIndex(docsIndex), docs);
    QCOMPARE(tree->itemFromIndex(musicIndex), music);
    const QImage open = resource("openfolder.png");
    const QImage closed = resource("closedfolder.png");

    dirView.setCurrentIndex(docsIndex);
    other.setCurrentIndex(musicIndex);
    QVERIFY(image(docsIndex.data(Qt::DecorationRole)) == open);
    QVERIFY(image(musicIndex.data(Qt::DecorationRole)) == closed);

    // Moving the current item must close the folder it leaves as well as open the one it enters.
    dirView.setCurrentIndex(musicIndex);
    QVERIFY(image(docsIndex.data(Qt::DecorationRole)) == closed);
    QVERIFY(image(musicIndex.data(Qt::DecorationRole)) == open);
    // A vault keeps its own icon when current.
    dirView.setCurrentIndex(betaIndex);
    QVERIFY(image(betaIndex.data(Qt::DecorationRole)) == resource("vnox_vault.png"));
}

// Name order puts folders before files and ignores case; descending turns the whole list round, so
// the folder comes last. Equal keys keep their earlier order: by type, the three files stay apple,
// mango, Zebra in both directions. Column 6 has nothing to sort by and leaves the list alone.
void tst_VaultModels::sort_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");

    // Before each sort the folder is in name order: Mid, apple, mango, Zebra.
    const int up = Qt::AscendingOrder;
    const int down = Qt::DescendingOrder;
    QTest::newRow("name up") << 0 << up << QStringList{"Mid", "apple", "mango", "Zebra"};
    QTest::newRow("name down") << 0 << down << QStringList{"Zebra", "mango", "apple", "Mid"};
    QTest::newRow("type up") << 1 << up << QStringList{"apple", "mango", "Zebra", "Mid"};
    QTest::newRow("type down") << 1 << down << QStringList{"Mid", "apple", "mango", "Zebra"};
    QTest::newRow("stored size up") << 2 << up << QStringList{"Mid", "Zebra", "mango", "apple"};
    QTest::newRow("stored size down") << 2 << down << QStringList{"apple", "mango", "Zebra", "Mid"};
    QTest::newRow("date up: newest first") << 3 << up << QStringList{"apple", "mango", "Zebra", "Mid"};
    QTest::newRow("date down") << 3 << down << QStringList{"Mid", "Zebra", "mango", "apple"};
    QTest::newRow("created up: newest first") << 4 << up << QStringList{"Mid", "Zebra", "mango", "apple"};
    QTest::newRow("created down") << 4 << down << QStringList{"apple", "mango", "Zebra", "Mid"};
    QTest::newRow("plain size up") << 5 << up << QStringList{"Mid", "apple", "mango", "Zebra"};
    QTest::newRow("plain size down") << 5 << down << QStringList{"Zebra", "mango", "apple", "Mid"};
    QTest::newRow("last column up") << 6 << up << QStringList{"Mid", "apple", "mango", "Zebra"};
    QTest::newRow("last column down") << 6 << down << QStringList{"Mid", "apple", "mango", "Zebra"};
}

void tst_VaultModels::sort()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, expected);

    // Each column orders the four children differently.
    ZORItemContainer *folder = music;
    ZORFile *zebra = addFile(folder, QStringLiteral("Zebra"), 100, 300);
    ZORFolder *mid = folder->addFolder(QStringLiteral("Mid"));
    ZORFile *apple = addFile(folder, QStringLiteral("apple"), 300, 100);
    ZORFile *mango = addFile(folder, QStringLiteral("mango"), 200, 200);
    // The pairs are hours for created, then modified: Zebra was created at(3) and modified at(1).
    // Ascending by modified date shows the newest first, so apple (3), mango (2), Zebra (1), Mid
    // (0).
    const QList<QPair<ZORItem *, QPair<int, int>>> dates{
        {zebra, {3, 1}}, {mid, {4, 0}}, {apple, {1, 3}}, {mango, {2, 2}}};
    for (const auto &d : dates) {
        d.first->SetCreatedDate(at(d.second.first));
        d.first->SetModifiedDate(at(d.second.second));
    }

    contents->setRootItem(folder);
    QCOMPARE(childNames(folder), (QStringList{"Mid", "apple", "mango", "Zebra"}));

    // The spies start after setRootItem, so they count just the signals of this one sort. One
    // reset and one modelSorted are expected even for column 6, where no row moves.
    QSignalSpy resets(contents, &QAbstractItemModel::modelReset);
    QSignalSpy sorted(contents, &ZORFileSystemModel::modelSorted);
    contents->sort(column, Qt::SortOrder(order));
    QCOMPARE(resets.count(), 1);
    QCOMPARE(sorted.count(), 1);
    // The container's list and the model's rows must agree, since sorting rearranges the list
    // itself.
    QCOMPARE(childNames(folder), expected);
    QCOMPARE(rowNames(contents), expected);
}

// The chosen column and direction outlive a change of root: big (5000) comes before small (10)
// with no second sort call, and within a single reset.
void tst_VaultModels::sortSurvivesNewRoot()
{
    addFile(music, QStringLiteral("small"), 10, 10);
    addFile(music, QStringLiteral("big"), 5000, 10);
    contents->setRootItem(docs);
    contents->sort(2, Qt::DescendingOrder);
    QCOMPARE(rowNames(contents), (QStringList{"b.txt", "a.txt"}));

    QSignalSpy resets(contents, &QAbstractItemModel::modelReset);
    contents->setRootItem(music);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(childNames(music), (QStringList{"big", "small"}));

    // The root's own list was reordered, so any other view of it sees the order.
    contents->sort(2, Qt::AscendingOrder);
    QCOMPARE(childNames(music), (QStringList{"small", "big"}));
}

// The same folder is accepted while its stick is registered and replaced by the root, with its
// four vaults, once the stick is gone.
void tst_VaultModels::unknownDriveShowsRoot()
{
    contents->setRootItem(docs);
    QCOMPARE(contents->getRootItem(), docs);

    delete ZORStickManager::getInstance()->removeStick(knownSerial);
    contents->setRootItem(docs);
    QCOMPARE(contents->getRootItem(), root);
    QCOMPARE(contents->rowCount(), 4);
    contents->setRootItem(beta);
    QCOMPARE(contents->getRootItem(), root);

    // A root is shown without asking the registry, which knows no serial of it.
    StubContainer other;
    contents->setRootItem(&other);
    QCOMPARE(contents->getRootItem(), &other);
    // The stub dies when this function returns, so the model has to let go of it first.
    contents->setRootItem(root);
}

// The tree keeps its own name order, ignoring case, whatever the order of the container's list. It
// has one column and shows no files, so Docs has no rows despite its two files.
void tst_VaultModels::treeShowsContainersInNameOrder()
{
    QCOMPARE(rowNames(tree), (QStringList{"alpha", "Beta", "gamma", "Sky"}));
    const QModelIndex betaIndex = tree->index(1, 0);
    QCOMPARE(tree->rowCount(betaIndex), 2);
    QCOMPARE(rowNames(tree, betaIndex), (QStringList{"Docs", "music"}));
    QCOMPARE(tree->rowCount(tree->index(0, 0, betaIndex)), 0);
    QCOMPARE(tree->getItemRow(beta), 1);
    QCOMPARE(tree->getItemRow(music), 1);
    QCOMPARE(tree->getItemAtRow(root, 0), alpha);
    QVERIFY(!tree->parent(betaIndex).isValid());
    QCOMPARE(tree->parent(tree->index(1, 0, betaIndex)), betaIndex);
    QVERIFY(!tree->index(0, 1).isValid());
    QVERIFY(!tree->index(0, 1, betaIndex).isValid());

    // Another list order changes nothing.
    root->sort(0, Qt::DescendingOrder);
    // The tree does not take the argument as a new root; the call serves to make it read the items
    // again.
    tree->setRootItem(nullptr);
    QCOMPARE(rowNames(tree), (QStringList{"alpha", "Beta", "gamma", "Sky"}));
}

// A vault without subfolders must not offer an expand arrow. The view confirms it: after alpha is
// expanded, the row below is still Beta, while expanding Beta brings up Docs.
void tst_VaultModels::treeExpandsOnlyContainersWithFolders()
{
    QTreeView view;
    view.setModel(tree);
    view.setItemsExpandable(true);
    view.setRootIsDecorated(true);
    view.resize(300, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QModelIndex alphaIndex = tree->index(0, 0);
    const QModelIndex betaIndex = tree->index(1, 0);
    const QModelIndex gammaIndex = tree->index(2, 0);
    QVERIFY(!tree->hasChildren(alphaIndex)); // files only
    QVERIFY(!tree->hasChildren(gammaIndex)); // not loaded
    QVERIFY(tree->hasChildren(betaIndex));
    QVERIFY(tree->hasChildren(QModelIndex()));
    QVERIFY(tree->flags(betaIndex) & Qt::ItemIsSelectable);
    QVERIFY(!(tree->flags(betaIndex) & Qt::ItemNeverHasChildren));

    view.expand(alphaIndex);
    QCOMPARE(view.indexBelow(alphaIndex), betaIndex);
    view.expand(betaIndex);
    QVERIFY(view.isExpanded(betaIndex));
    QCOMPARE(view.indexBelow(betaIndex), tree->index(0, 0, betaIndex));
    QCOMPARE(tree->itemFromIndex(view.indexBelow(betaIndex)), docs);
}

// Folders are added under distinct names and renamed afterwards, which yields "A", "a", "a" and
// "B" in one container. Names equal apart from case keep the order in which they were added, so
// each item still has one fixed row, and getItemRow and getItemAtRow stay inverse to each other.
void tst_VaultModels::treeGivesCaseDuplicatesOwnRows()
{
    // An index read from a drive may hold names that differ only in case.
    ZORFolder *second = music->addFolder(QStringLiteral("x"));
    ZORFolder *upper = music->addFolder(QStringLiteral("B"));
    ZORFolder *lower = music->addFolder(QStringLiteral("a"));
    second->SetName(QStringLiteral("A"));
    ZORFolder *fourth = music->addFolder(QStringLiteral("y"));
    fourth->SetName(QStringLiteral("a"));
    addFile(music, QStringLiteral("file"));
    tree->setRootItem(nullptr);

    const QModelIndex musicIndex = tree->index(1, 0, tree->index(1, 0));
    QCOMPARE(tree->itemFromIndex(musicIndex), music);
    QCOMPARE(tree->rowCount(musicIndex), 4);
    const QList<ZORItem *> expected{second, lower, fourth, upper};
    for (int r = 0; r < expected.size(); ++r) {
        const QModelIndex index = tree->index(r, 0, musicIndex);
        QVERIFY(index.isValid());
        QCOMPARE(tree->itemFromIndex(index), expected.at(r));
        QCOMPARE(tree->getItemAtRow(music, r), expected.at(r));
        QCOMPARE(tree->getItemRow(expected.at(r)), r);
        QCOMPARE(tree->parent(index), musicIndex);
    }
}

void tst_VaultModels::treeResetRereadsTheTree()
{
    const QModelIndex betaIndex = tree->index(1, 0);
    // Rows are asked for before the change, so anything the model remembers about Beta is in place
    // and would show up as stale below.
    QCOMPARE(tree->rowCount(betaIndex), 2);

    QSignalSpy resets(tree, &QAbstractItemModel::modelReset);
    // The music member must not be used after this; the next init sets it anew.
    beta->deleteItem(QStringLiteral("music"));
    beta->addFolder(QStringLiteral("Attic"));
    beta->addFolder(QStringLiteral("zoo"));
    // Passing Docs still leaves the file system as the tree's root, and the call causes exactly
    // one reset.
    tree->setRootItem(docs);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(tree->getRootItem(), root);
    QCOMPARE(rowNames(tree, tree->index(1, 0)), (QStringList{"Attic", "Docs", "zoo"}));
}

// Rows follow the list as given, with no sorting by name or kind, and each new list causes one
// reset.
void tst_VaultModels::searchKeepsGivenOrder()
{
    QSignalSpy resets(search, &QAbstractItemModel::modelReset);
    search->setItemList({music, topFile, alpha});
    QCOMPARE(resets.count(), 1);
    QCOMPARE(rowNames(search), (QStringList{"music", "top.bin", "alpha"}));
    search->setItemList({alpha, music, topFile});
    QCOMPARE(rowNames(search), (QStringList{"alpha", "music", "top.bin"}));
    QCOMPARE(search->itemFromIndex(search->index(1, 3)), music);

    // A header click in the details view changes the indicator, not the rows.
    QTreeView view;
    view.setModel(search);
    // Turning sorting on already makes the view ask the model to sort, and the two clicks below
    // ask again in both directions. The rows must stay put each time.
    view.setSortingEnabled(true);
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QHeaderView *header = view.header();
    const QPoint nameSection(header->sectionViewportPosition(0) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameSection);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameSection);
    QCOMPARE(rowNames(search), (QStringList{"alpha", "music", "top.bin"}));

    search->setItemList({});
    QCOMPARE(search->rowCount(), 0);
    QVERIFY(!search->index(0, 0).isValid());
}

// Feeds the models positions out of range, invalid indexes and indexes of an unrelated model. An
// index's internal data means something only to the kind of model that made it, so foreign indexes
// must be turned down before that data is used.
void tst_VaultModels::badInput()
{
    contents->setRootItem(beta);
    search->setItemList({beta, docs});
    QStandardItemModel foreign(2, 2);

    for (QAbstractItemModel *model : flatModels()) {
        const int rows = model->rowCount();
        QVERIFY(rows > 0);
        QVERIFY(!model->index(rows, 0).isValid());
        QVERIFY(!model->index(-1, 0).isValid());
        // Valid columns run from 0 to 6.
        QVERIFY(!model->index(0, 7).isValid());
        QVERIFY(!model->index(0, -1).isValid());
        QVERIFY(!model->index(0, 0, model->index(0, 0)).isValid());
        QCOMPARE(model->rowCount(model->index(0, 0)), 0);
        QVERIFY(!model->data(QModelIndex()).isValid());
        QVERIFY(!model->data(foreign.index(0, 0)).isValid());
        QVERIFY(!model->parent(model->index(0, 0)).isValid());
    }
    QVERIFY(!contents->itemFromIndex(QModelIndex()));
    QVERIFY(!contents->itemFromIndex(foreign.index(1, 1)));
    QVERIFY(!search->itemFromIndex(foreign.index(1, 1)));
    QVERIFY(!tree->itemFromIndex(foreign.index(1, 1)));
    // Every vault model's index tells its item to the contents model.
    QCOMPARE(contents->itemFromIndex(search->index(1, 2)), docs);
    QCOMPARE(contents->itemFromIndex(tree->index(1, 0)), beta);

    QVERIFY(!tree->index(4, 0).isValid());
    QVERIFY(!tree->index(-1, 0).isValid());
    QVERIFY(!tree->index(0, 0, foreign.index(0, 0)).isValid());
    QVERIFY(!tree->data(QModelIndex()).isValid());
    QVERIFY(!tree->data(foreign.index(0, 0)).isValid());
    QVERIFY(!tree->parent(QModelIndex()).isValid());
    QCOMPARE(tree->rowCount(tree->index(1, 0).sibling(1, 0)), 2);
    QVERIFY(!tree->getItemAtRow(nullptr, 0));
    QVERIFY(!tree->getItemAtRow(beta, -1));
    // Beta has three children, but top.bin is a file and has no row in the tree, so rows end at 1.
    QVERIFY(!tree->getItemAtRow(beta, 2));
    // Items without a row, such as null, the root or a file, give 0. That is also a valid first
    // row, so the result does not tell whether an item is in the tree.
    QCOMPARE(tree->getItemRow(nullptr), 0);
    QCOMPARE(tree->getItemRow(root), 0);
    QCOMPARE(tree->getItemRow(topFile), 0);
    QVERIFY(!tree->flags(QModelIndex()));

    // Nulls in a result list never become rows.
    search->setItemList({nullptr, docs, nullptr});
    QCOMPARE(rowNames(search), QStringList{"Docs"});
}

void tst_VaultModels::modelTester_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("contents") << "contents";
    QTest::newRow("tree") << "tree";
    QTest::newRow("search") << "search";
}

// Runs Qt's own consistency checker on one model at a time while the model changes. The attached
// view is expanded, so it holds on to indexes that the resets have to invalidate.
void tst_VaultModels::modelTester()
{
    QFETCH(QString, model);

    auto *cloudFolder = static_cast<ZORItemContainer *>(sky->getItemAt(0));
    QAbstractItemModel *subject = model == "contents" ? static_cast<QAbstractItemModel *>(contents)
                                  : model == "tree"   ? static_cast<QAbstractItemModel *>(tree)
                                                      : search;
    // Fatal mode ends the whole program at the first broken rule instead of marking one test as
    // failed.
    QAbstractItemModelTester tester(subject, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QTreeView view;
    view.setModel(subject);
    view.expandAll();

    if (model == "contents") {
        // Four roots with seven columns each make 28 sorts, with the checker listening to each
        // reset.
        for (ZORItemContainer *c : QList<ZORItemContainer *>{root, beta, docs, cloudFolder}) {
            contents->setRootItem(c);
            for (int column = 0; column < 7; ++column)
                contents->sort(column, Qt::DescendingOrder);
        }
    } else if (model == "tree") {
        // Gives the tree more depth, Beta to Docs to deep to deeper, and a child whose name equals
        // its parent's apart from case.
        docs->addFolder(QStringLiteral("deep"))->addFolder(QStringLiteral("deeper"));
        music->addFolder(QStringLiteral("MUSIC"));
        tree->setRootItem(nullptr);
        view.expandAll();
    } else {
        // The list goes from seven rows to two, so indexes to the later rows must not survive the
        // reset.
        search->setItemList({beta, docs, topFile, sky, cloudFolder, cloudFolder->getItemAt(0), gamma});
        search->setItemList({gamma, beta});
    }
    view.expandAll();
}

// The tree views need a QApplication, which this macro creates when the test is built with Qt
// Widgets.
QTEST_MAIN(tst_VaultModels)
#include "tst_vaultmodels.moc"
