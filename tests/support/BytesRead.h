#pragma once

#include <QFile>
#include <QtGlobal>

// Bytes this process has taken through read() and its kin so far (the kernel's
// own count, "rchar" in /proc/self/io), or -1 where it cannot be read. The
// difference across a call shows how much of a file a reader took, however fast
// or busy the machine is.
inline qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // One read of the whole text, so the count is taken before this read adds to it.
    const QByteArray text = io.read(4096);
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}
