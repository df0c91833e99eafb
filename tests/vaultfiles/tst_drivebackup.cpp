#include "DriveBackup.h"
#include "FileSizeLimit.h"
#include "ReadOnlyFolder.h"
#include "ZORFile.h"
#include "ZORLogger.h"
#include "ZORVault.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>

// The backup's plan (which file goes where) and its writer: copies into a
// new folder beside the backup folder, checked, then swapped in at once.
namespace
{
bool put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        files.insert(QDir(folder).relativeFilePath(path), f.open(QIODevice::ReadOnly) ? f.readAll() : "<dir>");
    }
    return files;
}

// The index file a vault `name` of the drive S1 writes, naming `payloads`.
QByteArray indexNaming(const QString &name, const QStringList &payloads)
{
    QTemporaryDir made;
    const QString area = made.path() + "/VennoxVeltrane Vault";
    QDir().mkpath(area + "/System Files");
    {
        ZORVault vault(nullptr, name, area, "S1");
        vault.setVaultType(ZOREncryptionAES256);
        const QDateTime now = QDateTime::currentDateTime();
        for (const QString &payload : payloads)
            vault.addFile()->applyRecord(5, 5, "file of " + payload, payload, "S1", now, now);
        vault.save();
        vault.removeAll();
    }
    QFile f(area + "/System Files/" + name + "-S1.idx");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The backup's plan of the listed vaults A and B of the drive at `root`.
QList<DriveBackup::Entry> planOf(const QString &root, DriveBackup::Refusal *refusal = nullptr)
{
    const QString system = root + "/VennoxVeltrane Vault/System Files";
    return DriveBackup::plan("S1", system + "/S1.zok", system, root,
                             {system + "/A-S1.idx", root + "/other/VennoxVeltrane Vault/System Files/B-S1.idx"},
                             refusal);
}

// A drive with two vault folders; the second repeats one payload name.
struct Drive {
    QTemporaryDir dir;
    QString system() const { return dir.path() + "/VennoxVeltrane Vault/System Files"; }
    QString vault1() const { return dir.path() + "/VennoxVeltrane Vault"; }
    QString vault2() const { return dir.path() + "/other/VennoxVeltrane Vault"; }
    bool make()
    {
        return put(system() + "/S1.zok", "key") && put(system() + "/filesys.zor", "list") &&
               put(system() + "/stickauth.zor", "auth") && put(system() + "/pwd.dat", "pwd") &&
               put(system() + "/notes.txt", "not copied") &&
               put(system() + "/A-S1.idx", indexNaming("A", {"p1.dat", "same.dat"})) &&
               put(vault1() + "/p1.dat", QByteArray(3 << 20, 'p')) && put(vault1() + "/same.dat", "first") &&
               put(vault1() + "/readme.txt", "not copied") &&
               put(vault2() + "/System Files/B-S1.idx", indexNaming("B", {"same.dat"})) &&
               put(vault2() + "/same.dat", "second");
    }
    QList<DriveBackup::Entry> plan(DriveBackup::Refusal *refusal = nullptr) const
    {
        return planOf(dir.path(), refusal);
    }
    // What the drive holds after a change: one payload edited, one added, one gone.
    bool change()
    {
        return put(vault1() + "/p1.dat", QByteArray(3 << 20, 'q')) && put(vault1() + "/added.dat", "added") &&
               QFile::remove(vault2() + "/same.dat") &&
               put(system() + "/A-S1.idx", indexNaming("A", {"p1.dat", "same.dat", "added.dat"}));
    }
};

// The backup's own entries of a snapshot: "backup.zor", the payloads, the
// dotted files of "System Files".
QMap<QString, QByteArray> backupPart(const QMap<QString, QByteArray> &files)
{
    QMap<QString, QByteArray> part;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString &key = it.key();
        const bool top = !key.contains('/') && (key == "backup.zor" || key.endsWith(".dat"));
        const bool system = key.startsWith("System Files/") && key.count('/') == 1 && key.mid(13).contains('.');
        if ((top || system) && it.value() != "<dir>")
            part.insert(key, it.value());
    }
    return part;
}

// The user's own entries an earlier backup folder holds.
const QMap<QString, QByteArray> UserFiles{
    {"mine.txt", "user file"}, {"sub/x.dat", "in a subfolder"}, {"System Files/keep", "undotted"}};

bool putUserFiles(const QString &folder)
{
    for (auto it = UserFiles.cbegin(); it != UserFiles.cend(); ++it)
        if (!put(folder + "/" + it.key(), it.value()))
            return false;
    return true;
}

const char ChildVariable[] = "TW_BACKUP_CHILD";

// A backup folder "S1" that holds the drive's backup and the user's own
// files, the drive changed since, and the two backups' entries to compare
// with: the old one as it lies there, the new one as a write makes it now.
struct Replacement {
    Drive d;
    QTemporaryDir root;
    QString backup;
    QMap<QString, QByteArray> oldBackup;
    QMap<QString, QByteArray> newBackup;

    bool prepare()
    {
        backup = root.path() + "/S1";
        QTemporaryDir reference;
        if (!d.make() || !DriveBackup::write(backup, d.plan(), QDate(2020, 1, 1)).isEmpty() || !putUserFiles(backup))
            return false;
        oldBackup = backupPart(snapshot(backup));
        if (!d.change() || !DriveBackup::write(reference.path(), d.plan(), QDate(2024, 3, 7)).isEmpty())
            return false;
        newBackup = backupPart(snapshot(reference.path()));
        return true;
    }
};

// Runs backupChild() of this test in `child`: it writes the backup of `d`
// into `backup` and is killed at `step` (or, without one, writes until it is
// killed from outside).
void startChild(QProcess &child, const Drive &d, const QString &backup, const QString &step, bool exchange)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(ChildVariable, QStringList{d.dir.path(), backup, step, exchange ? "1" : "0"}.join('|'));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"backupChild"});
}
} // namespace

class TstDriveBackup : public QObject
{
    Q_OBJECT

private slots:
    void plan()
    {
        Drive d;
        QVERIFY(d.make());
        QStringList targets;
        QString same;
        for (const DriveBackup::Entry &e : d.plan()) {
            targets << e.target;
            if (e.target == "same.dat")
                same = e.source;
            QCOMPARE(e.compareBytes, !e.target.endsWith(".dat") || e.target.endsWith("pwd.dat"));
        }
        QCOMPARE(targets, QStringList({"System Files/S1.zok", "System Files/filesys.zor", "System Files/stickauth.zor",
                                       "System Files/pwd.dat", "System Files/A-S1.idx", "p1.dat", "same.dat",
                                       "System Files/B-S1.idx"}));
        QCOMPARE(same, d.vault2() + "/same.dat");

        // A link or a FIFO on the drive is none of its files: left out, never
        // followed or waited on.
        QTemporaryDir outside;
        QVERIFY(put(outside.path() + "/secret", "of the computer"));
        QVERIFY(QFile::link(outside.path() + "/secret", d.vault1() + "/link.dat"));
        QCOMPARE(::mkfifo(QFile::encodeName(d.vault1() + "/fifo.dat").constData(), 0600), 0);
        QVERIFY(QFile::link(outside.path() + "/secret", d.system() + "/linked.zor"));
        for (const DriveBackup::Entry &e : d.plan())
            QVERIFY2(!e.target.startsWith("link") && !e.target.startsWith("fifo") && !e.target.endsWith("linked.zor"),
                     qPrintable(e.target));

        // Without key file and password database there is nothing of them.
        QVERIFY(QFile::remove(d.system() + "/S1.zok"));
        QVERIFY(QFile::remove(d.system() + "/pwd.dat"));
        for (const DriveBackup::Entry &e : d.plan())
            QVERIFY(!e.target.endsWith(".zok") && !e.target.endsWith("pwd.dat"));
    }

    // The other indexes of a listed vault's folder (a disconnected vault's)
    // go in after the listed ones, with the payloads they name, when they
    // read: the restore would remove them from the drive otherwise. An index
    // that does not read or is a link, and a payload no index names, stay
    // out; none of them stops the plan.
    void planTakesUnlistedVaults()
    {
        Drive d;
        QVERIFY(d.make());
        QTemporaryDir outside;
        QVERIFY(put(outside.path() + "/secret.dat", "of the computer"));
        QVERIFY(put(d.vault1() + "/stray.dat", "no vault's"));
        QVERIFY(put(d.vault1() + "/old.dat", "Old's"));
        // Old names its own payload, one A names too, one whose name B's
        // payload in the other folder has, a link and a missing one.
        QVERIFY(put(d.system() + "/Old-S1.idx",
                    indexNaming("Old", {"old.dat", "p1.dat", "same.dat", "link.dat", "gone.dat"})));
        QVERIFY(QFile::link(outside.path() + "/secret.dat", d.vault1() + "/link.dat"));
        QByteArray damaged = indexNaming("Broken", {"same.dat"});
        damaged[20] = char(damaged.at(20) ^ 0x01);
        const QString broken = d.vault2() + "/System Files/Broken-S1.idx";
        QVERIFY(put(broken, damaged));
        const QString linked = d.system() + "/Linked-S1.idx";
        QVERIFY(put(outside.path() + "/Linked-S1.idx", indexNaming("Linked", {"secret.dat"})));
        QVERIFY(QFile::link(outside.path() + "/Linked-S1.idx", linked));
        // No listed vault's folder: not read.
        QVERIFY(put(d.dir.path() + "/third/VennoxVeltrane Vault/System Files/C-S1.idx", indexNaming("C", {})));

        QList<QByteArray> lines;
        ZORLogger::setOutputSink([&lines](const QByteArray &line) { lines << line; });
        DriveBackup::Refusal refusal;
        const QList<DriveBackup::Entry> plan = d.plan(&refusal);
        ZORLogger::setOutputSink({});
        QCOMPARE(int(refusal.kind), int(DriveBackup::Refusal::None));
        QStringList targets;
        for (const DriveBackup::Entry &e : plan)
            targets << e.target + "=" + e.source.mid(d.dir.path().size() + 1);
        const QString v1 = "VennoxVeltrane Vault/";
        QCOMPARE(targets, QStringList({"System Files/S1.zok=" + v1 + "System Files/S1.zok",
                                       "System Files/filesys.zor=" + v1 + "System Files/filesys.zor",
                                       "System Files/stickauth.zor=" + v1 + "System Files/stickauth.zor",
                                       "System Files/pwd.dat=" + v1 + "System Files/pwd.dat",
                                       "System Files/A-S1.idx=" + v1 + "System Files/A-S1.idx",
                                       "p1.dat=" + v1 + "p1.dat", "same.dat=other/" + v1 + "same.dat",
                                       "System Files/B-S1.idx=other/" + v1 + "System Files/B-S1.idx",
                                       "System Files/Old-S1.idx=" + v1 + "System Files/Old-S1.idx",
                                       "old.dat=" + v1 + "old.dat"}));
        // The log says that an index stayed out, and why; standard output
        // names no vault file.
        const auto logged = [&lines](const QString &path, const char *why) {
            bool said = false;
            for (const QByteArray &line : qAsConst(lines)) {
                if (line.contains(QFile::encodeName(path)))
                    return false;
                said = said || (line.contains("<hidden>") && line.contains(why));
            }
            return said;
        };
        QVERIFY(logged(broken, "does not read"));
        QVERIFY(logged(linked, "no regular file"));
    }

    // What a plan leaves out without refusing is named: a listed vault whose
    // folder is not here, and every item of an index it takes (a listed
    // vault's, its ".bak", an unlisted vault's beside it) whose payload the
    // folder lacks or the backup cannot hold.
    void planGaps_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("notHere");        // vault names
        QTest::addColumn<QStringList>("withoutContent"); // vault name ":" item path
        QTest::newRow("whole") << "whole" << QStringList() << QStringList();
        QTest::newRow("indexNamesGone") << "indexNamesGone" << QStringList() << QStringList{"B:file of gone.dat"};
        QTest::newRow("bakNamesGone") << "bakNamesGone" << QStringList() << QStringList{"B:file of old.dat"};
        QTest::newRow("unlistedNamesGone") << "unlistedNamesGone" << QStringList()
                                           << QStringList{"Away:file of gone.dat", "Away:file of link.dat"};
        QTest::newRow("folderNotAttached") << "folderNotAttached" << QStringList{"B"} << QStringList();
    }
    void planGaps()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, notHere);
        QFETCH(QStringList, withoutContent);
        Drive d;
        QVERIFY(d.make());
        const QString indexB = d.vault2() + "/System Files/B-S1.idx";
        QTemporaryDir outside;
        if (row == "indexNamesGone") {
            QVERIFY(put(indexB, indexNaming("B", {"same.dat", "gone.dat"})));
        } else if (row == "bakNamesGone") {
            QVERIFY(put(indexB + ".bak", indexNaming("B", {"old.dat", "same.dat"})));
            QVERIFY(QFile::remove(indexB));
        } else if (row == "unlistedNamesGone") {
            QVERIFY(put(outside.path() + "/secret.dat", "of the computer"));
            QVERIFY(QFile::link(outside.path() + "/secret.dat", d.vault1() + "/link.dat"));
            QVERIFY(put(d.vault1() + "/away.dat", "Away's"));
            QVERIFY(put(d.system() + "/Away-S1.idx", indexNaming("Away", {"away.dat", "gone.dat", "link.dat"})));
        } else if (row == "folderNotAttached") {
            QVERIFY(QDir(d.dir.path() + "/other").removeRecursively());
        }
        DriveBackup::Refusal refusal;
        DriveBackup::Gaps gaps;
        gaps.notHere << "stale";
        DriveBackup::plan("S1", d.system() + "/S1.zok", d.system(), d.dir.path(), {d.system() + "/A-S1.idx", indexB},
                          &refusal, nullptr, &gaps);
        QCOMPARE(int(refusal.kind), int(DriveBackup::Refusal::None));
        QStringList named;
        for (const QString &index : qAsConst(gaps.notHere))
            named << QFileInfo(index).fileName().section('-', 0, 0);
        QCOMPARE(named, notHere);
        QStringList items;
        for (const DriveBackup::Gaps::Item &item : qAsConst(gaps.withoutContent)) {
            items << QFileInfo(item.index).fileName().section('-', 0, 0) + ":" + item.path;
            QCOMPARE(item.path, "file of " + item.payload);
        }
        QCOMPARE(items, withoutContent);
    }

    // Index files are kept by name: a listed vault's own index goes in,
    // whatever lies beside another vault under that name, and two listed
    // indexes of one name are found before anything is written.
    void planKeepsListedIndexes()
    {
        Drive d;
        QVERIFY(d.make());
        // A disconnected "B" in the first folder; the listed "B" is the second's.
        QVERIFY(put(d.system() + "/b-S1.idx", indexNaming("b", {})));
        const QString listedB = d.vault2() + "/System Files/B-S1.idx";
        const QList<DriveBackup::Entry> plan = d.plan();
        QStringList indexes;
        for (const DriveBackup::Entry &e : plan)
            if (e.target.endsWith(".idx"))
                indexes << e.target + "=" + e.source;
        QCOMPARE(indexes, QStringList({"System Files/A-S1.idx=" + d.system() + "/A-S1.idx",
                                       "System Files/B-S1.idx=" + listedB}));

        QCOMPARE(DriveBackup::sharedIndexName({"/a/System Files/A-S1.idx", "/b/System Files/B-S1.idx"}),
                 qMakePair(-1, -1));
        QCOMPARE(DriveBackup::sharedIndexName(
                     {"/a/System Files/A-S1.idx", "/b/System Files/B-S1.idx", "/c/System Files/a-S1.idx"}),
                 qMakePair(0, 2));
    }

    // Each listed index is read before the plan is made, as the restore reads
    // it; below the drive's mount point nothing is followed, while a vault
    // the user keeps on the computer may lie behind a link.
    void planRefuses_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("refused"); // relative to the drive
        const int none = DriveBackup::Refusal::None;
        const int notOnDrive = DriveBackup::Refusal::NotOnDrive;
        const int unreadable = DriveBackup::Refusal::Unreadable;
        const QString b = "other/VennoxVeltrane Vault";
        QTest::newRow("flippedByte") << unreadable << b + "/System Files/B-S1.idx";
        QTest::newRow("truncated") << unreadable << b + "/System Files/B-S1.idx";
        QTest::newRow("linkedVaultFolder") << notOnDrive << b;
        QTest::newRow("linkedParentFolder") << notOnDrive << b;
        QTest::newRow("linkedSystemFiles") << notOnDrive << b + "/System Files";
        QTest::newRow("linkedIndex") << notOnDrive << b + "/System Files/B-S1.idx";
        QTest::newRow("linkedPayload") << notOnDrive << b + "/same.dat";
        // A neighbour that passes: a vault the user keeps on the computer
        // behind a link of theirs.
        QTest::newRow("computerVaultBehindLink") << none << "";
    }

    void planRefuses()
    {
        QFETCH(int, kind);
        QFETCH(QString, refused);
        const QString row = QTest::currentDataTag();
        Drive d;
        QVERIFY(d.make());
        QTemporaryDir outside;
        const QString indexB = d.vault2() + "/System Files/B-S1.idx";
        const QByteArray good = bytes(indexB);
        // The same vault folder on the computer, where a link may lead.
        QVERIFY(put(outside.path() + "/VennoxVeltrane Vault/System Files/B-S1.idx", good));
        QVERIFY(put(outside.path() + "/VennoxVeltrane Vault/same.dat", "of the computer"));
        QVERIFY(put(outside.path() + "/VennoxVeltrane Vault/ledger.dat", "of the computer"));
        const auto replaceByLink = [](const QString &path, const QString &target) {
            QVERIFY(QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path));
            QVERIFY(QFile::link(target, path));
        };
        QStringList listed{d.system() + "/A-S1.idx", indexB};
        if (row == "flippedByte") {
            QByteArray index = good;
            index[20] = char(index.at(20) ^ 0x01);
            QVERIFY(put(indexB, index));
        } else if (row == "truncated") {
            QVERIFY(put(indexB, good.left(good.size() - 7)));
        } else if (row == "linkedVaultFolder") {
            replaceByLink(d.vault2(), outside.path() + "/VennoxVeltrane Vault");
        } else if (row == "linkedParentFolder") {
            replaceByLink(d.dir.path() + "/other", outside.path());
        } else if (row == "linkedSystemFiles") {
            replaceByLink(d.vault2() + "/System Files", outside.path() + "/VennoxVeltrane Vault/System Files");
        } else if (row == "linkedIndex") {
            replaceByLink(indexB, outside.path() + "/VennoxVeltrane Vault/System Files/B-S1.idx");
        } else if (row == "linkedPayload") {
            replaceByLink(d.vault2() + "/same.dat", outside.path() + "/VennoxVeltrane Vault/same.dat");
        } else if (row == "computerVaultBehindLink") {
            QTemporaryDir home;
            QVERIFY(QFile::link(outside.path(), home.path() + "/kept"));
            listed[1] = home.path() + "/kept/VennoxVeltrane Vault/System Files/B-S1.idx";
            DriveBackup::Refusal refusal;
            const auto plan =
                DriveBackup::plan("S1", d.system() + "/S1.zok", d.system(), d.dir.path(), listed, &refusal);
            QCOMPARE(int(refusal.kind), kind);
            QStringList targets;
            for (const DriveBackup::Entry &e : plan)
                targets << e.target + "=" + QFileInfo(e.source).fileName();
            QVERIFY(targets.contains("System Files/B-S1.idx=B-S1.idx"));
            QVERIFY(targets.contains("same.dat=same.dat"));
            QVERIFY(!targets.contains("ledger.dat=ledger.dat"));
            return;
        }
        DriveBackup::Refusal refusal;
        const auto plan = DriveBackup::plan("S1", d.system() + "/S1.zok", d.system(), d.dir.path(), listed, &refusal);
        QCOMPARE(int(refusal.kind), kind);
        QVERIFY(plan.isEmpty());
        QCOMPARE(refusal.index, indexB);
        QCOMPARE(refusal.path, d.dir.path() + "/" + refused);
        // Nothing of the computer was taken on the way.
        QVERIFY(refusal.path.startsWith(d.dir.path()));
    }

    // A listed vault whose index is missing or does not read goes in as its
    // ".bak" holds it, under the index's name, when the ".bak" reads as this
    // vault's; otherwise the plan is refused. Only a vault whose folder is
    // not here at all gives nothing.
    void planFromBak_data()
    {
        QTest::addColumn<QString>("index"); // "good", "missing", "flipped", "folderGone"
        QTest::addColumn<QString>("bak");   // "none", "good", "flipped", "A", "C", "Old", "link"
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("source"); // of B's index in the backup; "" when none
        const int none = DriveBackup::Refusal::None;
        const int notOnDrive = DriveBackup::Refusal::NotOnDrive;
        const int unreadable = DriveBackup::Refusal::Unreadable;
        QTest::newRow("missingIndex") << "missing"
                                      << "good" << none << "B-S1.idx.bak";
        QTest::newRow("damagedIndex") << "flipped"
                                      << "good" << none << "B-S1.idx.bak";
        // A ".bak" from before a rename holds the vault's former name.
        QTest::newRow("formerName") << "missing"
                                    << "Old" << none << "B-S1.idx.bak";
        QTest::newRow("goodIndexDamagedBak") << "good"
                                             << "flipped" << none << "B-S1.idx";
        QTest::newRow("damagedBoth") << "flipped"
                                     << "flipped" << unreadable << "";
        QTest::newRow("missingNoBak") << "missing"
                                      << "none" << unreadable << "";
        // Another vault's index under this vault's ".bak" name: a listed
        // vault's, or one whose index lies beside it.
        QTest::newRow("listedVaultsBak") << "missing"
                                         << "A" << unreadable << "";
        QTest::newRow("besideVaultsBak") << "flipped"
                                         << "C" << unreadable << "";
        QTest::newRow("linkedBak") << "missing"
                                   << "link" << notOnDrive << "";
        QTest::newRow("folderGone") << "folderGone"
                                    << "none" << none << "";
    }

    void planFromBak()
    {
        QFETCH(QString, index);
        QFETCH(QString, bak);
        QFETCH(int, kind);
        QFETCH(QString, source);
        Drive d;
        QVERIFY(d.make());
        const QString indexB = d.vault2() + "/System Files/B-S1.idx";
        QByteArray damaged = indexNaming("B", {"same.dat"});
        damaged[20] = char(damaged.at(20) ^ 0x01);
        if (bak == "good")
            QVERIFY(put(indexB + ".bak", indexNaming("B", {"same.dat"})));
        else if (bak == "flipped")
            QVERIFY(put(indexB + ".bak", damaged));
        else if (bak == "A" || bak == "Old" || bak == "C")
            QVERIFY(put(indexB + ".bak", indexNaming(bak, {"same.dat"})));
        if (bak == "C")
            QVERIFY(put(d.vault2() + "/System Files/C-S1.idx", indexNaming("C", {})));
        QTemporaryDir outside;
        if (bak == "link") {
            QVERIFY(put(outside.path() + "/B-S1.idx.bak", indexNaming("B", {"same.dat"})));
            QVERIFY(QFile::link(outside.path() + "/B-S1.idx.bak", indexB + ".bak"));
        }
        if (index == "missing")
            QVERIFY(QFile::remove(indexB));
        else if (index == "flipped")
            QVERIFY(put(indexB, damaged));
        else if (index == "folderGone")
            QVERIFY(QDir(d.dir.path() + "/other").removeRecursively());

        DriveBackup::Refusal refusal;
        QStringList fromBak{"stale"};
        const QList<DriveBackup::Entry> plan =
            DriveBackup::plan("S1", d.system() + "/S1.zok", d.system(), d.dir.path(),
                              {d.system() + "/A-S1.idx", indexB}, &refusal, &fromBak);
        QCOMPARE(int(refusal.kind), kind);
        if (kind != DriveBackup::Refusal::None) {
            QVERIFY(plan.isEmpty());
            QCOMPARE(refusal.index, indexB);
            QCOMPARE(refusal.path, kind == DriveBackup::Refusal::NotOnDrive ? indexB + ".bak" : indexB);
            return;
        }
        QMap<QString, QString> sources;
        for (const DriveBackup::Entry &e : plan)
            sources.insert(e.target, e.source);
        QCOMPARE(fromBak, source.endsWith(".bak") ? QStringList{indexB} : QStringList());
        if (source.isEmpty()) {
            QVERIFY(!sources.contains("System Files/B-S1.idx"));
            QCOMPARE(sources.value("same.dat"), d.vault1() + "/same.dat");
            return;
        }
        // Under the index's own name, checked byte for byte, with the payloads it names.
        QCOMPARE(sources.value("System Files/B-S1.idx"), d.vault2() + "/System Files/" + source);
        QCOMPARE(sources.value("same.dat"), d.vault2() + "/same.dat");
        for (const DriveBackup::Entry &e : plan)
            QVERIFY(!e.target.endsWith(".bak"));
        QTemporaryDir backup;
        QCOMPARE(DriveBackup::write(backup.path(), plan, QDate(2024, 3, 7)), QString());
        QCOMPARE(bytes(backup.path() + "/System Files/B-S1.idx"), bytes(d.vault2() + "/System Files/" + source));
        QCOMPARE(DriveBackup::readIndex(backup.path() + "/System Files/B-S1.idx").payloads, QStringList{"same.dat"});
    }

    // Two different index files that would need one name in the backup are
    // found before anything is written, whichever vault they belong to.
    void indexNameClash_data()
    {
        QTest::addColumn<QStringList>("files"); // folder number and index name
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("clash");
        QTest::newRow("ownNames") << QStringList{"1:A-S1.idx", "2:B-S1.idx"} << QStringList{"1:A-S1.idx", "2:B-S1.idx"}
                                  << QStringList();
        QTest::newRow("listedNamesakes") << QStringList{"1:W-S1.idx", "2:W-S1.idx"}
                                         << QStringList{"1:W-S1.idx", "2:W-S1.idx"}
                                         << QStringList{"1:W-S1.idx", "2:W-S1.idx"};
        // A disconnected vault's index in a folder the backup takes.
        QTest::newRow("disconnectedBesideListed")
            << QStringList{"1:A-S1.idx", "1:b-S1.idx", "2:B-S1.idx"} << QStringList{"1:A-S1.idx", "2:B-S1.idx"}
            << QStringList{"2:B-S1.idx", "1:b-S1.idx"};
        QTest::newRow("cloudBesideVaultNamedSo") << QStringList{"1:CloudVault-S1.idx", "2:CloudVault-S1.idx"}
                                                 << QStringList{"1:CloudVault-S1.idx", "2:CloudVault-S1.idx"}
                                                 << QStringList{"1:CloudVault-S1.idx", "2:CloudVault-S1.idx"};
        // A listed vault's index gone during the session: the backup would
        // hold it, written again or as its ".bak", under the namesake's name.
        QTest::newRow("listedIndexMissing")
            << QStringList{"1:W-S1.idx", "2:W-S1.idx.bak"} << QStringList{"1:W-S1.idx", "2:W-S1.idx"}
            << QStringList{"1:W-S1.idx", "2:W-S1.idx"};
        // One whose folder is not here (or holds no "System Files") needs no name.
        QTest::newRow("listedFolderAway")
            << QStringList{"1:W-S1.idx"} << QStringList{"1:W-S1.idx", "2:W-S1.idx"} << QStringList();
        // One file reached through both folders (the second's "System
        // Files" leads to the first's): no second index.
        QTest::newRow("oneFileTwoWays") << QStringList{"1:A-S1.idx", "link"} << QStringList{"1:A-S1.idx"}
                                        << QStringList();
    }

    void indexNameClash()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, clash);
        QTemporaryDir dir;
        const QStringList folders{dir.path() + "/one/VennoxVeltrane Vault", dir.path() + "/two/VennoxVeltrane Vault"};
        const auto path = [&](const QString &entry) {
            return folders.at(entry.left(1).toInt() - 1) + "/System Files/" + entry.section(':', 1);
        };
        for (const QString &entry : files) {
            if (entry == "link")
                QVERIFY(QDir().mkpath(folders.at(1)) &&
                        QFile::link(folders.at(0) + "/System Files", folders.at(1) + "/System Files"));
            else
                QVERIFY(put(path(entry), entry.toUtf8()));
        }
        QStringList listedPaths;
        for (const QString &entry : listed)
            listedPaths << path(entry);
        const QPair<QString, QString> found =
            DriveBackup::indexNameClash(folders.first() + "/System Files", folders, listedPaths);
        if (clash.isEmpty()) {
            QCOMPARE(found, qMakePair(QString(), QString()));
            return;
        }
        QCOMPARE(found, qMakePair(QDir::cleanPath(path(clash.at(0))), QDir::cleanPath(path(clash.at(1)))));
    }

    void writeFresh()
    {
        Drive d;
        QVERIFY(d.make());
        QTemporaryDir backup;
        int calls = 0;
        QCOMPARE(DriveBackup::write(backup.path(), d.plan(), QDate(2024, 3, 7), [&] { ++calls; }), QString());
        QVERIFY(calls >= 3); // the 3 MiB payload went in pieces
        const auto got = snapshot(backup.path());
        QCOMPARE(got.keys(), QStringList({"System Files", "System Files/A-S1.idx", "System Files/B-S1.idx",
                                          "System Files/S1.zok", "System Files/filesys.zor", "System Files/pwd.dat",
                                          "System Files/stickauth.zor", "backup.zor", "p1.dat", "same.dat"}));
        QCOMPARE(got.value("p1.dat"), QByteArray(3 << 20, 'p'));
        QCOMPARE(got.value("same.dat"), QByteArray("second"));
        QCOMPARE(got.value("System Files/S1.zok"), QByteArray("key"));
        QCOMPARE(DriveBackup::backupDate(backup.path()), QDate(2024, 3, 7).toString("dd MMM yyyy"));
        // Nothing of the writer is left beside it.
        QCOMPARE(QDir(backup.path() + "/..")
                     .entryList({"." + QFileInfo(backup.path()).fileName() + "*"}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
    }

    // No plain text goes into a backup: the settings work copy, lock files and
    // what a crashed run left are no enciphered files of the drive.
    void planLeavesOutPlainText()
    {
        Drive d;
        QVERIFY(d.make());
        const QStringList before = [&] {
            QStringList targets;
            for (const DriveBackup::Entry &e : d.plan())
                targets << e.target;
            return targets;
        }();
        for (const char *name : {"tempconfig.zor", "tempconfig.zor.lock", "tempconfig.zor.Ab12Cd",
                                 "tempconfig.zor.Ab12Cd.eF34gH", "tarnwellconfig.zor.xY12zW", "x.zor.lock"})
            QVERIFY(put(d.system() + "/" + name, "[Settings]\npasswordhint=secret\n"));
        QVERIFY(put(d.system() + "/tarnwellconfig.zor", "enciphered"));
        QStringList targets;
        for (const DriveBackup::Entry &e : d.plan())
            targets << e.target;
        QStringList expected = before;
        expected.insert(expected.indexOf("System Files/stickauth.zor") + 1, "System Files/tarnwellconfig.zor");
        QCOMPARE(targets, expected);
    }

    // The restore dialog's date of a backup found on the disk: a value QSettings
    // would read as a list (room reserved for the count in its bytes) gives none.
    void backupDate_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("date");
        QTest::newRow("as written") << QByteArray("[Backup]\nBackupDate=07 Mar 2024\n") << "07 Mar 2024";
        QTest::newRow("no file") << QByteArray() << "";
        QTest::newRow("a list of two thousand million")
            << QByteArray("[Backup]\nBackupDate=@Variant(\\0\\0\\0\\t\\0\\x7f\\xff\\xff\\xff)\n") << "";
    }

    void backupDate()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, date);
        QTemporaryDir backup;
        if (!content.isEmpty())
            QVERIFY(put(backup.path() + "/backup.zor", content));
        QCOMPARE(DriveBackup::backupDate(backup.path()), date);
        QVERIFY(content.isEmpty() || QFile::exists(backup.path() + "/backup.zor"));
    }

    // Over an earlier backup: what the drive no longer has goes, what is not
    // the backup's stays.
    void writeOver()
    {
        Drive d;
        QVERIFY(d.make());
        QTemporaryDir backup;
        QVERIFY(put(backup.path() + "/gone.dat", "deleted since"));
        QVERIFY(put(backup.path() + "/System Files/OLD.zok", "old key"));
        QVERIFY(put(backup.path() + "/System Files/keep", "undotted"));
        QVERIFY(put(backup.path() + "/mine.txt", "user file"));
        QVERIFY(put(backup.path() + "/sub/x.dat", "in a subfolder"));
        QVERIFY(QDir().mkpath(backup.path() + "/.tarnwell-backup-left"));
        QCOMPARE(DriveBackup::write(backup.path(), d.plan(), QDate(2024, 3, 7)), QString());
        const auto got = snapshot(backup.path());
        QVERIFY(!got.contains("gone.dat"));
        QVERIFY(!got.contains("System Files/OLD.zok"));
        QCOMPARE(got.value("System Files/keep"), QByteArray("undotted"));
        QCOMPARE(got.value("mine.txt"), QByteArray("user file"));
        QCOMPARE(got.value("sub/x.dat"), QByteArray("in a subfolder"));
        QVERIFY(!got.contains(".tarnwell-backup-left"));
        QCOMPARE(got.value("same.dat"), QByteArray("second"));
    }

    void failureKeepsBackup_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("unreadableSource") << "unreadable";
        QTest::newRow("writeFailsPartWay") << "limit";
        // The program quits after the first piece.
        QTest::newRow("stopped") << "stop";
    }

    void failureKeepsBackup()
    {
        QFETCH(QString, fault);
        Drive d;
        QVERIFY(d.make());
        QTemporaryDir backup;
        QVERIFY(put(backup.path() + "/old.dat", "old payload"));
        QVERIFY(put(backup.path() + "/backup.zor", "[Backup]\nBackupDate=01 Jan 2020\n"));
        QVERIFY(put(backup.path() + "/System Files/S1.zok", "old key"));
        const auto before = snapshot(backup.path());
        QList<DriveBackup::Entry> plan = d.plan();
        QString expected = d.vault1() + "/p1.dat";
        if (fault == "unreadable") {
            QVERIFY(QFile::remove(expected));
            QVERIFY(QDir().mkpath(expected));
        }
        QString failed;
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (fault == "limit")
                limit = std::make_unique<FileSizeLimit>(1 << 20);
            int asked = 0;
            failed = DriveBackup::write(backup.path(), plan, QDate(2024, 3, 7), {},
                                        [&] { return fault == "stop" && ++asked > 1; });
        }
        // The backup folder full, or the write stopped: the folder is named,
        // not the drive's file.
        if (fault == "limit" || fault == "stop")
            expected = backup.path();
        QCOMPARE(failed, expected);
        QCOMPARE(snapshot(backup.path()), before);
        QCOMPARE(QDir(backup.path() + "/..")
                     .entryList({"." + QFileInfo(backup.path()).fileName() + "*"}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
    }

    // A folder that takes no new entries (a read-only disk, say): the backup
    // fails before it copies anything and the earlier one stays as it was.
    void readOnlyFolder_data()
    {
        QTest::addColumn<bool>("parent");
        QTest::newRow("backupFolder") << false;
        QTest::newRow("backupRoot") << true;
    }

    void readOnlyFolder()
    {
        QFETCH(bool, parent);
        Drive d;
        QVERIFY(d.make());
        QTemporaryDir root;
        const QString backup = root.path() + "/S1";
        QCOMPARE(DriveBackup::write(backup, d.plan(), QDate(2020, 1, 1)), QString());
        QVERIFY(d.change());
        const auto before = snapshot(root.path());
        QString failed;
        {
            ReadOnlyFolder readOnly(parent ? root.path() : backup);
            if (!readOnly.isValid())
                QSKIP("no read-only folder can be made here");
            failed = DriveBackup::write(backup, d.plan(), QDate(2024, 3, 7));
        }
        QCOMPARE(failed, backup);
        QCOMPARE(snapshot(root.path()), before);
    }

    // A backup folder whose new self cannot take its place in one rename (a
    // mount point, say) is refused before anything is written.
    void canReplace()
    {
        QTemporaryDir root;
        QVERIFY(DriveBackup::canReplace(root.path() + "/new"));
        QVERIFY(QDir().mkpath(root.path() + "/made"));
        QVERIFY(DriveBackup::canReplace(root.path() + "/made"));
        QVERIFY(!DriveBackup::canReplace("/"));
        QVERIFY(!DriveBackup::canReplace("/proc"));
        QVERIFY(put(root.path() + "/file", "x"));
        QVERIFY(!DriveBackup::canReplace(root.path() + "/file/below"));
    }

    // Killed at each step that changes where the backup lies, on a file system
    // that exchanges two folders and on one that cannot: the backup folder
    // holds the old backup or the new one, whole, never a mix (after the
    // renaming a restore does first), and the next backup finishes the work:
    // the user's own files back in the folder, nothing left beside it.
    void killedAtEachStep_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("exchange");
        QTest::addColumn<bool>("newOne");
        for (bool exchange : {true, false}) {
            const QString kind = exchange ? "exchange:" : "renames:";
            QTest::newRow(qPrintable(kind + "copied")) << "copied" << exchange << false;
            if (!exchange)
                QTest::newRow(qPrintable(kind + "setAside")) << "setAside" << exchange << false;
            QTest::newRow(qPrintable(kind + "swapped")) << "swapped" << exchange << true;
            QTest::newRow(qPrintable(kind + "carried")) << "carried" << exchange << true;
        }
    }

    void killedAtEachStep()
    {
        QFETCH(QString, step);
        QFETCH(bool, exchange);
        QFETCH(bool, newOne);
        Replacement r;
        QVERIFY(r.prepare());
        const Drive &d = r.d;
        const QString backup = r.backup;
        const auto &oldBackup = r.oldBackup;
        const auto &newBackup = r.newBackup;

        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        startChild(child, d, backup, step, exchange);
        QVERIFY(child.waitForFinished(120000));
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAll().constData());

        DriveBackup::recoverInterrupted(r.root.path());
        QCOMPARE(backupPart(snapshot(backup)), newOne ? newBackup : oldBackup);

        QCOMPARE(DriveBackup::write(backup, d.plan(), QDate(2024, 3, 7)), QString());
        auto expected = newBackup;
        for (auto it = UserFiles.cbegin(); it != UserFiles.cend(); ++it)
            expected.insert(it.key(), it.value());
        auto got = snapshot(backup);
        got.remove("System Files");
        got.remove("sub");
        QCOMPARE(got, expected);
        QCOMPARE(QDir(r.root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"S1"});
    }

    // Killed at random moments while it writes backups one after the other:
    // the same holds.
    void killedAtRandom()
    {
        Replacement r;
        QVERIFY(r.prepare());
        const Drive &d = r.d;
        const QString backup = r.backup;
        const auto &oldBackup = r.oldBackup;
        const auto &newBackup = r.newBackup;
        for (int round = 0; round < 12; ++round) {
            QProcess child;
            startChild(child, d, backup, QString(), round % 2);
            QByteArray output;
            while (!output.contains("writing") && child.waitForReadyRead(60000))
                output += child.readAllStandardOutput();
            QVERIFY2(output.contains("writing"), output.constData());
            QThread::usleep(QRandomGenerator::global()->bounded(60000));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());
            DriveBackup::recoverInterrupted(r.root.path());
            const auto got = backupPart(snapshot(backup));
            QVERIFY(got == newBackup || got == oldBackup);
        }
        QCOMPARE(DriveBackup::write(backup, d.plan(), QDate(2024, 3, 7)), QString());
        const auto got = snapshot(backup);
        QCOMPARE(backupPart(got), newBackup);
        for (auto it = UserFiles.cbegin(); it != UserFiles.cend(); ++it)
            QCOMPARE(got.value(it.key()), it.value());
        QCOMPARE(QDir(r.root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"S1"});
    }

    // Run by the kill tests: writes the drive's backup and is killed at the
    // step named, or writes it over and over until it is killed.
    void backupChild()
    {
        const QStringList args = qEnvironmentVariable(ChildVariable).split('|');
        if (args.size() != 4)
            QSKIP("run by the kill tests");
        const QString drive = args.at(0);
        const QString step = args.at(2);
        DriveBackup::setExchangeAllowed(args.at(3) == "1");
        DriveBackup::setStepHook([step](const char *name) {
            if (QLatin1String(name) == step)
                ::raise(SIGKILL);
        });
        const auto plan = planOf(drive);
        QVERIFY(!plan.isEmpty());
        std::fputs("writing\n", stdout);
        std::fflush(stdout);
        do
            QCOMPARE(DriveBackup::write(args.at(1), plan, QDate(2024, 3, 7)), QString());
        while (step.isEmpty());
    }

    void kinds()
    {
        QTemporaryDir a;
        QVERIFY(!DriveBackup::isBackup(a.path()));
        QVERIFY(!DriveBackup::holdsOtherFiles(a.path()));
        QVERIFY(put(a.path() + "/System Files/notes", "undotted"));
        QVERIFY(!DriveBackup::holdsOtherFiles(a.path()));
        QVERIFY(put(a.path() + "/System Files/.hidden", "dotted"));
        QVERIFY(DriveBackup::holdsOtherFiles(a.path()));
        QTemporaryDir b;
        QVERIFY(put(b.path() + "/film.dat", "x"));
        QVERIFY(DriveBackup::holdsOtherFiles(b.path()));
        QVERIFY(put(b.path() + "/System Files/S9.zok", "key"));
        QVERIFY(DriveBackup::isBackup(b.path()));
    }
};

QTEST_GUILESS_MAIN(TstDriveBackup)
#include "tst_drivebackup.moc"
