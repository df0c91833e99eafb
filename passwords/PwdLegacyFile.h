#pragma once

#include <QByteArray>

class PwdDatabase;

// The older form of the password database: a QDataStream (version 11) of the
// tag "V1.0.0", then until its end group records: a name, an account count
// and that many accounts of five texts (title, URL, user name, password,
// comment). No hierarchy, ids, images or dates.
class PwdLegacyFile
{
public:
    // True when the plain database bytes begin with the tag.
    static bool isLegacy(const QByteArray &plain);
    // Appends the stream's groups (top level) and accounts to db, in stream
    // order. False at the first item the stream cannot deliver whole (a name,
    // a count or an account cut short, or a count running past the end): what
    // was read stays in db, and the caller treats the file as unreadable.
    static bool read(const QByteArray &plain, PwdDatabase &db);
};
