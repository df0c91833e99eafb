/*
 * Keeps an ordered list of child items together with a hash from case-folded display name to
 * child, so finding a name and refusing a duplicate need no walk over the list. The hash covers
 * only the first m_indexed children. Loaded children wait behind that prefix until completeIndex()
 * takes them in, and code that removes, inserts or reorders calls it first, because the waiting
 * ones are known by position alone. Discarding goes through detachAt() or takeAllChildren() and
 * then destroyItems(), which empties sub-containers before deleting them.
 */
#include "ZORItemContainer.h"

#include "PayloadOwners.h"
#include "ZORCloudFile.h"
#include "ZORCloudFolder.h"
#include "ZORCloudVault.h"
#include "ZORFile.h"
#include "ZORFolder.h"
#include "ZORVault.h"
#include "platform/ZORException.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{

// Inserting, removing and searching must all build their key here, or an entry could not be found
// again. "Report" and "REPORT" both give "report" and so count as the same name.
QString lookupKey(const QString &displayName)
{
    return displayName.toCaseFolded();
}

// Points to the scope in charge on this thread, null while there is none; sizeTotals() caches only
// when it is set.
thread_local ZORItemContainer::SizeTotalsScope *t_sizeTotals = nullptr;

} // namespace

ZORItemContainer::SizeTotalsScope::SizeTotalsScope() : m_owner(t_sizeTotals == nullptr)
{
    // An inner scope leaves the outer one in charge.
    if (m_owner)
        t_sizeTotals = this;
}

// Only the scope that set the pointer clears it, so the end of an inner scope leaves the outer
// one's sums in use.
ZORItemContainer::SizeTotalsScope::~SizeTotalsScope()
{
    if (m_owner)
        t_sizeTotals = nullptr;
}

ZORItemContainer::ZORItemContainer(const QString &name) : ZORItem(name) {}

ZORItemContainer::ZORItemContainer(const Record &record) : ZORItem(record) {}

ZORItemContainer::~ZORItemContainer()
{
    // Children still listed outlive the container; they must not report name
    // changes to it any more.
    for (ZORItem *child : qAsConst(m_children)) {
        if (child->m_indexedIn == this)
            child->m_indexedIn = nullptr;
    }
}

QString ZORItemContainer::GetClassName() const
{
    return QStringLiteral("ZORItemContainer");
}

quint64 ZORItemContainer::GetOriginalSize() const
{
    return sizeTotals().first;
}

quint64 ZORItemContainer::GetCurrentSize() const
{
    return sizeTotals().second;
}

// Returns the pair (original, current). Files of 10/6 and 20/20 beside a sub-container of 5/3 give
// 35/29. Without a scope every call walks the whole subtree again.
QPair<quint64, quint64> ZORItemContainer::sizeTotals() const
{
    if (t_sizeTotals) {
        const auto it = t_sizeTotals->m_totals.constFind(this);
        if (it != t_sizeTotals->m_totals.constEnd())
            return *it;
    }
    QPair<quint64, quint64> total(0, 0);
    // Both totals of a sub-container in one walk: asking it twice would walk
    // its subtree twice at every level, doubling the cost per level.
    for (const ZORItem *child : m_children) {
        if (const auto *container = dynamic_cast<const ZORItemContainer *>(child)) {
            const QPair<quint64, quint64> sub = container->sizeTotals();
            total.first += sub.first;
            total.second += sub.second;
        } else {
            total.first += child->GetOriginalSize();
            total.second += child->GetCurrentSize();
        }
    }
    // Stored after the children were summed, so the sub-containers below already have their own
    // entries by now.
    if (t_sizeTotals)
        t_sizeTotals->m_totals.insert(this, total);
    return total;
}

void ZORItemContainer::serialize(QDataStream &stream) const
{
    // Pre-order: each record is followed by its subtree.
    ZORItem::serialize(stream);
    for (const ZORItem *child : m_children)
        child->serialize(stream);
}

void ZORItemContainer::checkNewName(const QString &text) const
{
    if (getItem(text))
        throw ZORException(QCoreApplication::translate("MainWindowClass", "Duplicate item name."));
}

// The guard owns the item until addItem() has returned, so an exception on the way frees it;
// afterwards the list owns it and the caller gets a plain pointer.
template <typename T> T *ZORItemContainer::append(T *item)
{
    std::unique_ptr<T> guard(item);
    addItem(item);
    return guard.release();
}

ZORVault *ZORItemContainer::addVault(const QString &name, const QString &physicalPath, const QString &serial)
{
    checkNewName(name);
    ZORVault *vault = append(new ZORVault(this, name, physicalPath, serial));
    vault->setLoaded(true);
    return vault;
}

ZORFolder *ZORItemContainer::addFolder(const QString &name)
{
    // Tested before the node is built, so a refused name leaves neither an object nor a list entry
    // behind.
    checkNewName(name);
    return append(new ZORFolder(this, name));
}

ZORFile *ZORItemContainer::addFile(const QString &sourcePath)
{
    // The whole text is tested here; the file item tests the bare name itself.
    checkNewName(sourcePath);
    return append(new ZORFile(this, sourcePath));
}

ZORCloudVault *ZORItemContainer::addCloudVault(const QString &name, const QString &physicalPath, const QString &serial)
{
    checkNewName(name);
    return append(new ZORCloudVault(this, name, physicalPath, serial));
}

ZORCloudFolder *ZORItemContainer::addCloudFolder(const QString &name)
{
    checkNewName(name);
    return append(new ZORCloudFolder(this, name));
}

ZORCloudFile *ZORItemContainer::addCloudFile(const QString &sourcePath)
{
    checkNewName(sourcePath);
    return append(new ZORCloudFile(this, sourcePath));
}

// There is no name to test yet, so this form never throws for a duplicate.
ZORFile *ZORItemContainer::addFile()
{
    return append(new ZORFile(this));
}

ZORCloudFile *ZORItemContainer::addCloudFile()
{
    return append(new ZORCloudFile(this));
}

int ZORItemContainer::getItemCount() const
{
    return m_children.size();
}

int ZORItemContainer::getContainerItemCount() const
{
    return int(
        std::count_if(m_children.cbegin(), m_children.cend(), [](const ZORItem *child) { return !isFileKind(child); }));
}

// Equal names return before anything is looked up, even when no child has that name. Otherwise a
// taken new name is reported ahead of an unknown old one. Both lookups go by display name with
// case ignored.
void ZORItemContainer::renameItem(const QString &oldName, const QString &newName)
{
    if (oldName == newName)
        return;
    // A change of case only may keep the name the item itself shows.
    if (QString::compare(oldName, newName, Qt::CaseInsensitive) != 0 && getItem(newName))
        throw ZORException(QCoreApplication::translate("MainWindowClass", "Duplicate item name."));
    ZORItem *item = getItem(oldName);
    if (!item)
        throw ZORException(QCoreApplication::translate("MainWindowClass", "Invalid current item name."));
    item->SetName(newName);
    item->SetDisplayName(QString());
}

// The child is matched by GetName(), case included, unlike in getItem(); no match is silently
// ignored. It leaves the list and the table before it is destroyed, so neither holds a pointer to
// a deleted item.
void ZORItemContainer::deleteItem(const QString &name)
{
    const int index = indexOfName(name);
    if (index < 0)
        return;
    ZORItem *item = m_children.at(index);
    detachAt(index);
    destroyItems({item}, true);
}

ZORItem *ZORItemContainer::getItem(const QString &text) const
{
    completeIndex();
    const QString key = lookupKey(text);
    ZORItem *first = nullptr;
    // Entries with equal keys lie next to each other in a QMultiHash, but in no useful order, so
    // the smallest m_listOrder decides: of two children showing "a.txt" with orders 4 and 7, the
    // one with 4 is returned.
    for (auto it = m_index.constFind(key); it != m_index.constEnd() && it.key() == key; ++it) {
        if (!first || it.value()->m_listOrder < first->m_listOrder)
            first = it.value();
    }
    return first;
}

ZORItem *ZORItemContainer::getItemAt(int index) const
{
    if (index < 0 || index >= m_children.size())
        return nullptr;
    return m_children.at(index);
}

void ZORItemContainer::addItem(ZORItem *item)
{
    if (!item)
        return;
    // Behind children still waiting, the item waits too.
    if (m_indexed < m_children.size()) {
        // Indexing it now would break the rule that the indexed children form an unbroken run from
        // the front.
        addLoadedItem(item);
        return;
    }
    item->m_parent = this;
    m_children.append(item);
    item->m_listOrder = m_nextOrder++;
    indexInsert(item);
    m_indexed = m_children.size();
}

void ZORItemContainer::addLoadedItem(ZORItem *item)
{
    if (!item)
        return;
    item->m_parent = this;
    m_children.append(item);
    item->m_listOrder = m_nextOrder++;
    // Set although the table has no entry yet, so the destructor and takeAllChildren() clear it
    // for waiting children too. A name change reported meanwhile finds no entry to move, and
    // completeIndex() later reads the name then shown.
    item->m_indexedIn = this;
}

void ZORItemContainer::completeIndex() const
{
    if (m_indexed >= m_children.size())
        return;
    if (m_index.capacity() < m_children.size())
        m_index.reserve(m_children.size());
    // Only the waiting tail is added: with 3 of 10 children indexed, positions 3 to 9 are taken
    // in. Starting at 0 would give the first three a second entry.
    for (int i = m_indexed; i < m_children.size(); ++i) {
        ZORItem *item = m_children.at(i);
        m_index.insert(lookupKey(item->GetDisplayName()), item);
    }
    m_indexed = m_children.size();
}

void ZORItemContainer::removeItem(ZORItem *item)
{
    const int index = m_children.indexOf(item);
    if (index >= 0)
        detachAt(index);
}

void ZORItemContainer::insertItem(int position, ZORItem *item)
{
    if (!item)
        return;
    // Must come before the insertion, which could otherwise push a waiting child into the indexed
    // part or an indexed one out of it.
    completeIndex();
    item->m_parent = this;
    // An out-of-range position is clamped: 9 in a list of 4 appends, -1 puts the item in front.
    // Its m_listOrder is not renewed, so getItem() ranks it by its earlier place.
    m_children.insert(qBound(0, position, m_children.size()), item);
    indexInsert(item);
    m_indexed = m_children.size();
}

void ZORItemContainer::removeItem(const QString &name)
{
    const int index = indexOfName(name);
    if (index < 0)
        return;
    ZORItem *item = m_children.at(index);
    detachAt(index);
    destroyItems({item}, false);
}

void ZORItemContainer::removeAll()
{
    destroyItems(takeAllChildren(), false);
}

void ZORItemContainer::deleteAll()
{
    destroyItems(takeAllChildren(), true);
}

void ZORItemContainer::removeItemsFrom(int index)
{
    index = qMax(index, 0);
    if (index >= m_children.size())
        return;
    QList<ZORItem *> taken;
    // Going from the back keeps the remaining positions valid, and prepending restores list order:
    // from index 3 of 5 children, 4 and then 3 are taken, giving 3, 4.
    for (int i = m_children.size() - 1; i >= index; --i) {
        taken.prepend(m_children.at(i));
        detachAt(i);
    }
    destroyItems(taken, false);
}

void ZORItemContainer::sort(int column, Qt::SortOrder order)
{
    if (m_children.size() < 2)
        return;
    // The children waiting for the lookup table are known by their place.
    completeIndex();

    // Each sort value is read once per child before sorting, so comparisons make no virtual calls
    // and build no strings.
    struct Key {
        ZORItem *item;
        bool file;
        QString text;
        qint64 date;
        quint64 size;
    };
    std::function<bool(const Key &, const Key &)> less;
    std::function<void(Key &)> fill;
    switch (column) {
    case 0:
        fill = [](Key &k) {
            k.file = isFileKind(k.item);
            k.text = k.item->GetDisplayName().toUpper();
        };
        less = [](const Key &a, const Key &b) { return a.file != b.file ? !a.file : a.text < b.text; };
        break;
    case 1:
        fill = [](Key &k) { k.text = k.item->GetClassName(); };
        less = [](const Key &a, const Key &b) { return a.text < b.text; };
        break;
    case 2:
    case 3:
        fill = [column](Key &k) {
            k.date = (column == 2 ? k.item->GetCreatedDate() : k.item->GetModifiedDate()).toMSecsSinceEpoch();
        };
        // Ascending shows the newest first.
        less = [](const Key &a, const Key &b) { return a.date > b.date; };
        break;
    case 4:
    case 5:
        // Container sizes walk their subtree: take them once per sort.
        fill = [column](Key &k) { k.size = column == 4 ? k.item->GetCurrentSize() : k.item->GetOriginalSize(); };
        less = [](const Key &a, const Key &b) { return a.size < b.size; };
        break;
    case 7:
        fill = [](Key &k) { k.text = k.item->GetFullPhysicalPath().toUpper(); };
        less = [](const Key &a, const Key &b) { return a.text < b.text; };
        break;
    default:
        return;
    }

    QVector<Key> keys;
    keys.reserve(m_children.size());
    for (ZORItem *child : qAsConst(m_children)) {
        Key k{child, false, QString(), 0, 0};
        fill(k);
        keys.append(std::move(k));
    }
    if (order == Qt::AscendingOrder)
        std::stable_sort(keys.begin(), keys.end(), less);
    else
        std::stable_sort(keys.begin(), keys.end(), [&less](const Key &a, const Key &b) { return less(b, a); });

    for (int i = 0; i < keys.size(); ++i) {
        m_children[i] = keys.at(i).item;
        // Fresh, rising numbers make getItem() prefer the first of several equal names in the new
        // order. The table itself is keyed by name and needs no change.
        m_children[i]->m_listOrder = m_nextOrder++;
    }
}

int ZORItemContainer::compareItemName(const ZORItem *a, const ZORItem *b)
{
    const bool aFile = isFileKind(a);
    if (aFile != isFileKind(b))
        return aFile ? 1 : -1;
    return QString::compare(a->GetDisplayName().toUpper(), b->GetDisplayName().toUpper(), Qt::CaseSensitive);
}

// The class name decides, not the C++ type, so an item reporting any other name counts as a
// container here.
bool ZORItemContainer::isFileKind(const ZORItem *item)
{
    const QString kind = item->GetClassName();
    return kind == QLatin1String("ZORFile") || kind == QLatin1String("ZORCloudFile");
}

QList<ZORItem *> ZORItemContainer::takeAllChildren()
{
    QList<ZORItem *> items;
    // The list is empty before any child is destroyed, so nothing reached during the deletion can
    // find a dying child through it.
    items.swap(m_children);
    m_index.clear();
    m_indexed = 0;
    for (ZORItem *item : qAsConst(items)) {
        if (item->m_indexedIn == this)
            item->m_indexedIn = nullptr;
    }
    return items;
}

void ZORItemContainer::destroyItems(const QList<ZORItem *> &items, bool erasePayloads)
{
    // The other indexes of a folder are read once for all the payloads that
    // go (cloud files let theirs go as they are freed).
    const PayloadOwners::Scope owners;
    for (ZORItem *item : items) {
        // The container's destructor does not delete its children, so the subtree is emptied
        // first; this recurses through takeAllChildren() back into this method.
        if (auto *container = dynamic_cast<ZORItemContainer *>(item)) {
            if (erasePayloads)
                container->deleteAll();
            else
                container->removeAll();
        } else if (erasePayloads && isFileKind(item)) {
            if (auto *file = dynamic_cast<ZORFile *>(item))
                file->deletePhysicalFile();
        }
        delete item;
    }
}

int ZORItemContainer::indexOfName(const QString &name) const
{
    for (int i = 0; i < m_children.size(); ++i) {
        if (m_children.at(i)->GetName() == name)
            return i;
    }
    return -1;
}

void ZORItemContainer::detachAt(int index)
{
    // Every child must be indexed before one is taken out, so that the entry exists to be removed
    // and m_indexed can again equal the list size.
    completeIndex();
    ZORItem *item = m_children.takeAt(index);
    m_indexed = m_children.size();
    indexRemove(item, lookupKey(item->GetDisplayName()));
}

void ZORItemContainer::indexInsert(ZORItem *item)
{
    item->m_indexedIn = this;
    m_index.insert(lookupKey(item->GetDisplayName()), item);
}

void ZORItemContainer::indexRemove(ZORItem *item, const QString &key)
{
    // Removes a single entry. An item listed twice keeps its other one, and m_indexedIn is cleared
    // only when the last is gone.
    const auto it = m_index.find(key, item);
    if (it == m_index.end())
        return;
    m_index.erase(it);
    const bool stillListed = m_index.contains(key, item);
    if (!stillListed && item->m_indexedIn == this)
        item->m_indexedIn = nullptr;
}

// The item must already show its new name, as the new key is read from it. As many entries are
// inserted as were removed, so a double listing stays double.
void ZORItemContainer::childDisplayNameChanged(ZORItem *item, const QString &oldDisplayName)
{
    const QString oldKey = lookupKey(oldDisplayName);
    const QString newKey = lookupKey(item->GetDisplayName());
    if (oldKey == newKey)
        return;
    const int entries = m_index.remove(oldKey, item);
    for (int i = 0; i < entries; ++i)
        m_index.insert(newKey, item);
}
