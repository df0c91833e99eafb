/*
 * Drives the main window's loadCloudVault against a real loopback connection whose far end the
 * test plays, and checks the message sent, the progress shown, the box raised and whether the
 * vault ends up loaded. Each cloud test first lets Cloud::setUp log in, create the vault and
 * attach the plug-in. It then queues the expected boxes in a ModalDriver before the load, because
 * that call returns only when its waiting and its boxes are over. Answers are written from inside
 * that wait by ProgressWatch, which reacts to the progress value. The last test exercises
 * SelectFolderDialog alone on a temporary folder.
 */
#include "PluginLink.h"
#include "SelectFolderDialog.h"
#include "VaultTestSession.h"
#include "ZORCloudFolder.h"
#include "ZORCloudVault.h"
#include "ZORException.h"
#include "ZORPlugin.h"
#include "ZORPluginManager.h"

#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>

using namespace VaultTests;

// Loading a cloud vault through the plug-in's channel, played by a loopback
// socket, and the folder chooser; one process per test function and row.
namespace
{
// Watches the progress dialog while loadCloudVault waits: records its values
// and, once it reaches `answerAt`, lets `onValue` write the plug-in's answer.
class ProgressWatch : public QObject
{
public:
    // The watch must be built before loadCloudVault is called: its zero-interval timer fires only
    // once the load's own wait processes events, and that is how it finds a dialog the test cannot
    // reach otherwise.
    ProgressWatch(QWidget *window, int answerAt, std::function<void()> onValue)
        : m_window(window), m_answerAt(answerAt), m_onValue(std::move(onValue))
    {
        connect(&m_timer, &QTimer::timeout, this, &ProgressWatch::poll);
        m_timer.start(0);
    }
    QList<int> values;
    bool closed = false;
    QString label;
    QSize size;
    Qt::WindowFlags flags;
    // Starts true so that a watch that never saw the dialog fails the check for a missing cancel
    // button instead of passing it.
    bool cancelButton = true;

private:
    // Takes one snapshot of the dialog when it first appears, then follows the bar by its signal.
    // Later timer ticks return early because m_bar is set.
    void poll()
    {
        auto *dialog = m_window->findChild<QProgressDialog *>();
        if (!dialog || m_bar)
            return;
        m_bar = dialog->findChild<QProgressBar *>();
        label = dialog->labelText();
        size = dialog->size();
        flags = dialog->windowFlags();
        cancelButton = false;
        // Ends true if at least one button would show together with the dialog. isVisibleTo is
        // used because isVisible would also be false while the dialog itself is still hidden.
        for (const QPushButton *b : dialog->findChildren<QPushButton *>())
            cancelButton = cancelButton || b->isVisibleTo(dialog);
        // The current value is recorded by hand since valueChanged reports only the changes that
        // come after the connection.
        values << m_bar->value();
        connect(m_bar, &QProgressBar::valueChanged, this, [this](int v) {
            values << v;
            if (v == m_answerAt && m_onValue)
                m_onValue();
        });
        connect(dialog, &QObject::destroyed, this, [this] { closed = true; });
        // If the bar already stands at m_answerAt when the watch comes in, no signal for that
        // value will follow, so the answer is given here.
        if (values.last() == m_answerAt && m_onValue)
            m_onValue();
    }
    QWidget *m_window;
    int m_answerAt;
    std::function<void()> m_onValue;
    QTimer m_timer;
    QPointer<QProgressBar> m_bar;
};

ZorMessage answerTo(const QString &text, qint32 type = ZorMessage::CloudLoadVault)
{
    ZorMessage m;
    m.setType(type);
    m.setText(text);
    return m;
}

// Service fields are numbered from 1, so list entry 0 is field 1, the same order in which setUp
// stores them.
QStringList fieldsOf(const ZORCloudVault *vault)
{
    QStringList fields;
    for (int i = 1; i <= 4; ++i)
        fields << vault->GetServiceField(i);
    return fields;
}

// Translates the chooser's label, to see a language change re-applied.
class LabelTranslator : public QTranslator
{
public:
    // A null string means "no translation here", so Qt goes on to the other translators or the
    // source text for everything but the chooser's label.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QLatin1String(context) == QLatin1String("SelectFolderDialog") &&
            QString::fromUtf8(source).startsWith(QLatin1String("Please select")))
            return QStringLiteral("Ordner:");
        return QString();
    }
    // A translator with no loaded file counts as empty, and installTranslator sends no language
    // change for an empty one; without this override the label would never be refreshed.
    bool isEmpty() const override { return false; }
};

// The three boxes tell the stages apart: NoServer when the wait ends without a matching answer,
// Invalid when there is no connected plug-in to ask, CannotLoad when the answer came but the
// vault's index cannot be read.
const QString NoServer = "The Cloud vault could not be loaded because the Cloud Plugin could not connect to the Cloud "
                         "server. Please try again or contact a supporter.";
const QString Invalid =
    "The Cloud vault could not be loaded because the Cloud Plugin is invalid. Please try again or contact a supporter.";
const QString CannotLoad = "The Cloud vault could not be loaded, it may be located on another computer or the original "
                           "vault file has been manually removed.";
} // namespace

class TstCloudLoad : public QObject
{
    Q_OBJECT

private:
    // A logged-in window with a cloud vault "Cloud" (its index written and the
    // vault unloaded when `indexed`) and, when `connected`, the plug-in.
    struct Cloud {
        VaultSession s;
        QTemporaryDir folder;
        Link link;
        ZORCloudVault *vault = nullptr;
        // Returns false when the login or the loopback connection fails, so callers must check it
        // before using `vault`. A `fields` list shorter than four leaves the remaining fields
        // empty.
        bool setUp(bool indexed, bool connected, const QStringList &fields = {"My Vault", "", "a b", "x"})
        {
            if (!s.loggedIn())
                return false;
            const QString area = folder.path() + "/VennoxVeltrane Vault";
            QDir().mkpath(area + "/System Files");
            vault = ZORFileSystem::getInstance()->addCloudVault("Cloud", area, s.serial);
            for (int i = 0; i < 4; ++i)
                vault->SetServiceField(i + 1, fields.value(i));
            // The one folder "inside" is what a successful load must bring back. Without this step
            // no index is saved, which is how the loadThrows row makes the load fail after a good
            // answer.
            if (indexed) {
                vault->addCloudFolder("inside");
                vault->save();
            }
            // Starts every row from an unloaded vault, so isLoaded() afterwards speaks of
            // loadCloudVault alone.
            vault->unload();
            if (connected) {
                if (!link.open())
                    return false;
                link.attach(QStringLiteral("CloudVault"), false);
                ZORPluginManager::getInstance()->addPlugin(ZORPluginManager::cloudVaultPluginId(),
                                                           new ZORPlugin(link.channel.get()));
            }
            return true;
        }
    };

private slots:
    void invalidPlugin_data()
    {
        QTest::addColumn<QString>("presence");
        QTest::newRow("absent") << "absent";
        QTest::newRow("withoutChannel") << "withoutChannel";
        QTest::newRow("disconnected") << "disconnected";
    }

    void invalidPlugin()
    {
        QFETCH(QString, presence);
        Cloud c;
        // Only the disconnected row gets a link from setUp; the other two register no plug-in, or
        // below one that has no channel.
        QVERIFY(c.setUp(true, presence == "disconnected"));
        if (presence == "withoutChannel")
            ZORPluginManager::getInstance()->addPlugin(ZORPluginManager::cloudVaultPluginId(), new ZORPlugin);
        if (presence == "disconnected") {
            c.link.peer->disconnectFromHost();
            // The channel learns of the hang-up through the event loop. Loading before that would
            // test a send on a dying connection, which is sendThrows' case.
            QTRY_VERIFY(!c.link.channel->isConnected());
        }
        ModalDriver driver;
        driver.expectTitle(c.s.w->windowTitle()).click("OK");
        c.s.w->loadCloudVault(c.vault);
        QCOMPARE(driver.texts(), QStringList{Invalid});
        QVERIFY(!c.vault->isLoaded());
        // Where a link exists, nothing may have been sent over it: the plug-in is judged before
        // the request is written.
        if (c.link.peer)
            QCOMPARE(c.link.peer->bytesAvailable(), qint64(0));
    }

    void noAnswer_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("text");
        // Blanks inside a field travel as "?" and the fields are joined by single blanks, so the
        // empty second field leaves two blanks in a row: "My?Vault", "", "a?b", "x" gives
        // "My?Vault  a?b x".
        QTest::newRow("blanks") << QStringList{"My Vault", "", "a b", "x"} << "My?Vault  a?b x";
        // Fields that look like QString::arg placeholders must arrive unchanged. With chained
        // arg() calls, a "%1" put in by one call would be replaced by the next field.
        QTest::newRow("percent") << QStringList{"%1", "%2x", "50%", "y"} << "%1 %2x 50% y";
    }

    // Without an answer the wait runs its hundred passes and says why.
    void noAnswer()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, text);
        Cloud c;
        QVERIFY(c.setUp(true, true, fields));
        // The bar never reaches -1 in this wait and the callback is empty, so the watch only
        // records.
        ProgressWatch watch(c.s.w.get(), -1, {});
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        c.s.w->loadCloudVault(c.vault);
        QCOMPARE(driver.texts(), QStringList{NoServer});
        QVERIFY(!c.vault->isLoaded());
        // The "?" replacement belongs to the message alone; the vault's own fields keep their
        // blanks.
        QCOMPARE(fieldsOf(c.vault), fields);

        const ZorMessage request = c.link.peerNext();
        QCOMPARE(request.getType(), qint32(20));
        QCOMPARE(request.getText(), text);

        // 1 to 100, then 100 once more as the wait ends.
        QList<int> expected;
        for (int i = 1; i <= 100; ++i)
            expected << i;
        expected << 100;
        // The first value seen is whichever pass the watch came in at.
        QVERIFY(!watch.values.isEmpty());
        // Entry v - 1 of `expected` is v, so this drops the passes before the watch came in: a
        // first value of 3 gives mid(2), which starts at 3.
        QCOMPARE(watch.values, expected.mid(watch.values.first() - 1));
        // The dialog may be deleted, detached from the window or merely hidden at this point; each
        // counts as closed.
        QVERIFY(watch.closed || !c.s.w->findChild<QProgressDialog *>() ||
                !c.s.w->findChild<QProgressDialog *>()->isVisible());
        QCOMPARE(watch.label, QString("Loading the Cloud Vault... please wait"));
        QCOMPARE(watch.size, QSize(300, 80));
        QVERIFY(watch.flags & Qt::WindowStaysOnTopHint);
        QVERIFY(watch.flags & Qt::CustomizeWindowHint);
        QVERIFY(!watch.cancelButton);
    }

    void answer_data()
    {
        QTest::addColumn<bool>("indexed");
        QTest::addColumn<QString>("answer"); // "same", "otherText", "otherType"
        QTest::addColumn<bool>("staleState");
        QTest::addColumn<QString>("box");
        QTest::newRow("loads") << true << "same" << false << "";
        QTest::newRow("loadThrows") << false << "same" << false << CannotLoad;
        // "none" matches no branch of the callback in answer(), so the peer stays silent and only
        // the preset reply state could end the wait early.
        QTest::newRow("staleStateWaits") << true << "none" << true << NoServer;
        QTest::newRow("otherText") << true << "otherText" << false << NoServer;
        QTest::newRow("otherType") << true << "otherType" << false << NoServer;
    }

    void answer()
    {
        QFETCH(bool, indexed);
        QFETCH(QString, answer);
        QFETCH(bool, staleState);
        QFETCH(QString, box);
        Cloud c;
        QVERIFY(c.setUp(indexed, true));
        // Set before the load, as a leftover of an earlier exchange. The load must not take it for
        // the answer to its own request.
        if (staleState)
            MainWindowTestAccess::setPluginReplyState(c.s.w.get(), 4);
        // The wire form of setUp's default fields. An answer counts only if it repeats this text
        // and has the right type, which the otherText and otherType rows break one at a time.
        const QString text = "My?Vault  a?b x";
        ProgressWatch watch(c.s.w.get(), 5, [&] {
            if (answer == "same")
                c.link.peerWrite(Link::wireForm(answerTo(text)));
            else if (answer == "otherText")
                c.link.peerWrite(Link::wireForm(answerTo(text + "!")));
            else if (answer == "otherType")
                c.link.peerWrite(Link::wireForm(answerTo(text, 21)));
        });
        ModalDriver driver;
        if (!box.isEmpty())
            driver.expectClass("QMessageBox").click("OK");
        c.s.w->loadCloudVault(c.vault);
        QCOMPARE(driver.pending(), 0);
        if (!box.isEmpty())
            QCOMPARE(driver.texts(), QStringList{box});
        QCOMPARE(c.vault->isLoaded(), box.isEmpty());
        // The answer goes out at value 5 and needs a few passes to cross the socket; fewer than 20
        // values still sets this well apart from a wait that runs to 100.
        if (box.isEmpty()) {
            // The wait ended at the answer.
            QVERIFY(watch.values.size() < 20);
            QCOMPARE(c.vault->getItemCount(), 1);
        }
    }

    // A send that fails reaches the caller.
    // A send that fails reaches the caller; the folder tree's click, which
    // calls it as the double click does, shows it and leaves the vault unloaded.
    void sendThrows_data()
    {
        QTest::addColumn<bool>("folderTree");
        QTest::newRow("direct") << false;
        QTest::newRow("folderTree") << true;
    }

    void sendThrows()
    {
        QFETCH(bool, folderTree);
        Cloud c;
        QVERIFY(c.setUp(true, true));
        // Nothing waits for the channel to notice the abort, unlike in invalidPlugin, so the load
        // may still get as far as sending.
        c.link.accepted->abort();
        ModalDriver driver(false);
        const QString sendFailed = "Connection is invalid to send this message!";
        bool thrown = false;
        if (folderTree) {
            // The vault was added after the login, so the tree is rebuilt before it is searched.
            c.s.w->resetDirView();
            QAbstractItemModel *model = c.s.ui()->dirView->model();
            const QModelIndexList found =
                model->match(model->index(0, 0), Qt::DisplayRole, "Cloud", 1, Qt::MatchExactly | Qt::MatchRecursive);
            // Must hold before found.first() is used, which is not allowed on an empty list.
            QCOMPARE(found.size(), 1);
            driver.expectTitle(c.s.w->windowTitle()).click("OK");
            emit c.s.ui()->dirView->clicked(found.first());
            QCOMPARE(driver.pending(), 0);
            thrown = driver.texts() == QStringList{sendFailed};
        } else {
            try {
                // Only a ZORException with the exact send error counts; a normal return leaves
                // `thrown` false and the box text has to decide.
                c.s.w->loadCloudVault(c.vault);
            } catch (const ZORException &e) {
                thrown = e.message() == sendFailed;
            }
        }
        // An aborted socket may already read as disconnected: then the invalid-plug-in box.
        QVERIFY(thrown || driver.texts() == QStringList{Invalid});
        QVERIFY(!c.vault->isLoaded());
    }

    void selectFolderDialog()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.path() + "/b"));
        QVERIFY(QDir().mkpath(dir.path() + "/a"));
        QFile(dir.path() + "/file.txt").open(QIODevice::WriteOnly);
        QFile::link(dir.path() + "/a", dir.path() + "/link");
        // Set before the dialog is built, because the chooser starts at the current folder and
        // returns it when the tree is not touched. It changes the whole process.
        QDir::setCurrent(dir.path());

        SelectFolderDialog dialog;
        QCOMPARE(dialog.size(), QSize(381, 279));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.windowTitle(), QString("Vennox Veltrane\u2122 V2.0 - Add Existing Vault"));
        QCOMPARE(dialog.findChild<QLabel *>("lblDescription")->text(),
                 QString("Please select the folder where the vault is stored:"));
        auto *tree = dialog.findChild<QTreeView *>("treeView");
        QVERIFY(tree->isHeaderHidden());
        auto *model = qobject_cast<QFileSystemModel *>(tree->model());
        QVERIFY(model);
        for (int column = 1; column < model->columnCount(); ++column)
            QVERIFY(tree->isColumnHidden(column));
        const QModelIndex folder = model->index(dir.path());
        model->fetchMore(folder);
        // QFileSystemModel reads folders in a background thread, so the rows arrive later. Two
        // rows mean that "a" and "b" are listed while file.txt and the link to "a" are filtered
        // out.
        QTRY_COMPARE(model->rowCount(folder), 2);
        QStringList names;
        for (int row = 0; row < model->rowCount(folder); ++row)
            names << model->index(row, 0, folder).data().toString();
        names.sort();
        QCOMPARE(names, QStringList({"a", "b"}));

        // OK without touching the tree: the current folder.
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.getSelectedDir(), dir.path());

        SelectFolderDialog moved;
        auto *movedTree = moved.findChild<QTreeView *>("treeView");
        // Moves the choice to "a" first, so the empty result after Cancel shows that a rejected
        // dialog drops a real selection.
        movedTree->setCurrentIndex(qobject_cast<QFileSystemModel *>(movedTree->model())->index(dir.path() + "/a"));
        moved.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(moved.result(), int(QDialog::Rejected));
        QVERIFY(moved.getSelectedDir().isEmpty());

        LabelTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // `moved` is closed but still alive, so it receives the language change too; the wait lets
        // that event be delivered.
        QTRY_COMPARE(moved.findChild<QLabel *>("lblDescription")->text(), QString("Ordner:"));
        QCoreApplication::removeTranslator(&translator);
    }
};

// The test class is declared in this source file, so the moc output has to be included after it
// for its slots and meta-object to be built.
QTEST_MAIN(TstCloudLoad)
#include "tst_cloudload.moc"
