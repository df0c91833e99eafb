#pragma once

#include <QDateTime>
#include <QString>

// Helpers of the password database file: packed dates and the file's
// little-endian numbers.

// Writes the 5-byte packed form of a local date-time: year (low 12 bits) × 2^26
// + month × 2^22 + day × 2^17 + hour × 2^12 + minute × 2^6 + second, read as a
// big-endian 40-bit number. An invalid date-time packs as 00 00 01 FF FF.
void dateToStruct(const QDateTime &dateTime, unsigned char *out);
// The local date-time of 5 packed bytes, milliseconds zero; invalid for the
// packed form of an invalid one.
QDateTime dateFromStruct(const unsigned char *packed);

// Little-endian numbers between variables and byte buffers.
void memcpyEnd16(unsigned char *destination, quint16 value);
void memcpyEnd16(quint16 &destination, const unsigned char *source);
void memcpyEnd32(unsigned char *destination, quint32 value);
void memcpyEnd32(quint32 &destination, const unsigned char *source);

// A text field: UTF-8 up to its first zero byte, or all size bytes without one.
QString textFromField(const char *data, quint32 size);
