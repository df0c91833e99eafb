#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

#include <sys/stat.h>

// What lies in a plain working copy's own folder, and in folders made there.
// Applications keep files of their own beside an open document (swap, lock,
// auto-save and backup files): those belong to their document and are
// neither a save in progress nor the user's. Any other regular file there is
// what the user saved (a Save As, a second document made there, a folder of
// images an export made), and is the user's to keep.
namespace CopyCompanions
{
// Whether `name`, a regular file of `size` bytes in the copy's folder, is
// one an application keeps beside the document named `copyName` while it is
// open or after a save: vim's ".name.swp" and its kin, "name~", "#name#",
// ".#name", ".~lock.name#", ".name.kate-swp" and the like. vim's look whether
// it may write there ("4913", "5036", ...) is one only while it is empty, as
// vim makes it and removes it at once: with content, a file of that name is
// the user's (an export of numbered records).
bool isCompanion(const QString &copyName, const QString &name, qint64 size);

// Whether `name`, a regular file of `size` bytes, is a companion of any
// document in its folder, whose names are `names`.
bool isCompanionAmong(const QString &name, const QSet<QString> &names, qint64 size);

// Whether `name` has the form of a file this program makes beside a copy
// for a moment (a copy being deciphered, a drive writer's new file).
bool isOwnTemporary(const QString &name);

// Whether `name` has the form of the folder this program makes beside a
// copy for a moment, to take a file in under a second name.
bool isOwnFolder(const QString &name);

// One entry below a copy's folder, as lstat gives it.
struct Entry {
    QString below; // its path below the copy's folder
    QString name;
    const struct stat &status;
    bool top;       // directly in the copy's folder
    bool companion; // a file an application keeps beside a document there
};

// Visits every entry below `folder`, at any depth, never through a link;
// each folder's entries are visited before the folders in it. `visit`
// returns whether to go on; a folder it is given is looked into unless it
// is one of the program's own at the top.
void walk(const QString &folder, const QString &copyName, const std::function<bool(const Entry &)> &visit);

// What to ask about processes writing in the copy's folder: the copy and
// every regular file below it, at any depth, that is no companion. No folder
// is ever named: a companion held open in it would answer for the folder.
QStringList lookedAt(const QString &folder, const QString &copyName);

// The files the user saved in the copy's folder, by their paths below it:
// regular files at any depth that are not the copy, no companion and no
// temporary of the program's; nothing reached through a link. Sorted.
QStringList savedBeside(const QString &folder, const QString &copyName);

// Wipes everything below `folder` but the files at the paths `kept` below
// it and the folders that lead to them; links are removed, never followed.
// Each file is judged again as it is then: one the user saved meanwhile
// (savedBeside() would name it now) stays too, and so does anything put at
// a judged name before its wipe opens it. Every file leaves its name before
// its first byte is overwritten (FileUtils::wipeAway).
void removeAllBut(const QString &folder, const QString &copyName, const QStringList &kept);
} // namespace CopyCompanions
