#pragma once

#include <QString>

// The character tests every password strength judgement of the program is
// built on. Only ASCII letters and digits count as letters and digits.
class PwdChecker
{
public:
    PwdChecker() = delete;

    static bool containsLowCaseChar(QString text);
    static bool containsUpCaseChar(QString text);
    static bool containsDigit(QString text);
    // One of ; , : _ = + | / ? ^ & ! . @ $ # * ( ) % ~ < > { }. The hyphen, the
    // backslash and the space are not special: the class below reads ",-," as
    // the range from comma to comma and "\," as an escaped comma, and stays so
    // because passwords were judged by it from the start.
    static bool containsSpecialChar(QString text);
};
