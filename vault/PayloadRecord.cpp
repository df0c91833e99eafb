#include "PayloadRecord.h"

#include "platform/DriveFile.h"
#include "platform/FileUtils.h"
#include "platform/WorkSteps.h"
#include "platform/ZORException.h"
#include "platform/ZORLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QUuid>

#include <cerrno>
#include <functional>
#include <unistd.h>
#include <utility>

namespace
{
const char Header[] = "tarnwell payload record 1";
const QString All = QStringLiteral("*");
// Far above what any command writes: a line per command, and one per payload
// of a move into another vault's folder (some 60 bytes each).
const qint64 MaxRecordBytes = 64 * 1024 * 1024;

struct Command {
    QMutex mutex;
    QString stem;
    // Folders whose record holds the stem since the command began or since
    // their last save, and those whose record could not be written.
    QSet<QString> recorded;
    QSet<QString> unrecorded;
    // Payloads copied under their own names: folder and name.
    QSet<QString> copied;
    // Payloads listed for removal and not yet removed, by folder.
    QHash<QString, QSet<QString>> removing;
    // Removals neither the record nor a marker could name, by folder (with
    // the folder as given), and the drive's error of the first of them.
    QHash<QString, QSet<QString>> unproven;
    QHash<QString, QString> unprovenFolders;
    int unprovenError = 0;
};

void clear(Command &c)
{
    c.recorded.clear();
    c.unrecorded.clear();
    c.copied.clear();
    c.removing.clear();
    c.unproven.clear();
    c.unprovenFolders.clear();
    c.unprovenError = 0;
}

Command &command()
{
    static Command c;
    return c;
}

QString key(const QString &vaultFolder)
{
    return QDir::cleanPath(vaultFolder);
}

// A command of tens of thousands of items is noted in parts of this many,
// the window answering between them.
const int PartItems = 256;

// The window's side (see setPace()), and the thread it answers on.
std::function<void()> g_pace;
PayloadRecord::Runner g_runner;
Qt::HANDLE g_windowThread = nullptr;

bool onWindowThread()
{
    return g_windowThread && QThread::currentThreadId() == g_windowThread;
}

// Lets the window answer after `items` items were noted, the command's lists
// free meanwhile: what the window runs then may note payloads of its own (a
// write-back).
void answer(QMutexLocker &lock, int items, const char *name)
{
    WorkSteps::done(items, name);
    if (!g_pace || !onWindowThread())
        return;
    lock.unlock();
    g_pace();
    lock.relock();
}

// Runs `work`, reads and writes of a record or its markers: on a thread of
// its own while the window answers, the command's lists free meanwhile, and
// at once elsewhere. A drive's refusal reaches the caller's
// DriveFile::WriteErrorScope as if the work had run here.
bool runFileWork(QMutexLocker &lock, const char *name, const std::function<bool()> &work)
{
    WorkSteps::done(1, name);
    if (!g_runner || !onWindowThread())
        return work();
    int error = 0;
    lock.unlock();
    const bool done = g_runner([&work, &error] {
        DriveFile::WriteErrorScope errors;
        const bool result = work();
        error = errors.error();
        return result;
    });
    lock.relock();
    DriveFile::WriteErrorScope::record(error);
    return done;
}

// Counts the items of a loop over a command's payloads and lets the window
// answer after each part of them.
class Parts
{
public:
    Parts(QMutexLocker &lock, const char *name) : m_lock(lock), m_name(name), m_stem(command().stem) {}
    ~Parts() { WorkSteps::done(m_inPart, m_name); }
    Parts(const Parts &) = delete;
    Parts &operator=(const Parts &) = delete;
    // Before each item; false where the command ended while the window
    // answered.
    bool next()
    {
        if (m_inPart < PartItems) {
            ++m_inPart;
            return true;
        }
        answer(m_lock, std::exchange(m_inPart, 1), m_name);
        return command().stem == m_stem;
    }

private:
    QMutexLocker &m_lock;
    const char *m_name;
    const QString m_stem;
    int m_inPart = 0;
};

// A record is read and rewritten by one caller at a time, whichever thread:
// a write-back that comes while the window answers waits for the write in
// progress instead of writing over it.
QMutex g_files;

// The first three groups of a version 4 UUID in the form QUuid writes.
const int StemLength = 18;
QString freshStem()
{
    return QUuid::createUuid().toString().mid(1, StemLength);
}

// Whether `text` holds `count` hexadecimal digits from `from` on (lower
// case only when `lower`). Checked by hand: a record of a command that moved
// tens of thousands of items is read line by line.
bool hexRun(const QString &text, int from, int count, bool lower)
{
    for (int i = from; i < from + count; ++i) {
        const ushort c = text.at(i).unicode();
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (!lower && c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

// "xxxxxxxx-xxxx-4xxx" in lower-case hexadecimal digits.
bool isStem(const QString &text)
{
    return text.size() == StemLength && hexRun(text, 0, 8, true) && text.at(8) == QLatin1Char('-') &&
           hexRun(text, 9, 4, true) && text.at(13) == QLatin1Char('-') && text.at(14) == QLatin1Char('4') &&
           hexRun(text, 15, 3, true);
}

// The payload name inside a payload's or a writer's temporary name.
QString payloadPart(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^\\.?(\\{[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}\\}\\.dat)(?:\\..*)?$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    return match.hasMatch() ? match.captured(1) : QString();
}

// A payload name itself: "{" and a UUID's five groups of hexadecimal digits, "}.dat".
bool isPayloadEntry(const QString &text)
{
    static const int groups[][2] = {{1, 8}, {10, 4}, {15, 4}, {20, 4}, {25, 12}};
    if (text.size() != 42 || text.at(0) != QLatin1Char('{') || !text.endsWith(QLatin1String("}.dat")))
        return false;
    for (const auto &group : groups)
        if (!hexRun(text, group[0], group[1], false) ||
            (group[0] > 1 && text.at(group[0] - 1) != QLatin1Char('-')))
            return false;
    return true;
}

std::function<void()> &writeSeam()
{
    static std::function<void()> seam;
    return seam;
}

bool write(const QString &vaultFolder, const PayloadRecord::Entries &entries)
{
    const QString target = PayloadRecord::path(vaultFolder);
    QByteArray text(Header);
    text += '\n';
    for (const PayloadRecord::Entry &entry : entries)
        text += entry.first.toLatin1() + ' ' + entry.second.toLatin1() + '\n';
    // The writer replaces a link at the name and never follows one on the way.
    DriveSaveFile file(target);
    file.setRoot(vaultFolder);
    if (writeSeam())
        file.setBeforeRename(writeSeam());
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && FileUtils::commitSaveFile(file))
        return true;
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "Payload record" << ZORLogger::detail(target) << "not written:" << file.errorString();
    return false;
}

// A removal noted without the record's file: an empty file whose name holds
// the command's stem and the payload's name, beside the record. It takes no
// room but a name, which a full disk still gives.
const QString MarkerPrefix = QStringLiteral("payloads.pending.");

QString markerName(const QString &stem, const QString &payload)
{
    return MarkerPrefix + stem + QLatin1Char('.') + payload;
}

// The stem and payload name a marker's file name holds; false for any other name.
bool parseMarker(const QString &fileName, PayloadRecord::Entry &entry)
{
    if (!fileName.startsWith(MarkerPrefix))
        return false;
    const QString rest = fileName.mid(MarkerPrefix.size());
    const int dot = rest.indexOf(QLatin1Char('.'));
    if (dot <= 0)
        return false;
    entry = {rest.left(dot), rest.mid(dot + 1)};
    return isStem(entry.first) && isPayloadEntry(entry.second);
}

// The markers beside the record: only empty regular files, never followed.
PayloadRecord::Entries readMarkers(const QString &vaultFolder)
{
    PayloadRecord::Entries entries;
    const QString system = vaultFolder + QStringLiteral("/System Files");
    const QStringList names = QDir(system).entryList({MarkerPrefix + QLatin1Char('*')},
                                                     QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        PayloadRecord::Entry entry;
        const QString path = system + QLatin1Char('/') + name;
        if (parseMarker(name, entry) && DriveFile::isRegularFile(path) && QFileInfo(path).size() == 0)
            entries.append(entry);
    }
    return entries;
}

// Writes an empty marker for each of `more`; false when one could not be made.
bool writeMarkers(const QString &vaultFolder, const PayloadRecord::Entries &more)
{
    for (const PayloadRecord::Entry &entry : more) {
        DriveSaveFile file(vaultFolder + QStringLiteral("/System Files/") + markerName(entry.first, entry.second));
        file.setRoot(vaultFolder);
        if (!file.open(QIODevice::WriteOnly) || !FileUtils::commitSaveFile(file)) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Payload removal" << ZORLogger::detail(entry.second) << "of" << ZORLogger::detail(vaultFolder)
                << "not noted:" << file.errorString();
            return false;
        }
    }
    return true;
}

// Removes the markers of `entries` that are there (most entries never had
// one: a marker stands in only for a record the disk did not take); false
// when one is still there.
bool removeMarkers(const QString &vaultFolder, const PayloadRecord::Entries &entries)
{
    const PayloadRecord::Entries markers = readMarkers(vaultFolder);
    if (markers.isEmpty())
        return true;
    const QSet<PayloadRecord::Entry> present(markers.cbegin(), markers.cend());
    bool removed = true;
    for (const PayloadRecord::Entry &entry : entries) {
        if (!present.contains(entry))
            continue;
        const QString path = vaultFolder + QStringLiteral("/System Files/") + markerName(entry.first, entry.second);
        if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
            removed = false;
    }
    return removed;
}

bool removeRecord(const QString &vaultFolder)
{
    const QString target = PayloadRecord::path(vaultFolder);
    return ::unlink(QFile::encodeName(target).constData()) == 0 || errno == ENOENT;
}

// Adds `more` to the folder's record; false when the record there cannot be
// read or written.
bool append(const QString &vaultFolder, const PayloadRecord::Entries &more)
{
    const QMutexLocker files(&g_files);
    PayloadRecord::Entries entries;
    QString error;
    if (PayloadRecord::read(vaultFolder, entries, &error) == PayloadRecord::State::Unreadable) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "Payload record of" << ZORLogger::detail(vaultFolder) << "left as it is:" << ZORLogger::detail(error);
        return false;
    }
    QSet<QString> present;
    for (const PayloadRecord::Entry &entry : qAsConst(entries))
        present.insert(entry.first + QLatin1Char(' ') + entry.second);
    for (const PayloadRecord::Entry &entry : more) {
        const QString line = entry.first + QLatin1Char(' ') + entry.second;
        if (!present.contains(line)) {
            present.insert(line);
            entries.append(entry);
        }
    }
    return write(vaultFolder, entries);
}

// Keeps the entries `keep` accepts; the file goes when none is left.
bool rewrite(const QString &vaultFolder, const std::function<bool(const PayloadRecord::Entry &)> &keep)
{
    const QMutexLocker files(&g_files);
    PayloadRecord::Entries entries;
    const PayloadRecord::State state = PayloadRecord::read(vaultFolder, entries);
    if (state == PayloadRecord::State::Missing)
        return true;
    if (state == PayloadRecord::State::Unreadable)
        return false;
    PayloadRecord::Entries kept;
    PayloadRecord::Entries dropped;
    for (const PayloadRecord::Entry &entry : qAsConst(entries))
        (keep(entry) ? kept : dropped).append(entry);
    if (kept.isEmpty())
        return removeRecord(vaultFolder) && removeMarkers(vaultFolder, dropped);
    // The markers of what is dropped go once the record no longer lists it.
    return dropped.isEmpty() || (write(vaultFolder, kept) && removeMarkers(vaultFolder, dropped));
}

// Drops the entries of the command of `stem` but those of the removals still
// to come, `pending`.
bool dropCommand(const QString &vaultFolder, const QString &stem, const QSet<QString> &pending)
{
    return rewrite(vaultFolder, [&stem, &pending](const PayloadRecord::Entry &entry) {
        return entry.first != stem || pending.contains(entry.second);
    });
}
} // namespace

QString PayloadRecord::path(const QString &vaultFolder)
{
    return vaultFolder + QStringLiteral("/System Files/payloads.pending");
}

void PayloadRecord::beginCommand()
{
    QMutexLocker lock(&command().mutex);
    command().stem = freshStem();
    clear(command());
}

void PayloadRecord::endCommand()
{
    QMutexLocker lock(&command().mutex);
    command().stem.clear();
    clear(command());
}

PayloadRecord::Scope::Scope() : m_own(commandStem().isEmpty())
{
    if (m_own)
        beginCommand();
}

PayloadRecord::Scope::~Scope()
{
    if (m_own)
        endCommand();
}

QString PayloadRecord::commandStem()
{
    QMutexLocker lock(&command().mutex);
    return command().stem;
}

QString PayloadRecord::newPayloadName(const QString &vaultFolder)
{
    const QString random = QUuid::createUuid().toString();
    QMutexLocker lock(&command().mutex);
    Command &c = command();
    // An item not yet below a vault has no folder to record in.
    if (c.stem.isEmpty() || vaultFolder.isEmpty())
        return random + QStringLiteral(".dat");
    // Without a record the name still tells this run its own payloads; a
    // later run leaves them alone.
    const QString folder = key(vaultFolder);
    if (!c.recorded.contains(folder) && !c.unrecorded.contains(folder)) {
        if (append(vaultFolder, {{c.stem, All}}))
            c.recorded.insert(folder);
        else
            c.unrecorded.insert(folder);
    }
    return QLatin1Char('{') + c.stem + random.mid(19) + QStringLiteral(".dat");
}

bool PayloadRecord::recordNames(const QString &vaultFolder, const QStringList &names)
{
    QMutexLocker lock(&command().mutex);
    Command &c = command();
    if (c.stem.isEmpty() || vaultFolder.isEmpty())
        return false;
    const QString stem = c.stem;
    const QString folder = key(vaultFolder);
    Entries more{{stem, All}};
    bool known = c.recorded.contains(folder);
    {
        Parts parts(lock, "the payload record's names of a command");
        for (const QString &name : names) {
            if (!parts.next())
                return false;
            if (!isPayloadEntry(name))
                continue;
            more.append({stem, name});
            const QString copied = folder + QLatin1Char('/') + name;
            known = known && c.copied.contains(copied);
            c.copied.insert(copied);
        }
    }
    // Recorded already, all of them, by a command that moves many items.
    if (known)
        return true;
    if (!runFileWork(lock, "the payload record's names written", [&] { return append(vaultFolder, more); }))
        return false;
    if (c.stem == stem)
        c.recorded.insert(folder);
    return true;
}

bool PayloadRecord::isCommandPayload(const QString &vaultFolder, const QString &fileName)
{
    const QString payload = payloadPart(fileName);
    QMutexLocker lock(&command().mutex);
    const Command &c = command();
    if (c.stem.isEmpty() || payload.isEmpty())
        return false;
    return payload.midRef(1, c.stem.size()) == c.stem ||
           c.copied.contains(key(vaultFolder) + QLatin1Char('/') + payload);
}

bool PayloadRecord::recordRemovals(const QStringList &payloadPaths)
{
    QMutexLocker lock(&command().mutex);
    Command &c = command();
    if (c.stem.isEmpty())
        return payloadPaths.isEmpty();
    const QString stem = c.stem;
    // By folder, only what is not listed yet: one write for each.
    QHash<QString, QString> folders;
    QHash<QString, Entries> more;
    {
        Parts parts(lock, "the payload record's removals");
        for (const QString &path : payloadPaths) {
            if (!parts.next())
                return false;
            const int slash = path.lastIndexOf(QLatin1Char('/'));
            const QString name = path.mid(slash + 1);
            if (slash <= 0 || !isPayloadEntry(name))
                continue;
            const QString folder = key(path.left(slash));
            const auto removing = c.removing.constFind(folder);
            if (removing != c.removing.constEnd() && removing->contains(name))
                continue;
            folders.insert(folder, path.left(slash));
            more[folder].append({stem, name});
        }
    }
    bool written = true;
    for (auto it = more.cbegin(); it != more.cend(); ++it) {
        // A full disk takes no new record, but still names: each removal
        // then gets an empty marker of its own.
        const QString vaultFolder = folders.value(it.key());
        const Entries &entries = it.value();
        DriveFile::WriteErrorScope errors;
        const bool proven = runFileWork(lock, "the payload record's removals written", [&] {
            return append(vaultFolder, entries) || writeMarkers(vaultFolder, entries);
        });
        if (c.stem != stem)
            return false;
        // Known as unproven before the window may answer again: a save that
        // comes meanwhile is refused with the drive's error.
        if (!proven) {
            written = false;
            c.unprovenFolders.insert(it.key(), vaultFolder);
            if (c.unprovenError == 0)
                c.unprovenError = errors.error() != 0 ? errors.error() : EIO;
        }
        {
            // Each looked up anew: the lists may change while the window answers.
            Parts parts(lock, "the payload record's removals noted");
            for (const Entry &entry : entries) {
                if (!parts.next())
                    return false;
                (proven ? c.removing : c.unproven)[it.key()].insert(entry.second);
                const auto unproven = proven ? c.unproven.find(it.key()) : c.unproven.end();
                if (unproven != c.unproven.end()) {
                    unproven->remove(entry.second);
                    if (unproven->isEmpty())
                        c.unproven.erase(unproven);
                }
            }
        }
    }
    return written;
}

void PayloadRecord::unproven(const QStringList &payloadPaths, int error)
{
    QMutexLocker lock(&command().mutex);
    Command &c = command();
    if (c.stem.isEmpty())
        return;
    for (const QString &path : payloadPaths) {
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            continue;
        const QString folder = key(path.left(slash));
        c.unproven[folder].insert(path.mid(slash + 1));
        c.unprovenFolders.insert(folder, path.left(slash));
        if (c.unprovenError == 0)
            c.unprovenError = error != 0 ? error : EIO;
    }
}

QStringList PayloadRecord::unprovenRemovals(const QString &vaultFolder)
{
    QMutexLocker lock(&command().mutex);
    const Command &c = command();
    const QString folder = key(vaultFolder);
    QStringList paths;
    for (const QString &name : c.unproven.value(folder))
        paths.append(c.unprovenFolders.value(folder) + QLatin1Char('/') + name);
    return paths;
}

void PayloadRecord::requireProof(const QString &vaultFolder, const QString &refusal)
{
    int error = 0;
    {
        QMutexLocker lock(&command().mutex);
        const Command &c = command();
        if (vaultFolder.isEmpty() ? c.unproven.isEmpty() : !c.unproven.contains(key(vaultFolder)))
            return;
        error = c.unprovenError;
    }
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "Save refused: a payload it stops naming could not be recorded for removal in"
        << (vaultFolder.isEmpty() ? QStringLiteral("a folder") : vaultFolder);
    DriveFile::WriteErrorScope::record(error);
    throw ZORException(refusal);
}

void PayloadRecord::removalsDone(const QStringList &payloadPaths)
{
    QMutexLocker lock(&command().mutex);
    Command &c = command();
    if (c.stem.isEmpty())
        return;
    const QString stem = c.stem;
    QHash<QString, QString> settled;
    {
        Parts parts(lock, "the payload record's removals done");
        for (const QString &path : payloadPaths) {
            if (!parts.next())
                return;
            const int slash = path.lastIndexOf(QLatin1Char('/'));
            const QString folder = key(path.left(slash));
            auto listed = c.removing.find(folder);
            if (slash <= 0 || listed == c.removing.end() || !listed->remove(path.mid(slash + 1)))
                continue;
            if (listed->isEmpty())
                c.removing.erase(listed);
            settled.insert(folder, path.left(slash));
        }
    }
    for (auto it = settled.cbegin(); it != settled.cend(); ++it) {
        // A folder still to be saved loses them with the rest at its save.
        if (c.stem != stem || c.recorded.contains(it.key()))
            continue;
        const QSet<QString> pending = c.removing.value(it.key());
        const QString vaultFolder = it.value();
        if (!runFileWork(lock, "the payload record's removals dropped",
                         [&] { return dropCommand(vaultFolder, stem, pending); }))
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Payload record of" << ZORLogger::detail(vaultFolder) << "kept after its removals";
    }
}

void PayloadRecord::saved(const QString &vaultFolder)
{
    QMutexLocker lock(&command().mutex);
    Command &c = command();
    if (c.stem.isEmpty() || !c.recorded.remove(key(vaultFolder)))
        return;
    const QString stem = c.stem;
    // The removals still to come keep their entries until they are done.
    const QSet<QString> pending = c.removing.value(key(vaultFolder));
    if (!runFileWork(lock, "the payload record's entries of a save dropped",
                     [&] { return dropCommand(vaultFolder, stem, pending); }))
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "Payload record of" << ZORLogger::detail(vaultFolder) << "kept after its save";
}

PayloadRecord::State PayloadRecord::read(const QString &vaultFolder, Entries &entries, QString *error)
{
    entries.clear();
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return State::Unreadable;
    };
    const QString system = vaultFolder + QStringLiteral("/System Files");
    if (!DriveFile::isPresent(system))
        return State::Missing;
    if (!DriveFile::isRealFolder(vaultFolder, system))
        return fail(QStringLiteral("its folder is a link or no folder"));
    const QString target = path(vaultFolder);
    // Removals noted by markers count as entries of the record.
    const Entries markers = readMarkers(vaultFolder);
    if (!DriveFile::isPresent(target)) {
        entries = markers;
        return markers.isEmpty() ? State::Missing : State::Read;
    }
    QFile file;
    QString refused;
    if (!DriveFile::openRead(file, target, &refused))
        return fail(refused);
    if (file.size() > MaxRecordBytes)
        return fail(QStringLiteral("it is too large"));
    const QByteArray text = file.read(MaxRecordBytes + 1);
    if (text.size() != file.size())
        return fail(QStringLiteral("it cannot be read whole"));

    const QList<QByteArray> lines = text.split('\n');
    // Every line ends with a line break: the last part is empty.
    if (lines.size() < 2 || lines.first() != Header || !lines.last().isEmpty())
        return fail(QStringLiteral("it is damaged"));
    for (int i = 1; i + 1 < lines.size(); ++i) {
        const QList<QByteArray> parts = lines.at(i).split(' ');
        const QString stem = parts.size() == 2 ? QString::fromLatin1(parts.at(0)) : QString();
        const QString what = parts.size() == 2 ? QString::fromLatin1(parts.at(1)) : QString();
        if (!isStem(stem) || (what != All && !isPayloadEntry(what))) {
            entries.clear();
            return fail(QStringLiteral("it is damaged"));
        }
        entries.append({stem, what});
    }
    entries += markers;
    return State::Read;
}

bool PayloadRecord::lists(const Entries &entries, const QString &fileName)
{
    return Listing(entries).lists(fileName);
}

bool PayloadRecord::listsByName(const Entries &entries, const QString &fileName)
{
    return Listing(entries).listsByName(fileName);
}

PayloadRecord::Listing::Listing(const Entries &entries)
{
    for (const Entry &entry : entries) {
        if (entry.second == All)
            m_stems.insert(entry.first);
        else
            m_names.insert(entry.second);
    }
}

bool PayloadRecord::Listing::lists(const QString &fileName) const
{
    const QString payload = payloadPart(fileName);
    return !payload.isEmpty() && (m_names.contains(payload) || m_stems.contains(payload.mid(1, StemLength)));
}

bool PayloadRecord::Listing::listsByName(const QString &fileName) const
{
    const QString payload = payloadPart(fileName);
    return !payload.isEmpty() && m_names.contains(payload);
}

bool PayloadRecord::dropSettled(const QString &vaultFolder)
{
    const QString stem = commandStem();
    return rewrite(vaultFolder, [&stem](const Entry &entry) { return entry.first == stem; });
}

void PayloadRecord::setPace(std::function<void()> pace, Runner runner)
{
    g_pace = std::move(pace);
    g_runner = std::move(runner);
    g_windowThread = g_pace || g_runner ? QThread::currentThreadId() : nullptr;
}

void PayloadRecord::setWriteSeam(std::function<void()> seam)
{
    writeSeam() = std::move(seam);
}
