/*
 * Selects rows in an open file dialog through the view's selection model, then accepts the dialog
 * or clicks its Encrypt button. A failed check returns from the helper alone, so the calling test
 * goes on and the dialog stays open.
 */
#include "FileDialogChoice.h"

#include "ZORFileDialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QtTest>

void chooseFiles(QWidget *window, const QStringList &paths)
{
    auto *dialog = qobject_cast<ZORFileDialog *>(window);
    QVERIFY(dialog);
    // The first path decides the folder shown, so the list must not be empty.
    dialog->setDirectory(QFileInfo(paths.first()).absolutePath());
    QAbstractItemView *view = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
    if (!view || !view->isVisible())
        view = dialog->findChild<QAbstractItemView *>(QStringLiteral("treeView"));
    auto *model = qobject_cast<QFileSystemModel *>(view->model());
    QVERIFY(model);
    for (const QString &path : paths) {
        // The model reads folders in the background; the wait lets events run until the row
        // exists.
        QTRY_VERIFY(model->index(path).isValid());
        view->selectionModel()->select(model->index(path), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    dialog->accept();
}

void encryptRows(QFileDialog *dialog, const QStringList &names)
{
    QAbstractItemView *view = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
    if (!view || !view->isVisible())
        view = dialog->findChild<QAbstractItemView *>(QStringLiteral("treeView"));
    auto *model = qobject_cast<QFileSystemModel *>(view->model());
    QVERIFY(model);
    // Select only adds to what is selected, so earlier rows would otherwise be encrypted too.
    view->selectionModel()->clear();
    for (const QString &name : names) {
        const QString path = dialog->directory().absoluteFilePath(name);
        QTRY_VERIFY(model->index(path).isValid());
        view->selectionModel()->select(model->index(path), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QAbstractButton *encrypt = nullptr;
    for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons())
        if (button->text() == QLatin1String("Encrypt"))
            encrypt = button;
    // A click on a disabled button does nothing, so this check fails here instead of leaving the
    // dialog waiting.
    QVERIFY(encrypt && encrypt->isEnabled());
    QTest::mouseClick(encrypt, Qt::LeftButton);
}
