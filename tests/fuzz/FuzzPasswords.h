#pragma once

// Shared checks of the password targets.
#include "FuzzHelper.h"
#include "PwdDatabase.h"

namespace Fuzz {

// Groups in tree pre-order: the first at level 0, none more than one deeper
// than the one before; every account in a group of the store.
inline bool validStore(PwdDatabase &db)
{
    for (int i = 0; i < db.numGroups(); ++i) {
        const int level = db.group(i)->level;
        const int limit = i == 0 ? 0 : db.group(i - 1)->level + 1;
        if (level > limit)
            return false;
    }
    for (int i = 0; i < db.numEntries(); ++i)
        if (db.getGroupIndex(db.entry(i)->groupId) >= db.numGroups())
            return false;
    return true;
}

// A small store to import into: two top groups, one with a subgroup, and an
// account in each.
inline void sampleStore(PwdDatabase &db)
{
    CListGroup *web = db.addGroup(nullptr);
    web->title = QStringLiteral("Favorite Web Sites");
    CListGroup *mail = db.addGroup(nullptr);
    mail->title = QStringLiteral("Mail");
    CListGroup *work = db.addGroup(mail);
    work->title = QStringLiteral("Work");
    for (CListGroup *g : {web, work}) {
        CListEntry entry;
        entry.groupId = g->id;
        entry.title = g->title + QStringLiteral(" account");
        entry.userName = QStringLiteral("user");
        entry.password = QStringLiteral("secret");
        db.addEntry(&entry);
    }
}

// The answers of prompts, drawn bit by bit from the input's last byte.
class Answers
{
public:
    explicit Answers(const QByteArray &bytes) : m_bits(bytes.isEmpty() ? 0 : uchar(bytes.back())) {}
    bool next()
    {
        const bool answer = (m_bits >> (m_at % 8)) & 1;
        ++m_at;
        return answer;
    }

private:
    unsigned m_bits;
    unsigned m_at = 0;
};

} // namespace Fuzz
