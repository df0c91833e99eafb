#include "UsersFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace
{
struct Planted {
    const char *path;
    const char *content; // nullptr: a folder
    int mode;
    const char *linkTo = nullptr; // a symbolic link to this, in place of a file or folder
};

const Planted Entries[] = {
    {"letter.txt", "Dear tax office,\n", 0644},
    {"photos", nullptr, 0755},
    {"photos/holiday.jpg", "\xff\xd8\xff\xe0 not really a photo", 0640},
    // Names that begin like the program's own forms, or are of one while
    // holding what the program never puts there.
    {"update-2026 taxes", nullptr, 0755},
    {"update-2026 taxes/return.pdf", "%PDF-1.4 the return", 0600},
    {"update-a1B2c3", nullptr, 0700},
    {"update-a1B2c3/notes.txt", "not an update", 0644},
    {"settings-mine.ini", "[mine]\nkey=value\n", 0644},
    {"crash-course.txt", "lesson one", 0644},
    // Names earlier versions gave their settings checks and crash reports,
    // which a person chooses too.
    {"settings-backup.ini", "[Settings]\npasswordhint=mine\n", 0600},
    {"settings-laptop.ini", "[mine]\nkey=value\n", 0644},
    {"crash-2026.txt", "language en\nwhat crashed in 2026", 0644},
    // Names earlier versions gave their download folders and their lock:
    // an empty folder, one holding a file of the download's name, and a
    // file holding a number as the lock did.
    {"update-backup", nullptr, 0755},
    {"update-photos", nullptr, 0700},
    {"update-photos/update.archive", "my photos, packed", 0600},
    {"running.lock", "2147480000\n", 0644},
    // Of the program's marked forms, with what it never writes there, or
    // without the record it makes first: a settings check's name holding
    // settings, private as a check is, and a check's with a record's name
    // beside it that holds the user's text.
    {"tarnwell-settings-Ab12Cd.ini", "[mine]\nkey=value\n", 0644},
    {"tarnwell-settings-backup.ini", "[Settings]\npasswordhint=mine\n", 0600},
    {"tarnwell-settings-Xy12ab.ini", "[Settings]\npasswordhint=kept\n", 0600},
    {"tarnwell-settings-Xy12ab.made", "made by me\n", 0600},
    {"tarnwell-update-a1B2c3", nullptr, 0700},
    {"tarnwell-update-a1B2c3/update.archive", "not an update", 0600},
    {"tarnwell-update-a1B2c3/notes.txt", "notes beside it", 0644},
    // Of the download's form, holding only what a download holds, with no
    // record of the program's beside it.
    {"tarnwell-update-Zz98yX", nullptr, 0700},
    {"tarnwell-update-Zz98yX/update.archive", "my own archive", 0600},
    {"tarnwell-crash-77.txt", "not a crash report", 0644},
    {"drag-photos", nullptr, 0700},
    {"drag-photos/beach.jpg", "\xff\xd8 beach", 0644},
    {"drag-{5e1f0c3a-7b2d-4e8f-9a6c-1d3b5f7e9a20}", nullptr, 0755},
    {"drag-{5e1f0c3a-7b2d-4e8f-9a6c-1d3b5f7e9a20}/mine.txt", "mine", 0644},
    // Links leading to the user's folder, named like the program's folders.
    {"tarnwell-drag-{6f2a1d4b-8c3e-4f9a-8b7d-2e4c6a8f0b31}", nullptr, 0, "photos"},
    {"{6f2a1d4b-8c3e-4f9a-8b7d-2e4c6a8f0b31}", nullptr, 0, "photos"},
    // A copy folder's form in upper case, as a person or another program
    // writes a GUID: an empty folder, and a note of the user's alone.
    {"{0B6C2F5E-8D1A-4C3B-9E7F-2A4D6C8E0F13}", nullptr, 0755},
    {"{7A3E9C1B-2D4F-4A6B-8C0E-1F3A5B7D9E24}.note", "my note", 0644},
    {"{7A3E9C1B-2D4F-4A6B-8C0E-1F3A5B7D9E24}.tmp", "my temporary file", 0644},
    {"left.note", "a note of mine", 0644},
    {"running.lock.old", "kept", 0644},
    // Named like a copy's folder, with no note beside it.
    {"{0b6c2f5e-8d1a-4c3b-9e7f-2a4d6c8e0f13}", nullptr, 0755},
    {"{0b6c2f5e-8d1a-4c3b-9e7f-2a4d6c8e0f13}/draft.txt", "a draft of mine", 0644},
    {"empty", nullptr, 0755},
    {"run.sh", "#!/bin/sh\necho hello\n", 0755},
    // What a start set aside from the lock's name is kept for the user.
    {"running.lock.set-aside-Ab12Cd", "set aside by an earlier start", 0600},
};
} // namespace

bool UsersFolder::plant(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const Planted &entry : Entries) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(entry.path);
        if (entry.linkTo) {
            if (!QFile::link(QLatin1String(entry.linkTo), path))
                return false;
            continue;
        }
        if (!entry.content) {
            if (!QDir().mkpath(path))
                return false;
        } else {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(entry.content) != qint64(qstrlen(entry.content)))
                return false;
        }
        if (::chmod(QFile::encodeName(path).constData(), mode_t(entry.mode)) != 0)
            return false;
    }
    return true;
}

QStringList UsersFolder::look(const QString &folder)
{
    QStringList seen;
    for (const Planted &entry : Entries) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(entry.path);
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
            seen << QLatin1String(entry.path) + QStringLiteral(" missing");
            continue;
        }
        QString line = QLatin1String(entry.path) + QLatin1Char(' ') + QString::number(st.st_mode, 8);
        if (S_ISREG(st.st_mode)) {
            QFile file(path);
            line +=
                QLatin1Char(' ') +
                QString::fromLatin1(file.open(QIODevice::ReadOnly)
                                        ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()
                                        : QByteArray("unreadable"));
        } else if (S_ISLNK(st.st_mode)) {
            line += QLatin1Char(' ') + QFile::symLinkTarget(path);
        } else if (S_ISDIR(st.st_mode)) {
            // What the user's folder holds, by name.
            QStringList names =
                QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            line += QLatin1Char(' ') + names.join(QLatin1Char('|'));
        }
        seen << line;
    }
    return seen;
}

bool UsersFolder::linkTo(const QString &name, const QString &folder)
{
    return QDir().mkpath(QFileInfo(name).path()) && QFile::link(folder, name);
}
