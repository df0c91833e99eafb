#include "FileDialogChoice.h"
#include "FileFixtures.h"
#include "LoginSession.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "ZORFileDialog.h"
#include "ZORFileSystemModel.h"
#include "ui_MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

// File > Add File(s) as a user works its dialog: a folder's name typed and
// Enter open the folder; the "Encrypt" button adds the selected rows, folders
// too; after a folder as after a file the removal of the originals is
// offered. One process per test function and row, on the real window after a
// login on a prepared simulated drive.
namespace
{
const QString RemoveFirst =
    QStringLiteral("Would you like to completely remove the original file(s) from your computer?");

ZORItem *at(const QString &path)
{
    return ZORFileSystem::getInstance()->findItemByPath(path);
}

struct AddSession : LoginSession {
    QTemporaryDir disk;

    bool ready()
    {
        options.vaults = {{"Work", {}, 2}};
        if (!shownLoggedIn())
            return false;
        w->updateView(dynamic_cast<ZORItemContainer *>(at("Work")));
        return true;
    }
    bool addFromMenu() const { return MenuChoice::fromMenuBar(w.get(), ui()->menuFile, ui()->actionAdd_Files); }
};
} // namespace

class TstAddDialog : public QObject
{
    Q_OBJECT

private slots:
    // A folder's name typed into the name field and Enter open the folder, as
    // in every file dialog; nothing is added until "Encrypt".
    void typedFolderOpens()
    {
        AddSession s;
        QVERIFY(s.ready());
        const QString folder = s.disk.filePath("src");
        QDir().mkpath(folder + "/Pics");
        writeFixture(folder + "/Pics/p1.txt", "p1");
        writeFixture(folder + "/Pics/p2.txt", "p2");
        QString shownAfterEnter;
        bool openAfterEnter = false;
        ModalDriver driver;
        driver.expectClass("ZORFileDialog").run([&](QWidget *window) {
            auto *dialog = qobject_cast<QFileDialog *>(window);
            dialog->setDirectory(folder);
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->setFocus();
            QTest::keyClicks(name, "Pics");
            QTest::keyClick(name, Qt::Key_Return);
            QTRY_COMPARE(dialog->directory().absolutePath(), folder + "/Pics");
            shownAfterEnter = dialog->directory().absolutePath();
            openAfterEnter = dialog->isVisible();
            encryptRows(dialog, {"p1.txt"});
        });
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("QMessageBox").click(" No ");
        QVERIFY(s.addFromMenu());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QVERIFY(openAfterEnter);
        QCOMPARE(shownAfterEnter, folder + "/Pics");
        QVERIFY(at("Work/p1.txt"));
        QVERIFY(!at("Work/Pics"));
        QVERIFY(!at("Work/p2.txt"));
    }

    // A folder selected and "Encrypt": the folder goes in, and the removal of
    // the originals is offered as after a file. Only what went in is wiped;
    // a folder goes only when everything in it went in.
    void folderRemoval_data()
    {
        QTest::addColumn<bool>("hidden");    // a hidden file stays out of the add
        QTest::addColumn<QString>("answer"); // to the first removal question
        QTest::newRow("wholeRemoved") << false << " Yes ";
        QTest::newRow("wholeKept") << false << " No ";
        QTest::newRow("partRemoved") << true << " Yes ";
    }
    void folderRemoval()
    {
        QFETCH(bool, hidden);
        QFETCH(QString, answer);
        AddSession s;
        QVERIFY(s.ready());
        const QString folder = s.disk.filePath("src");
        QDir().mkpath(folder + "/Pics/deep");
        writeFixture(folder + "/Pics/p1.txt", "p1");
        writeFixture(folder + "/Pics/deep/p2.txt", "p2");
        if (hidden)
            writeFixture(folder + "/Pics/.hidden", "h");
        ModalDriver driver;
        driver.expectClass("ZORFileDialog").run([&](QWidget *window) {
            auto *dialog = qobject_cast<QFileDialog *>(window);
            dialog->setDirectory(folder);
            encryptRows(dialog, {"Pics"});
        });
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("QMessageBox").click(answer);
        if (answer == " Yes ")
            driver.expectClass("QMessageBox").click(" Yes ");
        QVERIFY(s.addFromMenu());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.texts().value(1), RemoveFirst);
        QVERIFY(at("Work/Pics/p1.txt"));
        QVERIFY(at("Work/Pics/deep/p2.txt"));
        QVERIFY(!at("Work/Pics/.hidden"));
        const bool removed = answer == " Yes ";
        QCOMPARE(QFileInfo::exists(folder + "/Pics/p1.txt"), !removed);
        QCOMPARE(QFileInfo::exists(folder + "/Pics/deep/p2.txt"), !removed);
        // A folder with something left in it stays, with what is left.
        QCOMPARE(QFileInfo::exists(folder + "/Pics"), !removed || hidden);
        QCOMPARE(QFileInfo::exists(folder + "/Pics/.hidden"), hidden);
    }
};

QTEST_MAIN(TstAddDialog)
#include "tst_adddialog.moc"
