#pragma once

#include "OpenWriters.h"

// Linux: every process's open files from /proc/<pid>/fd (each entry stat'ed
// through its link, which gives the open file's device and inode even once it
// is renamed) and their access mode from the "flags:" line of
// /proc/<pid>/fdinfo/<fd>. Read with plain system calls, no program run.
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
