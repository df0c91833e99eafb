#pragma once

#include "ZORItem.h"

#include <QHash>
#include <QList>
#include <QVector>

class ZORVault;
class ZORCloudVault;
class ZORFolder;
class ZORCloudFolder;
class ZORFile;
class ZORCloudFile;

// An item with an ordered list of children that it owns. Children are found by
// the name they show, ignoring case; a table keyed by the case-folded display
// name keeps that lookup and the duplicate tests of the factories constant-time.
//
// The destructor neither deletes the children still listed nor touches files:
// whoever discards a subtree empties it first with removeAll() (payloads stay)
// or deleteAll() (payloads are erased).
class ZORItemContainer : public ZORItem
{
    Q_OBJECT

public:
    // While one lives on the calling thread, each container sums its sizes once
    // and answers from that sum afterwards, so writing a whole tree stays
    // linear. The tree must not change while it lives.
    class SizeTotalsScope
    {
    public:
        SizeTotalsScope();
        ~SizeTotalsScope();
        SizeTotalsScope(const SizeTotalsScope &) = delete;
        SizeTotalsScope &operator=(const SizeTotalsScope &) = delete;

    private:
        QHash<const ZORItemContainer *, QPair<quint64, quint64>> m_totals;
        bool m_owner;
        friend class ZORItemContainer;
    };

    explicit ZORItemContainer(const QString &name);
    explicit ZORItemContainer(const Record &record);
    ~ZORItemContainer() override;

    QString GetClassName() const override;
    quint64 GetOriginalSize() const override;
    quint64 GetCurrentSize() const override;
    void serialize(QDataStream &stream) const override;

    // Factories: create the node with this container as parent, append it and
    // return it. All but the argument-less file forms refuse a first argument
    // that a child already shows (case ignored) with "Duplicate item name.".
    virtual ZORVault *addVault(const QString &name, const QString &physicalPath, const QString &serial);
    virtual ZORFolder *addFolder(const QString &name);
    virtual ZORFile *addFile(const QString &sourcePath);
    virtual ZORCloudVault *addCloudVault(const QString &name, const QString &physicalPath, const QString &serial);
    virtual ZORCloudFolder *addCloudFolder(const QString &name);
    virtual ZORCloudFile *addCloudFile(const QString &sourcePath);
    virtual ZORFile *addFile();
    virtual ZORCloudFile *addCloudFile();

    virtual int getItemCount() const;
    // Direct children that are not files.
    virtual int getContainerItemCount() const;
    virtual void renameItem(const QString &oldName, const QString &newName);
    // Erases the payloads below the child named exactly so, then deletes it.
    virtual void deleteItem(const QString &name);

    // The first child in list order whose display name equals the text, case
    // ignored; null when none.
    ZORItem *getItem(const QString &text) const;
    ZORItem *getItemAt(int index) const;

    // Attach and detach without checks or deletion.
    void addItem(ZORItem *item);
    // addItem() for the many items of a load: the lookup table takes them when
    // it is next consulted, not one by one, and not at all for containers no
    // one looks into.
    void addLoadedItem(ZORItem *item);
    void removeItem(ZORItem *item);
    // Puts a child taken out with removeItem() back at `position`, in its
    // old place in the list order.
    void insertItem(int position, ZORItem *item);
    // Deletes the child named exactly so (and its subtree); payloads stay.
    void removeItem(const QString &name);
    void removeAll();
    void deleteAll();
    // Deletes the children from this position on, with their subtrees;
    // payloads stay.
    void removeItemsFrom(int index);

    // Reorders the children by a view column: 0 name (containers first), 1 kind,
    // 2 created and 3 modified (newest first when ascending), 4 stored size,
    // 5 plain size, 7 physical path; other columns keep the order.
    void sort(int column, Qt::SortOrder order);
    // Containers before files, then upper-cased display names.
    static int compareItemName(const ZORItem *a, const ZORItem *b);

protected:
    // True for the two file kinds.
    static bool isFileKind(const ZORItem *item);
    // Takes every child out of the list and the lookup table.
    QList<ZORItem *> takeAllChildren();
    // Deletes detached children and their subtrees; erases payloads when asked.
    static void destroyItems(const QList<ZORItem *> &items, bool erasePayloads);

    QList<ZORItem *> m_children;

private:
    friend class ZORItem;

    // Original and current size summed over the children.
    QPair<quint64, quint64> sizeTotals() const;

    // Refuses a text that a child already shows.
    void checkNewName(const QString &text) const;
    // Appends a child made by a factory.
    template <typename T> T *append(T *item);
    int indexOfName(const QString &name) const;
    void detachAt(int index);
    // Takes the children that addLoadedItem() listed into the lookup table.
    void completeIndex() const;
    void indexInsert(ZORItem *item);
    void indexRemove(ZORItem *item, const QString &key);
    void childDisplayNameChanged(ZORItem *item, const QString &oldDisplayName);

    // One entry per listing (an item listed twice has two), for the first
    // m_indexed children; the rest wait for completeIndex().
    mutable QMultiHash<QString, ZORItem *> m_index;
    mutable int m_indexed = 0;
    quint64 m_nextOrder = 0;
};
