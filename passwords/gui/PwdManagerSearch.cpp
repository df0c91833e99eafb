// The password manager's search commands.

#include "PwdManagerDialog.h"

void PwdManagerDialog::OnSearch() {}

void PwdManagerDialog::OnAdvanceSearch() {}
