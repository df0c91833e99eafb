#pragma once

#include <QList>
#include <QString>

#include <vector>

class ZORItem;

// The quick search: finds the items whose lower-cased display name starts
// with a text. Each item entered is one entry (its lower-cased name, the item,
// the order of entry), so filling the index from the whole tree after every
// command costs one append per item. The entries are sorted by name on the
// first search after a change, and a search then takes the range of names
// that start with the text. The items belong to the vault tree and the index
// is not told when they go: whoever changes the tree as a whole clears and
// refills it.
//
// One instance, created on the first getInstance() and kept for the life of
// the process. Used from the GUI thread only.
class ZORSearchIndex
{
public:
    static ZORSearchIndex *getInstance();
    virtual ~ZORSearchIndex();

    void clear();
    // An empty display name enters nothing; entering an item twice lists it twice.
    void addItem(ZORItem *item);
    // Takes the item out under every prefix of its present display name: an
    // entry made under an earlier name stays findable only by the prefixes
    // of that name which the present one does not share.
    void removeItem(ZORItem *item);
    // The items whose lower-cased display name starts with the lower-cased
    // text, the one entered last first. An empty text finds nothing.
    QList<ZORItem *> searchItems(const QString &text) const;

private:
    ZORSearchIndex();
    ZORSearchIndex(const ZORSearchIndex &) = delete;
    ZORSearchIndex &operator=(const ZORSearchIndex &) = delete;

    struct Entry {
        QString key; // the lower-cased display name when entered
        ZORItem *item = nullptr;
        quint64 sequence = 0;    // order of entry: the newest is found first
        int removedPrefixes = 0; // prefixes of key up to this length were taken out
    };
    // Brings the entries appended since the last search into name order.
    void sortEntries() const;

    // Sorted lazily by a const search, hence mutable.
    mutable std::vector<Entry> m_entries;
    // The first m_sorted entries are in name order.
    mutable size_t m_sorted = 0;
    quint64 m_nextSequence = 0;
};
