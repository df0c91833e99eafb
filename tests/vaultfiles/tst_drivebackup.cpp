#include "DriveBackup.h"
#include "FileSizeLimit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The backup's plan (which file goes where) and its writer: copies into a
// working folder, checked, then swapped in by renames.
namespace
{
bool put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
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
               put(system() + "/notes.txt", "not copied") && put(system() + "/A-S1.idx", "index A") &&
               put(vault1() + "/p1.dat", QByteArray(3 << 20, 'p')) && put(vault1() + "/same.dat", "first") &&
               put(vault1() + "/readme.txt", "not copied") && put(vault2() + "/System Files/B-S1.idx", "index B") &&
               put(vault2() + "/same.dat", "second");
    }
    QList<DriveBackup::Entry> plan() const
    {
        return DriveBackup::plan("S1", system() + "/S1.zok", system(), {vault1(), vault2()});
    }
};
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

        // Without key file and password database there is nothing of them.
        QVERIFY(QFile::remove(d.system() + "/S1.zok"));
        QVERIFY(QFile::remove(d.system() + "/pwd.dat"));
        for (const DriveBackup::Entry &e : d.plan())
            QVERIFY(!e.target.endsWith(".zok") && !e.target.endsWith("pwd.dat"));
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
            failed = DriveBackup::write(backup.path(), plan, QDate(2024, 3, 7));
        }
        QCOMPARE(failed, expected);
        QCOMPARE(snapshot(backup.path()), before);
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
