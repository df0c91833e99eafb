#include "ZORDialog.h"

#include "UserActivity.h"

ZORDialog::ZORDialog(QWidget *parent) : QDialog(parent) {}

ZORDialog::~ZORDialog() = default;

void ZORDialog::On_UserAction()
{
    emit userAction();
}

bool ZORDialog::event(QEvent *e)
{
    // Report first, so that the idle timer is restarted before the event can end or block the dialog.
    if (isUserActivity(e->type()))
        emit userAction();
    return QDialog::event(e);
}
