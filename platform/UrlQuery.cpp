/*
 * Builds request addresses: add() grows a query pair by pair, and withPath() joins it and a path
 * to a base.
 */
#include "UrlQuery.h"

void UrlQuery::add(QByteArray &query, const char *key, const QString &value)
{
    if (!query.isEmpty())
        query += '&';
    query += key;
    query += '=';
    query += QUrl::toPercentEncoding(value);
}

QUrl UrlQuery::withPath(const QUrl &base, const QString &path, const QByteArray &query)
{
    QUrl url(base);
    QString prefix = url.path();
    // A base path "/api/" with "/v1" added gives "/api/v1", not "/api//v1".
    while (prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    url.setPath(prefix + path);
    url.setFragment(QString());
    // Already encoded: strict mode keeps every escape as it is.
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}
