#pragma once

#include <QString>

// Where the application's own folders are on Linux.
//
// The program ships as one folder in the drive's root (the "bundle folder"
// holds it). Files kept next to the program, such as the second log, go to the
// bundle folder; tests can move it with setBundleFolder().
//
// Plain working files never go to the shared /tmp: privateFolder() is the
// user's cache folder + "/tarnwell", mode 0700, owned by the user and not a
// symbolic link. When that cannot be had, a fresh private temporary folder of
// this process is used instead.
class AppPaths
{
public:
    // The folder holding the executable (QCoreApplication::applicationDirPath()),
    // unless a test set another.
    static QString programFolder();
    static void setProgramFolder(const QString &path);
    // The parent of programFolder(), unless a test set another.
    static QString bundleFolder();
    static void setBundleFolder(const QString &path);

    // The per-user private folder; created on first use. Never empty.
    static QString privateFolder();
    // The private folder if one was made already, else empty; makes nothing.
    static QString privateFolderIfMade();
    // Creates `path` (and its parents) and sets mode 0700 on it; true when the
    // folder exists afterwards, is no symbolic link and belongs to this user.
    static bool makePrivateFolder(const QString &path);
    // Sets mode 0600 on a regular file, never through a link; true on success.
    static bool makePrivateFile(const QString &path);
};
