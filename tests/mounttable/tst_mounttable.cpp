/*
 * Runs MountTable over hand-written tables in the mountinfo layout and compares the entries it
 * yields, then its unescaping of single fields, its answer to unreadable paths and its default
 * table. The tests reach the reader through a path set with MountTable::setPath(), which is static
 * and so outlives the test that set it. cleanup() therefore resets it after each test, and a test
 * that needs its own table has to set the path before it calls read().
 */
#include "MountTable.h"

#include <QtTest>

class TstMountTable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns an empty string when the file can't be opened or is written short, so callers check
    // the result before they use it. The local QFile closes on return, which flushes the content
    // before anyone reads the path.
    QString writeTable(const QByteArray &content)
    {
        const QString path = m_dir.filePath(QStringLiteral("mountinfo"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size())
            return QString();
        return path;
    }

private slots:
    void cleanup() { MountTable::setPath(QString()); }

    void readsWellFormedAndSkipsMalformed()
    {
        const QString path =
            writeTable("22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
                       "garbage\n"
                       "\n"
                       "30 22 8:17 / /media/USB\\040STICK rw,nosuid shared:12 master:3 - vfat /dev/sdb1 rw,fmask=0022\n"
                       "31 22 8:18 / /media/no-separator rw,nosuid shared:12 vfat /dev/sdb2 rw\n"
                       "32 22 x:18 / /media/bad-device rw - vfat /dev/sdb3 rw\n"
                       "33 22 8:19 / /media/cut rw -\n"
                       "34 22 0:50 /sub/dir /mnt/caf\xc3\xa9 rw - fuse.sshfs user@host:/x\\134y ro,user_id=0\n"
                       "35 22 8:33 / /media/locked ro,nosuid - vfat /dev/sdc1 rw\n");
        QVERIFY(!path.isEmpty());
        MountTable::setPath(path);
        QCOMPARE(MountTable::path(), path);

        // Starts with one blank entry, so a size of 4 also shows that read() replaces old content;
        // appending would give 5.
        QVector<MountEntry> entries{MountEntry()};
        QVERIFY(MountTable::read(&entries));
        QCOMPARE(entries.size(), 4);

        QCOMPARE(entries[0].mountPoint, QStringLiteral("/"));
        QCOMPARE(entries[0].fsType, QStringLiteral("ext4"));
        QCOMPARE(entries[0].source, QStringLiteral("/dev/sda2"));

        const MountEntry &stick = entries[1];
        QCOMPARE(stick.major, 8u);
        QCOMPARE(stick.minor, 17u);
        QCOMPARE(stick.root, QStringLiteral("/"));
        QCOMPARE(stick.mountPoint, QStringLiteral("/media/USB STICK"));
        QCOMPARE(stick.fsType, QStringLiteral("vfat"));
        QCOMPARE(stick.source, QStringLiteral("/dev/sdb1"));

        QCOMPARE(entries[2].major, 0u);
        QCOMPARE(entries[2].minor, 50u);
        QCOMPARE(entries[2].root, QStringLiteral("/sub/dir"));
        QCOMPARE(entries[2].mountPoint, QStringLiteral("/mnt/café"));
        QCOMPARE(entries[2].fsType, QStringLiteral("fuse.sshfs"));
        QCOMPARE(entries[2].source, QStringLiteral("user@host:/x\\y"));

        // Read-only by the mount's options or by the file system's.
        QVERIFY(!entries[0].readOnly);
        QVERIFY(!stick.readOnly);
        // Entry 2 is "rw" before the separator and "ro" after it; entry 3 is the reverse. Either
        // one is enough.
        QVERIFY(entries[2].readOnly);
        QCOMPARE(entries[3].mountPoint, QStringLiteral("/media/locked"));
        QVERIFY(entries[3].readOnly);
    }

    void unescape_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blank") << QByteArray("/a\\040b") << QStringLiteral("/a b");
        QTest::newRow("tab newline backslash") << QByteArray("\\011\\012\\134") << QStringLiteral("\t\n\\");
        // An escape needs three octal digits. Two digits, or an 8 or 9 among them, leave the text
        // as it stands.
        QTest::newRow("cut escape") << QByteArray("/x\\04") << QStringLiteral("/x\\04");
        QTest::newRow("not octal") << QByteArray("/x\\089") << QStringLiteral("/x\\089");
        QTest::newRow("utf-8") << QByteArray("/caf\xc3\xa9") << QStringLiteral("/café");
    }

    void unescape()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, expected);
        QCOMPARE(MountTable::unescape(field), expected);
    }

    void unreadableTable()
    {
        MountTable::setPath(m_dir.filePath(QStringLiteral("missing")));
        QVector<MountEntry> entries{MountEntry()};
        // A failed read also empties the vector, so stale entries can't pass for a result.
        QVERIFY(!MountTable::read(&entries));
        QVERIFY(entries.isEmpty());

        MountTable::setPath(m_dir.path()); // a folder
        QVERIFY(!MountTable::read(&entries));
    }

    void systemTableByDefault()
    {
        // Setting another path first shows that the empty one brings the default back, and not
        // just that it was never changed.
        MountTable::setPath(m_dir.filePath(QStringLiteral("missing")));
        MountTable::setPath(QString());
        QCOMPARE(MountTable::path(), QStringLiteral("/proc/self/mountinfo"));
        QVector<MountEntry> entries;
        QVERIFY(MountTable::read(&entries));
        const bool hasRoot =
            std::any_of(entries.begin(), entries.end(), [](const MountEntry &e) { return e.mountPoint == "/"; });
        QVERIFY(hasRoot);
    }
};

QTEST_GUILESS_MAIN(TstMountTable)
#include "tst_mounttable.moc"
