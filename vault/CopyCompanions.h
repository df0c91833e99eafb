#pragma once

#include <QString>
#include <QStringList>

// What lies beside a plain working copy in its own folder. Applications keep
// files of their own beside an open document (swap, lock, auto-save and
// backup files): those are neither a save in progress nor the user's. Any
// other regular file there is what the user saved (a Save As, a second
// document made there), and is the user's to keep.
namespace CopyCompanions
{
// Whether `name`, a file name in the copy's folder, is one an application
// keeps beside the document named `copyName` while it is open or after a
// save: vim's ".name.swp" and its kin, "name~", "#name#", ".#name",
// ".~lock.name#", ".name.kate-swp" and the like.
bool isCompanion(const QString &copyName, const QString &name);

// Whether `name` has the form of a file this program makes beside a copy
// for a moment (a copy being deciphered, a drive writer's new file).
bool isOwnTemporary(const QString &name);

// What to ask about processes writing in the copy's folder: the copy and
// every entry beside it that is no companion, a regular file or a real
// folder (never a link). The folder itself is never named: a companion held
// open in it would answer for the whole folder.
QStringList lookedAt(const QString &folder, const QString &copyName);

// The files the user saved in the copy's folder: regular files directly in
// it that are not the copy, no companion and no temporary of the program's;
// nothing reached through a link. Sorted by name.
QStringList savedBeside(const QString &folder, const QString &copyName);
} // namespace CopyCompanions
