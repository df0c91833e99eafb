/*
 * Tests the file ciphers end to end: a test writes a source file into a temporary folder, runs
 * operations on it and compares the bytes, the result and often the files left behind. run() maps
 * an operation number to a FileCipher call, so that table rows can name a cipher. The
 * FixtureFolder base supplies the folder, renewed before each test function and row, and the file
 * counts rely on that. Settings are redirected once before the first test, because key and salt
 * lookups read the application's settings.
 */
#include "AppPaths.h"
#include "CipherKeys.h"
#include "DamagedArchive.h"
#include "ErrorOf.h"
#include "FileCipher.h"
#include "FileFixtures.h"
#include "FileSizeLimit.h"
#include "FixtureFolder.h"
#include "TestData.h"
#include "ZOR_AES_128.h"
#include "ZOR_AES_256.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// Sixty-four characters, the length the built-in archive key has too.
// undecipherableFilesCommitNothing changes one past the first 32 to show that the later ones count
// as well.
const char KeyText[] = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// Table rows carry these values as int, because a data column accepts only the exact type it was
// declared with; hence the int casts in openFailures_data.
enum Op { Enc256, Dec256, Enc128, Dec128, EncCtr, DecCtr, EncNone, DecNone };

// Runs one cipher operation; the bool is the decipher result (true for the
// encipher operations).
bool run(int op, const QString &src, const QString &dst, const char *key)
{
    switch (op) {
    case Enc256:
        FileCipher::encryptFile256(src, dst, key);
        return true;
    case Dec256:
        return FileCipher::decryptFile256(src, dst, key);
    case Enc128:
        FileCipher::encryptFile128(src, dst, key);
        return true;
    case Dec128:
        return FileCipher::decryptFile128(src, dst, key);
    case EncCtr:
        FileCipher::encryptFile_ctr128(src, dst, key);
        return true;
    case DecCtr:
        return FileCipher::decryptFile_ctr128(src, dst, key);
    case EncNone:
        FileCipher::encryptFileNone(src, dst, key);
        return true;
    case DecNone:
        return FileCipher::decryptFileNone(src, dst, key);
    }
    // Reached only for a number outside the enum, since each enumerator returns from its own case.
    return false;
}
} // namespace

// QObject has to stay the first base, as moc requires.
class TstFileCipher : public QObject, FixtureFolder
{
    Q_OBJECT

    QTemporaryDir m_settingsDir;

    // Hidden files count too, so a temporary left under a hidden name would raise the number.
    int filesIn() const { return entries(QDir::Files | QDir::Hidden).size(); }

private slots:
    // setPath() affects only QSettings objects made afterwards, so it has to run before the first
    // key or salt lookup.
    void initTestCase()
    {
        // Keep the application's settings out of the user's home.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    }
    void init() { renew(); }

    // The sizes follow from enciphering in pieces of 1024 bytes, each padded on its own to a
    // multiple of 16, with a full extra block when it already is one. So 1024 bytes give 1040,
    // 1025 give 1040 + 16 = 1056, and two full pieces give 2 * 1040 = 2080. An empty file has no
    // piece and stays empty.
    void aesSizes_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<int>("cipherSize");
        // Exactly one piece, so that the row using it twice puts the same plain text into two
        // pieces.
        const QByteArray half = randomBytes(1024, 7);
        for (int bits : {256, 128}) {
            const QByteArray tag = QByteArray::number(bits);
            QTest::newRow(tag + " empty") << bits << QByteArray() << 0;
            QTest::newRow(tag + " 1") << bits << QByteArray("x") << 16;
            QTest::newRow(tag + " 16") << bits << randomBytes(16, 1) << 32;
            QTest::newRow(tag + " 1024") << bits << randomBytes(1024, 2) << 1040;
            QTest::newRow(tag + " 1025") << bits << randomBytes(1025, 3) << 1056;
            QTest::newRow(tag + " equal halves") << bits << half + half << 2080;
        }
    }
    void aesSizes()
    {
        QFETCH(int, bits);
        QFETCH(QByteArray, plain);
        QFETCH(int, cipherSize);
        const QString src = write("plain", plain);
        const QString enc = path("enc"), dec = path("dec");
        run(bits == 256 ? Enc256 : Enc128, src, enc, KeyText);
        const QByteArray cipher = read(enc);
        QCOMPARE(cipher.size(), cipherSize);
        // Key and initialization vector start over with each piece, so equal pieces give equal
        // cipher text. Code that chained the pieces could not read files of this format.
        if (plain.size() == 2048)
            QCOMPARE(cipher.left(1040), cipher.mid(1040));
        // Deciphering an empty file returns false, yet it still creates the empty destination: the
        // count below includes plain, enc and dec.
        QCOMPARE(run(bits == 256 ? Dec256 : Dec128, enc, dec, KeyText), !plain.isEmpty());
        QCOMPARE(read(dec), plain);
        QCOMPARE(filesIn(), 3); // no temporary left beside the files
    }

    // Pins the key derivation and the cipher text to fixed bytes. A round trip cannot do that: a
    // change made alike in both directions would pass aesSizes and still make stored files
    // unreadable. The cipher texts hold only while the built-in salt is in force.
    void knownAnswers()
    {
        const QByteArray key = QByteArray("0123456789abcdef").repeated(4);
        const QByteArray salt = CipherKeys::aesSalt();
        QCOMPARE(salt.toHex(), QByteArray("3b915e07c42ad866"));
        unsigned char k[32], iv[16];
        QVERIFY(ZORAesCbc::deriveKeyAndIv(EVP_aes_256_cbc(), key.constData(), key.size(), salt, k, iv));
        QCOMPARE(QByteArray(reinterpret_cast<char *>(k), 32).toHex(),
                 QByteArray("8d38e6881e114979a6dcf39e15a4dbae0626e3ecf143650f82c53a73e98dcc82"));
        QCOMPARE(QByteArray(reinterpret_cast<char *>(iv), 16).toHex(), QByteArray("1ec12dab188f3d4e016a6acae2999530"));
        // The derivation yields one run of bytes, the key first and then the vector. AES-128 takes
        // only 16 bytes for its key, so its vector is the next 16, which are the second half of
        // the AES-256 key above.
        QVERIFY(ZORAesCbc::deriveKeyAndIv(EVP_aes_128_cbc(), key.constData(), key.size(), salt, k, iv));
        QCOMPARE(QByteArray(reinterpret_cast<char *>(k), 16).toHex(), QByteArray("8d38e6881e114979a6dcf39e15a4dbae"));
        QCOMPARE(QByteArray(reinterpret_cast<char *>(iv), 16).toHex(), QByteArray("0626e3ecf143650f82c53a73e98dcc82"));

        // Only the bytes before the first NUL are the key.
        const QByteArray longer = key + QByteArray("\0trailing", 9);
        struct Case {
            int op;
            const char *plain;
            const char *cipher;
        };
        // Five bytes fit into one padded block of 16, while the 16-byte text needs a second block
        // for padding alone and gives 32 bytes.
        const Case cases[] = {
            {Enc256, "hello", "f4326311aeca0c9a23575cd847f4351e"},
            {Enc128, "hello", "86766264bf52b7b1d45ceb580c27b90d"},
            {Enc256, "0123456789abcdef", "c1435db36820e359801863239a50fe1e00d60ab6130a07ad5888e2795ee8d1f3"},
        };
        for (const Case &c : cases) {
            const QString src = write("plain", c.plain);
            // This k hides the key buffer above. The keys are passed as plain char pointers, so
            // the longer one ends at its NUL and has to give the same bytes.
            for (const QByteArray &k : {key, longer}) {
                run(c.op, src, path("enc"), k.constData());
                QCOMPARE(read(path("enc")).toHex(), QByteArray(c.cipher));
            }
        }
    }

    void undecipherableFilesCommitNothing_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("damage");
        for (int bits : {256, 128}) {
            for (const char *damage : {"wrong key", "cut", "flipped"})
                QTest::newRow(QByteArray::number(bits) + " " + damage) << bits << QString::fromLatin1(damage);
        }
    }
    // A failed decipherment must leave the destination as it was, both when there was none and
    // when it held something. Deciphered pieces therefore must not reach it before the last piece
    // has passed.
    void undecipherableFilesCommitNothing()
    {
        QFETCH(int, bits);
        QFETCH(QString, damage);
        const QString src = write("plain", randomBytes(3000, 11));
        run(bits == 256 ? Enc256 : Enc128, src, path("enc"), KeyText);
        QByteArray cipher = read(path("enc"));
        // Two full pieces of 1040 bytes, and 952 bytes padded to 960: 2080 + 960 = 3040.
        QCOMPARE(cipher.size(), 3040);
        // The wrong key differs in a single character, the 41st. The cut leaves 3035 bytes, which
        // is no multiple of 16, so the last piece ends in a broken block.
        QByteArray key = KeyText;
        if (damage == "wrong key")
            key[40] = 'X';
        else if (damage == "cut")
            cipher.chop(5);
        else
            cipher = DamagedArchive::paddingBroken(cipher);
        write("enc", cipher);

        const int dec = bits == 256 ? Dec256 : Dec128;
        QVERIFY(!run(dec, path("enc"), path("dec"), key.constData()));
        QVERIFY(!QFile::exists(path("dec")));
        write("dec", "previous");
        QVERIFY(!run(dec, path("enc"), path("dec"), key.constData()));
        QCOMPARE(read(path("dec")), QByteArray("previous"));
        QCOMPARE(filesIn(), 3);
    }

    // The messages are compared to the letter, and decryptFile256 has a wording of its own, "can
    // not" in two words. The texts end in a blank, after which the test adds the path.
    void openFailures_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("readText");
        QTest::addColumn<QString>("writeText");
        const QString cannotRead = "cannot open file for read ", cannotWrite = "cannot open file for write ";
        QTest::newRow("encryptFile256") << int(Enc256) << cannotRead << cannotWrite;
        QTest::newRow("decryptFile256") << int(Dec256) << "can not open file for read "
                                        << "can not open file for write ";
        QTest::newRow("encryptFile128") << int(Enc128) << cannotRead << cannotWrite;
        QTest::newRow("decryptFile128") << int(Dec128) << cannotRead << cannotWrite;
        QTest::newRow("encryptFile_ctr128") << int(EncCtr) << cannotRead << cannotWrite;
        QTest::newRow("decryptFile_ctr128") << int(DecCtr) << cannotRead << cannotWrite;
        QTest::newRow("encryptFileNone") << int(EncNone) << cannotRead << cannotWrite;
        QTest::newRow("decryptFileNone") << int(DecNone) << cannotRead << cannotWrite;
    }
    void openFailures()
    {
        QFETCH(int, op);
        QFETCH(QString, readText);
        QFETCH(QString, writeText);
        // The destination could be written here, so only the source can fail, and not even an
        // empty destination may appear.
        const QString missing = path("missing"), dst = path("dst");
        QCOMPARE(errorOf([&] { (void)run(op, missing, dst, KeyText); }), readText + missing);
        QVERIFY(!QFile::exists(dst));

        // A source that is a folder cannot be read either.
        QCOMPARE(errorOf([&] { (void)run(op, path(), dst, KeyText); }), readText + path());
        QVERIFY(!QFile::exists(dst));

        const QString src = write("src", "some bytes");
        const QString noFolder = path("no/such/folder/dst");
        QCOMPARE(errorOf([&] { (void)run(op, src, noFolder, KeyText); }), writeText + noFolder);
        // dst has stayed absent up to here, so it can now become a folder, which cannot be opened
        // as a file. It has to survive the failure as a folder.
        QVERIFY(QDir().mkdir(dst));
        QCOMPARE(errorOf([&] { (void)run(op, src, dst, KeyText); }), writeText + dst);
        QVERIFY(QFileInfo(dst).isDir());
    }

    void failedEncipheringKeepsPreviousDestination()
    {
        // Enciphered, this would be 195 pieces of 1040 bytes and one of 336, 203136 in all, so the
        // limit of 50000 has to stop the writing.
        const QString src = write("plain", randomBytes(200000, 5));
        const QString dst = write("dst", "previous");
        {
            FileSizeLimit limit(50000);
            QCOMPARE(errorOf([&] { FileCipher::encryptFile256(src, dst, KeyText); }),
                     QStringLiteral("cannot write file ") + dst);
        }
        QCOMPARE(read(dst), QByteArray("previous"));

        // No key at all: the library's refusal is the message.
        QCOMPARE(errorOf([&] { FileCipher::encryptFile128(src, dst, nullptr); }),
                 QStringLiteral("ERROR in EVP_EncryptInit_ex "));
        // Deciphering reports the missing key through its result, where enciphering raises an
        // error.
        QVERIFY(!FileCipher::decryptFile256(src, dst, nullptr));
        QCOMPARE(read(dst), QByteArray("previous"));
        QCOMPARE(filesIn(), 2);
    }

    // Counter mode needs no padding: 17 bytes, one more than an AES block, give 25 and not 40.
    void counterMode()
    {
        // n bytes give n + 8, empty gives empty; the nonce is fresh every time.
        for (int n : {0, 1, 8, 17, 70000}) {
            const QByteArray plain = randomBytes(n, quint32(n));
            const QString src = write("plain", plain);
            FileCipher::encryptFile_ctr128(src, path("a"), KeyText);
            FileCipher::encryptFile_ctr128(src, path("b"), KeyText);
            const QByteArray a = read(path("a")), b = read(path("b"));
            QCOMPARE(a.size(), n ? n + 8 : 0);
            if (n)
                QVERIFY(a.left(8) != b.left(8));
            // Both files give back the same text although their nonces differ, because each file
            // carries its own nonce in front.
            for (const char *name : {"a", "b"}) {
                QCOMPARE(FileCipher::decryptFile_ctr128(path(name), path("dec"), KeyText), n > 0);
                QCOMPARE(read(path("dec")), plain);
            }
        }

        // Only the first 16 bytes of the key count.
        const QString src = write("plain", "sixteen is enough for the key");
        FileCipher::encryptFile_ctr128(src, path("enc"), "0123456789abcdef");
        QVERIFY(FileCipher::decryptFile_ctr128(path("enc"), path("dec"), "0123456789abcdefANYTHING"));
        QCOMPARE(read(path("dec")), QByteArray("sixteen is enough for the key"));
        // Nine characters are fewer than the 16 the key needs; the refusal must not leave a
        // destination behind.
        QCOMPARE(errorOf([&] { FileCipher::encryptFile_ctr128(src, path("enc2"), "short key"); }),
                 QStringLiteral("Could not set encryption key."));
        QVERIFY(!QFile::exists(path("enc2")));

        // Shorter than a nonce: not a counter-mode file.
        write("cut", "1234567");
        QVERIFY(!FileCipher::decryptFile_ctr128(path("cut"), path("dec2"), KeyText));
        QVERIFY(!QFile::exists(path("dec2")));
    }

    // Round trips show only that the two directions agree. This stored pair also pins where the
    // nonce lies and how the counter runs.
    void counterModeReadsAnotherToolsFile()
    {
        QVERIFY(FileCipher::decryptFile_ctr128(testDataPath("cipher/ctr-cipher.bin"), path("dec"), "0123456789abcdef"));
        QCOMPARE(read(path("dec")), read(testDataPath("cipher/ctr-plain.txt")));
    }

    // The two larger sizes lie on either side of a piece boundary, so a copy loop that lost or
    // repeated the last piece would show.
    void plainCopy_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("one piece") << 65536;
        QTest::newRow("two pieces") << 65537;
    }
    // The null key shows that a plain copy does without one. As with the ciphers, an empty source
    // makes the decipher side return false although its output is right.
    void plainCopy()
    {
        QFETCH(int, size);
        const QByteArray plain = randomBytes(size, 3);
        const QString src = write("plain", plain);
        FileCipher::encryptFileNone(src, path("enc"), nullptr);
        QCOMPARE(read(path("enc")), plain);
        QCOMPARE(FileCipher::decryptFileNone(path("enc"), path("dec"), nullptr), size > 0);
        QCOMPARE(read(path("dec")), plain);
    }

    void writeLogsAppends()
    {
        AppPaths::setBundleFolder(path());
        write("VennoxVeltrane.log", "before:");
        FileCipher::writeLogs("a");
        FileCipher::writeLogs("b");
        QCOMPARE(read(path("VennoxVeltrane.log")), QByteArray("before:ab"));

        // With a folder that does not exist, writeLogs() gives up quietly: no error reaches the
        // caller and the folder is not created.
        AppPaths::setBundleFolder(path("missing"));
        FileCipher::writeLogs("a");
        QVERIFY(!QFileInfo::exists(path("missing")));
        // Later tests must not keep pointing into this test's folder.
        AppPaths::setBundleFolder(QString());
    }

    // Checks the order of precedence: values set in code, then the settings, then the built-in
    // ones.
    void keysComeFromTheApplicationSettings()
    {
        // Read before anything is configured, because it is the fallback expected at the end.
        const QByteArray builtIn = CipherKeys::archiveKey();
        QCOMPARE(builtIn.size(), 64);
        QCOMPARE(builtIn.left(32), builtIn.mid(32));
        QCOMPARE(CipherKeys::passwordHashSalt(), QStringLiteral("7c2e91a4-5b3d-4e8f-9a61-2d4c8b7f0e35"));

        const QByteArray configured = QByteArray("K").repeated(64);
        {
            // The object is destroyed at the end of the block, which writes its values out before
            // the lookups below.
            QSettings settings(QSettings::IniFormat, QSettings::UserScope, "tarnwell", "VennoxVeltrane");
            settings.setValue(CipherKeys::ArchiveKeySetting, QString::fromLatin1(configured));
            settings.setValue(CipherKeys::AesSaltSetting, "0001020304050607");
            settings.setValue(CipherKeys::PasswordHashSaltSetting, "pepper");
        }
        QCOMPARE(CipherKeys::archiveKey(), configured);
        // The salt setting is hex text, so 16 digits give the 8 bytes 00 to 07. setAesSalt()
        // further down takes the 8 bytes themselves.
        QCOMPARE(CipherKeys::aesSalt().toHex(), QByteArray("0001020304050607"));
        QCOMPARE(CipherKeys::passwordHashSalt(), QStringLiteral("pepper"));

        // A test's own values come first; clearing them returns to the settings.
        CipherKeys::setArchiveKey("own");
        CipherKeys::setAesSalt("12345678");
        CipherKeys::setPasswordHashSalt("salt");
        // Three characters are accepted from code, while a setting that is too short is ignored
        // further down.
        QCOMPARE(CipherKeys::archiveKey(), QByteArray("own"));
        QCOMPARE(CipherKeys::aesSalt(), QByteArray("12345678"));
        QCOMPARE(CipherKeys::passwordHashSalt(), QStringLiteral("salt"));
        CipherKeys::setArchiveKey({});
        CipherKeys::setAesSalt({});
        CipherKeys::setPasswordHashSalt({});

        // Values that cannot be a key or salt of the formats are ignored.
        {
            QSettings settings(QSettings::IniFormat, QSettings::UserScope, "tarnwell", "VennoxVeltrane");
            settings.setValue(CipherKeys::ArchiveKeySetting, "too short");
            settings.setValue(CipherKeys::AesSaltSetting, "not hex!");
        }
        QCOMPARE(CipherKeys::archiveKey(), builtIn);
        QCOMPARE(CipherKeys::aesSalt().toHex(), QByteArray("3b915e07c42ad866"));
        // With the settings empty, the built-in salt that knownAnswers depends on applies again.
        QSettings(QSettings::IniFormat, QSettings::UserScope, "tarnwell", "VennoxVeltrane").clear();
    }
};

// The tests need no window system, so only a core application is created. The class is declared in
// a source file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TstFileCipher)
#include "tst_filecipher.moc"
