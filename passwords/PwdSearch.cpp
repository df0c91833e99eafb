/*
 * Settles the pattern and the group scope first, then walks the accounts once, adding an id at the
 * first chosen field that matches.
 */
#include "PwdSearch.h"

#include "Database.h"

#include <QRegExp>
#include <QSet>

QList<unsigned int> PwdSearch::run(Database &database, const Options &options)
{
    QList<unsigned int> results;
    if (options.text.isEmpty())
        return results;

    const Qt::CaseSensitivity cs = options.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QRegExp pattern(options.text, cs, QRegExp::RegExp);
    // Plain text need not compile as a pattern: "a(" is searched for as it stands when regExp is
    // off.
    if (options.regExp && !pattern.isValid())
        return results;
    const auto matches = [&](const QString &field) {
        return options.regExp ? field.indexOf(pattern) >= 0 : field.indexOf(options.text, 0, cs) >= 0;
    };

    // Stays empty without a group; the loop tests options.group first, so an empty scope then
    // excludes nothing.
    QSet<unsigned int> scope;
    if (options.group) {
        scope.insert(options.group->id);
        if (options.subgroups) {
            for (unsigned int id : database.getListChildId(options.group))
                scope.insert(id);
        }
    }

    const int count = database.numEntries();
    for (int i = 0; i < count; ++i) {
        const CListEntry *e = database.entry(i);
        if (options.group && !scope.contains(e->groupId))
            continue;
        // Each switch is tested before its field, so an unchosen field is never searched.
        if ((options.titles && matches(e->title)) || (options.userNames && matches(e->userName)) ||
            (options.urls && matches(e->url)) || (options.comments && matches(e->comment)) ||
            (options.passwords && matches(e->password)))
            results.append(e->id);
    }
    return results;
}
