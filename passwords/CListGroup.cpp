/*
 * Builds a group record and fills it from file fields, one per ReadGroupField call. Members whose
 * field does not arrive keep their initial values, such as the placeholder title. The id that
 * decides equality is itself read from the file.
 */
#include "CListGroup.h"

#include "PwdFileFields.h"
#include "platform/AppClock.h"

// Read when a group is constructed; changing it later leaves existing groups as they are.
bool CListGroup::UI_ExpandByDefault = true;

namespace
{
const unsigned char *bytes(const char *data)
{
    return reinterpret_cast<const unsigned char *>(data);
}
} // namespace

CListGroup::CListGroup()
    : title(QStringLiteral("<Group>")), creation(AppClock::now()), lastMod(AppClock::now()),
      lastAccess(AppClock::now()), expanded(UI_ExpandByDefault)
{
}

// Fixed-width values are taken from the first bytes of data; the reader of
// the file makes sure that many bytes lie inside it.
bool CListGroup::ReadGroupField(quint16 fieldType, quint32 fieldSize, const char *data)
{
    switch (fieldType) {
    case 0x0000:
    case 0xFFFF:
        return true;
    case 0x0001:
        memcpyEnd32(id, bytes(data));
        return true;
    case 0x0002:
        title = textFromField(data, fieldSize);
        return true;
    case 0x0003:
        creation = dateFromStruct(bytes(data));
        return true;
    case 0x0004:
        lastMod = dateFromStruct(bytes(data));
        return true;
    case 0x0005:
        lastAccess = dateFromStruct(bytes(data));
        return true;
    case 0x0006:
        memcpyEnd32(image, bytes(data));
        storedImage = image;
        return true;
    case 0x0007:
        // Takes 16 bits, not 32 like the other numbers, to match the width of level.
        memcpyEnd16(level, bytes(data));
        return true;
    case 0x0008:
        memcpyEnd32(flags, bytes(data));
        return true;
    default:
        return false;
    }
}
