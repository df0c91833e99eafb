#pragma once

#include "ui_CAdvanceSearchDlg.h"

#include <QDialog>
#include <QList>
#include <QString>

class CListGroup;
class Database;
class PwdManagerDialog;

// The password manager's search: a text or a pattern in the chosen fields of
// the accounts of one group (with or without its sub-groups) or of all
// groups. Search ends the dialog accepted with the ids found in `results`.
class CAdvanceSearchDlg : public QDialog, public Ui_AdvanceSearch_Dlg
{
    Q_OBJECT

public:
    // `group` null searches every account; `parent` is the manager window; the
    // bool is not used.
    CAdvanceSearchDlg(Database *database, CListGroup *group, QWidget *parent, bool, Qt::WindowFlags flags = {});
    ~CAdvanceSearchDlg() override;

    // The ids of the accounts found by the last Search, in store order.
    QList<unsigned int> results;

protected:
    bool event(QEvent *e) override;

public slots:
    virtual void OnButtonClose();
    virtual void OnButtonSearch();
    virtual void OnSelectDatabase();
    virtual void OnSelectGroup();
    void userAction();

private:
    QString searchText;
    // The scope: null while "All Groups" is chosen or when opened without one.
    CListGroup *group;
    bool useRegExp = true;
    Database *database;
    PwdManagerDialog *manager = nullptr;
    // The group the dialog was opened with, which "This Group" brings back.
    CListGroup *openedWith;
};
