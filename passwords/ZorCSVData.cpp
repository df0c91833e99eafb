/*
 * Splits decoded text into rows of cells with a state machine that takes one character at a time.
 * Both readers end in read, which appends to m_rows, so a second read adds rows instead of
 * replacing them. The header flag changes nothing in the table: numRows and value allow for the
 * extra row when they are called. Rows may differ in length, and a position outside its row reads
 * as a null string.
 */
#include "ZorCSVData.h"

#include <QFile>
#include <QTextCodec>
#include <QTextStream>

namespace
{
// Characters from a text stream, a chunk at a time.
class CharSource
{
public:
    explicit CharSource(QTextStream &stream) : m_stream(stream) {}

    bool next(QChar &c)
    {
        if (m_at >= m_size) {
            m_chunk = m_stream.read(Chunk);
            // Points into m_chunk, so it must be renewed with each refill.
            m_data = m_chunk.constData();
            m_size = m_chunk.size();
            m_at = 0;
            if (m_size == 0)
                return false;
        }
        c = m_data[m_at++];
        return true;
    }

private:
    static const int Chunk = 65536;
    QTextStream &m_stream;
    QString m_chunk;
    const QChar *m_data = nullptr;
    int m_size = 0;
    int m_at = 0;
};
} // namespace

ZorCSVData::ZorCSVData(QObject *parent, const char *) : QObject(parent) {}

bool ZorCSVData::readDataFromFile(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QTextStream stream(&file);
    read(stream);
    return true;
}

void ZorCSVData::readDataFromBuffer(const QByteArray &bytes)
{
    QTextStream stream(bytes, QIODevice::ReadOnly);
    // A byte-order mark still decides: detection stays on.
    stream.setCodec(QTextCodec::codecForName("UTF-8"));
    read(stream);
}

bool ZorCSVData::isText(const QByteArray &bytes)
{
    // The decoder readDataFromBuffer's stream picks: a byte-order mark, else UTF-8.
    QTextCodec *codec = QTextCodec::codecForUtfText(bytes, QTextCodec::codecForName("UTF-8"));
    // Carries a sequence split by a chunk border into the next call; what it still holds after the
    // last chunk is a character cut off at the end.
    QTextCodec::ConverterState state;
    const int chunk = 65536;
    for (int at = 0; at < bytes.size(); at += chunk) {
        const QString part = codec->toUnicode(bytes.constData() + at, qMin(chunk, bytes.size() - at), &state);
        if (state.invalidChars > 0 || part.contains(QChar(0)))
            return false;
    }
    return state.remainingChars == 0;
}

void ZorCSVData::read(QTextStream &stream)
{
    CharSource source(stream);
    QString cell;
    // White space before anything else of the cell: kept when the cell turns
    // out to be unquoted, dropped when a quote opens it.
    QString lead;
    QStringList row;
    // inQuotes: inside a quoted stretch now. quoted: the cell had a quote at some point. content:
    // a non-blank character was read outside quotes.
    bool inQuotes = false;
    bool quoted = false;
    bool content = false;
    // The row's cells so far are one unquoted cell of white space at most.
    bool blankLine = true;
    QChar ahead;
    bool haveAhead = false;

    // A quoted cell is trimmed only when it also has text outside the quotes, so a cell that is
    // quoted whole keeps its inner blanks. An unquoted cell of blanks alone takes them from lead.
    auto endCell = [&]() {
        if (quoted) {
            if (content)
                cell = cell.trimmed();
        } else if (!content && !lead.isEmpty()) {
            cell = lead;
        }
        // Must come before the append, as it asks whether this is the row's first cell.
        blankLine = row.isEmpty() && !quoted && !content;
        row << cell;
        cell = QString();
        lead = QString();
        inQuotes = false;
        quoted = false;
        content = false;
    };
    auto endRow = [&]() {
        // A line of three blanks thus gives one null cell, the same row as an empty line.
        if (blankLine && row.size() == 1)
            row[0] = QString();
        m_rows << row;
        row.clear();
        blankLine = true;
    };

    QChar c;
    for (;;) {
        // A character handed back is used first, which empties the slot before a branch below
        // looks ahead again.
        if (haveAhead) {
            c = ahead;
            haveAhead = false;
        } else if (!source.next(c)) {
            break;
        }

        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                QChar n;
                // One more character decides: a second quote is a literal one, anything else
                // closes the stretch and is handed back. The input "a""b", gives a"b and then the
                // comma.
                if (!source.next(n)) {
                    inQuotes = false;
                } else if (n == QLatin1Char('"')) {
                    cell += n;
                } else {
                    inQuotes = false;
                    ahead = n;
                    haveAhead = true;
                }
            } else {
                cell += c;
            }
            continue;
        }

        if (c == QLatin1Char(',') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            endCell();
            if (c == QLatin1Char('\r')) {
                // A line feed after the carriage return is swallowed, so the pair ends one row,
                // not two.
                QChar n;
                if (source.next(n) && n != QLatin1Char('\n')) {
                    ahead = n;
                    haveAhead = true;
                }
            }
            if (c != QLatin1Char(','))
                endRow();
        } else if (c == QLatin1Char('"')) {
            inQuotes = true;
            quoted = true;
            lead = QString();
            // Empty but not null, so that "" as the last cell of the input still counts at the
            // check after the loop.
            if (cell.isNull())
                cell = QLatin1String("");
        } else if (c.isSpace()) {
            if (content)
                cell += c;
            else if (!quoted)
                lead += c;
        } else {
            if (!lead.isEmpty()) {
                cell += lead;
                lead = QString();
            }
            cell += c;
            content = true;
        }
    }

    // A last line of nothing but white space gives no row.
    const bool blankTail = row.isEmpty() && !quoted && !content;
    // Input ending in a comma adds no further cell: "a,b," gives two, while the same text with a
    // line break after it gives three.
    if (!blankTail && (!cell.isNull() || !lead.isEmpty()))
        endCell();
    if (!row.isEmpty())
        m_rows << row;
}

void ZorCSVData::setFirstRowHeaders(bool firstRowHeaders)
{
    m_firstRowHeaders = firstRowHeaders;
}

int ZorCSVData::numRows() const
{
    // Without the bound, a set header flag on an empty table would give -1.
    return qMax(0, m_rows.size() - (m_firstRowHeaders ? 1 : 0));
}

QString ZorCSVData::header(int column) const
{
    if (!m_firstRowHeaders || m_rows.isEmpty() || column < 0 || column >= m_rows.first().size())
        return QString();
    return m_rows.first().at(column);
}

int ZorCSVData::headerColumn(const QString &name) const
{
    const auto key = [](const QString &text) {
        QString out;
        out.reserve(text.size());
        for (const QChar c : text) {
            if (!c.isSpace() && c != QChar(0xFEFF))
                out += c;
        }
        return out.toLower();
    };
    if (!m_firstRowHeaders || m_rows.isEmpty())
        return -1;
    const QString wanted = key(name);
    const QStringList &header = m_rows.first();
    for (int column = 0; column < header.size(); ++column) {
        if (key(header.at(column)) == wanted)
            return column;
    }
    return -1;
}

QString ZorCSVData::value(int row, int column) const
{
    if (row < 0 || column < 0)
        return QString();
    const int fileRow = row + (m_firstRowHeaders ? 1 : 0);
    if (fileRow >= m_rows.size() || column >= m_rows.at(fileRow).size())
        return QString();
    return m_rows.at(fileRow).at(column);
}
