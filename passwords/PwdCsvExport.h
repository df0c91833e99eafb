#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class Database;
class QIODevice;

// The password manager's CSV exchange file, as the export writes it: a header
// row whose first cell is "ZORPWDDATA v4.2", then per group (in list order) a
// group row followed by the rows of its accounts (in account-list order).
// UTF-8 without a byte-order mark; every row ends with a line feed, and an
// account row's line feed is followed by one blank. Cells after the first are
// quoted with inner quotes doubled; rows carry export numbers (list
// positions), never record ids or times.
class PwdCsvExport
{
public:
    enum Result { Completed, Cancelled, WriteFailed };

    // Called before each group with its index and the number of groups;
    // returning false stops the export before that group.
    using BeforeGroup = std::function<bool(int index, int count)>;

    static const char *const Version;       // "ZORPWDDATA v4.2"
    static const char *const PreviousVersion; // "ZORPWDDATA v4.1"

    static QByteArray headerRow();
    // Writes the header and the rows of db's groups into out.
    static Result write(Database &db, QIODevice &out, const BeforeGroup &beforeGroup = {});
    // The exchange file of the whole store in memory.
    static QByteArray toBytes(Database &db);

    // Appends ".csv" unless the name ends in ".csv" or ".CSV" exactly.
    static QString withSuffix(const QString &path);
};
