#pragma once

#include "OpenWriters.h"

// Linux: first what the kernel tells without reading any process (a file's
// lease, the notices of a folder watched from its start: OpenNotices), for the
// system's own /proc; then, for what that leaves unknown, every process's
// (of this account) open files from /proc/<pid>/fd and their access mode
// from the "flags:" line of /proc/<pid>/fdinfo/<fd>, and its shared writable
// mappings from /proc/<pid>/maps. An entry is chosen by its link's (or the
// mapping's) path text, which the kernel gives without asking the file's file
// system; only a descriptor that lies in a folder asked about is stat'ed
// through its link (for the open file's device and inode, which hold even once
// it is renamed; a mapping's line names them itself), so a file held open on a
// share that stopped answering never makes the look wait. Reading /proc can
// still wait (a process's maps wait for its memory map, which a process stuck
// on such a share may hold): the look runs in a thread of its own and the
// caller waits for it only until its deadline. Read with plain system calls,
// no program run.
class ProcOpenWriters : public OpenWriters
{
public:
    // Well under an ending's wait, and long enough for thousands of processes.
    static constexpr int DeadlineMs = 1000;
    // Looks past their deadline that may still be running; past this many,
    // the answer is the cautious one at once.
    static constexpr int MaxLooksUnfinished = 4;

    explicit ProcOpenWriters(const QString &procRoot = QStringLiteral("/proc"), int deadlineMs = DeadlineMs);

    QSet<QString> heldForWriting(const QStringList &paths) const override;

    // The access mode of an fdinfo text: true for write-only and read-write.
    static bool flagsWrite(const QByteArray &fdinfo);

    // Looks begun and not ended, in every instance (those given up on included).
    static int looksUnfinished();

private:
    QString m_procRoot;
    int m_deadlineMs;
};
