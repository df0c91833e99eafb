// MainWindow::checkUpdate() against a loopback update service: the request,
// the results, the texts kept, the wait window and the limits.
#include "LoopbackHttpServer.h"
#include "MainWindow.h"
#include "ServiceSettings.h"
#include "SystemVersion.h"
#include "ZORLogger.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

namespace
{
// QSettings can be neither copied nor moved, so returning it by value works only because C++17
// builds the result straight in the caller's variable. The object takes its path when it is made,
// so setPath() in initTestCase() has to come first.
QSettings appSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "tarnwell", "VennoxVeltrane");
}

// The check waits `timeOutMs`; by default long enough that a loaded machine
// is not taken for a silent server.
void useService(const QUrl &base, int timeOutMs = 120000)
{
    // Another QSettings on the same file in this process sees these values at once, so no sync()
    // is needed before the check.
    QSettings s = appSettings();
    s.setValue(ServiceSettings::UpdateServiceSetting, base.toString());
    s.setValue(ServiceSettings::UpdateTimeOutSetting, timeOutMs);
}

// User plus system time of the whole process with all its threads; 1 s and 250000 us give 1.25.
// waitWindow() uses the difference of two calls.
double cpuSeconds()
{
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// results() compares the three texts with these exact values, so a change here must be repeated
// there.
const QByteArray Offer = "<update><ReleaseNote>Fixes</ReleaseNote><version>5.5.0</version>"
                         "<url>https://h.example/u.zup</url></update>";
} // namespace

// What the check reads and fills is static in MainWindow and outlives a test, so init() resets it
// before each test and each data row. A test starts its own server, points the settings at it with
// useService(), calls checkUpdate() and then looks at the return value and, as needed, at the
// recorded requests, the three texts and the log lines. In these tests 0 means an offer was read,
// 2 an answer that could not be used, and 3 that no trusted answer came.
class TstUpdateCheck : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settingsDir;
    // Log lines of the current test row only: init() empties the list and installs the sink that
    // fills it.
    QList<QByteArray> m_lines;

    // The level is the second field between single spaces and must be that one letter alone.
    // value(1) gives an empty array for a line without a space, so such a line is passed over.
    QList<QByteArray> linesAt(char level) const
    {
        QList<QByteArray> found;
        for (const QByteArray &line : m_lines) {
            if (line.split(' ').value(1) == QByteArray(1, level))
                found << line;
        }
        return found;
    }

    // Note, version and link go in together, so that no test starts with a mix of its own and an
    // earlier test's texts.
    static void setTexts(const QString &note, const QString &version, const QString &link)
    {
        MainWindow::updateReleaseNote = note;
        MainWindow::updateVer = version;
        MainWindow::updateLink = link;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        // Holds for QSettings objects made from now on, and keeps the test's values out of the
        // settings of whoever runs it.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
        SystemVersion::setText("Linux_debian_12");
    }

    void init()
    {
        // These values come back in the expected request of request(): lang, pid, vid and ser. A
        // test that needs another value changes it after init().
        MainWindow::curLanguage = "en_US";
        MainWindow::pID = "0x1234";
        MainWindow::vID = "0xabcd";
        MainWindow::workingDeviceID = "ABC123";
        MainWindow::isVaultExist = true;
        setTexts(QString(), QString(), QString());
        m_lines.clear();
        ZORLogger::setOutputSink([this](const QByteArray &line) { m_lines << line; });
    }
    // The sink holds a pointer to the test object and must not outlive it. QtTest calls cleanup()
    // after a failed test too.
    void cleanup() { ZORLogger::setOutputSink({}); }

    void request_data()
    {
        QTest::addColumn<bool>("vault");
        QTest::addColumn<QByteArray>("isVault");
        QTest::newRow("vault exists") << true << QByteArray("1");
        QTest::newRow("first run") << false << QByteArray("0");
    }
    void request()
    {
        QFETCH(bool, vault);
        QFETCH(QByteArray, isVault);
        LoopbackHttpServer server;
        QVERIFY(server.start());
        server.setReply(Offer);
        useService(server.baseUrl());
        MainWindow::isVaultExist = vault;

        QCOMPARE(MainWindow::checkUpdate(), 0);
        QCOMPARE(server.requests().size(), 1);
        // Compared as one string, so the order of the parameters is fixed as well as their values.
        const QByteArray target = "/software/checkforupdates.php?ver=5.4.19&os=mac&lang=en_US&rel=vennox&pid=0x1234"
                                  "&vid=0xabcd&ser=ABC123&osver=Linux_debian_12&isVault=" +
                                  isVault;
        QCOMPARE(server.requests().first().method, QByteArray("GET"));
        QCOMPARE(server.requests().first().target, target);
        const QList<QByteArray> info = linesAt('I');
        QCOMPARE(info.size(), 1);
        // Only the end is compared, because level and other fields stand before the message;
        // trimmed() takes off the line end. The logged address must be the one requested, quotes
        // included.
        QVERIFY2(info.first().trimmed().endsWith("Requesting URL: \"" + server.baseUrl().toEncoded() + target + "\""),
                 info.first().constData());
        QCOMPARE(linesAt('E').size(), 0);
    }

    void encoding_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("serial");
        // Left unescaped, & would start a new parameter, # would cut the query off as a fragment
        // and + could be read as a space.
        QTest::newRow("separators in lang") << QString("a&b=c#d+é") << QString("A B");
        // Guards against a missing escape of the percent sign: "%41" would arrive as "A" and
        // "x%26y" as "x&y".
        QTest::newRow("percent and slash") << QString("%41/?") << QString("x%26y");
    }
    void encoding()
    {
        QFETCH(QString, lang);
        QFETCH(QString, serial);
        LoopbackHttpServer server;
        QVERIFY(server.start());
        server.setReply(Offer);
        useService(server.baseUrl());
        MainWindow::curLanguage = lang;
        MainWindow::workingDeviceID = serial;

        QCOMPARE(MainWindow::checkUpdate(), 0);
        QCOMPARE(server.requests().size(), 1);
        const auto request = server.requests().first();
        // The exact list also shows that no value broke apart: an unescaped "a&b=c" would add a
        // key b.
        QCOMPARE(request.queryKeys(),
                 QStringList({"ver", "os", "lang", "rel", "pid", "vid", "ser", "osver", "isVault"}));
        QCOMPARE(request.queryValue("lang"), lang);
        QCOMPARE(request.queryValue("ser"), serial);
        QCOMPARE(request.queryValue("rel"), QString("vennox"));
    }

    void results_data()
    {
        QTest::addColumn<int>("kind"); // 0 plain, 1 TLS, 2 refused port
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("errorText"); // empty: any

        QTest::newRow("offer") << 0 << 200 << 0 << 0 << QString();
        QTest::newRow("404") << 0 << 404 << 0 << 2 << QString();
        QTest::newRow("500") << 0 << 500 << 0 << 2 << QString();
        // No answer at all is told apart from an answer without an offer.
        QTest::newRow("refused port") << 2 << 0 << 0 << 3 << QString("Connection refused");
        QTest::newRow("untrusted certificate") << 1 << 200 << 0 << 3 << QString();
        // The answer comes after 8000 ms, but results() lets the check wait only 1500 ms for a row
        // with a delay.
        QTest::newRow("silent past the time-out")
            << 0 << 200 << 8000 << 3 << QString("The connection to the remote server is timed out");
    }
    void results()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(int, delayMs);
        QFETCH(int, result);
        QFETCH(QString, errorText);

        LoopbackHttpServer server(kind == 1);
        QVERIFY(server.start());
        server.setReply(Offer, delayMs, status);
        QUrl base = server.baseUrl();
        if (kind == 2)
            base.setPort(LoopbackHttpServer::refusedPort());
        useService(base, delayMs > 0 ? 1500 : 120000);
        // Texts that differ from the offer's show both outcomes: replaced on success, untouched on
        // failure.
        setTexts("old note", "old version", "old link");

        QCOMPARE(MainWindow::checkUpdate(), result);
        if (result == 0) {
            QCOMPARE(MainWindow::updateReleaseNote, QString("Fixes"));
            QCOMPARE(MainWindow::updateVer, QString("5.5.0"));
            QCOMPARE(MainWindow::updateLink, QString("https://h.example/u.zup"));
            QCOMPARE(linesAt('E').size(), 0);
            return;
        }
        // A failure keeps the texts of the last success.
        QCOMPARE(MainWindow::updateReleaseNote, QString("old note"));
        QCOMPARE(MainWindow::updateVer, QString("old version"));
        QCOMPARE(MainWindow::updateLink, QString("old link"));
        const QList<QByteArray> errors = linesAt('E');
        QVERIFY(!errors.isEmpty());
        // The check's own line is the last; TLS problems add the helper's.
        QVERIFY2(errors.last().trimmed().endsWith('"'), errors.last().constData());
        // The quotes on both sides make it a comparison of the whole error text, not just of its
        // last words.
        if (!errorText.isEmpty())
            QVERIFY2(errors.last().trimmed().endsWith("\"" + errorText.toUtf8() + "\""), errors.last().constData());
    }

    // The counterpart to results(): init() left the texts empty, and a failed check must not put
    // anything in them.
    void failureWithoutEarlierSuccessLeavesTextsEmpty()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        server.setReply("gone", 0, 404);
        useService(server.baseUrl());
        QCOMPARE(MainWindow::checkUpdate(), 2);
        QVERIFY(MainWindow::updateReleaseNote.isEmpty());
        QVERIFY(MainWindow::updateVer.isEmpty());
        QVERIFY(MainWindow::updateLink.isEmpty());
    }

    void replyTooLarge()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        QByteArray body = "<r><url>x</url><pad>";
        // The body is well-formed and has a link, so only its size of just over 2 MiB can be the
        // reason for the refusal. Had it been read, updateLink would be "x".
        body += QByteArray(2 * 1024 * 1024, 'p');
        body += "</pad></r>";
        server.setReply(body);
        useService(server.baseUrl());
        setTexts("kept", "kept", "kept");
        QCOMPARE(MainWindow::checkUpdate(), 2);
        QCOMPARE(MainWindow::updateLink, QString("kept"));
        const QList<QByteArray> errors = linesAt('E');
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains("too large"), errors.first().constData());
    }

    void utf8ReleaseNoteArrivesIntact()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        // A note alone, without version or link, still counts as success. Read as Latin-1, both
        // words would come out garbled.
        server.setReply(QString("<r><ReleaseNote>Änderungen 更新</ReleaseNote></r>").toUtf8());
        useService(server.baseUrl());
        QCOMPARE(MainWindow::checkUpdate(), 0);
        QCOMPARE(MainWindow::updateReleaseNote, QString("Änderungen 更新"));
    }

    void waitWindow()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        server.setReply(Offer, 1500);
        useService(server.baseUrl());

        int ticks = 0;
        QList<QProgressDialog *> seen;
        Qt::WindowFlags flags;
        QSize size;
        QString label;
        // The start values of cancelButton, maximum and minimum are the opposite of what is
        // expected, so the test cannot pass on values that were never read from a window.
        bool cancelButton = true;
        bool visibleThroughout = true;
        int maximum = -1;
        int minimum = -1;
        QTimer timer;
        timer.setInterval(50);
        // checkUpdate() blocks here, so the window can be watched only from a timer that its
        // waiting lets run. With the answer 1500 ms away and a tick each 50 ms, about 30 looks are
        // possible; the test asks for 5, which leaves room for a slow machine.
        connect(&timer, &QTimer::timeout, [&] {
            ++ticks;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *d = qobject_cast<QProgressDialog *>(w);
                if (!d)
                    continue;
                if (!seen.contains(d))
                    seen << d;
                visibleThroughout = visibleThroughout && d->isVisible();
                flags = d->windowFlags();
                size = d->size();
                label = d->labelText();
                maximum = d->maximum();
                minimum = d->minimum();
                cancelButton = !d->findChildren<QPushButton *>().isEmpty();
                // Inside the lambda a failing QVERIFY leaves only the lambda, but the test is
                // still marked as failed.
                QVERIFY(!d->parentWidget());
            }
        });
        timer.start();
        const double cpuBefore = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QCOMPARE(MainWindow::checkUpdate(), 0);
        const double cpu = cpuSeconds() - cpuBefore;
        const double elapsed = wall.elapsed() / 1000.0;
        timer.stop();

        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
        QCOMPARE(seen.size(), 1);
        QVERIFY(visibleThroughout);
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(size, QSize(420, 80));
        QCOMPARE(label, QString("Checking for updates... please wait"));
        QVERIFY(!cancelButton);
        // Busy: the time the answer takes is not known.
        QCOMPARE(minimum, 0);
        QCOMPARE(maximum, 0);
        // The wait sleeps between rounds instead of spinning.
        QVERIFY2(cpu < 0.5 * elapsed, qPrintable(QString("%1 s of CPU in %2 s").arg(cpu).arg(elapsed)));

        // A window given to deleteLater() stays in the list of top-level widgets until its
        // deferred deletion is delivered, so that is forced before looking.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QProgressDialog *>(w));
    }
};

// Makes the QApplication that the wait window needs. The moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstUpdateCheck)
#include "tst_updatecheck.moc"
