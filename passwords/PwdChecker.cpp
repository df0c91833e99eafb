/*
 * Grades a password in two stages. Each filter strips one kind of predictable text from the whole
 * password, not from the previous filter's result, and too short a remainder means grade 0. The
 * strength is then estimated from the unstripped length and the kinds of character found.
 */
#include "PwdChecker.h"

#include <cmath>
#include <cstring>

namespace
{

// A character's Latin-1 code as a signed byte; 0 outside Latin-1.
int signedLatin1(QChar c)
{
    return int(static_cast<signed char>(c.toLatin1()));
}

// Each class test looks at the UTF-16 units one by one: a text that is not
// well-formed (an unpaired surrogate) is judged like any other, and a unit
// outside ASCII belongs to no class.
template <typename Test> bool containsAny(const QString &text, Test test)
{
    for (const QChar c : text) {
        if (test(c.unicode()))
            return true;
    }
    return false;
}

} // namespace

int PwdChecker::pwdcheck(QString password, QString userName)
{
    const int length = password.length();
    if (length < 6)
        return 0;
    if (removeUserName(password, userName).length() < 6)
        return 0;
    if (removeSequence(password).length() < 6)
        return 0;
    if (checkRepetition(1, password).length() < 6)
        return 0;
    if (checkRepetition(2, password).length() < 6)
        return 0;
    // x7qx7qx7q shrinks to x7q here, and three characters are below the limit of four.
    if (checkRepetition(3, password).length() < 4)
        return 0;
    if (checkRepetition(4, password).length() < 3)
        return 0;

    int pool = 0;
    if (containsLowCaseChar(password))
        pool += 26;
    if (containsUpCaseChar(password))
        pool += 26;
    if (containsDigit(password))
        pool += 10;
    if (containsSpecialChar(password))
        pool += 64;

    // Eight characters of lower-case letters and digits give 36^8, about 2.8e12, which lies
    // between 26^6 and 26^10: grade 1. With capitals too, 62^8 is about 2.2e14 and reaches grade
    // 2. With no character of the four classes the pool is 0, and so is the grade.
    const double strength = std::pow(double(pool), double(length));
    if (strength < std::pow(26.0, 6))
        return 0;
    if (strength < std::pow(26.0, 10))
        return 1;
    if (strength < std::pow(26.0, 14))
        return 2;
    return 3;
}

QString PwdChecker::removeUserName(QString password, QString userName)
{
    if (userName.isEmpty())
        return password;
    return password.replace(userName, QString(), Qt::CaseSensitive);
}

QString PwdChecker::removeSequence(QString text)
{
    if (text.isEmpty())
        return QString();
    QString result(text.at(0));
    for (int i = 0; i + 1 < text.length(); ++i) {
        // The comparison is with the neighbour in the original text, not the last character kept,
        // so both abcd and abab leave only a.
        const int d = signedLatin1(text.at(i + 1)) - signedLatin1(text.at(i));
        if (d != 1 && d != -1)
            result.append(text.at(i + 1));
    }
    return result;
}

QString PwdChecker::checkRepetition(int blockLength, QString text)
{
    const int n = text.length();
    const int p = blockLength;
    // A block length of 0 would count as repeated without moving i, and the loop would not end.
    if (p <= 0)
        return text;
    QString result;
    result.reserve(n);
    int i = 0;
    while (i < n) {
        bool repeated = qint64(i) + 2 * qint64(p) <= n;
        for (int k = 0; repeated && k < p; ++k)
            repeated = text.at(i + k) == text.at(i + p + k);
        if (repeated) {
            // Only the earlier block is dropped, so the last of a run stays: ababab with length 2
            // leaves ab.
            i += p;
        } else {
            result.append(text.at(i));
            ++i;
        }
    }
    return result;
}

bool PwdChecker::containsLowCaseChar(QString text)
{
    return containsAny(text, [](ushort u) { return u >= 'a' && u <= 'z'; });
}

bool PwdChecker::containsUpCaseChar(QString text)
{
    return containsAny(text, [](ushort u) { return u >= 'A' && u <= 'Z'; });
}

bool PwdChecker::containsDigit(QString text)
{
    return containsAny(text, [](ushort u) { return u >= '0' && u <= '9'; });
}

bool PwdChecker::containsSpecialChar(QString text)
{
    static const char special[] = ";,:_=+|/?^&!.@$#*()%~<>{}";
    // Without the range test the cast would fold U+0121 onto '!', and for u = 0 strchr would find
    // the string's terminating zero.
    return containsAny(text, [](ushort u) { return u < 128 && u != 0 && std::strchr(special, char(u)); });
}
