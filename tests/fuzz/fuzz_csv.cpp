// Comma-separated text, from a file and from a buffer, then every cell.
#include "FuzzHelper.h"
#include "ZorCSVData.h"

#include <QTextCodec>

namespace {

void setup() {}

QList<QStringList> cells(const ZorCSVData &csv)
{
    QList<QStringList> rows;
    for (int r = 0; r < csv.numRows(); ++r) {
        QStringList row;
        // Cells past a row's end read as null; a few of them are asked too.
        // A lone surrogate has no UTF-8 form: compared as UTF-8 writes it
        // (after a letter, since a leading byte-order mark would be dropped).
        for (int c = 0; c < 8 || !csv.value(r, c).isNull(); ++c)
            row << QString::fromUtf8("a" + csv.value(r, c).toUtf8()).mid(1);
        while (!row.isEmpty() && row.back().isEmpty())
            row.removeLast();
        rows << row;
    }
    return rows;
}

// Every cell quoted, inner quotes doubled.
QByteArray write(const QList<QStringList> &rows)
{
    QByteArray out;
    for (const QStringList &row : rows) {
        QStringList quoted;
        for (QString cell : row)
            quoted << QLatin1Char('"') + cell.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        out += quoted.join(QLatin1Char(',')).toUtf8() + '\n';
    }
    return out;
}

} // namespace

TW_FUZZ_TARGET(setup)
{
    ZorCSVData fromBuffer;
    fromBuffer.readDataFromBuffer(input.bytes);
    const QList<QStringList> rows = cells(fromBuffer);
    fromBuffer.setFirstRowHeaders(true);
    for (int c = 0; c < 8; ++c)
        fromBuffer.header(c);
    Fuzz::require(fromBuffer.numRows() == qMax(0, rows.size() - 1), "the header row is not left out");

    if (input.mode == Fuzz::Stored) {
        // The file form decodes as the locale says, UTF-8 here.
        const QString file = Fuzz::path(QStringLiteral("data.csv"));
        Fuzz::writeFile(file, input.bytes);
        ZorCSVData fromFile;
        Fuzz::require(fromFile.readDataFromFile(file), "a CSV file did not open");
        Fuzz::require(cells(fromFile) == rows, "the file and buffer forms disagree");
        return;
    }
    // Written and read again, every cell is the same.
    ZorCSVData again;
    again.readDataFromBuffer(write(rows));
    Fuzz::require(cells(again) == rows, "the cells changed on a round trip");
}
