// Builds the search index over 50 000 and 100 000 items, as after a command
// (cleared and refilled from the same tree), times the first search after the
// refill (which puts the entries in order) and then queries of a whole name, a
// 3-letter prefix and a 1-letter prefix. Build in Release for figures.

#include "../BenchHost.h"
#include "vault/ZORItem.h"
#include "vault/ZORSearchIndex.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>

#include <malloc.h>

#include <memory>
#include <vector>

namespace
{

class Item : public ZORItem
{
public:
    explicit Item(const QString &name) : ZORItem(name) {}
    QString GetClassName() const override { return QStringLiteral("ZORFolder"); }
    bool canAddVault() const override { return false; }
    bool canAddFolder() const override { return false; }
    bool canAddFile() const override { return false; }
    bool canAddCloudVault() const override { return false; }
    bool canAddCloudFolder() const override { return false; }
    bool canAddCloudFile() const override { return false; }
};

qint64 heapInUse()
{
    return qint64(mallinfo2().uordblks);
}

// Mean time of one query in microseconds, and the result's size.
QPair<double, int> timeQuery(const QString &text)
{
    ZORSearchIndex *index = ZORSearchIndex::getInstance();
    int found = 0;
    int rounds = 0;
    QElapsedTimer timer;
    timer.start();
    do {
        found = index->searchItems(text).size();
        ++rounds;
    } while (timer.nsecsElapsed() < 200000000 && rounds < 100000);
    return {timer.nsecsElapsed() / 1000.0 / rounds, found};
}

// Enters the first count items; returns the milliseconds taken.
qint64 build(const std::vector<std::unique_ptr<Item>> &items, int count)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i)
        ZORSearchIndex::getInstance()->addItem(items[size_t(i)].get());
    return timer.elapsed();
}

QString fixed(double value, int width, int decimals = 0)
{
    return QString::number(value, 'f', decimals).rightJustified(width);
}

} // namespace

int main()
{
    QTextStream out(stdout);
    QRandomGenerator random(20240611);
    std::vector<std::unique_ptr<Item>> items;
    ZORSearchIndex *index = ZORSearchIndex::getInstance();
    out << "  items  build ms  rebuild ms  1st search ms  heap MB  B/item  whole name us  3-letter us (hits)  1-letter "
           "us (hits)\n";
    for (int count : {50000, 100000}) {
        while (int(items.size()) < count)
            items.push_back(std::make_unique<Item>(benchItemName(random)));
        // Twice: the first clear keeps the table's size for a refill, the second drops it.
        index->clear();
        index->clear();
        malloc_trim(0);
        const qint64 before = heapInUse();
        const qint64 buildMs = build(items, count);
        const qint64 growth = heapInUse() - before;
        // The usual case: cleared and refilled from the same tree.
        index->clear();
        const qint64 rebuildMs = build(items, count);
        const QString sample = items[size_t(count / 2)]->GetDisplayName();
        QElapsedTimer first;
        first.start();
        index->searchItems(sample);
        const double firstMs = first.nsecsElapsed() / 1e6;

        const auto whole = timeQuery(sample);
        const auto three = timeQuery(sample.left(3));
        const auto one = timeQuery(sample.left(1));
        out << fixed(count, 7) << fixed(buildMs, 10) << fixed(rebuildMs, 12) << fixed(firstMs, 15, 1)
            << fixed(growth / 1048576.0, 9, 1) << fixed(double(growth) / count, 8, 1) << fixed(whole.first, 15, 2)
            << fixed(three.first, 13, 2) << " (" << three.second << ")" << fixed(one.first, 13, 2) << " (" << one.second
            << ")\n";
        out.flush();
    }
    return 0;
}
