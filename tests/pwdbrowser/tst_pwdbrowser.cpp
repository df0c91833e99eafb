#include "FakeDocumentLauncher.h"
#include "LoginSession.h"
#include "ModalDriver.h"
#include "PluginLink.h"
#include "PwdBrowserHandOff.h"
#include "PwdDatabase.h"
#include "PwdEntryView.h"
#include "PwdManagerDialog.h"
#include "PwdWindow.h"
#include "ZORPlugin.h"
#include "ZORPluginManager.h"
#include "ui_PwdManagerDialog.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <cstring>
#include <memory>

namespace
{

const QString CompanionPath = QStringLiteral("/opt/companion/browser");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the stand-in companion program was started with.
QStringList receivedArguments(const QString &path)
{
    QStringList arguments;
    const QList<QByteArray> parts = readAll(path).split('\0');
    for (int i = 0; i + 1 < parts.size(); ++i)
        arguments << QString::fromUtf8(parts[i]);
    return arguments;
}

// The shared manager window with group A shown, whose accounts a1 (ann, pa1,
// its own address) and a2 (bob, the given password and address) stand first.
struct Window : PwdWindow {
    explicit Window(const QString &url, const QString &password = QStringLiteral("pb2"))
    {
        for (int i = 0; i < w->database->numEntries(); ++i) {
            CListEntry *e = w->database->entry(i);
            const bool second = e->title == QLatin1String("a2");
            e->url = second ? url : QStringLiteral("https://first.example/");
            e->userName = second ? QStringLiteral("bob") : QStringLiteral("ann");
            e->password = second ? password : QStringLiteral("pa1");
        }
        w->systemPath = folder.filePath(QStringLiteral("System Files"));
        clickGroup(groupRow(QStringLiteral("A")));
    }
    void clickAccount(int row, Qt::KeyboardModifiers modifiers = {}) const
    {
        PwdEntryView *view = w->ui->EntryView;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                          view->visualItemRect(view->topLevelItem(row)).center());
    }
    // The command of the account list's menu, as enabled by the selection.
    void copyPassword() const
    {
        QAction *command = w->ui->actionCopyPasswordToClipboard;
        QVERIFY(command->isEnabled());
        QVERIFY(w->ui->EntryView->contextMenu->actions().contains(command));
        command->trigger();
    }
    // Selects a1 and a2, a1 first, and activates a2 with the keyboard.
    void activateSecondOfTwo() const
    {
        clickAccounts(2);
        PwdEntryView *view = w->ui->EntryView;
        QCOMPARE(view->selectedItems().size(), 2);
        QCOMPARE(view->selectedItems().first()->text(0), QStringLiteral("a1"));
        QTest::keyClick(view, Qt::Key_Return);
    }
    // Clicks the address in the detail pane of the one selected account.
    void clickPaneAddress(const QString &text) const
    {
        QTextBrowser *pane = w->ui->DetailView;
        const QTextCursor found = pane->document()->find(text);
        QVERIFY(!found.isNull());
        QTextCursor inside(pane->document());
        inside.setPosition(found.selectionStart() + 1);
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, pane->cursorRect(inside).center());
    }
};

// The companion's record, registered for the scope.
struct Companion {
    std::unique_ptr<ZORPlugin> record;
    explicit Companion(ZORMessageConnection *channel, const QString &program = CompanionPath)
        : record(std::make_unique<ZORPlugin>(channel))
    {
        record->launchText = QStringLiteral("LAUNCH");
        record->launchNumber = 4711;
        record->applicationPath = program;
        ZORPluginManager::getInstance()->addPlugin(ZORPluginManager::browserPluginId(), record.get());
    }
    ~Companion() { ZORPluginManager::getInstance()->addPlugins({}); }
};

} // namespace

class TstPwdBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void desktop_data();
    void desktop();
    void handOff_data();
    void handOff();
    void companionArguments();
    void copyToClipboard_data();
    void copyToClipboard();
    void copyToCompanion();
    void openBrowser();

private:
    QTemporaryDir m_temp;
    QByteArray m_tempBefore;
};

// The segment the companion reads is named through the temporary folder: one
// of this process's own keeps another run of the suite, side by side, out of it.
void TstPwdBrowser::initTestCase()
{
    QVERIFY(m_temp.isValid());
    m_tempBefore = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
}

void TstPwdBrowser::cleanupTestCase()
{
    if (m_tempBefore.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_tempBefore);
}

void TstPwdBrowser::desktop_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("record");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("opened");
    QTest::newRow("path and query") << "https://b.example/a/b?q=1&x=y#top" << false << "pb2"
                                    << "https://b.example/a/b?q=1&x=y#top";
    QTest::newRow("no scheme") << "//b.example/some/path" << false << "pb2" << "http://b.example/";
    // Too long to go enciphered whole: nothing is handed over.
    QTest::newRow("long credentials") << "https://b.example/login" << true << QString(130, 'p')
                                      << "https://b.example/login";
    // A bare host opens as a web address, as written.
    QTest::newRow("bare host and path") << "www.b.example/login" << false << "pb2"
                                        << "http://www.b.example/login";
    QTest::newRow("bare address") << "192.168.1.1" << false << "pb2"
                                  << "http://192.168.1.1";
    QTest::newRow("address and port") << "192.168.1.1:8080/admin" << false << "pb2"
                                      << "http://192.168.1.1:8080/admin";
    // Anything else is refused with a message naming it: no program starts,
    // neither the desktop's nor the companion's.
    QTest::newRow("file") << "file:///tmp/run-me.desktop" << false << "pb2"
                          << "";
    QTest::newRow("ssh") << "ssh://b.example/" << false << "pb2"
                         << "";
    QTest::newRow("ssh, companion") << "ssh://b.example/" << true << "pb2"
                                    << "";
}

void TstPwdBrowser::desktop()
{
    QFETCH(QString, url);
    QFETCH(bool, record);
    QFETCH(QString, password);
    QFETCH(QString, opened);
    Window win(url, password);
    std::unique_ptr<Companion> companion(record ? new Companion(nullptr) : nullptr);
    FakeDocumentLauncher::Scope launcher;
    win.clickAccount(1);
    // The idle time-out stops first and runs again last (the message box,
    // when there is one, does the same inside).
    QStringList order;
    QObject context;
    connect(win.w.get(), &PwdManagerDialog::stopTimeOut_action, &context, [&] { order << "stop"; });
    connect(win.w.get(), &PwdManagerDialog::user_action, &context, [&] { order << "user"; });
    ModalDriver driver;
    if (opened.isEmpty())
        driver.expectClass("QMessageBox").click("OK");
    win.clickPaneAddress(url);
    QCOMPARE(driver.pending(), 0);
    if (opened.isEmpty()) {
        QVERIFY(launcher->urls.isEmpty());
        QCOMPARE(driver.texts().value(0), QStringLiteral("The address [%1] was not opened: only web addresses "
                                                         "(http, https, ftp) are opened from an account.")
                                              .arg(url));
    } else {
        QCOMPARE(launcher->urls, QList<QUrl>{QUrl(opened)});
    }
    QVERIFY(launcher->started.isEmpty());
    QCOMPARE(order.first(), QStringLiteral("stop"));
    QCOMPARE(order.last(), QStringLiteral("user"));
    if (!opened.isEmpty())
        QCOMPARE(order.size(), 2);

    // Activating the row opens the same.
    launcher->urls.clear();
    if (opened.isEmpty())
        driver.expectClass("QMessageBox").click("OK");
    QTest::keyClick(win.w->ui->EntryView, Qt::Key_Return);
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(launcher->urls, opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)});
    QVERIFY(launcher->started.isEmpty());
}

void TstPwdBrowser::handOff_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("urlText");
    QTest::newRow("connected") << "https://b.example/login?x=1" << "connected" << "https://b.example/login?x=1";
    QTest::newRow("connected, %2F") << "https://b.example/a%2Fb" << "connected" << "https://b.example/a%2Fb";
    QTest::newRow("connected, %3A") << "https://b.example/a%3Ab" << "connected" << "https://b.example/a%3Ab";
    QTest::newRow("connected, no scheme") << "//b.example/path" << "connected" << "http://b.example/";
    QTest::newRow("closed channel") << "https://b.example/login" << "closed" << "https://b.example/login";
    QTest::newRow("no channel") << "https://b.example/login" << "none" << "https://b.example/login";
}

// Activating a2 among two selected rows hands over a2's address and
// credentials: as a message when the channel is up, else to a new process.
void TstPwdBrowser::handOff()
{
    QFETCH(QString, url);
    QFETCH(QString, channel);
    QFETCH(QString, urlText);
    Window win(url);
    Link link;
    QVERIFY(link.open());
    ZORMessageConnection *connection =
        channel == "none" ? nullptr : new ZORMessageConnection(QStringLiteral("Browser"), link.accepted);
    if (channel == "closed")
        link.accepted->abort();
    Companion companion(connection);
    FakeDocumentLauncher::Scope launcher;

    win.activateSecondOfTwo();
    const QString credentials = PwdBrowserHandOff::credentials(QStringLiteral("bob"), QStringLiteral("pb2"));
    QVERIFY(!credentials.isEmpty());
    QVERIFY(credentials != PwdBrowserHandOff::credentials(QStringLiteral("ann"), QStringLiteral("pa1")));
    if (channel == "connected") {
        QVERIFY(link.peer->waitForReadyRead(60000));
        const ZorMessage message = link.peerNext();
        QCOMPARE(message.getType(), 256);
        QCOMPARE(message.getText(), urlText + ",1," + credentials);
        QVERIFY(launcher->started.isEmpty());
    } else {
        QCOMPARE(launcher->started.size(), 1);
        QCOMPARE(launcher->started[0].first, CompanionPath);
        QCOMPARE(launcher->started[0].second,
                 QStringList({"LAUNCH", "4711", "0", win.w->systemPath, urlText, "1", credentials}));
    }
    QVERIFY(!link.peer->waitForReadyRead(100));
    QCOMPARE(link.peerNext().getType(), -1);
    QVERIFY(launcher->urls.isEmpty());
}

// No shell between the window and the companion: every value arrives as it
// is, one argument each, whatever a shell would make of it.
void TstPwdBrowser::companionArguments()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("com pan'ion\\dir"));
    QVERIFY(QDir().mkpath(folder));
    const QString program = folder + QStringLiteral("/br ow'ser\\app");
    QVERIFY(QFile::copy(QStringLiteral(ARGSPROG_PATH), program));
    QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner));
    const QString out = dir.filePath(QStringLiteral("arguments"));
    qputenv("TW_ARGS_OUT", QFile::encodeName(out));

    const QString url = QStringLiteral("https://b.example/$(touch x)/$HOME?q=`id`&r=\"x\"");
    Window win(url);
    win.w->systemPath = QStringLiteral("/media/it's \"my\" $USB `id` $(id)/System Files");
    Companion companion(nullptr, program);
    win.activateSecondOfTwo();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 60000);
    const QStringList received = receivedArguments(out);
    QCOMPARE(received.size(), 7);
    QCOMPARE(received.mid(0, 4), QStringList({"LAUNCH", "4711", "0", win.w->systemPath}));
    QCOMPARE(received[4], PwdBrowserHandOff::urlText(QUrl(url, QUrl::TolerantMode)));
    QVERIFY(received[4].startsWith(QStringLiteral("https://b.example/$(touch")));
    QCOMPARE(received[5], QStringLiteral("1"));
    // A command line is 8-bit text: enciphered words that form no valid
    // character do not survive its encoding, as they never have for the companion.
    const QString credentials = PwdBrowserHandOff::credentials(QStringLiteral("bob"), QStringLiteral("pb2"));
    QCOMPARE(received[6], QFile::decodeName(QFile::encodeName(credentials)));
}

void TstPwdBrowser::copyToClipboard_data()
{
    QTest::addColumn<bool>("record");
    QTest::newRow("no record") << false;
    QTest::newRow("record without channel") << true;
}

void TstPwdBrowser::copyToClipboard()
{
    QFETCH(bool, record);
    Window win(QStringLiteral("https://b.example/"), QString::fromUtf8("pä Ω"));
    std::unique_ptr<Companion> companion(record ? new Companion(nullptr) : nullptr);
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    win.clickAccount(1);
    win.copyPassword();
    QCOMPARE(clipboard->text(), QString::fromUtf8("pä Ω"));
    if (clipboard->supportsSelection())
        QCOMPARE(clipboard->text(QClipboard::Selection), QString::fromUtf8("pä Ω"));
    QSharedMemory segment(QStringLiteral("ZOR_CLIPBOARD"));
    QVERIFY(!segment.attach());
}

// With a channel the password goes enciphered into the shared segment, also
// one an earlier process left; it is zeroed when the window goes.
void TstPwdBrowser::copyToCompanion()
{
    QSharedMemory left(QStringLiteral("ZOR_CLIPBOARD"));
    if (!left.create(PwdBrowserHandOff::BlockSize))
        QVERIFY(left.attach());
    QCOMPARE(left.size(), PwdBrowserHandOff::BlockSize);
    auto segment = [&] { return QByteArray(static_cast<const char *>(left.constData()), left.size()); };
    std::memset(left.data(), 0xAA, size_t(left.size()));

    Link link;
    QVERIFY(link.open());
    Companion companion(new ZORMessageConnection(QStringLiteral("Browser"), link.accepted));
    auto win = std::make_unique<Window>(QStringLiteral("https://b.example/"), QString(1024, 'x'));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    win->clickAccount(0);
    win->copyPassword();
    QCOMPARE(segment(), PwdBrowserHandOff::clipboardBlock(QStringLiteral("pa1")));
    // Over 1023 bytes: refused, not cut; the block before stays.
    win->clickAccount(1);
    win->copyPassword();
    QCOMPARE(segment(), PwdBrowserHandOff::clipboardBlock(QStringLiteral("pa1")));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    win.reset();
    QCOMPARE(segment(), QByteArray(PwdBrowserHandOff::BlockSize, '\0'));
}

// The companion started on the working drive, reported in the log file.
void TstPwdBrowser::openBrowser()
{
    LoginSession s;
    QVERIFY(s.start());
    const QString log = s.env.bundleFolder() + QStringLiteral("/VennoxVeltrane.log");
    const QString out = s.env.home() + QStringLiteral("/arguments");
    qputenv("TW_ARGS_OUT", QFile::encodeName(out));
    auto run = [&](bool logging) {
        const int before = readAll(log).size();
        MainWindow::writeLog = logging;
        QFile::remove(out);
        QMetaObject::invokeMethod(s.w.get(), "openBrowser");
        return readAll(log).mid(before);
    };
    const QByteArray start = "Start open the browser...\n";

    QCOMPARE(run(true), start);
    {
        Companion companion(nullptr, QStringLiteral(ARGSPROG_PATH));
        QCOMPARE(run(true), start + "Open the browser...successful\n");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 60000);
        QCOMPARE(receivedArguments(out), QStringList({"LAUNCH", "4711", "0", s.stick()->getPhysicalSystemPath()}));
        QCOMPARE(s.stick()->getPhysicalSystemPath(), s.systemFolder());

        QCOMPARE(run(false), QByteArray());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 60000);

        // No working drive registered: nothing is started.
        const QString working = MainWindow::workingDeviceID;
        MainWindow::workingDeviceID = QStringLiteral("NOSUCHDRIVE");
        QCOMPARE(run(true), start);
        MainWindow::workingDeviceID = working;
        QTest::qWait(200);
        QVERIFY(!QFile::exists(out));
    }
    {
        Companion companion(nullptr, s.env.home() + QStringLiteral("/missing/browser"));
        QCOMPARE(run(true), start + "Error open the browser...successful\n");
    }
    MainWindow::writeLog = false;
}

QTEST_MAIN(TstPwdBrowser)
#include "tst_pwdbrowser.moc"
