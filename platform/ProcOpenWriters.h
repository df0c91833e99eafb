#pragma once

#include "OpenWriters.h"

// Linux: every process's open files from /proc/<pid>/fd and their access mode
// from the "flags:" line of /proc/<pid>/fdinfo/<fd>. An entry is chosen by its
// link's text, which the kernel gives without asking the file's file system;
// only one that lies in a folder asked about is stat'ed through its link (for
// the open file's device and inode, which hold even once it is renamed), so a
// file held open on a share that stopped answering never makes the look wait.
// Read with plain system calls, no program run.
class ProcOpenWriters : public OpenWriters
{
public:
    explicit ProcOpenWriters(const QString &procRoot = QStringLiteral("/proc"));

    QSet<QString> heldForWriting(const QStringList &paths) const override;

    // The access mode of an fdinfo text: true for write-only and read-write.
    static bool flagsWrite(const QByteArray &fdinfo);

private:
    QString m_procRoot;
};
