/*
 * Checks VaultIndexFiles from three sides: cutting vault names and serials out of paths, choosing
 * and comparing index files in a folder, and reading the encrypted tag at the head of an archive.
 * Tests that look only at names work on empty files, while the tag tests write real archives
 * through ArchiveCipher. Tests that need a disk build their files in a temporary folder of their
 * own, so no test relies on what another left behind.
 */
#include "ArchiveCipher.h"
#include "CipherKeys.h"
#include "VaultIndexFiles.h"
#include "ZORException.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// Index file names, the files a vault folder offers, and the tag at the head
// of an index archive.
namespace
{
// The tag goes first, so padding lengthens the archive without moving it. "V1.0.3.AES256" takes 4
// length bytes and 26 bytes of UTF-16, and the padding follows with its own 4 length bytes.
QByteArray archiveOf(const QString &tag, int padding = 0)
{
    QByteArray plain;
    QDataStream stream(&plain, QIODevice::WriteOnly);
    // The version fixes the byte layout whatever Qt the test is built with, so it has to be set
    // before the first value is written.
    stream.setVersion(QDataStream::Qt_4_7);
    stream << tag << QByteArray(padding, 'x');
    return plain;
}

// Only a bare pointer reaches the cipher and the key's length is lost, so a key passed here must
// hold as many bytes as the cipher reads.
void writeIndex(const QString &path, const QString &tag, const QByteArray &key = CipherKeys::archiveKey(),
                int padding = 0)
{
    ArchiveCipher::writeFile(path, archiveOf(tag, padding), key.constData());
}

// Opening for writing creates the file, or empties one that is there, and the destructor closes
// it. The folder must exist already, otherwise this returns false.
bool touch(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}
} // namespace

// Qt Test runs a slot once for each row its "_data" partner adds. QFETCH finds a column by its
// name and type, so a renamed column must change in both slots.
class TstVaultIndexFiles : public QObject
{
    Q_OBJECT

private slots:
    void cutting_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("serial");
        QTest::newRow("dashInName") << "My-Vault-4C530001.idx" << "My-Vault" << "4C530001";
        // The serial ends at the first dot after the dash, not at the extension: "b.c" gives "b".
        QTest::newRow("dotBeforeExtension") << "a-b.c.idx" << "a" << "b";
        // Without a dash the two cuts differ: the name is the whole file name with its extension,
        // the serial the part before the dot.
        QTest::newRow("noDash") << "vault.idx" << "vault.idx" << "vault";
        QTest::newRow("emptySerial") << "Vault-.idx" << "Vault" << "";
        // Only the file name is cut, so the dash in the folder "y-z" plays no part.
        QTest::newRow("dashInFolder") << "/x/y-z/Home-S1.idx" << "Home" << "S1";
    }

    void cutting()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, serial);
        QCOMPARE(VaultIndexFiles::vaultName(path), name);
        QCOMPARE(VaultIndexFiles::vaultSerial(path), serial);
    }

    // A trailing slash must not be doubled, and for the root the one slash is all there is.
    void systemFolder()
    {
        QCOMPARE(VaultIndexFiles::systemFolder("/a/L"), QString("/a/L/VennoxVeltrane Vault/System Files"));
        QCOMPARE(VaultIndexFiles::systemFolder("/a/L/"), QString("/a/L/VennoxVeltrane Vault/System Files"));
        QCOMPARE(VaultIndexFiles::systemFolder("/"), QString("/VennoxVeltrane Vault/System Files"));
    }

    void candidates_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("otherSerial") << QStringList{"A-S2.idx"} << QStringList{} << QStringList{};
        QTest::newRow("alreadyListed") << QStringList{"Work-S1.idx"} << QStringList{"Work"} << QStringList{};
        QTest::newRow("one") << QStringList{"Work-S1.idx", "notes.txt"} << QStringList{} << QStringList{"Work-S1.idx"};
        // Needs a file system that tells case apart, otherwise "a-S1.idx" and "A-S1.idx" would be
        // one file and the list one entry short.
        QTest::newRow("nameOrderIgnoringCase")
            << QStringList{"b-S1.idx", "a-S1.idx", "A-S1.idx"} << QStringList{} << QStringList{"a-S1.idx", "A-S1.idx", "b-S1.idx"};
        // A listed "Work" hides only "Work", so "WORK" is still offered; backupIsOwn, by contrast,
        // ignores case.
        QTest::newRow("exactNameCompare") << QStringList{"WORK-S1.idx"} << QStringList{"Work"} << QStringList{"WORK-S1.idx"};
        QTest::newRow("hidden") << QStringList{".x-S1.idx"} << QStringList{} << QStringList{};
        // The serial cut from this name is empty and so does not match "S1".
        QTest::newRow("emptySerial") << QStringList{"Vault-.idx"} << QStringList{} << QStringList{};
        // The vault would be written to "a-S1.idx" and "Work-S1.idx", not to the file found.
        QTest::newRow("dotAfterSerial") << QStringList{"a-S1.c.idx"} << QStringList{} << QStringList{};
        QTest::newRow("upperCaseExtension") << QStringList{"Work-S1.IDX"} << QStringList{} << QStringList{};
        // A load reads the ".bak" of a missing index: offered by the index's name, once.
        QTest::newRow("backupOfMissingIndex")
            << QStringList{"b-S1.idx", "a-S1.idx.bak"} << QStringList{} << QStringList{"a-S1.idx", "b-S1.idx"};
        QTest::newRow("backupBesideIndex")
            << QStringList{"Work-S1.idx", "Work-S1.idx.bak"} << QStringList{} << QStringList{"Work-S1.idx"};
        QTest::newRow("backupOfListed") << QStringList{"Work-S1.idx.bak"} << QStringList{"Work"} << QStringList{};
        QTest::newRow("hiddenBackup") << QStringList{".x-S1.idx.bak"} << QStringList{} << QStringList{};
    }

    void backupIsOwn_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("own");
        QTest::newRow("ownName") << "Play" << true;
        // A rename leaves the earlier name in it.
        QTest::newRow("earlierName") << "Old play" << true;
        QTest::newRow("listedVault") << "Work" << false;
        QTest::newRow("listedVaultOtherCase") << "WORK" << false;
    }

    // Whether a ".bak" holding a name may stand for "Play" beside a listed "Work".
    void backupIsOwn()
    {
        QFETCH(QString, stored);
        QFETCH(bool, own);
        // Ownership is decided by exclusion: "Old play" matches neither "Work" nor "Home" and
        // passes, while "WORK" meets the listed "Work".
        QCOMPARE(VaultIndexFiles::backupIsOwn(stored, "Play", {"Work", "Home"}), own);
        // Namesakes: a vault's own name is its own.
        QVERIFY(VaultIndexFiles::backupIsOwn("Work", "Work", {"Work"}));
    }

    // Index paths by the file's place, present or not.
    void sameIndexFile()
    {
        QTemporaryDir dir;
        const QString system = VaultIndexFiles::systemFolder(dir.path());
        QVERIFY(QDir().mkpath(system));
        // The link sits in the folder it points to, so every path below the folder can also be
        // spelled through "/link".
        QVERIFY(QFile::link(dir.path(), dir.path() + "/link"));
        const QString viaLink = VaultIndexFiles::systemFolder(dir.path() + "/link");
        const QString viaDots = dir.path() + "/VennoxVeltrane Vault/../VennoxVeltrane Vault/System Files";
        // Missing: the folders decide.
        QVERIFY(VaultIndexFiles::sameIndexFile(system + "/Work-S1.idx", viaLink + "/Work-S1.idx"));
        // Two differences at once: the way through ".." and the lower case of the file name.
        // Neither makes it another index.
        QVERIFY(VaultIndexFiles::sameIndexFile(system + "/Work-S1.idx", viaDots + "/work-s1.idx"));
        QVERIFY(!VaultIndexFiles::sameIndexFile(system + "/Work-S1.idx", viaLink + "/Play-S1.idx"));
        QVERIFY(!VaultIndexFiles::sameIndexFile(system + "/Work-S1.idx", dir.path() + "/Work-S1.idx"));
        // Present: one file under two names (a hard link) is one file too.
        QVERIFY(touch(system + "/Work-S1.idx"));
        // The names "Work" and "Copy" have nothing in common, so only the identity of the file on
        // the disk can make the next check pass.
        QVERIFY(::link(QFile::encodeName(system + "/Work-S1.idx").constData(),
                       QFile::encodeName(system + "/Copy-S1.idx").constData()) == 0);
        QVERIFY(VaultIndexFiles::sameIndexFile(viaLink + "/Work-S1.idx", system + "/Copy-S1.idx"));
    }

    void nameTaken_data()
    {
        QTest::addColumn<QStringList>("files"); // in the system folder
        QTest::addColumn<QString>("newName");   // of the vault "Alpha" of the drive S1
        QTest::addColumn<bool>("taken");
        QTest::newRow("free") << QStringList{"Alpha-S1.idx", "Alpha-S1.idx.bak"} << "bee" << false;
        QTest::newRow("sameSpelling") << QStringList{"bee-S1.idx"} << "bee" << true;
        QTest::newRow("otherCase") << QStringList{"Bee-S1.idx"} << "bee" << true;
        // A backup alone blocks the name, again whatever its case.
        QTest::newRow("backupOnly") << QStringList{"BEE-S1.idx.bak"} << "bee" << true;
        // None of these is the index "bee-S1.idx" or its ".bak": one has a further suffix, one a
        // longer name, one another serial.
        QTest::newRow("neighbourNames") << QStringList{"Bee-S1.idx.unreadable", "Bees-S1.idx", "Bee-S2.idx"} << "bee"
                                        << false;
        // A change of case only meets the vault's own files, and only them.
        QTest::newRow("ownFiles") << QStringList{"Alpha-S1.idx", "Alpha-S1.idx.bak"} << "alpha" << false;
        // Here "alpha-S1.idx" is a file of its own beside the vault's "Alpha-S1.idx", which again
        // needs a file system that tells case apart.
        QTest::newRow("otherCaseBesideOwn") << QStringList{"Alpha-S1.idx", "alpha-S1.idx"} << "alpha" << true;
    }

    // Whether a renamed vault's index would meet another vault's file.
    void nameTaken()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, newName);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        const QString system = VaultIndexFiles::systemFolder(dir.path());
        QVERIFY(QDir().mkpath(system));
        for (const QString &f : files)
            QVERIFY(touch(system + "/" + f));
        // The path wanted comes first, the vault's present index second; the second is what lets
        // its own files be left out.
        QCOMPARE(VaultIndexFiles::nameTaken(system + "/" + newName + "-S1.idx", system + "/Alpha-S1.idx"), taken);
    }

    void candidates()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        const QString system = VaultIndexFiles::systemFolder(dir.path());
        QVERIFY(QDir().mkpath(system));
        for (const QString &f : files)
            QVERIFY(touch(system + "/" + f));
        QStringList got = VaultIndexFiles::candidates(system, "S1", listed);
        // "a" and "A" compare equal ignoring case: either order is right.
        if (got.size() == 3 && got.at(0) == "A-S1.idx")
            got.swapItemsAt(0, 1);
        QCOMPARE(got, expected);
        // A folder that does not exist gives an empty list, not an error.
        QVERIFY(VaultIndexFiles::candidates(dir.path() + "/missing", "S1", {}).isEmpty());
    }

    void tag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("kind");
        // The older tag names no cipher and gives 3, the same kind as "V1.0.3.ZOR512".
        QTest::newRow("older") << "V1.0.2" << 3;
        QTest::newRow("none") << "V1.0.3.NONE" << 0;
        QTest::newRow("aes128") << "V1.0.3.AES128" << 1;
        QTest::newRow("aes256") << "V1.0.3.AES256" << 2;
        QTest::newRow("zor512") << "V1.0.3.ZOR512" << 3;
        // readTag returns an unknown tag unchanged; only cipherKindOfTag turns it down, with -1.
        QTest::newRow("unknown") << "V1.0.1" << -1;
    }

    // The head is deciphered from the first piece alone, also for an archive
    // of several pieces.
    void tag()
    {
        QFETCH(QString, tag);
        QFETCH(int, kind);
        QTemporaryDir dir;
        // The second round writes the longer archive over the first at the same path.
        for (int padding : {0, 5000}) {
            const QString path = dir.path() + "/Work-S1.idx";
            writeIndex(path, tag, CipherKeys::archiveKey(), padding);
            QCOMPARE(VaultIndexFiles::readTag(path), tag);
            QCOMPARE(VaultIndexFiles::cipherKindOfTag(VaultIndexFiles::readTag(path)), kind);
        }
    }

    void unreadableHead_data()
    {
        QTest::addColumn<QString>("damage");
        // No branch of the test handles "missing", so no file is made and readTag meets a path
        // without one.
        QTest::newRow("missing") << "missing";
        QTest::newRow("garbage") << "garbage";
        QTest::newRow("otherKey") << "otherKey";
        QTest::newRow("cutInFirstPiece") << "cut";
        QTest::newRow("empty") << "empty";
    }

    void unreadableHead()
    {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        const QString path = dir.path() + "/Work-S1.idx";
        if (damage == "garbage") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(700, '\x5a'));
        } else if (damage == "otherKey") {
            writeIndex(path, "V1.0.3.AES256", QByteArray(64, 'k'));
        } else if (damage == "cut") {
            // The plain text is 3034 bytes long (30 for the tag, 3004 for the padding) before the
            // encrypted file is cut to 500.
            writeIndex(path, "V1.0.3.AES256", CipherKeys::archiveKey(), 3000);
            QFile f(path);
            QVERIFY(f.resize(500));
        } else if (damage == "empty") {
            QVERIFY(touch(path));
        }
        // All kinds of damage must give this same message, and the space after the path is part of
        // the comparison.
        const QString expected = QStringLiteral("Can not load Vault from file ") + path + " ";
        try {
            VaultIndexFiles::readTag(path);
            // QFAIL leaves the test at once, so the folder check below runs only after the
            // exception was caught.
            QFAIL("no exception");
        } catch (const ZORException &e) {
            QCOMPARE(e.message(), expected);
        }
        // Nothing plain was left beside the index.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), damage == "missing" ? 0 : 1);
    }
};

// Runs without a GUI, so no display is needed. The ".moc" include below supplies the meta-object
// code of a Q_OBJECT class declared in a source file.
QTEST_GUILESS_MAIN(TstVaultIndexFiles)
#include "tst_vaultindexfiles.moc"
