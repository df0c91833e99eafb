#include "PwdLastPassImport.h"

#include "PwdDatabase.h"
#include "ZorCSVData.h"

#include <QHash>
#include <QStringList>

const char *const PwdLastPassImport::DefaultGroup = "Lastpass";
const char *const PwdLastPassImport::DefaultTitle = "lasspassAccount";

namespace
{
// Groups by lower-cased title, the first in list order; kept up as the
// import creates groups (a created title was absent, so it is first).
class TitleIndex
{
public:
    explicit TitleIndex(PwdDatabase &db)
    {
        for (int i = 0; i < db.numGroups(); ++i) {
            CListGroup *g = db.group(i);
            const QString key = g->title.toLower();
            if (!m_groups.contains(key))
                m_groups.insert(key, g);
        }
    }
    CListGroup *find(const QString &title) const { return m_groups.value(title.toLower(), nullptr); }
    void add(CListGroup *g) { m_groups.insert(g->title.toLower(), g); }

private:
    QHash<QString, CListGroup *> m_groups;
};

CListGroup *resolve(PwdDatabase &db, TitleIndex &index, const QString &grouping, int &created)
{
    CListGroup *current = nullptr;
    const QStringList parts = grouping.split(QLatin1Char('\\'));
    for (const QString &part : parts) {
        const QString name = part.isEmpty() ? QString::fromLatin1(PwdLastPassImport::DefaultGroup) : part;
        if (CListGroup *found = index.find(name)) {
            current = found;
            continue;
        }
        CListGroup *g = db.addGroup(current);
        g->title = name;
        g->image = 0;
        index.add(g);
        ++created;
        current = g;
    }
    return current;
}
} // namespace

PwdLastPassImport::Columns PwdLastPassImport::columns(const ZorCSVData &csv)
{
    Columns named;
    named.url = csv.headerColumn(QStringLiteral("url"));
    named.userName = csv.headerColumn(QStringLiteral("username"));
    named.password = csv.headerColumn(QStringLiteral("password"));
    named.extra = csv.headerColumn(QStringLiteral("extra"));
    named.name = csv.headerColumn(QStringLiteral("name"));
    named.grouping = csv.headerColumn(QStringLiteral("grouping"));
    for (int column : {named.url, named.userName, named.password, named.extra, named.name, named.grouping}) {
        if (column < 0)
            return Columns();
    }
    return named;
}

PwdLastPassImport::Result PwdLastPassImport::run(PwdDatabase &db, const ZorCSVData &csv, const Step &step)
{
    Result result;
    TitleIndex index(db);
    const Columns col = columns(csv);
    // Every account carries the time of the import; reading the clock (and
    // the time zone) once a row would cost more than the rest of the row.
    const CListEntry blank;
    // Names and addresses lose outer blanks, as the editors leave them; the
    // user name, password and notes stay exactly as written.
    const auto grouping = [&](int r) { return csv.value(r, col.grouping).trimmed(); };
    const int rows = csv.numRows();
    for (int r = 0; r < rows; ++r) {
        if (step && !step(int((qint64(r) + 1) * 50 / rows))) {
            result.cancelled = true;
            break;
        }
        resolve(db, index, grouping(r), result.groupsAdded);
    }
    for (int r = 0; r < rows; ++r) {
        if (step && !step(int((qint64(r) + 1) * 100 / rows))) {
            result.cancelled = true;
            break;
        }
        CListGroup *group = resolve(db, index, grouping(r), result.groupsAdded);
        CListEntry account = blank;
        account.groupId = group->id;
        account.url = csv.value(r, col.url).trimmed();
        account.userName = csv.value(r, col.userName);
        account.password = csv.value(r, col.password);
        account.comment = csv.value(r, col.extra);
        const QString name = csv.value(r, col.name).trimmed();
        account.title = name.isEmpty() ? QString::fromLatin1(DefaultTitle) : name;
        account.image = 0;
        db.addEntry(&account);
        ++result.accountsAdded;
    }
    return result;
}
