#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// A password store the drive refused, enciphered under the drive key: what
// the lock takes out of the password manager window so that the changes in it
// outlive the window and its copy of the key, and what a refusal leaves on
// this computer for the next login of its drive, should the program end
// (or be killed) before the drive takes it. The main window tries it again
// after the next login, or hands it to the next password manager window of
// the same drive.
//
// Also the one writer of "pwd.dat": every write of the store goes through
// writeStore(), which writes only onto the drive the store was read from.
class PwdOwedStore
{
public:
    // A refusal of the writer's own, beside the errno values: the folder at
    // the path is not the drive the store was read from (another drive in
    // its place), or its "pwd.dat" is no longer the one read or last written.
    static constexpr int OtherDrive = -2;
    // Another: the drive's "pwd.dat" is there but could not be read at that
    // moment, so nothing tells it from the one read; it is not written over.
    static constexpr int StoreUnreadable = -3;
    // Another: the bytes do not open under the drive's key as it is now (the
    // drive set up again, another drive's backup restored onto it): they
    // were enciphered under a key the drive no longer has, and are never
    // written there.
    static constexpr int OtherKey = -4;
    // Another: the drive's key is not held (the program is locked), so
    // nothing shows which key the drive has now; the store waits for the
    // next login.
    static constexpr int KeyNotHeld = -5;

    // The drive's serial and its "pwd.dat" where the drive was mounted when
    // the store was last tried: the store goes to that serial's drive only,
    // wherever it is mounted now (its user sets the path anew).
    QString serial;
    QString path;
    QByteArray enciphered;
    // The texts naming the changes the drive does not hold yet, enciphered
    // under the drive key as the store is: nothing of them is in the clear
    // while the program is locked or on this computer's disk.
    QByteArray sealedChanges;
    int changeCount = 0;
    // What "pwd.dat" held when the store was read or last written (look()).
    QByteArray seen;
    // A check of what the store holds, keyed with the drive key (sign()):
    // a kept file of another key, or one damaged, fails it. Empty in files
    // kept before it existed, which are judged by their reading alone.
    QByteArray tag;
    // The errno of the last refusal (0: no reason known, or one of the
    // writer's own above), and
    // the one the user was last told of (-1: none).
    int error = 0;
    int toldError = -1;

    bool isEmpty() const { return enciphered.isEmpty(); }
    void clear();
    // Writes the bytes through writeStore(); false with `error` set.
    bool write();
    // The change texts, opened under the drive key; empty when they do not read.
    QStringList changes(const char *key) const;
    // Whether the store and the names of its changes open under `key` (the
    // drive's key as it is now): a store kept under another key (the drive
    // set up again, another drive's backup restored onto it) or damaged is
    // never written to the drive. Nothing is thrown.
    bool opensUnder(const char *key) const;
    // Whether the drive's "pwd.dat" at `path` holds these very bytes already
    // (an earlier write of them that was not followed by the kept file's
    // removal).
    bool isOnDrive() const;
    static QByteArray sealChanges(const QStringList &changes, const char *key);
    // Sets `tag` for the store as it is, under the drive key.
    void sign(const char *key);

    // The one writer of "pwd.dat": only while the folder is a real folder
    // holding the drive's own key file (`serial`; a store of no drive skips
    // that look and the next), the file at the path is still the one `seen`
    // names and the bytes open under the drive's key as it is now (its key
    // file opened with the password of the login), then through the drive
    // writer. False with *error; true with *seen naming the bytes written.
    static bool writeStore(const QString &path, const QString &serial, const QByteArray &enciphered, QByteArray *seen,
                           int *error);
    // What lies at `path`: a digest of its bytes, a mark of its own for
    // nothing there, another for anything that does not read as a regular
    // file (which no digest equals).
    static QByteArray look(const QString &path);
    // The mark look() gives for a regular file there that could not be read.
    static QByteArray unreadableMark();
    // Test seam: asked with the path before look() reads a "pwd.dat"; a
    // non-zero errno makes that read fail. Empty removes it.
    static void setReadSeam(std::function<int(const QString &path)> seam);

    // The store kept in `folder` (the computer's data folder) for the next
    // login of its drive, one file per drive; writing it replaces the last.
    bool keep(const QString &folder) const;
    // The store kept there for the drive `serial`; empty when there is none
    // or it does not read, *unreadable (if given) telling the latter: a file
    // of another drive under this name, damaged, cut short or empty. Every
    // count and length in it is checked against the bytes left.
    static PwdOwedStore kept(const QString &folder, const QString &serial, bool *unreadable = nullptr);
    // Removes the kept file, the removal on disk (the folder synced) before
    // this returns true; true when there is none.
    static bool dropKept(const QString &folder, const QString &serial);
    static bool isKept(const QString &folder, const QString &serial);
    // Moves a kept file that does not read aside, beside it under a name of
    // its own ("<name>.unreadable", numbered when taken): neither dropped
    // nor read again, and the drive's next refusal can be kept.
    // *aside (if given) is where it went.
    static bool setKeptAside(const QString &folder, const QString &serial, QString *aside = nullptr);
    // A store the drive's key no longer opens (OtherKey), kept aside in
    // `folder` as a kept file that does not read is: never written to the
    // drive, never read again, not lost. False when it could not be kept;
    // *aside (if given) is where it went.
    bool keepAside(const QString &folder, QString *aside = nullptr) const;
    // The files kept aside in `folder` for the drive `serial` that the user
    // has not read of yet: each is told at every login of its drive until
    // the box telling it was answered (markTold), whatever ended the run
    // between its keeping and that box.
    static QStringList untoldAside(const QString &folder, const QString &serial);
    // Notes that the box telling the file kept aside at `aside` was
    // answered: a note beside it ("<aside>.told") names what it held, so a
    // later file at that name is told again.
    static bool markTold(const QString &aside);
    // Removes what a write of a kept file left in `folder` when the process
    // ended inside it (its new files not yet renamed); the number removed.
    static int removeKeptLeftovers(const QString &folder);
    static QString keptPath(const QString &folder, const QString &serial);

private:
    QByteArray tagUnder(const char *key) const;
};
