/*
 * Carries a drive's settings through an object's life: the constructor opens the private file as
 * INI, written() records what reached the drive, and the destructor saves what is left before
 * removing the private file.
 */
#include "DriveSettingsCopy.h"

#include "DriveSettings.h"
#include "ZORException.h"
#include "ZORLogger.h"

#include <QFile>

DriveSettingsCopy::DriveSettingsCopy(const QString &privateFile, const QString &workCopy, const QString &root,
                                     const QByteArray &loaded, bool hadWorkCopy, bool fileText)
    : QSettings(privateFile, QSettings::IniFormat), m_workCopy(workCopy), m_root(root), m_onDrive(loaded),
      m_hasWorkCopy(hadWorkCopy), m_fileText(fileText)
{
}

DriveSettingsCopy::~DriveSettingsCopy()
{
    const QString mirror = fileName();
    try {
        // QSettings resolves keys relative to the open group, so save() must start from the top
        // level.
        while (!group().isEmpty())
            endGroup();
        if (!m_saveFailed)
            DriveSettings::save(*this);
    } catch (const ZORException &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "settings not written:" << e.message();
    } catch (...) {
        // An exception leaving a destructor would end the program.
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "settings not written";
    }
    DriveSettings::removeCheck(mirror);
}

void DriveSettingsCopy::written(const QByteArray &bytes)
{
    m_onDrive = bytes;
    m_hasWorkCopy = true;
}
