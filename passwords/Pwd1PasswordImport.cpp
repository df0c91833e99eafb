#include "Pwd1PasswordImport.h"

#include "PwdDatabase.h"
#include "ZorCSVData.h"

#include <QHash>
#include <QVector>

QString Pwd1PasswordImport::groupTitle()
{
    return tr("1Password");
}

CListGroup *Pwd1PasswordImport::targetGroup(PwdDatabase &db, bool *created)
{
    const QString wanted = groupTitle().toLower();
    for (int i = 0; i < db.numGroups(); ++i) {
        if (db.group(i)->title.toLower() == wanted) {
            if (created)
                *created = false;
            return db.group(i);
        }
    }
    CListGroup *g = db.addGroup(nullptr);
    g->title = groupTitle();
    g->image = 0;
    if (created)
        *created = true;
    return g;
}

Pwd1PasswordImport::Columns Pwd1PasswordImport::columns(const ZorCSVData &csv)
{
    Columns named;
    named.title = csv.headerColumn(QStringLiteral("title"));
    named.notes = csv.headerColumn(QStringLiteral("notes"));
    named.userName = csv.headerColumn(QStringLiteral("username"));
    named.password = csv.headerColumn(QStringLiteral("password"));
    named.url = csv.headerColumn(QStringLiteral("url"));
    if (named.url < 0)
        named.url = csv.headerColumn(QStringLiteral("website"));
    for (int column : {named.title, named.notes, named.userName, named.password, named.url}) {
        if (column < 0)
            return Columns();
    }
    return named;
}

Pwd1PasswordImport::Result Pwd1PasswordImport::run(PwdDatabase &db, const ZorCSVData &csv, CListGroup *target,
                                                   const Step &step, const Replace &replace)
{
    Result result;
    const quint32 groupId = target->id;
    // Positions of the target group's accounts by lower-cased title, in list order.
    QHash<QString, QVector<int>> duplicates;
    for (int j = 0; j < db.numEntries(); ++j) {
        if (db.entry(j)->groupId == groupId)
            duplicates[db.entry(j)->title.toLower()].append(j);
    }

    const Columns col = columns(csv);
    // Every account carries the time of the import; reading the clock (and
    // the time zone) once a row would cost more than the rest of the row.
    const CListEntry blank;
    const int rows = csv.numRows();
    for (int r = 0; r < rows; ++r) {
        if (step && !step(int((qint64(r) + 1) * 100 / rows))) {
            result.cancelled = true;
            break;
        }
        CListEntry account = blank;
        account.groupId = groupId;
        // The title and the address lose outer blanks, as the editor leaves
        // them; the user name, password and notes stay exactly as written.
        account.title = csv.value(r, col.title).trimmed();
        account.comment = csv.value(r, col.notes);
        account.userName = csv.value(r, col.userName);
        account.password = csv.value(r, col.password);
        account.url = csv.value(r, col.url).trimmed();
        account.image = 0;

        const QString key = account.title.toLower();
        const QVector<int> found = duplicates.value(key);
        if (found.isEmpty()) {
            db.addEntry(&account);
            duplicates[key].append(db.numEntries() - 1);
            ++result.accountsAdded;
            continue;
        }
        // The first duplicate is offered; after a No the next account in list
        // order is offered too while it is a duplicate as well.
        for (int j = found.first(); j < db.numEntries(); ++j) {
            CListEntry *existing = db.entry(j);
            if (existing->groupId != groupId || existing->title.toLower() != key)
                break;
            if (replace(account.title)) {
                existing->title = account.title;
                existing->url = account.url;
                existing->userName = account.userName;
                existing->password = account.password;
                existing->comment = account.comment;
                ++result.accountsReplaced;
                break;
            }
        }
    }
    return result;
}
