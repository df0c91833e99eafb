#pragma once

#include "FileUtils.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The originals one command wipes (Add File(s) or a drop with the originals
// removed): files of the user's anywhere on the computer. Each goes to a
// marked name beside it before its first byte is overwritten
// (FileUtils::wipeOriginal), and that name is noted first, synced, in a
// record in the private folder: a kill or a power cut leaves each original
// whole at its name, under its mark where the next start finds it by the
// record and finishes its wipe, or gone. Nothing is taken by its name alone:
// a file of the mark's form that no record names is the user's.
class OriginalWipes
{
public:
    // The record lies in `privateFolder`; it is made at the first wipe.
    explicit OriginalWipes(const QString &privateFolder);
    // The record goes once no mark it names may be left: one whose folder is
    // not there (its drive pulled, or at another mount path) keeps it for the
    // drive's return or the next start (finishLeft()).
    ~OriginalWipes();
    OriginalWipes(const OriginalWipes &) = delete;
    OriginalWipes &operator=(const OriginalWipes &) = delete;

    // Wipes and removes the original at `path` as FileUtils::wipeOriginal()
    // does. False while it is there; also when its mark cannot be noted
    // (the file then stays whole at its name). Tried again after its wipe
    // was cut under its mark (its drive went), the mark is finished once it
    // is back, judged as a start judges it.
    bool remove(const QString &path, QStringList *onlyUnlinked = nullptr);
    // Whether the wipe of `path` was cut with the original under its mark.
    bool isCut(const QString &path) const;

    // Whether `name` has the form of a record, in exact case.
    static bool isRecordName(const QString &name);
    // At a start: hands the records a killed run left in `privateFolder` to a
    // worker (FileUtils::startRemoval), which finishes the wipe of every
    // original left under its mark that its record proves
    // (FileUtils::finishMarked) and removes a record once each mark it names
    // is settled; a mark whose folder is not there keeps its record. A record
    // of another form, a link or another's file at a record's name is left as
    // it is. Called again when a drive comes: a record no command holds and no
    // worker settles now is taken again.
    static void finishLeft(const QString &privateFolder);

private:
    bool note(const FileUtils::Marked &marked);

    QString m_folder;
    QString m_record;
    int m_fd = -1;
    QList<FileUtils::Marked> m_noted;
    // Marks unlinked or put back at their names: nothing of them is left.
    QSet<QString> m_settled;
    // Originals whose wipe was cut under their marks, by their paths.
    QHash<QString, FileUtils::Marked> m_cut;
};
