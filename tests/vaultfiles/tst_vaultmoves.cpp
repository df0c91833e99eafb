#include "FileFixtures.h"
#include "crypto/ZOREncryptionTypes.h"
#include "platform/SyncBatch.h"
#include "platform/ZORLogger.h"
#include "platform/ZORStick.h"
#include "platform/ZORStickManager.h"
#include "vault/VaultMoves.h"
#include "vault/ZORFile.h"
#include "vault/ZORFileSystem.h"
#include "vault/ZORFolder.h"
#include "vault/ZORVault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// What the login makes of a record of moves between vaults that a kill, an
// ending or the user's drive left: every line of one item settled together,
// an item taken out of a vault only where another vault holds it whole and
// keeps it, never the last copy, never one item twice, and no record content
// stops the login. The record's lines are written by the program's own moves
// between the drive's vaults "Private", "Other" and "Third".
namespace
{
const QByteArray Key("this drive's key of item paths");
const QString Name = QStringLiteral("letter.txt");
const QByteArray Header("tarnwell vault moves 1\n");

ZORFileSystem *root()
{
    return ZORFileSystem::getInstance();
}
} // namespace

class TstVaultMoves : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_serial;
    QString m_mount;
    QString m_system;
    QList<ZORVault *> m_vaults;
    // What settle() asked to take out, by vault name, and how often.
    QStringList m_taken;
    int m_takeOuts = 0;

    ZORVault *vault(const QString &name) const
    {
        for (ZORVault *v : m_vaults)
            if (v->GetName() == name)
                return v;
        return nullptr;
    }
    ZORVault *addVault(const QString &name)
    {
        ZORVault *v = root()->addVault(name, m_mount + QLatin1Char('/') + name, m_serial);
        v->setVaultType(ZOREncryptionAES256);
        v->setLoaded(true);
        QDir().mkpath(v->GetFullPhysicalPath() + QStringLiteral("/System Files"));
        v->save();
        m_vaults << v;
        return v;
    }
    // A file item whose encrypted file holds `bytes`.
    ZORItem *addFile(ZORItemContainer *into, const QString &name, const QByteArray &bytes)
    {
        ZORFile *file = into->addFile(name);
        writeFixture(into->GetFullPhysicalPath() + QLatin1Char('/') + file->GetPhysicalName(), bytes);
        return file;
    }
    static ZORItem *itemIn(ZORVault *v, const QString &name = Name)
    {
        return static_cast<const ZORItemContainer *>(v)->getItem(name);
    }

    QString recordPath() const { return VaultMoves::path(m_system); }
    QList<QByteArray> recordLines() const
    {
        QList<QByteArray> lines = readAll(recordPath()).split('\n');
        if (!lines.isEmpty())
            lines.removeFirst();
        lines.removeAll(QByteArray());
        return lines;
    }
    void writeRecord(const QList<QByteArray> &lines) const
    {
        QByteArray text = Header;
        for (const QByteArray &line : lines)
            text += line + '\n';
        writeFixture(recordPath(), text);
    }

    // Moves `item` into `into` as a command does, its move noted before the
    // saves: the line that note wrote. This run then forgets it, as a kill
    // does; the caller saves what the kill let the drive have.
    QByteArray move(ZORItem *item, ZORItemContainer *into)
    {
        const QList<QByteArray> before = recordLines();
        VaultMoves::aboutToMove(item);
        QStringList left;
        if (!root()->moveItem(item, into, left))
            return "not moved";
        QString key;
        if (!VaultMoves::record(m_system, Key, &key) || key.isEmpty())
            return "not noted";
        QList<QByteArray> lines = recordLines();
        for (const QByteArray &line : before)
            lines.removeOne(line);
        VaultMoves::commandEnded(key);
        return lines.size() == 1 ? lines.first() : "not one line";
    }
    // A start: each vault read as its index is on the disk.
    void readAgain()
    {
        for (ZORVault *v : qAsConst(m_vaults)) {
            v->unload();
            v->load();
        }
    }
    QList<VaultMoves::Settled> settle(const QByteArray &key = Key)
    {
        return VaultMoves::settle(m_system, key, root(), [this](const QList<QPair<ZORVault *, ZORItem *>> &items) {
            ++m_takeOuts;
            QList<ZORVault *> changed;
            for (const auto &taken : items) {
                m_taken << taken.first->GetName();
                static_cast<ZORItemContainer *>(taken.second->GetParent())->removeItem(taken.second);
                ZORFileSystem::freeDetached({taken.second});
                if (!changed.contains(taken.first))
                    changed << taken.first;
            }
            for (ZORVault *v : changed)
                v->save();
        });
    }
    // The vaults whose index on the disk holds the item, read afresh.
    QStringList holders(const QString &name = Name)
    {
        readAgain();
        QStringList names;
        for (ZORVault *v : qAsConst(m_vaults))
            if (itemIn(v, name))
                names << v->GetName();
        names.sort();
        return names;
    }
    static QStringList outcomes(const QList<VaultMoves::Settled> &settled)
    {
        static const char *const Names[] = {"Finished", "Stayed", "Unproven", "InBoth", "Unreadable", "LeftList"};
        QStringList names;
        for (const VaultMoves::Settled &word : settled)
            names << QString::fromLatin1(Names[int(word.outcome)]);
        return names;
    }

private slots:
    void init()
    {
        static int runs = 0;
        m_serial = QStringLiteral("MOVES%1").arg(++runs);
        m_mount = m_dir.filePath(m_serial);
        m_system = m_mount + QStringLiteral("/VennoxVeltrane Vault/System Files");
        QVERIFY(QDir().mkpath(m_system));
        ZORStickManager::getInstance()->addStick(m_serial, m_mount, QStringLiteral("sdx"), 1, 1, QString(), QString(),
                                                 QString(), QString(), QString());
        for (const char *name : {"Private", "Other", "Third"})
            addVault(QString::fromLatin1(name));
        addFile(vault("Private"), Name, "the letter");
        vault("Private")->save();
        m_taken.clear();
        m_takeOuts = 0;
    }
    void cleanup()
    {
        for (ZORVault *v : qAsConst(m_vaults)) {
            v->removeAll();
            root()->detachVault(v);
        }
        m_vaults.clear();
        SyncBatch::syncAll();
        delete ZORStickManager::getInstance()->removeStick(m_serial);
    }

    // Records of one item, as a kill, an ending or a user's copy of the
    // drive's files left them: where the item ends (on the disk, read
    // afresh), what was taken out, and the word. Never in neither vault
    // while one held it, never taken out twice; the record is gone once the
    // words are read.
    void settledTogether_data()
    {
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QStringList>("holders");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QStringList>("words");
        // Moved into "Other" and back, a kill between each move's saves.
        QTest::newRow("both directions") << "back and forth" << QStringList{"Private"} << QStringList{"Other"}
                                         << QStringList{"Finished"};
        QTest::newRow("both directions, lines swapped")
            << "back and forth, swapped" << QStringList{"Other"} << QStringList{"Private"} << QStringList{"Finished"};
        // A move taken back that an earlier version noted, then the same move
        // again, killed between its saves.
        QTest::newRow("the same move twice")
            << "same move twice" << QStringList{"Other"} << QStringList{"Private"} << QStringList{"Finished"};
        QTest::newRow("the same line twice")
            << "same line twice" << QStringList{"Other"} << QStringList{"Private"} << QStringList{"Finished"};
        // Into "Other", then on into "Third", a kill in each; in either order.
        QTest::newRow("moved on, both cut short")
            << "chain" << QStringList{"Third"} << QStringList{"Other", "Private"} << QStringList{"Finished"};
        QTest::newRow("moved on, both cut short, lines swapped")
            << "chain, swapped" << QStringList{"Third"} << QStringList{"Other", "Private"} << QStringList{"Finished"};
        // Since the kill: deleted, or moved on by a move that finished.
        QTest::newRow("deleted since") << "deleted" << QStringList() << QStringList() << QStringList();
        QTest::newRow("moved on since") << "moved on" << QStringList{"Third"} << QStringList() << QStringList();
        // The gainer left the list: nothing of it is read, nothing taken, and
        // the item is named, as it may be in both.
        QTest::newRow("vault removed from the list")
            << "gainer removed" << QStringList{"Private"} << QStringList() << QStringList{"LeftList"};
        // A record whose items' paths were digested under another key (a
        // session of another password): each item is found by its files.
        QTest::newRow("another key")
            << "another key" << QStringList{"Other"} << QStringList{"Private"} << QStringList{"Finished"};
        // A backup's record of a move long finished, and the item moved
        // back since.
        QTest::newRow("restored from an older backup")
            << "restored" << QStringList{"Private"} << QStringList() << QStringList{"Stayed"};
        // The gainer's copy is not what the move wrote: both stay.
        QTest::newRow("gainer's copy changed")
            << "changed copy" << QStringList{"Other", "Private"} << QStringList() << QStringList{"Unproven"};
    }
    void settledTogether()
    {
        QFETCH(QString, recipe);
        QFETCH(QStringList, holders);
        QFETCH(QStringList, taken);
        QFETCH(QStringList, words);
        ZORVault *p = vault("Private");
        ZORVault *o = vault("Other");
        ZORVault *t = vault("Third");
        QByteArray key = Key;
        QList<QByteArray> record;
        if (recipe.startsWith("back and forth")) {
            record << move(itemIn(p), o);
            o->save();
            record << move(itemIn(o), p);
            p->save();
            if (recipe.endsWith("swapped"))
                std::swap(record[0], record[1]);
        } else if (recipe == "same move twice") {
            record << move(itemIn(p), o);
            // Taken back in memory, no save.
            QStringList left;
            QVERIFY(root()->moveItem(itemIn(o), p, left));
            record << move(itemIn(p), o);
            o->save();
        } else if (recipe == "same line twice") {
            record << move(itemIn(p), o);
            record << record.first();
            o->save();
        } else if (recipe.startsWith("chain")) {
            record << move(itemIn(p), o);
            o->save();
            record << move(itemIn(o), t);
            t->save();
            if (recipe.endsWith("swapped"))
                std::swap(record[0], record[1]);
        } else if (recipe == "deleted") {
            record << move(itemIn(p), o);
            o->removeAll();
            o->save();
            p->save();
        } else if (recipe == "moved on") {
            record << move(itemIn(p), o);
            o->save();
            p->save();
            move(itemIn(o), t);
            t->save();
            o->save();
        } else if (recipe == "gainer removed") {
            record << move(itemIn(p), o);
            o->save();
            o->removeAll();
            root()->detachVault(o);
            m_vaults.removeOne(o);
        } else if (recipe == "another key") {
            record << move(itemIn(p), o);
            o->save();
            key = "another drive's key";
        } else if (recipe == "restored") {
            record << move(itemIn(p), o);
            o->save();
            p->save();
            move(itemIn(o), p);
            p->save();
            o->save();
        } else if (recipe == "changed copy") {
            record << move(itemIn(p), o);
            o->save();
            QFile copy(o->GetFullPhysicalPath() + QLatin1Char('/') + itemIn(o)->GetPhysicalName());
            QVERIFY(copy.open(QIODevice::Append));
            copy.write("changed");
        }
        QVERIFY(!record.contains("not moved") && !record.contains("not noted") && !record.contains("not one line"));
        writeRecord(record);
        readAgain();

        const QList<VaultMoves::Settled> settled = settle(key);
        QCOMPARE(outcomes(settled), words);
        m_taken.sort();
        QCOMPARE(m_taken, taken);
        QVERIFY(m_takeOuts <= 1);
        for (const VaultMoves::Settled &word : settled) {
            QCOMPARE(word.itemPath, Name);
            // The vault the word says holds it.
            if (word.outcome == VaultMoves::Outcome::Finished)
                QCOMPARE(QStringList{word.gainer}, holders);
            if (word.outcome == VaultMoves::Outcome::Stayed)
                QCOMPARE(QStringList{word.source}, holders);
            QVERIFY(VaultMoves::dropLines(m_system, word.lines));
        }
        QCOMPARE(this->holders(), holders);
        QVERIFY(!QFile::exists(recordPath()));
        QVERIFY(!QFile::exists(recordPath() + QStringLiteral(".unreadable")));
        // Whole where it is: its encrypted file as the move wrote it.
        for (const QString &name : holders) {
            const QString file =
                vault(name)->GetFullPhysicalPath() + QLatin1Char('/') + itemIn(vault(name))->GetPhysicalName();
            QCOMPARE(readAll(file),
                     QByteArray(recipe == "changed copy" && name == "Other" ? "the letterchanged" : "the letter"));
        }
    }

    // The field that says what each encrypted file of the item was when the
    // move wrote it ("size:digest") is read exactly: any other form makes
    // the record unreadable, set aside with nothing taken out; the form as
    // written settles.
    void filesFieldReadExactly_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<bool>("readable");
        QTest::newRow("as written") << QByteArray() << QByteArray() << true;
        QTest::newRow("no file") << QByteArray("=10:") << QByteArray("=-") << false;
        QTest::newRow("size with a leading zero") << QByteArray("=10:") << QByteArray("=010:") << false;
        QTest::newRow("size of 20 digits") << QByteArray("=10:") << QByteArray("=10000000000000000000:") << false;
        QTest::newRow("no size") << QByteArray("=10:") << QByteArray("=:") << false;
        QTest::newRow("digest in capitals") << QByteArray(":") << QByteArray(":A") << false;
        QTest::newRow("digest one digit short") << QByteArray(":") << QByteArray(":0") << false;
        QTest::newRow("digest with a letter past f") << QByteArray(":") << QByteArray(":g") << false;
    }
    void filesFieldReadExactly()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(bool, readable);
        ZORVault *p = vault("Private");
        ZORVault *o = vault("Other");
        QByteArray line = move(itemIn(p), o);
        o->save();
        QVERIFY(line.contains("=10:"));
        if (!from.isEmpty()) {
            const int at = line.lastIndexOf(from);
            QVERIFY(at > 0);
            if (to == "=-")
                line = line.left(at) + to;
            else if (to == ":0")
                line = line.left(line.size() - 1);
            else if (to == ":g")
                line = line.left(line.size() - 1) + 'g';
            else if (to == ":A")
                line = line.left(at + 1) + line.mid(at + 1).toUpper();
            else
                line = line.left(at) + to + line.mid(at + from.size());
        }
        writeRecord({line});
        readAgain();
        const QList<VaultMoves::Settled> settled = settle();
        QCOMPARE(outcomes(settled), QStringList{readable ? "Finished" : "Unreadable"});
        QCOMPARE(m_takeOuts, readable ? 1 : 0);
        QCOMPARE(holders(), readable ? QStringList{"Other"} : QStringList({"Other", "Private"}));
        QCOMPARE(QFile::exists(recordPath() + QStringLiteral(".unreadable")), !readable);
    }

    // A line follows its vaults through Edit > Rename (followVault, as the
    // rename's last step calls it), or, where a kill came before that step,
    // finds a vault no longer at its place by the item's encrypted files;
    // nothing is taken out of a vault found so. An item renamed or moved on
    // within its vault is found by its files, and the word says where it
    // is; a line whose digest of the item's path was changed still finds
    // it. A vault removed from the list: the word names the item and that
    // vault, nothing is taken.
    void followsItsVaults_data()
    {
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QStringList>("holders");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("shown");
        const QStringList finished{"Finished"};
        QTest::newRow("gainer renamed") << "rename Other Gained" << QStringList{"Gained"} << QStringList{"Private"}
                                        << finished << Name;
        QTest::newRow("gainer renamed, line not followed")
            << "rename Other Gained unfollowed" << QStringList{"Gained"} << QStringList{"Private"} << finished << Name;
        QTest::newRow("source renamed") << "rename Private Kept" << QStringList{"Other"} << QStringList{"Kept"}
                                        << finished << Name;
        // Found by its files, never taken out on that: both stay, told.
        QTest::newRow("source renamed, line not followed")
            << "rename Private Kept unfollowed" << QStringList{"Kept", "Other"} << QStringList()
            << QStringList{"Unproven"} << Name;
        // Both renames cut short before the line could follow either: the
        // item is in both vaults, and told so.
        QTest::newRow("both renamed, line not followed")
            << "rename Private Kept unfollowed|rename Other Gained unfollowed" << QStringList{"Gained", "Kept"}
            << QStringList() << QStringList{"Unproven"} << Name;
        QTest::newRow("gainer renamed twice") << "rename Other First|rename First Second" << QStringList{"Second"}
                                              << QStringList{"Private"} << finished << Name;
        QTest::newRow("gainer renamed back") << "rename Other First|rename First Other" << QStringList{"Other"}
                                             << QStringList{"Private"} << finished << Name;
        QTest::newRow("another vault takes the gainer's old name")
            << "rename Other Gained|rename Third Other" << QStringList{"Gained"} << QStringList{"Private"} << finished
            << Name;
        QTest::newRow("another vault takes the gainer's old name, not followed")
            << "rename Other Gained unfollowed|rename Third Other unfollowed" << QStringList{"Gained"}
            << QStringList{"Private"} << finished << Name;
        // The vault the item left is "Other" now, the one it went into "Private".
        QTest::newRow("the two vaults swap names")
            << "rename Private Swap|rename Other Private|rename Swap Other" << QStringList{"Private"}
            << QStringList{"Other"} << finished << Name;
        QTest::newRow("item renamed in the gainer")
            << "item renamed" << QStringList{"Other"} << QStringList{"Private"} << finished << "renamed.txt";
        QTest::newRow("item moved on within the gainer")
            << "item moved" << QStringList{"Other"} << QStringList{"Private"} << finished << "Sub/" + Name;
        QTest::newRow("digest of the gainer's path changed")
            << "gainer digest" << QStringList{"Other"} << QStringList{"Private"} << finished << Name;
        QTest::newRow("digest of the source's path changed")
            << "source digest" << QStringList{"Other"} << QStringList{"Private"} << finished << Name;
        QTest::newRow("source removed from the list")
            << "source removed" << QStringList{"Other"} << QStringList() << QStringList{"LeftList"} << Name;
    }
    void followsItsVaults()
    {
        QFETCH(QString, recipe);
        QFETCH(QStringList, holders);
        QFETCH(QStringList, taken);
        QFETCH(QStringList, words);
        QFETCH(QString, shown);
        ZORVault *p = vault("Private");
        ZORVault *o = vault("Other");
        // Killed between the saves: the gainer holds it, so does the source on the disk.
        QByteArray line = move(itemIn(p), o);
        QVERIFY(line.count('\t') == 5);
        o->save();
        QList<QByteArray> fields = line.split('\t');
        if (recipe.endsWith("digest")) {
            fields[recipe.startsWith("gainer") ? 4 : 3] = QByteArray(64, 'c');
            line = fields.join('\t');
        }
        writeRecord({line});
        // The next start, whose login left the line waiting (a vault's folder
        // away, say); then the vaults change.
        readAgain();
        for (const QString &step : recipe.split(QLatin1Char('|'))) {
            const QStringList words = step.split(QLatin1Char(' '));
            if (words.first() == "rename") {
                ZORVault *v = vault(words.at(1));
                QVERIFY(v);
                const QString before = v->getVaultIdxFileName();
                root()->renameVault(v, words.at(2));
                v->save();
                if (words.size() < 4)
                    QVERIFY(VaultMoves::followVault(m_system, before, v->getVaultIdxFileName()));
            }
        }
        if (recipe == "item renamed") {
            o->renameItem(Name, QStringLiteral("renamed.txt"));
            o->save();
        } else if (recipe == "item moved") {
            ZORItemContainer *sub = o->addFolder(QStringLiteral("Sub"));
            QStringList left;
            QVERIFY(root()->moveItem(itemIn(o), sub, left));
            o->save();
        } else if (recipe == "source removed") {
            p->removeAll();
            root()->detachVault(p);
            m_vaults.removeOne(p);
        }
        readAgain();

        const QList<VaultMoves::Settled> settled = settle();
        QCOMPARE(outcomes(settled), words);
        m_taken.sort();
        QCOMPARE(m_taken, taken);
        for (const VaultMoves::Settled &word : settled) {
            QCOMPARE(word.itemPath, shown);
            if (word.outcome == VaultMoves::Outcome::Finished)
                QCOMPARE(QStringList{word.gainer}, holders);
            // Both found by the item's files alone: each named where the move left it.
            if (word.outcome == VaultMoves::Outcome::Unproven && recipe.startsWith("rename Private Kept unfollowed|"))
                QCOMPARE(QStringList({word.source, word.gainer}), QStringList({"Kept", "Gained"}));
            if (word.outcome == VaultMoves::Outcome::LeftList) {
                QVERIFY(word.sourceLeftList);
                QCOMPARE(word.source, QStringLiteral("Private"));
                QCOMPARE(QStringList{word.gainer}, holders);
            }
            QVERIFY(VaultMoves::dropLines(m_system, word.lines));
        }
        readAgain();
        QStringList now;
        for (ZORVault *v : qAsConst(m_vaults))
            if (root()->findItemByPath(v->GetName() + QLatin1Char('/') + shown))
                now << v->GetName();
        now.sort();
        QCOMPARE(now, holders);
        QVERIFY(!QFile::exists(recordPath()));
    }

    // A record cut short at each byte, of two items' lines: one that does
    // not end a line is kept aside and said, one that does is settled as
    // far as it goes. Neither vault loses its item, nothing is taken out.
    void cutShortAtEachByte()
    {
        ZORVault *p = vault("Private");
        ZORVault *o = vault("Other");
        addFile(p, QStringLiteral("second.txt"), "the second");
        p->save();
        QList<QByteArray> lines;
        lines << move(itemIn(p), o) << move(itemIn(p, QStringLiteral("second.txt")), o);
        // Killed before either save.
        readAgain();
        writeRecord(lines);
        const QByteArray whole = readAll(recordPath());
        for (int size = 0; size < whole.size(); ++size) {
            writeFixture(recordPath(), whole.left(size));
            const QList<VaultMoves::Settled> settled = settle();
            // Cut right after its first line, it holds no line: the program
            // never writes one, so it is damage too.
            const bool endsALine = size > Header.size() && whole.at(size - 1) == '\n';
            QCOMPARE(outcomes(settled).contains("Unreadable"), !endsALine);
            QCOMPARE(QFile::exists(recordPath() + QStringLiteral(".unreadable")), !endsALine);
            QFile::remove(recordPath() + QStringLiteral(".unreadable"));
            QVERIFY(itemIn(p) && itemIn(p, QStringLiteral("second.txt")));
        }
        QCOMPARE(m_takeOuts, 0);
        QCOMPARE(holders(), QStringList{"Private"});
        QCOMPARE(holders(QStringLiteral("second.txt")), QStringList{"Private"});
    }

    // Ten thousand items moved in one command, killed between the saves,
    // and a thousand lines each naming a vault no longer listed (each told)
    // and a vault not read now: one take-out of them all from the vault they left, one
    // save; each place the record names looked up once, one log line for
    // the whole record, and the window let answer between pieces of it.
    void tenThousandLines()
    {
        ZORVault *p = vault("Private");
        ZORVault *o = vault("Other");
        const int count = 10000;
        QList<ZORItem *> folders;
        for (int i = 0; i < count; ++i)
            folders << p->addFolder(QStringLiteral("f%1").arg(i));
        p->save();
        for (ZORItem *folder : qAsConst(folders)) {
            VaultMoves::aboutToMove(folder);
            QStringList left;
            QVERIFY(root()->moveItem(folder, o, left));
        }
        QString key;
        QVERIFY(VaultMoves::record(m_system, Key, &key));
        const QByteArray record = readAll(recordPath());
        QCOMPARE(record.count('\n'), count + 1);
        VaultMoves::commandEnded(key);
        o->save();
        // The same moves into "Removed", taken off the list since, and into
        // "Third", whose folder is away at this login.
        QByteArray text = record;
        const QList<QByteArray> lines = record.split('\n').mid(1, 1000);
        for (const char *other : {"Removed", "Third"})
            for (const QByteArray &line : lines) {
                QList<QByteArray> fields = line.split('\t');
                fields[2].replace("Other", other);
                text += fields.join('\t') + '\n';
            }
        writeFixture(recordPath(), text);
        readAgain();
        vault("Third")->setLoaded(false);

        QList<QByteArray> logged;
        ZORLogger::setOutputSink([&logged](const QByteArray &line) {
            if (line.contains(" VaultMoves.cpp ") || line.contains(" VaultRecordFile.cpp "))
                logged << line;
        });
        QList<QPair<qint64, qint64>> steps;
        VaultMoves::setSettleProgress([&steps](qint64 done, qint64 total) { steps << qMakePair(done, total); });
        const QList<VaultMoves::Settled> settled = settle();
        VaultMoves::setSettleProgress({});
        ZORLogger::setOutputSink({});
        vault("Third")->setLoaded(true);

        // The item of each line into "Removed" may still be in that vault's
        // folder: told, never dropped without a word.
        QCOMPARE(settled.size(), count + 1000);
        QCOMPARE(outcomes(settled).count("Finished"), count);
        QCOMPARE(outcomes(settled).count("LeftList"), 1000);
        QCOMPARE(m_takeOuts, 1);
        QCOMPARE(m_taken.size(), count);
        // "Private", "Other", "Removed" and "Third".
        QCOMPARE(VaultMoves::placeLookups(), 4);
        // "Private" before and after its items were taken out, "Other" once:
        // a vault nothing was taken out of is not walked again.
        QCOMPARE(VaultMoves::vaultWalks(), 3);
        QCOMPARE(logged.size(), 1);
        // Told at least once every thousand lines as they are read and again as
        // they are judged, never going back, and at the end all of it.
        const qint64 total = 2 * (count + 2000);
        QVERIFY2(steps.size() >= 2 * (count + 2000) / 1024, QByteArray::number(steps.size()).constData());
        for (int i = 1; i < steps.size(); ++i)
            QVERIFY(steps.at(i).first >= steps.at(i - 1).first && steps.at(i).second == total);
        QCOMPARE(steps.last(), qMakePair(total, total));
        // The lines of the vault not read wait for a later login, the others
        // for their words to be read.
        QCOMPARE(recordLines().size(), count + 2000);
        readAgain();
        QCOMPARE(p->getItemCount(), 1);
        QCOMPARE(o->getItemCount(), count);
    }
};

QTEST_GUILESS_MAIN(TstVaultMoves)
#include "tst_vaultmoves.moc"
