#pragma once

#include "ZORStickAuth.h"

#include <QByteArray>
#include <QHash>
#include <QHashIterator>
#include <QSet>
#include <QString>
#include <QStringList>

class QDataStream;

// The authorisation records of every drive seen since the program started,
// keyed by serial number (exact text), and their file "stickauth.zor" in a
// drive's system folder. Used on the GUI thread only.
//
// The file is a QDataStream (version 11) holding the tag "V1.0.2" and a
// QHash<QString, ZORStickAuth>, enciphered whole with AES-256 under the
// archive key. The readers also take the tag "V1.0.1" (enciphered the same
// way) and unenciphered archives tagged "V1.0.0".
class ZORStickAuthManager
{
public:
    // "stickauth.zor"
    static const char *const FileName;
    // The records of as many drives as one person may have used. A drive's
    // own record always joins the store; one read from another drive's file
    // only while the store holds fewer.
    static const int MaxRecords = 1000;
    // The largest file the readers take: a few records of a few hundred bytes
    // each fill some kilobytes, and one at this size still reads at once.
    static const qint64 MaxFileSize = 2 * 1024 * 1024;

    // The one store, created on the first call and kept until the process ends.
    static ZORStickAuthManager *getInstance();

    // The store's temporary folder: the one set, else the private folder.
    virtual QString GetTempPath() const;
    virtual ~ZORStickAuthManager();

    void setTempPath(const QString &path);

    // Stores a fresh record for the serial, replacing any it had.
    void addStickAuth(const QString &serial);
    void removeStickAuth(const QString &serial);
    // The stored record, for the caller to change in place (saveToFile writes
    // it out), or null; never creates one. Valid until a record is added or
    // removed.
    ZORStickAuth *getStickAuth(const QString &serial);
    int authStickCount() const;
    QStringList getAuthStickSerialNumbers() const;
    void removeAll();
    // Walks a snapshot: later changes to the store do not show.
    QHashIterator<QString, ZORStickAuth> getIterator() const;

    // Writes the whole store (empty serial), or only the record of the serial
    // (none when the store has no such record), to `path`. The whole store is
    // written the record of `fileOwner` (the drive the file lies on) first and
    // always, then the other drives' own records, then the rest, each only
    // while the file keeps within MaxRecords records and MaxFileSize bytes:
    // what passes that is left out, with a line in the log. So nothing
    // another drive holds ever fails the save of the user's own record. A
    // record's serial field longer than the serial it is kept under is kept,
    // and written, as that serial. The destination is replaced only once the
    // new file is complete. Throws ZORException.
    void saveToFile(const QString &path, const QString &serial, const QString &fileOwner = QString());
    // Merges the file's records. A drive's own file decides its own record:
    // the record for `ownSerial` (the serial of the drive the file lies on)
    // replaces one the store only took from another drive's file. Any other
    // record only fills in a serial the store does not hold yet. Throws
    // ZORException and then changes nothing.
    void appendFromFile(const QString &path, const QString &ownSerial = QString());
    // Replaces the store by exactly the file's records. Throws ZORException
    // and then changes nothing.
    void loadFromFile(const QString &path);
    // The same two readings of a deciphered archive held in memory.
    void appendFromArchive(const QByteArray &archive, const QString &ownSerial = QString());
    void loadFromArchive(const QByteArray &archive);

private:
    void appendRecords(const QHash<QString, ZORStickAuth> &records, const QString &ownSerial);
    void writeBounded(QDataStream &out, const QString &path, const QString &fileOwner) const;
    void loadRecords(const QHash<QString, ZORStickAuth> &records);

    ZORStickAuthManager();
    ZORStickAuthManager(const ZORStickAuthManager &) = delete;
    ZORStickAuthManager &operator=(const ZORStickAuthManager &) = delete;

    QHash<QString, ZORStickAuth> stickAuths;
    // Serials whose record came from, or went to, their own drive's file, or
    // was made here: a copy from another drive's file never replaces them.
    QSet<QString> ownRecords;
    QString tempPath;
};
