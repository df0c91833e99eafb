#pragma once

#include "AppPaths.h"
#include "ChildProcess.h"
#include "SingleInstance.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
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

// Runs this test program again as a child with `arguments`, its temporary
// files and private folder below `folder`, leak checks off (a kill leaves
// what it held); `output` gets what it printed, its errors are passed on.
// A child still running after `boundMs` is killed and fails the test,
// naming the step (ChildProcess::waitForEnd); it is returned as
// NormalExit, never as the kill a step expects.
inline QProcess::ExitStatus runChild(const QString &folder, const QStringList &arguments, QByteArray *output,
                                     int boundMs)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), folder);
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    const ChildRun run = ChildProcess::run(QCoreApplication::applicationFilePath(), arguments, environment, boundMs);
    *output = run.output;
    qInfo().noquote() << arguments.join(QLatin1Char(' ')) << "\n" << *output;
    return run.status;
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
