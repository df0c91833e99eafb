/*
 * Emits userAction() for each event that isUserActivity() picks out, then lets QInputDialog handle
 * the event as usual, so that watching does not change the dialog's behaviour.
 */
#include "ZORInputDialog.h"

#include "UserActivity.h"

ZORInputDialog::ZORInputDialog(QWidget *parent, const QString &title, const QString &label,
                               QInputDialog::InputMode mode)
    : QInputDialog(parent)
{
    setWindowTitle(title);
    setLabelText(label);
    setInputMode(mode);
}

ZORInputDialog::~ZORInputDialog() = default;

void ZORInputDialog::On_UserAction()
{
    emit userAction();
}

bool ZORInputDialog::event(QEvent *e)
{
    if (isUserActivity(e->type()))
        emit userAction();
    return QInputDialog::event(e);
}
