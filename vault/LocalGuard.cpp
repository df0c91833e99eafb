#include "LocalGuard.h"

#include "DriveFile.h"
#include "MainWindowState.h"
#include "UnnamedPayloads.h"
#include "VaultIndexFiles.h"
#include "ZORFileSystem.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "ZORVault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const QLatin1String SystemFolderName("System Files");
// The icon the program puts in the drive's own folder and in each vault's.
const QLatin1String IconName("vnox_vault.icns");

int g_looks = 0;

QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString lastPart(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Whether the entry at `asked`, not followed, is the entry at `own`: `own`
// is held open while `asked` is looked at, since FAT and exFAT make a
// number up when they read an entry into memory and keep it only while the
// entry stays there.
bool sameEntry(const QString &own, const QString &asked)
{
    const int fd = ::open(QFile::encodeName(own).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat held;
    struct stat seen;
    const bool same = ::fstat(fd, &held) == 0 && ::lstat(QFile::encodeName(asked).constData(), &seen) == 0 &&
                      held.st_dev == seen.st_dev && held.st_ino == seen.st_ino;
    ::close(fd);
    return same;
}
} // namespace

struct LocalGuard::Look {
    // A kept place, or a folder on the way down to one.
    struct Node {
        QString name;
        // The whole path as the place spells it.
        QString path;
        int parent = -1;
        // Its kept entries below, by their own names.
        QHash<QString, int> children;
        // Other names asked here: the child each reaches, -1 for none.
        QHash<QString, int> reached;
        // The folder's own entries, listed once when a name in another case is asked.
        bool listed = false;
        QSet<QString> entries;
        // A drive's own folder, its "System Files", or a folder above them.
        bool holdsDrive = false;
        bool driveArea = false;
        // A drive's "System Files": everything in it is the drive's.
        bool driveSystem = false;
        // The drive whose mount point, own folder or "System Files" this is.
        int drive = -1;
        // A drive's own folder or a vault's folder: nothing in it may be added.
        bool area = false;
        // The first vault whose folder is this or lies below it.
        int holdsVault = INT_MAX;
        // The first vault whose "System Files" this is.
        int vaultSystem = INT_MAX;
        // The vaults whose folder this is, in order.
        QVector<int> vaults;
    };
    struct Vault {
        // Set for a vault of the session's list.
        QPointer<const ZORVault> item;
        QString name;
        bool loaded = false;
        QString index;
        QString drive;
        bool workingDrive = false;
        // The names of the encrypted files its index names, read on first need.
        bool named = false;
        // Neither its index nor its ".bak" read: it may name any file of the
        // encrypted files' form.
        bool unsettled = false;
        QSet<QString> payloads;
        // The same, case folded, for a drive that ignores case.
        QHash<QString, QString> folded;
    };
    // Where a folder lies among the kept places.
    struct Place {
        // The deepest kept place or folder on the way to one it is or lies in.
        int node = 0;
        // The folder is that very node.
        bool exact = true;
        // It is or lies in a drive's "System Files".
        bool driveWithin = false;
        // It is or lies in a vault's "System Files": the first such vault.
        int vaultPart = INT_MAX;
        // It is or lies in a drive's own folder or a vault's folder.
        bool inArea = false;
    };
    // What one spelling of an entry is to the kept places.
    struct Judged {
        DriveGround drive = DriveGround::None;
        int holds = INT_MAX;
        int part = INT_MAX;
        // The drive of `drive`, -1 for a folder above the drives.
        int driveNumber = -1;
        // The entry is a kept place or a folder above one.
        bool isNode = false;
        bool inArea = false;
    };

    // The root first.
    QVector<Node> nodes;
    struct Drive {
        QString mount;
        bool working = false;
    };
    QVector<Drive> drives;
    QVector<Vault> vaults;
    // The index file of each vault kept, as spelled: its number.
    QHash<QString, int> vaultIndexes;
    // The drives whose list does not read: below their mount points any
    // folder whose "System Files" holds index files is a vault's.
    struct Unlisted {
        QString mount;
        bool working = false;
        // The drive's own device: nothing below it on another disk is walked.
        dev_t device = 0;
    };
    QVector<Unlisted> unlistedDrives;
    // Such folders as found: the vaults whose index files lie there, none
    // for a folder that is no vault's.
    QHash<QString, QVector<int>> foundFolders;
    // Such folders and those that hold one below: the first vault, INT_MAX for none.
    QHash<QString, int> foundBelow;
    QHash<QString, Place> places;
    // Folders as spelled, resolved ("" for one that is not there).
    QHash<QString, QString> resolved;

    Look()
    {
        Node root;
        root.path = QStringLiteral("/");
        nodes.append(root);
    }

    QString resolvedFolder(const QString &folder)
    {
        const auto found = resolved.constFind(folder);
        if (found != resolved.constEnd())
            return found.value();
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        resolved.insert(folder, canonical);
        return canonical;
    }

    // An entry as spelled and with the folders above it resolved ("" when
    // they are not there): the entry itself (a link is the link, not where
    // it leads), however it is reached.
    struct Spellings {
        QString spelled;
        QString resolved;
        QStringList all() const
        {
            return resolved.isEmpty() || resolved == spelled ? QStringList{spelled} : QStringList{spelled, resolved};
        }
    };
    Spellings spellingsOf(const QString &path)
    {
        const QFileInfo info(path);
        Spellings spellings{QDir::cleanPath(info.absoluteFilePath()), QString()};
        const QString folder = resolvedFolder(QDir::cleanPath(info.absolutePath()));
        if (!folder.isEmpty())
            spellings.resolved = QDir::cleanPath(folder + QLatin1Char('/') + info.fileName());
        return spellings;
    }

    // A place's path by every name it may be reached under: as spelled, its
    // folders resolved, and resolved whole (a folder that is a link).
    QStringList placesOf(const QString &path)
    {
        QStringList all = spellingsOf(path).all();
        const QString whole = QFileInfo(path).canonicalFilePath();
        if (!whole.isEmpty() && !all.contains(whole))
            all << whole;
        return all;
    }

    // The node of a clean absolute path, made with the folders above it.
    int nodeAt(const QString &path)
    {
        int at = 0;
        const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString &part : parts) {
            const int child = nodes.at(at).children.value(part, -1);
            if (child >= 0) {
                at = child;
                continue;
            }
            Node node;
            node.name = part;
            node.path = joined(nodes.at(at).path, part);
            node.parent = at;
            nodes.append(node);
            nodes[at].children.insert(part, int(nodes.size()) - 1);
            at = int(nodes.size()) - 1;
        }
        return at;
    }

    void addDrive(const QString &mount, const QString &area, const QString &system, bool working)
    {
        const int number = int(drives.size());
        drives.append({mount, working});
        // The drive and every folder above it hold its own folder.
        const int root = nodeAt(mount);
        for (int at = root; at >= 0; at = nodes.at(at).parent)
            nodes[at].holdsDrive = true;
        nodes[root].drive = number;
        Node &own = nodes[nodeAt(area)];
        own.holdsDrive = own.driveArea = own.area = true;
        own.drive = number;
        Node &inside = nodes[nodeAt(system)];
        inside.holdsDrive = inside.driveSystem = true;
        inside.drive = number;
    }

    // The drive whose mount point the node is or lies below, -1 for none.
    int driveAt(int at) const
    {
        for (; at >= 0; at = nodes.at(at).parent)
            if (nodes.at(at).drive >= 0)
                return nodes.at(at).drive;
        return -1;
    }

    // The vault's number; a vault already kept under that index file keeps its own.
    int numberOf(const Vault &vault)
    {
        const QString index = QDir::cleanPath(vault.index);
        const auto known = vaultIndexes.constFind(index);
        if (known != vaultIndexes.constEnd())
            return known.value();
        vaults.append(vault);
        vaultIndexes.insert(index, int(vaults.size()) - 1);
        return int(vaults.size()) - 1;
    }

    void addVault(const Vault &vault, const QString &folder)
    {
        const int known = int(vaults.size());
        const int number = numberOf(vault);
        if (number < known)
            return;
        for (const QString &place : placesOf(folder)) {
            const int at = nodeAt(place);
            if (nodes.at(at).vaults.isEmpty() || nodes.at(at).vaults.last() != number)
                nodes[at].vaults.append(number);
            nodes[at].area = true;
            for (int above = at; above >= 0; above = nodes.at(above).parent)
                nodes[above].holdsVault = qMin(nodes.at(above).holdsVault, number);
        }
        for (const QString &place : placesOf(joined(folder, SystemFolderName))) {
            Node &node = nodes[nodeAt(place)];
            node.vaultSystem = qMin(node.vaultSystem, number);
        }
    }

    // The vaults a drive holds as the drive itself tells: those of its list,
    // or, when its list does not read, those whose index files lie in its
    // own folder. The working drive's list, once the session has read it, is
    // what the session holds.
    void addDriveVaults(const ZORStick &drive)
    {
        const QString mount = QDir::cleanPath(drive.getVolumeName());
        const QString system = drive.getPhysicalSystemPath();
        const bool working = drive.getSerialNo() == MainWindowState::workingDeviceID;
        const QString list = system + QStringLiteral("/filesys.zor");
        if (working && ZORFileSystem::getInstance()->holdsList(list))
            return;
        Vault kept;
        kept.drive = mount;
        kept.workingDrive = working;
        bool read = false;
        const QList<ZORFileSystem::ListedVault> listed = ZORFileSystem::listedVaults(list, &read);
        if (read) {
            for (const ZORFileSystem::ListedVault &vault : listed) {
                // A vault of the drive kept on the computer is where its path says.
                const QStringList folders = vault.onVolume ? ZORFileSystem::placesOnVolume(vault, mount)
                                            : QDir::isAbsolutePath(vault.folder)
                                                ? QStringList{QDir::cleanPath(vault.folder)}
                                                : QStringList();
                for (const QString &folder : folders) {
                    kept.name = vault.name;
                    kept.index = joined(folder, SystemFolderName) + QLatin1Char('/') + vault.name + QLatin1Char('-') +
                                 vault.serial + QStringLiteral(".idx");
                    addVault(kept, folder);
                }
            }
            return;
        }
        struct stat root;
        if (::stat(QFile::encodeName(mount).constData(), &root) == 0)
            unlistedDrives.append({mount, working, root.st_dev});
        for (const QString &entry : VaultIndexFiles::indexNames(system)) {
            kept.name = VaultIndexFiles::vaultName(entry);
            kept.index = system + QLatin1Char('/') + entry;
            addVault(kept, drive.getPhysicalDrive());
        }
    }

    const QSet<QString> &entriesOf(int at)
    {
        Node &node = nodes[at];
        if (!node.listed) {
            const QStringList entries =
                QDir(node.path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            node.entries = QSet<QString>(entries.cbegin(), entries.cend());
            node.listed = true;
        }
        return node.entries;
    }

    // Whether `asked` in the folder of the node `at` reaches its entry `own`:
    // by that very name, as its short name on FAT (BASIS~N, the only other
    // name FAT gives an entry), or in another case that the folder does not
    // list as an entry of its own (a file system that ignores case).
    bool reaches(int at, const QString &asked, const QString &own)
    {
        if (asked == own)
            return true;
        const QString ownPath = joined(nodes.at(at).path, own);
        const QString askedPath = joined(nodes.at(at).path, asked);
        if (asked.contains(QLatin1Char('~')) && sameEntry(ownPath, askedPath))
            return true;
        if (asked.compare(own, Qt::CaseInsensitive) != 0 || !DriveFile::isPresent(askedPath) ||
            !DriveFile::isPresent(ownPath))
            return false;
        const QSet<QString> &entries = entriesOf(at);
        return !entries.contains(asked) || !entries.contains(own);
    }

    int childOf(int at, const QString &asked)
    {
        const Node &node = nodes.at(at);
        const auto exact = node.children.constFind(asked);
        if (exact != node.children.constEnd())
            return exact.value();
        if (node.children.isEmpty())
            return -1;
        const auto known = node.reached.constFind(asked);
        if (known != node.reached.constEnd())
            return known.value();
        int found = -1;
        const QList<QString> names = node.children.keys();
        for (const QString &name : names) {
            if (reaches(at, asked, name)) {
                found = nodes.at(at).children.value(name);
                break;
            }
        }
        nodes[at].reached.insert(asked, found);
        return found;
    }

    static void enter(Place &place, const Node &node)
    {
        place.driveWithin = place.driveWithin || node.driveSystem;
        place.vaultPart = qMin(place.vaultPart, node.vaultSystem);
        place.inArea = place.inArea || node.area;
    }

    Place placeOf(const QString &folder)
    {
        const auto found = places.constFind(folder);
        if (found != places.constEnd())
            return found.value();
        Place place;
        enter(place, nodes.at(0));
        const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString &part : parts) {
            const int child = childOf(place.node, part);
            if (child < 0) {
                place.exact = false;
                break;
            }
            place.node = child;
            enter(place, nodes.at(child));
        }
        places.insert(folder, place);
        return place;
    }

    void fillPayloads(Vault &vault)
    {
        if (vault.named)
            return;
        vault.named = true;
        QStringList names;
        if (vault.loaded && vault.item) {
            ZORVault::listPayloadNames(vault.item, names);
        } else {
            // Read as a load reads it, its ".bak" too: a name either holds
            // may be the vault's.
            bool read = false;
            for (const QString &file : {vault.index, vault.index + QStringLiteral(".bak")}) {
                if (!DriveFile::isPresent(file))
                    continue;
                try {
                    names += UnnamedPayloads::payloadsOfIndexFile(file);
                    read = true;
                } catch (...) {
                }
            }
            vault.unsettled = !read;
        }
        for (const QString &name : qAsConst(names)) {
            const QString payload = lastPart(name);
            vault.payloads.insert(payload);
            vault.folded.insert(payload.toCaseFolded(), payload);
        }
    }

    // The first vault of the folder of node `at` whose index names `name`.
    int payloadOwner(int at, const QString &name)
    {
        const bool form = UnnamedPayloads::isPayloadName(name) || UnnamedPayloads::isPayloadName(name.toLower());
        const QVector<int> owners = nodes.at(at).vaults;
        for (int number : owners) {
            Vault &vault = vaults[number];
            fillPayloads(vault);
            if (vault.payloads.contains(name) || (vault.unsettled && form))
                return number;
            const auto real = vault.folded.constFind(name.toCaseFolded());
            if (real != vault.folded.constEnd() && reaches(at, name, real.value()))
                return number;
        }
        return INT_MAX;
    }

    // One spelling of an entry; `payloads` when the encrypted files of a
    // vault's folder are to be told apart from the user's files there.
    Judged judge(const QString &spelling, bool payloads)
    {
        Judged judged;
        if (spelling == QLatin1String("/")) {
            judged.isNode = true;
            judged.drive = nodes.at(0).holdsDrive ? DriveGround::Holds : DriveGround::None;
            judged.holds = nodes.at(0).holdsVault;
            return judged;
        }
        const int slash = spelling.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash <= 0 ? QStringLiteral("/") : spelling.left(slash);
        const QString name = spelling.mid(slash + 1);
        const Place place = placeOf(folder);
        judged.inArea = place.inArea;
        judged.part = place.vaultPart;
        bool within = place.driveWithin;
        if (place.exact) {
            const int child = childOf(place.node, name);
            if (child >= 0) {
                const Node &node = nodes.at(child);
                judged.isNode = true;
                if (!within && node.holdsDrive) {
                    judged.drive = DriveGround::Holds;
                    judged.driveNumber = driveAt(child);
                }
                judged.holds = node.holdsVault;
                judged.part = qMin(judged.part, node.vaultSystem);
            } else if (nodes.at(place.node).area) {
                const bool icon = reaches(place.node, name, IconName);
                within = within || (icon && nodes.at(place.node).driveArea);
                if (payloads && !nodes.at(place.node).vaults.isEmpty())
                    judged.part =
                        qMin(judged.part, icon ? nodes.at(place.node).vaults.first() : payloadOwner(place.node, name));
            }
        }
        if (within) {
            judged.drive = DriveGround::Within;
            judged.driveNumber = driveAt(place.node);
        }
        return judged;
    }

    // The drive whose list does not read that holds `path` (null for none).
    const Unlisted *unlistedDriveOf(const QString &path) const
    {
        for (const Unlisted &drive : unlistedDrives)
            if (path.startsWith(drive.mount) && path.size() > drive.mount.size() &&
                path.at(drive.mount.size()) == QLatin1Char('/'))
                return &drive;
        return nullptr;
    }

    // The vaults whose index files lie in the "System Files" of `folder`,
    // a folder of a drive whose list does not read.
    const QVector<int> &foundIn(const QString &folder, const Unlisted &drive)
    {
        auto found = foundFolders.find(folder);
        if (found != foundFolders.end())
            return found.value();
        QVector<int> numbers;
        const QString system = joined(folder, SystemFolderName);
        if (DriveFile::isRealFolder(drive.mount, system)) {
            Vault kept;
            kept.drive = drive.mount;
            kept.workingDrive = drive.working;
            for (const QString &entry : VaultIndexFiles::indexNames(system)) {
                kept.name = VaultIndexFiles::vaultName(entry);
                kept.index = system + QLatin1Char('/') + entry;
                numbers.append(numberOf(kept));
            }
        }
        return foundFolders.insert(folder, numbers).value();
    }

    // The first vault found by its index file in `path` or below it.
    int foundAtOrBelow(const QString &path, const Unlisted &drive)
    {
        const auto known = foundBelow.constFind(path);
        if (known != foundBelow.constEnd())
            return known.value();
        int first = INT_MAX;
        struct stat st;
        // Never through a link, nor onto another disk mounted below.
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_dev == drive.device) {
            for (int number : foundIn(path, drive))
                first = qMin(first, number);
            if (first == INT_MAX) {
                const QStringList folders =
                    QDir(path).entryList(QDir::Dirs | QDir::NoSymLinks | QDir::Hidden | QDir::NoDotAndDotDot);
                for (const QString &folder : folders)
                    first = qMin(first, foundAtOrBelow(joined(path, folder), drive));
            }
        }
        foundBelow.insert(path, first);
        return first;
    }

    // One spelling of an entry below a drive whose list does not read, as
    // its vaults found by their index files make it: `holds` and `part`
    // lowered where it holds one or is part of one.
    void judgeFound(const QString &spelling, int &holds, int &part)
    {
        const Unlisted *drive = unlistedDriveOf(spelling);
        if (!drive)
            return;
        holds = qMin(holds, foundAtOrBelow(spelling, *drive));
        const int slash = spelling.lastIndexOf(QLatin1Char('/'));
        const QString folder = spelling.left(slash);
        const QString name = spelling.mid(slash + 1);
        if (folder.size() <= drive->mount.size())
            return;
        // In a vault's "System Files".
        if (lastPart(folder).compare(SystemFolderName, Qt::CaseInsensitive) == 0)
            for (int number : foundIn(folder.left(folder.lastIndexOf(QLatin1Char('/'))), *drive))
                part = qMin(part, number);
        // In a vault's folder: its "System Files", the icon, its encrypted files.
        const QVector<int> owners = foundIn(folder, *drive);
        if (owners.isEmpty())
            return;
        if (name.compare(SystemFolderName, Qt::CaseInsensitive) == 0 ||
            name.compare(IconName, Qt::CaseInsensitive) == 0)
            part = qMin(part, owners.first());
        const bool form = UnnamedPayloads::isPayloadName(name) || UnnamedPayloads::isPayloadName(name.toLower());
        for (int number : owners) {
            Vault &vault = vaults[number];
            fillPayloads(vault);
            if (vault.payloads.contains(name) || vault.folded.contains(name.toCaseFolded()) ||
                (vault.unsettled && form))
                part = qMin(part, number);
        }
    }

    DriveVerdict verdictOf(const Spellings &spellings)
    {
        Judged judged = judge(spellings.spelled, false);
        if (judged.drive == DriveGround::None && !spellings.resolved.isEmpty() &&
            spellings.resolved != spellings.spelled)
            judged = judge(spellings.resolved, false);
        DriveVerdict verdict;
        verdict.ground = judged.drive;
        if (judged.drive != DriveGround::None && judged.driveNumber >= 0) {
            verdict.drive = drives.at(judged.driveNumber).mount;
            verdict.workingDrive = drives.at(judged.driveNumber).working;
        }
        return verdict;
    }

    DriveGround groundOf(const Spellings &spellings) { return verdictOf(spellings).ground; }
};

LocalGuard::LocalGuard() : m_look(std::make_unique<Look>())
{
    ++g_looks;
    Look &look = *m_look;
    const ZORStickManager *manager = ZORStickManager::getInstance();
    QList<const ZORStick *> drives;
    const QStringList serials = manager->getAllStickSerialNumbers();
    for (const QString &serial : serials) {
        const ZORStick *drive = manager->getStick(serial);
        if (!drive || drive->getVolumeName().isEmpty())
            continue;
        const QString mount = QDir::cleanPath(drive->getVolumeName());
        // A drive without a folder of its own has nothing of the program's to keep.
        if (!DriveFile::isRealFolder(mount, drive->getPhysicalDrive()))
            continue;
        look.addDrive(mount, drive->getPhysicalDrive(), drive->getPhysicalSystemPath(),
                      drive->getSerialNo() == MainWindowState::workingDeviceID);
        drives.append(drive);
    }

    const ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        const auto *vault = dynamic_cast<const ZORVault *>(root->getItemAt(i));
        if (!vault || vault->GetClassName() != QLatin1String("ZORVault"))
            continue;
        Look::Vault listed;
        listed.item = vault;
        listed.name = vault->GetDisplayName();
        listed.loaded = vault->isLoaded();
        listed.index = vault->getVaultIdxFileName();
        look.addVault(listed, vault->GetFullPhysicalPath());
    }
    for (const ZORStick *drive : qAsConst(drives))
        look.addDriveVaults(*drive);
}

LocalGuard::~LocalGuard() = default;
LocalGuard::LocalGuard(LocalGuard &&other) noexcept = default;
LocalGuard &LocalGuard::operator=(LocalGuard &&other) noexcept = default;

LocalGuard::DriveVerdict LocalGuard::driveVerdict(const QString &path) const
{
    return m_look->verdictOf(m_look->spellingsOf(path));
}

LocalGuard::VaultVerdict LocalGuard::vaultGround(const QString &path) const
{
    Look &look = *m_look;
    if (look.vaults.isEmpty() && look.unlistedDrives.isEmpty())
        return {};
    // The first vault in order that the entry holds, and the first it is part of.
    int holds = INT_MAX;
    int part = INT_MAX;
    for (const QString &spelling : look.spellingsOf(path).all()) {
        const Look::Judged judged = look.judge(spelling, true);
        holds = qMin(holds, judged.holds);
        part = qMin(part, judged.part);
        look.judgeFound(spelling, holds, part);
    }
    const int first = qMin(holds, part);
    if (first == INT_MAX)
        return {};
    const Look::Vault &vault = look.vaults.at(first);
    return {holds == first ? VaultGround::Holds : VaultGround::Part, vault.name, vault.loaded, vault.drive,
            vault.workingDrive};
}

bool LocalGuard::mayEncrypt(const QString &path) const
{
    Look &look = *m_look;
    const Look::Spellings spellings = look.spellingsOf(path);
    if (look.groundOf(spellings) != DriveGround::None)
        return false;
    // Where it leads: its folder resolved once for all the paths in it, and
    // the entry itself looked at for a link.
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return true;
    const bool link = S_ISLNK(st.st_mode);
    const QString canonical =
        link || spellings.resolved.isEmpty() ? QFileInfo(path).canonicalFilePath() : spellings.resolved;
    if (canonical.isEmpty())
        return true;
    if (canonical != spellings.resolved && look.groundOf(look.spellingsOf(canonical)) != DriveGround::None)
        return false;
    // It is, holds or lies in a drive's own folder or a vault's folder.
    const Look::Judged judged = look.judge(canonical, false);
    return !judged.isNode && !judged.inArea;
}

QByteArray LocalGuard::scene()
{
    QString scene;
    const ZORStickManager *manager = ZORStickManager::getInstance();
    const QStringList serials = manager->getAllStickSerialNumbers();
    for (const QString &serial : serials)
        if (const ZORStick *drive = manager->getStick(serial))
            scene += serial + QLatin1Char('\t') + drive->getVolumeName() + QLatin1Char('\n');
    scene += QLatin1Char('\n');
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        const auto *vault = dynamic_cast<const ZORVault *>(root->getItemAt(i));
        if (!vault)
            continue;
        scene += QString::number(quintptr(vault), 16) + QLatin1Char('\t') + vault->GetClassName() + QLatin1Char('\t') +
                 vault->getVaultIdxFileName() + QLatin1Char('\t') + QLatin1Char(vault->isLoaded() ? '1' : '0') +
                 QLatin1Char('\n');
    }
    return scene.toUtf8();
}

int LocalGuard::looksTaken()
{
    return g_looks;
}
