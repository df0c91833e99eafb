// What a kill inside a note's write leaves is removed by its exact name only,
// never through a link, never while a writer holds it, wiped where it is plain.
#include "NoteLeftovers.h"
#include "FileFixtures.h"
#include "UsersFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool isPresent(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool isNote(const QString &name)
{
    return name == QLatin1String("kept-edits.lost");
}
} // namespace

class TstNoteLeftovers : public QObject
{
    Q_OBJECT

private slots:
    void onlyExactLeftovers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");
        const QString left = QStringLiteral("kept-edits.lost.tarnwell-tmp-a1B2c3");
        QTest::newRow("new file of the note") << left << "file" << true;
        QTest::newRow("cut short") << QStringLiteral("kept-edits.lost.tarnwell-tmp-a1B2c") << "file" << false;
        QTest::newRow("another note's") << QStringLiteral("other.lost.tarnwell-tmp-a1B2c3") << "file" << false;
        QTest::newRow("the note itself") << QStringLiteral("kept-edits.lost") << "file" << false;
        QTest::newRow("user's look-alike") << QStringLiteral("kept-edits.lost.backup") << "file" << false;
        QTest::newRow("link") << left << "link" << true;
        QTest::newRow("FIFO") << left << "fifo" << true;
        QTest::newRow("folder") << left << "folder" << false;
        QTest::newRow("held by a writer") << left << "held" << false;
    }
    void onlyExactLeftovers()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QString outside = dir.filePath("outside");
        QVERIFY(writeFile(outside, "the user's"));
        // The folder may be the user's (the private folder's link leads
        // there): the user's files beside the leftover stay as they are.
        QVERIFY(UsersFolder::plant(dir.path()));
        const QStringList users = UsersFolder::look(dir.path());
        int held = -1;
        if (kind == "link")
            QVERIFY(QFile::link(outside, path));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(path + "/inside"));
        else
            QVERIFY(writeFile(path, "half a note"));
        if (kind == "held")
            QVERIFY((held = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND)) >= 0);

        for (const auto content : {NoteLeftovers::Content::Enciphered, NoteLeftovers::Content::Plain}) {
            QCOMPARE(NoteLeftovers::remove(dir.path(), isNote, content), removed ? 1 : 0);
            QCOMPARE(isPresent(path), !removed);
            if (removed)
                break;
        }
        QCOMPARE(readAll(outside), QByteArray("the user's"));
        QCOMPARE(UsersFolder::look(dir.path()), users);
        if (kind == "folder")
            QVERIFY(QFileInfo(path + "/inside").isDir());
        if (held >= 0)
            ::close(held);
    }

    // A plain leftover's bytes are overwritten before it goes, unless the
    // file has a second name: then that name keeps them.
    void plainWiped_data()
    {
        QTest::addColumn<bool>("secondName");
        QTest::newRow("one name") << false;
        QTest::newRow("second name") << true;
    }
    void plainWiped()
    {
        QFETCH(bool, secondName);
        QTemporaryDir dir;
        const QString path = dir.filePath("{0f8fad5b-d9cb-469f-a165-70867728950e}.note.tarnwell-tmp-Zz9900");
        const QByteArray plain(64 * 1024, 'p');
        QVERIFY(writeFile(path, plain));
        const QString other = dir.filePath("other name");
        if (secondName)
            QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
        // Read-only: no writer; it sees the bytes the file ends with.
        QFile seen(path);
        QVERIFY(seen.open(QIODevice::ReadOnly));
        QCOMPARE(
            NoteLeftovers::remove(
                dir.path(), [](const QString &note) { return note.endsWith(".note"); }, NoteLeftovers::Content::Plain),
            1);
        QVERIFY(!isPresent(path));
        const QByteArray after = seen.readAll();
        QCOMPARE(after.size(), plain.size());
        QCOMPARE(after == plain, secondName);
        if (secondName)
            QCOMPARE(readAll(other), plain);
    }
};

QTEST_GUILESS_MAIN(TstNoteLeftovers)
#include "tst_noteleftovers.moc"
