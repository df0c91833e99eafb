// The password database "pwd.dat": ZOR512-enciphered records, turned into the
// store's lists by its bytes-to-lists operation.
#include "FuzzPasswords.h"

static void setup() {}

TW_FUZZ_TARGET(setup)
{
    const QByteArray plain = input.mode == Fuzz::Plain ? input.bytes : Fuzz::zor512(input.bytes, false);
    PwdDatabase db;
    QString error;
    if (!db.readFromBytes(plain, error)) {
        Fuzz::require(!error.isEmpty(), "a refused database gave no reason");
        return;
    }
    // Written and read again, the store is the same.
    const QByteArray written = db.toBytes();
    PwdDatabase again;
    Fuzz::require(again.readFromBytes(written, error), "a written database did not read");
    Fuzz::require(again.toBytes() == written, "the database changed on a round trip");
}
