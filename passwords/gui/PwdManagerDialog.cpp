#include "PwdManagerDialog.h"

#include "ZORMessageBox.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QCloseEvent>

PwdManagerDialog::PwdManagerDialog(QWidget *parent) : QDialog(parent) {}

PwdManagerDialog::PwdManagerDialog(const QString &, char *, const QString &, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}

PwdManagerDialog::~PwdManagerDialog() = default;

int PwdManagerDialog::showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                                  QStringList buttons)
{
    ZORMessageBox box(icon, title, text, QMessageBox::NoButton, this);
    QList<QAbstractButton *> added;
    for (const QString &caption : buttons)
        added << box.addButton(caption, QMessageBox::ActionRole);
    connect(&box, SIGNAL(userAction()), this, SLOT(userAction()));
    connect(this, SIGNAL(closing()), &box, SLOT(reject()));
    emit user_action();
    box.exec();
    emit stopTimeOut_action();
    return added.indexOf(box.clickedButton());
}

void PwdManagerDialog::userAction()
{
    emit user_action();
}

void PwdManagerDialog::closeEvent(QCloseEvent *event)
{
    emit closing();
    QDialog::closeEvent(event);
}
