// The password manager's web-address opening and password copy.

#include "PwdManagerDialog.h"

#include <QUrl>

void PwdManagerDialog::OnUrlClicked(const QUrl &) {}

void PwdManagerDialog::OnCopyPasswordToClipboard() {}
