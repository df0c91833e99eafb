#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

    // The drive's serial and its "pwd.dat": the store goes nowhere else.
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
    // The errno of the last refusal (0: no reason known, or OtherDrive), and
    // the one the user was last told of (-1: none).
    int error = 0;
    int toldError = -1;

    bool isEmpty() const { return enciphered.isEmpty(); }
    void clear();
    // Writes the bytes through writeStore(); false with `error` set.
    bool write();
    // The change texts, opened under the drive key; empty when they do not read.
    QStringList changes(const char *key) const;
    static QByteArray sealChanges(const QStringList &changes, const char *key);

    // The one writer of "pwd.dat": only while the folder is a real folder
    // holding the drive's own key file (`serial`; a store of no drive skips
    // that look) and the file at the path is still the one `seen` names,
    // then through the drive writer. False with *error; true with *seen
    // naming the bytes written.
    static bool writeStore(const QString &path, const QString &serial, const QByteArray &enciphered, QByteArray *seen,
                           int *error);
    // What lies at `path`: a digest of its bytes, a mark of its own for
    // nothing there, another for anything that does not read as a regular
    // file (which no digest equals).
    static QByteArray look(const QString &path);

    // The store kept in `folder` (the computer's data folder) for the next
    // login of its drive, one file per drive; writing it replaces the last.
    bool keep(const QString &folder) const;
    // The store kept there for the drive `serial`; empty when there is none
    // or it does not read.
    static PwdOwedStore kept(const QString &folder, const QString &serial);
    static void dropKept(const QString &folder, const QString &serial);
    static bool isKept(const QString &folder, const QString &serial);

private:
    static QString keptPath(const QString &folder, const QString &serial);
};
