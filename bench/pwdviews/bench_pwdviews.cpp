// Times the password manager's views as the window uses them: the group tree's
// rebuild over 2 000 groups on four levels, and the account list's refill with
// the 10 000 accounts of one group, sorted by title, 100 of them selected
// before and after, each with its web site looked up in the icon cache.
#include "bench/BenchHost.h"
#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"
#include "passwords/PwdDatabase.h"
#include "passwords/gui/EntryViewItem.h"
#include "passwords/gui/PwdEntryView.h"
#include "passwords/gui/PwdGroupView.h"
#include "platform/MainWindowState.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("cpu: %s\n", qPrintable(cpuModel()));

    PwdDatabase db;
    QRandomGenerator seeded(7);
    // 2 000 groups: 50 top groups with 3 children, each with 4 children with 2 each (1 + 3 + 12 + 24 = 40).
    for (int top = 0; top < 50; ++top) {
        CListGroup *a = db.addGroup(nullptr);
        a->title = QStringLiteral("Top %1").arg(seeded.bounded(100000));
        for (int i = 0; i < 3; ++i) {
            CListGroup *b = db.addGroup(a);
            b->title = QStringLiteral("Sub %1").arg(seeded.bounded(100000));
            for (int j = 0; j < 4; ++j) {
                CListGroup *c = db.addGroup(b);
                c->title = QStringLiteral("Leaf %1").arg(seeded.bounded(100000));
                for (int k = 0; k < 2; ++k)
                    db.addGroup(c)->title = QStringLiteral("Deep %1").arg(seeded.bounded(100000));
            }
        }
    }
    const quint32 groupId = db.group(1)->id;
    for (int i = 0; i < 10000; ++i) {
        CListEntry e;
        e.groupId = groupId;
        e.title = QStringLiteral("Account %1").arg(seeded.bounded(1000000));
        e.userName = QStringLiteral("user%1@example.org").arg(i);
        e.url = QStringLiteral("https://site%1.example.com/").arg(seeded.bounded(5000));
        e.comment = QStringLiteral("line %1\nsecond line").arg(i);
        db.addEntry(&e);
    }
    // A web-site icon cache of 50 sites, as the login names it; the list looks every account's site up.
    QTemporaryDir folder;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(16, 16, QImage::Format_ARGB32).save(&buffer, "PNG");
    QByteArray xml = "<?xml version=\"1.0\"?><Image>";
    for (int i = 0; i < 50; ++i)
        xml += "<Item><name>site" + QByteArray::number(i * 100) + ".example.com</name><icon>" + png.toBase64() +
               "</icon></Item>";
    MainWindowState::xmlIconsFile = folder.filePath(QStringLiteral("favicons.zor"));
    FileCipher::writeFile512(xml + "</Image>", MainWindowState::xmlIconsFile, CipherKeys::archiveKey().constData());
    std::printf("groups %d, accounts %d, cached site icons 50\n", db.numGroups(), db.numEntries());

    const int runs = 5;
    PwdGroupView groups;
    groups.database = &db;
    groups.setSortingEnabled(true);
    groups.sortByColumn(0, Qt::AscendingOrder);
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < runs; ++r)
        groups.updateItems();
    std::printf("group tree rebuild, %d groups      %8.2f ms\n", db.numGroups(), timer.nsecsElapsed() / 1e6 / runs);

    PwdEntryView accounts;
    accounts.database = &db;
    accounts.setSelectionMode(QAbstractItemView::ExtendedSelection);
    accounts.setSortingEnabled(true);
    accounts.sortByColumn(0, Qt::AscendingOrder);
    accounts.updateItems(groupId, true);
    double total = 0;
    for (int r = 0; r < runs; ++r) {
        for (int i = 0; i < 100; ++i)
            accounts.items.at(i * 97)->setSelected(true);
        timer.restart();
        accounts.updateItems(groupId, true);
        total += timer.nsecsElapsed() / 1e6;
    }
    std::printf("account list refill, %d accounts  %8.2f ms (%d selected again)\n", accounts.topLevelItemCount(),
                total / runs, accounts.selectedItems().size());
    return 0;
}
