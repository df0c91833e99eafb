#pragma once

#include <QDataStream>
#include <QFile>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>

// Packs a folder tree into one archive file and unpacks it again. The archive is
// a plain sequence of records written with QDataStream: the file's path relative
// to the packed folder (beginning with "/") as a QString, then its contents as
// qCompress output in a QByteArray. Only files are carried; hidden entries and
// symbolic links are left out. Failures return false and write an Error line.
class FolderCompressor : public QObject
{
    Q_OBJECT

public:
    // What one unpacking may write. Every file counts its size rounded up to
    // whole blocks (at least one), every folder it makes one block: what they
    // take on the disk, so that many small records are bounded as well as
    // large ones. `records` bounds the number of files, whose making costs
    // time whatever their size.
    struct Limits {
        qint64 totalBytes = qint64(1024) * 1024 * 1024;
        qint64 recordBytes = qint64(256) * 1024 * 1024;
        qint64 records = 100000;
    };
    static const qint64 BlockSize = 4096;

    explicit FolderCompressor(QObject *parent = nullptr);

    // The limits of the next unpackings.
    void setLimits(const Limits &limits);
    // A flag another thread sets to end a running unpacking (false result,
    // nothing left); null for none.
    void setStopFlag(const std::atomic<bool> *stop);

    // Writes the archive of `sourceFolder` to `destinationFile`.
    bool compressFolder(const QString &sourceFolder, const QString &destinationFile);
    // Appends the records of `folder` to the open archive, each path being
    // `prefix` + "/" + name; subfolders (recursively) before files, each sorted
    // by name ignoring case.
    bool compress(const QString &folder, const QString &prefix);
    // Empties `destinationFolder` and unpacks `archiveFile` into it, each
    // record inflated piece by piece as it is written. Refuses records that
    // are damaged, whose path would land outside the folder, or that go
    // beyond the limits; the destination is then left as it was. What the
    // records' headers state is checked against the limits before anything
    // is written, and what they hold again while writing.
    bool decompressFolder(const QString &archiveFile, const QString &destinationFolder);

private:
    QString checkRecordData(const QString &root, const QString &path, quint32 size, quint32 *announced);
    // `longerRoot`: how many bytes longer the folder unpacked into is than
    // the destination, for the check of the paths' lengths.
    bool surveyRecords(const QString &archiveFile, const QString &destinationFolder, int longerRoot);
    bool stopped() const;
    bool unpackRecords(const QString &archiveFile, const QString &destinationFolder);
    bool unpackData(const QString &path, const QString &target, quint32 size, QSet<QString> *folders, qint64 *used);

    QFile file;
    QDataStream dataStream;
    Limits m_limits;
    const std::atomic<bool> *m_stop = nullptr;
};
