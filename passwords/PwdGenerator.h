#pragma once

#include <QString>

// Random passwords of lower- and upper-case letters, digits and special
// characters, generated again until the strength checker grades one 3 or 100
// attempts have been made. Every choice is a uniform draw from RandomDraw.
class PwdGenerator
{
public:
    PwdGenerator() = delete;

    static QString genPassword(int length, bool noSpecial, bool noDigits);
    // A length from shortest to longest (both included); shortest when longest
    // is not greater.
    static QString genPassword(int shortest, int longest, bool noSpecial, bool noDigits);

    static QString randChar();
    static QString randNum();
    static QString randSpecChar();

    static const char *const lowerCaseSet;
    static const char *const digitSet;
    static const char *const specialSet;
};
