// The password manager's search commands.

#include "PwdManagerDialog.h"

#include "CAdvanceSearchDlg.h"
#include "GroupViewItem.h"
#include "PwdDatabase.h"
#include "PwdEntryView.h"
#include "PwdGroupView.h"

#include "ui_PwdManagerDialog.h"

namespace
{

// Shows the window's searchResults under the "Search Results" row, adding
// the row for good. The tree's refill saves the store.
void showFound(PwdManagerDialog &window)
{
    PwdGroupView *groups = window.ui->GroupView;
    groups->searchResultsShown = true;
    groups->updateItems();
    groups->selectSearchGroup();
    window.ui->EntryView->showSearchResults(window.searchResults, window.hidePasswords);
}

} // namespace

// Not connected: the window has no quick search field, so the text stays empty
// and nothing is found. A field added later would pass its text here.
void PwdManagerDialog::OnSearch()
{
    const CommandHold hold(this);
    CAdvanceSearchDlg dialog(database, nullptr, this, true);
    dialog.chkCaseSensitive->setChecked(false);
    dialog.chkTitle->setChecked(true);
    dialog.chkUsername->setChecked(false);
    dialog.chkURL->setChecked(false);
    dialog.chkComment->setChecked(false);
    dialog.chkPassword->setChecked(false);
    dialog.OnButtonSearch();
    searchResults = dialog.results;
    if (!searchResults.isEmpty())
        showFound(*this);
}

void PwdManagerDialog::OnAdvanceSearch()
{
    // The command is off without a selected row; the "Search Results" row has
    // no group and searches every account.
    const QList<QTreeWidgetItem *> rows = ui->GroupView->selectedItems();
    if (rows.isEmpty())
        return;
    search(static_cast<GroupViewItem *>(rows.first())->group);
}

void PwdManagerDialog::search(CListGroup *group)
{
    const CommandHold hold(this);
    CAdvanceSearchDlg dialog(database, group, this, true);
    // 0: closed without a search (Close, Ctrl+W, the window closing); the
    // last results stay.
    if (dialog.exec() != 0) {
        searchResults = dialog.results;
        showFound(*this);
    }
}
