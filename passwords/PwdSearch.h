#pragma once

#include <QList>
#include <QString>

class CListGroup;
class Database;

// Finds the accounts of a store whose chosen fields hold a text or match a
// pattern. The pattern is compiled and the scope collected once per search, so
// a search is linear in the number of accounts.
class PwdSearch
{
public:
    struct Options {
        QString text;
        bool regExp = true;
        bool caseSensitive = false;
        bool titles = true;
        bool userNames = true;
        bool urls = true;
        bool comments = true;
        bool passwords = false;
        // The group searched, or null for every account.
        CListGroup *group = nullptr;
        // With a group: its sub-groups at every depth too.
        bool subgroups = true;
    };

    // The ids of the matching accounts in store order, each once. An empty
    // text or a pattern that does not compile finds nothing.
    static QList<unsigned int> run(Database &database, const Options &options);
};
