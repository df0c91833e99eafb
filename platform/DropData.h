#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QUrl>

// Reading what a drag brings from outside the program: the bytes of its
// "text/uri-list" and "application/x-zoritem" formats. No widgets, so the
// readers can be fed bytes directly.
namespace DropData
{
// Whether the URI list, read as a C string (up to its first zero byte, never
// past its end), starts with `prefix`.
bool uriListStartsWith(const QByteArray &list, const char *prefix);
// The dragged vault items' display paths: the UTF-16 text (a byte-order mark
// honoured) split at "|", empty parts kept (they name nothing).
QStringList itemPaths(const QByteArray &data);
// The local paths of the file URLs, in order; other URLs are left out.
QStringList localPaths(const QList<QUrl> &urls);
} // namespace DropData
