#include "PwdChecker.h"

#include <QRegularExpression>

namespace
{

// "." must cross line breaks too: each test is "holds such a character anywhere".
QRegularExpression pattern(const char *text)
{
    return QRegularExpression(QString::fromLatin1(text), QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

bool PwdChecker::containsLowCaseChar(QString text)
{
    static const QRegularExpression rx = pattern("(.*[a-z].*)");
    return rx.match(text).hasMatch();
}

bool PwdChecker::containsUpCaseChar(QString text)
{
    static const QRegularExpression rx = pattern("(.*[A-Z].*)");
    return rx.match(text).hasMatch();
}

bool PwdChecker::containsDigit(QString text)
{
    static const QRegularExpression rx = pattern("(.*[0-9].*)");
    return rx.match(text).hasMatch();
}

bool PwdChecker::containsSpecialChar(QString text)
{
    static const QRegularExpression rx = pattern("(.*[;,:,-,_,=,+,\\,|,/,?,^,&,!,.,@,$,#,*,(,),%,~,<,>,{,}].*)");
    return rx.match(text).hasMatch();
}
