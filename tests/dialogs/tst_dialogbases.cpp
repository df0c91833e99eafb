/*
 * Tests what ZORDialog, ZORMessageBox, ZORInputDialog and ZORFileDialog add to the Qt dialogs they
 * extend. For the userAction() signal a probe subclass counts the emissions and notes the count at
 * the moment an input handler runs, which shows the order of the two. Events go straight into
 * event() there; the other tests use shown dialogs and real clicks or keys. Tests that call exec()
 * must first queue their steps on a timer, because the call blocks, and most also arm
 * endIfStuck().
 */
#include "MessageBoxAnswer.h"
#include "ZORDialog.h"
#include "ZORFileDialog.h"
#include "ZORInputDialog.h"
#include "ZORMessageBox.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace
{

// What a probe learns about one event's trip through a dialog.
class ProbeState
{
public:
    // Probes are held and deleted through this class, so the destructor has to be virtual.
    virtual ~ProbeState() = default;
    virtual QDialog *dialog() = 0;
    virtual bool sendThroughDialog(QEvent *e) = 0;
    // Goes around the dialog's own event() to learn what Qt alone would do with the event.
    virtual bool sendToQtBase(QEvent *e) = 0;

    int emitted = 0;
    // userAction() emissions counted when the dialog's own input handler got the event; -1 when none ran.
    int emittedAtHandler = -1;
};

// One of the four dialog bases with its input handlers watched. Base is the Qt class it extends.
template <class Dialog, class Base> class Probe : public Dialog, public ProbeState
{
public:
    template <class... Args> explicit Probe(Args &&...args) : Dialog(std::forward<Args>(args)...)
    {
        // Sender and receiver live in one thread, so the count rises during the emission itself
        // and is up to date when a handler runs after it.
        QObject::connect(this, &Dialog::userAction, this, [this] { ++emitted; });
    }

    QDialog *dialog() override { return this; }
    // The qualified name picks this one event(), but Qt's code inside it still calls the virtual
    // handlers below, and so the probe sees them.
    bool sendThroughDialog(QEvent *e) override { return Dialog::event(e); }
    bool sendToQtBase(QEvent *e) override { return Base::event(e); }

protected:
    // Like each handler here, it takes the note first and then passes the event on, so that the
    // dialog behaves as it would without the probe.
    void mousePressEvent(QMouseEvent *e) override
    {
        seen();
        Dialog::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        seen();
        Dialog::mouseReleaseEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent *e) override
    {
        seen();
        Dialog::mouseDoubleClickEvent(e);
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        seen();
        Dialog::mouseMoveEvent(e);
    }
    void wheelEvent(QWheelEvent *e) override
    {
        seen();
        Dialog::wheelEvent(e);
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        seen();
        Dialog::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent *e) override
    {
        seen();
        Dialog::keyReleaseEvent(e);
    }

private:
    // A count of 1 in the handler means that the signal came first; 0 would mean that it came
    // later or not at all.
    void seen() { emittedAtHandler = emitted; }
};

// The template arguments differ for each class, so the probe is handed out through its plain base.
// Any name not listed gives the file dialog.
std::unique_ptr<ProbeState> makeProbe(const QString &cls)
{
    if (cls == QLatin1String("ZORDialog"))
        return std::make_unique<Probe<ZORDialog, QDialog>>(nullptr);
    if (cls == QLatin1String("ZORMessageBox"))
        return std::make_unique<Probe<ZORMessageBox, QMessageBox>>(nullptr);
    if (cls == QLatin1String("ZORInputDialog"))
        return std::make_unique<Probe<ZORInputDialog, QInputDialog>>(nullptr, QStringLiteral("T"), QStringLiteral("L"),
                                                                     QInputDialog::TextInput);
    return std::make_unique<Probe<ZORFileDialog, QFileDialog>>(nullptr);
}

// The same four classes without the probe, for tests that run them. The message box gets a text
// and two buttons, as in real use.
std::unique_ptr<QDialog> makeDialog(const QString &cls)
{
    if (cls == QLatin1String("ZORDialog"))
        return std::make_unique<ZORDialog>(nullptr);
    if (cls == QLatin1String("ZORMessageBox"))
        return std::make_unique<ZORMessageBox>(QMessageBox::Question, QStringLiteral("T"), QStringLiteral("Go on?"),
                                               QMessageBox::Yes | QMessageBox::No);
    if (cls == QLatin1String("ZORInputDialog"))
        return std::make_unique<ZORInputDialog>(nullptr, QStringLiteral("T"), QStringLiteral("L"),
                                                QInputDialog::TextInput);
    return std::make_unique<ZORFileDialog>(nullptr);
}

// The object's class has to fit the type, because event() casts by type alone: a bare QEvent sent
// as KeyPress would be read as a QKeyEvent.
std::unique_ptr<QEvent> makeEvent(QEvent::Type type)
{
    const QPointF at(3, 3);
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return std::make_unique<QMouseEvent>(type, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    case QEvent::MouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonRelease:
        // The second button argument is the state after the event, so a release says which button
        // it was but lists none as held.
        return std::make_unique<QMouseEvent>(type, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseMove:
        return std::make_unique<QMouseEvent>(type, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return std::make_unique<QKeyEvent>(type, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    case QEvent::Wheel:
        // 120 is one usual wheel step: Qt counts in eighths of a degree, and 120 / 8 = 15 degrees.
        return std::make_unique<QWheelEvent>(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                             Qt::NoScrollPhase, false);
    default:
        return std::make_unique<QEvent>(type);
    }
}

// A dialog whose run went wrong ends after a while with a result no test expects, instead of hanging.
void endIfStuck(QDialog *dlg)
{
    // Accepted is 1 and Rejected is 0, so -1 fails every compare. With the dialog as the timer's
    // context, a dialog that is gone by then cancels the call.
    QTimer::singleShot(10000, dlg, [dlg] { dlg->done(-1); });
}

// The file is closed, and its content written out, when f leaves the scope, so a dialog opened
// afterwards finds it complete.
void writeFile(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

class TstDialogBases : public QObject
{
    Q_OBJECT

signals:
    // Plays the main window's lock signal.
    void appLocked();

private slots:
    void initTestCase()
    {
        // Keeps the file dialog's remembered state out of the user's configuration.
        QStandardPaths::setTestModeEnabled(true);
    }

    void userInputIsReportedBeforeHandling_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("counts");
        QTest::addColumn<bool>("hasHandler");

        // The event's name goes into the row's tag only; the other three fields become columns.
        struct Row {
            QEvent::Type type;
            const char *name;
            bool counts;
            bool hasHandler; // the base class passes it to a virtual input handler
        };
        // What counts is a press, a double click, a key going down or up and the start of What's
        // This mode. Releases, moves and the wheel do not, so a mouse click is reported once.
        const Row rows[] = {
            {QEvent::MouseButtonPress, "MouseButtonPress", true, true},
            {QEvent::MouseButtonDblClick, "MouseButtonDblClick", true, true},
            {QEvent::KeyPress, "KeyPress", true, true},
            {QEvent::KeyRelease, "KeyRelease", true, true},
            {QEvent::EnterWhatsThisMode, "EnterWhatsThisMode", true, false},
            {QEvent::NonClientAreaMouseButtonPress, "NonClientAreaMouseButtonPress", true, false},
            {QEvent::NonClientAreaMouseButtonDblClick, "NonClientAreaMouseButtonDblClick", true, false},
            {QEvent::MouseButtonRelease, "MouseButtonRelease", false, true},
            {QEvent::MouseMove, "MouseMove", false, true},
            {QEvent::Wheel, "Wheel", false, true},
            {QEvent::NonClientAreaMouseMove, "NonClientAreaMouseMove", false, false},
            {QEvent::NonClientAreaMouseButtonRelease, "NonClientAreaMouseButtonRelease", false, false},
        };
        for (const char *cls : {"ZORDialog", "ZORMessageBox", "ZORInputDialog", "ZORFileDialog"}) {
            for (const Row &r : rows) {
                // 4 classes times 12 events give 48 rows, with tags such as
                // "ZORDialog/KeyPress(6)". The type goes into the table as an int and is cast back
                // in the test.
                QTest::addRow("%s/%s(%d)", cls, r.name, int(r.type))
                    << QString::fromLatin1(cls) << int(r.type) << r.counts << r.hasHandler;
            }
        }
    }

    void userInputIsReportedBeforeHandling()
    {
        QFETCH(QString, cls);
        QFETCH(int, type);
        QFETCH(bool, counts);
        QFETCH(bool, hasHandler);
        // A new probe for each row, so the counters start at 0 and -1.
        const auto probe = makeProbe(cls);
        const int expected = counts ? 1 : 0;

        const auto e = makeEvent(QEvent::Type(type));
        const bool result = probe->sendThroughDialog(e.get());
        QCOMPARE(probe->emitted, expected);
        // Without a handler the note stays at -1 and says nothing, so the order can be checked
        // only for events that have one.
        if (hasHandler)
            QCOMPARE(probe->emittedAtHandler, expected);

        // The same event handled by the Qt class alone gives the same answer and leaves it in the same state.
        const auto same = makeEvent(QEvent::Type(type));
        QCOMPARE(result, probe->sendToQtBase(same.get()));
        QCOMPARE(e->isAccepted(), same->isAccepted());
        // The handlers of the dialog have now run a second time and the count has not moved, so
        // the signal comes from event() and not from them.
        QCOMPARE(probe->emitted, expected);
    }

    void realInputOnDialog()
    {
        ZORDialog dlg(nullptr);
        dlg.resize(300, 200);
        auto *button = new QPushButton(QStringLiteral("OK"), &dlg);
        // The button covers x 200 to 280 and y 150 to 180, so the click at (20, 20) below meets
        // the bare dialog.
        button->setGeometry(200, 150, 80, 30);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QSignalSpy actions(&dlg, &ZORDialog::userAction);

        // A key the focused child leaves alone travels up to the dialog: press and release count.
        QTest::keyClick(button, Qt::Key_A);
        QCOMPARE(actions.count(), 2);

        actions.clear();
        QTest::mouseClick(&dlg, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        // One and not two as with the key: the press of the mouse counts, its release does not.
        QCOMPARE(actions.count(), 1);

        // The button takes the click itself; only a child signal the owner joins reports it.
        actions.clear();
        QSignalSpy clicks(button, &QPushButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(actions.count(), 0);
        // Connections by name are looked up at run time, so a misspelt signal or slot shows only
        // in the result, which is why it is verified.
        QVERIFY(connect(button, SIGNAL(clicked()), &dlg, SLOT(On_UserAction())));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(actions.count(), 1);
    }

    void escapeIsReportedBeforeRejecting()
    {
        ZORDialog dlg(nullptr);
        QSignalSpy actions(&dlg, &ZORDialog::userAction);
        // -1 tells "never finished" from "finished with nothing reported".
        int actionsWhenFinished = -1;
        // The count is taken while the dialog is closing. It must be 1 by then, from the press of
        // Escape alone, since the release is sent later.
        connect(&dlg, &QDialog::finished, this, [&] { actionsWhenFinished = actions.count(); });
        QTimer::singleShot(0, &dlg, [&] { QTest::keyClick(&dlg, Qt::Key_Escape); });
        endIfStuck(&dlg);
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QCOMPARE(actionsWhenFinished, 1);
    }

    void ownerSignalRejectsRunningDialog_data()
    {
        QTest::addColumn<QString>("cls");
        for (const char *cls : {"ZORDialog", "ZORMessageBox", "ZORInputDialog", "ZORFileDialog"})
            QTest::newRow(cls) << QString::fromLatin1(cls);
    }

    void ownerSignalRejectsRunningDialog()
    {
        QFETCH(QString, cls);
        const auto dlg = makeDialog(cls);
        // The owner joins its lock signal by name, so reject() has to be reachable as a slot in
        // each of the four classes.
        QVERIFY(connect(this, SIGNAL(appLocked()), dlg.get(), SLOT(reject())));
        // Emitting before exec() would reject a dialog that is not yet running, and exec() would
        // then wait for good. The timer moves the signal into the dialog's event loop.
        QTimer::singleShot(0, this, [this] { emit appLocked(); });
        endIfStuck(dlg.get());
        QCOMPARE(dlg->exec(), int(QDialog::Rejected));
        QVERIFY(!dlg->isVisible());
    }

    void inputDialogIsPrepared()
    {
        // IntInput is not Qt's default, so a constructor that ignored the mode would be noticed.
        ZORInputDialog dlg(nullptr, QStringLiteral("T"), QStringLiteral("L"), QInputDialog::IntInput);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("T"));
        QCOMPARE(dlg.labelText(), QStringLiteral("L"));
        QCOMPARE(dlg.inputMode(), QInputDialog::IntInput);
    }

    void fileDialogIsPreparedForSeveralFiles()
    {
        ZORFileDialog dlg(nullptr, QStringLiteral("Pick"), QDir::tempPath(), QString());
        // The views looked up below exist only in Qt's own file dialog, not in the one of the
        // platform.
        QVERIFY(dlg.testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(dlg.fileMode(), QFileDialog::ExistingFiles);
        auto *list = dlg.findChild<QListView *>(QStringLiteral("listView"));
        QVERIFY(list);
        // With this mode Ctrl and Shift pick several entries, in the list and in the detail tree
        // alike.
        QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        auto *tree = dlg.findChild<QTreeView *>();
        QVERIFY(tree);
        QCOMPARE(tree->selectionMode(), QAbstractItemView::ExtendedSelection);

        // Several files is only the starting mode; an owner may still change it afterwards.
        dlg.setFileMode(QFileDialog::Directory);
        QCOMPARE(dlg.fileMode(), QFileDialog::Directory);
    }

    void fileDialogAcceptsOnlyAChoice()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString a = dir.filePath(QStringLiteral("a.txt"));
        const QString b = dir.filePath(QStringLiteral("b.txt"));
        writeFile(a);
        writeFile(b);

        ZORFileDialog dlg(nullptr, QStringLiteral("Pick"), dir.path(), QString());
        QSignalSpy selected(&dlg, &QFileDialog::filesSelected);
        bool openAfterEmptyAccept = false;
        int selectedAfterEmptyAccept = -1;
        QTimer::singleShot(0, &dlg, [&] {
            // A failed check in here leaves only the lambda, and the dialog stays open until
            // endIfStuck() ends it.
            QVERIFY(dlg.selectedFiles().isEmpty());
            dlg.accept();
            // Noted while the dialog runs, because after exec() it is hidden in any case. An
            // accept with nothing chosen must leave it open and send no signal.
            openAfterEmptyAccept = dlg.isVisible();
            selectedAfterEmptyAccept = selected.count();

            auto *list = dlg.findChild<QListView *>(QStringLiteral("listView"));
            auto *model = qobject_cast<QFileSystemModel *>(list->model());
            QVERIFY(model);
            // Select adds to the selection instead of replacing it, so both files are chosen when
            // the loop ends.
            for (const QString &path : {a, b})
                list->selectionModel()->select(model->index(path),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
            QPushButton *open = dlg.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open);
            QVERIFY(open && open->isEnabled());
            QTest::mouseClick(open, Qt::LeftButton);
        });
        endIfStuck(&dlg);
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        QVERIFY(openAfterEmptyAccept);
        QCOMPARE(selectedAfterEmptyAccept, 0);
        QCOMPARE(selected.count(), 1);
        QStringList files = selected.at(0).at(0).toStringList();
        // The order of the chosen files follows the selection and not the names, so it is settled
        // before the compare.
        files.sort();
        QCOMPARE(files, QStringList({a, b}));
    }

    void fileDialogAsksBeforeOverwriting()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString existing = dir.filePath(QStringLiteral("a.txt"));
        writeFile(existing);

        ZORFileDialog dlg(nullptr, QStringLiteral("Save"), dir.path(), QString());
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        // Saving needs a mode that allows a name that does not exist yet, which the starting mode
        // for existing files does not.
        dlg.setFileMode(QFileDialog::AnyFile);
        QSignalSpy selected(&dlg, &QFileDialog::filesSelected);
        bool askedFirst = false;
        QString question;
        bool openAfterNo = false;
        int selectedAfterNo = -1;
        bool askedSecond = false;
        QTimer::singleShot(0, &dlg, [&] {
            dlg.selectFile(existing);
            {
                // It has to exist before accept(), which does not return while the question is
                // open; its timer fires inside the question's own event loop. The block ends it
                // before the second try, where it might otherwise answer No if the first question
                // never came.
                MessageBoxAnswer no(QMessageBox::No);
                dlg.accept();
                askedFirst = no.asked();
                question = no.question();
            }
            // After No the dialog must still be open with nothing reported, so that the user can
            // choose another name.
            openAfterNo = dlg.isVisible();
            selectedAfterNo = selected.count();
            MessageBoxAnswer yes(QMessageBox::Yes);
            dlg.accept();
            // The dialog is already closed here, but exec() returns only after this lambda has
            // ended, so the flag is set before it is checked.
            askedSecond = yes.asked();
        });
        endIfStuck(&dlg);
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        QVERIFY(askedFirst);
        QVERIFY2(question.contains(QStringLiteral("a.txt")), qPrintable(question));
        QVERIFY(openAfterNo);
        QCOMPARE(selectedAfterNo, 0);
        QVERIFY(askedSecond);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toStringList(), QStringList(existing));
    }
};

QTEST_MAIN(TstDialogBases)
#include "tst_dialogbases.moc"
