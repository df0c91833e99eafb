#include "DriveSettings.h"

#include "AppPaths.h"
#include "FileUtils.h"
#include "MainWindowState.h"
#include "ZORException.h"
#include "ZORLogger.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryFile>

#include <cerrno>
#include <signal.h>

namespace
{
// QSettings reads sections lazily: every key is asked for, so that a garbled
// line anywhere shows in the status.
bool isIniText(const QString &path)
{
    QSettings probe(path, QSettings::IniFormat);
    probe.allKeys();
    return probe.status() != QSettings::FormatError;
}
} // namespace

const char *const DriveSettings::FileName = "tarnwellconfig.zor";
const char *const DriveSettings::WorkCopyName = "tempconfig.zor";

DriveSettings::DriveSettings(const QString &systemFolder) : m_folder(systemFolder) {}

DriveSettings DriveSettings::workingDrive()
{
    const ZORStick *drive = ZORStickManager::getInstance()->getStick(MainWindowState::workingDeviceID);
    return DriveSettings(drive ? drive->getPhysicalSystemPath() : QString());
}

QString DriveSettings::filePath() const
{
    return m_folder + QLatin1Char('/') + QLatin1String(FileName);
}

QString DriveSettings::workCopyPath() const
{
    return m_folder + QLatin1Char('/') + QLatin1String(WorkCopyName);
}

bool DriveSettings::hasFile() const
{
    return isValid() && QFileInfo::exists(filePath());
}

bool DriveSettings::hasWorkCopy() const
{
    return isValid() && QFileInfo::exists(workCopyPath());
}

bool DriveSettings::decryptInto(const QString &target) const
{
    if (!hasFile())
        return false;
    bool readable = false;
    // An empty file would still leave an empty target behind.
    if (QFileInfo(filePath()).size() > 0) {
        // Deciphered beside the target first: only plain text that QSettings
        // can read replaces it, so an older work copy stays otherwise.
        QString next;
        {
            QTemporaryFile reserve(target + QStringLiteral(".XXXXXX"));
            if (!reserve.open())
                throw ZORException(QStringLiteral("cannot write file ") + target);
            reserve.setAutoRemove(false);
            next = reserve.fileName();
        }
        try {
            const QByteArray key = CipherKeys::archiveKey();
            readable = FileCipher::decryptFile256(filePath(), next, key.constData()) && isIniText(next);
        } catch (...) {
            FileUtils::remove(next, true);
            throw;
        }
        if (readable && !FileUtils::rename(next, target)) {
            FileUtils::remove(next, true);
            throw ZORException(QStringLiteral("cannot write file ") + target);
        }
        if (!readable)
            FileUtils::remove(next, true);
    }
    if (!readable)
        setAside();
    return readable;
}

void DriveSettings::setAside() const
{
    // Kept byte for byte for the user or a later version: the next save would
    // otherwise write defaults over it.
    const QString aside = FileUtils::moveAside(filePath(), QStringLiteral(".unreadable"));
    if (aside.isEmpty()) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "settings file" << filePath() << "does not decrypt and cannot be moved aside";
        throw ZORException(QStringLiteral("cannot move aside file ") + filePath());
    }
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "settings file" << filePath() << "does not decrypt; kept as" << aside << "and defaults used";
}

void DriveSettings::removeStaleLock() const
{
    // QSettings waits for its lock until the lock is 30 s old; one left by a
    // crashed run has no live owner and is removed at once.
    const QString lockPath = workCopyPath() + QStringLiteral(".lock");
    if (!QFileInfo::exists(lockPath))
        return;
    QLockFile lock(lockPath);
    qint64 pid = 0;
    QString host;
    QString application;
    const bool owned = lock.getLockInfo(&pid, &host, &application) && pid > 0;
    if (owned && (::kill(pid_t(pid), 0) == 0 || errno == EPERM))
        return;
    if (QFile::remove(lockPath))
        ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO) << "removed stale lock" << lockPath;
}

void DriveSettings::takeWorkCopy() const
{
    if (!hasWorkCopy())
        decryptInto(workCopyPath());
}

bool DriveSettings::refreshWorkCopy() const
{
    return decryptInto(workCopyPath());
}

std::unique_ptr<QSettings> DriveSettings::open() const
{
    takeWorkCopy();
    return openWorkCopy();
}

std::unique_ptr<QSettings> DriveSettings::openWorkCopy() const
{
    removeStaleLock();
    return std::make_unique<QSettings>(workCopyPath(), QSettings::IniFormat);
}

void DriveSettings::save(QSettings &settings)
{
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        throw ZORException(QStringLiteral("cannot write file ") + settings.fileName());
    // Plain text: for this user only (QSaveFile keeps the mode from then on).
    AppPaths::makePrivateFile(settings.fileName());
}

void DriveSettings::encryptBack() const
{
    if (!hasWorkCopy())
        return;
    const QByteArray key = CipherKeys::archiveKey();
    // Throws before the settings file is touched; the work copy then stays.
    AppPaths::makePrivateFile(workCopyPath());
    FileCipher::encryptFile256(workCopyPath(), filePath(), key.constData());
    AppPaths::makePrivateFile(filePath());
    FileUtils::remove(workCopyPath(), false);
}

bool DriveSettings::removeWorkCopy() const
{
    if (hasWorkCopy())
        FileUtils::remove(workCopyPath(), false);
    return !hasWorkCopy();
}
