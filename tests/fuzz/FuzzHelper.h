#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>

// What every fuzz target shares: one application object, a private folder on
// tmpfs that is emptied before each input, the test keys, and the mode byte.
//
// The first byte of an input picks how the rest is used: an even byte gives
// the bytes of the file as it lies on the drive (enciphered where the format
// is), an odd byte gives the plain content behind the cipher, which the target
// feeds to the reader's in-memory step where there is one, else enciphers
// itself under the test key.
namespace Fuzz {

enum Mode { Stored = 0, Plain = 1 };

struct Input {
    Mode mode = Stored;
    QByteArray bytes;
};

// Call once from LLVMFuzzerInitialize: makes the application object, the
// tmpfs folder (also HOME, TMPDIR and the cache folder, so nothing the readers
// write leaves it) and sets the test keys.
void init(int *argc, char ***argv);

// Splits an input into its mode and bytes; the bytes are a deep copy.
Input take(const uint8_t *data, size_t size);

// Registers a reset that begin() runs, e.g. emptying a singleton.
void onReset(const std::function<void()> &reset);

// Starts an input alike every time: runs the resets and empties the folder.
void begin();

// The private folder and a path in it.
QString dir();
QString path(const QString &name);

// Writes bytes to a path (folders made); aborts when that fails.
void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// Every file below the folder with its bytes, for "nothing was written" checks.
QMap<QString, QByteArray> snapshot(const QString &folder);

// Aborts with the text when the rule does not hold: a broken rule is a finding.
void require(bool rule, const char *what);

// The archive key (AES-256 archives) and the ZOR512 transformation of bytes
// under it, with an engine keyed once per process.
const char *archiveKey();
QByteArray zor512(const QByteArray &bytes, bool encipher);

} // namespace Fuzz

// Defines the libFuzzer entry points around a body taking Fuzz::Input.
#define TW_FUZZ_TARGET(setup)                                                                                          \
    static void fuzzOne(const Fuzz::Input &input);                                                                      \
    extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)                                                       \
    {                                                                                                                  \
        Fuzz::init(argc, argv);                                                                                        \
        setup();                                                                                                       \
        return 0;                                                                                                      \
    }                                                                                                                  \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)                                            \
    {                                                                                                                  \
        Fuzz::begin();                                                                                                 \
        fuzzOne(Fuzz::take(data, size));                                                                               \
        return 0;                                                                                                      \
    }                                                                                                                  \
    static void fuzzOne(const Fuzz::Input &input)
