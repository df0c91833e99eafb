#include "ZORSearchIndex.h"

#include "ZORItem.h"

namespace
{

// toLower() is Unicode lower case and independent of the locale.
QString searchKey(const ZORItem *item)
{
    return item ? item->GetDisplayName().toLower() : QString();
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
    // A clear is followed by a refill from a tree of about the same size:
    // keeping the table's size spares the refill most of its rehashing.
    const int entries = m_index.size();
    m_index.clear();
    m_index.reserve(entries);
}

void ZORSearchIndex::addItem(ZORItem *item)
{
    const QString key = searchKey(item);
    for (int n = 1; n <= key.size(); ++n)
        m_index.insert(key.left(n), item);
}

void ZORSearchIndex::removeItem(ZORItem *item)
{
    const QString key = searchKey(item);
    for (int n = 1; n <= key.size(); ++n)
        m_index.remove(key.left(n), item);
}

QList<ZORItem *> ZORSearchIndex::searchItems(const QString &text) const
{
    if (text.isEmpty())
        return {};
    // A multi-hash gives the values of a key newest first.
    return m_index.values(text.toLower());
}
