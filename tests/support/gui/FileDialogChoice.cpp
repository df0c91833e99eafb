#include "FileDialogChoice.h"

#include "ZORFileDialog.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QtTest>

void chooseFiles(QWidget *window, const QStringList &paths)
{
    auto *dialog = qobject_cast<ZORFileDialog *>(window);
    QVERIFY(dialog);
    dialog->setDirectory(QFileInfo(paths.first()).absolutePath());
    QAbstractItemView *view = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
    if (!view || !view->isVisible())
        view = dialog->findChild<QAbstractItemView *>(QStringLiteral("treeView"));
    auto *model = qobject_cast<QFileSystemModel *>(view->model());
    QVERIFY(model);
    for (const QString &path : paths) {
        QTRY_VERIFY(model->index(path).isValid());
        view->selectionModel()->select(model->index(path), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    dialog->accept();
}
