/*
 * Builds one CSV text from all accounts, appending quoted cells to a growing string and converting
 * it to UTF-8 at the end; the bytes returned still hold passwords in clear.
 */
#include "PwdBrowserExport.h"

#include "Database.h"

#include <QString>

namespace
{

// Inner quotes are doubled before the outer pair goes on, so a"b is written as "a""b".
void appendCell(QString &line, QString text, bool last)
{
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    line += QLatin1Char('"') + text + QLatin1Char('"') + QLatin1Char(last ? '\n' : ',');
}

} // namespace

QByteArray PwdBrowserExport::toBytes(Database &database)
{
    QString text = QStringLiteral("\"Title\",\"Url\",\"userName\",\"Password\"\n");
    const int count = database.numEntries();
    for (int i = 0; i < count; ++i) {
        const CListEntry *entry = database.entry(i);
        QString url = entry->url;
        url.replace(QLatin1Char('%'), QLatin1Char(' '));
        appendCell(text, entry->title, false);
        appendCell(text, url, false);
        appendCell(text, entry->userName, false);
        appendCell(text, entry->password, true);
    }
    QByteArray bytes = text.toUtf8();
    // The text holds every password: leave no copy behind.
    text.fill(QChar(0));
    return bytes;
}
