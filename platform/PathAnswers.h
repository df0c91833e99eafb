#pragma once

#include <QString>

// Whether a path of the computer can be asked about without waiting on a file
// system that stopped answering (a network share whose server went away).
// Found without a stat that could wait: the mount table names the mount points
// the path reaches, links on the way are read (lstat, readlink) only on file
// systems that answered, and each mount point reached is stat'ed in a thread
// of its own that the caller waits for only until a deadline. A mount point
// whose stat has not returned yet counts as not answering at once, with no
// second thread.
class PathAnswers
{
public:
    // Short enough for a keystroke, long enough for a share that answers.
    static constexpr int DeadlineMs = 1000;

    // True also for a path that does not exist (nothing on the way waits).
    // `path` is absolute.
    static bool answers(const QString &path, int deadlineMs = DeadlineMs);
    // `path` itself when it answers, else the nearest folder above it that
    // does ("/" at worst): where a dialog or a look goes in its place.
    static QString answeringFolder(const QString &path, int deadlineMs = DeadlineMs);
};
