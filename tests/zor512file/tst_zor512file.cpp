/*
 * Checks the file, memory and text forms of FileCipher, and ZOR512Stream beneath them, against a
 * format rebuilt here from direct engine calls. roundTrip fixes the bytes of that format; the
 * other slots then take encryptFile512 as their reference. The failure cases look at the error
 * text and also at the folder and the old destination, since a failed write must leave both as
 * they were. Keys travel as bare char pointers, so their length can come from the terminating zero
 * alone.
 */
#include "ErrorOf.h"
#include "FileCipher.h"
#include "FileSizeLimit.h"
#include "FixtureFolder.h"
#include "ZOR512Stream.h"
#include "mmpmc.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <QtTest>

namespace
{
// A drive key: 64 bytes in 1..255.
QByteArray driveKey(int first = 1)
{
    QByteArray key;
    // The remainder is 0 to 254 and 1 is added, so no byte is zero and none can end the key early.
    // With first = 1 the key starts 2, 75.
    for (int i = 0; i < 64; ++i)
        key.append(char((first + i * 73) % 255 + 1));
    return key;
}

QByteArray fileBytes(int length)
{
    QByteArray data(length, Qt::Uninitialized);
    // 131 is odd, so the bytes take all 256 values before they repeat: 7, 138, 13, 144 and so on.
    // Every 512-byte piece of a long file thus has the same plaintext.
    for (int i = 0; i < length; ++i)
        data[i] = char((i * 131 + 7) & 0xFF);
    return data;
}
} // namespace

// moc needs QObject to be the first base. FixtureFolder is inherited privately and supplies the
// path, read, write and entries helpers.
class TstZOR512File : public QObject, FixtureFolder
{
    Q_OBJECT

private slots:
    // Qt Test runs init before each slot and each data row, so the exact folder listings in errors
    // do not depend on earlier cases.
    void init() { renew(); }

    // The format spelled out as engine calls: one restart, one call per
    // 512-byte piece over its whole words, a tail of 1..3 bytes left plain.
    void roundTrip_data()
    {
        QTest::addColumn<int>("length");
        // One entry per piece, giving its whole words: 511 bytes are 127 words with 3 bytes over,
        // and 513 bytes are a full piece of 128 words and then a piece of 1 byte, which has none.
        QTest::addColumn<QList<int>>("calls");
        QTest::newRow("0") << 0 << QList<int>{};
        QTest::newRow("1") << 1 << QList<int>{0};
        QTest::newRow("3") << 3 << QList<int>{0};
        QTest::newRow("4") << 4 << QList<int>{1};
        QTest::newRow("511") << 511 << QList<int>{127};
        QTest::newRow("512") << 512 << QList<int>{128};
        QTest::newRow("513") << 513 << QList<int>{128, 0};
        QTest::newRow("515") << 515 << QList<int>{128, 0};
        QTest::newRow("1024") << 1024 << QList<int>{128, 128};
        QTest::newRow("1027") << 1027 << QList<int>{128, 128, 0};
    }
    void roundTrip()
    {
        QFETCH(int, length);
        QFETCH(QList<int>, calls);
        const QByteArray key = driveKey();
        const QByteArray plain = fileBytes(length);
        const QString source = write(QStringLiteral("plain"), plain);
        const QString cipher = path(QStringLiteral("cipher"));
        const QString back = path(QStringLiteral("back"));

        FileCipher::encryptFile512(source, cipher, key.constData());
        const QByteArray enciphered = read(cipher);
        QCOMPARE(enciphered.size(), length);

        // The engine key is the first 32 bytes of the key text.
        QByteArray engineKey = key.left(32);
        mmpmc engine;
        engine.set_key(reinterpret_cast<unsigned int *>(engineKey.data()), 0);
        engine.reset_context(0, 0);
        // Starting from the plaintext leaves the tail bytes right without further work, because
        // the loop overwrites whole words only.
        QByteArray expected = plain;
        int offset = 0;
        for (int n : calls) {
            QVector<unsigned int> words(n);
            // Words are read low byte first on any host: the first bytes 07 8A 0D 90 become
            // 0x900D8A07. The same order is used to store them, otherwise the expected bytes would
            // depend on the machine.
            for (int i = 0; i < n; ++i)
                words[i] = qFromLittleEndian<quint32>(plain.constData() + offset + 4 * i);
            engine.encrypt(words.data(), unsigned(n));
            for (int i = 0; i < n; ++i)
                qToLittleEndian<quint32>(words[i], expected.data() + offset + 4 * i);
            // Steps by a whole piece even after a short one, which is harmless because a short
            // piece is the last.
            offset += 512;
        }
        QCOMPARE(enciphered, expected);
        // For lengths divisible by 4 both sides are empty; for 1 and 3 this is the whole file,
        // which stays plain.
        QCOMPARE(enciphered.right(length % 4), plain.right(length % 4));

        FileCipher::decryptFile512(cipher, back, key.constData());
        QCOMPARE(read(back), plain);
    }

    // Callers that encipher many files under one key key the engine once.
    void reusedStream()
    {
        const QByteArray key = driveKey(9);
        // Built once outside the loop: the second file must come out as if the stream were new, so
        // nothing may carry over from the first.
        ZOR512Stream stream(key.constData());
        for (int length : {1027, 600}) {
            const QString source = write(QStringLiteral("plain"), fileBytes(length));
            const QString expected = path(QStringLiteral("expected"));
            FileCipher::encryptFile512(source, expected, key.constData());

            QFile in(source);
            QSaveFile out(path(QStringLiteral("streamed")));
            QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
            QList<qint64> done;
            QVERIFY(stream.transform(ZOR512Stream::Encipher, in, out, length, [&](qint64 d) {
                done.append(d);
                return true;
            }));
            // QSaveFile writes to a temporary file, so the bytes can be read under the final name
            // only after commit.
            QVERIFY(out.commit());
            QCOMPARE(read(out.fileName()), read(expected));
            QCOMPARE(done.last(), qint64(length));
            // Progress is reported once per piece, the short one included: 1027 bytes give 1538 /
            // 512 = 3 reports and 600 bytes give 2.
            QCOMPARE(done.size(), (length + 511) / 512);
        }
    }

    void errors()
    {
        const QByteArray key = driveKey();
        const QString source = write(QStringLiteral("plain"), fileBytes(1027));
        const QString dst = path(QStringLiteral("cipher"));

        // Only the first 32 bytes count; fewer are refused before anything is opened.
        FileCipher::encryptFile512(source, dst, key.constData());
        const QByteArray enciphered = read(dst);
        // The first half equals that of key and the second half differs, so equal output shows
        // that bytes 32 to 63 have no influence.
        const QByteArray otherTail = key.left(32) + driveKey(5).left(32);
        FileCipher::encryptFile512(source, dst, otherTail.constData());
        QCOMPARE(read(dst), enciphered);
        const QString missing = path(QStringLiteral("missing"));
        const QString fresh = path(QStringLiteral("fresh"));
        // left makes a new array with its own terminating zero, so the callee sees 31 characters.
        const QByteArray shortKey = key.left(31);
        // The source does not exist either, so getting the key message and not the open message
        // proves that the key is checked first. A null key must be refused in the same way,
        // without being read.
        QCOMPARE(errorOf([&] { FileCipher::encryptFile512(missing, fresh, shortKey.constData()); }),
                 QStringLiteral("Invalid key length to encrypt file."));
        QCOMPARE(errorOf([&] { FileCipher::decryptFile512(missing, fresh, nullptr); }),
                 QStringLiteral("Invalid key length to decrypt file."));

        // An unreadable source creates nothing.
        QCOMPARE(errorOf([&] { FileCipher::decryptFile512(missing, fresh, key.constData()); }),
                 QStringLiteral("cannot open file for read ") + missing);
        QCOMPARE(entries(), (QStringList{QStringLiteral("cipher"), QStringLiteral("plain")}));

        // A destination that cannot be created is an exception, not the end of the program.
        const QString nowhere = path(QStringLiteral("no folder/cipher"));
        // Only the start is compared, since the system's own error text follows.
        QVERIFY(errorOf([&] {
                    FileCipher::encryptFile512(source, nowhere, key.constData());
                }).startsWith(QStringLiteral("Unable to create file ") + nowhere + QStringLiteral("\nerror:")));

        // A failed write keeps the previous destination, even when the bytes
        // were still buffered when the file was to be committed.
        {
            // The 1027 bytes exceed the limit. Another key is used so that the old and the new
            // content differ, and a replaced destination could not go unnoticed. The braces end
            // the limit before the checks that follow.
            FileSizeLimit limit(100);
            QCOMPARE(errorOf([&] { FileCipher::encryptFile512(source, dst, driveKey(3).constData()); }),
                     QStringLiteral("cannot write file ") + dst);
        }
        QCOMPARE(read(dst), enciphered);
        QCOMPARE(entries(), (QStringList{QStringLiteral("cipher"), QStringLiteral("plain")}));

        // The format has no check: a wrong key gives garbage of the right length.
        const QString back = path(QStringLiteral("back"));
        FileCipher::decryptFile512(dst, back, driveKey(2).constData());
        QCOMPARE(read(back).size(), 1027);
        QVERIFY(read(back) != fileBytes(1027));
    }

    // The memory forms give the file forms' bytes, and write and read the
    // same files with the same failures.
    void memoryForms()
    {
        const QByteArray key = driveKey(4);
        // These lengths cover an empty file, a tail without words, one full piece, a full piece
        // with a tail, and 5003 = 9 * 512 + 395, where the last piece has 98 words and 3 plain
        // bytes.
        for (int length : {0, 3, 512, 513, 5003}) {
            const QByteArray plain = fileBytes(length);
            const QString source = write(QStringLiteral("plain"), plain);
            const QString cipher = path(QStringLiteral("cipher"));
            FileCipher::encryptFile512(source, cipher, key.constData());
            QCOMPARE(FileCipher::encryptBytes512(plain, key.constData()), read(cipher));
            QCOMPARE(FileCipher::decryptBytes512(read(cipher), key.constData()), plain);
            QCOMPARE(FileCipher::readFile512(cipher, key.constData()), plain);
            const QString written = path(QStringLiteral("written"));
            FileCipher::writeFile512(plain, written, key.constData());
            QCOMPARE(read(written), read(cipher));
        }

        // After the loop this file still holds the 5003-byte result; each failed write below must
        // leave exactly these bytes.
        const QString cipher = path(QStringLiteral("cipher"));
        const QByteArray before = read(cipher);
        QCOMPARE(errorOf([&] { FileCipher::writeFile512("x", cipher, key.left(31).constData()); }),
                 QStringLiteral("Invalid key length to encrypt file."));
        {
            FileSizeLimit limit(100);
            QCOMPARE(errorOf([&] { FileCipher::writeFile512(fileBytes(1000), cipher, key.constData()); }),
                     QStringLiteral("cannot write file ") + cipher);
        }
        QCOMPARE(read(cipher), before);
        {
            // One byte past what readFile512 takes: never written.
            const QByteArray tooLarge((256 << 20) + 1, 'a');
            // A write that succeeded here would make a file that readFile512 could not read back,
            // so the size is refused with the usual write error and the old file stays.
            QCOMPARE(errorOf([&] { FileCipher::writeFile512(tooLarge, cipher, key.constData()); }),
                     QStringLiteral("cannot write file ") + cipher);
        }
        QCOMPARE(read(cipher), before);
        // A folder in the place of the destination makes opening fail, which gives the create
        // message and not the write message.
        QVERIFY(QDir(path()).mkdir(QStringLiteral("folder")));
        const QString folder = path(QStringLiteral("folder"));
        QVERIFY(errorOf([&] { FileCipher::writeFile512("x", folder, key.constData()); })
                    .startsWith(QStringLiteral("Unable to create file ") + folder));
        const QString missing = path(QStringLiteral("missing"));
        QCOMPARE(errorOf([&] { FileCipher::readFile512(missing, key.constData()); }),
                 QStringLiteral("cannot open file for read ") + missing);
    }

    // Only the first 128 words are enciphered.
    void text()
    {
        QString text;
        // The characters stay within 0x21 to 0x7E, all printable, and repeat after 94 because 7
        // and 94 share no factor.
        for (int i = 0; i < 200; ++i)
            text.append(QChar(0x21 + (i * 7) % 94));
        // An array and not a literal pointer, as encrypt takes a non-const key; it has 32
        // characters, the full engine key, and a terminating zero.
        char key[] = "0123456789abcdefghijklmnopqrstuv";
        const QString enciphered = FileCipher::encrypt(text, reinterpret_cast<unsigned int *>(key), 0, 0, 0);
        // 200 characters less the 128 enciphered ones leave 72, which must come through unchanged
        // at the end.
        QVERIFY(enciphered.endsWith(text.right(72)));
        QVERIFY(enciphered.chopped(72) != text.left(128));
    }
};

QTEST_GUILESS_MAIN(TstZOR512File)
#include "tst_zor512file.moc"
