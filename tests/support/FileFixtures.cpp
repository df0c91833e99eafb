/*
 * Supplies tests with repeatable noise and with whole-file reads and writes; writeFixture() is
 * writeFile() with a failure made fatal.
 */
#include "FileFixtures.h"

#include <QFile>
#include <QRandomGenerator>

QByteArray randomBytes(int n, quint32 seed)
{
    QRandomGenerator gen(seed);
    QByteArray b(n, Qt::Uninitialized);
    // bounded(256) gives 0 to 255, so any byte value can occur.
    for (char &c : b)
        c = char(gen.bounded(256));
    return b;
}

QByteArray readAll(const QString &path, const QByteArray &missing)
{
    QFile file(path);
    // With a `missing` of its own a caller can tell an unreadable file from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : missing;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QString writeFixture(const QString &path, const QByteArray &bytes)
{
    if (!writeFile(path, bytes))
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}
