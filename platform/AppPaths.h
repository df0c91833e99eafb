#pragma once

#include <QString>

// Where the application's own folders are on Linux.
//
// The program ships as one folder in the drive's root (the "bundle folder"
// holds it). Files kept next to the program, such as the second log, go to the
// bundle folder; tests can move it with setBundleFolder().
//
// Plain working files never go to the shared /tmp: privateFolder() is the
// user's cache folder + "/tarnwell", mode 0700, owned by the user. A link
// there (a cache moved to another disk) is followed when it and the folder it
// leads to are the user's; that folder may hold the user's own files, which
// nothing of the program touches. What an ending keeps stays there for the
// next start. When it cannot be had the start stops; no other folder stands
// in. The cache folder is XDG_CACHE_HOME when that is a whole path, else
// the home folder's ".cache".
class AppPaths
{
public:
    // What keeps the private folder from being used.
    enum class PrivateTrouble {
        None,
        NotMade,          // missing and cannot be made
        NotFolder,        // a file, a FIFO, ... at its name, or where its links lead
        OtherOwner,       // the folder belongs to another user
        LinkOfOtherOwner, // a link at its name, or one its links lead to, is another user's
        LinkLeadsNowhere, // its links lead to nothing (a disk not mounted) or round in a circle
        OpenToOthers,     // other users could read it: its disk keeps no owner or mode
        NoHome,           // neither HOME nor the user database names a home folder
        DiskFull,         // its disk has no room for a new folder or file (bytes or names)
        ReadOnlyDisk,     // its disk takes no writes
    };

    // The folder holding the executable (QCoreApplication::applicationDirPath()),
    // unless a test set another.
    static QString programFolder();
    static void setProgramFolder(const QString &path);
    // The parent of programFolder(), unless a test set another.
    static QString bundleFolder();
    static void setBundleFolder(const QString &path);

    // The user's home folder: HOME when it is a whole path, else the user
    // database's; empty when neither names one.
    static QString homeFolder();
    // XDG_CACHE_HOME when it is a whole path (a relative one is ignored),
    // else homeFolder() + "/.cache"; empty without a home folder.
    static QString cacheFolder();
    // cacheFolder() + "/tarnwell", as the user sees it.
    static QString privateFolderName();
    // True for a name of the forms the program's writers make directly in
    // the private folder (its lock, the copies' notes, its temporary files,
    // its crash report), in exact case: the only files whose modes it
    // changes there, a crash report and the lock only with their content.
    static bool isOwnFileName(const QString &name);
    // The crash report's name: CrashFilePrefix, a process id and ".txt"; the
    // program's mark tells it from a user's "crash-2026.txt".
    static bool isCrashFileName(const QString &name);
    // The start lock's file in the private folder, "tarnwell-running.lock":
    // the program's mark tells it from a user's "running.lock", which an
    // earlier version took for its lock.
    static const char *const LockFileName;
    // Whether the open `fd` holds what the program writes into its lock
    // file (nothing, or its process number, perhaps cut short): anything
    // else at the lock's name was put there by someone else.
    static bool holdsLockContent(int fd);
    static const char *const CrashFilePrefix;
    // What a crash report starts with: its language line.
    static const char *const CrashFileStart;
    // Takes the private folder at privateFolderName(): made when missing; a
    // folder there, or the folder a link there leads to when every link on
    // the way and the folder are the user's, is checked through the folder
    // itself and made mode 0700 (the files in a folder reached through a
    // link 0600, those of the program's own forms). Anything else there is
    // left as it is and told; *where then gets the path at fault: the
    // folder, a link on the way (the first of a chain that leads nowhere),
    // or the nearest folder or file on its way that keeps it from being
    // made; *error the errno a making failed with (0: none was tried).
    static PrivateTrouble takePrivateFolder(QString *where = nullptr, int *error = nullptr);
    // Where the chain of links that starts at `link` finally leads: the
    // first path on its way that is no link (there or not); empty when the
    // chain goes round in a circle.
    static QString linkEnd(const QString &link);
    // The private folder taken (the real folder where a link led); taken
    // again when it is gone. Once taken it is never left for another place
    // while it cannot be taken again (the writers then fail). Never empty:
    // while none could be taken, privateFolderName(), made nothing of (the
    // start stops then).
    static QString privateFolder();
    // The private folder if one was made already, else empty; makes nothing.
    static QString privateFolderIfMade();
    // Creates `path` (and its parents) and sets mode 0700 on it; true when the
    // folder exists afterwards, is no symbolic link and belongs to this user.
    static bool makePrivateFolder(const QString &path);
    // Sets mode 0600 on a regular file, never through a link; true on success.
    static bool makePrivateFile(const QString &path);
};
