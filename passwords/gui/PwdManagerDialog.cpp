#include "PwdManagerDialog.h"

PwdManagerDialog::PwdManagerDialog(QWidget *parent) : QDialog(parent) {}

PwdManagerDialog::~PwdManagerDialog() = default;
