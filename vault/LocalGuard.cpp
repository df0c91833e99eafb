#include "LocalGuard.h"

#include "AppPaths.h"
#include "DriveFile.h"
#include "MainWindowState.h"
#include "MountTable.h"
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
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace
{
const QLatin1String SystemFolderName("System Files");
// The icon the program puts in the drive's own folder and in each vault's.
const QLatin1String IconName("vnox_vault.icns");

int g_looks = 0;
int g_placeLookups = 0;

// What the look reads of another drive's list: a list of vaults is a few
// kilobytes, and the look serves every command. A list past these bounds is
// no guide: that drive's vaults are found by their index files instead.
const qint64 ListBytes = 512 * 1024;
const int ListVaults = 1000;
// The places below a drive's root a vault its list flags as on the drive is
// looked for at (the stored path with the mount path it was written under
// taken off): past this many the list is no guide either.
const int TailsTried = 8;

// Whether the file system numbers its entries anew each time it reads them
// (FAT, exFAT and their FUSE drivers): its device and inode numbers prove no
// identity there.
bool numbersAnew(const QString &type)
{
    return type == QLatin1String("vfat") || type == QLatin1String("msdos") || type == QLatin1String("exfat") ||
           type == QLatin1String("fuseblk") || type.startsWith(QLatin1String("fuse"));
}

bool sameIdentity(const QString &a, const QString &b)
{
    struct stat one;
    struct stat two;
    return ::stat(QFile::encodeName(a).constData(), &one) == 0 && ::stat(QFile::encodeName(b).constData(), &two) == 0 &&
           one.st_dev == two.st_dev && one.st_ino == two.st_ino;
}

// `path` and every folder that holds it.
QStringList withFoldersAbove(const QString &path)
{
    QStringList all;
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return all;
    QString at = QDir::cleanPath(path);
    all << at;
    while (at != QLatin1String("/")) {
        const int slash = at.lastIndexOf(QLatin1Char('/'));
        at = slash <= 0 ? QStringLiteral("/") : at.left(slash);
        all << at;
    }
    return all;
}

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
        // Its drive holds the program's key or list (the session's drive does).
        bool programDrive = true;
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
        bool programDrive = true;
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
    // Places another drive's list may name that are never a vault's folder
    // whole: "/", the home and private folders, the drives' roots, and every
    // folder that holds one of them.
    QSet<QString> neverWhole;
    // The drives' roots and the vaults' folders: the mounts of their disks
    // are looked up for other mounts of the same folders.
    QStringList keptRoots;
    // Another mount of a folder of a disk that holds kept places (a bind
    // mount): a path below `seen` is the entry below `real`.
    struct Alias {
        QString seen;
        QString real;
    };
    QVector<Alias> aliases;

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
    // Either reached through another mount of its disk: as the mount the
    // kept places were found under spells it (`aliases`).
    struct Spellings {
        QString spelled;
        QString resolved;
        QStringList aliases;
        QStringList all() const
        {
            QStringList all{spelled};
            if (!resolved.isEmpty() && resolved != spelled)
                all << resolved;
            for (const QString &alias : aliases)
                if (!all.contains(alias))
                    all << alias;
            return all;
        }
    };
    Spellings spellingsOf(const QString &path)
    {
        const QFileInfo info(path);
        Spellings spellings{QDir::cleanPath(info.absoluteFilePath()), QString(), QStringList()};
        const QString folder = resolvedFolder(QDir::cleanPath(info.absolutePath()));
        if (!folder.isEmpty())
            spellings.resolved = QDir::cleanPath(folder + QLatin1Char('/') + info.fileName());
        if (!aliases.isEmpty())
            spellings.aliases = aliasesOf(spellings.spelled) + aliasesOf(spellings.resolved);
        return spellings;
    }

    static bool holds(const QString &folder, const QString &path)
    {
        return folder == QLatin1String("/") || path == folder ||
               (path.startsWith(folder) && path.size() > folder.size() && path.at(folder.size()) == QLatin1Char('/'));
    }

    QStringList aliasesOf(const QString &path) const
    {
        QStringList found;
        if (path.isEmpty())
            return found;
        for (const Alias &alias : aliases)
            if (holds(alias.seen, path))
                found << QDir::cleanPath(alias.real + QLatin1Char('/') + path.mid(alias.seen.size()));
        return found;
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
        keptRoots << mount;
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
        addVault(vault, placesOf(folder), placesOf(joined(folder, SystemFolderName)), true);
    }

    // `folders` the vault's folder by every name it may be reached under,
    // `systems` its "System Files" so. Kept `whole`, the folder and every
    // folder above it are kept; otherwise (a place that holds the user's or
    // the system's own folders) only the vault's own files there are: its
    // "System Files" and the encrypted files its index names.
    void addVault(const Vault &vault, const QStringList &folders, const QStringList &systems, bool whole)
    {
        const int known = int(vaults.size());
        const int number = numberOf(vault);
        if (number < known)
            return;
        if (!folders.isEmpty())
            keptRoots << folders.first();
        for (const QString &place : folders) {
            const int at = nodeAt(place);
            if (nodes.at(at).vaults.isEmpty() || nodes.at(at).vaults.last() != number)
                nodes[at].vaults.append(number);
            if (!whole)
                continue;
            nodes[at].area = true;
            for (int above = at; above >= 0; above = nodes.at(above).parent)
                nodes[above].holdsVault = qMin(nodes.at(above).holdsVault, number);
        }
        // Nothing in it may be added, wherever the vault's folder is.
        for (const QString &place : systems) {
            Node &node = nodes[nodeAt(place)];
            node.vaultSystem = qMin(node.vaultSystem, number);
            node.area = true;
        }
    }

    // A vault another drive's list places on the computer is there only
    // where its index, or that file's ".bak", lies there and reads as an
    // index.
    static bool indexProven(const QString &index)
    {
        for (const QString &file : {index, index + QStringLiteral(".bak")}) {
            ++g_placeLookups;
            struct stat st;
            if (::stat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode))
                continue;
            try {
                VaultIndexFiles::readTag(file);
                return true;
            } catch (...) {
            }
        }
        return false;
    }

    // A drive's root, where its list's vaults flagged as on the drive are
    // looked for.
    class DriveRoot
    {
    public:
        explicit DriveRoot(const QString &mount) : m_mount(mount)
        {
            m_fd = ::open(QFile::encodeName(mount).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            struct stat st;
            if (m_fd >= 0 && ::fstat(m_fd, &st) == 0)
                m_device = st.st_dev;
        }
        ~DriveRoot()
        {
            if (m_fd >= 0)
                ::close(m_fd);
        }
        DriveRoot(const DriveRoot &) = delete;
        DriveRoot &operator=(const DriveRoot &) = delete;

        // The folder below the root, as a path relative to it, where the
        // vault lies now: the stored path with the mount path it was written
        // under taken off, the whole path first; "" for none. A vault
        // stored below a mount path another vault was found under is looked
        // for there alone. Each place is tried only where its first folder
        // is one of the root's, by one lookup of its index bounded by the
        // path's depth; past TailsTried such places `*overrun` is set.
        QString placeOf(const ZORFileSystem::ListedVault &vault, const QString &indexName, bool *overrun)
        {
            if (m_fd < 0)
                return QString();
            const QStringList parts = vault.folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
            // No place holds "." or "..": it would climb out of the drive.
            int first = 0;
            for (int i = 0; i < parts.size(); ++i)
                if (parts.at(i) == QLatin1String(".") || parts.at(i) == QLatin1String(".."))
                    first = i + 1;
            for (const QStringList &mount : qAsConst(m_mounts)) {
                if (parts.size() > mount.size() && std::equal(mount.cbegin(), mount.cend(), parts.cbegin())) {
                    const QString tail = parts.mid(mount.size()).join(QLatin1Char('/'));
                    return mount.size() >= first && holdsIndex(tail, indexName) ? tail : QString();
                }
            }
            int tried = 0;
            for (int dropped = first; dropped < parts.size(); ++dropped) {
                if (!isTopFolder(parts.at(dropped)))
                    continue;
                if (++tried > TailsTried) {
                    *overrun = true;
                    return QString();
                }
                const QString tail = parts.mid(dropped).join(QLatin1Char('/'));
                if (holdsIndex(tail, indexName)) {
                    m_mounts.append(parts.mid(0, dropped));
                    return tail;
                }
            }
            return QString();
        }

    private:
        bool isTopFolder(const QString &name)
        {
            const auto known = m_top.constFind(name);
            if (known != m_top.constEnd())
                return known.value();
            ++g_placeLookups;
            struct stat st;
            const bool folder = ::fstatat(m_fd, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                                S_ISDIR(st.st_mode) && st.st_dev == m_device;
            m_top.insert(name, folder);
            return folder;
        }

        // Whether "<tail>/System Files" holds the index or its ".bak" as a
        // regular file, reached through real folders of the drive alone.
        bool holdsIndex(const QString &tail, const QString &indexName)
        {
            const QString system = tail + QLatin1Char('/') + SystemFolderName;
            for (const QString &file : {indexName, indexName + QStringLiteral(".bak")}) {
                ++g_placeLookups;
                const QByteArray relative = QFile::encodeName(system + QLatin1Char('/') + file);
                struct open_how how = {};
                how.flags = O_PATH | O_NOFOLLOW | O_CLOEXEC;
                how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_XDEV | RESOLVE_NO_MAGICLINKS;
                const int fd = int(::syscall(SYS_openat2, m_fd, relative.constData(), &how, sizeof how));
                if (fd >= 0) {
                    struct stat st;
                    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
                    ::close(fd);
                    if (regular)
                        return true;
                    continue;
                }
                // A kernel without that lookup: the folders walked one by one.
                if ((errno == ENOSYS || errno == EPERM) && DriveFile::isRealFolder(m_mount, joined(m_mount, system)) &&
                    DriveFile::isRegularFile(joined(m_mount, system) + QLatin1Char('/') + file))
                    return true;
            }
            return false;
        }

        QString m_mount;
        int m_fd = -1;
        dev_t m_device = 0;
        // The root's entries asked: whether each is a real folder of the drive.
        QHash<QString, bool> m_top;
        // The mount paths the list was found written under, as parts.
        QVector<QStringList> m_mounts;
    };

    // Where `paths` and every folder above them are, in every spelling.
    void keepNeverWhole(const QStringList &paths)
    {
        for (const QString &path : paths) {
            if (path.isEmpty())
                continue;
            for (const QString &spelling : {path, QFileInfo(path).canonicalFilePath()})
                for (const QString &folder : withFoldersAbove(spelling))
                    neverWhole.insert(folder);
        }
    }

    // Other mounts of the folders of the disks that hold kept places (bind
    // mounts): each found by the mount table, under the mount its kept
    // places were found through, and proven by the identity of the folder
    // it mounts where the disk keeps identities.
    void findAliases()
    {
        QSet<dev_t> devices;
        QVector<QPair<QString, dev_t>> roots;
        for (const QString &root : qAsConst(keptRoots)) {
            struct stat st;
            if (::stat(QFile::encodeName(root).constData(), &st) == 0) {
                devices.insert(st.st_dev);
                roots.append({root, st.st_dev});
            }
        }
        if (devices.isEmpty())
            return;
        QVector<MountEntry> table;
        if (!MountTable::read(&table))
            return;
        QVector<int> primaries;
        for (const auto &root : qAsConst(roots)) {
            int best = -1;
            for (int i = 0; i < table.size(); ++i) {
                const MountEntry &entry = table.at(i);
                if (makedev(entry.major, entry.minor) == root.second && holds(entry.mountPoint, root.first) &&
                    (best < 0 || entry.mountPoint.size() >= table.at(best).mountPoint.size()))
                    best = i;
            }
            if (best >= 0 && !primaries.contains(best))
                primaries.append(best);
        }
        for (int i = 0; i < table.size(); ++i) {
            const MountEntry &entry = table.at(i);
            const dev_t device = makedev(entry.major, entry.minor);
            if (!devices.contains(device) || primaries.contains(i) || entry.mountPoint == QLatin1String("/"))
                continue;
            for (int primary : qAsConst(primaries)) {
                const MountEntry &known = table.at(primary);
                if (makedev(known.major, known.minor) != device || !holds(known.root, entry.root))
                    continue;
                const QString real = QDir::cleanPath(
                    known.mountPoint + QLatin1Char('/') +
                    (known.root == QLatin1String("/") ? entry.root : entry.root.mid(known.root.size())));
                if (real == entry.mountPoint || (!numbersAnew(entry.fsType) && !sameIdentity(entry.mountPoint, real)))
                    continue;
                aliases.append({entry.mountPoint, real});
            }
        }
    }

    // The vaults a drive holds as the drive itself tells: those of its list
    // that are where it places them (below its root, or on the computer
    // where their index lies), or, when its list does not read within the
    // look's bounds or places them past TailsTried, also those found by
    // their index files below its root. The working drive's list, once the
    // session has read it, is what the session holds.
    void addDriveVaults(const ZORStick &drive, bool programDrive)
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
        kept.programDrive = programDrive;
        bool read = false;
        const QList<ZORFileSystem::ListedVault> listed =
            ZORFileSystem::listedVaultsWithin(list, ListBytes, ListVaults, &read);
        bool search = !read;
        if (read) {
            DriveRoot root(mount);
            const QString canonicalMount = QFileInfo(mount).canonicalFilePath();
            for (const ZORFileSystem::ListedVault &vault : listed) {
                if (vault.name.isEmpty() || vault.name.contains(QLatin1Char('/')))
                    continue;
                kept.name = vault.name;
                const QString indexName = vault.name + QLatin1Char('-') + vault.serial + QStringLiteral(".idx");
                if (vault.onVolume && !vault.folder.contains(QLatin1Char('/'))) {
                    // No folder at all: the drive's own vault area.
                    kept.index = system + QLatin1Char('/') + indexName;
                    addVault(kept, drive.getPhysicalDrive());
                } else if (vault.onVolume) {
                    const QString tail = root.placeOf(vault, indexName, &search);
                    if (tail.isEmpty())
                        continue;
                    QStringList folders{joined(mount, tail)};
                    if (!canonicalMount.isEmpty() && canonicalMount != mount)
                        folders << joined(canonicalMount, tail);
                    QStringList systems;
                    for (const QString &folder : qAsConst(folders))
                        systems << joined(folder, SystemFolderName);
                    kept.index = systems.first() + QLatin1Char('/') + indexName;
                    addVault(kept, folders, systems, true);
                } else if (QDir::isAbsolutePath(vault.folder)) {
                    const QString folder = QDir::cleanPath(vault.folder);
                    kept.index = joined(folder, SystemFolderName) + QLatin1Char('/') + indexName;
                    if (!indexProven(kept.index))
                        continue;
                    const QStringList folders = placesOf(folder);
                    bool whole = true;
                    for (const QString &place : folders)
                        whole = whole && !neverWhole.contains(place);
                    addVault(kept, folders, placesOf(joined(folder, SystemFolderName)), whole);
                }
            }
        }
        if (!search)
            return;
        struct stat root;
        if (::stat(QFile::encodeName(mount).constData(), &root) == 0)
            unlistedDrives.append({mount, working, programDrive, root.st_dev});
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
            } else if (nodes.at(place.node).area || !nodes.at(place.node).vaults.isEmpty()) {
                // The icon is a kept folder's, not one in a place kept only for the vault's own files.
                const bool icon = nodes.at(place.node).area && reaches(place.node, name, IconName);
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
            kept.programDrive = drive.programDrive;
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

    // Whether the entry lies in the folder of a vault found by its index
    // files below a drive whose list does not read, or in a folder of it.
    bool inFoundFolder(const QString &spelling)
    {
        const Unlisted *drive = unlistedDriveOf(spelling);
        if (!drive)
            return false;
        for (QString folder = spelling.left(spelling.lastIndexOf(QLatin1Char('/')));
             folder.size() > drive->mount.size(); folder = folder.left(folder.lastIndexOf(QLatin1Char('/'))))
            if (!foundIn(folder, *drive).isEmpty())
                return true;
        return false;
    }

    DriveVerdict verdictOf(const Spellings &spellings)
    {
        Judged judged;
        for (const QString &spelling : spellings.all()) {
            judged = judge(spelling, false);
            if (judged.drive != DriveGround::None)
                break;
        }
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
    QList<QPair<const ZORStick *, bool>> drives;
    QStringList mounts;
    const QStringList serials = manager->getAllStickSerialNumbers();
    for (const QString &serial : serials) {
        const ZORStick *drive = manager->getStick(serial);
        if (!drive || drive->getVolumeName().isEmpty())
            continue;
        const QString mount = QDir::cleanPath(drive->getVolumeName());
        mounts << mount;
        // A drive without a folder of its own has nothing of the program's to keep.
        if (!DriveFile::isRealFolder(mount, drive->getPhysicalDrive()))
            continue;
        // A folder of that name on a drive that holds neither the program's
        // key nor its list is no drive's own folder: only the vaults in it are kept.
        const bool working = drive->getSerialNo() == MainWindowState::workingDeviceID;
        const bool programDrive =
            working || DriveFile::isRegularFile(drive->getKeyFileName()) ||
            DriveFile::isRegularFile(drive->getPhysicalSystemPath() + QStringLiteral("/filesys.zor"));
        if (programDrive)
            look.addDrive(mount, drive->getPhysicalDrive(), drive->getPhysicalSystemPath(), working);
        drives.append({drive, programDrive});
    }
    look.keepNeverWhole(
        QStringList{AppPaths::homeFolder(), AppPaths::privateFolderName(), AppPaths::privateFolderIfMade()} + mounts);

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
    for (const auto &drive : qAsConst(drives))
        look.addDriveVaults(*drive.first, drive.second);
    look.findAliases();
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
    return {holds == first ? VaultGround::Holds : VaultGround::Part,
            vault.name,
            vault.loaded,
            vault.drive,
            vault.workingDrive,
            vault.programDrive};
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
    const Look::Spellings led = look.spellingsOf(canonical);
    if (canonical != spellings.resolved && look.groundOf(led) != DriveGround::None)
        return false;
    // It is, holds or lies in a drive's own folder or a vault's folder,
    // however its disk is mounted.
    for (const QString &spelling : QStringList{canonical} + led.aliases) {
        const Look::Judged judged = look.judge(spelling, false);
        int holds = INT_MAX;
        int part = INT_MAX;
        look.judgeFound(spelling, holds, part);
        if (judged.isNode || judged.inArea || holds != INT_MAX || part != INT_MAX || look.inFoundFolder(spelling))
            return false;
    }
    return true;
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

int LocalGuard::placeLookups()
{
    return g_placeLookups;
}
