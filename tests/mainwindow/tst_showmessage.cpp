#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "StartUpEnvironment.h"
#include "ui_MainWindow.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace
{
QAbstractButton *buttonWithText(QWidget *box, const QString &text)
{
    for (QAbstractButton *b : box->findChildren<QAbstractButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}
} // namespace

class TstShowMessage : public QObject
{
    Q_OBJECT

private:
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

    void results_data()
    {
        QTest::addColumn<QStringList>("captions");
        // "press:<caption>", "escape", "close", "lock", or "escape-ignored:<caption>" and
        // "close-ignored:<caption>" (the key or the close button first, which must leave the box open).
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("result");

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
                emit w->appLocked();
            } else {
                if (answer.startsWith(QLatin1String("escape")))
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    box->close();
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
                QCOMPARE(box->buttonRole(b), QMessageBox::ActionRole);
            }
            QCOMPARE(texts, QStringList({"  Backup Now  ", "Cancel"}));
            QVERIFY(!box->defaultButton());
            QVERIFY(!box->escapeButton());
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
        const bool runs = page != 0;
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 300000);
        w->startTimeOut();
        QCOMPARE(timer->isActive(), runs);
        timer->start();

        ModalDriver driver;
        driver.expectClass("ZORMessageBox").run([&](QWidget *box) {
            QCOMPARE(timer->isActive(), runs);
            // Every key press or click in the box restarts the count.
            timer->stop();
            QTest::keyClick(box, Qt::Key_Shift);
            QCOMPARE(timer->isActive(), runs);
            timer->stop();
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, 2));
            QCOMPARE(timer->isActive(), runs);
            QTest::mouseClick(buttonWithText(box, QStringLiteral(" Yes ")), Qt::LeftButton);
        });
        QCOMPARE(w->showMessage(QMessageBox::Information, QString(), QString(), {" No ", " Yes "}), 1);
        // Clicked away, the box leaves the count running as it found it.
        QCOMPARE(timer->isActive(), runs);
    }

    void withoutIdleTimer()
    {
        const auto w = window(false);
        QVERIFY(!MainWindowTestAccess::idleTimer(w.get()));
        ModalDriver driver;
        driver.expectClass("ZORMessageBox").run([](QWidget *box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(w->showMessage(QMessageBox::NoIcon, QString(), QString(), {"OK"}), 0);
    }
};

QTEST_MAIN(TstShowMessage)
#include "tst_showmessage.moc"
