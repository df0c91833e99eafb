#include "KeptEditsNote.h"

#include "BytesRead.h"
#include "CipherKeys.h"
#include "FileCipher.h"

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
const QString FolderC = QStringLiteral("{16fd2706-8baf-433b-82eb-8c7fada847da}");
const QString SerialA = QStringLiteral("DRIVEA01");
const QString SerialB = QStringLiteral("DRIVEB02");
const char *const DriveKeyA = "drive A's key, any 32 characters or more";
const char *const DriveKeyB = "drive B's key, any 32 characters or more";

bool put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TstKeptEdits : public QObject
{
    Q_OBJECT

private slots:
    // Reasons as the drive and the watcher word them, with the characters
    // that would break a line: read back as written; a second add keeps the
    // first; removing every word removes the note; it is the user's alone.
    void roundTrip()
    {
        QTemporaryDir dir;
        const QString note = dir.filePath("kept-edits.lost");
        const KeptEditsNote::Edits first{{FolderA, "The drive is full."},
                                         {FolderB, "line one\nline\ttwo 100% \u00e9\u4e2d"}};
        QVERIFY(KeptEditsNote::add(note, SerialA, first));
        QCOMPARE(KeptEditsNote::read(note, SerialA), first);
        QCOMPARE(QFileInfo(note).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

        QVERIFY(KeptEditsNote::add(note, SerialA, {{FolderC, "The USB drive was removed."}, {FolderA, "again"}}));
        KeptEditsNote::Edits all = first;
        all.insert(FolderC, "The USB drive was removed.");
        all.insert(FolderA, "again");
        QCOMPARE(KeptEditsNote::read(note, SerialA), all);

        QVERIFY(KeptEditsNote::remove(note, SerialA, {FolderA, FolderB, FolderC}));
        QVERIFY(!QFileInfo::exists(note));
        QVERIFY(KeptEditsNote::read(note, SerialA).isEmpty());
        // Nothing to remove is no failure, and writes nothing.
        QVERIFY(KeptEditsNote::remove(note, SerialA, {FolderA}));
        QVERIFY(!QFileInfo::exists(note));
    }

    // A damaged note: lines without a copy folder's name, without a tab,
    // with too many fields or naming a drive no drive could have go; the
    // good ones stay, a line of an earlier version (no drive) among them.
    void damagedLines()
    {
        QTemporaryDir dir;
        const QString note = dir.filePath("kept-edits.lost");
        const QByteArray a = FolderA.toUtf8();
        const QByteArray b = FolderB.toUtf8();
        const QByteArray c = FolderC.toUtf8();
        QVERIFY(put(note, QByteArray("\xff\xfe\x00garbage\n", 11) + "no tab here\n../escape\tThe%20drive\n" + a +
                              "\tThe%20drive%20is%20full.\n" + b + "\n\t\t\n" + b + "\tx\tDRIVE%0A1\n" + b + "\tx\t\n" +
                              b + "\tx\tDRIVEA01\textra\n" + b + "\tx\t" + QByteArray(300, 'S') + "\n" + c +
                              "\tThe%20drive%20is%20write-protected.\tDRIVEA01\n"));
        QCOMPARE(KeptEditsNote::read(note, SerialA),
                 (KeptEditsNote::Edits{{FolderA, "The drive is full."}, {FolderC, "The drive is write-protected."}}));
        QCOMPARE(KeptEditsNote::read(note, SerialB), (KeptEditsNote::Edits{{FolderA, "The drive is full."}}));
    }

    // Two drives' words in one note, and a word of an earlier version that
    // names no drive: each drive's login gets its own and the old one, and
    // removes only what it gets; another drive's line stays byte for byte
    // through every add and removal; a serial no drive has gets nothing.
    void twoDrives()
    {
        QTemporaryDir dir;
        const QString note = dir.filePath("kept-edits.lost");
        QVERIFY(put(note, FolderC.toUtf8() + "\tThe%20drive%20is%20full.\n"));
        QVERIFY(KeptEditsNote::add(note, SerialA, {{FolderA, "The drive is full."}}));
        QVERIFY(KeptEditsNote::add(note, SerialB, {{FolderB, "The drive is write-protected."}}));
        const QByteArray lineOfA = FolderA.toUtf8() + "\tThe%20drive%20is%20full.\t" + SerialA.toUtf8() + "\n";
        QVERIFY(readAll(note).contains(lineOfA));

        QCOMPARE(KeptEditsNote::read(note, SerialA),
                 (KeptEditsNote::Edits{{FolderA, "The drive is full."}, {FolderC, "The drive is full."}}));
        QCOMPARE(KeptEditsNote::read(note, SerialB),
                 (KeptEditsNote::Edits{{FolderB, "The drive is write-protected."}, {FolderC, "The drive is full."}}));
        QCOMPARE(KeptEditsNote::read(note, "NOSUCHDRIVE"), (KeptEditsNote::Edits{{FolderC, "The drive is full."}}));

        // B's login answers all it was told, and tries A's key too.
        QVERIFY(KeptEditsNote::remove(note, SerialB, {FolderA, FolderB, FolderC}));
        QCOMPARE(readAll(note), lineOfA);
        // Another drive's add leaves A's line as it was.
        QVERIFY(KeptEditsNote::add(note, SerialB, {{FolderB, "again"}}));
        QVERIFY(readAll(note).contains(lineOfA));
        QCOMPARE(KeptEditsNote::read(note, SerialA), (KeptEditsNote::Edits{{FolderA, "The drive is full."}}));
        // A word needs its drive.
        QVERIFY(!KeptEditsNote::add(note, QString(), {{FolderC, "x"}}));
    }

    // A copy only unlinked: its item's name is in the note under its own
    // drive's word key, never in the clear, and deciphers there only; a
    // line another drive's key, a damaged cipher or salt, or a cipher too
    // short cannot decipher gives an empty name, never garbage; a line of an
    // earlier version (the archive key, no drive) still gives its name.
    void unlinkedWords_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("named");
        QTest::newRow("own drive") << "" << true;
        QTest::newRow("another drive's key") << "key" << false;
        QTest::newRow("no key") << "nokey" << false;
        QTest::newRow("flipped byte") << "flip" << false;
        QTest::newRow("short salt") << "salt" << false;
        QTest::newRow("cipher cut short") << "cut" << false;
        QTest::newRow("not base64") << "garbage" << false;
        QTest::newRow("earlier version") << "old" << true;
    }
    void unlinkedWords()
    {
        QFETCH(QString, damage);
        QFETCH(bool, named);
        const QString item = QStringLiteral("Private/Docs/diagnosis \u00e9\u4e2d.txt");
        QTemporaryDir dir;
        const QString note = dir.filePath("kept-edits.lost");
        const QByteArray keyA = KeptEditsNote::wordKey(DriveKeyA);
        const QByteArray keyB = KeptEditsNote::wordKey(DriveKeyB);
        QVERIFY(!keyA.isEmpty() && keyA != keyB);
        QVERIFY(KeptEditsNote::wordKey(nullptr).isEmpty());
        if (damage == "old") {
            const QByteArray archive = CipherKeys::archiveKey();
            const QByteArray cipher = FileCipher::encryptBytes512("item:" + item.toUtf8(), archive.constData());
            QVERIFY(put(note, FolderA.toUtf8() + "\tunlinked%3A" + QUrl::toPercentEncoding(cipher.toBase64()) + "\n"));
        } else {
            QVERIFY(KeptEditsNote::addUnlinkedCopy(note, SerialA, keyA, item));
            // And a kept edit beside it, which is no such word.
            QVERIFY(KeptEditsNote::add(note, SerialA, {{FolderB, "The drive is full."}}));
        }
        const QByteArray bytes = readAll(note);
        QVERIFY(!bytes.contains("diagnosis"));
        QVERIFY(!bytes.contains(QUrl::toPercentEncoding("diagnosis")));
        KeptEditsNote::Edits edits = KeptEditsNote::read(note, SerialA);
        QCOMPARE(edits.size(), damage == "old" ? 1 : 2);
        QString key;
        for (auto it = edits.cbegin(); it != edits.cend(); ++it)
            if (it.key() != FolderB)
                key = it.key();
        QString &reason = edits[key];
        const int colon = reason.lastIndexOf(':');
        if (damage == "flip") {
            QByteArray cipher = QByteArray::fromBase64(reason.mid(colon + 1).toLatin1());
            cipher[2] = char(cipher.at(2) ^ 0x20);
            reason = reason.left(colon + 1) + QString::fromLatin1(cipher.toBase64());
        } else if (damage == "salt") {
            reason = "unlinked-own:AAAA" + reason.mid(colon);
        } else if (damage == "cut") {
            reason = reason.left(colon + 1) + QString::fromLatin1(QByteArray("item").toBase64());
        } else if (damage == "garbage") {
            reason = reason.left(colon + 1) + "%%%\u00e9";
        }
        const QByteArray wordKey = damage == "key" ? keyB : damage == "nokey" ? QByteArray() : keyA;
        const KeptEditsNote::Edits unlinked = KeptEditsNote::unlinkedCopies(edits, wordKey);
        QCOMPARE(unlinked.keys(), QStringList{key});
        QCOMPARE(unlinked.value(key), named ? item : QString());
    }
    // A rename of a vault, a folder or an item: the words of copies only
    // unlinked that name it or an item below it name the new name, still
    // enciphered; a namesake's prefix, another item, another drive's word
    // and the kept edits stay as they were.
    void unlinkedWordsRenamed_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("after"); // the names of drive A's words, sorted
        QTest::newRow("vault") << "Private"
                               << "Work" << QStringList{"Private2/Docs/b.txt", "Work/Docs/a.txt", "Work/c.txt"};
        QTest::newRow("folder") << "Private/Docs"
                                << "Private/Letters"
                                << QStringList{"Private/Letters/a.txt", "Private/c.txt", "Private2/Docs/b.txt"};
        QTest::newRow("item") << "Private/c.txt"
                              << "Private/d.txt"
                              << QStringList{"Private/Docs/a.txt", "Private/d.txt", "Private2/Docs/b.txt"};
        QTest::newRow("nothing named") << "Other"
                                       << "Work"
                                       << QStringList{"Private/Docs/a.txt", "Private/c.txt", "Private2/Docs/b.txt"};
    }
    void unlinkedWordsRenamed()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, after);
        QTemporaryDir dir;
        const QString note = dir.filePath("kept-edits.lost");
        const QByteArray keyA = KeptEditsNote::wordKey(DriveKeyA);
        const QByteArray keyB = KeptEditsNote::wordKey(DriveKeyB);
        for (const char *item : {"Private/Docs/a.txt", "Private2/Docs/b.txt", "Private/c.txt"})
            QVERIFY(KeptEditsNote::addUnlinkedCopy(note, SerialA, keyA, QString::fromUtf8(item)));
        QVERIFY(KeptEditsNote::addUnlinkedCopy(note, SerialB, keyB, "Private/Docs/a.txt"));
        QVERIFY(KeptEditsNote::add(note, SerialA, {{FolderA, "The drive is full."}}));
        const KeptEditsNote::Edits beforeB = KeptEditsNote::read(note, SerialB);

        QVERIFY(KeptEditsNote::renameUnlinked(note, SerialA, keyA, from, to));
        const KeptEditsNote::Edits edits = KeptEditsNote::read(note, SerialA);
        QStringList names = KeptEditsNote::unlinkedCopies(edits, keyA).values();
        names.sort();
        QCOMPARE(names, after);
        QCOMPARE(edits.value(FolderA), QStringLiteral("The drive is full."));
        QCOMPARE(KeptEditsNote::read(note, SerialB), beforeB);
        QVERIFY(!readAll(note).contains(to.toUtf8()));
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
        const qint64 readBefore = bytesReadSoFar();
        QVERIFY(readBefore >= 0);
        QVERIFY(KeptEditsNote::read(note, SerialA).isEmpty());
        // Nothing past the note's cap read, and no wait: a FIFO opened to be
        // read would block for ever (the bound only guards against that).
        const qint64 read = bytesReadSoFar() - readBefore;
        QVERIFY2(read < KeptEditsNote::MaxBytes + 64 * 1024, qPrintable(QString::number(read)));
        QVERIFY2(took.elapsed() < 60000, qPrintable(QString::number(took.elapsed())));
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
