#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QTextStream;

// A comma-separated text read into a table of cells, with double-quote
// quoting. Nothing is malformed to it: every readable text gives rows.
//
// Rules: a cell without quotes is taken as written, blanks at its ends
// included (a password may begin or end with one, and writers need not quote
// it); a quoted stretch keeps blanks, commas and line breaks and reads a
// doubled double quote as one, while white space outside the quotes of such a
// cell is dropped at its ends. A comma ends the cell, a line feed, a carriage
// return or both end the row; a line of nothing but white space is an empty
// line. A cell for which nothing was read is a null string, which reads as
// empty.
class ZorCSVData : public QObject
{
    Q_OBJECT

public:
    explicit ZorCSVData(QObject *parent = nullptr, const char *name = nullptr);

    // Appends the rows of the file, decoded as a text stream does by default
    // (a byte-order mark, else the locale's encoding). False only when the
    // file cannot be opened; then nothing changes.
    bool readDataFromFile(QString path);
    // Appends the rows of bytes decoded as UTF-8 unless a byte-order mark
    // says otherwise, whatever the locale.
    void readDataFromBuffer(const QByteArray &bytes);
    // Whether bytes are text as readDataFromBuffer decodes them: every byte
    // sequence decodes, none is cut off at the end, and no character is NUL.
    static bool isText(const QByteArray &bytes);

    // With true the first row is the header row: header() reads it, and
    // numRows() and value() leave it out. May be set before or after reading.
    void setFirstRowHeaders(bool firstRowHeaders);
    int numRows() const;
    // Null outside the header row, or when the flag is clear.
    QString header(int column) const;
    // Null outside the table.
    QString value(int row, int column) const;
    // The first header column whose name is name, both compared in lower case
    // without white space (and without a byte-order mark); -1 for none.
    int headerColumn(const QString &name) const;

private:
    void read(QTextStream &stream);

    bool m_firstRowHeaders = false;
    QList<QStringList> m_rows;
};
