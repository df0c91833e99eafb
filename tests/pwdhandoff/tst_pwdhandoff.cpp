/*
 * Checks how an account is handed to a browser: the address is completed and judged, user name and
 * password are enciphered, and both go into an argument list or a message, while a lone password
 * goes into an enciphered clipboard block. The tests call static functions of PwdBrowserHandOff
 * and share no state, so they can run in any order. Expected cipher results are not copied from
 * the code under test: the keys are rebuilt here from the archive key, and decipherBlock() turns a
 * block back into plain bytes.
 */
#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"
#include "crypto/KeyFactory.h"
#include "crypto/mmpmc.h"
#include "passwords/PwdBrowserHandOff.h"
#include "vault/ZORPluginManager.h"

#include <QUrl>
#include <QtEndian>
#include <QtTest>

namespace
{

// Reads 257 words of four bytes, so the block must hold at least 1028 bytes; block() compares the
// size before it calls this. Bytes are taken and put back in little-endian order whatever the
// machine's own order is.
QByteArray decipherBlock(const QByteArray &block)
{
    unsigned int words[257];
    for (int i = 0; i < 257; ++i)
        words[i] = qFromLittleEndian<quint32>(block.constData() + 4 * i);
    // The key built independently: the hash's first eight characters.
    const QString hashed = KeyFactory::hash(QString::fromLatin1(CipherKeys::archiveKey().left(32)));
    // One character fills one whole word here, so an 'a' gives the word 97. This is not the
    // packing used in credentials(), where four key bytes share a word.
    unsigned int key[8];
    for (int i = 0; i < 8; ++i)
        key[i] = hashed.at(i).unicode();
    mmpmc engine;
    engine.set_key(key, 0);
    engine.reset_context(0, 0);
    engine.decrypt(words, 257);
    QByteArray plain(1028, '\0');
    for (int i = 0; i < 257; ++i)
        qToLittleEndian<quint32>(words[i], plain.data() + 4 * i);
    return plain;
}

} // namespace

class TstPwdHandOff : public QObject
{
    Q_OBJECT

private slots:
    void id()
    {
        QCOMPARE(ZORPluginManager::browserPluginId(), QStringLiteral("{6b4e2f19-a07c-4d35-8e92-f3a5c1d8e6b9}"));
    }

    void urlText_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("text");
        QTest::newRow("https with path and query") << "https://example.org/a/b?x=1&y=2"
                                                   << "https://example.org/a/b?x=1&y=2";
        // An address that starts with two slashes gets "http:" and keeps its host, but the path
        // "/path/x" is dropped.
        QTest::newRow("no scheme") << "//host.example/path/x" << "http://host.example/";
        // The escapes %2F and %3A must stay as they are: decoded, the first would split "a/b" into
        // two path parts.
        QTest::newRow("encoded slash") << "http://h/a%2Fb" << "http://h/a%2Fb";
        QTest::newRow("encoded colon") << "http://h/a%3Ab" << "http://h/a%3Ab";
        // A bare host is completed as written, never as "http:///".
        QTest::newRow("bare host with path") << "www.example.com/login"
                                             << "http://www.example.com/login";
        QTest::newRow("bare domain with path") << "example.com/login?a=1"
                                               << "http://example.com/login?a=1";
        QTest::newRow("bare address") << "192.168.1.1"
                                      << "http://192.168.1.1";
        QTest::newRow("host and port") << "localhost:8080"
                                       << "http://localhost:8080";
        QTest::newRow("domain, port and path") << "example.com:8443/x"
                                               << "http://example.com:8443/x";
        QTest::newRow("outer blanks") << "  www.example.com  "
                                      << "http://www.example.com";
        QTest::newRow("other scheme") << "ssh://host/"
                                      << "ssh://host/";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blanks") << "   "
                                << "";
    }

    void urlText()
    {
        // Both overloads, the one for a QUrl and the one for a string, must give the same text.
        // For the empty and blank rows that text is empty, and the message then starts with ",1,".
        QFETCH(QString, url);
        QFETCH(QString, text);
        const QString got = PwdBrowserHandOff::urlText(QUrl(url, QUrl::TolerantMode));
        QCOMPARE(got, text);
        QCOMPARE(PwdBrowserHandOff::urlText(url), text);
        QVERIFY(!got.startsWith(QLatin1String("http:///")));
        QVERIFY(PwdBrowserHandOff::messageText(got, QStringLiteral("c")).startsWith(text + QStringLiteral(",1,")));
    }

    void webAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("web");
        QTest::newRow("http") << "http://a.example/x" << true;
        QTest::newRow("https, capitals") << "HTTPS://A.EXAMPLE/" << true;
        QTest::newRow("ftp") << "ftp://files.example/f" << true;
        QTest::newRow("file") << "file:///home/u/run-me.desktop" << false;
        QTest::newRow("ssh") << "ssh://host/" << false;
        QTest::newRow("mailto") << "mailto:a@b.example" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("no host") << "http:///" << false;
        QTest::newRow("bad host") << "http://a b/" << false;
    }
    void webAddress()
    {
        QFETCH(QString, text);
        QFETCH(bool, web);
        // The address passes through urlText() first, so isWebAddress() judges the completed form,
        // not the raw input.
        QCOMPARE(PwdBrowserHandOff::isWebAddress(PwdBrowserHandOff::urlText(text)), web);
    }

    void credentials()
    {
        const QString enciphered = PwdBrowserHandOff::credentials(QStringLiteral("ann"), QStringLiteral("pä$w%1"));
        QVERIFY(!enciphered.isEmpty());
        QVERIFY(!enciphered.contains(QStringLiteral("ann")));
        const QByteArray keyText = CipherKeys::archiveKey().left(32);
        unsigned int key[8];
        // The 32 key bytes are packed four to a word, the first byte lowest, which gives the eight
        // words FileCipher takes.
        for (int i = 0; i < 8; ++i)
            key[i] = qFromLittleEndian<quint32>(keyText.constData() + 4 * i);
        // The cipher's text form is one-way for arbitrary words: compare with
        // the credential text enciphered under the independently built key.
        QCOMPARE(enciphered, FileCipher::encrypt(QStringLiteral("ann,pä$w%1"), key, 0, 0, 0));
        // Changing the third argument from 0 to 1 must change the result, so the comparison above
        // really pins that argument.
        QVERIFY(enciphered != FileCipher::encrypt(QStringLiteral("ann,pä$w%1"), key, 1, 0, 0));
        // Too long to go whole: nothing is handed over.
        QVERIFY(PwdBrowserHandOff::credentials(QString(100, 'u'), QString(27, 'p')).isEmpty());
        // The joining comma counts: 100 + 1 + 26 = 127 characters still go, 100 + 1 + 27 = 128 do
        // not.
        QVERIFY(!PwdBrowserHandOff::credentials(QString(100, 'u'), QString(26, 'p')).isEmpty());
    }

    void arguments()
    {
        // Without an address the list ends after the folder; with one, the address, a "1" and the
        // credentials follow. Blanks, quotes and dollar signs stay unescaped, as each value is an
        // item of its own.
        QCOMPARE(PwdBrowserHandOff::arguments(QStringLiteral("go"), 4242, QStringLiteral("/m/S F")),
                 (QStringList{"go", "4242", "0", "/m/S F"}));
        QCOMPARE(PwdBrowserHandOff::arguments(QStringLiteral("go"), 1, QStringLiteral("/s"), QStringLiteral("u\"$"),
                                              QStringLiteral("c")),
                 (QStringList{"go", "1", "0", "/s", "u\"$", "1", "c"}));
    }

    void block_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("start");
        // The length 8 takes in the closing zero: four bytes of tag, three characters and the
        // zero. The zero is compared too, because it marks where the password ends.
        QTest::newRow("three characters") << "abc" << QByteArray("ZORKabc", 8);
        QTest::newRow("empty") << "" << QByteArray("ZORK", 5);
        QTest::newRow("outside Latin-1") << QString::fromUtf8("aΩ") << QByteArray("ZORKa?", 7);
        // 4 + 1023 + 1 = 1028 bytes, so the longest password fills the block exactly; tooLong()
        // tries one character more.
        QTest::newRow("longest") << QString(1023, 'x') << QByteArray("ZORK") + QByteArray(1023, 'x') + '\0';
    }

    void block()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, start);
        const QByteArray block = PwdBrowserHandOff::clipboardBlock(password);
        QCOMPARE(block.size(), 1028);
        QVERIFY(!block.startsWith("ZORK"));
        // Just the bytes up to the closing zero are compared; what fills the rest of the block is
        // left open.
        QCOMPARE(decipherBlock(block).left(start.size()), start);
        unsigned int key[8];
        PwdBrowserHandOff::clipboardKey(key);
        for (unsigned int word : key)
            QVERIFY(word < 128);
    }

    void tooLong()
    {
        QVERIFY(PwdBrowserHandOff::clipboardBlock(QString(1024, 'x')).isEmpty());
    }
};

QTEST_MAIN(TstPwdHandOff)
#include "tst_pwdhandoff.moc"
