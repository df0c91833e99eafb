// Payloads of the four cipher kinds, through the whole-file decrypt forms and
// the worker's stages. The first byte after the mode picks the kind (0..3).
#include "FileCipher.h"
#include "FuzzHelper.h"
#include "ZLibInterface.h"
#include "ZORCryptoThread.h"
#include "ZOREncryptionTypes.h"
#include "ZORException.h"

#include <QFileInfo>
#include <memory>

namespace {

// Runs a job on the calling thread, as the worker's own thread would.
class Worker : public ZORCryptoThread
{
public:
    using ZORCryptoThread::run;
};

std::unique_ptr<Worker> worker;

void setup()
{
    worker = std::make_unique<Worker>();
    worker->setKey(Fuzz::archiveKey());
    worker->tempPath = Fuzz::dir();
}

// The whole-file form of a kind; false when the payload is refused.
bool decryptFile(int kind, const QString &source, const QString &destination)
{
    const char *key = Fuzz::archiveKey();
    switch (kind) {
    case ZOREncryptionNone:
        return FileCipher::decryptFileNone(source, destination, key);
    case ZOREncryptionAES128:
        return FileCipher::decryptFile128(source, destination, key);
    case ZOREncryptionAES256:
        return FileCipher::decryptFile256(source, destination, key);
    default: {
        // fileDecompress512 is decipher-then-inflate; keying an engine per call
        // would cost more than the rest, so the helper's engine deciphers.
        const QString inflated = source + QStringLiteral(".z");
        Fuzz::writeFile(inflated, Fuzz::zor512(Fuzz::readFile(source), false));
        return ZLibInterface::fileDecompress(inflated, destination) == 0;
    }
    }
}

void encryptFile(int kind, const QString &source, const QString &destination)
{
    const char *key = Fuzz::archiveKey();
    switch (kind) {
    case ZOREncryptionNone:
        FileCipher::encryptFileNone(source, destination, key);
        break;
    case ZOREncryptionAES128:
        FileCipher::encryptFile128(source, destination, key);
        break;
    case ZOREncryptionAES256:
        FileCipher::encryptFile256(source, destination, key);
        break;
    default: {
        const QString deflated = destination + QStringLiteral(".z");
        Fuzz::require(ZLibInterface::fileCompress(source, deflated, 6) == 0, "compression failed");
        Fuzz::writeFile(destination, Fuzz::zor512(Fuzz::readFile(deflated), true));
    }
    }
}

bool workerDecrypt(int kind, const QString &source, const QString &destination)
{
    worker->cipherKind = kind;
    worker->mode = 1;
    worker->sourcePath = source;
    worker->destinationPath = destination;
    worker->cancelFlag = false;
    worker->run();
    return worker->status == ZORCryptoThread::Done;
}

} // namespace

TW_FUZZ_TARGET(setup)
{
    if (input.bytes.isEmpty())
        return;
    const int kind = uchar(input.bytes.at(0)) % 4;
    const QByteArray bytes = input.bytes.mid(1);
    const QString payload = Fuzz::path(QStringLiteral("payload"));
    const QString plain = Fuzz::path(QStringLiteral("plain"));
    const QString byWorker = Fuzz::path(QStringLiteral("worker"));

    if (input.mode == Fuzz::Plain) {
        // The plain file goes through the writer and back.
        const QString source = Fuzz::path(QStringLiteral("source"));
        Fuzz::writeFile(source, bytes);
        encryptFile(kind, source, payload);
        Fuzz::require(decryptFile(kind, payload, plain) || bytes.isEmpty(), "a written payload did not read");
        Fuzz::require(Fuzz::readFile(plain) == bytes, "a payload changed on a round trip");
        Fuzz::require(workerDecrypt(kind, payload, byWorker), "the worker refused a written payload");
        Fuzz::require(Fuzz::readFile(byWorker) == bytes, "the worker read another plain text");
        return;
    }

    Fuzz::writeFile(payload, bytes);
    bool read = false;
    try {
        read = decryptFile(kind, payload, plain);
    } catch (const ZORException &) {
    }
    // An empty payload is an empty file, which the callers handle first. A
    // stream cut short leaves what inflated, as the whole-file form says.
    Fuzz::require(read || bytes.isEmpty() || kind == ZOREncryptionZOR512 || !QFileInfo::exists(plain),
                  "a refused payload left a destination");
    const bool workerRead = workerDecrypt(kind, payload, byWorker);
    Fuzz::require(workerRead || bytes.isEmpty() || !QFileInfo::exists(byWorker),
                  "the worker left a destination of a refused payload");
    Fuzz::require(Fuzz::readFile(payload) == bytes, "the payload changed");
    if (read && workerRead)
        Fuzz::require(Fuzz::readFile(plain) == Fuzz::readFile(byWorker), "the worker and the file form disagree");
}
