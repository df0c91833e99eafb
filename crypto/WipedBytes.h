#pragma once

#include <QByteArray>

// Keeps plain bytes from outliving their use: the watched array is
// overwritten when the guard goes out of scope, however the scope is left.
class WipedBytes
{
public:
    explicit WipedBytes(QByteArray &bytes) : m_bytes(bytes) {}
    ~WipedBytes();
    WipedBytes(const WipedBytes &) = delete;
    WipedBytes &operator=(const WipedBytes &) = delete;

private:
    QByteArray &m_bytes;
};
