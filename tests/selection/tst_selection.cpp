#include "LoginSession.h"
#include "ZORFileSystemModel.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORFolder.h"
#include "ZORListView.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QStackedWidget>
#include <QtTest>

namespace
{
bool loggedIn(LoginSession &s)
{
    MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
    s.login(s.options.password);
    return !s.w->isScreenLocked();
}

// Selects the rows of `view` that show the named items, and nothing else.
void selectNames(QAbstractItemView *view, const QStringList &names)
{
    QAbstractItemModel *model = view->model();
    view->selectionModel()->clearSelection();
    for (int row = 0; row < model->rowCount(); ++row) {
        const ZORItem *item = ZORFileSystemModel::itemOf(model->index(row, 0));
        if (item && names.contains(item->GetDisplayName()))
            view->selectionModel()->select(model->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

QStringList namesOf(const QList<ZORItem *> &items)
{
    QStringList names;
    for (const ZORItem *item : items)
        names.append(item->GetDisplayName());
    names.sort();
    return names;
}
} // namespace

class TstSelection : public QObject
{
    Q_OBJECT

private slots:
    // The folder tree counts while it has the focus, else the contents view that shows.
    void selectedItemsFollowTheView()
    {
        LoginSession s;
        s.options.vaults = {{QStringLiteral("Private"), {QStringLiteral("Docs"), QStringLiteral("Music"),
                                                         QStringLiteral("Photos")}}};
        QVERIFY(s.start());
        QVERIFY(loggedIn(s));
        Ui_MainWindowClass *ui = s.ui();
        s.w->show();
        ui->dirView->show();
        QApplication::setActiveWindow(s.w.get());
        ZORVault *vault = LoginSession::vault(QStringLiteral("Private"));
        QVERIFY(vault && vault->isLoaded());
        QCOMPARE(ZORFileSystemModel::getInstance(nullptr)->getRootItem(), vault);

        ui->zorViewStackedWidget->setCurrentIndex(0);
        selectNames(ui->treeView, {QStringLiteral("Docs"), QStringLiteral("Photos")});
        selectNames(ui->listView, {QStringLiteral("Music")});
        ui->treeView->setFocus();
        QCOMPARE(namesOf(s.w->getSelectedItems()), QStringList({QStringLiteral("Docs"), QStringLiteral("Photos")}));

        // The icon and list view counts while it shows, whichever view has the focus.
        ui->zorViewStackedWidget->setCurrentIndex(1);
        QCOMPARE(namesOf(s.w->getSelectedItems()), QStringList({QStringLiteral("Music")}));
        ui->listView->selectionModel()->clearSelection();
        QVERIFY(s.w->getSelectedItems().isEmpty());

        // The folder tree wins while it has the focus.
        auto *treeModel = ZORFileSystemTreeModel::getInstance(nullptr);
        const QModelIndex vaultRow = treeModel->index(0, 0);
        QCOMPARE(treeModel->itemFromIndex(vaultRow), vault);
        ui->dirView->selectionModel()->select(vaultRow, QItemSelectionModel::ClearAndSelect);
        ui->dirView->setFocus();
        QTRY_VERIFY(ui->dirView->hasFocus());
        QCOMPARE(s.w->getSelectedItems(), QList<ZORItem *>({vault}));
        ui->listView->setFocus();
        QTRY_VERIFY(!ui->dirView->hasFocus());
        QVERIFY(s.w->getSelectedItems().isEmpty());
    }
};

QTEST_MAIN(TstSelection)
#include "tst_selection.moc"
