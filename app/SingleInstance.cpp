#include "SingleInstance.h"

#include "AppExit.h"
#include "AppPaths.h"
#include "ProductInfo.h"
#include "ZORLogger.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QMessageBox>

#include <memory>

namespace
{
// Let go as the first step of the process's end (AppExit::endProcess), and
// by its destructor when a test's process returns from main.
std::unique_ptr<QLockFile> &heldLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}
} // namespace

QString SingleInstance::lockPath()
{
    return AppPaths::privateFolder() + QStringLiteral("/running.lock");
}

bool SingleInstance::acquire()
{
    if (heldLock())
        return true;
    auto lock = std::make_unique<QLockFile>(lockPath());
    // Never stale by age: only a lock whose process is gone is taken over.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        heldLock() = std::move(lock);
        // Whatever stays stuck after the ending, the next start is not refused.
        static bool stepAdded = false;
        if (!stepAdded)
            AppExit::addProcessEndStep(&SingleInstance::release);
        stepAdded = true;
        return true;
    }
    const QLockFile::LockError error = lock->error();
    lock.reset();
    if (error != QLockFile::LockFailedError) {
        // An unusable private folder must not keep the program from starting.
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "cannot take the lock" << lockPath() << "error" << int(error);
        return true;
    }
    ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO) << "another copy is running";
    QMessageBox box(QMessageBox::Information, ProductInfo::title(),
                    QCoreApplication::translate("MainWindowClass", "%1 is already running.").arg(ProductInfo::title()),
                    QMessageBox::Ok);
    box.exec();
    return false;
}

void SingleInstance::release()
{
    heldLock().reset();
}
