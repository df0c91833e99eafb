/*
 * Exercises the shared search index through addItem(), removeItem(), clear() and searchItems(): a
 * search returns the items whose shown name starts with the text, case ignored, newest entry
 * first. The index is one instance for the whole process and hands back plain pointers, so init()
 * empties it before each test function and data row. Tables of names and texts pin single cases,
 * and a seeded random run compares the index with a simple prefix table.
 */
#include "vault/ZORItem.h"
#include "vault/ZORSearchIndex.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace
{

// A bare tree node: any name, the name rule included, so an empty one can be shown.
class Item : public ZORItem
{
public:
    // An empty displayName leaves the item shown under its own name; the rows that pass QString()
    // rely on that.
    explicit Item(const QString &name, const QString &displayName = QString()) : ZORItem(QStringLiteral("x"))
    {
        assignName(name);
        SetDisplayName(displayName);
    }
    QString GetClassName() const override { return QStringLiteral("ZORFolder"); }
    bool canAddVault() const override { return false; }
    bool canAddFolder() const override { return false; }
    bool canAddFile() const override { return false; }
    bool canAddCloudVault() const override { return false; }
    bool canAddCloudFolder() const override { return false; }
    bool canAddCloudFile() const override { return false; }
};

using Items = QList<ZORItem *>;

} // namespace

class TestSearchIndex : public QObject
{
    Q_OBJECT

private slots:
    void init() { ZORSearchIndex::getInstance()->clear(); }

    void findsByPrefixOfShownName_data();
    void findsByPrefixOfShownName();
    void newestEntryFirstAndRepeatsKept();
    void removeTakesOnlyPresentName();
    void findsExactlyTheNamesWithThePrefix_data();
    void findsExactlyTheNamesWithThePrefix();
    void staysRightThroughChangesBetweenSearches();
};

void TestSearchIndex::findsByPrefixOfShownName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");

    QTest::newRow("whole name") << "Report.txt" << QString() << "Report.txt" << true;
    QTest::newRow("one letter") << "Report.txt" << QString() << "r" << true;
    QTest::newRow("upper-case text") << "report.txt" << QString() << "REP" << true;
    QTest::newRow("middle of name") << "Report.txt" << QString() << "port" << false;
    QTest::newRow("longer than name") << "Report" << QString() << "Reports" << false;
    // Every string starts with the empty one, but an empty text is defined to find nothing rather
    // than the whole index.
    QTest::newRow("empty text") << "Report" << QString() << "" << false;
    QTest::newRow("accented upper") << QString::fromUtf8("Été") << "" << QString::fromUtf8("É") << true;
    QTest::newRow("accented lower") << QString::fromUtf8("Été") << "" << QString::fromUtf8("é") << true;
    QTest::newRow("shown name") << "Work" << QStringLiteral("Work [1]") << "work [" << true;
    // The shown name replaces the own name in the index: the item called "Private" is found under
    // "work" and not under "priv".
    QTest::newRow("own name hidden by shown") << "Private" << QStringLiteral("Work [1]") << "priv" << false;
    QTest::newRow("empty name") << "" << QString() << "" << false;
}

void TestSearchIndex::findsByPrefixOfShownName()
{
    QFETCH(QString, name);
    QFETCH(QString, displayName);
    QFETCH(QString, text);
    QFETCH(bool, found);

    // Nothing here takes the entry out again although the item ends with this function; the init()
    // before the next row does it.
    Item item(name, displayName);
    ZORSearchIndex::getInstance()->addItem(&item);
    QCOMPARE(ZORSearchIndex::getInstance()->searchItems(text), found ? Items{&item} : Items{});
}

void TestSearchIndex::newestEntryFirstAndRepeatsKept()
{
    ZORSearchIndex *index = ZORSearchIndex::getInstance();
    QCOMPARE(ZORSearchIndex::getInstance(), index);
    Item first(QStringLiteral("Alpha")), second(QStringLiteral("ALPS")), other(QStringLiteral("Beta"));
    index->addItem(&first);
    index->addItem(&other);
    index->addItem(&second);
    QCOMPARE(index->searchItems(QStringLiteral("alp")), (Items{&second, &first}));

    // Entering an item again adds an entry and leaves the earlier one where it is. The order is
    // now Alpha, Beta, ALPS, Alpha, so "al" read from the newest gives first, second, first.
    index->addItem(&first);
    QCOMPARE(index->searchItems(QStringLiteral("al")), (Items{&first, &second, &first}));
    QCOMPARE(index->searchItems(QStringLiteral("alpha")), (Items{&first, &first}));

    index->clear();
    QVERIFY(index->searchItems(QStringLiteral("a")).isEmpty());
    QVERIFY(index->searchItems(QStringLiteral("b")).isEmpty());
}

void TestSearchIndex::removeTakesOnlyPresentName()
{
    ZORSearchIndex *index = ZORSearchIndex::getInstance();
    Item moved(QStringLiteral("Notes")), kept(QStringLiteral("Novel"));
    index->addItem(&moved);
    index->addItem(&kept);
    // Shown under a new name, then taken out: only the prefixes the two names
    // do not share keep entries of the old name.
    moved.SetDisplayName(QStringLiteral("Nodes"));
    // Renaming does not touch the index, so moved now has entries under both "notes" and "nodes".
    // removeItem() goes by the name shown at that moment and clears n, no, nod, node and nodes;
    // "not", "note" and "notes" still lead to it.
    index->addItem(&moved);
    index->removeItem(&moved);

    QCOMPARE(index->searchItems(QStringLiteral("nodes")), Items{});
    QCOMPARE(index->searchItems(QStringLiteral("no")), Items{&kept});
    QCOMPARE(index->searchItems(QStringLiteral("not")), Items{&moved});
    QCOMPARE(index->searchItems(QStringLiteral("notes")), Items{&moved});
    QCOMPARE(index->searchItems(QStringLiteral("novel")), Items{&kept});

    // An item entered twice goes out entirely.
    index->addItem(&kept);
    // Both entries of kept have the same name, so one call removes them from every prefix of
    // "novel".
    index->removeItem(&kept);
    QCOMPARE(index->searchItems(QStringLiteral("n")), Items{});
    QCOMPARE(index->searchItems(QStringLiteral("not")), Items{&moved});
}

namespace
{

// Entered in this order; several share a lower-cased name or a prefix, and
// some lie at either end of the UTF-16 order.
const QStringList RangeNames = {
    QStringLiteral("ab"),
    QStringLiteral("abc"),
    QStringLiteral("abd"),
    QStringLiteral("ac"),
    QStringLiteral("b"),
    QStringLiteral("Ab"),
    QStringLiteral("a"),
    QString::fromUtf8("\xc3\x89t\xc3\xa9"),                    // Été
    QString::fromUtf8("\xc3\xa9t\xc3\xa9"),                    // été
    QString::fromUtf8("\xce\xa9mega"),                         // Ωmega
    QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"), // 日本語
    QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac"),             // 日本
    QString::fromUtf8("\xf0\x90\x90\x80x"),                    // Deseret capital long I (beyond 16 bits), x
    QString::fromUtf8("\xef\xbf\xbdz"),                        // U+FFFD z: after the surrogates in UTF-16 order
    QStringLiteral("zz"),
};

} // namespace

void TestSearchIndex::findsExactlyTheNamesWithThePrefix_data()
{
    QTest::addColumn<QString>("text");
    // Positions in RangeNames, newest entry first.
    QTest::addColumn<QList<int>>("expected");

    // The expected positions fall because the names are entered in list order: "ab" fits positions
    // 0, 1, 2 and 5 ("Ab"), which gives 5, 2, 1, 0.
    QTest::newRow("a") << "a" << QList<int>{6, 5, 3, 2, 1, 0};
    QTest::newRow("A") << "A" << QList<int>{6, 5, 3, 2, 1, 0};
    QTest::newRow("ab") << "ab" << QList<int>{5, 2, 1, 0};
    QTest::newRow("aB, whole name") << "aB" << QList<int>{5, 2, 1, 0};
    QTest::newRow("abc") << "abc" << QList<int>{1};
    // Sorts after "abd" and before "ac", so a search that took the nearest neighbour without
    // comparing the prefix would fail here.
    QTest::newRow("between abd and ac") << "abe" << QList<int>{};
    QTest::newRow("longer than any") << "abcd" << QList<int>{};
    QTest::newRow("b") << "b" << QList<int>{4};
    QTest::newRow("accented upper") << QString::fromUtf8("\xc3\x89T") << QList<int>{8, 7};
    QTest::newRow("greek upper") << QString::fromUtf8("\xce\xa9M") << QList<int>{9};
    QTest::newRow("greek lower") << QString::fromUtf8("\xcf\x89") << QList<int>{9};
    QTest::newRow("cjk prefix") << QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac") << QList<int>{11, 10};
    QTest::newRow("beyond 16 bits, upper") << QString::fromUtf8("\xf0\x90\x90\x80") << QList<int>{12};
    // The lower-case form of a letter stored as two UTF-16 units; folding case unit by unit would
    // not match the two forms.
    QTest::newRow("beyond 16 bits, lower") << QString::fromUtf8("\xf0\x90\x90\xa8X") << QList<int>{12};
    QTest::newRow("after the surrogates") << QString::fromUtf8("\xef\xbf\xbd") << QList<int>{13};
    QTest::newRow("last") << "z" << QList<int>{14};
    QTest::newRow("after the last") << "zzz" << QList<int>{};
    QTest::newRow("before the first") << "0" << QList<int>{};
    // The highest UTF-16 unit leaves no higher one to serve as an upper bound for the range.
    QTest::newRow("end of UTF-16") << QString(QChar(0xffff)) << QList<int>{};
}

void TestSearchIndex::findsExactlyTheNamesWithThePrefix()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, expected);

    // Held by pointer so that the items keep their addresses while the vector grows; the index and
    // the wanted list compare those addresses.
    std::vector<std::unique_ptr<Item>> items;
    for (const QString &name : RangeNames) {
        items.push_back(std::make_unique<Item>(name));
        ZORSearchIndex::getInstance()->addItem(items.back().get());
    }
    Items wanted;
    for (int i : expected)
        wanted.append(items[size_t(i)].get());
    QCOMPARE(ZORSearchIndex::getInstance()->searchItems(text), wanted);
}

void TestSearchIndex::staysRightThroughChangesBetweenSearches()
{
    // Adds, renames, removals and clears mixed with searches, each search
    // checked against a table of every prefix of every name entered.
    ZORSearchIndex *index = ZORSearchIndex::getInstance();
    // The fixed seed makes a failing run repeat step for step.
    QRandomGenerator random(7);
    std::vector<std::unique_ptr<Item>> items;
    for (int i = 0; i < 40; ++i)
        items.push_back(std::make_unique<Item>(QStringLiteral("x")));
    const auto randomName = [&random] {
        QString name;
        // The upper bound is exclusive, so names have 1 to 4 letters. Lower-cased there are 3 + 9
        // + 27 + 81 = 120 of them, few enough for 40 items to share names and prefixes often.
        const int length = random.bounded(1, 5);
        for (int i = 0; i < length; ++i)
            name.append(QChar("aAbBc"[random.bounded(5)]));
        return name;
    };
    for (auto &item : items)
        item->SetDisplayName(randomName());

    QHash<QString, Items> table; // prefix -> items, newest first
    for (int step = 0; step < 3000; ++step) {
        Item *item = items[size_t(random.bounded(int(items.size())))].get();
        const QString key = item->GetDisplayName().toLower();
        // Out of 100 draws, about 40 add, 15 remove, 15 rename, 1 clears and 29 search.
        const int action = random.bounded(100);
        if (action < 40) {
            index->addItem(item);
            for (int n = 1; n <= key.size(); ++n)
                table[key.left(n)].prepend(item);
        } else if (action < 55) {
            index->removeItem(item);
            for (int n = 1; n <= key.size(); ++n)
                table[key.left(n)].removeAll(item);
        } else if (action < 70) {
            // The table is left alone on purpose: entries made under the old name must stay until
            // a clear, or until a removal under a name that shares the prefix.
            item->SetDisplayName(randomName());
        } else if (action < 71) {
            index->clear();
            table.clear();
        } else {
            const QString text = randomName();
            QCOMPARE(index->searchItems(text), table.value(text.toLower()));
        }
    }
}

QTEST_GUILESS_MAIN(TestSearchIndex)
#include "tst_searchindex.moc"
