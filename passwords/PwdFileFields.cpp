/*
 * Converts dates, numbers and texts between Qt values and the raw bytes of the file. Numbers are
 * built byte by byte with shifts, so neither the machine's byte order nor alignment matters. The
 * date and number helpers check no lengths; callers must provide 5, 2 or 4 bytes.
 */
#include "PwdFileFields.h"

#include <cstring>

void dateToStruct(const QDateTime &dateTime, unsigned char *out)
{
    // Month 0 and hour 31 do not exist, so these defaults read back as invalid.
    quint64 year = 0, month = 0, day = 0, hour = 31, minute = 63, second = 63;
    if (dateTime.date().isValid()) {
        const QDate date = dateTime.date();
        year = quint64(date.year()) & 0xFFF;
        month = quint64(date.month());
        day = quint64(date.day());
    }
    if (dateTime.time().isValid()) {
        const QTime time = dateTime.time();
        hour = quint64(time.hour());
        minute = quint64(time.minute());
        second = quint64(time.second());
    }
    const quint64 packed = (year << 26) | (month << 22) | (day << 17) | (hour << 12) | (minute << 6) | second;
    // Highest byte first: 2024-03-05 10:20:30 becomes 1F A0 CA A5 1E, and 0x1F × 64 + (0xA0 >> 2)
    // gives 2024 again.
    for (int i = 0; i < 5; ++i)
        out[i] = uchar(packed >> (8 * (4 - i)));
}

QDateTime dateFromStruct(const unsigned char *packed)
{
    // Byte 0 is taken whole as the year's high part, as readers always have.
    const int year = packed[0] * 64 + (packed[1] >> 2);
    const int month = ((packed[1] & 0x03) << 2) | (packed[2] >> 6);
    const int day = (packed[2] >> 1) & 0x1F;
    const int hour = ((packed[2] & 0x01) << 4) | (packed[3] >> 4);
    const int minute = ((packed[3] & 0x0F) << 2) | (packed[4] >> 6);
    const int second = packed[4] & 0x3F;
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

void memcpyEnd16(unsigned char *destination, quint16 value)
{
    destination[0] = uchar(value);
    destination[1] = uchar(value >> 8);
}

void memcpyEnd16(quint16 &destination, const unsigned char *source)
{
    destination = quint16(source[0] | (source[1] << 8));
}

void memcpyEnd32(unsigned char *destination, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        destination[i] = uchar(value >> (8 * i));
}

void memcpyEnd32(quint32 &destination, const unsigned char *source)
{
    destination = quint32(source[0]) | (quint32(source[1]) << 8) | (quint32(source[2]) << 16) |
                  (quint32(source[3]) << 24);
}

QString textFromField(const char *data, quint32 size)
{
    // Bytes after the first zero are ignored: "ab", 0, "cd" with size 5 gives "ab". Size 0 gives
    // an empty text without looking at data.
    const void *zero = size ? std::memchr(data, 0, size) : nullptr;
    const int length = zero ? int(static_cast<const char *>(zero) - data) : int(size);
    return QString::fromUtf8(data, length);
}
