// The record of the payloads a command is about to write, "payloads.pending",
// and the sweep that acts on it.
#include "FuzzHelper.h"
#include "PayloadRecord.h"
#include "UnnamedPayloads.h"
#include "ZORFile.h"
#include "ZORVault.h"

#include <QFile>

namespace
{
// The payload of a saved item, and one no index names, both of one stem.
const QString Stem = QStringLiteral("0badc0de-1234-4abc");
// The 18 characters after the brace are Stem, so this payload has the same stem that the length
// check on record entries compares against.
const QString Loose = QStringLiteral("{0badc0de-1234-4abc-8def-0123456789ac}.dat");

void setup() {}
} // namespace

TW_FUZZ_TARGET(setup)
{
    const QString folder = Fuzz::path(QStringLiteral("drive/VennoxVeltrane Vault"));
    // Plain input gets the header line put in front, so its bytes are met as record lines; stored
    // input has to bring a header of its own.
    const QString record = PayloadRecord::path(folder);
    // Stored: the file as it lies; plain: the lines behind the header.
    Fuzz::writeFile(record, input.mode == Fuzz::Plain ? "tarnwell payload record 1\n" + input.bytes : input.bytes);
    QString named;
    {
        // The vault lives only in this block. Its index is saved before removeAll, so the sweep,
        // which is given just the folder, can learn from the drive alone that `named` is in use.
        ZORVault vault(nullptr, QStringLiteral("Work"), folder, QStringLiteral("S1"));
        vault.setVaultType(ZOREncryptionAES256);
        vault.setLoaded(true);
        named = vault.addFile(QStringLiteral("a.txt"))->GetPhysicalName();
        Fuzz::writeFile(folder + QLatin1Char('/') + named, "ciphertext");
        vault.save();
        vault.removeAll();
    }
    Fuzz::writeFile(folder + QLatin1Char('/') + Loose, "ciphertext");
    Fuzz::writeFile(folder + QStringLiteral("/notes.txt"), "mine");

    PayloadRecord::Entries entries;
    const PayloadRecord::State state = PayloadRecord::read(folder, entries);
    // The record was written above even when the input is empty, so Missing is the one state that
    // can't be right.
    Fuzz::require(state != PayloadRecord::State::Missing, "a record that lies there was taken for none");
    for (const PayloadRecord::Entry &entry : qAsConst(entries))
        Fuzz::require(entry.first.size() == Stem.size() &&
                          (entry.second == QLatin1String("*") || UnnamedPayloads::isPayloadName(entry.second)),
                      "a record entry of another form was read");

    // Taken after the record was read, so a difference between the two snapshots comes from the
    // sweep.
    const auto before = Fuzz::snapshot(Fuzz::dir());
    const int removed = UnnamedPayloads::sweep(folder);
    const auto after = Fuzz::snapshot(Fuzz::dir());
    Fuzz::require(QFile::exists(folder + QLatin1Char('/') + named), "a payload the index names was removed");
    Fuzz::require(QFile::exists(folder + QStringLiteral("/notes.txt")), "a file that is no payload was removed");
    // An unreadable record must give -1 and leave the folder alone; 0 is kept for a readable
    // record that lists nothing to remove.
    if (state == PayloadRecord::State::Unreadable) {
        Fuzz::require(removed == -1 && after == before, "a record that does not read removed something");
        return;
    }
    // Loose is the one payload the sweep may take. If listed, the file is gone and the count is 1;
    // if not, it stays and the count is 0.
    const bool listed = PayloadRecord::lists(entries, Loose);
    Fuzz::require(QFile::exists(folder + QLatin1Char('/') + Loose) != listed,
                  "the sweep did not follow the record on a payload no index names");
    Fuzz::require(removed == (listed ? 1 : 0), "the sweep removed what the record does not list");
}
