#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// Where a file holds the path of its own folder (a vault's index holds its
// folder), the place of everything after that path moves with the path's
// length: a test of damaged input reads the same only if it damages by the
// file's structure. Such a test runs at each of these folders below `base`
// (made here): `count` paths of consecutive lengths, then one holding
// spaces and letters beyond ASCII.
inline QStringList foldersOfEveryLength(const QString &base, int count)
{
    QStringList folders;
    for (int n = 1; n <= count; ++n)
        folders << base + QLatin1Char('/') + QString(n, QLatin1Char('p'));
    folders << base + QStringLiteral("/a folder, with spaces \u00e9t\u00e9");
    for (const QString &folder : folders)
        QDir().mkpath(folder);
    return folders;
}
