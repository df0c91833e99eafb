/*
 * Loads an exported CSV file and merges it into a password store. readExchangeFile or readTextFile
 * first fills a ZorCSVData; run then picks the column layout from the header and takes the rows in
 * file order, turning a row's parent number into the group added or matched earlier. A group row
 * must therefore precede the rows that name it. Index answers the duplicate searches and has to be
 * told of every record run adds. Existing records are left unchanged, and what was added before a
 * stop stays in the store.
 */
#include "PwdCsvImport.h"

#include "PwdCsvExport.h"
#include "PwdDatabase.h"
#include "ZorCSVData.h"
#include "crypto/ZLibInterface.h"
#include "platform/ProductInfo.h"
#include "platform/ZORException.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QVector>

#include <openssl/crypto.h>

#include <zlib.h>

namespace
{
// Where each field stands in a row. The older layout has the item type in column 0, the newer one
// in column 1, since its first column belongs to the version cell. The newer numbers must match
// the cell order PwdCsvExport writes.
struct Columns {
    int type, id, name, image, parent, user, url, password, comment;
};
const Columns V41 = {0, 1, 2, 3, 4, 5, 6, 7, 8};
const Columns V42 = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// Meant for the sole holder of a buffer: data() detaches a shared array, and only the detached
// copy would be cleared.
void wipe(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
}

bool inflates(const QByteArray &bytes, const char *key, QByteArray &plain)
{
    try {
        return ZLibInterface::bufferDecompress512(bytes, plain, key) == Z_OK;
    } catch (const ZORException &) {
        return false;
    }
}

bool readAll(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    // readAll gives back what it got before an error, so only the error state tells a partial read
    // from a whole one.
    return file.error() == QFileDevice::NoError;
}

// The searches the merging needs, each giving the first match in list order,
// kept up as the import adds records.
class Index
{
public:
    explicit Index(PwdDatabase &db) : m_db(db)
    {
        QVector<quint32> open; // ids by level along the current path
        for (int i = 0; i < db.numGroups(); ++i) {
            const CListGroup *g = db.group(i);
            const int level = g->level;
            if (level == 0)
                m_tops.insert(g->title.toLower(), g->id);
            // open keeps only the ancestors: for levels 0, 1, 2, 1 the fourth group cuts it back
            // to one id, the top group, which becomes its parent in m_children. A group that skips
            // a level is neither indexed as a child nor opened.
            if (open.size() > level)
                open.resize(level);
            if (level > 0 && open.size() == level)
                m_children.insert({open.last(), g->title.toLower()}, g->id);
            if (open.size() == level)
                open.append(g->id);
        }
        for (int j = 0; j < db.numEntries(); ++j) {
            const CListEntry *e = db.entry(j);
            m_accounts.insert({e->groupId, e->title.toLower()}, j);
        }
    }

    CListGroup *top(const QString &name) const { return group(m_tops.value(name.toLower(), 0)); }
    CListGroup *child(quint32 parent, const QString &name) const
    {
        return group(m_children.value({parent, name.toLower()}, 0));
    }
    bool hasAccount(quint32 group, const QString &title) const
    {
        return m_accounts.contains({group, title.toLower()});
    }

    // The keys are built from the record's title and, for accounts, its group id, so these three
    // calls must come after those fields are set.
    void addedTop(const CListGroup *g) { m_tops.insert(g->title.toLower(), g->id); }
    void addedChild(quint32 parent, const CListGroup *g) { m_children.insert({parent, g->title.toLower()}, g->id); }
    void addedAccount(const CListEntry *e) { m_accounts.insert({e->groupId, e->title.toLower()}, 0); }

    // The maps hold ids rather than pointers or positions, so their entries do not depend on where
    // a group stands as the list grows.
    CListGroup *group(quint32 id) const
    {
        if (id == 0)
            return nullptr;
        const int i = m_db.getGroupIndex((unsigned long)id);
        return i < m_db.numGroups() ? m_db.group(i) : nullptr;
    }

private:
    PwdDatabase &m_db;
    // QHash::insert replaces: the first in list order is kept by inserting only when absent.
    template <typename K, typename V> class First : public QHash<K, V>
    {
    public:
        // This hides QHash::insert and is not virtual, so the rule holds only for calls made
        // through First.
        void insert(const K &k, const V &v)
        {
            if (!this->contains(k))
                QHash<K, V>::insert(k, v);
        }
    };
    First<QString, quint32> m_tops;
    First<QPair<quint32, QString>, quint32> m_children;
    First<QPair<quint32, QString>, int> m_accounts;
};
} // namespace

// True means only that the file inflates under key; rows and header are not looked at. A file that
// does not inflate is refused here, though readExchangeFile would still try it as plain text.
bool PwdCsvImport::isValidFile(const QString &path, const char *key)
{
    if (!QFileInfo::exists(path))
        return false;
    QByteArray bytes;
    if (!readAll(path, bytes))
        return false;
    QByteArray plain;
    const bool valid = inflates(bytes, key, plain);
    wipe(plain);
    return valid;
}

// True says only that the file could be read. When the content is no text, csv stays as it was
// passed in, so it should arrive empty.
bool PwdCsvImport::readExchangeFile(const QString &path, const char *key, ZorCSVData &csv)
{
    QByteArray bytes;
    if (!readAll(path, bytes))
        return false;
    QByteArray plain;
    // text refers to one of the two buffers without copying, so they may be wiped only after the
    // parsing.
    const QByteArray &text = inflates(bytes, key, plain) ? plain : bytes;
    // Bytes that are no text (another drive key's file, anything binary) give
    // no rows, so no header: the file's format is refused.
    if (ZorCSVData::isText(text))
        csv.readDataFromBuffer(text);
    wipe(plain);
    wipe(bytes);
    return true;
}

bool PwdCsvImport::readTextFile(const QString &path, ZorCSVData &csv)
{
    QByteArray bytes;
    if (!readAll(path, bytes))
        return false;
    const bool text = ZorCSVData::isText(bytes);
    if (text)
        csv.readDataFromBuffer(bytes);
    wipe(bytes);
    return text;
}

// Falls back to 0 for a blank, negative, non-numeric or too large cell: with 70 icons, "69" stays
// 69 while "70" and "-1" give 0.
quint32 PwdCsvImport::imageIndex(const QString &cell, int iconCount)
{
    bool ok = false;
    const uint value = cell.toUInt(&ok, 10);
    return ok && value < uint(iconCount) ? value : 0;
}

// ask answers true to go on and false to stop. A false from beforeRow ends the run with outcome
// untouched, just as after the last row, whereas a refusal through ask sets Stopped.
PwdCsvImport::Result PwdCsvImport::run(PwdDatabase &db, const ZorCSVData &csv, const BeforeRow &beforeRow,
                                       const Ask &ask)
{
    Result result;
    const QString version = csv.header(0);
    Columns col;
    if (version == QLatin1String(PwdCsvExport::PreviousVersion))
        col = V41;
    else if (version == QLatin1String(PwdCsvExport::Version))
        col = V42;
    else {
        result.outcome = InvalidFormat;
        return result;
    }
    const QString product = ProductInfo::title();
    const int icons = db.numIcons();

    Index index(db);
    // Every account carries the time of the import; reading the clock (and
    // the time zone) once a row would cost more than the rest of the row.
    const CListEntry blank;
    // Export number → id of the group standing for it, since the last top-level row.
    QHash<int, quint32> numbers;

    // Row and column numbered the way of the chosen language.
    auto cellNotUsable = [&](int row, int column) {
        return ask(CellNotUsable, tr("%3 was unable to import the data in [row(%1), column(%2)] of the CSV file. "
                                     "Press ignore to continue or cancel to stop importing.")
                                      .arg(QLocale().toString(row), QLocale().toString(column), product));
    };
    // The group a parent cell names, or null after asking (stop says whether to stop).
    auto parentOf = [&](int row, const QString &cell, bool &stop) -> CListGroup * {
        const int number = cell.toInt();
        CListGroup *parent = nullptr;
        // toInt gives 0 for text that is no number, so number 0 is accepted only when the cell
        // reads exactly "0"; "abc" leads to the question instead.
        if (cell == QLatin1String("0") || number != 0)
            parent = numbers.contains(number) ? index.group(numbers.value(number)) : nullptr;
        if (!parent)
            stop = !cellNotUsable(row, col.parent);
        return parent;
    };

    const int rows = csv.numRows();
    for (int r = 0; r < rows; ++r) {
        if (beforeRow && !beforeRow(r, rows))
            return result;
        // The cells that link rows are read without outer blanks, which an
        // unquoted cell keeps; names and account fields stay as written.
        const QString type = csv.value(r, col.type).trimmed();
        const QString name = csv.value(r, col.name);
        const QString parentCell = csv.value(r, col.parent).trimmed();
        const quint32 image = imageIndex(csv.value(r, col.image).trimmed(), icons);
        bool stop = false;

        if (type == QLatin1String("Group")) {
            const int number = csv.value(r, col.id).trimmed().toInt();
            auto take = [&](const CListGroup *g) {
                // When a number occurs twice under one top group, the first group keeps it.
                if (!numbers.contains(number))
                    numbers.insert(number, g->id);
            };
            if (parentCell == QLatin1String("Root")) {
                // Numbers count only within one top-level tree: after the next Root row, a parent
                // number from the earlier tree is unknown unless a new group takes it.
                numbers.clear();
                if (CListGroup *existing = index.top(name)) {
                    // A stored group of exactly this title is matched without asking. For others,
                    // going on maps the row's number to the existing group, so the accounts and
                    // subgroups that follow are merged into it: if Work exists with id 7, its
                    // row's number 0 now leads to 7.
                    if (existing->title == QLatin1String("Favorite Web Sites") ||
                        ask(TopGroupExists, tr("%2 was unable to import the Group with the name [%1]. A Group with "
                                               "this name already exists. Press ignore to continue or cancel to "
                                               "stop importing.")
                                                .arg(name, product)))
                        take(existing);
                    else
                        stop = true;
                } else {
                    CListGroup *g = db.addGroup(nullptr);
                    g->title = name;
                    g->image = image;
                    index.addedTop(g);
                    take(g);
                    ++result.groupsAdded;
                }
            } else if (CListGroup *parent = parentOf(r, parentCell, stop)) {
                // Copied before addGroup changes the group list, so parent is not read afterwards.
                const quint32 parentId = parent->id;
                // Only direct children of this parent are compared, so the same name elsewhere is
                // no clash.
                if (CListGroup *existing = index.child(parentId, name)) {
                    if (ask(SubGroupExists, tr("%2 was unable to to import the Group with the name [%1]. A Group "
                                               "with this name already exists. Press ignore to continue or cancel "
                                               "to stop importing.")
                                                .arg(name, product)))
                        take(existing);
                    else
                        stop = true;
                } else {
                    CListGroup *g = db.addGroup(parent);
                    g->title = name;
                    g->image = image;
                    index.addedChild(parentId, g);
                    take(g);
                    ++result.groupsAdded;
                }
            }
        } else if (type == QLatin1String("Account")) {
            if (CListGroup *group = parentOf(r, parentCell, stop)) {
                // Titles are compared in lower case. One repeated within the file is caught too,
                // since each added account is entered into index. Going on skips the row and
                // leaves the existing account as it is.
                if (index.hasAccount(group->id, name)) {
                    stop = !ask(AccountExists, tr("%2 was unable to import the Account with the name [%1]. An "
                                                  "Account with this name already exists. Press ignore to continue "
                                                  "or cancel to stop importing.")
                                                   .arg(name, product));
                } else {
                    CListEntry account = blank;
                    account.groupId = group->id;
                    account.title = name;
                    account.url = csv.value(r, col.url);
                    account.userName = csv.value(r, col.user);
                    account.password = csv.value(r, col.password);
                    account.comment = csv.value(r, col.comment);
                    account.image = image;
                    index.addedAccount(db.addEntry(&account));
                    ++result.accountsAdded;
                }
            }
        } else {
            // An empty type ends up here as well.
            stop = !cellNotUsable(r, 1);
        }

        if (stop) {
            result.outcome = Stopped;
            return result;
        }
    }
    return result;
}
