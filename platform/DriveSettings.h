#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class DriveSettingsCopy;
class QSettings;

// A drive's settings: an INI text kept encrypted whole under the archive key in
// "tarnwellconfig.zor", and read or written through its plain work copy
// "tempconfig.zor" beside it in the drive's system folder. Every user of the
// file goes through this class:
//
//     const DriveSettings drive = DriveSettings::workingDrive();
//     {
//         const auto settings = drive.open();    // takes the work copy
//         settings->beginGroup("Settings");
//         settings->setValue("DoNotAsk", true);
//         settings->endGroup();
//         DriveSettings::save(*settings);        // or on destruction
//     }
//     drive.encryptBack();                       // or left to a later user
//
// A work copy that exists is newer than the file and is used as it is, unless
// it holds a value QSettings would read as anything but a date (IniText), or
// is no settings text at all (bytes no INI text holds, as a copy damaged or
// wiped in place does): such a work copy is moved aside byte for byte to
// "tempconfig.zor.unreadable" (or a numbered name), with a Warning in the log,
// and the file is taken instead; it is never encrypted over the file.
// A file that does not decrypt (empty, cut short, another key) or whose plain
// text is no INI text or holds such a value is moved aside once, byte for
// byte, to "tarnwellconfig.zor.unreadable" (or a numbered name), with a
// Warning in the log; it then counts as missing, so a writer starts a fresh
// work copy with defaults and nothing read from it can ever be encrypted back.
// A link, FIFO, socket or device in the place of either counts the same: it is
// never read nor written through, only moved aside as it is.
class DriveSettings
{
public:
    // "tarnwellconfig.zor"
    static const char *const FileName;
    // "tempconfig.zor"
    static const char *const WorkCopyName;
    // The largest settings text read or written: a user's is a few
    // kilobytes, and one of this size still reads at once at the start.
    static const qint64 MaxTextSize = 1024 * 1024;
    // The largest settings file, the enciphered text of MaxTextSize bytes.
    static qint64 maxFileSize();

    // The files in `systemFolder`; an empty folder makes an invalid object.
    explicit DriveSettings(const QString &systemFolder = QString());
    // The files of the drive registered under MainWindow::workingDeviceID;
    // invalid when no drive is registered under it.
    static DriveSettings workingDrive();

    bool isValid() const { return !m_folder.isEmpty(); }
    // The drive's mount point: the folder two levels above a drive's system
    // folder (else the folder's parent).
    QString root() const;
    // Whether the system folder is a real folder of the drive, no link on
    // the way down from root(); nothing is read or written otherwise.
    bool hasRealFolder() const;
    QString folder() const { return m_folder; }
    QString filePath() const;
    QString workCopyPath() const;
    bool hasFile() const;
    bool hasWorkCopy() const;

    // Decrypts the settings file into the work copy unless a work copy exists.
    // Throws ZORException when the file cannot be opened, the work copy not
    // written or an unreadable file not moved aside.
    void takeWorkCopy() const;
    // Replaces the work copy by the decrypted settings file. False when there
    // is no file or it does not decrypt; a work copy that exists then stays as
    // it is. Throws like takeWorkCopy().
    bool refreshWorkCopy() const;

    // The work copy in INI form, taken as takeWorkCopy() takes it; where the
    // drive does not take a new work copy (full, write-protected) the file's
    // text is read in memory all the same, and written as the work copy by
    // the first save.
    std::unique_ptr<QSettings> open() const;
    // The settings file's text alone, as a reader that starts afresh takes
    // it: with `workCopyFirst` through a new work copy that replaces one that
    // exists (the caller removes it after reading), else, and where the drive
    // does not take that copy, only in the private folder. Null when there is
    // no file or it does not decrypt (moved aside as above). Throws
    // ZORException when the file cannot be read.
    std::unique_ptr<QSettings> openFile(bool workCopyFirst) const;
    // The work copy in INI form as it stands, held in the private folder
    // (DriveSettingsCopy) and written back by save() or on release. A lock
    // file beside the work copy that no live process owns (left by a crash or
    // an earlier version), or anything but a regular file there, is removed
    // first.
    std::unique_ptr<QSettings> openWorkCopy() const;
    // Writes what was set to the work copy now (called with no group open, on
    // an object that open() or openWorkCopy() made); throws ZORException when
    // it cannot be written whole, and then the work copy is the one before
    // (or none, when there was none).
    static void save(QSettings &settings);

    // Encrypts the work copy over the settings file (through a temporary file
    // beside it, synced and renamed into place), then removes the work copy.
    // Nothing happens without a work copy, or with one that is moved aside. Throws ZORException and keeps the
    // work copy when the file cannot be replaced.
    void encryptBack() const;
    // Removes the work copy without wiping it; true when none is left.
    bool removeWorkCopy() const;

    // Wipes the plain settings a killed run left in the private folder while
    // it checked or held them ("tarnwell-settings-XXXXXX.ini", each only beside
    // the record "tarnwell-settings-XXXXXX.made" the run made for it first);
    // call it while no other run can be using them. The number removed.
    static int removeLeftChecks();
    // Whether `path` is a check's record as the program writes it.
    static bool isCheckRecord(const QString &path);
    // Wipes a check the program made in the private folder, then its record.
    static void removeCheck(const QString &check);

    // Whether `folder` cannot take a save while a session stands on the
    // drive: it is not there, or it is the working drive's system folder and
    // no longer holds the drive's key file (the drive's folder was renamed,
    // moved or removed while the program ran). Always false outside a session.
    static bool isFolderGone(const QString &folder);
    // Set once the session stands on the working drive (its settings read at
    // the start) and cleared at its end. Before that, a first run preparing
    // the drive has its folder made where it is missing; within it, a save
    // that finds the folder gone writes nothing, so that no empty folder
    // stands where the drive's own may come back.
    static void setSessionOnDrive(bool onDrive);

    // Test seam: called at each step of save() and encryptBack() (SaveStep),
    // so that a test can end the process there.
    enum class SaveStep { OldKept, Written, OldRemoved, Encrypted };
    static void setSaveSeam(std::function<void(SaveStep)> seam);

private:
    static void saveCopy(DriveSettingsCopy &copy);
    // The file's text deciphered and checked in `plain`; false when there is
    // none or it does not decrypt (then moved aside).
    bool decipher(QByteArray &plain) const;
    // `loaded` in a file of the private folder, in INI form.
    std::unique_ptr<QSettings> privateCopy(const QByteArray &loaded, bool hadWorkCopy, bool fromFile) const;
    // Removes values the program does not write (another key's, or one far
    // larger than any of its own), the largest first, until a text of
    // `textSize` bytes would fit its cap; each with a line in the log. True
    // when one went.
    static bool dropForeignValues(QSettings &settings, const QString &path, qint64 textSize);
    bool decryptInto(const QString &target) const;
    void setAside(const QString &problem) const;
    void setAsideOddWorkCopy() const;
    void removeStaleLock() const;

    QString m_folder;
};
