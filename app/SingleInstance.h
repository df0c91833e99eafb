#pragma once

#include <QString>

class QLockFile;

// One running copy per user: a second start on the same drive would write the
// same drive files as the first. A lock file in the private folder decides;
// a lock whose owner is gone (a crash) is taken over.
class SingleInstance
{
public:
    // True when this process is the only copy (it then holds the lock until it
    // ends: every end lets it go and removes the lock file first, before
    // anything that could wait on a stuck thread).
    // Otherwise tells the user in an information box and gives false; the
    // caller then ends with status 0.
    static bool acquire();
    // Lets the lock go now and removes its file.
    static void release();
    // The lock file's path.
    static QString lockPath();
};
