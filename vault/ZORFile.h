#pragma once

#include "ZORItem.h"
#include "crypto/ZOREncryptionTypes.h"

#include <QList>

#include <memory>
#include <utility>

class ZORCryptoThread;

// A file of a vault: its content lies enciphered in one payload file, named
// "{uuid}.dat", directly in the vault's folder whatever folder holds the item.
// Destroying the item leaves the payload on the drive.
//
// Payload operations use the key of the drive that holds the item's vault,
// looked up in the drive registry each time; the item keeps no key. Failures
// throw ZORException; every check runs before anything is written.
class ZORFile : public ZORItem
{
public:
    // An empty item named "file", filled from an index record afterwards.
    explicit ZORFile(ZORItem *parent);
    // A file made from an index record (see ZORItem(const Record &)).
    ZORFile(ZORItem *parent, const Record &record);
    // An item for the source file: its name, a new payload name and the source's
    // dates. Not appended to the parent's list: the parent's factory does that.
    ZORFile(ZORItem *parent, const QString &sourcePath);

    QString GetClassName() const override;
    bool canAddVault() const override;
    bool canAddFolder() const override;
    bool canAddFile() const override;
    bool canAddCloudVault() const override;
    bool canAddCloudFolder() const override;
    bool canAddCloudFile() const override;

    // Enciphers the source into the payload with AES-128.
    virtual void encrypt(const QString &sourcePath);
    // Enciphers the source into the payload by cipher kind (0 a plain copy).
    // The payload is replaced only once the new one is complete; then sizes and
    // dates come from source and payload, and the file, its folders, its vault
    // and the root take the source's modification time. An empty source gives
    // an empty payload and changes no size or date.
    virtual void encrypt(const QString &sourcePath, ZOREncryptionTypes kind);
    // The same through the worker, with the cipher kind of the item's vault,
    // processing events until the worker ends. Only a job that completed
    // (status Done, whatever the cancel flag says afterwards) updates sizes and
    // the file's own dates; the caller reads the worker's status and signals.
    virtual void encrypt(const QString &sourcePath, ZORCryptoThread *worker);
    // The two halves of the form above for a caller that runs the job itself:
    // the worker's fields for the job (checks as above), then, once the job
    // completed (status Done), the sizes and the file's own dates.
    void prepareEncrypt(const QString &sourcePath, ZORCryptoThread *worker);
    void encrypted(const QString &sourcePath);
    // Deciphers the payload into the target by cipher kind. The target is
    // replaced only when the whole file deciphered: a damaged payload leaves
    // it as it was. The item does not change.
    virtual void decrypt(const QString &targetPath, ZOREncryptionTypes kind) const;
    // The same through the worker, with the cipher kind of the item's vault.
    virtual void decrypt(const QString &targetPath, ZORCryptoThread *worker) const;
    // Takes a file already in the vault's payload form as the payload; sizes
    // and the modified date follow.
    virtual void import(const QString &sourcePath);

    // Removes the payload unless another index of its folder names it
    // (PayloadOwners). Overwrites 1024 bytes of it at a random place first,
    // but only a regular file of the folder's device with no other name.
    void deletePhysicalFile();

    // A replace writes the new content under a fresh payload name, the
    // running command's (PayloadRecord), so that a kill leaves nothing a sweep
    // does not know, and the old payload stays whole for the index naming it
    // until the new one is saved. Returns the old name.
    QString renewPayloadName();
    // Takes renewPayloadName() back after a replace that did not complete:
    // with the name renewed last, the sizes and dates the item and its
    // folders had then come back too, so that the tree is again the one its
    // index holds.
    void restorePayloadName(const QString &name);
    // A rewrite of the content in that way (a working copy written back):
    // enciphers the source under a fresh payload name and returns the old
    // one, which the caller lets go once the index naming the new one is
    // saved. A failure gives the item its old name back and removes what was
    // written. Runs inside a command (PayloadRecord), or a kill leaves what
    // no sweep knows.
    QString encryptRenewed(const QString &sourcePath, ZOREncryptionTypes kind);
    // Takes encryptRenewed() back: the old name again, the new payload gone.
    void undoRenew(const QString &oldName);

    // The kind of the vault holding the item; -1 when it has none.
    int vaultKind() const;

private:
    // The record of the item and of each folder above it (bottom up) when
    // its payload name was last renewed.
    struct Renewal {
        QString oldName;
        quint64 originalSize = 0;
        quint64 currentSize = 0;
        QList<std::pair<ZORItem *, std::pair<QDateTime, QDateTime>>> dates;
    };
    std::unique_ptr<Renewal> m_renewal;

    // The payload must be a file: an item without a payload name would point
    // at its vault's folder.
    QString existingPayload() const;
    // Deciphers the payload by kind into the temporary file.
    void decryptInto(const QString &temp, const QString &payload, ZOREncryptionTypes kind, const char *key) const;
    // Starts the worker and processes events until its thread has ended.
    static void runWorker(ZORCryptoThread *worker);
};
