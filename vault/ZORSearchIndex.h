#pragma once

#include <QList>
#include <QMultiHash>
#include <QString>

class ZORItem;

// The quick search: every item entered is listed under every prefix of its
// lower-cased display name, so a search is one hash lookup whatever the size
// of the tree. The items belong to the vault tree and the index is not told
// when they go: whoever changes the tree as a whole clears and refills it.
//
// One instance, created on the first getInstance() and kept for the life of
// the process.
class ZORSearchIndex
{
public:
    static ZORSearchIndex *getInstance();
    virtual ~ZORSearchIndex();

    void clear();
    // An empty display name enters nothing; entering an item twice lists it twice.
    void addItem(ZORItem *item);
    // Takes out the item's entries under its present display name only.
    void removeItem(ZORItem *item);
    // The items whose lower-cased display name starts with the lower-cased
    // text, the one entered last first. An empty text finds nothing.
    QList<ZORItem *> searchItems(const QString &text) const;

private:
    ZORSearchIndex();
    ZORSearchIndex(const ZORSearchIndex &) = delete;
    ZORSearchIndex &operator=(const ZORSearchIndex &) = delete;

    // Prefix of a lower-cased display name -> the items entered under it.
    QMultiHash<QString, ZORItem *> m_index;
};
