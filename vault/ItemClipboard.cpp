/*
 * Translates between items of the vault tree and the bytes that stand for them on the clipboard or
 * in a drag. On the way out entryOf() climbs from an item to its vault and encode() packs the
 * entries; on the way back decode() unpacks them and itemsOf() walks down from the root. No
 * pointer travels with the bytes, so items are looked up afresh in the tree as it then stands.
 */
#include "ItemClipboard.h"

#include "ZORFileSystem.h"
#include "ZORVault.h"

#include <QHash>
#include <QStringList>
#include <QTextCodec>
#include <QUrl>
#include <algorithm>

const char *const ItemClipboard::CopyFormat = "application/x-qt-windows-mime;value='Copy'";
const char *const ItemClipboard::CutFormat = "application/x-qt-windows-mime;value='Cut'";
const char *const ItemClipboard::DragFormat = "application/x-zoritem-vault";

QByteArray ItemClipboard::encode(const QList<Entry> &entries)
{
    QStringList parts;
    // Percent-encoding escapes ":", "|" and "/" inside the fields, so the separators added here
    // stay unambiguous: the path "a|b/c" becomes "a%7Cb%2Fc".
    for (const Entry &entry : entries)
        parts.append(QString::fromLatin1(QUrl::toPercentEncoding(entry.indexFile)) + QLatin1Char(':') +
                     QString::fromLatin1(QUrl::toPercentEncoding(entry.path)));
    return QTextCodec::codecForName("UTF-16")->fromUnicode(parts.join(QLatin1Char('|')));
}

QList<ItemClipboard::Entry> ItemClipboard::decode(const QByteArray &data)
{
    QList<Entry> entries;
    const QStringList parts = QTextCodec::codecForName("UTF-16")->toUnicode(data).split(QLatin1Char('|'));
    for (const QString &part : parts) {
        const int colon = part.indexOf(QLatin1Char(':'));
        // An empty entry holds the place of a malformed part, so later entries keep their
        // positions; empty data, split into one empty part, ends here too.
        if (colon < 0) {
            entries.append(Entry{});
            continue;
        }
        entries.append(Entry{QUrl::fromPercentEncoding(part.left(colon).toLatin1()),
                             QUrl::fromPercentEncoding(part.mid(colon + 1).toLatin1())});
    }
    return entries;
}

ItemClipboard::Entry ItemClipboard::entryOf(const ZORItem *item)
{
    QStringList names;
    for (const ZORItem *at = item; at; at = at->GetParent()) {
        const ZORItem *parent = at->GetParent();
        if (parent && parent == ZORFileSystem::getInstance()) {
            const auto *vault = dynamic_cast<const ZORVault *>(at);
            if (!vault)
                return {};
            // Gathered from the item upwards, without the vault's own name: c in folder b gives c,
            // b, reversed to "b/c".
            std::reverse(names.begin(), names.end());
            return {vault->getVaultIdxFileName(), names.join(QLatin1Char('/'))};
        }
        names.append(at->GetName());
    }
    return {};
}

QList<ZORItem *> ItemClipboard::itemsOf(const QList<Entry> &entries)
{
    // A vault is its index file: namesakes never stand in for each other.
    QHash<QString, ZORVault *> vaults;
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        if (auto *vault = dynamic_cast<ZORVault *>(root->getItemAt(i)))
            vaults.insert(vault->getVaultIdxFileName(), vault);
    }
    QList<ZORItem *> items;
    for (const Entry &entry : entries) {
        ZORItem *at = entry.indexFile.isEmpty() ? nullptr : vaults.value(entry.indexFile);
        // An empty path must skip the walk and leave the vault itself; splitting it would give one
        // empty name to look up.
        const QStringList names =
            entry.path.isEmpty() ? QStringList() : entry.path.split(QLatin1Char('/'), Qt::KeepEmptyParts);
        for (const QString &name : names) {
            const auto *container = dynamic_cast<const ZORItemContainer *>(at);
            // The lookup ignores case; a path names one item exactly.
            at = container ? container->getItem(name) : nullptr;
            if (at && at->GetName() != name)
                at = nullptr;
            if (!at)
                break;
        }
        // Null is appended too, so that result i belongs to entry i.
        items.append(at);
    }
    return items;
}
