#pragma once

#include <QString>
#include <QUrl>

// What the update download accepts, free of any window: which addresses it
// fetches, where the archive is kept, how far it may unpack, and where the
// updater lies once the archive is unpacked.
class UpdateDownload
{
public:
    // Redirects followed before the download fails.
    static const int MaxRedirects = 5;

    // Only https on the update service's own origin (scheme, host and port),
    // without credentials.
    static bool isAllowedLink(const QUrl &link, const QUrl &serviceBase);
    // A redirect's target (possibly relative) resolved against the link it
    // came from.
    static QUrl resolveRedirect(const QUrl &current, const QUrl &target);
    // The archive in the download's own `folder`, under a name of its own:
    // the link's file name plays no part, so it can never be the unpack
    // folder's.
    static QString archivePath(const QString &folder);
    // A fresh download folder in `parent` (the private folder), mode 0700:
    // "tarnwell-update-" and six letters or digits, the one form the download
    // makes, after its record beside it (recordPath()), written and synced
    // first. The earlier "update-XXXXXX" is a name a person gives a folder
    // too ("update-backup"): no folder of it is the program's any more.
    // Empty when none could be made.
    static QString makeFolder(const QString &parent);
    // The record beside a download folder: its path and ".made".
    static QString recordPath(const QString &folder);
    // True for a name of that exact form.
    static bool isFolderName(const QString &name);
    // True for a folder an earlier run's download left at `path`: a real
    // folder of this user, of the exact form, beside the record the download
    // made first, holding nothing but what a download puts there (the
    // archive and the unpack folder). A folder of the user's whose name only
    // begins alike, that holds anything else, or that has no record, is not
    // one.
    static bool isLeftFolder(const QString &path);
    // Removes a download folder, then its record.
    static void removeFolder(const QString &folder);
    // Removes what downloads of earlier runs left in `parent`: each folder
    // isLeftFolder() tells, and a record whose folder was never made.
    static void removeLeftovers(const QString &parent);

    // "liteUpdater" in `folder`.
    static QString unpackFolder(const QString &folder);
    // The updater bundle in the unpack folder, and its program inside.
    static QString bundlePath(const QString &unpackFolder);
    static QString updaterProgram(const QString &bundlePath);

    // What the unpacked update may take on the disk in all, and in one file:
    // the same order as the largest archive taken.
    static qint64 unpackedLimit(qint64 maxArchiveSize);
    static qint64 fileLimit(qint64 maxArchiveSize);
};
