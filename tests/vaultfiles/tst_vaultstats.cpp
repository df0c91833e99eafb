/*
 * Checks the exact text that VaultStats builds for a vault's size, a drive's capacity, the used
 * share and the combined summary. Each `_data` slot fills a table, and QtTest then runs the slot
 * of the same base name once per row, reading the columns back by name and type. The default
 * QLocale is state shared by the whole run: it is set to C before the first test, and the one test
 * that changes it puts it back.
 */
#include "VaultStats.h"

#include <QtTest>

// Sizes, capacity and share of the vault summary, in single precision as the
// figures were always computed.
class TstVaultStats : public QObject
{
    Q_OBJECT

private slots:
    // The figures below as a language without thousands separators writes them.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void size_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << quint64(0) << "0 bytes";
        // The step to the next unit comes strictly above 1024: exactly 1024 still reads as bytes,
        // and 1025 / 1024 = 1.0009 reads as 1.00 KB. The MiB and GiB rows hold the same edge for
        // the larger units.
        QTest::newRow("1024") << quint64(1024) << "1024 bytes";
        QTest::newRow("1025") << quint64(1025) << "1.00 KB";
        QTest::newRow("1536") << quint64(1536) << "1.50 KB";
        QTest::newRow("1MiB") << quint64(1048576) << "1024.00 KB";
        QTest::newRow("1GiB") << quint64(1073741824) << "1024.00 MB";
        // A float cannot hold this extra byte, as 1073741825 rounds to 1073741824. A unit chosen
        // from the rounded value would stay at 1024.00 MB, so the choice has to see the integer.
        QTest::newRow("1GiB+1") << quint64(1073741825) << "1.00 GB";
        QTest::newRow("5GiB") << quint64(5368709120) << "5.00 GB";
    }

    void size()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(VaultStats::sizeText(bytes), text);
        // With kind 0 there is no protection text between name and size. Only the start is
        // compared, which leaves the item count out of this check.
        QVERIFY(VaultStats::summary("V", 0, bytes, false, 0, 0).startsWith("VSize: " + text));
    }

    void capacityAndShare_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<quint64>("kib");
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<QString>("share");
        QTest::newRow("1GiB") << quint64(0) << quint64(1048576) << " / 1024.00 MB" << " (0.00% used)";
        // Bytes are set against a capacity in KiB: 8388608 KiB is 8 GiB, and 2147483648 bytes is 2
        // GiB, hence 25.00%.
        QTest::newRow("8GiB") << quint64(2147483648) << quint64(8388608) << " / 8.00 GB" << " (25.00% used)";
        // One less than the KiB count, so the whole-number quotient of bytes by kib is still 0.
        QTest::newRow("belowCapacity") << quint64(8388607) << quint64(8388608) << " / 8.00 GB" << " (0.00% used)";
        // A size query that failed: no divisor, nothing shown.
        QTest::newRow("unknown") << quint64(5000) << quint64(0) << "" << "";
    }

    void capacityAndShare()
    {
        QFETCH(quint64, bytes);
        QFETCH(quint64, kib);
        QFETCH(QString, capacity);
        QFETCH(QString, share);
        QCOMPARE(VaultStats::capacityText(kib), capacity);
        QCOMPARE(VaultStats::shareText(bytes, kib), share);
    }

    void summary_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("onDrive");
        QTest::addColumn<quint64>("kib");
        QTest::addColumn<QString>("text");
        QTest::newRow("flashDrive") << 2 << true << quint64(8388608)
                                    << "Work, Vault Protection: AES256\nSize: 2.00 GB / 8.00 GB (25.00% used) (12 items)";
        // Same capacity as the row above, but off a drive neither capacity nor share may appear.
        QTest::newRow("computer") << 2 << false << quint64(8388608)
                                  << "Work, Vault Protection: AES256\nSize: 2.00 GB (12 items)";
        QTest::newRow("aes128") << 1 << false << quint64(1) << "Work, Vault Protection: AES128\nSize: 2.00 GB (12 items)";
        QTest::newRow("zor512") << 3 << false << quint64(1) << "Work, Vault Protection: ZOR512\nSize: 2.00 GB (12 items)";
        // The line break belongs to the protection text, so without one the name runs straight
        // into "Size:".
        QTest::newRow("none") << 0 << false << quint64(1) << "WorkSize: 2.00 GB (12 items)";
        QTest::newRow("zeroCapacity") << 2 << true << quint64(0)
                                      << "Work, Vault Protection: AES256\nSize: 2.00 GB (12 items)";
    }

    void summary()
    {
        QFETCH(int, kind);
        QFETCH(bool, onDrive);
        QFETCH(quint64, kib);
        QFETCH(QString, text);
        QCOMPARE(VaultStats::summary("Work", kind, 2147483648, onDrive, kib, 12), text);
    }

    // Numbers the way of the chosen language: decimal comma and grouped
    // thousands in German, Arabic digits in Arabic.
    void localeWay_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("de") << "de_DE"
                            << "Work, Vault Protection: AES256\nSize: 2,00 GB / 8,00 GB (25,00% used) (123.456 items)"
                            << "1.000 bytes";
        QTest::newRow("ar") << "ar_EG"
                            << QString::fromUtf8(
                                   "Work, Vault Protection: AES256\nSize: ٢٫٠٠ GB / ٨٫٠٠ GB (٢٥٫٠٠% used) "
                                   "(١٢٣٬٤٥٦ items)")
                            << QString::fromUtf8("١٬٠٠٠ bytes");
    }
    void localeWay()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, bytes);
        QLocale::setDefault(QLocale(locale));
        const QString summary = VaultStats::summary("Work", 2, 2147483648, true, 8388608, 123456);
        const QString size = VaultStats::sizeText(1000);
        // Restored before the comparisons, because a failing QCOMPARE returns from the function at
        // once and would leave later rows or tests in the wrong locale.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(summary, text);
        QCOMPARE(size, bytes);
    }
};

QTEST_GUILESS_MAIN(TstVaultStats)
#include "tst_vaultstats.moc"
