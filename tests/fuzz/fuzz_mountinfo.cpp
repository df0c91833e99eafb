// The kernel's mount table, as the drive layer reads it.
#include "FuzzHelper.h"
#include "MountTable.h"

static void setup() {}

TW_FUZZ_TARGET(setup)
{
    const QString file = Fuzz::path(QStringLiteral("mountinfo"));
    Fuzz::writeFile(file, input.bytes);
    MountTable::setPath(file);
    QVector<MountEntry> entries;
    Fuzz::require(MountTable::read(&entries), "a readable mount table was refused");
    // Every entry comes from one line of its own.
    Fuzz::require(entries.size() <= input.bytes.count('\n') + 1, "more entries than lines");
    MountTable::unescape(input.bytes);
}
