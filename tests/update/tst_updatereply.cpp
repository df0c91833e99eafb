// The update check's pure parts: the request's query, the system text, the
// result of an error code and the reading of the service's reply.
#include "UpdateCheck.h"
#include "ZORLogger.h"

#include <QTemporaryDir>
#include <QtTest>

// Checks functions of UpdateCheck against tables of input and expected output, with no service or
// window. Before each test init points the log sink at m_lines, so that resultOf can tell a quiet
// result from a logged one; cleanup takes the sink off again. Qt Test runs a _data slot first and
// then the slot of the same name once per row. The reply tests hand raw bytes to readReply and
// compare the texts it returns.
class TstUpdateReply : public QObject
{
    Q_OBJECT

    QList<QByteArray> m_lines;

    // Counts the lines whose second space-separated field is exactly this letter. A line with
    // fewer fields gives an empty value there and adds 0.
    int linesAt(char level) const
    {
        int n = 0;
        for (const QByteArray &line : m_lines)
            n += line.split(' ').value(1) == QByteArray(1, level);
        return n;
    }

private slots:
    void init()
    {
        m_lines.clear();
        ZORLogger::setOutputSink([this](const QByteArray &line) { m_lines << line; });
    }
    // The lambda set by init captures this object, so it is not left installed between tests.
    void cleanup() { ZORLogger::setOutputSink({}); }

    void macOsText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // Codes 5, 6, 10 and 11 give the minor version code minus 2, so 5 reads 10.3. For 12, 0
        // and 4 the text carries the code itself.
        QTest::newRow("10.3") << 5 << "MacOS_X_10.3";
        QTest::newRow("10.4") << 6 << "MacOS_X_10.4";
        QTest::newRow("10.8") << 10 << "MacOS_X_10.8";
        QTest::newRow("10.9") << 11 << "MacOS_X_10.9";
        QTest::newRow("10.10") << 12 << "MacOS_X_12";
        QTest::newRow("unknown") << 0 << "MacOS_X_0";
        QTest::newRow("below") << 4 << "MacOS_X_4";
    }
    void macOsText()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(UpdateCheck::macOsText(code), text);
    }

    void versionText() { QCOMPARE(UpdateCheck::versionText(), QStringLiteral("5.4.19")); }

    void requestUrlKeepsOrdinaryValues()
    {
        UpdateCheck::Request r;
        r.version = "5.4.19";
        r.language = "en_US";
        r.productId = "0x1234";
        r.vendorId = "0xabcd";
        r.serial = "ABC123";
        r.osVersion = "Linux_debian_12";
        r.vaultExists = false;
        // The base path stays in front of the script path. Comparing encoded bytes makes the order
        // of the parameters count too, and vaultExists false has to appear as 0.
        const QUrl url = UpdateCheck::requestUrl(QUrl("https://h.example/prefix/"), r);
        QCOMPARE(url.toEncoded(),
                 QByteArray("https://h.example/prefix/software/checkforupdates.php?ver=5.4.19&os=mac&lang=en_US"
                            "&rel=vennox&pid=0x1234&vid=0xabcd&ser=ABC123&osver=Linux_debian_12&isVault=0"));
    }

    // The column answered separates an error sent by the server from silence: 203 with an answer
    // gives 2, 4 without one gives 3. A refused proxy stands apart, with result 1 and no log line.
    void resultOf_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("errorLines");
        QTest::newRow("success") << 0 << true << 0 << 0;
        QTest::newRow("proxy refused") << 101 << false << 1 << 0;
        QTest::newRow("connection refused") << 1 << false << 3 << 1;
        QTest::newRow("host not found") << 3 << false << 3 << 1;
        QTest::newRow("time-out") << 4 << false << 3 << 1;
        QTest::newRow("unknown network") << 99 << false << 3 << 1;
        QTest::newRow("not found") << 203 << true << 2 << 1;
        QTest::newRow("server error") << 401 << true << 2 << 1;
    }
    void resultOf()
    {
        QFETCH(int, code);
        QFETCH(bool, answered);
        QFETCH(int, result);
        QFETCH(int, errorLines);
        QCOMPARE(UpdateCheck::resultOf(code, code ? QStringLiteral("went wrong") : QString(), answered), result);
        QCOMPARE(linesAt('E'), errorLines);
        // With the count above, this shows that no line of another level was written.
        QCOMPARE(m_lines.size(), errorLines);
        if (errorLines)
            QVERIFY2(m_lines.first().trimmed().endsWith("\"went wrong\""), m_lines.first().constData());
    }

    void readReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("url");

        QTest::newRow("all three") << QByteArray("<r><ReleaseNote>n</ReleaseNote><version>6.0</version>"
                                                 "<url>https://h/u.zup</url></r>")
                                   << "n"
                                   << "6.0"
                                   << "https://h/u.zup";
        // Document order decides, not depth: the later url nearer the root is ignored.
        QTest::newRow("first url wins, nested deeper")
            << QByteArray("<r><a><b><url>first</url></b></a><url>second</url></r>") << ""
            << ""
            << "first";
        // Names must match exactly, so URL and x:url are passed over.
        QTest::newRow("case and prefix do not count")
            << QByteArray("<r><URL>a</URL><x:url xmlns:x=\"urn:x\">b</x:url><url>c</url></r>") << ""
            << ""
            << "c";
        // The text of children, CDATA and entities is joined in order: a, b, <c> and &.
        QTest::newRow("markup, CDATA and entities")
            << QByteArray("<r><ReleaseNote>a<b>b</b><![CDATA[<c>]]>&amp;</ReleaseNote></r>") << "ab<c>&"
            << ""
            << "";
        QTest::newRow("missing elements") << QByteArray("<r><version>7</version></r>") << ""
                                          << "7"
                                          << "";
        QTest::newRow("plain text") << QByteArray("no update today") << ""
                                    << ""
                                    << "";
        QTest::newRow("empty") << QByteArray() << ""
                               << ""
                               << "";
        // The url was complete before the mismatched tag, yet nothing of a broken document is
        // returned.
        QTest::newRow("parse error after the element") << QByteArray("<r><url>a</url><x></r>") << ""
                                                       << ""
                                                       << "";
        QTest::newRow("UTF-8 by default")
            << QString("<r><ReleaseNote>Änderungen 更新</ReleaseNote></r>").toUtf8() << QString("Änderungen 更新") << ""
            << "";
        // Byte C4 is Ä in ISO-8859-1 but not valid UTF-8 here, so the declared encoding must be
        // followed. The escape ends at n, which is no hex digit.
        QTest::newRow("ISO-8859-1 declared")
            << QByteArray(
                   "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><ReleaseNote>\xc4nderung</ReleaseNote></r>")
            << QString("Änderung") << ""
            << "";

        // A walk calling itself for each level would need 100000 stack frames to reach this url.
        QByteArray deep;
        for (int i = 0; i < 100000; ++i)
            deep += "<a>";
        deep += "<url>x</url>";
        for (int i = 0; i < 100000; ++i)
            deep += "</a>";
        QTest::newRow("100000 nested elements") << deep << ""
                                                << ""
                                                << "x";
        // Each entity repeats the one before ten times: a has 10 characters, b 100, and f would
        // have 1000000. Even the plain url after the note is expected to come back empty.
        QTest::newRow("nested entity expansion")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                          "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                          "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]><r><ReleaseNote>&f;</ReleaseNote>"
                          "<url>u</url></r>")
            << ""
            << ""
            << "";
    }
    void readReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, note);
        QFETCH(QString, version);
        QFETCH(QString, url);
        const UpdateCheck::Reply reply = UpdateCheck::readReply(body);
        QCOMPARE(reply.releaseNote, note);
        QCOMPARE(reply.version, version);
        QCOMPARE(reply.url, url);
    }

    // The external entity names a real file with known content; a reader that followed it would
    // show the marker in one of the two texts.
    void readReplyLoadsNoLocalFile()
    {
        QTemporaryDir dir;
        const QString secret = dir.filePath("secret.txt");
        QFile f(secret);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("TOPSECRET");
        // Closing flushes the marker to disk. Without it a reader that opened the file might find
        // it empty, and the test would prove nothing.
        f.close();
        const QByteArray body = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + secret.toUtf8() +
                                "\">]><r><ReleaseNote>&x;</ReleaseNote><url>&x;</url></r>";
        const UpdateCheck::Reply reply = UpdateCheck::readReply(body);
        QVERIFY(!reply.releaseNote.contains("TOPSECRET"));
        QVERIFY(!reply.url.contains("TOPSECRET"));
    }
};

QTEST_GUILESS_MAIN(TstUpdateReply)
#include "tst_updatereply.moc"
