/*
 * Exercises MainWindow::showMessage through real modal boxes. Each test builds a window, queues a
 * ModalDriver step that acts on the open box, and then calls showMessage, which does not return
 * until the box has closed. The tests look at the returned index, at the idle timer around and
 * during a box, and at the size and content of boxes that report thousands of entries. They share
 * one start-up environment, which has to exist before the first window is built.
 */
#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "StartUpEnvironment.h"
#include "ui_MainWindow.h"

#include "ZORMessageBox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace
{
// Compares the whole caption, blanks included, so " Yes " and "Yes" are different buttons. The
// first match wins; null means that no button has the caption.
QAbstractButton *buttonWithText(QWidget *box, const QString &text)
{
    for (QAbstractButton *b : box->findChildren<QAbstractButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

const int Entries = 2000;

// The file names of the entries of a box, each found once in a text when it
// is named once: a name is never cut.
QStringList entryNames(const QString &kind)
{
    QStringList names;
    // Pads the number with zeros to four digits: entry 7 of kind "kept" is "kept-0007.txt".
    for (int i = 0; i < Entries; ++i)
        names << QStringLiteral("%1-%2.txt").arg(kind).arg(i, 4, 10, QLatin1Char('0'));
    return names;
}

// Joins the parts as they are, so the folder has to end in a slash.
QStringList entryPaths(const QString &folders, const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names)
        paths << folders + name;
    return paths;
}

// Entries kept in place, each with a reason of its own or all with one.
QStringList keptWords(const QStringList &paths, bool reasonEach)
{
    QStringList words;
    // With reasonEach, entry 3 names the vault "Home 3" and no two lines share a reason; otherwise
    // they all end in "Home". The list tests depend on this difference: a shared reason is
    // expected to name ten entries, separate reasons all 2000.
    for (int i = 0; i < paths.size(); ++i)
        words << QStringLiteral("[%1] holds the open vault \"%2\".")
                     .arg(paths.at(i), reasonEach ? QStringLiteral("Home %1").arg(i) : QStringLiteral("Home"));
    return words;
}
} // namespace

// Many checks sit in callbacks given to run(), because the box exists only while showMessage is
// running. A check that fails there returns from the callback alone; the test function itself goes
// on once showMessage has returned.
class TstShowMessage : public QObject
{
    Q_OBJECT

private:
    // Lives from initTestCase to cleanupTestCase. The windows are locals of the test functions, so
    // they are gone before it is reset.
    std::unique_ptr<StartUpEnvironment> m_env;

    // A window built through the command line; the drive phases are left
    // out, so the idle timer is made by hand where a test wants one.
    static std::unique_ptr<MainWindow> window(bool withIdleTimer)
    {
        auto w = std::make_unique<MainWindow>();
        if (withIdleTimer)
            MainWindowTestAccess::createIdleTimer(w.get());
        return w;
    }

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<StartUpEnvironment>();
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::C);
    }

    void cleanupTestCase() { m_env.reset(); }

    // The expected result is the index of the pressed caption: "Yes to All" in the list of three
    // gives 1. A lock gives -1, which no caption can have. With a single caption, Escape and the
    // close button count as pressing it and give 0; with two they must do nothing, as neither
    // answer could be assumed. An empty list still gets an OK button, with index 0.
    void results_data()
    {
        QTest::addColumn<QStringList>("captions");
        // "press:<caption>", "escape", "close", "lock", or "escape-ignored:<caption>" and
        // "close-ignored:<caption>" (the key or the close button first, which must leave the box open).
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("result");

        // The blanks are part of the captions, so an answer has to repeat them, as "press: Yes "
        // does.
        const QStringList noYes{" No ", " Yes "};
        const QStringList yesAllNo{" Yes ", "Yes to All", " No "};
        QTest::newRow("second of two") << noYes << "press: Yes " << 1;
        QTest::newRow("second of three") << yesAllNo << "press:Yes to All" << 1;
        QTest::newRow("first of three") << yesAllNo << "press: Yes " << 0;
        QTest::newRow("lock") << noYes << "lock" << -1;
        QTest::newRow("no captions") << QStringList() << "press:OK" << 0;
        QTest::newRow("one caption, escape") << QStringList{"OK"} << "escape" << 0;
        QTest::newRow("one caption, close") << QStringList{"OK"} << "close" << 0;
        QTest::newRow("two, escape ignored") << noYes << "escape-ignored: No " << 0;
        QTest::newRow("two, close ignored") << noYes << "close-ignored: Yes " << 1;
    }

    void results()
    {
        QFETCH(QStringList, captions);
        QFETCH(QString, answer);
        QFETCH(int, result);

        const auto w = window(true);
        ModalDriver driver;
        driver.expectClass("ZORMessageBox").run([&](QWidget *box) {
            QCOMPARE(box->parentWidget(), w.get());
            // Takes all that follows the first colon, blanks kept: "press: Yes " gives " Yes ".
            // For an answer without a colon it is empty and stays unused.
            const QString caption = answer.section(QLatin1Char(':'), 1);
            if (answer.startsWith(QLatin1String("press:"))) {
                QAbstractButton *b = buttonWithText(box, caption);
                QVERIFY(b);
                QTest::mouseClick(b, Qt::LeftButton);
            } else if (answer == QLatin1String("escape")) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else if (answer == QLatin1String("close")) {
                box->close();
            } else if (answer == QLatin1String("lock")) {
                // Signals the lock while the box is open; showMessage then has to close it and
                // return -1.
                emit w->appLocked();
            } else {
                // The plain "escape" and "close" were matched whole above, so the two "-ignored"
                // forms are what is left here and the prefix tells them apart.
                if (answer.startsWith(QLatin1String("escape")))
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    box->close();
                // The key or close request must have had no effect. The button named after the
                // colon then ends the box and supplies the index.
                QVERIFY(box->isVisible());
                QTest::mouseClick(buttonWithText(box, caption), Qt::LeftButton);
            }
        });
        QCOMPARE(w->showMessage(QMessageBox::Warning, QStringLiteral("Title"), QStringLiteral("Text"), captions),
                 result);
        QCOMPARE(driver.titles(), QStringList{"Title"});
        QCOMPARE(driver.texts(), QStringList{"Text"});
    }

    void buttonsFollowTheCaptions()
    {
        const auto w = window(true);
        ModalDriver driver;
        driver.expectClass("ZORMessageBox").run([](QWidget *widget) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            QVERIFY(box);
            QCOMPARE(box->icon(), QMessageBox::Question);
            QStringList texts;
            for (QAbstractButton *b : box->buttons()) {
                texts << b->text();
                // QMessageBox can choose an escape button by itself, from a lone reject button or
                // when there is just one button. Two action buttons offer it no such choice, in
                // keeping with the rows of results where Escape is ignored.
                QCOMPARE(box->buttonRole(b), QMessageBox::ActionRole);
            }
            QCOMPARE(texts, QStringList({"  Backup Now  ", "Cancel"}));
            QVERIFY(!box->defaultButton());
            QVERIFY(!box->escapeButton());
            // "Cancel" gets no special treatment: it is the second caption, so the result is 1.
            box->buttons().at(1)->click();
        });
        QCOMPARE(w->showMessage(QMessageBox::Question, QString(), QStringLiteral("?"), {"  Backup Now  ", "Cancel"}),
                 1);
    }

    void idleTimer_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("login page") << 0;
        QTest::newRow("explorer page") << 1;
    }

    void idleTimer()
    {
        QFETCH(int, page);
        const auto w = window(true);
        w->form()->centralStackedWidget->setCurrentIndex(page);
        QTimer *timer = MainWindowTestAccess::idleTimer(w.get());
        // On page 0, the login page, the count must stay off; on the explorer page it must run.
        const bool runs = page != 0;
        QVERIFY(timer->isSingleShot());
        // In milliseconds, so five minutes.
        QCOMPARE(timer->interval(), 300000);
        w->startTimeOut();
        QCOMPARE(timer->isActive(), runs);
        // Started by hand for both pages. On page 0 startTimeOut left it stopped, and without this
        // the first check in the step could not show that the timer is stopped once the box is
        // open.
        timer->start();

        ModalDriver driver;
        driver.expectClass("ZORMessageBox").run([&](QWidget *box) {
            QCOMPARE(timer->isActive(), runs);
            // Every key press or click in the box restarts the count.
            timer->stop();
            // Shift presses no button, so the box stays open and the key counts as mere activity.
            // On page 0 it must not start the timer.
            QTest::keyClick(box, Qt::Key_Shift);
            QCOMPARE(timer->isActive(), runs);
            // Stopped again so that the click is judged by itself and not by the restart the key
            // caused.
            timer->stop();
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, 2));
            QCOMPARE(timer->isActive(), runs);
            QTest::mouseClick(buttonWithText(box, QStringLiteral(" Yes ")), Qt::LeftButton);
        });
        QCOMPARE(w->showMessage(QMessageBox::Information, QString(), QString(), {" No ", " Yes "}), 1);
        // Clicked away, the box leaves the count running as it found it.
        QCOMPARE(timer->isActive(), runs);
    }

    // A box that lists what a command kept or left out, at 2 000 entries,
    // stays on an 800 x 600 screen with its buttons, scrolls its list where
    // it is long, and names each entry at most once.
    void listBoxesFitTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        // A list of 2 000 lines, which must scroll.
        QTest::addColumn<bool>("scrolls");
        // How many of the names the box shows: a list without a reason each
        // names its first ten and counts the others.
        QTest::addColumn<int>("named");

        const QString home = QStringLiteral("/home/user/Documents/");
        const QStringList added = entryNames(QStringLiteral("added"));
        QTest::newRow("Add File(s), a drop or a paste: kept for one reason")
            << MainWindowTestAccess::leftInPlaceText(keptWords(entryPaths(home, added), false)) << added << false << 10;
        QTest::newRow("kept, a reason each")
            << MainWindowTestAccess::leftInPlaceText(keptWords(entryPaths(home, added), true)) << added << true
            << Entries;

        // Extract: what could not be written, then what stayed and why.
        const QStringList failed = entryNames(QStringLiteral("failed"));
        const QStringList kept = entryNames(QStringLiteral("kept"));
        // The failed paths go through cappedLines, which names ten of them. The kept ones have a
        // reason each and are all named, so 10 + 2000 = 2010 names are expected out of 4000.
        QTest::newRow("Extract: not extracted and kept")
            << QStringLiteral("These items could not be extracted to [/home/user/Out]:\n") +
                   MainWindowTestAccess::cappedLines(entryPaths(QStringLiteral("Sel/"), failed)) +
                   QStringLiteral("\n\n") +
                   MainWindowTestAccess::leftInPlaceText(
                       keptWords(entryPaths(QStringLiteral("/home/user/Out/Sel/"), kept), true))
            << failed + kept << true << 10 + Entries;

        const QStringList pasted = entryNames(QStringLiteral("pasted"));
        QList<QPair<QString, QString>> notPasted;
        for (const QString &path : entryPaths(QStringLiteral("Home/Sel/"), pasted))
            notPasted << qMakePair(path, QStringLiteral("Not tried: the drive is gone."));
        // All pairs carry the same reason, so ten names are expected.
        QTest::newRow("paste: not done") << MainWindowTestAccess::notDoneText(
                                                QStringLiteral("These items could not be pasted into [Work]:"),
                                                notPasted)
                                         << pasted << false << 10;

        // Each group of vaults a restore kept under its own words.
        QStringList restoreKept;
        QStringList vaults;
        for (const QString &why : {QStringLiteral("newer"), QStringLiteral("notFound"), QStringLiteral("namesake")}) {
            QStringList group;
            // The quotation marks belong to the shown line only; the names looked up later are
            // without them.
            for (const QString &name : entryNames(why))
                group << QLatin1Char('"') + name + QLatin1Char('"');
            vaults << entryNames(why);
            restoreKept << QStringLiteral("The backup does not hold these vaults. They stay in your list as they "
                                          "are:\n") +
                               MainWindowTestAccess::cappedLines(group);
        }
        // Three groups of 2000 vaults, each capped at ten by itself, give 30 names out of 6000.
        QTest::newRow("restore: vaults kept") << restoreKept.join(QStringLiteral("\n\n")) << vaults << false << 30;

        const QStringList moved = entryNames(QStringLiteral("moved"));
        QTest::newRow("login: moves settled")
            << MainWindowTestAccess::inBothHeading(QStringLiteral("Private"), QStringLiteral("Work")) +
                   QLatin1Char('\n') +
                   MainWindowTestAccess::cappedLines(entryPaths(QStringLiteral("Private/Sel/"), moved))
            << moved << false << 10;

        // Names of other scripts, and paths far wider than the box.
        QStringList scripts;
        QStringList scriptPaths;
        const QStringList folders{QStringLiteral("/home/user/المستندات/التقارير/"),
                                  QStringLiteral("/home/user/文档/项目资料/"),
                                  QStringLiteral("/home/user/ドキュメント/プロジェクト/")};
        const QStringList kinds{QStringLiteral("تقرير"), QStringLiteral("报告"), QStringLiteral("報告書")};
        QString deep = QStringLiteral("/data");
        // Each folder is named after the length reached so far, which gives "/data/folder 5/folder
        // 14/folder 24" and so on until the path has at least 4000 characters.
        while (deep.size() < 4000)
            deep += QStringLiteral("/folder %1").arg(deep.size());
        // The script changes with i % 3 and every fourth entry gets the deep path. Entry 4 lies in
        // the Chinese folder; entry 7 has a Chinese name too, but 7 % 4 is 3, so it goes below the
        // deep path.
        for (int i = 0; i < Entries; ++i) {
            const QString name = QStringLiteral("%1-%2.txt").arg(kinds.at(i % 3)).arg(i, 4, 10, QLatin1Char('0'));
            scripts << name;
            scriptPaths << (i % 4 == 3 ? deep + QLatin1Char('/') + name : folders.at(i % 3) + name);
        }
        QTest::newRow("Arabic, Chinese and Japanese names, paths of 4 000 characters")
            << MainWindowTestAccess::leftInPlaceText(keptWords(scriptPaths, true)) << scripts << true << Entries;
    }
    void listBoxesFitTheScreen()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QFETCH(bool, scrolls);
        QFETCH(int, named);

        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A precondition of the test: on a larger screen the fit checks below would say nothing
        // about 800 x 600.
        QCOMPARE(screen.size(), QSize(800, 600));
        const auto w = window(true);
        ModalDriver driver;
        // The checks run on the open box first; the click on OK then closes it.
        driver.expectClass("ZORMessageBox")
            .run([&](QWidget *widget) {
                auto *box = qobject_cast<ZORMessageBox *>(widget);
                QVERIFY(box);
                QVERIFY2(box->height() <= screen.height(), qPrintable(QString::number(box->height())));
                QVERIFY2(box->width() <= screen.width(), qPrintable(QString::number(box->width())));
                // A box of fitting size could still be placed partly off the screen, so its
                // position is checked as well.
                QVERIFY(screen.contains(box->geometry()));
                QVERIFY(!box->buttons().isEmpty());
                for (const QAbstractButton *button : box->buttons()) {
                    QVERIFY(button->isVisible());
                    // mapTo turns the button's corner into box coordinates, so the comparison
                    // holds however deeply the button is nested.
                    QVERIFY(box->rect().contains(QRect(button->mapTo(box, QPoint()), button->size())));
                }
                QPlainTextEdit *list = box->list();
                // A box may do without a list, except in the rows that must scroll.
                QVERIFY(list || !scrolls);
                // The object name QMessageBox gives to its own text label.
                const QLabel *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                QString shown = label->text();
                if (list) {
                    // No tool tip of thousands of lines.
                    QVERIFY(label->toolTip().isEmpty());
                    QVERIFY(list->isVisible());
                    QVERIFY(box->rect().contains(QRect(list->mapTo(box, QPoint()), list->size())));
                    QVERIFY(list->verticalScrollBar()->maximum() > 0 || !scrolls);
                    // The text may be split between label and list, so both are searched as one;
                    // the line break keeps the two parts from running together.
                    shown += QLatin1Char('\n') + list->toPlainText();
                }
                int found = 0;
                for (const QString &name : names) {
                    const int times = shown.count(name);
                    QVERIFY2(times <= 1, qPrintable(name));
                    found += times;
                }
                // As no name occurs twice, the sum of the occurrences is the number of names
                // shown.
                QCOMPARE(found, named);
            })
            .click(QStringLiteral("OK"));
        // As a command's end shows it (showWorkResult, the screen not locked).
        QCOMPARE(w->showMessage(QMessageBox::Warning, w->windowTitle(), text, {QStringLiteral("OK")}), 0);
        // The checks sit inside the step, so this confirms that the step was used.
        QCOMPARE(driver.pending(), 0);
        // The whole text stays at hand.
        QCOMPARE(driver.texts(), QStringList{text});
    }

    void withoutIdleTimer()
    {
        // Here showMessage meets a window whose idle timer is null and must still show the box and
        // return its index.
        const auto w = window(false);
        QVERIFY(!MainWindowTestAccess::idleTimer(w.get()));
        ModalDriver driver;
        // With one caption Escape counts as pressing it, hence the result 0.
        driver.expectClass("ZORMessageBox").run([](QWidget *box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(w->showMessage(QMessageBox::NoIcon, QString(), QString(), {"OK"}), 0);
    }
};

// The class is declared in a .cpp file, so the .moc include after this macro has to stay: it
// brings in the meta-object code that Q_OBJECT needs.
QTEST_MAIN(TstShowMessage)
#include "tst_showmessage.moc"
