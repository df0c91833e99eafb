#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QPair>
#include <QString>

#include <functional>

class PwdDatabase;
class ZorCSVData;

// The rows of the password manager's own CSV exchange file (plain, or
// deflated and ZOR512-enciphered under the drive key) merged into a store.
// Groups are linked through the file's export numbers; top-level groups
// whose lower-cased names exist are merged ("Favorite Web Sites" silently),
// as are same-named direct children; an account whose lower-cased title its
// group already holds is left out. What the user must decide is asked
// through a prompt call-back, so the merging runs without a window.
class PwdCsvImport
{
    Q_DECLARE_TR_FUNCTIONS(PwdManagerDialog)

public:
    enum Prompt {
        CellNotUsable,  // row skipped on Ignore
        AccountExists,  // account left out on Ignore
        TopGroupExists, // merged on Ignore
        SubGroupExists  // merged on Ignore
    };
    enum Outcome {
        Finished,     // every row handled, or cancelled in the progress window
        Stopped,      // Cancel in a prompt
        InvalidFormat // header cell 0 names no known version
    };
    struct Result {
        Outcome outcome = Finished;
        int groupsAdded = 0;
        int accountsAdded = 0;
    };

    // Called before each row with its index and the number of rows; false
    // ends the import there (the progress window's Cancel).
    using BeforeRow = std::function<bool(int row, int count)>;
    // The prompt and its text; true for Ignore, false for Cancel.
    using Ask = std::function<bool(Prompt prompt, const QString &text)>;

    // True when the file exists and its bytes, deciphered with key, inflate
    // to the end of one zlib stream (an empty file does).
    static bool isValidFile(const QString &path, const char *key);
    // Reads the file's rows into csv, deciphered and inflated in memory when
    // that succeeds with key, else as they are; UTF-8 unless a byte-order mark
    // says otherwise. Bytes that are no text give no rows. False when the
    // file cannot be read.
    static bool readExchangeFile(const QString &path, const char *key, ZorCSVData &csv);

    // Reads a text file's rows into csv as UTF-8 unless a byte-order mark
    // says otherwise, whatever the locale; false, reading nothing, when it
    // cannot be read or is no text (ZorCSVData::isText).
    static bool readTextFile(const QString &path, ZorCSVData &csv);

    // Merges the data rows of csv (header row on) into db.
    static Result run(PwdDatabase &db, const ZorCSVData &csv, const BeforeRow &beforeRow, const Ask &ask);

    // The image index of a cell: a decimal number below the icon count, else 0.
    static quint32 imageIndex(const QString &cell, int iconCount);
};
