#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

// Which files some process holds open for writing: an application that keeps
// a file open after writing into it may not have finished its save, however
// still the file looks between two of its writes. The program asks only
// through this, so tests can put another answer in its place.
class OpenWriters
{
public:
    virtual ~OpenWriters();

    // The paths among `paths` that a process holds open for writing or
    // reading and writing, this one included: a regular file (compared by
    // device and inode, so a name is not followed), or a folder any file
    // below which is so held (an application may write its save into a new
    // file beside the copy and rename it over the copy). A process that maps
    // such a file writable and shared holds it too, its descriptor closed or
    // not. Processes of other accounts, and those that cannot be looked
    // into, are left out (the copies lie in this account's private folder).
    // Only what lies in the folders of `paths` is ever looked at: an open
    // file elsewhere, perhaps on a share that no longer answers, is known by
    // its name alone.
    // The look is bounded in time: one that cannot finish by its deadline
    // gives the cautious answer, every path of `paths` (whether it exists or
    // not) that it could not tell otherwise, so a caller keeps what it asked
    // about as still being written. What the system itself can tell needs
    // no reading of processes, and so no time: a file, and a folder watched
    // from its start (watchFromStart()) that holds no folder.
    virtual QSet<QString> heldForWriting(const QStringList &paths) const = 0;

    // To be called once `folder` is made, while it is still empty, and before
    // any other process may know of it: every open of a file in it is heard
    // of from now on, so the look knows without reading every process of the
    // machine whether anything in it is open. False when the system cannot
    // hear of them (the folder is then looked at the long way).
    static bool watchFromStart(const QString &folder);

    // The system's unless setCurrent() chose another (null restores it).
    static std::shared_ptr<OpenWriters> current();
    static void setCurrent(std::shared_ptr<OpenWriters> writers);
};
