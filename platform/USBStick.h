#pragma once

#include <QString>

// What the enumeration knows about one attached USB device. A plain value: it is
// copied into the result map, so every copy owns its own texts.
class USBStick
{
public:
    USBStick();
    USBStick(const USBStick &other);
    USBStick(USBStick &&other) noexcept;
    USBStick &operator=(const USBStick &other);
    USBStick &operator=(USBStick &&other) noexcept;
    ~USBStick();

    // The setters keep their own copy of the NUL-terminated text; null clears it.
    void setSerialNo(const char *serialNo);
    void setManufacturer(const char *manufacturer);
    void setVolume(const char *volume);
    void setVID(int vid) { VID = vid; }
    void setPID(int pid) { PID = pid; }
    void setVolumeSize(int size) { volumeSize = size; }
    void setFreeSize(int size) { freeSize = size; }
    void setDriveLetter(char letter) { driveLetter = letter; }
    void setDeviceList(const QString &list) { deviceList = list; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // The text getters return a new copy the caller releases with delete[], or
    // null when the text was never set.
    char *getSerialNo() const;
    char *getManufacturer() const;
    char *getVolume() const;
    int getVID() const { return VID; }
    int getPID() const { return PID; }
    int getVolumeSize() const { return volumeSize; }
    int getFreeSize() const { return freeSize; }
    char getDriveLetter() const { return driveLetter; }
    QString getDeviceList() const { return deviceList; }
    // The medium is write-protected.
    bool isReadOnly() const { return m_readOnly; }

private:
    void swap(USBStick &other) noexcept;

    char driveLetter = 0;
    char *serialNo = nullptr;
    char *manufacturer = nullptr;
    char *volume = nullptr;
    QString deviceList;
    int volumeSize = 0;
    int freeSize = 0;
    int PID = 0;
    int VID = 0;
    bool m_readOnly = false;
};
