#include "IniText.h"

#include <QFile>

namespace
{
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The whole text through QSettings' escapes (quotes dropped, "\x.." and
// "\ooo" of any length, an escaped line end joining lines). Decoding it at
// once rather than value by value finds every marker a value could start
// with, and at worst some more.
QString decoded(const QByteArray &text)
{
    QString out;
    out.reserve(text.size());
    const int size = text.size();
    int i = 0;
    while (i < size) {
        const char c = text.at(i++);
        if (c == '"')
            continue;
        if (c != '\\') {
            out += QLatin1Char(c);
            continue;
        }
        if (i >= size)
            break;
        const char e = text.at(i++);
        switch (e) {
        case 'a': out += QLatin1Char('\a'); break;
        case 'b': out += QLatin1Char('\b'); break;
        case 'f': out += QLatin1Char('\f'); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'v': out += QLatin1Char('\v'); break;
        case '"': case '?': case '\'': case '\\': out += QLatin1Char(e); break;
        case 'x': {
            if (i >= size || hexValue(text.at(i)) < 0)
                break;
            quint32 value = 0;
            while (i < size && hexValue(text.at(i)) >= 0)
                value = (value << 4) + quint32(hexValue(text.at(i++)));
            out += QChar(ushort(value));
            break;
        }
        case '\n':
        case '\r':
            if (i < size && (text.at(i) == '\n' || text.at(i) == '\r') && text.at(i) != e)
                ++i;
            break;
        default:
            if (e >= '0' && e <= '7') {
                quint32 value = quint32(e - '0');
                while (i < size && text.at(i) >= '0' && text.at(i) <= '7')
                    value = (value << 3) + quint32(text.at(i++) - '0');
                out += QChar(ushort(value));
            }
            // Any other escaped character is dropped, as QSettings does.
            break;
        }
    }
    return out;
}
} // namespace

bool IniText::storesOnlyDates(const QByteArray &text)
{
    const QString plain = decoded(text);
    // A date in QDataStream's form: its type number, 14, in four bytes.
    static const QString date = QStringLiteral("@Variant(") + QChar(0) + QChar(0) + QChar(0) + QChar(14);
    for (const QString &marker : {QStringLiteral("@Variant("), QStringLiteral("@DateTime(")}) {
        for (int at = plain.indexOf(marker); at >= 0; at = plain.indexOf(marker, at + 1)) {
            // "@@" starts a text that begins with "@": QSettings reads it as text.
            if (at > 0 && plain.at(at - 1) == QLatin1Char('@'))
                continue;
            if (plain.midRef(at, date.size()) != date)
                return false;
        }
    }
    return true;
}

bool IniText::fileStoresOnlyDates(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return storesOnlyDates(file.readAll());
}
