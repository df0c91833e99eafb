#include "DriveSettings.h"

#include "FileUtils.h"
#include "MainWindowState.h"
#include "ZORException.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"

#include <QFileInfo>
#include <QSettings>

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
    // An empty file would still leave an empty target behind.
    if (QFileInfo(filePath()).size() == 0)
        return false;
    // The cipher replaces the target only once the whole file has decrypted,
    // so a damaged file leaves no partial plain text.
    const QByteArray key = CipherKeys::archiveKey();
    return FileCipher::decryptFile256(filePath(), target, key.constData());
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
    return std::make_unique<QSettings>(workCopyPath(), QSettings::IniFormat);
}

void DriveSettings::save(QSettings &settings)
{
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        throw ZORException(QStringLiteral("cannot write file ") + settings.fileName());
}

void DriveSettings::encryptBack() const
{
    if (!hasWorkCopy())
        return;
    const QByteArray key = CipherKeys::archiveKey();
    // Throws before the settings file is touched; the work copy then stays.
    FileCipher::encryptFile256(workCopyPath(), filePath(), key.constData());
    FileUtils::remove(workCopyPath(), false);
}

bool DriveSettings::removeWorkCopy() const
{
    if (hasWorkCopy())
        FileUtils::remove(workCopyPath(), false);
    return !hasWorkCopy();
}
