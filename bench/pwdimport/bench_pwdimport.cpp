// CSV import figures: an exported file of 100 groups on three levels and
// their accounts, plain and enciphered, merged into (a) a store holding only
// "Favorite Web Sites" and (b) one that already holds 10 000 accounts in other
// groups; at 1 000 and 10 000 rows, to show the growth.

#include "PwdCsvExport.h"
#include "PwdCsvImport.h"
#include "PwdDatabase.h"
#include "ZorCSVData.h"
#include "crypto/ZLibInterface.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace
{
// 64 characters and the terminating zero. The same key seals the file in main() and opens it again
// in readExchangeFile(), so both have to take it from here.
const char Key[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!?";

// 100 groups (10 top, each with 3 children, each of those with 2) and the rest accounts.
QByteArray exportFile(int rows)
{
    PwdDatabase source;
    QList<CListGroup *> groups;
    for (int t = 0; t < 10; ++t) {
        CListGroup *top = source.addGroup(nullptr);
        top->title = QStringLiteral("Top %1").arg(t);
        groups << top;
        for (int c = 0; c < 3; ++c) {
            CListGroup *child = source.addGroup(top);
            // The titles repeat under every top group, and those of the third level under every
            // child, so a title alone does not identify a group here; only its path does.
            child->title = QStringLiteral("Kind %1 ü").arg(c);
            groups << child;
            for (int d = 0; d < 2; ++d) {
                CListGroup *deep = source.addGroup(child);
                deep->title = QStringLiteral("Tief %1").arg(d);
                groups << deep;
            }
        }
    }
    // Groups and accounts together make up the row count: 1 000 leaves 900 accounts, 9 in each
    // group, and 10 000 leaves 9 900, 99 in each.
    for (int i = 0; i < rows - groups.size(); ++i) {
        CListEntry e;
        e.groupId = groups[i % groups.size()]->id;
        e.title = QStringLiteral("Account %1 ✓").arg(i);
        e.userName = QStringLiteral("user%1").arg(i);
        e.url = QStringLiteral("https://example.org/%1").arg(i);
        e.password = QStringLiteral("pw\"%1\"").arg(i * 7919);
        e.comment = QStringLiteral("line one\nline two %1").arg(i);
        source.addEntry(&e);
    }
    return PwdCsvExport::toBytes(source);
}

// Prepares the store an import is merged into. The favorites group is added in both cases; with
// full set, 50 more top groups share 10 000 accounts, 200 each. Their titles differ from those in
// exportFile(), so the existing accounts add bulk without sharing a group with the imported ones.
void fill(PwdDatabase &db, bool full)
{
    CListGroup *fws = db.addGroup(nullptr);
    fws->title = QStringLiteral("Favorite Web Sites");
    if (!full)
        return;
    QList<CListGroup *> others;
    for (int g = 0; g < 50; ++g) {
        others << db.addGroup(nullptr);
        others.last()->title = QStringLiteral("Other %1").arg(g);
    }
    for (int i = 0; i < 10000; ++i) {
        CListEntry e;
        e.groupId = others[i % others.size()]->id;
        e.title = QStringLiteral("Existing %1").arg(i);
        db.addEntry(&e);
    }
}
} // namespace

// For each row count the export is built and sealed once, then imported four times: plain and
// sealed, each into the small and the full store. That gives eight lines of figures. A failure to
// seal or to write the file ends the program with 1.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    std::printf("csv import                         rows   elapsed ms     rows/s\n");
    for (int rows : {1000, 10000}) {
        const QByteArray plain = exportFile(rows);
        QByteArray sealed;
        if (ZLibInterface::bufferCompress512(plain, sealed, 6, Key) != 0)
            return 1;
        for (bool encrypted : {false, true}) {
            const QString path = dir.filePath(encrypted ? QStringLiteral("sealed.csv") : QStringLiteral("plain.csv"));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(encrypted ? sealed : plain) < 0)
                return 1;
            // Writes what QFile still buffers; the import opens the file by its path and could
            // otherwise find it cut short.
            file.close();
            for (bool full : {false, true}) {
                // Made anew for every pass, as an import changes the store; with a reused one the
                // next pass would find its groups already there. Filling it stays off the clock.
                PwdDatabase db;
                fill(db, full);
                QElapsedTimer timer;
                timer.start();
                ZorCSVData csv;
                PwdCsvImport::readExchangeFile(path, Key, csv);
                csv.setFirstRowHeaders(true);
                // Every prompt is answered with yes, so the run never waits for a user.
                const auto result = PwdCsvImport::run(db, csv, {}, [](PwdCsvImport::Prompt, const QString &) {
                    return true;
                });
                const double ms = double(timer.nsecsElapsed()) / 1e6;
                // The rate covers reading, deciphering where needed, parsing and merging: 10 000
                // rows in 250 ms print as 40 000 rows/s.
                std::printf("  %-9s into %-18s %6d %12.1f %10.0f   (%d groups, %d accounts added)\n",
                            encrypted ? "encrypted" : "plain", full ? "10 000 accounts" : "Favorite Web Sites",
                            csv.numRows(), ms, csv.numRows() / (ms / 1000.0), result.groupsAdded,
                            result.accountsAdded);
            }
        }
    }
    return 0;
}
