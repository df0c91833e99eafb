#pragma once

#include <QDateTime>
#include <QString>

// One group of the password store. The store keeps its groups in tree
// pre-order; level is the depth (0 at the top). A plain value: copies carry
// every field. Groups are equal when their ids are.
class CListGroup
{
public:
    // Whether new groups start expanded in the manager window.
    static bool UI_ExpandByDefault;

    CListGroup();

    // Stores one field of the database file into the record: types 0 to 8 and
    // the end marker 0xFFFF give true (0 and the end marker change nothing),
    // any other type false. data holds size bytes.
    bool ReadGroupField(quint16 fieldType, quint32 fieldSize, const char *data);

    bool operator==(const CListGroup &other) const { return id == other.id; }
    bool operator!=(const CListGroup &other) const { return !(*this == other); }

    // Non-zero and unique within a store once the store has added the group.
    quint32 id = 0;
    quint32 image = 0;
    // The image index the file holds; a save copies image here when it is at most 255.
    quint32 storedImage = 0;
    QString title;
    QDateTime creation;
    QDateTime lastMod;
    QDateTime lastAccess;
    quint16 level = 0;
    // Carried through the file without meaning.
    quint32 flags = 0;
    // Shown expanded in the manager window; not stored.
    bool expanded;
};
