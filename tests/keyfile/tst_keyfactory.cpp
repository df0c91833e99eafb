/*
 * Follows a key file from the password down to the bytes on disk and back: password to hash, hash
 * to engine key, key to sealed record. The stored bytes are also decrypted here with the mmpmc
 * engine directly, so that saving and loading cannot hide a mistake they share. The error tests
 * compare the message and then look at the files, because a failed call must leave them as they
 * were. The folder is renewed before each test row, while the settings path is redirected once,
 * before the first test.
 */
#include "ErrorOf.h"
#include "FileSizeLimit.h"
#include "FixtureFolder.h"
#include "KeyFactory.h"
#include "mmpmc.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

namespace
{
using Key = std::unique_ptr<char[]>;

// The bytes run from 0x80 to 0xBF. None is zero, so the key is also a C string of full length, and
// each has its top bit set, which would expose a sign extension on the way to the file.
QByteArray countingKey()
{
    QByteArray key;
    for (int i = 0; i < 64; ++i)
        key.append(char(0x80 + i));
    return key;
}
} // namespace

// The settings directory is a member because it is deleted with its object, and the path set in
// initTestCase() has to hold for the whole run.
class TstKeyFactory : public QObject, FixtureFolder
{
    Q_OBJECT

    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase()
    {
        // The built-in salt, whatever the user's own settings say.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    }
    void init() { renew(); }

    void hash_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("hash");
        QTest::newRow("password") << "password"
                                  << "77d091ca676d258bc48c85d1278460cd";
        QTest::newRow("empty") << ""
                               << "8c14937b5803521e186ac03b3f6e5985";
        // Characters outside Latin-1 hash as "?".
        QTest::newRow("euro") << QString::fromUtf8("\u20acuro") << "6db71a1e0672a58064dd2da58936fae7";
        // Expects the same hash as the euro row, so the two rows together pin the substitution.
        QTest::newRow("question mark") << "?uro"
                                       << "6db71a1e0672a58064dd2da58936fae7";
    }
    void hash()
    {
        QFETCH(QString, password);
        QFETCH(QString, hash);
        QCOMPARE(KeyFactory::hash(password), hash);
    }

    // The engine key is the first half of the hash as UTF-16 code units.
    void engineKeyOfPassword()
    {
        unsigned char key[32];
        KeyFactory::engineKey(KeyFactory::hash(QStringLiteral("password")), key);
        // The hash starts with "77d0". The digits '7' and '7' (0x37) give 0x00370037; 'd' (0x64)
        // and '0' (0x30) give 0x00300064, the earlier digit in the low half. Sixteen digits of two
        // bytes each fill the 32 bytes.
        const quint32 expected[8] = {0x00370037, 0x00300064, 0x00310039, 0x00610063,
                                     0x00370036, 0x00640036, 0x00350032, 0x00620038};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(qFromLittleEndian<quint32>(key + 4 * i), expected[i]);
    }

    void saveAndLoad_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("stored"); // the 64 key bytes of the plain record
        QTest::addColumn<QByteArray>("loaded");
        QTest::addColumn<QString>("folder");
        const QByteArray full = countingKey();
        QTest::newRow("64 bytes") << full << full << full << "";
        // The record has a fixed size, so "abc" is stored with 61 zero bytes after it. Loading
        // gives back a string that ends at the first of them.
        QTest::newRow("short key is zero-filled")
            << QByteArray("abc") << QByteArray("abc").leftJustified(64, '\0') << QByteArray("abc") << "";
        QTest::newRow("only 64 bytes are kept") << full + "more" << full << full << "";
        QTest::newRow("path outside Latin-1")
            << full << full << full << QString::fromUtf8("\u041a\u043b\u044e\u0447 \u20ac");
    }
    void saveAndLoad()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, loaded);
        QFETCH(QString, folder);
        QVERIFY(QDir(path()).mkpath(folder.isEmpty() ? QStringLiteral(".") : folder));
        const QString file = QDir(path(folder)).filePath(QStringLiteral("SERIAL.zok"));

        KeyFactory::saveKey(key.constData(), QStringLiteral("password"), file);
        const QByteArray bytes = read(file);
        // Four bytes of "ZORK" and 64 key bytes: 68 bytes, or 17 words of 32 bits.
        QCOMPARE(bytes.size(), 68);
        // For this user only, like every file of the drive's system folder.
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(file) & (others | QFileDevice::ExeOwner), QFileDevice::Permissions());
        QVERIFY(QFile::permissions(file).testFlag(QFileDevice::ReadOwner));

        // One engine call of 17 words under the engine key of "password".
        const quint32 engineWords[8] = {0x00370037, 0x00300064, 0x00310039, 0x00610063,
                                        0x00370036, 0x00640036, 0x00350032, 0x00620038};
        unsigned char engineKey[32];
        for (int i = 0; i < 8; ++i)
            qToLittleEndian(engineWords[i], engineKey + 4 * i);
        mmpmc engine;
        // The key and then the context are set before decrypting. The expected words are written
        // out above instead of calling engineKey(), which keeps this check independent of
        // KeyFactory.
        engine.set_key(reinterpret_cast<unsigned int *>(engineKey), 0);
        engine.reset_context(0, 0);
        unsigned int words[17];
        // The file holds little-endian words. Converting them on the way in and out makes the
        // comparison hold on a host of either byte order.
        for (int i = 0; i < 17; ++i)
            words[i] = qFromLittleEndian<quint32>(bytes.constData() + 4 * i);
        engine.decrypt(words, 17);
        QByteArray plain(68, Qt::Uninitialized);
        for (int i = 0; i < 17; ++i)
            qToLittleEndian<quint32>(words[i], plain.data() + 4 * i);
        QCOMPARE(plain, "ZORK" + stored);

        const Key back(KeyFactory::loadKey(QStringLiteral("password"), file));
        // Compares 65 bytes, one more than the key, so the terminating zero is checked too. For
        // "abc" the buffer must hold the three letters and 62 zeros.
        QCOMPARE(QByteArray(back.get(), 65), loaded.leftJustified(65, '\0'));
    }

    void loadErrors_data()
    {
        QTest::addColumn<int>("size"); // -1: the right key file
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("error");
        const QString invalidFile = QStringLiteral("The key file is invalid. Please try again.");
        QTest::newRow("empty") << 0 << "password" << invalidFile;
        QTest::newRow("67 bytes") << 67 << "password" << invalidFile;
        QTest::newRow("69 bytes") << 69 << "password" << invalidFile;
        QTest::newRow("wrong password") << -1 << "Password"
                                        << "The password is invalid. Please try again.";
    }
    void loadErrors()
    {
        QFETCH(int, size);
        QFETCH(QString, password);
        QFETCH(QString, error);
        const QString file = path(QStringLiteral("key.zok"));
        KeyFactory::saveKey(countingKey().constData(), QStringLiteral("password"), file);
        QByteArray bytes = read(file);
        if (size >= 0) {
            // The last argument allows cutting as well as padding: from the 68 stored bytes, 67
            // drops one, 69 adds an 'x' and 0 leaves an empty file.
            bytes = bytes.leftJustified(size, 'x', true);
            write(QStringLiteral("key.zok"), bytes);
        }
        QCOMPARE(errorOf([&] { delete[] KeyFactory::loadKey(password, file); }), error);
        // A refused load must neither change the key file nor leave another file beside it.
        QCOMPARE(read(file), bytes);
        QCOMPARE(entries(), QStringList{QStringLiteral("key.zok")});
    }

    void openAndSaveErrors()
    {
        const QString missing = path(QStringLiteral("missing.zok"));
        QCOMPARE(errorOf([&] { delete[] KeyFactory::loadKey(QStringLiteral("password"), missing); }),
                 QStringLiteral("can not open key file ") + missing);

        const QString folder = path(QStringLiteral("folder.zok"));
        // A folder under the key file's name makes the save fail, and it must still be a folder
        // afterwards.
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(errorOf([&] { KeyFactory::saveKey(countingKey().constData(), QStringLiteral("password"), folder); }),
                 QStringLiteral("can not save key file ") + folder);
        QVERIFY(QFileInfo(folder).isDir());

        // A write that fails keeps the old key file as it was.
        const QString file = write(QStringLiteral("key.zok"), QByteArray(68, 'k'));
        {
            // The limit of 10 is far below the 68 bytes of a record. The block ends the guard's
            // life before the file is read back.
            FileSizeLimit limit(10);
            QCOMPARE(errorOf([&] { KeyFactory::saveKey("new key", QStringLiteral("password"), file); }),
                     QStringLiteral("can not save key file ") + file);
        }
        QCOMPARE(read(file), QByteArray(68, 'k'));
        // The listing would also show a half-written temporary file left by the failed save.
        QCOMPARE(entries(), (QStringList{QStringLiteral("folder.zok"), QStringLiteral("key.zok")}));
    }

    // Only the first 16 digits of the hash key the engine.
    void hashesSharingTheFirstHalf()
    {
        const QByteArray key = countingKey();
        const QString a = QStringLiteral("0123456789abcdef0000000000000000");
        const QString b = QStringLiteral("0123456789abcdefffffffffffffffff");
        // Differs from the first hash in digit 16 alone, the last one that counts, and must
        // therefore be refused.
        const QString c = QStringLiteral("0123456789abcdee0000000000000000");
        const QByteArray stored = KeyFactory::sealKey(key.constData(), a);
        QCOMPARE(KeyFactory::sealKey(key.constData(), b), stored);
        const Key opened(KeyFactory::openKey(stored, b));
        // The length is taken from the terminating zero, which works because the counting key
        // contains no zero byte.
        QCOMPARE(QByteArray(opened.get()), key);
        QCOMPARE(errorOf([&] { delete[] KeyFactory::openKey(stored, c); }),
                 QStringLiteral("The password is invalid. Please try again."));
    }

    void genKey()
    {
        const Key a(KeyFactory::genKey());
        const Key b(KeyFactory::genKey());
        for (const char *k : {a.get(), b.get()}) {
            // Comes before strlen, which needs the terminator. A failed QCOMPARE returns from the
            // test, so strlen is not reached without it.
            QCOMPARE(k[64], '\0');
            QCOMPARE(int(std::strlen(k)), 64); // no zero byte among the 64
        }
        QVERIFY(std::memcmp(a.get(), b.get(), 64) != 0);
    }
};

QTEST_GUILESS_MAIN(TstKeyFactory)
#include "tst_keyfactory.moc"
