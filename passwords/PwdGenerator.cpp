/*
 * Builds a password character by character, drawing first one of four kinds and then a character
 * of that kind, and has PwdChecker grade the finished text. The overload with two lengths only
 * draws the length and hands over.
 */
#include "PwdGenerator.h"

#include "PwdChecker.h"
#include "RandomDraw.h"

#include <cstring>

const char *const PwdGenerator::lowerCaseSet = "abcdefghijklmnopqrstuvwxyz";
const char *const PwdGenerator::digitSet = "0123456789";
const char *const PwdGenerator::specialSet = ".,;:-_=+?^&!@$#*%~<>{}()|";

namespace
{

QString pick(const char *set)
{
    const quint32 n = quint32(std::strlen(set));
    return QString(QLatin1Char(set[RandomDraw::bounded(n)]));
}

const int maxAttempts = 100;

} // namespace

QString PwdGenerator::randChar()
{
    return pick(lowerCaseSet);
}

QString PwdGenerator::randNum()
{
    return pick(digitSet);
}

QString PwdGenerator::randSpecChar()
{
    return pick(specialSet);
}

QString PwdGenerator::genPassword(int length, bool noSpecial, bool noDigits)
{
    QString result;
    for (int attempt = 1;; ++attempt) {
        result.clear();
        while (result.length() < length) {
            // A kind that is switched off adds nothing and the loop draws again, so the remaining
            // kinds stay equally likely: without digits, one third each.
            switch (RandomDraw::bounded(4u)) {
            case 0:
                result += randChar().toUpper();
                break;
            case 1:
                result += randChar();
                break;
            case 2:
                if (!noDigits)
                    result += randNum();
                break;
            default:
                if (!noSpecial)
                    result += randSpecChar();
                break;
            }
        }
        // The last attempt is returned whatever its grade, so the loop ends even for lengths that
        // do not reach grade 3.
        if (PwdChecker::pwdcheck(result, QString()) == 3 || attempt >= maxAttempts)
            return result;
    }
}

QString PwdGenerator::genPassword(int shortest, int longest, bool noSpecial, bool noDigits)
{
    const int length = longest > shortest ? RandomDraw::bounded(shortest, longest) : shortest;
    return genPassword(length, noSpecial, noDigits);
}
