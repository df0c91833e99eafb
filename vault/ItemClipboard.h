#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class ZORItem;

// The items that Copy and Cut put on the clipboard. Each is held by its
// vault's index file and its path inside the vault (names, never the names
// shown, which change as the vaults sharing a name are numbered again), so a
// paste finds that very item or nothing. The entries are joined by "|", in
// UTF-16 with a byte-order mark (FF FE on this machine); in each, the index
// file and the path are percent-encoded and joined by ":".
class ItemClipboard
{
public:
    ItemClipboard() = delete;

    struct Entry {
        QString indexFile;
        // Names below the vault joined by "/"; empty for the vault itself.
        QString path;
    };

    // "application/x-qt-windows-mime;value='Copy'" and "...'Cut'".
    static const char *const CopyFormat;
    static const char *const CutFormat;
    // The same entries beside the display paths of a drag out of the vault
    // pane: the program's own drops act on what they name.
    static const char *const DragFormat;

    static QByteArray encode(const QList<Entry> &entries);
    // Data of any length or without a byte-order mark decodes to something,
    // never fails; a part that is no entry gives one that names nothing.
    static QList<Entry> decode(const QByteArray &data);

    // The entry of an item of a vault of the tree's root; one that names
    // nothing for any other item.
    static Entry entryOf(const ZORItem *item);
    // The items the entries name in the root's vaults now, in their order;
    // null for one that names nothing (gone, or its vault renamed or gone).
    static QList<ZORItem *> itemsOf(const QList<Entry> &entries);
};
