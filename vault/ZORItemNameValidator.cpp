#include "ZORItemNameValidator.h"

bool ZORItemNameValidator::validate(const QString &name)
{
    if (name.isEmpty())
        return false;
    // Called for every item an index holds: one pass, no searching.
    for (const QChar c : name) {
        switch (c.unicode()) {
        // A NUL would end the name where the system takes it as a file name.
        case 0:
        case '/':
        case ':':
        case '*':
        case '?':
        case '"':
        case '<':
        case '>':
        case '|':
            return false;
        default:
            break;
        }
    }
    return true;
}
