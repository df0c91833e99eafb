/*
 * Runs one command, add, extract or delete, over 2000 small files and checks both its result and
 * that the event loop kept turning. Fixtures are written to a temporary folder; for extract and
 * delete they are first added to a vault folder, so those commands have something to work on. The
 * commands stop in modal dialogs, so each answer is queued on a ModalDriver before the command
 * starts, and none may be pending afterwards. The one session made in initTestCase serves the
 * helpers and the test body alike.
 */
#include "ChildSession.h"
#include "FileFixtures.h"
#include "LoginSession.h"
#include "ModalDriver.h"
#include "SyncBatch.h"
#include "WorkTurns.h"
#include "ZORFile.h"
#include "ZORFileDialog.h"
#include "ZORFolder.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <unistd.h>

// Add File(s), "Save File(s) to..." and Delete of thousands of files through
// the real window after a login on a prepared simulated drive: each does its
// work and the event loop turns between the files' steps and within every
// long step of the command, counted (WorkTurns), never timed: the gaps in
// milliseconds are the benchmark's. Each row runs in a process of its own.
class TstManyItems : public QObject
{
    Q_OBJECT

private:
    static constexpr int Count = 2000;
    // Empty until initTestCase fills it; w() and ui() dereference it unchecked, so neither may be
    // called earlier.
    std::unique_ptr<LoginSession> m_session;
    QTemporaryDir m_dir;

    MainWindow *w() const { return m_session->w.get(); }
    Ui_MainWindowClass *ui() const { return m_session->ui(); }
    // Padded with zeros to four digits: 7 gives "photo 0007.jpg" and the last file, 1999, gives
    // "photo 1999.jpg".
    static QString name(int i) { return QStringLiteral("photo %1.jpg").arg(i, 4, 10, QLatin1Char('0')); }

    // The vault pane shows `folder`, all its rows selected.
    void showAll(ZORItemContainer *folder)
    {
        // The folder is shown before anything is selected, since selectAll() takes in only the
        // rows the view has at that moment.
        w()->updateView(folder);
        ui()->zorViewStackedWidget->setCurrentIndex(0);
        ui()->treeView->setFocus();
        ui()->treeView->selectAll();
    }
    // Add File(s) of every file of `from` into `into`, the originals kept.
    void addAll(ZORItemContainer *into, const QString &from)
    {
        w()->updateView(into);
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        driver.expectClass(QStringLiteral("ZORFileDialog")).run([&](QWidget *d) {
            auto *dialog = static_cast<ZORFileDialog *>(d);
            dialog->setDirectory(from);
            auto *view = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
            QVERIFY(view);
            auto *model = qobject_cast<QFileSystemModel *>(view->model());
            QVERIFY(model);
            // QFileSystemModel reads a folder in the background, so the row count starts short and
            // grows. Selecting before it reaches Count would add only part of the files.
            QTRY_COMPARE(model->rowCount(model->index(from)), Count);
            view->selectAll();
            const QList<QAbstractButton *> buttons = dialog->findChild<QDialogButtonBox *>()->buttons();
            for (QAbstractButton *button : buttons)
                if (button->text() == QLatin1String("Encrypt"))
                    button->click();
        });
        // The offer to remove the originals.
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" No "));
        // Answers are queued above because this call returns only after its dialogs are closed. A
        // pending count of 0 then shows that both the file dialog and the question came up.
        w()->on_actionAdd_Files_triggered();
        QCOMPARE(driver.pending(), 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_session = std::make_unique<LoginSession>();
        m_session->options.vaults = {{QStringLiteral("Private"), {}, 2}};
        QVERIFY(m_session->startLoggedIn());
        w()->show();
        QApplication::setActiveWindow(w());
    }

    void answersThroughout_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("add") << "add";
        QTest::newRow("extract") << "extract";
        QTest::newRow("delete") << "delete";
    }
    void answersThroughout()
    {
        QFETCH(QString, command);
        const QString from = m_dir.filePath(QStringLiteral("from"));
        QDir().mkpath(from);
        // Each file holds its own index as text, file 7 the text "7", so content that lands under
        // the wrong name is noticed.
        for (int i = 0; i < Count; ++i)
            writeFixture(from + QLatin1Char('/') + name(i), QByteArray::number(i));
        ZORFolder *many = LoginSession::vault(QStringLiteral("Private"))->addFolder(QStringLiteral("Many"));
        w()->onFileSystemChanged(many);
        // This filling add runs before the WorkTurns below is made, which keeps it apart from the
        // command under test.
        if (command != QLatin1String("add")) {
            addAll(many, from);
            QCOMPARE(many->getItemCount(), Count);
        }
        const QString out = m_dir.filePath(QStringLiteral("out"));
        QDir().mkpath(out);
        QStringList payloads;
        // Listed while the items still exist: after a delete the emptied folder could no longer
        // name the payload files whose removal is checked.
        ZORFileSystem::listPayloads(many, many->GetFullPhysicalPath(), payloads);

        const WorkTurns turns;
        if (command == QLatin1String("add")) {
            addAll(many, from);
        } else if (command == QLatin1String("extract")) {
            showAll(many);
            QCOMPARE(w()->getSelectedItems().size(), Count);
            // The files written are synced at the end while the window
            // answers: the sync waits until the event loop has turned.
            std::atomic<bool> answeredWhileSyncing{false};
            SyncBatch::setSyncCall([&answeredWhileSyncing](int fd, bool whole) {
                const qint64 before = WorkSteps::count().turns;
                for (int i = 0; i < 500 && WorkSteps::count().turns < before + 2; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                answeredWhileSyncing = answeredWhileSyncing || WorkSteps::count().turns >= before + 2;
                return whole ? ::syncfs(fd) : ::fsync(fd);
            });
            // The sync call refers to a local flag, so it must be gone before that flag is. The
            // guard is declared after the flag and therefore runs first, also when a failed check
            // returns early.
            const auto restore = qScopeGuard([] { SyncBatch::setSyncCall({}); });
            ModalDriver driver;
            driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
            driver.expectClass(QStringLiteral("ZORFileDialog")).run([&](QWidget *d) {
                auto *field = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(field);
                field->setText(out);
                // The qualified name calls QDialog's own accept() and passes by any override in
                // the dialog's class.
                static_cast<QDialog *>(d)->QDialog::accept();
            });
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
            ui()->actionDecrypt_File->trigger();
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().last(), QStringLiteral("Selected files are extracted to: [%1]").arg(out));
            QVERIFY2(answeredWhileSyncing, "the window did not answer while the extracted files were synced");
        } else {
            showAll(many);
            QCOMPARE(w()->getSelectedItems().size(), Count);
            ModalDriver driver;
            // Many files are erased behind a progress window.
            driver.ignoreClass(QStringLiteral("QProgressDialog"));
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" Yes "));
            ui()->actionDeleteItem->trigger();
            QCOMPARE(driver.pending(), 0);
        }
        qInfo("%s", qPrintable(turns.summary()));

        // Each did its work.
        if (command == QLatin1String("add")) {
            QCOMPARE(many->getItemCount(), Count);
            const auto *last = dynamic_cast<const ZORFile *>(many->getItem(name(Count - 1)));
            QVERIFY(last);
            // Only the last file is read back here, 1999 holding "1999"; the extract row compares
            // every file.
            QCOMPARE(ChildSession::plainOfItem(last, LoginSession::vault(QStringLiteral("Private"))),
                     QByteArray::number(Count - 1));
        } else if (command == QLatin1String("extract")) {
            QCOMPARE(QDir(out).entryList(QDir::Files).size(), Count);
            for (int i = 0; i < Count; ++i)
                QCOMPARE(readAll(out + QLatin1Char('/') + name(i)), QByteArray::number(i));
        } else {
            QCOMPARE(many->getItemCount(), 0);
            // Without this count an empty list would let the loop below pass having checked
            // nothing.
            QCOMPARE(payloads.size(), Count);
            for (const QString &payload : qAsConst(payloads))
                QVERIFY2(!QFileInfo::exists(payload), qPrintable(payload));
        }
        // Judged last, so a command that failed at its work is reported for that first. An empty
        // text means the turns were enough for Count files.
        const QString why = turns.whyNot(Count);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
};

QTEST_MAIN(TstManyItems)
#include "tst_manyitems.moc"
