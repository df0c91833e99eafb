/*
 * Raises assertions through __zorassert and __zorassert_spot and checks what the user, standard
 * error and the report service get from them. Each row of report_data drives one run of report(),
 * which stores the address of a local HTTP server in the settings, queues the answers for the
 * modal windows and then raises the assertion. The queueing has to come first, since the call
 * returns only after its windows are closed. A timer samples the progress window in the meantime.
 */
#include "LoopbackHttpServer.h"
#include "MainWindowState.h"
#include "ModalDriver.h"
#include "ServiceSettings.h"
#include "ZORAssert.h"

#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <unistd.h>

#include <algorithm>

namespace
{
// Collects what standard error receives while it lives.
class StderrCapture
{
public:
    // The flush comes before the switch, so that text buffered earlier goes to the old target and
    // not into the capture. The duplicate of descriptor 2 keeps that target for finish().
    StderrCapture()
    {
        m_file.open();
        std::fflush(stderr);
        m_saved = ::dup(2);
        ::dup2(m_file.handle(), 2);
    }
    // Ends the capture and returns its text. Call it once: it puts descriptor 2 back and closes
    // the saved copy. Without the flush, text still in the stdio buffer would miss the file.
    QByteArray finish()
    {
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        // Descriptor 2 shares its position with the file's own handle, so the writes have moved it
        // to the end.
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

struct ProgressSample {
    QSize size;
    QString label;
    int minimum, maximum, value;
    bool cancelButton;
    Qt::WindowFlags flags;
};
} // namespace

class TstZorAssert : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settingsDir;

private slots:
    // Sends the user's INI settings to a temporary folder, so the run neither reads nor changes
    // real ones. The path must be set before a QSettings is created, because existing objects keep
    // their old path.
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
        QSettings(QSettings::IniFormat, QSettings::UserScope, "tarnwell", "VennoxVeltrane")
            .setValue(ServiceSettings::SupportEmailSetting, "help@example.org");
    }

    // The answer is a key name or else a button caption. An empty outcome means that no second box
    // is expected, and requests counts what reaches the server: the refused row has an outcome but
    // 0 requests.
    void report_data()
    {
        QTest::addColumn<bool>("spot");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("outcome");

        QTest::newRow("escape cancels") << false << "Escape" << false << "" << 0 << QString();
        QTest::newRow("return sends (spot form)")
            << true << "Return" << false << "de_DE" << 1 << QStringLiteral("Report was sent successful!");
        QTest::newRow("service refuses") << false << "OK" << true << "" << 0
                                         << QStringLiteral("Error sending report!\nConnection refused (1)");
    }

    void report()
    {
        QFETCH(bool, spot);
        QFETCH(QString, answer);
        QFETCH(bool, refused);
        QFETCH(QString, language);
        QFETCH(int, requests);
        QFETCH(QString, outcome);

        LoopbackHttpServer server;
        QVERIFY(server.start());
        server.setReply("thanks", 400);
        QUrl base = server.baseUrl();
        if (refused)
            base.setPort(LoopbackHttpServer::refusedPort());
        QSettings(QSettings::IniFormat, QSettings::UserScope, "tarnwell", "VennoxVeltrane")
            .setValue(ServiceSettings::ReportServiceSetting, base.toString());
        MainWindowState::curLanguage = language;

        // The progress window is not modal: sample it while the report runs.
        QList<ProgressSample> samples;
        QTimer sampler;
        // Runs inside the event loops that the assertion spins. Samples are only collected here
        // and judged later, as a failing check would return from this lambda and not from the
        // test.
        connect(&sampler, &QTimer::timeout, this, [&samples] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *p = qobject_cast<QProgressDialog *>(w);
                if (!p || !p->isVisible())
                    continue;
                const auto buttons = p->findChildren<QPushButton *>();
                const bool cancel =
                    std::any_of(buttons.begin(), buttons.end(), [](QPushButton *b) { return b->isVisible(); });
                samples << ProgressSample{p->size(),  p->labelText(), p->minimum(),    p->maximum(),
                                          p->value(), cancel,         p->windowFlags()};
            }
        });
        sampler.start(20);

        bool critical = false, okDefault = false, cancelEscape = false;
        ModalDriver driver;
        // These checks are queued first and the answer is appended to the same expectation below,
        // so the box is inspected while it is still open.
        ModalDriver::Expectation &box = driver.expectClass("QMessageBox").run([&](QWidget *w) {
            auto *b = qobject_cast<QMessageBox *>(w);
            critical = b->icon() == QMessageBox::Critical && !b->parent() &&
                       (b->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
            okDefault = b->defaultButton() == b->button(QMessageBox::Ok);
            cancelEscape = b->escapeButton() == b->button(QMessageBox::Cancel);
        });
        if (answer == QLatin1String("Escape"))
            box.run([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
        else if (answer == QLatin1String("Return"))
            box.run([](QWidget *w) { QTest::keyClick(w, Qt::Key_Return); });
        else
            box.click(answer);
        if (!outcome.isEmpty())
            driver.expectTitle("Send Report").click("OK");

        StderrCapture capture;
        const int result = spot ? __zorassert_spot("f.cpp", 12, "fn", "aVault", ZORSpotItem("h.cpp", 7, "g"))
                                : __zorassert("f.cpp", 12, "fn", "aVault");
        // Standard error is restored before the first check, because a failing QCOMPARE returns
        // from the function at once.
        const QByteArray err = capture.finish();
        sampler.stop();

        QCOMPARE(result, 0);
        QByteArray line = "Assertion failed at f.cpp:12 inside fn Condition: aVault";
        if (spot)
            line += " called from g line 7 in file h.cpp";
        // The message may go on after the expected part, but a line break directly behind it
        // fails.
        QVERIFY2(err.startsWith(line) && !err.mid(line.size()).startsWith('\n'), err.constData());

        QVERIFY(critical && okDefault && cancelEscape);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        const QList<ModalDriver::Seen> seen = driver.seen();
        QCOMPARE(seen.first().title, QStringLiteral("A problem occured"));
        QCOMPARE(seen.first().text,
                 QStringLiteral("A problem occured during the execution of this application.\n"
                                "Please click Ok to report this problem or Cancel to quit.\n\n"
                                "If you have this same problem more often and can tell us\n"
                                "how to reproduce it, please contact help@example.org\n"
                                "Please download the latest beta from our download page and verify\n"
                                "if the problem is still in the latest beta. The download link for\n"
                                "beta releases is at the bottom of the download page.\n\n"
                                "Problem data:\nFilename: f.cpp (12)\nFunction: fn condition aVault"));
        QCOMPARE(seen.size(), outcome.isEmpty() ? 1 : 2);
        if (!outcome.isEmpty())
            QCOMPARE(seen.last().text, outcome);
        QCOMPARE(server.requests().size(), requests);

        // After Escape the progress window must not have appeared at all.
        if (outcome.isEmpty()) {
            QVERIFY(samples.isEmpty());
            return;
        }
        if (requests == 0)
            return;
        const LoopbackHttpServer::Request r = server.requests().first();
        QCOMPARE(r.queryValue("lang"), language);
        QCOMPARE(r.queryValue("innerSourceFile"), QStringLiteral("h.cpp"));
        QCOMPARE(r.queryValue("innerLine"), QStringLiteral("7"));

        // Shown while the request ran, with a value that kept rising.
        QVERIFY(samples.size() >= 2);
        // Starting at -1 accepts a first sample of 0. The loop allows equal neighbours such as 10,
        // 10, 20; the check after it demands a real rise from first to last.
        int last = -1;
        for (const ProgressSample &s : samples) {
            QCOMPARE(s.size, QSize(300, 80));
            QCOMPARE(s.label, QStringLiteral("Sending Report. . ."));
            QVERIFY(!s.cancelButton);
            QCOMPARE(s.minimum, 0);
            QCOMPARE(s.maximum, 100);
            QVERIFY(s.flags & Qt::WindowStaysOnTopHint);
            QVERIFY(s.flags & Qt::CustomizeWindowHint);
            QVERIFY(s.value >= last);
            last = s.value;
        }
        QVERIFY(samples.last().value > samples.first().value);
    }
};

QTEST_MAIN(TstZorAssert)
#include "tst_zorassert.moc"
