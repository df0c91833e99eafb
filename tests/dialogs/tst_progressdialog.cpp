/*
 * Drives ZORProgressDialog through the calls of a transfer and compares its labels, bar, rate and
 * signals with exact values; itemsLine() does the same for the text line of ItemsProgressDialog.
 * init() builds a fresh dialog for each function and data row and gives it a clock that reads
 * `now`, so the rate tests set the time instead of waiting. report() feeds the byte counts first
 * and the item's percentage last, and the checks read the child widgets by object name. Tests that
 * need a running operation call reset() first, since before it the dialog still shows the texts of
 * its form.
 */
#include "ElidingLabel.h"
#include "ItemsProgressDialog.h"
#include "MapTranslator.h"
#include "ZORProgressDialog.h"
#include "ui_ZORProgressDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace
{
// Words the line as the running dialog does: four blanks after the colon, where the form's own
// text has one. The unit stays plural even for 1, so estimate("1", "seconds") ends in "1 seconds".
QString estimate(const QString &number, const QString &unit)
{
    return QStringLiteral("Estimated Time to Complete:    %1 %2").arg(number, unit);
}
} // namespace

class TstProgressDialog : public QObject
{
    Q_OBJECT

private:
    // Replaced by init() before each function and data row, so widget pointers taken from it hold
    // only within one test.
    std::unique_ptr<ZORProgressDialog> dialog;
    // What the dialog's clock returns, in milliseconds: 21000 is 21 s. The lambda in init() reads
    // it at each call, so a test moves time by assigning to it.
    qint64 now = 0;

    // These lookups give null when the form has no child of that name and type, and the tests
    // dereference the result directly, so a widget renamed in the form must be renamed here too.
    QLabel *label(const char *name) const { return dialog->findChild<QLabel *>(QLatin1String(name)); }
    QProgressBar *bar() const { return dialog->findChild<QProgressBar *>(QStringLiteral("progBarMain")); }
    QPushButton *cancelButton() const { return dialog->findChild<QPushButton *>(QStringLiteral("btnCancel")); }

    // One item of `size` bytes with `remain` bytes left, reported at `percent`.
    void report(unsigned long long total, unsigned long long remain, unsigned long long item, int percent)
    {
        // The percentage goes last because it is combined with the sizes set before it.
        // report(1000, 1000, 500, 50) means 1000 - 1000 finished bytes plus half of 500, so 250 of
        // 1000.
        dialog->setTotalSize(total);
        dialog->setRemainSize(remain);
        dialog->setCurItemSize(item);
        dialog->setItemValue(percent);
    }

private slots:
    void init()
    {
        dialog = std::make_unique<ZORProgressDialog>(nullptr);
        now = 0;
        dialog->setClock([this] { return now; });
    }
    void cleanup() { dialog.reset(); }

    // Looks at the dialog before reset(), while the form's own values are still in it. Equal
    // minimum and maximum sizes are what keep it from being resized.
    void formAsBuilt()
    {
        QCOMPARE(dialog->objectName(), QStringLiteral("ZORProgressDialog"));
        QCOMPARE(dialog->size(), QSize(460, 135));
        QCOMPARE(dialog->minimumSize(), QSize(460, 135));
        QCOMPARE(dialog->maximumSize(), QSize(460, 135));
        QVERIFY(dialog->isModal());
        QVERIFY(dialog->windowFlags() & Qt::CustomizeWindowHint);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(label("lblInformation")->text(), QStringLiteral("Encrypting..."));
        QCOMPARE(label("lblEstimate")->text(), QStringLiteral("Estimated Time to Complete: 0.00 minutes"));
        QCOMPARE(label("lbpercent")->text(), QString());
        QCOMPARE(bar()->value(), 24);
        QCOMPARE(bar()->minimum(), 0);
        QCOMPARE(bar()->maximum(), 100);
        // The percentage shows once, beside the bar.
        QVERIFY(!bar()->isTextVisible());
        QCOMPARE(cancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(cancelButton()->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
        for (const char *name : {"lblInformation", "lblEstimate", "lbpercent"})
            QCOMPARE(label(name)->font().pointSize(), 12);
        QCOMPARE(cancelButton()->font().pointSize(), 12);
        const auto *layout = dialog->findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout_2"));
        QVERIFY(layout);
        QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(layout->count(), 2);
        QVERIFY(layout->itemAt(0)->spacerItem());
        QCOMPARE(layout->itemAt(1)->widget(), cancelButton());
    }

    // Rectangles are relative to each widget's parent. The bar ends at 20 + 364 = 384, which
    // leaves 6 pixels before the percentage at 390, so a change to one affects the other.
    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("lblInformation") << "lblInformation" << QRect(20, 10, 420, 30);
        QTest::newRow("progBarMain") << "progBarMain" << QRect(20, 44, 364, 23);
        QTest::newRow("lblEstimate") << "lblEstimate" << QRect(20, 72, 420, 24);
        QTest::newRow("lbpercent") << "lbpercent" << QRect(390, 44, 60, 23);
        QTest::newRow("horizontalLayoutWidget") << "horizontalLayoutWidget" << QRect(340, 100, 101, 32);
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        const auto *widget = dialog->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), rect);
    }

    // reset() clears only part of the state: the texts, the bar's value, the cancel flag and the
    // remaining bytes go, while the bar's maximum, the percentage label and the measured rate
    // stay. The next measuring time is 20 s again.
    void resetStartsAnOperation()
    {
        dialog->setMainMaximum(200);
        dialog->setMainProgressVisible(true);
        dialog->setTaskInformation(QStringLiteral("Encrypting..."), QStringLiteral("a"));
        // 10 MB at 21 s measure a rate that reset() keeps.
        now = 21000;
        report(10000000, 10000000, 10000000, 100);
        QCOMPARE(dialog->getBytesPerSecond(), 500000ULL);
        QCOMPARE(label("lbpercent")->text(), QStringLiteral("100%"));
        dialog->cancel();

        dialog->reset();
        QVERIFY(!dialog->isCanceled());
        QCOMPARE(label("lblInformation")->text(), QString());
        QCOMPARE(label("lblEstimate")->text(), estimate("0", "minutes"));
        QCOMPARE(bar()->value(), 0);
        QCOMPARE(bar()->maximum(), 200);
        // The label keeps the old percentage although the bar is back at 0; it changes with the
        // next report.
        QCOMPARE(label("lbpercent")->text(), QStringLiteral("100%"));
        QCOMPARE(dialog->getBytesPerSecond(), 500000ULL);
        QCOMPARE(dialog->getNextRateUpdate(), 20000ULL);
        QCOMPARE(dialog->getRemainSize(), 0ULL);
        // The task line and its suffix are gone with the operation.
        report(100, 100, 100, 42);
        QCOMPARE(label("lblInformation")->text(), QString());
    }

    void taskLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("itemPercent");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short, one file") << "/tmp/a.txt" << false << "Encrypting... /tmp/a.txt";
        QTest::newRow("short, several") << "/tmp/a.txt" << true << "Encrypting... /tmp/a.txt (42%)";
        // A name may itself hold arg() markers. With chained arg() calls the percentage would land
        // in the name's %1, so the name must reach the label untouched.
        QTest::newRow("place marker") << "/tmp/%1 %2.txt" << true << "Encrypting... /tmp/%1 %2.txt (42%)";
    }
    void taskLine()
    {
        QFETCH(QString, name);
        QFETCH(bool, itemPercent);
        QFETCH(QString, shown);
        dialog->reset();
        dialog->setMainProgressVisible(itemPercent);
        dialog->setTaskInformation(QStringLiteral("Encrypting..."), name);
        // No suffix yet, even for several items: it comes with the first reported percentage.
        QCOMPARE(label("lblInformation")->text(), QStringLiteral("Encrypting... ") + name);
        report(1000, 1000, 1000, 42);
        QCOMPARE(label("lblInformation")->text(), shown);
        QVERIFY(label("lblInformation")->toolTip().isEmpty());
    }

    // A name too long for the line: its folders give way in their middle; the
    // action, the file name and the item's percentage stay whole, and the
    // whole line is the tool tip.
    void longTaskLine_data()
    {
        QTest::addColumn<QString>("folders");
        QTest::addColumn<QString>("file");
        const QString deep = QStringLiteral("/home/user/Documents/reports/2024/northern region/quarterly/");
        QTest::newRow("long folders") << deep << "summary-final.pdf";
        QTest::newRow("right to left") << deep << QStringLiteral("تقرير الربع الأول.pdf");
        // Each emoji takes two UTF-16 units; a cut between them would leave a broken character in
        // the line.
        QTest::newRow("emoji") << deep << QStringLiteral("Holiday 😀 photos 🔒.jpg");
        // 255 characters: the file name itself gives way in its middle.
        QTest::newRow("255 characters") << deep << QString(251, QLatin1Char('q')) + QStringLiteral(".pdf");
    }
    void longTaskLine()
    {
        QFETCH(QString, folders);
        QFETCH(QString, file);
        dialog->reset();
        dialog->setMainProgressVisible(true);
        dialog->setTaskInformation(QStringLiteral("Encrypting..."), folders + file);
        report(1000, 1000, 1000, 42);
        QLabel *line = label("lblInformation");
        const QString text = line->text();
        QVERIFY2(line->fontMetrics().horizontalAdvance(text) <= line->width(), qPrintable(text));
        QVERIFY(text.startsWith(QStringLiteral("Encrypting... /")));
        QVERIFY(text.endsWith(QStringLiteral(" (42%)")));
        QVERIFY(text.contains(QChar(0x2026)));
        // Only the 255-character name exceeds this limit. It cannot stay whole, so a run of its
        // letters and its end with the extension are checked instead.
        if (file.size() < 100)
            QVERIFY2(text.endsWith(file + QStringLiteral(" (42%)")), qPrintable(text));
        else
            QVERIFY2(text.contains(QStringLiteral("qqqq")) && text.endsWith(QStringLiteral("q.pdf (42%)")),
                     qPrintable(text));
        QCOMPARE(line->toolTip(), QStringLiteral("Encrypting... ") + folders + file + QStringLiteral(" (42%)"));
    }

    // The dialog of items copied between vaults: its line too keeps the
    // action and the item's name whole, and stays inside the dialog.
    void itemsLine_data() { longTaskLine_data(); }
    void itemsLine()
    {
        QFETCH(QString, folders);
        QFETCH(QString, file);
        ItemsProgressDialog items(3, nullptr);
        items.setItem(QStringLiteral("Copying Item..."), folders + file);
        // Shown before measuring, because the label gets its real width from the layout.
        items.show();
        QVERIFY(QTest::qWaitForWindowExposed(&items));
        auto *line = items.findChild<ElidingLabel *>();
        QVERIFY(line);
        const QString text = line->text();
        QVERIFY2(line->fontMetrics().horizontalAdvance(text) <= line->contentsRect().width(), qPrintable(text));
        QVERIFY(QRect(QPoint(), items.size()).contains(line->geometry()));
        QVERIFY(text.startsWith(QStringLiteral("Copying Item.../")));
        QVERIFY(text.contains(QChar(0x2026)));
        if (file.size() < 100)
            QVERIFY2(text.endsWith(file), qPrintable(text));
        QCOMPARE(items.itemText(), QStringLiteral("Copying Item...") + folders + file);
        QCOMPARE(line->toolTip(), items.itemText());
        // A short one shows whole.
        items.setItem(QStringLiteral("Moving Item..."), QStringLiteral("A/f1.txt"));
        QCOMPARE(line->text(), QStringLiteral("Moving Item...A/f1.txt"));
        QVERIFY(line->toolTip().isEmpty());
    }

    void knownAnswer()
    {
        dialog->reset();
        report(1000, 1000, 500, 50);
        QCOMPARE(bar()->value(), 25);
        QCOMPARE(label("lbpercent")->text(), QStringLiteral("25%"));
        // 750 bytes left at the first operation's 1 500 000 bytes per second.
        QCOMPARE(label("lblEstimate")->text(), estimate("1", "seconds"));
        // Sets bar and label together, overriding what the last report worked out.
        dialog->setMainValue(100);
        QCOMPARE(bar()->value(), 100);
        QCOMPARE(label("lbpercent")->text(), QStringLiteral("100%"));
    }

    // Percentages and numbers the way of the chosen language.
    void localeWay()
    {
        MapTranslator german;
        // Translator and default locale each supply one part: the pattern with its no-break space,
        // and the dot that groups thousands.
        german.add("PercentText", "%1%", QStringLiteral("%1\u00a0%"));
        QVERIFY(QCoreApplication::installTranslator(&german));
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        dialog->reset();
        dialog->setMainProgressVisible(true);
        dialog->setTaskInformation(QStringLiteral("Encrypting..."), QStringLiteral("/tmp/a.txt"));
        // 1 500 000 000 000 000 bytes left: about 277 777 hours.
        report(1500000000000001ULL, 1500000000000000ULL, 1500000000000000ULL, 0);
        const QString task = label("lblInformation")->text();
        const QString percent = label("lbpercent")->text();
        // This local hides the estimate() helper, so the expected line is written out below.
        const QString estimate = label("lblEstimate")->text();
        // The globals are put back before the texts are compared: a failing QCOMPARE returns at
        // once and would leave German numbers to the functions that follow.
        QLocale::setDefault(QLocale::c());
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(task, QStringLiteral("Encrypting... /tmp/a.txt (0\u00a0%)"));
        QCOMPARE(percent, QStringLiteral("0\u00a0%"));
        QCOMPARE(estimate, QStringLiteral("Estimated Time to Complete:    277.777 hours"));
    }

    // A rate is taken only once the clock is past the next measuring time; being equal to it is
    // not enough. A result of 0 is dropped and leaves that time where it was, so the estimate
    // keeps a rate it can divide by.
    void rateMeasurement()
    {
        dialog->reset();
        // Not after 20 s yet: nothing measured.
        now = 20000;
        report(10000000, 10000000, 10000000, 100);
        QCOMPARE(dialog->getBytesPerSecond(), 1500000ULL);
        QCOMPARE(dialog->getNextRateUpdate(), 20000ULL);

        // 500 bytes in 20 s round down to 0: dropped.
        now = 21000;
        report(10000000, 10000000, 500, 100);
        QCOMPARE(dialog->getBytesPerSecond(), 1500000ULL);
        QCOMPARE(dialog->getNextRateUpdate(), 20000ULL);

        // 10 MB in 21 s less one: 500 kB/s, next measurement after 25 s.
        report(10000000, 10000000, 10000000, 100);
        QCOMPARE(dialog->getBytesPerSecond(), 500000ULL);
        QCOMPARE(dialog->getNextRateUpdate(), 25000ULL);
        // Again exactly on the limit. If it were measured, 5 000 000 bytes over 24 s would give
        // 208 333 instead of 500 000.
        now = 25000;
        report(10000000, 10000000, 10000000, 50);
        QCOMPARE(dialog->getBytesPerSecond(), 500000ULL);
        // The estimate uses the measured rate: 5 MB left at 500 kB/s.
        QCOMPARE(label("lblEstimate")->text(), estimate("11", "seconds"));
    }

    // The rows sit on both sides of each change of unit. Larger units are cut, not rounded: 3599 s
    // shows 59 minutes and 7199 s shows 1 hours.
    void remainingTime_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << 0 << estimate("0", "seconds");
        QTest::newRow("59") << 59 << estimate("59", "seconds");
        QTest::newRow("60") << 60 << estimate("1", "minutes");
        QTest::newRow("3599") << 3599 << estimate("59", "minutes");
        QTest::newRow("3600") << 3600 << estimate("1", "hours");
        QTest::newRow("7199") << 7199 << estimate("1", "hours");
    }
    void remainingTime()
    {
        QFETCH(int, seconds);
        QFETCH(QString, shown);
        dialog->reset();
        // The fewest bytes that take `seconds` at 1 500 000 bytes per second.
        const unsigned long long remain = seconds == 0 ? 0 : (unsigned long long)(seconds - 1) * 1500000 + 1;
        // One byte more than remains keeps the total above zero in the "0" row, which would
        // otherwise test the case of nothing to move.
        report(remain + 1, remain, remain, 0);
        QCOMPARE(label("lblEstimate")->text(), shown);
    }

    void endsAndOddSizes_data()
    {
        // Row values must have exactly the column's type, hence the ULL suffixes below; Qt Test
        // rejects a plain int here.
        QTest::addColumn<unsigned long long>("total");
        QTest::addColumn<unsigned long long>("remain");
        QTest::addColumn<unsigned long long>("item");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("percentShown");
        // A total of 0 cannot be divided by and counts as done, whatever percentage the item
        // reports.
        QTest::newRow("nothing to move") << 0ULL << 0ULL << 0ULL << 30 << "100%";
        QTest::newRow("last item done") << 4000ULL << 1000ULL << 1000ULL << 100 << "100%";
        // Below the item's done part: no wrapped estimate.
        QTest::newRow("remain below item") << 4000ULL << 400ULL << 1000ULL << 50 << "102%";
    }
    void endsAndOddSizes()
    {
        QFETCH(unsigned long long, total);
        QFETCH(unsigned long long, remain);
        QFETCH(unsigned long long, item);
        QFETCH(int, percent);
        QFETCH(QString, percentShown);
        dialog->reset();
        report(total, remain, item, percent);
        QCOMPARE(label("lbpercent")->text(), percentShown);
        QCOMPARE(label("lblEstimate")->text(), estimate("0", "seconds"));
    }

    void cancelling_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click") << "click";
        QTest::newRow("Ctrl+W") << "shortcut";
        QTest::newRow("cancel()") << "call";
    }
    // The three ways lead to one result: a single signal, the flag set, and the dialog still
    // visible.
    void cancelling()
    {
        QFETCH(QString, how);
        dialog->reset();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QSignalSpy spy(dialog.get(), &ZORProgressDialog::canceled);
        if (how == QLatin1String("click"))
            QTest::mouseClick(cancelButton(), Qt::LeftButton);
        else if (how == QLatin1String("shortcut"))
            QTest::keyClick(dialog.get(), Qt::Key_W, Qt::ControlModifier);
        else
            dialog->cancel();
        QTRY_COMPARE(spy.count(), 1);
        // QTRY_COMPARE returns as soon as the first signal is there; this wait gives a doubled one
        // time to show up.
        QTest::qWait(300);
        QCOMPARE(spy.count(), 1);
        QVERIFY(dialog->isCanceled());
        QVERIFY(dialog->isVisible());
    }

    // Escape is Cancel; the window stays until the transfer closes it, so the
    // transfer stays modal while it ends.
    void escapeIsCancel()
    {
        dialog->reset();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QSignalSpy canceled(dialog.get(), &ZORProgressDialog::canceled);
        QSignalSpy rejected(dialog.get(), &QDialog::rejected);
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QTest::keyClick(cancelButton(), Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->isCanceled());
        // The second Escape, passed up by the button, signals again on a dialog that is already
        // canceled, so receivers of canceled() must bear repeated calls.
        QCOMPARE(canceled.count(), 2);
        QCOMPARE(rejected.count(), 0);
        // The transfer's own close() still ends it.
        dialog->close();
        QVERIFY(!dialog->isVisible());
    }

    // Reloading the form's texts overwrites what the operation showed: "Decrypting..." turns into
    // the form's "Encrypting..." and the percentage goes blank. Code that changes the language
    // during a transfer has to set the texts again.
    void languageChangePutsFormTextsBack()
    {
        dialog->reset();
        dialog->setMainProgressVisible(true);
        dialog->setTaskInformation(QStringLiteral("Decrypting..."), QStringLiteral("b.txt"));
        report(1000, 1000, 500, 50);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(dialog.get(), &change);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(label("lblInformation")->text(), QStringLiteral("Encrypting..."));
        QCOMPARE(label("lblEstimate")->text(), QStringLiteral("Estimated Time to Complete: 0.00 minutes"));
        QCOMPARE(label("lbpercent")->text(), QString());
        QCOMPARE(cancelButton()->text(), QStringLiteral("Cancel"));
    }
};

// The class with Q_OBJECT lives in this source file, so its generated moc code must be included
// after it or the test does not link.
QTEST_MAIN(TstProgressDialog)
#include "tst_progressdialog.moc"
