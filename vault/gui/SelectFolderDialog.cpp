#include "SelectFolderDialog.h"

#include "FileModelRetirement.h"
#include "PathAnswers.h"
#include "ProductInfo.h"
#include "ui_SelectFolderDialog.h"

#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QHeaderView>

SelectFolderDialog::SelectFolderDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui_SelectFolderDialog), model(new QFileSystemModel)
{
    ui->setupUi(this);
    applyProductName();
    setModal(true);

    model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    model->setReadOnly(true);
    model->setRootPath(QStringLiteral("/"));
    ui->treeView->setModel(model.get());
    ui->treeView->setSortingEnabled(true);
    ui->treeView->sortByColumn(0, Qt::AscendingOrder);
    ui->treeView->header()->setSortIndicatorShown(true);
    ui->treeView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->treeView->setHeaderHidden(true);
    for (int column = 1; column < model->columnCount(); ++column)
        ui->treeView->hideColumn(column);
    // Not on a share that stopped answering: the model would ask it here.
    ui->treeView->setCurrentIndex(model->index(PathAnswers::answeringFolder(QDir::currentPath())));
}

SelectFolderDialog::~SelectFolderDialog()
{
    // The view lets go of the model before the model goes; its information
    // thread may wait on a share that stopped answering, so it is not joined
    // here.
    ui->treeView->setModel(nullptr);
    FileModelRetirement::retire(model.release());
}

void SelectFolderDialog::accept()
{
    const QModelIndex current = ui->treeView->currentIndex();
    selectedDir = current.isValid() ? model->filePath(current) : QString();
    QDialog::accept();
}

void SelectFolderDialog::reject()
{
    selectedDir.clear();
    QDialog::reject();
}

void SelectFolderDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        applyProductName();
    }
}

void SelectFolderDialog::applyProductName()
{
    // The form's title names the program as its window does.
    setWindowTitle(windowTitle().arg(ProductInfo::title()));
}
