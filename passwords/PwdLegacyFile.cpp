/*
 * Recognises a stream by comparing its first bytes with a freshly serialised tag, then adds group
 * records to the database as they come, so a failure midway leaves the earlier ones added.
 */
#include "PwdLegacyFile.h"

#include "PwdDatabase.h"

#include <QDataStream>

namespace
{

const int StreamVersion = 11;

// QDataStream writes a string as a four-byte length and UTF-16 text, so the six characters make 4
// + 12 = 16 bytes to compare.
QByteArray tagBytes()
{
    QByteArray tag;
    QDataStream stream(&tag, QIODevice::WriteOnly);
    stream.setVersion(StreamVersion);
    stream << QStringLiteral("V1.0.0");
    return tag;
}

} // namespace

bool PwdLegacyFile::isLegacy(const QByteArray &plain)
{
    return plain.startsWith(tagBytes());
}

bool PwdLegacyFile::read(const QByteArray &plain, PwdDatabase &db)
{
    if (!isLegacy(plain))
        return false;
    QDataStream stream(plain);
    stream.setVersion(StreamVersion);
    QString tag;
    stream >> tag;
    while (!stream.atEnd()) {
        QString name;
        qint32 count = 0;
        stream >> name >> count;
        // Checked before addGroup, so a record cut here leaves no group.
        if (stream.status() != QDataStream::Ok)
            return false;
        CListGroup *group = db.addGroup(nullptr);
        group->title = name;
        group->image = 0;
        // A zero or negative count gives a group without accounts.
        for (qint32 i = 0; i < count; ++i) {
            CListEntry entry;
            stream >> entry.title >> entry.url >> entry.userName >> entry.password >> entry.comment;
            // A count past the end stops here instead of making empty accounts.
            if (stream.status() != QDataStream::Ok)
                return false;
            entry.groupId = group->id;
            entry.image = 0;
            db.addEntry(&entry);
        }
    }
    return true;
}
