#pragma once

#include <QDataStream>
#include <QFile>
#include <QObject>
#include <QString>

// Packs a folder tree into one archive file and unpacks it again. The archive is
// a plain sequence of records written with QDataStream: the file's path relative
// to the packed folder (beginning with "/") as a QString, then its contents as
// qCompress output in a QByteArray. Only files are carried; hidden entries and
// symbolic links are left out. Failures return false and write an Error line.
class FolderCompressor : public QObject
{
    Q_OBJECT

public:
    explicit FolderCompressor(QObject *parent = nullptr);

    // Writes the archive of `sourceFolder` to `destinationFile`.
    bool compressFolder(const QString &sourceFolder, const QString &destinationFile);
    // Appends the records of `folder` to the open archive, each path being
    // `prefix` + "/" + name; subfolders (recursively) before files, each sorted
    // by name ignoring case.
    bool compress(const QString &folder, const QString &prefix);
    // Empties `destinationFolder` and unpacks `archiveFile` into it. Refuses
    // records that are damaged or whose path would land outside the folder.
    bool decompressFolder(const QString &archiveFile, const QString &destinationFolder);

private:
    bool unpackRecords(const QString &archiveFile, const QString &destinationFolder);

    QFile file;
    QDataStream dataStream;
};
