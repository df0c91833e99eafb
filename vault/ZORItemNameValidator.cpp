#include "ZORItemNameValidator.h"

bool ZORItemNameValidator::validate(const QString &name)
{
    if (name.isEmpty())
        return false;
    static const QString refused = QStringLiteral("/:*?\"<>|");
    for (const QChar c : name) {
        if (refused.contains(c))
            return false;
    }
    return true;
}
