#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QString>

// The old stream form of the password database, as a test writes it:
// QDataStream version 11, the tag, then per group its name, its count (which
// need not match the accounts given) and its accounts. Header-only.
namespace LegacyPwd
{

struct Account {
    QString title, url, user, password, comment;
};
struct Group {
    QString name;
    qint32 count;
    QList<Account> accounts;
};

inline QByteArray stream(const QString &tag, const QList<Group> &groups)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(11);
    out << tag;
    for (const Group &g : groups) {
        out << g.name << g.count;
        for (const Account &a : g.accounts)
            out << a.title << a.url << a.user << a.password << a.comment;
    }
    return bytes;
}

} // namespace LegacyPwd
