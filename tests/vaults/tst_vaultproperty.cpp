/*
 * Checks what the main window and the property dialog report about a vault, and how the dialog
 * edits the vault's sync peers. The tests build a VaultSession, bring the vault into a known
 * state, then call the window's update methods or trigger the property action and read the
 * widgets. ModalDriver must be told what to do before a dialog opens, because the checks that
 * follow the trigger expect it to be closed already.
 */
#include "ElidingLabel.h"
#include "VaultTestSession.h"
#include "ZORCloudFolder.h"
#include "ZORCloudVault.h"
#include "ZORFile.h"
#include "ZORFolder.h"
#include "ZORVault.h"
#include "ZorVaultProperty.h"

#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

using namespace VaultTests;

// The vault property dialog and the status-bar summary on the real window;
// one process per test function and row.
namespace
{
// The size set here is what the totals in statusBar() and dialog() add up, so changing a size
// passed in changes the expected texts.
ZORFile *addFile(ZORItemContainer *container, const QString &name, quint64 size)
{
    ZORFile *file = container->addFile();
    file->SetName(name);
    file->SetCurrentSize(size);
    return file;
}
} // namespace

class TstVaultProperty : public QObject
{
    Q_OBJECT

private slots:
    void statusBar()
    {
        VaultSession s;
        QVERIFY(s.loggedIn());
        // 8388608 KB / 1024 / 1024 = 8 GB, the capacity in the expected text.
        MainWindowTestAccess::setDiskSizeKB(s.w.get(), 8388608);
        ZORVault *vault = LoginSession::vault("USB Flash Drive");
        vault->removeAll();
        vault->setVaultType(ZOREncryptionAES256);
        vault->SetName("Work");
        ZORFolder *a = vault->addFolder("A");
        ZORFolder *b = a->addFolder("B");
        for (int i = 0; i < 11; ++i)
            addFile(vault, QString("f%1").arg(i), 178956970);
        // Eleven files of 178956970 bytes make 1968526670, so this one gets 178956978 and the sum
        // is exactly 2147483648 bytes: 2.00 GB, a quarter of 8 GB. It lies two folders down, so
        // the total has to reach nested files, while the count of 12 leaves out folders A and B.
        ZORFile *last = addFile(b, "last", 2147483648ull - 11ull * 178956970ull);
        const QString expected = "Work, Vault Protection: AES256\nSize: 2.00 GB / 8.00 GB (25.00% used) (12 items)";
        // The whole text; how much of it shows depends on the window's width.
        ElidingLabel *text = s.ui()->lblVaultStats;
        QLabel *icon = s.ui()->lblVaultIcon;

        // Folder B holds a single file, yet must show the summary of the whole vault. Clearing the
        // text before each update keeps a leftover from passing.
        for (ZORItemContainer *shown : {static_cast<ZORItemContainer *>(vault), static_cast<ZORItemContainer *>(b)}) {
            s.showRoot();
            text->clear();
            s.w->updateView(shown);
            QCOMPARE(text->fullText(), expected);
            // isVisibleTo() asks whether a widget would show if the window did, so the window need
            // not be on screen.
            QVERIFY(text->isVisibleTo(s.w.get()) && icon->isVisibleTo(s.w.get()));
        }
        s.w->updateVaultStats(last);
        QCOMPARE(text->fullText(), expected);

        // Outside any vault, in a cloud vault and in an unloaded vault: hidden.
        ZORCloudVault *cloud = ZORFileSystem::getInstance()->addCloudVault("Cloud", s.vaultArea(), s.serial);
        ZORCloudFolder *cloudFolder = cloud->addCloudFolder("c");
        for (ZORItem *outside : {static_cast<ZORItem *>(ZORFileSystem::getInstance()), static_cast<ZORItem *>(cloud),
                                 static_cast<ZORItem *>(cloudFolder)}) {
            // The summary is brought up first, so that the next call has something to hide.
            s.w->updateVaultStats(vault);
            s.w->updateVaultStats(outside);
            QVERIFY(!text->isVisibleTo(s.w.get()) && !icon->isVisibleTo(s.w.get()));
        }
        s.w->updateVaultStats(vault);
        // Set back to loaded below, because the remaining steps need the summary again.
        vault->setLoaded(false);
        s.w->updateVaultStats(vault);
        QVERIFY(!text->isVisibleTo(s.w.get()));
        vault->setLoaded(true);

        // A capacity the size query could not tell: no share, no crash.
        MainWindowTestAccess::setDiskSizeKB(s.w.get(), 0);
        // With a capacity of 0 both the "/ 8.00 GB" and the percentage drop out; size and count
        // stay.
        s.w->updateVaultStats(vault);
        QCOMPARE(text->fullText(), QString("Work, Vault Protection: AES256\nSize: 2.00 GB (12 items)"));

        // The login page hides the summary and leaves its text.
        s.ui()->centralStackedWidget->setCurrentIndex(0);
        // A marker text: had the update written a summary while hiding the labels, it would be
        // gone.
        text->setText("kept");
        s.w->updateVaultStats(vault);
        QCOMPARE(text->text(), QString("kept"));
        QVERIFY(!text->isVisibleTo(s.w.get()) && !icon->isVisibleTo(s.w.get()));
    }

    void dialog_data()
    {
        // dialog() casts this number to ZOREncryptionTypes, so the rows must follow the values of
        // that enum.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("encryption");
        QTest::newRow("aes256") << 2 << "Type of encryption: AES 256";
        QTest::newRow("aes128") << 1 << "Type of encryption: AES 128";
        QTest::newRow("zor512") << 3 << "Type of encryption: PMC 512";
        // Kind 0 leaves the bare prefix, trailing space included.
        QTest::newRow("none") << 0 << "Type of encryption: ";
    }

    void dialog()
    {
        QFETCH(int, kind);
        QFETCH(QString, encryption);
        VaultSession s;
        QVERIFY(s.loggedIn());
        ZORVault *vault = LoginSession::vault("USB Flash Drive");
        vault->removeAll();
        vault->setVaultType(ZOREncryptionTypes(kind));
        ZORFolder *a = vault->addFolder("A");
        // 500 + 500 + 536 = 1536 bytes, shown as 1.50 KB. Folder A does not count among the three
        // files.
        addFile(a, "b", 500);
        addFile(a, "c", 500);
        addFile(vault, "d", 536);
        QTemporaryDir peers;
        vault->addSyncPeer(peers.path() + "/two");
        vault->addSyncPeer(peers.path() + "/one");
        s.w->updateView(vault);
        QTimer *timer = MainWindowTestAccess::idleTimer(s.w.get());
        QVERIFY(timer->isActive());
        // A timer left alone can only count down from here, while a restart would take it back to
        // its full interval.
        const int remaining = timer->remainingTime();

        ModalDriver driver;
        // Neither Rejected (0) nor Accepted (1), so a dialog that never finished is told apart.
        int result = -1;
        // A failing check inside this lambda records the failure but leaves only the lambda; the
        // click on Close still belongs to the driver's script.
        driver.expectClass("ZorVaultProperty")
            .run([&](QWidget *w) {
                connect(qobject_cast<QDialog *>(w), &QDialog::finished, [&](int r) { result = r; });
                QCOMPARE(w->windowTitle(), QString("Vennox Veltrane\u2122 V2.0 - Vault Property"));
                QCOMPARE(w->size(), QSize(340, 300));
                QCOMPARE(w->minimumSize(), w->maximumSize());
                auto *tabs = w->findChild<QTabWidget *>("tabWidget");
                QCOMPARE(tabs->currentIndex(), 0);
                QCOMPARE(tabs->tabText(0), QString("Info"));
                QCOMPARE(w->findChild<QLabel *>("lbencryption")->text(), encryption);
                QCOMPARE(w->findChild<QLabel *>("lbNumItem")->text(), QString("Total number of files: 3"));
                QCOMPARE(w->findChild<QLabel *>("lbTotalSpace")->text(), QString("Total storage space: 1.50 KB"));
                QVERIFY(!w->findChild<QWidget *>("tab_2")->isEnabled());
                auto *list = w->findChild<QTreeWidget *>("treeWidget");
                QCOMPARE(list->topLevelItemCount(), 2);
                // Peers are listed in the order they were added; a sorted list would put "one"
                // first.
                QCOMPARE(list->topLevelItem(0)->text(0), peers.path() + "/two");
                QCOMPARE(list->topLevelItem(1)->text(0), peers.path() + "/one");
                QCOMPARE(list->headerItem()->text(0), QString("List of directories"));
                QVERIFY(timer->isActive());
            })
            .click("Close");
        QVERIFY(QMetaObject::invokeMethod(s.ui()->actionVaultProperty, "trigger"));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(result, int(QDialog::Rejected));
        // Neither stopped nor started again.
        QVERIFY(timer->isActive());
        QVERIFY(timer->remainingTime() <= remaining);
    }

    // The peer slots, driven directly on a dialog with a vault.
    void peerSlots()
    {
        VaultSession s;
        QVERIFY(s.loggedIn());
        ZORVault *vault = LoginSession::vault("USB Flash Drive");
        QTemporaryDir peer;
        // A false result means the peer was added, as the single row below confirms.
        QVERIFY(!vault->addSyncPeer(peer.path()));
        ZorVaultProperty dialog(s.w.get());
        dialog.setVault(vault);
        auto *list = dialog.findChild<QTreeWidget *>("treeWidget");
        QCOMPARE(list->topLevelItemCount(), 1);

        ModalDriver driver;
        // The dialog picks the folder that is already a peer, so the vault refuses it and the list
        // must not grow. ignoreMessage() also fails the test if the debug message never comes.
        driver.expectClass("QFileDialog").run(chooseFolder(peer.path()));
        QTest::ignoreMessage(QtDebugMsg, "addSyncPeer failed");
        QVERIFY(QMetaObject::invokeMethod(&dialog, "on_btnadd_clicked"));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(list->topLevelItemCount(), 1);

        // Without a current item Remove has nothing to act on: both the list and the vault keep
        // the peer.
        list->setCurrentItem(nullptr);
        QVERIFY(QMetaObject::invokeMethod(&dialog, "on_btnRemove_clicked"));
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(vault->getSyncList(), QStringList{peer.path()});

        // With a row chosen, Remove has to take the peer out of the widget and out of the vault.
        list->setCurrentItem(list->topLevelItem(0));
        QVERIFY(QMetaObject::invokeMethod(&dialog, "on_btnRemove_clicked"));
        QCOMPARE(list->topLevelItemCount(), 0);
        QVERIFY(vault->getSyncList().isEmpty());
    }

    // No dialog on the login page, nor for a cloud vault's container.
    void noDialog()
    {
        VaultSession s;
        // Started but not logged in, so the first request meets the login page. The driver
        // outlives both requests, and its final count covers them together.
        QVERIFY(s.start());
        ModalDriver driver;
        s.run("on_actionVaultProperty_triggered");
        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        ZORCloudVault *cloud = ZORFileSystem::getInstance()->addCloudVault("Cloud", s.vaultArea(), s.serial);
        s.w->updateView(cloud);
        s.run("on_actionVaultProperty_triggered");
        QCOMPARE(driver.seen().size(), 0);
    }
};

QTEST_MAIN(TstVaultProperty)
#include "tst_vaultproperty.moc"
