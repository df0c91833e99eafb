#include "SingleInstance.h"

#include "AppPaths.h"
#include "ProductInfo.h"
#include "ZORLogger.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QMessageBox>

#include <memory>

namespace
{
// A static object: its destructor, which removes the lock file, also runs
// when the program ends through std::exit.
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
