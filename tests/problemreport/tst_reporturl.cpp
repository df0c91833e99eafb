/*
 * Checks the address built for a problem report by requesting it from a local HTTP server and
 * looking at what arrives. Each row of url_data holds the report fields, language and base path,
 * with the path, keys and values the server should decode. The url test compares the parts of the
 * address with the base first, then sends the request, so each value has to survive both encoding
 * and decoding.
 */
#include "HttpHelper.h"
#include "LoopbackHttpServer.h"
#include "ProblemReport.h"

#include <QtTest>

// Lets the enum be stored in a QVariant, as a column of the data table requires.
Q_DECLARE_METATYPE(ProblemReport::Form)

class TstReportUrl : public QObject
{
    Q_OBJECT

private slots:
    void url_data()
    {
        QTest::addColumn<ProblemReport::Form>("form");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("sourceFile");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("innerFile");
        QTest::addColumn<int>("innerLine");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("basePath");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("values");

        const QString app = QStringLiteral("tst_reporturl");
        // The order matters, because keys and values are compared as lists.
        const QStringList plainKeys = {"app", "ver", "os", "lang", "condition", "sourceFile", "line", "function"};
        const QString path = QStringLiteral("/software/reportproblem.php");

        // The inner file and line are set but not expected: an assertion leaves them out.
        QTest::newRow("assertion") << ProblemReport::Assertion << "aVault"
                                   << "f.cpp" << 12 << "fn"
                                   << "h.cpp" << 7 << "de_DE" << QString() << path << plainKeys
                                   << QStringList{app, "5.4.19M", "Mac", "de_DE", "aVault", "f.cpp", "12", "fn"};
        // A spot appends the inner location, and an empty language is sent as "default".
        QTest::newRow("spot, no language")
            << ProblemReport::Spot << "aVault"
            << "f.cpp" << 12 << "fn"
            << "h.cpp" << 7 << QString() << QString() << path
            << (QStringList(plainKeys) << "innerSourceFile"
                                       << "innerLine")
            << QStringList{app, "5.4.19M", "Mac", "default", "aVault", "f.cpp", "12", "fn", "h.cpp", "7"};
        const QString trace =
            QStringLiteral("1   0x0000562f1a2b3c4d main + 42\n2   0x00007f00 __libc_start_main + 128\n");
        // A crash sends condition, file and line empty although they are set, and carries the
        // trace in function. The slash ending the base path must not double: /prefix/ gives
        // /prefix/software/reportproblem.php.
        QTest::newRow("crash") << ProblemReport::Crash << "ignored"
                               << "ignored.cpp" << 3 << trace << "x" << 1 << "fr_FR" << QStringLiteral("/prefix/")
                               << "/prefix" + path << plainKeys
                               << QStringList{app, "5.4.19M", "Mac", "fr_FR", "", "", "", trace};
        // Text that looks like query syntax must stay inside its value: "&innerLine=9" may not
        // start a new key, and "%20" has to arrive as those three characters.
        QTest::newRow("awkward values") << ProblemReport::Spot << "a&b=c+d #e %20"
                                        << "dir name/\u00fc.cpp" << -1 << "x\ny\tz?"
                                        << "&innerLine=9" << 0 << "pt_PT" << QString() << path
                                        << (QStringList(plainKeys) << "innerSourceFile"
                                                                   << "innerLine")
                                        << QStringList{app,     "5.4.19M",        "Mac",
                                                       "pt_PT", "a&b=c+d #e %20", "dir name/\u00fc.cpp",
                                                       "-1",    "x\ny\tz?",       "&innerLine=9",
                                                       "0"};
    }

    void url()
    {
        QFETCH(ProblemReport::Form, form);
        QFETCH(QString, condition);
        QFETCH(QString, sourceFile);
        QFETCH(int, line);
        QFETCH(QString, function);
        QFETCH(QString, innerFile);
        QFETCH(int, innerLine);
        QFETCH(QString, language);
        QFETCH(QString, basePath);
        QFETCH(QString, path);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, values);

        LoopbackHttpServer server;
        QVERIFY(server.start());
        QUrl base = server.baseUrl();
        base.setPath(basePath);

        ProblemReport::Data data;
        data.form = form;
        data.condition = condition;
        data.sourceFile = sourceFile;
        data.line = line;
        data.function = function;
        data.innerSourceFile = innerFile;
        data.innerLine = innerLine;
        // The app value expected in each row rests on this name.
        QCOMPARE(ProblemReport::applicationName(), QStringLiteral("tst_reporturl"));
        const QUrl url = ProblemReport::url(base, ProblemReport::applicationName(), language, data);
        QCOMPARE(url.scheme(), base.scheme());
        QCOMPARE(url.host(), base.host());
        QCOMPARE(url.port(), base.port());
        QCOMPARE(url.path(), path);

        // What the service's form decoder sees.
        HttpHelper h;
        h.doRequest(url);
        // The request finishes only while the event loop turns, so the test waits, for at most a
        // minute.
        QTRY_VERIFY_WITH_TIMEOUT(!h.isRunning(), 60000);
        QCOMPARE(h.error, 0);
        QCOMPARE(server.requests().size(), 1);
        const LoopbackHttpServer::Request r = server.requests().first();
        QCOMPARE(QString::fromLatin1(r.path), path);
        QCOMPARE(r.queryKeys(), keys);
        // Values are gathered in query order, so an extra or misplaced item fails the comparison.
        QStringList seen;
        for (const auto &item : r.queryItems())
            seen << item.second;
        QCOMPARE(seen, values);
    }
};

QTEST_GUILESS_MAIN(TstReportUrl)
#include "tst_reporturl.moc"
