// The password manager's drive file: load and save of a 5 000-account
// database, ZOR512 under the drive key included, and one browser export run.

#include "CipherKeys.h"
#include "FileCipher.h"
#include "PwdBrowserExport.h"
#include "PwdDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

// Builds a store in memory, then times three steps that depend on each other through one file in a
// temporary folder. The save loop rewrites pwd.dat, the load loop deciphers and parses what the
// last save left, and the export reads the same file once more before writing its own. Save and
// load must therefore use the same key and stay in this order. Save and load figures are means of
// 10 runs, the export a single run.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QByteArray key;
    // Yields values from 1 to 255 only, so the key holds no zero byte: i = 0 gives 2, i = 1 gives
    // 75, and i = 4 gives 293 % 255 + 1 = 39.
    for (int i = 0; i < 64; ++i)
        key.append(char((1 + i * 73) % 255 + 1));
    PwdDatabase db;
    QList<CListGroup *> groups;
    for (int g = 0; g < 100; ++g) {
        CListGroup *group = db.addGroup((g % 3 && !groups.isEmpty()) ? groups.last() : nullptr);
        group->title = QStringLiteral("Group %1").arg(g);
        groups << group;
    }
    for (int i = 0; i < 5000; ++i) {
        CListEntry e;
        e.groupId = groups[i % groups.size()]->id;
        e.title = QStringLiteral("Account %1").arg(i);
        e.url = QStringLiteral("https://example.org/%1?q=%20").arg(i);
        e.userName = QStringLiteral("user%1@example.org").arg(i);
        e.password = QStringLiteral("p%1-\"secret\"").arg(i * 7919);
        e.comment = QStringLiteral("line one\nline %1").arg(i);
        db.addEntry(&e);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pwd.dat"));
    const int runs = 10;

    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < runs; ++r)
        FileCipher::writeFile512(db.toBytes(), path, key.constData());
    const double saveMs = double(timer.nsecsElapsed()) / 1e6 / runs;

    timer.restart();
    int accounts = 0;
    for (int r = 0; r < runs; ++r) {
        PwdDatabase back;
        QString error;
        if (!back.readFromBytes(FileCipher::readFile512(path, key.constData()), error)) {
            std::fprintf(stderr, "read failed: %s\n", qPrintable(error));
            return 1;
        }
        accounts = back.numEntries();
    }
    const double loadMs = double(timer.nsecsElapsed()) / 1e6 / runs;

    timer.restart();
    const QString exportPath = dir.filePath(QStringLiteral("pwdbrowser.zor"));
    {
        // Read with the drive key, written with the archive key. The block ends before the clock
        // is read, so releasing the store counts too.
        PwdDatabase back;
        QString error;
        back.readFromBytes(FileCipher::readFile512(path, key.constData()), error);
        FileCipher::writeFile512(PwdBrowserExport::toBytes(back), exportPath, CipherKeys::archiveKey().constData());
    }
    const double exportMs = double(timer.nsecsElapsed()) / 1e6;

    std::printf("save %d accounts (layout + ZOR512 + atomic write): %.1f ms\n", accounts, saveMs);
    std::printf("load %d accounts (read + ZOR512 + parse): %.1f ms\n", accounts, loadMs);
    std::printf("one browser export run (read pwd.dat, build text, encipher, write): %.1f ms\n", exportMs);
    return 0;
}
