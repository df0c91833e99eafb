// Fills one vault with many children and times the operations that must stay
// linear (or n log n) in the number of children; then times the size totals of
// the top folder of a deep vault, which must stay linear in its depth.
#include "vault/ZORFile.h"
#include "vault/ZORFolder.h"
#include "vault/ZORVault.h"

#include <QElapsedTimer>

#include <cstdio>

namespace
{

void run(int n)
{
    ZORVault vault(nullptr, QStringLiteral("Bench"), QStringLiteral("/nonexistent"), QStringLiteral("S"));
    QElapsedTimer t;

    t.start();
    for (int i = 0; i < n; ++i) {
        ZORItem *item = i % 100 == 0 ? static_cast<ZORItem *>(vault.addFolder(QStringLiteral("Folder %1").arg(i)))
                                     : vault.addFile(QStringLiteral("file %1.txt").arg(i));
        item->SetCurrentSize(quint64(i) * 7919 % 100003);
    }
    const qint64 fill = t.restart();

    int found = 0;
    for (int i = 0; i < n; ++i)
        found += vault.ZORItemContainer::getItem(QStringLiteral("FILE %1.TXT").arg(i)) != nullptr;
    const qint64 lookup = t.restart();

    for (int i = 1; i < n; i += 10)
        vault.renameItem(QStringLiteral("file %1.txt").arg(i), QStringLiteral("renamed %1.txt").arg(i));
    const qint64 rename = t.restart();

    vault.sort(0, Qt::AscendingOrder);
    const qint64 sortName = t.restart();
    vault.sort(4, Qt::DescendingOrder);
    const qint64 sortSize = t.restart();

    vault.removeAll();
    const qint64 removeAll = t.restart();

    std::printf("%7d children: fill %5lld ms, %d lookups %5lld ms, %d renames %5lld ms, sort by name %5lld ms, "
                "by size %5lld ms, removeAll %5lld ms\n",
                n, fill, found, lookup, (n + 8) / 10, rename, sortName, sortSize, removeAll);
}

// A chain of folders, each holding one file and the next folder; the two
// sizes the details view shows for the top folder's row.
void runDeep(int depth)
{
    ZORVault vault(nullptr, QStringLiteral("Bench"), QStringLiteral("/nonexistent"), QStringLiteral("S"));
    ZORItemContainer *level = &vault;
    ZORFolder *top = nullptr;
    for (int i = 0; i < depth; ++i) {
        level->addFile(QStringLiteral("file %1.txt").arg(i))->SetCurrentSize(quint64(i) + 1);
        ZORFolder *next = level->addFolder(QStringLiteral("Folder %1").arg(i));
        if (!top)
            top = next;
        level = next;
    }

    const int rounds = 1000;
    quint64 sum = 0;
    QElapsedTimer t;
    t.start();
    for (int r = 0; r < rounds; ++r)
        sum += top->GetOriginalSize() + top->GetCurrentSize();
    const qint64 ns = t.nsecsElapsed();
    std::printf("depth %2d: top folder's sizes %8.2f us per row (%d rows, checksum %llu)\n", depth,
                double(ns) / rounds / 1000.0, rounds, static_cast<unsigned long long>(sum));
    vault.removeAll();
}

} // namespace

int main()
{
    run(50000);
    run(100000);
    for (int depth : {20, 40, 60})
        runDeep(depth);
    return 0;
}
