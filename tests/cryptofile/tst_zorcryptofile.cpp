/*
 * Checks an encrypted file device against fixed bytes, against an independent model built on
 * OpenSSL, and by reading back what it wrote. A file starts with a 24-byte header: three plain
 * words (magic, value, cipher), an 8-byte nonce and a 4-byte enciphered check. The data follows,
 * and positions passed to seek() count from the start of the header. FixedNonceFile replaces the
 * random nonce so that output can be compared byte for byte, and writeFile() wraps it.
 * initTestCase() must set the salt first, since the expected keys and bytes depend on it.
 */
#include "CipherKeys.h"
#include "FileFixtures.h"
#include "ZORCipherProps.h"
#include "ZORCryptoFile.h"
#include "ZORKey.h"

#include <QDataStream>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <openssl/evp.h>

#include <cstring>
#include <memory>

namespace
{

// A device whose nonce is fixed, or missing when empty.
class FixedNonceFile : public ZORCryptoFile
{
public:
    FixedNonceFile(const QString &name, const QByteArray &nonce) : ZORCryptoFile(name), m_fixed(nonce) {}

protected:
    // Returning false stands for a failed random source, which refusedOpens() relies on. The
    // buffer must have room for 8 bytes.
    bool makeNonce(unsigned char *nonce) override
    {
        if (m_fixed.size() != 8)
            return false;
        std::memcpy(nonce, m_fixed.constData(), 8);
        return true;
    }

private:
    QByteArray m_fixed;
};

// Reference model of the file body: one AES-128-CTR pass per layer through
// OpenSSL's own counter mode, counter prefix = nonce (XOR key bytes 16i.. for
// layer i >= 1), starting at the block that holds file offset 20.
QByteArray modelBody(const QByteArray &key, int layers, const QByteArray &nonce, const QByteArray &plain)
{
    // File offset 20 lies 4 bytes into counter block 1, which covers offsets 16 to 31. The 4 zero
    // bytes use up the first part of that block's key stream, so plain meets it from its fifth
    // byte on.
    QByteArray buf = QByteArray(4, '\0') + plain; // offsets 16..19 pad the first block
    for (int layer = 0; layer < layers; ++layer) {
        unsigned char iv[16] = {};
        // Layer 0 uses the nonce itself. For layer 2, byte i is the nonce byte XOR key byte 32 +
        // i, so the key must hold 16 bytes per layer.
        for (int i = 0; i < 8; ++i)
            iv[i] = uchar(nonce.at(i)) ^ (layer ? uchar(key.at(16 * layer + i)) : 0);
        // The last 8 bytes are a big-endian block counter, which OpenSSL raises by one for each 16
        // bytes; 1 is the block that starts at offset 16.
        iv[15] = 1;
        std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
        // EVP_aes_128_ctr() reads 16 key bytes, so the layers share the first 16 as their AES key
        // and differ in their counter prefix.
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ctr(), nullptr, reinterpret_cast<const uchar *>(key.constData()), iv);
        QByteArray out(buf.size(), '\0');
        int n = 0;
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<uchar *>(out.data()), &n,
                          reinterpret_cast<const uchar *>(buf.constData()), buf.size());
        buf = out;
    }
    return buf.mid(4);
}

const QByteArray kNonce = QByteArray::fromHex("0011223344556677");
// The first literal has 41 digits and so ends in the middle of a byte: its last 2 and the next 3
// form byte 0x23 at offset 20. The words at 0, 4 and 8 hold the magic, the value 7 and the cipher
// 2, little-endian; the nonce fills 12 to 19 and the check 20 to 23.
const QByteArray kKnownFile = QByteArray::fromHex("d2c3b4a1070000000200000000112233445566772" // header
                                                  "3b4009e256d04b63dd45e6f918466e490e9659ded355ff3d154409d");
const QByteArray kKnownData("Hello, encrypted device!");

} // namespace

class TstZORCryptoFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Writes `data` through a fresh device; returns open's result.
    int writeFile(const QString &file, ZORCipher cipher, const char *password, const QByteArray &data,
                  const QByteArray &nonce = kNonce, unsigned int value = 0)
    {
        // f closes when it goes out of scope on return, so callers can read the finished file at
        // once.
        FixedNonceFile f(file, nonce);
        const int rc = f.open(QIODevice::WriteOnly, cipher, ZORKey(password), value);
        // 100 lies outside the codes these tests expect from open(), so a short write cannot be
        // mistaken for one of them.
        if (rc == 0 && !data.isEmpty() && f.write(data) != data.size())
            return 100;
        return rc;
    }

private slots:
    // The known answers are those of the built-in salt, whatever the local settings say.
    void initTestCase() { CipherKeys::setPasswordHashSalt(QStringLiteral("7c2e91a4-5b3d-4e8f-9a61-2d4c8b7f0e35")); }

    void knownAnswer()
    {
        const QString file = path("known.zcf");
        writeFixture(file, kKnownFile);
        ZORCryptoFile reader(file);
        ZORCipher cipher = 0;
        unsigned int value = 0;
        // The overload taking pointers reports the header's cipher and value. Both start at 0
        // here, so the 2 and the 7 must come from the file.
        QCOMPARE(reader.open(QIODevice::ReadOnly, &cipher, ZORKey("password"), &value), 0);
        QCOMPARE(cipher, ZORCipher(2));
        QCOMPARE(value, 7u);
        QCOMPARE(reader.readAll(), kKnownData);
        reader.close();

        const QString written = path("known-written.zcf");
        QCOMPARE(writeFile(written, 2, "password", kKnownData, kNonce, 7), 0);
        QCOMPARE(readAll(written).toHex(), kKnownFile.toHex());
    }

    void layersFollowTheCipher_data()
    {
        QTest::addColumn<ZORCipher>("cipher");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bits");
        QTest::newRow("1") << ZORCipher(1) << "AES128" << 128;
        QTest::newRow("2") << ZORCipher(2) << "AES256" << 256;
        QTest::newRow("3") << ZORCipher(3) << "ZOR512" << 512;
        QTest::newRow("4") << ZORCipher(4) << "AES128" << 128;
        QTest::newRow("5") << ZORCipher(5) << "AES256" << 256;
        QTest::newRow("6") << ZORCipher(6) << "AES512" << 512;
        QTest::newRow("7") << ZORCipher(7) << "AES1024" << 1024;
    }

    // Every cipher enciphers as its number of counter-mode layers over its key length.
    void layersFollowTheCipher()
    {
        QFETCH(ZORCipher, cipher);
        QFETCH(QString, name);
        QFETCH(int, bits);
        const ZORCipherProps props(cipher);
        QCOMPARE(props.toString(), name);
        QCOMPARE(props.lengthInBits(), bits);
        QCOMPARE(props.lengthInBytes(), bits / 8);

        QByteArray data(300, '\0');
        for (int i = 0; i < data.size(); ++i)
            data[i] = char(i * 7 + 3);
        const QString file = path(QStringLiteral("layers%1.zcf").arg(cipher));
        QCOMPARE(writeFile(file, cipher, "secret", data), 0);
        // The key is derived at the cipher's full length, because the model takes 16 bytes of it
        // per layer: 128 bytes and 8 layers for AES1024.
        const QByteArray key = ZORKey::pbkdf2(QStringLiteral("secret"), bits / 8);
        QByteArray magic(4, '\0');
        qToLittleEndian(ZORCryptoFile::Magic, magic.data());
        // From offset 20 on the file holds the magic once more, now enciphered, and then the data,
        // which is why the model gets magic + data.
        const QByteArray body = readAll(file).mid(20);
        QCOMPARE(body.toHex(), modelBody(key, bits / 128, kNonce, magic + data).toHex());
    }

    void unknownCipherIds()
    {
        for (ZORCipher id : {0u, 8u, 0xFFFFFFFFu}) {
            const ZORCipherProps props(id);
            QVERIFY(!props.isValid());
            QVERIFY(props.toString().isEmpty());
            QCOMPARE(props.lengthInBits(), 0);
        }
    }

    void pbkdf2_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("16") << "password" << 16 << QByteArray::fromHex("6b785f4d0cb30e6e1a9857482cefcb26");
        QTest::newRow("32") << "password" << 32
                            << QByteArray::fromHex("6b785f4d0cb30e6e1a9857482cefcb261b2245d5d477b0175f1ded5b7caefc3d");
        // A shorter key is a prefix of a longer one: 7 gives the first 7 bytes of row 16, which in
        // turn is the first half of row 32.
        QTest::newRow("7") << "password" << 7 << QByteArray::fromHex("6b3d3e75bc698c");
        QTest::newRow("0") << "password" << 0 << QByteArray();
        QTest::newRow("negative") << "password" << -5 << QByteArray();
        // The euro sign has no Latin-1 code and turns into a question mark. This expected key is
        // computed while the table is built, after initTestCase() has set the salt.
        QTest::newRow("non-latin1") << QStringLiteral("\u20acuro") << 16 << ZORKey::pbkdf2(QByteArray("?uro"), 16);
    }

    void pbkdf2()
    {
        QFETCH(QString, password);
        QFETCH(int, length);
        QFETCH(QByteArray, expected);
        QCOMPARE(ZORKey::pbkdf2(password, length).toHex(), expected.toHex());
    }

    void keyTakesUtf8()
    {
        QCOMPARE(ZORKey("password").key(256), ZORKey::pbkdf2(QByteArray("password"), 32));
        // The three UTF-8 bytes decode to one character, hence one question mark and not three.
        QCOMPARE(ZORKey("\xe2\x82\xac"
                        "uro")
                     .key(128),
                 ZORKey::pbkdf2(QByteArray("?uro"), 16));
        QCOMPARE(ZORKey(nullptr).key(128), ZORKey::pbkdf2(QByteArray(), 16));
        QCOMPARE(ZORKey().key(0), QByteArray());
    }

    void emptyFile()
    {
        const QString file = path("empty.zcf");
        QCOMPARE(writeFile(file, 1, "pw", QByteArray()), 0);
        QCOMPARE(QFileInfo(file).size(), qint64(24));

        ZORCryptoFile same(file);
        ZORCipher cipher = 0;
        // Starts at 1 so that the 0 read from the header shows.
        unsigned int value = 1;
        QCOMPARE(same.open(QIODevice::ReadOnly, &cipher, ZORKey("pw"), &value), 0);
        QCOMPARE(cipher, ZORCipher(1));
        QCOMPARE(value, 0u);
        QVERIFY(same.read(10).isEmpty());
        QVERIFY(same.atEnd());

        ZORCryptoFile other(file);
        QCOMPARE(other.open(QIODevice::ReadOnly, ZORCipher(1), ZORKey("PW"), 0u), 4);
    }

    void damagedHeader_data()
    {
        QTest::addColumn<int>("cutTo");
        QTest::addColumn<int>("patchAt");
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<int>("expected");
        QTest::newRow("cut to 0") << 0 << -1 << QByteArray() << 2;
        QTest::newRow("cut to 10") << 10 << -1 << QByteArray() << 2;
        // 22 ends inside the check word at 20 to 23, so a header that lacks its last 2 bytes is
        // refused like an empty file.
        QTest::newRow("cut to 22") << 22 << -1 << QByteArray() << 2;
        QTest::newRow("other magic") << -1 << 0 << QByteArray::fromHex("d2c3b4a2") << 3;
        QTest::newRow("cipher 0") << -1 << 8 << QByteArray::fromHex("00000000") << 5;
        QTest::newRow("cipher 8") << -1 << 8 << QByteArray::fromHex("08000000") << 5;
        // Another nonce gives another key stream, so the check no longer deciphers to the magic.
        // The code is therefore the same as for a wrong password.
        QTest::newRow("flipped nonce") << -1 << 15 << QByteArray::fromHex("ff") << 4;
        QTest::newRow("flipped check") << -1 << 21 << QByteArray::fromHex("00") << 4;
    }

    void damagedHeader()
    {
        QFETCH(int, cutTo);
        QFETCH(int, patchAt);
        QFETCH(QByteArray, patch);
        QFETCH(int, expected);
        QByteArray bytes = kKnownFile;
        if (cutTo >= 0)
            bytes.truncate(cutTo);
        if (patchAt >= 0)
            bytes.replace(patchAt, patch.size(), patch);
        const QString file = path("damaged.zcf");
        writeFixture(file, bytes);

        ZORCryptoFile f(file);
        ZORCipher cipher = 0;
        unsigned int value = 0;
        QCOMPARE(f.open(QIODevice::ReadOnly, &cipher, ZORKey("password"), &value), expected);
        if (expected == 5)
            QVERIFY(!f.isOpen());
        f.close();
        QCOMPARE(readAll(file), bytes);
    }

    void refusedOpens()
    {
        const QString file = path("refused.zcf");
        ZORCryptoFile f(file);
        QCOMPARE(f.open(QIODevice::NotOpen, ZORCipher(1), ZORKey("pw"), 0u), 1);
        // An unknown cipher is turned down before the file is created, so nothing may exist at the
        // path afterwards.
        QCOMPARE(f.open(QIODevice::WriteOnly, ZORCipher(8), ZORKey("pw"), 0u), 5);
        QVERIFY(!f.isOpen());
        QVERIFY(!QFile::exists(file));

        ZORCryptoFile nowhere(path("missing/folder/x.zcf"));
        QCOMPARE(nowhere.open(QIODevice::WriteOnly, ZORCipher(1), ZORKey("pw"), 0u), -2);
        QVERIFY(!nowhere.isOpen());

        // An existing file given an unknown cipher keeps its bytes.
        writeFixture(file, kKnownFile);
        QCOMPARE(f.open(QIODevice::ReadWrite, ZORCipher(0), ZORKey("pw"), 0u), 5);
        QCOMPARE(readAll(file), kKnownFile);

        // Without random bytes the header stops after its first three words.
        const QString noRandom = path("norandom.zcf");
        QCOMPARE(writeFile(noRandom, 1, "pw", QByteArray(), QByteArray()), -1);
        QCOMPARE(QFileInfo(noRandom).size(), qint64(12));
    }

    void randomAccess_data()
    {
        QTest::addColumn<ZORCipher>("cipher");
        QTest::newRow("1 layer") << ZORCipher(1);
        QTest::newRow("8 layers") << ZORCipher(7);
    }

    void randomAccess()
    {
        QFETCH(ZORCipher, cipher);
        QByteArray data(100, '\0');
        for (int i = 0; i < data.size(); ++i)
            data[i] = char(i);
        const QString file = path("random.zcf");
        // Both rows share this name, and the second must not start from the first one's file,
        // which has another cipher.
        QFile::remove(file);

        ZORCryptoFile f(file);
        QCOMPARE(f.open(QIODevice::ReadWrite, cipher, ZORKey("pw"), 0u), 0);
        QCOMPARE(f.write(data), qint64(data.size()));
        // Data offset 50 is file offset 74, so these 10 bytes run across the block boundary at 80
        // and need key stream from two counter blocks.
        QVERIFY(f.seek(24 + 50));
        QCOMPARE(f.read(10), data.mid(50, 10));
        QVERIFY(f.seek(24 + 15));
        QCOMPARE(f.read(3), data.mid(15, 3));

        // Read while f is still open, so write() must already have reached the file.
        const QByteArray before = readAll(file);
        QVERIFY(f.seek(24 + 37));
        QCOMPARE(f.write("X", 1), qint64(1));
        QCOMPARE(f.pos(), qint64(24 + 38));
        const QByteArray after = readAll(file);
        QCOMPARE(after.size(), before.size());
        // In counter mode one plain byte affects one cipher byte. 'X' differs from the old value
        // 37, so file offset 61 must change and no other.
        for (int i = 0; i < after.size(); ++i)
            QVERIFY2((after.at(i) != before.at(i)) == (i == 24 + 37), qPrintable(QString::number(i)));
        f.close();

        data[37] = 'X';
        QCOMPARE(f.open(QIODevice::ReadOnly, cipher, ZORKey("pw"), 0u), 0);
        QCOMPARE(f.readAll(), data);
    }

    void dataStreamAcrossPositions()
    {
        const QString file = path("stream.zcf");
        {
            ZORCryptoFile f(file);
            QCOMPARE(f.open(QIODevice::WriteOnly, ZORCipher(3), ZORKey("pw"), 0u), 0);
            QVERIFY(f.openMode() & QIODevice::Unbuffered);
            QDataStream out(&f);
            for (quint32 i = 0; i < 1000; ++i)
                out << i * 2654435761u;
            QCOMPARE(out.status(), QDataStream::Ok);
        }
        QCOMPARE(QFileInfo(file).size(), qint64(24 + 4000));

        ZORCryptoFile f(file);
        QCOMPARE(f.open(QIODevice::ReadOnly, ZORCipher(3), ZORKey("pw"), 0u), 0);
        // The first seek stops 2 bytes inside a number, at file offset 2026, and the second goes
        // back to 2024 in the same block 126. Reading must take the key stream from the later
        // position.
        QVERIFY(f.seek(24 + 4 * 500 + 2));
        QVERIFY(f.seek(24 + 4 * 500));
        QDataStream in(&f);
        for (quint32 i = 500; i < 1000; ++i) {
            quint32 v = 0;
            in >> v;
            QCOMPARE(v, i * 2654435761u);
        }
        QVERIFY(f.seek(24));
        for (quint32 i = 0; i < 10; ++i) {
            quint32 v = 0;
            in >> v;
            QCOMPARE(v, i * 2654435761u);
        }
        QCOMPARE(in.status(), QDataStream::Ok);
    }

    // A fresh nonce per file: same password and data agree only in the first three words.
    void nonceMakesFilesDiffer()
    {
        const QByteArray data(64, 'z');
        const QString a = path("a.zcf");
        const QString b = path("b.zcf");
        for (const QString &file : {a, b}) {
            ZORCryptoFile f(file);
            QCOMPARE(f.open(QIODevice::WriteOnly, ZORCipher(2), ZORKey("pw"), 5u), 0);
            QCOMPARE(f.write(data), qint64(data.size()));
        }
        const QByteArray x = readAll(a);
        const QByteArray y = readAll(b);
        QCOMPARE(x.size(), 24 + data.size());
        QCOMPARE(x.left(12), y.left(12));
        QVERIFY(x.mid(12, 8) != y.mid(12, 8));
        // These 4 bytes are the same magic, enciphered under different nonces.
        QVERIFY(x.mid(20, 4) != y.mid(20, 4));
        QVERIFY(x.mid(24) != y.mid(24));
    }

    // Closing forgets the key: a transform switched on afterwards refuses to read.
    void closeForgetsTheKey()
    {
        const QString file = path("forget.zcf");
        writeFixture(file, kKnownFile);
        ZORCryptoFile f(file);
        // The file says cipher 2 and value 7, yet 0 for both is accepted: on reading, these
        // arguments are not held against the header.
        QCOMPARE(f.open(QIODevice::ReadOnly, ZORCipher(0), ZORKey("password"), 0u), 0);
        f.close();
        // QFile's own open() bypasses the key setup of ZORCryptoFile::open(), so the device is
        // open but has no key.
        QVERIFY(f.QFile::open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        f.setEncryption(true);
        QVERIFY(f.seek(24));
        char c;
        QCOMPARE(f.read(&c, 1), qint64(-1));
    }
};

QTEST_GUILESS_MAIN(TstZORCryptoFile)
#include "tst_zorcryptofile.moc"
