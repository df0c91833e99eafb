// The password manager's export and import commands.

#include "PwdManagerDialog.h"

void PwdManagerDialog::OnExportCSV() {}

void PwdManagerDialog::OnExportPlainTextCSV() {}

void PwdManagerDialog::OnImportCSV() {}

void PwdManagerDialog::OnImportLastPass() {}

void PwdManagerDialog::OnImport1Password() {}
