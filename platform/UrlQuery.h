#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// Query texts for the web services: every value is percent-encoded on its
// own, so "&", "=", "+" and "#" inside a value stay part of it, while ordinary
// values keep their bytes.
class UrlQuery
{
public:
    // Appends "key=value" (with "&" before it unless the query is empty).
    static void add(QByteArray &query, const char *key, const QString &value);
    // `base` (scheme, host, port, optional path prefix) followed by `path`
    // and the already encoded `query`.
    static QUrl withPath(const QUrl &base, const QString &path, const QByteArray &query);
};
