/*
 * Clears the referenced array on destruction, so the array must outlive the guard.
 */
#include "WipedBytes.h"

#include <openssl/crypto.h>

WipedBytes::~WipedBytes()
{
    if (!m_bytes.isEmpty())
        OPENSSL_cleanse(m_bytes.data(), size_t(m_bytes.size()));
}
