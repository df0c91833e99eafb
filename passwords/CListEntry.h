#pragma once

#include "PwdDateTime.h"
#include "PwdId.h"

#include <QString>

// One account of the password store. A plain value: copies carry every field.
// Accounts are equal when their ids are, whatever else differs.
class CListEntry
{
public:
    CListEntry();

    // Stores one field of the database file into the record: types 0 to 11
    // and the end marker 0xFFFF give true (0 and the end marker change
    // nothing), any other type false. data holds size bytes.
    bool ReadEntryField(quint16 fieldType, quint32 fieldSize, const char *data);

    bool operator==(const CListEntry &other) const { return id == other.id; }
    bool operator!=(const CListEntry &other) const { return !(*this == other); }

    PwdId recordId;
    // The account's number within the open store; not stored in the file.
    quint32 id = 0;
    quint32 groupId = 0;
    quint32 image = 0;
    // The image index the file holds; a save copies image here when it is at most 255.
    quint32 storedImage = 0;
    QString title;
    QString url;
    QString userName;
    QString password;
    QString comment;
    PwdDateTime creation;
    PwdDateTime lastMod;
    PwdDateTime lastAccess;
};
