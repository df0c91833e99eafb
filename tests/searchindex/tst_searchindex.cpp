#include "vault/ZORItem.h"
#include "vault/ZORSearchIndex.h"

#include <QtTest>

#include <memory>

namespace
{

// A bare tree node: any name, the name rule included, so an empty one can be shown.
class Item : public ZORItem
{
public:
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
    QTest::newRow("empty text") << "Report" << QString() << "" << false;
    QTest::newRow("accented upper") << QString::fromUtf8("Été") << "" << QString::fromUtf8("É") << true;
    QTest::newRow("accented lower") << QString::fromUtf8("Été") << "" << QString::fromUtf8("é") << true;
    QTest::newRow("shown name") << "Work" << QStringLiteral("Work [1]") << "work [" << true;
    QTest::newRow("own name hidden by shown") << "Private" << QStringLiteral("Work [1]") << "priv" << false;
    QTest::newRow("empty name") << "" << QString() << "" << false;
}

void TestSearchIndex::findsByPrefixOfShownName()
{
    QFETCH(QString, name);
    QFETCH(QString, displayName);
    QFETCH(QString, text);
    QFETCH(bool, found);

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
    index->addItem(&moved);
    index->removeItem(&moved);

    QCOMPARE(index->searchItems(QStringLiteral("nodes")), Items{});
    QCOMPARE(index->searchItems(QStringLiteral("no")), Items{&kept});
    QCOMPARE(index->searchItems(QStringLiteral("not")), Items{&moved});
    QCOMPARE(index->searchItems(QStringLiteral("notes")), Items{&moved});
    QCOMPARE(index->searchItems(QStringLiteral("novel")), Items{&kept});

    // An item entered twice goes out entirely.
    index->addItem(&kept);
    index->removeItem(&kept);
    QCOMPARE(index->searchItems(QStringLiteral("n")), Items{});
    QCOMPARE(index->searchItems(QStringLiteral("not")), Items{&moved});
}

QTEST_GUILESS_MAIN(TestSearchIndex)
#include "tst_searchindex.moc"
