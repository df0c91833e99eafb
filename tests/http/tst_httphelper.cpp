/*
 * Drives HttpHelper against a loopback server and checks what it leaves in error, errorString and
 * response once isRunning() turns false. Each test builds its own server and helper, so rows share
 * nothing but the captured log lines, which init() empties before each run. A request is started,
 * waited for with the QTRY macros, which keep the event loop turning, and then compared with both
 * the helper's result and what the server recorded. The certificate test also reads the log lines
 * collected through the sink.
 */
#include "HttpHelper.h"
#include "LoopbackHttpServer.h"
#include "TestData.h"
#include "ZORLogger.h"

#include <QNetworkReply>
#include <QSslCertificate>
#include <QtTest>

class TstHttpHelper : public QObject
{
    Q_OBJECT

    QByteArrayList m_logLines;

private slots:
    void init()
    {
        m_logLines.clear();
        // The lambda holds a raw pointer to this object, so cleanup() has to take it out again
        // after each test.
        ZORLogger::setOutputSink([this](const QByteArray &line) { m_logLines << line; });
    }
    void cleanup() { ZORLogger::setOutputSink({}); }

    void requests_data()
    {
        QTest::addColumn<qulonglong>("timeOut");
        QTest::addColumn<int>("delay");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("errorText");
        QTest::addColumn<QString>("response");

        // The explicit length 5 keeps the bytes after the NUL; without it the array would end at
        // "ab" and the row would prove nothing.
        QTest::newRow("reply before the time-out, cut at NUL")
            << qulonglong(5000) << 0 << QByteArray("ab\0cd", 5) << false << 0 << QString() << QStringLiteral("ab");
        // Each byte becomes the code point of the same value: 0xe9 gives U+00E9 and the final 0xa0
        // gives U+00A0, which must not be trimmed as a blank.
        QTest::newRow("bytes above 127 are Latin-1") << qulonglong(0) << 0 << QByteArray("caf\xe9 \xa0") << false << 0
                                                     << QString() << QStringLiteral("caf\u00e9 \u00a0");
        // The reply is held for 1000 ms against a limit of 200 ms, so the limit is reached first
        // and the late body must not show up in response.
        QTest::newRow("timed out") << qulonglong(200) << 1000 << QByteArray("late") << false << 4
                                   << QStringLiteral("The connection to the remote server is timed out") << QString();
        // A time-out of 0 sets no limit: the same 1000 ms delay as in the row above now ends with
        // the body.
        QTest::newRow("no time-out waits")
            << qulonglong(0) << 1000 << QByteArray("late") << false << 0 << QString() << QStringLiteral("late");
        QTest::newRow("refused port") << qulonglong(0) << 0 << QByteArray() << true
                                      << int(QNetworkReply::ConnectionRefusedError)
                                      << QStringLiteral("Connection refused") << QString();
    }

    void requests()
    {
        QFETCH(qulonglong, timeOut);
        QFETCH(int, delay);
        QFETCH(QByteArray, body);
        QFETCH(bool, refused);
        QFETCH(int, error);
        QFETCH(QString, errorText);
        QFETCH(QString, response);

        LoopbackHttpServer server;
        QVERIFY(server.start());
        server.setReply(body, delay);
        QUrl url = server.baseUrl();
        // Only the port changes. The server keeps running but gets no request in this row, which
        // is why its counters are checked for the other rows only.
        if (refused)
            url.setPort(LoopbackHttpServer::refusedPort());
        url.setPath(QStringLiteral("/check"));

        HttpHelper h;
        QVERIFY(!h.isRunning());
        // Aborting a helper that has not started anything must leave it idle, with error 0 and
        // both texts empty.
        h.abort();
        QVERIFY(!h.isRunning());
        QCOMPARE(h.error, 0);
        QVERIFY(h.errorString.isEmpty() && h.response.isEmpty());

        h.setTimeOut(timeOut);
        h.doRequest(url);
        // The request is still running when doRequest() returns, even for a refused port; its end
        // arrives through the event loop.
        QVERIFY(h.isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!h.isRunning(), 60000);

        // Run twice: once when the request ends, and again after a late reply and a late abort()
        // have had their chance to change the result.
        const auto check = [&] {
            QCOMPARE(h.error, error);
            QCOMPARE(h.errorString, errorText);
            QCOMPARE(h.response, response);
            QVERIFY(!h.isRunning());
        };
        check();
        // A failed QCOMPARE inside the lambda returns from the lambda alone, so the test has to
        // stop itself here.
        if (QTest::currentTestFailed())
            return;
        if (!refused) {
            QCOMPARE(server.requests().size(), 1);
            QCOMPARE(server.requests().first().path, QByteArray("/check"));
            // A reply arriving after the time-out changes nothing.
            QTRY_COMPARE_WITH_TIMEOUT(server.repliesSent(), 1, 60000);
            // The server has counted its reply as sent; these 50 ms let the helper's side of the
            // connection react to it.
            QTest::qWait(50);
        }
        // Aborting after the end must keep the result: the timed-out row still shows error 4 and
        // its text.
        h.abort();
        check();
    }

    // A time-out armed for one request must not end the next one.
    void timeOutEndsOnlyItsRequest()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        HttpHelper h;
        // The first reply comes at once, well within its time-out even on a
        // loaded machine; the second comes after that time-out would have run
        // out, counted from the first request.
        h.setTimeOut(2000);
        h.doRequest(server.baseUrl());
        QTRY_VERIFY_WITH_TIMEOUT(!h.isRunning(), 60000);
        QCOMPARE(h.error, 0);

        server.setReply("second", 2500);
        // The second request has no limit of its own, so nothing but a timer left from the first
        // could end it before its reply.
        h.setTimeOut(0);
        h.doRequest(server.baseUrl());
        QTRY_VERIFY_WITH_TIMEOUT(!h.isRunning(), 60000);
        QCOMPARE(h.error, 0);
        QCOMPARE(h.response, QStringLiteral("second"));
    }

    void requestForms_data()
    {
        QTest::addColumn<bool>("post");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("headerValue");
        QTest::addColumn<QByteArray>("body");

        // A space becomes %20 rather than a plus sign, "&", "=" and "+" become %26, %3D and %2B,
        // and U+00E9 is escaped as its two UTF-8 bytes, %C3%A9.
        QTest::newRow("form post") << true << QByteArray("POST") << QByteArray("content-type")
                                   << QByteArray("application/x-www-form-urlencoded")
                                   << QByteArray("p=a%20b%26c%3Dd%2B%C3%A9");
        // The Basic scheme joins user name and password with a colon and encodes them in Base64;
        // the pair is the one requestForms() passes.
        QTest::newRow("basic authentication") << false << QByteArray("GET") << QByteArray("authorization")
                                              << QByteArray("Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==") << QByteArray();
    }

    void requestForms()
    {
        QFETCH(bool, post);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, headerValue);
        QFETCH(QByteArray, body);

        LoopbackHttpServer server;
        QVERIFY(server.start());
        server.setReply("ok");
        QUrl url = server.baseUrl();
        url.setPath(QStringLiteral("/form"));

        HttpHelper h;
        if (post)
            h.doPostRequest(url, QStringLiteral("a b&c=d+\u00e9"));
        else
            h.doRequestAuth(url.toString(), QStringLiteral("Aladdin"), QStringLiteral("open sesame"));
        QTRY_VERIFY_WITH_TIMEOUT(!h.isRunning(), 60000);
        QCOMPARE(h.error, 0);
        QCOMPARE(h.response, QStringLiteral("ok"));

        QCOMPARE(server.requests().size(), 1);
        const LoopbackHttpServer::Request r = server.requests().first();
        QCOMPARE(r.method, method);
        QCOMPARE(r.path, QByteArray("/form"));
        QCOMPARE(r.headers.value(header), headerValue);
        QCOMPARE(r.body, body);
        // Decoding must give back one field with the text as typed: an unescaped "&" would have
        // split it in two.
        if (post) {
            const auto fields = LoopbackHttpServer::decodeForm(r.body);
            QCOMPARE(fields.size(), 1);
            QCOMPARE(fields.first().first, QStringLiteral("p"));
            QCOMPARE(fields.first().second, QStringLiteral("a b&c=d+\u00e9"));
        }
    }

    void untrustedCertificateIsRefused()
    {
        LoopbackHttpServer server(true);
        QVERIFY(server.start());
        server.setReply("secret");

        HttpHelper h;
        h.doRequest(server.baseUrl());
        QTRY_VERIFY_WITH_TIMEOUT(!h.isRunning(), 60000);
        QVERIFY(h.error != 0);
        QVERIFY(!h.errorString.isEmpty());
        QVERIFY(h.response.isEmpty());
        // A connection arrived but no request was read from it, so the helper gave up before
        // sending one.
        QVERIFY(server.connectionCount() >= 1);
        QVERIFY(server.requests().isEmpty());

        const QList<QSslCertificate> chain = QSslCertificate::fromPath(testDataPath(QStringLiteral("http/cert.pem")));
        QCOMPARE(chain.size(), 1);
        QStringList expected;
        // The expected texts come from Qt's own verification of the certificate file, so the test
        // does not depend on their wording.
        for (const QSslError &e : QSslCertificate::verify(chain, QStringLiteral("127.0.0.1")))
            expected << e.errorString();
        QVERIFY(!expected.isEmpty());

        QStringList logged;
        for (const QByteArray &line : m_logLines) {
            const QString text = QString::fromLatin1(line);
            if (text.contains(QLatin1String(" E httphelper ")))
                logged << text;
        }
        // One log line for each verification error, in the same order, with the error text in
        // double quotes.
        QCOMPARE(logged.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(logged[i].contains(QLatin1Char('"') + expected[i] + QLatin1Char('"')), qPrintable(logged[i]));
    }
};

QTEST_GUILESS_MAIN(TstHttpHelper)
#include "tst_httphelper.moc"
