// Fills one vault with many children and times the operations that must stay
// linear (or n log n) in the number of children.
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

} // namespace

int main()
{
    run(50000);
    run(100000);
    return 0;
}
