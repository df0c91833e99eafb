#pragma once

#include "CListEntry.h"
#include "CListGroup.h"

#include <QList>
#include <QObject>
#include <QString>

class QFile;
class QPixmap;

// The password store: groups in one flat list in tree pre-order, each with its
// depth, and accounts in a second list pointing to their group by its id.
// Indexes are positions in these lists; ids are record ids.
class Database : public QObject
{
public:
    Database() : QObject(nullptr) {}

    // Loads the store from the plain database file at path; false on failure,
    // with the reason in error or in the error list.
    virtual bool openDatabase(QString path, QString &error) = 0;
    virtual bool saveDatabase() = 0;
    // Drops every record and the file object; always true.
    virtual bool closeDatabase() = 0;
    // A fresh, unnamed file object for a new database file.
    virtual void newDatabase() = 0;

    virtual CListGroup *group(unsigned long index) = 0;
    virtual void setGroup(unsigned long index, CListGroup &group) = 0;
    virtual int numGroups() = 0;
    // A new group as the last child of parent, or the last top-level group.
    virtual CListGroup *addGroup(CListGroup *parent) = 0;
    // Removes the group, its sub-tree and the accounts of all these groups.
    virtual void deleteGroup(CListGroup *group) = 0;
    virtual void deleteGroup(unsigned long id) = 0;
    // Moves a group with its sub-tree under newParent (null: the top level);
    // position -1 makes it the last child, 0 the first.
    virtual void moveGroup(CListGroup *group, CListGroup *newParent, int position) = 0;
    virtual void moveGroupDirectly(CListGroup *group, CListGroup *target) = 0;
    // Position of the group with that id; numGroups() when there is none.
    virtual int getGroupIndex(CListGroup *group) = 0;
    virtual int getGroupIndex(unsigned long id) = 0;
    // Number of groups in the sub-tree; numGroups() for null.
    virtual int getNumberOfChilds(CListGroup *group) = 0;
    // The ids of the group's descendants, at every depth, in list order, and
    // nothing else; empty for null and for a group without sub-groups.
    virtual QList<unsigned int> getListChildId(CListGroup *group) = 0;

    virtual CListEntry *entry(unsigned long index) = 0;
    virtual void setEntry(unsigned long index, CListEntry &entry) = 0;
    virtual int numEntries() = 0;
    // Removes the first account equal to (same id as) the given one.
    virtual void deleteEntry(CListEntry *entry) = 0;
    virtual void moveEntry(CListEntry *entry, CListGroup *group) = 0;
    virtual CListEntry *addEntry() = 0;
    // Gives entry the next id and a fresh record id, appends a copy and
    // returns the stored copy.
    virtual CListEntry *addEntry(CListEntry *entry) = 0;

    // True when candidate is group itself or one of its ancestors.
    virtual bool isParentGroup(CListGroup *group, CListGroup *candidate) = 0;
    // The oldest error text, removed from the list; "Unknown Error" when none.
    virtual QString getError() = 0;
    // Every error text followed by a line feed; the list is emptied.
    virtual QString getErrors() = 0;
    virtual QPixmap *icon(int index) = 0;
    virtual int numIcons() = 0;

    // The store's file object, null until the implementation creates one; the
    // owner may rename it before a save.
    QFile *file = nullptr;
};
