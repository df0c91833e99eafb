/*
 * Shows the shared folder tree in a form whose OK button is enabled once a row is clicked. The
 * constructor makes the tree view by hand and adds it to the generated form. The view's current
 * index is the one record of the choice: the click slot uses its index only to enable OK, accept()
 * tests the current one, and the getters turn it into an item or a path anew on each call.
 */
#include "ZORBrowseFolderDialog.h"

#include "MainWindow.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORItem.h"
#include "ZORTreeView.h"
#include "ui_ZORBrowseFolderDialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>

namespace
{
bool isValid(const QModelIndex &index)
{
    // A default-made index has row and column -1 and no model, so it fails here.
    return index.row() >= 0 && index.column() >= 0 && index.model();
}
} // namespace

ZORBrowseFolderDialog::ZORBrowseFolderDialog(QWidget *parent)
    : ZORDialog(parent), ui(new Ui_ZORBrowseFolderDialog), mainWindow(qobject_cast<MainWindow *>(parent))
{
    ui->setupUi(this);
    QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    ok->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ok->setEnabled(false);
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));

    dirBrowserView = new ZORTreeView(this);
    dirBrowserView->setObjectName(QStringLiteral("dirBrowserView"));
    dirBrowserView->setModel(ZORFileSystemTreeModel::getInstance(nullptr));
    dirBrowserView->setItemsExpandable(true);
    dirBrowserView->setRootIsDecorated(true);
    dirBrowserView->setAlternatingRowColors(false);
    dirBrowserView->setSelectionMode(QAbstractItemView::SingleSelection);
    dirBrowserView->header()->setStretchLastSection(true);
    dirBrowserView->setSortingEnabled(false);
    // Only a choice: nothing is dragged from or dropped on this tree.
    dirBrowserView->setDragDropMode(QAbstractItemView::NoDragDrop);
    dirBrowserView->setDragEnabled(false);
    dirBrowserView->setAcceptDrops(false);
    dirBrowserView->setHeaderHidden(true);
    ui->formLayout->addRow(dirBrowserView);

    // A double click only reports activity; it does not accept the dialog.
    connect(dirBrowserView, SIGNAL(doubleClicked(QModelIndex)), this, SLOT(On_UserAction()));
    // Connected by hand: setupUi() joins slots to widgets by name, but it ran before this view
    // existed.
    connect(dirBrowserView, SIGNAL(clicked(QModelIndex)), this, SLOT(on_dirBrowserView_clicked(QModelIndex)));
}

ZORBrowseFolderDialog::~ZORBrowseFolderDialog()
{
    delete ui;
}

QString ZORBrowseFolderDialog::getSelectedFolderPath() const
{
    const ZORItem *item = getSelectedFolderItem();
    return item ? item->GetFullDisplayPath() : QString();
}

ZORItem *ZORBrowseFolderDialog::getSelectedFolderItem() const
{
    const QModelIndex current = dirBrowserView->currentIndex();
    if (!isValid(current))
        return nullptr;
    // An index of another model gives null here, and getSelectedFolderPath() then returns an empty
    // path.
    const auto *model = qobject_cast<const ZORFileSystemTreeModel *>(current.model());
    return model ? model->itemFromIndex(current) : nullptr;
}

void ZORBrowseFolderDialog::accept()
{
    emit userAction();
    // Without a current row the base accept() is not reached, so the dialog stays open after the
    // message.
    if (isValid(dirBrowserView->currentIndex())) {
        QDialog::accept();
        return;
    }
    const QString text = tr("Please select a target folder.");
    const QString ok = QCoreApplication::translate("MainWindowClass", "OK");
    // The constructor's cast leaves mainWindow null when the parent is of another class; the plain
    // box is used then.
    if (mainWindow)
        mainWindow->showMessage(QMessageBox::Warning, windowTitle(), text, {ok});
    else
        QMessageBox::warning(this, windowTitle(), text, QMessageBox::Ok);
    // Reported again, since the message may have stood for a while after the first report.
    emit userAction();
}

void ZORBrowseFolderDialog::changeEvent(QEvent *e)
{
    ZORDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void ZORBrowseFolderDialog::on_dirBrowserView_clicked(QModelIndex index)
{
    if (isValid(index))
        ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
    emit userAction();
}
