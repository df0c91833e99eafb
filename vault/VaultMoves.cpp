#include "VaultMoves.h"

#include "UnnamedPayloads.h"
#include "VaultIndexFiles.h"
#include "VaultRecordFile.h"
#include "ZORFileSystem.h"
#include "ZORItemContainer.h"
#include "ZORVault.h"
#include "platform/DriveFile.h"
#include "platform/FileUtils.h"
#include "platform/Sha256.h"
#include "platform/SyncBatch.h"
#include "platform/ZORLogger.h"
#include "platform/ZORStick.h"
#include "platform/ZORStickManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMessageAuthenticationCode>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QUrl>
#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>

namespace
{
const char Header[] = "tarnwell vault moves 1";
// One line of about 250 bytes per item moved, and a field of about 130 per
// encrypted file in it: a move of a hundred thousand files fits.
const qint64 MaxRecordBytes = 64 * 1024 * 1024;
const char What[] = "Record of moves between vaults";
const QString SystemFiles = QStringLiteral("System Files");
using VaultRecordFile::encoded;
using VaultRecordFile::State;

struct Line {
    QString key;
    QString sourcePlace;
    QString gainerPlace;
    QByteArray sourcePath; // keyed digests of the item's path in each vault
    QByteArray gainerPath;
    // Each encrypted file's name and what the gainer's copy was.
    QList<QPair<QString, QByteArray>> payloads;
    QByteArray text; // as read or written, without its line break
};

// A line, a place or an item by the first 128 bits of a digest of it: what
// tells them apart, in a sixth of what their text takes.
struct Id128 {
    quint64 high = 0;
    quint64 low = 0;
};

bool operator==(const Id128 &a, const Id128 &b)
{
    return a.high == b.high && a.low == b.low;
}

bool operator!=(const Id128 &a, const Id128 &b)
{
    return !(a == b);
}

uint qHash(const Id128 &id, uint seed = 0)
{
    return ::qHash(id.high ^ (id.low * 0x9e3779b97f4a7c15ULL), seed);
}

// From at least 16 raw bytes.
Id128 idOfRaw(const QByteArray &bytes)
{
    Id128 id;
    std::memcpy(&id.high, bytes.constData(), 8);
    std::memcpy(&id.low, bytes.constData() + 8, 8);
    return id;
}

// From the 64 hex digits of a line's digest field (as isDigest() takes
// them), without a copy of the field: every line of a record is read so.
Id128 idOfHex(const QByteArray &hex)
{
    const auto nibble = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    unsigned char raw[16] = {};
    for (int i = 0; i < 16 && 2 * i + 1 < hex.size(); ++i)
        raw[i] = (unsigned char)(nibble(hex.at(2 * i)) << 4 | nibble(hex.at(2 * i + 1)));
    Id128 id;
    std::memcpy(&id.high, raw, 8);
    std::memcpy(&id.low, raw + 8, 8);
    return id;
}

// SHA-256 through the processor's own instructions where there are any: a
// record of 200 000 lines and vaults of as many items are hashed line by
// line and item by item.
QByteArray sha256(const QByteArray &text)
{
    thread_local Sha256 hash;
    hash.addData(text.constData(), text.size());
    return hash.result();
}

Id128 lineIdOf(const QByteArray &text)
{
    return idOfRaw(sha256(text));
}

// The first slot for a hash of 64 even bits in a table of `size` slots: its
// high bits scaled to the table, whatever its size, so that a table is made
// as large as its items need and no larger.
size_t firstSlot(quint64 hash, size_t size)
{
    return size_t((unsigned __int128)hash * size >> 64);
}

// The size of a table that holds `count` entries two thirds full at most:
// a look-up ends within a few neighbouring slots, and there is always an
// empty one.
int tableSize(qint64 count)
{
    return int(qMin<qint64>(count + count / 2 + 2, INT_MAX));
}

// A set of ids in one table, nothing allocated for each: the lines of a
// record of 200 000 are told apart by it.
class IdSet
{
public:
    void reserve(int count)
    {
        if (tableSize(count) > m_ids.size())
            grow(count);
    }
    bool contains(const Id128 &id) const
    {
        if (id == Id128())
            return m_hasEmpty;
        return !m_ids.isEmpty() && m_ids.at(slotOf(id)) == id;
    }
    // False where it was there already.
    bool insert(const Id128 &id)
    {
        if (id == Id128())
            return !std::exchange(m_hasEmpty, true);
        if (tableSize(m_count + 1) > m_ids.size())
            grow(2 * m_count + 1);
        Id128 &slot = m_ids[slotOf(id)];
        if (slot == id)
            return false;
        slot = id;
        ++m_count;
        return true;
    }

private:
    // The slot of `id`, or the empty one where it goes (no id is all zero there).
    int slotOf(const Id128 &id) const
    {
        const int size = m_ids.size();
        for (int slot = int(firstSlot(id.low, size_t(size)));; slot = slot + 1 < size ? slot + 1 : 0)
            if (m_ids.at(slot) == id || m_ids.at(slot) == Id128())
                return slot;
    }
    void grow(int count)
    {
        const QVector<Id128> old = std::exchange(m_ids, QVector<Id128>(tableSize(count)));
        for (const Id128 &id : old)
            if (id != Id128())
                m_ids[slotOf(id)] = id;
    }
    QVector<Id128> m_ids;
    int m_count = 0;
    bool m_hasEmpty = false;
};

// The places of a settling by their items, in one table: nothing allocated
// for each of the 400 000 places a record of 200 000 lines can name.
class PlaceOfItem
{
public:
    void reserve(int count)
    {
        if (tableSize(count) > m_slots.size())
            grow(count);
    }
    // -1 where `item` has no place.
    int value(const ZORItem *item) const
    {
        if (m_slots.isEmpty())
            return -1;
        const Slot &slot = m_slots.at(slotOf(item));
        return slot.item == item ? slot.place : -1;
    }
    void insert(const ZORItem *item, int place)
    {
        if (tableSize(m_count + 1) > m_slots.size())
            grow(2 * m_count + 1);
        Slot &slot = m_slots[slotOf(item)];
        if (!slot.item)
            ++m_count;
        slot = {item, place};
    }
    void clear()
    {
        m_slots = QVector<Slot>();
        m_count = 0;
    }

private:
    struct Slot {
        const ZORItem *item = nullptr;
        int place = -1;
    };
    // The slot of `item`, or the empty one where it goes.
    int slotOf(const ZORItem *item) const
    {
        const int size = m_slots.size();
        // Items lie apart by their size in memory: multiplied, so that the
        // high bits, which are taken, depend on all of the address.
        for (int slot = int(firstSlot(quint64(quintptr(item)) * 0x9e3779b97f4a7c15ULL, size_t(size)));;
             slot = slot + 1 < size ? slot + 1 : 0)
            if (m_slots.at(slot).item == item || !m_slots.at(slot).item)
                return slot;
    }
    void grow(int count)
    {
        const QVector<Slot> old = std::exchange(m_slots, QVector<Slot>(tableSize(count)));
        for (const Slot &slot : old)
            if (slot.item)
                m_slots[slotOf(slot.item)] = slot;
    }
    QVector<Slot> m_slots;
    int m_count = 0;
};

// The keyed digest of paths, HMAC-SHA-256 as pathDigest() makes it, with the
// key's pads made once for all of a vault's items.
class PathMac
{
public:
    explicit PathMac(const QByteArray &key)
    {
        const int Block = 64;
        QByteArray padded = key.size() > Block ? sha256(key) : key;
        padded.append(QByteArray(Block - padded.size(), '\0'));
        m_inner = m_outer = padded;
        for (int i = 0; i < Block; ++i) {
            m_inner[i] = char(padded.at(i) ^ 0x36);
            m_outer[i] = char(padded.at(i) ^ 0x5c);
        }
    }
    QByteArray of(const QByteArray &message)
    {
        m_hash.addData(m_inner.constData(), m_inner.size());
        m_hash.addData(message.constData(), message.size());
        const QByteArray inner = m_hash.result();
        m_hash.addData(m_outer.constData(), m_outer.size());
        m_hash.addData(inner.constData(), inner.size());
        return m_hash.result();
    }

private:
    QByteArray m_inner;
    QByteArray m_outer;
    Sha256 m_hash;
};

const QByteArray::Base64Options IdForm = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QString shownId(const Id128 &id)
{
    return QString::fromLatin1(
        QByteArray::fromRawData(reinterpret_cast<const char *>(&id), sizeof id).toBase64(IdForm));
}

bool idOfShown(const QString &text, Id128 *id)
{
    const QByteArray shown = text.toLatin1();
    const QByteArray raw = QByteArray::fromBase64(shown, IdForm);
    if (raw.size() != int(sizeof(Id128)) || raw.toBase64(IdForm) != shown)
        return false;
    std::memcpy(id, raw.constData(), sizeof(Id128));
    return true;
}

struct Pending {
    QPointer<ZORItem> item;
    QPointer<ZORVault> from;
    QStringList path;
};

QList<Pending> &pending()
{
    static QList<Pending> items;
    return items;
}

std::function<void()> &pace()
{
    static std::function<void()> pace;
    return pace;
}

// A line this run wrote, or took over from a login, and keeps.
struct Noted {
    enum State {
        // Its command is between its note and the end of its saves.
        Running,
        // The vault the item left could not be saved without it: on the disk
        // it may be in both vaults until that save is paid.
        Owed,
        // Its move was taken back, but copies it wrote into the gainer's
        // folder could not go: the next login looks at them again.
        Leftover,
    };
    Line line;
    QString systemFolder;
    // Where the move wrote its copies.
    QString gainerFolder;
    QPointer<ZORVault> source;
    QPointer<ZORVault> gainer;
    State state = Running;
    QByteArray pathKey;
    QString itemPath; // as shown when it was noted
};

QList<Noted> &noted()
{
    static QList<Noted> lines;
    return lines;
}

// Lines an ending of this run left on the drive for the login after it.
QSet<Id128> &released()
{
    static QSet<Id128> lines;
    return lines;
}

// Lines to go whose removal the drive refused, by "System Files": tried again
// with the next write there.
QHash<QString, QSet<Id128>> &refusedDrops()
{
    static QHash<QString, QSet<Id128>> drops;
    return drops;
}

// Where a settle() is, for its progress.
struct SettleProgress {
    VaultMoves::Progress tell;
    qint64 done = 0;
    qint64 total = 0;
};

SettleProgress &progress()
{
    static SettleProgress progress;
    return progress;
}

// Between the steps of work on thousands of lines or items: the window
// answers, and a settle() shows how far it is.
void answer()
{
    if (progress().tell)
        progress().tell(progress().done, progress().total);
    else if (pace())
        pace()();
}

// How often the lines and items are walked between two answers.
const int AnswerEvery = 1024;

ZORVault *vaultOf(const ZORItem *item)
{
    while (item && item->GetParent() && item->GetParent()->GetClassName() != QLatin1String("ZORFileSystem"))
        item = item->GetParent();
    auto *vault = item ? dynamic_cast<ZORVault *>(const_cast<ZORItem *>(item)) : nullptr;
    return vault && vault->GetClassName() == QLatin1String("ZORVault") ? vault : nullptr;
}

// The display names from below its vault down to the item.
QStringList pathIn(const ZORItem *item, const ZORVault *vault)
{
    QStringList names;
    for (const ZORItem *at = item; at && at != vault; at = at->GetParent())
        names.prepend(at->GetDisplayName());
    return names;
}

QByteArray pathDigest(const QByteArray &key, const QStringList &path)
{
    QMessageAuthenticationCode code(QCryptographicHash::Sha256, key);
    code.addData("vault move item path\n");
    for (const QString &name : path)
        code.addData(name.toUtf8().toPercentEncoding() + '/');
    return code.result().toHex();
}

bool isDigest(const QByteArray &field)
{
    return field.size() == 64 && VaultRecordFile::isLowerHex(field.constData(), 64);
}

bool isPayloadName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) && !name.contains(QLatin1Char('\n'));
}

// An index in its folder's "System Files", below a mount or, for a vault
// kept on the computer, by its absolute path.
bool isPlace(const QString &place)
{
    const QString relative = place.startsWith(QLatin1Char('/')) ? place.mid(1) : place;
    if (relative.isEmpty() || (place.startsWith(QLatin1Char('/')) && QDir::cleanPath(place) != place))
        return false;
    const QStringList parts = relative.split(QLatin1Char('/'));
    for (const QString &part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return parts.size() >= 2 && parts.at(parts.size() - 2) == SystemFiles && parts.last().endsWith(".idx");
}

QString placeOf(const QString &mount, const QString &index)
{
    const QString root = QDir::cleanPath(mount);
    const QString clean = QDir::cleanPath(QFileInfo(index).absoluteFilePath());
    if (!mount.isEmpty() && root != QLatin1String(".") && FileUtils::liesUnder(clean, root))
        return VaultRecordFile::relativeTo(mount, index, isPlace);
    return isPlace(clean) ? clean : QString();
}

QString indexAt(const QString &mount, const QString &place)
{
    return place.startsWith(QLatin1Char('/')) ? place : QDir::cleanPath(mount) + QLatin1Char('/') + place;
}

QByteArray lineText(const Line &line)
{
    QByteArrayList files;
    for (const auto &payload : line.payloads)
        files << QUrl::toPercentEncoding(payload.first) + '=' + payload.second;
    return line.key.toLatin1() + '\t' + encoded(line.sourcePlace) + '\t' + encoded(line.gainerPlace) + '\t' +
           line.sourcePath + '\t' + line.gainerPath + '\t' + (files.isEmpty() ? QByteArray("-") : files.join(','));
}

// Where the byte `c` is in `bytes` from `from` on, or -1. QByteArray's own
// looks byte by byte; memchr() a word at a time, and a record of 60 MB is
// looked through for its lines and their fields at every login.
int indexOfByte(const QByteArray &bytes, char c, int from = 0)
{
    if (from < 0 || from >= bytes.size())
        return -1;
    const char *at = static_cast<const char *>(std::memchr(bytes.constData() + from, c, size_t(bytes.size() - from)));
    return at ? int(at - bytes.constData()) : -1;
}

// How many bytes `c` there are in `bytes`.
int countOfByte(const QByteArray &bytes, char c)
{
    int count = 0;
    for (int at = indexOfByte(bytes, c); at >= 0; at = indexOfByte(bytes, c, at + 1))
        ++count;
    return count;
}

// The places a record names, each read once however many lines name it:
// the field as written, and the place it names (empty: not one).
using PlacesRead = QHash<QByteArray, QString>;

bool parseLine(const QByteArray &text, Line &line, PlacesRead *placesRead = nullptr)
{
    // Every field is plain ASCII, its other bytes percent-encoded.
    bool plain = true;
    for (const char c : text)
        plain &= (uchar(c) >= 0x20 && uchar(c) <= 0x7e) || c == '\t';
    if (!plain)
        return false;
    // The six fields, looked at where they lie, none copied but what the
    // line keeps: every line of a record is read so at the login.
    QByteArray fields[6];
    int start = 0;
    for (int f = 0; f < 6; ++f) {
        const int end = f < 5 ? indexOfByte(text, '\t', start) : text.size();
        if (end < 0 || (f == 5 && indexOfByte(text, '\t', start) >= 0))
            return false;
        fields[f] = QByteArray::fromRawData(text.constData() + start, end - start);
        start = end + 1;
    }
    // A place as written: one encoding of a place, and nothing else.
    const auto placeOf = [placesRead](const QByteArray &field, QString &place) {
        if (placesRead) {
            const auto known = placesRead->constFind(field);
            if (known != placesRead->constEnd()) {
                place = known.value();
                return !place.isEmpty();
            }
        }
        place = QUrl::fromPercentEncoding(field);
        if (!isPlace(place) || encoded(place) != field)
            place.clear();
        if (placesRead && placesRead->size() < 1024)
            placesRead->insert(QByteArray(field.constData(), field.size()), place);
        return !place.isEmpty();
    };
    if (fields[0].size() != 16 || !VaultRecordFile::isLowerHex(fields[0].constData(), 16) || !isDigest(fields[3]) ||
        !isDigest(fields[4]) || !placeOf(fields[1], line.sourcePlace) || !placeOf(fields[2], line.gainerPlace))
        return false;
    line.text = text;
    line.key = QString::fromLatin1(fields[0]);
    line.sourcePath = QByteArray(fields[3].constData(), fields[3].size());
    line.gainerPath = QByteArray(fields[4].constData(), fields[4].size());
    if (fields[5] == "-")
        return true;
    const QByteArray &files = fields[5];
    for (int from = 0; from <= files.size();) {
        int to = indexOfByte(files, ',', from);
        if (to < 0)
            to = files.size();
        const QByteArray file = QByteArray::fromRawData(files.constData() + from, to - from);
        from = to + 1;
        const int at = file.indexOf('=');
        if (at <= 0)
            return false;
        const QByteArray encodedName = QByteArray::fromRawData(file.constData(), at);
        const QByteArray identity = QByteArray::fromRawData(file.constData() + at + 1, file.size() - at - 1);
        // A name of letters, digits and "-._~" alone is its own encoding.
        bool plain = true;
        for (const char c : encodedName)
            plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                              c == '-' || c == '.' || c == '_' || c == '~');
        const QString name = plain ? QString::fromLatin1(encodedName) : QUrl::fromPercentEncoding(encodedName);
        if (!isPayloadName(name) || (!plain && QUrl::toPercentEncoding(name) != encodedName) ||
            !VaultRecordFile::isIdentity(identity) || identity == VaultRecordFile::NoFile)
            return false;
        line.payloads << qMakePair(name, QByteArray(identity.constData(), identity.size()));
    }
    return true;
}

// Each line of the record in turn, read in pieces, never the whole record in
// memory at once; `each` is given the lines in their order, with their
// number. One that does not read makes the record Unreadable, whatever
// `each` was given before it. `lineCount` gets how many lines it holds
// (counted before `each` is given any). Without `parse`, `each` is given
// each line's text alone, looked at no further.
State readEach(const QString &systemFolder, const std::function<void(const Line &, int)> &each,
               int *lineCount = nullptr, bool parse = true)
{
    const QString target = VaultMoves::path(systemFolder);
    if (!DriveFile::isPresent(target))
        return State::Missing;
    QFile file;
    QString refused;
    if (!DriveFile::openRead(file, target, &refused) || file.size() > MaxRecordBytes) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << What << ZORLogger::detail(target) << "left as it is:" << ZORLogger::detail(refused);
        return State::Unreadable;
    }
    const auto damaged = [&target] {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << What << ZORLogger::detail(target) << "damaged";
        return State::Unreadable;
    };
    const qint64 size = file.size();
    const int Piece = 1 << 20;
    if (lineCount) {
        *lineCount = 0;
        for (QByteArray piece = file.read(Piece); !piece.isEmpty(); piece = file.read(Piece))
            *lineCount += countOfByte(piece, '\n');
        // Less its header's.
        *lineCount = qMax(0, *lineCount - 1);
        if (!file.seek(0))
            return damaged();
    }
    qint64 taken = 0;
    int number = -1;
    QByteArray rest;
    PlacesRead placesRead;
    for (QByteArray piece = file.read(Piece); !piece.isEmpty(); piece = file.read(Piece)) {
        taken += piece.size();
        if (taken > MaxRecordBytes)
            return damaged();
        int start = 0;
        for (int end = indexOfByte(piece, '\n'); end >= 0; start = end + 1, end = indexOfByte(piece, '\n', start)) {
            QByteArray text = piece.mid(start, end - start);
            if (!rest.isEmpty()) {
                text.prepend(rest);
                rest.clear();
            }
            if (number++ < 0) {
                if (text != Header)
                    return damaged();
                continue;
            }
            Line line;
            if (!parse)
                line.text = text;
            else if (!parseLine(text, line, &placesRead))
                return damaged();
            each(line, number - 1);
        }
        rest += piece.mid(start);
    }
    // A header, every line ended, and all the file read as it was opened.
    if (number < 0 || !rest.isEmpty() || taken != size)
        return damaged();
    // A record with no line is never written (it is removed instead): one
    // cut right after its first line is damage, never "nothing waits".
    if (number == 0) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << What << ZORLogger::detail(target) << "holds no line";
        return State::Unreadable;
    }
    return State::Read;
}

// A record that does not read goes aside under a free name of its own, for
// whoever looks into it, and no longer stands in the way of new moves.
void keepAside(const QString &systemFolder)
{
    const QString from = VaultMoves::path(systemFolder);
    for (int n = 1; n < 100; ++n) {
        const QString to = from + QStringLiteral(".unreadable") + (n > 1 ? QString::number(n) : QString());
        if (DriveFile::isPresent(to))
            continue;
        if (FileUtils::rename(from, to)) {
            SyncBatch::syncFolder(systemFolder);
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << What << "kept aside as" << ZORLogger::detail(to);
        }
        return;
    }
}

// The record of `systemFolder` with `add` noted and the lines of `drop` gone,
// and those whose removal it refused before; removed when nothing is left.
//
// The record is read line by line and the kept lines go straight into the
// text written, the window answering between pieces of a thousand lines:
// a record of tens of thousands of lines is no one long step.
bool rewrite(const QString &systemFolder, const QList<Line> &add, const QSet<Id128> &drop, bool *tooLarge = nullptr)
{
    if (systemFolder.isEmpty())
        return false;
    QSet<Id128> gone = drop + refusedDrops().value(systemFolder);
    QByteArray text(Header);
    text += '\n';
    int lines = 0;
    int kept = 0;
    QSet<Id128> present;
    const State state = readEach(systemFolder, [&](const Line &line, int) {
        if (++lines % AnswerEvery == 0)
            answer();
        const Id128 id = lineIdOf(line.text);
        if (gone.contains(id))
            return;
        ++kept;
        text += line.text;
        text += '\n';
        if (!add.isEmpty())
            present.insert(id);
    });
    // An unreadable record is kept aside first: this one is noted anew.
    if (state == State::Unreadable) {
        keepAside(systemFolder);
        text.truncate(int(sizeof Header));
        lines = kept = 0;
        present.clear();
    }
    for (const Line &line : add) {
        const Id128 id = lineIdOf(line.text);
        if (present.contains(id))
            continue;
        present.insert(id);
        ++kept;
        text += line.text;
        text += '\n';
        if (kept % AnswerEvery == 0)
            answer();
    }
    const QString target = VaultMoves::path(systemFolder);
    bool written = false;
    if (kept == lines && add.isEmpty()) {
        written = true;
    } else if (kept == 0) {
        written = VaultRecordFile::remove(target, systemFolder);
    } else {
        // Never more than its reader takes.
        if (text.size() > MaxRecordBytes) {
            if (tooLarge)
                *tooLarge = true;
        } else {
            written = VaultRecordFile::write(target, systemFolder, text, MaxRecordBytes, What);
        }
    }
    if (written)
        refusedDrops().remove(systemFolder);
    else if (!gone.isEmpty())
        refusedDrops().insert(systemFolder, gone);
    return written;
}

// The vaults of the list now: one removed keeps its parent.
QSet<const ZORItem *> listedNow()
{
    QSet<const ZORItem *> listed;
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i)
        listed.insert(root->getItemAt(i));
    return listed;
}

// A vault as the user knows it: its name now, or for one gone from this run,
// the name its index at `place` gives.
QString nameOf(const ZORVault *vault, const QString &place)
{
    return vault ? vault->GetDisplayName() : VaultIndexFiles::vaultName(place);
}

int g_placeLookups = 0;
int g_vaultWalks = 0;

ZORVault *listedVault(ZORFileSystem *root, const QString &index)
{
    ++g_placeLookups;
    ZORVault *vault = root->vaultOfIndexFile(index);
    return vault && vault->GetClassName() == QLatin1String("ZORVault") ? vault : nullptr;
}

// The encrypted files of the item and every item below it, by name.
QSet<QString> payloadsOf(const ZORItem *item)
{
    QStringList paths;
    ZORFileSystem::listPayloads(item, QString(), paths);
    QSet<QString> names;
    for (const QString &path : qAsConst(paths))
        names.insert(path.mid(1));
    return names;
}

// Every item of `vault` by the keyed digest of its path (as pathDigest()
// makes it, each folder's part of it encoded once for all its items), in one
// table of slots that each hold a digest beside its item: a look-up costs
// the same however many items the vault holds, and reads one place in
// memory, not two (a settling looks up 200 000 items in each of its vaults).
// Of two items of one path, the one walked last is found.
class ItemIds
{
public:
    ItemIds(ZORVault *vault, const QByteArray &key)
    {
        ++g_vaultWalks;
        // Counted first, so that the table is made once at its size and
        // nothing else holds the items meanwhile.
        size_t count = 0;
        for (QList<ZORItemContainer *> open{vault}; !open.isEmpty();) {
            const ZORItemContainer *at = open.takeLast();
            count += size_t(at->getItemCount());
            for (int i = 0; i < at->getItemCount(); ++i)
                if (auto *container = dynamic_cast<ZORItemContainer *>(at->getItemAt(i)))
                    open << container;
        }
        // The digests are keyed, spread evenly whatever the names are.
        m_slots.assign(size_t(tableSize(qint64(count))), Slot());
        PathMac code(key);
        size_t walked = 0;
        QList<QPair<ZORItemContainer *, QByteArray>> open{{vault, QByteArray("vault move item path\n")}};
        while (!open.isEmpty()) {
            const auto at = open.takeLast();
            for (int i = 0; i < at.first->getItemCount(); ++i) {
                ZORItem *child = at.first->getItemAt(i);
                const QByteArray path = at.second + child->GetDisplayName().toUtf8().toPercentEncoding() + '/';
                insert(idOfRaw(code.of(path)), child);
                if (auto *container = dynamic_cast<ZORItemContainer *>(child))
                    open << qMakePair(container, path);
                if (++walked % AnswerEvery == 0)
                    answer();
            }
        }
    }
    ZORItem *at(const Id128 &id) const { return m_slots[slotOf(id)].item; }

private:
    struct Slot {
        Id128 id;
        ZORItem *item = nullptr;
    };
    // Made larger only where the vault gained items while the window
    // answered during the walk: never full.
    void insert(const Id128 &id, ZORItem *item)
    {
        if (size_t(tableSize(qint64(m_count) + 1)) > m_slots.size()) {
            const std::vector<Slot> old =
                std::exchange(m_slots, std::vector<Slot>(size_t(tableSize(2 * qint64(m_count) + 1)), Slot()));
            for (const Slot &slot : old)
                if (slot.item)
                    m_slots[slotOf(slot.id)] = slot;
        }
        Slot &slot = m_slots[slotOf(id)];
        if (!slot.item)
            ++m_count;
        slot = {id, item};
    }
    // The slot that holds `id`, or the empty one where it would go.
    size_t slotOf(const Id128 &id) const
    {
        const size_t size = m_slots.size();
        for (size_t slot = firstSlot(id.low, size);; slot = slot + 1 < size ? slot + 1 : 0)
            if (!m_slots[slot].item || m_slots[slot].id == id)
                return slot;
    }
    std::vector<Slot> m_slots;
    size_t m_count = 0;
};

// The items of vaults by the keyed digests of their paths, each vault's
// walked once for each key until forget().
class ItemsByPath
{
public:
    ZORItem *at(ZORVault *vault, const QByteArray &key, const QByteArray &digest)
    {
        return at(vault, key, idOfHex(digest));
    }
    ZORItem *at(ZORVault *vault, const QByteArray &key, const Id128 &id)
    {
        if (!vault || !vault->isLoaded())
            return nullptr;
        const auto at = qMakePair(vault, key);
        auto found = m_byVault.find(at);
        if (found == m_byVault.end())
            found = m_byVault.insert(at, ItemIds(vault, key));
        return found.value().at(id);
    }
    void forget() { m_byVault.clear(); }
    // Only the tables of `vaults`, whose items changed.
    void forget(const QSet<const ZORVault *> &vaults)
    {
        for (auto at = m_byVault.begin(); at != m_byVault.end();)
            at = vaults.contains(at.key().first) ? m_byVault.erase(at) : std::next(at);
    }

private:
    QHash<QPair<ZORVault *, QByteArray>, ItemIds> m_byVault;
};

// The encrypted files of `item` and every item below it, by name, while
// they are no more than `names` and each one of them: false at the first
// other one.
bool payloadsWithin(const ZORItem *item, const QSet<QString> &names, QSet<QString> &found)
{
    if (auto *container = dynamic_cast<const ZORItemContainer *>(item)) {
        for (int i = 0; i < container->getItemCount(); ++i)
            if (!payloadsWithin(container->getItemAt(i), names, found))
                return false;
        return true;
    }
    if (!ZORFileSystem::isFileItem(item) || item->GetPhysicalName().isEmpty())
        return true;
    if (!names.contains(item->GetPhysicalName()))
        return false;
    found.insert(item->GetPhysicalName());
    return true;
}

// Whether `item` and the items below it name exactly the encrypted files
// `names`, no more and no fewer.
bool namesExactly(const ZORItem *item, const QSet<QString> &names)
{
    // Most lines are of one file: looked at without a set of its own.
    if (!dynamic_cast<const ZORItemContainer *>(item)) {
        const bool named = ZORFileSystem::isFileItem(item) && !item->GetPhysicalName().isEmpty();
        return names.size() == (named ? 1 : 0) && (!named || names.contains(item->GetPhysicalName()));
    }
    QSet<QString> within;
    return payloadsWithin(item, names, within) && within.size() == names.size();
}

// The items of the listed vaults by the encrypted files they name, every
// vault walked once until forget(): an item renamed or moved on within its
// vault, or a vault whose place changed, is found by what stays.
class ItemsByPayload
{
public:
    explicit ItemsByPayload(ZORFileSystem *root) : m_root(root) {}
    // The item of `vault` that names exactly the files `names`.
    ZORItem *at(ZORVault *vault, const QSet<QString> &names)
    {
        if (!vault || names.isEmpty())
            return nullptr;
        build();
        const auto found = m_files.constFind(vault);
        if (found == m_files.constEnd())
            return nullptr;
        ZORItem *file = found.value().value(*names.cbegin());
        // The lowest item above it that names them all; one naming any other
        // file has no such item above it.
        for (ZORItem *at = file; at && at != vault; at = at->GetParent()) {
            QSet<QString> within;
            if (!payloadsWithin(at, names, within))
                return nullptr;
            if (within.size() == names.size())
                return at;
        }
        return nullptr;
    }
    // Every listed vault that holds an item naming exactly `names`.
    QList<ZORVault *> holders(const QSet<QString> &names)
    {
        QList<ZORVault *> found;
        if (names.isEmpty())
            return found;
        build();
        for (ZORVault *vault : qAsConst(m_byName).values(*names.cbegin()))
            if (!found.contains(vault) && at(vault, names))
                found << vault;
        return found;
    }
    // The one listed vault but `except` that holds an item naming exactly
    // `names`; none where none or more than one does.
    ZORVault *holder(const QSet<QString> &names, const ZORVault *except)
    {
        QList<ZORVault *> found = holders(names);
        found.removeAll(const_cast<ZORVault *>(except));
        return found.size() == 1 ? found.first() : nullptr;
    }
    void forget()
    {
        m_files.clear();
        m_byName.clear();
        m_built = false;
    }

private:
    void build()
    {
        if (m_built || !m_root)
            return;
        m_built = true;
        for (int i = 0; i < m_root->getItemCount(); ++i) {
            auto *vault = dynamic_cast<ZORVault *>(m_root->getItemAt(i));
            if (!vault || vault->GetClassName() != QLatin1String("ZORVault") || !vault->isLoaded())
                continue;
            QHash<QString, ZORItem *> &files = m_files[vault];
            QList<ZORItemContainer *> open{vault};
            while (!open.isEmpty()) {
                ZORItemContainer *at = open.takeLast();
                for (int c = 0; c < at->getItemCount(); ++c) {
                    ZORItem *child = at->getItemAt(c);
                    if (auto *container = dynamic_cast<ZORItemContainer *>(child)) {
                        open << container;
                    } else if (ZORFileSystem::isFileItem(child) && !child->GetPhysicalName().isEmpty()) {
                        files.insert(child->GetPhysicalName(), child);
                        m_byName.insert(child->GetPhysicalName(), vault);
                    }
                }
            }
        }
    }
    ZORFileSystem *m_root;
    bool m_built = false;
    QHash<ZORVault *, QHash<QString, ZORItem *>> m_files;
    QMultiHash<QString, ZORVault *> m_byName;
};

QSet<QString> payloadNames(const Line &line)
{
    QSet<QString> names;
    for (const auto &payload : line.payloads)
        names.insert(payload.first);
    return names;
}

// Whether the item of a kept line may be on the disk in both of its vaults.
bool mayBeInBoth(const Noted &note, ItemsByPath &items)
{
    if (note.state == Noted::Running)
        return true;
    // A vault removed from the list still holds on the disk what it held:
    // judged as any other, and kept where it cannot be.
    if (!note.source || !note.gainer)
        return true;
    // What the disk holds is not what memory holds: kept.
    if (!note.source->isLoaded() || !note.gainer->isLoaded() || note.source->owesSave() || note.gainer->owesSave())
        return true;
    return items.at(note.source, note.pathKey, note.line.sourcePath) &&
           items.at(note.gainer, note.pathKey, note.line.gainerPath);
}

// Drops the kept lines `drop` says, from memory and from their records; the
// vaults' items are walked once for all of them.
void dropNoted(const std::function<bool(const Noted &, ItemsByPath &)> &drop)
{
    QHash<QString, QSet<Id128>> gone;
    QList<Noted> kept;
    ItemsByPath items;
    int looked = 0;
    for (const Noted &note : qAsConst(noted())) {
        if (drop(note, items))
            gone[note.systemFolder].insert(lineIdOf(note.line.text));
        else
            kept << note;
        if (++looked % AnswerEvery == 0)
            answer();
    }
    if (gone.isEmpty())
        return;
    noted() = kept;
    for (auto folder = gone.cbegin(); folder != gone.cend(); ++folder)
        rewrite(folder.key(), {}, folder.value());
}

QString shownPath(const ZORItem *item)
{
    return pathIn(item, vaultOf(item)).join(QLatin1Char('/'));
}
} // namespace

QString VaultMoves::path(const QString &systemFolder)
{
    return systemFolder + QStringLiteral("/vaults.moving");
}

QString VaultMoves::systemFolderOf(const ZORItem *item)
{
    const ZORVault *vault = vaultOf(item);
    const ZORStick *stick = vault ? ZORStickManager::getInstance()->getStick(vault->GetStickSerialNo()) : nullptr;
    return stick ? stick->getPhysicalSystemPath() : QString();
}

void VaultMoves::aboutToMove(const ZORItem *item)
{
    ZORVault *from = vaultOf(item);
    if (from)
        pending() << Pending{const_cast<ZORItem *>(item), from, pathIn(item, from)};
}

bool VaultMoves::record(const QString &systemFolder, const QByteArray &pathKey, QString *key, int *error)
{
    const QList<Pending> moved = pending();
    pending().clear();
    key->clear();
    if (error)
        *error = 0;
    const QString mount = systemFolder.isEmpty() ? QString() : VaultRecordFile::mountOf(systemFolder);
    quint32 random[2];
    QRandomGenerator::system()->fillRange(random);
    const QString noteKey = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(random), 8).toHex());
    QList<Noted> notes;
    bool placed = true;
    // The gainer's folder, opened once for the files of all its items.
    std::unique_ptr<DriveFile::Folder> folder;
    for (const Pending &item : moved) {
        ZORVault *gainer = vaultOf(item.item);
        // Moved within its vault, or gone again: one save, nothing to note.
        if (!item.item || !item.from || !gainer || gainer == item.from)
            continue;
        Noted note;
        Line &line = note.line;
        line.key = noteKey;
        line.sourcePlace = placeOf(mount, item.from->getVaultIdxFileName());
        line.gainerPlace = placeOf(mount, gainer->getVaultIdxFileName());
        line.sourcePath = pathDigest(pathKey, item.path);
        line.gainerPath = pathDigest(pathKey, pathIn(item.item, gainer));
        note.gainerFolder = gainer->GetFullPhysicalPath();
        if (!folder || folder->path() != note.gainerFolder)
            folder = std::make_unique<DriveFile::Folder>(note.gainerFolder);
        for (const QString &name : payloadsOf(item.item))
            line.payloads << qMakePair(name, VaultRecordFile::identityIn(*folder, name));
        line.text = lineText(line);
        placed = placed && !line.sourcePlace.isEmpty() && !line.gainerPlace.isEmpty();
        note.systemFolder = systemFolder;
        note.source = item.from;
        note.gainer = gainer;
        note.pathKey = pathKey;
        note.itemPath = shownPath(item.item);
        notes << note;
        // The window answers between items: one gone meanwhile is left out at its turn.
        if (pace())
            pace()();
    }
    if (notes.isEmpty())
        return true;
    // Known from now on, noted or not: a move taken back finds its copies by it.
    *key = noteKey;
    noted() << notes;
    // No key to write the record under: the session was begun without it.
    if (pathKey.isEmpty()) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << What << "cannot be written: the session holds no key for it";
        if (error)
            *error = NoKey;
        return false;
    }
    // A drive not there, or vaults it cannot name: nothing guards the move.
    if (!placed || systemFolder.isEmpty() || !QFileInfo(systemFolder).isDir()) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << What << "cannot be written: the drive or a vault's place is not known";
        return false;
    }
    QList<Line> lines;
    for (const Noted &note : qAsConst(notes))
        lines << note.line;
    DriveFile::WriteErrorScope errors;
    bool tooLarge = false;
    if (rewrite(systemFolder, lines, {}, &tooLarge))
        return true;
    if (error)
        *error = tooLarge ? TooManyItems : errors.error();
    return false;
}

void VaultMoves::setPace(std::function<void()> pace)
{
    ::pace() = std::move(pace);
}

bool VaultMoves::takenBack(const QString &key)
{
    if (key.isEmpty())
        return true;
    // Judged by what the move wrote and by every index of each folder, read
    // once, never by another vault that names a file of the same name.
    QHash<QString, QList<QPair<QString, QByteArray>>> copies;
    for (const Noted &note : qAsConst(noted()))
        if (note.line.key == key)
            copies[note.gainerFolder] << note.line.payloads;
    QHash<QString, QSet<QString>> left;
    for (auto folder = copies.cbegin(); folder != copies.cend(); ++folder) {
        const QStringList names = UnnamedPayloads::removeCopies(folder.key(), folder.value());
        if (!names.isEmpty())
            left.insert(folder.key(), QSet<QString>(names.cbegin(), names.cend()));
    }
    for (Noted &note : noted()) {
        if (note.line.key != key || !left.contains(note.gainerFolder))
            continue;
        for (const auto &payload : qAsConst(note.line.payloads))
            if (left.value(note.gainerFolder).contains(payload.first))
                note.state = Noted::Leftover;
    }
    dropNoted(
        [&key](const Noted &note, ItemsByPath &) { return note.line.key == key && note.state != Noted::Leftover; });
    return left.isEmpty();
}

void VaultMoves::commandEnded(const QString &key)
{
    if (key.isEmpty())
        return;
    for (Noted &note : noted())
        if (note.line.key == key && note.state == Noted::Running)
            note.state = Noted::Owed;
    dropNoted(
        [&key](const Noted &note, ItemsByPath &items) { return note.line.key == key && !mayBeInBoth(note, items); });
}

void VaultMoves::review()
{
    if (std::none_of(noted().cbegin(), noted().cend(), [](const Noted &note) { return note.state == Noted::Owed; }))
        return;
    dropNoted(
        [](const Noted &note, ItemsByPath &items) { return note.state == Noted::Owed && !mayBeInBoth(note, items); });
}

QList<VaultMoves::InBoth> VaultMoves::sessionEnded()
{
    QList<InBoth> told;
    QSet<QStringList> named;
    QSet<QString> folders;
    QList<Noted> kept;
    QHash<QString, QSet<Id128>> gone;
    ItemsByPath items;
    ItemsByPayload byPayload(ZORFileSystem::getInstance());
    QSet<const ZORItem *> listed;
    for (const Noted &note : qAsConst(noted())) {
        if (note.state == Noted::Running) {
            // Its command ends it.
            kept << note;
            continue;
        }
        folders.insert(note.systemFolder);
        if (note.state == Noted::Owed && !mayBeInBoth(note, items)) {
            gone[note.systemFolder].insert(lineIdOf(note.line.text));
            continue;
        }
        // On the drive for the next login, which settles it.
        released().insert(lineIdOf(note.line.text));
        if (note.state != Noted::Owed)
            continue;
        // Renamed or moved on within its vault since: found by its files.
        const ZORItem *item = items.at(note.gainer, note.pathKey, note.line.gainerPath);
        if (!item)
            item = byPayload.at(note.gainer, payloadNames(note.line));
        InBoth word{item ? shownPath(item) : note.itemPath, nameOf(note.source, note.line.sourcePlace),
                    nameOf(note.gainer, note.line.gainerPlace), QString()};
        if (listed.isEmpty())
            listed = listedNow();
        if (!listed.contains(note.source))
            word.unlisted = word.source;
        else if (!listed.contains(note.gainer))
            word.unlisted = word.gainer;
        // One item's lines name it once.
        const QStringList once{word.itemPath, word.source, word.gainer};
        if (!named.contains(once)) {
            named.insert(once);
            told << word;
        }
    }
    noted() = kept;
    // Those whose removal the drive refused are tried once more.
    for (auto folder = refusedDrops().cbegin(); folder != refusedDrops().cend(); ++folder)
        folders.insert(folder.key());
    for (const QString &folder : qAsConst(folders))
        rewrite(folder, {}, gone.value(folder));
    return told;
}

QString VaultMoves::lineId(const QByteArray &line)
{
    return shownId(lineIdOf(line));
}

bool VaultMoves::dropLines(const QString &systemFolder, const QStringList &lines)
{
    QSet<Id128> drop;
    for (const QString &line : lines) {
        Id128 id;
        if (idOfShown(line, &id))
            drop.insert(id);
    }
    for (const Noted &note : qAsConst(noted()))
        drop.remove(lineIdOf(note.line.text));
    if (drop.isEmpty())
        return true;
    for (const Id128 &id : qAsConst(drop))
        released().remove(id);
    return rewrite(systemFolder, {}, drop);
}

bool VaultMoves::followVault(const QString &systemFolder, const QString &oldIndex, const QString &newIndex)
{
    if (systemFolder.isEmpty())
        return true;
    const QString mount = VaultRecordFile::mountOf(systemFolder);
    const QString from = placeOf(mount, oldIndex);
    const QString to = placeOf(mount, newIndex);
    // A place no line can name is named by none.
    if (from.isEmpty() || to.isEmpty() || from == to)
        return true;
    QHash<Id128, Id128> renamed;
    const auto follow = [&](Line &line) {
        const bool source = line.sourcePlace == from;
        const bool gainer = line.gainerPlace == from;
        if (!source && !gainer)
            return false;
        if (source)
            line.sourcePlace = to;
        if (gainer)
            line.gainerPlace = to;
        const Id128 was = lineIdOf(line.text);
        line.text = lineText(line);
        renamed.insert(was, lineIdOf(line.text));
        return true;
    };
    for (Noted &note : noted())
        if (note.systemFolder == systemFolder)
            follow(note.line);
    // On the drive in place, in the record's order: the latest move of an
    // item is its last line.
    bool written = true;
    bool changed = false;
    QByteArray text(Header);
    text += '\n';
    int lines = 0;
    const State state = readEach(systemFolder, [&](const Line &read, int) {
        if (++lines % AnswerEvery == 0)
            answer();
        Line line = read;
        changed = follow(line) || changed;
        text += line.text + '\n';
    });
    if (state == State::Read && changed) {
        if (text.size() <= MaxRecordBytes)
            written = VaultRecordFile::write(path(systemFolder), systemFolder, text, MaxRecordBytes, What);
        else
            written = false;
    }
    // What else knows a line by what tells it apart.
    const auto followSet = [&renamed](QSet<Id128> &ids) {
        for (auto id = renamed.cbegin(); id != renamed.cend(); ++id)
            if (ids.remove(id.key()))
                ids.insert(id.value());
    };
    followSet(released());
    if (refusedDrops().contains(systemFolder))
        followSet(refusedDrops()[systemFolder]);
    if (!written)
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << What << "not rewritten after a vault's index changed place";
    return written;
}

int VaultMoves::placeLookups()
{
    return g_placeLookups;
}

int VaultMoves::vaultWalks()
{
    return g_vaultWalks;
}

void VaultMoves::setSettleProgress(Progress tell)
{
    progress() = SettleProgress{std::move(tell), 0, 0};
}

QList<VaultMoves::Settled> VaultMoves::settle(const QString &systemFolder, const QByteArray &pathKey,
                                              ZORFileSystem *root, const TakeOut &takeOut)
{
    QList<Settled> settled;
    g_placeLookups = 0;
    g_vaultWalks = 0;
    progress().done = progress().total = 0;
    if (systemFolder.isEmpty() || !root)
        return settled;
    const QString mount = VaultRecordFile::mountOf(systemFolder);
    // This run's own lines: a command's, or kept for a save it owes.
    QSet<Id128> own;
    for (const Noted &note : qAsConst(noted()))
        own.insert(lineIdOf(note.line.text));

    // Each place an item may be in: a vault and the item's path there.
    struct Place {
        ZORVault *vault = nullptr;
        Id128 digest;
        ZORItem *item = nullptr; // as read, before anything is taken out
        int group = 0;
        // Taken out (0) or kept (1), where it holds the item.
        qint8 decided = -1;
        bool holds = false;  // once the items are taken out
        bool reused = false; // named by more than one line
        // Found by the encrypted files its lines name, not at its path: it
        // was renamed or moved on within its vault since.
        bool byFiles = false;
        // The vault was found by those files, not at the place the line
        // names: nothing is taken out of it.
        bool followed = false;
    };
    // A line: the item moved from one place to the other.
    struct Move {
        int line = 0;
        int from = 0;
        int to = 0;
        bool proven = false;
        Id128 id; // the line's
    };
    QVector<Place> places;
    // What the item's encrypted files are on the disk in the vault a move
    // went into, for the places more than one line names: read once.
    QHash<int, Id128> filesAt;
    QHash<QPair<ZORVault *, Id128>, int> placeAt;
    // One item is one place, by whichever path a line found it.
    PlaceOfItem foundAt;
    // The files that found the places found by them.
    QHash<int, QSet<QString>> namesAt;
    QVector<Move> moves;
    QSet<Id128> dropNow;
    IdSet seen;
    // The words of lines one of whose vaults left the list.
    QList<Settled> leftList;
    ItemsByPath items;
    ItemsByPayload byPayload(root);
    // What a line found of its item in one vault: the item at its path where
    // it names exactly the line's files, or else the one that does, or else
    // the one at its path. Each vault looked up once for each line.
    struct Found {
        ZORVault *vault = nullptr;
        Id128 id;
        ZORItem *item = nullptr;
        bool byFiles = false;
        bool exact = false; // it names exactly the line's files
    };
    QVarLengthArray<Found, 4> lineFound;
    const auto find = [&](ZORVault *vault, const Id128 &id, const QSet<QString> &names) {
        for (const Found &known : qAsConst(lineFound))
            if (known.vault == vault && known.id == id)
                return known;
        Found found;
        found.vault = vault;
        found.id = id;
        found.item = items.at(vault, pathKey, id);
        if (found.item && namesExactly(found.item, names)) {
            found.exact = true;
        } else if (ZORItem *named = names.isEmpty() ? nullptr : byPayload.at(vault, names)) {
            found.item = named;
            found.byFiles = true;
            found.exact = true;
        }
        lineFound.append(found);
        return found;
    };
    const auto itemAt = [&](ZORVault *vault, const Id128 &id, const QSet<QString> &names) {
        return find(vault, id, names).item;
    };
    // Each place the record names is looked up once among the listed
    // vaults, whatever the number of its lines.
    QHash<QString, ZORVault *> vaultAt;
    const auto vaultOfPlace = [&](const QString &place) {
        auto found = vaultAt.constFind(place);
        if (found == vaultAt.constEnd())
            found = vaultAt.insert(place, listedVault(root, indexAt(mount, place)));
        return found.value();
    };
    const auto placeOfItem = [&](ZORVault *vault, const Id128 &id, const QSet<QString> &names, bool followed,
                                 bool *exact) {
        const Found looked = find(vault, id, names);
        ZORItem *item = looked.item;
        const bool byFiles = looked.byFiles;
        *exact = looked.exact;
        const int found = item ? foundAt.value(item) : placeAt.value(qMakePair(vault, id), -1);
        if (found >= 0) {
            places[found].reused = true;
            places[found].followed = places.at(found).followed || followed;
            return found;
        }
        Place place;
        place.vault = vault;
        place.digest = id;
        place.item = item;
        place.byFiles = byFiles;
        place.followed = followed;
        place.group = places.size();
        places << place;
        const int at = places.size() - 1;
        if (item)
            foundAt.insert(item, at);
        else
            placeAt.insert(qMakePair(vault, id), at);
        if (byFiles)
            namesAt.insert(at, names);
        return at;
    };
    // A digest of names, or of names and what each file is, in their order.
    const auto digestOf = [](QVector<QPair<QByteArray, QByteArray>> &entries) {
        std::sort(entries.begin(), entries.end());
        entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
        QByteArray text;
        for (const auto &entry : qAsConst(entries))
            text += QByteArray::number(entry.first.size()) + ':' + entry.first +
                    QByteArray::number(entry.second.size()) + ':' + entry.second;
        return idOfRaw(sha256(text));
    };
    // Each vault's folder opened once for all the files looked at in it.
    std::unordered_map<const ZORVault *, std::unique_ptr<DriveFile::Folder>> openFolders;
    const auto openFolder = [&openFolders](const ZORVault *vault) -> const DriveFile::Folder & {
        std::unique_ptr<DriveFile::Folder> &folder = openFolders[vault];
        if (!folder)
            folder = std::make_unique<DriveFile::Folder>(vault->GetFullPhysicalPath());
        return *folder;
    };
    const auto filesOf = [&](int at) {
        auto known = filesAt.constFind(at);
        if (known == filesAt.constEnd()) {
            const DriveFile::Folder &folder = openFolder(places.at(at).vault);
            QVector<QPair<QByteArray, QByteArray>> files;
            for (const QString &name : payloadsOf(places.at(at).item))
                files << qMakePair(name.toUtf8(), VaultRecordFile::identityIn(folder, name));
            known = filesAt.insert(at, digestOf(files));
        }
        return known.value();
    };

    // A move is proven where the gainer's index, read as it is on the drive,
    // holds the item with exactly the files the line names, each still as
    // the move wrote it, and the place it left names the same files
    // (`exact`, as each place's item was found).
    const auto provenBy = [&](const Line &line, int from, int to, bool exact) {
        if (!exact || !places.at(from).item || !places.at(to).item || places.at(from).followed ||
            places.at(to).vault->loadedFromBackup() || places.at(to).vault->owesSave())
            return false;
        if (!places.at(to).reused) {
            // Named by this line alone so far: each file looked at once.
            const DriveFile::Folder &folder = openFolder(places.at(to).vault);
            for (const auto &payload : line.payloads)
                if (VaultRecordFile::identityIn(folder, payload.first) != payload.second)
                    return false;
            return true;
        }
        QVector<QPair<QByteArray, QByteArray>> files;
        for (const auto &payload : line.payloads)
            files << qMakePair(payload.first.toUtf8(), payload.second);
        return filesOf(to) == digestOf(files);
    };

    // How far it is: the record's lines read, then its moves judged.
    int lineCount = 0;
    int notListed = 0;
    int notRead = 0;
    const State state = readEach(
        systemFolder,
        [&](const Line &line, int number) {
            progress().total = 2 * qint64(lineCount);
            progress().done = number;
            if (number % AnswerEvery == 0)
                answer();
            if (pathKey.isEmpty())
                return;
            // The same line twice is one move.
            const Id128 id = lineIdOf(line.text);
            if (number == 0) {
                // As many as the record has lines, once: no table grows line by line.
                seen.reserve(lineCount);
                foundAt.reserve(2 * lineCount);
                places.reserve(2 * lineCount);
                moves.reserve(lineCount);
            }
            if (own.contains(id) || !seen.insert(id))
                return;
            lineFound.clear();
            // Only vaults of the list: the record never names the file that is read or written.
            ZORVault *source = vaultOfPlace(line.sourcePlace);
            ZORVault *gainer = vaultOfPlace(line.gainerPlace);
            const QSet<QString> names = payloadNames(line);
            const Id128 sourceId = idOfHex(line.sourcePath);
            const Id128 gainerId = idOfHex(line.gainerPath);
            // A vault no longer where the line names it (a rename or Locate
            // the line could not follow, a kill between), or one there that
            // holds nothing of the item (another vault took its name since),
            // is the one other listed vault that holds the item's files.
            const auto elsewhere = [&](ZORVault *&vault, const Id128 &at, ZORVault *other, const Id128 &otherAt) {
                // One at its place is judged against the other vault only,
                // and only where that one holds the item: else it is in one
                // vault at most, and the line says nothing more of it.
                if (vault && (!other || !vault->isLoaded() || itemAt(vault, at, names)))
                    return false;
                if (other && (!other->isLoaded() || !itemAt(other, otherAt, names)))
                    return false;
                ZORVault *holder = byPayload.holder(names, other);
                if (!holder || holder == vault)
                    return false;
                vault = holder;
                return true;
            };
            const bool sourceFollowed = elsewhere(source, sourceId, gainer, gainerId);
            const bool gainerFollowed = elsewhere(gainer, gainerId, source, sourceId);
            if (source == gainer) {
                // Neither vault where the line names it, and neither found
                // by the item's files alone: two renames a kill cut short
                // before the line could follow them leave the item in two
                // listed vaults, which is told, never dropped.
                QList<ZORVault *> holding = source ? QList<ZORVault *>() : byPayload.holders(names);
                if (holding.size() > 1) {
                    // A rename keeps the vault's folder: the one in the folder
                    // the line names for the source is named as the source.
                    const auto folderOfPlace = [&mount](const QString &place) {
                        return QDir::cleanPath(QFileInfo(indexAt(mount, place)).path() + QStringLiteral("/.."));
                    };
                    const QString sourceFolder = folderOfPlace(line.sourcePlace);
                    if (QDir::cleanPath(holding.at(0)->GetFullPhysicalPath()) != sourceFolder &&
                        QDir::cleanPath(holding.at(1)->GetFullPhysicalPath()) == sourceFolder)
                        holding.swapItemsAt(0, 1);
                    Settled word;
                    word.outcome = Outcome::Unproven;
                    word.lines << shownId(id);
                    word.afterLock = released().remove(id);
                    word.itemPath = shownPath(byPayload.at(holding.at(0), names));
                    word.source = holding.at(0)->GetDisplayName();
                    word.gainer = holding.at(1)->GetDisplayName();
                    leftList << word;
                    return;
                }
                // Another drive's, or both vaults removed: nothing of it is here.
                ++notListed;
                dropNow.insert(id);
                return;
            }
            if ((source && !source->isLoaded()) || (gainer && !gainer->isLoaded())) {
                ++notRead;
                return;
            }
            if (!source || !gainer) {
                // One vault was removed from the list since: it may still
                // hold a copy on the disk. Told where the other holds the
                // item, never taken out of it; the line goes once the word
                // is read.
                const ZORItem *item =
                    source ? itemAt(source, sourceId, names) : itemAt(gainer, gainerId, names);
                if (!item) {
                    ++notListed;
                    dropNow.insert(id);
                    return;
                }
                Settled word;
                word.outcome = Outcome::LeftList;
                word.lines << shownId(id);
                word.afterLock = released().remove(id);
                word.itemPath = shownPath(item);
                word.source = nameOf(source, line.sourcePlace);
                word.gainer = nameOf(gainer, line.gainerPlace);
                word.sourceLeftList = !source;
                leftList << word;
                return;
            }
            Move move;
            move.line = number;
            bool exactFrom = false;
            bool exactTo = false;
            move.from = placeOfItem(source, sourceId, names, sourceFollowed, &exactFrom);
            move.to = placeOfItem(gainer, gainerId, names, gainerFollowed, &exactTo);
            move.proven = provenBy(line, move.from, move.to, exactFrom && exactTo);
            move.id = id;
            moves << move;
        },
        &lineCount);
    if (state == State::Unreadable) {
        keepAside(systemFolder);
        Settled word;
        word.outcome = Outcome::Unreadable;
        settled << word;
        return settled;
    }
    if (state != State::Read || pathKey.isEmpty())
        return settled;
    progress().total = 2 * qint64(lineCount);
    progress().done = lineCount;
    answer();
    seen = IdSet();
    placeAt.clear();
    foundAt.clear();
    filesAt.clear();
    const auto judged = [&](int m) {
        if (m % AnswerEvery == 0) {
            progress().done = lineCount + (moves.isEmpty() ? 0 : qint64(lineCount) * m / moves.size());
            answer();
        }
    };

    // The places of one item, joined by its moves.
    const auto groupOf = [&places](int at) {
        while (places[at].group != at) {
            places[at].group = places[places[at].group].group;
            at = places[at].group;
        }
        return at;
    };
    for (const Move &move : qAsConst(moves)) {
        const int a = groupOf(move.from);
        const int b = groupOf(move.to);
        if (a != b)
            places[a].group = b;
    }

    // Which copies stay: every place no proven move leaves from, and whatever
    // reaches one by proven moves goes. Where the item went round, the copy
    // the latest move made stays.
    // The proven moves into each place: those into place p are
    // movesInto[intoStart[p]] up to intoStart[p + 1], in the record's order.
    QVector<int> intoStart(places.size() + 1, 0);
    QVector<int> movesOut(places.size(), 0);
    QVector<int> proven;
    for (int m = 0; m < moves.size(); ++m) {
        if (!moves.at(m).proven)
            continue;
        ++intoStart[moves.at(m).to + 1];
        ++movesOut[moves.at(m).from];
        proven << m;
    }
    for (int at = 0; at < places.size(); ++at)
        intoStart[at + 1] += intoStart.at(at);
    QVector<int> movesInto(proven.size());
    {
        QVector<int> next = intoStart;
        for (int m : qAsConst(proven))
            movesInto[next[moves.at(m).to]++] = m;
    }
    QVector<int> reached;
    const auto keep = [&](int at) {
        places[at].decided = 1;
        reached << at;
    };
    const auto spread = [&] {
        while (!reached.isEmpty()) {
            const int at = reached.takeLast();
            for (int i = intoStart.at(at); i < intoStart.at(at + 1); ++i) {
                const int from = moves.at(movesInto.at(i)).from;
                if (places.at(from).decided < 0) {
                    places[from].decided = 0;
                    reached << from;
                }
            }
        }
    };
    for (int at = 0; at < places.size(); ++at)
        if (places.at(at).item && movesOut.at(at) == 0)
            keep(at);
    spread();
    // The latest first: the moves are in the record's order.
    std::reverse(proven.begin(), proven.end());
    for (int m : qAsConst(proven)) {
        if (places.at(moves.at(m).from).decided < 0 && places.at(moves.at(m).to).decided < 0) {
            keep(moves.at(m).to);
            spread();
        }
    }
    movesInto.clear();
    intoStart.clear();
    movesOut.clear();
    proven.clear();

    // An item that holds a copy that stays is not taken out; one inside an
    // item taken out goes with it.
    QHash<ZORItem *, int> goes;
    goes.reserve(places.size());
    for (int at = 0; at < places.size(); ++at)
        if (places.at(at).decided == 0)
            goes.insert(places.at(at).item, at);
    for (const Place &place : qAsConst(places)) {
        if (place.decided != 1)
            continue;
        for (ZORItem *above = place.item->GetParent(); above; above = above->GetParent()) {
            const auto found = goes.find(above);
            if (found != goes.end()) {
                places[found.value()].decided = 1;
                goes.erase(found);
            }
        }
    }
    QList<QPair<ZORVault *, ZORItem *>> taken;
    // Where an item taken out is shown: its vault may be read again.
    QVector<QString> shownTaken(places.size());
    for (int at = 0; at < places.size(); ++at) {
        if (places.at(at).decided != 0)
            continue;
        shownTaken[at] = shownPath(places.at(at).item);
        bool within = false;
        for (const ZORItem *above = places.at(at).item->GetParent(); above && !within; above = above->GetParent())
            within = goes.contains(const_cast<ZORItem *>(above));
        if (!within)
            taken << qMakePair(places.at(at).vault, places.at(at).item);
    }
    goes.clear();
    // Only the vaults taken out of change: the others' items are looked up
    // again in the tables already made of them, not walked and digested
    // once more.
    QSet<const ZORVault *> takenFrom;
    for (const auto &item : qAsConst(taken))
        takenFrom.insert(item.first);
    if (!taken.isEmpty() && takeOut)
        takeOut(taken);
    taken.clear();

    // What each place holds now, and where it is shown; one whose take-out
    // was refused keeps its copy on the disk.
    items.forget(takenFrom);
    byPayload.forget();
    QVector<QString> shown(places.size());
    for (int at = 0; at < places.size(); ++at) {
        Place &place = places[at];
        const ZORItem *now = !place.item   ? nullptr
                             : place.byFiles ? byPayload.at(place.vault, namesAt.value(at))
                                             : items.at(place.vault, pathKey, place.digest);
        place.holds = now || (place.item && place.decided == 0 && place.vault->owesSave());
        if (place.holds)
            shown[at] = now ? shownPath(now) : shownTaken.at(at);
    }
    items.forget();
    byPayload.forget();
    namesAt.clear();
    shownTaken.clear();
    shownTaken.squeeze();

    // One word for each item. The lines of the items named in two vaults
    // are kept, and the copies moves left where their vault does not hold
    // the item go; both are read from the record again below.
    //
    // The moves by item, the items in the order the record first names
    // them, each item's moves in the record's order: a sort by counting.
    QVector<int> rank(places.size(), -1);
    QVector<int> starts;
    for (const Move &move : qAsConst(moves)) {
        int &at = rank[groupOf(move.from)];
        if (at < 0) {
            at = starts.size();
            starts << 0;
        }
        ++starts[at];
    }
    for (int r = 0, sum = 0; r < starts.size(); ++r)
        sum += std::exchange(starts[r], sum);
    starts << moves.size();
    QVector<int> byItem(moves.size());
    {
        QVector<int> next = starts;
        for (int m = 0; m < moves.size(); ++m)
            byItem[next[rank.at(groupOf(moves.at(m).from))]++] = m;
    }
    rank.clear();
    rank.squeeze();
    QHash<int, Noted> owed;
    // The folders where each move's copies go, by their number in `folders`
    // (each move's once in each folder), -1 for none.
    QStringList folders;
    QHash<ZORVault *, int> folderOf;
    QVector<QPair<int, int>> copiesIn(moves.size(), qMakePair(-1, -1));
    // How many lines name copies in each of them.
    QVector<qint64> linesIn;
    bool copiesLeft = false;
    int inNeither = 0;
    for (int r = 0; r + 1 < starts.size(); ++r) {
        const QVector<int> its = byItem.mid(starts.at(r), starts.at(r + 1) - starts.at(r));
        for (int i = starts.at(r); i < starts.at(r + 1); ++i)
            judged(i);
        Settled word;
        for (int m : its) {
            word.lines << shownId(moves.at(m).id);
            word.afterLock = released().remove(moves.at(m).id) || word.afterLock;
        }
        const auto named = [&word, &places, &moves](int m) {
            word.source = places.at(moves.at(m).from).vault->GetDisplayName();
            word.gainer = places.at(moves.at(m).to).vault->GetDisplayName();
        };
        int refused = -1;
        QVector<int> holders;
        for (int m : its) {
            for (int at : {moves.at(m).from, moves.at(m).to}) {
                if (places.at(at).holds && !holders.contains(at))
                    holders << at;
                if (refused < 0 && at == moves.at(m).from && places.at(at).decided == 0 && places.at(at).holds)
                    refused = m;
            }
        }
        if (refused >= 0) {
            // Kept until the vault it left can be saved without it.
            word.outcome = Outcome::InBoth;
            named(refused);
            word.itemPath = shown.at(moves.at(refused).to);
            for (int m : its) {
                Noted note;
                note.systemFolder = systemFolder;
                note.source = places.at(moves.at(m).from).vault;
                note.gainer = places.at(moves.at(m).to).vault;
                note.gainerFolder = note.gainer->GetFullPhysicalPath();
                note.state = Noted::Owed;
                note.pathKey = pathKey;
                note.itemPath = word.itemPath;
                if (!own.contains(moves.at(m).id)) {
                    own.insert(moves.at(m).id);
                    owed.insert(moves.at(m).line, note);
                }
            }
            settled << word;
            continue;
        }
        // What a move left of the item where its vault does not hold it (a
        // copy it wrote, or a file it was to remove once saved), while
        // another vault holds it: the very bytes it noted, named by nothing
        // in that folder; removed for every item at once below.
        for (int m : its) {
            for (int at : {moves.at(m).from, moves.at(m).to}) {
                const Place &place = places.at(at);
                if (holders.isEmpty() || place.holds || place.vault->owesSave())
                    continue;
                auto folder = folderOf.constFind(place.vault);
                if (folder == folderOf.constEnd()) {
                    const QString path = place.vault->GetFullPhysicalPath();
                    const int known = folders.indexOf(path);
                    folder = folderOf.insert(place.vault, known >= 0 ? known : folders.size());
                    if (known < 0)
                        folders << path;
                }
                QPair<int, int> &in = copiesIn[m];
                if (in.first < 0)
                    in.first = folder.value();
                else if (in.first != folder.value())
                    in.second = folder.value();
                else
                    continue;
                linesIn.resize(folders.size());
                ++linesIn[folder.value()];
                copiesLeft = true;
            }
        }
        if (holders.isEmpty()) {
            // Deleted or moved on since, or a line of another drive's key.
            ++inNeither;
            for (int m : its)
                dropNow.insert(moves.at(m).id);
            continue;
        }
        word.itemPath = shown.at(holders.first());
        if (holders.size() == 1) {
            const int held = holders.first();
            for (int m : its)
                if (moves.at(m).to == held)
                    named(m);
            word.outcome = word.gainer.isEmpty() ? Outcome::Stayed : Outcome::Finished;
            if (word.gainer.isEmpty())
                for (int m : its)
                    if (moves.at(m).from == held)
                        named(m);
        } else {
            word.outcome = Outcome::Unproven;
            for (int m : its)
                if (holders.contains(moves.at(m).from) && holders.contains(moves.at(m).to))
                    named(m);
            if (word.source.isEmpty()) {
                word.source = places.at(holders.at(0)).vault->GetDisplayName();
                word.gainer = places.at(holders.at(1)).vault->GetDisplayName();
            }
        }
        settled << word;
    }
    const int movesJudged = moves.size();
    // What the second reading needs of each move: its line, and where its copies go.
    QVector<int> moveAt(lineCount, -1);
    QVector<Id128> lineIds(moves.size());
    for (int m = 0; m < moves.size(); ++m) {
        moveAt[moves.at(m).line] = m;
        lineIds[m] = moves.at(m).id;
    }
    places.clear();
    places.squeeze();
    moves.clear();
    moves.squeeze();
    byItem.clear();
    byItem.squeeze();
    shown.clear();
    shown.squeeze();

    // The lines kept in memory, and what the moves left where nothing names
    // it, from the record read again: each folder's indexes read once for
    // all its items, before the lines that name those copies go.
    QHash<QString, QList<QPair<QString, QByteArray>>> leftCopies;
    if (!owed.isEmpty() || copiesLeft) {
        openFolders.clear();
        std::vector<std::unique_ptr<DriveFile::Folder>> looked;
        for (int folder = 0; folder < folders.size(); ++folder) {
            looked.push_back(std::make_unique<DriveFile::Folder>(folders.at(folder)));
            looked.back()->readNamesFor(linesIn.value(folder));
        }
        readEach(
            systemFolder,
            [&](const Line &text, int number) {
                if (number % AnswerEvery == 0)
                    answer();
                const int m = number < moveAt.size() ? moveAt.at(number) : -1;
                const auto note = owed.find(number);
                if (m < 0 || (note == owed.end() && copiesIn.at(m).first < 0))
                    return;
                // The record as it was read first, or nothing of it is taken:
                // looked at where something of the line is to be taken.
                bool same = false;
                if (note != owed.end()) {
                    same = lineIdOf(text.text) == lineIds.at(m);
                    if (!same)
                        return;
                    Line line;
                    if (parseLine(text.text, line)) {
                        note.value().line = line;
                        noted() << note.value();
                    }
                    owed.erase(note);
                }
                if (copiesIn.at(m).first < 0)
                    return;
                // The line read whole before: its files' field alone.
                const QByteArray files = text.text.mid(text.text.lastIndexOf('\t') + 1);
                // Only what is there: a take-out erases what nothing names.
                QVarLengthArray<QPair<int, QPair<QString, QByteArray>>, 2> there;
                for (const QByteArray &file : files == "-" ? QList<QByteArray>() : files.split(',')) {
                    const int at = file.indexOf('=');
                    const QString name = QUrl::fromPercentEncoding(file.left(at));
                    for (const int folder : {copiesIn.at(m).first, copiesIn.at(m).second})
                        if (folder >= 0 && looked.at(size_t(folder))->isPresent(name))
                            there.append(qMakePair(folder, qMakePair(name, file.mid(at + 1))));
                }
                if (there.isEmpty() || (!same && lineIdOf(text.text) != lineIds.at(m)))
                    return;
                for (const auto &copy : qAsConst(there))
                    leftCopies[folders.at(copy.first)] << copy.second;
            },
            nullptr, false);
    }
    for (auto folder = leftCopies.cbegin(); folder != leftCopies.cend(); ++folder)
        UnnamedPayloads::removeCopies(folder.key(), folder.value());
    leftCopies.clear();
    if (!dropNow.isEmpty())
        rewrite(systemFolder, {}, dropNow);
    // One word in the log for the whole record, however long.
    if (lineCount > 0)
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
            << "record of moves cut short settled:" << lineCount << "lines," << movesJudged << "moves judged for"
            << settled.size() << "items;" << notListed << "lines naming a vault not listed now and" << inNeither
            << "items in neither vault gone;" << notRead << "lines naming vaults not read now left for a later login";
    progress().done = progress().total;
    answer();
    return settled + leftList;
}
