/*
 * Collects the terms of an account search, runs it through PwdSearch and leaves the ids in
 * results. The radio buttons switch group between null, which means every account, and openedWith,
 * the group given at the start. When the parent is a PwdManagerDialog, user actions here are
 * reported to it, and its closing signal dismisses this dialog.
 */
#include "CAdvanceSearchDlg.h"

#include "GroupBoxTitles.h"
#include "PwdManagerDialog.h"
#include "UserActivity.h"
#include "passwords/PwdSearch.h"

#include <QAction>
#include <QKeySequence>

CAdvanceSearchDlg::CAdvanceSearchDlg(Database *database, CListGroup *group, QWidget *parent, bool,
                                     Qt::WindowFlags flags)
    : QDialog(parent, flags), group(group), database(database), openedWith(group)
{
    setupUi(this);
    GroupBoxTitles::keepWhole(this);

    connect(btnSearch, SIGNAL(clicked()), this, SLOT(OnButtonSearch()));
    connect(btnClose, SIGNAL(clicked()), this, SLOT(OnButtonClose()));
    connect(rbDatabase, SIGNAL(clicked()), this, SLOT(OnSelectDatabase()));
    connect(rbGroup, SIGNAL(clicked()), this, SLOT(OnSelectGroup()));

    chkCaseSensitive->setChecked(false);
    chkregExp->setChecked(true);
    chkTitle->setChecked(true);
    chkUsername->setChecked(true);
    chkComment->setChecked(true);
    chkURL->setChecked(true);
    chkPassword->setChecked(false);
    // Without a group there are no sub-groups to choose.
    chkSubgroup->setChecked(group != nullptr);
    chkSubgroup->setEnabled(group != nullptr);

    auto *closeAction = new QAction(this);
    closeAction->setObjectName(QStringLiteral("actionclose"));
    closeAction->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_W));
    addAction(closeAction);
    connect(closeAction, SIGNAL(triggered()), this, SLOT(close()));

    connect(edtSearch, SIGNAL(editingFinished()), this, SLOT(userAction()));
    connect(edtSearch, SIGNAL(textChanged(QString)), this, SLOT(userAction()));
    connect(edtSearch, SIGNAL(cursorPositionChanged(int, int)), this, SLOT(userAction()));
    // Connected after the defaults are set, so setting them does not count as a user action.
    for (QCheckBox *box : {chkCaseSensitive, chkregExp, chkTitle, chkUsername, chkPassword, chkComment, chkURL,
                           chkSubgroup})
        connect(box, SIGNAL(stateChanged(int)), this, SLOT(userAction()));

    // Null for another kind of parent or none; reporting is then skipped.
    manager = qobject_cast<PwdManagerDialog *>(parent);
    if (manager) {
        connect(manager, SIGNAL(closing()), this, SLOT(reject()));
        manager->userAction();
    }
}

CAdvanceSearchDlg::~CAdvanceSearchDlg() = default;

void CAdvanceSearchDlg::OnButtonClose()
{
    done(0);
}

void CAdvanceSearchDlg::OnButtonSearch()
{
    // Cleared before the empty-text check: an empty search leaves no old ids and keeps the dialog
    // open.
    results.clear();
    searchText = edtSearch->text();
    useRegExp = chkregExp->isChecked();
    if (searchText.isEmpty())
        return;

    PwdSearch::Options options;
    options.text = searchText;
    options.regExp = useRegExp;
    options.caseSensitive = chkCaseSensitive->isChecked();
    options.titles = chkTitle->isChecked();
    options.userNames = chkUsername->isChecked();
    options.urls = chkURL->isChecked();
    options.comments = chkComment->isChecked();
    options.passwords = chkPassword->isChecked();
    options.group = group;
    options.subgroups = chkSubgroup->isChecked();
    if (database)
        results = PwdSearch::run(*database, options);
    // Closes with 1 even when nothing matched or the pattern did not compile; OnButtonClose and
    // reject give 0.
    done(1);
}

void CAdvanceSearchDlg::OnSelectDatabase()
{
    userAction();
    // Only disabled: the tick itself stays, so going back to the group finds it unchanged.
    chkSubgroup->setEnabled(false);
    group = nullptr;
}

void CAdvanceSearchDlg::OnSelectGroup()
{
    userAction();
    chkSubgroup->setEnabled(true);
    // Back to the group the search was opened on, not to every account.
    group = openedWith;
}

void CAdvanceSearchDlg::userAction()
{
    if (manager)
        manager->userAction();
}

// Sees events that reach the dialog itself; edits in the child fields are reported through
// userAction. The event is passed on either way.
bool CAdvanceSearchDlg::event(QEvent *e)
{
    if (manager && isUserActivity(e->type()))
        manager->userAction();
    return QDialog::event(e);
}
