/*
 * Exercises an in-memory tree of vaults, folders and files together with the payload files kept on
 * disk for it. Most tests build a fresh TestRoot, hang vaults and children below it through the
 * add methods, change something, and compare names, paths, dates, sizes or child order with
 * literal expectations. The disk tests work in a QTemporaryDir and check which payloads survive
 * removeAll, deleteItem and deleteAll. Raw pointers returned by the add methods belong to the
 * tree, so they are good only until the item is deleted or the root goes out of scope.
 */
#include "TestRoot.h"
#include "platform/ZORException.h"
#include "vault/ZORCloudFile.h"
#include "vault/ZORCloudFolder.h"
#include "vault/ZORCloudVault.h"
#include "vault/ZORFile.h"
#include "vault/ZORFolder.h"
#include "vault/ZORVault.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// The do/while(0) wrapper makes the macro a single statement that needs its own semicolon. QFAIL
// and QCOMPARE return from the enclosing function, so use it directly in a void test function; in
// a helper it would end only the helper. The text is compared whole, and an exception of another
// type passes through uncaught.
#define EXPECT_ZOR_EXCEPTION(statement, text)                                                                          \
    do {                                                                                                               \
        try {                                                                                                          \
            statement;                                                                                                 \
            QFAIL("no ZORException thrown");                                                                           \
        } catch (const ZORException &e) {                                                                              \
            QCOMPARE(e.message(), QString(text));                                                                      \
        }                                                                                                              \
    } while (0)

namespace
{

// Gives stored names in list order, not display names, so one comparison checks both which
// children exist and how they are ordered.
QStringList childNames(const ZORItemContainer *container)
{
    QStringList names;
    for (int i = 0; i < container->getItemCount(); ++i)
        names << container->getItemAt(i)->GetName();
    return names;
}

// A folder that carries a drive serial of its own, as a record read from an
// archive does before it is attached.
class SerialFolder : public ZORFolder
{
public:
    // Sets the inherited serial directly, because with a null parent there is no vault above to
    // supply one.
    SerialFolder(const QString &name, const QString &serial) : ZORFolder(nullptr, name) { m_stickSerial = serial; }
};

// Dates count from a fixed UTC noon, so results depend neither on the clock nor on the local time
// zone. Negative offsets work: at(-5) is 11:59:55.
QDateTime at(int seconds)
{
    return QDateTime(QDate(2020, 5, 1), QTime(12, 0), Qt::UTC).addSecs(seconds);
}

// What a container lookup must answer: the first child in list order whose
// display name matches, case ignored.
ZORItem *linearLookup(const ZORItemContainer *container, const QString &text)
{
    // Deliberately naive: it reads the children afresh on each call and keeps no state, so it can
    // serve as the reference for the container's own lookup.
    for (int i = 0; i < container->getItemCount(); ++i) {
        ZORItem *child = container->getItemAt(i);
        if (QString::compare(child->GetDisplayName(), text, Qt::CaseInsensitive) == 0)
            return child;
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is not a test
// itself: it fills the rows for which the slot of the same name is then run once each.
class TestItems : public QObject
{
    Q_OBJECT

private slots:
    void paths();
    void setName_data();
    void setName();
    void datesClimbToTheRoot();
    void serialAndMutexComeFromTheVault();

    void lookupIgnoresCaseAndTakesTheFirst();
    void removeAndDeleteMatchNamesExactly();
    void rename();
    void factoriesRefuseDuplicates();
    void vaultsOnlyAtTheTop();
    void lookupTableFollowsEveryChange();

    void fileFromSourcePath();
    void fileRefusals();

    void sizesAndCounts();
    void sizesOfADeepVault();
    void sort_data();
    void sort();
    void sortMixedContainerKindsByName();

    void removeAllKeepsPayloads();
    void deleteErasesPayload_data();
    void deleteErasesPayload();
    void deleteWithoutPayloadNameLeavesTheVaultFolder();
    void deletedPayloadLinkLeavesItsTarget();
};

// Stored names build the full path, display names the shown path, and the physical path depends on
// the vault's directory alone.
void TestItems::paths()
{
    // The root's own path is empty, so a vault's path must start with its name and have no leading
    // slash.
    TestRoot root;
    ZORVault *vault = root.addVault("Work", "/v", "S1");
    ZORFolder *a = vault->addFolder("A");
    ZORFile *b = a->addFile("b.txt");

    QCOMPARE(vault->GetFullPath(), QString("Work"));
    QCOMPARE(a->GetFullPath(), QString("Work/A"));
    QCOMPARE(b->GetFullPath(), QString("Work/A/b.txt"));
    QCOMPARE(b->GetParentPath(), QString("Work/A"));
    // Folders get no directory on disk: a folder's physical path is the vault's, and payloads lie
    // side by side in it however deep their items are nested.
    QCOMPARE(a->GetFullPhysicalPath(), QString("/v"));
    QCOMPARE(b->GetFullPhysicalPath(), "/v/" + b->GetPhysicalName());

    vault->SetDisplayName("Work [1]");
    QCOMPARE(vault->GetDisplayName(), QString("Work [1]"));
    QCOMPARE(a->GetFullDisplayPath(), QString("Work [1]/A"));
    QCOMPARE(a->GetFullPath(), QString("Work/A"));
    // Shown names are what lookups match.
    QCOMPARE(root.getItem("work [1]"), vault);
    // Once a display name is set, the stored name no longer finds the item, although it still
    // forms the path.
    QCOMPARE(root.getItem("Work"), nullptr);

    // Without a parent an item's path is its name, never its display name.
    SerialFolder detached("Loose", "S9");
    detached.SetDisplayName("Shown");
    QCOMPARE(detached.GetFullPath(), QString("Loose"));
    QCOMPARE(detached.GetFullDisplayPath(), QString("Loose"));
    QCOMPARE(detached.GetParentPath(), QString());
}

void TestItems::setName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    // clang-format off
    QTest::newRow("empty") << "" << false;
    QTest::newRow("colon") << "a:b" << false;
    QTest::newRow("bar") << "x|y" << false;
    QTest::newRow("asterisk") << "a*b" << false;
    QTest::newRow("question mark") << "a?b" << false;
    QTest::newRow("double quote") << "a\"b" << false;
    QTest::newRow("less than") << "a<b" << false;
    QTest::newRow("greater than") << "a>b" << false;
    QTest::newRow("slash") << "a/b" << false;
    // Joined from pieces because a plain C string literal would end at the NUL and the row would
    // test just "a".
    QTest::newRow("nul") << QString("a") + QChar(0) + "b" << false;
    QTest::newRow("backslash") << "a\\b" << true;
    QTest::newRow("blanks around") << " x " << true;
    QTest::newRow("non-Latin") << QString::fromUtf8("Grüße ώ") << true;
    // clang-format on
}

void TestItems::setName()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);

    TestRoot root;
    ZORVault *vault = root.addVault("Work", "/v", "S1");
    ZORFolder *folder = vault->addFolder("old");

    if (valid) {
        folder->SetName(name);
        QCOMPARE(folder->GetName(), name);
        // The qualified call runs ZORItemContainer's own getItem, whatever a derived class may
        // declare under that name. Finding the new name and missing the old one shows that the
        // rename reached the lookup as well as the item.
        QCOMPARE(vault->ZORItemContainer::getItem(name), folder);
        QCOMPARE(vault->ZORItemContainer::getItem("old"), nullptr);
    } else {
        // A refused name must change nothing: the folder keeps its old name and is still found
        // under it.
        EXPECT_ZOR_EXCEPTION(folder->SetName(name), "You have entered an invalid name. Please try again.");
        QCOMPARE(folder->GetName(), QString("old"));
        QCOMPARE(vault->ZORItemContainer::getItem("old"), folder);
        // The constructors follow the same rule.
        EXPECT_ZOR_EXCEPTION(ZORFolder(nullptr, name), "You have entered an invalid name. Please try again.");
        // The throw must come before the new folder joins the list; otherwise the vault would be
        // left with a second, badly named child.
        EXPECT_ZOR_EXCEPTION(vault->addFolder(name), "You have entered an invalid name. Please try again.");
        QCOMPARE(childNames(vault), QStringList{"old"});
    }
}

// Setting a date on an item also raises each ancestor whose date is earlier, up to the root.
void TestItems::datesClimbToTheRoot()
{
    TestRoot root;
    ZORVault *vault = root.addVault("Work", "/v", "S1");
    ZORFolder *folder = vault->addFolder("A");
    ZORFile *file = folder->addFile("b.txt");

    file->SetModifiedDate(at(100));
    for (ZORItem *item : QList<ZORItem *>{file, folder, vault, &root})
        QCOMPARE(item->GetModifiedDate(), at(100));

    // Brings the four items to known dates from the root downwards, so that each ancestor already
    // stands at its date when the item below it is set. The file's at(10) is then later than all
    // three ancestors and has to reach the root.
    root.SetCreatedDate(at(0));
    vault->SetCreatedDate(at(0));
    folder->SetCreatedDate(at(0));
    file->SetCreatedDate(at(10));
    for (ZORItem *item : QList<ZORItem *>{file, folder, vault, &root})
        QCOMPARE(item->GetCreatedDate(), at(10));

    // The climb stops at the first ancestor that is not earlier.
    vault->SetCreatedDate(at(100));
    // The root and vault stand at 100, the folder at 10. Setting 50 on the file lifts the folder
    // from 10 to 50, then meets the vault at 100 and goes no further.
    file->SetCreatedDate(at(50));
    QCOMPARE(folder->GetCreatedDate(), at(50));
    QCOMPARE(vault->GetCreatedDate(), at(100));
    QCOMPARE(root.GetCreatedDate(), at(100));

    // An earlier date leaves the ancestors alone.
    file->SetCreatedDate(at(-5));
    QCOMPARE(file->GetCreatedDate(), at(-5));
    QCOMPARE(folder->GetCreatedDate(), at(50));
}

// An attached item reports the serial of the vault above it, while a detached one falls back on
// its own. The mutex comes from the topmost container.
void TestItems::serialAndMutexComeFromTheVault()
{
    SerialFolder detached("Loose", "S9");
    QCOMPARE(detached.GetStickSerialNo(), QString("S9"));
    QCOMPARE(detached.GetMutex(), nullptr);

    TestRoot root;
    ZORVault *vault = root.addVault("Work", "/v", "S1");
    ZORFile *file = vault->addFolder("A")->addFolder("B")->addFile("c.txt");
    QCOMPARE(vault->GetStickSerialNo(), QString("S1"));
    QCOMPARE(file->GetStickSerialNo(), QString("S1"));
    // The root owns no mutex, so nothing below it hands one out.
    QCOMPARE(file->GetMutex(), nullptr);

    // With no parent this vault is itself the top of its tree, so it hands out its own mutex, and
    // the nested file must return that same pointer.
    ZORVault alone(nullptr, "Alone", "/w", "S2");
    ZORFile *inner = alone.addFolder("A")->addFile("d.txt");
    QVERIFY(alone.GetMutex() != nullptr);
    QCOMPARE(inner->GetMutex(), alone.GetMutex());
    QCOMPARE(inner->GetStickSerialNo(), QString("S2"));
    // No TestRoot stands above this vault to empty it, so the test does so before the vault goes
    // out of scope.
    alone.removeAll();
}

void TestItems::lookupIgnoresCaseAndTakesTheFirst()
{
    TestRoot root;
    ZORVault *work = root.addVault("Work", "/v", "S1");
    QCOMPARE(root.getItem("WORK"), work);
    QCOMPARE(root.getItem("Wor"), nullptr);

    // Two children shown alike (only addItem lets that happen): the first wins,
    // also after the list has been reordered.
    ZORFolder *upper = work->addFolder("Doc");
    // Built without a parent and attached with addItem, which does not make the duplicate check
    // that addFolder does. Attaching also sets the parent.
    auto *lower = new ZORFolder(nullptr, "doc");
    work->addItem(lower);
    QCOMPARE(lower->GetParent(), work);
    QCOMPARE(work->ZORItemContainer::getItem("DOC"), upper);
    // One stored byte makes this folder larger than the empty "Doc", so a descending sort on
    // column 4, the stored size, puts it in front.
    lower->addFile("x")->SetCurrentSize(1);
    work->sort(4, Qt::DescendingOrder);
    QCOMPARE(work->getItemAt(0), lower);
    QCOMPARE(work->ZORItemContainer::getItem("DOC"), lower);
    // Removing by pointer only detaches the folder; it stays alive and can be attached again. It
    // then goes to the end of the list, so "Doc" wins the lookup from there on.
    work->removeItem(lower);
    QCOMPARE(work->ZORItemContainer::getItem("DOC"), upper);
    work->addItem(lower);
    QCOMPARE(work->ZORItemContainer::getItem("DOC"), upper);

    // Indexes outside the list give nullptr instead of failing. With two children, 0 and 1 are
    // valid and 2 is just past the end.
    QCOMPARE(work->getItemAt(-1), nullptr);
    QCOMPARE(work->getItemAt(2), nullptr);
    QCOMPARE(work->getItemAt(1), lower);
}

void TestItems::removeAndDeleteMatchNamesExactly()
{
    TestRoot root;
    ZORVault *work = root.addVault("Work", "/v", "S1");
    // Unlike getItem, removal and deletion by name respect case and compare the stored name. A
    // name that matches nothing is ignored without an exception.
    root.removeItem(QString("work"));
    root.deleteItem("work");
    QCOMPARE(root.getItemCount(), 1);

    // Display names are not consulted.
    work->SetDisplayName("Shown");
    root.removeItem(QString("Shown"));
    QCOMPARE(root.getItemCount(), 1);
    root.removeItem(QString("Work"));
    QCOMPARE(root.getItemCount(), 0);
    // The display name must leave the lookup together with the item, even though the removal was
    // asked for by stored name.
    QCOMPARE(root.getItem("Shown"), nullptr);
}

void TestItems::rename()
{
    TestRoot root;
    ZORVault *vault = root.addVault("Work", "/v", "S1");
    ZORFolder *a = vault->addFolder("a");
    ZORFolder *big = vault->addFolder("B");

    // Changing only the case must succeed, so the duplicate check may not count the item being
    // renamed as its own rival.
    vault->renameItem("a", "A");
    QCOMPARE(a->GetName(), QString("A"));

    // Three separate refusals: "b" collides with "B" when case is ignored, "nothing" matches no
    // child, and the colon breaks the naming rule. None of them may alter the list, as the
    // comparison after them confirms.
    EXPECT_ZOR_EXCEPTION(vault->renameItem("A", "b"), "Duplicate item name.");
    EXPECT_ZOR_EXCEPTION(vault->renameItem("nothing", "c"), "Invalid current item name.");
    EXPECT_ZOR_EXCEPTION(vault->renameItem("A", "c:d"), "You have entered an invalid name. Please try again.");
    QCOMPARE(childNames(vault), (QStringList{"A", "B"}));

    // The old name is matched as shown; the new name replaces what was shown.
    big->SetDisplayName("Shown");
    // The source is found by display name with case ignored, so "shown" reaches the folder stored
    // as "B".
    vault->renameItem("shown", "C");
    QCOMPARE(big->GetName(), QString("C"));
    QCOMPARE(big->GetDisplayName(), QString("C"));
    QCOMPARE(vault->ZORItemContainer::getItem("c"), big);
    QCOMPARE(vault->ZORItemContainer::getItem("shown"), nullptr);
}

// Names are unique within a container across kinds: a vault blocks a cloud vault, and a file
// blocks a folder, with case ignored.
void TestItems::factoriesRefuseDuplicates()
{
    TestRoot root;
    ZORVault *vault = root.addVault("Work", "/v", "S1");
    QVERIFY(vault->isLoaded());
    ZORCloudVault *cloud = root.addCloudVault("Cloud", "/c", "S1");
    // A cloud vault starts out not loaded, whereas a plain vault counts as loaded as soon as it is
    // added.
    QVERIFY(!cloud->isLoaded());
    EXPECT_ZOR_EXCEPTION(root.addVault("WORK", "/w", "S2"), "Duplicate item name.");
    EXPECT_ZOR_EXCEPTION(root.addCloudVault("cloud", "/w", "S2"), "Duplicate item name.");

    vault->addFolder("X");
    vault->addFile("f.txt");
    EXPECT_ZOR_EXCEPTION(vault->addFolder("x"), "Duplicate item name.");
    EXPECT_ZOR_EXCEPTION(vault->addCloudFolder("F.TXT"), "Duplicate item name.");
    EXPECT_ZOR_EXCEPTION(vault->addCloudFile("F.txt"), "Duplicate item name.");
    EXPECT_ZOR_EXCEPTION(vault->addFile("x"), "Duplicate item name.");
    QCOMPARE(childNames(vault), (QStringList{"X", "f.txt"}));

    // The argument-less forms make unnamed items for records to fill.
    ZORFile *first = vault->addFile();
    // Calling the argument-less form again does not throw, although the container already holds an
    // unnamed item.
    ZORCloudFile *second = vault->addCloudFile();
    QCOMPARE(first->GetName(), QString("file"));
    QCOMPARE(second->GetClassName(), QString("ZORCloudFile"));
    // No payload name is made up at this point, so the item does not yet refer to a file on disk.
    QVERIFY(first->GetPhysicalName().isEmpty());
    QCOMPARE(vault->getItemCount(), 4);
    QCOMPARE(vault->ZORItemContainer::getItem("FILE"), first);
}

void TestItems::vaultsOnlyAtTheTop()
{
    TestRoot root;
    ZORVault *vault = root.addVault("Work", "/v", "S1");
    ZORFolder *folder = vault->addFolder("A");
    EXPECT_ZOR_EXCEPTION(folder->addVault("V", "/x", "S1"), "It is not allowed to add vault into a folder.");
    EXPECT_ZOR_EXCEPTION(vault->addVault("V", "/x", "S1"), "Not allow to add vault into a vault.");
    // The refused vault must not stay behind as a child of either container.
    QCOMPARE(folder->getItemCount(), 0);
    QCOMPARE(vault->getItemCount(), 1);
}

// Applies random changes to one vault and, after each step, compares its lookup with linearLookup
// for all the names in use.
void TestItems::lookupTableFollowsEveryChange()
{
    // Names that fold together in several ways, so lookups and duplicate tests
    // meet many collisions.
    const QStringList names = QString::fromUtf8("a A b ss SS ß é É ǅ Ǆ").split(QLatin1Char(' '));
    // The fixed seed produces the same number sequence on each run, which helps when repeating a
    // failure.
    QRandomGenerator random(7);
    auto pick = [&] { return names.at(random.bounded(names.size())); };

    TestRoot root;
    ZORVault *vault = root.addVault("Work", "/v", "S1");
    for (int step = 0; step < 3000; ++step) {
        const int count = vault->getItemCount();
        // An empty vault has no child to pick, and bounded(0) would be no valid range; the cases
        // that need a child skip their work on nullptr.
        ZORItem *someChild = count ? vault->getItemAt(random.bounded(count)) : nullptr;
        switch (random.bounded(7)) {
        case 0: {
            const QString name = pick();
            // Asked before the change, since addFolder must throw exactly when the reference
            // already finds the name.
            const bool taken = linearLookup(vault, name) != nullptr;
            try {
                vault->addFolder(name);
                QVERIFY(!taken);
            } catch (const ZORException &) {
                QVERIFY(taken);
            }
            break;
        }
        case 1:
            // Brings in children that are shown alike, which addFolder would refuse, so that the
            // first-in-order rule is put to work.
            vault->addItem(new ZORFolder(nullptr, pick()));
            break;
        case 2:
            // SetName on the child itself makes no duplicate check, so this too can leave several
            // children with the same name.
            if (someChild)
                someChild->SetName(pick());
            break;
        case 3:
            if (someChild)
                someChild->SetDisplayName(random.bounded(2) ? pick() : QString());
            break;
        case 4:
            if (someChild) {
                // After removal the child belongs to the test, which deletes it. Renaming it in
                // between must not put an entry for it back into the vault's lookup, since that
                // entry would dangle after the delete.
                vault->removeItem(someChild);
                // Detached, it no longer reaches the container's table.
                someChild->SetName(pick());
                delete someChild;
            }
            break;
        case 5:
            if (someChild) {
                // The name may also be shown by an earlier child, in which case that one is
                // renamed rather than the child picked here.
                QString name = someChild->GetDisplayName();
                const QString other = pick();
                // Refusals are expected and ignored: what counts is that the lookup still agrees
                // with the list after either outcome.
                try {
                    vault->renameItem(name, other);
                } catch (const ZORException &) {
                }
            }
            break;
        case 6:
            if (someChild)
                someChild->SetCreatedDate(at(random.bounded(1000)));
            // Sorting can change which of several children shown alike comes first, so the lookup
            // has to follow even though no name has changed.
            vault->sort(random.bounded(2) ? 0 : 2, random.bounded(2) ? Qt::AscendingOrder : Qt::DescendingOrder);
            break;
        }
        // Checking after each step, not just at the end, ties a mismatch to the change that caused
        // it.
        for (const QString &name : names)
            QCOMPARE(vault->ZORItemContainer::getItem(name), linearLookup(vault, name));
    }
}

void TestItems::fileFromSourcePath()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath("Report.txt");
    QFile f(source);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("content");
    // Buffered bytes must reach the file before its time is set; written later, on close, they
    // would replace the modification time with the current one.
    QVERIFY(f.flush());
    QVERIFY(f.setFileTime(at(42), QFileDevice::FileModificationTime));
    f.close();

    TestRoot root;
    ZORVault *vault = root.addVault("Work", dir.path(), "S1");
    ZORFolder *a = vault->addFolder("A");
    ZORFolder *b = vault->addFolder("B");

    ZORFile *file = a->addFile(source);
    QCOMPARE(file->GetName(), QString("Report.txt"));
    QCOMPARE(file->GetParent(), a);
    QCOMPARE(file->GetModifiedDate(), at(42));
    QVERIFY(file->GetCreatedDate().isValid());
    // The source holds 7 bytes, yet both sizes stay 0: adding a file takes over its name and
    // dates, not its length.
    QCOMPARE(file->GetOriginalSize(), quint64(0));
    QCOMPARE(file->GetCurrentSize(), quint64(0));

    const QRegularExpression payloadName("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}\\.dat$");
    // A braced UUID has 32 hex digits, 4 hyphens and 2 braces, 38 characters; ".dat" brings it to
    // 42.
    QCOMPARE(file->GetPhysicalName().size(), 42);
    QVERIFY(payloadName.match(file->GetPhysicalName()).hasMatch());
    // The same source may be added to another folder. The payload names must differ, because both
    // payloads would lie in the one vault directory and overwrite each other.
    ZORFile *twin = b->addFile(source);
    QVERIFY(payloadName.match(twin->GetPhysicalName()).hasMatch());
    QVERIFY(twin->GetPhysicalName() != file->GetPhysicalName());

    // Passing a parent to the constructor does not add the file to that parent's list; the count
    // stays at 1. The name is what follows the last slash, or the whole text if there is none.
    ZORFile loose(a, "/x/y/c.txt");
    QCOMPARE(loose.GetName(), QString("c.txt"));
    QCOMPARE(a->getItemCount(), 1);
    ZORFile bare(a, "plain name");
    QCOMPARE(bare.GetName(), QString("plain name"));
    ZORCloudFile cloud(a, "/x/cloud.bin");
    QCOMPARE(cloud.GetName(), QString("cloud.bin"));
    QCOMPARE(cloud.GetClassName(), QString("ZORCloudFile"));
}

void TestItems::fileRefusals()
{
    TestRoot root;
    ZORVault *vault = root.addVault("Work", "/v", "S1");
    ZORFolder *folder = vault->addFolder("A");
    folder->addFile("report.pdf");

    EXPECT_ZOR_EXCEPTION(ZORFile(nullptr, "/x/c.txt"), "File without a container.");
    EXPECT_ZOR_EXCEPTION(ZORFile(nullptr), "File without a container.");
    EXPECT_ZOR_EXCEPTION(ZORCloudFile(nullptr), "File without a container.");
    EXPECT_ZOR_EXCEPTION(ZORFile(folder, "/x/a:b"), "Invalid file name.");
    // Nothing follows the last slash, so the name would be empty.
    EXPECT_ZOR_EXCEPTION(ZORFile(folder, "/x/y/"), "Invalid file name.");
    // The constructor itself checks the parent's children, with case ignored. Its message is
    // compared letter for letter, including the spelling.
    EXPECT_ZOR_EXCEPTION(ZORFile(folder, "/src/Report.PDF"), "dupplicate file name.");
    // The container tests the whole text first.
    EXPECT_ZOR_EXCEPTION(folder->addFile("Report.PDF"), "Duplicate item name.");
    // The container looks for a child called "/src/Report.PDF" and finds none, so the refusal
    // comes from the constructor, which has cut the text down to "Report.PDF".
    EXPECT_ZOR_EXCEPTION(folder->addFile("/src/Report.PDF"), "dupplicate file name.");
    EXPECT_ZOR_EXCEPTION(folder->addFile("/src/a|b"), "Invalid file name.");
    QCOMPARE(childNames(folder), QStringList{"report.pdf"});
}

void TestItems::sizesAndCounts()
{
    TestRoot root;
    ZORVault *vault = root.addVault("Work", "/v", "S1");
    ZORFolder *a = vault->addFolder("A");
    ZORFolder *empty = vault->addFolder("E");
    // 3221225472 is too large for a signed 32-bit integer, and two such files together overflow an
    // unsigned one, so a total kept in 32 bits anywhere would show up here.
    const quint64 threeGB = 3ull << 30;
    ZORFile *b = a->addFile("b.txt");
    b->SetCurrentSize(threeGB);
    b->SetOriginalSize(threeGB - 7);
    ZORFile *c = a->addFile("c.txt");
    c->SetCurrentSize(threeGB);
    c->SetOriginalSize(threeGB - 9);
    vault->addFile("d.txt")->SetCurrentSize(5);

    QCOMPARE(empty->GetCurrentSize(), quint64(0));
    QCOMPARE(empty->GetOriginalSize(), quint64(0));
    QCOMPARE(a->GetCurrentSize(), 2 * threeGB);
    QCOMPARE(vault->GetCurrentSize(), 2 * threeGB + 5);
    // The two files fall short of 3 GB by 7 and 9 bytes, hence 16; d.txt adds nothing, as its
    // original size was never set.
    QCOMPARE(vault->GetOriginalSize(), 2 * threeGB - 16);
    QCOMPARE(root.GetCurrentSize(), 2 * threeGB + 5);

    vault->addFile("e.txt");
    vault->addFile("f.txt");
    // Two folders, three files directly in the vault.
    QCOMPARE(vault->getItemCount(), 5);
    QCOMPARE(vault->getContainerItemCount(), 2);
    // Files do not count as container items, so a folder holding two files reports 0.
    QCOMPARE(a->getContainerItemCount(), 0);
}

// Each query walks the subtree once: asked level by level twice over, a vault
// 60 folders deep would never answer.
void TestItems::sizesOfADeepVault()
{
    const int depth = 60;
    TestRoot root;
    ZORVault *vault = root.addVault("Deep", "/v", "S1");
    ZORItemContainer *level = vault;
    QList<ZORFolder *> folders;
    for (int i = 1; i <= depth; ++i) {
        ZORFile *file = level->addFile(QString("f%1.txt").arg(i));
        // Shifting by 32 bits puts the whole stored size above the 32-bit range and lets the
        // totals be checked as the plain sum shifted by the same amount.
        file->SetCurrentSize(quint64(i) << 32);
        file->SetOriginalSize(quint64(i));
        folders << level->addFolder(QString("d%1").arg(i));
        // The next round works inside the folder just made, so each level holds one file and one
        // folder, except the last folder, which stays empty.
        level = folders.last();
    }
    // Levels i..depth hold files i..depth.
    auto sumFrom = [depth](quint64 i) { return (quint64(depth) * (depth + 1) - (i - 1) * i) / 2; };

    // For all levels the sum is 60 * 61 / 2 = 1830.
    QCOMPARE(vault->GetOriginalSize(), sumFrom(1));
    QCOMPARE(vault->GetCurrentSize(), sumFrom(1) << 32);
    // Index 29 is d30, which holds files 31 to 60: (3660 - 30 * 31) / 2 = 1365.
    QCOMPARE(folders[29]->GetOriginalSize(), sumFrom(31));
    QCOMPARE(folders.last()->GetCurrentSize(), quint64(0));
    {
        // Totals asked for while this object lives must equal those found without it; the braces
        // limit its lifetime to these two queries.
        ZORItemContainer::SizeTotalsScope scope;
        QCOMPARE(root.GetCurrentSize(), sumFrom(1) << 32);
        QCOMPARE(folders[0]->GetOriginalSize(), sumFrom(2));
    }
}

void TestItems::sort_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("expected");

    // The order in which sort() adds the children. Columns that cannot be sorted by must leave it
    // as it is, whatever the direction.
    const QStringList inserted{"Zeta", "Banana", "alpha", "apple"};
    // clang-format off
    QTest::newRow("name up") << 0 << true << QStringList{"alpha", "Zeta", "apple", "Banana"};
    // By name, folders come before files and case is ignored; descending reverses the whole list,
    // so files then lead.
    QTest::newRow("name down") << 0 << false << QStringList{"Banana", "apple", "Zeta", "alpha"};
    // Dates ignore the split between folders and files. Ascending puts the latest first: apple has
    // offset 4, Banana 3, alpha 2 and Zeta 1.
    QTest::newRow("created up") << 2 << true << QStringList{"apple", "Banana", "alpha", "Zeta"};
    QTest::newRow("created down") << 2 << false << QStringList{"Zeta", "alpha", "Banana", "apple"};
    QTest::newRow("modified up") << 3 << true << QStringList{"apple", "Zeta", "alpha", "Banana"};
    // Sizes run from small to large: Zeta is empty, apple has 1024 bytes, alpha 2 GB through the
    // file inside it, and Banana 3 GB.
    QTest::newRow("stored size up") << 4 << true << QStringList{"Zeta", "apple", "alpha", "Banana"};
    QTest::newRow("stored size down") << 4 << false << QStringList{"Banana", "alpha", "apple", "Zeta"};
    QTest::newRow("plain size up") << 5 << true << QStringList{"Zeta", "Banana", "apple", "alpha"};
    QTest::newRow("column 6") << 6 << true << inserted;
    QTest::newRow("column 8") << 8 << false << inserted;
    QTest::newRow("column -1") << -1 << true << inserted;
    // clang-format on
}

void TestItems::sort()
{
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QStringList, expected);

    TestRoot root;
    ZORVault *vault = root.addVault("Work", "/v", "S1");
    ZORFolder *zeta = vault->addFolder("Zeta");
    ZORFile *banana = vault->addFile("Banana");
    ZORFolder *alpha = vault->addFolder("alpha");
    ZORFile *apple = vault->addFile("apple");

    // A folder's size comes from its contents, so this file is what gives alpha a place in the
    // size orders.
    ZORFile *inside = alpha->addFile("inside");
    inside->SetCurrentSize(2ull << 30);
    inside->SetOriginalSize(100);
    banana->SetCurrentSize(3ull << 30);
    banana->SetOriginalSize(5);
    apple->SetCurrentSize(1024);
    apple->SetOriginalSize(7);

    const QList<QPair<ZORItem *, int>> created{{zeta, 1}, {alpha, 2}, {banana, 3}, {apple, 4}};
    const QList<QPair<ZORItem *, int>> modified{{banana, 10}, {alpha, 20}, {zeta, 30}, {apple, 40}};
    // A date climbs to the parent but not to siblings, so the order of these assignments does not
    // disturb the values being compared.
    for (const auto &p : created)
        p.first->SetCreatedDate(at(p.second));
    for (const auto &p : modified)
        p.first->SetModifiedDate(at(p.second));

    vault->sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    QCOMPARE(childNames(vault), expected);
    for (const QString &name : expected)
        QCOMPARE(vault->ZORItemContainer::getItem(name)->GetName(), name);
}

void TestItems::sortMixedContainerKindsByName()
{
    TestRoot root;
    root.addVault("b", "/b", "S1");
    root.addCloudVault("a", "/a", "S1");
    root.addVault("c", "/c", "S1");
    root.sort(0, Qt::AscendingOrder);
    // Vaults and cloud vaults are ordered by name alone; neither kind goes ahead of the other.
    QCOMPARE(childNames(&root), (QStringList{"a", "b", "c"}));
    root.sort(0, Qt::DescendingOrder);
    QCOMPARE(childNames(&root), (QStringList{"c", "b", "a"}));

    ZORVault *vault = root.addVault("V", "/v", "S1");
    vault->addFile("y");
    vault->addCloudFile("x");
    vault->addFolder("z");
    vault->addCloudFolder("w");
    vault->sort(0, Qt::AscendingOrder);
    // Both kinds of folder form one group sorted by name, followed by both kinds of file.
    QCOMPARE(childNames(vault), (QStringList{"w", "z", "x", "y"}));
}

void TestItems::removeAllKeepsPayloads()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList payloads;
    {
        TestRoot root;
        ZORVault *vault = root.addVault("Work", dir.path(), "S1");
        ZORFolder *a = vault->addFolder("A");
        // One file each at depths one, two and three, so that emptying the vault has to go through
        // nested folders.
        for (ZORFile *file : {vault->addFile("x"), a->addFile("y"), a->addFolder("B")->addFile("z")}) {
            QFile payload(file->GetFullPhysicalPath());
            QVERIFY(payload.open(QIODevice::WriteOnly));
            payload.write(QByteArray(2000, 'p'));
            payloads << payload.fileName();
        }
        vault->removeAll();
        QCOMPARE(vault->getItemCount(), 0);
        QCOMPARE(vault->ZORItemContainer::getItem("A"), nullptr);
    }
    // Checked after the inner block, so neither removeAll nor the destruction of the root may have
    // touched the files.
    for (const QString &path : payloads)
        QCOMPARE(QFileInfo(path).size(), 2000);
}

void TestItems::deleteErasesPayload_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("how");
    for (const char *how : {"deleteItem", "deleteAll", "nested"}) {
        // The sizes surround the 1024-byte block that gets zeroed: below it, exactly at it, one
        // byte above, and well beyond.
        for (int size : {10, 1024, 1025, 4096, 1 << 20})
            QTest::addRow("%s %d", how, size) << size << QString(how);
    }
}

void TestItems::deleteErasesPayload()
{
    QFETCH(int, size);
    QFETCH(QString, how);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TestRoot root;
    ZORVault *vault = root.addVault("Work", dir.path(), "S1");
    ZORFolder *folder = vault->addFolder("A");
    // The cast gives both branches of the conditional a common type, ZORItemContainer, through
    // which addFile is then called.
    ZORFile *file = (how == "nested" ? folder : static_cast<ZORItemContainer *>(vault))->addFile("f.bin");
    ZORFile *other = vault->addFile("other.bin");

    // Taken now because the items are gone after the deletion and could no longer be asked for
    // their paths.
    const QString payload = file->GetFullPhysicalPath();
    const QString otherPayload = other->GetFullPhysicalPath();
    for (const QString &path : {payload, otherPayload}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The filler byte is not zero, so zeros found later can only come from the deletion.
        f.write(QByteArray(size, char(0xA5)));
    }
    // Held open, the payload's bytes are seen after its name has gone (a
    // second name would keep them from being written at all).
    QFile f(payload);
    // On a POSIX system an open descriptor keeps the data readable after the file has been
    // unlinked.
    QVERIFY(f.open(QIODevice::ReadOnly));

    if (how == "deleteItem")
        vault->deleteItem("f.bin");
    else if (how == "nested")
        vault->deleteItem("A");
    else
        vault->deleteAll();

    QVERIFY(!QFile::exists(payload));
    QCOMPARE(QFile::exists(otherPayload), how != "deleteAll");
    const QByteArray bytes = f.readAll();
    // A payload shorter than the block grows: 10 bytes become 1024, while longer ones keep their
    // size.
    QCOMPARE(bytes.size(), qMax(size, 1024));
    const int zeroAt = bytes.indexOf(QByteArray(1024, '\0'));
    QVERIFY(zeroAt >= 0);
    // Short payloads are zeroed from the start. Longer ones may be zeroed anywhere as long as the
    // run ends before the last byte: with 1025 bytes only offset 0 qualifies, with 4096 it must be
    // below 3072.
    if (size <= 1024)
        QCOMPARE(zeroAt, 0);
    else
        QVERIFY(zeroAt < size - 1024);
    // Everything outside the zeroed run is what was there.
    QCOMPARE(bytes.count('\0'), 1024);
}

void TestItems::deleteWithoutPayloadNameLeavesTheVaultFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A neighbouring file, to show that the contents of the directory survive as well as the
    // directory itself.
    QFile keep(dir.filePath("keep"));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();

    TestRoot root;
    ZORVault *vault = root.addVault("Work", dir.path(), "S1");
    // With an empty payload name, joining it to the vault's path leads to the directory itself, so
    // deletion has to skip such items. One sits directly in the vault and one in a folder, to
    // cover the nested route too.
    vault->addFile();
    vault->addFolder("A")->addFile();
    vault->deleteAll();
    QVERIFY(QFileInfo(dir.path()).isDir());
    QVERIFY(keep.exists());
}

void TestItems::deletedPayloadLinkLeavesItsTarget()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The vault gets a subdirectory of its own so that the link's target lies outside it.
    QVERIFY(QDir().mkpath(dir.filePath("vault")));
    const QString outside = dir.filePath("outside");
    QFile target(outside);
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write(QByteArray(4096, 'o'));
    target.close();

    TestRoot root;
    ZORVault *vault = root.addVault("Work", dir.filePath("vault"), "S1");
    ZORFile *file = vault->addFile("f.bin");
    // A drive may hold a link in a payload's place.
    const QString payload = file->GetFullPhysicalPath();
    // The arguments are the existing file, then the link to create: the payload's name now points
    // at the outside file.
    QVERIFY(QFile::link(outside, payload));

    vault->deleteItem("f.bin");

    // isSymLink looks at the entry itself rather than at what it points to, so this checks that
    // the link is gone.
    QVERIFY(!QFileInfo(payload).isSymLink());
    QVERIFY(target.open(QIODevice::ReadOnly));
    // Opening the payload by name for zeroing would follow the link and show up here as changed
    // bytes.
    QCOMPARE(target.readAll(), QByteArray(4096, 'o'));
}

// Supplies a main() with a QCoreApplication, so no display is needed. The moc output is included
// after it because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// translation unit.
QTEST_GUILESS_MAIN(TestItems)
#include "tst_items.moc"
