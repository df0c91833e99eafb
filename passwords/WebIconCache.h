#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

// The cache of web-site icons shown beside the accounts ("favicons.zor"): an
// XML document whose root holds one Item per site, each with a `name` (an
// address or a bare host; only its host counts) and an `icon` (PNG bytes in
// Base64), the whole file ZOR512-enciphered under the archive key.
//
// The file is deciphered in memory only. The account list asks once per row
// and paint, so the parsed list is kept while the file's path, size and
// modification time stay the same. GUI thread only.
class WebIconCache
{
public:
    // The icon of the first Item whose site has the host of `address` (host
    // names compare after the URL parser folds them to lower case; nothing is
    // stripped, so "www.example.org" is another host). A null image when there
    // is none, when its icon is not a Base64 PNG, when a child of the root
    // that is not an Item comes before the match, or when the cache cannot be
    // read or deciphered. Never throws; the file is only read.
    static QImage icon(const QString &cachePath, const QString &address);
    // The same lookups in a deciphered cache held in memory, one image per
    // address; nothing is kept.
    static QVector<QImage> icons(const QByteArray &plain, const QStringList &addresses);

    // Appends an Item with `name` and `icon` to the plain XML file at `path`
    // (created with an "Image" root when missing or unreadable) and writes it
    // back indented by one blank per level. False when it cannot be written;
    // the file then stays as it was.
    static bool appendPlain(const QString &path, const QString &name, const QString &icon);

    // Drops the kept list, so the next lookup reads the file again.
    static void forget();
};
