#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <memory>

// What an add took of an original of the user's: the file as it stood from
// its first byte read to its last. Before the original is wiped, the file at
// its name is judged against it: a file saved again since (by size,
// modification time to the nanosecond, and where those cannot prove it, a
// digest of its bytes), replaced by another file, a link or a folder, is not
// what the vault holds, and stays.
class TakenOriginal
{
public:
    enum class Verdict {
        Same,     // the very file the vault took, as it was taken
        Changed,  // saved again, replaced or unreadable since: kept
        NotTaken, // nothing proves what the add took (a read that changed under it)
    };

    // Begins with the open descriptor of the original, before its first
    // byte is read; `path` is the name it was opened by (a link picked is
    // noted as a link).
    void begin(int fd, const QString &path);
    // Each piece read, in order.
    void read(const char *data, qint64 length);
    // After the last byte was read: proven only when the file is still as it
    // was at begin().
    void end(int fd);

    bool proven() const { return m_proven; }

    // The file at `path` now, against what was taken. A link picked as a
    // link is Same while that link is still there.
    Verdict judge(const QString &path) const;

private:
    struct Look {
        quint64 device = 0;
        quint64 inode = 0;
        quint32 kind = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
    };
    static Look lookOf(const struct stat &st);
    static bool sameLook(const Look &a, const Look &b, bool inodeLasts);
    static QByteArray digestOf(int fd, qint64 size);

    Look m_taken;
    // The name's own entry when it was a link.
    Look m_link;
    bool m_pickedLink = false;
    bool m_inodeLasts = false;
    bool m_proven = false;
    bool m_failed = false;
    std::shared_ptr<QCryptographicHash> m_digest;
    QByteArray m_sum;
};
