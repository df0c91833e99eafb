#include "LocalGuard.h"

#include "DriveFile.h"
#include "FileUtils.h"
#include "UnnamedPayloads.h"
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
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A folder of a drive, held open while entries are judged against it: FAT and
// exFAT make a file's number up when they read it into memory, and an open
// folder stays there, so every name that reaches it meanwhile (another case,
// a short name) shows the same number.
class HeldFolder
{
public:
    HeldFolder(const QString &root, const QString &folder) : m_fd(DriveFile::openFolder(root, folder))
    {
        if (m_fd >= 0 && ::fstat(m_fd, &m_stat) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~HeldFolder()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    HeldFolder(const HeldFolder &) = delete;
    HeldFolder &operator=(const HeldFolder &) = delete;
    bool isOpen() const { return m_fd >= 0; }
    // Whether the entry at `path`, not followed, is this folder.
    bool is(const QString &path) const
    {
        struct stat st;
        return m_fd >= 0 && ::lstat(QFile::encodeName(path).constData(), &st) == 0 && st.st_dev == m_stat.st_dev &&
               st.st_ino == m_stat.st_ino;
    }

private:
    int m_fd = -1;
    struct stat m_stat = {};
};

// Whether `name` in the drive's folder `parent` reaches its entry `own`: by
// that very name, as the entry held open (a short name on FAT), or in another
// case that the folder does not list as an entry of its own (a file system
// that ignores case, FUSE drivers too, which number each spelling apart).
bool reaches(const QString &parent, const QString &name, const QString &own, const HeldFolder &held)
{
    const QString path = parent + QLatin1Char('/') + name;
    if (name == own || held.is(path))
        return true;
    if (name.compare(own, Qt::CaseInsensitive) != 0 || !DriveFile::isPresent(path))
        return false;
    return !QDir(parent)
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .contains(name);
}

// The folder above a clean absolute path, "" above the root.
QString folderAbove(const QString &path)
{
    if (path == QLatin1String("/") || path.isEmpty())
        return QString();
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// `path` and every folder above it, the root included.
QStringList withFoldersAbove(const QString &path)
{
    QStringList all;
    for (QString at = path; !at.isEmpty(); at = folderAbove(at))
        all.append(at);
    return all;
}

// Whether `found` holds for `path` or a folder above it, the root last: one
// copy of the path, cut shorter, and no other.
template <typename Found> bool anyAt(const QString &path, Found &&found)
{
    QString at = path;
    for (;;) {
        if (found(at))
            return true;
        const int slash = at.lastIndexOf(QLatin1Char('/'));
        if (at.size() <= 1 || slash < 0)
            return false;
        at.truncate(slash == 0 ? 1 : slash);
    }
}

// Keeps the first (smallest) vault number for a place.
void note(QHash<QString, int> &places, const QString &place, int vault)
{
    if (!places.contains(place))
        places.insert(place, vault);
}
} // namespace

struct LocalGuard::Look {
    struct Drive {
        Drive(const QString &mountPoint, const QString &area, const QString &system)
            : mount(mountPoint), areaName(QFileInfo(area).fileName()), systemName(QFileInfo(system).fileName()),
              areaHeld(mountPoint, area), systemHeld(mountPoint, system)
        {
        }
        QString mount;
        QString areaName;
        QString systemName;
        HeldFolder areaHeld;
        HeldFolder systemHeld;
        // What reaches() said, by the names below the mount point.
        QHash<QString, bool> reachesArea;
        QHash<QString, bool> reachesSystem;
    };
    struct Vault {
        QPointer<const ZORVault> item;
        QString name;
        bool loaded = false;
        // The names of the encrypted files its items name, read on first need.
        bool named = false;
        QSet<QString> payloads;
    };

    std::vector<std::unique_ptr<Drive>> drives;
    // Each mount point, and each folder above one.
    QSet<QString> aboveMounts;

    QVector<Vault> vaults;
    // Every place of a vault's folder, and each folder above one: the first vault there.
    QHash<QString, int> vaultHolds;
    // Every place of a vault's index and each folder above it ("System Files").
    QHash<QString, int> vaultIndexes;
    // Every place of a vault's ".bak".
    QHash<QString, int> vaultBackups;
    // Every place of a vault's folder: the vaults there, in the list's order.
    QHash<QString, QVector<int>> vaultFolders;

    // The drives' own folders and the vaults' folders, resolved; and each of
    // them with every folder above it.
    QSet<QString> areas;
    QSet<QString> aboveAreas;

    // Folders as spelled, resolved ("" for one that is not there).
    QHash<QString, QString> resolved;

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

    // A vault's path by every name it may be reached under: as spelled, its
    // folders resolved, and resolved whole (a vault folder that is a link).
    QStringList placesOf(const QString &path)
    {
        QStringList places = spellingsOf(path).all();
        const QString whole = QFileInfo(path).canonicalFilePath();
        if (!whole.isEmpty() && !places.contains(whole))
            places << whole;
        return places;
    }

    void addArea(const QString &path)
    {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (canonical.isEmpty() || areas.contains(canonical))
            return;
        areas.insert(canonical);
        for (const QString &at : withFoldersAbove(canonical))
            aboveAreas.insert(at);
    }

    DriveGround groundOfSpelling(const QString &spelling)
    {
        // The drive itself, or a folder of the computer above it.
        if (aboveMounts.contains(spelling))
            return DriveGround::Holds;
        for (const auto &held : drives) {
            Drive &drive = *held;
            const QString &mount = drive.mount;
            const bool root = mount.endsWith(QLatin1Char('/'));
            if (spelling.size() <= mount.size() + (root ? 0 : 1) || !spelling.startsWith(mount) ||
                (!root && spelling.at(mount.size()) != QLatin1Char('/')))
                continue;
            // Below the mount point the drive's own file system says which
            // names are one: only entries of the drive are looked at.
            const QStringList parts = spelling.mid(mount.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
            if (parts.isEmpty())
                continue;
            auto area = drive.reachesArea.constFind(parts.at(0));
            if (area == drive.reachesArea.constEnd())
                area =
                    drive.reachesArea.insert(parts.at(0), reaches(mount, parts.at(0), drive.areaName, drive.areaHeld));
            if (!area.value())
                continue;
            if (parts.size() == 1)
                return DriveGround::Holds;
            const QString key = parts.at(0) + QLatin1Char('/') + parts.at(1);
            auto system = drive.reachesSystem.constFind(key);
            if (system == drive.reachesSystem.constEnd())
                system = drive.reachesSystem.insert(key, reaches(mount + QLatin1Char('/') + parts.at(0), parts.at(1),
                                                                 drive.systemName, drive.systemHeld));
            if (!system.value())
                continue;
            return parts.size() == 2 ? DriveGround::Holds : DriveGround::Within;
        }
        return DriveGround::None;
    }

    DriveGround groundOf(const Spellings &spellings)
    {
        if (drives.empty())
            return DriveGround::None;
        const DriveGround ground = groundOfSpelling(spellings.spelled);
        if (ground != DriveGround::None || spellings.resolved.isEmpty() || spellings.resolved == spellings.spelled)
            return ground;
        return groundOfSpelling(spellings.resolved);
    }

    bool namesPayload(Vault &vault, const QString &name)
    {
        // Without its items in memory the vault's index is not read for each
        // look: a file of the encrypted files' form in its folder may be one
        // it names, and a leftover of it is settled only by the vault's own
        // sweep on proof; no user names a file so.
        if (!vault.loaded || !vault.item)
            return UnnamedPayloads::isPayloadName(name);
        if (!vault.named) {
            QStringList names;
            ZORVault::listPayloadNames(vault.item, names);
            vault.payloads = QSet<QString>(names.cbegin(), names.cend());
            vault.named = true;
        }
        return vault.payloads.contains(name);
    }
};

LocalGuard::LocalGuard() : m_look(std::make_unique<Look>())
{
    Look &look = *m_look;
    const ZORStickManager *manager = ZORStickManager::getInstance();
    const QStringList serials = manager->getAllStickSerialNumbers();
    for (const QString &serial : serials) {
        const ZORStick *drive = manager->getStick(serial);
        if (!drive)
            continue;
        look.addArea(drive->getPhysicalDrive());
        if (drive->getVolumeName().isEmpty())
            continue;
        const QString mount = QDir::cleanPath(drive->getVolumeName());
        auto held = std::make_unique<Look::Drive>(mount, drive->getPhysicalDrive(), drive->getPhysicalSystemPath());
        // A drive without a folder of its own has nothing of the program's to keep.
        if (!held->areaHeld.isOpen())
            continue;
        for (const QString &at : withFoldersAbove(mount))
            look.aboveMounts.insert(at);
        look.drives.push_back(std::move(held));
    }

    const ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        const auto *vault = dynamic_cast<const ZORVault *>(root->getItemAt(i));
        if (!vault || vault->GetClassName() != QLatin1String("ZORVault"))
            continue;
        const int number = look.vaults.size();
        Look::Vault listed;
        listed.item = vault;
        listed.name = vault->GetDisplayName();
        listed.loaded = vault->isLoaded();
        look.vaults.append(listed);
        const QString folder = vault->GetFullPhysicalPath();
        look.addArea(folder);
        for (const QString &place : look.placesOf(folder)) {
            look.vaultFolders[place].append(number);
            for (const QString &at : withFoldersAbove(place))
                note(look.vaultHolds, at, number);
        }
        const QString index = vault->getVaultIdxFileName();
        for (const QString &place : look.placesOf(index))
            for (const QString &at : withFoldersAbove(place))
                note(look.vaultIndexes, at, number);
        for (const QString &place : look.placesOf(index + QStringLiteral(".bak")))
            note(look.vaultBackups, place, number);
    }
}

LocalGuard::~LocalGuard() = default;
LocalGuard::LocalGuard(LocalGuard &&other) noexcept = default;
LocalGuard &LocalGuard::operator=(LocalGuard &&other) noexcept = default;

LocalGuard::DriveGround LocalGuard::driveGround(const QString &path) const
{
    if (m_look->drives.empty())
        return DriveGround::None;
    return m_look->groundOf(m_look->spellingsOf(path));
}

LocalGuard::VaultVerdict LocalGuard::vaultGround(const QString &path) const
{
    Look &look = *m_look;
    if (look.vaults.isEmpty())
        return {};
    // The first vault in the list's order that the entry holds, and the first it is part of.
    int holds = INT_MAX;
    int part = INT_MAX;
    for (const QString &spelling : look.spellingsOf(path).all()) {
        holds = qMin(holds, look.vaultHolds.value(spelling, INT_MAX));
        part = qMin(part, look.vaultIndexes.value(spelling, INT_MAX));
        // The ".bak" or something below it.
        anyAt(spelling, [&look, &part](const QString &at) {
            part = qMin(part, look.vaultBackups.value(at, INT_MAX));
            return false;
        });
        // An encrypted file of the vault's folder.
        const QString folder = folderAbove(spelling);
        const auto there = look.vaultFolders.constFind(folder);
        if (there == look.vaultFolders.constEnd())
            continue;
        const QString name = spelling.mid(folder.size() + (folder.endsWith(QLatin1Char('/')) ? 0 : 1));
        for (int number : there.value()) {
            if (number >= part)
                break;
            if (look.namesPayload(look.vaults[number], name))
                part = number;
        }
    }
    const int first = qMin(holds, part);
    if (first == INT_MAX)
        return {};
    const Look::Vault &vault = look.vaults.at(first);
    return {holds == first ? VaultGround::Holds : VaultGround::Part, vault.name, vault.loaded};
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
    if (look.aboveAreas.contains(canonical))
        return false;
    return !anyAt(canonical, [&look](const QString &at) { return look.areas.contains(at); });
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
