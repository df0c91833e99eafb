#pragma once

#include <QString>

// The rule every item name follows: not empty and none of / : * ? " < > | or NUL.
// A backslash and leading or trailing blanks are allowed.
class ZORItemNameValidator
{
public:
    static bool validate(const QString &name);
};
