// The password manager's exchange file (plain, or deflated and enciphered)
// imported into a small store, the prompts answered from the input.
#include "FuzzPasswords.h"
#include "PwdCsvImport.h"
#include "ZorCSVData.h"

static void setup() {}

TW_FUZZ_TARGET(setup)
{
    ZorCSVData csv;
    if (input.mode == Fuzz::Plain) {
        // What the file readers run on the bytes they read or deciphered.
        csv.readDataFromBuffer(input.bytes);
    } else {
        // The enciphered form; the rows are then the plain file's own.
        const QString file = Fuzz::path(QStringLiteral("exchange.csv"));
        Fuzz::writeFile(file, input.bytes);
        Fuzz::require(PwdCsvImport::readExchangeFile(file, Fuzz::archiveKey(), csv), "an exchange file did not read");
    }
    csv.setFirstRowHeaders(true);
    PwdDatabase db;
    Fuzz::sampleStore(db);
    const int groups = db.numGroups();
    const int accounts = db.numEntries();
    Fuzz::Answers answers(input.bytes);
    int rows = 0;
    const PwdCsvImport::Result result = PwdCsvImport::run(
        db, csv, [&](int, int) { return ++rows < 10000; },
        [&](PwdCsvImport::Prompt, const QString &) { return answers.next(); });
    Fuzz::require(Fuzz::validStore(db), "the import left the groups out of pre-order");
    Fuzz::require(db.numGroups() == groups + result.groupsAdded && db.numEntries() == accounts + result.accountsAdded,
                  "the import's counts are not what it added");
    if (result.outcome == PwdCsvImport::InvalidFormat)
        Fuzz::require(result.groupsAdded == 0 && result.accountsAdded == 0, "an invalid file added records");
}
