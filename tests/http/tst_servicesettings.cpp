/*
 * Checks how ServiceSettings turns stored values into service addresses, limits and a contact
 * address, and when it falls back to its defaults. Each test writes a value through appSettings()
 * and then calls the static getter, so the value passes through QSettings as it would in the
 * program. initTestCase() has to run first, because it moves the user's INI files into a temporary
 * folder. What one test stores stays there for the next, so the table rows set or remove their key
 * each time.
 */
#include "ServiceSettings.h"
#include "ZORLogger.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TstServiceSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returning QSettings by value relies on C++17, since the class cannot be copied. Objects open
    // on the same file in one process share their data, so a getter sees a value as soon as it is
    // set.
    static QSettings appSettings()
    {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, "tarnwell", "VennoxVeltrane");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The new path applies to QSettings objects made afterwards, so it must be set before the
        // first appSettings() call.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    }

    void reportService_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("expected");
        const QString fallback = QString::fromLatin1(ServiceSettings::DefaultReportService);

        QTest::newRow("unset") << QString() << fallback;
        QTest::newRow("https") << "https://reports.example.org"
                               << "https://reports.example.org";
        QTest::newRow("https with port and prefix") << "https://example.org:8443/svc"
                                                    << "https://example.org:8443/svc";
        QTest::newRow("http on 127.0.0.1") << "http://127.0.0.1:8080"
                                           << "http://127.0.0.1:8080";
        QTest::newRow("http elsewhere") << "http://reports.example.org" << fallback;
        QTest::newRow("http on localhost name") << "http://localhost:8080" << fallback;
        QTest::newRow("other scheme") << "ftp://127.0.0.1" << fallback;
        QTest::newRow("credentials") << "https://user:pw@example.org" << fallback;
        QTest::newRow("no host") << "https:///path" << fallback;
        QTest::newRow("garbage") << "not a url" << fallback;
    }

    void reportService()
    {
        QFETCH(QString, configured);
        QFETCH(QString, expected);
        {
            QSettings s = appSettings();
            // A null string stands for a missing key, so the "unset" row removes whatever an
            // earlier row stored.
            if (configured.isNull())
                s.remove(ServiceSettings::ReportServiceSetting);
            else
                s.setValue(ServiceSettings::ReportServiceSetting, configured);
        }
        QCOMPARE(ServiceSettings::reportServiceBase().toString(), expected);
    }

    void updateService_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("warned");
        const QString fallback = QString::fromLatin1(ServiceSettings::DefaultUpdateService);

        // A missing value falls back without a warning; a value that is present but refused falls
        // back with one.
        QTest::newRow("unset") << QString() << fallback << false;
        QTest::newRow("http on 127.0.0.1") << "http://127.0.0.1:8080"
                                           << "http://127.0.0.1:8080" << false;
        QTest::newRow("https") << "https://h.example"
                               << "https://h.example" << false;
        QTest::newRow("http elsewhere") << "http://example.org" << fallback << true;
        QTest::newRow("other scheme") << "ftp://127.0.0.1" << fallback << true;
        QTest::newRow("with a query") << "https://h.example/?a=b" << fallback << true;
    }

    void updateService()
    {
        QFETCH(QString, configured);
        QFETCH(QString, expected);
        QFETCH(bool, warned);
        {
            QSettings s = appSettings();
            if (configured.isNull())
                s.remove(ServiceSettings::UpdateServiceSetting);
            else
                s.setValue(ServiceSettings::UpdateServiceSetting, configured);
        }
        QList<QByteArray> warnings;
        // The level is the second word of a log line. value(1) gives an empty array for a line of
        // one word, so such a line is skipped.
        ZORLogger::setOutputSink([&](const QByteArray &line) {
            if (line.split(' ').value(1) == "W")
                warnings << line;
        });
        const QString base = ServiceSettings::updateServiceBase().toString();
        // The sink refers to the local list, so it is taken out before the comparisons, which
        // return early when they fail.
        ZORLogger::setOutputSink({});
        QCOMPARE(base, expected);
        QCOMPARE(warnings.size(), warned ? 1 : 0);
        if (warned)
            QVERIFY2(warnings.first().contains("\"" + configured.toUtf8() + "\""), warnings.first().constData());
    }

    void updateLimits()
    {
        // The defaults are read before anything is stored under these two keys. The qint64 factor
        // gives both sides of the next comparison the same type, as QCOMPARE needs.
        QCOMPARE(ServiceSettings::updateTimeOut(), 5000);
        QCOMPARE(ServiceSettings::updateMaxSize(), qint64(256) * 1024 * 1024);
        appSettings().setValue(ServiceSettings::UpdateTimeOutSetting, 1200);
        // Text that is not a number leaves the default of 256 * 1024 * 1024 = 268435456 bytes in
        // force.
        appSettings().setValue(ServiceSettings::UpdateMaxSizeSetting, "junk");
        QCOMPARE(ServiceSettings::updateTimeOut(), 1200);
        QCOMPARE(ServiceSettings::updateMaxSize(), qint64(256) * 1024 * 1024);
    }

    void supportEmail()
    {
        // The default has to be checked first, because the address stored next stays in the file.
        QCOMPARE(ServiceSettings::supportEmail(), QString::fromLatin1(ServiceSettings::DefaultSupportEmail));
        appSettings().setValue(ServiceSettings::SupportEmailSetting, "help@example.org");
        QCOMPARE(ServiceSettings::supportEmail(), QStringLiteral("help@example.org"));
    }
};

QTEST_GUILESS_MAIN(TstServiceSettings)
#include "tst_servicesettings.moc"
