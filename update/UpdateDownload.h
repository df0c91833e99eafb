#pragma once

#include <QString>
#include <QUrl>

// What the update download accepts, free of any window: which addresses it
// fetches, how a link names the archive, and where the updater lies once the
// archive is unpacked.
class UpdateDownload
{
public:
    // Redirects followed before the download fails.
    static const int MaxRedirects = 5;

    // Only https on the update service's own host, without credentials.
    static bool isAllowedLink(const QUrl &link, const QUrl &serviceBase);
    // A redirect's target (possibly relative) resolved against the link it
    // came from.
    static QUrl resolveRedirect(const QUrl &current, const QUrl &target);
    // The last segment of the link's decoded path ("my update.zup"); empty
    // when the path ends without a file name.
    static QString fileNameOf(const QUrl &link);

    // "liteUpdater" in `folder`.
    static QString unpackFolder(const QString &folder);
    // The updater bundle in the unpack folder, and its program inside.
    static QString bundlePath(const QString &unpackFolder);
    static QString updaterProgram(const QString &bundlePath);
};
