// LastPass and 1Password import figures: current exports (columns found by
// their header names) of 100 000 and 1 000 000 rows, read from a file (text
// check and cells) and merged into an empty store, each step timed; the
// growth from the smaller to the larger file shows whether a step is linear.

#include "Pwd1PasswordImport.h"
#include "PwdCsvImport.h"
#include "PwdDatabase.h"
#include "PwdLastPassImport.h"
#include "ZorCSVData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace
{
// Each record spans two lines of text, because the quoted note holds a line break, so counting
// lines would not count rows. The password keeps a space on either side. The grouping cell is a
// path with a backslash: row 57 falls in "Group 7\Sub 1" (57 % 50 and 57 % 7), and the pairs
// repeat after 350 rows.
QByteArray lastPassFile(int rows)
{
    QByteArray text = "url,username,password,totp,extra,name,grouping,fav\n";
    for (int i = 0; i < rows; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "https://site" + n + ".example/login,user" + n + "@example.org, pw " + n + " ,,\"note " + n +
                "\nsecond line\",Site " + n + ",Group " + QByteArray::number(i % 50) + "\\Sub " +
                QByteArray::number(i % 7) + ",0\n";
    }
    return text;
}

// The same accounts in the other column order, again with a line break in the note. Tags stay
// empty and there is no group column, so the import has to be told its target group.
QByteArray onePasswordFile(int rows)
{
    QByteArray text = "Title,Url,Username,Password,OTPAuth,Favorite,Archived,Tags,Notes\n";
    for (int i = 0; i < rows; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "Site " + n + ",https://site" + n + ".example/login,user" + n + "@example.org, pw " + n +
                " ,,false,false,,\"note " + n + "\nsecond line\"\n";
    }
    return text;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    std::printf("import      rows      file MB    read ms   import ms      rows/s (read + import)\n");
    for (const bool lastPass : {true, false}) {
        for (const int rows : {100000, 1000000}) {
            const QString path = dir.filePath(QStringLiteral("export.csv"));
            {
                // The block frees the text, up to a million rows of it, and closes the file, which
                // flushes it, before the clock starts.
                const QByteArray bytes = lastPass ? lastPassFile(rows) : onePasswordFile(rows);
                QFile file(path);
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                    return 1;
            }
            QElapsedTimer timer;
            timer.start();
            ZorCSVData csv;
            if (!PwdCsvImport::readTextFile(path, csv))
                return 1;
            csv.setFirstRowHeaders(true);
            const double readMs = double(timer.nsecsElapsed()) / 1e6;
            timer.restart();
            // The store starts empty for each file and is created on the clock, while its release
            // comes after importMs is taken.
            PwdDatabase db;
            int added = 0;
            if (lastPass) {
                added = PwdLastPassImport::run(db, csv, [](int) { return true; }).accountsAdded;
            } else {
                // Fetched before the run, which takes the group as an argument; its cost counts as
                // import time.
                CListGroup *target = Pwd1PasswordImport::targetGroup(db);
                added = Pwd1PasswordImport::run(
                            db, csv, target, [](int) { return true; }, [](const QString &) { return true; })
                            .accountsAdded;
            }
            const double importMs = double(timer.nsecsElapsed()) / 1e6;
            // Every generated row is a different account, so fewer added means some were skipped,
            // and the figures would not describe the full file. The program then stops with 1.
            if (added != rows)
                return 1;
            // For a linear step, ten times the rows takes about ten times the milliseconds and
            // rows/s stays level; a quadratic one would take about a hundred times as long.
            std::printf("%-9s %8d %10.1f %10.1f %11.1f %11.0f\n", lastPass ? "LastPass" : "1Password", rows,
                        double(QFile(path).size()) / 1e6, readMs, importMs, rows / ((readMs + importMs) / 1000.0));
        }
    }
    return 0;
}
