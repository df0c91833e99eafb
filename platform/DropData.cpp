/*
 * Turns raw drag bytes and URLs into plain strings, keeping no state between calls.
 */
#include "DropData.h"

#include <QTextCodec>

bool DropData::uriListStartsWith(const QByteArray &list, const char *prefix)
{
    // For the bytes "file:", zero, "x", only "file:" is compared with the prefix.
    const int zero = list.indexOf('\0');
    const QByteArray text = zero >= 0 ? list.left(zero) : list;
    return text.startsWith(prefix);
}

QStringList DropData::itemPaths(const QByteArray &data)
{
    // The codec honours a byte-order mark; the drag start writes one.
    const QTextCodec *codec = QTextCodec::codecForName("UTF-16");
    // "a|" gives "a" and an empty string; empty data gives one empty string.
    return codec->toUnicode(data).split(QLatin1Char('|'), Qt::KeepEmptyParts);
}

QStringList DropData::localPaths(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls)
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths.append(url.toLocalFile());
    return paths;
}
