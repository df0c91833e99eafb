#pragma once

#include "ui_EditEntryDlg.h"

#include <QDialog>
#include <QString>

class CListEntry;
class CListGroup;
class Database;
class PwdManagerDialog;
class QLineEdit;
class QTimer;

// Creates or changes one account of the password store, in place. It never
// adds or removes accounts; its result tells the manager what happened:
// 0 nothing changed (or Cancel), 1 a field changed, 2 the account went to
// another group.
class EditEntryDlg : public QDialog, public Ui_EditEntryDialog
{
    Q_OBJECT

public:
    // `parent` is the manager window; the bool is not used.
    EditEntryDlg(Database *database, CListEntry *entry, QWidget *parent, bool, Qt::WindowFlags flags = {});
    ~EditEntryDlg() override;

    void InitGroupComboBox();
    void InitIconComboBox();

    // The strength meter's points for a password: -1 up to 10.
    static int strengthPoints(const QString &password);

    // The drive's "System Files" folder, set by the manager before exec(); the
    // keypads keep their level in its settings file.
    QString configFolder;

protected:
    bool event(QEvent *e) override;

public slots:
    virtual void OnButtonOK();
    void OnPasswordTextChanged(const QString &);
    void setVisibleMode(const QString &);
    void ChangeVisibleMode();
    void OnButtonCancel();
    void OnButtonGenPassword();
    void on_btnVK1_clicked();
    void on_btnVK2_clicked();
    void actionCapsLock_triggered();
    void on_chkShowPassword_stateChanged(int state);
    void userAction();
    void closeChildDialog();

private:
    void warn(const char *message);
    // True when an account of the group other than the edited one is titled
    // `lowered` in lower case.
    bool titleTaken(quint32 groupId, const QString &lowered) const;
    void runKeypad(QLineEdit *target);

    CListEntry *entry;
    Database *database;
    bool modified = false;
    PwdManagerDialog *manager = nullptr;
    QTimer *capsLockTimer = nullptr;
};
