#pragma once

#include <QByteArray>

#include <memory>

class QIODevice;

// SHA-256 through OpenSSL's EVP interface, which picks the processor's own
// SHA instructions where there are any: several times the speed of a plain
// implementation, which counts where whole indexes are hashed.
class Sha256
{
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;

    // Starts again, as newly made.
    void reset();
    void addData(const char *data, qint64 length);
    // Reads the device to its end; false when a read fails.
    bool addData(QIODevice &device);
    // The bytes added so far.
    qint64 size() const { return m_size; }
    // The digest of what was added (32 bytes); the hash then starts again.
    QByteArray result();

private:
    struct Context;
    std::unique_ptr<Context> m_context;
    qint64 m_size = 0;
};
