#include "ArchiveCipher.h"

#include "AesCbcPieces.h"
#include "CipherKeys.h"
#include "WipedBytes.h"
#include "platform/DriveFile.h"
#include "platform/FileUtils.h"
#include "platform/Sha256.h"
#include "platform/SyncBatch.h"
#include "platform/ZORException.h"
#include "platform/ZORLogger.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>

#include <openssl/crypto.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#include <unistd.h>

namespace
{
// Archives are enciphered and deciphered a window of pieces at a time.
const qint64 WindowPieces = 1024;
const qint64 WindowPlain = WindowPieces * AesCbcPieces::PlainPiece;
const qint64 WindowCipher = WindowPieces * AesCbcPieces::CipherPiece;

int keyTextLength(const char *key)
{
    return key ? int(::strlen(key)) : 0;
}

// Fills the buffer unless the device ends first; the count read.
qint64 readPiece(QIODevice &source, char *buffer, qint64 length)
{
    qint64 done = 0;
    while (done < length) {
        const qint64 n = source.read(buffer + done, length - done);
        if (n < 0)
            throw ZORException(QStringLiteral("cannot read file ") + source.errorString());
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

ZORException cannotWrite(const QString &path)
{
    return ZORException(QStringLiteral("cannot write file ") + path);
}

// Opens an archive that may lie on a drive. A link, FIFO or device in its
// place is a damaged archive (never read, never waited for); a file that is
// missing or that this user may not read is one that cannot be opened.
std::optional<ArchiveCipher::FileRead> openArchive(QFile &file, const QString &path)
{
    QString refused;
    if (DriveFile::openRead(file, path, &refused))
        return std::nullopt;
    if (!DriveFile::isPresent(path) || DriveFile::isRegularFile(path) || DriveFile::isRealFolder(path, path))
        return ArchiveCipher::CannotOpen;
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "refused:" << ZORLogger::detail(refused);
    return ArchiveCipher::Refused;
}

void discard(QByteArray &plain)
{
    if (!plain.isEmpty())
        OPENSSL_cleanse(plain.data(), size_t(plain.size()));
    plain.clear();
}

// Whether the file starts with one of the plain tags.
bool startsWithPlainTag(QFile &file, const QStringList &plainTags)
{
    // The file starts with a tag's stored form exactly when reading its
    // first text gives that tag; comparing bytes spares reading a text
    // whose length is ciphertext (up to a megabyte allocated at once).
    // The stream version does not change how a text is stored.
    for (const QString &tag : plainTags) {
        QByteArray stored;
        QDataStream out(&stored, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_5);
        out << tag;
        if (file.peek(stored.size()) == stored)
            return true;
    }
    return false;
}

// Plain bytes on their way to a consumer: what it left unused stays in front
// of the bytes that follow.
class Pending
{
public:
    explicit Pending(const ArchiveCipher::Consumer &consume) : m_consume(consume) {}
    ~Pending() { discard(m_bytes); }
    Pending(const Pending &) = delete;
    Pending &operator=(const Pending &) = delete;

    // Room for `length` more bytes; null when it would pass what an array holds.
    char *room(qint64 length)
    {
        const qint64 needed = m_have + length;
        if (needed > std::numeric_limits<int>::max() / 2)
            return nullptr;
        if (m_bytes.size() < needed) {
            // Grown by hand, so the old bytes are wiped, not just freed.
            QByteArray bigger(int(qMin<qint64>(qMax<qint64>(needed, 2 * qint64(m_bytes.size())),
                                               std::numeric_limits<int>::max() / 2)),
                              Qt::Uninitialized);
            if (m_have > 0)
                std::memcpy(bigger.data(), m_bytes.constData(), size_t(m_have));
            discard(m_bytes);
            m_bytes.swap(bigger);
        }
        return m_bytes.data() + m_have;
    }

    void give(qint64 length, bool atEnd)
    {
        m_have += length;
        const qint64 used = qBound<qint64>(0, m_consume(m_bytes.constData(), m_have, atEnd), m_have);
        if (used > 0 && used < m_have)
            std::memmove(m_bytes.data(), m_bytes.constData() + used, size_t(m_have - used));
        m_have -= used;
    }

private:
    const ArchiveCipher::Consumer &m_consume;
    QByteArray m_bytes;
    qint64 m_have = 0;
};
} // namespace

void ArchiveCipher::encrypt256(const QByteArray &plain, QIODevice &destination, const char *key)
{
    Writer writer(destination, key);
    writer.write(plain.constData(), plain.size());
    writer.finish();
}

struct ArchiveCipher::Writer::Private {
    Private(QIODevice &destination, const char *key)
        : destination(destination), aes(true, key, keyTextLength(key), CipherKeys::aesSalt())
    {
    }

    QIODevice &destination;
    AesCbcPieces aes;
    // One window is filled while the other one is enciphered.
    QByteArray plain[2];
    QByteArray cipher[2];
    qint64 filled = 0;
    qint64 written = 0;
    Sha256 *digest = nullptr;
    int slot = 0;
    bool finished = false;
    // Last, so it is waited for before the buffers go.
    std::optional<AesCbcPieces::Run> run;
};

ArchiveCipher::Writer::Writer(QIODevice &destination, const char *key) : d(new Private(destination, key)) {}

ArchiveCipher::Writer::~Writer()
{
    d->run.reset();
    for (QByteArray &window : d->plain)
        discard(window);
}

void ArchiveCipher::Writer::write(const char *data, qint64 length)
{
    while (length > 0) {
        QByteArray &window = d->plain[d->slot];
        if (window.isEmpty())
            window.resize(int(WindowPlain));
        const qint64 n = qMin(length, WindowPlain - d->filled);
        std::memcpy(window.data() + d->filled, data, size_t(n));
        d->filled += n;
        data += n;
        length -= n;
        if (d->filled == WindowPlain)
            flush(false);
    }
}

void ArchiveCipher::Writer::finish()
{
    if (d->finished)
        return;
    flush(true);
    d->finished = true;
}

void ArchiveCipher::Writer::setDigest(Sha256 *digest)
{
    d->digest = digest;
}

qint64 ArchiveCipher::Writer::written() const
{
    return d->written;
}

void ArchiveCipher::Writer::flush(bool last)
{
    // The window before is taken from the pool, this one is handed to it, and
    // the one before is written while the pool works.
    const auto take = [this](qint64 &length) {
        length = d->run->finish();
        d->run.reset();
        if (length < 0)
            throw ZORException(d->aes.errorString());
    };
    const auto put = [this](const QByteArray &window, qint64 length) {
        if (d->destination.write(window.constData(), length) != length)
            throw ZORException(QStringLiteral("cannot write file ") + d->destination.errorString());
        if (d->digest)
            d->digest->addData(window.constData(), length);
        d->written += length;
    };
    qint64 done = -1;
    const int doneSlot = d->slot ^ 1;
    if (d->run)
        take(done);
    if (d->filled > 0) {
        QByteArray &out = d->cipher[d->slot];
        out.resize(int(AesCbcPieces::outputRoom(d->filled)));
        d->run.emplace(d->aes, true, d->plain[d->slot].constData(), d->filled, out.data());
        d->slot ^= 1;
        d->filled = 0;
    }
    if (done >= 0)
        put(d->cipher[doneSlot], done);
    if (last && d->run) {
        take(done);
        put(d->cipher[d->slot ^ 1], done);
    }
}

bool ArchiveCipher::decrypt256(QIODevice &source, QByteArray &plain, const char *key)
{
    discard(plain);
    // The enciphered bytes are read into `plain` and deciphered in place: an
    // index of 100 000 items is 20 MB, and every fresh megabyte costs.
    const qint64 limit = std::numeric_limits<int>::max() / 2;
    qint64 length = 0;
    try {
        if (!source.isSequential()) {
            const qint64 size = qMin(source.size() - source.pos(), limit);
            if (size > 0) {
                plain.resize(int(size));
                length = readPiece(source, plain.data(), size);
            }
        }
        // What follows: all of a device of unknown size, or a file that grew.
        char chunk[1 << 16];
        for (qint64 n; (n = readPiece(source, chunk, sizeof chunk)) > 0; length += n) {
            if (length + n > limit) {
                discard(plain);
                return false;
            }
            if (plain.size() < length + n)
                plain.resize(int(qMin(qMax<qint64>(2 * (length + n), sizeof chunk), limit)));
            std::memcpy(plain.data() + length, chunk, size_t(n));
        }
    } catch (...) {
        discard(plain);
        throw;
    }
    // Archives are held in memory whole; one too big for that is not ours.
    if (length == 0 || AesCbcPieces::outputRoom(length) > std::numeric_limits<int>::max() / 2) {
        discard(plain);
        return false;
    }
    AesCbcPieces aes(true, key, keyTextLength(key), CipherKeys::aesSalt());
    char *data = plain.data();
    const qint64 deciphered = aes.decrypt(data, length, data);
    if (deciphered <= 0) {
        discard(plain);
        return false;
    }
    // What lies past the end held deciphered pieces before they closed up.
    OPENSSL_cleanse(plain.data() + deciphered, size_t(plain.size() - deciphered));
    plain.resize(int(deciphered));
    return true;
}

void ArchiveCipher::writeFile(const QString &target, const QByteArray &plain, const char *key,
                              const std::function<void()> &beforeReplace)
{
    writeArchive(
        target, [&plain](Writer &writer) { writer.write(plain.constData(), plain.size()); }, key,
        beforeReplace ? [&beforeReplace](const QString &) { beforeReplace(); } : std::function<void(const QString &)>(),
        0);
}

void ArchiveCipher::writeArchive(const QString &target, const std::function<void(Writer &)> &produce, const char *key,
                                 const std::function<void(const QString &)> &beforeReplace, qint64 maxSize)
{
    replaceFile(
        target,
        [&produce, key](QIODevice &next) {
            Writer writer(next, key);
            produce(writer);
            writer.finish();
        },
        beforeReplace, maxSize);
}

namespace
{
// Takes the enciphered bytes of an archive and compares them with those of
// the file the archive replaces; from the first byte that differs on, they
// go to the new file, which `open` makes, after the bytes before it, copied
// from the current file through the same window.
class ChangedOnly : public QIODevice
{
public:
    // Unwinds the archive's making when the current file fails to read.
    struct CurrentLost {
    };

    ChangedOnly(QIODevice &current, std::function<QIODevice *()> open, std::function<void()> opened)
        : m_current(current), m_open(std::move(open)), m_opened(std::move(opened))
    {
        QIODevice::open(QIODevice::WriteOnly);
    }
    ~ChangedOnly() override { discard(m_window); }

    // After the last byte: true when the current file ends there too, and
    // nothing was made.
    bool same()
    {
        if (m_out)
            return false;
        char more = 0;
        if (readOld(&more, 1) == 0)
            return true;
        startOut();
        return false;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        if (!m_out) {
            if (m_window.size() < length)
                m_window.resize(int(length));
            const qint64 n = readOld(m_window.data(), length);
            const qint64 equal = std::mismatch(data, data + n, m_window.constData()).first - data;
            m_same += equal;
            if (equal == length)
                return length;
            startOut();
            data += equal;
            const qint64 rest = length - equal;
            return m_out->write(data, rest) == rest ? length : -1;
        }
        return m_out->write(data, length) == length ? length : -1;
    }

private:
    qint64 readOld(char *to, qint64 length)
    {
        try {
            return readPiece(m_current, to, length);
        } catch (const ZORException &) {
            throw CurrentLost();
        }
    }
    // The new file, holding the bytes the archive shares with the current one.
    void startOut()
    {
        QIODevice *out = m_open();
        if (!m_current.seek(0))
            throw CurrentLost();
        for (qint64 done = 0; done < m_same;) {
            const qint64 n = readOld(m_window.data(), qMin<qint64>(m_same - done, m_window.size()));
            if (n == 0)
                throw CurrentLost();
            if (out->write(m_window.constData(), n) != n)
                throw ZORException(QStringLiteral("cannot write file ") + out->errorString());
            done += n;
        }
        m_out = out;
        m_opened();
    }

    QIODevice &m_current;
    std::function<QIODevice *()> m_open;
    std::function<void()> m_opened;
    QIODevice *m_out = nullptr;
    QByteArray m_window;
    qint64 m_same = 0;
};
} // namespace

ArchiveCipher::Rewrite ArchiveCipher::writeFileIfChanged(const QString &target, QIODevice &current,
                                                         const std::function<void(Writer &)> &produce,
                                                         const char *key, const std::function<bool()> &whenChanged,
                                                         const std::function<void(const QString &)> &beforeReplace)
{
    struct Refused {
    };
    // As replaceFile(), made only once the archive proves changed.
    std::unique_ptr<DriveSaveFile> next;
    const auto open = [&]() -> QIODevice * {
        next = std::make_unique<DriveSaveFile>(target);
        next->setFileMode(0600);
        if (beforeReplace)
            next->setBeforeRename([&] { beforeReplace(next->temporaryFileName()); });
        if (!next->open(QIODevice::WriteOnly))
            throw ZORException(QStringLiteral("cannot open file for write ") + target);
        return next.get();
    };
    const auto opened = [&] {
        if (whenChanged && !whenChanged())
            throw Refused();
    };
    try {
        ChangedOnly out(current, open, opened);
        try {
            Writer writer(out, key);
            produce(writer);
            writer.finish();
            if (out.same())
                return Same;
        } catch (const ZORException &) {
            if (!next || !next->hasFailed())
                throw;
            throw cannotWrite(target);
        }
    } catch (const ChangedOnly::CurrentLost &) {
        return NotCompared;
    } catch (const Refused &) {
        return NotCompared;
    }
    if (!FileUtils::commitSaveFile(*next))
        throw cannotWrite(target);
    return Written;
}

void ArchiveCipher::replaceFile(const QString &target, const std::function<void(QIODevice &)> &fill,
                                const std::function<void(const QString &)> &beforeReplace, qint64 maxSize)
{
    // The archive may lie on a drive: a new file beside the name, renamed
    // over it, never a write through a link there.
    DriveSaveFile next(target);
    next.setFileMode(0600);
    next.setMaxSize(maxSize);
    if (beforeReplace)
        next.setBeforeRename([&next, &beforeReplace] { beforeReplace(next.temporaryFileName()); });
    if (!next.open(QIODevice::WriteOnly))
        throw ZORException(QStringLiteral("cannot open file for write ") + target);
    try {
        fill(next);
    } catch (const ZORException &) {
        // A refused piece keeps the cipher's text; a failed write names the target.
        if (!next.hasFailed())
            throw;
        throw cannotWrite(target);
    }
    if (!FileUtils::commitSaveFile(next))
        throw cannotWrite(target);
}

qint64 ArchiveCipher::fileSize(qint64 plainLength)
{
    return plainLength > 0 ? AesCbcPieces::cipherLength(plainLength) : 0;
}

qint64 ArchiveCipher::plainRoom(qint64 fileSize)
{
    // Whole pieces, then a last one whose padding still fits.
    const qint64 rest = fileSize % AesCbcPieces::CipherPiece;
    return fileSize / AesCbcPieces::CipherPiece * AesCbcPieces::PlainPiece + (rest >= 16 ? rest / 16 * 16 - 1 : 0);
}

void ArchiveCipher::writeFile(const QString &target, const QByteArray &plain, const char *key, qint64 maxSize,
                              const std::function<void()> &beforeReplace)
{
    if (fileSize(plain.size()) > maxSize) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "not written:" << target << "would hold" << fileSize(plain.size()) << "bytes, more than the" << maxSize
            << "it may be read back with; the file is kept as it was";
        throw cannotWrite(target);
    }
    writeArchive(
        target, [&plain](Writer &writer) { writer.write(plain.constData(), plain.size()); }, key,
        beforeReplace ? [&beforeReplace](const QString &) { beforeReplace(); } : std::function<void(const QString &)>(),
        maxSize);
}

void ArchiveCipher::writeFile(const QString &target, const std::function<void(Writer &)> &produce, const char *key,
                              const std::function<void(const QString &)> &beforeReplace)
{
    writeArchive(target, produce, key, beforeReplace, 0);
}

ArchiveCipher::FileRead ArchiveCipher::readFile(const QString &path, QByteArray &plain, const char *key,
                                                const QStringList &plainTags)
{
    discard(plain);
    QFile file;
    if (const auto refused = openArchive(file, path))
        return *refused;
    if (startsWithPlainTag(file, plainTags)) {
        plain = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            discard(plain);
            throw ZORException(QStringLiteral("cannot read file ") + file.errorString());
        }
        return Plain;
    }
    return decrypt256(file, plain, key) ? Deciphered : Refused;
}

ArchiveCipher::FileRead ArchiveCipher::readFile(const QString &path, const Consumer &consume, const char *key,
                                                const QStringList &plainTags, Sha256 *digest)
{
    QFile file;
    if (const auto refused = openArchive(file, path))
        return *refused;
    Pending pending(consume);
    if (startsWithPlainTag(file, plainTags)) {
        for (bool atEnd = false; !atEnd;) {
            char *room = pending.room(WindowPlain);
            if (!room)
                return Refused;
            const qint64 n = readPiece(file, room, WindowPlain);
            if (digest)
                digest->addData(room, n);
            atEnd = n < WindowPlain;
            pending.give(n, atEnd);
        }
        return Plain;
    }

    AesCbcPieces aes(true, key, keyTextLength(key), CipherKeys::aesSalt());
    // Deciphered in place: both windows hold plain bytes in turn.
    QByteArray windows[2] = {QByteArray(int(WindowCipher), Qt::Uninitialized), QByteArray()};
    const WipedBytes wipeFirst(windows[0]);
    const WipedBytes wipeSecond(windows[1]);
    qint64 length[2] = {readPiece(file, windows[0].data(), WindowCipher), 0};
    if (digest)
        digest->addData(windows[0].constData(), length[0]);
    if (length[0] == 0)
        return Refused;
    // Last, so it is waited for before the windows go.
    std::optional<AesCbcPieces::Run> run;
    run.emplace(aes, false, windows[0].constData(), length[0], windows[0].data());
    qint64 total = 0;
    for (int slot = 0;; slot ^= 1) {
        const int next = slot ^ 1;
        length[next] = 0;
        if (length[slot] == WindowCipher) {
            if (windows[next].isEmpty())
                windows[next].resize(int(WindowCipher));
            length[next] = readPiece(file, windows[next].data(), WindowCipher);
            if (digest)
                digest->addData(windows[next].constData(), length[next]);
        }
        const qint64 deciphered = run->finish();
        run.reset();
        total += deciphered;
        // A file holding no plain bytes is no archive either.
        if (deciphered < 0 || (length[next] == 0 && total <= 0))
            return Refused;
        if (length[next] > 0)
            run.emplace(aes, false, windows[next].constData(), length[next], windows[next].data());
        char *room = pending.room(deciphered);
        if (!room)
            return Refused;
        std::memcpy(room, windows[slot].constData(), size_t(deciphered));
        pending.give(deciphered, length[next] == 0);
        if (length[next] == 0)
            return Deciphered;
    }
}
