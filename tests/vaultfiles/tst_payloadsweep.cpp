#include "DamagedArchive.h"
#include "FileFixtures.h"
#include "crypto/ZOREncryptionTypes.h"
#include "platform/SyncBatch.h"
#include "platform/ZORStickManager.h"
#include "vault/PayloadRecord.h"
#include "vault/UnnamedPayloads.h"
#include "vault/ZORCloudFile.h"
#include "vault/ZORCloudVault.h"
#include "vault/ZORFile.h"
#include "vault/ZORFileSystem.h"
#include "vault/ZORVault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <functional>
#include <future>
#include <memory>
#include <thread>

// The removal of payloads that a command recorded and no index names, and of
// a deleted item's payload, on a vault folder shared by three vaults, two of
// this drive and one of another, with every kind of file that may lie beside
// their payloads.
namespace
{
const QString Serial = QStringLiteral("S1");
// A stem a killed command drew for its payload names.
const QString Stem = QStringLiteral("0badc0de-1234-4abc");

ZORFileSystem *root()
{
    return ZORFileSystem::getInstance();
}

QString freshName()
{
    return QUuid::createUuid().toString() + QStringLiteral(".dat");
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}
} // namespace

class TstPayloadSweep : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_folder;
    // What the indexes name.
    QStringList m_named;
    // Payloads and half-written ones named by nothing, by the role the rows give them.
    QMap<QString, QString> m_loose;
    // Files that are no payload: never touched.
    QStringList m_others;
    QList<ZORItem *> m_attached;
    QStringList m_record;

    QString system() const { return m_folder + QStringLiteral("/System Files"); }
    QString put(const QString &name, const QByteArray &bytes = QByteArray(64, 'p'))
    {
        writeFixture(m_folder + QLatin1Char('/') + name, bytes);
        return name;
    }

    // A vault with `files` file items, saved into the folder, its payloads written.
    void saveVault(const QString &name, const QString &serial, int files)
    {
        ZORVault vault(nullptr, name, m_folder, serial);
        vault.setVaultType(ZOREncryptionAES256);
        vault.setLoaded(true);
        for (int i = 0; i < files; ++i)
            m_named << put(vault.addFile(QStringLiteral("f%1.txt").arg(i))->GetPhysicalName());
        vault.save();
        vault.removeAll();
    }
    // A vault in the tree, as the window holds one.
    ZORVault *attach(const QString &name, const QString &serial = Serial)
    {
        ZORVault *vault = root()->addVault(name, m_folder, serial);
        vault->setVaultType(ZOREncryptionAES256);
        m_attached << vault;
        return vault;
    }

    // The record a command killed before its save leaves: the names it wrote.
    void writeRecord(const QStringList &entries)
    {
        QByteArray text("tarnwell payload record 1\n");
        for (const QString &entry : entries)
            text += entry.toLatin1() + '\n';
        writeFixture(PayloadRecord::path(m_folder), text);
    }

    // The test's folder becomes a drive, and the vault folder a link to a
    // folder beside it.
    void vaultFolderOffDrive()
    {
        const QString away =
            m_dir.filePath(QStringLiteral("off %1 %2").arg(QTest::currentTestFunction(), QTest::currentDataTag()));
        QVERIFY(QDir().rename(m_folder, away));
        QVERIFY(QFile::link(away, m_folder));
        ZORStickManager::getInstance()->addStick(QStringLiteral("OFF1"), m_dir.path(), QStringLiteral("sdx"), 1, 1,
                                                 QString(), QString(), QString(), QString(), QString());
    }

    QStringList filesLeft() const
    {
        return sorted(QDir(m_folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }

private slots:
    void init()
    {
        m_folder = m_dir.filePath(
            QStringLiteral("%1 %2/VennoxVeltrane Vault").arg(QTest::currentTestFunction(), QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(system()));
        m_named.clear();
        m_loose.clear();
        m_others.clear();
        saveVault(QStringLiteral("Work"), Serial, 3);
        saveVault(QStringLiteral("Home"), Serial, 1);
        // Of another drive: not loaded here, its index read all the same.
        saveVault(QStringLiteral("Away"), QStringLiteral("S2"), 2);

        // Listed by name, and by the stem of the command that made them.
        const QString loose = freshName();
        const QString partial = freshName();
        m_loose.insert("loose", put(loose));
        m_loose.insert("loose2", put(QLatin1Char('{') + Stem + freshName().mid(19)));
        m_loose.insert("partial", put(partial + QStringLiteral(".Ab12Cd"), "half"));
        m_loose.insert("hidden partial",
                       put(QStringLiteral(".{") + Stem + freshName().mid(19) + QStringLiteral(".zZ90yx"), "half"));
        m_record = QStringList{Stem + QStringLiteral(" *"), Stem + QLatin1Char(' ') + loose,
                               Stem + QLatin1Char(' ') + partial};
        writeRecord(m_record);
        // Nobody recorded it: it may be the payload a damaged index misses.
        m_others << put(freshName()) << put(freshName() + QStringLiteral(".Qw12Er"));
        m_others << put(QStringLiteral("notes.txt")) << put(QStringLiteral("film.dat"))
                 << put(freshName() + QStringLiteral(".bak")) << put(freshName().toUpper())
                 << put(freshName() + QStringLiteral(".Ab12C"));
        const QString link = freshName();
        QVERIFY(QFile::link(QStringLiteral("notes.txt"), m_folder + QLatin1Char('/') + link));
        m_others << link;
        QVERIFY(QDir().mkpath(m_folder + QLatin1Char('/') + freshName()));
    }
    void cleanup()
    {
        for (ZORItem *item : qAsConst(m_attached)) {
            static_cast<ZORItemContainer *>(item)->removeAll();
            root()->detachVault(item);
        }
        m_attached.clear();
        SyncBatch::syncAll();
        delete ZORStickManager::getInstance()->removeStick(QStringLiteral("OFF1"));
    }

    // Removed: every recorded loose payload and half-written one unless a row
    // keeps it; with an index or a record that cannot be read, a vault listed
    // there whose index is missing, or an index that names a payload the
    // folder lacks, nothing.
    void sweep_data()
    {
        QTest::addColumn<QStringList>("kept"); // roles of m_loose; "all": nothing removed
        QTest::newRow("every index read") << QStringList{};
        QTest::newRow("writer's leftover index") << QStringList{};
        QTest::newRow("damaged index") << QStringList{"all"};
        QTest::newRow("damaged bak") << QStringList{"all"};
        QTest::newRow("stray index") << QStringList{"all"};
        QTest::newRow("listed vault without index") << QStringList{"all"};
        QTest::newRow("cloud index names one") << QStringList{"loose"};
        QTest::newRow("item in memory") << QStringList{"loose"};
        QTest::newRow("pending sync") << QStringList{"loose"};
        QTest::newRow("only the command's") << QStringList{"loose2", "partial", "hidden partial"};
        QTest::newRow("no record") << QStringList{"loose", "loose2", "partial", "hidden partial"};
        QTest::newRow("unreadable record") << QStringList{"all"};
        QTest::newRow("record is a link") << QStringList{"all"};
        QTest::newRow("record is a folder") << QStringList{"all"};
        QTest::newRow("index names a missing payload") << QStringList{"all"};
        QTest::newRow("vault folder off the drive") << QStringList{"all"};
        QTest::newRow("bak names them") << QStringList{"loose2"};
    }
    void sweep()
    {
        QFETCH(QStringList, kept);
        const QString row = QTest::currentDataTag();
        const QString work = system() + QStringLiteral("/Work-S1.idx");
        QSet<QString> only;
        if (row == "writer's leftover index") {
            writeFixture(work + QStringLiteral(".Qw12Er"), "half an index");
        } else if (row == "damaged index") {
            writeFixture(work, DamagedArchive::cutInsideBlock(readAll(work)));
        } else if (row == "damaged bak") {
            ZORVault again(nullptr, QStringLiteral("Work"), m_folder, Serial);
            again.load();
            again.addFolder(QStringLiteral("Later"));
            again.save();
            again.removeAll();
            QVERIFY(QFile::exists(work + QStringLiteral(".bak")));
            writeFixture(work + QStringLiteral(".bak"), readAll(work).left(40));
        } else if (row == "stray index") {
            writeFixture(system() + QStringLiteral("/Stray-S1.idx"), QByteArray(300, 'x'));
        } else if (row == "listed vault without index") {
            attach(QStringLiteral("Gone"));
        } else if (row == "cloud index names one") {
            ZORCloudVault cloud(nullptr, QStringLiteral("Cloud"), m_folder, Serial);
            cloud.setLoaded(true);
            ZORCloudFile *file = cloud.addCloudFile(QStringLiteral("c.txt"));
            QVERIFY(QFile::rename(m_folder + QLatin1Char('/') + m_loose.value("loose"),
                                  m_folder + QLatin1Char('/') + file->GetPhysicalName()));
            m_loose["loose"] = file->GetPhysicalName();
            writeRecord(m_record << Stem + QLatin1Char(' ') + file->GetPhysicalName());
            cloud.save();
            cloud.removeAll();
        } else if (row == "item in memory") {
            // Saved empty, then an item added as a running command adds it.
            ZORVault *vault = attach(QStringLiteral("Busy"));
            vault->save();
            ZORFile *file = vault->addFile(QStringLiteral("new.txt"));
            QVERIFY(QFile::rename(m_folder + QLatin1Char('/') + m_loose.value("loose"),
                                  m_folder + QLatin1Char('/') + file->GetPhysicalName()));
            m_loose["loose"] = file->GetPhysicalName();
            writeRecord(m_record << Stem + QLatin1Char(' ') + file->GetPhysicalName());
        } else if (row == "pending sync") {
            SyncBatch::add(m_folder + QLatin1Char('/') + m_loose.value("loose"));
        } else if (row == "only the command's") {
            // The running command's own names need no record.
            QVERIFY(QFile::remove(PayloadRecord::path(m_folder)));
            only = {m_loose.value("loose"), m_named.first()};
        } else if (row == "no record") {
            QVERIFY(QFile::remove(PayloadRecord::path(m_folder)));
        } else if (row == "unreadable record") {
            writeRecord(m_record << QStringLiteral("garbage"));
        } else if (row == "record is a link") {
            const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere.pending"));
            QVERIFY(QFile::rename(PayloadRecord::path(m_folder), elsewhere));
            QVERIFY(QFile::link(elsewhere, PayloadRecord::path(m_folder)));
        } else if (row == "record is a folder") {
            QVERIFY(QFile::remove(PayloadRecord::path(m_folder)));
            QVERIFY(QDir().mkpath(PayloadRecord::path(m_folder)));
        } else if (row == "bak names them") {
            // A save stopped naming them, and the run was killed before they
            // were removed: only the ".bak" that save left names them. One
            // listed by name was to go after that save; one listed by its
            // command's stem alone keeps what the ".bak" names.
            ZORVault again(nullptr, QStringLiteral("Work"), m_folder, Serial);
            again.load();
            const QDateTime now = QDateTime::currentDateTime();
            for (const char *role : {"loose", "loose2"})
                again.addFile()->applyRecord(64, 64, QString::fromLatin1(role), m_loose.value(role), Serial, now, now);
            again.save();
            again.removeItem(QStringLiteral("loose"));
            again.removeItem(QStringLiteral("loose2"));
            again.save();
            again.removeAll();
            const QString named = ZORVault::payloadsOfIndexFile(work + QStringLiteral(".bak")).join('\n');
            QVERIFY(named.contains(m_loose.value("loose")) && named.contains(m_loose.value("loose2")));
        } else if (row == "index names a missing payload") {
            // As a changed byte in a stored payload name leaves an index.
            QVERIFY(QFile::remove(m_folder + QLatin1Char('/') + m_named.takeFirst()));
        } else if (row == "vault folder off the drive") {
            vaultFolderOffDrive();
        }

        const QStringList before = filesLeft();
        const int removed = UnnamedPayloads::sweep(m_folder, only.isEmpty() ? nullptr : &only);
        QStringList expected = m_named + m_others;
        if (kept == QStringList{"all"}) {
            QCOMPARE(removed, -1);
            QCOMPARE(filesLeft(), before);
            QVERIFY(QFileInfo::exists(PayloadRecord::path(m_folder)));
            return;
        }
        for (auto it = m_loose.cbegin(); it != m_loose.cend(); ++it)
            if (kept.contains(it.key()))
                expected << it.value();
        QCOMPARE(filesLeft(), sorted(expected));
        QCOMPARE(removed, m_loose.size() - kept.size());
        // Settled once nothing it lists is left unnamed.
        QVERIFY(!QFileInfo::exists(PayloadRecord::path(m_folder)));
    }

    // A command's names carry its stem, recorded with one synced write per
    // folder before the first name is handed out, whatever the number; its
    // save drops its entries and leaves a killed command's. A record that
    // cannot be read is never written over.
    void recordOfACommand()
    {
        const QString path = PayloadRecord::path(m_folder);
        QVERIFY(PayloadRecord::newPayloadName(m_folder).startsWith(QLatin1Char('{')));
        QVERIFY(PayloadRecord::commandStem().isEmpty());
        const QByteArray killed = readAll(path);

        PayloadRecord::beginCommand();
        const QString stem = PayloadRecord::commandStem();
        QVERIFY(stem != Stem && stem.size() == Stem.size());
        const quint64 syncs = SyncBatch::syncCount();
        QSet<QString> names;
        for (int i = 0; i < 100; ++i)
            names.insert(PayloadRecord::newPayloadName(m_folder));
        QCOMPARE(SyncBatch::syncCount() - syncs, quint64(1));
        QCOMPARE(names.size(), 100);
        PayloadRecord::Entries entries;
        QCOMPARE(PayloadRecord::read(m_folder, entries), PayloadRecord::State::Read);
        for (const QString &name : qAsConst(names)) {
            QVERIFY(UnnamedPayloads::isPayloadName(name));
            QCOMPARE(QUuid::fromString(name.left(38)).version(), QUuid::Random);
            QVERIFY(PayloadRecord::lists(entries, name));
            QVERIFY(PayloadRecord::lists(entries, QLatin1Char('.') + name + QStringLiteral(".Ab12Cd")));
            QVERIFY(PayloadRecord::isCommandPayload(m_folder, name));
        }
        QVERIFY(!PayloadRecord::lists(entries, m_named.first()));
        QVERIFY(!PayloadRecord::isCommandPayload(m_folder, m_loose.value("loose")));
        // A move's copies keep their names: listed one by one.
        QVERIFY(PayloadRecord::recordNames(m_folder, {m_named.first()}));
        QVERIFY(PayloadRecord::isCommandPayload(m_folder, m_named.first()));
        QCOMPARE(PayloadRecord::read(m_folder, entries), PayloadRecord::State::Read);
        QVERIFY(PayloadRecord::lists(entries, m_named.first()));

        PayloadRecord::saved(m_folder);
        QCOMPARE(readAll(path), killed);
        PayloadRecord::endCommand();
        QVERIFY(!PayloadRecord::isCommandPayload(m_folder, *names.cbegin()));

        writeFixture(path, "damaged");
        PayloadRecord::beginCommand();
        QVERIFY(!PayloadRecord::newPayloadName(m_folder).isEmpty());
        QVERIFY(!PayloadRecord::recordNames(m_folder, {m_named.first()}));
        PayloadRecord::endCommand();
        QCOMPARE(readAll(path), QByteArray("damaged"));
        QCOMPARE(UnnamedPayloads::sweep(m_folder), -1);
    }

    // A command of many names lets the window answer between parts of them
    // and while its record is written on a thread of its own. What the
    // window runs meanwhile (a write-back naming a payload of its own in the
    // same folder) is noted too: it neither waits for the command's lists
    // nor is written over by the command's write.
    void writeBackWhileTheWindowAnswers()
    {
        PayloadRecord::beginCommand();
        QStringList names;
        for (int i = 0; i < 1000; ++i)
            names << freshName();
        const QString duringParts = freshName();
        const QString duringWrite = freshName();
        int paces = 0;
        int writes = 0;
        bool noted = true;
        PayloadRecord::setPace(
            [&] {
                if (paces++ == 0)
                    noted = PayloadRecord::recordNames(m_folder, {duringParts}) && noted;
            },
            [&](const std::function<bool()> &work) {
                std::packaged_task<bool()> task(work);
                std::future<bool> done = task.get_future();
                std::thread worker(std::move(task));
                if (writes++ == 0)
                    noted = PayloadRecord::recordNames(m_folder, {duringWrite}) && noted;
                worker.join();
                return done.get();
            });
        const auto restore = qScopeGuard([] { PayloadRecord::setPace({}, {}); });
        QVERIFY(PayloadRecord::recordNames(m_folder, names));
        QVERIFY(noted);
        QCOMPARE(paces, 1000 / 256);
        QVERIFY(writes >= 2);
        PayloadRecord::Entries entries;
        QCOMPARE(PayloadRecord::read(m_folder, entries), PayloadRecord::State::Read);
        for (const QString &name : names + QStringList{duringParts, duringWrite})
            QVERIFY2(PayloadRecord::listsByName(entries, name), qPrintable(name));
        PayloadRecord::endCommand();
    }

    // The payloads a command removes after its save are listed by name before
    // it, with one synced write per folder whatever their number, and stay
    // listed through the save until they are removed; then the record is as
    // the command found it. Outside a command nothing is listed.
    void removalsOutliveTheSave()
    {
        const QString path = PayloadRecord::path(m_folder);
        const QByteArray killed = readAll(path);
        const QString other = m_dir.filePath(QStringLiteral("other %1").arg(QTest::currentTestFunction()));
        QVERIFY(QDir().mkpath(other + QStringLiteral("/System Files")));
        QStringList removals;
        for (int i = 0; i < 3; ++i)
            removals << m_folder + QLatin1Char('/') + m_named.at(i);
        removals << other + QLatin1Char('/') + freshName();
        QVERIFY(!PayloadRecord::recordRemovals(removals));
        QCOMPARE(readAll(path), killed);

        PayloadRecord::beginCommand();
        const QString made = PayloadRecord::newPayloadName(m_folder);
        const quint64 syncs = SyncBatch::syncCount();
        QVERIFY(PayloadRecord::recordRemovals(removals));
        QCOMPARE(SyncBatch::syncCount() - syncs, quint64(2));
        // Listed already: nothing more is written.
        QVERIFY(PayloadRecord::recordRemovals(removals.mid(1, 2)));
        QCOMPARE(SyncBatch::syncCount() - syncs, quint64(2));
        PayloadRecord::Entries entries;
        QCOMPARE(PayloadRecord::read(m_folder, entries), PayloadRecord::State::Read);
        for (int i = 0; i < 3; ++i)
            QVERIFY(PayloadRecord::listsByName(entries, m_named.at(i)));
        QVERIFY(PayloadRecord::lists(entries, made) && !PayloadRecord::listsByName(entries, made));
        QVERIFY(!PayloadRecord::isCommandPayload(m_folder, m_named.first()));

        // The save drops the stem; the removals still to come stay.
        PayloadRecord::saved(m_folder);
        QCOMPARE(PayloadRecord::read(m_folder, entries), PayloadRecord::State::Read);
        QVERIFY(!PayloadRecord::lists(entries, made));
        for (int i = 0; i < 3; ++i)
            QVERIFY(PayloadRecord::listsByName(entries, m_named.at(i)));
        PayloadRecord::removalsDone(removals.mid(0, 1));
        QCOMPARE(PayloadRecord::read(m_folder, entries), PayloadRecord::State::Read);
        QVERIFY(!PayloadRecord::lists(entries, m_named.at(0)));
        QVERIFY(PayloadRecord::listsByName(entries, m_named.at(1)));
        PayloadRecord::removalsDone(removals);
        PayloadRecord::endCommand();
        QCOMPARE(readAll(path), killed);
        QVERIFY(!QFileInfo::exists(PayloadRecord::path(other)));
    }

    // A deleted item's payload goes only when no index of its folder names
    // it: a vault in memory there, or an index on the drive read as a load
    // reads it (another drive's vault, never loaded here): its ".bak" when
    // it is missing or does not read. An index that neither it nor its
    // ".bak" reads may name any payload there; a ".bak" beside an index that
    // reads and a vault of another folder name nothing there.
    void eraseWhenUnnamed_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<bool>("kept");
        QTest::newRow("nobody") << "" << false;
        QTest::newRow("index on the drive") << "index" << true;
        QTest::newRow("vault in memory") << "memory" << true;
        QTest::newRow("backup of a missing index") << "bak" << true;
        QTest::newRow("backup of an unreadable index") << "unreadable bak" << true;
        QTest::newRow("unreadable index and backup") << "unreadable" << true;
        QTest::newRow("unreadable index, backup without it") << "other bak" << false;
        QTest::newRow("readable index, stale backup") << "stale bak" << false;
        QTest::newRow("vault folder off the drive") << "off drive" << true;
        QTest::newRow("vault of another folder") << "elsewhere" << false;
    }
    void eraseWhenUnnamed()
    {
        QFETCH(QString, owner);
        QFETCH(bool, kept);
        const QString awayIndex = system() + QStringLiteral("/Away-S2.idx");
        QString awayPayload = ZORVault::payloadsOfIndexFile(awayIndex).value(0);
        awayPayload = awayPayload.mid(awayPayload.lastIndexOf(QLatin1Char('/')) + 1);
        QVERIFY(m_named.contains(awayPayload));
        const bool ofAway =
            QStringList{"index", "bak", "unreadable bak", "unreadable", "stale bak", "other bak"}.contains(owner);
        const QString payload = ofAway ? awayPayload : put(freshName());
        const QByteArray awayArchive = readAll(awayIndex);
        const QDateTime now = QDateTime::currentDateTime();
        const auto nameIn = [&](ZORVault *vault, const QString &name) {
            vault->addFile()->applyRecord(64, 64, name, payload, Serial, now, now);
        };
        if (owner == QLatin1String("memory")) {
            nameIn(attach(QStringLiteral("Other")), QStringLiteral("other.txt"));
        } else if (owner == QLatin1String("bak")) {
            QVERIFY(QFile::rename(awayIndex, awayIndex + QStringLiteral(".bak")));
        } else if (owner == QLatin1String("unreadable bak")) {
            writeFixture(awayIndex + QStringLiteral(".bak"), awayArchive);
            writeFixture(awayIndex, "damaged");
        } else if (owner == QLatin1String("unreadable")) {
            writeFixture(awayIndex + QStringLiteral(".bak"), "damaged too");
            writeFixture(awayIndex, "damaged");
        } else if (owner == QLatin1String("other bak") || owner == QLatin1String("stale bak")) {
            // Away's index as it is after its file went: its ".bak" still names it.
            QVERIFY(QFile::rename(awayIndex, awayIndex + QStringLiteral(".bak")));
            ZORVault away(nullptr, QStringLiteral("Away"), m_folder, QStringLiteral("S2"));
            away.setVaultType(ZOREncryptionAES256);
            away.save();
            if (owner == QLatin1String("other bak")) {
                QVERIFY(QFile::remove(awayIndex + QStringLiteral(".bak")));
                QVERIFY(QFile::rename(awayIndex, awayIndex + QStringLiteral(".bak")));
                writeFixture(awayIndex, "damaged");
            }
        } else if (owner == QLatin1String("off drive")) {
            // What lies there is not read, and may name the payload for all
            // the owner check knows.
            vaultFolderOffDrive();
        } else if (owner == QLatin1String("elsewhere")) {
            const QString far = m_dir.filePath(QStringLiteral("far %1").arg(QTest::currentDataTag()));
            QVERIFY(QDir().mkpath(far + QStringLiteral("/System Files")));
            ZORVault *vault = root()->addVault(QStringLiteral("Far"), far, Serial);
            m_attached << vault;
            nameIn(vault, QStringLiteral("far.txt"));
        }

        ZORVault *mine = attach(QStringLiteral("Mine"));
        nameIn(mine, QStringLiteral("mine.txt"));
        mine->deleteItem(QStringLiteral("mine.txt"));
        QVERIFY(!mine->getItemCount());
        QCOMPARE(QFileInfo::exists(m_folder + QLatin1Char('/') + payload), kept);
    }

    // Every payload named by a vault in memory, as after a login: the indexes
    // are not even read, and one damaged since stops nothing.
    void nothingLoose()
    {
        for (const QString &name : qAsConst(m_loose))
            QVERIFY(QFile::remove(m_folder + QLatin1Char('/') + name));
        attach(QStringLiteral("Work"))->load();
        attach(QStringLiteral("Home"))->load();
        attach(QStringLiteral("Away"), QStringLiteral("S2"))->load();
        writeFixture(system() + QStringLiteral("/Work-S1.idx"), "damaged");
        QCOMPARE(UnnamedPayloads::sweep(m_folder), 0);
        QCOMPARE(UnnamedPayloads::sweep(m_dir.filePath(QStringLiteral("missing"))), 0);
    }
};

QTEST_GUILESS_MAIN(TstPayloadSweep)
#include "tst_payloadsweep.moc"
