/*
 * Runs the LastPass and 1Password CSV imports on stores held in memory and compares the outcome as
 * short strings. A test passes raw bytes through csvOf(), which writes them to a file and reads
 * them back as the import would, then hands the table to an importer's run(). build() sets up the
 * groups that exist beforehand, while shape(), fields() and accounts() flatten the store
 * afterwards. The data rows together spell out the rules for finding groups, choosing columns,
 * filling gaps, replacing accounts and cancelling.
 */
#include "FileFixtures.h"
#include "FixtureFolder.h"
#include "Pwd1PasswordImport.h"
#include "PwdCsvImport.h"
#include "PwdDatabase.h"
#include "PwdLastPassImport.h"
#include "ZorCSVData.h"

#include <QtTest>

namespace
{
// Groups from "A0|B1|C2": title and level, in pre-order.
void build(PwdDatabase &db, const QString &tree)
{
    // The chain of groups from the top down to the latest one, so that the index in the list
    // equals the level.
    QList<CListGroup *> open;
    for (const QString &item : tree.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        // The last character is the level, so levels run from 0 to 9 and a title may itself
        // contain digits: "1PASSWORD1" is the title "1PASSWORD" at level 1.
        const int level = item.right(1).toInt();
        // Cuts the chain back to the ancestors of the new group. After "A0|B1|C2", an item "D1"
        // leaves just A, which becomes the parent of D. The first item must have level 0, since
        // otherwise there is no last element to take.
        open = open.mid(0, level);
        CListGroup *g = db.addGroup(level ? open.last() : nullptr);
        g->title = item.left(item.size() - 1);
        open << g;
    }
}

// The reverse of build(), with the levels taken from the store, so a group created under the wrong
// parent shows up in the string.
QString shape(PwdDatabase &db)
{
    QStringList items;
    for (int i = 0; i < db.numGroups(); ++i)
        items << db.group(i)->title + QString::number(db.group(i)->level);
    return items.join(QLatin1Char('|'));
}

// Every field of every account: "group/title|url|user|password|comment", in
// list order.
QString fields(PwdDatabase &db)
{
    QStringList items;
    for (int j = 0; j < db.numEntries(); ++j) {
        const CListEntry *e = db.entry(j);
        // An index at or beyond the group count is written as "?", so an account without a valid
        // group shows in the comparison instead of reading past the list.
        const int g = db.getGroupIndex((unsigned long)e->groupId);
        items << QStringList{(g < db.numGroups() ? db.group(g)->title : QStringLiteral("?")) + "/" + e->title, e->url,
                             e->userName, e->password, e->comment}
                     .join(QLatin1Char('|'));
    }
    return items.join(QLatin1Char(';'));
}

// Every account as "group/title".
QString accounts(PwdDatabase &db)
{
    // Shorter than fields(), for tests about where accounts land rather than what they contain.
    QStringList items;
    for (int j = 0; j < db.numEntries(); ++j) {
        const CListEntry *e = db.entry(j);
        const int g = db.getGroupIndex((unsigned long)e->groupId);
        items << (g < db.numGroups() ? db.group(g)->title : QStringLiteral("?")) + "/" + e->title;
    }
    return items.join(QLatin1Char('|'));
}
} // namespace

// The LastPass and 1Password imports, without the window.
class TstPwdThirdParty : public QObject, public FixtureFolder
{
    Q_OBJECT

private:
    ZorCSVData *csvOf(const QByteArray &bytes)
    {
        // The test object is the parent and deletes the table at the end, so callers can
        // dereference the result in place without keeping the pointer.
        auto *csv = new ZorCSVData(this);
        // QVERIFY contains a plain return and cannot be used in a function that returns a value,
        // so a failed read aborts the run.
        if (!PwdCsvImport::readTextFile(write("in.csv", bytes), *csv))
            qFatal("cannot read");
        // Row one is taken as a header, so test files start with a header line, if only "h", or
        // their first account would be lost.
        csv->setFirstRowHeaders(true);
        return csv;
    }

private slots:
    void init() { renew(); }

    // The last column is a path with backslashes between the groups. A part is looked up by name
    // in the whole tree, ignoring case, and created below the previous part if it is not found.
    void lastPassPaths_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("accounts");
        // "Email" does not exist and is created at the top. "Work" matches the existing "WORK", so
        // the account goes there although that group lies under "Old".
        QTest::newRow("worked example") << "Mail0|Old1|WORK2" << QByteArray("u,n,p,c,t,Email\\Work\n")
                                        << "Mail0|Old1|WORK2|Email0" << "WORK/t";
        QTest::newRow("empty path, created once")
            << "A0" << QByteArray("u,n,p,c,t1,\nu,n,p,c,t2,\n") << "A0|Lastpass0" << "Lastpass/t1|Lastpass/t2";
        // The C++ escapes stand for A\\B, a path whose middle part is empty. The empty part
        // becomes a "Lastpass" group below A, and B goes below that.
        QTest::newRow("empty middle part")
            << "" << QByteArray("u,n,p,c,t,A\\\\B\n") << "A0|Lastpass1|B2" << "B/t";
        // An existing "LASTPASS" is used for the empty path and for the empty middle part. A is
        // created at the top, but B ends up under "LASTPASS", at level 2.
        QTest::newRow("existing Lastpass anywhere")
            << "X0|LASTPASS1" << QByteArray("u,n,p,c,t,\nu,n,p,c,s,A\\\\B\n") << "X0|LASTPASS1|B2|A0"
            << "LASTPASS/t|B/s";
        // Nothing follows the last backslash, so the path ends in an empty part and the account
        // lands in "Lastpass" below A.
        QTest::newRow("trailing backslash") << "" << QByteArray("u,n,p,c,t,A\\\n") << "A0|Lastpass1" << "Lastpass/t";
        QTest::newRow("three new levels") << "Q0" << QByteArray("u,n,p,c,t,X\\Y\\Z\n") << "Q0|X0|Y1|Z2" << "Z/t";
        // The lookup ignores the parent: the second path finds the "Email" already made under A,
        // so B gets no group of its own.
        QTest::newRow("same name under two parents")
            << "A0|B0" << QByteArray("u,n,p,c,t1,A\\Email\nu,n,p,c,t2,B\\Email\n") << "A0|Email1|B0"
            << "Email/t1|Email/t2";
        // A row with three cells has neither name nor path and gets the default title and group.
        // Cells beyond the sixth are ignored.
        QTest::newRow("short row and empty name")
            << "" << QByteArray("http://u,name,pw\nu,n,p,c,,G,extra,cells\n") << "Lastpass0|G0"
            << "Lastpass/lasspassAccount|G/lasspassAccount";
    }
    void lastPassPaths()
    {
        QFETCH(QString, before);
        QFETCH(QByteArray, rows);
        QFETCH(QString, after);
        QFETCH(QString, accounts);
        PwdDatabase db;
        build(db, before);
        // The empty function stands for no progress callback, which the import must accept.
        const auto result = PwdLastPassImport::run(db, *csvOf("url,username,password,extra,name,grouping\n" + rows), {});
        QVERIFY(!result.cancelled);
        QCOMPARE(shape(db), after);
        // The scope operator is needed because QFETCH has declared a local string of the same
        // name.
        QCOMPARE(::accounts(db), accounts);
    }

    // The columns a header names, wherever they stand; without such a header
    // the fixed order. Every field of every account is checked.
    void lastPassColumns_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        // The same two accounts are expected from several layouts. They cover blanks around a
        // password, a comma and a line break inside quotes, and an empty path that leads to
        // "Lastpass".
        const QString both = "Mail/Alpha|http://a|ann| pw1 |note;Lastpass/Beta|http://b|bob|p,2|two\nlines";
        QTest::newRow("fixed order, named") << QByteArray("url,username,password,extra,name,grouping\n"
                                                          "http://a,ann, pw1 ,note,Alpha,Mail\n"
                                                          "http://b,bob,\"p,2\",\"two\nlines\",Beta,\n")
                                            << both;
        // The extra totp column shifts the ones after it. Reading by fixed position would put the
        // code into the comment and "note" into the title.
        QTest::newRow("with totp and fav") << QByteArray("url,username,password,totp,extra,name,grouping,fav\n"
                                                         "http://a,ann, pw1 ,JBSWY3DP,note,Alpha,Mail,0\n"
                                                         "http://b,bob,\"p,2\",,\"two\nlines\",Beta,,1\n")
                                           << both;
        // The byte order mark must not become part of the first column name, and "User Name" with
        // capitals and a space must count as username.
        QTest::newRow("mark, capitals, CRLF")
            << QByteArray("\xef\xbb\xbfURL,User Name,Password,TOTP,Extra,Name,Grouping,Fav\r\n"
                          "http://a,ann, pw1 ,JBSWY3DP,note,Alpha,Mail,0\r\n"
                          "http://b,bob,\"p,2\",,\"two\nlines\",Beta,,1\r\n")
            << both;
        QTest::newRow("other order") << QByteArray("name,grouping,fav,password,username,url,extra\n"
                                                   "Alpha,Mail,0, pw1 ,ann,http://a,note\n"
                                                   "Beta,,1,\"p,2\",bob,http://b,\"two\nlines\"\n")
                                     << both;
        // Cells missing at the end of a row count as empty, so the comment stays blank and the
        // title and group fall back to their defaults.
        QTest::newRow("short rows") << QByteArray("url,username,password,totp,extra,name,grouping,fav\n"
                                                  "http://a,ann,pw1\n")
                                    << "Lastpass/lasspassAccount|http://a|ann|pw1|";
        // A header that does not name every column: the fixed order, as ever.
        QTest::newRow("no header match") << QByteArray("a,b,c,d,e,f\n"
                                                       "http://a,ann, pw1 ,note,Alpha,Mail\n"
                                                       "http://b,bob,\"p,2\",\"two\nlines\",Beta,\n")
                                         << both;
        // The extra column is missing from the header, so the names are not used at all. By fixed
        // order the fourth cell is the comment, even though it is headed totp.
        QTest::newRow("header names some") << QByteArray("url,username,password,totp,name,grouping\n"
                                                         "http://a,ann,pw1,note,Alpha,Mail\n")
                                           << "Mail/Alpha|http://a|ann|pw1|note";
        // Blanks are trimmed from the address, title and group, but kept in the user name,
        // password and comment, where they may matter.
        QTest::newRow("blank name and address") << QByteArray("url,username,password,extra,name,grouping\n"
                                                              " http://a , ann ,\tpw\t, note , Alpha , Mail \n")
                                                << "Mail/Alpha|http://a| ann |\tpw\t| note ";
    }
    void lastPassColumns()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        PwdDatabase db;
        PwdLastPassImport::run(db, *csvOf(file), {});
        QCOMPARE(fields(db), expected);
    }

    void onePasswordColumns_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        // The accounts go to the "1Password" group, since these files bring no group path.
        const QString both =
            "1Password/Bank|https://bank|ann| pw1 |note;1Password/Shop|https://shop|bob|p,2|two\nlines";
        QTest::newRow("fixed order, named") << QByteArray("title,notes,username,password,url\n"
                                                          "Bank,note,ann, pw1 ,https://bank\n"
                                                          "Shop,\"two\nlines\",bob,\"p,2\",https://shop\n")
                                            << both;
        // The notes stand last here, not second as in the fixed order, so the header names must
        // decide. The semicolon in "a;b" does not split the cell.
        QTest::newRow("current order") << QByteArray(
                                              "Title,Url,Username,Password,OTPAuth,Favorite,Archived,Tags,Notes\n"
                                              "Bank,https://bank,ann, pw1 ,otpauth://totp/x,false,false,,note\n"
                                              "Shop,https://shop,bob,\"p,2\",,true,false,a;b,\"two\nlines\"\n")
                                       << both;
        // Both Website and URL are present. The address comes from URL: for "Shop" the Website
        // cell holds "y", which must not appear.
        QTest::newRow("wide") << QByteArray(",Type,Created,Modified,Title,Tags,Website,Extra,URL,Username,Password,"
                                            "OTP,Vault,Notes\n"
                                            ",Login,1,2,Bank,,,,https://bank,ann, pw1 ,,Private,note\n"
                                            ",Login,1,2,Shop,x,y,z,https://shop,bob,\"p,2\",,Private,"
                                            "\"two\nlines\"\n")
                              << both;
        // Without a URL column, the Website column supplies the address.
        QTest::newRow("website, mark, CRLF") << QByteArray("\xef\xbb\xbf\"TITLE\",\"Website\",\"User Name\","
                                                           "\"Password\",\"Notes\"\r\n"
                                                           "Bank,https://bank,ann, pw1 ,note\r\n"
                                                           "Shop,https://shop,bob,\"p,2\",\"two\nlines\"\r\n")
                                             << both;
        // With commas as separators this header is a single unknown name, so the columns are read
        // in the order title, notes, user name, password, URL.
        QTest::newRow("no header match") << QByteArray("a;b;c\n"
                                                       "Bank,note,ann, pw1 ,https://bank\n"
                                                       "Shop,\"two\nlines\",bob,\"p,2\",https://shop\n")
                                         << both;
        QTest::newRow("short row") << QByteArray("Title,Url,Username,Password,OTPAuth,Favorite,Archived,Tags,Notes\n"
                                                 "Bank,https://bank\n")
                                   << "1Password/Bank|https://bank|||";
    }
    void onePasswordColumns()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        PwdDatabase db;
        CListGroup *target = Pwd1PasswordImport::targetGroup(db);
        int asked = 0;
        const auto result = Pwd1PasswordImport::run(db, *csvOf(file), target, {}, [&](const QString &) {
            ++asked;
            return true;
        });
        QCOMPARE(fields(db), expected);
        // The two titles differ and the group starts empty, so there is nothing to replace and the
        // question must not be put.
        QCOMPARE(asked, 0);
        QCOMPARE(result.accountsAdded, db.numEntries());
    }

    // Not text: refused whole, before any row.
    void notText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("random bytes") << randomBytes(20000, 99);
        // The zero byte is added as a single character, because a QByteArray made from a string
        // literal ends at the first zero.
        QTest::newRow("nul in a cell") << QByteArray("url,username,password\nhttp://a,ann,p") + '\0' +
                                              QByteArray("w\n");
        // The byte 0xfc does not occur in valid UTF-8, so this Latin-1 text is refused rather than
        // read with a damaged name.
        QTest::newRow("latin-1") << QByteArray("url,username,password\nhttp://a,J\xfcrgen,pw\n");
    }
    void notText()
    {
        QFETCH(QByteArray, bytes);
        // Uses its own table instead of csvOf(), which would abort the run on the refusal that is
        // expected here.
        ZorCSVData csv;
        QVERIFY(!PwdCsvImport::readTextFile(write("in.csv", bytes), csv));
        QCOMPARE(csv.numRows(), 0);
    }

    void lastPassFields()
    {
        PwdDatabase db;
        // The first two data rows are identical and both must be stored: the LastPass import does
        // not look for duplicates.
        PwdLastPassImport::run(db, *csvOf("h\nhttp://u,name,pw\nhttp://u,name,pw\n\"https://x\",\"ü\",\"p,w\",\"two\nlines\",Bank,Fin\n"),
                               {});
        QCOMPARE(db.numEntries(), 3);
        const CListEntry *a = db.entry(0), *b = db.entry(1), *c = db.entry(2);
        QCOMPARE(a->url + "|" + a->userName + "|" + a->password + "|" + a->comment, QStringLiteral("http://u|name|pw|"));
        QCOMPARE(b->url + b->userName + b->password + b->title, a->url + a->userName + a->password + a->title);
        QCOMPARE(b->groupId, a->groupId);
        QCOMPARE(c->comment, QStringLiteral("two\nlines"));
        QCOMPARE(c->password, QStringLiteral("p,w"));
        QCOMPARE(c->userName, QStringLiteral("ü"));
        QCOMPARE(c->image, 0u);
    }

    // The import reports progress in two passes over the rows, first for the groups and then for
    // the accounts.
    void lastPassProgressAndCancel()
    {
        PwdDatabase db;
        QList<int> values;
        auto *csv = csvOf("h\nu,n,p,c,t1,A\nu,n,p,c,t2,B\nu,n,p,c,t3,C\nu,n,p,c,t4,D\n");
        PwdLastPassImport::run(db, *csv, [&](int v) {
            values << v;
            return true;
        });
        // With four rows the first pass covers 0 to 50, so row 1 gives 12.5, cut to 12, and row 3
        // gives 37. The second pass starts again and reports 25 per row.
        QCOMPARE(values, (QList<int>{12, 25, 37, 50, 25, 50, 75, 100}));

        PwdDatabase cancelled;
        int calls = 0;
        // The third call returns false, which falls in the group pass at the third row. A and B
        // have been created and stay, C is not created, and no account has been added.
        const auto result = PwdLastPassImport::run(cancelled, *csv, [&](int) { return ++calls <= 2; });
        QVERIFY(result.cancelled);
        QCOMPARE(shape(cancelled), QStringLiteral("A0|B0"));
        QCOMPARE(cancelled.numEntries(), 0);

        // A file without data rows is a finished import, not a cancelled one, and it must not
        // create the default group.
        for (const QByteArray &empty : {QByteArray("header only\n"), QByteArray()}) {
            PwdDatabase none;
            const auto r = PwdLastPassImport::run(none, *csvOf(empty), [](int) { return true; });
            QVERIFY(!r.cancelled);
            QCOMPARE(none.numGroups() + none.numEntries(), 0);
        }
    }

    void lastPassDeepPath()
    {
        PwdDatabase db;
        QByteArray deep = "h\nu,n,p,c,t,";
        // Builds one path of 3000 nested names ending in a backslash. The empty part after it
        // becomes "Lastpass", which makes 3001 groups for a single account.
        for (int i = 0; i < 3000; ++i)
            deep += "L" + QByteArray::number(i) + "\\";
        deep += "\n";
        PwdLastPassImport::run(db, *csvOf(deep), {});
        QCOMPARE(db.numGroups(), 3001);
        QCOMPARE(db.numEntries(), 1);
    }

    void onePasswordTarget()
    {
        PwdDatabase db;
        build(db, "A0");
        bool created = false;
        CListGroup *target = Pwd1PasswordImport::targetGroup(db, &created);
        QVERIFY(created);
        QCOMPARE(shape(db), QStringLiteral("A0|1Password0"));
        // The second call finds the group made by the first and sets the flag back to false, so
        // the flag tells about the latest call.
        QCOMPARE(Pwd1PasswordImport::targetGroup(db, &created), target);
        QVERIFY(!created);

        // A group deeper in the tree also serves as the target, whatever its case, and it keeps
        // its own title.
        PwdDatabase nested;
        build(nested, "A0|1PASSWORD1");
        QCOMPARE(Pwd1PasswordImport::targetGroup(nested, &created)->title, QStringLiteral("1PASSWORD"));
        QVERIFY(!created);
        QCOMPARE(nested.numGroups(), 2);
    }

    void onePasswordRows()
    {
        PwdDatabase db;
        build(db, "Other0");
        // The same title in another group must not count as a duplicate: the first "Mail" row is
        // added without a question.
        CListEntry elsewhere;
        elsewhere.title = "Mail";
        elsewhere.groupId = db.group(0)->id;
        db.addEntry(&elsewhere);
        CListGroup *target = Pwd1PasswordImport::targetGroup(db);
        QStringList asked;
        // One answer per question: "MAIL" replaces the account, "mail" is refused. When the list
        // is used up, the answer is no, so the second row with an empty title is dropped.
        QList<bool> answers{true, false};
        const auto result = Pwd1PasswordImport::run(
            db,
            *csvOf("title,notes,user,password,url\n"
                   "Mail,n1,u1,p1,http://1\n"
                   "MAIL,n2,u2,p2,http://2\n"
                   "mail,n3,u3,p3,http://3\n"
                   ",e1\n"
                   ",e2\n"
                   "Tabbed\tnotes\tuser\n"),
            target, {}, [&](const QString &title) {
                asked << title;
                return answers.isEmpty() ? false : answers.takeFirst();
            });
        QCOMPARE(asked, (QStringList{"MAIL", "mail", ""}));
        // Added are "Mail", the first empty title and the tabbed row. The replacement by "MAIL" is
        // counted apart, and the refused rows in neither number.
        QCOMPARE(result.accountsAdded, 3);
        QCOMPARE(result.accountsReplaced, 1);
        // The tabs do not split the last row: it is one cell, and all of it becomes the title.
        QCOMPARE(accounts(db), QStringLiteral("Other/Mail|1Password/MAIL|1Password/|1Password/Tabbed\tnotes\tuser"));
        const CListEntry *mail = db.entry(1);
        QCOMPARE(mail->comment + mail->userName + mail->password + mail->url, QStringLiteral("n2u2p2http://2"));
        QCOMPARE(db.entry(0)->comment, QString(""));
        QVERIFY(db.entry(3)->userName.isEmpty());
    }

    void onePasswordReplaceKeepsIdentity()
    {
        PwdDatabase db;
        CListGroup *target = Pwd1PasswordImport::targetGroup(db);
        CListEntry first;
        first.title = "Bank";
        first.groupId = target->id;
        first.image = 12;
        const QDateTime made(QDate(2020, 1, 1), QTime(1, 2, 3));
        first.creation = made;
        // The pointer to the stored account is kept and read after the import, so the test relies
        // on the replacement changing that account in place.
        CListEntry *stored = db.addEntry(&first);
        const PwdId id = stored->recordId;
        Pwd1PasswordImport::run(db, *csvOf("h\nBANK,new note,new user,new pw,http://new\n"), target, {},
                                [](const QString &) { return true; });
        // The title and the four text fields are overwritten, while record id, image, group and
        // creation time remain those of the old account.
        QCOMPARE(db.numEntries(), 1);
        QCOMPARE(stored->title, QStringLiteral("BANK"));
        QCOMPARE(stored->comment + stored->userName + stored->password + stored->url,
                 QStringLiteral("new notenew usernew pwhttp://new"));
        QCOMPARE(stored->recordId, id);
        QCOMPARE(stored->image, 12u);
        QCOMPARE(stored->groupId, target->id);
        QCOMPARE(QDateTime(stored->creation), made);
    }

    void onePasswordCancel()
    {
        PwdDatabase db;
        CListGroup *target = Pwd1PasswordImport::targetGroup(db);
        QList<int> values;
        const auto result = Pwd1PasswordImport::run(db, *csvOf("h\na\nb\nc\n"), target,
                                                    [&](int v) {
                                                        values << v;
                                                        return values.size() < 3;
                                                    },
                                                    [](const QString &) { return true; });
        QVERIFY(result.cancelled);
        // With three rows the steps are 33, 66 and 100. The callback refuses the third one.
        QCOMPARE(values, (QList<int>{33, 66, 100}));
        // Progress is reported before the row is stored, so refusing at 100 still leaves out the
        // third account. The two stored earlier are kept.
        QCOMPARE(db.numEntries(), 2);
    }
};

// The imports need no widgets, so an application object without a GUI is enough here.
QTEST_GUILESS_MAIN(TstPwdThirdParty)
#include "tst_pwdthirdparty.moc"
