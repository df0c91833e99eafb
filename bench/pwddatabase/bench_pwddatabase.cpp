// Password store figures: laying out and reading back, in memory, a database
// of 10 000 accounts in 200 groups.

#include "PwdDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

// Fills one store with nested groups and accounts, then times two loops over it: writing it to a
// byte array, and parsing that array into a new store. The bytes left by the last save are the
// input of every load, so the save loop has to come first. Each figure is the mean of 20 runs in
// milliseconds, and a failed read ends the program with 1 before any figure is printed.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PwdDatabase db;
    QList<CListGroup *> groups;
    for (int g = 0; g < 200; ++g) {
        // Chains of four: group 0 is at the top, 1 lies in 0, 2 in 1 and 3 in 2, then 4 starts at
        // the top again.
        CListGroup *parent = (g % 4 && !groups.isEmpty()) ? groups.last() : nullptr;
        CListGroup *group = db.addGroup(parent);
        group->title = QStringLiteral("Group %1 ä").arg(g);
        groups << group;
    }
    for (int i = 0; i < 10000; ++i) {
        CListEntry e;
        e.groupId = groups[i % groups.size()]->id;
        e.title = QStringLiteral("Account %1").arg(i);
        e.url = QStringLiteral("https://example.org/%1").arg(i);
        e.userName = QStringLiteral("user%1@example.org").arg(i);
        e.password = QStringLiteral("p%1-Ωsecret").arg(i * 7919);
        e.comment = QStringLiteral("comment line one\ncomment %1").arg(i);
        db.addEntry(&e);
    }

    const int runs = 20;
    QElapsedTimer timer;
    QByteArray bytes;
    timer.start();
    for (int r = 0; r < runs; ++r)
        bytes = db.toBytes();
    const double saveMs = double(timer.nsecsElapsed()) / 1e6 / runs;

    timer.restart();
    int accounts = 0;
    for (int r = 0; r < runs; ++r) {
        // A new store for each run, so no load meets the accounts of the one before; its
        // destruction falls within the timed span.
        PwdDatabase back;
        QString error;
        if (!back.readFromBytes(bytes, error)) {
            std::fprintf(stderr, "read failed: %s\n", qPrintable(error));
            return 1;
        }
        accounts = back.numEntries();
    }
    const double loadMs = double(timer.nsecsElapsed()) / 1e6 / runs;

    std::printf("password database, %d accounts in %d groups, %lld bytes\n", accounts, db.numGroups(),
                static_cast<long long>(bytes.size()));
    std::printf("  save to memory:   %8.2f ms\n", saveMs);
    std::printf("  load from memory: %8.2f ms\n", loadMs);
    return 0;
}
