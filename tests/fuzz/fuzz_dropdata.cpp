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
    // Each path must come from a file URL of the list, in order. Whether it
    // names an existing file is the drop's business, not the reader's: Qt
    // gives "file:////x" as "//x", which Linux takes for "/x".
    const QStringList paths = DropData::localPaths(urls);
    int next = 0;
    for (const QString &path : paths) {
        Fuzz::require(!path.isEmpty(), "an empty local path");
        while (next < urls.size() && !(urls.at(next).isLocalFile() && urls.at(next).toLocalFile() == path))
            ++next;
        Fuzz::require(next < urls.size(), "a local path that no file URL of the list gives");
        ++next;
    }
}
