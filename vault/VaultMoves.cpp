#include "VaultMoves.h"

#include "UnnamedPayloads.h"
#include "VaultIndexFiles.h"
#include "VaultRecordFile.h"
#include "ZORFileSystem.h"
#include "ZORItemContainer.h"
#include "ZORVault.h"
#include "platform/DriveFile.h"
#include "platform/FileUtils.h"
#include "platform/SyncBatch.h"
#include "platform/WorkSteps.h"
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

#include <algorithm>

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
QSet<QByteArray> &released()
{
    static QSet<QByteArray> texts;
    return texts;
}

// Lines to go whose removal the drive refused, by "System Files": tried again
// with the next write there.
QHash<QString, QSet<QByteArray>> &refusedDrops()
{
    static QHash<QString, QSet<QByteArray>> drops;
    return drops;
}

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
    if (field.size() != 64)
        return false;
    for (const char c : field)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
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

bool parseLine(const QByteArray &text, Line &line)
{
    // Every field is plain ASCII, its other bytes percent-encoded.
    for (const char c : text)
        if ((c < 0x20 && c != '\t') || c > 0x7e)
            return false;
    const QList<QByteArray> fields = text.split('\t');
    if (fields.size() != 6)
        return false;
    line.text = text;
    line.key = QString::fromLatin1(fields.at(0));
    line.sourcePlace = QUrl::fromPercentEncoding(fields.at(1));
    line.gainerPlace = QUrl::fromPercentEncoding(fields.at(2));
    line.sourcePath = fields.at(3);
    line.gainerPath = fields.at(4);
    if (line.key.size() != 16 || !isDigest(line.key.toLatin1() + QByteArray(48, '0')) || !isPlace(line.sourcePlace) ||
        encoded(line.sourcePlace) != fields.at(1) || !isPlace(line.gainerPlace) ||
        encoded(line.gainerPlace) != fields.at(2) || !isDigest(line.sourcePath) || !isDigest(line.gainerPath))
        return false;
    if (fields.at(5) == "-")
        return true;
    for (const QByteArray &file : fields.at(5).split(',')) {
        const int at = file.indexOf('=');
        if (at <= 0)
            return false;
        const QString name = QUrl::fromPercentEncoding(file.left(at));
        const QByteArray identity = file.mid(at + 1);
        if (!isPayloadName(name) || QUrl::toPercentEncoding(name) != file.left(at) ||
            !VaultRecordFile::isIdentity(identity) || identity == VaultRecordFile::NoFile)
            return false;
        line.payloads << qMakePair(name, identity);
    }
    return true;
}

State read(const QString &systemFolder, QList<Line> &lines)
{
    lines.clear();
    QByteArray header;
    QList<QByteArray> texts;
    State state = VaultRecordFile::readLines(VaultMoves::path(systemFolder), {QByteArray(Header)}, MaxRecordBytes, What,
                                             &header, texts);
    for (const QByteArray &text : qAsConst(texts)) {
        Line line;
        if (!parseLine(text, line)) {
            lines.clear();
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << What << ZORLogger::detail(VaultMoves::path(systemFolder)) << "damaged";
            return State::Unreadable;
        }
        lines << line;
    }
    // A record with no line is never written (it is removed instead): one
    // cut right after its first line is damage, never "nothing waits".
    if (state == State::Read && lines.isEmpty()) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << What << ZORLogger::detail(VaultMoves::path(systemFolder)) << "holds no line";
        return State::Unreadable;
    }
    return state;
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
bool rewrite(const QString &systemFolder, const QList<Line> &add, const QSet<QByteArray> &drop,
             bool *tooLarge = nullptr)
{
    if (systemFolder.isEmpty())
        return false;
    QSet<QByteArray> gone = drop + refusedDrops().value(systemFolder);
    QList<Line> lines;
    // An unreadable record is kept aside first: this one is noted anew.
    if (read(systemFolder, lines) == State::Unreadable)
        keepAside(systemFolder);
    QList<Line> kept;
    QSet<QByteArray> present;
    for (const Line &line : qAsConst(lines))
        if (!gone.contains(line.text)) {
            kept << line;
            present.insert(line.text);
        }
    for (const Line &line : add)
        if (!present.contains(line.text)) {
            kept << line;
            present.insert(line.text);
        }
    // Read, sorted and written whole: one step for all of its lines.
    WorkSteps::done(lines.size() + add.size(), "the move record's rewrite");
    const QString target = VaultMoves::path(systemFolder);
    bool written = false;
    if (kept.size() == lines.size() && add.isEmpty()) {
        written = true;
    } else if (kept.isEmpty()) {
        written = VaultRecordFile::remove(target, systemFolder);
    } else {
        QByteArray text(Header);
        text += '\n';
        for (const Line &line : qAsConst(kept))
            text += line.text + '\n';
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

ZORVault *listedVault(ZORFileSystem *root, const QString &index)
{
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

// Every item of `vault` by the keyed digest of its path.
QHash<QByteArray, ZORItem *> itemsByPath(ZORVault *vault, const QByteArray &key)
{
    QHash<QByteArray, ZORItem *> items;
    QList<QPair<ZORItemContainer *, QStringList>> open{{vault, {}}};
    while (!open.isEmpty()) {
        const auto at = open.takeLast();
        for (int i = 0; i < at.first->getItemCount(); ++i) {
            ZORItem *child = at.first->getItemAt(i);
            const QStringList path = at.second + QStringList{child->GetDisplayName()};
            items.insert(pathDigest(key, path), child);
            if (auto *container = dynamic_cast<ZORItemContainer *>(child))
                open << qMakePair(container, path);
        }
    }
    return items;
}

// The items of vaults by the keyed digests of their paths, each vault's
// walked once for each key until forget().
class ItemsByPath
{
public:
    ZORItem *at(ZORVault *vault, const QByteArray &key, const QByteArray &digest)
    {
        if (!vault || !vault->isLoaded())
            return nullptr;
        const auto at = qMakePair(vault, key);
        auto found = m_byVault.find(at);
        if (found == m_byVault.end())
            found = m_byVault.insert(at, itemsByPath(vault, key));
        return found.value().value(digest);
    }
    void forget() { m_byVault.clear(); }

private:
    QHash<QPair<ZORVault *, QByteArray>, QHash<QByteArray, ZORItem *>> m_byVault;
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
    // The one listed vault but `except` that holds an item naming exactly
    // `names`; none where none or more than one does.
    ZORVault *holder(const QSet<QString> &names, const ZORVault *except)
    {
        if (names.isEmpty())
            return nullptr;
        build();
        ZORVault *found = nullptr;
        for (ZORVault *vault : qAsConst(m_byName).values(*names.cbegin())) {
            if (vault == except || vault == found || !at(vault, names))
                continue;
            if (found)
                return nullptr;
            found = vault;
        }
        return found;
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
    QHash<QString, QSet<QByteArray>> gone;
    QList<Noted> kept;
    ItemsByPath items;
    for (const Noted &note : qAsConst(noted())) {
        if (drop(note, items))
            gone[note.systemFolder].insert(note.line.text);
        else
            kept << note;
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
        for (const QString &name : payloadsOf(item.item))
            line.payloads << qMakePair(name, VaultRecordFile::identityOf(note.gainerFolder + QLatin1Char('/') + name));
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
    QHash<QString, QSet<QByteArray>> gone;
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
            gone[note.systemFolder].insert(note.line.text);
            continue;
        }
        // On the drive for the next login, which settles it.
        released().insert(note.line.text);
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

bool VaultMoves::dropLines(const QString &systemFolder, const QStringList &texts)
{
    QSet<QByteArray> drop;
    for (const QString &text : texts)
        drop.insert(text.toLatin1());
    for (const Noted &note : qAsConst(noted()))
        drop.remove(note.line.text);
    if (drop.isEmpty())
        return true;
    for (const QByteArray &text : qAsConst(drop))
        released().remove(text);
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
    QHash<QByteArray, QByteArray> renamed;
    const auto follow = [&](Line &line) {
        const bool source = line.sourcePlace == from;
        const bool gainer = line.gainerPlace == from;
        if (!source && !gainer)
            return false;
        if (source)
            line.sourcePlace = to;
        if (gainer)
            line.gainerPlace = to;
        const QByteArray was = line.text;
        line.text = lineText(line);
        renamed.insert(was, line.text);
        return true;
    };
    for (Noted &note : noted())
        if (note.systemFolder == systemFolder)
            follow(note.line);
    // On the drive in place, in the record's order: the latest move of an
    // item is its last line.
    QList<Line> lines;
    bool written = true;
    if (read(systemFolder, lines) == State::Read) {
        bool changed = false;
        QByteArray text(Header);
        text += '\n';
        for (Line &line : lines) {
            changed = follow(line) || changed;
            text += line.text + '\n';
        }
        if (changed && text.size() <= MaxRecordBytes)
            written = VaultRecordFile::write(path(systemFolder), systemFolder, text, MaxRecordBytes, What);
        else if (changed)
            written = false;
    }
    // What else knows a line by its text.
    const auto followSet = [&renamed](QSet<QByteArray> &texts) {
        for (auto text = renamed.cbegin(); text != renamed.cend(); ++text)
            if (texts.remove(text.key()))
                texts.insert(text.value());
    };
    followSet(released());
    if (refusedDrops().contains(systemFolder))
        followSet(refusedDrops()[systemFolder]);
    if (!written)
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << What << "not rewritten after a vault's index changed place";
    return written;
}

QList<VaultMoves::Settled> VaultMoves::settle(const QString &systemFolder, const QByteArray &pathKey,
                                              ZORFileSystem *root, const TakeOut &takeOut)
{
    QList<Settled> settled;
    QList<Line> lines;
    if (systemFolder.isEmpty() || !root)
        return settled;
    const State state = read(systemFolder, lines);
    if (state == State::Unreadable) {
        keepAside(systemFolder);
        Settled word;
        word.outcome = Outcome::Unreadable;
        settled << word;
        return settled;
    }
    if (state != State::Read || pathKey.isEmpty())
        return settled;
    const QString mount = VaultRecordFile::mountOf(systemFolder);
    // This run's own lines: a command's, or kept for a save it owes.
    QSet<QByteArray> own;
    for (const Noted &note : qAsConst(noted()))
        own.insert(note.line.text);

    // Each place an item may be in: a vault and the item's path there.
    struct Place {
        ZORVault *vault = nullptr;
        QByteArray digest;
        ZORItem *item = nullptr; // as read, before anything is taken out
        // The files the line names, by which it is found where its path
        // changed since.
        QSet<QString> names;
        // The vault was found by them, not at the place the line names:
        // nothing is taken out of it.
        bool followed = false;
        QString shown;
        QSet<QString> payloads;
        int group = 0;
        // Taken out (0) or kept (1), where it holds the item.
        int decided = -1;
        bool holds = false; // once the items are taken out
    };
    // A line: the item moved from one place to the other.
    struct Move {
        int line = 0;
        int from = 0;
        int to = 0;
        bool proven = false;
    };
    QVector<Place> places;
    QHash<QPair<ZORVault *, QByteArray>, int> placeAt;
    QVector<Move> moves;
    QSet<QByteArray> dropNow;
    QSet<QByteArray> seen;
    // The copies moves left where their vault does not hold the item, by
    // folder; each move's once in each folder.
    QHash<QString, QList<QPair<QString, QByteArray>>> leftCopies;
    QSet<QPair<QString, int>> cleared;
    // The words of lines one of whose vaults left the list.
    QList<Settled> leftList;
    ItemsByPath items;
    ItemsByPayload byPayload(root);
    // The item at its path in its vault, or else the one that names the files.
    const auto itemAt = [&](ZORVault *vault, const QByteArray &digest, const QSet<QString> &names) {
        ZORItem *item = items.at(vault, pathKey, digest);
        QSet<QString> within;
        if (names.isEmpty() || (item && payloadsWithin(item, names, within) && within.size() == names.size()))
            return item;
        ZORItem *named = byPayload.at(vault, names);
        return named ? named : item;
    };
    const auto placeOfItem = [&](ZORVault *vault, const QByteArray &digest, const QSet<QString> &names,
                                 bool followed) {
        ZORItem *item = itemAt(vault, digest, names);
        // One item is one place, by whichever path a line found it.
        const auto at = qMakePair(vault, item ? QByteArray::number(quintptr(item)) : digest);
        const auto found = placeAt.constFind(at);
        if (found != placeAt.constEnd()) {
            places[found.value()].followed = places.at(found.value()).followed || followed;
            return found.value();
        }
        Place place;
        place.vault = vault;
        place.digest = digest;
        place.names = names;
        place.followed = followed;
        place.item = item;
        if (place.item) {
            place.shown = shownPath(place.item);
            place.payloads = payloadsOf(place.item);
        }
        place.group = places.size();
        places << place;
        placeAt.insert(at, places.size() - 1);
        return places.size() - 1;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const Line &line = lines.at(i);
        // The same line twice is one move.
        if (own.contains(line.text) || seen.contains(line.text))
            continue;
        seen.insert(line.text);
        // Only vaults of the list: the record never names the file that is read or written.
        ZORVault *source = listedVault(root, indexAt(mount, line.sourcePlace));
        ZORVault *gainer = listedVault(root, indexAt(mount, line.gainerPlace));
        const QSet<QString> names = payloadNames(line);
        // A vault no longer where the line names it (a rename or Locate the
        // line could not follow, a kill between), or one there that holds
        // nothing of the item (another vault took its name since), is the one
        // other listed vault that holds the item's files.
        const auto elsewhere = [&](ZORVault *&vault, const QByteArray &digest, ZORVault *other,
                                   const QByteArray &otherDigest) {
            // One at its place is judged against the other vault only, and
            // only where that one holds the item: else it is in one vault
            // at most, and the line says nothing more of it.
            if (vault && (!other || !vault->isLoaded() || itemAt(vault, digest, names)))
                return false;
            if (other && (!other->isLoaded() || !itemAt(other, otherDigest, names)))
                return false;
            ZORVault *holder = byPayload.holder(names, other);
            if (!holder || holder == vault)
                return false;
            vault = holder;
            return true;
        };
        const bool sourceFollowed = elsewhere(source, line.sourcePath, gainer, line.gainerPath);
        const bool gainerFollowed = elsewhere(gainer, line.gainerPath, source, line.sourcePath);
        if (source == gainer || (!source && !gainer)) {
            // Another drive's, or both vaults removed: nothing of it is here.
            ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
                << "a move cut short names no vault listed now; its line goes";
            dropNow.insert(line.text);
            continue;
        }
        ZORVault *listed = source ? source : gainer;
        if (!listed->isLoaded() || (source && gainer && !source->isLoaded()) || (gainer && !gainer->isLoaded())) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "a move cut short names vaults not read now; left for a later login";
            continue;
        }
        if (!source || !gainer) {
            // One vault was removed from the list since: it may still hold a
            // copy on the disk. Told where the other holds the item, never
            // taken out of it; the line goes once the word is read.
            const ZORItem *item =
                itemAt(listed, source ? line.sourcePath : line.gainerPath, names);
            if (!item) {
                ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "an item of a move cut short is in no vault listed now; its line goes";
                dropNow.insert(line.text);
                continue;
            }
            Settled word;
            word.outcome = Outcome::LeftList;
            word.lines << QString::fromLatin1(line.text);
            word.afterLock = released().remove(line.text);
            word.itemPath = shownPath(item);
            word.source = nameOf(source, line.sourcePlace);
            word.gainer = nameOf(gainer, line.gainerPlace);
            word.sourceLeftList = !source;
            leftList << word;
            continue;
        }
        moves << Move{i, placeOfItem(source, line.sourcePath, names, sourceFollowed),
                      placeOfItem(gainer, line.gainerPath, names, gainerFollowed), false};
    }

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

    // A move is proven where the gainer's index, read as it is on the drive,
    // holds the item with exactly the files the line names, each still as
    // the move wrote it, and the place it left names the same files.
    QHash<QString, QByteArray> identities;
    for (Move &move : moves) {
        const Line &line = lines.at(move.line);
        const Place &from = places.at(move.from);
        const Place &to = places.at(move.to);
        if (!from.item || !to.item || from.followed || to.vault->loadedFromBackup() || to.vault->owesSave())
            continue;
        QSet<QString> recorded;
        for (const auto &payload : line.payloads)
            recorded.insert(payload.first);
        if (from.payloads != recorded || to.payloads != recorded)
            continue;
        bool whole = true;
        const QString folder = to.vault->GetFullPhysicalPath();
        for (int p = 0; whole && p < line.payloads.size(); ++p) {
            const QString file = folder + QLatin1Char('/') + line.payloads.at(p).first;
            auto identity = identities.constFind(file);
            if (identity == identities.constEnd())
                identity = identities.insert(file, VaultRecordFile::identityOf(file));
            whole = identity.value() == line.payloads.at(p).second;
        }
        move.proven = whole;
    }

    // Which copies stay: every place no proven move leaves from, and whatever
    // reaches one by proven moves goes. Where the item went round, the copy
    // the latest move made stays.
    QVector<QVector<int>> movesInto(places.size());
    QVector<int> movesOut(places.size(), 0);
    QVector<int> proven;
    for (int m = 0; m < moves.size(); ++m) {
        if (!moves.at(m).proven)
            continue;
        movesInto[moves.at(m).to] << m;
        ++movesOut[moves.at(m).from];
        proven << m;
    }
    QVector<int> reached;
    const auto keep = [&](int at) {
        places[at].decided = 1;
        reached << at;
    };
    const auto spread = [&] {
        while (!reached.isEmpty()) {
            const int at = reached.takeLast();
            for (int m : qAsConst(movesInto.at(at))) {
                const int from = moves.at(m).from;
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
    std::sort(proven.begin(), proven.end(), [&moves](int a, int b) { return moves.at(a).line > moves.at(b).line; });
    for (int m : qAsConst(proven)) {
        if (places.at(moves.at(m).from).decided < 0 && places.at(moves.at(m).to).decided < 0) {
            keep(moves.at(m).to);
            spread();
        }
    }

    // An item that holds a copy that stays is not taken out; one inside an
    // item taken out goes with it.
    QHash<ZORItem *, int> goes;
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
    for (int at = 0; at < places.size(); ++at) {
        if (places.at(at).decided != 0)
            continue;
        bool within = false;
        for (const ZORItem *above = places.at(at).item->GetParent(); above && !within; above = above->GetParent())
            within = goes.contains(const_cast<ZORItem *>(above));
        if (!within)
            taken << qMakePair(places.at(at).vault, places.at(at).item);
    }
    if (!taken.isEmpty() && takeOut)
        takeOut(taken);

    // What each place holds now; one whose take-out was refused keeps its
    // copy on the disk.
    items.forget();
    byPayload.forget();
    for (Place &place : places)
        place.holds = place.item && (itemAt(place.vault, place.digest, place.names) ||
                                     (place.decided == 0 && place.vault->owesSave()));

    // One word for each item.
    QVector<int> order;
    QHash<int, QVector<int>> movesOf;
    for (int m = 0; m < moves.size(); ++m) {
        const int group = groupOf(moves.at(m).from);
        if (!movesOf.contains(group))
            order << group;
        movesOf[group] << m;
    }
    for (int group : qAsConst(order)) {
        const QVector<int> &its = movesOf.value(group);
        Settled word;
        QList<const Line *> itsLines;
        for (int m : its) {
            const Line &line = lines.at(moves.at(m).line);
            itsLines << &line;
            word.lines << QString::fromLatin1(line.text);
            word.afterLock = released().remove(line.text) || word.afterLock;
        }
        const auto named = [&word, &places, &moves](int m) {
            word.source = places.at(moves.at(m).from).vault->GetDisplayName();
            word.gainer = places.at(moves.at(m).to).vault->GetDisplayName();
        };
        const auto shownFrom = [&places](int at) { return places.at(at).shown; };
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
            word.itemPath = shownFrom(moves.at(refused).to);
            for (int m : its) {
                Noted note;
                note.line = lines.at(moves.at(m).line);
                note.systemFolder = systemFolder;
                note.source = places.at(moves.at(m).from).vault;
                note.gainer = places.at(moves.at(m).to).vault;
                note.gainerFolder = note.gainer->GetFullPhysicalPath();
                note.state = Noted::Owed;
                note.pathKey = pathKey;
                note.itemPath = word.itemPath;
                if (!own.contains(note.line.text)) {
                    own.insert(note.line.text);
                    noted() << note;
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
                const QString folder = place.vault->GetFullPhysicalPath();
                if (holders.isEmpty() || place.holds || place.vault->owesSave() || cleared.contains({folder, m}))
                    continue;
                cleared.insert({folder, m});
                leftCopies[folder] << lines.at(moves.at(m).line).payloads;
            }
        }
        if (holders.isEmpty()) {
            // Deleted or moved on since, or a line of another drive's key.
            ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
                << "an item of a move cut short is in neither vault; its line goes";
            for (const Line *line : qAsConst(itsLines))
                dropNow.insert(line->text);
            continue;
        }
        word.itemPath = shownFrom(holders.first());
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
    // Each folder's indexes read once for all its items, before the lines
    // that name those copies go.
    for (auto folder = leftCopies.cbegin(); folder != leftCopies.cend(); ++folder)
        UnnamedPayloads::removeCopies(folder.key(), folder.value());
    if (!dropNow.isEmpty())
        rewrite(systemFolder, {}, dropNow);
    return settled + leftList;
}
