#pragma once

#include <QString>
#include <QStringList>

// A folder of the user's that the private folder's link may lead to (a cache
// moved to another disk): the user's files and folders, among them names
// that only look like the program's (or are of its forms in another case, or
// of its marked forms with what it never writes there), links named like its
// folders, an empty folder, a script of mode 0755 and what a start set aside
// from the lock's name. look() tells every one of
// them byte for byte and mode for mode, so that a test sees whether anything
// of the program's touched them.
class UsersFolder
{
public:
    // Fills `folder` (made when missing); false when a file cannot be made.
    static bool plant(const QString &folder);
    // Each planted entry of `folder` as "<path> <type and mode> <content>",
    // looked at without following a link; a missing one reads "missing".
    static QStringList look(const QString &folder);
    // Makes `name` (its parent made when missing) a link to `folder`.
    static bool linkTo(const QString &name, const QString &folder);
};
