#include "ZORSearchIndex.h"

#include "ZORItem.h"

#include <algorithm>

namespace
{

// toLower() is Unicode lower case and independent of the locale; a name that
// is lower case already is shared, not copied.
QString searchKey(const ZORItem *item)
{
    return item ? item->GetDisplayName().toLower() : QString();
}

// QString's order compares UTF-16 code units, so all names that start with a
// text lie in one range after it.
bool keyBefore(const QString &a, const QString &b)
{
    return a < b;
}

} // namespace

ZORSearchIndex::ZORSearchIndex() = default;

ZORSearchIndex::~ZORSearchIndex() = default;

ZORSearchIndex *ZORSearchIndex::getInstance()
{
    // Never destroyed: items may still point into it while the process ends.
    static ZORSearchIndex *instance = new ZORSearchIndex;
    return instance;
}

void ZORSearchIndex::clear()
{
    // The vector keeps its capacity for the refill that follows.
    m_entries.clear();
    m_sorted = 0;
    m_nextSequence = 0;
}

void ZORSearchIndex::addItem(ZORItem *item)
{
    QString key = searchKey(item);
    if (key.isEmpty())
        return;
    Entry entry;
    entry.key = std::move(key);
    entry.item = item;
    entry.sequence = m_nextSequence++;
    m_entries.push_back(std::move(entry));
}

void ZORSearchIndex::removeItem(ZORItem *item)
{
    const QString key = searchKey(item);
    if (key.isEmpty())
        return;
    // One pass that keeps the order of the rest, the sorted part included.
    size_t kept = 0;
    size_t sortedKept = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        Entry &entry = m_entries[i];
        if (entry.item == item) {
            // The entry loses the prefixes its name shares with the present one.
            const int shared = int(std::mismatch(entry.key.cbegin(), entry.key.cend(), key.cbegin(), key.cend()).first -
                                   entry.key.cbegin());
            entry.removedPrefixes = std::max(entry.removedPrefixes, shared);
            if (entry.removedPrefixes >= entry.key.size())
                continue;
        }
        if (i < m_sorted)
            ++sortedKept;
        if (kept != i)
            m_entries[kept] = std::move(entry);
        ++kept;
    }
    m_entries.erase(m_entries.begin() + std::ptrdiff_t(kept), m_entries.end());
    m_sorted = sortedKept;
}

void ZORSearchIndex::sortEntries() const
{
    if (m_sorted == m_entries.size())
        return;
    const auto byKey = [](const Entry &a, const Entry &b) { return keyBefore(a.key, b.key); };
    const auto middle = m_entries.begin() + std::ptrdiff_t(m_sorted);
    std::sort(middle, m_entries.end(), byKey);
    std::inplace_merge(m_entries.begin(), middle, m_entries.end(), byKey);
    m_sorted = m_entries.size();
}

QList<ZORItem *> ZORSearchIndex::searchItems(const QString &text) const
{
    if (text.isEmpty())
        return {};
    const QString key = text.toLower();
    sortEntries();
    auto it = std::lower_bound(m_entries.cbegin(), m_entries.cend(), key,
                               [](const Entry &entry, const QString &k) { return keyBefore(entry.key, k); });
    std::vector<const Entry *> hits;
    for (; it != m_entries.cend() && it->key.startsWith(key); ++it) {
        if (key.size() > it->removedPrefixes)
            hits.push_back(&*it);
    }
    std::sort(hits.begin(), hits.end(), [](const Entry *a, const Entry *b) { return a->sequence > b->sequence; });
    QList<ZORItem *> found;
    found.reserve(int(hits.size()));
    for (const Entry *hit : hits)
        found.append(hit->item);
    return found;
}
