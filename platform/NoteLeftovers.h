#pragma once

#include <QString>

#include <functional>

// What a kill inside the write of one of the program's own notes leaves: the
// writer's new file beside the note, "<note>.tarnwell-tmp-a1B2c3"
// (DriveFile::temporaryName), never renamed over it. Nothing else removes it.
//
// Only names of that exact form whose note name the caller's writers make
// are touched, and only those no live process holds open for writing (a
// writer of this run or of another one still at work). A regular file with
// no other name is wiped first when its note holds plain text; anything else
// (a second name, a link, a FIFO) is only unlinked, never followed; a folder
// of such a name is left.
namespace NoteLeftovers
{
enum class Content { Enciphered, Plain };

// Removes those directly in `folder` whose note name `isNote` accepts; the
// folder is synced after. The number removed.
int remove(const QString &folder, const std::function<bool(const QString &noteName)> &isNote, Content content);
} // namespace NoteLeftovers
