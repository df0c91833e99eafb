#pragma once

#include "ZORVault.h"

#include <QStringList>

// The one vault served by the cloud plug-in: holds cloud folders and cloud
// files only, and only while loaded; never deleted from the tree.
class ZORCloudVault : public ZORVault
{
public:
    ZORCloudVault(ZORItem *parent, const QString &name, const QString &physicalPath, const QString &serial);

    QString GetClassName() const override;
    bool canAddVault() const override;
    bool canAddFolder() const override;
    bool canAddFile() const override;
    bool canAddCloudVault() const override;
    bool canAddCloudFolder() const override;
    bool canAddCloudFile() const override;
    bool canDelete() const override;
    // The vault's record, then the reserved text and the four service texts.
    void serialize(QDataStream &stream) const override;
    // Reads what serialize writes after the class name and parent path; a
    // record cut short throws "Invalid archive.".
    void deserialize(QDataStream &stream, const QString &tag) override;

    // Kept for the plug-in and written back unchanged; no meaning here.
    QString GetReserved() const { return m_reserved; }
    void SetReserved(const QString &text) { m_reserved = text; }
    // The texts the cloud plug-in keeps with the vault, numbered 1 to 4; any
    // other number reads empty and sets nothing.
    QString GetServiceField(int number) const;
    void SetServiceField(int number, const QString &text);

    static const int ServiceFieldCount = 4;

    // Writes the cloud index anew: the archive is built in memory, enciphered
    // into a temporary file in "System Files" and renamed over the index.
    // Throws "Cannot save Vault to file " + the temporary file's path.
    void save() override;
    // Reads the cloud index and adds its items after the children already
    // there, then marks the vault loaded; writes nothing. Any failure throws and
    // leaves the tree as it was (payloads stay) and the vault unloaded.
    void load() override;
    // The cloud index as the drive holds it, in place of the items in memory
    // (kept as by unload()); writes nothing. Any failure throws and leaves the
    // vault unloaded.
    void reread() override;
    // The same reading of the deciphered index held in memory.
    void loadFromArchive(const QByteArray &plain);
    // The physical names of the cloud files a cloud index file names, read
    // into a vault of its own that is then dropped; nothing is written and no
    // payload is touched. Throws as load() would.
    static QStringList payloadsOfIndexFile(const QString &path);
    // Reads a cloud index file whole, as load() would, and returns the
    // vault's name it holds; `texts` (when given) gets the reserved text and
    // the four service texts it keeps, `payloads` the physical names of its
    // cloud files. Nothing is written. Throws as load().
    static QString checkIndexFile(const QString &path, QStringList *texts = nullptr, QStringList *payloads = nullptr);
    // Every item below the vault, folders included.
    int getVaultItemCount() override;
    // Folder + "/System Files/CloudVault-" + drive serial + ".idx".
    QString getVaultIdxFileName() const override;
    bool isVaultIdxExisting() const override;
    // Items below the container at every level; a cloud file's count stops at itself.
    int getVaultItemCount(ZORItemContainer *container) override;

private:
    QString m_reserved;
    QString m_serviceFields[ServiceFieldCount];
};
