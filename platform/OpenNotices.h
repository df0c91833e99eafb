#pragma once

#include <QHash>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QVector>

// Linux: what the kernel can tell of open files without reading any process,
// so a look for writers need not read every process of the machine.
//
// A regular file is asked for a read lease, which the kernel grants only while
// no process holds the file open for writing (a shared writable mapping keeps
// its open file, so it counts too): the answer is exact, whatever the machine
// runs. The lease is let go at once (one that an opener breaks meanwhile only
// holds that opener back until then).
//
// A folder holds what is named in it, each asked so, and what has no name any
// more (a file removed while open, or made without a name to be linked in
// later), known from the kernel's notices of the opens and closes of the files
// in it (inotify): in a folder watched from when it was made, whose opens all
// have their closes, no such file is open. The kernel folds a notice into the
// one before it when both are alike and unread, so a count can run short; the
// leases of the named files make up for that. A folder is unknown from then on
// when the notices were lost (the kernel's queue overflowed) or when a file
// came in from elsewhere (it may have been opened there), and for as long as it
// holds a folder (whose files the kernel tells of to that folder alone). One
// process-wide watch, read whenever asked.
class OpenNotices
{
public:
    static OpenNotices &instance();

    // Starts hearing of every open in `folder`, which must have been made just
    // now and be empty still: false when it cannot be watched so (then it
    // stays unknown). A folder watched already is left as it is.
    bool watchFromStart(const QString &folder);

    enum class Answer { Free, Held, Unknown };

    // Whether `path` (a file) or anything below it (a folder) is held open
    // for writing: Free and Held as the kernel tells without reading any
    // process, Unknown when it cannot. A missing path, or one that is neither
    // a file nor a folder, is free (no name is followed).
    Answer look(const QString &path);

private:
    OpenNotices();
    ~OpenNotices();
    OpenNotices(const OpenNotices &) = delete;
    OpenNotices &operator=(const OpenNotices &) = delete;

    struct Folder {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 open = 0;
        bool known = false;
        // Names leaving by a rename, to tell a rename inside the folder from
        // a file coming in from elsewhere.
        QVector<quint32> movedOut;
    };

    bool ensureStarted();
    void readNotices();
    void heard(int watch, quint32 mask, quint32 cookie);
    bool namelessClosed(quint64 device, quint64 inode);

    QMutex m_lock;
    int m_fd = -1;
    bool m_failed = false;
    QHash<int, Folder> m_folders;
    QHash<QPair<quint64, quint64>, int> m_byInode;
};
