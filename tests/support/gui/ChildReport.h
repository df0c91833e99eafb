#pragma once

#include "AppPaths.h"
#include "SingleInstance.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <unistd.h>

// A test that runs the program in a child process of its own (to kill it at a
// chosen step, or to end it as a session ends) reads what the child found
// from the lines it printed: "key: value".
namespace ChildReport
{
inline void say(const QByteArray &line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// The lines of `output` that begin with `key` + ": ", without it.
inline QStringList said(const QByteArray &output, const QByteArray &key)
{
    QStringList values;
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith(key + ": "))
            values << QString::fromUtf8(line.mid(key.size() + 2));
    return values;
}

inline void killHere(const QByteArray &where)
{
    say("killed at: " + where);
    ::kill(::getpid(), SIGKILL);
}

// Says "left: " and the files still below the private folder but the start lock.
inline void sayLeftInPrivateFolder()
{
    const QString privateFolder = AppPaths::privateFolder();
    const QString lock = QFileInfo(SingleInstance::lockPath()).fileName();
    QDirIterator it(privateFolder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    QStringList left;
    while (it.hasNext()) {
        const QString path = QDir(privateFolder).relativeFilePath(it.next());
        if (path != lock)
            left << path;
    }
    say("left: " + left.join(QLatin1Char('|')).toUtf8());
}
} // namespace ChildReport
