// Throughput of the crypto worker for every cipher kind, driven the way the
// callers drive it (fields, start(), an event loop until it ends), with
// `openssl enc` and `gzip` on the same file in the same folder for comparison.
//
//   bench_cryptoworker [folder] [MiB] [kinds]   (defaults: the current folder, 256, 0123)
//
// The work files live in a new folder inside `folder` and are removed at the end.

#include "../BenchHost.h"
#include "ZORCryptoThread.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <openssl/crypto.h>

#include <unistd.h>

namespace
{
QTextStream out(stdout);
const quint32 Seed = 20240229;
const char KeyText[] = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
const char *const KindNames[] = {"NONE", "AES128", "AES256", "ZOR512"};

QByteArray sha256(const QString &path)
{
    QFile f(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!f.open(QIODevice::ReadOnly) || !hash.addData(&f))
        return QByteArray();
    return hash.result();
}

// Seconds taken by one worker job; negative when it did not finish well.
double workerJob(ZORCryptoThread &worker, int kind, int mode, const QString &source, const QString &destination)
{
    worker.cipherKind = kind;
    worker.mode = mode;
    worker.sourcePath = source;
    worker.destinationPath = destination;
    ::sync();
    QElapsedTimer timer;
    timer.start();
    runToEnd(worker);
    const double seconds = timer.nsecsElapsed() / 1e9;
    return worker.status == ZORCryptoThread::Done ? seconds : -1;
}

// A reference tool's time, alone and with the flush of its output to disk
// that the worker's destinations get before they are renamed into place.
struct Timing {
    double seconds = -1;
    double synced = -1;
};

// Runs a program with an argument list, its standard output going to
// `output` when given; negative times when it failed.
Timing tool(const QString &program, const QStringList &arguments, const QString &output = QString())
{
    QProcess process;
    if (!output.isEmpty())
        process.setStandardOutputFile(output);
    ::sync();
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    Timing t;
    t.seconds = timer.nsecsElapsed() / 1e9;
    ::sync();
    t.synced = timer.nsecsElapsed() / 1e9;
    return t;
}

QString toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const qint64 mebibytes = argc > 2 ? QByteArray(argv[2]).toLongLong() : 256;
    const QByteArray kinds = argc > 3 ? QByteArray(argv[3]) : QByteArray("0123");
    QTemporaryDir dir(folder + QStringLiteral("/bench_cryptoworker-XXXXXX"));
    if (!dir.isValid() || mebibytes <= 0) {
        out << "cannot make a work folder in " << folder << "\n";
        return 1;
    }
    const QString plain = dir.filePath("plain"), enc = dir.filePath("enc"), dec = dir.filePath("dec");

    out << "cores: " << QThread::idealThreadCount() << "\n"
        << "CPU: " << cpuModel() << "\n"
        << "OpenSSL library: " << OpenSSL_version(OPENSSL_VERSION) << "\n"
        << "openssl tool: " << toolOutput("openssl", {"version"}) << "\n"
        << "file system: " << QStorageInfo(dir.path()).fileSystemType() << " (" << dir.path() << ")\n";

    {
        QFile f(plain);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        QRandomGenerator gen(Seed);
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (qint64 i = 0; i < mebibytes; ++i) {
            gen.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            if (f.write(block) != block.size())
                return 1;
        }
    }
    const double size = double(mebibytes);
    const QByteArray plainHash = sha256(plain);
    out << "file: " << mebibytes << " MiB of random data (seed " << Seed << ")\n\n";
    out.flush();

    // The references first, so the worker's rows can be compared as they come.
    const QString keyHex = QString::fromLatin1(QByteArray(KeyText).left(32).toHex());
    const QString ivHex = QString(32, QLatin1Char('0'));
    const Timing opensslEnc =
        tool("openssl", {"enc", "-aes-256-cbc", "-nosalt", "-K", keyHex, "-iv", ivHex, "-in", plain, "-out", enc});
    const Timing opensslDec =
        tool("openssl", {"enc", "-d", "-aes-256-cbc", "-nosalt", "-K", keyHex, "-iv", ivHex, "-in", enc, "-out", dec});
    const bool opensslOk = sha256(dec) == plainHash;
    const Timing gzipEnc = tool("gzip", {"-6", "-c", plain}, enc);
    const Timing gzipDec = tool("gzip", {"-d", "-c", enc}, dec);
    const bool gzipOk = sha256(dec) == plainHash;

    auto rate = [size](double seconds) { return seconds > 0 ? size / seconds : 0.0; };
    auto reference = [&](const char *name, const Timing &t, bool ok) {
        out << QString::asprintf("%-28s %9.1f MiB/s %8.2f s   (with sync of its output: %.2f s)%s\n", name,
                                 rate(t.seconds), t.seconds, t.synced, ok && t.seconds > 0 ? "" : "   FAILED");
    };
    reference("openssl enc -aes-256-cbc", opensslEnc, true);
    reference("openssl enc -d -aes-256-cbc", opensslDec, opensslOk);
    reference("gzip -6", gzipEnc, true);
    reference("gzip -d", gzipDec, gzipOk);
    out << "\nworker ratios: its speed / the tool's speed (in brackets: the tool with its sync)\n";
    out.flush();

    auto line = [&](const QString &name, double seconds, const Timing &ossl, const Timing &gz, bool ok) {
        out << QString::asprintf("%-28s %9.1f MiB/s %8.2f s", qPrintable(name), rate(seconds), seconds);
        if (seconds > 0)
            out << QString::asprintf("   %5.2f (%4.2f) x openssl enc   %5.2f (%4.2f) x gzip", ossl.seconds / seconds,
                                     ossl.synced / seconds, gz.seconds / seconds, gz.synced / seconds);
        if (!ok)
            out << "   FAILED";
        out << "\n";
        out.flush();
    };

    ZORCryptoThread worker;
    worker.setKey(KeyText);
    bool allOk = opensslOk && gzipOk;
    for (int kind = 0; kind <= 3; ++kind) {
        if (!kinds.contains(char('0' + kind)))
            continue;
        QFile::remove(dec);
        const double encSeconds = workerJob(worker, kind, 0, plain, enc);
        line(QStringLiteral("worker %1 encrypt").arg(KindNames[kind]), encSeconds, opensslEnc, gzipEnc, encSeconds > 0);
        const double decSeconds = workerJob(worker, kind, 1, enc, dec);
        const bool ok = encSeconds > 0 && decSeconds > 0 && sha256(dec) == plainHash;
        line(QStringLiteral("worker %1 decrypt").arg(KindNames[kind]), decSeconds, opensslDec, gzipDec, ok);
        allOk &= ok;
    }
    return allOk ? 0 : 1;
}
