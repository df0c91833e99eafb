#include "DriveSettings.h"

#include "AppPaths.h"
#include "DriveFile.h"
#include "DriveSettingsCopy.h"
#include "FileUtils.h"
#include "IniText.h"
#include "MainWindowState.h"
#include "ProgramRecord.h"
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
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTextCodec>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <sys/stat.h>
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

// The files the settings are checked in: "tarnwell-settings-XXXXXX.ini". The
// private folder may be a folder of the user's, where "settings-backup.ini"
// is the user's own: the program's mark tells its files. Even a marked name
// may be the user's ("tarnwell-settings-backup.ini", a copy of the settings
// kept by hand), and its content may be settings as the program's is: a
// check is the program's only beside its record, "tarnwell-settings-XXXXXX.made"
// holding RecordText, made and synced before the check's first byte.
const char *const CheckPrefix = "tarnwell-settings-";
const char *const CheckSuffix = ".ini";
const char *const RecordSuffix = ".made";
const char RecordText[] = "tarnwell settings check\n";

QString recordOf(const QString &check)
{
    return check.left(check.size() - int(qstrlen(CheckSuffix))) + QLatin1String(RecordSuffix);
}

bool writeWhole(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

// A new check in the private folder holding `plain`, mode 0600, after its
// record: never a name that is there already, a user's file least of all.
QString makeCheck(const QByteArray &plain)
{
    const QString folder = AppPaths::privateFolder();
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString base = folder + QLatin1Char('/') + QLatin1String(CheckPrefix) + DriveFile::randomPart();
        const QString record = base + QLatin1String(RecordSuffix);
        if (!ProgramRecord::write(record, RecordText)) {
            if (errno == EEXIST)
                continue;
            throw ZORException(QStringLiteral("cannot write file ") + record);
        }
        const QString check = base + QLatin1String(CheckSuffix);
        const int fd =
            ::open(QFile::encodeName(check).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            const int error = errno;
            ::unlink(QFile::encodeName(record).constData());
            if (error == EEXIST)
                continue;
            throw ZORException(QStringLiteral("cannot write file ") + check);
        }
        const bool written = writeWhole(fd, plain);
        ::close(fd);
        if (!written) {
            DriveSettings::removeCheck(check);
            throw ZORException(QStringLiteral("cannot write file ") + check);
        }
        return check;
    }
    throw ZORException(QStringLiteral("cannot write file ") + folder + QLatin1Char('/') + QLatin1String(CheckPrefix));
}

// QSettings reads only files: the plain text is checked in a file of the
// private folder, wiped afterwards, never on the drive.
bool isIniText(const QByteArray &plain)
{
    const QString probe = makeCheck(plain);
    const bool ini = isIniFile(probe);
    DriveSettings::removeCheck(probe);
    return ini;
}

// The plain text goes to the target through a new file beside it that only
// this user may read, in a real folder of the drive: a link at the name is
// replaced, never written through.
void writePrivately(const QString &root, const QString &target, const QByteArray &plain)
{
    // No reader would take it back.
    if (plain.size() > DriveSettings::MaxTextSize) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "not written:" << target << "would hold" << plain.size() << "bytes of settings, more than the"
            << DriveSettings::MaxTextSize << "they may have";
        throw ZORException(QStringLiteral("cannot write file ") + target);
    }
    // Only a first run preparing the drive makes the drive's folder, and only
    // as a real folder of the drive: within a session a writer that finds it
    // renamed or taken away writes nothing, and what it holds stays in memory.
    const QString folder = QFileInfo(target).path();
    if (DriveSettings::isFolderGone(folder)) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "not written:" << target << ": the drive's own folder is gone";
        throw ZORException(QStringLiteral("settings not written: the drive's own folder is gone ") + folder);
    }
    if (!DriveFile::makeRealFolder(root, folder))
        throw ZORException(QStringLiteral("cannot write file ") + target);
    DriveSaveFile file(target);
    file.setRoot(root);
    file.setMaxSize(DriveSettings::MaxTextSize);
    file.setFileMode(0600);
    if (!file.open(QIODevice::WriteOnly) || file.write(plain) != plain.size() || !FileUtils::commitSaveFile(file))
        throw ZORException(QStringLiteral("cannot write file ") + target);
}

// Settings texts are a few kilobytes; a drive file far larger is no settings
// text and is never read into memory.
const qint64 MaxSettingsText = DriveSettings::MaxTextSize;

// The whole of a drive file, read only when it is a regular file of a sane
// size; what was refused goes to the log.
bool readDriveFile(const QString &path, QByteArray *bytes)
{
    QFile file;
    QString refused;
    if (!DriveFile::openRead(file, path, &refused)) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "not read:" << refused;
        return false;
    }
    if (file.size() > MaxSettingsText) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "not read, too large:" << path;
        return false;
    }
    *bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

// QSettings writes one line per key (keys and section names are escaped, so
// only section lines start with "[") and ends every line with a newline: a
// file cut short lacks a key line or ends inside one.
bool isWholeIni(const QByteArray &text, int keyCount)
{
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

// Whether a session stands on the working drive (setSessionOnDrive).
bool sessionOnDrive = false;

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

// The keys the program writes (group/key): the window's state, the user's
// choices and the update schedule. Any other key came from elsewhere.
bool isOwnKey(const QString &key)
{
    static const QSet<QString> own{QStringLiteral("MainWindow/size"),
                                   QStringLiteral("MainWindow/pos"),
                                   QStringLiteral("MainWindow/MainWindow/geometry"),
                                   QStringLiteral("MainWindow/MainWindow/windowState"),
                                   QStringLiteral("MainWindow/splitterSizes"),
                                   QStringLiteral("MainWindow/comp_splitterSizes"),
                                   QStringLiteral("MainWindow/treeHeader"),
                                   QStringLiteral("MainWindow/comp_treeHeader"),
                                   QStringLiteral("MainWindow/loadBrowserSecsion"),
                                   QStringLiteral("MainWindow/Vkey"),
                                   QStringLiteral("Settings/Language"),
                                   QStringLiteral("Settings/passwordhint"),
                                   QStringLiteral("Settings/doNotShowHowTo"),
                                   QStringLiteral("Settings/encryptionMethod"),
                                   QStringLiteral("Settings/DoNotAsk"),
                                   QStringLiteral("Update/CheckUpdate"),
                                   QStringLiteral("Update/DateCheckUpdate")};
    return own.contains(key);
}

// About the characters a value takes in the INI text: a list's or a map's
// are those of all its parts (QVariant's text of a list is empty).
qint64 textSizeOf(const QVariant &value)
{
    switch (value.type()) {
    case QVariant::ByteArray:
        return value.toByteArray().size();
    case QVariant::StringList: {
        qint64 size = 0;
        for (const QString &part : value.toStringList())
            size += part.size() + 2;
        return size;
    }
    case QVariant::List: {
        qint64 size = 0;
        for (const QVariant &part : value.toList())
            size += textSizeOf(part) + 2;
        return size;
    }
    case QVariant::Map: {
        qint64 size = 0;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            size += it.key().size() + textSizeOf(it.value()) + 2;
        return size;
    }
    default:
        return value.toString().size();
    }
}
} // namespace

const char *const DriveSettings::FileName = "tarnwellconfig.zor";
const qint64 DriveSettings::MaxTextSize;

qint64 DriveSettings::maxFileSize()
{
    return ArchiveCipher::fileSize(MaxTextSize);
}

const char *const DriveSettings::WorkCopyName = "tempconfig.zor";

DriveSettings::DriveSettings(const QString &systemFolder) : m_folder(systemFolder) {}

DriveSettings DriveSettings::workingDrive()
{
    const ZORStick *drive = ZORStickManager::getInstance()->getStick(MainWindowState::workingDeviceID);
    return DriveSettings(drive ? drive->getPhysicalSystemPath() : QString());
}

QString DriveSettings::root() const
{
    // The system folder lies two levels below the drive's mount point; every
    // folder from there down must be a real one of the drive.
    const QString folder = QDir::cleanPath(m_folder);
    const QString vault = QStringLiteral("/VennoxVeltrane Vault/System Files");
    if (folder.endsWith(vault))
        return folder.left(folder.size() - vault.size());
    const int slash = folder.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? folder.left(slash) : QStringLiteral("/");
}

bool DriveSettings::hasRealFolder() const
{
    return isValid() && DriveFile::isRealFolder(root(), m_folder);
}

QString DriveSettings::filePath() const
{
    return m_folder + QLatin1Char('/') + QLatin1String(FileName);
}

QString DriveSettings::workCopyPath() const
{
    return m_folder + QLatin1Char('/') + QLatin1String(WorkCopyName);
}

// A system folder that leads off the drive holds no file of it: nothing there
// is read, moved aside, removed or written.
bool DriveSettings::hasFile() const
{
    return isValid() && DriveFile::isPresent(filePath()) && hasRealFolder();
}

bool DriveSettings::hasWorkCopy() const
{
    return isValid() && DriveFile::isPresent(workCopyPath()) && hasRealFolder();
}

bool DriveSettings::decipher(QByteArray &plain) const
{
    if (!hasFile())
        return false;
    // A system folder that is a link leads off the drive: nothing there is
    // read or written.
    if (!hasRealFolder())
        throw ZORException(QStringLiteral("cannot open file for read ") + filePath());
    bool readable = false;
    QString problem = QStringLiteral("does not decrypt");
    // An empty file would still leave an empty target behind.
    if (!DriveFile::isRegularFile(filePath()) || QFileInfo(filePath()).size() > 0) {
        // Deciphered in memory and checked there: only plain text that
        // QSettings can read is taken.
        const QByteArray key = CipherKeys::archiveKey();
        // Too large for settings: damaged, never read into memory.
        const qint64 size = QFileInfo(filePath()).size();
        const bool sane = size <= maxFileSize();
        if (!sane)
            problem = QStringLiteral("holds %1 bytes, more than the %2 a settings file may have")
                          .arg(size)
                          .arg(maxFileSize());
        const ArchiveCipher::FileRead found =
            sane ? ArchiveCipher::readFile(filePath(), plain, key.constData()) : ArchiveCipher::Refused;
        // A file that cannot even be opened is no damaged one: nothing moves.
        if (found == ArchiveCipher::CannotOpen)
            throw ZORException(QStringLiteral("cannot open file for read ") + filePath());
        readable = found == ArchiveCipher::Deciphered && IniText::storesOnlyDates(plain) && isPlainText(plain) &&
                   isIniText(plain);
    }
    if (!readable)
        setAside(problem);
    return readable;
}

bool DriveSettings::decryptInto(const QString &target) const
{
    // The only plain file written on the drive is the target's own new file,
    // which the start-up clean-up knows; an older work copy stays unless the
    // file reads.
    QByteArray plain;
    const WipedBytes wipe(plain);
    if (!decipher(plain))
        return false;
    writePrivately(root(), target, plain);
    return true;
}

std::unique_ptr<QSettings> DriveSettings::openFile(bool workCopyFirst) const
{
    QByteArray plain;
    const WipedBytes wipe(plain);
    if (!decipher(plain))
        return nullptr;
    if (workCopyFirst) {
        try {
            writePrivately(root(), workCopyPath(), plain);
            return openWorkCopy();
        } catch (const ZORException &e) {
            // Reading needs no room: a drive that is full or refuses writes
            // is read all the same.
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "settings read in memory:" << e.message();
        }
    }
    return privateCopy(plain, false, true);
}

void DriveSettings::setAside(const QString &problem) const
{
    const QString aside = keepAside(filePath(), "settings file", qPrintable(problem));
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "settings file" << filePath() << qPrintable(problem + QStringLiteral("; kept as")) << aside
        << "and defaults used";
}

void DriveSettings::removeStaleLock() const
{
    // Left by an earlier run, which locked the work copy itself: one with no
    // live owner is removed, and so is anything but a regular file in its
    // place (removing a link or FIFO touches nothing it names).
    const QString lockPath = workCopyPath() + QStringLiteral(".lock");
    if (!DriveFile::isPresent(lockPath) || !hasRealFolder())
        return;
    QByteArray text;
    if (DriveFile::isRegularFile(lockPath) && readDriveFile(lockPath, &text)) {
        const QList<QByteArray> lines = text.split('\n');
        bool isNumber = false;
        const qint64 pid = lines.value(0).trimmed().toLongLong(&isNumber);
        if (isNumber && pid > 0 && pid <= std::numeric_limits<pid_t>::max() &&
            (::kill(pid_t(pid), 0) == 0 || errno == EPERM))
            return;
    }
    if (::unlink(QFile::encodeName(lockPath).constData()) == 0)
        ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO) << "removed stale lock" << lockPath;
}

void DriveSettings::setAsideOddWorkCopy() const
{
    if (!hasWorkCopy())
        return;
    const char *problem = nullptr;
    QByteArray text;
    if (QFileInfo(workCopyPath()).isDir() && !QFileInfo(workCopyPath()).isSymLink()) {
        // A folder in its place fails the writes that follow, which report it.
        return;
    } else if (!DriveFile::isRegularFile(workCopyPath())) {
        // A link, FIFO, socket or device: never read, never written through.
        problem = "is not a regular file";
    } else if (!readDriveFile(workCopyPath(), &text)) {
        // One that cannot be read at all is no settings text either.
        problem = "cannot be read";
    } else if (!IniText::storesOnlyDates(text)) {
        problem = "holds a value of an unknown type";
    } else if (!isPlainText(text) || !isIniText(text)) {
        // Taken as it is, it would open as empty settings, and those would be
        // encrypted over the file at the next save.
        problem = "is no settings text";
    }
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
    setAsideOddWorkCopy();
    if (!hasWorkCopy()) {
        // Without a work copy the file's text is what a reader sees; one the
        // drive does not take is read in memory and written with the first
        // save.
        if (auto settings = openFile(true))
            return settings;
    }
    return openWorkCopy();
}

std::unique_ptr<QSettings> DriveSettings::openWorkCopy() const
{
    removeStaleLock();
    setAsideOddWorkCopy();
    // QSettings works on a copy in the private folder; only this class
    // touches the drive's work copy.
    QByteArray loaded;
    const WipedBytes wipe(loaded);
    const bool had = hasWorkCopy() && hasRealFolder() && readDriveFile(workCopyPath(), &loaded);
    return privateCopy(loaded, had, false);
}

std::unique_ptr<QSettings> DriveSettings::privateCopy(const QByteArray &loaded, bool hadWorkCopy, bool fromFile) const
{
    const QString copy = makeCheck(loaded);
    return std::make_unique<DriveSettingsCopy>(copy, workCopyPath(), root(), loaded, hadWorkCopy, fromFile);
}

void DriveSettings::save(QSettings &settings)
{
    Q_ASSERT(settings.group().isEmpty());
    auto *copy = dynamic_cast<DriveSettingsCopy *>(&settings);
    if (!copy)
        throw ZORException(QStringLiteral("cannot write file ") + settings.fileName());
    try {
        saveCopy(*copy);
        copy->setSaveFailed(false);
    } catch (...) {
        copy->setSaveFailed(true);
        throw;
    }
}

bool DriveSettings::dropForeignValues(QSettings &settings, const QString &path, qint64 textSize)
{
    // The program's own values are a few hundred bytes; a password hint, its
    // largest, stays far below this even escaped.
    const qint64 largestOwn = 256 * 1024;
    // Every value of another key, and one of the program's own keys far
    // larger than it writes: both came from the drive.
    QList<QPair<qint64, QString>> foreign;
    for (const QString &key : settings.allKeys()) {
        const qint64 size = textSizeOf(settings.value(key));
        if (!isOwnKey(key) || size > largestOwn)
            foreign.append({size, key});
    }
    // The largest first, until the text would fit: as few values go as may.
    std::sort(foreign.begin(), foreign.end(),
              [](const QPair<qint64, QString> &a, const QPair<qint64, QString> &b) { return a.first > b.first; });
    int dropped = 0;
    qint64 left = textSize;
    for (const auto &value : qAsConst(foreign)) {
        if (left <= MaxTextSize)
            break;
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "settings value" << value.second << "of about" << value.first << "characters dropped from" << path
            << ": the text would pass the" << MaxTextSize << "bytes it may be read back with";
        settings.remove(value.second);
        // Its line: the key, "=" and a line end beside the value.
        left -= value.first + value.second.size() + 2;
        ++dropped;
    }
    return dropped > 0;
}

void DriveSettings::saveCopy(DriveSettingsCopy &copy)
{
    QSettings &settings = copy;
    const QString path = copy.workCopyPath();
    // Written whole to the private copy first: QSettings' own commit misses a
    // write that fails when its buffer is flushed, so the copy is checked
    // before anything reaches the drive.
    QByteArray text;
    const WipedBytes wipe(text);
    const auto syncMirror = [&] {
        settings.sync();
        if (settings.status() == QSettings::AccessError)
            throw ZORException(QStringLiteral("cannot write file ") + path);
        text.clear();
        QFile mirror(copy.privatePath());
        if (mirror.exists()) {
            if (!mirror.open(QIODevice::ReadOnly))
                throw ZORException(QStringLiteral("cannot write file ") + path);
            text = mirror.readAll();
        }
    };
    syncMirror();
    // A text read at its cap takes no more: values the program never writes
    // (or far larger than it writes) came from the drive, and go rather than
    // the user's save. Their sizes are measured as they stand in the text,
    // near enough: another round takes more should one fall short (escaped
    // bytes take more room than they count), and each takes one at least.
    while (text.size() > MaxTextSize && dropForeignValues(settings, path, text.size()))
        syncMirror();
    if (!isWholeIni(text, settings.allKeys().size()))
        throw ZORException(QStringLiteral("cannot write file ") + path);
    // Nothing set: the work copy stays as it is (or none is made, also where
    // the file was only read).
    if (text == copy.workCopyBytes() && (copy.hasWorkCopy() || copy.isFileText() || text.isEmpty()))
        return;
    passStep(SaveStep::OldKept);
    // The drive's work copy is replaced at once by a whole new file: a
    // failure keeps the one before (or none, when there was none).
    writePrivately(copy.rootPath(), path, text);
    copy.written(text);
    passStep(SaveStep::Written);
    passStep(SaveStep::OldRemoved);
}

void DriveSettings::encryptBack() const
{
    // Never over the file with what no reader would take from it.
    setAsideOddWorkCopy();
    if (!hasWorkCopy())
        return;
    if (!hasRealFolder())
        throw ZORException(QStringLiteral("cannot open file for write ") + filePath());
    QByteArray plain;
    const WipedBytes wipe(plain);
    if (!readDriveFile(workCopyPath(), &plain))
        throw ZORException(QStringLiteral("cannot open file for read ") + workCopyPath());
    const QByteArray key = CipherKeys::archiveKey();
    // The same bytes FileCipher::encryptFile256 writes, into a new file renamed
    // over the settings file; throws before the file is touched, and the work
    // copy then stays.
    ArchiveCipher::writeFile(filePath(), plain, key.constData(), maxFileSize());
    passStep(SaveStep::Encrypted);
    FileUtils::remove(workCopyPath(), false);
}

bool DriveSettings::isFolderGone(const QString &folder)
{
    if (!sessionOnDrive)
        return false;
    if (!DriveFile::isPresent(folder))
        return true;
    // The working drive's own folder is told by its key file: another folder
    // made in its place holds none. Something else standing at the key's name
    // (a damaged or planted key) does not make the folder another one.
    const QString serial = MainWindowState::workingDeviceID;
    const ZORStick *drive = ZORStickManager::getInstance()->getStick(serial);
    return drive && QDir::cleanPath(drive->getPhysicalSystemPath()) == QDir::cleanPath(folder) &&
           !DriveFile::isPresent(folder + QLatin1Char('/') + serial + QStringLiteral(".zok"));
}

void DriveSettings::setSessionOnDrive(bool onDrive)
{
    sessionOnDrive = onDrive;
    if (!onDrive) {
        DriveFile::setFolderGuard({});
        return;
    }
    // Every drive writer asks before it writes into the drive's own folder:
    // the vault list, the indexes beside it and the other files there never
    // go into a folder that stands in for the renamed one or lost the key.
    // Only the key itself may come back there.
    DriveFile::setFolderGuard([](const QString &folder, const QString &name) {
        if (!folder.endsWith(QLatin1String("/System Files")) ||
            name == MainWindowState::workingDeviceID + QStringLiteral(".zok"))
            return 0;
        return isFolderGone(folder) ? ENOENT : 0;
    });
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
    // The checks and the private copies of work copies, with what QSettings
    // leaves beside them (its lock, its new file) when killed, by their exact
    // names and only beside the record the program made first; never another
    // file whose name merely starts alike, nor a check's name without its
    // record ("tarnwell-settings-backup.ini" of the user's, whatever its mode
    // or content), nor the "settings-XXXXXX.ini" of earlier versions, which
    // may be the user's "settings-backup.ini". A file with a second name is
    // another file's too.
    static const QRegularExpression recordForm(
        QStringLiteral("^(%1[A-Za-z0-9]{6})\\%2$").arg(QLatin1String(CheckPrefix), QLatin1String(RecordSuffix)));
    const QString folder = AppPaths::privateFolder();
    int removed = 0;
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString &recordName : names) {
        const QRegularExpressionMatch record = recordForm.match(recordName);
        if (!record.hasMatch())
            continue;
        const ProgramRecord::State state = ProgramRecord::read(folder + QLatin1Char('/') + recordName, RecordText);
        if (state == ProgramRecord::State::Other)
            continue;
        const QRegularExpression left(
            QStringLiteral("^%1\\%2(\\.lock|\\.[A-Za-z0-9]{6})?$").arg(record.captured(1), QLatin1String(CheckSuffix)));
        bool allGone = true;
        for (const QString &name : names) {
            if (!left.match(name).hasMatch())
                continue;
            // A record cut short was killed before its check was made: a file
            // of the check's name beside it is not the program's.
            if (state != ProgramRecord::State::Whole) {
                allGone = false;
                break;
            }
            const QString path = folder + QLatin1Char('/') + name;
            struct stat st;
            if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
                continue;
            FileUtils::Judged judged;
            if (!S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_uid != ::geteuid() ||
                !FileUtils::judge(path, &judged) || judged.inode != quint64(st.st_ino) ||
                judged.device != quint64(st.st_dev) || !FileUtils::wipeAway(path, judged)) {
                allGone = false;
                continue;
            }
            ++removed;
        }
        // Kept while what it proves is not all gone.
        if (allGone)
            ::unlink(QFile::encodeName(folder + QLatin1Char('/') + recordName).constData());
    }
    return removed;
}

bool DriveSettings::isCheckRecord(const QString &path)
{
    return ProgramRecord::read(path, RecordText) == ProgramRecord::State::Whole;
}

void DriveSettings::removeCheck(const QString &check)
{
    // The record goes only with its check, so that a check a failed wipe
    // left is still the next start's to take.
    FileUtils::removeFile(check, true);
    if (!QFileInfo::exists(check) && !QFileInfo(check).isSymLink())
        ::unlink(QFile::encodeName(recordOf(check)).constData());
}
