#pragma once

#include "platform/DriveFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The small records a vault command writes in a drive's "System Files"
// before it changes several files at once (a deletion, a rename), so that the
// next start can finish or undo it. Each is a text file: a header line, then
// one line per entry, every line ending in a line break.
namespace VaultRecordFile
{
// What a command saw of a file that was not there, or not a regular file.
extern const QByteArray NoFile;

// The size and SHA-256 of the regular file at `path` (never through a link),
// or NoFile.
QByteArray identityOf(const QString &path);
// The same of the file `name` in `folder`, for many files of one folder.
QByteArray identityIn(const DriveFile::Folder &folder, const QString &name);
// Whether a field has the form identityOf() gives.
bool isIdentity(const QByteArray &field);
// Whether the `size` bytes at `data` are all lowercase hex digits.
bool isLowerHex(const char *data, int size);

QString mountOf(const QString &systemFolder);
// `index` relative to `mount`, or empty when it lies elsewhere or `valid`
// refuses it.
QString relativeTo(const QString &mount, const QString &index, bool (*valid)(const QString &));
// A text as a record's field: no tab or line break left in it.
QByteArray encoded(const QString &text);

enum class State { Missing, Read, Unreadable };
// Reads the record at `target` whole. `header` gets its first line, which must
// be one of `headers`; `lines` the lines after it. A record cut short, too
// large or with another header is Unreadable and left as it is.
State readLines(const QString &target, const QList<QByteArray> &headers, qint64 maxBytes, const char *what,
                QByteArray *header, QList<QByteArray> &lines);
// Writes `text` as the record at `target` through the drive writer, which
// replaces a link at the name and never follows one on the way.
bool write(const QString &target, const QString &systemFolder, const QByteArray &text, qint64 maxBytes,
           const char *what);
// Removes the record at `target` (a link there is unlinked, never followed)
// and brings the removal to disk; true when nothing is there any more.
bool remove(const QString &target, const QString &systemFolder);
} // namespace VaultRecordFile
