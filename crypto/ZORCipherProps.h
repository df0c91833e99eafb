#pragma once

#include <QString>
#include <QtGlobal>

// Cipher id stored in an encrypted device's header.
using ZORCipher = quint32;

// Name and key length of a cipher id. Ids 1..7 are known; any other id has an
// empty name and no key length (isValid() is false).
class ZORCipherProps
{
public:
    explicit ZORCipherProps(ZORCipher id);

    bool isValid() const { return m_bits > 0; }
    int lengthInBits() const { return m_bits; }
    int lengthInBytes() const { return m_bits / 8; }
    QString toString() const { return m_name; }

private:
    QString m_name;
    int m_bits = 0;
};
