#pragma once

#include <QByteArray>
#include <QString>

// The permanent 16-byte identity of an account. A generated identity holds
// the time in seconds since 1970 (UTC, little-endian) in bytes 0-3, the
// millisecond in the low 10 bits of the little-endian word at bytes 4-5, and
// random bits in the rest.
class PwdId
{
public:
    static const int Size = 16;

    PwdId();
    // Copies 16 bytes from raw.
    explicit PwdId(const void *raw);

    // Copies 16 bytes from raw, which must hold that many.
    void fromRaw(const void *raw);
    // For bytes read from files: anything but exactly 16 bytes is refused
    // (false) and the identity is kept.
    bool fromRaw(const QByteArray &raw);
    // Writes the 16 bytes to raw, which must have room for them.
    void toRaw(void *raw) const;

    void generate();
    // "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" in lower-case hexadecimal.
    QString toString() const;

    const QByteArray &bytes() const { return m_bytes; }

    bool operator==(const PwdId &other) const;
    bool operator!=(const PwdId &other) const;

private:
    QByteArray m_bytes;
};

uint qHash(const PwdId &id, uint seed = 0);
