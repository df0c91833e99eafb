/*
 * Holds the facts about one USB device, with three texts as owned heap arrays. Setters and getters
 * both go through copyText(), so no pointer is ever shared with a caller, and moves and
 * assignments are built on swap().
 */
#include "USBStick.h"

#include <cstring>
#include <utility>

namespace
{

char *copyText(const char *text)
{
    if (!text)
        return nullptr;
    const size_t length = std::strlen(text);
    char *copy = new char[length + 1];
    std::memcpy(copy, text, length + 1);
    return copy;
}

void replaceText(char *&field, const char *text)
{
    // Copied before the old text is freed: the new text may point into the old one, and a failed
    // allocation leaves the field intact.
    char *copy = copyText(text);
    delete[] field;
    field = copy;
}

} // namespace

USBStick::USBStick() = default;

USBStick::USBStick(const USBStick &other)
    : driveLetter(other.driveLetter), serialNo(copyText(other.serialNo)), manufacturer(copyText(other.manufacturer)),
      volume(copyText(other.volume)), deviceList(other.deviceList), volumeSize(other.volumeSize),
      freeSize(other.freeSize), PID(other.PID), VID(other.VID), m_readOnly(other.m_readOnly)
{
}

USBStick::USBStick(USBStick &&other) noexcept
{
    // This object starts with null texts and zeros, so the swap leaves the source empty and still
    // valid to destroy.
    swap(other);
}

USBStick &USBStick::operator=(const USBStick &other)
{
    if (this != &other) {
        USBStick copy(other);
        swap(copy);
    }
    return *this;
}

USBStick &USBStick::operator=(USBStick &&other) noexcept
{
    if (this != &other) {
        // The temporary takes the source's content and then leaves with this object's old texts,
        // freeing them here.
        USBStick moved(std::move(other));
        swap(moved);
    }
    return *this;
}

USBStick::~USBStick()
{
    delete[] serialNo;
    delete[] manufacturer;
    delete[] volume;
}

// Must name every field: one left out would be lost in a move and kept stale in an assignment.
void USBStick::swap(USBStick &other) noexcept
{
    std::swap(driveLetter, other.driveLetter);
    std::swap(serialNo, other.serialNo);
    std::swap(manufacturer, other.manufacturer);
    std::swap(volume, other.volume);
    deviceList.swap(other.deviceList);
    std::swap(volumeSize, other.volumeSize);
    std::swap(freeSize, other.freeSize);
    std::swap(PID, other.PID);
    std::swap(VID, other.VID);
    std::swap(m_readOnly, other.m_readOnly);
}

void USBStick::setSerialNo(const char *text)
{
    replaceText(serialNo, text);
}

void USBStick::setManufacturer(const char *text)
{
    replaceText(manufacturer, text);
}

void USBStick::setVolume(const char *text)
{
    replaceText(volume, text);
}

char *USBStick::getSerialNo() const
{
    return copyText(serialNo);
}

char *USBStick::getManufacturer() const
{
    return copyText(manufacturer);
}

char *USBStick::getVolume() const
{
    return copyText(volume);
}
