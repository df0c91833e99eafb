#pragma once

#include "ZORItemContainer.h"
#include "crypto/ZOREncryptionTypes.h"

#include <QStringList>

#include <functional>
#include <memory>

class QMutex;

// A vault: one folder on a drive holding the enciphered payloads of its files
// (its physical name is that folder's absolute path), with its structure in its
// own index file in the folder's "System Files". Top level of the tree only.
class ZORVault : public ZORItemContainer
{
    Q_OBJECT

public:
    // Not appended to the parent's list and not loaded: the parent's factory
    // appends it and marks it loaded.
    ZORVault(ZORItem *parent, const QString &name, const QString &physicalPath, const QString &serial);
    ~ZORVault() override;

    QString GetClassName() const override;
    // The vault's own serial; everything below it reports this one.
    QString GetStickSerialNo() const override;
    bool canAddVault() const override;
    bool canAddFolder() const override;
    bool canAddFile() const override;
    bool canAddCloudVault() const override;
    bool canAddCloudFolder() const override;
    bool canAddCloudFile() const override;
    bool canDelete() const override;
    // Only the vault's own record, without its content.
    void serialize(QDataStream &stream) const override;
    // Always throws: vaults do not nest.
    ZORVault *addVault(const QString &name, const QString &physicalPath, const QString &serial) override;

    virtual ZOREncryptionTypes GetVaultType() const;
    virtual int getVaultItemCount();
    // Writes the whole index anew: the archive is built in memory, enciphered
    // into a temporary file beside the index, then the index becomes ".bak" and
    // the temporary file the index. An archive the index already holds, as
    // last read or written and unchanged since, writes nothing at all: no
    // file is made, moved or removed, on a full or write-protected disk too. Throws "Can not save Vault to file " + the
    // index path; the index or its ".bak" always holds the last good archive.
    // The index goes over the ".bak" only while it reads whole at that moment;
    // one that does not is kept aside and the ".bak" stays. On a full disk the
    // ".bak" of a good index (an older state) gives its room to the new index
    // under the same rule; otherwise both stay and the save fails.
    virtual void save();
    // Reads the index and rewrites it under the current tag; ".bak" is not
    // touched. When the index is missing or damaged its ".bak" stands in,
    // unless it holds the name of another vault of the list (a copy of that
    // vault's index, VaultIndexFiles::backupIsOwn);
    // when both are missing or unreadable, an index of an older naming
    // ("v-<serial>.idx", "vault.idx") is taken over under the current name,
    // but only when it holds this vault's name and is no other vault's file.
    // The vault keeps its name, and so its file, whatever name the archive
    // read holds.
    // Any failure to read throws and leaves the vault unloaded, without the
    // items the load had attached, and writes nothing. A disk that refuses
    // the rewrite does not keep the vault closed: it is read as it is, and
    // owes a save only when it was read from its ".bak".
    virtual void load();
    // Reads the index again as the drive holds it (or its ".bak" when the
    // index is missing), in place of the items in memory, and writes
    // nothing: after a save that failed the vault holds what the drive
    // does. The items it had are kept as by unload(), since views may still
    // point at them. Any failure throws and leaves the vault unloaded.
    virtual void reread();
    // After a rename the ".bak" holds the archive of the old name, which a
    // new vault may take; a ".bak" holding another listed vault's name is
    // not read. It becomes a copy of the index, which holds the new name.
    // False, the ".bak" as it was, when that could not be written.
    bool backupUnderOwnName();
    // The reading of the deciphered index that load() runs, on an index held
    // in memory: attaches its items and returns its tag, and nothing more (no
    // backup, no save, the vault is not marked loaded). Any failure throws
    // and attaches nothing.
    QString readArchive(const QByteArray &plain, bool plainArchive = false);
    // Reads an index file whole, as load() would, into a vault of its own
    // that is then dropped; nothing is written. Returns the vault name the
    // archive holds, and with `writtenIn` the vault's folder where the
    // archive was written (empty where an old archive records none). Throws
    // what load() would throw for the file itself.
    static QString checkIndexFile(const QString &path, QString *writtenIn = nullptr);
    // The physical names of the file items an index file names, read as
    // checkIndexFile() reads it, and the vault name the archive holds; with
    // `itemPaths`, each item's path inside the vault as it shows ("/"
    // between the names), in the same order. Throws as it does.
    static QStringList payloadsOfIndexFile(const QString &path, QString *storedName = nullptr,
                                           QStringList *itemPaths = nullptr);
    // Appends the physical name of every file item below the container.
    static void listPayloadNames(const ZORItemContainer *container, QStringList &names);
    // The same, and with `paths` for each its path below the container as it
    // shows, after `prefix`.
    static void listPayloadItems(const ZORItemContainer *container, QStringList &names, QStringList *paths,
                                 const QString &prefix = QString());
    // Folder + "/System Files/" + name + "-" + drive serial + ".idx".
    virtual QString getVaultIdxFileName() const;
    virtual bool isVaultIdxExisting() const;
    // Number of plain file items anywhere below the container.
    virtual int getVaultItemCount(ZORItemContainer *container);

    // The creating code sets the cipher kind before the first save; loading sets
    // it from the index.
    void setVaultType(ZOREncryptionTypes type) { m_vaultType = type; }
    // The drive the vault belongs to; the next save() names the index after it.
    void setStickSerialNo(const QString &serial) { m_stickSerial = serial; }
    bool isLoaded() const { return m_loaded; }
    // Whether the last load() read the ".bak": the vault shows an older state.
    bool loadedFromBackup() const { return m_loadedFromBackup; }
    // The file the damaged index was moved aside to by the last load or a
    // save since; "" when none was.
    QString movedAsideCopy() const { return m_movedAside; }
    void setLoaded(bool loaded) { m_loaded = loaded; }
    // A vault its drive's list places on the drive whose folder was not found
    // below the mount the list was read from: the place as read goes back
    // into the list as the drive's, for a later mount to find it again.
    bool keepsListPlace() const { return m_keepsListPlace; }
    // Such a vault's folder as the list names it, which may lie on another
    // disk mounted at the drive's old path: only ever written back into the
    // list. The vault itself is given `sessionFolder`, below the drive it was
    // read from, and nothing of it is read or written anywhere else.
    void keepListPlace(const QString &sessionFolder);
    // Why a load found no index, in the user's words, for a vault whose
    // folder the list places on its drive and that was not found there.
    static QString notFoundOnDriveText();
    // The same for a vault kept on the computer whose folder was not found.
    static QString notFoundOnComputerText();
    // The same when the folder is there but neither the index nor its ".bak".
    static QString indexNotFoundOnDriveText();
    // Where the list places the vault: its folder, and the place the list
    // keeps for it where the vault was not found below its drive.
    struct ListPlace {
        QString folder;
        bool kept = false;
        QString listed;
    };
    ListPlace listPlace() const;
    // The vault, not loaded, is found at `folder` (Locate found its index
    // there): the list names that folder from now on, in the vault's own
    // entry. `previous` puts back a place listPlace() gave.
    void moveListPlace(const QString &folder);
    void restoreListPlace(const ListPlace &previous);
    // Why a load read nothing for a vault whose rename a kill cut short,
    // where it cannot be told which of its index files is newer.
    static QString renameCutShortText();
    // The same for a vault kept on the computer.
    static QString renameCutShortOnComputerText();
    // Takes the content out of the tree and marks the vault unloaded.
    void unload();

    // Whether the file at `path` is the very index the vault last read or
    // wrote, unchanged: by its lasting stamp where the file system keeps
    // one (a rename of its folder keeps it), else byte for byte.
    bool isLastSeenIndex(const QString &path) const;
    // Whether reread() would give back what the session holds without losing
    // a payload: the index itself is there, reads, and every payload it
    // names is a file of the vault's folder. False when the index is missing
    // (a ".bak" would stand in), does not read, or names a payload gone.
    bool driveIndexStandsFor() const;
    // A save failed while the drive's index could not stand for the vault:
    // the session kept it as it is, and the next save writes it whole.
    bool owesSave() const { return m_owesSave; }
    void setOwesSave(bool owes) { m_owesSave = owes; }
    // Whether the vault's folder is still the one it was read from (or first
    // written into): the same folder on the same mount of the same device.
    // A save into another folder at that path (a disk swapped for another of
    // the same name) is refused before anything is written. Where the file
    // system keeps neither an inode number nor a birth time, the folder must
    // also still hold the index the vault last read or wrote (or, with that
    // index missing or changed, the ".bak" it last saw). On another mount
    // (the disk put back) the folder is the vault's own when what it keeps
    // for its life is the same and its index is byte for byte the one the
    // vault last read or wrote. True while nothing was recorded yet.
    bool folderIsItsOwn() const;
    // Whether a load or a save of this session recorded the vault's folder:
    // what the vault holds in memory was read from its index or written
    // into it (not a node of the list not read yet).
    bool knowsItsFolder() const { return m_folderIdentity.known; }
    // Why the vault's folder takes no save, in the user's words: its folder
    // is gone, or is not its own; empty when neither.
    QString whyFolderRefused() const;
    // The reason a save is refused when the folder is not the vault's own.
    static QString otherFolderText();
    // The reason a save is refused when the folder cannot be found.
    static QString folderGoneText();
    // The size and SHA-256 of the index a save would write now (as
    // DriveFile::contentIdentity gives them for a file), built in memory:
    // nothing is read or written. Empty when no index could be built.
    QByteArray archiveIdentity() const;
    // A command's refusal `text`, with the line that says why when `vault`
    // (if any) is refused its folder.
    static QString withReason(const QString &text, const ZORVault *vault);

    // What tells one folder from another at the same path: only what its
    // file system keeps for the folder's life (no inode number on FAT,
    // exFAT and FUSE file systems, which make it up when they read the
    // folder), and the mount: its id for the system's life where the kernel
    // gives one, else the id mountinfo shows, which a later mount reuses.
    struct FolderIdentity {
        bool known = false;
        quint64 device = 0;
        quint64 inode = 0;
        quint64 mount = 0;
        bool mountUnique = false;
        qint64 born = 0;
        // An inode number or a birth time kept for the folder's life: a
        // folder made again at the path shows another.
        bool lasting() const { return inode != 0 || born != 0; }
        bool operator==(const FolderIdentity &other) const;
    };
    static FolderIdentity identityOf(const QString &folder);
    // Test seam: the inode number a folder on a file system that keeps them
    // shows, given the one it has. An empty function removes the seam.
    static void setInodeSeam(std::function<quint64(const QString &folder, quint64 inode)> seam);
    // Test seam: answers as a kernel that gives each new mount the device
    // number and the mount id the one before it freed (ids reused, as before
    // Linux 6.8): the mount tells no disk from another.
    static void setReusedMountSeam(bool reused);
    // Test seam: called at each step of a save: "start" (the folder judged
    // its own), "written" (the new index complete beside the old one),
    // "moved" (the old index moved to ".bak" or aside), "renamed" (the new
    // index in place), "synced" (its folder synced). An empty function
    // removes the seam.
    static void setSaveStepSeam(std::function<void(const char *step)> seam);
    // Run by the next saves with the complete new index (`fresh`) right
    // before it may take the index's name (the same bytes there make no
    // rename); a word that this save settles goes with it. An empty function
    // removes it.
    static void setBeforeIndexRename(std::function<void(const QString &fresh)> hook);

    // Lookups by backslash path whose first part stands for the vault itself.
    // Both return null for a path they cannot follow. getItem hides the
    // container's lookup by display name for callers holding a ZORVault.
    ZORItemContainer *getItemContainer(const QString &path);
    ZORItem *getItem(const QString &path);

    // Peers live in memory only. Both return true when they changed nothing,
    // which callers treat as a refused request.
    QStringList getSyncList() const { return m_syncPeers; }
    bool addSyncPeer(const QString &peer);
    bool delSyncPeer(const QString &peer);
    bool readSyncList(const QString &path);
    bool saveSyncList(const QString &path);

private:
    // save() with `keepPrevious`; without it the index is replaced and ".bak"
    // left as it is.
    void write(bool keepPrevious);
    // Whether the vault's folder lies below the mount path of its attached drive.
    bool liesOnItsDrive() const;
    QString syncListPath() const;

    QStringList m_syncPeers;
    // Until the first explicit set the safest kind stands in.
    ZOREncryptionTypes m_vaultType = ZOREncryptionAES256;
    bool m_loaded = false;
    // The index could not be read and the vault came from ".bak": the next save
    // replaces the index without moving it over the good ".bak".
    bool m_indexUnreadable = false;
    bool m_loadedFromBackup = false;
    bool m_owesSave = false;
    bool m_keepsListPlace = false;
    QString m_listPlace;
    // Records what the vault's index and ".bak" hold now, each where not
    // noted yet: what tells the vault's own folder from another at its path.
    void noteFolderContent();
    // Whether the folder still holds what was noted, the index holding
    // `indexNow`.
    bool holdsContentSeen(const QByteArray &indexNow) const;
    // folderIsItsOwn(), with what the index holds (read here when needed and
    // not given) and the folder's identity now. `inOwnRewrite`: a load's
    // rewrite, whose read noted the index a moment ago.
    bool judgeFolder(QByteArray &indexNow, FolderIdentity *here, bool inOwnRewrite = false) const;
    // What the index holds now (as m_indexSeen notes it): the noted content
    // when its stamp shows the very file last read or written (where the file
    // system keeps lasting numbers, or `inOwnRewrite`), else read once.
    QByteArray indexContentNow(bool inOwnRewrite) const;
    // Notes what the index holds, whether it reads, and its stamp then.
    void noteIndex(const QByteArray &content, bool reads, const QByteArray &stamp, bool lasting);

    FolderIdentity m_folderIdentity;
    // Size and digest of the index and its ".bak" as last read or written;
    // empty while nothing was noted (a load's own rewrite).
    QByteArray m_indexSeen;
    QByteArray m_bakSeen;
    // The index noted reads whole: the vault read it or wrote it.
    bool m_indexSeenReads = false;
    // Whether the vault read or wrote the index noted itself: a save may
    // then compare the archive it makes with the index's bytes, and write
    // nothing where they are the same.
    bool m_archiveKnown = false;
    // The index's size, times (and, where kept, inode number and birth time)
    // when m_indexSeen was noted; empty when not known.
    QByteArray m_indexStamp;
    // The copy of the index the last load's rewrite or a save moved aside.
    QString m_movedAside;
    // m_indexStamp alone tells the file: its file system keeps lasting
    // numbers and birth times.
    bool m_indexStampLasting = false;
    std::unique_ptr<QMutex> m_ownMutex;
    // Content taken out by unload(): no longer in the tree, freed with the vault.
    QList<ZORItem *> m_unloadedItems;
};
