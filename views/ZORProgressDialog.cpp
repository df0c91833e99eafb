#include "ZORProgressDialog.h"

ZORProgressDialog::ZORProgressDialog(QWidget *parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("ZORProgressDialog"));
    setModal(true);
}

ZORProgressDialog::~ZORProgressDialog() = default;

void ZORProgressDialog::setItemValue(int percent)
{
    Q_UNUSED(percent)
}

void ZORProgressDialog::cancel()
{
    canceledFlag = true;
    emit canceled();
}
