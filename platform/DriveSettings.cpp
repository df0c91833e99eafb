#include "DriveSettings.h"

#include "AppPaths.h"
#include "FileUtils.h"
#include "IniText.h"
#include "MainWindowState.h"
#include "ZORException.h"
#include "ZORLogger.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "crypto/ArchiveCipher.h"
#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"
#include "crypto/WipedBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>
#include <QTextCodec>

#include <cerrno>
#include <signal.h>
#include <unistd.h>

namespace
{
// QSettings reads sections lazily: every key is asked for, so that a garbled
// line anywhere shows in the status.
bool isIniFile(const QString &path)
{
    QSettings probe(path, QSettings::IniFormat);
    probe.allKeys();
    return probe.status() != QSettings::FormatError;
}

// The files the settings are checked in: "settings-XXXXXX.ini".
const char *const CheckPrefix = "settings-";
const char *const CheckSuffix = ".ini";

// QSettings reads only files: the plain text is checked in a file of the
// private folder, wiped afterwards, never on the drive.
bool isIniText(const QByteArray &plain)
{
    QTemporaryFile probe(AppPaths::privateFolder() + QLatin1Char('/') + QLatin1String(CheckPrefix) +
                         QStringLiteral("XXXXXX") + QLatin1String(CheckSuffix));
    if (!probe.open() || probe.write(plain) != plain.size() || !probe.flush())
        throw ZORException(QStringLiteral("cannot write file ") + probe.fileName());
    probe.close();
    const bool ini = isIniFile(probe.fileName());
    FileUtils::wipe(probe.fileName());
    return ini;
}

// The plain text goes to the target through a new file beside it that only
// this user may read.
void writePrivately(const QString &target, const QByteArray &plain)
{
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        throw ZORException(QStringLiteral("cannot write file ") + target);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(plain) != plain.size()) {
        file.cancelWriting();
        file.commit();
        throw ZORException(QStringLiteral("cannot write file ") + target);
    }
    if (!FileUtils::commitSaveFile(file))
        throw ZORException(QStringLiteral("cannot write file ") + target);
    AppPaths::makePrivateFile(target);
}

// QSettings writes one line per key (keys and section names are escaped, so
// only section lines start with "[") and ends every line with a newline: a
// file cut short lacks a key line or ends inside one.
bool isWholeIni(const QString &path, int keyCount)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    if (text.isEmpty())
        return keyCount == 0;
    if (!text.endsWith('\n'))
        return false;
    int keyLines = 0;
    for (const QByteArray &line : text.split('\n'))
        if (!line.isEmpty() && !line.startsWith('['))
            ++keyLines;
    return keyLines == keyCount;
}
// Text as QSettings writes it: printable characters and line ends, UTF-8 at
// most. A work copy wiped or damaged in place holds other bytes, and QSettings
// would read it as (almost) no settings at all.
bool isPlainText(const QByteArray &text)
{
    for (const char c : text) {
        const auto byte = uchar(c);
        if ((byte < 0x20 && byte != '\n' && byte != '\r' && byte != '\t') || byte == 0x7f)
            return false;
    }
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(text.constData(), text.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

std::function<void(DriveSettings::SaveStep)> &saveSeam()
{
    static std::function<void(DriveSettings::SaveStep)> seam;
    return seam;
}

void passStep(DriveSettings::SaveStep step)
{
    if (saveSeam())
        saveSeam()(step);
}

// Kept byte for byte for the user or a later version: the next save would
// otherwise write over it. Returns the name it now has.
QString keepAside(const QString &path, const char *what, const char *problem)
{
    const QString aside = FileUtils::moveAside(path, QStringLiteral(".unreadable"));
    if (aside.isEmpty()) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << what << path << problem << "and cannot be moved aside";
        throw ZORException(QStringLiteral("cannot move aside file ") + path);
    }
    return aside;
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
        // Deciphered in memory and checked there: only plain text that
        // QSettings can read replaces the target, so an older work copy stays
        // otherwise, and the only plain file written on the drive is the
        // target's own new file, which the start-up clean-up knows.
        QByteArray plain;
        const WipedBytes wipe(plain);
        const QByteArray key = CipherKeys::archiveKey();
        const ArchiveCipher::FileRead found = ArchiveCipher::readFile(filePath(), plain, key.constData());
        // A file that cannot even be opened is no damaged one: nothing moves.
        if (found == ArchiveCipher::CannotOpen)
            throw ZORException(QStringLiteral("cannot open file for read ") + filePath());
        readable = found == ArchiveCipher::Deciphered && IniText::storesOnlyDates(plain) && isPlainText(plain) &&
                   isIniText(plain);
        if (readable)
            writePrivately(target, plain);
    }
    if (!readable)
        setAside();
    return readable;
}

void DriveSettings::setAside() const
{
    const QString aside = keepAside(filePath(), "settings file", "does not decrypt");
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

void DriveSettings::setAsideOddWorkCopy() const
{
    // Only a file can hold settings text; anything else in its place fails
    // the writes that follow, which report it.
    if (!hasWorkCopy() || !QFileInfo(workCopyPath()).isFile())
        return;
    QFile file(workCopyPath());
    // One that cannot be read at all is no settings text either.
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(1, '\0');
    file.close();
    const char *problem = nullptr;
    if (!IniText::storesOnlyDates(text))
        problem = "holds a value of an unknown type";
    // Taken as it is, it would open as empty settings, and those would be
    // encrypted over the file at the next save.
    else if (!isPlainText(text) || !isIniFile(workCopyPath()))
        problem = "is no settings text";
    if (!problem)
        return;
    const QString aside = keepAside(workCopyPath(), "work copy", problem);
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "work copy" << workCopyPath() << problem << "; kept as" << aside;
}

void DriveSettings::takeWorkCopy() const
{
    setAsideOddWorkCopy();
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
    setAsideOddWorkCopy();
    return std::make_unique<QSettings>(workCopyPath(), QSettings::IniFormat);
}

void DriveSettings::save(QSettings &settings)
{
    Q_ASSERT(settings.group().isEmpty());
    const QString path = settings.fileName();
    // QSettings replaces the file through QSaveFile, whose commit misses a
    // write that fails when its buffer is flushed: the file could end up cut
    // short, and a work copy is taken as newer than the settings file at the
    // next start. The old work copy is kept under a second name (a link where
    // the file system has them, so no bytes need to be written) until the new
    // one is known to be whole.
    const QString kept = path + QStringLiteral(".old");
    QFile::remove(kept);
    const bool keptOld = QFileInfo::exists(path) &&
                         (::link(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) == 0 ||
                          QFile::copy(path, kept));
    passStep(SaveStep::OldKept);
    settings.sync();
    passStep(SaveStep::Written);
    // A reported failure leaves the file as it was.
    const bool refused = settings.status() == QSettings::AccessError;
    if (refused || !isWholeIni(path, settings.allKeys().size())) {
        // Without the old copy, none is better than one cut short: the
        // settings file then counts.
        if (!refused && !(keptOld && FileUtils::rename(kept, path)))
            QFile::remove(path);
        QFile::remove(kept);
        throw ZORException(QStringLiteral("cannot write file ") + path);
    }
    QFile::remove(kept);
    passStep(SaveStep::OldRemoved);
    // Plain text: for this user only (QSaveFile keeps the mode from then on).
    AppPaths::makePrivateFile(path);
}

void DriveSettings::encryptBack() const
{
    // Never over the file with what no reader would take from it.
    setAsideOddWorkCopy();
    if (!hasWorkCopy())
        return;
    const QByteArray key = CipherKeys::archiveKey();
    // Throws before the settings file is touched; the work copy then stays.
    AppPaths::makePrivateFile(workCopyPath());
    FileCipher::encryptFile256(workCopyPath(), filePath(), key.constData());
    AppPaths::makePrivateFile(filePath());
    passStep(SaveStep::Encrypted);
    FileUtils::remove(workCopyPath(), false);
}

void DriveSettings::setSaveSeam(std::function<void(SaveStep)> seam)
{
    saveSeam() = std::move(seam);
}

bool DriveSettings::removeWorkCopy() const
{
    if (hasWorkCopy())
        FileUtils::remove(workCopyPath(), false);
    return !hasWorkCopy();
}

int DriveSettings::removeLeftChecks()
{
    const QDir folder(AppPaths::privateFolder());
    int removed = 0;
    for (const QString &name :
         folder.entryList({QLatin1String(CheckPrefix) + QLatin1Char('*') + QLatin1String(CheckSuffix)},
                          QDir::Files | QDir::Hidden)) {
        if (FileUtils::removeFile(folder.filePath(name), true))
            ++removed;
    }
    return removed;
}
