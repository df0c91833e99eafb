#include "SingleInstance.h"

#include "AppPaths.h"
#include "ProductInfo.h"
#include "ZORLogger.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QMessageBox>

QLockFile *SingleInstance::s_lock = nullptr;

QString SingleInstance::lockPath()
{
    return AppPaths::privateFolder() + QStringLiteral("/running.lock");
}

bool SingleInstance::acquire()
{
    if (s_lock)
        return true;
    auto *lock = new QLockFile(lockPath());
    // Never stale by age: only a lock whose process is gone is taken over.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        s_lock = lock; // held until the process ends
        return true;
    }
    const QLockFile::LockError error = lock->error();
    delete lock;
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
