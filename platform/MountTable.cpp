/*
 * Turns the kernel's mount list into MountEntry records. read() loads the whole file named by
 * path(), splits it into lines and hands each to parseLine(), which checks the fields and decodes
 * the names through unescape(). The path override is the only shared state, and a mutex guards it.
 */
#include "MountTable.h"

#include <QFile>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

namespace
{
const char kDefaultPath[] = "/proc/self/mountinfo";

QMutex g_mutex;
QString g_path;

bool isOctal(char c)
{
    return c >= '0' && c <= '7';
}

bool parseNumber(const QByteArray &text, quint32 *value)
{
    bool ok = false;
    *value = text.toUInt(&ok, 10);
    return ok;
}

// A line reads:
//   id parent major:minor root mount-point options [optional fields...] - type source super-options
bool parseLine(const QByteArray &line, MountEntry *entry)
{
    const QList<QByteArray> fields = line.split(' ');
    // Nine is the shortest usable line: six fixed fields, the dash, then type and source.
    if (fields.size() < 9)
        return false;
    quint32 unused = 0;
    if (!parseNumber(fields[0], &unused) || !parseNumber(fields[1], &unused))
        return false;

    const QList<QByteArray> device = fields[2].split(':');
    if (device.size() != 2 || !parseNumber(device[0], &entry->major) || !parseNumber(device[1], &entry->minor))
        return false;

    int separator = -1;
    // The optional fields vary in number, so the dash is searched for from index 6 and type and
    // source are counted from it.
    for (int i = 6; i < fields.size(); ++i) {
        if (fields[i] == "-") {
            separator = i;
            break;
        }
    }
    if (separator < 0 || separator + 2 >= fields.size() || fields[separator + 1].isEmpty())
        return false;

    entry->root = MountTable::unescape(fields[3]);
    entry->mountPoint = MountTable::unescape(fields[4]);
    entry->fsType = MountTable::unescape(fields[separator + 1]);
    entry->source = MountTable::unescape(fields[separator + 2]);
    const auto hasRo = [](const QByteArray &options) { return options.split(',').contains("ro"); };
    // Options are compared whole, so "errors=remount-ro" does not count as "ro".
    entry->readOnly = hasRo(fields[5]) || (separator + 3 < fields.size() && hasRo(fields[separator + 3]));
    return !entry->root.isEmpty() && !entry->mountPoint.isEmpty();
}
} // namespace

void MountTable::setPath(const QString &path)
{
    QMutexLocker lock(&g_mutex);
    g_path = path;
}

QString MountTable::path()
{
    QMutexLocker lock(&g_mutex);
    return g_path.isEmpty() ? QString::fromLatin1(kDefaultPath) : g_path;
}

bool MountTable::read(QVector<MountEntry> *out)
{
    if (out)
        out->clear();
    // path() takes and releases the mutex itself, so it must not be held here.
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The proc file reports no size: read until the end.
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    if (!out)
        return true;
    for (const QByteArray &raw : data.split('\n')) {
        MountEntry entry;
        if (parseLine(raw.trimmed(), &entry))
            out->append(entry);
    }
    return true;
}

QString MountTable::unescape(const QByteArray &field)
{
    QByteArray bytes;
    bytes.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2]) &&
            isOctal(field[i + 3])) {
            // For \040 this gives 0 * 64 + 4 * 8 + 0 = 32, a blank.
            const int value = (field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0');
            // Three octal digits reach 511; a value above one byte stays as literal text.
            if (value <= 0xff) {
                bytes.append(char(value));
                // Skips the three digits; the loop's own step passes the backslash.
                i += 3;
                continue;
            }
        }
        bytes.append(c);
    }
    return QFile::decodeName(bytes);
}
