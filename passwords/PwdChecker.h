#pragma once

#include <QString>

// The character tests every password strength judgement of the program is
// built on. Only ASCII letters and digits count as letters and digits.
class PwdChecker
{
public:
    PwdChecker() = delete;

    // Grade 0 (weak) to 3 (strong), after the user name, runs of neighbouring
    // characters and repeated blocks are taken out.
    static int pwdcheck(QString password, QString userName);
    // The password without any occurrence of the user name (case-sensitive,
    // left to right, no overlaps); unchanged for an empty user name.
    static QString removeUserName(QString password, QString userName);
    // The text without the characters that are one code above or below their
    // neighbour in the text (Latin-1 codes read as signed bytes).
    static QString removeSequence(QString text);
    // The text with every block of blockLength characters dropped that is
    // followed by an equal block.
    static QString checkRepetition(int blockLength, QString text);


    static bool containsLowCaseChar(QString text);
    static bool containsUpCaseChar(QString text);
    static bool containsDigit(QString text);
    // One of ; , : _ = + | / ? ^ & ! . @ $ # * ( ) % ~ < > { }. The hyphen, the
    // backslash and the space are not special: the pattern passwords were
    // first judged by read ",-," as the range from comma to comma and "\," as
    // an escaped comma, and the set stays so.
    static bool containsSpecialChar(QString text);
};
