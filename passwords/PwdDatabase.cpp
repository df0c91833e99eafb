/*
 * Keeps groups and accounts as two vectors of owned records and turns them into file bytes and
 * back. The tree exists only in the order and level of m_groups: a sub-tree is a group plus the
 * run of deeper levels right behind it, so adding, deleting and moving act on one index range
 * ending at subtreeEnd. Accounts hang on a group by groupId alone and stay put when groups move.
 * Loading goes from openDatabase to readFromBytes, saving from toBytes to saveDatabase, and both
 * wipe the plain bytes afterwards. Failures to open a file are queued in m_errors for getError and
 * getErrors.
 */
#include "PwdDatabase.h"

#include "PwdFileFields.h"
#include "platform/DriveFile.h"
#include "platform/FileUtils.h"

#include <QDebug>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>

namespace
{
const quint16 EndOfRecord = 0xFFFF;
// Two bytes of type and four of size, the least a field can take.
const int FieldHeader = 6;
const int IconCount = 256;

// Bytes a field's reader takes from the data, whatever the field's size says:
// they must lie inside the file.
qint64 groupFieldWidth(quint16 type)
{
    // The widths match what toBytes writes: 4 for a number, 5 for a packed date, 2 for the level.
    // The title and unknown types give 0, so the field's own size alone limits them.
    switch (type) {
    case 1:
    case 6:
    case 8:
        return 4;
    case 3:
    case 4:
    case 5:
        return 5;
    case 7:
        return 2;
    default:
        return 0;
    }
}

qint64 entryFieldWidth(quint16 type)
{
    // As for groups: the record id, two numbers and three dates have fixed widths, while the five
    // texts are limited by their stated size.
    switch (type) {
    case 1:
        return PwdId::Size;
    case 2:
    case 3:
        return 4;
    case 9:
    case 10:
    case 11:
        return 5;
    default:
        return 0;
    }
}

// Writes the records' fields into one buffer sized in advance.
class Writer
{
public:
    // The address is taken once and no write is checked against the end, so the buffer must
    // already have its final size and must not be resized while the writer is in use.
    explicit Writer(QByteArray &buffer) : m_out(reinterpret_cast<unsigned char *>(buffer.data())) {}

    void header(quint16 type, quint32 size)
    {
        memcpyEnd16(m_out + m_at, type);
        memcpyEnd32(m_out + m_at + 2, size);
        m_at += FieldHeader;
    }
    void u32(quint16 type, quint32 value)
    {
        header(type, 4);
        memcpyEnd32(m_out + m_at, value);
        m_at += 4;
    }
    void u16(quint16 type, quint16 value)
    {
        header(type, 2);
        memcpyEnd16(m_out + m_at, value);
        m_at += 2;
    }
    void date(quint16 type, const QDateTime &value)
    {
        header(type, 5);
        dateToStruct(value, m_out + m_at);
        m_at += 5;
    }
    void text(quint16 type, const QByteArray &utf8)
    {
        // The stated size counts the closing zero byte: "Mail" is written with size 5 and takes 11
        // bytes with its header.
        header(type, quint32(utf8.size() + 1));
        std::memcpy(m_out + m_at, utf8.constData(), size_t(utf8.size()));
        m_out[m_at + utf8.size()] = 0;
        m_at += utf8.size() + 1;
    }
    void raw(quint16 type, const PwdId &id)
    {
        header(type, PwdId::Size);
        id.toRaw(m_out + m_at);
        m_at += PwdId::Size;
    }
    void end() { header(EndOfRecord, 0); }

    void seek(qint64 at) { m_at = at; }
    qint64 at() const { return m_at; }

private:
    unsigned char *m_out;
    qint64 m_at = 0;
};

bool commitWhole(DriveSaveFile &destination)
{
    return FileUtils::commitSaveFile(destination);
}
} // namespace

PwdDatabase::PwdDatabase() = default;

PwdDatabase::~PwdDatabase()
{
    delete file;
}

// ---- the file ---------------------------------------------------------------

bool PwdDatabase::openDatabase(QString path, QString &error)
{
    // The old file object goes first, so after a refused open file is null and saveDatabase
    // refuses too. The record lists are not cleared here; what is read is appended to them.
    delete file;
    file = nullptr;
    // Reading never creates a file that was not there, and never follows a
    // link or waits on a FIFO in its place.
    QFile source;
    QString refused;
    if (!DriveFile::openRead(source, path, &refused)) {
        qWarning() << "password database not read:" << refused;
        m_errors << tr("Could not open file.");
        return false;
    }
    // Kept for the name only: saving writes a new file.
    file = new QFile(path);
    QByteArray bytes = source.readAll();
    const bool read = readFromBytes(bytes, error);
    if (!bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    return read;
}

bool PwdDatabase::saveDatabase()
{
    // A store fresh from newDatabase has a file object without a name and is refused here until it
    // is given one.
    if (!file || file->fileName().isEmpty()) {
        m_errors << tr("Could not open file for writing.");
        return false;
    }
    if (file->isOpen())
        file->close();
    DriveSaveFile destination(file->fileName());
    if (!destination.open(QIODevice::WriteOnly)) {
        m_errors << tr("Could not open file for writing.");
        return false;
    }
    QByteArray bytes = toBytes();
    // A short write counts as a failure, and the bytes are wiped before the result is looked at,
    // so the plain passwords are overwritten on both paths.
    const bool written = destination.write(bytes) == bytes.size();
    OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    if (!written) {
        destination.cancelWriting();
        return false;
    }
    return commitWhole(destination);
}

bool PwdDatabase::closeDatabase()
{
    // Destroys the records, so every group or account pointer handed out earlier is dead after
    // this. Queued errors and the icon list stay.
    m_groups.clear();
    m_entries.clear();
    delete file;
    file = nullptr;
    return true;
}

void PwdDatabase::newDatabase()
{
    // Only the file object is replaced; the records in memory are left as they are.
    delete file;
    file = new QFile();
}

bool PwdDatabase::readFromBytes(const QByteArray &bytes, QString &error)
{
    const qint64 size = bytes.size();
    const char *data = bytes.constData();
    const auto *u = reinterpret_cast<const unsigned char *>(data);
    const QString outOfRange = tr("Unexpected error: Offset is out of range.");
    // The two counts take 8 bytes and are read before anything else is checked.
    if (size < 8) {
        error = outOfRange;
        return false;
    }
    // The counts are added in 64 bits so that two large ones cannot wrap round to a small sum.
    // With 136 bytes, (136 - 124) / 6 allows 2 records, so counts adding up to 3 are refused.
    quint32 groupCount = 0, entryCount = 0;
    memcpyEnd32(groupCount, u);
    memcpyEnd32(entryCount, u + 4);
    // Every record ends in a field of its own: counts the bytes left cannot
    // hold are damage (or another key), refused before anything is made.
    if (qint64(groupCount) + qint64(entryCount) > qMax<qint64>(0, size - HeaderSize) / FieldHeader) {
        error = outOfRange;
        return false;
    }

    // Stands at the start of a field header between calls of the lambda below, through the groups
    // and on into the accounts.
    qint64 offset = HeaderSize;
    // Reads one field at offset; false when it does not lie inside the file or
    // nothing follows it.
    auto field = [&](qint64 (*width)(quint16), auto &&read) -> bool {
        // Checked before the type and size are read, as those six bytes must lie inside the data
        // too.
        if (offset + FieldHeader > size)
            return false;
        quint16 type = 0;
        quint32 fieldSize = 0;
        memcpyEnd16(type, u + offset);
        memcpyEnd32(fieldSize, u + offset + 2);
        const qint64 dataAt = offset + FieldHeader;
        // Both the stated size and the bytes the reader takes must fit: a date field stating size
        // 0 still needs 5 bytes behind its header. The sums are 64-bit, so a size near 2^32 cannot
        // wrap.
        if (dataAt + qint64(fieldSize) > size || dataAt + width(type) > size)
            return false;
        read(type, fieldSize, data + dataAt);
        // Moves on by the stated size, not by the reader's width, so fields of unknown type are
        // stepped over. Each call advances at least 6 bytes, which ends the loops below on data
        // that never closes a record.
        offset = dataAt + qint64(fieldSize);
        // Even the last end field needs a byte after it; the padding tail written by toBytes
        // provides that.
        return offset < size;
    };

    // One scratch group takes the fields in turn and is copied into the list only at its end
    // field, so a record cut off halfway is never stored.
    CListGroup group;
    for (quint32 done = 0; done < groupCount;) {
        bool ended = false;
        if (!field(groupFieldWidth, [&](quint16 type, quint32 fieldSize, const char *at) {
                group.ReadGroupField(type, fieldSize, at);
                ended = type == EndOfRecord;
            })) {
            error = outOfRange;
            return false;
        }
        if (ended) {
            m_groups.push_back(std::make_unique<CListGroup>(group));
            ++done;
        }
    }

    CListEntry entry;
    for (quint32 done = 0; done < entryCount;) {
        bool ended = false;
        if (!field(entryFieldWidth, [&](quint16 type, quint32 fieldSize, const char *at) {
                entry.ReadEntryField(type, fieldSize, at);
                ended = type == EndOfRecord;
            })) {
            error = outOfRange;
            return false;
        }
        if (ended) {
            auto stored = std::make_unique<CListEntry>(entry);
            // The id is the account's running number in this read and does not come from the file;
            // what lasts across saves is recordId.
            stored->id = done;
            m_entries.push_back(std::move(stored));
            ++done;
        }
    }

    // Runs after the numbering, so ids can have gaps where such records stood.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [this](const std::unique_ptr<CListEntry> &e) { return IsDataStream(*e); }),
                    m_entries.end());
    return true;
}

QByteArray PwdDatabase::toBytes()
{
    struct EntryTexts {
        QByteArray title, url, userName, password, comment;
    };
    // The texts are converted once and kept, so the sizes added up below are those of the very
    // bytes written later.
    std::vector<QByteArray> groupTitles;
    std::vector<EntryTexts> entryTexts;
    groupTitles.reserve(m_groups.size());
    entryTexts.reserve(m_entries.size());

    // Covers the header and the fixed part of the padding tail. A group takes 84 bytes plus its
    // title, and the other 11 of its 95 go to the tail. One group "Mail" gives 248 + 95 + 4 = 347
    // bytes: 124 of header, 88 of record and 135 of tail.
    qint64 total = 2 * HeaderSize;
    for (auto &g : m_groups) {
        // A larger index leaves storedImage alone, so the number stored before is written again.
        if (g->image < quint32(IconCount))
            g->storedImage = g->image;
        groupTitles.push_back(g->title.toUtf8());
        total += 95 + groupTitles.back().size();
    }
    for (auto &e : m_entries) {
        if (e->image < quint32(IconCount))
            e->storedImage = e->image;
        entryTexts.push_back(
            {e->title.toUtf8(), e->url.toUtf8(), e->userName.toUtf8(), e->password.toUtf8(), e->comment.toUtf8()});
        const EntryTexts &t = entryTexts.back();
        // Must cover all fields of an account as written below; a field added there needs its 6
        // header bytes and its data added here, or the writer runs into the tail.
        total += 138 + t.title.size() + t.url.size() + t.userName.size() + t.password.size() + t.comment.size();
    }

    // The zero fill also supplies the reserved bytes between the two counts and the first record.
    QByteArray buffer(int(total), '\0');
    Writer out(buffer);
    auto *u = reinterpret_cast<unsigned char *>(buffer.data());
    // The counts are bare numbers without a field header, so they bypass the writer, which then
    // starts behind the file header.
    memcpyEnd32(u, quint32(m_groups.size()));
    memcpyEnd32(u + 4, quint32(m_entries.size()));
    out.seek(HeaderSize);
    for (size_t i = 0; i < m_groups.size(); ++i) {
        const CListGroup &g = *m_groups[i];
        // The type numbers and widths here must stay in step with groupFieldWidth, which decides
        // what is accepted on reading.
        out.u32(1, g.id);
        out.text(2, groupTitles[i]);
        out.date(3, g.creation);
        out.date(4, g.lastMod);
        out.date(5, g.lastAccess);
        out.u32(6, g.storedImage);
        out.u16(7, g.level);
        out.u32(8, g.flags);
        out.end();
    }
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const CListEntry &e = *m_entries[i];
        const EntryTexts &t = entryTexts[i];
        // Writes the lasting recordId; the running id is left out, as readFromBytes numbers the
        // accounts anew.
        out.raw(1, e.recordId);
        out.u32(2, e.groupId);
        out.u32(3, e.storedImage);
        out.text(4, t.title);
        out.text(5, t.url);
        out.text(6, t.userName);
        out.text(7, t.password);
        out.text(8, t.comment);
        out.date(9, e.creation);
        out.date(10, e.lastMod);
        out.date(11, e.lastAccess);
        out.end();
    }
    // Only these password copies are wiped here. The returned buffer still holds every text in
    // plain form, and whoever calls toBytes has to wipe it, as saveDatabase does.
    for (EntryTexts &t : entryTexts)
        OPENSSL_cleanse(t.password.data(), size_t(t.password.size()));
    // The rest is the zero padding tail.
    return buffer;
}

bool PwdDatabase::IsDataStream(CListEntry &entry)
{
    // All five conditions must hold, so a user's account that is merely titled "Data-Info" is
    // kept.
    return !entry.comment.isEmpty() && entry.title == QLatin1String("Data-Info") &&
           entry.userName == QLatin1String("SYSTEM") && entry.url == QLatin1String("$") && entry.image == 0;
}

QString PwdDatabase::getError()
{
    if (m_errors.isEmpty())
        return tr("Unknown Error");
    // Oldest message first, each handed out once.
    return m_errors.takeFirst();
}

QString PwdDatabase::getErrors()
{
    QString all;
    for (const QString &e : qAsConst(m_errors))
        all += e + QLatin1Char('\n');
    m_errors.clear();
    return all;
}

// ---- groups -----------------------------------------------------------------

CListGroup *PwdDatabase::group(unsigned long index)
{
    // A negative int passed as index turns into a huge unsigned value and also gives null.
    return index < m_groups.size() ? m_groups[index].get() : nullptr;
}

void PwdDatabase::setGroup(unsigned long index, CListGroup &group)
{
    // Overwrites the record in place, so pointers to it stay valid. The id and level are copied as
    // well, and the level must still fit the neighbours or the tree changes shape.
    if (index < m_groups.size())
        *m_groups[index] = group;
}

int PwdDatabase::numGroups()
{
    return int(m_groups.size());
}

unsigned int PwdDatabase::getNewGroupId()
{
    // Draws again on 0 or an id already taken, so the result is non-zero and unique among the
    // groups at this moment; it is not reserved until a group carries it.
    for (;;) {
        const quint32 candidate = QRandomGenerator::system()->generate();
        if (candidate != 0 && !isIdGroupInUse(candidate))
            return candidate;
    }
}

bool PwdDatabase::isIdGroupInUse(unsigned int id)
{
    return std::any_of(m_groups.begin(), m_groups.end(), [id](const auto &g) { return g->id == id; });
}

int PwdDatabase::subtreeEnd(int index) const
{
    // Gives the index just past the sub-tree; index itself must be valid. With levels 0, 1, 2, 1,
    // 0, index 1 gives 3 and index 0 gives 4.
    const quint16 level = m_groups[size_t(index)]->level;
    int end = index + 1;
    while (end < int(m_groups.size()) && m_groups[size_t(end)]->level > level)
        ++end;
    return end;
}

int PwdDatabase::findGroup(const CListGroup *group) const
{
    for (size_t i = 0; i < m_groups.size(); ++i) {
        if (m_groups[i]->id == group->id)
            return int(i);
    }
    return int(m_groups.size());
}

CListGroup *PwdDatabase::addGroup(CListGroup *parent)
{
    auto created = std::make_unique<CListGroup>();
    created->image = 0;
    created->id = getNewGroupId();
    // Taken before the move below; moving the unique_ptr does not move the record, so the address
    // stays right.
    CListGroup *stored = created.get();
    // No parent, or one that is not in the store, makes a top-level group at the end.
    const int p = parent ? getGroupIndex(parent) : numGroups();
    if (p >= numGroups()) {
        created->level = 0;
        m_groups.push_back(std::move(created));
    } else {
        created->level = quint16(m_groups[size_t(p)]->level + 1);
        // The end of the parent's sub-tree makes the new group its last child. With levels 0, 1, 0
        // and the first group as parent, it goes in at index 2 with level 1.
        m_groups.insert(m_groups.begin() + subtreeEnd(p), std::move(created));
    }
    return stored;
}

void PwdDatabase::deleteGroup(CListGroup *group)
{
    if (!group)
        return;
    const int i = getGroupIndex(group);
    if (i >= numGroups())
        return;
    const int end = subtreeEnd(i);
    // The ids of the whole sub-tree are collected while the groups still exist, so that the
    // accounts in sub-groups go too and none is left pointing at a missing group.
    QSet<quint32> ids;
    for (int j = i; j < end; ++j)
        ids.insert(m_groups[size_t(j)]->id);
    m_entries.erase(
        std::remove_if(m_entries.begin(), m_entries.end(), [&ids](const auto &e) { return ids.contains(e->groupId); }),
        m_entries.end());
    // From here on group itself and pointers to its sub-groups are dangling.
    m_groups.erase(m_groups.begin() + i, m_groups.begin() + end);
}

void PwdDatabase::deleteGroup(unsigned long id)
{
    const int i = getGroupIndex(id);
    if (i < numGroups())
        deleteGroup(m_groups[size_t(i)].get());
}

void PwdDatabase::insertGroups(int position, std::vector<std::unique_ptr<CListGroup>> &moved)
{
    // The position must already be counted without the moved groups, since both callers take them
    // out first. The pointers left in moved are null afterwards.
    m_groups.insert(m_groups.begin() + position, std::make_move_iterator(moved.begin()),
                    std::make_move_iterator(moved.end()));
}

void PwdDatabase::moveGroup(CListGroup *group, CListGroup *newParent, int position)
{
    if (!group)
        return;
    const int i = getGroupIndex(group);
    if (i >= numGroups())
        return;
    // A parent inside the moved sub-tree, or outside the store, would tear the tree.
    if (newParent && (getGroupIndex(newParent) >= numGroups() || isParentGroup(newParent, group)))
        return;
    // Counts descendants of every depth, so i to i + d is the whole sub-tree.
    const int d = getNumberOfChilds(group);
    const quint16 newLevel = newParent ? quint16(newParent->level + 1) : 0;
    // The shift works modulo 2^16, so it can also lower levels: from level 3 to 1 it is 65534, and
    // 3 + 65534 wraps to 1. Descendants get the same shift and keep their depth below the group.
    const quint16 shift = quint16(newLevel - m_groups[size_t(i)]->level);

    std::vector<std::unique_ptr<CListGroup>> moved;
    for (int j = i; j <= i + d; ++j) {
        // Leaves null pointers in m_groups until the erase below, so nothing that looks through
        // the groups may be called in between.
        moved.push_back(std::move(m_groups[size_t(j)]));
        moved.back()->level = quint16(moved.back()->level + shift);
    }
    m_groups.erase(m_groups.begin() + i, m_groups.begin() + i + d + 1);

    int at;
    if (newParent) {
        // Looked up after the erase, because a parent that stood behind the moved groups has a
        // smaller index now.
        const int p = getGroupIndex(newParent);
        const int c = getNumberOfChilds(newParent);
        if (position < 0) {
            at = p + 1 + c;
        } else {
            // Before the direct child at that position, or last when there are fewer.
            at = p + 1 + c;
            int children = 0;
            for (int j = p + 1; j <= p + c; ++j) {
                // The counter advances on direct children only. With levels 1, 2, 1 below the
                // parent, position 1 skips the grandchild and gives p + 3. The moved group is
                // already out and is not counted.
                if (m_groups[size_t(j)]->level == newParent->level + 1 && children++ == position) {
                    at = j;
                    break;
                }
            }
        }
    } else if (position < 0) {
        at = numGroups();
    } else {
        // Before the top-level group at that position, or last.
        at = numGroups();
        int tops = 0;
        for (int j = 0; j < numGroups(); ++j) {
            // The same count over top-level groups, each passed together with its sub-tree.
            if (m_groups[size_t(j)]->level == 0 && tops++ == position) {
                at = j;
                break;
            }
        }
    }
    insertGroups(at, moved);
}

void PwdDatabase::moveGroupDirectly(CListGroup *group, CListGroup *target)
{
    if (!group)
        return;
    const int i = getGroupIndex(group);
    if (i >= numGroups())
        return;
    // Also refuses the group as its own target, since isParentGroup is true for equal arguments.
    if (target && (getGroupIndex(target) >= numGroups() || isParentGroup(target, group)))
        return;
    const int d = getNumberOfChilds(group);
    // The group becomes the target's next sibling, at the target's level. Without a target it goes
    // to the very front as a top-level group.
    const quint16 newLevel = target ? target->level : 0;
    const quint16 shift = quint16(newLevel - m_groups[size_t(i)]->level);

    std::vector<std::unique_ptr<CListGroup>> moved;
    for (int j = i; j <= i + d; ++j) {
        moved.push_back(std::move(m_groups[size_t(j)]));
        moved.back()->level = quint16(moved.back()->level + shift);
    }
    m_groups.erase(m_groups.begin() + i, m_groups.begin() + i + d + 1);
    // After the target's own sub-tree, so that the tree stays whole.
    insertGroups(target ? subtreeEnd(getGroupIndex(target)) : 0, moved);
}

int PwdDatabase::getGroupIndex(CListGroup *group)
{
    // Goes by id, not by address, so a copy of a record finds the stored one. Null and unknown
    // groups give numGroups(), which callers test for; there is no -1.
    return group ? getGroupIndex((unsigned long)group->id) : numGroups();
}

int PwdDatabase::getGroupIndex(unsigned long id)
{
    for (size_t i = 0; i < m_groups.size(); ++i) {
        if ((unsigned long)m_groups[i]->id == id)
            return int(i);
    }
    return numGroups();
}

int PwdDatabase::getNumberOfChilds(CListGroup *group)
{
    // Null stands for the root and counts every group; an unknown group counts 0. Otherwise the
    // result includes grandchildren and deeper, not just direct children.
    if (!group)
        return numGroups();
    const int i = getGroupIndex(group);
    if (i >= numGroups())
        return 0;
    return subtreeEnd(i) - i - 1;
}

QList<unsigned int> PwdDatabase::getListChildId(CListGroup *group)
{
    QList<unsigned int> ids;
    // Unlike getNumberOfChilds, null gives an empty list here. The ids are those of all
    // descendants in tree order, without the group's own.
    if (!group)
        return ids;
    const int i = getGroupIndex(group);
    if (i >= numGroups())
        return ids;
    const int end = subtreeEnd(i);
    for (int j = i + 1; j < end; ++j)
        ids << m_groups[size_t(j)]->id;
    return ids;
}

bool PwdDatabase::isParentGroup(CListGroup *group, CListGroup *candidate)
{
    // True when candidate is group itself or one of its ancestors; mind the order of the
    // arguments. Two null pointers count as equal.
    if (group == candidate)
        return true;
    if (!group || !candidate)
        return false;
    const int a = getGroupIndex(group);
    const int b = getGroupIndex(candidate);
    // An ancestor stands before its descendants in the list, so a candidate further back cannot be
    // one.
    if (a >= numGroups() || b >= numGroups() || b > a)
        return false;
    if (b == a)
        return true;
    const quint16 level = m_groups[size_t(b)]->level;
    // A level at or above the candidate's on the way to group means the candidate's sub-tree ended
    // earlier. With levels 0, 1, 0, 1, index 0 is no ancestor of index 3, because index 2 is at
    // level 0 again.
    for (int j = b + 1; j <= a; ++j) {
        if (m_groups[size_t(j)]->level <= level)
            return false;
    }
    return true;
}

// ---- accounts ---------------------------------------------------------------

CListEntry *PwdDatabase::entry(unsigned long index)
{
    return index < m_entries.size() ? m_entries[index].get() : nullptr;
}

void PwdDatabase::setEntry(unsigned long index, CListEntry &entry)
{
    // Copies the whole record, id and recordId included, into the place pointers already refer to.
    if (index < m_entries.size())
        *m_entries[index] = entry;
}

int PwdDatabase::numEntries()
{
    return int(m_entries.size());
}

void PwdDatabase::deleteEntry(CListEntry *entry)
{
    if (!entry)
        return;
    // Matched by id, so a copy of the account works as well; pointers to the stored record are
    // dead afterwards.
    const quint32 id = entry->id;
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const auto &e) { return e->id == id; });
    if (it != m_entries.end())
        m_entries.erase(it);
}

void PwdDatabase::moveEntry(CListEntry *entry, CListGroup *group)
{
    // Only the reference changes; the account keeps its place in m_entries.
    if (entry && group)
        entry->groupId = group->id;
}

CListEntry *PwdDatabase::addEntry()
{
    CListEntry fresh;
    return addEntry(&fresh);
}

CListEntry *PwdDatabase::addEntry(CListEntry *entry)
{
    // One above the last account's id, 0 in an empty store. After the last account is deleted its
    // id is given out again, so ids should not be remembered past a deletion.
    entry->id = m_entries.empty() ? 0 : m_entries.back()->id + 1;
    // A fresh recordId replaces the one passed in, so adding a copy of an account gives a separate
    // record. Both ids are also set in the caller's object, while the store keeps its own copy.
    entry->recordId.generate();
    m_entries.push_back(std::make_unique<CListEntry>(*entry));
    return m_entries.back().get();
}

CListEntry *PwdDatabase::getEntry(const PwdId &recordId)
{
    for (const auto &e : m_entries) {
        if (e->recordId == recordId)
            return e.get();
    }
    return nullptr;
}

unsigned int PwdDatabase::getNewEntryId()
{
    for (;;) {
        const quint32 candidate = QRandomGenerator::system()->generate();
        if (candidate != 0 && !isIdEntryInUse(candidate))
            return candidate;
    }
}

bool PwdDatabase::isIdEntryInUse(unsigned int id)
{
    return std::any_of(m_entries.begin(), m_entries.end(), [id](const auto &e) { return e->id == id; });
}

// ---- icons ------------------------------------------------------------------

void PwdDatabase::setIcons(QVector<QPixmap> *icons)
{
    m_icons = icons;
}

QPixmap *PwdDatabase::icon(int index)
{
    // The pointer leads into the window's own list and holds only as long as that list is not
    // changed.
    if (m_icons && index >= 0 && index < m_icons->size() && index < IconCount)
        return &(*m_icons)[index];
    // One blank pixmap is made on first need and shared by all such calls.
    if (!m_blank)
        m_blank = std::make_unique<QPixmap>();
    return m_blank.get();
}

int PwdDatabase::numIcons()
{
    // Fixed, whatever the length of the list handed over; icon() answers for the indexes a shorter
    // list lacks.
    return IconCount;
}
