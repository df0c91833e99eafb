#include "KeptEditsNote.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
const QString FolderA = QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}");
const QString FolderB = QStringLiteral("{7c9e6679-7425-40de-944b-e07fc1f90ae7}");

bool put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

class TstKeptEdits : public QObject
{
    Q_OBJECT

private slots:
    // Reasons as the drive and the watcher word them, with the characters
    // that would break a line: read back as written; a second add keeps the
    // first; no edits left removes the note; it is the user's alone.
    void roundTrip()
    {
        QTemporaryDir dir;
        const QString note = dir.filePath("kept-edits.lost");
        const KeptEditsNote::Edits first{{FolderA, "The drive is full."},
                                         {FolderB, "line one\nline\ttwo 100% \u00e9\u4e2d"}};
        QVERIFY(KeptEditsNote::write(note, first));
        QCOMPARE(KeptEditsNote::read(note), first);
        QCOMPARE(QFileInfo(note).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

        const QString folderC = QStringLiteral("{16fd2706-8baf-433b-82eb-8c7fada847da}");
        QVERIFY(KeptEditsNote::add(note, {{folderC, "The USB drive was removed."}, {FolderA, "again"}}));
        KeptEditsNote::Edits all = first;
        all.insert(folderC, "The USB drive was removed.");
        all.insert(FolderA, "again");
        QCOMPARE(KeptEditsNote::read(note), all);

        QVERIFY(KeptEditsNote::write(note, {}));
        QVERIFY(!QFileInfo::exists(note));
        QVERIFY(KeptEditsNote::read(note).isEmpty());
    }

    // A damaged note: lines without a copy folder's name or without a tab
    // go, the good ones stay.
    void damagedLines()
    {
        QTemporaryDir dir;
        const QString note = dir.filePath("kept-edits.lost");
        QVERIFY(put(note, QByteArray("\xff\xfe\x00garbage\n", 11) + "no tab here\n../escape\tThe%20drive\n" +
                              FolderA.toUtf8() + "\tThe%20drive%20is%20full.\n" + FolderB.toUtf8() + "\n\t\t\n"));
        QCOMPARE(KeptEditsNote::read(note), (KeptEditsNote::Edits{{FolderA, "The drive is full."}}));
    }

    // What is not a small regular file of the user's at the note's name (a
    // FIFO nobody writes, a link to an endless device, a huge file) is read
    // as no note at once, and stays as it was.
    void notAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("linkToDevZero") << "link";
        QTest::newRow("huge") << "huge";
    }
    void notAFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString note = dir.filePath("kept-edits.lost");
        const QByteArray path = QFile::encodeName(note);
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else if (kind == "link") {
            QVERIFY(QFile::link("/dev/zero", note));
        } else {
            QFile file(note);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(qint64(1) << 30));
        }
        QElapsedTimer took;
        took.start();
        QVERIFY(KeptEditsNote::read(note).isEmpty());
        QVERIFY(took.elapsed() < 5000);
        struct stat st {
        };
        QCOMPARE(::lstat(path.constData(), &st), 0);
        if (kind == "fifo")
            QVERIFY(S_ISFIFO(st.st_mode));
        else if (kind == "link")
            QVERIFY(S_ISLNK(st.st_mode));
        else
            QCOMPARE(qint64(st.st_size), qint64(1) << 30);
    }
};

QTEST_GUILESS_MAIN(TstKeptEdits)
#include "tst_keptedits.moc"
