/*
 * Holds the process-wide choice of who answers questions about open files, created on first use
 * and replaceable under a lock. Folder watching goes to OpenNotices whichever is chosen.
 */
#include "OpenWriters.h"

#include "OpenNotices.h"
#include "ProcOpenWriters.h"

#include <QMutex>

namespace
{
QMutex &chosenLock()
{
    static QMutex lock;
    return lock;
}

std::shared_ptr<OpenWriters> &chosen()
{
    static std::shared_ptr<OpenWriters> writers;
    return writers;
}
} // namespace

OpenWriters::~OpenWriters() = default;

std::shared_ptr<OpenWriters> OpenWriters::current()
{
    const QMutexLocker locker(&chosenLock());
    if (!chosen())
        chosen() = std::make_shared<ProcOpenWriters>();
    // The returned copy shares ownership, so a later setCurrent() cannot destroy it during use.
    return chosen();
}

void OpenWriters::setCurrent(std::shared_ptr<OpenWriters> writers)
{
    const QMutexLocker locker(&chosenLock());
    chosen() = std::move(writers);
}

bool OpenWriters::watchFromStart(const QString &folder)
{
    return OpenNotices::instance().watchFromStart(folder);
}
