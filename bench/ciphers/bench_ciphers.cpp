// Throughput of the whole-file ciphers and the zlib stage on one file, with
// OpenSSL's command-line tool on the same file for comparison.
//
//   bench_ciphers [megabytes]   (default 64)

#include "CipherKeys.h"
#include "FileCipher.h"
#include "ZLibInterface.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace
{
QTextStream out(stdout);

// Rates use megabytes of 10^6 bytes while the file is sized in MiB: 64 MiB is 67.1 MB, so half a
// second prints 134.2 MB/s. The work returns nothing; callers that check a result fold it into a
// captured flag.
void report(const char *name, qint64 bytes, const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    const double seconds = timer.nsecsElapsed() / 1e9;
    out << QString::asprintf("%-28s %8.1f MB/s  (%.3f s)\n", name, bytes / 1e6 / seconds, seconds);
    out.flush();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // An argument that is not a number converts to 0, which leaves the plain file empty.
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 64;
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain"), enc = dir.filePath("enc"), dec = dir.filePath("dec");

    // Half random, half text-like, so zlib has something to do.
    {
        // The enclosing block closes the file, and so flushes it, before the ciphers open it by
        // path.
        QFile f(plain);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        QRandomGenerator gen(1);
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (qint64 i = 0; i < megabytes; ++i) {
            // Odd blocks draw from all 256 byte values, which zlib cannot shrink; even ones use
            // only 'a' to 'h', about 3 bits of information per byte.
            for (int j = 0; j < block.size(); ++j)
                block[j] = (i & 1) ? char(gen.bounded(256)) : char('a' + gen.bounded(8));
            f.write(block);
        }
    }
    const qint64 size = megabytes << 20;
    const QByteArray key = QByteArray("0123456789abcdef").repeated(4);
    out << "file of " << megabytes << " MiB\n";

    // Each &= below can only clear this, so one failed step decides the exit code.
    bool ok = true;
    report("encryptFile256", size, [&] { FileCipher::encryptFile256(plain, enc, key.constData()); });
    // Reads the file the row above wrote. Every cipher reuses enc, so a decryption must run before
    // the next encryption replaces its input.
    report("decryptFile256", size, [&] { ok &= FileCipher::decryptFile256(enc, dec, key.constData()); });
    report("encryptFile128", size, [&] { FileCipher::encryptFile128(plain, enc, key.constData()); });
    report("decryptFile128", size, [&] { ok &= FileCipher::decryptFile128(enc, dec, key.constData()); });
    report("encryptFile_ctr128", size, [&] { FileCipher::encryptFile_ctr128(plain, enc, key.constData()); });
    report("decryptFile_ctr128", size, [&] { ok &= FileCipher::decryptFile_ctr128(enc, dec, key.constData()); });
    report("encryptFileNone", size, [&] { FileCipher::encryptFileNone(plain, enc, nullptr); });
    report("fileCompress level 6", size, [&] { ok &= ZLibInterface::fileCompress(plain, enc, 6) == 0; });
    report("fileDecompress", size, [&] { ok &= ZLibInterface::fileDecompress(enc, dec) == 0; });

    // The reference: one CBC message over the whole file, so no per-piece restart.
    const QString keyHex = QString::fromLatin1(QByteArray("0123456789abcdef").repeated(4).left(32).toHex());
    report("openssl enc -aes-256-cbc", size, [&] {
        QProcess::execute("openssl",
                          {"enc", "-aes-256-cbc", "-K", keyHex, "-iv", QString(32, '0'), "-in", plain, "-out", enc});
    });
    report("openssl enc -aes-128-ctr", size, [&] {
        // AES-128 needs 16 bytes, hence the first 32 hex digits. The time includes starting the
        // process, as in the row above.
        QProcess::execute("openssl", {"enc", "-aes-128-ctr", "-K", keyHex.left(32), "-iv", QString(32, '0'), "-in",
                                      plain, "-out", enc});
    });
    if (!ok)
        out << "a round trip failed\n";
    return ok ? 0 : 1;
}
