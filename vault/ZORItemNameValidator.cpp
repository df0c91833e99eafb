#include "ZORItemNameValidator.h"

bool ZORItemNameValidator::validate(const QString &name)
{
    if (name.isEmpty())
        return false;
    static const QString refused = QStringLiteral("/:*?\"<>|");
    for (const QChar c : name) {
        // A NUL would end the name where the system takes it as a file name.
        if (c.isNull() || refused.contains(c))
            return false;
    }
    return true;
}
