#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;
class Sha256;

// The AES-256 form of the AES-CBC file format for archives that are built and
// read in memory, so their plain text never lies in a file. The bytes are those
// FileCipher::encryptFile256 writes for the same plain text, and each side reads
// what the other writes.
class ArchiveCipher
{
public:
    // Writes the enciphered plain text to the open device. Throws ZORException
    // when a write fails or the cipher refuses a piece. An empty plain text
    // writes nothing.
    static void encrypt256(const QByteArray &plain, QIODevice &destination, const char *key);
    // Reads the open device to its end and deciphers it. False when a piece is
    // refused (wrong key, cut short, damaged) or there is nothing to read; plain
    // is then empty. Throws ZORException when reading fails.
    [[nodiscard]] static bool decrypt256(QIODevice &source, QByteArray &plain, const char *key);

    // Replaces the file `target` by the enciphered plain text: it is written to
    // a new file in the target's folder, flushed to the disk and renamed over
    // the target, so the target holds the old or the new archive at every
    // moment; the folder is synced after the rename, so a return means the
    // new archive is on disk. `beforeReplace`, when given, runs once the new
    // file is complete, just before the rename, and may throw. The new file is
    // a fresh name beside the target (mode 0600), made by the one drive
    // writer (DriveSaveFile), so a write-protected or full drive refuses it as
    // every drive file. Throws ZORException "cannot open file for write
    // <target>", "cannot write file <target>", the cipher's refusal or what
    // `beforeReplace` throws; the new file is then gone and the target as
    // `beforeReplace` left it.
    static void writeFile(const QString &target, const QByteArray &plain, const char *key,
                          const std::function<void()> &beforeReplace = {});
    // The same, refusing an archive that would be larger on disk than
    // `maxSize` bytes, the most its reader takes: a file the program could
    // not read back is never written. Throws ZORException "cannot write file
    // <target>" (the log says why); the target stays as it was.
    static void writeFile(const QString &target, const QByteArray &plain, const char *key, qint64 maxSize,
                          const std::function<void()> &beforeReplace = {});
    // The size on disk of the archive of `plainLength` plain bytes.
    static qint64 fileSize(qint64 plainLength);
    // The most plain bytes whose archive stays within `fileSize` bytes.
    static qint64 plainRoom(qint64 fileSize);

    // Enciphers plain bytes as they come, a window of pieces at a time on the
    // piece pool, and writes them to the device behind the next window's
    // work: the plain text never lies in memory whole.
    class Writer
    {
    public:
        Writer(QIODevice &destination, const char *key);
        // Wipes what it holds; a writer not finished writes no more.
        ~Writer();
        Writer(const Writer &) = delete;
        Writer &operator=(const Writer &) = delete;

        // Throws ZORException as encrypt256() does.
        void write(const char *data, qint64 length);
        // Enciphers and writes what is left (the last, shorter piece).
        void finish();
        // Every enciphered byte written from now on goes into `digest` too
        // (none: null), so that what was written is known without reading
        // it back.
        void setDigest(Sha256 *digest);
        // The enciphered bytes written so far.
        qint64 written() const;

    private:
        void flush(bool last);

        struct Private;
        std::unique_ptr<Private> d;
    };
    // writeFile() with the plain text made by `produce`, which hands it to the
    // writer as it goes; `produce` may throw, which fails the write alike.
    // `beforeReplace` is given the new file's path, complete and synced.
    static void writeFile(const QString &target, const std::function<void(Writer &)> &produce, const char *key,
                          const std::function<void(const QString &newFile)> &beforeReplace = {});

    // What writeFileIfChanged() did.
    enum Rewrite {
        Same,       // the archive made is `current`'s byte for byte: no file was made
        Written,    // the target was replaced, as writeFile() replaces it
        NotCompared // `current` failed to read, or `whenChanged` refused: no file was made
    };
    // writeFile() for a target whose archive may not have changed: the
    // enciphered bytes are compared, as `produce` makes them, with those of
    // `current` (the target's file, open for reading; the cipher gives the
    // same bytes for the same plain text). The new file is made only at the
    // first byte that differs, or when `current` is longer: the bytes before
    // it are copied from `current`, then `whenChanged` runs (false: the new
    // file goes and NotCompared is returned), and the rest of the archive
    // goes to the new file as it is made. The archive is made once, and no
    // more of it is ever held than the cipher's windows. Throws as
    // writeFile() does.
    static Rewrite writeFileIfChanged(const QString &target, QIODevice &current,
                                      const std::function<void(Writer &)> &produce, const char *key,
                                      const std::function<bool()> &whenChanged,
                                      const std::function<void(const QString &newFile)> &beforeReplace = {});

    // What readFile() found.
    enum FileRead {
        CannotOpen, // the file cannot be opened; plain is empty
        Refused,    // decrypt256() refused it; plain is empty
        Deciphered, // plain holds the deciphered file
        Plain       // an older unenciphered archive: plain holds the file as it stands
    };
    // Reads the whole file into plain. A file whose first QDataStream text is
    // one of `plainTags` is taken as it stands; any other is deciphered.
    // Throws ZORException when reading fails part way.
    [[nodiscard]] static FileRead readFile(const QString &path, QByteArray &plain, const char *key,
                                           const QStringList &plainTags = QStringList());

    // Takes plain bytes a window at a time: `data` holds what the last call
    // left unused, then the bytes that followed. Returns how many leading
    // bytes it used; `atEnd` says no more will follow.
    using Consumer = std::function<qint64(const char *data, qint64 length, bool atEnd)>;
    // readFile() a window of about a megabyte at a time, the next window being
    // deciphered on the piece pool while `consume` works on this one. Refused
    // may come after windows were consumed. What `consume` throws passes
    // through; every window is wiped. Every byte read from the file goes
    // into `digest` too, when given, so what was read is known without a
    // second read.
    [[nodiscard]] static FileRead readFile(const QString &path, const Consumer &consume, const char *key,
                                           const QStringList &plainTags = QStringList(), Sha256 *digest = nullptr);

private:
    // The one road to a drive file; maxSize 0: no limit.
    static void writeArchive(const QString &target, const std::function<void(Writer &)> &produce, const char *key,
                             const std::function<void(const QString &newFile)> &beforeReplace, qint64 maxSize);
    // The new file beside the target, filled by `fill`, renamed over it.
    static void replaceFile(const QString &target, const std::function<void(QIODevice &)> &fill,
                            const std::function<void(const QString &newFile)> &beforeReplace, qint64 maxSize);
};
