/*
 * Keeps an identity as a byte array whose length is 16 from construction on, since both ways of
 * loading it preserve that length. toRaw and toString rely on this and check nothing. Equality and
 * hashing both work on those bytes, so equal identities hash alike.
 */
#include "PwdId.h"

#include "PwdRandom.h"
#include "platform/AppClock.h"

#include <QHash>

#include <cstring>

PwdId::PwdId() : m_bytes(Size, '\0') {}

PwdId::PwdId(const void *raw) : PwdId()
{
    fromRaw(raw);
}

void PwdId::fromRaw(const void *raw)
{
    m_bytes = QByteArray(static_cast<const char *>(raw), Size);
}

bool PwdId::fromRaw(const QByteArray &raw)
{
    if (raw.size() != Size)
        return false;
    m_bytes = raw;
    return true;
}

void PwdId::toRaw(void *raw) const
{
    std::memcpy(raw, m_bytes.constData(), Size);
}

void PwdId::generate()
{
    unsigned char raw[Size];
    // Random bytes come first; the time then overwrites bytes 0-3 and ten bits of the next two.
    getRandomBytes(raw, 1, Size, false);

    const QDateTime now = AppClock::now();
    // Cut to 32 bits as the stored form has always been; the same value until 2106.
    const quint32 seconds = quint32(now.toSecsSinceEpoch());
    raw[0] = uchar(seconds);
    raw[1] = uchar(seconds >> 8);
    raw[2] = uchar(seconds >> 16);
    raw[3] = uchar(seconds >> 24);

    const quint16 msec = quint16(now.time().msec());
    // The upper six bits stay random: 0xABCD with millisecond 999 (0x3E7) becomes 0xA800 | 0x3E7 =
    // 0xABE7, stored as E7 AB.
    quint16 word = quint16(raw[4] | (raw[5] << 8));
    word = quint16((word & 0xFC00u) | (msec & 0x03FFu));
    raw[4] = uchar(word);
    raw[5] = uchar(word >> 8);

    fromRaw(raw);
}

QString PwdId::toString() const
{
    const QString hex = QString::fromLatin1(m_bytes.toHex());
    return QStringLiteral("{%1-%2-%3-%4-%5}")
        .arg(hex.mid(0, 8), hex.mid(8, 4), hex.mid(12, 4), hex.mid(16, 4), hex.mid(20, 12));
}

bool PwdId::operator==(const PwdId &other) const
{
    return m_bytes.size() == other.m_bytes.size() && m_bytes == other.m_bytes;
}

bool PwdId::operator!=(const PwdId &other) const
{
    return !(*this == other);
}

uint qHash(const PwdId &id, uint seed)
{
    return qHash(id.bytes(), seed);
}
