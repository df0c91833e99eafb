#include "PwdOwedStore.h"

#include "DriveFile.h"
#include "FileUtils.h"
#include "ZORLogger.h"

#include <cerrno>

void PwdOwedStore::clear()
{
    serial.clear();
    path.clear();
    enciphered.clear();
    changes.clear();
    error = 0;
    toldError = -1;
}

bool PwdOwedStore::write()
{
    if (isEmpty())
        return true;
    DriveFile::WriteErrorScope errors;
    DriveSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(enciphered) == enciphered.size() &&
        FileUtils::commitSaveFile(file))
        return true;
    error = errors.error() ? errors.error() : file.systemError();
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "password database kept across the lock not saved:" << path << error;
    return false;
}
