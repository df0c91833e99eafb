// Prints the time of account searches over a store of 10 000 accounts in 100
// groups on three levels: a pattern and a plain text over every account and
// over one top group with its sub-groups.
#include "passwords/PwdDatabase.h"
#include "passwords/PwdSearch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PwdDatabase db;
    QList<CListGroup *> groups;
    for (int i = 0; i < 100; ++i) {
        // Ten top groups, each with three children, the first of which holds six.
        const int top = i - i % 10;
        CListGroup *parent = i % 10 == 0 ? nullptr : i % 10 <= 3 ? groups.at(top) : groups.at(top + 1);
        CListGroup *g = db.addGroup(parent);
        g->title = QStringLiteral("Group %1").arg(i);
        groups.append(g);
    }
    QRandomGenerator seeded(42);
    for (int i = 0; i < 10000; ++i) {
        CListEntry e;
        e.groupId = groups.at(int(seeded.bounded(100)))->id;
        e.title = QStringLiteral("Account %1 ä").arg(seeded.bounded(100000));
        e.userName = QStringLiteral("user%1@example.org").arg(i);
        e.url = QStringLiteral("https://site%1.example.com/login").arg(seeded.bounded(5000));
        e.comment = QStringLiteral("comment line %1\nsecond line").arg(i);
        e.password = QStringLiteral("pw%1").arg(seeded.bounded(1000000));
        db.addEntry(&e);
    }
    struct Case {
        const char *name;
        QString text;
        bool regExp;
        CListGroup *group;
    };
    const Case cases[] = {
        {"pattern, all accounts", QStringLiteral("site4[0-9]+\\.example"), true, nullptr},
        {"plain text, all accounts", QStringLiteral("user99"), false, nullptr},
        {"pattern, one group and sub-groups", QStringLiteral("account 1.*"), true, groups.at(0)},
        {"no match, all fields", QStringLiteral("zzzz"), false, nullptr},
    };
    std::printf("accounts %d, groups %d\n", db.numEntries(), db.numGroups());
    for (const Case &c : cases) {
        PwdSearch::Options options;
        options.text = c.text;
        options.regExp = c.regExp;
        options.group = c.group;
        options.passwords = true;
        const int runs = 10;
        QElapsedTimer timer;
        timer.start();
        int found = 0;
        for (int r = 0; r < runs; ++r)
            found = PwdSearch::run(db, options).size();
        std::printf("%-36s found %5d  %8.2f ms per search\n", c.name, found, timer.nsecsElapsed() / 1e6 / runs);
    }
    return 0;
}
