#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

// The settings of a drive's plain work copy, held while they are used in a
// file of the private folder: QSettings reads and writes its own file with
// QFile, QSaveFile and a lock beside it, all of which follow a link and wait
// on a FIFO, and a drive may hold either. The work copy itself is read only
// through DriveFile and written only through DriveSaveFile, by
// DriveSettings::save() or, for values set and not saved, on destruction.
class DriveSettingsCopy : public QSettings
{
public:
    // `privateFile` already holds `loaded`, the work copy's bytes as read;
    // `hadWorkCopy` says whether there was one. With `fileText`, `loaded` is
    // the settings file's text read in memory, which no work copy holds yet.
    DriveSettingsCopy(const QString &privateFile, const QString &workCopy, const QString &root,
                      const QByteArray &loaded, bool hadWorkCopy, bool fileText = false);
    // Writes back what was set and not saved (a failure is logged; none after
    // a save that failed), then wipes the private file.
    ~DriveSettingsCopy() override;

    QString workCopyPath() const { return m_workCopy; }
    QString rootPath() const { return m_root; }
    QString privatePath() const { return fileName(); }
    // The bytes the work copy holds as far as this object knows.
    QByteArray workCopyBytes() const { return m_onDrive; }
    bool hasWorkCopy() const { return m_hasWorkCopy; }
    // Read from the settings file in memory: unchanged, it needs no work copy.
    bool isFileText() const { return m_fileText; }
    // Notes the bytes now written to the work copy.
    void written(const QByteArray &bytes);
    // A save that failed was reported to its caller; the release does not
    // try the same again.
    void setSaveFailed(bool failed) { m_saveFailed = failed; }

private:
    QString m_workCopy;
    QString m_root;
    QByteArray m_onDrive;
    bool m_hasWorkCopy;
    bool m_fileText;
    bool m_saveFailed = false;
};
