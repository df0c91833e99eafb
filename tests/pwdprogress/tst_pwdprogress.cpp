/*
 * Drives the progress dialog through its child widgets, found by object name, so a renamed widget
 * stops these tests. One test pins the fixed layout, a row per widget; the others push values
 * through the setters, cancel by mouse and keyboard, and switch the language. The cancelRequested
 * flag and the canceled signal are checked side by side: reset() clears the flag, while the signal
 * spy goes on counting.
 */
#include "MapTranslator.h"
#include "pwdprogressDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The progress window of the password imports and exports, through its widgets.
class TstPwdProgress : public QObject
{
    Q_OBJECT

private:
    // findChild gives null for an unknown name and for a widget of another type. Both end the run
    // through qFatal, so callers use the result without a null check.
    template <typename T> static T *child(QWidget *dialog, const char *name)
    {
        T *w = dialog->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }

private slots:
    void form_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("task") << "lblInformation" << QRect(20, 10, 380, 30);
        QTest::newRow("bar") << "progBarMain" << QRect(20, 44, 330, 23);
        QTest::newRow("cancel") << "btnCancel" << QRect(277, 88, 98, 26);
        // Inside the window, wide enough for "100 %".
        QTest::newRow("percent") << "lbpercent" << QRect(356, 44, 60, 23);
    }
    void form()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        pwdprogressDialog dialog;
        // Asking for a plain QWidget lets one lookup fit the labels, the bar and the button.
        QCOMPARE(child<QWidget>(&dialog, qPrintable(name))->geometry(), geometry);

        QCOMPARE(dialog.objectName(), QStringLiteral("pwdprogressDialog"));
        QCOMPARE(dialog.minimumSize(), QSize(420, 120));
        QCOMPARE(dialog.maximumSize(), QSize(420, 120));
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        QCOMPARE(dialog.font().pointSize(), 12);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
        QVERIFY(dialog.windowFlags() & Qt::CustomizeWindowHint);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!dialog.isVisible());
        auto *cancel = child<QPushButton>(&dialog, "btnCancel");
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(cancel->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_W));
    }

    void values()
    {
        QWidget owner;
        // Owned by the parent on the stack, so it is deleted even when a failed check returns
        // early.
        auto *dialog = new pwdprogressDialog(&owner);
        auto *bar = child<QProgressBar>(dialog, "progBarMain");
        auto *percent = child<QLabel>(dialog, "lbpercent");
        auto *task = child<QLabel>(dialog, "lblInformation");
        QCOMPARE(bar->value(), 24);
        // The percentage shows once, beside the bar.
        QVERIFY(!bar->isTextVisible());
        QVERIFY(percent->text().isEmpty());
        QVERIFY(task->text().isEmpty());
        QVERIFY(!dialog->cancelRequested);

        // Both ends of the range and a value between: one call must move the bar and the label
        // together, so 42 gives "42%".
        for (int v : {0, 42, 100}) {
            dialog->setMainValue(v);
            QCOMPARE(bar->value(), v);
            QCOMPARE(percent->text(), QString::number(v) + "%");
        }
        dialog->setTaskInformation(QStringLiteral("Importing Data..."));
        QCOMPARE(task->text(), QStringLiteral("Importing Data..."));
        // A long target path gives way in its middle; the file name stays.
        const QString target = QStringLiteral("/home/user/Documents/Exports/2026/Northern region/accounts.csv");
        dialog->setTaskInformation(QStringLiteral("Exporting accounts to ") + target);
        QVERIFY(task->text().startsWith(QStringLiteral("Exporting accounts to /")));
        QVERIFY(task->text().endsWith(QStringLiteral("/accounts.csv")));
        // This looks for the single ellipsis character; the digits 2026 in the path do not satisfy
        // it.
        QVERIFY(task->text().contains(QChar(0x2026)));
        QVERIFY(task->fontMetrics().horizontalAdvance(task->text()) <= task->width());
        QCOMPARE(task->toolTip(), QStringLiteral("Exporting accounts to ") + target);
        dialog->cancel();
        QVERIFY(dialog->cancelRequested);
        dialog->reset();
        QCOMPARE(bar->value(), 0);
        QVERIFY(!dialog->cancelRequested);
        QVERIFY(task->text().isEmpty());
        QCOMPARE(percent->text(), QStringLiteral("100%"));
    }

    void cancelByClickShortcutAndEscape()
    {
        pwdprogressDialog dialog;
        QSignalSpy canceled(&dialog, &pwdprogressDialog::canceled);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *cancel = child<QPushButton>(&dialog, "btnCancel");
        // Two clicks, two signals: canceled is emitted even when cancelRequested is already set.
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(canceled.count(), 2);
        QVERIFY(dialog.cancelRequested);

        dialog.reset();
        // A shortcut fires only in an active window, hence the wait before Ctrl+W.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_W, Qt::ControlModifier);
        QTRY_COMPARE(canceled.count(), 3);
        QVERIFY(dialog.cancelRequested);

        // Escape is Cancel too; the window stays until the run closes it, so
        // the run stays modal while it ends.
        dialog.reset();
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        // Sent once to the dialog and once to the button, which passes Escape on to its parent.
        // The spy was not cleared in between: 2 clicks, 1 shortcut and 2 Escapes make 5.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::keyClick(cancel, Qt::Key_Escape);
        QCOMPARE(canceled.count(), 5);
        QVERIFY(dialog.cancelRequested);
        QVERIFY(dialog.isVisible());
        QCOMPARE(rejected.count(), 0);

        dialog.close();
        QVERIFY(dialog.cancelRequested);
    }

    void followsLanguage()
    {
        pwdprogressDialog dialog;
        MapTranslator translator;
        // A translation is found by context and source text together. The button text is looked up
        // under MainWindowClass, the title under the dialog's own name; changing either context in
        // the dialog would leave that text in English.
        translator.add("MainWindowClass", "Cancel", QStringLiteral("Abbrechen"));
        translator.add("pwdprogressDialog", "Dialog", QStringLiteral("Fortschritt"));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        auto *cancel = child<QPushButton>(&dialog, "btnCancel");
        // The language change reaches the widgets through the event loop, so this polls. The title
        // is then compared at once, so both texts must change in the same pass.
        QTRY_COMPARE(cancel->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Fortschritt"));
        QVERIFY(QCoreApplication::removeTranslator(&translator));
        QTRY_COMPARE(cancel->text(), QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(TstPwdProgress)
#include "tst_pwdprogress.moc"
