#pragma once

#include "ZORDialog.h"

#include <QModelIndex>
#include <QString>

class MainWindow;
class QEvent;
class Ui_ZORBrowseFolderDialog;
class ZORItem;
class ZORTreeView;

// Lets the user pick a target container (a vault or a folder) in the folder
// tree of all vaults, shown through the window's shared tree model. The
// choice is always the view's current row.
class ZORBrowseFolderDialog : public ZORDialog
{
    Q_OBJECT

public:
    // The parent is the main window, through which the refusal box is shown.
    explicit ZORBrowseFolderDialog(QWidget *parent);
    ~ZORBrowseFolderDialog() override;

    // The chosen container's path as the tree shows it (names made unique
    // with " [n]"), which ZORFileSystem::findItemByPath resolves; "" when no
    // row is current.
    QString getSelectedFolderPath() const;
    ZORItem *getSelectedFolderItem() const;

public slots:
    // Ends the dialog only while a container is current.
    void accept() override;

protected:
    void changeEvent(QEvent *e) override;

private slots:
    void on_dirBrowserView_clicked(QModelIndex index);

private:
    Ui_ZORBrowseFolderDialog *ui;
    ZORTreeView *dirBrowserView;
    MainWindow *mainWindow;
};
