#pragma once

#include <QFileInfo>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QObject;

// Looks at the computer's files off the window's thread. A file system can stop
// answering (a network share whose server went away): a stat or a listing on it
// then waits in the kernel for good. Each look runs on one of a few workers that
// are never joined; a caller waits for it at most a deadline, and a worker stuck
// in the kernel is left to end by itself. While a look at a path is stuck, later
// looks at that path or below it answer "not answering" at once, and so does
// every look once all the workers are stuck.
class LocalLook
{
public:
    // How many workers there are at most; each stuck look holds one.
    static constexpr int MaxWorkers = 8;

    // How long a look may take before it counts as not answering.
    static int deadlineMs();
    // Tests shorten it; 0 restores the default.
    static void setDeadlineMs(int ms);

    class Job
    {
    public:
        // Waits at most `ms` for the work to end; true once it has.
        bool waitFor(int ms);
        bool isFinished() const;

        // The pool's own; guarded by its mutex.
        QString path;
        std::function<void()> work;
        qint64 startedMs = -1;
        bool finished = false;
    };
    using JobPtr = std::shared_ptr<Job>;

    // Runs `work` on a worker. `done`, when given, then runs on the application's
    // thread unless `context` is gone by then. nullptr, and nothing runs, when a
    // look at `path` or a folder above it is stuck, or every worker is.
    static JobPtr start(const QString &path, std::function<void()> work, QObject *context = nullptr,
                        std::function<void()> done = {});

    // Whether a look at `path` or at a folder above it has been running past the deadline.
    static bool isStuck(const QString &path);
    // Looks past their deadline that have not ended yet.
    static int looksStuck();

    // One entry of a folder as its listing gives it.
    struct Entry {
        enum Kind { Folder, File, Link, Other };
        QString name;
        Kind kind = Other;
        // Listed in the mount table: another file system, which may not answer.
        bool mountPoint = false;
        // `info` holds what a stat read, on the worker (every entry but links
        // and mount points, when asked for).
        bool stated = false;
        QFileInfo info;
    };
    struct Listing {
        // The folder could be opened.
        bool listed = false;
        QVector<Entry> entries;
    };
    // Lists `folder` with readdir, the kind of each entry from the listing itself;
    // `withInfo` stats its plain files and folders too. Blocks: run it on a worker.
    static Listing list(const QString &folder, bool withInfo);
    // A QFileInfo of `path` with everything the panes show already read. Blocks.
    static QFileInfo statted(const QString &path);

    struct Info {
        bool answered = false;
        QFileInfo info;
    };
    // A stat of `path` on a worker, waited for at most the deadline.
    static Info info(const QString &path);
};
