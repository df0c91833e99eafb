#include "ZORFileDialog.h"

#include "UserActivity.h"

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

void ZORFileDialog::accept()
{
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
