#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The files one command writes in numbers (vault payloads, extracted files,
// copied payloads) are renamed into place without a sync each and brought to
// disk here together, once, before anything names them or their sources go:
// on a flash drive one sync costs milliseconds, more than writing a small file.
// The drive's own files (indexes, settings, key file) keep their own sync
// before their rename.
class SyncBatch
{
public:
    // Notes a file renamed into place whose bytes or name may not be on disk
    // yet. Any thread.
    static void add(const QString &path);
    static bool isEmpty();
    // The files noted and not synced yet.
    static QStringList pending();

    // Brings every noted file to disk: one syncfs() per file system that holds
    // some, or, where the system refuses that call, a sync of each file and of
    // each folder holding them. The notes are dropped either way; false when a
    // sync failed (a drive pulled, full or failing), and the files noted then
    // must not be named by anything saved.
    static bool syncAll();

    // Flushes everything written to the file system that holds `folder`
    // (one syncfs()); false when the folder cannot be opened or the call fails.
    static bool syncFileSystemOf(const QString &folder);

    // Brings a folder's entries to disk (a name just renamed into it): one
    // fsync() of the folder, opened without following a link. A file system
    // that refuses the call on a folder counts as done; false when the folder
    // cannot be opened or the sync fails.
    static bool syncFolder(const QString &folder);

    // Syncs this process asked for, of every kind: whole file systems here,
    // single files through countSync(). For benchmarks and tests.
    static quint64 syncCount();
    // Counts a sync of one file made elsewhere.
    static void countSync();

    // For tests: `call(fd, wholeFileSystem)` replaces syncfs() (true) and
    // fsync() (false) and returns 0, or -1 with errno set. Empty restores them.
    using SyncCall = std::function<int(int fd, bool wholeFileSystem)>;
    static void setSyncCall(SyncCall call);
};
