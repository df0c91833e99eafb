#pragma once

#include <QString>

class QByteArray;

// One running copy per user: a second start on the same drive would write the
// same drive files as the first. Two kernel locks decide, both ending with
// their process, so whatever a crash or a power cut left (nothing, half a
// number, garbage) never refuses a start: a name of the user's number in the
// kernel's abstract socket names, which no environment variable, working
// folder or file system moves, and a lock on the file "tarnwell-running.lock"
// in the private folder. A "running.lock" there, the name earlier versions
// locked, is a name a person gives a file: it is never touched.
class SingleInstance
{
public:
    // True when this process is the only copy (it then holds the lock until it
    // ends: every end lets it go and removes the lock file first, before
    // anything that could wait on a stuck thread). Whatever else stands at the
    // lock file's name (a link, a folder, a FIFO, another user's file, a file
    // holding more than a process number) is set aside in the private folder
    // first.
    // Otherwise, another copy running, the private folder not usable or the
    // lock not to be had, tells the user in a box and gives false; the caller
    // then ends with status 0.
    static bool acquire();
    // For tests, whose runs go side by side: the name of the user's lock
    // (by default one per user number).
    static void setUserLockName(const QByteArray &name);
    // Lets the lock go now and removes its file.
    static void release();
    // The lock file's path.
    static QString lockPath();
    // Where the file system keeps no locks: true when `content` (the lock
    // file's bytes) names a live process of this user other than this one.
    static bool namesLiveProcess(const QByteArray &content);

private:
    // Tells the user another copy runs; false.
    static bool refuseRunning();
};
