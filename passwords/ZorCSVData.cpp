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

void ZorCSVData::read(QTextStream &stream)
{
    CharSource source(stream);
    QString cell;
    QStringList row;
    bool inQuotes = false;
    bool content = false;
    QChar ahead;
    bool haveAhead = false;

    auto endCell = [&]() {
        if (!cell.isNull() && content)
            cell = cell.trimmed();
        row << cell;
        cell = QString();
        inQuotes = false;
        content = false;
    };

    QChar c;
    for (;;) {
        if (haveAhead) {
            c = ahead;
            haveAhead = false;
        } else if (!source.next(c)) {
            break;
        }

        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                QChar n;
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
                QChar n;
                if (source.next(n) && n != QLatin1Char('\n')) {
                    ahead = n;
                    haveAhead = true;
                }
            }
            if (c != QLatin1Char(',')) {
                m_rows << row;
                row.clear();
            }
        } else if (c == QLatin1Char('"')) {
            inQuotes = true;
            if (cell.isNull())
                cell = QLatin1String("");
        } else if (c.isSpace()) {
            if (content)
                cell += c;
        } else {
            cell += c;
            content = true;
        }
    }

    if (!cell.isNull()) {
        if (content)
            cell = cell.trimmed();
        row << cell;
    }
    if (!row.isEmpty())
        m_rows << row;
}

void ZorCSVData::setFirstRowHeaders(bool firstRowHeaders)
{
    m_firstRowHeaders = firstRowHeaders;
}

int ZorCSVData::numRows() const
{
    return qMax(0, m_rows.size() - (m_firstRowHeaders ? 1 : 0));
}

QString ZorCSVData::header(int column) const
{
    if (!m_firstRowHeaders || m_rows.isEmpty() || column < 0 || column >= m_rows.first().size())
        return QString();
    return m_rows.first().at(column);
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
