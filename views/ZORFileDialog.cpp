#include "ZORFileDialog.h"

#include "UserActivity.h"

#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QListView>
#include <QTreeView>

ZORFileDialog::ZORFileDialog(QWidget *parent, const QString &caption, const QString &directory, const QString &filter)
    : QFileDialog(parent, caption, directory, filter)
{
    setOption(QFileDialog::DontUseNativeDialog);

    if (auto *list = findChild<QListView *>(QStringLiteral("listView")))
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (auto *tree = findChild<QTreeView *>())
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFileMode(QFileDialog::ExistingFiles);
}

ZORFileDialog::ZORFileDialog(QWidget *parent, Qt::WindowFlags flags) : QFileDialog(parent, flags)
{
    setOption(QFileDialog::DontUseNativeDialog);
}

ZORFileDialog::~ZORFileDialog() = default;

QStringList ZORFileDialog::chosenPaths() const
{
    return rowsTaken.isEmpty() ? selectedFiles() : rowsTaken;
}

QStringList ZORFileDialog::selectedRowPaths() const
{
    QStringList paths;
    const QAbstractItemView *shown = nullptr;
    for (const char *name : {"listView", "treeView"}) {
        const auto *view = findChild<QAbstractItemView *>(QLatin1String(name));
        if (view && view->isVisible())
            shown = view;
    }
    if (!shown || !shown->selectionModel())
        return paths;
    const QModelIndexList rows = shown->selectionModel()->selectedRows();
    for (const QModelIndex &row : rows) {
        const QString path = row.data(QFileSystemModel::FilePathRole).toString();
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

void ZORFileDialog::accept()
{
    rowsTaken.clear();
    // The base class would open a selected folder instead of returning it.
    if (foldersSelectable) {
        const QStringList rows = selectedRowPaths();
        if (!rows.isEmpty()) {
            rowsTaken = rows;
            QDialog::accept();
            return;
        }
    }
    if (selectedFiles().isEmpty())
        return;
    // The base class asks before overwriting in save mode, enters a typed folder, checks that chosen files
    // exist, and emits filesSelected itself when it ends the dialog.
    QFileDialog::accept();
}

void ZORFileDialog::On_UserAction()
{
    emit userAction();
}

bool ZORFileDialog::event(QEvent *e)
{
    if (isUserActivity(e->type()))
        emit userAction();
    return QFileDialog::event(e);
}
