#pragma once

#include "ui_EditGroupDialog.h"

#include <QDialog>
#include <QString>

class Database;
class PwdManagerDialog;

// The title and icon of a password manager group. It checks nothing: the
// window trims and validates what OK returns. Reports user activity to the
// window and closes when the window closes.
class EditGroupDialog : public QDialog, public Ui_EditGroupDialog
{
    Q_OBJECT

public:
    // parent must be the password manager window; the flag has no effect.
    EditGroupDialog(Database *db, QWidget *parent, bool, Qt::WindowFlags flags = {});
    ~EditGroupDialog() override;

    int imageIndex = 0;
    QString groupTitle;
    Database *database = nullptr;
    PwdManagerDialog *manager = nullptr;

public slots:
    virtual void OnOK();
    virtual void OnCancel();
    void userAction();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
