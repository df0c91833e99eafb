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

    // The files among `paths` (regular files, compared by device and inode,
    // so a name is not followed) that a process holds open for writing or
    // reading and writing, this one included. Processes that cannot be
    // looked into are left out.
    virtual QSet<QString> heldForWriting(const QStringList &paths) const = 0;

    // The system's unless setCurrent() chose another (null restores it).
    static std::shared_ptr<OpenWriters> current();
    static void setCurrent(std::shared_ptr<OpenWriters> writers);
};
