// CSV reader figure: reading a generated file of 10 000 rows of five columns
// whose comments are quoted and span lines (about 2 MB).

#include "ZorCSVData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.csv"));
    QByteArray text = "Title,Url,User,Password,Comment\n";
    for (int i = 0; i < 10000; ++i) {
        // Each record covers three lines of the file, since its quoted comment holds two line
        // breaks and a comma that must not end the field. The doubled quote stands for one: row 1
        // has the password p"7919. The user name is padded with spaces.
        text += "Account " + QByteArray::number(i) + ",https://example.org/login/" + QByteArray::number(i) +
                ",  user" + QByteArray::number(i) + "@example.org  ,\"p\"\"" + QByteArray::number(i * 7919) +
                "\",\"first line of a longer comment about this account\nsecond line, with a comma\n"
                "third line " +
                QByteArray(80, 'c') + "\"\n";
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return 1;
    // Closing flushes the buffered text, so the reader finds the whole file.
    file.close();

    const int runs = 5;
    QElapsedTimer timer;
    timer.start();
    int rows = 0;
    for (int r = 0; r < runs; ++r) {
        // A new reader for each run keeps rows of an earlier one out of the count and the time.
        ZorCSVData csv;
        csv.readDataFromFile(path);
        csv.setFirstRowHeaders(true);
        rows = csv.numRows();
    }
    // The mean time of one run, so the rate below divides the size of a single file by it.
    const double ms = double(timer.nsecsElapsed()) / 1e6 / runs;
    std::printf("csv reader: %d rows, %.2f MB, %.2f ms, %.1f MB/s\n", rows, text.size() / 1048576.0, ms,
                text.size() / 1048576.0 / (ms / 1000.0));
    return 0;
}
