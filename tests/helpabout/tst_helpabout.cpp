/*
 * Drives the main window's Support Center, About and Exit commands, its close and its reminder box
 * by calling the slots directly. Settings live in a temporary folder that initTestCase sets up
 * before the first window is made, and window() builds a fresh main window on page 0, the login
 * page, or page 1, the explorer. A UrlLauncher put in place by LauncherScope catches addresses
 * that would otherwise reach a browser. Commands that open a modal box block until it closes, so a
 * ModalDriver is told beforehand what to expect and how to end it.
 */
#include "AboutDialog.h"
#include "FakeDocumentLauncher.h"
#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "MapTranslator.h"
#include "ModalDriver.h"
#include "ProductInfo.h"
#include "PwdManagerDialog.h"
#include "ServiceSettings.h"
#include "StartUpEnvironment.h"
#include "ZORLogger.h"
#include "ui_AboutDialog.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace
{
// The address expected when no support page is configured or the configured one is refused.
const QString SupportDefault = QStringLiteral("https://support.tarnwell.invalid/app/veltrane");

// Must not be called before initTestCase has redirected the user scope, or it would open the real
// settings of whoever runs the test. QSettings can't be copied; returning it works because the
// object is built directly in the caller's place.
QSettings appSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tarnwell"),
                     QStringLiteral("VennoxVeltrane"));
}

// A null value removes the key, which is how the tests put the default back; an empty but non-null
// string would be stored. The local QSettings writes its changes out when it is destroyed at the
// end of the function.
void setService(const char *key, const QString &value)
{
    QSettings s = appSettings();
    if (value.isNull())
        s.remove(QLatin1String(key));
    else
        s.setValue(QLatin1String(key), value);
}

QRect geometryOf(const QWidget *w)
{
    return w->geometry();
}

// Records the addresses the program opens and the window's cursor then;
// with a failure text, the browser fails to start as the desktop's would.
class UrlLauncher : public FakeDocumentLauncher
{
public:
    explicit UrlLauncher(QWidget *window = nullptr) : m_window(window) {}
    bool openUrl(const QUrl &url) override
    {
        // The tests read the address from the inherited list urls, so the base class has to be
        // called even when a failure is played.
        FakeDocumentLauncher::openUrl(url);
        if (m_window)
            cursors << m_window->cursor().shape();
        // The reason is reported first and false returned after it, so the caller sees both the
        // message and the failed call.
        if (!failure.isEmpty())
            reportFailure(url.toString(), failure);
        return failure.isEmpty();
    }
    QList<Qt::CursorShape> cursors;
    QString failure;

private:
    // Turns null by itself when the window is deleted, so a launcher that outlives its window
    // doesn't touch it.
    QPointer<QWidget> m_window;
};

// Installs a launcher for its lifetime.
template <typename T> struct LauncherScope {
    explicit LauncherScope(std::shared_ptr<T> launcher) : m_launcher(std::move(launcher))
    {
        DocumentLauncher::setCurrent(m_launcher);
    }
    // Sets no launcher rather than the one before, so these scopes can't be nested: the end of an
    // inner one would take the outer one's launcher away too.
    ~LauncherScope() { DocumentLauncher::setCurrent(nullptr); }
    T *operator->() const { return m_launcher.get(); }
    std::shared_ptr<T> m_launcher;
};
} // namespace

// Online support, About, Exit and the window's close.
class TstHelpAbout : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that it can be made in initTestCase, after the settings path is
    // redirected, and not together with the test object.
    std::unique_ptr<StartUpEnvironment> m_env;
    QTemporaryDir m_settingsDir;

    // The form and an idle timer; the drive phases are left out.
    static std::unique_ptr<MainWindow> window(int page)
    {
        auto w = std::make_unique<MainWindow>();
        MainWindowTestAccess::createIdleTimer(w.get());
        w->setWindowTitle(ProductInfo::title());
        w->form()->centralStackedWidget->setCurrentIndex(page);
        return w;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        // Has to come before anything opens the settings, the start-up environment included.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
        m_env = std::make_unique<StartUpEnvironment>();
        // A static setting, made here so that it is in place before window() builds the first main
        // window.
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::C);
    }

    void cleanupTestCase() { m_env.reset(); }

    void support_data()
    {
        // "configured" is the stored setting, null for none; "expected" the address that must be
        // opened; "warned" whether one warning must be logged; "page" the window's page.
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<int>("page");

        QTest::newRow("unset, explorer") << QString() << SupportDefault << false << 1;
        QTest::newRow("unset, login page") << QString() << SupportDefault << false << 0;
        QTest::newRow("https") << "https://help.example.org/kb"
                               << "https://help.example.org/kb" << false << 1;
        // Plain http is accepted for this machine's own address; the next row shows the same
        // scheme refused for another host, with the default opened and a warning logged.
        QTest::newRow("http on 127.0.0.1") << "http://127.0.0.1:8080/app/veltrane"
                                           << "http://127.0.0.1:8080/app/veltrane" << false << 1;
        QTest::newRow("plain http elsewhere") << "http://help.example.org/app/veltrane" << SupportDefault << true << 1;
        QTest::newRow("unparsable") << "https://exa mple.org/%zz" << SupportDefault << true << 0;
    }

    void support()
    {
        QFETCH(QString, configured);
        QFETCH(QString, expected);
        QFETCH(bool, warned);
        QFETCH(int, page);
        setService(ServiceSettings::SupportPageSetting, configured);
        QStringList warnings;
        // The sink holds a reference to the local list, so it is taken out again below before the
        // list goes. Lines without the " W " mark are passed over.
        ZORLogger::setOutputSink([&](const QByteArray &line) {
            if (line.contains(" W "))
                warnings << QString::fromUtf8(line);
        });

        auto w = window(page);
        QTimer *idle = MainWindowTestAccess::idleTimer(w.get());
        // Started on both pages, so the check further down means something: on page 1 the timer
        // must be running after the command, on page 0 the command must have left it stopped.
        idle->start(1000);
        {
            LauncherScope<UrlLauncher> launcher(std::make_shared<UrlLauncher>(w.get()));
            w->on_actionSupport_Center_triggered();
            QCOMPARE(launcher->urls, QList<QUrl>{QUrl(expected)});
            // The launcher noted the cursor at the moment of opening: busy then, and back to the
            // arrow once the slot has returned.
            QCOMPARE(launcher->cursors, QList<Qt::CursorShape>{Qt::WaitCursor});
        }
        ZORLogger::setOutputSink({});
        // Cleared ahead of the checks below, because a failing check leaves the function at once
        // and would pass the setting on to the next row.
        setService(ServiceSettings::SupportPageSetting, QString());

        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(idle->isActive(), page == 1);
        QCOMPARE(warnings.size(), warned ? 1 : 0);
    }

    // A browser that cannot be started is named with the address and the
    // reason; the state is restored all the same.
    void supportWithoutBrowser()
    {
        auto w = window(1);
        LauncherScope<UrlLauncher> launcher(std::make_shared<UrlLauncher>());
        launcher->failure = QStringLiteral("No program that can open it is installed.");
        ModalDriver driver;
        // Queued before the command, since the slot doesn't return until the message box is
        // closed.
        driver.expectClass("QMessageBox").click("OK");
        w->on_actionSupport_Center_triggered();
        // Nothing pending means the expected box really appeared; without this check a command
        // that shows no box would go unnoticed here.
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts(), QStringList{QStringLiteral("[%1] could not be opened.\n\nNo program that can open "
                                                            "it is installed.")
                                                 .arg(SupportDefault)});
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(MainWindowTestAccess::idleTimer(w.get())->isActive());
    }

    void exitEndsTheEventLoop()
    {
        auto w = window(1);
        w->show();
        auto *manager = new PwdManagerDialog(QStringLiteral("/nonexistent/pwd.dat"), nullptr, QString(), w.get());
        manager->show();
        QPointer<PwdManagerDialog> watched(manager);
        // Hands the dialog to the window as its open password manager, so that the exit has one to
        // close and forget.
        MainWindowTestAccess::pwdManager(w.get()) = manager;

        // The zero timer fires once exec is running. Called directly, the exit would come before
        // there is a loop to end.
        QTimer::singleShot(0, w.get(), &MainWindow::on_actionExit_triggered);
        // A loop that no exit ends returns 7.
        QTimer fallback;
        fallback.setSingleShot(true);
        connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        fallback.start(5000);
        // 0 can only come from the command: if it fails to end the loop, the fallback does so
        // after 5 s with 7 and the test fails instead of hanging.
        QCOMPARE(QCoreApplication::exec(), 0);

        QVERIFY(!w->isVisible());
        QVERIFY(!MainWindowTestAccess::pwdManager(w.get()));
        // The loop is over, so deletions put off with deleteLater are delivered by hand before the
        // dialog is checked to be gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watched);
    }

    // The title bar's close runs the same handling, without ending the loop.
    void titleBarCloseDoesNotExit()
    {
        auto w = window(1);
        w->show();
        auto *manager = new PwdManagerDialog(QStringLiteral("/nonexistent/pwd.dat"), nullptr, QString(), w.get());
        manager->show();
        QPointer<PwdManagerDialog> watched(manager);
        MainWindowTestAccess::pwdManager(w.get()) = manager;

        // close returns true when the window accepts the event, so nothing may veto it here.
        QVERIFY(w->close());
        QVERIFY(!w->isVisible());
        QVERIFY(!MainWindowTestAccess::pwdManager(w.get()));
        // Closed at once, deleted later.
        QVERIFY(watched);
        QVERIFY(!watched->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watched);

        // Only the window's own handling counts here, not Qt's quit on the last window.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        // Shown again so that there is something to close a second time, now from within a running
        // loop.
        w->show();
        QTimer::singleShot(0, w.get(), [&] { w->close(); });
        QTimer fallback;
        fallback.setSingleShot(true);
        connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        // Kept short because a passing run waits for it in full.
        fallback.start(300);
        // Here 7 is the good result: the loop outlived the close and the fallback ended it. The
        // status is kept and compared last, so that the quit setting is restored even when the
        // comparison fails.
        const int status = QCoreApplication::exec();
        QGuiApplication::setQuitOnLastWindowClosed(true);
        QCOMPARE(status, 7);
    }

    void reminderBox()
    {
        ModalDriver driver;
        // The checks run while the box is open, before the click on OK. A failing QVERIFY leaves
        // just the lambda, but the test is still marked as failed.
        driver.expectClass(QStringLiteral("QMessageBox")).run([](QWidget *window) {
            auto *box = qobject_cast<QMessageBox *>(window);
            QVERIFY(box);
            QVERIFY(!box->parentWidget());
            QCOMPARE(box->windowTitle(), QStringLiteral("Important reminder"));
            QCOMPARE(box->text(), QStringLiteral("x"));
            QCOMPARE(box->icon(), QMessageBox::Information);
            QCOMPARE(box->buttons().size(), 1);
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            // The object name Qt itself gives to the label that holds a message box's text.
            const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            QCOMPARE(label->font().pointSize(), 12);
        }).click(QStringLiteral("OK"));
        MainWindow::ZORMessagebox(QStringLiteral("x"));
        QCOMPARE(driver.pending(), 0);
    }

    void notInstalled()
    {
        auto w = window(1);
        QCOMPARE(w->isInstalled(), QFileInfo::exists(QStringLiteral("/Applications/tarnwell.app")));
        // Holds on a machine without that path; the line above ties the answer to the path itself.
        QVERIFY(!w->isInstalled());
    }

    void aboutGeometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("lblImage") << "lblImage" << QRect(1, 1, 300, 311);
        QTest::newRow("lblCopyright") << "lblCopyright" << QRect(1, 285, 300, 21);
        QTest::newRow("lblVersion") << "lblVersion" << QRect(1, 306, 300, 21);
        QTest::newRow("lbReleaseDate") << "lbReleaseDate" << QRect(1, 324, 300, 23);
        QTest::newRow("lblSLA") << "lblSLA" << QRect(1, 347, 300, 21);
        QTest::newRow("lblURL") << "lblURL" << QRect(1, 367, 300, 21);
        QTest::newRow("buttonBox") << "buttonBox" << QRect(1, 392, 300, 32);
    }

    void aboutGeometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        AboutDialog dialog;
        // Equal minimum and maximum sizes mean that the user can't resize the dialog.
        QCOMPARE(dialog.minimumSize(), QSize(300, 429));
        QCOMPARE(dialog.maximumSize(), QSize(300, 429));
        auto *w = dialog.findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(geometryOf(w), geometry);
    }

    void aboutTexts()
    {
        setService(ServiceSettings::MakerSiteSetting, QStringLiteral("https://www.maker.example/"));
        MapTranslator translator;
        // The OK button's text is looked up in the main window's context, not the dialog's; the
        // "Gut" checked below proves it.
        translator.add("MainWindowClass", QStringLiteral("OK"), QStringLiteral("Gut"));
        translator.add("AboutDialog", QStringLiteral("Date"), QStringLiteral("Datum"));
        QCoreApplication::installTranslator(&translator);
        // Address and translations have to be in place before this line, as the constructor fills
        // in the texts. Both are taken away right after it, and the dialog must keep what it read.
        AboutDialog dialog;
        QCoreApplication::removeTranslator(&translator);
        setService(ServiceSettings::MakerSiteSetting, QString());

        const auto label = [&](const char *name) { return dialog.findChild<QLabel *>(QLatin1String(name)); };
        QCOMPARE(label("lblVersion")->text(), QStringLiteral("Vennox VeltraneV2 5.4.19M"));
        QCOMPARE(label("lbReleaseDate")->text(), QStringLiteral("Datum: 09/10/2015"));
        // Empty in a new dialog; aboutLanguageChange shows that the text arrives with a language
        // change.
        QCOMPARE(label("lblSLA")->text(), QString());
        QCOMPARE(label("lblSLA")->textInteractionFlags(), Qt::TextBrowserInteraction);
        QVERIFY(label("lblSLA")->openExternalLinks());
        // The full address is the link's target, while the visible text drops the scheme.
        QCOMPARE(label("lblURL")->text(),
                 QStringLiteral("<a href=\"https://www.maker.example/\">www.maker.example/</a>"));
        // The link goes through the program's opener, which reports a browser that fails.
        {
            LauncherScope<UrlLauncher> launcher(std::make_shared<UrlLauncher>());
            // Emitting the signal stands in for a click on the link.
            emit label("lblURL")->linkActivated(QStringLiteral("https://www.maker.example/"));
            QCOMPARE(launcher->urls, QList<QUrl>{QUrl("https://www.maker.example/")});
        }
        QVERIFY(!label("lblCopyright")->text().isEmpty());
        QVERIFY(!label("lblImage")->pixmap(Qt::ReturnByValue).isNull());
        // The picture is 380 high although its label has a height of 311, so it is kept at its own
        // size.
        QCOMPARE(label("lblImage")->pixmap(Qt::ReturnByValue).size(), QSize(300, 380));
        const auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Gut"));
        QVERIFY(box->centerButtons());
        QVERIFY(dialog.isModal());
    }

    void aboutLanguageChange()
    {
        AboutDialog dialog;
        // A style sheet is set so that the empty one at the end shows that the language change
        // clears it.
        dialog.setStyleSheet(QStringLiteral("QLabel { color: red; }"));
        const auto label = [&](const char *name) { return dialog.findChild<QLabel *>(QLatin1String(name)); };
        const QString url = label("lblURL")->text();
        dialog.show();
        MapTranslator translator;
        translator.add("AboutDialog", QStringLiteral("Software License Agreement"), QStringLiteral("Lizenzvertrag"));
        translator.add("AboutDialog", QStringLiteral("Date"), QStringLiteral("Datum"));
        QCoreApplication::installTranslator(&translator);
        // Qt posts the language change to the windows, so it has to be processed while the
        // translator is still installed.
        QCoreApplication::processEvents();
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(label("lblSLA")->text(), QStringLiteral("Lizenzvertrag"));
        QCOMPARE(label("lblVersion")->text(), QStringLiteral("Vennox VeltraneV2 5.4.19M"));
        // "Datum" was on offer, yet the date line keeps the wording from construction: a language
        // change renews the licence text but not this label.
        QCOMPARE(label("lbReleaseDate")->text(), QStringLiteral("Date: 09/10/2015"));
        QCOMPARE(label("lblURL")->text(), url);
        QCOMPARE(dialog.styleSheet(), QString());
    }

    void aboutCommand_data()
    {
        // "ending" is the way the user closes the box; aboutCommand takes a value other than ok,
        // escape and close as Ctrl+W.
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("page");
        QTest::newRow("OK, explorer") << "ok" << 1;
        QTest::newRow("Escape, explorer") << "escape" << 1;
        QTest::newRow("close button, login page") << "close" << 0;
        QTest::newRow("Ctrl+W, explorer") << "ctrl-w" << 1;
        QTest::newRow("Ctrl+W, login page") << "ctrl-w" << 0;
    }

    void aboutCommand()
    {
        QFETCH(QString, ending);
        QFETCH(int, page);
        auto w = window(page);
        QTimer *idle = MainWindowTestAccess::idleTimer(w.get());
        idle->start(60000);
        // Lets some of the idle time pass before the command is called.
        QTest::qWait(20);

        // The idle time counts while the box waits for the user, except on
        // the login page.
        bool countingWhileOpen = false;
        ModalDriver driver;
        driver.expectClass(QStringLiteral("AboutDialog")).run([&](QWidget *window) {
            QVERIFY(!window->parentWidget());
            QCOMPARE(window->windowTitle(), QStringLiteral("Vennox Veltrane\u2122 V2.0 - About"));
            // Read before the box is ended below, while the command is still waiting for it.
            countingWhileOpen = idle->isActive();
            if (ending == QLatin1String("ok"))
                QTest::mouseClick(window->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                                  Qt::LeftButton);
            else if (ending == QLatin1String("escape"))
                QTest::keyClick(window, Qt::Key_Escape);
            else if (ending == QLatin1String("close"))
                window->close();
            else
                QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
        });
        // Returns once the callback above has closed the box, so what follows sees the state after
        // the command.
        w->on_actionAbout_triggered();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(countingWhileOpen, page == 1);
        QCOMPARE(idle->isActive(), page == 1);
        // More than 59 000 of the 60 000 ms must be left, so less than a second may be missing
        // after the box.
        if (page == 1)
            QVERIFY(idle->remainingTime() > 59000);
        // The main window itself is still there, so the loop below has at least one widget to look
        // at. No About box may be among them: the command has to delete it, not just hide it.
        QVERIFY(QApplication::topLevelWidgets().size() >= 1);
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<AboutDialog *>(top));
    }
};

// Unlike the guiless variant, this makes a QApplication, which widgets need.
QTEST_MAIN(TstHelpAbout)
#include "tst_helpabout.moc"
