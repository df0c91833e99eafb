#include "VaultMoves.h"

#include "VaultIndexFiles.h"
#include "VaultRecordFile.h"
#include "ZORFileSystem.h"
#include "ZORItemContainer.h"
#include "ZORVault.h"
#include "platform/DriveFile.h"
#include "platform/FileUtils.h"
#include "platform/SyncBatch.h"
#include "platform/ZORLogger.h"
#include "platform/ZORStick.h"
#include "platform/ZORStickManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSet>
#include <QUrl>

#include <cerrno>
#include <unistd.h>

namespace
{
const char Header[] = "tarnwell vault moves 1";
// A folder of many files is one line per item with a field per file: a few
// megabytes hold hundreds of thousands.
const qint64 MaxRecordBytes = 16 * 1024 * 1024;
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

// The notes this run wrote and has not dropped, with the "System Files" that
// holds each.
QHash<QString, QString> &sessionNotes()
{
    static QHash<QString, QString> notes;
    return notes;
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
    return state;
}

bool write(const QString &systemFolder, const QList<Line> &lines)
{
    const QString target = VaultMoves::path(systemFolder);
    if (lines.isEmpty())
        return VaultRecordFile::remove(target, systemFolder);
    QByteArray text(Header);
    text += '\n';
    for (const Line &line : lines)
        text += lineText(line) + '\n';
    return VaultRecordFile::write(target, systemFolder, text, MaxRecordBytes, What);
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

QString VaultMoves::record(const QString &systemFolder, const QByteArray &pathKey)
{
    const QList<Pending> moved = pending();
    pending().clear();
    if (systemFolder.isEmpty() || pathKey.isEmpty())
        return QString();
    const QString mount = VaultRecordFile::mountOf(systemFolder);
    quint32 random[2];
    QRandomGenerator::system()->fillRange(random);
    const QString key = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(random), 8).toHex());
    QList<Line> lines;
    for (const Pending &item : moved) {
        ZORVault *gainer = vaultOf(item.item);
        // Moved within its vault, or gone again: one save, nothing to note.
        if (!item.item || !item.from || !gainer || gainer == item.from)
            continue;
        Line line;
        line.key = key;
        line.sourcePlace = placeOf(mount, item.from->getVaultIdxFileName());
        line.gainerPlace = placeOf(mount, gainer->getVaultIdxFileName());
        line.sourcePath = pathDigest(pathKey, item.path);
        line.gainerPath = pathDigest(pathKey, pathIn(item.item, gainer));
        const QString folder = gainer->GetFullPhysicalPath();
        for (const QString &name : payloadsOf(item.item))
            line.payloads << qMakePair(name, VaultRecordFile::identityOf(folder + QLatin1Char('/') + name));
        if (line.sourcePlace.isEmpty() || line.gainerPlace.isEmpty())
            continue;
        lines << line;
    }
    if (lines.isEmpty())
        return QString();
    QList<Line> earlier;
    // An unreadable record is kept aside first: this move is noted anew.
    if (read(systemFolder, earlier) == State::Unreadable)
        keepAside(systemFolder);
    if (!write(systemFolder, earlier + lines))
        return QString();
    sessionNotes().insert(key, systemFolder);
    return key;
}

void VaultMoves::sessionEnded()
{
    QHash<QString, QSet<QString>> byFolder;
    for (auto note = sessionNotes().cbegin(); note != sessionNotes().cend(); ++note)
        byFolder[note.value()].insert(note.key());
    sessionNotes().clear();
    for (auto folder = byFolder.cbegin(); folder != byFolder.cend(); ++folder) {
        QList<Line> lines;
        if (read(folder.key(), lines) != State::Read)
            continue;
        QList<Line> kept;
        for (const Line &line : qAsConst(lines))
            if (!folder.value().contains(line.key))
                kept << line;
        if (kept.size() != lines.size())
            write(folder.key(), kept);
    }
}

bool VaultMoves::done(const QString &systemFolder, const QString &key)
{
    sessionNotes().remove(key);
    QList<Line> lines;
    if (key.isEmpty() || read(systemFolder, lines) != State::Read)
        return true;
    QList<Line> kept;
    for (const Line &line : qAsConst(lines))
        if (line.key != key)
            kept << line;
    return kept.size() == lines.size() || write(systemFolder, kept);
}

bool VaultMoves::dropLines(const QString &systemFolder, const QStringList &texts)
{
    QList<Line> lines;
    if (texts.isEmpty() || read(systemFolder, lines) != State::Read)
        return true;
    QList<Line> kept;
    for (const Line &line : qAsConst(lines))
        if (!texts.contains(QString::fromLatin1(line.text)))
            kept << line;
    return kept.size() == lines.size() || write(systemFolder, kept);
}

QList<VaultMoves::Settled> VaultMoves::settle(const QString &systemFolder, const QByteArray &pathKey,
                                              ZORFileSystem *root)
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
    QHash<ZORVault *, QHash<QByteArray, ZORItem *>> byPath;
    const auto itemAt = [&](ZORVault *vault, const QByteArray &digest) -> ZORItem * {
        if (!vault || !vault->isLoaded())
            return nullptr;
        auto found = byPath.find(vault);
        if (found == byPath.end())
            found = byPath.insert(vault, itemsByPath(vault, pathKey));
        return found.value().value(digest);
    };
    QStringList foreign;
    for (const Line &line : qAsConst(lines)) {
        if (sessionNotes().contains(line.key))
            continue;
        // Only vaults of the list: the record never names the file that is read or written.
        ZORVault *source = root->vaultOfIndexFile(indexAt(mount, line.sourcePlace));
        ZORVault *gainer = root->vaultOfIndexFile(indexAt(mount, line.gainerPlace));
        ZORItem *left = itemAt(source, line.sourcePath);
        ZORItem *gained = itemAt(gainer, line.gainerPath);
        QSet<QString> recorded;
        for (const auto &payload : line.payloads)
            recorded.insert(payload.first);
        // The gainer's index as it is on the drive, naming the very files the
        // move wrote, each still as the move wrote it.
        bool whole = gained && !gainer->loadedFromBackup() && payloadsOf(gained) == recorded;
        for (const auto &payload : line.payloads)
            whole = whole && VaultRecordFile::identityOf(gainer->GetFullPhysicalPath() + QLatin1Char('/') +
                                                         payload.first) == payload.second;
        Settled word;
        word.line = QString::fromLatin1(line.text);
        word.source = source ? source->GetDisplayName() : VaultIndexFiles::vaultName(indexAt(mount, line.sourcePlace));
        word.gainer = gainer ? gainer->GetDisplayName() : VaultIndexFiles::vaultName(indexAt(mount, line.gainerPlace));
        const ZORItem *shown = gained ? gained : left;
        if (shown)
            word.itemPath = pathIn(shown, vaultOf(shown)).join(QLatin1Char('/'));
        if (!source || !gainer || !source->isLoaded() || !gainer->isLoaded()) {
            // A vault not read now: what it holds cannot be told.
            if (shown) {
                word.outcome = Outcome::Unproven;
                settled << word;
            } else {
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "a move cut short names vaults not read now; left for a later login";
            }
            continue;
        }
        if (!left && !gained) {
            // Nothing happens to the vaults between a kill and this login:
            // a line whose place is in neither was written under another
            // drive's key, or is damaged.
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "an item of a move cut short is in neither vault's index as noted";
            foreign << word.line;
            continue;
        }
        if (left && gained && whole && payloadsOf(left) == recorded) {
            word.outcome = Outcome::Finished;
            word.takeOut = left;
            word.sourceVault = source;
        } else if (left && gained) {
            // Both hold something at its place, and the gainer's copy is not
            // proven the move's whole one or the source's is another since:
            // nothing is taken out on a guess.
            word.outcome = Outcome::Unproven;
        } else {
            word.outcome = gained ? Outcome::Finished : Outcome::Stayed;
        }
        settled << word;
    }
    if (!foreign.isEmpty()) {
        // Kept aside whole for whoever looks into it; the lines told now
        // stay in a record of their own until their words are read.
        keepAside(systemFolder);
        QList<Line> told;
        for (const Line &line : qAsConst(lines))
            if (!foreign.contains(QString::fromLatin1(line.text)))
                told << line;
        write(systemFolder, told);
        Settled word;
        word.outcome = Outcome::Unreadable;
        settled << word;
    }
    return settled;
}
