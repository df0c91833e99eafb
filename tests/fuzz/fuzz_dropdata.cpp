// What a drag from another program brings: its URI list and vault-item data.
#include "DropData.h"
#include "FuzzHelper.h"

#include <QMimeData>

static void setup() {}

TW_FUZZ_TARGET(setup)
{
    const QByteArray &bytes = input.bytes;
    // Both views' prefixes: the vault pane takes "file://", the folder tree "file:///".
    for (const char *prefix : {"file://", "file:///"})
        if (DropData::uriListStartsWith(bytes, prefix))
            Fuzz::require(bytes.startsWith(prefix), "a list not starting with the prefix was taken");

    for (const QString &path : DropData::itemPaths(bytes))
        Fuzz::require(!path.contains(QLatin1Char('|')), "an item path holds the separator");

    QMimeData mime;
    mime.setData(QStringLiteral("text/uri-list"), bytes);
    const QList<QUrl> urls = mime.urls();
    const QStringList paths = DropData::localPaths(urls);
    Fuzz::require(paths.size() <= urls.size(), "more local paths than URLs");
    for (const QString &path : paths)
        Fuzz::require(!path.isEmpty() && QUrl::fromLocalFile(path).isLocalFile(), "a local path that is none");
}
