#pragma once

#include "ZORItemContainer.h"

#include <QDateTime>
#include <QSet>
#include <QVector>

#include <functional>

// The one root of the item tree, named "Vaults": it holds the vaults and at
// most one cloud vault, adds nothing to paths, turns logical paths into items
// and copies and moves items between containers together with their payloads.
// Renaming or deleting a vault here also renames or removes its index file.
//
// Created on the first getInstance() and kept for the life of the process; its
// destructor leaves the vaults alone.
class ZORFileSystem : public ZORItemContainer
{
public:
    static ZORFileSystem *getInstance();
    ~ZORFileSystem() override;

    // Empty: the vaults' paths are their bare names.
    QString GetFullDisplayPath() const override;
    QString GetFullPath() const override;
    QString GetClassName() const override;
    // Vaults and one cloud vault need a drive whose key is loaded; folders and
    // files never.
    bool canAddVault() const override;
    bool canAddFolder() const override;
    bool canAddFile() const override;
    bool canAddCloudVault() const override;
    bool canAddCloudFolder() const override;
    bool canAddCloudFile() const override;
    bool canDelete() const override;
    // The vaults that share a name are numbered again after each: a change of
    // the list never waits for the next login to show them apart.
    ZORVault *addVault(const QString &name, const QString &physicalPath, const QString &serial) override;
    ZORCloudVault *addCloudVault(const QString &name, const QString &physicalPath, const QString &serial) override;
    // addVault() beside listed vaults of that name (each its own index file),
    // as a list read from the drive may hold them.
    ZORVault *addVaultBesideNamesakes(const QString &name, const QString &physicalPath, const QString &serial);
    // All three throw: the root holds vaults only.
    ZORFolder *addFolder(const QString &name) override;
    ZORFile *addFile(const QString &sourcePath) override;
    ZORFile *addFile() override;
    // Renames the vault shown so (case ignored) and its index file; namesakes
    // are numbered again. Refused (the call throws, nothing changes) when
    // another listed vault uses the new index file, or when that file or its
    // ".bak" lies on the disk (another vault's, listed or not); when the file
    // cannot be renamed the old name comes back and the call throws.
    void renameItem(const QString &oldName, const QString &newName) override;
    // The same for this very node, whatever name it shows.
    void renameVault(ZORItem *item, const QString &newName);
    // Deletes the vault shown so (case ignored; failing that, the one named
    // exactly so) with its index files and payloads; its folder stays.
    void deleteItem(const QString &name) override;
    // The same for this very node.
    void deleteVault(ZORItem *item);
    // Takes this very node out of the list for a deletion, its files as they
    // are: the caller saves the list, then removes its index files
    // (removeIndexFiles) and frees it with its payloads. False when the item
    // is not listed.
    bool takeVault(ZORItem *item);
    // Removes a vault's index and its ".bak" (plainly, without wiping).
    static void removeIndexFiles(const ZORItem *vault);
    // Called before the index, and before its ".bak", is removed, with its
    // path; for tests.
    static void setIndexRemovalSeam(std::function<void(const QString &)> seam);

    // The folder for plain working copies: the one set, else the private folder.
    virtual QString GetTempPath() const;
    // Stores the folder and creates it with mode 0700.
    void setTempPath(const QString &path);

    // "" is the root; every other path is walked from the root by display
    // names, case ignored. A path leaving the tree or passing a file gives null.
    ZORItem *findItemByPath(const QString &path) const;

    // Copies the item at the source path into the container at the destination
    // path. False, with nothing changed, when either is missing, the copy is
    // refused or fails; never throws.
    bool copyItem(const QString &sourcePath, const QString &destinationPath);
    // Copies a folder or file (with its subtree) into the container: new items,
    // fresh payload names, the payloads copied byte for byte, sizes and created
    // dates kept, modified dates now. A same-named child is replaced only once
    // the copy is complete. Refused (false, nothing changed): a container that
    // may not take the kind, a cloud item, the item's own subtree, or vaults of
    // another cipher kind or drive (payloads are not re-enciphered). May throw
    // for a name the container refuses; nothing is left behind then.
    bool copyItem(ZORItem *item, ZORItemContainer *destination);
    // The same, leaving the payloads of a replaced same-named child where they
    // are, their paths appended to `leftPayloads`, for the caller to remove
    // once the destination's index no longer names them.
    bool copyItem(ZORItem *item, ZORItemContainer *destination, QStringList &leftPayloads);
    // Moves the item into the container, replacing a same-named child, and
    // leaves the saves to the caller (the one save road): nothing is saved and
    // the payloads the item left in another vault's folder stay there, their
    // paths appended to `leftPayloads`, for the caller to remove once the
    // vaults on both sides are saved; so do those of a replaced same-named
    // child. Payloads change folder only between vaults. False, with nothing
    // changed, when either is missing, the move is refused as for copies, or
    // a payload cannot be copied.
    bool moveItem(ZORItem *item, ZORItemContainer *destination, QStringList &leftPayloads);
    // The same for the item at the source path and the container at the
    // destination path.
    bool moveItem(const QString &sourcePath, const QString &destinationPath, QStringList &leftPayloads);

    // True when a vault of the root has exactly this folder.
    bool existingVaultPhysicalPath(const QString &path) const;

    // The drive's list of vaults, "filesys.zor": writes the vaults of the drive
    // with that serial (all of them for an empty serial), each followed by
    // whether its folder lies on the volume that holds the index. The volume's
    // root is the index path less its last three parts (vault area, "System
    // Files", the file). The archive is enciphered in memory into a temporary
    // file beside the index, which then replaces the index; an index the last
    // read could not understand is kept as ".bak" first. Throws the
    // write-protected message when the temporary file cannot be written.
    void saveToFile(const QString &path, const QString &serial);
    // Appends the vaults of an index, empty, to the root. Vaults flagged as
    // on the index's volume move to that volume's current mount path (the
    // drive may come back under another name). Duplicate names are numbered
    // afterwards. On any failure the vaults it appended are taken out again
    // and the exception goes to the caller.
    void appendFromFile(const QString &path);
    // The vaults the list at `path` names, each by its name and its folder
    // as written there (no folder moved), without touching the root; none
    // when the list does not read whole.
    static QList<QPair<QString, QString>> vaultsListedIn(const QString &path);
    // A vault as a list names it: its name, its folder as written there, its
    // drive's serial and whether its folder lay on the list's own volume.
    struct ListedVault {
        QString name;
        QString folder;
        QString serial;
        bool onVolume = false;
    };
    // The same with each vault's serial and place; false in *read (and none)
    // when the list does not read whole, true for a list that reads.
    static QList<ListedVault> listedVaults(const QString &path, bool *read = nullptr);
    // The same within a reader's own bounds: a list of more than `maxBytes`
    // bytes or `maxVaults` vaults is not read (false in *read, none).
    static QList<ListedVault> listedVaultsWithin(const QString &path, qint64 maxBytes, int maxVaults, bool *read);
    // Whether the root holds the vaults of the list at `path`: it was read
    // whole since the start (a save alone proves nothing: the list it
    // replaced may not have been read).
    bool holdsList(const QString &path) const;
    // The same reading of a deciphered index held in memory that lay at
    // `path`; `plainIndex` when it lay unenciphered (the oldest versions).
    void appendFromArchive(const QByteArray &plain, bool plainIndex, const QString &path);
    // Gives vaults the list flags as on its volume, stored under another
    // mount path, the folder that holds their index below the volume's root.
    void placeOnVolume(const QList<ZORVault *> &away, const QString &root);
    // Vaults sharing a name (case ignored, as lookups ignore it) show
    // "name [n]", n = 1, 2, ... in list order, skipping a shown name another
    // vault has already, so that every shown name is unique; names and
    // records keep the plain name. Every change of the list here runs it;
    // code that fills the list otherwise (a restore, say) runs it once it is
    // done.
    void solveDuplicateVaultName();
    // Takes out the vaults whose drive is not registered. They are not
    // destroyed, since views may still point at them; their files stay.
    void removeNonExistingVaults();
    // Takes this one top-level item out of the list the same way: kept alive,
    // its files untouched. An item not listed is left alone. Its place in
    // the list, -1 when it was not listed.
    int detachVault(ZORItem *item);
    // Puts a vault detachVault() took out back at `position` of the list.
    void attachVaultAgain(ZORItem *item, int position);
    // The listed vault (or cloud vault) whose index file is `indexFile`, by
    // the file's place (see VaultIndexFiles::sameIndexFile); null when none.
    // `except` is never the answer.
    ZORVault *vaultOfIndexFile(const QString &indexFile, const ZORItem *except = nullptr) const;
    // Empties the drive's vaults (payloads stay) and marks them unloaded; they
    // stay in the list.
    void stickRemoved(const QString &serial);

    static bool isFileItem(const ZORItem *item);
    static bool isFolderItem(const ZORItem *item);
    static bool isVaultItem(const ZORItem *item);
    // The payloads of the file items of a subtree: `folder`, "/" and each name.
    static void listPayloads(const ZORItem *item, const QString &folder, QStringList &paths);
    // Frees items a command took out of the tree (a move's replaced
    // namesakes, once the move's saves are taken); their payloads stay.
    static void freeDetached(const QList<ZORItem *> &items);

    // While one lives, the items the tree lets go of without erasing their
    // payloads (namesakes a copy or move replaced, items freeDetached() is
    // given) leave the tree at once but are freed only when the outermost
    // one is released: a command over many items shows the views anew once,
    // at its end, and no row shows a freed item meanwhile.
    class HeldFrees
    {
    public:
        HeldFrees();
        ~HeldFrees() { release(); }
        HeldFrees(const HeldFrees &) = delete;
        HeldFrees &operator=(const HeldFrees &) = delete;
        // Frees what is held, once the views no longer show it.
        void release();

    private:
        bool m_own;
    };
    // Whether the item, or one that holds it, waits to be freed: it is no
    // longer in the tree.
    static bool isHeldForFree(const ZORItem *item);

    // Records at once the names of the payloads that moving the items into
    // `destination` copies into its folder, so that each move of a command
    // over many items writes no record of its own.
    static void recordMoves(const QList<ZORItem *> &items, const ZORItemContainer *destination);

private:
    ZORFileSystem();
    static QList<ListedVault> readListedVaults(const QString &path, qint64 maxBytes, int maxVaults, bool wholeOnly,
                                               bool *read);

    struct NewFile {
        ZORItem *copy;
        const ZORItem *source;
    };
    // A detached copy of the item hung under parent, payloads copied; null
    // (nothing left behind) when a payload cannot be copied.
    ZORItem *buildCopy(const ZORItem *item, ZORItemContainer *parent, QVector<NewFile> &files);
    // copyItem(); with `leftPayloads` a replaced child's payloads stay and are listed there.
    bool copyInto(ZORItem *item, ZORItemContainer *destination, QStringList *leftPayloads);
    // Takes a child out and erases its payloads.
    void replaceChild(ZORItemContainer *container, ZORItem *child);
    // Takes a child out and frees it; its payloads stay, listed in `leftPayloads`.
    void setAside(ZORItemContainer *container, ZORItem *child, QStringList &leftPayloads);
    static bool mayTake(const ZORItemContainer *container, const ZORItem *item);
    static bool sameCipherAndDrive(const ZORItem *a, const ZORItem *b);
    static bool isWithin(const ZORItem *item, const ZORItem *ancestor);
    // Copies every payload of the subtree from one folder to another; the
    // targets made are listed. False after removing them when one fails.
    static bool copyPayloads(const ZORItem *item, const QString &from, const QString &to, QStringList &made);

    QString m_tempPath;
    // Index paths whose last read failed: the next save keeps them as ".bak".
    QSet<QString> m_unreadableIndexes;
    QSet<QString> m_heldLists;
    // Vaults taken out by removeNonExistingVaults() or detachVault(), kept alive.
    QList<ZORItem *> m_detachedVaults;
};
