/*
 * Chooses where USB devices are looked up: a source given to setCurrent() wins, otherwise each
 * current() call reads the environment and makes a fresh source that nothing here keeps.
 */
#include "DeviceSource.h"

#include "SimulatedDeviceSource.h"
#include "SysfsDeviceSource.h"

#include <QFile>

namespace
{
std::shared_ptr<DeviceSource> &chosenSource()
{
    static std::shared_ptr<DeviceSource> source;
    return source;
}
} // namespace

DeviceSource::~DeviceSource() = default;

std::shared_ptr<DeviceSource> DeviceSource::current()
{
    if (chosenSource())
        return chosenSource();
    // Read on every call: the variable decides, not the moment of first use.
    const QByteArray simulated = qgetenv(SimulatedDeviceSource::environmentVariable());
    if (!simulated.isEmpty())
        return std::make_shared<SimulatedDeviceSource>(QFile::decodeName(simulated));
    return std::make_shared<SysfsDeviceSource>();
}

void DeviceSource::setCurrent(std::shared_ptr<DeviceSource> source)
{
    chosenSource() = std::move(source);
}

int DeviceSource::parseUsbId(const QByteArray &text)
{
    QByteArray digits = text.trimmed();
    if (digits.startsWith("0x") || digits.startsWith("0X"))
        digits.remove(0, 2);
    if (digits.isEmpty())
        return 0;
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    // Overflow or a stray character clears ok; the range check then turns away what fits a uint
    // but not 16 bits: "0x0781" gives 1921, "10000" (65536) gives 0.
    return ok && value <= 0xFFFF ? int(value) : 0;
}
