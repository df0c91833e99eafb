#pragma once

#include "FileFixtures.h"
#include "FileUtils.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

// What the tests of the wipe of originals share: the originals' content, the
// marks and records a wipe leaves, and a record's line. Header-only.
namespace WipeFixtures
{
// Several pieces of the wipe each.
inline QByteArray contentOf(const QString &name)
{
    return randomBytes(200000, quint32(qHash(name)));
}

// The files of the mark's form in `folder`.
inline QStringList marksIn(const QString &folder)
{
    QStringList marks;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (FileUtils::isWipeLeftover(name))
            marks << folder + QLatin1Char('/') + name;
    return marks;
}

// The records of wipes in the private folder `folder`.
inline QStringList recordsIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("tarnwell-wipes-*.record")}, QDir::Files | QDir::Hidden);
}

inline const QByteArray RecordHeader("tarnwell wiped originals 1\n");

// A line of a record as the wipe writes it, naming `mark` with what its file
// is now (its inode number, its size changed by `sizeChange`; no birth time).
inline QByteArray lineNaming(const QString &mark, qint64 sizeChange = 0)
{
    struct stat st {
    };
    ::lstat(QFile::encodeName(mark).constData(), &st);
    return QFile::encodeName(mark).toHex() + ' ' + QByteArray::number(quint64(st.st_ino)) + ' ' +
           QByteArray::number(qint64(st.st_size) + sizeChange) + " -1 1\n";
}
} // namespace WipeFixtures
