/*
 * Maps the cipher id of a file header to a name and key length; ZORCryptoFile derives its layer
 * count and key size from that length.
 */
#include "ZORCipherProps.h"

ZORCipherProps::ZORCipherProps(ZORCipher id)
{
    switch (id) {
    case 1:
    case 4:
        m_name = QStringLiteral("AES128");
        m_bits = 128;
        break;
    case 2:
    case 5:
        m_name = QStringLiteral("AES256");
        m_bits = 256;
        break;
    case 3:
        m_name = QStringLiteral("ZOR512");
        m_bits = 512;
        break;
    case 6:
        m_name = QStringLiteral("AES512");
        m_bits = 512;
        break;
    case 7:
        m_name = QStringLiteral("AES1024");
        m_bits = 1024;
        break;
    // m_bits stays 0, so isValid() is false.
    default:
        break;
    }
}
