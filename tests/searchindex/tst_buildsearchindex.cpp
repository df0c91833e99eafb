/*
 * Builds a small item tree by hand, has the main window's buildSearchIndex() enter it into the
 * shared search index, and then searches by prefix. The order of the results shows the order in
 * which the tree was walked.
 */
#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "StartUpEnvironment.h"
#include "vault/ZORFile.h"
#include "vault/ZORFileSystem.h"
#include "vault/ZORFolder.h"
#include "vault/ZORSearchIndex.h"
#include "vault/ZORVault.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The window fills the index from the whole tree.
class TestBuildSearchIndex : public QObject
{
    Q_OBJECT

private slots:
    void wholeTreeParentsFirst();
};

void TestBuildSearchIndex::wholeTreeParentsFirst()
{
    StartUpEnvironment env;
    MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::A);
    const auto window = std::make_unique<MainWindow>();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    ZORFileSystem *root = ZORFileSystem::getInstance();
    auto *vault = new ZORVault(root, "Box", folder.path(), "S1");
    root->addItem(vault);
    vault->setLoaded(true);
    vault->SetDisplayName("Box [1]");
    ZORFolder *bin = vault->addFolder("Bin");
    ZORFile *bill = bin->addFile();
    bill->SetName("Bill.txt");
    ZORFolder *bag = vault->addFolder("Bag");
    // Left without setLoaded(true), yet expected in the results: a vault's name is searchable
    // whether or not the vault is loaded.
    auto *unloaded = new ZORVault(root, "Barn", folder.path(), "S1");
    root->addItem(unloaded);

    ZORSearchIndex *index = ZORSearchIndex::getInstance();
    index->clear();
    MainWindowTestAccess::buildSearchIndex(window.get(), root);
    // Newest entry first: Box, Bin, Bill.txt, Bag, Barn were entered in this order.
    QCOMPARE(index->searchItems("b"), (QList<ZORItem *>{unloaded, bag, bill, bin, vault}));
    QCOMPARE(index->searchItems("box ["), QList<ZORItem *>{vault});
    // None of the five names starts with this text, so a hit would mean an entry beyond them.
    QVERIFY(index->searchItems("vaults").isEmpty());

    // Emptied before the tree, so the index keeps no pointers to items the tree lets go.
    index->clear();
    root->removeAll();
}

QTEST_MAIN(TestBuildSearchIndex)
#include "tst_buildsearchindex.moc"
