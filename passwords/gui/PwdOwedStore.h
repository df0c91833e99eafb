#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A password store the drive refused, enciphered under the drive key: what
// the lock takes out of the password manager window so that the changes in it
// outlive the window and its copy of the key. The main window tries it again
// after the next login, or hands it to the next password manager window of
// the same drive.
class PwdOwedStore
{
public:
    // The drive's serial and its "pwd.dat": the store goes nowhere else.
    QString serial;
    QString path;
    QByteArray enciphered;
    // Texts naming the changes the drive does not hold yet.
    QStringList changes;
    // The errno of the last refusal (0: no reason known), and the one the
    // user was last told of (-1: none).
    int error = 0;
    int toldError = -1;

    bool isEmpty() const { return enciphered.isEmpty(); }
    void clear();
    // Writes the bytes through the drive writer; false with `error` set.
    bool write();
};
