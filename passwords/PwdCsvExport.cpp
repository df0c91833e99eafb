/*
 * Streams the store as CSV, one row at a time: cell appends to a shared row buffer, and put
 * writes, wipes and empties it before the next row. A group's row comes before those of its
 * accounts and subgroups, so a reader can resolve a parent number from rows it has already seen.
 * Group numbers are positions in the group list, and accounts repeat them as their parent.
 */
#include "PwdCsvExport.h"

#include "Database.h"

#include <QBuffer>
#include <QHash>
#include <QVector>

#include <openssl/crypto.h>

#include <utility>

const char *const PwdCsvExport::Version = "ZORPWDDATA v4.2";
const char *const PwdCsvExport::PreviousVersion = "ZORPWDDATA v4.1";

namespace
{
// Each cell brings its own leading comma, so group and account rows leave the first column, under
// the header's version cell, without data.
void cell(QByteArray &row, const QString &text)
{
    row += ",\"";
    QByteArray utf8 = text.toUtf8();
    row += utf8.replace('"', "\"\"");
    row += '"';
}

void cell(QByteArray &row, quint64 number)
{
    row += ",\"";
    row += QByteArray::number(number);
    row += '"';
}

// A partial write counts as failure, and the buffer is wiped either way.
bool put(QIODevice &out, QByteArray &row)
{
    const bool written = out.write(row) == row.size();
    // Rows hold passwords in clear.
    OPENSSL_cleanse(row.data(), size_t(row.size()));
    row.clear();
    return written;
}
} // namespace

QByteArray PwdCsvExport::headerRow()
{
    return QByteArray("\"") + Version +
           "\",\"Item Type\",\"ID\",\"Name\",\"ImageID\",\"Parent\",\"UserName\",\"URL\",\"Password\",\"comment\"\n";
}

PwdCsvExport::Result PwdCsvExport::write(Database &db, QIODevice &out, const BeforeGroup &beforeGroup)
{
    QByteArray row = headerRow();
    if (!put(out, row))
        return WriteFailed;

    // The accounts of every group in account-list order, found in one pass.
    QHash<quint32, QVector<int>> accountsOf;
    const int entryCount = db.numEntries();
    // An account whose group id belongs to no listed group gets no row.
    for (int j = 0; j < entryCount; ++j)
        accountsOf[db.entry(j)->groupId].append(j);

    // (level, export number) of the groups that may still parent a later one.
    // The parent is the nearest earlier group of a lower level: in a sound
    // pre-order list exactly the parent, and never outside the list otherwise.
    QVector<std::pair<int, int>> open;
    for (int i = 0; i < db.numGroups(); ++i) {
        // Rows already written stay in out after a cancel or a failed write.
        if (beforeGroup && !beforeGroup(i, db.numGroups()))
            return Cancelled;
        const CListGroup *g = db.group(i);
        const int level = g->level;
        // For levels 0, 1, 2, 1 the fourth group drops groups 2 and 1 from the stack, which leaves
        // group 0 as its parent.
        while (!open.isEmpty() && open.last().first >= level)
            open.removeLast();
        row += ",\"Group\"";
        cell(row, quint64(i));
        cell(row, g->title);
        cell(row, quint64(g->image));
        if (level == 0 || open.isEmpty())
            row += ",\"Root\"";
        else
            cell(row, quint64(open.last().second));
        row += '\n';
        open.append({level, i});
        if (!put(out, row))
            return WriteFailed;

        for (int j : accountsOf.value(g->id)) {
            const CListEntry *e = db.entry(j);
            row += ",\"Account\"";
            cell(row, quint64(j));
            cell(row, e->title);
            cell(row, quint64(e->image));
            cell(row, quint64(i));
            cell(row, e->userName);
            cell(row, e->url);
            cell(row, e->password);
            cell(row, e->comment);
            // The blank falls into the first column of the next row, which PwdCsvImport does not
            // read for this version.
            row += "\n ";
            if (!put(out, row))
                return WriteFailed;
        }
    }
    return Completed;
}

// Without a callback nothing can cancel the export. The bytes hold passwords in clear, so wiping
// them is left to the caller.
QByteArray PwdCsvExport::toBytes(Database &db)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(db, buffer);
    return bytes;
}

QString PwdCsvExport::withSuffix(const QString &path)
{
    if (path.endsWith(QLatin1String(".csv")) || path.endsWith(QLatin1String(".CSV")))
        return path;
    return path + QLatin1String(".csv");
}
