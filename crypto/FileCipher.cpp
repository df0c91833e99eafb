/*
 * Turns files, byte arrays and texts from plain to enciphered form and back, through AES in CBC or
 * counter mode, the ZOR512 stream or a plain copy. A file call opens the source, then the
 * destination, and passes the content through the cipher in between. The destination is committed
 * only after the last piece, so a throw or a refused piece leaves it uncommitted. Failed opens,
 * reads and writes throw ZORException, while the deciphering calls that return bool answer false
 * for a refused piece or an empty source.
 */
#include "FileCipher.h"

#include "AesCtrStream.h"
#include "CipherKeys.h"
#include "ZOR512Stream.h"
#include "ZOR_AES_128.h"
#include "ZOR_AES_256.h"
#include "mmpmc.h"
#include "platform/AppPaths.h"
#include "platform/DriveFile.h"
#include "platform/FileUtils.h"
#include "platform/ZORException.h"
#include "platform/ZORLogger.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
// Both sizes are part of the CBC file format: a full plain piece of 1024 bytes becomes 1040, one
// 16-byte AES block more. A 2500-byte file is cut into 1024, 1024 and 452, so its third enciphered
// piece starts at offset 2080, where decryptCbc() looks for it. Changing either size makes
// existing files undecipherable and breaks the match with ArchiveCipher.
const qint64 AesPlainPiece = 1024;
const qint64 AesCipherPiece = 1040;
const qint64 CtrPiece = 65536;
const qint64 CopyPiece = 65536;
// The files read whole (password database, icon cache, notes) stay far below.
const qint64 MaxWholeFile = 256 * 1024 * 1024;

struct OpenTexts {
    const char *read;
    const char *write;
};
const OpenTexts CannotOpen = {"cannot open file for read ", "cannot open file for write "};
const OpenTexts CanNotOpen = {"can not open file for read ", "can not open file for write "};

// Payloads and the files beside them may lie on a drive: a link, FIFO or
// device there is never read (it would block, or lead off the drive).
void openSource(QFile &source, const QString &path, const char *text)
{
    QString refused;
    if (!DriveFile::openRead(source, path, &refused)) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "not read:" << ZORLogger::detail(refused);
        throw ZORException(QString::fromLatin1(text) + path);
    }
}

// Opens the source, then the destination; nothing is created when the source
// cannot be read.
void openBoth(QFile &source, const QString &sourcePath, DriveSaveFile &destination, const OpenTexts &texts)
{
    openSource(source, sourcePath, texts.read);
    if (!destination.open(QIODevice::WriteOnly)) {
        source.close();
        throw ZORException(QString::fromLatin1(texts.write) + destination.fileName());
    }
}

void readExactly(QFile &source, const QString &path, char *buffer, qint64 length)
{
    // The length comes from the size taken after the file was opened, so a file that has shrunk
    // since gives a short read and fails here instead of passing stale buffer bytes on.
    if (source.read(buffer, length) != length)
        throw ZORException(QStringLiteral("cannot read file ") + path);
}

void writeAll(DriveSaveFile &destination, const char *data, qint64 length)
{
    if (destination.write(data, length) != length)
        throw ZORException(QStringLiteral("cannot write file ") + destination.fileName());
}

void commit(DriveSaveFile &destination)
{
    if (!FileUtils::commitSaveFile(destination))
        throw ZORException(QStringLiteral("cannot write file ") + destination.fileName());
}

int keyTextLength(const char *key)
{
    return key ? int(::strlen(key)) : 0;
}

// The CBC writing loop shared by both key sizes. One adaptor holds the key and salt for the whole
// file, and encrypt is a small lambda because the two adaptor classes name their piece methods
// differently. An empty source skips the adaptor and the loop, and an empty destination is
// committed.
template <class Adaptor, class EncryptPiece>
void encryptCbc(const QString &sourcePath, const QString &destinationPath, const char *key, EncryptPiece encrypt)
{
    QFile source;
    DriveSaveFile destination(destinationPath);
    openBoth(source, sourcePath, destination, CannotOpen);

    const qint64 size = source.size();
    if (size > 0) {
        Adaptor adaptor(key, keyTextLength(key), CipherKeys::aesSalt());
        char plain[AesPlainPiece];
        QByteArray cipher;
        for (qint64 done = 0; done < size;) {
            const qint64 n = qMin(AesPlainPiece, size - done);
            readExactly(source, sourcePath, plain, n);
            // No sound file can follow a piece the library refused.
            if (!encrypt(adaptor, plain, int(n), cipher))
                throw ZORException(adaptor.errorString());
            writeAll(destination, cipher.constData(), cipher.size());
            done += n;
        }
    }
    commit(destination);
}

// Undoes encryptCbc(). The two false results differ on disk: an empty source commits an empty
// destination, while a refused piece returns before commit(), even if earlier pieces have already
// been written. The caller chooses the wording of the open errors through texts.
template <class Adaptor, class DecryptPiece>
bool decryptCbc(const QString &sourcePath, const QString &destinationPath, const char *key, const OpenTexts &texts,
                DecryptPiece decrypt)
{
    QFile source;
    DriveSaveFile destination(destinationPath);
    openBoth(source, sourcePath, destination, texts);

    const qint64 size = source.size();
    if (size == 0) {
        commit(destination);
        return false;
    }
    Adaptor adaptor(key, keyTextLength(key), CipherKeys::aesSalt());
    char cipher[AesCipherPiece];
    QByteArray plain;
    for (qint64 done = 0; done < size;) {
        const qint64 n = qMin(AesCipherPiece, size - done);
        readExactly(source, sourcePath, cipher, n);
        // A wrong key or damaged piece: the destination is never committed.
        if (!decrypt(adaptor, cipher, int(n), plain))
            return false;
        writeAll(destination, plain.constData(), plain.size());
        done += n;
    }
    commit(destination);
    return true;
}

// Copies the rest of source into destination through the counter-mode stream,
// or plainly without one. False when the stream fails.
bool streamRest(QFile &source, const QString &sourcePath, DriveSaveFile &destination, qint64 rest, qint64 piece,
                AesCtrStream *ctr)
{
    // One buffer serves for reading, enciphering in place and writing, as counter mode keeps the
    // length. It is no larger than the rest: 150000 bytes with a piece of 65536 go as 65536, 65536
    // and 18928.
    QByteArray buffer(int(qMin(piece, rest)), Qt::Uninitialized);
    while (rest > 0) {
        const qint64 n = qMin(piece, rest);
        readExactly(source, sourcePath, buffer.data(), n);
        if (ctr && !ctr->apply(buffer.constData(), int(n), buffer.data()))
            return false;
        writeAll(destination, buffer.constData(), n);
        rest -= n;
        // Only a plain copy turns the event loop between pieces, and only when an application
        // object exists. Event handlers can therefore run in the middle of copyFile(), before its
        // destination is committed.
        if (!ctr && QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
    return true;
}

// Without a counter-mode stream, streamRest() either returns true or throws, so its result is
// dropped. The value returned follows decryptCbc(): false for an empty source, though an empty
// destination has been committed.
bool copyFile(const QString &sourcePath, const QString &destinationPath)
{
    QFile source;
    DriveSaveFile destination(destinationPath);
    openBoth(source, sourcePath, destination, CannotOpen);
    const qint64 size = source.size();
    if (size > 0)
        (void)streamRest(source, sourcePath, destination, size, CopyPiece, nullptr);
    commit(destination);
    return size > 0;
}
// The key is tested before a file is opened, so an unusable one touches neither path. openBoth()
// does not serve here because a destination that fails to open is reported with its own error text
// as well.
void zor512File(const QString &sourcePath, const QString &destinationPath, const char *key,
                ZOR512Stream::Direction direction)
{
    if (!ZOR512Stream::keyUsable(key))
        throw ZORException(direction == ZOR512Stream::Encipher ? QStringLiteral("Invalid key length to encrypt file.")
                                                               : QStringLiteral("Invalid key length to decrypt file."));
    QFile source;
    openSource(source, sourcePath, "cannot open file for read ");
    DriveSaveFile destination(destinationPath);
    if (!destination.open(QIODevice::WriteOnly))
        throw ZORException(QCoreApplication::translate("FileCipher", "Unable to create file ") + destinationPath +
                           QStringLiteral("\nerror:") + destination.errorString());
    const qint64 size = source.size();
    if (size > 0) {
        ZOR512Stream stream(key);
        stream.transform(direction, source, destination, size);
    }
    commit(destination);
}

// Works piece by piece and in place on a copy, so the result has the input's length. The key is
// tested first, which means that an unusable key throws even for empty input.
QByteArray zor512Bytes(const QByteArray &input, const char *key, ZOR512Stream::Direction direction)
{
    if (!ZOR512Stream::keyUsable(key))
        throw ZORException(direction == ZOR512Stream::Encipher ? QStringLiteral("Invalid key length to encrypt file.")
                                                               : QStringLiteral("Invalid key length to decrypt file."));
    QByteArray output = input;
    if (output.isEmpty())
        return output;
    ZOR512Stream stream(key);
    // output shares its bytes with input until this non-const data() call detaches it, so the
    // caller's array is not altered.
    char *data = output.data();
    const qint64 size = output.size();
    for (qint64 offset = 0; offset < size; offset += ZOR512Stream::PieceSize)
        stream.apply(direction, data + offset, int(qMin<qint64>(ZOR512Stream::PieceSize, size - offset)));
    return output;
}

QString zor512Text(const QString &text, unsigned int *key, unsigned int tweak, bool decipher)
{
    mmpmc engine;
    engine.set_key(key, tweak);
    engine.reset_context(0, 0);

    // At least one zero word follows the characters.
    std::vector<unsigned int> words(size_t(text.size()) + 1, 0);
    // text.size() counts UTF-16 units, so a character outside the basic plane takes two there but
    // one word here: the copy always fits, and spare words stay zero.
    QVector<uint> ucs4 = text.toUcs4();
    std::copy(ucs4.cbegin(), ucs4.cend(), words.begin());
    const unsigned int count = unsigned(qMin(128, text.size() + 1));
    if (decipher)
        engine.decrypt(words.data(), count);
    else
        engine.encrypt(words.data(), count);
    engine.delete_internal_state();

    // Up to the first zero word; when enciphering left none, up to the end.
    const auto end = std::find(words.cbegin(), words.cend(), 0u);
    const QString result = QString::fromUcs4(words.data(), int(end - words.cbegin()));
    // Wiping waits until fromUcs4() has copied the result. ucs4 holds the input, which is plain
    // text when enciphering, and words holds the plain text after deciphering. OPENSSL_cleanse()
    // is used because a plain memset() of memory about to be freed may be optimised away.
    OPENSSL_cleanse(words.data(), words.size() * sizeof(unsigned int));
    if (!ucs4.isEmpty())
        OPENSSL_cleanse(ucs4.data(), size_t(ucs4.size()) * sizeof(uint));
    return result;
}
} // namespace

void FileCipher::encryptFile512(const QString &source, const QString &destination, const char *key)
{
    zor512File(source, destination, key, ZOR512Stream::Encipher);
}

void FileCipher::decryptFile512(const QString &source, const QString &destination, const char *key)
{
    zor512File(source, destination, key, ZOR512Stream::Decipher);
}

QString FileCipher::encrypt(const QString &text, unsigned int *key, unsigned int tweak, unsigned int, unsigned int)
{
    return zor512Text(text, key, tweak, false);
}

QString FileCipher::decrypt(const QString &text, unsigned int *key, unsigned int tweak, unsigned int, unsigned int)
{
    return zor512Text(text, key, tweak, true);
}

QByteArray FileCipher::encryptBytes512(const QByteArray &plain, const char *key)
{
    return zor512Bytes(plain, key, ZOR512Stream::Encipher);
}

QByteArray FileCipher::decryptBytes512(const QByteArray &cipher, const char *key)
{
    return zor512Bytes(cipher, key, ZOR512Stream::Decipher);
}

void FileCipher::writeFile512(const QByteArray &plain, const QString &destinationPath, const char *key)
{
    // readFile512 refuses a larger file: it is never written, and the one
    // there stays.
    if (plain.size() > MaxWholeFile)
        throw ZORException(QStringLiteral("cannot write file ") + destinationPath);
    // Enciphering comes before the destination is opened, so an unusable key throws with no file
    // begun. The length does not change, so the limit tested on plain holds for the file as well.
    const QByteArray enciphered = zor512Bytes(plain, key, ZOR512Stream::Encipher);
    DriveSaveFile destination(destinationPath);
    if (!destination.open(QIODevice::WriteOnly))
        throw ZORException(QCoreApplication::translate("FileCipher", "Unable to create file ") + destinationPath +
                           QStringLiteral("\nerror:") + destination.errorString());
    writeAll(destination, enciphered.constData(), enciphered.size());
    commit(destination);
}

QByteArray FileCipher::readFile512(const QString &sourcePath, const char *key)
{
    if (!ZOR512Stream::keyUsable(key))
        throw ZORException(QStringLiteral("Invalid key length to decrypt file."));
    QFile source;
    openSource(source, sourcePath, "cannot open file for read ");
    // Read whole into memory: a file far larger than any of these is damaged.
    if (source.size() > MaxWholeFile)
        throw ZORException(QStringLiteral("cannot read file ") + sourcePath);
    const QByteArray enciphered = source.readAll();
    // readAll() has no way to report a failure and may return just part of the file, so the error
    // state is asked before the bytes are deciphered.
    if (source.error() != QFileDevice::NoError)
        throw ZORException(QStringLiteral("cannot read file ") + sourcePath);
    return zor512Bytes(enciphered, key, ZOR512Stream::Decipher);
}

void FileCipher::encryptFile256(const QString &source, const QString &destination, const char *key)
{
    encryptFile_cbc256(source, destination, key);
}

bool FileCipher::decryptFile256(const QString &source, const QString &destination, const char *key)
{
    return decryptFile_cbc256(source, destination, key);
}

void FileCipher::encryptFile128(const QString &source, const QString &destination, const char *key)
{
    encryptFile_cbc128(source, destination, key);
}

bool FileCipher::decryptFile128(const QString &source, const QString &destination, const char *key)
{
    return decryptFile_cbc128(source, destination, key);
}

void FileCipher::encryptFile_cbc256(const QString &source, const QString &destination, const char *key)
{
    ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO) << "start";
    encryptCbc<ZOR_AES_256>(source, destination, key,
                            [](ZOR_AES_256 &aes, const char *data, int length, QByteArray &out) {
                                return aes.aes_encrypt(data, length, out);
                            });
    ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO) << "done";
}

bool FileCipher::decryptFile_cbc256(const QString &source, const QString &destination, const char *key)
{
    // This call alone passes CanNotOpen, so its open errors read "can not" where the other calls
    // say "cannot".
    return decryptCbc<ZOR_AES_256>(source, destination, key, CanNotOpen,
                                   [](ZOR_AES_256 &aes, const char *data, int length, QByteArray &out) {
                                       return aes.aes_decrypt(data, length, out);
                                   });
}

void FileCipher::encryptFile_cbc128(const QString &source, const QString &destination, const char *key)
{
    encryptCbc<ZOR_AES_128>(source, destination, key,
                            [](ZOR_AES_128 &aes, const char *data, int length, QByteArray &out) {
                                return aes.aes_128_encrypt(data, length, out);
                            });
}

bool FileCipher::decryptFile_cbc128(const QString &source, const QString &destination, const char *key)
{
    return decryptCbc<ZOR_AES_128>(source, destination, key, CannotOpen,
                                   [](ZOR_AES_128 &aes, const char *data, int length, QByteArray &out) {
                                       return aes.aes_128_decrypt(data, length, out);
                                   });
}

// Writes a random nonce and then the enciphered bytes, so the file is NonceLength bytes longer
// than its source. An empty source gets no nonce and gives an empty file, which
// decryptFile_ctr128() answers with false.
void FileCipher::encryptFile_ctr128(const QString &sourcePath, const QString &destinationPath, const char *key)
{
    QFile source;
    DriveSaveFile destination(destinationPath);
    openBoth(source, sourcePath, destination, CannotOpen);

    const qint64 size = source.size();
    if (size > 0) {
        unsigned char nonce[AesCtrStream::NonceLength];
        // Counter mode must not use a nonce twice under one key, as both files would then be mixed
        // with the same key stream. Hence a new one for each file, and nothing committed when the
        // random source fails.
        if (RAND_bytes(nonce, sizeof nonce) != 1)
            throw ZORException(QStringLiteral("Could not create random bytes."));
        AesCtrStream ctr(key, nonce);
        if (!ctr.isValid())
            throw ZORException(QStringLiteral("Could not set encryption key."));
        writeAll(destination, reinterpret_cast<const char *>(nonce), sizeof nonce);
        if (!streamRest(source, sourcePath, destination, size, CtrPiece, &ctr))
            throw ZORException(QStringLiteral("ERROR in EVP_EncryptUpdate "));
    }
    commit(destination);
}

// False covers three cases: an empty source, where an empty destination is committed, and a source
// shorter than the nonce or a stream failure, where nothing is. True says that the bytes went
// through the stream, not that the key was the right one: the file holds just the nonce and the
// enciphered bytes.
bool FileCipher::decryptFile_ctr128(const QString &sourcePath, const QString &destinationPath, const char *key)
{
    QFile source;
    DriveSaveFile destination(destinationPath);
    openBoth(source, sourcePath, destination, CannotOpen);

    const qint64 size = source.size();
    if (size == 0) {
        commit(destination);
        return false;
    }
    // Shorter than its nonce: not a counter-mode file.
    if (size < AesCtrStream::NonceLength)
        return false;
    unsigned char nonce[AesCtrStream::NonceLength];
    // Moves the source past the nonce, which is why streamRest() is given the size less
    // NonceLength. When that leaves zero, nothing is copied and an empty destination is committed
    // with true.
    readExactly(source, sourcePath, reinterpret_cast<char *>(nonce), sizeof nonce);
    AesCtrStream ctr(key, nonce);
    if (!ctr.isValid())
        throw ZORException(QStringLiteral("Could not set encryption key."));
    if (!streamRest(source, sourcePath, destination, size - AesCtrStream::NonceLength, CtrPiece, &ctr))
        return false;
    commit(destination);
    return true;
}

void FileCipher::encryptFileNone(const QString &source, const QString &destination, const char *)
{
    (void)copyFile(source, destination);
}

bool FileCipher::decryptFileNone(const QString &source, const QString &destination, const char *)
{
    return copyFile(source, destination);
}

void FileCipher::writeLogs(const QString &text)
{
    // One lock for the whole process keeps texts from different threads from mixing. log is
    // declared after lock, so it is closed, and its buffer written, before the next thread gets
    // in.
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    QFile log(AppPaths::bundleFolder() + QStringLiteral("/VennoxVeltrane.log"));
    // The text is dropped when the log cannot be opened. No line end is added, so the caller's
    // text must bring its own; Text mode writes it in the platform's form.
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    log.write(text.toUtf8());
}
