/*
 * Builds an account record and fills it one file field at a time. The constructor supplies a blank
 * account, then ReadEntryField overwrites the member that the type number selects, so fields may
 * come in any order and a repeated one replaces the earlier value. The id used for equality is not
 * set from the file.
 */
#include "CListEntry.h"

#include "PwdFileFields.h"
#include "platform/AppClock.h"

namespace
{
const unsigned char *bytes(const char *data)
{
    return reinterpret_cast<const unsigned char *>(data);
}
} // namespace

CListEntry::CListEntry()
    : title(QLatin1String("")), url(QLatin1String("")), userName(QLatin1String("")), password(QLatin1String("")),
      comment(QLatin1String("")), creation(AppClock::now()), lastMod(AppClock::now()), lastAccess(AppClock::now())
{
}

// Fixed-width values are taken from the first bytes of data; the reader of
// the file makes sure that many bytes lie inside it.
bool CListEntry::ReadEntryField(quint16 fieldType, quint32 fieldSize, const char *data)
{
    switch (fieldType) {
    case 0x0000:
    case 0xFFFF:
        return true;
    case 0x0001:
        recordId.fromRaw(data);
        return true;
    case 0x0002:
        memcpyEnd32(groupId, bytes(data));
        return true;
    case 0x0003:
        memcpyEnd32(image, bytes(data));
        // Both agree after loading; a later change to image alone leaves the file's value here.
        storedImage = image;
        return true;
    case 0x0004:
        title = textFromField(data, fieldSize);
        return true;
    case 0x0005:
        url = textFromField(data, fieldSize);
        return true;
    case 0x0006:
        userName = textFromField(data, fieldSize);
        return true;
    case 0x0007:
        password = textFromField(data, fieldSize);
        return true;
    case 0x0008:
        comment = textFromField(data, fieldSize);
        return true;
    case 0x0009:
        creation = dateFromStruct(bytes(data));
        return true;
    case 0x000A:
        lastMod = dateFromStruct(bytes(data));
        return true;
    case 0x000B:
        lastAccess = dateFromStruct(bytes(data));
        return true;
    // The record stays as it was, and false tells the caller the type is unknown.
    default:
        return false;
    }
}
