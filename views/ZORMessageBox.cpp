#include "ZORMessageBox.h"

#include "UserActivity.h"

ZORMessageBox::ZORMessageBox(QWidget *parent) : QMessageBox(parent) {}

ZORMessageBox::ZORMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                             QMessageBox::StandardButtons buttons, QWidget *parent, Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags)
{
}

ZORMessageBox::~ZORMessageBox() = default;

void ZORMessageBox::On_UserAction()
{
    emit userAction();
}

bool ZORMessageBox::event(QEvent *e)
{
    if (isUserActivity(e->type()))
        emit userAction();
    return QMessageBox::event(e);
}
