// A LastPass CSV export imported into a small store.
#include "FuzzPasswords.h"
#include "PwdLastPassImport.h"
#include "ZorCSVData.h"

static void setup() {}

TW_FUZZ_TARGET(setup)
{
    ZorCSVData csv;
    csv.readDataFromBuffer(input.bytes);
    csv.setFirstRowHeaders(true);
    PwdDatabase db;
    Fuzz::sampleStore(db);
    // Plain mode cancels part way, at a point the input picks.
    const int stopAt = input.mode == Fuzz::Plain ? int(input.bytes.size() % 100) : 101;
    PwdLastPassImport::run(db, csv, [&](int percent) { return percent < stopAt; });
    Fuzz::require(Fuzz::validStore(db), "the import left the groups out of pre-order");
}
