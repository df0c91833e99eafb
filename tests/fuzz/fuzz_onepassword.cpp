// A 1Password export imported into a small store, the replace question
// answered from the input.
#include "FuzzPasswords.h"
#include "Pwd1PasswordImport.h"
#include "ZorCSVData.h"

// The target group is found or made first, then the rows are imported into it with the input
// deciding each replacement. The store must stay valid and grow by exactly the reported number of
// accounts.
static void setup() {}

TW_FUZZ_TARGET(setup)
{
    ZorCSVData csv;
    csv.readDataFromBuffer(input.bytes);
    csv.setFirstRowHeaders(true);
    PwdDatabase db;
    Fuzz::sampleStore(db);
    // Counted after the sample accounts are in, so they are not taken for imported ones.
    const int accounts = db.numEntries();
    bool created = false;
    CListGroup *target = Pwd1PasswordImport::targetGroup(db, &created);
    Fuzz::Answers answers(input.bytes);
    const Pwd1PasswordImport::Result result = Pwd1PasswordImport::run(
        db, csv, target, [](int) { return true; }, [&](const QString &) { return answers.next(); });
    Fuzz::require(Fuzz::validStore(db), "the import left the groups out of pre-order");
    Fuzz::require(db.numEntries() == accounts + result.accountsAdded, "the import's count is not what it added");
}
