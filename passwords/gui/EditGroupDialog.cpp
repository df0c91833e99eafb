#include "EditGroupDialog.h"

#include "Database.h"
#include "PwdManagerDialog.h"
#include "UserActivity.h"

#include <QAction>
#include <QIcon>
#include <QShowEvent>

EditGroupDialog::EditGroupDialog(Database *db, QWidget *parent, bool, Qt::WindowFlags flags)
    : QDialog(parent, flags), database(db)
{
    setupUi(this);
    connect(btnOK, &QPushButton::clicked, this, &EditGroupDialog::OnOK);
    connect(btnCancel, &QPushButton::clicked, this, &EditGroupDialog::OnCancel);

    auto *closeAction = new QAction(this);
    closeAction->setObjectName(QStringLiteral("actionclose"));
    closeAction->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_W));
    addAction(closeAction);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);

    connect(edtTitle, &QLineEdit::editingFinished, this, &EditGroupDialog::userAction);
    connect(edtTitle, &QLineEdit::textChanged, this, &EditGroupDialog::userAction);
    connect(edtTitle, &QLineEdit::cursorPositionChanged, this, &EditGroupDialog::userAction);
    connect(cbIcon, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &EditGroupDialog::userAction);

    manager = qobject_cast<PwdManagerDialog *>(parent);
    if (manager)
        connect(manager, &PwdManagerDialog::closing, this, &QDialog::reject);
    userAction();
}

EditGroupDialog::~EditGroupDialog()
{
    // The fields lose the focus while the base class hides the dialog: their
    // signals must not reach this part of it any more.
    edtTitle->disconnect(this);
    cbIcon->disconnect(this);
}

void EditGroupDialog::OnOK()
{
    groupTitle = edtTitle->text();
    // An icon number the list does not hold selects nothing; it comes back
    // unchanged unless the user picked one.
    if (cbIcon->currentIndex() >= 0)
        imageIndex = cbIcon->currentIndex();
    done(1);
}

void EditGroupDialog::OnCancel()
{
    done(0);
}

void EditGroupDialog::userAction()
{
    if (manager)
        manager->userAction();
}

bool EditGroupDialog::event(QEvent *event)
{
    if (isUserActivity(event->type()))
        userAction();
    return QWidget::event(event);
}

void EditGroupDialog::showEvent(QShowEvent *event)
{
    // The base centres the editor over its window.
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    edtTitle->setText(groupTitle);
    const int count = database ? database->numIcons() : 0;
    for (int i = 0; i < count; ++i)
        cbIcon->insertItem(i, QIcon(*database->icon(i)), QString());
    cbIcon->setCurrentIndex(imageIndex >= 0 && imageIndex < count ? imageIndex : -1);
}
