// The older password file, converted into a store.
#include "FuzzPasswords.h"
#include "PwdLegacyFile.h"

static void setup() {}

TW_FUZZ_TARGET(setup)
{
    const QByteArray plain = input.mode == Fuzz::Plain ? input.bytes : Fuzz::zor512(input.bytes, false);
    if (!PwdLegacyFile::isLegacy(plain))
        return;
    PwdDatabase db;
    const bool read = PwdLegacyFile::read(plain, db);
    Fuzz::require(Fuzz::validStore(db), "the conversion made an invalid store");
    if (!read)
        return;
    // The converted store saves and reads back. Texts are stored as UTF-8 up
    // to their first NUL, so the first save may shorten an odd legacy text;
    // from the saved file on, nothing changes.
    QString error;
    PwdDatabase saved;
    Fuzz::require(saved.readFromBytes(db.toBytes(), error), "a converted store did not read");
    Fuzz::require(saved.numGroups() == db.numGroups() && saved.numEntries() == db.numEntries(),
                  "a converted store lost records");
    const QByteArray written = saved.toBytes();
    PwdDatabase again;
    Fuzz::require(again.readFromBytes(written, error), "a saved store did not read");
    Fuzz::require(again.toBytes() == written, "a converted store changed on a round trip");
}
