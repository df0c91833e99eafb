#pragma once

#include <QString>

// A record the program writes beside what it makes where the user's files
// may stand (the private folder reached through the user's link): a short
// fixed text, written and synced before the thing it proves, so that a
// clean-up after a kill takes only what the program itself made there.
namespace ProgramRecord
{
// Makes `path` new (never over a name that is there) holding `text`, synced
// with its folder. False, errno kept, when it cannot be made; a record
// half written is removed.
bool write(const QString &path, const char *text);

enum class State {
    // Nothing of the program's: missing, not a regular file of this user
    // with one name, or holding anything but `text` or its beginning.
    Other,
    // The beginning of `text` only (nothing, too): a kill inside its
    // write, before what it would prove was made.
    Cut,
    // Exactly `text`.
    Whole,
};
State read(const QString &path, const char *text);
} // namespace ProgramRecord
